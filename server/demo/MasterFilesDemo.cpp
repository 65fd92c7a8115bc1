// Demo rows of the hospital settings and master-file windows: the report signatories, the
// underpayment letter formats, the letters stored before their table moved, a statement
// footnote, claims tagged for purging, the pharmacy's medicine details and the transmittal
// quality objective of the demo's last busy months.
#include "demo/Demo.h"

BENEVANT_DEMO_STEP(1960, "signatories, letter formats, purge tags, medicines, quality objective")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo master files");
    demo::Inserter signatories(c, QStringLiteral("Benevant.tbMedSignatory"),
                               {QStringLiteral("Code"), QStringLiteral("SignatoryName"),
                                QStringLiteral("OfficialCapacity"), QStringLiteral("Status"),
                                QStringLiteral("TransmittalSig")});
    signatories.add({1, QStringLiteral("DR. ROMEO M. ALCANTARA"),
                     QStringLiteral("MEDICAL DIRECTOR"), QStringLiteral("X"), QString()});
    signatories.add({2, QStringLiteral("CORAZON P. DIMAANO"), QStringLiteral("BILLING SUPERVISOR"),
                     QString(), QStringLiteral("X")});
    signatories.add({3, QStringLiteral("LIZA M. ALCANTARA"), QStringLiteral("CHIEF ACCOUNTANT"),
                     QString(), QString()});

    demo::Inserter formats(
        c, QStringLiteral("Benevant.tbMedDefaultDocument"),
        {QStringLiteral("code"), QStringLiteral("Description"), QStringLiteral("Document")});
    formats.add(
        {QStringLiteral("1"), QStringLiteral("UNDERPAYMENT OF HOSPITAL CHARGES"),
         QStringLiteral(
             "We write about the payment of the claim named above, which fell short of the benefit "
             "the hospital claimed. We ask for the balance to be reviewed and paid.")});
    formats.add(
        {QStringLiteral("2"), QStringLiteral("UNDERPAYMENT OF PROFESSIONAL FEES"),
         QStringLiteral(
             "The professional fees of the attending doctors were paid below the rates of the "
             "claim. We ask for the difference to be paid to the hospital.")});
    formats.add({QStringLiteral("3"), QStringLiteral("OVERPAYMENT FOR REFUND"),
                 QStringLiteral("The payment of the claim named above exceeded the benefit "
                                "claimed. The excess is held "
                                "for refund.")});

    // Letters an earlier step stored where the reason window kept them before.
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedLetterOfUnderpaid (Idnum, Document, "
                             "EmployeeCode, DateSaved) "
                             "SELECT l.IDNum, l.Letter, l.EmployeeCode, l.DateSaved FROM "
                             "Benevant.tbMedLetterUnderPayment l "
                             "WHERE NOT EXISTS (SELECT 1 FROM Benevant.tbMedLetterOfUnderpaid n "
                             "WHERE n.Idnum = l.IDNum)"),
              {}, source);

    // A footnote on the first discharged claim's statement.
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET SOAFooter = ? WHERE IDNum = (SELECT MIN(IDNum) FROM "
            "Benevant.tbMedPatient WHERE DischargeDate IS NOT NULL AND SOAFooter IS NULL)"),
        {QStringLiteral("Balance payable at the cashier upon discharge.")}, source);

    // Two fully paid claims of 2005 tagged for purging by the administrator.
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET ForPurging = '1', UpdateUserID = ? WHERE IDNum IN "
            "(SELECT p.IDNum FROM Benevant.tbMedPatient p WHERE p.DischargeDate < ? AND EXISTS "
            "(SELECT 1 FROM Benevant.tbMedPayment y WHERE y.IDNum = p.IDNum) ORDER BY p.IDNum "
            "LIMIT 2)"),
        {ctx.employeeIds.value(0), QDateTime(QDate(2006, 1, 1), QTime(0, 0))}, source);
    // The administrator prints the list of purged claims.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET PurgeReportEmployeeCode = ?"),
              {ctx.employeeIds.value(0)}, source);

    // The insurer's own account among the hospital system's company accounts.
    demo::Inserter company(c, QStringLiteral("Patient_Data.tbCompany"),
                           {QStringLiteral("AccountNum"), QStringLiteral("Company")});
    company.add(
        {QStringLiteral("VLDA-0001"), QStringLiteral("VALDUNIA HEALTH INSURANCE CORPORATION")});

    // The drugs the pharmacy bills: their form and generic name.
    c.execute(
        QStringLiteral(
            "INSERT INTO Build_File.tbCoMedicine (ItemID, MedType, GenericName) "
            "SELECT b.ItemID, CASE WHEN UPPER(MAX(b.Description)) LIKE '%INJ%' OR "
            "UPPER(MAX(b.Description)) "
            "LIKE '%VIAL%' OR UPPER(MAX(b.Description)) LIKE '%AMP%' THEN 'INJECTABLE' ELSE 'ORAL' "
            "END, "
            "UPPER(MAX(b.Description)) FROM Billing.tbBillDailyBill b WHERE b.RevenueID = 'PH' "
            "AND b.ItemID IS NOT NULL GROUP BY b.ItemID"),
        {}, source);

    // The last quality objective generated: October and November 2026.
    c.call(QStringLiteral("Benevant..MedicRep_GenerateQualityObjective"),
           {QStringLiteral("10/01/2026")});
    c.call(QStringLiteral("Benevant..MedicRep_GenerateQualityObjective"),
           {QStringLiteral("11/01/2026")});
}
