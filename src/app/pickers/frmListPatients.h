#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace db {
class Connection;
}
namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace app {

// "List of Patients": the discharged claims of a date range, found by the first letters of
// the member's name or by the member number. Set Search before showing; read MemberNumber
// after it closes ("" unless a row was chosen).
class frmListPatients : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmListPatients(QWidget *parent = nullptr);

    // The connection the list is read on; the login component's one when none is set.
    void setConnection(db::Connection *conn) { m_conn = conn; }

    QString Search;
    QString ListOptions; // kept for the callers; it does not change the list
    QString MemberNumber() const { return m_memberNumber; }

    // Opening: empties the result, fills the search box from Search and loads the list.
    // Runs on the first show when the opener did not call it; throws db::DbError.
    void Load();

    QCheckBox *chkRange;
    QDateEdit *dtStart;
    QDateEdit *dtEnd;
    QCheckBox *chkWithOutPayment;
    QLineEdit *txtSearch;
    ui::BoundGrid *flexMSHList;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadList();
    void cmdOK_Click();
    void cmdCancel_Click();
    db::Connection &conn() const;

    db::Connection *m_conn = nullptr;
    ui::ListPager *m_pager;
    QString m_memberNumber;
    bool m_loaded = false;
    bool m_loading = false;
};

} // namespace app
