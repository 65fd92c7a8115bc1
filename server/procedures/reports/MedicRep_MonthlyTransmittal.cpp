#include "platform/db/Procedures.h"
#include "procedures/reports/ClaimListSql.h"
#include "procedures/reports/ReportPeriod.h"

using namespace procedures::claim_lists;

// The claims transmitted in the month of a date (the whole month, whatever its day), by
// transmittal. Argument: the date.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_MonthlyTransmittal", 1)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("month"));
    const QDate first(day.year(), day.month(), 1);
    return claims(
        QStringLiteral("p.TransDate >= ? AND p.TransDate < ? AND p.TransmittalNum IS NOT NULL"),
        {QDateTime(first, QTime(0, 0)), QDateTime(first.addMonths(1), QTime(0, 0))},
        QStringLiteral("p.TransmittalNum, p.IDNum"));
}

// The claims transmitted in a period, one kind of patient or both. Arguments: start, end
// (none: the end of the start's month), kind (the report option; empty: every claim).
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_TransmittalList", 3)
{
    const QDate start = db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
    QVariant end = args.value(1);
    if (end.isNull() || end.toString().trimmed().isEmpty())
        end = QDate(start.year(), start.month(), 1).addMonths(1).addDays(-1);
    const procedures::Period p = procedures::periodOf(start, end, source);
    return claims(
        QStringLiteral("p.TransDate >= ? AND p.TransDate < ? AND p.TransmittalNum IS NOT NULL ") +
            kindCondition(args.value(2)),
        {p.from, p.until}, QStringLiteral("p.TransmittalNum, p.IDNum"));
}

// The claims transmitted in the month of a date counted by transmittal. Argument: the date.
// Columns: TransmittalNum, TransDate, Claims, InPatients, OutPatients.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_MonthlyTransmittalSummary", 1)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("month"));
    const QDate first(day.year(), day.month(), 1);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT p.TransmittalNum, MIN(p.TransDate) AS TransDate, COUNT(*) AS Claims, "
            "SUM(CASE WHEN a.IDNum IS NULL THEN 0 ELSE 1 END) AS InPatients, "
            "SUM(CASE WHEN a.IDNum IS NULL THEN 1 ELSE 0 END) AS OutPatients "
            "FROM Benevant.tbMedPatient p LEFT JOIN Patient_Data.tbPatient a ON a.IDNum = p.IDNum "
            "WHERE p.TransDate >= ? AND p.TransDate < ? AND p.TransmittalNum IS NOT NULL "
            "GROUP BY p.TransmittalNum ORDER BY p.TransmittalNum"),
        {QDateTime(first, QTime(0, 0)), QDateTime(first.addMonths(1), QTime(0, 0))});
}
