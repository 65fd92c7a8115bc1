/*
 * Looks up one admission and turns it into a single display row for claim form 1. The form of the
 * admission number picks the inpatient or the outpatient table, and left joins add the patient's
 * master record and the admitting member type, so a missing one leaves blanks instead of losing
 * the row. Dates, age and name are then put together here rather than in SQL. An admission that is
 * not found still gives the full set of columns, with no rows.
 */
#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The patient part of claim form 1 for an admission: "Patient Name", "Confinement"
// ("mm/dd/yyyy - mm/dd/yyyy", the discharge left out while the patient is in), "HospNum",
// "IDNum", "BirthDate", "Age" (whole years at admission), "RoomID" and "BenevantType" (the
// admission's admitting member type). No row for an unknown admission.
BENEVANT_PROCEDURE("Benevant..Medic_GetForm1PatientInfo", 1)
{
    const QString idNum = args.value(0).toString().trimmed();
    // The number's form alone decides the table; the other one is not tried when no row is found.
    // Outpatients get NULL as RoomID, so the read by column name below works for both.
    const bool inPatient = db::isNumericIDNum(idNum);
    // The table and its room column come from this fixed pair, never from input.
    const QString sql =
        QStringLiteral("SELECT a.IDNum, a.HospNum, a.AdmDate, a.DcrDate, %1 AS RoomID, m.LastName, "
                       "m.FirstName, m.MiddleName, "
                       "m.BirthDate, t.VLDACode "
                       "FROM %2 a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                       "LEFT JOIN Benevant.tbMedAdmBenevantType t ON t.IDNum = a.IDNum "
                       "WHERE a.IDNum = ?")
            .arg(inPatient ? QStringLiteral("a.RoomID") : QStringLiteral("NULL"),
                 inPatient ? QStringLiteral("Patient_Data.tbPatient")
                           : QStringLiteral("Patient_Data.tbOutPatient"));
    const db::ResultSet rs = conn.query(sql, {idNum}, source);
    db::ProcResult out;
    QVector<QVector<QVariant>> rows;
    if (!rs.isEmpty()) {
        const auto adm = db::date::fromVariant(rs.value(QStringLiteral("AdmDate")));
        const auto dcr = db::date::fromVariant(rs.value(QStringLiteral("DcrDate")));
        const auto born = db::date::fromVariant(rs.value(QStringLiteral("BirthDate")));
        QString confinement = adm ? db::date::toMdy(*adm) : QString();
        if (dcr)
            confinement += QStringLiteral(" - ") + db::date::toMdy(*dcr);
        // Stays null unless both the birth and the admission date are known.
        QVariant age;
        if (born && adm) {
            const QDate b = born->date(), a = adm->date();
            int years = a.year() - b.year();
            // Takes off the year whose birthday had not come by admission: born 06/15/1980 and
            // admitted 06/14/2020 gives 40, then 39; admitted on 06/15/2020 it stays 40.
            if (a.month() < b.month() || (a.month() == b.month() && a.day() < b.day()))
                --years;
            // A birth date later than the admission gives 0, not a negative age.
            age = QString::number(qMax(0, years));
        }
        QString name = rs.text(QStringLiteral("LastName")).trimmed();
        const QString first = rs.text(QStringLiteral("FirstName")).trimmed();
        const QString middle = rs.text(QStringLiteral("MiddleName")).trimmed();
        // The comma is added only when a first or middle name follows it; the trim drops the
        // joining space when one of the two is empty.
        if (!first.isEmpty() || !middle.isEmpty())
            name += QStringLiteral(", ") + (first + QLatin1Char(' ') + middle).trimmed();
        // The values are matched to the column names below by position, so both lists must change
        // together.
        rows.push_back({name, confinement, rs.value(QStringLiteral("HospNum")),
                        rs.value(QStringLiteral("IDNum")),
                        born ? QVariant(db::date::toMdy(*born)) : QVariant(), age,
                        rs.value(QStringLiteral("RoomID")), rs.value(QStringLiteral("VLDACode"))});
    }
    out.rows = db::ResultSet({QStringLiteral("Patient Name"), QStringLiteral("Confinement"),
                              QStringLiteral("HospNum"), QStringLiteral("IDNum"),
                              QStringLiteral("BirthDate"), QStringLiteral("Age"),
                              QStringLiteral("RoomID"), QStringLiteral("BenevantType")},
                             rows);
    return out;
}
