#include "platform/db/Procedures.h"

// Takes the saved computation of a package admission into billing (admission number): the
// insurer's share of the hospital charges and of the doctors' fees in
// Billing.tbBillVLDAComputation, in place of the earlier row; without a computation the
// admission has no row there.
BENEVANT_PROCEDURE("Billing..sp_TOLV_LoadSOA_PackageVLDA", 1)
{
    const QString id = args.value(0).toString().trimmed();
    db::Transaction tx(conn);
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
