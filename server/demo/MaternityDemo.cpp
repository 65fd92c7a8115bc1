// The maternity care package record, the statement-of-account amounts and the charge work
// lines the computation windows' side reports read: one maternity record, the insurer amount
// of every demo statement-of-account line, one user's gathered charges of an out-patient visit
// and a package claim's charge items for the manual allocation.
// It draws nothing from the random source, so the data of the other steps stays as it was.
#include "demo/Demo.h"

BENEVANT_DEMO_STEP(1350, "maternity records and allocation work rows")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo maternity");
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedSOA SET VLDAAmount = BenevantAmount WHERE VLDAAmount IS NULL"),
        {}, source);

    const QString user =
        ctx.employeeIds.isEmpty() ? QStringLiteral("DEMO") : ctx.employeeIds.first();
    const db::ResultSet claim =
        c.query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient ORDER BY IDNum LIMIT 1"),
                {}, source);
    if (!claim.isEmpty()) {
        const QString id = claim.text(QStringLiteral("IDNum"));
        c.call(QStringLiteral("Benevant..Medic_SaveMaternity"),
               {id,
                QStringLiteral("03/02/2026"),
                QStringLiteral("1"),
                QStringLiteral("1"),
                QStringLiteral("01/05/2026"),
                QStringLiteral("13"),
                QStringLiteral("2;1;1;0;0;1"),
                QStringLiteral("000000100"),
                QStringLiteral("10000000000"),
                QStringLiteral("PREGNANCY UTERINE 38 WEEKS"),
                QStringLiteral("1"),
                QStringLiteral("10/12/2026"),
                QStringLiteral("04/06/26;05/04/26;06/01/26;;;;;;;;"),
                QStringLiteral("13;17;21;;;;;;;;"),
                QStringLiteral("52;54;56;;;;;;;;"),
                QStringLiteral("80;82;78;;;;;;;;"),
                QStringLiteral("18;18;20;;;;;;;;"),
                QStringLiteral("110/70;110/80;120/80;;;;;;;;"),
                QStringLiteral("36.5;36.7;36.6;;;;;;;;"),
                QStringLiteral("10/10/2026 14:05:00"),
                QStringLiteral("G2P2 (1-0-0-2)"),
                QStringLiteral("39 WEEKS"),
                QStringLiteral("NSD"),
                QStringLiteral("CEPHALIC"),
                QStringLiteral("LIVE BIRTH"),
                QStringLiteral("F"),
                QStringLiteral("3100"),
                QStringLiteral("9"),
                QStringLiteral("10/17/2026"),
                QStringLiteral("10/11/2026 09:30:00"),
                QStringLiteral("1110100"),
                QStringLiteral("CLEAN AND DRY;NONE;;PILLS;;;10/17/2026")});
    }

    const db::ResultSet visit =
        c.query(QStringLiteral("SELECT IDNum FROM Billing.tbBillOPDailyOut ORDER BY IDNum LIMIT 1"),
                {}, source);
    if (!visit.isEmpty())
        c.call(QStringLiteral("Benevant..Medic_ChargesPatientOP"),
               {visit.text(QStringLiteral("IDNum")), user});

    // A package claim's charge items for the manual allocation, as the computation gathers
    // them from the claim's bill.
    const db::ResultSet package =
        c.query(QStringLiteral(
                    "SELECT a.IDNum FROM Benevant.tbMedActual a WHERE COALESCE(a.PackageID, 1) > 1 "
                    "AND EXISTS (SELECT 1 FROM Billing.tbBillDailyBill b WHERE b.IDNum = a.IDNum) "
                    "ORDER BY a.IDNum LIMIT 1"),
                {}, source);
    if (!package.isEmpty())
        c.call(QStringLiteral("Benevant..Medic_DumpPackageItems"),
               {package.text(QStringLiteral("IDNum")), user});
}
