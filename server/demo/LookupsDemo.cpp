// Rows for the shared lookups: claim headers of a share of the discharged admissions with
// their relationships, doctors, diagnoses, computation records (package, case-rate codes),
// outside purchases, payments and receipts; bill lines, HMO shares and discounts; packages
// of admissions and visits; the hemodialysis series and sessions; discharge notices;
// doctors' insurer values and fee ceilings; the first-generation operating-room rates;
// company accounts and lab exams. Per admission only a few rows, through prepared inserts.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"
#include "demo/DemoPackages.h"

#include "platform/db/Money.h"

namespace {

// Draws one random whole amount between lo and hi and scales it to Money units. The call consumes
// a value from the context's random stream, so adding, removing or reordering calls changes the
// amounts drawn after it, in this step and in later ones. The qint64 cast comes before the
// multiplication so that a large amount does not overflow an int.
QVariant money(demo::Context &ctx, int lo, int hi)
{
    return QVariant::fromValue(
        db::Money::fromUnits(qint64(ctx.between(lo, hi)) * db::Money::Scale));
}

// Fixed amount that leaves the random stream untouched, so rows built with it can be added without
// shifting other demo values. The sign is kept, which the insurer's credit line relies on.
QVariant money(int whole)
{
    return QVariant::fromValue(db::Money::fromUnits(qint64(whole) * db::Money::Scale));
}

// A dependant's relationship to the member: spouse, child, parent.
const char *const kDependants[] = {"S", "C", "P"};

// Case-rate codes of the demo's case-rate packages: diagnoses first, procedures second.
const char *const kFirstCaseRates[] = {"A91", "J18.9", "I10", "A09", "N39.0", "E11.9", "I63.9"};
// The claims loop picks codes with % 7 for the first list and % 3 for this one, the lengths of the
// two arrays. Shortening a list without changing its divisor would read past its end; a code added
// at the end would not be picked.
const char *const kSecondCaseRates[] = {"59400", "59514", "44950"};

} // namespace

// The claim headers and computation records inserted here are read back by step 600, which keeps
// an existing tbMedActual row instead of adding a second one for the same IDNum. The admissions,
// members, visits and doctors used below must already be in the database or the context.
BENEVANT_DEMO_STEP(400, "claims, bills and receipts for the shared lookups")
{
    db::Connection &c = ctx.conn;
    // value(0) yields an empty string when there are no employees, where operator[] would index
    // out of range.
    const QString clerk = ctx.employeeIds.value(0);

    // Hospital values and the doctors' insurer values.
    c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedHospital SET DaysToPromptPFExpiry = 45, AuthorizedBeds = 150, "
            "MSSD = 'MSSD-0107'"),
        {}, QStringLiteral("demo hospital values"));
    auto doctor = c.prepare(
        QStringLiteral(
            "UPDATE Build_File.tbcoDoctor SET PMCC = ?, VLDAClaimGroup = ? WHERE DoctorID = ?"),
        QStringLiteral("demo doctor values"));
    // These letters are also the GroupCode of the doctor rates below, so each doctor's
    // VLDAClaimGroup finds its rate rows. Doctors take them in turn: index 3 gets PMCC-5003 and
    // group A again.
    const QStringList groups = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    for (int i = 0; i < ctx.doctorIds.size(); ++i)
        doctor->execute(
            {QStringLiteral("PMCC-%1").arg(5000 + i), groups[i % groups.size()], ctx.doctorIds[i]});

    demo::Inserter doctorRates(c, QStringLiteral("Benevant.tbMedDoctorRates"),
                               {QStringLiteral("GroupCode"), QStringLiteral("CaseType"),
                                QStringLiteral("MaxDailyVisit"), QStringLiteral("DailyVisit"),
                                QStringLiteral("SurgeonBelow500"), QStringLiteral("SurgeonUp500"),
                                QStringLiteral("AnesBelow500"), QStringLiteral("AnesUp500")});
    // Crossed with the three groups this gives 12 rate rows. Group B (g = 1) with case type C (k =
    // 2) gets a MaxDailyVisit of 1500 + 1000 + 250 = 2750 and a DailyVisit of 150 + 100 + 25 =
    // 275, so the maximum equals ten daily visits. The surgeon and anesthesia rates vary with the
    // case type alone: 50, 70, 20 and 28 in this example.
    const QStringList caseTypes = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"),
                                   QStringLiteral("D")};
    for (int g = 0; g < groups.size(); ++g)
        for (int k = 0; k < caseTypes.size(); ++k)
            doctorRates.add({groups[g], caseTypes[k], money(1500 + 500 * k + 250 * g),
                             money(150 + 50 * k + 25 * g), money(40 + 5 * k), money(60 + 5 * k),
                             money(16 + 2 * k), money(24 + 2 * k)});

    demo::Inserter orRates(c, QStringLiteral("Benevant.tbMedORRates"),
                           {QStringLiteral("Type"), QStringLiteral("FromRUV"),
                            QStringLiteral("ToRUV"), QStringLiteral("RUVRate")});
    // Both ends of a band are inclusive, and each band starts one above the end of the band
    // before, so a whole RUV from 0 to 500 falls in exactly one row per type. Type 2 in the third
    // band, 81 to 200, costs 1000 * 3 + 100 * 2 = 3200.
    const int bandFrom[] = {0, 31, 81, 201};
    const int bandTo[] = {30, 80, 200, 500};
    for (int type = 1; type <= 4; ++type)
        for (int b = 0; b < 4; ++b)
            orRates.add({QString::number(type), bandFrom[b], bandTo[b],
                         money(1000 * (b + 1) + 100 * type)});

    // The bill lines further down use 1938, L100 and L101 as their LB items. Renaming an exam here
    // without changing those lines would leave them without a description or BenevantType.
    demo::Inserter labExams(c, QStringLiteral("Build_File.tbCoLabExam"),
                            {QStringLiteral("LabExamID"), QStringLiteral("Description"),
                             QStringLiteral("BenevantType")});
    labExams.add(
        {QStringLiteral("1938"), QStringLiteral("PACKED RED BLOOD CELLS"), QStringLiteral("2")});
    labExams.add({QStringLiteral("228"), QStringLiteral("WHOLE BLOOD"), QStringLiteral("2")});
    labExams.add(
        {QStringLiteral("L100"), QStringLiteral("COMPLETE BLOOD COUNT"), QStringLiteral("1")});
    labExams.add({QStringLiteral("L101"), QStringLiteral("URINALYSIS"), QStringLiteral("1")});

    demo::Inserter company(c, QStringLiteral("Patient_Data.tbCompany"),
                           {QStringLiteral("AccountNum"), QStringLiteral("Company")});
    company.add({QStringLiteral("A100003"), QStringLiteral("BULACAN RICE MILL CORP.")});
    company.add({QStringLiteral("C-0001"), QStringLiteral("MALOLOS WATER DISTRICT")});

    // Members to claim under.
    const db::ResultSet members = c.query(
        QStringLiteral("SELECT MemberNumber FROM Benevant.tbMedMember ORDER BY MemberNumber"), {},
        QStringLiteral("demo members"));
    // Kept in MemberNumber order, because the claims loop picks from the list by position and the
    // same admission should get the same member on each run.
    QStringList memberNumbers;
    for (const auto &row : members.rows())
        memberNumbers << row[0].toString();

    // The order by IDNum fixes the counter n of the loop below, and the remainders of n decide
    // which rows an admission gets. The inner join drops an admission without a master record
    // before it is counted, so such a record going missing shifts the pattern for the admissions
    // after it.
    db::ResultSet adm = c.query(
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.AdmDate, p.DcrDate, p.MemberType, p.AttendingDr, "
            "p.AdmittingDiagnosis, m.LastName, m.FirstName, m.MiddleName, m.SSSGSIS "
            "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "ORDER BY p.IDNum"),
        {}, QStringLiteral("demo admissions"));

    // The inserters are created once, ahead of the loop, and take their values by position: a row
    // must list its values in the order of the columns named here.
    demo::Inserter history(c, QStringLiteral("Patient_Data.tbPatientHistory"),
                           {QStringLiteral("IDNum"), QStringLiteral("AdmDiagnosis")});
    demo::Inserter admission2(c, QStringLiteral("Patient_Data.tbPatient2"),
                              {QStringLiteral("IDNum"), QStringLiteral("PackageID")});
    demo::Inserter header(c, QStringLiteral("Benevant.tbMedPatient"),
                          {QStringLiteral("IDNum"), QStringLiteral("HospNum"),
                           QStringLiteral("LastName"), QStringLiteral("FirstName"),
                           QStringLiteral("MiddleName"), QStringLiteral("MemberType"),
                           QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate"),
                           QStringLiteral("TransmittalNum"), QStringLiteral("TransDate"),
                           QStringLiteral("isCashMeds"), QStringLiteral("isForm2Printed"),
                           QStringLiteral("TrackingNumber"), QStringLiteral("VLDAReceived"),
                           QStringLiteral("PatientDays")});
    demo::Inserter relationship(
        c, QStringLiteral("Benevant.tbMedRelationship"),
        {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("Relationship")});
    // The computation's doctor lines carry the fees it granted, as a computation's save does.
    demo::Inserter doctorList(c, QStringLiteral("Benevant.tbMedActualDoctor"),
                              demo::doctorListColumns()
                                  << QStringLiteral("ActualPF") << QStringLiteral("BenevantPF"));
    demo::Inserter doctors(c, QStringLiteral("Benevant.tbMedDoctors"),
                           {QStringLiteral("IDNum"), QStringLiteral("DocType"),
                            QStringLiteral("LineNo"), QStringLiteral("DocCode"),
                            QStringLiteral("ActualPF"), QStringLiteral("BenevantPF"),
                            QStringLiteral("PatientPF"), QStringLiteral("ORNumber"),
                            QStringLiteral("Payment"), QStringLiteral("DatePaid")});
    demo::Inserter diagnosis(
        c, QStringLiteral("Benevant.tbMedDiagnosis"),
        {QStringLiteral("IDNum"), QStringLiteral("DiagID"), QStringLiteral("Diagnosis")});
    demo::Inserter outside(c, QStringLiteral("Benevant.tbMedClaim"),
                           {QStringLiteral("IDNum"), QStringLiteral("ActualOutside")});
    demo::Inserter payment(
        c, QStringLiteral("Benevant.tbMedPayment"),
        {QStringLiteral("IDNum"), QStringLiteral("ORNumber"), QStringLiteral("Amount"),
         QStringLiteral("Tax"), QStringLiteral("RoomBoardAmt"), QStringLiteral("DrugAmt"),
         QStringLiteral("OthersAmt"), QStringLiteral("ORAmt"), QStringLiteral("DatePaid"),
         QStringLiteral("UserID"), QStringLiteral("PaymentOrder")});
    demo::Inserter receipt(c, QStringLiteral("Billing.tbCashORMaster"),
                           {QStringLiteral("RefNum"), QStringLiteral("IDNum"),
                            QStringLiteral("RevenueID"), QStringLiteral("Amount"),
                            QStringLiteral("CheckAmount"), QStringLiteral("TransDate")});
    demo::Inserter lumpSum(
        c, QStringLiteral("Billing.tbCashLumpSum"),
        {QStringLiteral("RefNum"), QStringLiteral("Amount"), QStringLiteral("TransDate")});
    // One column list serves the in-patient and the out-patient bill, so rows of both have the
    // same seven values in the same order. A change to the shared list has to be followed in each
    // bill.add and opBill.add below.
    const QStringList billColumns = demo::billLineColumns();
    demo::Inserter bill(c, QStringLiteral("Billing.tbBillDailyBill"), billColumns);
    demo::Inserter hmo(c, QStringLiteral("Billing.tbBillHMOChargesDetailed"),
                       {QStringLiteral("IDNum"), QStringLiteral("ItemID"),
                        QStringLiteral("RevenueID"), QStringLiteral("HMO")});
    demo::Inserter notice(c, QStringLiteral("Station.tbNurseDischargeNotice"),
                          {QStringLiteral("IDNum"), QStringLiteral("OperationDate")});
    demo::Inserter temp(c, QStringLiteral("Benevant.tbMedTempActual"),
                        {QStringLiteral("IDNum"), QStringLiteral("UserID"),
                         QStringLiteral("Category"), QStringLiteral("Amount")});
    demo::Inserter compensable(c, QStringLiteral("Benevant.Medic_Compensable"),
                               {QStringLiteral("IDNum"), QStringLiteral("ItemID"),
                                QStringLiteral("RevenueID"), QStringLiteral("Amount"),
                                QStringLiteral("Position"), QStringLiteral("isCompensable"),
                                QStringLiteral("isDistribute"), QStringLiteral("UserID")});
    // Computation records of every second claim, with a package (sometimes "NONE") and
    // case-rate codes; amounts fixed, so the later steps' random values stay as they were.
    demo::Inserter actual(
        c, QStringLiteral("Benevant.tbMedActual"),
        {QStringLiteral("IDNum"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"),
         QStringLiteral("MedOthers"), QStringLiteral("isPTB"), QStringLiteral("PackageID"),
         QStringLiteral("PackageIDSecondary"), QStringLiteral("FirstICDRVS"),
         QStringLiteral("SecondICDRVS"), QStringLiteral("UserID"), QStringLiteral("DateComputed")});
    // Counts the claims made, while n counts the admissions read. Alternating on this counter
    // gives every second claim a computation even when undischarged admissions are skipped in
    // between.
    int claimCount = 0;
    demo::Inserter soa(c, QStringLiteral("Benevant.tbMedSOA"),
                       {QStringLiteral("IDNum"), QStringLiteral("ItemID"),
                        QStringLiteral("RevenueID"), QStringLiteral("BenevantAmount"),
                        QStringLiteral("UserID")});

    int n = 0;
    // The cursor and n advance together in the loop header, so the continue for admissions without
    // a claim still moves both on.
    for (adm.moveFirst(); !adm.eof(); adm.moveNext(), ++n) {
        const QString id = adm.text(QStringLiteral("IDNum"));
        const QDateTime admitted = adm.dateTime(QStringLiteral("AdmDate"));
        const bool discharged = !adm.isNull(QStringLiteral("DcrDate"));
        // Claims come from odd values of n, so no admission that gets a claim below gets a history
        // row here.
        if (n % 2 == 0)
            history.add({id, adm.text(QStringLiteral("AdmittingDiagnosis"))});
        if (n % 9 == 4)
            admission2.add({id, 2 + n % 9}); // a package of the demo's package list (2 to 10)

        // A claim for every fourth discharged admission (the claims step of the pick-lists
        // adds more of its own).
        if (!discharged || n % 4 != 1)
            continue;
        // Read after the discharge test, since a confined patient has a null DcrDate and the
        // claim's later dates are all counted from this one.
        const QDateTime dcr = adm.dateTime(QStringLiteral("DcrDate"));
        // Claims have n % 4 == 1, so this splits them in two: n = 1, 9 and 17 are transmitted, n =
        // 5, 13 and 21 are not. Step 600 needs both kinds, as it marks the first as filed and
        // looks among the others for a claim near its deadline.
        const bool transmitted = n % 8 == 1;
        // An invalid QVariant is stored as NULL, and step 600 recognizes an untransmitted claim by
        // TransDate IS NULL.
        const QVariant transDate = transmitted ? QVariant(dcr.addDays(14)) : QVariant();
        // The transmittal number takes the month of discharge, not of sending: a discharge on
        // March 20 gives a number ending in 03 although TransDate is April 3. Only n = 1, 17, 33
        // and so on also have a received date. A same-day stay has a day difference of 0 and is
        // raised to 1 patient day; March 3 to March 8 gives 5.
        header.add({id, adm.text(QStringLiteral("HospNum")), adm.text(QStringLiteral("LastName")),
                    adm.text(QStringLiteral("FirstName")), adm.text(QStringLiteral("MiddleName")),
                    adm.integer(QStringLiteral("MemberType")), admitted, dcr,
                    transmitted ? QVariant(QStringLiteral("T%1").arg(
                                      dcr.date().toString(QStringLiteral("yyyyMM"))))
                                : QVariant(),
                    transDate, n % 3 == 0 ? 1 : 0, transmitted ? 1 : 0,
                    QStringLiteral("TN-%1").arg(id),
                    transmitted && n % 16 == 1 ? QVariant(dcr.addDays(30)) : QVariant(),
                    std::max<qint64>(1, admitted.date().daysTo(dcr.date()))});
        const int claim = claimCount++;
        if (claim % 2 == 0) {
            // Renumbers the computed claims 0, 1, 2 and so on, since claim is even here. Using
            // claim itself in the remainders below would skip some of the combinations.
            const int pick = claim / 2;
            // The packages are the case rates of the codes; a claim without a package ("none",
            // 1) carries the code of a retired case rate.
            const bool none = pick % 3 == 2;
            // Pick 0 gives A91, pick 1 gives J18.9, pick 2 has no package and takes A15.0, and
            // pick 3 gives A09.
            const QString first =
                none ? QStringLiteral("A15.0") : QString::fromLatin1(kFirstCaseRates[pick % 7]);
            // A second code goes to every third pick: 0, 3 and 6 take 59400, 59514 and 44950, then
            // the list starts over. Dividing by 3 first is what walks the list; pick % 3 would be
            // 0 each time. A pick without a package has remainder 2 and so never gets a second
            // code.
            const QString second =
                pick % 3 == 0 ? QString::fromLatin1(kSecondCaseRates[(pick / 3) % 3]) : QString();
            const auto firstPackage = demo::caseRatePackageId(first);
            const auto secondPackage = demo::caseRatePackageId(second);
            // A first code without a package falls back to package 1, while a missing second
            // package or code is stored as NULL. Pick 3 gets 1800, 3750 and 950 with isPTB set to
            // Y. The record is dated the day after discharge.
            actual.add({id, money(1500 + 100 * (pick % 10)), money(3000 + 250 * (pick % 8)),
                        money(800 + 50 * (pick % 6)),
                        pick % 4 == 3 ? QStringLiteral("Y") : QStringLiteral("N"),
                        firstPackage.value_or(1),
                        secondPackage ? QVariant(*secondPackage) : QVariant(), first,
                        second.isEmpty() ? QVariant() : QVariant(second), clerk, dcr.addDays(1)});
        }
        // A patient with a member number of their own is the member; one without is a
        // member's dependant.
        const QString ownNumber = adm.text(QStringLiteral("SSSGSIS")).trimmed();
        if (!ownNumber.isEmpty())
            relationship.add({id, ownNumber, QString()});
        else if (!memberNumbers.isEmpty())
            relationship.add({id, memberNumbers[n % memberNumbers.size()],
                              QString::fromLatin1(kDependants[n % 3])});

        const QString attending = adm.text(QStringLiteral("AttendingDr"));
        const bool surgical = n % 5 == 1;
        // One number links the fee line, the insurer's payment, the cashier's receipt and the lump
        // sum of the same claim; n = 9 gives OR800009.
        const QString orNumber = QStringLiteral("OR%1").arg(800000 + n);
        // The admission's doctor list names the doctors of the claim's fee lines; the patient
        // pays what the insurer does not.
        const QVariant physicianFee = money(ctx, 2000, 8000);
        doctorList.add({id, 1, attending, QStringLiteral("P"), physicianFee, money(1500)});
        doctors.add({id, QStringLiteral("P"), 1, attending, physicianFee, money(1500),
                     QVariant::fromValue(physicianFee.value<db::Money>() -
                                         db::Money::fromUnits(1500 * db::Money::Scale)),
                     transmitted ? QVariant(orNumber) : QVariant(),
                     transmitted ? money(1500) : QVariant(),
                     transmitted ? QVariant(dcr.addDays(60)) : QVariant()});
        if (surgical) {
            const QString surgeon = ctx.doctorIds.value((n + 1) % ctx.doctorIds.size());
            const QVariant surgeonFee = money(ctx, 8000, 20000);
            doctorList.add({id, 2, surgeon, QStringLiteral("S"), surgeonFee, money(4000)});
            doctors.add({id, QStringLiteral("S"), 1, surgeon, surgeonFee, money(4000),
                         QVariant::fromValue(surgeonFee.value<db::Money>() -
                                             db::Money::fromUnits(4000 * db::Money::Scale)),
                         QVariant(), QVariant(), QVariant()});
            notice.add({id, QDateTime(admitted.date().addDays(1), QTime(0, 0))});
            // The surgeon's billed amount is a draw of its own, so it usually differs from the
            // ActualPF above.
            bill.add({id, admitted, QStringLiteral("FD"), surgeon, 1, money(ctx, 8000, 20000),
                      money(0)});
        }
        diagnosis.add({id, 1, adm.text(QStringLiteral("AdmittingDiagnosis"))});
        if (n % 3 == 0)
            outside.add({id, n % 6 == 0 ? money(0) : money(ctx, 200, 2500)});

        // Bill lines: room, drugs, a laboratory exam, sometimes blood and the insurer's credit.
        bill.add({id, admitted, QStringLiteral("RB"), QStringLiteral("R1"), 3,
                  money(ctx, 1500, 4500), money(ctx, 0, 300)});
        bill.add({id, admitted, QStringLiteral("PH"), QStringLiteral("M1"), 10,
                  money(ctx, 800, 6000), money(0)});
        bill.add({id, admitted, QStringLiteral("LB"), QStringLiteral("L100"), 1,
                  money(ctx, 300, 900), money(0)});
        if (n % 7 == 1)
            bill.add({id, admitted, QStringLiteral("LB"), QStringLiteral("1938"), 2,
                      money(ctx, 1800, 3600), money(0)});
        // The credit is a negative amount without an item, dated at discharge, and lowers the sum
        // of the claim's bill lines.
        if (transmitted)
            bill.add({id, dcr, QStringLiteral("CF"), QString(), 1, money(-ctx.between(3000, 12000)),
                      money(0)});
        // With n odd for every claim, this selects the same claims as the surgical test. The HMO
        // share of a doctor's fee carries the doctor's ID as its item, under MD.
        if (n % 10 == 1) {
            hmo.add({id, QStringLiteral("R1"), QStringLiteral("RB"), money(ctx, 500, 1500)});
            hmo.add({id, attending, QStringLiteral("MD"), money(ctx, 500, 1000)});
        }
        // Reached for n = 1, 13, 25 and so on. The working amounts are stored per user, under the
        // clerk's ID, with one row for each category from 1 to 4.
        if (n % 12 == 1) {
            for (int k = 1; k <= 4; ++k)
                temp.add({id, clerk, QString::number(k), money(ctx, 500, 5000)});
            compensable.add({id, QStringLiteral("M1"), QStringLiteral("PH"), money(ctx, 100, 900),
                             QStringLiteral("2"), 0, 1, clerk});
            soa.add({id, QStringLiteral("M1"), QStringLiteral("PH"), money(ctx, 100, 900), clerk});
        }

        // The insurer's payment of a transmitted claim, booked by the cashier under the
        // insurer's account (and, for the clients that keep them, as a lump sum).
        if (transmitted) {
            const QVariant amount = money(ctx, 4000, 20000);
            const QVariant tax = money(ctx, 0, 400);
            payment.add({id, orNumber, amount, tax, money(ctx, 500, 2000), money(ctx, 500, 2000),
                         money(ctx, 500, 2000), QVariant(), dcr.addDays(60), clerk, 1});
            // The receipt's IDNum holds an insurer account instead of the claim's number, so the
            // OR number is what leads back to the claim. Claims 1 and 17 use VLDA-0001, the
            // account the master-files step later adds to the companies, and claim 9 uses VLDA.
            // The receipt is dated one day before the payment it covers.
            receipt.add({orNumber,
                         n % 16 == 1 ? QStringLiteral("VLDA-0001") : QStringLiteral("VLDA"),
                         QStringLiteral("CP"), money(30000), money(30000), dcr.addDays(59)});
            lumpSum.add({orNumber, money(30000), dcr.addDays(59)});
        }
    }

    // Out-patient visits: hemodialysis series with their sessions and package, bill lines.
    demo::Inserter series(c, QStringLiteral("Benevant.tbMedicOutDischarges"),
                          {QStringLiteral("IDNum"), QStringLiteral("DateDischarges")});
    demo::Inserter stock(c, QStringLiteral("Inventory.tbInvStockCard"),
                         {QStringLiteral("IDNum"), QStringLiteral("ItemID"),
                          QStringLiteral("LocationID"), QStringLiteral("RevenueID"),
                          QStringLiteral("RefNum"), QStringLiteral("Quantity"),
                          QStringLiteral("TransDate")});
    demo::Inserter opBill(c, QStringLiteral("Billing.tbBillOPDailyOut"), billColumns);
    db::ResultSet visits = c.query(
        QStringLiteral("SELECT IDNum, AdmDate, IsHemodialysis FROM Patient_Data.tbOutPatient "
                       "ORDER BY IDNum"),
        {}, QStringLiteral("demo visits"));
    // Counts all visits, with or without hemodialysis, and is used for the stock reference and for
    // choosing the visits that get bill lines.
    int v = 0;
    for (visits.moveFirst(); !visits.eof(); visits.moveNext(), ++v) {
        const QString id = visits.text(QStringLiteral("IDNum"));
        const QDateTime day = visits.dateTime(QStringLiteral("AdmDate"));
        if (visits.integer(QStringLiteral("IsHemodialysis")) == 1) {
            // Three weekly sessions, on days 0, 7 and 14 after the visit. The series row holds
            // midnight of the day while the stock row keeps the visit's time, so matching the two
            // means comparing dates. The three stock rows of a visit share one reference, such as
            // CH4.
            for (int k = 0; k < 3; ++k) {
                series.add({id, QDateTime(day.date().addDays(7 * k), QTime(0, 0))});
                stock.add({id, QStringLiteral("HD1"), QString(), QStringLiteral("KS"),
                           QStringLiteral("CH%1").arg(v), 1, day.addDays(7 * k)});
            }
        }
        // Visits 0, 3, 6 and so on are billed regardless of the hemodialysis flag, so one visit
        // can have both sessions and bill lines.
        if (v % 3 == 0) {
            opBill.add({id, day, QStringLiteral("LB"), QStringLiteral("L101"), 1,
                        money(ctx, 150, 600), money(0)});
            opBill.add({id, day, QStringLiteral("PH"), QStringLiteral("M2"), 2,
                        money(ctx, 100, 900), money(ctx, 0, 50)});
        }
    }
    // Selects by the same flag value of 1 as the loop, so the visits given a series are the ones
    // given package 10.
    c.execute(QStringLiteral(
                  "UPDATE Patient_Data.tbOutPatient SET PackageID = 10 WHERE IsHemodialysis = 1"),
              {}, QStringLiteral("demo hemodialysis package"));
}
