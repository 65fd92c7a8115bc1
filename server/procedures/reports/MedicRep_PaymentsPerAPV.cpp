#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/reports/ThirdViewerSql.h"

using namespace procedures::third_viewer;

// The insurer's payments posted in the period, by voucher. Columns: APVNum, DatePosted,
// ORNumber, IDNum, PatientName, DatePaid, Amount, Tax.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_PaymentsPerAPV", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    return rows(
        QStringLiteral(
            "SELECT COALESCE(y.APVNum, '') AS APVNum, y.DatePosted, COALESCE(y.ORNumber, '') AS "
            "ORNumber, "
            "y.IDNum, %1 AS PatientName, y.DatePaid, COALESCE(y.Amount, 0) AS Amount, "
            "COALESCE(y.Tax, 0) AS Tax FROM Benevant.tbMedPayment y "
            "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
            "WHERE y.DatePosted >= ? AND y.DatePosted < ? ORDER BY 1, y.DatePosted, y.IDNum")
            .arg(kName),
        {p.from, p.until});
}

// The payments of one official receipt dated in a period, for one member type (every type
// when none is given). Arguments: start, end, receipt number, member-type code. Columns:
// IDNum, PatientName, DatePaid, RoomBoard, Drugs, Others, Amount, Tax.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ReceiptPayments", 4)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const std::optional<int> type = memberTypeOf(args.value(3), source);
    db::Params params{args.value(2).toString().trimmed(), p.from, p.until};
    QString typeCondition;
    if (type) {
        typeCondition = QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    return rows(
        QStringLiteral("SELECT y.IDNum, %1 AS PatientName, y.DatePaid, COALESCE(y.RoomBoardAmt, 0) "
                       "AS RoomBoard, "
                       "COALESCE(y.DrugAmt, 0) AS Drugs, COALESCE(y.OthersAmt, 0) AS Others, "
                       "COALESCE(y.Amount, 0) AS Amount, COALESCE(y.Tax, 0) AS Tax FROM "
                       "Benevant.tbMedPayment y "
                       "JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE y.ORNumber = ? "
                       "AND y.DatePaid >= ? AND y.DatePaid < ?%2 ORDER BY PatientName, y.IDNum")
            .arg(kName, typeCondition),
        params);
}
