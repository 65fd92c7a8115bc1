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

    // The fees as the screen had them.
    static const procedures::ComputedFeeSource dumped{"Benevant.Medic_DumpDoctorPF", "DocTag",
                                                      "DocCode", "LineNo", "AND f.UserID = ?"};
    const QVector<procedures::Part34Fee> fees =
        procedures::computedFees(conn, dumped, idNum, {user}, source);
    if (!dump.isEmpty() && !fees.isEmpty()) {
        int line = 0;
        for (const procedures::Part34Fee &f : fees)
            rows.push_back({idNum, patient, hospNum, admitted, discharged, QStringLiteral("2"),
                            ++line, f.description, f.accreditation, QVariant::fromValue(f.actual),
                            QVariant::fromValue(f.insurer),
                            QVariant::fromValue(f.actual - f.insurer)});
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
