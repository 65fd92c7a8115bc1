#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace reports {

// The summary of the insurer's underpayments for a period: every company, one company
// account, or one patient's personal account, with who prepared and who checked it.
class frmReportCompany : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportCompany &instance() { return programWide<frmReportCompany>(); }

    int ReportType = 0;

protected:
    frmReportCompany();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void loadCompanies(const QString &start, const QString &end);
    void chkAll_Click();
    void chkPersonal_Click();
    void cmdGenerate_Click();

    QPointer<QCheckBox> chkAll;
    QPointer<QComboBox> cboCompany;
    QPointer<QCheckBox> chkPersonal;
    QPointer<QLineEdit> txtHospNum;
    QPointer<QComboBox> cboPrepared;
    QPointer<QComboBox> cboChecked;
    QPointer<QGroupBox> Period;
    QPointer<QDateEdit> dpStart;
    QPointer<QDateEdit> dpEnd;
    QPointer<QPushButton> cmdLoad;
    QPointer<QPushButton> cmdGenerate;
    QPointer<QPushButton> cmdClose;
};

} // namespace reports
