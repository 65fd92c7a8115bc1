// Demo rows of the second viewer's unpaid-claims list: the billing head's last receivables
// request as it left the work table, one row per transmitted claim of the demo years that is
// not denied and has no payment (what the claim asks of the insurer: its computed charges
// and the doctors' fees).
#include "demo/Demo.h"

#include "procedures/common/PaymentStatusSql.h"

BENEVANT_DEMO_STEP(1930, "unpaid-claims work rows of the billing head")
{
    db::Connection &c = ctx.conn;
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, "
            "p.DischargeDate, p.MemberNumber, "
            "COALESCE((SELECT COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + "
            "COALESCE(a.MedOthers, 0) + "
            "COALESCE(a.MedOR, 0) FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum), 0) + "
            "COALESCE((SELECT SUM(COALESCE(d.BenevantPF, 0)) FROM Benevant.tbMedDoctors d WHERE "
            "d.IDNum = p.IDNum), 0) "
            "AS Claim FROM Benevant.tbMedPatient p WHERE p.TransDate IS NOT NULL AND "
            "COALESCE(p.PaymentDenied, 0) = 0 "
            "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment y WHERE y.IDNum = p.IDNum) ORDER "
            "BY p.IDNum"),
        {}, QStringLiteral("demo unpaid claims"));
    auto insert = c.prepare(
        QStringLiteral("INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName, "
                       "HospitalClaim, Payments, Balance, Confinement, MemberNumber) "
                       "VALUES ('BHEAD', ?, ?, ?, 0, ?, ?, ?)"),
        QStringLiteral("demo unpaid-claims work rows"));
    for (const auto &r : rs.rows())
        insert->execute({r[0], procedures::patientNameText(r[1], r[2], r[3]), r[7], r[7],
                         procedures::confinementText(r[4], r[5]), r[6]});
}
