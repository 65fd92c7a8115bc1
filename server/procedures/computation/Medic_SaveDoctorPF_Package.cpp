#include "platform/db/Procedures.h"

// One doctor's fee line per case-rate package (admission number, doctor code, insurer's fee,
// employee code, role code, actual fee, the claim's total insurer fees, first and second
// case-rate fees): the doctor's line is replaced.
BENEVANT_PROCEDURE("Benevant..Medic_SaveDoctorPF_Package", 9)
{
    const QString id = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString().trimmed();
    auto money = [&](int i) { return QVariant::fromValue(db::Money::fromVariant(args.value(i))); };
    db::Transaction tx(conn);
    conn.execute(
        QStringLiteral(
            "DELETE FROM Benevant.tbMedActualDoctor_Package WHERE IDNum = ? AND DoctorID = ?"),
        {id, code}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedActualDoctor_Package (IDNum, DoctorID, DocType, ActualPF, "
            "BenevantPF, "
            "TotalPF, FirstCasePF, SecondCasePF, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, code, args.value(4).toString().trimmed(), money(5), money(2), money(6), money(7),
         money(8), args.value(3).toString().trimmed()},
        source);
    tx.commit();
    return r;
}
