#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace reports {

// One month for the monthly transmittal reports (1 details, 2 summary; first viewer 50), the
// monthly statistics (3; first viewer 52) and the insurer's monthly deductions and payments
// (4; second viewer 14).
class frmReportByMonth : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType READ reportType WRITE setReportType)
public:
    static frmReportByMonth &instance() { return programWide<frmReportByMonth>(); }

    qint16 ReportType = 0;
    int reportType() const { return ReportType; }
    void setReportType(int type) { ReportType = qint16(type); }

    // The first and the last day of the date's month, "mm/dd/yyyy".
    static QString firstDay(const QDate &date);
    static QString lastDay(const QDate &date);

protected:
    frmReportByMonth();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdOptions_Click(int index);

    QPointer<QDateEdit> dtpReportMonth;
    QPointer<QPushButton> cmdOk, cmdCancel;
};

// A range of months and one member type for the claims register summary (second viewer 16).
class frmReportMonthMember : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportMonthMember &instance() { return programWide<frmReportMonthMember>(); }
    int ReportType = 0;

protected:
    frmReportMonthMember();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QComboBox> cmbType;
    QPointer<QDateEdit> dpStart, dpEnd;
    QPointer<QPushButton> cmdGenerate, cmdClose;
};

} // namespace reports
