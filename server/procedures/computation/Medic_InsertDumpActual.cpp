#include "platform/db/Procedures.h"

// A tentative computation as the screen shows it (admission and hospital numbers, twelve
// amounts: actual, insurer and patient shares of room and board, drugs, others and the
// operating room; employee code, case letter, RVS code, RUV). It replaces the user's earlier
// dump of the admission, doctors' fees included: the caller writes the new dump's fees.
BENEVANT_PROCEDURE("Benevant..Medic_InsertDumpActual", 18)
{
    const QString id = args.value(0).toString().trimmed();
    const QString user = args.value(14).toString().trimmed();
    db::Transaction tx(conn);
    conn.execute(
        QStringLiteral("DELETE FROM Benevant.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"),
        {id, user}, source);
    conn.execute(
        QStringLiteral("DELETE FROM Benevant.Medic_DumpDoctorPF WHERE IDNum = ? AND UserID = ?"),
        {id, user}, source);
    db::Params p = {id, user, args.value(1).toString().trimmed()};
    for (int i = 2; i < 14; ++i)
        p.add(QVariant::fromValue(db::Money::fromVariant(args.value(i))));
    p.add(args.value(15).toString());
    p.add(args.value(16).toString());
    p.add(QVariant::fromValue(db::Money::fromVariant(args.value(17))));
    p.add(conn.serverNow());
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_DumpActual (IDNum, UserID, HospNum, ActualRoomBoard, "
            "ActualDrugs, "
            "ActualXrayLabOthers, ActualOR, MedRoomBoard, MedDrug, MedOthers, MedOR, "
            "PatientRoomBoard, "
            "PatientDrugs, PatientXrayLabOthers, PatientOR, CaseType, RVSCode, RUV, DateDumped) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        p, source);
    tx.commit();
    return r;
}
