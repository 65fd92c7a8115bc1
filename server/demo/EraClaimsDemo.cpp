// Claims of the three generations of claim form 2 (before the claim-form date, from it,
// and from the case-rate date), stored as the case-rate entry window stores a claim: the
// header with its member and employer, the diagnosis lines (0 to 35 written ones, and the
// blank lines the store always writes), the charges, several doctors in each role
// (physicians, surgeons, anesthesiologists, cardiologists, in the grid rows the window keeps
// them under), the confinement details, the footer remarks and the computation the claim was
// entered from. They are new admissions of their own numbers, added after every other demo
// row and drawn from a random source of their own, so no row of another step changes.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"
#include "demo/DemoPackages.h"

#include "platform/db/DateText.h"
#include "platform/db/SearchText.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

// Admission numbers of these claims: 2000000 onwards, apart from the admissions of every size.
constexpr int kFirstAdmission = 2000000;

// Written diagnosis lines of a claim, taken in turn within each era.
constexpr int kDiagnosisCounts[] = {35, 0, 4, 5, 29, 32, 33, 1, 12, 20, 21, 9};

const char *const kPhysicianServices[] = {"DAILY VISITS", "CO-MANAGEMENT", "REFERRAL", "ATTENDING"};
const char *const kAnesthesia[] = {"GENERAL ANESTHESIA", "SPINAL ANESTHESIA",
                                   "EPIDURAL ANESTHESIA"};
const char *const kCardiology[] = {"CARDIO-PULMONARY CLEARANCE", "2D ECHO READING", "ECG READING"};
struct Operation
{
    const char *rvs, *name;
};
const Operation kOperations[] = {{"44950", "APPENDECTOMY"},
                                 {"47562", "LAPAROSCOPIC CHOLECYSTECTOMY"},
                                 {"49505", "HERNIORRHAPHY, INGUINAL"},
                                 {"59510", "CESAREAN SECTION"},
                                 {"66984", "CATARACT EXTRACTION WITH IOL"}};
// Case-rate codes the case-rate claims were computed under.
const char *const kCaseRates[] = {"A91", "J18.9", "I10", "A09", "N39.0", "E11.9", "I63.9"};

struct Doctor
{
    QString id, name, tin, vlda;
};

struct Line
{
    Doctor doctor;
    QString services;
    QDate date;
    qint64 actual = 0, insurer = 0; // whole pesos
};

} // namespace

using demo::at;
using demo::pesos;

BENEVANT_DEMO_STEP(1250, "claims of the three claim-form eras, as the entry window stores them")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo era claims");
    QRandomGenerator rng(ctx.seed ^ 0x2f1c5a9bu);
    auto between = [&](int lo, int hi) { return lo + int(rng.bounded(quint32(hi - lo + 1))); };
    const QString clerk = ctx.employeeIds.value(0);
    // What a text box gives when left empty (a grid cell never typed in gives a null text).
    const QString empty = QStringLiteral("");

    // The doctors of each role, from the master, named as the master names them.
    QHash<QString, QList<Doctor>> bySpecialty;
    {
        const db::ResultSet rs = c.query(
            QStringLiteral(
                "SELECT DoctorID, LastName, FirstName, MiddleName, Specialization, TIN, "
                "VLDAAccreditationNo FROM Build_File.tbcoDoctor WHERE COALESCE(Deleted, 0) = 0 "
                "ORDER BY DoctorID"),
            {}, source);
        for (const auto &row : rs.rows())
            bySpecialty[row[4].toString()].append(
                {row[0].toString(),
                 db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
                 row[5].toString(), row[6].toString()});
    }
    QList<Doctor> physicians = bySpecialty.value(QStringLiteral("INTERNAL MEDICINE")) +
                               bySpecialty.value(QStringLiteral("PEDIATRICS")) +
                               bySpecialty.value(QStringLiteral("OB-GYNE"));
    const QList<Doctor> roles[4] = {physicians, bySpecialty.value(QStringLiteral("SURGERY")),
                                    bySpecialty.value(QStringLiteral("ANESTHESIOLOGY")),
                                    bySpecialty.value(QStringLiteral("CARDIOLOGY"))};
    for (const QList<Doctor> &r : roles)
        if (r.isEmpty())
            return;

    // Patients old enough for the first era who are members' dependants (no member number
    // of their own), members with their employers, ICD-10 codes.
    const db::ResultSet patients = c.query(
        QStringLiteral("SELECT HospNum, LastName, FirstName, MiddleName, Sex, BirthDate, "
                       "COALESCE(Address, ''), "
                       "COALESCE(ZipCode, ''), COALESCE(Province, '') FROM Patient_Data.tbMaster "
                       "WHERE BirthDate < ? AND COALESCE(SSSGSIS, '') = '' "
                       "ORDER BY HospNum LIMIT 5000"),
        {at(QDate(2000, 1, 1))}, source);
    const db::ResultSet members =
        c.query(QStringLiteral(
                    "SELECT m.MemberNumber, COALESCE(m.LastName, ''), COALESCE(m.FirstName, ''), "
                    "COALESCE(m.MiddleName, ''), m.MemberType, COALESCE(m.EmployerNum, ''), "
                    "COALESCE(m.Street, ''), "
                    "COALESCE(m.Barangay, ''), COALESCE(m.ZipCode, ''), COALESCE(m.TownProvince, "
                    "''), m.BirthDate, "
                    "COALESCE(e.EmployerName, ''), COALESCE(e.Address, '') "
                    "FROM Benevant.tbMedMember m LEFT JOIN Benevant.tbMedEmployer e ON "
                    "e.EmployerNum = m.EmployerNum "
                    "ORDER BY m.MemberNumber LIMIT 2000"),
                {}, source);
    const db::ResultSet icd = c.query(
        QStringLiteral("SELECT ICDCode, Description FROM Benevant.tbMedICD10 ORDER BY ICDCode"), {},
        source);
    if (patients.isEmpty() || members.isEmpty() || icd.rowCount() < 40)
        return;

    demo::Inserter admission(c, QStringLiteral("Patient_Data.tbPatient"), demo::admissionColumns());
    demo::Inserter history(c, QStringLiteral("Patient_Data.tbPatientHistory"),
                           demo::historyColumns());
    demo::Inserter doctorList(c, QStringLiteral("Benevant.tbMedActualDoctor"),
                              demo::doctorListColumns());
    demo::Inserter actual(
        c, QStringLiteral("Benevant.tbMedActual"),
        {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("ActualRoomBoard"),
         QStringLiteral("ActualDrugs"), QStringLiteral("ActualXrayLabOthers"),
         QStringLiteral("ActualOR"), QStringLiteral("MedRoomBoard"), QStringLiteral("MedDrug"),
         QStringLiteral("MedOthers"), QStringLiteral("MedOR"), QStringLiteral("isPTB"),
         QStringLiteral("CaseType"), QStringLiteral("UserID"), QStringLiteral("DateComputed"),
         QStringLiteral("FirstMultiplier"), QStringLiteral("SecondMultiplier"),
         QStringLiteral("CountPrinting"), QStringLiteral("HasCreditMemo")});
    // The bill the computation read: one line per charge category.
    demo::Inserter bill(c, QStringLiteral("Billing.tbBillDailyBill"), demo::billLineColumns());
    demo::Inserter relationships(
        c, QStringLiteral("Benevant.tbMedRelationship"),
        {QStringLiteral("IDNum"), QStringLiteral("MemberNumber"), QStringLiteral("Relationship")});
    // clang-format off
    const QStringList headerColumns = {
        QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("LastName"),
        QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("Street"),
        QStringLiteral("Barangay"), QStringLiteral("ZipCode"), QStringLiteral("Province"),
        QStringLiteral("Age"), QStringLiteral("Sex"), QStringLiteral("Relationship"),
        QStringLiteral("PatientCondition"), QStringLiteral("CaseType"), QStringLiteral("IsPTB"),
        QStringLiteral("AdmissionDate"), QStringLiteral("DischargeDate"),
        QStringLiteral("EncoderID"), QStringLiteral("DateEncoded"),
        QStringLiteral("AdmittingDiagnosis"), QStringLiteral("MemberNumber"),
        QStringLiteral("MemberType"), QStringLiteral("MemberLastName"),
        QStringLiteral("MemberFirstName"), QStringLiteral("MemberMiddleName"),
        QStringLiteral("MemberStreet"), QStringLiteral("MemberBarangay"),
        QStringLiteral("MemberZipCode"), QStringLiteral("MemberProvince"),
        QStringLiteral("MemberBirthDate"), QStringLiteral("EmployerNum"),
        QStringLiteral("EmployerName"), QStringLiteral("EmployerAddress"),
        QStringLiteral("isClaimStored"), QStringLiteral("DateOfClaim"),
        QStringLiteral("RowVersion"),
        // The window's own columns, and what the hospital's other steps gave the claim.
        QStringLiteral("isCashMeds"), QStringLiteral("IllnessCode"), QStringLiteral("RVS"),
        QStringLiteral("FirstICDRVS"), QStringLiteral("SecondICDRVS"),
        QStringLiteral("FirstICDRVSAddOn"), QStringLiteral("SecondICDRVSAddOn"),
        QStringLiteral("TagRefiled"), QStringLiteral("PatientDays"),
        QStringLiteral("TrackingNumber"), QStringLiteral("isForm2Printed")};
    // clang-format on
    demo::Inserter header(c, QStringLiteral("Benevant.tbMedPatient"), headerColumns);
    demo::Inserter diagnosis(c, QStringLiteral("Benevant.tbMedDiagnosis"),
                             {QStringLiteral("IDNum"), QStringLiteral("DiagID"),
                              QStringLiteral("Diagnosis"), QStringLiteral("ICDCode"),
                              QStringLiteral("RVSCode"), QStringLiteral("RelatedOperation"),
                              QStringLiteral("DateOfOperation"), QStringLiteral("Laterality")});
    demo::Inserter charges(c, QStringLiteral("Benevant.tbMedClaimCharges"),
                           demo::claimChargeColumns());
    // The lines the claims component writes: physicians 1 and 2, surgeons and
    // anesthesiologists 1 to 4, blank ones too.
    demo::Inserter doctors(c, QStringLiteral("Benevant.tbMedDoctors"), demo::claimDoctorColumns());
    auto computedCaseRate = c.prepare(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual SET FirstICDRVS = ?, SecondICDRVS = ?, FirstICDRVSAddOn = "
            "'', "
            "SecondICDRVSAddOn = '', PackageID = ?, PackageIDSecondary = ? WHERE IDNum = ?"),
        source);
    auto outsidePayments =
        c.prepare(QStringLiteral("UPDATE Benevant.tbMedActual SET PaidBy = ?, DocPaidBy = ?, "
                                 "DrugsOutside = ?, LabOutside = ? "
                                 "WHERE IDNum = ?"),
                  source);

    const QDate eraStart[3] = {QDate(2005, 1, 1), ctx.formsImplementationDate,
                               ctx.caseRateImplementationDate};
    const QDate eraEnd[3] = {ctx.formsImplementationDate.addDays(-1),
                             ctx.caseRateImplementationDate.addDays(-1), ctx.today.addDays(-120)};
    const int count = std::max(12, ctx.size / 100);
    for (int k = 0; k < count; ++k) {
        const int era = k % 3;
        const int turn = k / 3;
        const QString id = QString::number(kFirstAdmission + k);
        const QDate admitted =
            eraStart[era].addDays(between(0, int(eraStart[era].daysTo(eraEnd[era]))));
        const int days = between(2, 8);
        const QDate discharged = admitted.addDays(days);
        // One draw a statement, so the order of the draws is fixed.
        const int admittedHour = between(6, 22);
        const int admittedMinute = between(0, 59);
        const int dischargedHour = between(9, 16);
        const int dischargedMinute = between(0, 59);
        const QDateTime admittedAt(admitted, QTime(admittedHour, admittedMinute));
        const QDateTime dischargedAt(discharged, QTime(dischargedHour, dischargedMinute));

        const int p = between(0, patients.rowCount() - 1);
        auto patient = [&](int col) { return patients.at(p, col); };
        const QDate born = patient(5).toDateTime().date();
        int age = admitted.year() - born.year();
        if (QDate(admitted.year(), born.month(), std::min(born.day(), 28)) > admitted)
            --age;
        const int mm = between(0, members.rowCount() - 1);
        auto member = [&](int col) { return members.at(mm, col); };

        // Doctors per role (physicians, surgeons, anesthesiologists, cardiologists), up to
        // four; the first claim of each era has two or more in every role.
        const int surgeons = (turn * 3 + 3) % 5;
        const int counts[4] = {1 + (turn + 3) % 4, surgeons, std::min(surgeons, 1 + (turn + 1) % 4),
                               (turn + 2) % 4};
        std::array<QList<Line>, 4> lines;
        const Operation &operation =
            kOperations[size_t(between(0, int(std::size(kOperations)) - 1))];
        for (int role = 0; role < 4; ++role) {
            const int n = counts[role];
            const QList<Doctor> &pool = roles[role];
            const int first = between(0, int(pool.size()) - 1);
            for (int i = 0; i < n; ++i) {
                Line l;
                l.doctor = pool[(first + i) % pool.size()];
                l.date = admitted.addDays(std::min(i, days));
                l.actual = 500 * between(2, role == 1 ? 40 : 16);
                l.insurer = l.actual * between(4, 8) / 10;
                l.services = role == 0   ? QString::fromLatin1(kPhysicianServices[i % 4])
                             : role == 1 ? QString::fromLatin1(operation.name)
                             : role == 2 ? QString::fromLatin1(kAnesthesia[i % 3])
                                         : QString::fromLatin1(kCardiology[i % 3]);
                lines[size_t(role)].append(l);
            }
        }
        const bool surgical = !lines[1].isEmpty();

        // The diagnosis lines: distinct codes of the ICD-10 table; a surgical claim's first
        // line carries its operation.
        const int written = kDiagnosisCounts[turn % int(std::size(kDiagnosisCounts))];
        QStringList texts;
        const int firstCode = between(0, icd.rowCount() - 1);
        const int step = between(1, 7);
        // The grid holds the medical records' lines (six rows at least) and the store writes
        // lines 1 to 20 whatever they hold; with no lines the grid keeps its 29.
        const int stored = written == 0 ? 29 : std::max(20, written);
        for (int line = 1; line <= stored; ++line) {
            if (line > written) {
                diagnosis.add(
                    {id, line, QString(), QString(), QString(), QString(), QString(), QString()});
                continue;
            }
            const int r = (firstCode + (line - 1) * step) % icd.rowCount();
            const QString text = icd.at(r, 1).toString().toUpper();
            texts << text;
            const bool operated = surgical && line == 1;
            diagnosis.add({id, line, text, icd.at(r, 0).toString(),
                           operated ? QString::fromLatin1(operation.rvs) : QString(),
                           operated ? QString::fromLatin1(operation.name) : QString(),
                           operated ? db::date::toMdy(admitted.addDays(1)) : QString(),
                           operated && QLatin1String(operation.rvs) == QLatin1String("66984")
                               ? QStringLiteral("R")
                               : QString()});
        }
        const QString admitting = texts.isEmpty() ? QStringLiteral("FEVER") : texts.first();

        admission.add({id, patient(0), admittedAt, dischargedAt, QStringLiteral("A%1").arg(id),
                       QStringLiteral("R%1").arg(between(101, 340)), lines[0].first().doctor.id,
                       admitting, member(4), 1, 0, 0, 0, dischargedAt});
        // Medical records' final diagnosis, as many whole lines as its column holds.
        QString finalDiagnosis;
        for (const QString &t : texts) {
            const QString next =
                finalDiagnosis.isEmpty() ? t : finalDiagnosis + QStringLiteral("; ") + t;
            if (next.size() > 1000)
                break;
            finalDiagnosis = next;
        }
        history.add({id, admitting, finalDiagnosis});
        int sortOrder = 0;
        static const char letters[4] = {'P', 'S', 'A', 'C'};
        for (int role = 0; role < 4; ++role)
            for (int i = 0; i < lines[size_t(role)].size(); ++i)
                doctorList.add({id, ++sortOrder, lines[size_t(role)][i].doctor.id,
                                QString(QLatin1Char(letters[role])) +
                                    (i ? QString::number(i + 1) : QString())});

        // The computation the claim was entered from.
        const qint64 room = 800 * days, drugs = 500 * between(4, 30), lab = 250 * between(4, 24),
                     orFee = surgical ? 1000 * between(5, 25) : 0;
        const qint64 actualAmounts[4] = {room, drugs, lab, orFee};
        qint64 claimed[4];
        for (int i = 0; i < 4; ++i)
            claimed[i] = actualAmounts[i] * between(5, 9) / 10;
        static const char *const revenue[4] = {"RB", "PH", "LB", "OR"};
        static const char *const item[4] = {"R1", "M1", "L100", "OR1"};
        for (int i = 0; i < 4; ++i)
            if (actualAmounts[i] > 0)
                bill.add({id, admittedAt, QString::fromLatin1(revenue[i]),
                          QString::fromLatin1(item[i]), 1, pesos(actualAmounts[i]), pesos(0)});
        const QString caseType = QString(QLatin1Char("OICD"[turn % 4]));
        const bool ptb = turn % 5 == 3;
        actual.add({id, patient(0), pesos(room), pesos(drugs), pesos(lab), pesos(orFee),
                    pesos(claimed[0]), pesos(claimed[1]), pesos(claimed[2]), pesos(claimed[3]),
                    ptb ? QStringLiteral("Y") : QStringLiteral("N"), caseType, clerk,
                    at(discharged.addDays(1), 10, 0), 1, 1, 0, 0});

        // The header, as the claims component and the window's own columns leave it.
        QString firstCaseRate = empty, secondCaseRate = empty;
        if (era == 2) {
            firstCaseRate = QString::fromLatin1(kCaseRates[size_t(turn) % std::size(kCaseRates)]);
            if (surgical && demo::caseRatePackageId(QString::fromLatin1(operation.rvs)))
                secondCaseRate = QString::fromLatin1(operation.rvs);
        }
        const QDateTime encoded(discharged.addDays(2), QTime(14, 30));
        // The patient is a dependant of the member.
        const QString relationship = QString::fromLatin1(turn % 3 == 0   ? "S"
                                                         : turn % 3 == 1 ? "C"
                                                                         : "P");
        relationships.add({id, member(0), relationship});
        const QVariant memberBirth = member(10).isNull() ? at(db::date::zeroDate()) : member(10);
        header.add({id,
                    patient(0),
                    patient(1),
                    patient(2),
                    patient(3),
                    patient(6),
                    empty,
                    patient(7),
                    patient(8),
                    QString::number(std::max(age, 0)),
                    patient(4),
                    relationship,
                    turn % 17 == 16 ? QStringLiteral("E") : QStringLiteral("D"),
                    caseType,
                    ptb ? 1 : 0,
                    admittedAt,
                    dischargedAt,
                    clerk,
                    encoded,
                    admitting,
                    member(0),
                    member(4),
                    member(1),
                    member(2),
                    member(3),
                    member(6),
                    member(7),
                    member(8),
                    member(9),
                    memberBirth,
                    member(5),
                    member(11),
                    member(12),
                    1,
                    encoded,
                    0,
                    0,
                    empty,
                    surgical ? QString::fromLatin1(operation.rvs) : empty,
                    firstCaseRate,
                    secondCaseRate,
                    empty,
                    empty,
                    0,
                    days,
                    era == 0 ? QVariant() : QVariant(QStringLiteral("TN-%1").arg(id)),
                    0});
        // A claim of the older eras has no case rate, and so no package.
        const auto firstPackage = demo::caseRatePackageId(firstCaseRate);
        const auto secondPackage = demo::caseRatePackageId(secondCaseRate);
        const QVariant none(QMetaType(QMetaType::Int));
        computedCaseRate->execute({firstCaseRate, secondCaseRate,
                                   firstPackage ? QVariant(*firstPackage) : none,
                                   secondPackage ? QVariant(*secondPackage) : none, id});

        QVariantList chargeRow{id};
        const qint64 outside = turn % 3 == 1 ? 250 * between(1, 8) : 0;
        const qint64 actualWithOutside[5] = {room, drugs, lab, orFee, outside};
        const qint64 claimedWithOutside[5] = {claimed[0], claimed[1], claimed[2], claimed[3],
                                              outside / 2};
        for (qint64 v : actualWithOutside)
            chargeRow << pesos(v);
        for (qint64 v : claimedWithOutside)
            chargeRow << pesos(v);
        for (int i = 0; i < 5; ++i)
            chargeRow << pesos(actualWithOutside[i] - claimedWithOutside[i]);
        charges.add(chargeRow);

        auto line = [&](int role, int i) -> const Line * {
            return i < lines[size_t(role)].size() ? &lines[size_t(role)][i] : nullptr;
        };
        // Only the lines with a doctor are stored, as the claims component stores them.
        auto componentLine = [&](const char *type, int lineNo, const Line *l) {
            if (!l)
                return;
            doctors.add({id, QString::fromLatin1(type), lineNo, l->doctor.id, l->doctor.name,
                         l->services, at(l->date), pesos(l->actual), pesos(l->insurer),
                         pesos(l->actual - l->insurer), l->doctor.tin, l->doctor.vlda});
        };
        for (int i = 0; i < 2; ++i)
            componentLine("P", i + 1, line(0, i));
        for (int i = 0; i < 4; ++i)
            componentLine("S", i + 1, line(1, i));
        for (int i = 0; i < 4; ++i)
            componentLine("A", i + 1, line(2, i));
        // Physicians 3 and 4 and the cardiologists through the window's procedures, under
        // their grid rows; a row without a doctor stores nothing.
        auto rowLine = [&](const char *procedure, int row, const Line *l) {
            if (!l)
                return;
            c.call(QString::fromLatin1(procedure),
                   {id, l->doctor.id, l->services, db::date::toMdy(l->date), pesos(l->actual),
                    pesos(l->insurer), pesos(l->actual - l->insurer), row});
        };
        rowLine("Benevant..Medic_SavePhysicianInfo", 9, line(0, 2));
        rowLine("Benevant..Medic_SavePhysicianInfo", 13, line(0, 3));
        for (int i = 0; i < 4; ++i)
            rowLine("Benevant..Medic_SaveCardiologistInfo", 3 + 4 * i, line(3, i));

        // The confinement details: disposition, accommodation, the procedure flags and dates,
        // the packages' dates (none), the newborn care checks and the laboratory number.
        QVariantList info{id,
                          QStringLiteral("0"),
                          empty,
                          empty,
                          empty,
                          QString(QLatin1Char("IRHAE"[turn % 5])),
                          turn % 2 ? QStringLiteral("N") : QStringLiteral("P")};
        for (int i = 0; i < 8; ++i)
            info << QStringLiteral("0");
        for (int i = 0; i < 8; ++i)
            info << empty;
        info << empty;
        for (int i = 0; i < 9; ++i)
            info << db::date::sentinelText();
        for (int i = 0; i < 9; ++i)
            info << QStringLiteral("0");
        info << QString() << QStringLiteral("ABC") << QStringLiteral("LAB-%1").arg(id) << empty
             << empty;
        c.call(QStringLiteral("Benevant..Medic_SaveConfinementInfo"), info);
        outsidePayments->execute({outside ? QStringLiteral("MBC") : QStringLiteral("ABC"),
                                  QStringLiteral("ABC"), pesos(outside), pesos(0), id});
        c.call(QStringLiteral("Benevant..Medic_SaveFooterRemarks"),
               {id, turn % 4 == 2 ? QStringLiteral("WITH ATTACHED OPERATIVE RECORD") : empty});
    }
}
