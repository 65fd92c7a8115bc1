#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReceivableSql.h"

using namespace procedures::receivables;

// Prepares one user's daily deductions list: replaces that user's rows of
// tbMedRepDailyActual with the claims computed in the period. Arguments: start and end dates
// ("mm/dd/yyyy"), the user's employee code.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantActual", 3)
{
    db::Params params = periodParams(args, source);
    const QString user = args.value(2).toString().trimmed();
    // A claim's doctors' fee sum the amount column cannot hold is told by claim before
    // anything is written, alike on both databases.
    const db::ResultSet sums = conn.query(
        QStringLiteral("SELECT a.IDNum, (SELECT SUM(COALESCE(d.BenevantPF, 0)) FROM "
                       "Benevant.tbMedDoctors d WHERE d.IDNum = a.IDNum) AS Fee FROM "
                       "Benevant.tbMedActual a WHERE a.DateComputed >= ? AND a.DateComputed < ? "
                       "ORDER BY a.IDNum"),
        params, source);
    for (const auto &row : sums.rows())
        if (const QString why = db::Money::sumRefusal(
                QStringLiteral("The doctors' fees of claim %1").arg(row[0].toString().trimmed()),
                db::Money::fromVariant(row[1]));
            !why.isEmpty())
            throw db::DbError(source, why);
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedRepDailyActual WHERE UserID = ?"),
                 {user}, source);
    db::Params insert{user};
    for (const QVariant &v : params.positional())
        insert.add(v);
    const int n = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedRepDailyActual (UserID, IDNum, PatientName, MemberType, "
            "DateComputed, "
            "RoomBoard, Drugs, Others, OperatingRoom, ProfessionalFee) "
            "SELECT ?, a.IDNum, TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, "
            "'')), "
            "p.MemberType, a.DateComputed, COALESCE(a.MedRoomBoard, 0), COALESCE(a.MedDrug, 0), "
            "COALESCE(a.MedOthers, 0), COALESCE(a.MedOR, 0), "
            "COALESCE((SELECT SUM(COALESCE(d.BenevantPF, 0)) FROM Benevant.tbMedDoctors d "
            "WHERE d.IDNum = a.IDNum), 0) "
            "FROM Benevant.tbMedActual a JOIN Benevant.tbMedPatient p ON p.IDNum = a.IDNum "
            "WHERE a.DateComputed >= ? AND a.DateComputed < ?"),
        insert, source);
    tx.commit();
    db::ProcResult out;
    out.affected = n;
    return out;
}
