// Claims members filed directly, for the direct-filing window (frmDirect): numbered as the
// window numbers a new claim ("800001D" ...), the counter left after the last of them, each
// with every section filled, and official receipts that prefill its waiver. Fixed values,
// made after the other claim steps, so no other step's rows change.
//
// Which row reaches which branch:
//   800001D   stored claim, TB-DOTS Yes (the TB DOTS tab hides, form types 7 and 8),
//             category "E", saved days 4, five diagnoses and a seventh line (the window
//             shows five; lines 6 and 7 stay stored), charges, physicians 1 and 2,
//             surgeons 1 to 4, anesthesiologists 1 to 4; receipts OR-D0011 and OR-D0012:
//             the confinement waiver prefills amount 5250 and receipt OR-D0012.
//   800002D   stored claim, TB-DOTS No (form types 3 and 4), chemotherapy: receipt
//             OR-D0021 and the admission day as the transaction date.
//   800003D   stored claim, CAPD: three receipts, the last OR-D0033.
//   800004D   stored claim, "Other OPD w/ operation": a surgeon's service that the waiver
//             takes as its examination, receipt OR-D0041.
//   800005D   stored claim without receipts: the waiver's amount and receipt number stay
//             as they are (the procedure gives them null).
// Admissions and visits without a claim (the direct window loads them from the hospital's
// records) are the standard era's 2900002 to 2900004 and 2900102B; a number nothing knows
// opens as a new claim.
#include "demo/ClaimColumns.h"
#include "demo/Demo.h"

namespace {

struct DirectClaim
{
    const char *id;
    const char *last, *first, *sex;
    QDate admitted;
    int days;
    bool tbDots;
    const char *diagnosis, *icd;
};

// clang-format off
const DirectClaim kClaims[] = {
    {"800001D", "VILLANUEVA", "TERESITA", "F", QDate(2024, 2, 5),  4, true,  "PULMONARY TUBERCULOSIS", "A15.0"},
    {"800002D", "BAUTISTA",   "RODRIGO",  "M", QDate(2024, 3, 11), 1, false, "CARCINOMA OF BREAST",    "C50.9"},
    {"800003D", "SALAZAR",    "LEONORA",  "F", QDate(2024, 4, 2),  1, false, "END STAGE RENAL DISEASE", "N18.5"},
    {"800004D", "DELA PAZ",   "ARNOLD",   "M", QDate(2024, 5, 20), 0, false, "LIPOMA, BACK",           "D17.1"},
    {"800005D", "MENDOZA",    "CARIDAD",  "F", QDate(2024, 6, 14), 2, false, "DENGUE FEVER",           "A90"},
};
// clang-format on

struct Receipt
{
    const char *refNum, *id;
    qint64 pesos;
};

// clang-format off
const Receipt kReceipts[] = {
    {"OR-D0011", "800001D", 3000}, {"OR-D0012", "800001D", 2250},
    {"OR-D0021", "800002D", 8400},
    {"OR-D0031", "800003D", 2600}, {"OR-D0032", "800003D", 2600}, {"OR-D0033", "800003D", 2600},
    {"OR-D0041", "800004D", 6500},
};
// clang-format on

} // namespace

using demo::pesos;

BENEVANT_DEMO_STEP(1997, "direct claims, each with every section and receipts for its waiver")
{
    db::Connection &c = ctx.conn;
    const QString source = QStringLiteral("demo direct filing");
    const QString clerk = ctx.employeeIds.value(0);
    const db::ResultSet doctorRows =
        c.query(QStringLiteral("SELECT DoctorID, LastName, FirstName, COALESCE(TIN, ''), "
                               "COALESCE(VLDAAccreditationNo, '') FROM Build_File.tbcoDoctor "
                               "WHERE COALESCE(Deleted, 0) = 0 ORDER BY DoctorID LIMIT 10"),
                {}, source);
    if (doctorRows.rowCount() < 10)
        return;
    demo::Inserter header(
        c, QStringLiteral("Benevant.tbMedPatient"),
        QStringLiteral("IDNum HospNum LastName FirstName MiddleName Street Barangay ZipCode "
                       "Province Age Sex Relationship PatientCondition CaseType IsPTB "
                       "AdmissionDate DischargeDate EncoderID DateEncoded AdmittingDiagnosis "
                       "MemberType isClaimStored DateOfClaim RowVersion PatientDays "
                       "isTBDotsPatient TransMemberType")
            .split(QLatin1Char(' ')));
    demo::Inserter diagnosis(c, QStringLiteral("Benevant.tbMedDiagnosis"),
                             demo::claimDiagnosisColumns());
    demo::Inserter charges(c, QStringLiteral("Benevant.tbMedClaimCharges"),
                           demo::claimChargeColumns());
    demo::Inserter doctors(c, QStringLiteral("Benevant.tbMedDoctors"), demo::claimDoctorColumns());
    demo::Inserter receipts(c, QStringLiteral("Billing.tbCashORMaster"),
                            {QStringLiteral("RefNum"), QStringLiteral("IDNum"),
                             QStringLiteral("RevenueID"), QStringLiteral("Amount"),
                             QStringLiteral("TransDate"), QStringLiteral("PaidBy")});
    for (int k = 0; k < int(std::size(kClaims)); ++k) {
        const DirectClaim &d = kClaims[k];
        const QString id = QString::fromLatin1(d.id);
        const QDateTime in(d.admitted, QTime(9, 0));
        const QDateTime out(d.admitted.addDays(d.days), QTime(11, 30));
        const QDateTime encoded(out.date().addDays(1), QTime(15, 0));
        header.add({id,
                    QStringLiteral("NEW"),
                    QLatin1String(d.last),
                    QLatin1String(d.first),
                    QStringLiteral("CRUZ"),
                    QStringLiteral("%1 MABINI ST.").arg(3 + k),
                    QStringLiteral("POBLACION"),
                    QStringLiteral("3000"),
                    QStringLiteral("MALOLOS"),
                    QString::number(40 + k),
                    QLatin1String(d.sex),
                    QString(),
                    QStringLiteral("D"),
                    QStringLiteral("O"),
                    0,
                    in,
                    out,
                    clerk,
                    encoded,
                    QLatin1String(d.diagnosis),
                    1,
                    1,
                    encoded,
                    0,
                    d.days,
                    d.tbDots ? 1 : 0,
                    k == 0 ? QVariant(QStringLiteral("E")) : QVariant()});
        diagnosis.add({id, 1, QLatin1String(d.diagnosis), QLatin1String(d.icd)});
        if (k == 0)
            for (int n = 2; n <= 7; ++n)
                diagnosis.add({id, n, QStringLiteral("CO-MORBIDITY %1").arg(n), QString()});
        const qint64 actual[5] = {1200 * d.days, 2400 + 300 * k, 1500, k == 3 ? 4000 : 0, 350};
        const qint64 claimed[5] = {800 * d.days, 1500 + 200 * k, 900, k == 3 ? 2500 : 0, 0};
        charges.add(demo::claimChargesRow(id, actual, claimed));
        auto line = [&](const char *type, int lineNo, int doc, const QString &services) {
            doctors.add({id, QString::fromLatin1(type), lineNo, doctorRows.at(doc, 0),
                         doctorRows.at(doc, 1).toString() + QStringLiteral(", ") +
                             doctorRows.at(doc, 2).toString(),
                         services, demo::at(d.admitted), pesos(1000 * lineNo), pesos(600 * lineNo),
                         pesos(400 * lineNo), doctorRows.at(doc, 3), doctorRows.at(doc, 4)});
        };
        line("P", 1, 0, QStringLiteral("DAILY VISITS"));
        line("S", 1, 2, k == 3 ? QStringLiteral("EXCISION OF LIPOMA") : QStringLiteral("SURGERY"));
        if (k == 0) {
            line("P", 2, 1, QStringLiteral("CO-MANAGEMENT"));
            for (int s = 2; s <= 4; ++s)
                line("S", s, 2 + s, QStringLiteral("ASSIST"));
            for (int s = 1; s <= 4; ++s)
                line("A", s, 5 + s, QStringLiteral("GENERAL ANESTHESIA"));
        }
    }
    for (const Receipt &r : kReceipts)
        receipts.add({QLatin1String(r.refNum), QLatin1String(r.id), QStringLiteral("PH"),
                      pesos(r.pesos), demo::at(QDate(2024, 7, 1), 9, 0), QStringLiteral("MEMBER")});
    // The next new claim is numbered after these.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedDirectNumber SET LastNumber = ?"),
              {800000 + int(std::size(kClaims))}, source);
}
