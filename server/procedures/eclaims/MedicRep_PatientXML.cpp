/*
 * Builds one SELECT for each request and turns the rows into named columns in the document's text
 * forms. The claims and the details both pass through shape(), which maps statement columns to
 * result columns by index and then lets a callback fill the columns that are worked out from
 * several values. The staged set is the link between them: a user's rows in
 * tbmed_dumpXMLTransmittal name transmittals, and these lead to the claims in tbMedPatient. Since
 * columns are addressed by position, a SELECT, its list of Out entries and its callback have to
 * change together.
 */
#include "procedures/common/TransmittalSql.h"
#include "procedures/eclaims/EClaimsSql.h"

#include "platform/db/Procedures.h"

#include <functional>
#include <vector>

// The electronic-claims document's data: one row per claim of a clerk's staged set
// (MedicRep_PatientXML_NEW), a claim's detail rows of one kind (MedicRep_PatientXML_Multiple)
// and the same for the whole staged set at once (MedicRep_PatientXML_MultipleStaged), and
// the file number (Medic_GetXMLNum). Values come in the forms the document carries.

namespace eclaimssql {

// The transmittal is chosen before the day is looked at: the subquery takes the employee's lowest
// staged number, and the day then filters that transmittal's claims. If none of them falls on the
// day the result is "1", even when a later staged transmittal has claims of that day.
QString xmlNumber(db::Connection &c, const QString &employee, const std::optional<QDate> &day)
{
    // Result columns are 0 the transmittal date, 1 the transmittal number and 2 the prefix from
    // the settings row with the lowest SettingID; the return statement below reads them by these
    // positions.
    QString sql = QStringLiteral(
        "SELECT p.TransDate, p.TransmittalNum, "
        "(SELECT XMLNumPrefix FROM Benevant.tbMedEClaimsSetting ORDER BY SettingID LIMIT 1) "
        "FROM Benevant.tbMedPatient p WHERE p.TransmittalNum = (SELECT s.TransmittalNum FROM "
        "Benevant.tbmed_dumpXMLTransmittal s WHERE s.UserID = ? ORDER BY s.TransmittalNum "
        "LIMIT 1)");
    // Values are bound in the order of the question marks: the employee stands in the subquery, so
    // it comes before the two day limits.
    db::Params params;
    params.add(employee);
    if (day) {
        // A half-open range keeps claims whose TransDate carries a time: for 5 March it runs from
        // 5 March 00:00 up to, but not including, 6 March 00:00.
        sql += QStringLiteral(" AND p.TransDate >= ? AND p.TransDate < ?");
        params.add(QDateTime(*day, QTime(0, 0))).add(QDateTime(day->addDays(1), QTime(0, 0)));
    } else {
        // A claim without a date could give no number, so it is passed over and the next dated
        // claim of the transmittal is used.
        sql += QStringLiteral(" AND p.TransDate IS NOT NULL");
    }
    // The lowest admission number decides, so repeated calls on unchanged data give the same file
    // number.
    sql += QStringLiteral(" ORDER BY p.IDNum LIMIT 1");
    const db::ResultSet rs = c.query(sql, params, QStringLiteral("Medic_GetXMLNum"));
    if (rs.isEmpty())
        return QStringLiteral("1");
    // A stored value that does not read as a date ends in the same "1" as no claim at all.
    const auto d = db::date::partsOf(rs.at(0, 0));
    if (!d)
        return QStringLiteral("1");
    // With prefix "123456", the date 5 March 2024 and transmittal number 17 this gives "123456" +
    // "240305" + "17" = "12345624030517". The transmittal number is not padded, so the length
    // varies with it. A null prefix adds nothing, and the number then starts with the date.
    return rs.at(0, 2).toString() + d->date.toString(QStringLiteral("yyMMdd")) +
           rs.at(0, 1).toString();
}

} // namespace eclaimssql

namespace {

using Form = std::function<QVariant(const QVariant &)>;

// One column of a result: its name in the result, the source column of the statement and
// the form it is delivered in.
struct Out
{
    // Held as a bare pointer, so it must outlive the entry; the lists here use string literals. It
    // is read as Latin-1.
    const char *name;
    // Zero-based index into the SELECT list. A negative value means no single source column: the
    // cell starts as null and is left to the derive callback.
    int source;
    // Called for entries with a source column; for a negative source it is not used, though the
    // lists still name one.
    Form form;
};

// Makes one output row for each input row, in the same order. The derive callback receives the raw
// row first and the output row second, so it can work from values that are not delivered
// themselves or were changed by their form.
db::ResultSet
shape(const db::ResultSet &in, const std::vector<Out> &outs,
      const std::function<void(const QVector<QVariant> &, QVector<QVariant> &)> &derive = {})
{
    QStringList names;
    for (const Out &o : outs)
        names << QString::fromLatin1(o.name);
    // The cells follow the order of the entries in outs, so an entry's position there is also its
    // index in the output row.
    QVector<QVector<QVariant>> rows;
    rows.reserve(in.rowCount());
    for (const auto &row : in.rows()) {
        QVector<QVariant> out;
        out.reserve(int(outs.size()));
        for (const Out &o : outs)
            out.push_back(o.source < 0 ? QVariant() : o.form(row[o.source]));
        // Runs after the forms, so what it writes replaces their result. The test is needed
        // because calling an empty std::function throws.
        if (derive)
            derive(row, out);
        rows.push_back(std::move(out));
    }
    // The names are passed even when there are no rows, so an empty result still has its columns.
    return db::ResultSet(names, std::move(rows));
}

// Short names for the column lists below. All five keep null as null. They differ on an empty
// date: for 12/30/1899 the D form gives "1/1/1900", while the H form gives null, so the date
// column is filled and the time column is not.
const Form T = eclaimssql::text;
const Form D = eclaimssql::date;
const Form H = eclaimssql::time;
const Form A = eclaimssql::amount;
const Form YN = eclaimssql::yesNo;

// ICD-10 codes open with a letter; relative value scale codes are digits.
bool isIcd(const QString &code) { return !code.isEmpty() && code.at(0).isLetter(); }

// ---- the claims ----------------------------------------------------------------------------

const QString kClaimsSql =
    QStringLiteral("SELECT p.IDNum, p.TrackingNumber, a.PackageID, "
                   "COALESCE(p.MemberNumber, r.MemberNumber), " // 0-3
                   "COALESCE(p.MemberLastName, mm.LastName), "
                   "COALESCE(p.MemberFirstName, mm.FirstName), " // 4-5
                   "COALESCE(p.MemberMiddleName, mm.MiddleName), "
                   "COALESCE(p.MemberBirthDate, mm.BirthDate), " // 6-7
                   "p.TransMemberType, p.ZipCode, "              // 8-9
                   "e.MemberSex, e.LandlineNo, e.MobileNo, e.EmailAddress, "
                   "COALESCE(p.Relationship, r.Relationship), " // 10-14
                   "e.PatientPIN, p.LastName, p.FirstName, p.MiddleName, "
                   "m.BirthDate, " // 15-19
                   "COALESCE(p.Sex, m.Sex), COALESCE(p.EmployerNum, "
                   "mm.EmployerNum), p.EmployerName, " // 20-22
                   "ci.isPatientReferred, "            // 23
                   "e.ReferredIHCPAccreCode, p.AdmissionDate, "
                   "p.DischargeDate, ci.PatientDisposition, " // 24-27
                   "e.ExpiredDateTime, e.ReferralIHCPAccreCode, "
                   "ci.ReferralReason, ci.AccomodationType, " // 28-31
                   "p.AdmittingDiagnosis, "                   // 32
                   "(SELECT x.Diagnosis FROM Benevant.tbMedDiagnosis x "
                   "WHERE x.IDNum = p.IDNum "
                   "ORDER BY x.DiagID LIMIT 1), " // 33
                   "(SELECT x.Diagnosis FROM Benevant.tbMedDiagnosis x "
                   "WHERE x.IDNum = p.IDNum "
                   "ORDER BY x.DiagID LIMIT 1 OFFSET 1), " // 34
                   "e.HemoSessionDate, e.ChemoSessionDate, "
                   "e.PeritonealSessionDate, " // 35-37
                   "e.RadioLINACSessionDate, e.RadioCOBALTSessionDate, "
                   "e.BloodSessionDate, "                           // 38-40
                   "e.BrachySessionDate, e.SDebrimentSessionDate, " // 41-42
                   "ci.MCPPackageFirst, ci.MCPPackageSecond, "
                   "ci.MCPPackageThird, ci.MCPPackageFourth, " // 43-46
                   "e.TBType, e.NTPCardNo, ci.ABPackageDayZero, "
                   "ci.ABPackageDayThree, " // 47-50
                   "ci.ABPackageDaySeven, ci.ABPackageRIG, "
                   "ci.ABPackageOthers, e.ABPSpecify, " // 51-54
                   "ci.NewbornCarePackge, e.NewbornHearingScreeningTest, "
                   "e.NewbornScreeningTest, " // 55-57
                   "ci.FilterCardNo, ci.ENewbornCareIDON, "
                   "ci.ENewbornCareEStSC, ci.ENewbornCareTCC, " // 58-61
                   "ci.ENewbornCareEP, ci.ENewbornCareWotN, "
                   "ci.ENewbornCareVkA, ci.ENewbornCareBCGV, "         // 62-65
                   "ci.ENewbornCareNsoMBfEBFI, ci.ENewbornCareHepaB, " // 66-67
                   "cc.ActualRoomBoard + cc.ActualDrugs + "
                   "cc.ActualXrayLabOthers + cc.ActualOR "
                   "+ cc.ActualOutside, " // 68
                   "cc.ClaimRoomBoard + cc.ClaimDrugs + "
                   "cc.ClaimXrayLabOthers + cc.ClaimOR "
                   "+ cc.ClaimOutside, " // 69
                   "cc.PatientRoomBoard + cc.PatientDrugs + "
                   "cc.PatientXrayLabOthers + cc.PatientOR "
                   "+ cc.PatientOutside, "                  // 70
                   "e.HCIDiscount, e.HCIHMO, e.HCIOthers, " // 71-73
                   "(SELECT SUM(d.ActualPF) FROM Benevant.tbMedDoctors d "
                   "WHERE d.IDNum = p.IDNum), " // 74
                   "(SELECT SUM(d.BenevantPF) FROM Benevant.tbMedDoctors d "
                   "WHERE d.IDNum = p.IDNum), " // 75
                   "(SELECT SUM(d.PatientPF) FROM Benevant.tbMedDoctors d "
                   "WHERE d.IDNum = p.IDNum), " // 76
                   "e.PFDiscount, e.PFHMO, e.PFOthers, "
                   "e.DrugsMedicinesSupplies, e.DMSTotalAmount, " // 77-81
                   "e.Examinations, e.ExamTotalAmount, ci.CataractPreAuth, "
                   "e.IsEmergency, " // 82-85
                   "(SELECT InsurerUserName FROM "
                   "Benevant.tbMedEClaimsSetting ORDER BY SettingID LIMIT "
                   "1), " // 86
                   "(SELECT InsurerPassword FROM "
                   "Benevant.tbMedEClaimsSetting ORDER BY SettingID LIMIT "
                   "1), " // 87
                   "(SELECT AccreditationNo FROM Benevant.tbMedHospital "
                   "ORDER BY HospitalID LIMIT 1), " // 88
                   "(SELECT HospitalEmail FROM Benevant.tbMedEClaimsSetting "
                   "ORDER BY SettingID LIMIT 1) " // 89
                   "FROM Benevant.tbmed_dumpXMLTransmittal s "
                   "JOIN Benevant.tbMedPatient p ON p.TransmittalNum = "
                   "s.TransmittalNum "
                   "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = "
                   "p.HospNum "
                   "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = "
                   "p.IDNum "
                   "LEFT JOIN Benevant.tbMedMember mm ON mm.MemberNumber = "
                   "COALESCE(p.MemberNumber, r.MemberNumber) "
                   "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
                   "LEFT JOIN Benevant.tbMedConfinementInfo ci ON ci.IDNum "
                   "= p.IDNum "
                   "LEFT JOIN Benevant.tbMedEClaim e ON e.IDNum = p.IDNum "
                   "LEFT JOIN Benevant.tbMedClaimCharges cc ON cc.IDNum = "
                   "p.IDNum "
                   "WHERE s.UserID = ? ORDER BY s.TransmittalNum, p.IDNum");

// "ABC" marks benefits that cover the whole of that side: a side with amounts of which the
// patient pays nothing.
QVariant enough(const QVariant &patientShare)
{
    // A null share is unknown, not zero. The hospital share is a sum of five columns, and in SQL
    // one null among them, or no charges row, makes the whole sum null.
    if (patientShare.isNull())
        return QStringLiteral("N");
    // A share of 0.00 gives "ABC"; a share of 150.00 gives "N".
    return db::Money::fromVariant(patientShare).isZero() ? QStringLiteral("ABC")
                                                         : QStringLiteral("N");
}

// Stays null when both sides are null, so a claim without any amounts is not shown with a total of
// zero. Shares of 1000.50 and 250.25 add up to 1250.75.
QVariant sumOf(const QVariant &a, const QVariant &b)
{
    if (a.isNull() && b.isNull())
        return {};
    return (db::Money::fromVariant(a) + db::Money::fromVariant(b)).toPlainText();
}

} // namespace

// Each claim is expected once: a second row for the same admission in one of the joined tables, or
// a transmittal staged twice by the user, would repeat the claim and raise TotalClaims as well.
BENEVANT_PROCEDURE("Benevant..MedicRep_PatientXML_NEW", 1)
{
    const QString employee = transmittalsql::text(args.value(0));
    const db::ResultSet raw = conn.query(kClaimsSql, {employee}, source);
    // Asked for without a day, so the first dated claim of the lowest staged transmittal decides.
    // The number is worked out once and is the same on every row.
    const QString number = eclaimssql::xmlNumber(conn, employee, std::nullopt);
    // Counts the rows of the statement, and therefore the rows delivered, since shape() drops
    // none.
    const QString total = QString::number(raw.rowCount());
    // The numbers are positions in kClaimsSql, as its trailing comments count them. A column
    // inserted in the middle of that SELECT shifts all later numbers here and the in[...] indexes
    // in the callback below; one added at its end shifts nothing. A source may serve twice: column
    // 25 gives both AdmissionDate and AdmissionTime through different forms.
    const std::vector<Out> outs = {{"PxID", 0, T},
                                   {"UserName", 86, T},
                                   {"UserPassword", 87, T},
                                   {"HospitalCode", 88, T},
                                   {"HospitalEmail", 89, T},
                                   {"XMLNum", -1, T},
                                   {"TotalClaims", -1, T},
                                   {"ClaimNumber", 0, T},
                                   {"TrackingNumber", 1, T},
                                   {"ValduniaClaimType", -1, T},
                                   {"PatientType", -1, T},
                                   {"IsEmergency", 85, T},
                                   {"MemberNumber", 3, T},
                                   {"MemberLastName", 4, T},
                                   {"MemberFirstName", 5, T},
                                   {"MemberMiddleName", 6, T},
                                   {"MemberBirthDate", 7, D},
                                   {"MembershipType", 8, T},
                                   {"ZipCode", 9, T},
                                   {"MemberSex", 10, T},
                                   {"LandlineNo", 11, T},
                                   {"MobileNo", 12, T},
                                   {"EmailAddress", 13, T},
                                   {"PatientIs", -1, T},
                                   {"PatientPIN", -1, T},
                                   {"PatientLastName", 16, T},
                                   {"PatientFirstName", 17, T},
                                   {"PatientMiddleName", 18, T},
                                   {"PatientBirthDate", 19, D},
                                   {"PatientSex", 20, T},
                                   {"PEN", 21, T},
                                   {"EmployerName", 22, T},
                                   {"PatientReferred", 23, YN},
                                   {"ReferredIHCPAccreCode", 24, T},
                                   {"AdmissionDate", 25, D},
                                   {"AdmissionTime", 25, H},
                                   {"DischargeDate", 26, D},
                                   {"DischargeTime", 26, H},
                                   {"Disposition", 27, T},
                                   {"ExpiredDate", 28, D},
                                   {"ExpiredTime", 28, H},
                                   {"ReferralIHCPAccreCode", 29, T},
                                   {"ReferralReasons", 30, T},
                                   {"AccommodationType", 31, T},
                                   {"AdmissionDiagnosis", 32, T},
                                   {"FirstDischargeDiagnosis", 33, T},
                                   {"SecondDischargeDiagnosis", 34, T},
                                   {"HEMOSessionDate", 35, D},
                                   {"CHEMOSessionDate", 36, D},
                                   {"PeritonealSessionDate", 37, D},
                                   {"RadioLINACSessionDate", 38, D},
                                   {"RadioCOBALTSessionDate", 39, D},
                                   {"BloodSessionDate", 40, D},
                                   {"BrachySessionDate", 41, D},
                                   {"SDebrimentSessionDate", 42, D},
                                   {"MCPCheckUpDate1", 43, D},
                                   {"MCPCheckUpDate2", 44, D},
                                   {"MCPCheckUpDate3", 45, D},
                                   {"MCPCheckUpDate4", 46, D},
                                   {"TBType", 47, T},
                                   {"NTPCardNo", 48, T},
                                   {"Day0ARV", 49, D},
                                   {"Day3ARV", 50, D},
                                   {"Day7ARV", 51, D},
                                   {"RIG", 52, D},
                                   {"ABPOthers", 53, D},
                                   {"ABPSpecify", 54, T},
                                   {"EssentialNewbornCare", 55, T},
                                   {"NewbornHearingScreeningTest", 56, T},
                                   {"NewbornScreeningTest", 57, T},
                                   {"FilterCardNo", 58, T},
                                   {"Drying", 59, T},
                                   {"SkinToSkin", 60, T},
                                   {"CordClamping", 61, T},
                                   {"Prophylaxis", 62, T},
                                   {"Weighing", 63, T},
                                   {"VitaminK", 64, T},
                                   {"BCG", 65, T},
                                   {"NonSeparation", 66, T},
                                   {"HepatitisB", 67, T},
                                   {"EnoughBenefitsHCI", -1, T},
                                   {"EnoughBenefitsPF", -1, T},
                                   {"TotalHCIFees", 69, A},
                                   {"TotalProfFees", 75, A},
                                   {"GrandTotal", -1, T},
                                   {"HCITotalActualCharges", 68, A},
                                   {"HCIDiscount", 71, A},
                                   {"HCIValduniaBenefit", 69, A},
                                   {"HCIMemberPatient", 70, A},
                                   {"HCIHMO", 72, A},
                                   {"HCIOthers", 73, A},
                                   {"PFTotalActualCharges", 74, A},
                                   {"PFDiscount", 77, A},
                                   {"PFValduniaBenefit", 75, A},
                                   {"PFMemberPatient", 76, A},
                                   {"PFHMO", 78, A},
                                   {"PFOthers", 79, A},
                                   {"DrugsMedicinesSupplies", 80, T},
                                   {"DMSTotalAmount", 81, A},
                                   {"Examinations", 82, T},
                                   {"ExamTotalAmount", 83, A},
                                   {"CataractPreAuth", 84, T}};
    // Finds a derived column's place by its name, so entries can be moved or added in the list
    // without touching the callback.
    auto at = [&outs](const char *name) {
        for (size_t i = 0; i < outs.size(); ++i)
            if (qstrcmp(outs[i].name, name) == 0)
                return int(i);
        // The callback uses the positions unchecked, so each name asked for below must be spelled
        // exactly as in the list.
        return -1;
    };
    // Looked up once before the rows are shaped instead of again for each claim.
    const int iXml = at("XMLNum"), iTotal = at("TotalClaims"), iType = at("ValduniaClaimType"),
              iPatientType = at("PatientType"), iIs = at("PatientIs"), iPin = at("PatientPIN"),
              iHci = at("EnoughBenefitsHCI"), iPf = at("EnoughBenefitsPF"),
              iGrand = at("GrandTotal");
    db::ProcResult r;
    // Here in[...] counts columns of kClaimsSql and out[...] counts entries of outs; the two
    // numberings are unrelated.
    r.rows = shape(raw, outs, [&](const QVector<QVariant> &in, QVector<QVariant> &out) {
        out[iXml] = number;
        out[iTotal] = total;
        // A claim without a saved computation has no PackageID and counts as package 1.
        const int package = in[2].isNull() ? 1 : in[2].toInt();
        // Package 1 gives "FEE-FOR-SERVICE" and package 2 "ALL-CASE-RATE". Detail kind 4 selects
        // with the same limit, PackageID > 1, so the limit has to change in both places or a
        // case-rate claim would lack its case-rate row.
        out[iType] =
            package > 1 ? QStringLiteral("ALL-CASE-RATE") : QStringLiteral("FEE-FOR-SERVICE");
        const QString id = in[0].toString();
        // The last character decides, and it must be a capital B: "1234B" gives "O", "1234" gives
        // "I".
        out[iPatientType] =
            id.endsWith(QLatin1Char('B')) ? QStringLiteral("O") : QStringLiteral("I");
        const QString relation = in[14].toString().trimmed();
        // A blank relationship is read as the member being the patient, which the next step relies
        // on.
        out[iIs] = relation.isEmpty() ? QStringLiteral("M") : relation;
        // The patient's own PIN comes first. Without one, the member number stands in when no
        // relationship is given; a patient with a relationship gets null, because the member
        // number belongs to somebody else.
        out[iPin] = !in[15].toString().isEmpty() ? in[15]
                    : relation.isEmpty()         ? eclaimssql::text(in[3])
                                                 : QVariant();
        out[iHci] = enough(in[70]);
        // Without any actual doctor's fee there is nothing to cover, so the answer is "N" before
        // the patient's share is looked at. SUM gives null when there are no doctor lines or all
        // their fees are null.
        out[iPf] = in[74].isNull() ? QVariant(QStringLiteral("N")) : enough(in[76]);
        // Adds the same two source columns that TotalHCIFees and TotalProfFees deliver.
        out[iGrand] = sumOf(in[69], in[75]);
    });
    return r;
}

// ---- the claim details ---------------------------------------------------------------------

namespace {

// The parts of one detail statement, which details() puts together, and the shape of its result.
// Conditions and order are kept apart because the staged form adds its joins between them and the
// tables.
struct Kind
{
    // details() puts x.IDNum in front, so the first column named here has index 1 in outs and in
    // derive.
    QString select; // columns after the admission number, from its tables
    QString from;   // the detail table aliased x, and what it joins
    // Written without a leading AND, which details() adds; empty when the kind takes all rows.
    QString where;  // extra condition
    QString order;  // the order within one claim
    // Each list starts with PxID from column 0, by which a staged result is split back into
    // claims.
    std::vector<Out> outs;
    // Left empty by kinds whose columns all come straight from the statement.
    std::function<void(const QVector<QVariant> &, QVector<QVariant> &)> derive;
};

// ICD or RVS code of a case rate's code column (index `col` of the statement).
void splitCode(const QVector<QVariant> &in, int col, QVector<QVariant> &out, int icd, int rvs)
{
    const QString code = in[col].toString();
    // No code at all leaves both output columns null, as shape() set them.
    if (in[col].isNull())
        return;
    // One column gets the code and its partner the empty text: "J18.9" fills icd and empties rvs,
    // "59400" does the reverse. An empty code counts as not ICD and leaves both as empty text.
    out[isIcd(code) ? icd : rvs] = code;
    out[isIcd(code) ? rvs : icd] = QString();
}

// The kinds are static, built on the first call and then shared, so the returned reference stays
// valid for later use.
const Kind &kind(int k)
{
    // Ordered by DiagID like the two discharge diagnoses in kClaimsSql, so the first row here
    // comes from the same record as FirstDischargeDiagnosis.
    static const Kind k1{
        QStringLiteral("x.ICDCode"), QStringLiteral("Benevant.tbMedDiagnosis x"), QString(),
        QStringLiteral("x.DiagID"),  {{"PxID", 0, T}, {"ICDCode", 1, T}},         {}};
    // clang-format off
    static const Kind k2{
        QStringLiteral("x.RelatedOperation, x.RVSCode, x.DateOfOperation, x.Laterality"),
        QStringLiteral("Benevant.tbMedDiagnosis x"),
        QString(),
        QStringLiteral("x.DiagID"),
        {{"PxID", 0, T},
         {"RelatedProcedure", 1, T},
         {"RVSCode", 2, T},
         {"ProcedureDate", 3, D},
         {"Laterality", 4, T}},
        {}};
    // clang-format on
    // clang-format off
    static const Kind k3{
        QStringLiteral("COALESCE(NULLIF(x.VLDANumber, ''), m.VLDAAccreditationNo), "
                       "COALESCE(m.LastName, x.DocName), m.FirstName, m.MiddleName, "
                       "x.PatientPF, x.DatePerformed"),
        QStringLiteral("Benevant.tbMedDoctors x LEFT JOIN Build_File.tbcoDoctor m "
                       "ON m.DoctorID = x.DocCode"),
        // One row per doctor of the claim: a line without a doctor is no professional.
        QStringLiteral("TRIM(COALESCE(x.DocCode, '')) <> ''"),
        QStringLiteral("x.DocType, x.LineNo"),
        {{"PxID", 0, T},
         {"DoctorAccreCode", 1, T},
         {"Doctorlastname", 2, T},
         {"DoctorFirstName", 3, T},
         {"DoctorMiddleName", 4, T},
         {"WithCoPay", -1, T},
         {"DoctorCoPay", 5, A},
         {"DoctorSignDate", 6, D}},
        [](const QVector<QVariant> &in, QVector<QVariant> &out) {
            // The two fives mean different things: in[5] is x.PatientPF, while out[5] is
            // WithCoPay, the sixth entry of the list. A patient's fee of 500.00 gives "Y", one of
            // 0.00 gives "N".
            out[5] =
                db::Money::fromVariant(in[5]).isZero() ? QStringLiteral("N") : QStringLiteral("Y");
        }};
    // clang-format on
    // clang-format off
    static const Kind k4{
        QStringLiteral("x.FirstICDRVS, x.SecondICDRVS, k1.Code, k1.Amount, k2.Code, k2.Amount"),
        QStringLiteral("Benevant.tbMedActual x LEFT JOIN Benevant.tbmedpackage_New k1 ON "
                       "k1.PackageID = x.PackageID LEFT JOIN Benevant.tbmedpackage_New k2 ON "
                       "k2.PackageID = x.PackageIDSecondary"),
        QStringLiteral("x.PackageID > 1"),
        QStringLiteral("x.IDNum"),
        {{"PxID", 0, T},
         {"ACRICDCode1", -1, T},
         {"ACRRVSCode1", -1, T},
         {"ACRICDCode2", -1, T},
         {"ACRRVSCode2", -1, T},
         {"ACRCaseRateCode1", 3, T},
         {"ACRCaseRateAmount1", 4, A},
         {"ACRCaseRateCode2", 5, T},
         {"ACRCaseRateAmount2", 6, A}},
        [](const QVector<QVariant> &in, QVector<QVariant> &out) {
            // FirstICDRVS goes to ACRICDCode1 or ACRRVSCode1, at output positions 1 and 2.
            splitCode(in, 1, out, 1, 2);
            // SecondICDRVS goes to the second pair, at positions 3 and 4. Moving an entry in the
            // list above means changing these numbers too.
            splitCode(in, 2, out, 3, 4);
        }};
    // clang-format on
    // clang-format off
    static const Kind k6{
        QStringLiteral("x.PurchaseDate, x.DrugCode, x.PNDFCode, x.GenericName, x.BrandName, "
                       "x.Preparation, x.Quantity"),
        QStringLiteral("Benevant.tbMedDrugsPurchased x"),
        QString(),
        QStringLiteral("x.LineNo"),
        {{"PxID", 0, T},
         {"PurchaseDate", 1, D},
         {"DrugCode", 2, T},
         {"PNDFCode", 3, T},
         {"GenericName", 4, T},
         {"BrandName", 5, T},
         {"Preparation", 6, T},
         {"DRGQuantity", 7, A}},
        {}};
    // clang-format on
    switch (k) {
    case 1:
        return k1;
    // Reads the same table as kind 1 without a condition, so a diagnosis without a procedure also
    // gives a row here.
    case 2:
        return k2;
    // A doctor code that the doctor table does not know still gives a row, with DocName in the
    // last name column and null first and middle names.
    case 3:
        return k3;
    // Gives no row for a claim whose PackageID is null or 1. The second case rate's code and
    // amount are null when no secondary package matches.
    case 4:
        return k4;
    // The quantity passes through the amount form, so it is delivered as a plain decimal.
    case 6:
        return k6;
    default:
        break;
    }
    // Reached for every number without a case, 5 included, so an unknown kind is an error and not
    // an empty result.
    throw db::DbError(QStringLiteral("MedicRep_PatientXML_Multiple"),
                      QStringLiteral("There is no detail kind %1.").arg(k));
}

int kindOf(const QVariant &v, const QString &source)
{
    bool ok = false;
    // " 3 " is read as 3; an empty or missing value and a text such as "3a" end in the error
    // below. Whether the kind exists is left to kind().
    const int k = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw db::DbError(source, QStringLiteral("The detail kind is not a number."));
    return k;
}

// The key is an admission number when staged is false and an employee code when it is true. Both
// forms contain exactly one question mark, so the same single value is bound in either case.
db::ResultSet details(db::Connection &c, int k, bool staged, const QString &key,
                      const QString &source)
{
    // Fetched first, so an unknown kind throws before any statement is run.
    const Kind &d = kind(k);
    QString sql = QStringLiteral("SELECT x.IDNum, ") + d.select + QStringLiteral(" FROM ") + d.from;
    // The joins follow the kind's own tables, so no kind may use the aliases p and s itself. WHERE
    // 1 = 1 gives both forms a WHERE to which the kind's condition can be added with AND.
    if (staged)
        sql += QStringLiteral(" JOIN Benevant.tbMedPatient p ON p.IDNum = x.IDNum "
                              "JOIN Benevant.tbmed_dumpXMLTransmittal s ON s.TransmittalNum = "
                              "p.TransmittalNum AND s.UserID = ? WHERE 1 = 1");
    else
        sql += QStringLiteral(" WHERE x.IDNum = ?");
    if (!d.where.isEmpty())
        sql += QStringLiteral(" AND ") + d.where;
    // In the staged form the admission number comes first, which keeps the rows of one claim
    // together; within a claim the order is the same as in the single form.
    sql +=
        QStringLiteral(" ORDER BY ") + (staged ? QStringLiteral("x.IDNum, ") : QString()) + d.order;
    return shape(c.query(sql, {key}, source), d.outs, d.derive);
}

} // namespace

// The claim's rows of one detail kind ("1" diagnosis codes, "2" procedures, "3" doctors,
// "4" case rates, "6" drugs bought): PxID, kind.
BENEVANT_PROCEDURE("Benevant..MedicRep_PatientXML_Multiple", 2)
{
    db::ProcResult r;
    // The admission number is the key here; a claim without rows of the kind gives an empty
    // result.
    r.rows = details(conn, kindOf(args.value(1), source), false,
                     transmittalsql::text(args.value(0)), source);
    return r;
}

// The same rows for every claim of an employee's staged set at once, by claim (PxID) and in
// each claim's order: EmployeeCode, kind.
BENEVANT_PROCEDURE("Benevant..MedicRep_PatientXML_MultipleStaged", 2)
{
    db::ProcResult r;
    // The employee code is the key here. A staged claim without rows of this kind does not appear,
    // so a reader has to match by PxID and not by position.
    r.rows = details(conn, kindOf(args.value(1), source), true, transmittalsql::text(args.value(0)),
                     source);
    return r;
}

// The file number of the employee's staged set for a transmittal date: EmployeeCode,
// transmittal date "mm/dd/yyyy". One row, column LoadXMLNum_ALL.
BENEVANT_PROCEDURE("Benevant..Medic_GetXMLNum", 2)
{
    // Limits the number to claims of this day. MedicRep_PatientXML_NEW sets no day, so the two can
    // differ when the transmittal's claims carry different dates.
    const QDate day =
        db::date::requireDate(args.value(1), source, QStringLiteral("the transmittal date"));
    db::ProcResult r;
    // The one row is there even when no claim matches; it then holds "1".
    r.rows =
        db::ResultSet({QStringLiteral("LoadXMLNum_ALL")},
                      {{eclaimssql::xmlNumber(conn, transmittalsql::text(args.value(0)), day)}});
    return r;
}
