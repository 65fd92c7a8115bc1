#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QPointer>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace reports {

// The logbook dialogs: a period and a starting number (and, for some, the previous month's
// carry-over, a page number or a patient type) for the first viewer's logbooks.
class LogbookDialog : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    int ReportType = 0;

protected:
    using ReportDialog::ReportDialog;

    // The period and starting-number frames and the two buttons; `generateName` and
    // `generateCaption` as the dialog names its generate button.
    void buildCommon(QWidget &body, const QString &generateName, const QString &generateCaption);
    // Steps shared by the dialogs' generate buttons: an empty or zero starting number
    // becomes "1" in the box; the box's text as it then reads.
    QString startingNumber();
    // " December 2023": the month of the end date, as the logbooks print it.
    QString monthText() const;

    QPointer<QDateEdit> dpStart, dpEnd;
    QPointer<QLineEdit> txtNumber;
    QPointer<QPushButton> cmdGenerate, cmdClose;
    QPointer<QWidget> fraStart; // the row holding the previous-month frame in its subclass
};

// Laboratory (1), x-ray (2) and operating-room (3) logbooks: prepares the clerk's work rows,
// then the first viewer's report 7.
class frmReportLog : public LogbookDialog
{
    Q_OBJECT
public:
    static frmReportLog &instance() { return programWide<frmReportLog>(); }

protected:
    frmReportLog();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();
};

// The insurer's new admission (1) and emergency-room (2) logbooks: report 34.
class frmReportLogNew : public LogbookDialog
{
    Q_OBJECT
public:
    static frmReportLogNew &instance() { return programWide<frmReportLogNew>(); }

protected:
    frmReportLogNew();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();
};

// The detailed (1, report 25) and summary (2, report 26) logbooks, with the patients carried
// over from the previous month.
class frmReportLogOthers : public LogbookDialog
{
    Q_OBJECT
public:
    static frmReportLogOthers &instance() { return programWide<frmReportLogOthers>(); }

    // The carry-over into the month of the date, as the box shows it.
    QString GetRemainingPreviousMonth(const QDate &date);
    // The summary's PreviousMonth from the box's text: its leading number rounded half to
    // even, 0 without one; nothing when it lies outside -32768..32767.
    static std::optional<qint16> previousMonthValue(const QString &text);

protected:
    frmReportLogOthers();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QLineEdit> txtPrevious;
};

// Client QRV's admission (1, report 34) and laboratory (2, report 69) logbooks, numbered by
// case and page.
class frmReportLogQRV : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportLogQRV &instance() { return programWide<frmReportLogQRV>(); }
    int ReportType = 0;

protected:
    frmReportLogQRV();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void setLabCaption();
    void cmdGenerate_Click();

    QPointer<QDateEdit> dpStart, dpEnd;
    QPointer<QLineEdit> txtStartCase, txtStartPage;
    QPointer<QGroupBox> fraPatientType;
    QPointer<QRadioButton> optInpatient, optOutpatient;
    QPointer<QPushButton> cmdGenerate, cmdClose;
};

} // namespace reports
