#pragma once

#include "reports/dialogs/ReportDialog.h"

class QCheckBox;

// The daily report dialog of the newer format: a report period and, for three report types,
// a member type; runs the daily deductions preparation where the type has one.
class frmReportOthersNew : public reports::ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportOthersNew &instance() { return programWide<frmReportOthersNew>(); }

    int ReportType = 0;

protected:
    frmReportOthersNew();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend reports::ReportDialog;

private:
    void cmdGenerate_Click();
    void run();

    QPointer<QGroupBox> Period;
    QPointer<QDateEdit> dpStart;
    QPointer<QDateEdit> dpEnd;
    QPointer<QGroupBox> Frame1;
    QPointer<QComboBox> cmbType;
    QPointer<QCheckBox> chkViewAll;
};
