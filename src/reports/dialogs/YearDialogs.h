#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

namespace reports {

// A year and a member type for the aging report by member type (1 by admission year, 2 by
// transmittal year; first viewer 11).
class frmReportByYear : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportByYear &instance() { return programWide<frmReportByYear>(); }
    int ReportType = 0;

protected:
    frmReportByYear();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QComboBox> cmbType;
    QPointer<QDateEdit> dpYear;
    QPointer<QPushButton> cmdGenerate, cmdClose;
};

// A year for the aging reports of all patients (1, 3 to 7; first viewer 10) and the yearly
// health-department report (2; first viewer 20, given the picked date and its whole year).
class frmReportAllYear : public ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmReportAllYear &instance() { return programWide<frmReportAllYear>(); }
    int ReportType = 0;

protected:
    frmReportAllYear();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QDateEdit> dpYear;
    QPointer<QPushButton> cmdGenerate, cmdClose;
};

// The possible unpaid charges of one calendar year (first viewer 53).
class frmReportByYearNew : public ReportDialog
{
    Q_OBJECT
public:
    static frmReportByYearNew &instance() { return programWide<frmReportByYearNew>(); }

protected:
    frmReportByYearNew();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend ReportDialog;

private:
    void cmdGenerate_Click();

    QPointer<QGroupBox> fraType;
    QPointer<QComboBox> cmbType, cmbPatientType;
    QPointer<QCheckBox> chkViewAll;
    QPointer<QDateEdit> dpStart;
    QPointer<QPushButton> cmdGenerate, cmdClose;
};

} // namespace reports
