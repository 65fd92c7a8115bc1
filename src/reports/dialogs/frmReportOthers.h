#pragma once

#include "reports/dialogs/ReportDialog.h"

#include <QVariant>
#include <QVector>

class QRadioButton;

namespace reports {

// Where one report type of the general report dialog goes (its routing table row).
struct OthersRoute
{
    // Where a further input's value comes from.
    enum class From {
        Fixed,            // `value`
        User,             // the login's EmployeeCode
        EndDate,          // the end date text
        MemberPosition,   // the chosen member type's position plus one, as a number
        PatientType,      // the dialog's PatientType as decimal text
        MemberTypeNumber, // the derived member-type number as decimal text
        PatientTypeLetter,
        Refnum, // the reference box without leading and trailing blanks
        IDNum,  // the dialog's IDNum
    };
    struct Input
    {
        QString name;
        From from = From::Fixed;
        QVariant value;
    };
    enum class Kind { Viewer, ClaimStatus };

    int type = 0;
    Kind kind = Kind::Viewer;
    QString window;        // "frmView", "frmView2", "frmView3"
    int report = 0;        // the viewer's WhatReport
    QString prepare;       // preparation procedure (start, end, user), "" for none
    bool cleanUp = false;  // MedicRep_DeleteDailyBenevant (user) after the viewer
    bool period = true;    // StartDate and EndDate written
    bool busy = true;      // the hourglass while it runs
    QVector<Input> inputs; // further inputs, in the order written
};

// The routes of types 1 to 50; a type without a row (33) does nothing.
const QVector<OthersRoute> &othersRoutes();
const OthersRoute *othersRoute(int type);

// The member-type number of a list text ("SSS" 1 ... "SELF-EMPLOYED" 7), 0 for any other.
int memberTypeNumberOf(const QString &text);

} // namespace reports

// The general report dialog: a report period and, by report type, a patient type, a member
// type or a package reference number; produces one of about fifty reports.
class frmReportOthers : public reports::ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
    Q_PROPERTY(int PatientType MEMBER PatientType)
    Q_PROPERTY(QString IDNum MEMBER IDNum)
    Q_PROPERTY(int strtype MEMBER strtype)
public:
    static frmReportOthers &instance() { return programWide<frmReportOthers>(); }

    int ReportType = 0;
    int PatientType = 0;
    QString IDNum;
    int strtype = 0;

    // Derived from the clerk's choices; they outlive the window.
    int MemberTypeNumber = 0;
    QString PatientTypeLetter = QStringLiteral("C");

protected:
    frmReportOthers();
    void buildDesign(QWidget &body) override;
    void loadStep() override;
    friend reports::ReportDialog;

private:
    void cmdGenerate_Click();
    void run(const reports::OthersRoute &route);
    QString letterFromOptions() const;

    QPointer<QGroupBox> Period;
    QPointer<QDateEdit> dpStart;
    QPointer<QDateEdit> dpEnd;
    QPointer<QGroupBox> fraType;
    QPointer<QRadioButton> optOptIn;
    QPointer<QRadioButton> optOut;
    QPointer<QRadioButton> optAll;
    QPointer<QGroupBox> frmMedType;
    QPointer<QComboBox> cmbType;
    QPointer<QGroupBox> frmRefnum;
    QPointer<QLineEdit> txtRefnum;
};
