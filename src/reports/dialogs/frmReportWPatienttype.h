#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace reports {

// The receivables and insurer-payment reports by status with a patient type: prepares the
// user's rows, shows the report, and for the payment reports offers the per-patient list.
class frmReportWPatienttype : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(QString ReportType MEMBER ReportType)
    Q_PROPERTY(bool isUpdated MEMBER isUpdated)
public:
    static frmReportWPatienttype &instance() { return programWide<frmReportWPatienttype>(); }

    QString ReportType;
    bool isUpdated = false;

protected:
    frmReportWPatienttype();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QCheckBox> chkViewAll;
    QPointer<QGroupBox> Frame1;
    QPointer<QComboBox> cmbType;
    QPointer<QGroupBox> Frame2;
    QPointer<QComboBox> cmbPatientType;
    QPointer<QGroupBox> Period;
    QPointer<QDateEdit> dpStart;
    QPointer<QDateEdit> dpEnd;
    QPointer<QPushButton> cmdGenerate;
    QPointer<QPushButton> cmdClose;
};

} // namespace reports
