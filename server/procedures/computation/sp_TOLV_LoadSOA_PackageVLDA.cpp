#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

// Takes the saved computation of a package admission into billing (admission number): the
// insurer's share of the hospital charges and of the doctors' fees in
// Billing.tbBillVLDAComputation, in place of the earlier row; without a computation the
// admission has no row there.
BENEVANT_PROCEDURE("Billing..sp_TOLV_LoadSOA_PackageVLDA", 1)
{
    const QString id = args.value(0).toString().trimmed();
    db::Transaction tx(conn);
    // Sums the amount columns cannot hold are told by name before anything is written, alike
    // on both databases.
    const db::ResultSet sums = conn.query(
        QStringLiteral("SELECT COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
                       "COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0) AS Hospital, "
                       "(SELECT COALESCE(SUM(d.BenevantPF), 0) FROM Benevant.tbMedActualDoctor d "
                       "WHERE d.IDNum = a.IDNum) AS Doctors FROM Benevant.tbMedActual a "
                       "WHERE a.IDNum = ?"),
        {id}, source);
    for (const auto &row : sums.rows())
        for (const auto &[i, name] : {std::pair{0, "The insurer's share of the hospital charges"},
                                      std::pair{1, "The insurer's share of the doctors' fees"}})
            if (const QString why = db::Money::sumRefusal(QString::fromLatin1(name),
                                                          db::Money::fromVariant(row[i]));
                !why.isEmpty())
                throw db::DbError(source, why);
    conn.execute(QStringLiteral("DELETE FROM Billing.tbBillVLDAComputation WHERE IDNum = ?"), {id},
                 source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Billing.tbBillVLDAComputation (IDNum, HospitalShare, ProfessionalFee, "
            "UserID, DateComputed) SELECT a.IDNum, COALESCE(a.MedRoomBoard, 0) + "
            "COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) + COALESCE(a.MedOR, 0), "
            "(SELECT COALESCE(SUM(d.BenevantPF), 0) FROM Benevant.tbMedActualDoctor d "
            "WHERE d.IDNum = a.IDNum), a.UserID, ? FROM Benevant.tbMedActual a WHERE a.IDNum = ?"),
        {conn.serverNow(), id}, source);
    tx.commit();
    return r;
}
