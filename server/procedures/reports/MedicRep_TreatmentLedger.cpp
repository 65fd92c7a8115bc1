#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

namespace {

// The visit's flag column of a ledger kind: "1" hemodialysis, "2" radiotherapy, "3"
// chemotherapy; any other kind (empty among them) takes every treatment patient.
QString kindCondition(const QString &kind, const QString &alias)
{
    if (kind == QLatin1String("1"))
        return QStringLiteral("COALESCE(%1.IsHemodialysis, 0) = 1").arg(alias);
    if (kind == QLatin1String("2"))
        return QStringLiteral("COALESCE(%1.IsRadiotherapy, 0) = 1").arg(alias);
    if (kind == QLatin1String("3"))
        return QStringLiteral("COALESCE(%1.IsChemo, 0) = 1").arg(alias);
    return QStringLiteral(
               "(COALESCE(%1.IsHemodialysis, 0) = 1 OR COALESCE(%1.IsRadiotherapy, 0) = 1 "
               "OR COALESCE(%1.IsChemo, 0) = 1)")
        .arg(alias);
}

QString patientName()
{
    return QStringLiteral(
        "TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || "
        "COALESCE(m.MiddleName, ''))");
}

} // namespace

// One out-patient's treatment ledger: the dated sessions of the visit in a period.
// Arguments: admission number, ledger kind, start, end. Columns: IDNum, HospNum,
// PatientName, AdmDate, Session, SessionDate.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_TreatmentLedger", 4)
{
    const QString idNum = args.value(0).toString().trimmed();
    const procedures::Period p = procedures::periodOf(args.value(2), args.value(3), source);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT o.IDNum, o.HospNum, %1 AS PatientName, o.AdmDate, "
            "ROW_NUMBER() OVER (ORDER BY s.DateDischarges) AS Session, s.DateDischarges AS "
            "SessionDate "
            "FROM Patient_Data.tbOutPatient o "
            "JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum "
            "JOIN Benevant.tbMedicOutDischarges s ON s.IDNum = o.IDNum "
            "WHERE o.IDNum = ? AND %2 AND s.DateDischarges >= ? AND s.DateDischarges < ? "
            "ORDER BY s.DateDischarges")
            .arg(patientName(),
                 kindCondition(args.value(1).toString().trimmed(), QStringLiteral("o"))),
        {idNum, p.from, p.until});
}

// The patients of a ledger kind: each out-patient visit flagged for the treatment, with its
// number of sessions. Argument: the ledger kind. Columns: IDNum, HospNum, PatientName,
// AdmDate, Sessions.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_TreatmentPatients", 1)
{
    return db::RowQuery::of(
        QStringLiteral("SELECT o.IDNum, o.HospNum, %1 AS PatientName, o.AdmDate, "
                       "(SELECT COUNT(*) FROM Benevant.tbMedicOutDischarges s WHERE "
                       "s.IDNum = o.IDNum) AS Sessions "
                       "FROM Patient_Data.tbOutPatient o "
                       "JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum "
                       "WHERE %2 ORDER BY m.LastName, m.FirstName, o.AdmDate, o.IDNum")
            .arg(patientName(),
                 kindCondition(args.value(0).toString().trimmed(), QStringLiteral("o"))),
        {});
}
