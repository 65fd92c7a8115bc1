#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace reports {

// The monthly operating-room report: a date and an operating-room section. Its generate
// button keeps them in ReportDate and SectionID, which the first viewer's report 65 reads
// from here while this dialog is open beneath it.
class frmReportOR : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportOR &instance() { return programWide<frmReportOR>(); }

    int ReportType = 0;
    QString ReportDate; // "MM/dd/yyyy"
    QString SectionID;  // the chosen section's code, two characters at most

    void LoadOptionCombo();

protected:
    frmReportOR();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QComboBox> cmbOption;
    QPointer<QDateEdit> dtDate;
    QPointer<QPushButton> cmdGenerate, cmdClose;
};

} // namespace reports
