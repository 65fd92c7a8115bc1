// The demo hospital's core: settings, employees with accounts, doctors, patients,
// admissions of the three eras and out-patient visits.
#include "demo/Demo.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/security/PasswordHash.h"
#include "platform/security/Scrambler.h"

#include "demo/DemoAccounts.h"

#include <algorithm>

namespace {

// clang-format off
const QStringList kLastNames = {
    QStringLiteral("SANTOS"), QStringLiteral("REYES"), QStringLiteral("CRUZ"), QStringLiteral("BAUTISTA"),
    QStringLiteral("OCAMPO"), QStringLiteral("GARCIA"), QStringLiteral("MENDOZA"), QStringLiteral("TORRES"),
    QStringLiteral("TOMAS"), QStringLiteral("ANDRADA"), QStringLiteral("CASTILLO"), QStringLiteral("FLORES"),
    QStringLiteral("VILLANUEVA"), QStringLiteral("RAMOS"), QStringLiteral("CASTRO"), QStringLiteral("RIVERA"),
    QStringLiteral("AQUINO"), QStringLiteral("NAVARRO"), QStringLiteral("SALAZAR"), QStringLiteral("MERCADO"),
    QStringLiteral("DELA CRUZ"), QStringLiteral("DEL ROSARIO"), QStringLiteral("GONZALES"), QStringLiteral("LOPEZ"),
    QStringLiteral("PASCUAL"), QStringLiteral("DOMINGO"), QStringLiteral("LIM"), QStringLiteral("TAN"),
    QStringLiteral("O'NEIL"), QStringLiteral("VALDEZ"), QStringLiteral("SORIANO"), QStringLiteral("AGUILAR"),
};
// clang-format on
// clang-format off
const QStringList kMaleNames = {
    QStringLiteral("JOSE"), QStringLiteral("JUAN"), QStringLiteral("ANTONIO"), QStringLiteral("PEDRO"),
    QStringLiteral("RAMON"), QStringLiteral("EDUARDO"), QStringLiteral("MARIO"), QStringLiteral("ROBERTO"),
    QStringLiteral("DANILO"), QStringLiteral("ERNESTO"), QStringLiteral("RODEL"), QStringLiteral("MARK"),
};
// clang-format on
// clang-format off
const QStringList kFemaleNames = {
    QStringLiteral("MARIA"), QStringLiteral("ANA"), QStringLiteral("ROSARIO"), QStringLiteral("TERESITA"),
    QStringLiteral("LOURDES"), QStringLiteral("CRISTINA"), QStringLiteral("JOSEFINA"), QStringLiteral("ELENA"),
    QStringLiteral("GLORIA"), QStringLiteral("CARMEN"), QStringLiteral("LIZA"), QStringLiteral("JOY"),
};
// clang-format on
// clang-format off
const QStringList kTowns = {
    QStringLiteral("SAN ISIDRO"), QStringLiteral("STA. MARIA"), QStringLiteral("MALOLOS"), QStringLiteral("BALIUAG"),
    QStringLiteral("PULILAN"), QStringLiteral("CALUMPIT"), QStringLiteral("HAGONOY"), QStringLiteral("PLARIDEL"),
};
// clang-format on
// clang-format off
const QStringList kSpecialties = {
    QStringLiteral("INTERNAL MEDICINE"), QStringLiteral("SURGERY"), QStringLiteral("ANESTHESIOLOGY"),
    QStringLiteral("CARDIOLOGY"), QStringLiteral("PEDIATRICS"), QStringLiteral("OB-GYNE"),
};
// clang-format on
// clang-format off
const QStringList kDiagnoses = {
    QStringLiteral("PNEUMONIA"), QStringLiteral("ACUTE GASTROENTERITIS"), QStringLiteral("DENGUE FEVER"),
    QStringLiteral("URINARY TRACT INFECTION"), QStringLiteral("HYPERTENSION STAGE II"),
    QStringLiteral("CHOLELITHIASIS"), QStringLiteral("ACUTE APPENDICITIS"), QStringLiteral("PREGNANCY UTERINE, DELIVERED"),
    QStringLiteral("BRONCHIAL ASTHMA IN ACUTE EXACERBATION"), QStringLiteral("TYPHOID FEVER"),
};
// clang-format on

QDateTime at(const QDate &d, int hour, int minute) { return QDateTime(d, QTime(hour, minute)); }

// Spreads admissions over the three eras: 15 % before 04/05/2009, 20 % before the case-rate
// date, the rest after it, up to the demo's today.
QDate admissionDate(demo::Context &ctx, int i)
{
    // The eras meet without gap or overlap: each closed range ends the day before the next one
    // begins. The case-rate date comes from the context, so moving it there moves both the second
    // era's end and the third era's start.
    const QDate eraOne(2005, 1, 1), eraTwo(2009, 4, 5);
    // The era depends on the row index alone, so each run of twenty rows has the same mix:
    // remainders 0 to 2 fall in the first era, 3 to 6 in the second, 7 to 19 in the third. Row 42
    // has remainder 2 and is dated before 04/05/2009.
    const int bucket = i % 20;
    QDate from, to;
    if (bucket < 3) {
        from = eraOne;
        to = eraTwo.addDays(-1);
    } else if (bucket < 7) {
        from = eraTwo;
        to = ctx.caseRateImplementationDate.addDays(-1);
    } else {
        from = ctx.caseRateImplementationDate;
        to = ctx.today;
    }
    // An offset of 0 gives the first day of the era and an offset of from.daysTo(to) its last.
    // Only the day within the era is drawn; the cast is needed because daysTo returns a 64-bit
    // count.
    return from.addDays(ctx.between(0, int(from.daysTo(to))));
}

} // namespace

// Writes one row to each of three settings tables. The dates and the client name come from the
// context, so the stored settings agree with the dates by which the later steps spread their
// admissions.
BENEVANT_DEMO_STEP(100, "hospital settings")
{
    demo::Inserter info(ctx.conn, QStringLiteral("Patient_Data.tbHospitalInfo"),
                        {QStringLiteral("HospitalID"), QStringLiteral("Company"),
                         QStringLiteral("Address1"), QStringLiteral("ClientName")});
    info.add({1, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"),
              QStringLiteral("123 MABINI STREET, SAN ISIDRO"), ctx.clientName});

    // clang-format off
    const QStringList flagsOn = {
        QStringLiteral("isAllowCashMeds"), QStringLiteral("isAllowDistributeSlashing"),
        QStringLiteral("isAllowPrintOutDiagnosis"), QStringLiteral("isAllowShowElapsedClaims"),
        QStringLiteral("isAllowShowRTHClaims"), QStringLiteral("isAllowUpdateDoctorPF"),
        QStringLiteral("isAllowLateSubmission"), QStringLiteral("isAllowSlashing"),
        QStringLiteral("isAllowPatientAutomaticCompute"), QStringLiteral("IsAllowShowPerformedDate"),
        QStringLiteral("IsAllowEditPatientDays"), QStringLiteral("isAllowNewSearchingCaseRate"),
        QStringLiteral("isallowSplitCaserate"), QStringLiteral("isAllowNewTransmital"),
        QStringLiteral("ActivatePhase1"), QStringLiteral("ActivatePhase1_2"),
    };
    // clang-format on
    // clang-format off
    const QStringList flagsOff = {
        QStringLiteral("isPart34onEntry"), QStringLiteral("isAlloSeniorDiscountVlda"),
        QStringLiteral("isAllowOperationDate"), QStringLiteral("isAllowUpdateSlashingCharges"),
        QStringLiteral("isAllowTentativeTransmittal"), QStringLiteral("isAllowMaximize"),
        QStringLiteral("isAllowPrintPartV"), QStringLiteral("isAllowTransmittalRefiled"),
        QStringLiteral("isAllowSignatoryUserAccount"), QStringLiteral("isAllowEntryAutomaticCompute"),
        QStringLiteral("isAllowBuildFileNew"), QStringLiteral("IsAllowIndexNumber"),
        QStringLiteral("isAllowDirectAutomaticCompute"), QStringLiteral("IsAllowDeleteTransmittal"),
        QStringLiteral("IsAllowLockedFormsPrinting"), QStringLiteral("IsAllowSeparatePart45"),
        QStringLiteral("IsAllowPart23Signatory"), QStringLiteral("EnableVBEF"),
        QStringLiteral("isAllowCaseRateTerms"), QStringLiteral("isAllowFieldsCF2"),
        QStringLiteral("EnablePFVLDAValidCF1"), QStringLiteral("isValidate90daysCaserate"),
        QStringLiteral("isAllowShowAdmittedVLDAPx"), QStringLiteral("VBEFTransmittal"),
        QStringLiteral("AutoComputePFSharing"), QStringLiteral("EnablePrePrintCF2"),
        QStringLiteral("EnablePrompt90DaysCF1"), QStringLiteral("isTransmittalCaseType"),
        QStringLiteral("isDistributeWholeCaserate"), QStringLiteral("ActivatePhase2"),
        QStringLiteral("isAllowShowReportDescription"),
    };
    // clang-format on
    // clang-format off
    QStringList columns = {
        QStringLiteral("HospitalID"), QStringLiteral("PCF"), QStringLiteral("HospitalCode"),
        QStringLiteral("ACRFormsImplementationDate"), QStringLiteral("FormsImplementationDate"),
        QStringLiteral("BenefitsImplementationDate"), QStringLiteral("Administrator"),
        QStringLiteral("AdminTitle"), QStringLiteral("AllowedPrintOutDiagnosis"),
        QStringLiteral("SlashingForm"), QStringLiteral("AccountNum"),
        // The header the claim forms print.
        QStringLiteral("HospitalName"), QStringLiteral("HospitalAddress"), QStringLiteral("AccreditationNo"),
        QStringLiteral("Category"), QStringLiteral("AddressLine1"), QStringLiteral("AddressLine2"),
        QStringLiteral("AddressLine3"), QStringLiteral("AddressLine4"), QStringLiteral("AddressLine5"),
    };
    // clang-format on
    // clang-format off
    QVariantList values = {
        1, QVariant::fromValue(db::Money::fromUnits(1500000)), QStringLiteral("H0301234"),
        QDateTime(ctx.caseRateImplementationDate, QTime(0, 0)),
        QDateTime(ctx.formsImplementationDate, QTime(0, 0)),
        QDateTime(ctx.benefitsImplementationDate, QTime(0, 0)),
        QStringLiteral("DR. ROMEO M. ALCANTARA"), QStringLiteral("MEDICAL DIRECTOR"), 5,
        QStringLiteral("2"), QStringLiteral("VLDA-0001"),
        QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"), QStringLiteral("123 MABINI STREET, SAN ISIDRO"),
        QStringLiteral("H0301234"), QStringLiteral("2"), QStringLiteral("123 MABINI STREET"),
        QStringLiteral("POBLACION"), QStringLiteral("SAN ISIDRO"), QStringLiteral("BULACAN"), QStringLiteral("3007"),
    };
    // clang-format on
    for (const QString &f : flagsOn) {
        // A column and its value are matched by position only, so both lists must grow together.
        // The 20 fixed columns already have their 20 values here, and each pass adds one of each.
        columns << f;
        values << 1;
    }
    // Moving a name from one flag list to the other is all it takes to switch a setting. A name
    // left in both lists would put its column into the insert twice.
    for (const QString &f : flagsOff) {
        columns << f;
        values << 0;
    }
    // The inserter is given the column list as it stands here, so it has to be built after both
    // loops; 20 fixed columns, 16 flags on and 31 flags off make 67 columns for the single row.
    demo::Inserter hospital(ctx.conn, QStringLiteral("Benevant.tbMedHospital"), columns);
    hospital.add(values);

    demo::Inserter setting(
        ctx.conn, QStringLiteral("Build_File.tbcoBuildFileSetting"),
        {QStringLiteral("SettingID"), QStringLiteral("isAllowUserVerification")});
    setting.add({1, 0});
}

// Fills the employee table for everybody and the login table only for the demo accounts. The
// account IDs are left in ctx.employeeIds for the steps that need somebody to post or save a
// record.
BENEVANT_DEMO_STEP(110, "employees and accounts")
{
    demo::Inserter master(ctx.conn, QStringLiteral("Password.tbpasswordmaster"),
                          {QStringLiteral("EmployeeID"), QStringLiteral("LastName"),
                           QStringLiteral("FirstName"), QStringLiteral("MiddleName"),
                           QStringLiteral("Initial")});
    demo::Inserter main(ctx.conn, QStringLiteral("Password.tbPasswordMain"),
                        {QStringLiteral("EmployeeID"), QStringLiteral("Password"),
                         QStringLiteral("DepartmentID"), QStringLiteral("Right_Code1"),
                         QStringLiteral("Right_Code2"), QStringLiteral("LastName"),
                         QStringLiteral("FirstName"), QStringLiteral("CheckUserSettings")});
    // Each account yields two rows joined by the same employee ID: the name with middle name and
    // initial in the master table, the stored password, department and rights in the main one.
    for (const demo::DemoAccount &a : demo::demoAccounts()) {
        master.add({a.employeeId, a.lastName, a.firstName, a.middleName, a.initial});
        // Accounts are stored as hashes, except the one an older login component wrote.
        const QString stored = a.legacy ? security::scramble(demo::kDemoScrambleKey,
                                                             demo::kDemoScrambleStart, a.password)
                                        : security::hashPassword(a.password);
        main.add({a.employeeId, stored, a.departmentId, a.right1, a.right2, a.lastName, a.firstName,
                  a.checkUserSettings ? 1 : 0});
        // The order of this list matters: the deductions step takes entry 0 as its clerk, entry 1
        // as the other clerk and entry 2 as the pharmacist. Reordering the demo accounts changes
        // who posts those charges.
        ctx.employeeIds << a.employeeId;
    }
    // Employees without a login of their own (nurses, encoders of other departments).
    for (int i = 0; i < 10; ++i) {
        // The IDs run from E2000 to E2009. They are not added to ctx.employeeIds, so a step that
        // takes its users from that list gets an employee with a login row.
        const QString id = QStringLiteral("E%1").arg(2000 + i);
        master.add({id, ctx.pick(kLastNames), ctx.pick(i % 2 ? kFemaleNames : kMaleNames),
                    ctx.pick(kLastNames), QString()});
    }
}

// Makes the doctors and leaves their codes in ctx.doctorIds. The admissions and visits draw their
// attending doctor from that list, so this step has to come before them.
BENEVANT_DEMO_STEP(120, "doctors")
{
    demo::Inserter doctors(
        ctx.conn, QStringLiteral("Build_File.tbcoDoctor"),
        {QStringLiteral("DoctorID"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
         QStringLiteral("MiddleName"), QStringLiteral("Specialization"), QStringLiteral("TIN"),
         QStringLiteral("VLDAAccreditationNo"), QStringLiteral("AccreditationExpiry"),
         QStringLiteral("DoctorType"), QStringLiteral("Deleted")});
    // At least 24 doctors, and one more for each fifty admissions: a size of 1000 gives 24 + 20 =
    // 44.
    const int count = 24 + ctx.size / 50;
    // Four characters, as the narrowest doctor-code cell (the direct window's) takes: a letter
    // from D to Z, then three digits, so the codes sort in the order they are made.
    constexpr int kCodesPerLetter = 1000;
    // D to Z are 23 letters, which makes room for 23 * 1000 = 23000 codes.
    constexpr int kLetters = 'Z' - 'D' + 1;
    // Checked before the first row is added, so a size too large stops the step with no doctor
    // written. Without it the letter would run past Z into other characters.
    if (count > kCodesPerLetter * kLetters)
        throw db::DbError(QStringLiteral("demo doctors"),
                          QStringLiteral("%1 doctors do not fit four-character codes").arg(count));
    for (int i = 0; i < count; ++i) {
        // Doctor 0 becomes D000, 999 becomes D999, 1000 becomes E000 and 22999 becomes Z999. The
        // zero padding keeps the code at four characters and the text order equal to the numeric
        // one.
        const QString id = QChar(QLatin1Char(char('D' + i / kCodesPerLetter))) +
                           QStringLiteral("%1").arg(i % kCodesPerLetter, 3, 10, QLatin1Char('0'));
        // Going round the list instead of drawing from it guarantees that each of the six
        // specialties has doctors; with 24 doctors each has four.
        const QString spec = kSpecialties[i % kSpecialties.size()];
        // A few accreditations run out within the month so the expiry signal has rows.
        const QDate expiry = i % 9 == 0 ? ctx.today.addDays(ctx.between(1, 25))
                                        : ctx.today.addDays(ctx.between(60, 900));
        // Every third doctor, starting with the first, gets a female name. The doctor type is the
        // first letter of the specialty, which works as a code only while the six specialties
        // begin with different letters, as I, S, A, C, P and O do.
        doctors.add({id, ctx.pick(kLastNames), ctx.pick(i % 3 ? kMaleNames : kFemaleNames),
                     ctx.pick(kLastNames), spec,
                     QStringLiteral("%1-%2-%3")
                         .arg(ctx.between(100, 999))
                         .arg(ctx.between(100, 999))
                         .arg(ctx.between(100, 999)),
                     QStringLiteral("1-%1-%2")
                         .arg(ctx.between(1000, 9999))
                         .arg(ctx.between(1000000, 9999999)),
                     QDateTime(expiry, QTime(0, 0)), spec.left(1), 0});
        ctx.doctorIds << id;
    }
}

// Patients are made first, because admissions and visits pick their hospital number from them. The
// newest admissions are then redated, and only after all admission and visit dates are final are
// the birth dates compared with them and corrected.
BENEVANT_DEMO_STEP(130, "patients, admissions and visits")
{
    demo::Inserter master(
        ctx.conn, QStringLiteral("Patient_Data.tbMaster"),
        {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName"),
         QStringLiteral("MiddleName"), QStringLiteral("Suffix"), QStringLiteral("Sex"),
         QStringLiteral("BirthDate"), QStringLiteral("CivilStatus"), QStringLiteral("Address"),
         QStringLiteral("ZipCode"), QStringLiteral("Telephone")});
    // Seven patients for ten admissions, so some patients come more than once; 1000 admissions
    // give 700 patients. The multiplication comes first because 7 / 10 in whole numbers would be
    // 0.
    const int patients = std::max(10, ctx.size * 7 / 10);
    for (int i = 0; i < patients; ++i) {
        // The number has to stay purely numeric text: the birth date correction at the end of the
        // step turns it back into an integer.
        const QString hosp = QStringLiteral("%1").arg(300000 + i);
        // Drawn once and kept, because the first name, the suffix and the sex column must agree.
        const bool male = ctx.chance(0.5);
        // 30000 days reach from 1935 to February 2017, so a drawn birth date can lie after the
        // patient's first admission. The end of this step corrects those.
        const QDate birth = QDate(1935, 1, 1).addDays(ctx.between(0, 30000));
        // The suffix is tried for men only, about one in twenty. The ZIP code pads its last two
        // digits, so a drawn 7 gives 3007 and not 307.
        master.add(
            {hosp, ctx.pick(kLastNames), ctx.pick(male ? kMaleNames : kFemaleNames),
             ctx.pick(kLastNames), male && ctx.chance(0.05) ? QStringLiteral("JR.") : QString(),
             male ? QStringLiteral("M") : QStringLiteral("F"), QDateTime(birth, QTime(0, 0)),
             ctx.chance(0.6) ? QStringLiteral("MARRIED") : QStringLiteral("SINGLE"),
             QStringLiteral("%1 RIZAL ST., %2").arg(ctx.between(1, 999)).arg(ctx.pick(kTowns)),
             QStringLiteral("30%1").arg(ctx.between(0, 99), 2, 10, QLatin1Char('0')),
             QStringLiteral("044-%1").arg(ctx.between(1000000, 9999999))});
        ctx.hospitalNumbers << hosp;
    }

    // clang-format off
    const QStringList admissionColumns = {
        QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"), QStringLiteral("DcrDate"),
        QStringLiteral("AccountNum"), QStringLiteral("RoomID"), QStringLiteral("AttendingDr"),
        QStringLiteral("AdmittingDiagnosis"), QStringLiteral("ERNum"), QStringLiteral("MemberType"),
        QStringLiteral("IsVLDA"), QStringLiteral("IsHemodialysis"), QStringLiteral("IsChemo"),
        QStringLiteral("IsRadiotherapy")};
    // clang-format on
    demo::Inserter admissions(ctx.conn, QStringLiteral("Patient_Data.tbPatient"), admissionColumns);
    // The list of admission numbers is filled in the order of i, and the redating below finds the
    // newest rows by their place in it.
    for (int i = 0; i < ctx.size; ++i) {
        const QString id = QString::number(100000 + i);
        // The date follows the index's remainder, not its size, so a higher admission number does
        // not mean a later date until the last rows are redated below.
        const QDate adm = admissionDate(ctx, i);
        // Recent admissions are often still confined.
        const bool confined = adm.daysTo(ctx.today) < 20 && ctx.chance(0.6);
        // A null discharge date marks a patient still confined. Otherwise the discharge falls on a
        // later day than the admission, so it cannot precede it even for somebody admitted at
        // 23:59.
        const QVariant dcr =
            confined ? QVariant()
                     : QVariant(at(adm.addDays(ctx.between(1, 9)), ctx.between(8, 17), 0));
        // The account number repeats the digits of the admission number, 100042 with A100042.
        // Hemodialysis and radiotherapy stay 0 for all admissions; the visits below supply rows
        // with those flags.
        admissions.add(
            {id, ctx.pick(ctx.hospitalNumbers), at(adm, ctx.between(0, 23), ctx.between(0, 59)),
             dcr, QStringLiteral("A%1").arg(100000 + i),
             QStringLiteral("R%1").arg(ctx.between(101, 340)), ctx.pick(ctx.doctorIds),
             ctx.pick(kDiagnoses), ctx.chance(0.3) ? QStringLiteral("ER%1").arg(i) : QString(),
             ctx.between(1, 6), ctx.chance(0.8) ? 1 : 0, 0, ctx.chance(0.03) ? 1 : 0, 0});
        ctx.admissionNumbers << id;
    }
    // The newest admissions are kept confined, so the confined list always has rows.
    // About one in a hundred, five at least and three hundred at most: a ward's census.
    const int confinedTail = std::min(ctx.size, std::clamp(ctx.size / 100, 5, 300));
    // A size of 200 gives 5 rows, 1000 gives 10 and 50000 gives 300. The outer minimum covers a
    // demo of fewer than five admissions, where the index below would otherwise turn negative.
    for (int i = 0; i < confinedTail; ++i) {
        // Counts back from the end: with 1000 admissions, i = 0 is 100999 and i = 9 is 100990.
        const QString id = ctx.admissionNumbers[ctx.size - 1 - i];
        // Keeps the stay between 0 and 19 days, in line with the twenty-day limit for drawn
        // confinements. The five newest get one day each from today backwards; i = 25 gives 5
        // days.
        const int daysIn = i < 5 ? i : i % 20;
        // Both dates change in one statement: the drawn admission may be years old and already
        // have a discharge, and either one left in place would spoil the row as a recent
        // confinement.
        ctx.conn.execute(
            QStringLiteral(
                "UPDATE Patient_Data.tbPatient SET AdmDate = ?, DcrDate = NULL WHERE IDNum = ?"),
            {at(ctx.today.addDays(-daysIn), 9, 30), id}, QStringLiteral("demo confined"));
    }

    demo::Inserter visits(
        ctx.conn, QStringLiteral("Patient_Data.tbOutPatient"),
        {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"),
         QStringLiteral("DcrDate"), QStringLiteral("AccountNum"), QStringLiteral("AttendingDr"),
         QStringLiteral("Diagnosis"), QStringLiteral("ERNum"), QStringLiteral("MemberType"),
         QStringLiteral("IsVLDA"), QStringLiteral("IsHemodialysis"), QStringLiteral("IsChemo"),
         QStringLiteral("IsRadiotherapy")});
    // Half as many visits as admissions, but at least five, so that two closed visits remain
    // beside the three open ones.
    const int visitCount = std::max(5, ctx.size / 2);
    for (int i = 0; i < visitCount; ++i) {
        // The trailing B keeps a visit number from ever equalling an admission number, which has
        // digits only. The account number below uses the same digits without it.
        const QString id = QStringLiteral("%1B").arg(500000 + i);
        // Shifting the index by 7 starts the visits in the newest era, since remainder 7 is its
        // first. Even the smallest demo, with five visits, thus has current ones.
        const QDate day = admissionDate(ctx, i + 7);
        const bool open = i >= visitCount - 3; // the newest visits are not yet closed
        // A closed visit ends at 21:00 on the day it began, after the latest arrival at 20:15. The
        // treatment flags follow the index instead of chance, so visit 0 always carries all three;
        // visit 30 is both hemodialysis and chemo, visit 50 both hemodialysis and radiotherapy.
        visits.add(
            {id, ctx.pick(ctx.hospitalNumbers), at(open ? ctx.today : day, ctx.between(7, 20), 15),
             open ? QVariant() : QVariant(at(day, 21, 0)), QStringLiteral("O%1").arg(500000 + i),
             ctx.pick(ctx.doctorIds), ctx.pick(kDiagnoses),
             i % 4 == 0 ? QStringLiteral("ER%1").arg(9000 + i) : QString(), ctx.between(1, 6),
             ctx.chance(0.8) ? 1 : 0, i % 10 == 0 ? 1 : 0, i % 15 == 0 ? 1 : 0,
             i % 25 == 0 ? 1 : 0});
        ctx.outPatientNumbers << id;
    }

    // Nobody comes to the hospital before being born: a patient whose first admission or
    // visit comes before the drawn birth date was born some years before it instead.
    db::ResultSet early = ctx.conn.query(
        QStringLiteral("SELECT m.HospNum, MIN(x.AdmDate) AS FirstDate FROM Patient_Data.tbMaster m "
                       "JOIN (SELECT HospNum, AdmDate FROM Patient_Data.tbPatient "
                       "UNION ALL SELECT HospNum, AdmDate FROM Patient_Data.tbOutPatient) x ON "
                       "x.HospNum = m.HospNum "
                       "GROUP BY m.HospNum, m.BirthDate HAVING MIN(x.AdmDate) <= m.BirthDate ORDER "
                       "BY m.HospNum"),
        {}, QStringLiteral("demo patients born after coming"));
    // Prepared once and run for each patient found, with only the two values changing.
    auto born = ctx.conn.prepare(
        QStringLiteral("UPDATE Patient_Data.tbMaster SET BirthDate = ? WHERE HospNum = ?"),
        QStringLiteral("demo birth dates"));
    // The query returns one row per patient to correct, also when the first date equals the birth
    // date. With no such patient the loop does nothing.
    for (early.moveFirst(); !early.eof(); early.moveNext()) {
        const QString hosp = early.text(QStringLiteral("HospNum"));
        const int k = hosp.toInt();
        const QDate first = early.dateTime(QStringLiteral("FirstDate")).date();
        // The number itself decides the age, so the result does not depend on another draw.
        // Patient 300061 has remainders 1 and 61 and is born two years and 61 days before the
        // first visit. The added 1 keeps at least a year between birth and that visit, even when
        // both remainders are 0.
        born->execute(
            {QDateTime(first.addYears(-(1 + k % 60)).addDays(-(k % 300)), QTime(0, 0)), hosp});
    }
}
