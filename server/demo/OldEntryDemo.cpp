// Admissions and visits of the oldest claim-form era (admitted before the claim-form
// implementation date, so the main window opens them in frmOldEntry), one for each way that
// window fills itself. New patients and numbers no other step uses, fixed values (nothing
// drawn from the random source), made after the other claim steps, so no other step's rows
// change.
//
// Which row reaches which load path:
//   2800001   in-patient, stored claim with every section: 22 diagnosis lines (more than
//             the grid's 19 rows), physicians 1 to 4 (3 and 4 under grid rows 7 and 10, the
//             fourth without a date), surgeons 1 to 5 (the fifth in row 14),
//             anesthesiologists 1 to 4, charges, footer, filed; a computation with isPTB "N".
//   2800002   in-patient, no claim: a computation and a numbered doctor list with "C" as a
//             physician and "S5": P S A P2 S2 A2 C P4 P5 S3 S4 S5.
//   2800003   in-patient, no claim: a computation and repeated codes: P six times (the
//             sixth over row 13), S twice (the second has no row), A, and a code the doctor
//             master lacks.
//   2800004   in-patient, no claim: the attending doctor only, a computation with isPTB "N";
//             written final diagnosis "...; ..." and three coded diagnoses, so that the third
//             code joins the second row's.
//   2800005   in-patient, no claim: no doctors, no attending doctor, no computation.
//   2800101B  out-patient, stored claim: 8 diagnosis lines (all shown), physician and
//             surgeon.
//   2800102B  out-patient, no claim: a computation and doctors S five times (the fifth has
//             no row), S2 (a physician here), A.
//   2800103B  out-patient, no claim: no doctors, no computation.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"

#include "platform/db/DateText.h"

namespace {

constexpr int kFirstPatient = 8300001; // apart from the patients of every size

using Admission = demo::EntryAdmission;

// clang-format off
const Admission kAdmissions[] = {
    {"2800001",  "ALVAREZ",   "CORAZON", "DIMAS",   "F", QDate(1968, 3, 21), QDate(2006, 2, 6),  4},
    {"2800002",  "BAUTISTA",  "RODOLFO", "ESPINO",  "M", QDate(1959, 8, 9),  QDate(2006, 3, 13), 3},
    {"2800003",  "CRISOSTOMO","LEONILA", "FAJARDO", "F", QDate(1975, 11, 2), QDate(2006, 4, 24), 5},
    {"2800004",  "DELA ROSA", "ARTEMIO", "GARCIA",  "M", QDate(1948, 6, 17), QDate(2006, 5, 29), 2},
    {"2800005",  "ESTRADA",   "MILAGROS","HERRERA", "F", QDate(1983, 1, 5),  QDate(2006, 7, 10), 1},
    {"2800101B", "FLORES",    "TEODORO", "IBARRA",  "M", QDate(1970, 9, 28), QDate(2006, 3, 2),  0},
    {"2800102B", "GUEVARRA",  "PERLITA", "JAVIER",  "F", QDate(1986, 4, 14), QDate(2006, 6, 7),  0},
    {"2800103B", "HERNANDEZ", "ROGELIO", "LAUREL",  "M", QDate(1961, 12, 1), QDate(2006, 8, 16), 0},
};
// clang-format on

} // namespace

using demo::at;
using demo::pesos;

BENEVANT_DEMO_STEP(1998, "oldest-era claims, one for each way the oldest entry opens")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo oldest entry");
    const QString clerk = ctx.employeeIds.value(0);
    for (const Admission &a : kAdmissions)
        if (a.admitted >= ctx.formsImplementationDate)
            return; // a hospital whose dates leave no oldest era
    const db::ResultSet doctorRows = demo::entryDoctors(c, 12, source);
    const db::ResultSet members = demo::entryMembers(c, source);
    const db::ResultSet icd = demo::entryDiagnoses(c, 22, source);
    if (doctorRows.rowCount() < 12 || members.rowCount() < 2 || icd.rowCount() < 22)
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
        // The second in-patient and the second visitor are members themselves.
        const QString ownNumber =
            k == 1 || k == 6 ? members.at(k == 1 ? 0 : 1, 0).toString() : QString();
        records.master.add({hosp, QLatin1String(a.last), QLatin1String(a.first),
                            QLatin1String(a.middle), QLatin1String(a.sex), at(a.born),
                            QStringLiteral("MARRIED"),
                            QStringLiteral("%1 BONIFACIO ST., POBLACION").arg(10 + k),
                            QStringLiteral("3007"), ownNumber});
        const QDateTime in(a.admitted, QTime(7 + k, 15));
        const QDateTime done = out ? QDateTime(a.admitted, QTime(14, 30))
                                   : QDateTime(a.admitted.addDays(a.days), QTime(11, 0));
        // Every admission has its attending doctor but the one without any doctor.
        const QString attending = id == QLatin1String("2800005") ? QString() : doctor(k);
        if (out)
            records.visit.add({id, hosp, in, done, QStringLiteral("A%1").arg(id),
                               id == QLatin1String("2800103B") ? QString() : attending,
                               QStringLiteral("ACUTE BRONCHITIS"), QStringLiteral("ER%1").arg(k), 1,
                               1, 0, 0, 0});
        else
            records.admission.add({id, hosp, in, done, QStringLiteral("A%1").arg(id),
                                   QStringLiteral("R%1").arg(201 + k),
                                   attending.isEmpty() ? QVariant() : QVariant(attending),
                                   QStringLiteral("ABDOMINAL PAIN"), 1, 1, 0, 0, 0, done});
        if (!out)
            records.history.add(
                {id, QStringLiteral("ABDOMINAL PAIN"),
                 id == QLatin1String("2800004")
                     ? QVariant(QStringLiteral("ACUTE GASTROENTERITIS; DEHYDRATION"))
                     : QVariant()});
        const qint64 room = 700 * std::max(a.days, 1), drugs = 2500 + 150 * k, lab = 1200;
        (out ? records.opBill : records.bill)
            .add({id, in, QStringLiteral("PH"), QStringLiteral("M1"), 1, pesos(drugs), pesos(0)});
        if (!out)
            records.bill.add(
                {id, in, QStringLiteral("RB"), QStringLiteral("R1"), 1, pesos(room), pesos(0)});
        (out ? records.opBill : records.bill)
            .add({id, in, QStringLiteral("LB"), QStringLiteral("L100"), 1, pesos(lab), pesos(0)});
        // A computation for all but the admission and the visit without one.
        if (id != QLatin1String("2800005") && id != QLatin1String("2800103B")) {
            const bool ptbNo = id == QLatin1String("2800001") || id == QLatin1String("2800004");
            records.actual.add(
                {id, hosp, pesos(out ? 0 : room), pesos(drugs), pesos(lab), pesos(0),
                 pesos(out ? 0 : room * 7 / 10), pesos(drugs * 6 / 10), pesos(lab / 2), pesos(0),
                 ptbNo ? QStringLiteral("N") : QStringLiteral("Y"), QStringLiteral("I"), clerk,
                 at(done.date().addDays(1), 9, 0), 1, QString(), 0});
        }
    }
    // Three coded diagnoses under two written ones: the third code has no row of its own.
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbPatientICDDiagnosis (IDNum, Seq, ICDCode) "
                             "VALUES ('2800004', 1, ?), ('2800004', 2, ?), ('2800004', 3, ?)"),
              {icd.at(0, 0), icd.at(1, 0), icd.at(2, 0)}, source);

    // Computation doctors: numbered with "C" and "S5", repeated codes, five out-patient
    // surgeons.
    // clang-format off
    const demo::ListedDoctor listed[] = {
        {"2800002", 0, "P"}, {"2800002", 1, "S"}, {"2800002", 2, "A"}, {"2800002", 3, "P2"},
        {"2800002", 4, "S2"}, {"2800002", 5, "A2"}, {"2800002", 6, "C"}, {"2800002", 7, "P4"},
        {"2800002", 8, "P5"}, {"2800002", 9, "S3"}, {"2800002", 10, "S4"}, {"2800002", 11, "S5"},
        {"2800003", 0, "P"}, {"2800003", 1, "P"}, {"2800003", 2, "P"}, {"2800003", 3, "P"},
        {"2800003", 4, "P"}, {"2800003", 5, "P"}, {"2800003", 6, "S"}, {"2800003", 7, "S"},
        {"2800003", 8, "A"}, {"2800003", -1, "A"},
        {"2800102B", 1, "S"}, {"2800102B", 2, "S"}, {"2800102B", 3, "S"}, {"2800102B", 4, "S"},
        {"2800102B", 5, "S"}, {"2800102B", 6, "S2"}, {"2800102B", 7, "A"},
    };
    // clang-format on
    demo::addDoctorList(records.doctorList, doctorRows, listed, QStringLiteral("XX998"));

    // The two stored claims, as the claims component and the window's savers leave them.
    demo::EntryClaims claims(c);
    for (int k : {0, 5}) {
        const Admission &a = kAdmissions[k];
        const QString id = QString::fromLatin1(a.id);
        const bool out = k == 5;
        const QDateTime in(a.admitted, QTime(7 + k, 15));
        const QDateTime done = out ? QDateTime(a.admitted, QTime(14, 30))
                                   : QDateTime(a.admitted.addDays(a.days), QTime(11, 0));
        const QDateTime encoded(done.date().addDays(1), QTime(13, 0));
        demo::EntryHeader h;
        h.id = id;
        h.hospNum = QString::number(kFirstPatient + k);
        h.last = QLatin1String(a.last);
        h.first = QLatin1String(a.first);
        h.middle = QLatin1String(a.middle);
        h.street = QStringLiteral("%1 BONIFACIO ST.").arg(10 + k);
        h.barangay = QStringLiteral("POBLACION");
        h.age = QString::number(a.admitted.year() - a.born.year() - 1);
        h.sex = QLatin1String(a.sex);
        h.out = out;
        h.in = in;
        h.done = done;
        h.clerk = clerk;
        h.encoded = encoded;
        h.complaint = QStringLiteral("ABDOMINAL PAIN");
        h.days = QVariant(); // the oldest generation keeps no confinement days
        claims.header.add(demo::entryHeaderRow(h, members));
        const int lines = out ? 8 : 22;
        for (int n = 1; n <= lines; ++n)
            claims.diagnosis.add({id, n, icd.at(n - 1, 1).toString().toUpper(), icd.at(n - 1, 0)});
        const qint64 actualAmounts[5] = {out ? 0 : 2800, 2500 + 150 * k, 1200, 0, 400};
        const qint64 claimed[5] = {out ? 0 : 1960, (2500 + 150 * k) * 6 / 10, 600, 0, 200};
        claims.charges.add(demo::claimChargesRow(id, actualAmounts, claimed));

        // Fee lines: physicians 1 and 2, surgeons 1 to 5, anesthesiologists 1 to 4.
        auto line = [&](const char *type, int lineNo, int d, const char *services) {
            claims.doctors.add({id, QString::fromLatin1(type), lineNo, doctor(d), doctorName(d),
                                QString::fromLatin1(services), at(a.admitted.addDays(lineNo - 1)),
                                pesos(900 * (lineNo + 1)), pesos(700 * (lineNo + 1)),
                                pesos(200 * (lineNo + 1)), doctorRows.at(d, 3),
                                doctorRows.at(d, 4)});
        };
        line("P", 1, 0, "DAILY VISITS");
        if (out) {
            line("S", 1, 5, "INCISION AND DRAINAGE");
            continue;
        }
        line("P", 2, 1, "CO-MANAGEMENT");
        for (int s = 1; s <= 5; ++s)
            line("S", s, 4 + (s % 4), "CHOLECYSTECTOMY");
        for (int s = 1; s <= 4; ++s)
            line("A", s, 8 + (s % 4), "SPINAL ANESTHESIA");
        // Physicians 3 and 4 through the window's saver, under grid rows 7 and 10; the
        // fourth has no date, which the window stores as "12/30/1899".
        auto rowLine = [&](int gridRow, int d, const QString &date) {
            c.call(QStringLiteral("Benevant..Medic_SavePhysicianInfo"),
                   {id, doctor(d), QStringLiteral("REFERRAL"), date, pesos(1300), pesos(1000),
                    pesos(300), gridRow});
        };
        rowLine(7, 2, db::date::toMdy(a.admitted.addDays(1)));
        rowLine(10, 3, QStringLiteral("12/30/1899"));
        c.call(QStringLiteral("Benevant..Medic_SaveFooterRemarks"),
               {id, QStringLiteral("WITH OPERATIVE TECHNIQUE")});
    }
}
