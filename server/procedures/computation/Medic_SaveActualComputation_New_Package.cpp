#include "platform/db/Procedures.h"

// The computed visit per case-rate package (visit number, hospital number, twelve amounts:
// actual, insurer and patient shares of room and board, drugs, others and the operating
// room; employee code, hospital-claim code, patient type, RUV, RVS code, first and second
// case-rate amounts). Room and board has no place here: an out-patient visit has none.
BENEVANT_PROCEDURE("Benevant..Medic_SaveActualComputation_New_Package", 21)
{
    const QString id = args.value(0).toString().trimmed();
    auto money = [&](int i) { return QVariant::fromValue(db::Money::fromVariant(args.value(i))); };
    db::Transaction tx(conn);
    if (conn.query(QStringLiteral(
                       "SELECT 1 AS Found FROM Benevant.tbMedActual_Package WHERE IDNum = ?"),
                   {id}, source)
            .isEmpty())
        conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedActual_Package (IDNum) VALUES (?)"),
                     {id}, source);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual_Package SET HospNum = ?, ActualDrugs = ?, "
            "ActualXrayLabOthers = ?, "
            "ActualOR = ?, MedDrug = ?, MedOthers = ?, MedOR = ?, PatientDrugs = ?, "
            "PatientXrayLabOthers = ?, PatientOR = ?, UserID = ?, HospitalClaim = ?, PatientType = "
            "?, "
            "RUV = ?, RVSCode = ?, FirstICDRVSAmount = ?, SecondICDRVSAmount = ?, DateComputed = ? "
            "WHERE IDNum = ?"),
        {args.value(1).toString().trimmed(), money(3), money(4), money(5), money(7), money(8),
         money(9), money(11), money(12), money(13), args.value(14).toString().trimmed(),
         args.value(15).toInt(), args.value(16).toString(), money(17),
         args.value(18).toString().trimmed(), money(19), money(20), conn.serverNow(), id},
        source);
    tx.commit();
    return r;
}
