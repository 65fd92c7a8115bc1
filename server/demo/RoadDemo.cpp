// The claim's road in the case-rate era, one patient at each step: confined; discharged and
// not computed; computed; entered; claim form 2 printed; transmitted; received by the insurer;
// paid to the cent; paid beyond the claim; received and returned to the hospital; and one
// discharged, billed admission of each earlier era that nobody computed. Each patient and
// admission is new, of numbers no other step uses, with fixed values (nothing is drawn from the
// random source), made after every other step, so no other step's rows change.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"
#include "demo/DemoPackages.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "procedures/computation/HospitalClaimLines.h"

namespace {

// The order is part of the logic. The step below compares these values with < and >=, so each
// patient gets its own step's rows and those of the steps before it. The payment and return
// branches test for equality instead, which is why Returned can follow OverPaid without being
// paid. The values also index kPatients and are added to the first admission and patient numbers,
// so a step inserted in the middle shifts all three.
enum Step {
    Confined,
    Discharged,
    Computed,
    Entered,
    Printed,
    Transmitted,
    Received,
    Paid,
    OverPaid,
    Returned,
    StepCount
};

// Admission numbers are this plus the step, 3100001 for Confined to 3100010 for Returned. They
// must keep the prefix 31000 and two more digits, because the hospital-claim filter at the end of
// the step finds them by that pattern.
constexpr int kFirstAdmission = 3100001; // apart from the admissions of every size
// Hospital numbers run beside the admissions, 8100001 to 8100010. The two earlier-era patients
// start at 8100101, so up to a hundred steps would fit before the two ranges meet.
constexpr int kFirstPatient = 8100001;

// One row per Step, in the order of the enum, because the loop reads kPatients by the step's
// number.
struct Patient
{
    // The names are read through QLatin1String, so they must stay within Latin-1.
    const char *last, *first, *middle, *sex;
    QDate born;
};
// clang-format off
const Patient kPatients[StepCount] = {
    {"VILLANUEVA", "ROSARIO", "LIM", "F", QDate(1961, 4, 12)},  {"SANTIAGO", "EDUARDO", "CRUZ", "M", QDate(1975, 9, 3)},
    {"MENDOZA", "TERESITA", "DIAZ", "F", QDate(1983, 1, 27)},   {"AQUINO", "BENJAMIN", "REYES", "M", QDate(1958, 11, 8)},
    {"PASCUAL", "MARILOU", "GARCIA", "F", QDate(1990, 6, 19)},  {"DELOS SANTOS", "ARNEL", "TAN", "M", QDate(1969, 2, 14)},
    {"NAVARRO", "CRISTINA", "RAMOS", "F", QDate(1979, 12, 1)},  {"BAUTISTA", "ROLANDO", "SY", "M", QDate(1955, 7, 30)},
    {"SALAZAR", "WILFREDO", "ONG", "M", QDate(1966, 8, 9)},     {"FERNANDEZ", "LOURDES", "UY", "F", QDate(1987, 3, 22)},
};
// clang-format on

// The bill of every discharged patient, per category: room, drugs, laboratory (no operation);
// the dengue case rate's hospital share (11,200.00 of 16,000.00) covers it whole, so the
// insurer's share is the bill. The attending physician's fee is the case rate's rest.
const char *const kRevenue[4] = {"RB", "PH", "LB", "OR"};
// Parallel to kRevenue and kCharges: index k is the same category in all three, so a change of
// order must be made in each.
const char *const kItem[4] = {"R1", "M1", "L100", "OR1"};
// The zero operation charge keeps its place so the four-column groups of the computation and the
// claim line up, while the bill loop skips it and writes no line.
const qint64 kCharges[4] = {450000, 280550, 93000, 0}; // centavos: 8,235.50 in all
const qint64 *const kShare = kCharges;
// 16,000.00 less the hospital's 11,200.00 leaves the 4,800.00 share. The other 1,200.00 of the fee
// is written as the doctor's balance.
constexpr qint64 kDoctorFee = 600000, kDoctorShare = 480000; // 6,000.00 billed, 4,800.00 paid
// Both derive from the bill: 2 % of 823550 is 16471, and 823550 - 16471 is 807079. If kCharges
// changes, these two must be worked out again, or the Paid claim no longer closes to the cent.
constexpr qint64 kPayment = 807079, kTax = 16471;            // 8,235.50 with the 2 % tax
constexpr qint64 kOverPayment = 50000;                       // paid beyond the claim
// The receipt's lines under the insurer's account, the cash account and the P12 account.
const char *const kReceiptLines[3][2] = {{"VLDA", "CP"}, {"CASH", "MU"}, {"P12", "CP"}};

// Turns whole centavos into the value bound to a money column. The multiplication comes before the
// division, so a Scale that is not a multiple of 100 is not cut down before it is applied.
QVariant centavos(qint64 c) { return db::Money::fromUnits(c * db::Money::Scale / 100).toVariant(); }

} // namespace

using demo::at;

// Rows build up along the road: the loop writes the hospital's records for each patient, then
// leaves at one of three continue statements, before the computation, the entry or the
// transmittal. What a step lacks is therefore simply never written. The earlier-era admissions
// follow, and the hospital claim lines are posted once at the end for all the computed patients
// together.
BENEVANT_DEMO_STEP(1995, "the claim's road: a case-rate patient at each step")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo road");
    const QString clerk = ctx.employeeIds.value(0);
    // Members of type 1 sort first, and the member number makes the choice repeatable. The LIMIT
    // equals StepCount: with an eleventh step and the same limit, the row count test below would
    // fail and the whole step would write nothing. The column positions are used by number through
    // member(col) further down.
    const db::ResultSet members = c.query(
        QStringLiteral(
            "SELECT MemberNumber, COALESCE(LastName, ''), COALESCE(FirstName, ''), "
            "COALESCE(MiddleName, ''), "
            "MemberType, COALESCE(Street, ''), COALESCE(Barangay, ''), COALESCE(ZipCode, ''), "
            "COALESCE(TownProvince, ''), BirthDate FROM Benevant.tbMedMember "
            "WHERE COALESCE(LastName, '') <> '' AND BirthDate IS NOT NULL "
            "ORDER BY CASE WHEN MemberType = 1 THEN 0 ELSE 1 END, MemberNumber LIMIT 10"),
        {}, source);
    const auto package = demo::caseRatePackageId(QStringLiteral("A91"));
    // Tested before the first insert, so a database without ten usable members, a doctor or the
    // package gets none of these rows rather than half a road. It also makes the later *package
    // and the member rows valid to read.
    if (members.rowCount() < int(StepCount) || ctx.doctorIds.isEmpty() || !package)
        return;
    const QString doctor = ctx.doctorIds.value(0);
    const db::ResultSet doctorRow = c.query(
        QStringLiteral(
            "SELECT LastName, FirstName, COALESCE(TIN, ''), COALESCE(VLDAAccreditationNo, '') "
            "FROM Build_File.tbcoDoctor WHERE DoctorID = ?"),
        {doctor}, source);
    const QString doctorName =
        doctorRow.at(0, 0).toString() + QStringLiteral(", ") + doctorRow.at(0, 1).toString();

    // Each add() further down lists its values in the column order given here. Nothing in the
    // lists names the columns again, so a column added or moved here needs the same change there.
    demo::Inserter master(
        c, QStringLiteral("Patient_Data.tbMaster"),
        {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
         QStringLiteral("MiddleName"), QStringLiteral("Sex"), QStringLiteral("BirthDate"),
         QStringLiteral("CivilStatus"), QStringLiteral("Address"), QStringLiteral("ZipCode")});
    demo::Inserter admission(c, QStringLiteral("Patient_Data.tbPatient"), demo::admissionColumns());
    demo::Inserter history(c, QStringLiteral("Patient_Data.tbPatientHistory"),
                           demo::historyColumns());
    demo::Inserter bill(c, QStringLiteral("Billing.tbBillDailyBill"), demo::billLineColumns());
    demo::Inserter actual(c, QStringLiteral("Benevant.tbMedActual"),
                          {QStringLiteral("IDNum"),
                           QStringLiteral("HospNum"),
                           QStringLiteral("ActualRoomBoard"),
                           QStringLiteral("ActualDrugs"),
                           QStringLiteral("ActualXrayLabOthers"),
                           QStringLiteral("ActualOR"),
                           QStringLiteral("MedRoomBoard"),
                           QStringLiteral("MedDrug"),
                           QStringLiteral("MedOthers"),
                           QStringLiteral("MedOR"),
                           QStringLiteral("isPTB"),
                           QStringLiteral("CaseType"),
                           QStringLiteral("UserID"),
                           QStringLiteral("DateComputed"),
                           QStringLiteral("FirstMultiplier"),
                           QStringLiteral("SecondMultiplier"),
                           QStringLiteral("PackageID"),
                           QStringLiteral("FirstICDRVS"),
                           QStringLiteral("FirstICDRVSAmount"),
                           QStringLiteral("HasCreditMemo")});
    demo::Inserter doctorList(c, QStringLiteral("Benevant.tbMedActualDoctor"),
                              demo::doctorListColumns());
    demo::Inserter doctors(c, QStringLiteral("Benevant.tbMedDoctors"), demo::claimDoctorColumns());
    // The transmittal, receipt and return columns are left out on purpose of the insert: they are
    // filled by the updates further down, only for the claims that get that far.
    demo::Inserter header(c, QStringLiteral("Benevant.tbMedPatient"),
                          {QStringLiteral("IDNum"),
                           QStringLiteral("HospNum"),
                           QStringLiteral("LastName"),
                           QStringLiteral("FirstName"),
                           QStringLiteral("MiddleName"),
                           QStringLiteral("Sex"),
                           QStringLiteral("Age"),
                           QStringLiteral("Relationship"),
                           QStringLiteral("PatientCondition"),
                           QStringLiteral("CaseType"),
                           QStringLiteral("IsPTB"),
                           QStringLiteral("AdmissionDate"),
                           QStringLiteral("DischargeDate"),
                           QStringLiteral("EncoderID"),
                           QStringLiteral("DateEncoded"),
                           QStringLiteral("AdmittingDiagnosis"),
                           QStringLiteral("MemberNumber"),
                           QStringLiteral("MemberType"),
                           QStringLiteral("MemberLastName"),
                           QStringLiteral("MemberFirstName"),
                           QStringLiteral("MemberMiddleName"),
                           QStringLiteral("MemberStreet"),
                           QStringLiteral("MemberBarangay"),
                           QStringLiteral("MemberZipCode"),
                           QStringLiteral("MemberProvince"),
                           QStringLiteral("MemberBirthDate"),
                           QStringLiteral("isClaimStored"),
                           QStringLiteral("DateOfClaim"),
                           QStringLiteral("FirstICDRVS"),
                           QStringLiteral("TagTransmittal"),
                           QStringLiteral("TagRefiled"),
                           QStringLiteral("PatientDays"),
                           QStringLiteral("TrackingNumber"),
                           QStringLiteral("isForm2Printed"),
                           QStringLiteral("isFiled")});
    demo::Inserter relationship(
        c, QStringLiteral("Benevant.tbMedRelationship"),
        {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("Relationship")});
    demo::Inserter diagnosis(c, QStringLiteral("Benevant.tbMedDiagnosis"),
                             demo::claimDiagnosisColumns());
    demo::Inserter charges(c, QStringLiteral("Benevant.tbMedClaimCharges"),
                           demo::claimChargeColumns());
    demo::Inserter log(c, QStringLiteral("Benevant.tbMedTransmittalLog"),
                       {QStringLiteral("IDNum"), QStringLiteral("EmployeeCode"),
                        QStringLiteral("TransDate"), QStringLiteral("isRefiled"),
                        QStringLiteral("TransBatch"), QStringLiteral("DateLogged")});

    // The anchor of the later dates: received 5 days after it, returned after 12, paid after 20.
    // That puts them 25, 18 and 10 days before today, so none lies in the future.
    const QDate sent = ctx.today.addDays(-30);
    const QString diagnosisText = QStringLiteral("DENGUE HAEMORRHAGIC FEVER");
    for (int s = 0; s < int(StepCount); ++s) {
        const Patient &p = kPatients[s];
        const QString id = QString::number(kFirstAdmission + s);
        const QString hosp = QString::number(kFirstPatient + s);
        // The later steps take the first members (the paid ones a member of the first type,
        // which the receivables lists show first).
        auto member = [&](int col) { return members.at(int(StepCount) - 1 - s, col); };
        // Newer steps were admitted earlier: the transmitted ones were discharged before the
        // transmittal of 30 days ago, the others within the last weeks.
        const QDate admitted = s == Confined     ? ctx.today.addDays(-2)
                               : s < Transmitted ? ctx.today.addDays(-4 * s - 6)
                                                 : ctx.today.addDays(-50 + (s - Transmitted));
        // Counted from today, Discharged to Printed leave the hospital 6, 10, 14 and 18 days ago,
        // and Transmitted to Returned 46 to 42 days ago. Entry is one day later, at the latest 41
        // days ago for a transmitted claim, well before the transmittal.
        const QDate discharged = admitted.addDays(4);
        // For the confined patient the computed discharge lies two days ahead, so each use of it
        // must be kept behind this flag or a later step's test.
        const bool out = s != Confined;
        master.add({hosp, QLatin1String(p.last), QLatin1String(p.first), QLatin1String(p.middle),
                    QLatin1String(p.sex), at(p.born), QStringLiteral("MARRIED"),
                    QStringLiteral("%1 MABINI ST., SAN ISIDRO").arg(10 + s),
                    QStringLiteral("3007")});
        // Two values depend on the step: the discharge is null while the patient is confined, and
        // the last one is null until the claim is computed, then one hour before the discharge.
        admission.add({id, hosp, at(admitted, 9, 15), out ? at(discharged, 11, 0) : QVariant(),
                       QStringLiteral("A%1").arg(id), QStringLiteral("R%1").arg(201 + s), doctor,
                       diagnosisText, member(4), 1, 0, 0, 0,
                       s >= Computed ? at(discharged, 10, 0) : QVariant()});
        history.add({id, diagnosisText, out ? QVariant(diagnosisText) : QVariant()});
        // The confined patient has only room and drugs so far, 7,305.50; the others also have the
        // laboratory, which makes 8,235.50.
        for (int k = 0; k < 4; ++k)
            if (kCharges[k] > 0 && (out || k < 2))
                bill.add({id, at(admitted, 10, 0), QLatin1String(kRevenue[k]),
                          QLatin1String(kItem[k]), 1, centavos(kCharges[k]), centavos(0)});
        if (s < Computed)
            continue;

        // Charges and shares go in as two groups of four in kRevenue's order. The PTB flag is the
        // text Y here, but the number 1 in the claim header below.
        actual.add({id,
                    hosp,
                    centavos(kCharges[0]),
                    centavos(kCharges[1]),
                    centavos(kCharges[2]),
                    centavos(kCharges[3]),
                    centavos(kShare[0]),
                    centavos(kShare[1]),
                    centavos(kShare[2]),
                    centavos(kShare[3]),
                    QStringLiteral("Y"),
                    QStringLiteral("D"),
                    clerk,
                    at(discharged, 14, 0),
                    1,
                    1,
                    *package,
                    QStringLiteral("A91"),
                    QStringLiteral("11200"),
                    0});
        doctorList.add({id, 1, doctor, QStringLiteral("P")});
        // The payment branch later updates this row by admission number, so it has to exist before
        // a claim can be paid.
        doctors.add({id, QStringLiteral("P"), 1, doctor, doctorName, QStringLiteral("ATTENDING"),
                     at(admitted), centavos(kDoctorFee), centavos(kDoctorShare),
                     centavos(kDoctorFee - kDoctorShare), doctorRow.at(0, 2), doctorRow.at(0, 3)});
        if (s < Entered)
            continue;

        // Entered as the entry window stores a claim of a member's child.
        const QDateTime encoded(discharged.addDays(1), QTime(15, 0));
        // The member number and the relationship C are stored again in the claim header; both rows
        // must name the same member.
        relationship.add({id, member(0), QStringLiteral("C")});
        header.add({id,
                    hosp,
                    QLatin1String(p.last),
                    QLatin1String(p.first),
                    QLatin1String(p.middle),
                    QLatin1String(p.sex),
                    QString::number(admitted.year() - p.born.year()),
                    QStringLiteral("C"),
                    QStringLiteral("D"),
                    QStringLiteral("D"),
                    1,
                    at(admitted, 9, 15),
                    at(discharged, 11, 0),
                    clerk,
                    encoded,
                    diagnosisText,
                    member(0),
                    member(4),
                    member(1),
                    member(2),
                    member(3),
                    member(5),
                    member(6),
                    member(7),
                    member(8),
                    member(9),
                    1,
                    encoded,
                    QStringLiteral("A91"),
                    0, // the case-rate window has no filed box: its store files the claim
                    0,
                    int(admitted.daysTo(discharged)),
                    s >= Printed ? QVariant(QStringLiteral("TN-%1").arg(id)) : QVariant(),
                    s >= Printed ? 1 : 0,
                    1});
        diagnosis.add({id, 1, diagnosisText, QStringLiteral("A91")});
        // Builds sixteen values: the admission, then charges, insurer's shares and remainders,
        // each as four categories and a fifth amount of zero. Dropping one of those zeros would
        // shift all the values after it into the wrong columns.
        QVariantList chargeRow{id};
        for (int k = 0; k < 4; ++k)
            chargeRow << centavos(kCharges[k]);
        chargeRow << centavos(0);
        for (int k = 0; k < 4; ++k)
            chargeRow << centavos(kShare[k]);
        chargeRow << centavos(0);
        for (int k = 0; k < 4; ++k)
            chargeRow << centavos(kCharges[k] - kShare[k]);
        chargeRow << centavos(0);
        charges.add(chargeRow);
        c.execute(QStringLiteral("INSERT INTO Benevant.tbMedClaim (IDNum, ActualOR) VALUES (?, ?)"),
                  {id, centavos(kShare[3])}, source);
        if (s < Transmitted)
            continue;

        // In the transmittal of 30 days ago, then received, paid or returned.
        c.execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedPatient SET TransDate = ?, TransmittalNum = '0011', "
                "IndexNumber = '1', TransBatch = 1, BatchType = 'O', TransUserID = ?, isFiled = 1, "
                "VLDAReceived = ? WHERE IDNum = ?"),
            {at(sent), clerk, s >= Received ? at(sent.addDays(5)) : QVariant(), id}, source);
        // Repeats the date, clerk and batch 1 just written to the header, so log and claim agree
        // on the same transmittal.
        log.add({id, clerk, at(sent), 0, 1, at(sent, 15, 30)});
        if (s == Paid || s == OverPaid) {
            // The insurer's receipt as the cashier booked it (and as each client's receipt
            // search finds it), its payment split as the share, the doctor's share under it.
            const QString orNumber = QStringLiteral("OR%1").arg(id);
            const QDate paid = sent.addDays(20);
            // Net of tax: 8,070.79 for Paid and 8,570.79 for OverPaid.
            const qint64 amount = kPayment + (s == OverPaid ? kOverPayment : 0);
            // The receipt and its three lines carry the gross amount, 8,235.50 or 8,735.50, while
            // the payment row stores net and tax apart.
            const QVariant whole = centavos(amount + kTax);
            // The receipt stands under the insurer's account, not the patient's. The OR number,
            // made from the admission number, is what ties it to its lines and to the claim's
            // payment.
            c.execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, "
                                     "RevenueID, Amount, CheckAmount, "
                                     "TransDate) VALUES (?, 'VLDA', 'CP', ?, ?, ?)"),
                      {orNumber, whole, whole, at(paid, 9, 0)}, source);
            for (const char *const *line : {kReceiptLines[0], kReceiptLines[1], kReceiptLines[2]})
                c.execute(
                    QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, TransDate, "
                                   "RevenueID, ItemID, "
                                   "Quantity, Amount, RefNum) VALUES (?, ?, ?, 'OR', 1, ?, ?)"),
                    {QLatin1String(line[0]), at(paid, 9, 0), QLatin1String(line[1]), whole,
                     orNumber},
                    source);
            // The split adds up to the gross amount, with the excess put on room and board: when
            // overpaid, 5,000.00 + 2,805.50 + 930.00 + 0.00 = 8,735.50.
            c.execute(QStringLiteral(
                          "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, "
                          "RoomBoardAmt, "
                          "DrugAmt, OthersAmt, ORAmt, DatePaid, UserID, PaymentOrder, DatePosted) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)"),
                      {id, orNumber, centavos(amount), centavos(kTax),
                       centavos(kShare[0] + amount - kPayment), centavos(kShare[1]),
                       centavos(kShare[2]), centavos(kShare[3]), at(paid), clerk, at(paid, 10, 0)},
                      source);
            // WTax holds the rate, not an amount. The net is worked in whole centavos, multiplying
            // first because 10 / 112 alone would be zero: 480000 * 10 / 112 is 42857, which leaves
            // 437143, or 4,371.43.
            c.execute(QStringLiteral("UPDATE Benevant.tbMedDoctors SET ORNumber = ?, Payment = ?, "
                                     "WTax = 10, Net = ?, "
                                     "DatePaid = ? WHERE IDNum = ?"),
                      {orNumber, centavos(kDoctorShare),
                       centavos(kDoctorShare - kDoctorShare * 10 / 112), at(paid), id},
                      source);
        }
        // A returned claim keeps its transmittal and received dates and gets no payment. The
        // return date is written as month-day-year text, unlike the dates bound through at().
        if (s == Returned)
            c.execute(
                QStringLiteral(
                    "UPDATE Benevant.tbMedPatient SET istagrth = 1, RTHDate = ?, RTHRemarks = ? "
                    "WHERE IDNum = ?"),
                {db::date::toMdy(sent.addDays(12)), QStringLiteral("LACKING OPERATIVE RECORD"), id},
                source);
    }
    // One discharged, billed admission of each earlier era, nobody computed yet: the standard
    // era's (from 04/05/2009 to the case-rate date) and the oldest era's (before the claim-form
    // date). Numbers apart from the case-rate steps' (and the hospital-claim filter below).
    struct EraAdmission
    {
        const char *id, *hosp, *last, *first, *middle, *sex;
        QDate born, admitted;
    };
    // The admission dates are fixed and not counted from today, because each must stay inside its
    // era whenever the demo is built. The numbers begin with 31001, so the pattern 31000__ passes
    // them by.
    const EraAdmission eras[] = {
        {"3100101", "8100101", "DIMAANO", "ERLINDA", "CASTRO", "F", QDate(1968, 3, 5),
         QDate(2010, 10, 4)},
        {"3100102", "8100102", "MACARAEG", "HONORIO", "DIZON", "M", QDate(1952, 9, 21),
         QDate(2006, 8, 14)},
    };
    // Three entries, for the first three categories of kRevenue and kItem; the bill loop below
    // must stop at three as well.
    const qint64 eraCharges[3] = {270000, 315075, 142000}; // room, drugs, laboratory: 7,271.75
    // The bound is the length of eras and has to grow with it. The index also picks the member row
    // whose type the admission takes, covered by the ten members required above.
    for (int e = 0; e < 2; ++e) {
        const EraAdmission &a = eras[e];
        const QString id = QLatin1String(a.id);
        master.add(
            {QLatin1String(a.hosp), QLatin1String(a.last), QLatin1String(a.first),
             QLatin1String(a.middle), QLatin1String(a.sex), at(a.born), QStringLiteral("MARRIED"),
             QStringLiteral("%1 MABINI ST., SAN ISIDRO").arg(30 + e), QStringLiteral("3007")});
        // Discharged after three days; the closing null is the value the road's patients get only
        // once computed, so these two stay uncomputed.
        admission.add({id, QLatin1String(a.hosp), at(a.admitted, 9, 15),
                       at(a.admitted.addDays(3), 11, 0), QStringLiteral("A%1").arg(id),
                       QStringLiteral("R%1").arg(251 + e), doctor, QStringLiteral("PNEUMONIA"),
                       members.at(e, 4), 1, 0, 0, 0, QVariant()});
        history.add({id, QStringLiteral("PNEUMONIA"), QStringLiteral("PNEUMONIA")});
        for (int k = 0; k < 3; ++k)
            bill.add({id, at(a.admitted, 10, 0), QLatin1String(kRevenue[k]),
                      QLatin1String(kItem[k]), 1, centavos(eraCharges[k]), centavos(0)});
    }
    // The hospital claims of the computed ones, as the computation's save posts them.
    procedures::insertHospitalClaimLines(c, QStringLiteral("Billing.tbBillDailyBill"),
                                         QStringLiteral("IDNum LIKE '31000__'"), {}, clerk,
                                         QDateTime(ctx.today, QTime(8, 0)), source);
}
