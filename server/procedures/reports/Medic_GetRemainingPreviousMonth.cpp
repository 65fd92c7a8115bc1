#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The summary logbook's carry-over: the insured patients still confined when the month of the
// date began (admitted before its first day and not discharged before it). Argument: a date
// ("MM/dd/yyyy"). One row, column "No. PrevMonth".
BENEVANT_ROWS_PROCEDURE("Benevant..Medic_GetRemainingPreviousMonth", 1)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("date"));
    const QDateTime first(QDate(day.year(), day.month(), 1), QTime(0, 0));
    return db::RowQuery::of(
        QStringLiteral("SELECT COUNT(*) AS \"No. PrevMonth\" FROM Benevant.tbMedPatient "
                       "WHERE AdmissionDate < ? AND (DischargeDate IS NULL OR DischargeDate >= ?)"),
        {first, first});
}
