/*
 * Holds the state behind the hospital window: thirteen boxes addressed by index, two code lookups
 * and the flag they share. The constructor has build create the widgets through the other build
 * methods, Form_Load fills them at the first show, and cmdSave_Click writes them back.
 */
#pragma once

#include "app/LazyData.h"

#include "master_files/AccountSearch.h"
#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace ui {
class AmountEdit;
}

namespace app {
class ListPatients;
}

namespace master_files {

// The hospital's own record: the claim forms' header, the PCF, the insurer's account, the
// newborn package, the administrator, the implementation dates and three switches.
class frmHospInfo : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmHospInfo(QWidget *parent = nullptr);
    // Defined in the .cpp, where ListPatients is a complete type; the unique_ptr below cannot
    // destroy a type that is only declared.
    ~frmHospInfo() override;

    QLineEdit *txtHospInfo[13];

protected:
    bool queryClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QGridLayout *buildRecord();
    void buildSwitches(QVBoxLayout *root);
    void bindControls();
    void Form_Load();
    void checkAccount();
    void checkPackage();
    void cmdAccountSearch_Click();
    void cmdNBPSearch_Click();
    void upBeds_Change(int step);
    void cmdSave_Click();
    app::ListPatients &packages();

    app::LazyData<MasterFilesDb> data;
    std::unique_ptr<app::ListPatients> m_packages;
    AccountSearch m_accounts;
    // Set by either search button and cleared by the next check that runs, whichever code it is
    // for.
    bool m_searchRequested = false;
    ui::AmountEdit *m_pcf = nullptr; // txtHospInfo[5]

    QWidget *upBeds;
    QToolButton *upBedsUp, *upBedsDown;
    QPushButton *cmdAccountSearch, *cmdNBPSearch;
    QDateEdit *dtpFormsDate, *dtpBenefitsDate;
    QGroupBox *fraPhase1;
    QCheckBox *chkPhase1[2];
    QCheckBox *chkReportDescription;
    QPushButton *cmdSave, *cmdClose;
};

} // namespace master_files
