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

// One report date for six reports, by letter: "A"/"B" filed claims (in-/out-patients), "C"
// the day's discharges, "D"/"E" the daily census, "F" the service patients.
class frmReportDate : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(QString ReportType MEMBER ReportType)
public:
    static frmReportDate &instance() { return programWide<frmReportDate>(); }
    QString ReportType;

protected:
    frmReportDate();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdOptions_Click(int index);

    QPointer<QDateEdit> dtpReportDate;
    QPointer<QPushButton> cmdOk, cmdCancel;
};

// The patient-type codes of the possible unpaid charges: "0" to "3" by position, and with
// every member type asked for "4", "5", "6" (and "4" again for the direct filers).
QString unpaidChargesPatientType(int position, bool allMemberTypes);

// A period, a member type and a patient type for the possible unpaid charges (report 53).
class frmReportNew : public ReportDialog
{
    Q_OBJECT
public:
    static frmReportNew &instance() { return programWide<frmReportNew>(); }

protected:
    frmReportNew();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QDateEdit> dpStart, dpEnd;
    QPointer<QGroupBox> fraType;
    QPointer<QComboBox> cmbType, cmbPatientType;
    QPointer<QCheckBox> chkViewAll;
    QPointer<QPushButton> cmdGenerate, cmdClose;
};

// A period and one doctor for the doctor's insured patients (report 31).
class frmReportRangeWithDoc : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportRangeWithDoc &instance() { return programWide<frmReportRangeWithDoc>(); }
    int ReportType = 0;

protected:
    frmReportRangeWithDoc();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void lookUpDoctor();
    void cmdGenerate_Click();

    QPointer<QLineEdit> txtDoctorID, txtDoctor;
    QPointer<QPushButton> cmdDoctor, cmdGenerate, cmdClose;
    QPointer<QDateEdit> dpStart, dpEnd;
};

// A period for the payment batch window's two payment lists ("1" payments, "2" doctors'
// payments; second viewer 38 and 39). Starts at, and is capped by, the server's date; a failure
// ends the command without a message; Esc does not close it.
class frmReportRange : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(QString WhatReport MEMBER WhatReport)
public:
    static frmReportRange &instance() { return programWide<frmReportRange>(); }
    QString WhatReport;

protected:
    frmReportRange();
    void buildDesign(QWidget &body) override;
    void loadStep() override {}
    friend ReportDialog;

private:
    void cmdOk_Click();

    QPointer<QDateEdit> dtpStartDate, dptEndDate;
    QPointer<QPushButton> cmdOk, cmdCancel;
};

} // namespace reports
