// Admissions and visits of the standard claim-form era (admitted between the claim-form and
// the case-rate implementation dates, so the main window opens them in frmEntry), one for
// each way that window fills itself. New patients and numbers no other step uses, fixed
// values (nothing drawn from the random source), made after the other claim steps, so no
// other step's rows change.
//
// Which row reaches which load branch:
//   2900001   in-patient, stored claim with every section: 29 diagnosis lines, physicians
//             1 to 4 (3 and 4 under grid rows 9 and 13), surgeons 1 to 4 and a fifth that
//             has no grid row, anesthesiologists 1 to 4, cardiologists 1 to 4, charges,
//             footer, package 10 (haemodialysis, code 90935), filed, confinement days,
//             illness and RVS codes; computation doctors P to P4 and a fifth P, C to C4;
//             isPTB "N".
//   2900002   in-patient, no claim: admission records with the attending doctor only (no
//             computation doctors), written final diagnosis "...; ... (J18.9); ...", coded
//             diagnoses, a computation with isPTB "N" and case "I".
//   2900003   in-patient, no claim: computation doctors with repeated codes: P, P2, P3, P4
//             and a fifth P (over row 13), S twice with one doctor (the second S has no
//             row), S3 as the third surgeon, A, C and C2 with one doctor, and a code the
//             doctor master lacks; member type 9, which the member-type list lacks.
//   2900004   in-patient, no claim: no doctors and no attending doctor, no computation.
//   2900101B  out-patient, stored claim: 8 diagnosis lines (the window shows 5; lines 6 to
//             8 stay stored), physician and surgeon, member type 9 (the list lacks it).
//   2900102B  out-patient, no claim: findings with a first diagnosis code, computation
//             doctors S five times (the fifth has no row), S2 (counts as a physician), A.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"

#include "platform/db/DateText.h"

namespace {

constexpr int kFirstPatient = 8200001; // apart from the patients of every size

using Admission = demo::EntryAdmission;

// clang-format off
const Admission kAdmissions[] = {
    {"2900001",  "ESPIRITU",  "MARIBEL", "CORTEZ", "F", QDate(1972, 5, 14), QDate(2010, 3, 8), 5},
    {"2900002",  "GALANG",    "NESTOR",  "PINEDA", "M", QDate(1964, 10, 2), QDate(2010, 4, 19), 3},
    {"2900003",  "LACSON",    "ROWENA",  "BELEN",  "F", QDate(1981, 1, 30), QDate(2010, 6, 1), 6},
    {"2900004",  "MANALO",    "EFREN",   "QUIZON", "M", QDate(1950, 7, 7),  QDate(2010, 8, 23), 2},
    {"2900101B", "OCAMPO",    "JOCELYN", "RIVERA", "F", QDate(1990, 2, 11), QDate(2010, 5, 5), 0},
    {"2900102B", "PANGILINAN","ROMEO",   "SISON",  "M", QDate(1977, 12, 9), QDate(2010, 9, 15), 0},
};
// clang-format on

} // namespace

using demo::at;
using demo::pesos;

BENEVANT_DEMO_STEP(1996, "standard-era claims, one for each way the standard entry opens")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo standard entry");
    const QString clerk = ctx.employeeIds.value(0);
    const QDate from = ctx.formsImplementationDate, to = ctx.caseRateImplementationDate;
    for (const Admission &a : kAdmissions)
        if (a.admitted < from || a.admitted >= to)
            return; // a hospital whose dates leave no standard era
    const db::ResultSet doctorRows = demo::entryDoctors(c, 12, source);
    const db::ResultSet members = demo::entryMembers(c, source);
    const db::ResultSet icd = demo::entryDiagnoses(c, 29, source);
    if (doctorRows.rowCount() < 12 || members.rowCount() < 2 || icd.rowCount() < 29)
        return;
    auto doctor = [&](int i) { return doctorRows.at(i, 0).toString(); };
    auto doctorName = [&](int i) {
        return doctorRows.at(i, 1).toString() + QStringLiteral(", ") +
               doctorRows.at(i, 2).toString();
    };

    demo::EntryRecords records(c);

    // The hospital's records of every admission and visit.
    for (int k = 0; k < int(std::size(kAdmissions)); ++k) {
        const Admission &a = kAdmissions[k];
        const QString id = QString::fromLatin1(a.id);
        const QString hosp = QString::number(kFirstPatient + k);
        const bool out = id.endsWith(QLatin1Char('B'));
        // The second and the last patient are members themselves.
        const QString ownNumber =
            k == 1 || k == 5 ? members.at(k == 1 ? 0 : 1, 0).toString() : QString();
        records.master.add({hosp, QLatin1String(a.last), QLatin1String(a.first),
                            QLatin1String(a.middle), QLatin1String(a.sex), at(a.born),
                            QStringLiteral("MARRIED"),
                            QStringLiteral("%1 RIZAL AVE., SAN ROQUE").arg(20 + k),
                            QStringLiteral("3007"), ownNumber});
        const QDateTime in(a.admitted, QTime(8 + k, 30));
        const QDateTime done = out ? QDateTime(a.admitted, QTime(15, 45))
                                   : QDateTime(a.admitted.addDays(a.days), QTime(10, 15));
        // Member type 9 is no type of the list.
        const int memberType = id == QLatin1String("2900003") ? 9 : 1;
        const QString attending = k == 3 ? QString() : doctor(k);
        if (out)
            records.visit.add({id, hosp, in, done, QStringLiteral("A%1").arg(id), attending,
                               QStringLiteral("PNEUMONIA"), QStringLiteral("ER%1").arg(k),
                               memberType, 1, 0, 0, 0});
        else
            records.admission.add({id, hosp, in, done, QStringLiteral("A%1").arg(id),
                                   QStringLiteral("R%1").arg(301 + k),
                                   attending.isEmpty() ? QVariant() : QVariant(attending),
                                   QStringLiteral("FEVER"), memberType, 1, 0, 0, 0, done});
        if (!out)
            records.history.add({id, QStringLiteral("FEVER"),
                                 k == 1
                                     ? QVariant(QStringLiteral("ACUTE GASTROENTERITIS; PNEUMONIA "
                                                               "(J18.9); ESSENTIAL HYPERTENSION"))
                                     : QVariant()});
        const qint64 room = 900 * std::max(a.days, 1), drugs = 3500 + 250 * k, lab = 1800;
        (out ? records.opBill : records.bill)
            .add({id, in, QStringLiteral("PH"), QStringLiteral("M1"), 1, pesos(drugs), pesos(0)});
        if (!out)
            records.bill.add(
                {id, in, QStringLiteral("RB"), QStringLiteral("R1"), 1, pesos(room), pesos(0)});
        (out ? records.opBill : records.bill)
            .add({id, in, QStringLiteral("LB"), QStringLiteral("L100"), 1, pesos(lab), pesos(0)});
        // A computation for all but the admission without one.
        if (k != 3)
            records.actual.add({id, hosp, pesos(out ? 0 : room), pesos(drugs), pesos(lab), pesos(0),
                                pesos(out ? 0 : room * 7 / 10), pesos(drugs * 6 / 10),
                                pesos(lab / 2), pesos(0), QStringLiteral("N"), QStringLiteral("I"),
                                clerk, at(done.date().addDays(1), 10, 0),
                                k == 0 ? QVariant(10) : QVariant(1),
                                k == 0 ? QStringLiteral("90935") : QString(), 0});
    }
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientICDDiagnosis (IDNum, Seq, ICDCode) "
                             "VALUES ('2900002', 1, 'A09'), ('2900002', 2, 'J18.9'), "
                             "('2900002', 3, 'I10')"),
              {}, source);
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatientHistory (IDNum, Findings, "
                             "DiagnosisID1) VALUES ('2900102B', 'PNEUMONIA', 'J18.9')"),
              {}, source);

    // Computation doctors: the stored claim's (five physicians, four cardiologists), the
    // repeated codes, and the out-patient visit's five surgeons.
    // clang-format off
    const demo::ListedDoctor listed[] = {
        {"2900001", 0, "P"}, {"2900001", 1, "P2"}, {"2900001", 2, "P3"}, {"2900001", 3, "P4"},
        {"2900001", 4, "P"}, {"2900001", 8, "C"}, {"2900001", 9, "C2"}, {"2900001", 10, "C3"},
        {"2900001", 11, "C4"},
        {"2900003", 2, "P"}, {"2900003", 3, "P2"}, {"2900003", 4, "P3"}, {"2900003", 5, "P4"},
        {"2900003", 6, "P"}, {"2900003", 7, "S"}, {"2900003", 7, "S"}, {"2900003", 8, "S3"},
        {"2900003", 9, "A"}, {"2900003", 10, "C"}, {"2900003", 10, "C2"}, {"2900003", -1, "P"},
        {"2900102B", 1, "S"}, {"2900102B", 2, "S"}, {"2900102B", 3, "S"}, {"2900102B", 4, "S"},
        {"2900102B", 5, "S"}, {"2900102B", 6, "S2"}, {"2900102B", 7, "A"},
    };
    // clang-format on
    demo::addDoctorList(records.doctorList, doctorRows, listed, QStringLiteral("XX999"));

    // The two stored claims, as the claims component and the window's savers leave them.
    demo::EntryClaims claims(c);
    for (int k : {0, 4}) {
        const Admission &a = kAdmissions[k];
        const QString id = QString::fromLatin1(a.id);
        const bool out = k == 4;
        const QDateTime in(a.admitted, QTime(8 + k, 30));
        const QDateTime done = out ? QDateTime(a.admitted, QTime(15, 45))
                                   : QDateTime(a.admitted.addDays(a.days), QTime(10, 15));
        const QDateTime encoded(done.date().addDays(1), QTime(14, 0));
        demo::EntryHeader h;
        h.id = id;
        h.hospNum = QString::number(kFirstPatient + k);
        h.last = QLatin1String(a.last);
        h.first = QLatin1String(a.first);
        h.middle = QLatin1String(a.middle);
        h.street = QStringLiteral("%1 RIZAL AVE.").arg(20 + k);
        h.barangay = QStringLiteral("SAN ROQUE");
        h.age = QString::number(a.admitted.year() - a.born.year() - 1);
        h.sex = QLatin1String(a.sex);
        h.out = out;
        h.in = in;
        h.done = done;
        h.clerk = clerk;
        h.encoded = encoded;
        h.complaint = QStringLiteral("FEVER");
        h.memberType = out ? 9 : 1;
        h.illness = out ? QString() : QStringLiteral("J18.9");
        h.rvs = out ? QString() : QStringLiteral("90935");
        h.days = out ? 1 : a.days;
        claims.header.add(demo::entryHeaderRow(h, members));
        const int lines = out ? 8 : 29;
        for (int n = 1; n <= lines; ++n)
            claims.diagnosis.add({id, n, icd.at(n - 1, 1).toString().toUpper(), icd.at(n - 1, 0)});
        const qint64 actualAmounts[5] = {out ? 0 : 4500, 3500 + 250 * k, 1800, 0, 600};
        const qint64 claimed[5] = {out ? 0 : 3150, (3500 + 250 * k) * 6 / 10, 900, 0, 300};
        claims.charges.add(demo::claimChargesRow(id, actualAmounts, claimed));

        // Fee lines: physicians 1 and 2, surgeons (and, in-patient, a fifth without a grid
        // row), anesthesiologists.
        auto line = [&](const char *type, int lineNo, int d, const char *services) {
            claims.doctors.add({id, QString::fromLatin1(type), lineNo, doctor(d), doctorName(d),
                                QString::fromLatin1(services), at(a.admitted.addDays(lineNo - 1)),
                                pesos(1000 * (lineNo + 1)), pesos(800 * (lineNo + 1)),
                                pesos(200 * (lineNo + 1)), doctorRows.at(d, 3),
                                doctorRows.at(d, 4)});
        };
        line("P", 1, 0, "DAILY VISITS");
        if (out) {
            line("S", 1, 5, "EXCISION OF MASS");
            continue;
        }
        line("P", 2, 1, "CO-MANAGEMENT");
        for (int s = 1; s <= 5; ++s)
            line("S", s, 4 + (s % 4), "APPENDECTOMY");
        for (int s = 1; s <= 4; ++s)
            line("A", s, 8 + (s % 4), "GENERAL ANESTHESIA");
        // Physicians 3 and 4 and the cardiologists through the window's savers.
        auto rowLine = [&](const char *procedure, int gridRow, int d, const char *services) {
            c.call(QString::fromLatin1(procedure), {id, doctor(d), QString::fromLatin1(services),
                                                    db::date::toMdy(a.admitted.addDays(1)),
                                                    pesos(1500), pesos(1200), pesos(300), gridRow});
        };
        rowLine("Benevant..Medic_SavePhysicianInfo", 9, 2, "REFERRAL");
        rowLine("Benevant..Medic_SavePhysicianInfo", 13, 3, "ATTENDING");
        for (int i = 0; i < 4; ++i)
            rowLine("Benevant..Medic_SaveCardiologistInfo", 3 + 4 * i, 8 + i, "ECG READING");
        c.call(QStringLiteral("Benevant..Medic_SaveFooterRemarks"),
               {id, QStringLiteral("WITH ATTACHED OPERATIVE RECORD")});
    }
}
