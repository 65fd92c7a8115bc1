#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The monthly operations report of one operating-room section: the operations that the
// section's items (Build_File.tbCoSectionItem) were billed for in the month of the date, in- and
// out-patients together, one row per operation with how often it was done, on how many
// patients and for how much. Arguments: a date of the month ("MM/dd/yyyy"), the section code
// (an empty code matches no section).
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_MonthlyReportOperation", 2)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("date"));
    const QString section = args.value(1).toString().trimmed();
    const QDateTime first(QDate(day.year(), day.month(), 1), QTime(0, 0));
    const QDateTime next = first.addMonths(1);
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT s.SectionID, COALESCE(s.SectionName, '') AS SectionName, l.ItemID, "
            "COALESCE(MAX(l.Description), l.ItemID) AS Operation, COUNT(*) AS Operations, "
            "COUNT(DISTINCT l.IDNum) AS Patients, SUM(COALESCE(l.Amount, 0)) AS Amount "
            "FROM (SELECT IDNum, ItemID, Description, Amount FROM Billing.tbBillDailyBill "
            "      WHERE RevenueID = 'OR' AND TransDate >= ? AND TransDate < ? "
            "      UNION ALL "
            "      SELECT IDNum, ItemID, Description, Amount FROM Billing.tbBillOPDailyOut "
            "      WHERE RevenueID = 'OR' AND TransDate >= ? AND TransDate < ?) l "
            "JOIN Build_File.tbCoSectionItem i ON i.RevenueID = 'OR' AND i.ItemID = l.ItemID "
            "JOIN Build_File.tbCoSection s ON s.RevenueID = i.RevenueID AND s.SectionID = "
            "i.SectionID "
            "WHERE i.SectionID = ? "
            "GROUP BY s.SectionID, s.SectionName, l.ItemID ORDER BY Operation, l.ItemID"),
        {first, next, first, next, section});
}
