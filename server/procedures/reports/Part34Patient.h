#pragma once

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/SearchText.h"

#include <QString>
#include <QVariant>

// What every line of the parts 3 and 4 forms carries of the patient: the admission's
// hospital number and dates, and the name as the claim gives it, else as the hospital's
// records do. All empty when the admission is not found.
namespace procedures {

struct Part34Patient
{
    QVariant hospNum, admitted, discharged;
    QString name;
};

// The four charge categories, in the order the forms print them.
inline const char *const kPart34Categories[4] = {"Room and Board", "Drugs and Medicines",
                                                 "X-Ray, Laboratory and Others", "Operating Room"};

inline Part34Patient part34PatientOf(db::Connection &conn, const QString &idNum,
                                     const QString &source)
{
    const QString admissions = db::isNumericIDNum(idNum)
                                   ? QStringLiteral("Patient_Data.tbPatient")
                                   : QStringLiteral("Patient_Data.tbOutPatient");
    const db::ResultSet who = conn.query(
        QStringLiteral(
            "SELECT a.HospNum, a.AdmDate, a.DcrDate, COALESCE(c.LastName, m.LastName) AS LastName, "
            "COALESCE(c.FirstName, m.FirstName) AS FirstName, "
            "COALESCE(c.MiddleName, m.MiddleName) AS MiddleName "
            "FROM %1 a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
            "LEFT JOIN Benevant.tbMedPatient c ON c.IDNum = a.IDNum WHERE a.IDNum = ?")
            .arg(admissions),
        {idNum}, source);
    Part34Patient p;
    if (!who.isEmpty()) {
        p.hospNum = who.value(QStringLiteral("HospNum"));
        p.admitted = who.value(QStringLiteral("AdmDate"));
        p.discharged = who.value(QStringLiteral("DcrDate"));
        p.name = db::search::fullName(who.text(QStringLiteral("LastName")),
                                      who.text(QStringLiteral("FirstName")),
                                      who.text(QStringLiteral("MiddleName")));
    }
    return p;
}

} // namespace procedures
