#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QComboBox;
class QHBoxLayout;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace followup {

// The confinement days a member or a patient has used since a start date, the confinements
// behind them, and the warning at the maximum of 45 days. The two windows differ in whom
// they search and count; this holds what they share.
class AccountWindow : public ui::TaskWindow
{
    Q_OBJECT
public:
    // A person's key: the member number or the hospital number.
    QString personInWork() const { return m_person; }

protected:
    struct Kind
    {
        bool member;
        const char *window, *caption, *grid, *thirdMode, *warning;
    };
    AccountWindow(const Kind &kind, QWidget *parent);

    void initGridAccount();
    void search();
    void loadAccount(const QString &person);

    const Kind m_kind;
    QString m_person;
    QLineEdit *txtSearch;
    QComboBox *cmbSearch;
    QDateEdit *dtpStartDate;
    ui::BoundGrid *grdSearch, *grdAccount;
    QLabel *lblTotal;
    QPushButton *cmdSearch;
    QHBoxLayout *m_buttons;

private:
    app::LazyData<FollowupDb> data;
    ui::ListPager *m_searchPages;
};

class frmMemberAccount : public AccountWindow
{
    Q_OBJECT
public:
    explicit frmMemberAccount(QWidget *parent = nullptr);
};

class frmPatientAccount : public AccountWindow
{
    Q_OBJECT
    Q_PROPERTY(QString HospNum READ HospNum WRITE setHospNum)
public:
    explicit frmPatientAccount(QWidget *parent = nullptr);

    // Kept between openings during the run: the menu opens the last patient again.
    QString HospNum() const { return lastHospNum(); }
    void setHospNum(const QString &v) { lastHospNum() = v; }

protected:
    void Form_Load();

private:
    static QString &lastHospNum();
    QPushButton *cmdPrint, *cmdExit;
};

} // namespace followup
