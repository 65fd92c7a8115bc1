#pragma once

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/SearchText.h"

#include <QString>
#include <QVariant>
#include <QVector>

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

// A fee line of the forms: the role's caption and the doctor's name, the accreditation
// number, the doctor's fee and the insurer's share.
struct Part34Fee
{
    QString description;
    QVariant accreditation;
    db::Money actual, insurer;
};

// The fee lines of a computation's doctors (the saved computation's or a tentative dump's):
// `rows` from `table`, whose columns name the role tag, the doctor's code, the order and
// the owner, filtered by `where` (admission number first, then `more`). The roles the forms
// print, physicians, surgeons, then anesthesiologists, each in the computation's order;
// names and accreditation as the claim's doctor lines give them, else the doctor master's.
struct ComputedFeeSource
{
    const char *table, *tag, *code, *order, *where;
};

inline QVector<Part34Fee> computedFees(db::Connection &conn, const ComputedFeeSource &from,
                                       const QString &idNum, const QVariantList &more,
                                       const QString &source)
{
    const QString sql =
        QStringLiteral(
            "SELECT f.%2, f.ActualPF, f.BenevantPF, "
            "(SELECT MAX(d.DocName) FROM Benevant.tbMedDoctors d WHERE d.IDNum = f.IDNum "
            "AND d.DocCode = f.%3) AS DocName, "
            "(SELECT MAX(d.VLDANumber) FROM Benevant.tbMedDoctors d WHERE d.IDNum = f.IDNum "
            "AND d.DocCode = f.%3) AS VLDANumber, "
            "m.LastName, m.FirstName, m.MiddleName, m.VLDAAccreditationNo "
            "FROM %1 f LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = f.%3 "
            "WHERE f.IDNum = ? %5 ORDER BY f.%4")
            .arg(QLatin1String(from.table), QLatin1String(from.tag), QLatin1String(from.code),
                 QLatin1String(from.order), QLatin1String(from.where));
    QVariantList args{idNum};
    args += more;
    const db::ResultSet fees = conn.query(sql, db::Params(args), source);
    static const char roles[3] = {'P', 'S', 'A'};
    static const char *const roleNames[3] = {"Attending Physician", "Surgeon", "Anesthesiologist"};
    QVector<Part34Fee> out;
    for (int role = 0; role < 3; ++role)
        for (const auto &row : fees.rows()) {
            if (!row[0].toString().trimmed().startsWith(QLatin1Char(roles[role])))
                continue;
            QString name = row[3].toString().trimmed();
            if (name.isEmpty())
                name =
                    db::search::fullName(row[5].toString(), row[6].toString(), row[7].toString());
            out.push_back({QString::fromLatin1(roleNames[role]) + QStringLiteral(": ") + name,
                           row[4].toString().trimmed().isEmpty() ? row[8] : row[4],
                           db::Money::fromVariant(row[1]), db::Money::fromVariant(row[2])});
        }
    return out;
}

} // namespace procedures
