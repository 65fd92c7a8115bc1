#include "platform/db/AdmissionNumber.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "procedures/reports/Part34Patient.h"

// The lines of the tentative parts 3 and 4 of a claim: the hospital charges as the user's
// last tentative computation of the admission showed them (Benevant.Medic_DumpActual: actual
// charges, the insurer's share and the patient's share as the screen had it, which need not
// be the difference of the two), then the professional fees as that dump's doctor lines had
// them (Benevant.Medic_DumpDoctorPF), role by role as the saved form orders them. No dump of
// that user: no charge lines; a dump without doctor lines (written before they were kept):
// the fees as the saved parts 3 and 4 print them.
//
// Arguments: admission number, user (the employee code the dump was written under).
// Columns: those of Benevant..MedicRep_Part34Lines.
BENEVANT_PROCEDURE("Benevant..MedicRep_PartialPart34Lines", 2)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();

    const procedures::Part34Patient who = procedures::part34PatientOf(conn, idNum, source);
    const QVariant &hospNum = who.hospNum, &admitted = who.admitted, &discharged = who.discharged;
    const QString &patient = who.name;

    QVector<QVector<QVariant>> rows;
    const db::ResultSet dump = conn.query(
        QStringLiteral(
            "SELECT ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOR, MedRoomBoard, "
            "MedDrug, "
            "MedOthers, MedOR, PatientRoomBoard, PatientDrugs, PatientXrayLabOthers, PatientOR "
            "FROM Benevant.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"),
        {idNum, user}, source);
    if (!dump.isEmpty()) {
        // clang-format off
        static const char *const columns[3][4] = {
            {"ActualRoomBoard", "ActualDrugs", "ActualXrayLabOthers", "ActualOR"},
            {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"},
            {"PatientRoomBoard", "PatientDrugs", "PatientXrayLabOthers", "PatientOR"}};
        // clang-format on
        for (int k = 0; k < 4; ++k)
            rows.push_back({idNum, patient, hospNum, admitted, discharged, QStringLiteral("1"),
                            k + 1, QString::fromLatin1(procedures::kPart34Categories[k]),
                            QVariant(),
                            QVariant::fromValue(dump.money(QLatin1String(columns[0][k]))),
                            QVariant::fromValue(dump.money(QLatin1String(columns[1][k]))),
                            QVariant::fromValue(dump.money(QLatin1String(columns[2][k])))});
    }

    // The fees as the screen had them: the roles the form prints, physicians, surgeons, then
    // anesthesiologists, each in the grid's order; names and accreditation as the claim's
    // doctor lines give them, else the doctor master's.
    const db::ResultSet fees = conn.query(
        QStringLiteral(
            "SELECT f.DocTag, f.ActualPF, f.BenevantPF, "
            "(SELECT MAX(d.DocName) FROM Benevant.tbMedDoctors d WHERE d.IDNum = f.IDNum "
            "AND d.DocCode = f.DocCode) AS DocName, "
            "(SELECT MAX(d.VLDANumber) FROM Benevant.tbMedDoctors d WHERE d.IDNum = f.IDNum "
            "AND d.DocCode = f.DocCode) AS VLDANumber, "
            "m.LastName, m.FirstName, m.MiddleName, m.VLDAAccreditationNo "
            "FROM Benevant.Medic_DumpDoctorPF f LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = "
            "f.DocCode "
            "WHERE f.IDNum = ? AND f.UserID = ? ORDER BY f.LineNo"),
        {idNum, user}, source);
    if (!dump.isEmpty() && !fees.isEmpty()) {
        static const char roles[3] = {'P', 'S', 'A'};
        static const char *const roleNames[3] = {"Attending Physician", "Surgeon",
                                                 "Anesthesiologist"};
        int line = 0;
        for (int role = 0; role < 3; ++role)
            for (const auto &row : fees.rows()) {
                if (!row[0].toString().trimmed().startsWith(QLatin1Char(roles[role])))
                    continue;
                QString name = row[3].toString().trimmed();
                if (name.isEmpty())
                    name = db::search::fullName(row[5].toString(), row[6].toString(),
                                                row[7].toString());
                const QVariant accreditation =
                    row[4].toString().trimmed().isEmpty() ? row[8] : row[4];
                const db::Money actual = db::Money::fromVariant(row[1]);
                const db::Money insurer = db::Money::fromVariant(row[2]);
                rows.push_back(
                    {idNum, patient, hospNum, admitted, discharged, QStringLiteral("2"), ++line,
                     QString::fromLatin1(roleNames[role]) + QStringLiteral(": ") + name,
                     accreditation, QVariant::fromValue(actual), QVariant::fromValue(insurer),
                     QVariant::fromValue(actual - insurer)});
            }
    } else {
        // Every named doctor of the claim, as the saved form lists them.
        const db::ResultSet saved =
            conn.callQuery(QStringLiteral("Benevant..MedicRep_Part34Lines"),
                           {idNum, QString(), QString(), QString(), QString()});
        const int section = saved.columnIndex(QStringLiteral("Section"));
        for (const auto &row : saved.rows())
            if (row.value(section).toString() == QLatin1String("2"))
                rows.push_back(row);
    }

    db::ProcResult r;
    r.rows = db::ResultSet(
        {QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("HospNum"),
         QStringLiteral("AdmDate"), QStringLiteral("DcrDate"), QStringLiteral("Section"),
         QStringLiteral("Line"), QStringLiteral("Description"), QStringLiteral("Accreditation"),
         QStringLiteral("Actual"), QStringLiteral("Benevant"), QStringLiteral("Patient")},
        rows);
    return r;
}
