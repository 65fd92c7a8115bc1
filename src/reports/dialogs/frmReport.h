#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace reports {

// The receivables status dialog: a period, a member type (or all) and, for the doctors'
// receivables, per doctor or not; prepares the user's rows where the report has them, shows
// the report and clears the rows again once the viewer has closed.
class frmReport : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
    Q_PROPERTY(bool isUpdated MEMBER isUpdated)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
public:
    static frmReport &instance() { return programWide<frmReport>(); }

    int ReportType = 0;
    bool isUpdated = false;
    QString PatientType;

protected:
    frmReport();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QCheckBox> chkViewAll;
    QPointer<QGroupBox> Frame1;
    QPointer<QComboBox> cmbType;
    QPointer<QCheckBox> chkPerDoctor;
    QPointer<QGroupBox> Period;
    QPointer<QDateEdit> dpStart;
    QPointer<QDateEdit> dpEnd;
    QPointer<QPushButton> cmdGenerate;
    QPointer<QPushButton> cmdClose;
};

} // namespace reports
