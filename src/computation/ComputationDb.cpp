/*
 * Reads and writes what the computation windows need about a claim: the admission, the earlier
 * computation, case rates, doctors' fees and report totals. Reads turn result rows into plain
 * structures, with an empty result becoming a default value or no value. A save logs the attempt,
 * stops at an endorsed account, and otherwise writes the claim, its answers, the statement of
 * account and the doctors in one transaction. The free functions and the savesteps helpers take
 * the connection as a parameter, so they work without a ComputationDb object. Their order inside a
 * save matters, because later steps rely on rows written or cleared by earlier ones.
 */
#include "computation/ComputationDb.h"

#include "app/ClientRules.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/BillingLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

#include <QHash>

namespace computation {

namespace {

// Passed along with the direct SQL statements of this class. isEndorsed and writeDoctors use it
// too, whoever calls them, while helpers with a source parameter take the caller's.
const QString kSource = QStringLiteral("computation");

// The columns packageOf reads by name, under the alias p that the queries must give the package
// table. A new field has to be added in both places.
QString packageColumns()
{
    return QStringLiteral(
        "p.PackageID, p.Code, p.Package, p.Amount, p.PF, p.MedRoomBoard, p.HCIPercentage, "
        "p.PFPercentage, p.IsAllowSlashing, p.isZBenefit, p.canMultiple");
}

// Reads the row the result set currently stands on, so callers check for an empty result or step
// through the rows first.
CaseRatePackage packageOf(const db::ResultSet &rs)
{
    CaseRatePackage p;
    p.packageId = rs.text(QStringLiteral("PackageID"), QStringLiteral("1"));
    p.code = rs.text(QStringLiteral("Code"));
    p.name = rs.text(QStringLiteral("Package"), QStringLiteral("1"));
    p.amount = rs.money(QStringLiteral("Amount"));
    p.pf = rs.money(QStringLiteral("PF"));
    p.medRoomBoard = rs.money(QStringLiteral("MedRoomBoard"));
    // A percentage that does not convert to a ratio becomes a default one instead of failing the
    // whole package.
    p.hciPercentage =
        db::Ratio::fromVariant(rs.value(QStringLiteral("HCIPercentage"))).value_or(db::Ratio());
    p.pfPercentage =
        db::Ratio::fromVariant(rs.value(QStringLiteral("PFPercentage"))).value_or(db::Ratio());
    p.allowSlashing = rs.text(QStringLiteral("IsAllowSlashing"));
    p.zBenefit = rs.text(QStringLiteral("isZBenefit"), QStringLiteral("0"));
    p.canMultiple = rs.flag(QStringLiteral("canMultiple"));
    return p;
}

QString amountText(const QVariant &v) { return db::text::trimmed(Money::fromVariant(v)); }

// Reads by position, not by name: package, code, package name, description, hospital share,
// professional fee, then the multiple flag. Each query or procedure handed to it must deliver its
// columns in that order, or the list shows values under the wrong headings.
QVector<CaseRateRow> rowsOf(const db::ResultSet &rs)
{
    QVector<CaseRateRow> rows;
    for (const auto &r : rs.rows())
        rows.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                        amountText(r[4]), amountText(r[5]), r[6].toInt() != 0});
    return rows;
}

} // namespace

AdmissionHeader ComputationDb::admission(const QString &idNum)
{
    AdmissionHeader h;
    const QString id = idNum.trimmed();
    // One statement covers in-patients and out-patients, so the number is bound twice, once for
    // each half of the union.
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT IDNum, HospNum, AdmDate, DcrDate, AccountNum FROM "
                                 "Patient_Data.tbPatient WHERE IDNum = ? "
                                 "UNION ALL SELECT IDNum, HospNum, AdmDate, DcrDate, AccountNum "
                                 "FROM Patient_Data.tbOutPatient "
                                 "WHERE IDNum = ?"),
                  {id, id}, kSource);
    // The header goes back with found still unset, and the name lookup is not made for an unknown
    // number.
    if (rs.isEmpty())
        return h;
    h.found = true;
    h.idNum = rs.text(QStringLiteral("IDNum"));
    h.hospNum = rs.text(QStringLiteral("HospNum"));
    h.account = rs.text(QStringLiteral("AccountNum"));
    h.admitted = rs.dateTime(QStringLiteral("AdmDate"));
    // The discharge date is set only when the column holds one, so a patient not yet discharged
    // keeps the field's default.
    if (!rs.isNull(QStringLiteral("DcrDate")))
        h.discharged = rs.dateTime(QStringLiteral("DcrDate"));
    h.patientName = app::lookups::GetPatientFullName(m_c, id);
    return h;
}

void ComputationDb::prepareActualCharges(const QString &idNum, const QString &employeeCode)
{
    const QString id = idNum.trimmed();
    // One row for this admission and user is enough to count as prepared. Existing rows are
    // therefore kept as they are; calling this again does not refresh them.
    const bool prepared =
        !m_c.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedTempActual "
                                  "WHERE IDNum = ? AND UserID = ? LIMIT 1"),
                   {id, employeeCode}, kSource)
             .isEmpty();
    if (prepared)
        return;
    // The form of the number decides the procedure, the same test by which patientAccountTable
    // tells in-patients from out-patients.
    m_c.call(db::isNumericIDNum(id) ? QStringLiteral("Benevant..Medic_AutoComputeCharges")
                                    : QStringLiteral("Benevant..Medic_AutoComputeChargesOP"),
             {id, employeeCode});
}

// A claim never computed comes back with exists unset and the other fields at their defaults, so
// callers look at exists before using the amounts.
SavedComputation ComputationDb::saved(const QString &idNum)
{
    SavedComputation s;
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT FirstICDRVS, SecondICDRVS, FirstMultiplier, "
                                 "SecondMultiplier, isPTB, isMaximize, "
                                 "isCataract, UserID, MedRoomBoard, MedDrug, MedOthers, MedOR, "
                                 "ActualRoomBoard, ActualDrugs, "
                                 "ActualXrayLabOthers, ActualOR, RUV, RVSCode FROM "
                                 "Benevant.tbMedActual WHERE IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return s;
    s.exists = true;
    s.firstCode = rs.text(QStringLiteral("FirstICDRVS"), QStringLiteral("1"));
    s.secondCode = rs.text(QStringLiteral("SecondICDRVS"), QStringLiteral("1"));
    // The multipliers stay variants, so a null in the database remains distinguishable from a
    // number.
    s.firstMultiplier = rs.value(QStringLiteral("FirstMultiplier"));
    s.secondMultiplier = rs.value(QStringLiteral("SecondMultiplier"));
    s.isPTB = rs.text(QStringLiteral("isPTB"), QStringLiteral("Y"));
    s.isMaximize = rs.flag(QStringLiteral("isMaximize"));
    s.isCataract = rs.flag(QStringLiteral("isCataract"));
    s.userID = rs.text(QStringLiteral("UserID"));
    // The two lists run in parallel: index 0 is room and board, 1 drugs, 2 others, 3 operating
    // room. save writes its amounts in the same order, so a change here must be made there too.
    const char *claim[] = {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"};
    const char *actual[] = {"ActualRoomBoard", "ActualDrugs", "ActualXrayLabOthers", "ActualOR"};
    for (size_t k = 0; k < 4; ++k) {
        s.claim[k] = rs.money(QLatin1String(claim[k]));
        s.actual[k] = rs.money(QLatin1String(actual[k]));
    }
    s.ruv = rs.money(QStringLiteral("RUV"));
    s.rvsCode = rs.text(QStringLiteral("RVSCode"));
    return s;
}

// No value means the procedure returned no row; a row with blank columns still gives a value
// holding empty texts.
std::optional<MemberCaseType> ComputationDb::memberCaseType(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetMemberCaseType"), {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return MemberCaseType{rs.text(QStringLiteral("CaseType")).trimmed(),
                          rs.text(QStringLiteral("CMNumber")).trimmed(),
                          rs.text(QStringLiteral("OperationType")).trimmed()};
}

QString ComputationDb::caseTypeLetter(const QString &idNum)
{
    const db::ResultSet rs = m_c.callQuery(QStringLiteral("Benevant..Medic_GetCaseType"), {idNum});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("CaseType")).trimmed();
}

QVector<DoctorLine> ComputationDb::doctorLines(const QString &idNum)
{
    QVector<DoctorLine> lines;
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetDoctorPF"), {idNum.trimmed()});
    // The columns are taken by position. The two fees become plain amount texts, the form a grid
    // cell holds, and the save steps turn such texts back into amounts with cellAmountOrZero.
    for (const auto &r : rs.rows())
        lines.push_back({r[0].toString(), r[1].toString(),
                         db::text::plain(Money::fromVariant(r[2])),
                         db::text::plain(Money::fromVariant(r[3])), r[4].toString()});
    return lines;
}

std::optional<AutomaticRuv> ComputationDb::automaticRuv(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetAutomaticRUVPoint"), {idNum});
    if (rs.isEmpty())
        return std::nullopt;
    return AutomaticRuv{rs.text(QStringLiteral("code")), rs.text(QStringLiteral("Unit"))};
}

// No row gives zero, so the caller cannot tell an unknown RUV from one whose amount is zero.
Money ComputationDb::ruvAmount(const QString &ruvText)
{
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetNewRVUPts"), {ruvText.trimmed()});
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

// Differs from ruvAmount in the procedure it asks and in sending the caption exactly as given,
// without trimming.
Money ComputationDb::shownRuvAmount(const QString &caption)
{
    const db::ResultSet rs = m_c.callQuery(QStringLiteral("Benevant..Medic_GetRVUPts"), {caption});
    return rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
}

std::optional<BillingDates> ComputationDb::billingDates(const QString &idNum)
{
    const db::ResultSet rs = m_c.callQuery(
        QStringLiteral("Benevant..Medic_GetBillingDateAndSysDate"), {idNum.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    // The billing date stays a variant so that a null remains visible to the caller, while the
    // server's date is read as a date and time.
    return BillingDates{rs.value(QStringLiteral("BillingDate")),
                        rs.dateTime(QStringLiteral("ServerDate"))};
}

bool ComputationDb::checkCompensable(const QString &idNum, const QString &employeeCode)
{
    // Only one of these two fixed names goes into the statement text; the admission and user are
    // bound as parameters. The check is per user, so rows another user prepared do not count.
    const QString table = app::lookups::GetPackageID(m_c, idNum)
                              ? QStringLiteral("Benevant.tbMedSOA")
                              : QStringLiteral("Benevant.Medic_DumpCompensable");
    return !m_c.query(QStringLiteral(
                          "SELECT 1 AS Found FROM %1 WHERE IDNum = ? AND UserID = ? LIMIT 1")
                          .arg(table),
                      {idNum.trimmed(), employeeCode}, kSource)
                .isEmpty();
}

int ComputationDb::otherConfinementCount(const QString &hospNum, const QString &idNum,
                                         const QDate &admitted)
{
    const db::ResultSet current =
        m_c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    // The reference date comes from the in-patient table alone, so an out-patient number ends here
    // with a count of zero.
    if (current.isEmpty())
        return 0;
    const QDate b = current.date(QStringLiteral("AdmDate"));
    // The admissions are found by hospital number and joined to their claims. The null tests and
    // the sum leave out claims without an insurer amount: four zeros do not count, 0 + 500 + 0 + 0
    // does.
    db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT p.AdmDate FROM Patient_Data.tbPatient p JOIN Benevant.tbMedActual a ON a.IDNum "
            "= p.IDNum "
            "WHERE p.HospNum = ? AND a.MedRoomBoard IS NOT NULL AND a.MedDrug IS NOT NULL "
            "AND a.MedOthers IS NOT NULL AND a.MedOR IS NOT NULL "
            "AND a.MedRoomBoard + a.MedDrug + a.MedOthers + a.MedOR > 0"),
        {hospNum}, kSource);
    int count = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QDate a = rs.date(QStringLiteral("AdmDate"));
        // Either test is enough. An admission 52 days before the current one counts even if it
        // fell in the previous year; one 132 days before counts only if it shares the year of the
        // given date. With an invalid given date the 90-day test decides alone.
        if ((admitted.isValid() && a.year() == admitted.year()) || a.daysTo(b) <= 90)
            ++count;
    }
    return count;
}

std::optional<int> ComputationDb::daysDiffer(const QString &hospNum, const QString &idNum)
{
    // The namespace has to be spelled out: inside this method the bare name would find the member
    // itself and not the free function that does the work.
    return computation::daysDiffer(m_c, QStringLiteral("Benevant..Medic_GetConfinedDaysDiffer"),
                                   hospNum, idNum);
}

db::ResultSet ComputationDb::benefitsList(const QString &hospNum, const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetBenefitsList"),
                         {hospNum, idNum.trimmed()});
}

QVector<CaseRatePackage> ComputationDb::activeCaseRates(bool secondList, int limit)
{
    // The second list adds the condition that the package is allowed as a second case. A limit of
    // zero or less leaves the LIMIT clause out, and the ordering by package makes a limited list
    // start at the lowest PackageID.
    db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT %1 FROM Benevant.tbmedpackage_New p WHERE p.Status = 1 AND p.isacr = 1%2 "
            "ORDER BY p.PackageID%3")
            .arg(packageColumns(),
                 secondList ? QStringLiteral(" AND p.isAllowSecondCR = 1") : QString(),
                 limit > 0 ? QStringLiteral(" LIMIT %1").arg(limit) : QString()),
        {}, kSource);
    QVector<CaseRatePackage> out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back(packageOf(rs));
    return out;
}

// The code may be the package's own, a diagnosis code or a procedure code that belongs to it.
// Inactive packages and those not marked as case rates are not found by any of the three ways.
std::optional<CaseRatePackage> ComputationDb::caseRateByCode(const QString &code)
{
    const QString c = code.trimmed();
    // The server's case-rate procedures find a code the same way.
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT %1 FROM Benevant.tbmedpackage_New p WHERE p.Status = 1 AND p.isacr "
                       "= 1 AND (p.Code = ? "
                       "OR p.PackageID IN (SELECT m.PackageID FROM Benevant.tbMed_MedicalCaseRates "
                       "m WHERE m.ICDCode = ?) "
                       "OR p.PackageID IN (SELECT r.PackageID FROM Benevant.tbMed_Procedures r "
                       "WHERE r.RVSCode = ?)) "
                       "ORDER BY CASE WHEN p.Code = ? THEN 0 ELSE 1 END, p.PackageID LIMIT 1")
            .arg(packageColumns()),
        {c, c, c, c}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    return packageOf(rs);
}

Money ComputationDb::caseRateAmount(int index, const QString &firstCode, const QString &secondCode,
                                    int firstMultiplier, int secondMultiplier)
{
    // Index 0 asks for the first case, and any other index for the second. The second procedure
    // gets a fixed "1" and 1 in place of the first case's code and multiplier, so those two
    // arguments do not affect its result.
    const db::ResultSet rs =
        index == 0
            ? m_c.callQuery(QStringLiteral("Benevant..Medic_CaseRateComputation_New"),
                            {firstCode.trimmed(), firstMultiplier})
            : m_c.callQuery(QStringLiteral("Benevant..Medic_CaseRateComputation_New_SecondCase"),
                            {QStringLiteral("1"), secondCode.trimmed(), 1, secondMultiplier});
    if (rs.isEmpty())
        return Money();
    // Each part is rounded to two decimals before it is added, as the grid's totals function does,
    // so the sum equals that of the amounts as shown to the cent.
    Money sum;
    for (const char *col : {"MedRoomBoard", "MedDrugs", "MedOthers", "MedOR"})
        sum += rs.money(QLatin1String(col)).rounded(2);
    return sum;
}

QVector<CaseRateRow> ComputationDb::caseRateList(bool second)
{
    QVector<CaseRateRow> rows;
    // At most 200 packages are listed. The shares are worked out for a multiplier of 1, so a
    // multiplier chosen later is not reflected in these rows.
    for (const CaseRatePackage &p : activeCaseRates(second, 200)) {
        const CaseRateShares s = second ? secondCaseRateShares(p, 1) : firstCaseRateShares(p, 1);
        // The name is given twice because a row carries both a package name and a description, and
        // a package listed by itself has no separate description.
        rows.push_back({p.packageId, p.code, p.name, p.name, s.hospital.toPlainText(),
                        s.pf.toPlainText(), p.canMultiple});
    }
    return rows;
}

// Three routes lead to the same row layout: the newer procedures for all search types, one older
// procedure for descriptions, and SQL built here for older searches by code.
QVector<CaseRateRow> ComputationDb::searchCaseRates(const QString &text, SearchType type,
                                                    bool second, bool newSearching)
{
    // The trailing percent sign makes this a starts-with pattern for the procedures. The SQL route
    // further down does not use it and binds its own prefix parameters.
    const QString pattern = text.trimmed() + QLatin1Char('%');
    // The table is indexed by the numeric value of the search type, then by first or second list.
    // The enumerators must therefore keep the order description, diagnosis code, procedure code; a
    // reordered or added one would pick the wrong entry or run past the table. The older
    // description procedure is the same for both lists.
    if (newSearching || type == SearchType::Description) {
        // clang-format off
        static const char *const procs[3][2] = {
            {"Benevant..Medic_SearchNewCase_Description_FirstCase", "Benevant..Medic_SearchNewCase_Description_SecondCase"},
            {"Benevant..Medic_SearchICD_FirstCate_ICD", "Benevant..Medic_SearchICD_SecondCate_ICD"},
            {"Benevant..Medic_SearchICD_FirstCate_RVS", "Benevant..Medic_SearchICD_SecondCate_RVS"}};
        // clang-format on
        const QString proc = newSearching
                                 ? QLatin1String(procs[int(type)][second ? 1 : 0])
                                 : QStringLiteral("Benevant..Medic_SearchNewCase_Description");
        return rowsOf(m_c.callQuery(proc, {pattern}));
    }
    // The older searches read the package list joined with the codes it covers.
    const QString shares =
        second
            ? QStringLiteral(
                  "CASE WHEN COALESCE(p.HCIPercentage, 0) = 100 THEN COALESCE(p.MedRoomBoard, 0) "
                  "ELSE COALESCE(p.Amount, 0) * COALESCE(p.HCIPercentage, 0) / 100 END AS "
                  "Hospital, "
                  "CASE WHEN COALESCE(p.PFPercentage, 0) = 100 THEN COALESCE(p.PF, 0) "
                  "ELSE COALESCE(p.Amount, 0) * COALESCE(p.PFPercentage, 0) / 100 END AS PF")
            : QStringLiteral(
                  "COALESCE(p.Amount, 0) - COALESCE(p.PF, 0) AS Hospital, COALESCE(p.PF, 0) AS PF");
    const QString filter = second ? QStringLiteral(" AND p.isAllowSecondCR = 1") : QString();
    // Description searches have already returned, so whatever is not a diagnosis code search is
    // handled as a procedure code search.
    const bool icd = type == SearchType::IcdCode;
    // Both statements alias their columns to the order rowsOf expects. For the second list a
    // hospital percentage of 100 takes MedRoomBoard as it stands, otherwise 70 percent of 10,000
    // gives 7,000; for the first list the hospital share is the amount less the professional fee.
    const QString sql =
        icd ? QStringLiteral(
                  "SELECT p.PackageID, m.ICDCode, p.Package, m.Description, %1, p.canMultiple "
                  "FROM Benevant.tbMed_MedicalCaseRates m JOIN Benevant.tbMedPackage p ON "
                  "p.PackageID = "
                  "m.PackageID WHERE p.Status = 1 AND p.isACR = 1%2 AND %3 ORDER BY p.PackageID, "
                  "m.ICDCode")
                  .arg(shares, filter, db::search::prefixRange(QStringLiteral("m.ICDCode")))
            : QStringLiteral(
                  "SELECT p.PackageID, r.RVSCode, p.Package, p.Package AS Description, %1, "
                  "p.canMultiple "
                  "FROM Benevant.tbMed_Procedures r JOIN Benevant.tbMedPackage p ON p.PackageID = "
                  "r.PackageID WHERE p.Status = 1 AND p.isACR = 1%2 AND %3 ORDER BY p.PackageID, "
                  "r.RVSCode")
                  .arg(shares, filter, db::search::prefixRange(QStringLiteral("r.RVSCode")));
    // The prefix range contains the only placeholders in the statement, so these parameters must
    // come from the matching helper. The typed code is upper-cased, so "j18" searches as "J18".
    db::Params params;
    db::search::addPrefix(params, text.trimmed().toUpper());
    return rowsOf(m_c.query(sql, params, kSource));
}

// Judges by a single row, the first non-compensable one by position and then item. Without such a
// row the answer is false, whatever nullDistributed says; that argument only decides for a row
// whose flag is null.
bool distributedFlag(db::Connection &c, const QString &idNum, bool nullDistributed,
                     const QString &source)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT isDistribute FROM Benevant.Medic_Compensable WHERE IDNum = ? AND "
                       "isCompensable = 0 "
                       "AND Position IN ('2', '3', '4') ORDER BY Position, ItemID LIMIT 1"),
        {idNum.trimmed()}, source);
    return !rs.isEmpty() && rs.flag(QStringLiteral("isDistribute"), nullDistributed);
}

bool ComputationDb::isDistributed(const QString &idNum)
{
    return distributedFlag(m_c, idNum, false, kSource);
}

// The dump and its doctor lines go in one transaction, so that dumpTotals finds charges and fees
// belonging to the same computation.
void ComputationDb::saveTentativeDump(const InPatientSave &s, bool qrvExtras)
{
    db::Transaction tx(m_c);
    QVariantList args = {s.idNum, s.hospNum};
    // The procedure takes its arguments by position: the whole bill column, then the insurer's,
    // then the patient's, each in grid row order.
    for (const auto *column : {&s.actualHB, &s.claim, &s.patient})
        for (const Money &m : *column)
            args << money(m);
    args << s.employeeCode << s.caseCode << s.rvsCode << money(s.ruv);
    m_c.call(QStringLiteral("Benevant..Medic_InsertDumpActual"), args);
    // Has to follow the procedure call, because it only updates and needs the dump row to be
    // there.
    if (qrvExtras)
        m_c.execute(QStringLiteral("UPDATE Benevant.Medic_DumpActual SET MemberType = ?, "
                                   "isMaximize = ? WHERE IDNum = ?"),
                    {s.memberType, s.maximize ? 1 : 0, s.idNum.trimmed()}, kSource);
    // The fees as the grid shows them go with the dump (which dropped the user's earlier ones).
    const QString id = s.idNum.trimmed();
    // dumpTotals looks the rows up by the trimmed user as well, so the fees must be stored under
    // the trimmed form.
    const QString user = s.employeeCode.trimmed();
    int line = 0;
    for (const DoctorLine &d : s.doctors) {
        if (d.code.trimmed().isEmpty())
            continue;
        // A line without a role yet is dumped with an empty role, never a null one.
        const QString tag = d.tag.trimmed().isNull() ? QStringLiteral("") : d.tag.trimmed();
        // The number is raised only for lines actually written: with the second of three lines
        // blank, the others are stored as 1 and 2, without a gap.
        m_c.execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_DumpDoctorPF (IDNum, UserID, LineNo, DocCode, DocTag, "
                "ActualPF, BenevantPF) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {id, user, ++line, d.code.trimmed(), tag, money(cellAmountOrZero(d.actual)),
             money(cellAmountOrZero(d.insurer))},
            kSource);
    }
    tx.commit();
}

// Returns one of two fixed table names, which callers put straight into their SQL, since a table
// name cannot be bound as a parameter.
QString patientAccountTable(const QString &idNum)
{
    return db::isNumericIDNum(idNum.trimmed()) ? QStringLiteral("Patient_Data.tbPatient")
                                               : QStringLiteral("Patient_Data.tbOutPatient");
}

bool isEndorsed(db::Connection &c, const QString &idNum)
{
    const QString id = idNum.trimmed();
    const db::ResultSet account =
        c.query(QStringLiteral("SELECT InvoiceNumber, isAdjust FROM %1 WHERE IDNum = ?")
                    .arg(patientAccountTable(id)),
                {id}, kSource);
    // Endorsed means that the account exists, has an invoice number and is explicitly not being
    // adjusted. A null isAdjust counts as not endorsed, which is why the null test stands before
    // the flag is read.
    return !account.isEmpty() &&
           !account.text(QStringLiteral("InvoiceNumber")).trimmed().isEmpty() &&
           !account.isNull(QStringLiteral("isAdjust")) && !account.flag(QStringLiteral("isAdjust"));
}

// Writes the claim in one transaction after the endorsement check. The steps build on each other:
// the claim row must exist before the answers update it, and the old doctor lines must be gone
// before the new ones are added.
SaveOutcome ComputationDb::save(const InPatientSave &s)
{
    const QString id = s.idNum.trimmed();
    // Stands before the transaction begins, so the log entry is not part of what is committed or
    // undone with the claim, and a refused attempt is still logged.
    if (savesteps::loggedButEndorsed(m_c, id, s.employeeCode, s.remark))
        return SaveOutcome::Endorsed;

    db::Transaction tx(m_c);
    const bool exists =
        !m_c.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {id}, kSource)
             .isEmpty();
    // A bare row is inserted for a new claim, so that the one UPDATE below serves both first and
    // repeated computations.
    if (!exists)
        m_c.execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum) VALUES (?)"), {id},
                    kSource);
    // The parameters are positional and must follow the SET list exactly: bill amounts, insurer
    // amounts, the other fields, and the admission number last for the WHERE. A column added to
    // the statement needs its value at the same place here.
    db::Params p;
    for (const auto *column : {&s.actualHB, &s.claim})
        for (const Money &m : *column)
            p.add(money(m));
    p.add(s.hospNum)
        .add(s.employeeCode)
        .add(m_c.serverNow())
        .add(money(s.ruv))
        .add(s.rvsCode)
        .add(s.hospitalClaim);
    p.add(s.ptbYes ? QStringLiteral("Y") : QStringLiteral("N")).add(s.cataract ? 1 : 0);
    // toInt gives 0 for a blank or non-numeric text, so a claim without a second package is stored
    // with 0, not null.
    p.add(s.packageId.trimmed().toInt()).add(s.packageIdSecondary.trimmed().toInt());
    p.add(s.firstMultiplier).add(s.secondMultiplier).add(s.firstCode).add(s.secondCode);
    p.add(money(s.firstAmount)).add(money(s.secondAmount));
    p.add(id);
    m_c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedActual SET ActualRoomBoard = ?, ActualDrugs = ?, "
            "ActualXrayLabOthers = ?, ActualOR = ?, MedRoomBoard = ?, MedDrug = ?, MedOthers = ?, "
            "MedOR = ?, HospNum = ?, UserID = ?, DateComputed = ?, RUV = ?, RVSCode = ?, "
            "HospitalClaim = ?, isPTB = ?, isCataract = ?, PackageID = ?, PackageIDSecondary = ?, "
            "FirstMultiplier = ?, SecondMultiplier = ?, FirstICDRVS = ?, SecondICDRVS = ?, "
            "FirstICDRVSAmount = ?, SecondICDRVSAmount = ? WHERE IDNum = ?"),
        p, kSource);
    savesteps::writeAnswers(m_c, id, s, s.cmNumber.trimmed(), kSource);
    // Empties the claim's doctor lines; writeDoctors appends after the last stored line, so
    // without this a recomputation would keep the old doctors beside the new ones.
    savesteps::writeLateAndClearDoctors(m_c, id, s.late, kSource);
    if (s.slashing) {
        if (s.slashingForm3) {
            m_c.call(QStringLiteral("Benevant..Medic_SaveVLDASOA"), {id, s.employeeCode});
        } else {
            // The newer procedure is used only when the first non-compensable row is flagged as
            // distributed; a null flag counts as not distributed here.
            m_c.call(isDistributed(id) ? QStringLiteral("Benevant..Medic_SaveVLDASOANew")
                                       : QStringLiteral("Benevant..Medic_SaveVLDASOA"),
                     {id, s.employeeCode});
            // The compensable rows are removed after the statement of account was saved and before
            // the non-compensable part is computed again. The Form 3 branch does neither.
            m_c.execute(
                QStringLiteral(
                    "DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ? AND isCompensable = 1"),
                {id}, kSource);
            m_c.call(QStringLiteral("Benevant..Medic_AutoComputeNonCompensable"),
                     {id, s.employeeCode});
        }
    } else {
        savesteps::postHospitalClaim(m_c, id, s.employeeCode);
    }
    // Clears the adjusting flag, which has a lasting effect: once the account carries an invoice
    // number, isEndorsed answers true and the next save is refused until adjusting is opened
    // again.
    savesteps::closeAdjusting(m_c, id, kSource);
    savesteps::writeDoctors(m_c, id, s.employeeCode, s.doctors);
    tx.commit();
    return SaveOutcome::Saved;
}

db::ResultSet ComputationDb::rvsTree(int kind)
{
    return m_c.callQuery(QStringLiteral("Med_ListRVSTree"), {kind});
}

std::optional<Money> ComputationDb::rvsUnits(const QString &code)
{
    // A new unit takes precedence over the old one. No value is returned both for an unknown node
    // and for a node with neither unit, so a stored zero stays distinct from "none".
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT CASE WHEN NewUnit IS NULL THEN Unit ELSE NewUnit END AS "
                                 "Units FROM Benevant.tbMedRVS "
                                 "WHERE Node_Key = ?"),
                  {code}, kSource);
    if (rs.isEmpty() || rs.isNull(QStringLiteral("Units")))
        return std::nullopt;
    return rs.money(QStringLiteral("Units"));
}

db::ResultSet ComputationDb::rvsSearch(const QString &text)
{
    return m_c.callQuery(QStringLiteral("Medic_ListRVS"), {text});
}

// The text goes into the save as its remark, so it is composed beforehand, while the claim still
// names the user of the previous computation; save overwrites that user with the current one.
QString ComputationDb::saveRemark(const QString &idNum, const QString &employeeCode, bool refreshed)
{
    if (!app::lookups::HasActualRecord(m_c, idNum.trimmed()))
        return QStringLiteral("Computed!");
    const QString user = app::lookups::GetClaimUserID(m_c, idNum.trimmed());
    // Both sides are trimmed, so padding in a stored user code does not make a user's own
    // recomputation look like someone else's. The refreshed argument matters only in this case.
    if (user.trimmed() == employeeCode.trimmed())
        return QStringLiteral("Recompute ") +
               (refreshed ? QStringLiteral("with refreshing the Slashed Items")
                          : QStringLiteral("without refreshing the Slashed Items")) +
               QLatin1Char('!');
    return QStringLiteral("Recompute from the last computation of ") +
           app::lookups::GetUserName(m_c, user) + QLatin1Char('!');
}

ComputationDb::ReportTotals ComputationDb::reportTotals(const QString &idNum)
{
    ReportTotals t;
    const QString id = idNum.trimmed();
    claimTotals(m_c, id, t);
    const db::ResultSet room = m_c.query(
        QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"), {id},
        kSource);
    // The in-patient table is asked first and the out-patient table only when it has no row. An
    // out-patient has no room, so the fixed text ER stands in its place; a number found in neither
    // leaves both fields at their defaults.
    if (!room.isEmpty()) {
        t.hospNum = room.text(QStringLiteral("HospNum"));
        t.roomID = room.text(QStringLiteral("RoomID"));
    } else {
        const db::ResultSet visit = m_c.query(
            QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {id},
            kSource);
        if (!visit.isEmpty()) {
            t.hospNum = visit.text(QStringLiteral("HospNum"));
            t.roomID = QStringLiteral("ER");
        }
    }
    return t;
}

// Replaces the two totals in t with those of the user's dump and leaves the hospital number and
// room alone. It is the counterpart of claimTotals, which reads the totals of the claim.
void ComputationDb::dumpTotals(const QString &idNum, const QString &employeeCode, ReportTotals &t)
{
    const QString id = idNum.trimmed();
    const QString user = employeeCode.trimmed();
    // Each column has its own COALESCE, since one null operand would make the whole SQL sum null:
    // 1,000 + null + 500 + null counts as 1,500.
    const db::ResultSet charges = m_c.query(
        QStringLiteral(
            "SELECT COALESCE(MedRoomBoard, 0) + COALESCE(MedDrug, 0) + COALESCE(MedOthers, 0) "
            "+ COALESCE(MedOR, 0) AS Total FROM Benevant.Medic_DumpActual WHERE IDNum = ? AND "
            "UserID = ?"),
        {id, user}, kSource);
    const db::ResultSet fees =
        m_c.query(QStringLiteral("SELECT SUM(BenevantPF) AS Total FROM Benevant.Medic_DumpDoctorPF "
                                 "WHERE IDNum = ? AND UserID = ?"),
                  {id, user}, kSource);
    // Without a dump row the total is blanked, so a figure put there earlier by reportTotals does
    // not survive. A zero total is shown blank as well.
    t.totalDeduction = charges.isEmpty()
                           ? QString()
                           : db::text::groupedOrBlankIfZero(charges.money(QStringLiteral("Total")));
    t.totalPF = fees.isEmpty()
                    ? QString()
                    : db::text::groupedOrBlankIfZero(fees.money(QStringLiteral("Total")));
}

void claimTotals(db::Connection &c, const QString &id, ComputationDb::ReportTotals &t)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Benevant..Medic_GetDeductionAndPF"), {id});
    // Without a row t is left untouched, unlike dumpTotals, which blanks the totals it cannot
    // find.
    if (!rs.isEmpty()) {
        t.totalDeduction =
            db::text::groupedOrBlankIfZero(rs.money(QStringLiteral("TotalBenevant")));
        t.totalPF = db::text::groupedOrBlankIfZero(rs.money(QStringLiteral("TotalPF")));
    }
}

// Wraps the amount as a Money variant, so that it reaches the database layer with its own type and
// not as text or a floating-point number.
QVariant money(const Money &m) { return QVariant::fromValue(m); }

std::optional<int> daysDiffer(db::Connection &c, const QString &procedure, const QString &hospNum,
                              const QString &idNum)
{
    const db::ResultSet rs = c.callQuery(procedure, {hospNum, idNum.trimmed()});
    // Two kinds of nothing are kept apart: no row at all means 0 days, while a row with a null
    // difference gives no value. Callers must test for the latter before using the number.
    if (rs.isEmpty())
        return 0;
    if (rs.isNull(QStringLiteral("DaysDiffer")))
        return std::nullopt;
    return rs.integer(QStringLiteral("DaysDiffer"));
}

// Deletes by admission alone, so the work rows of all users of that admission go, not just those
// of the current one. Both deletions share one transaction, and the second is made only on
// request.
void clearDeductionWork(db::Connection &c, const QString &idNum, bool compensableToo,
                        const QString &source)
{
    const QString id = idNum.trimmed();
    db::Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"), {id},
              source);
    if (compensableToo)
        c.execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"), {id},
                  source);
    tx.commit();
}

namespace savesteps {

bool unpaidBill(db::Connection &c, const QString &id, bool package)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_ComputeAccounts"), {id.trimmed()});
    // A missing row is read as a zero amount and an empty account, so it ends in the test below
    // and counts as no unpaid bill.
    const Money amount = rs.isEmpty() ? Money() : rs.money(QStringLiteral("Amount"));
    const QString account = rs.isEmpty() ? QString() : rs.text(QStringLiteral("AccountNum"));
    // Package claims and bills of zero or less are never reported as unpaid. Only past this point
    // does the kind of account matter.
    if (package || amount <= Money())
        return false;
    // The client rule picks the test: either each account that is not a company's counts, or only
    // those whose account number has the numeric form.
    if (app::clients::unpaidBillChecksCompanyAccount())
        return !app::lookups::IsCompanyAccount(c, account);
    return db::isNumericIDNum(account.trimmed());
}

bool loggedButEndorsed(db::Connection &c, const QString &id, const QString &user,
                       const QString &remark)
{
    // The log is written before the question is asked, so the attempt is recorded whatever the
    // answer.
    c.call(QStringLiteral("Benevant..Medic_SaveComputedLog"), {id, user, remark});
    return isEndorsed(c, id);
}

void writeAnswers(db::Connection &c, const QString &id, const CaseRateSave &s,
                  const QString &cmNumber, const QString &source)
{
    // When the window does not store the maximize choice, the saved value stays as it is and is
    // not reset to 0. The statement only updates, so the claim row must already exist.
    if (s.storeMaximize)
        c.execute(QStringLiteral("UPDATE Benevant.tbMedActual SET isMaximize = ? WHERE IDNum = ?"),
                  {s.maximize ? 1 : 0, id}, source);
    c.call(QStringLiteral("Benevant..Medic_UpdateCaseType"), {id, s.caseCode});
    c.call(QStringLiteral("Benevant..Medic_UpdateMemberType"), {id, s.memberType});
    // Without a credit memo an earlier one is deleted; otherwise a recomputation that dropped the
    // memo would leave the old amounts on the claim.
    if (s.creditMemo)
        c.call(QStringLiteral("Benevant.dbo.Medic_SaveCM"),
               {id, money(s.creditMemoAmounts[0]), money(s.creditMemoAmounts[1]),
                money(s.creditMemoAmounts[2]), money(s.creditMemoAmounts[3]), cmNumber,
                s.employeeCode});
    else
        c.execute(QStringLiteral("DELETE FROM Benevant.tbMedCM WHERE IDNum = ?"), {id}, source);
}

// Belongs before the doctor steps: it leaves the claim without doctor lines, so those written
// afterwards are the complete set.
void writeLateAndClearDoctors(db::Connection &c, const QString &id, bool late,
                              const QString &source)
{
    c.call(QStringLiteral("Benevant..Medic_UpdateLateSubmission"),
           {id, late ? QStringLiteral("1") : QStringLiteral("0")});
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"), {id},
              source);
}

void postHospitalClaim(db::Connection &c, const QString &id, const QString &user)
{
    // The statement of account posts the hospital claim; without one it is posted alone.
    c.call(QStringLiteral("Benevant..Medic_PostHospitalClaim"), {id, user});
}

void closeAdjusting(db::Connection &c, const QString &id, const QString &source)
{
    c.execute(
        QStringLiteral("UPDATE %1 SET isAdjust = 0 WHERE IDNum = ?").arg(patientAccountTable(id)),
        {id}, source);
}

// Works in two parts: the claim's own doctor lines for each call, and the package lines only when
// package fees are given. It opens no transaction itself, so the caller must hold one to keep the
// deletions and insertions together.
void writeDoctors(db::Connection &c, const QString &id, const QString &user,
                  const QVector<DoctorLine> &doctors, const std::optional<PackageFees> &package)
{
    // Every filled line is stored, a doctor named on two lines on both.
    struct Stored
    {
        QString code, tag;
        Money actual, insurer;
    };
    QVector<Stored> lines;
    for (const DoctorLine &d : doctors) {
        const QString code = d.code.trimmed();
        if (!code.isEmpty())
            lines.push_back(
                {code, d.tag.trimmed(), cellAmountOrZero(d.actual), cellAmountOrZero(d.insurer)});
    }
    // Ends before any SQL is built, since an INSERT without value groups is not valid. The package
    // lines are not touched in this case either.
    if (lines.isEmpty())
        return;
    // The same two statements for any number of doctors: the place after the claim's last
    // stored line, then every line at once.
    const int last = c.query(QStringLiteral("SELECT MAX(SortOrder) AS SortOrder FROM "
                                            "Benevant.tbMedActualDoctor WHERE IDNum = ?"),
                             {id}, kSource)
                         .integer(QStringLiteral("SortOrder"));
    QStringList rows;
    QVariantList values;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        rows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
        // Seven values for each group of seven placeholders, in the order of the column list
        // below. With a last stored position of 4, two new lines get 5 and 6.
        values << id << last + 1 + int(k) << lines[k].code << lines[k].tag << money(lines[k].actual)
               << money(lines[k].insurer) << user.trimmed();
    }
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, "
                             "DoctorID, DocType, ActualPF, BenevantPF, UserID) VALUES ") +
                  rows.join(QStringLiteral(", ")),
              db::Params(values), kSource);
    if (!package)
        return;
    // Each doctor's package line makes way for the one written now; the package keeps one
    // line a doctor, the last of the grid's.
    QHash<QString, qsizetype> lastOf;
    // Inserting an existing key replaces its value, so each code ends up with its last index:
    // codes A, B, A give A 2 and B 1.
    for (qsizetype k = 0; k < lines.size(); ++k)
        lastOf.insert(lines[k].code, k);
    QStringList marks, packageRows;
    // Starts with the admission number because the DELETE's first placeholder is IDNum; the doctor
    // codes follow, one for each mark.
    QVariantList codes{id}, packageValues;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const Stored &l = lines[k];
        // Skips the earlier lines of a repeated doctor. With A, B, A the line at index 0 is passed
        // over, and B and the last A are written.
        if (lastOf.value(l.code) != k)
            continue;
        marks << QStringLiteral("?");
        codes << l.code;
        packageRows << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        packageValues << id << l.code << l.tag << money(l.actual) << money(l.insurer)
                      << money(package->total) << money(package->first) << money(package->second)
                      << user.trimmed();
    }
    // Must come before the insertion, or it would remove the new lines too. Package lines of
    // doctors no longer in the grid are not in the list and remain.
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor_Package WHERE IDNum = ? "
                             "AND DoctorID IN (%1)")
                  .arg(marks.join(QStringLiteral(", "))),
              db::Params(codes), kSource);
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor_Package (IDNum, DoctorID, "
                             "DocType, ActualPF, BenevantPF, TotalPF, FirstCasePF, SecondCasePF, "
                             "UserID) VALUES ") +
                  packageRows.join(QStringLiteral(", ")),
              db::Params(packageValues), kSource);
}

// The variant of writeDoctors that leaves storing to procedures, with two calls for each line that
// has a doctor's code. It writes no package lines, and it also relies on the caller for a
// transaction.
void writeDoctorsLineByLine(db::Connection &c, const QString &id, const QString &user,
                            const QVector<DoctorLine> &doctors)
{
    for (const DoctorLine &d : doctors) {
        const QString code = d.code.trimmed();
        if (code.isEmpty())
            continue;
        const QVariant actual = money(cellAmountOrZero(d.actual));
        // The two procedures take their amounts differently: this one wants the insurer's share
        // third and the actual fee last, the next one just the actual fee. The role is passed as
        // typed, without trimming.
        c.call(QStringLiteral("Benevant..Medic_SaveDoctorPF"),
               {id, code, money(cellAmountOrZero(d.insurer)), user, d.tag, actual});
        c.call(QStringLiteral("Benevant..Medic_SaveActualDoctorPF"), {id, code, actual, user});
    }
}

} // namespace savesteps

} // namespace computation
