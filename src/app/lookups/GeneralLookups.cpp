/*
 * Answers questions about claims, admissions, bills, doctors and users by sending SQL or a stored
 * procedure call over the given connection and turning the result into a flag, text, number or
 * amount. Caller values travel as bound parameters; only table names and a fixed item list are
 * pasted into the SQL text. Each lookup picks its own answer for an empty result, such as "", "0",
 * 0 or false. Database errors pass to the caller as exceptions, except in IsClaimFiled, which
 * shows them and answers false. GetBirthDate also leaves its answer in the shared Results()
 * record.
 */
#include "app/lookups/GeneralLookups.h"

#include "app/lookups/ClaimLookups.h"
#include "app/lookups/LookupSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <cmath>
#include <exception>

namespace app::lookups {

namespace {

// Labels a statement with the lookup that sent it: "GetCFAmount" becomes
// "GeneralLookups.GetCFAmount".
QString source(const char *name)
{
    return QStringLiteral("GeneralLookups.%1").arg(QLatin1String(name));
}

// Tests only whether a row came back, never its content, so the callers select a constant and stop
// at LIMIT 1. An aggregate such as SUM without GROUP BY must not be passed here: it returns one
// row even when nothing matches, and the answer would be true.
bool anyRow(db::Connection &c, const QString &sql, const db::Params &params, const char *name)
{
    return !c.query(sql, params, source(name)).isEmpty();
}

void showFiledError(const std::exception &e)
{
    ui::Prompt::show(QStringLiteral("ERROR : ") + ui::errorText(e), QStringLiteral("Message"),
                     ui::Icon::Critical, ui::Buttons::Ok);
}

// "(" + quantity + suffix; a null sum leaves the quantity out.
QString quantityText(const db::ResultSet &rs, const QString &suffix)
{
    // The two callers select a SUM without GROUP BY, which yields a row even when no line matches.
    // No matching lines therefore arrive as a null sum and give "( bag/s)", while "0" is left for
    // a result without rows. A sum of 3 gives "(3 bag/s)".
    if (rs.isEmpty())
        return QStringLiteral("0");
    const QString quantity = rs.isNull(QStringLiteral("Quantity"))
                                 ? QString()
                                 : NumberText(rs.dbl(QStringLiteral("Quantity")));
    return QLatin1Char('(') + quantity + suffix;
}

} // namespace

// False stands for three cases: the claim is not filed, it has no row, or the query failed and the
// message was shown. A caller that must tell them apart cannot do so from the result.
bool IsClaimFiled(db::Connection &c, const QString &IDNum)
{
    try {
        const db::ResultSet rs = c.query(
            QStringLiteral("SELECT COALESCE(isFiled, 0) AS isFiled FROM Benevant.tbMedPatient "
                           "WHERE IDNum = ?"),
            {IDNum}, source("IsClaimFiled"));
        return !rs.isEmpty() && rs.flag(QStringLiteral("isFiled"));
    } catch (const std::exception &e) {
        showFiledError(e);
        return false;
    }
}

// Needs its own try because Db() is evaluated here, before the other overload is entered. A
// failing query is already caught and shown in there, so the user sees one message, not two.
bool IsClaimFiled(const QString &IDNum)
{
    try {
        return IsClaimFiled(Db(), IDNum);
    } catch (const std::exception &e) { // nobody logged in: no connection to ask
        showFiledError(e);
        return false;
    }
}

// A null tag and a missing claim both count as untagged. Unlike IsClaimFiled, a failing query
// throws to the caller.
bool IsTaggedRTH(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT COALESCE(isTagRTH, 0) AS isTagRTH FROM Benevant.tbMedPatient "
                       "WHERE IDNum = ?"),
        {IDNum}, source("IsTaggedRTH"));
    return !rs.isEmpty() && rs.integer(QStringLiteral("isTagRTH")) != 0;
}

// An empty text covers both no row from the procedure and a row whose date is null or unreadable.
QString GetTransmittalDate(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_PatientTagForTransmittal"), {IDNum});
    if (rs.isEmpty())
        return QString();
    const auto d = DateOf(rs, QStringLiteral("TransDate"));
    return d ? db::text::mdy(*d) : QString();
}

QString GetVLDAReceivedDate(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT VLDAReceived FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {IDNum}, source("GetVLDAReceivedDate"));
    if (rs.isEmpty())
        return QString();
    const auto d = DateOf(rs, QStringLiteral("VLDAReceived"));
    // DateOf also gives nothing for a value it cannot read, so such a date shows as "Not Yet" too.
    return d ? db::text::mdy(*d) : QStringLiteral("Not Yet");
}

// Trims the number before matching. A result of 0 may mean that the claim has no row.
int GetPatientDays(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT PatientDays FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {IDNum.trimmed()}, source("GetPatientDays"));
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("PatientDays"));
}

bool HasActualRecord(db::Connection &c, const QString &IDNum)
{
    return anyRow(
        c, QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedActual WHERE IDNum = ? LIMIT 1"),
        {IDNum}, "HasActualRecord");
}

bool HasCompensableDump(db::Connection &c, const QString &IDNum)
{
    return anyRow(
        c,
        QStringLiteral(
            "SELECT 1 AS Found FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? LIMIT 1"),
        {IDNum}, "HasCompensableDump");
}

// The two zero forms differ: "0" means no claim row and ".00" a row whose amount is zero, so code
// comparing the text must expect both.
QString GetActualOutside(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT ActualOutside FROM Benevant.tbMedClaim WHERE IDNum = ?"),
                {IDNum}, source("GetActualOutside"));
    return rs.isEmpty() ? QStringLiteral("0")
                        : db::text::dotted(rs.money(QStringLiteral("ActualOutside")));
}

// COUNT(DiagID) skips rows with a null DiagID. It returns a row even for a claim without
// diagnoses, so the usual "0" comes from the count itself.
QString GetDiagnosisCount(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT COUNT(DiagID) AS N FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"),
        {IDNum}, source("GetDiagnosisCount"));
    return rs.isEmpty() ? QStringLiteral("0") : QString::number(rs.integer64(QStringLiteral("N")));
}

QString GetBenevantCategory(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant.dbo.Medic_GetBenevantCategory"), {IDNum});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Category"));
}

// Amount and Tax are summed apart so that a null in one column does not lose the other. Lines of
// (100, null) and (50, 5) give 150 + 5 = 155; SUM(Amount + Tax) would skip the first line and give
// 55.
db::Money GetTotalPayment(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) + COALESCE(SUM(Tax), 0) AS Total "
                               "FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                {IDNum.trimmed()}, source("GetTotalPayment"));
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Total"));
}

QString GetTempActualTotal(db::Connection &c, const QString &IDNum, const QString &code,
                           const QString &employeeCode)
{
    db::ResultSet rs;
    if (code == QLatin1String("5")) {
        // Code "5" ignores employeeCode and takes the user from the claim, which costs a further
        // lookup and refreshes the shared ClaimUserID.
        const QString user = GetClaimUserID(c, IDNum);
        rs = c.callQuery(QStringLiteral("Benevant..Medic_GetTempActualAmounts"),
                         {code, IDNum, user});
    } else {
        rs = c.callQuery(QStringLiteral("Benevant..Medic_GetTempActualMedAmounts"),
                         {code, IDNum, employeeCode});
    }
    return rs.isEmpty() ? QString() : db::text::grouped(rs.money(QStringLiteral("Total")));
}

QString GetBirthDate(db::Connection &c, const QString &HospNum)
{
    LookupResults &r = Results();
    // Cleared before anything can return or throw, so a blank number, an unknown patient, an
    // unreadable date or a failing query leaves "" and not the previous patient's date.
    r.LastBirthDate.clear();
    if (HospNum.trimmed().isEmpty())
        return r.LastBirthDate;
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT BirthDate FROM Patient_Data.tbMaster WHERE HospNum = ?"),
                {HospNum}, source("GetBirthDate"));
    if (!rs.isEmpty())
        if (const auto d = DateOf(rs, QStringLiteral("BirthDate")))
            r.LastBirthDate = db::text::mdy(*d);
    return r.LastBirthDate;
}

// The database works out the age. The reference day is ServerDate from the application state, not
// this machine's clock, and must be set before the call.
QString GetPatientAge(db::Connection &c, const QString &birthDate)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Patient_Data.dbo.Fn_GetAge"),
                                         {birthDate, db::text::mdy(State().ServerDate)});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Age"));
}

// Reads the in-patient table only, so a number found just in tbOutPatient gives "0".
QString GetAccountNumber(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT AccountNum FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                {IDNum}, source("GetAccountNumber"));
    return rs.isEmpty() ? QStringLiteral("0") : rs.text(QStringLiteral("AccountNum"));
}

// Reads the out-patient table only. A null IsHemodialysis fails the "= 1" test and counts as no.
bool IsHemodialysisPatient(db::Connection &c, const QString &IDNum)
{
    return anyRow(c,
                  QStringLiteral("SELECT 1 AS Found FROM Patient_Data.tbOutPatient WHERE IDNum = ? "
                                 "AND IsHemodialysis = 1 "
                                 "LIMIT 1"),
                  {IDNum}, "IsHemodialysisPatient");
}

// Returns a label to display, not a flag. Null and empty ER numbers are both ruled out, so either
// one gives "".
QString GetERFlag(db::Connection &c, const QString &IDNum)
{
    return anyRow(c,
                  QStringLiteral("SELECT 1 AS Found FROM Patient_Data.tbOutPatient WHERE IDNum = ? "
                                 "AND ERNum IS NOT NULL AND ERNum <> '' LIMIT 1"),
                  {IDNum}, "GetERFlag")
               ? QStringLiteral("W/ ER")
               : QString();
}

int GetConfinementCount(db::Connection &c, const QString &HospNum, const QString &date, bool owwa)
{
    // A blank number is answered here without calling the procedure; the date is passed on as the
    // caller wrote it.
    if (HospNum.trimmed().isEmpty())
        return 0;
    const QString procedure =
        owwa ? QStringLiteral("Benevant..Medic_PatientCountConfinementNoticeOWWA")
             : QStringLiteral("Benevant..Medic_PatientCountConfinementNotice");
    const db::ResultSet rs = c.callQuery(procedure, {HospNum, date});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPeriod"));
}

// Same guard and result column as GetConfinementCount, but keyed by member number and with a
// single procedure.
int GetMemberConfinementCount(db::Connection &c, const QString &memberNumber, const QString &date)
{
    if (memberNumber.trimmed().isEmpty())
        return 0;
    const db::ResultSet rs = c.callQuery(
        QStringLiteral("Benevant..Medic_MemberCountConfinementNotice"), {memberNumber, date});
    return rs.isEmpty() ? 0 : rs.integer(QStringLiteral("CountPeriod"));
}

db::Money GetCFAmount(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT Amount FROM %1 WHERE IDNum = ? AND RevenueID = 'CF' LIMIT 1")
                    .arg(BillTable(db::isNumericIDNum(IDNum))),
                {IDNum}, source("GetCFAmount"));
    if (rs.isEmpty())
        return {};
    const db::Money m = rs.money(QStringLiteral("Amount"));
    // Drops the sign of the stored amount: both -1500 and 1500 return 1500. The amount is that of
    // one CF line, not a sum over several.
    return m < db::Money() ? -m : m;
}

bool HasEAECCharges(db::Connection &c, const QString &IDNum)
{
    return anyRow(
        c,
        QStringLiteral(
            "SELECT 1 AS Found FROM %1 WHERE IDNum = ? AND RevenueID IN ('EA', 'EC') LIMIT 1")
            .arg(BillTable(db::isNumericIDNum(IDNum))),
        {IDNum}, "HasEAECCharges");
}

// The BenevantType test in WHERE rejects bill lines without a matching exam, so only LB lines
// whose exam has type '2' are added up. Quantities 2 and 1 give "(3 bag/s)"; a null quantity adds
// 0.
QString GetBloodBagCount(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT SUM(COALESCE(b.Quantity, 0)) AS Quantity FROM %1 b "
                               "LEFT JOIN Build_File.tbCoLabExam l ON l.LabExamID = b.ItemID "
                               "WHERE b.IDNum = ? AND b.RevenueID = 'LB' AND l.BenevantType = '2'")
                    .arg(BillTable(db::isNumericIDNum(IDNum))),
                {IDNum}, source("GetBloodBagCount"));
    return quantityText(rs, QStringLiteral(" bag/s)"));
}

// Searches both bill tables whatever the form of the number, unlike the other charge lookups, so
// BillTable is not used. IDNum is bound twice, once for each half of the UNION, and arg() fills
// both %1 places with the same item list.
QString HasBloodComponent(db::Connection &c, const QString &IDNum)
{
    static const QString items = QStringLiteral(
        "('1938', '1939', '1937', '1936', '1935', '228', '229', '230', '234', '235')");
    return anyRow(c,
                  QStringLiteral(
                      "SELECT 1 AS Found FROM Billing.tbBillDailyBill WHERE IDNum = ? AND "
                      "RevenueID = 'LB' "
                      "AND ItemID IN %1 "
                      "UNION ALL SELECT 1 AS Found FROM Billing.tbBillOPDailyOut WHERE IDNum = ? "
                      "AND RevenueID = 'LB' AND ItemID IN %1 LIMIT 1")
                      .arg(items),
                  {IDNum, IDNum}, "HasBloodComponent")
               ? QStringLiteral("BLOOD COMPONENT")
               : QString();
}

// Only lines outside a package, with a blank status and without one of the four reference prefixes
// count. The COALESCE around RefNum matters: NULL NOT IN (...) is not true in SQL, so without it
// lines lacking a reference would drop out of the sum.
QString GetKidneySessionCount(db::Connection &c, const QString &IDNum)
{
    // A line's revenue code is its own without a location, else its location's; the
    // location is tested with EXISTS so a location of several revenue rows counts once.
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT SUM(s.Quantity) AS Quantity FROM Inventory.tbInvStockCard s "
                       "WHERE s.IDNum = ? AND s.PackageID IS NULL AND COALESCE(s.Status, '') = '' "
                       "AND SUBSTR(COALESCE(s.RefNum, ''), 1, 2) NOT IN ('OR', 'AS', 'CC', 'AC') "
                       "AND ((COALESCE(s.LocationID, '') = '' AND s.RevenueID = 'KS') "
                       "OR (COALESCE(s.LocationID, '') <> '' AND EXISTS (SELECT 1 FROM "
                       "Build_File.tbcoRevenueCode r "
                       "WHERE r.LocationID = s.LocationID AND r.RevenueID = 'KS')))"),
        {IDNum}, source("GetKidneySessionCount"));
    return quantityText(rs, QStringLiteral(" session/s)"));
}

// Makes one procedure call per doctor. GetDoctorFees suits a loop over an admission's doctors
// better, since it reads them all at once.
db::Money GetDoctorPF(db::Connection &c, const QString &IDNum, const QString &docCode, int mode)
{
    const QString procedure =
        mode == 1 ? QStringLiteral("Medic_GetPF") : QStringLiteral("Medic_GetBenevantPF");
    const db::ResultSet rs = c.callQuery(procedure, {IDNum, docCode});
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Amount"));
}

// Grouping on the trimmed code adds up all lines of a doctor, so "D1" and "D1 " share one entry
// and the insert below does not overwrite an earlier one. The keys are trimmed, so look up with a
// trimmed code. Null doctor codes are left out, and an admission without lines gives an empty
// hash.
QHash<QString, DoctorFees> GetDoctorFees(db::Connection &c, const QString &IDNum)
{
    db::ResultSet rs =
        c.query(QStringLiteral("SELECT TRIM(DoctorID) AS DocCode, COALESCE(SUM(ActualPF), 0) AS "
                               "Actual, COALESCE(SUM(BenevantPF), 0) AS Insurer FROM "
                               "Benevant.tbMedActualDoctor WHERE IDNum = TRIM(?) AND DoctorID IS "
                               "NOT NULL GROUP BY TRIM(DoctorID)"),
                {IDNum}, source("GetDoctorFees"));
    QHash<QString, DoctorFees> fees;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        fees.insert(rs.text(QStringLiteral("DocCode")),
                    {rs.money(QStringLiteral("Actual")), rs.money(QStringLiteral("Insurer"))});
    return fees;
}

QString GetUserName(db::Connection &c, const QString &employeeCode)
{
    const db::ResultSet rs = c.callQuery(QStringLiteral("Medic_GetUserName"), {employeeCode});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("UserName"));
}

// Only a row with Status 1 grants the right; a missing row and any other status both refuse it.
// The bound values follow the SQL, employee first, which is the reverse of the parameter order.
bool HasMenuRight(db::Connection &c, const QString &menuID, const QString &employeeCode)
{
    return anyRow(c,
                  QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedUserSetting "
                                 "WHERE EmployeeID = ? AND MenuID = ? AND Status = 1 LIMIT 1"),
                  {employeeCode.trimmed(), menuID}, "HasMenuRight");
}

QString GetReportDescription(db::Connection &c, const QString &reportID)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT COALESCE(Description, '0') AS Description, "
                               "COALESCE(Name, '0') AS Name FROM Benevant.tbReportsDescription "
                               "WHERE ReportID = ?"),
                {reportID}, source("GetReportDescription"));
    if (rs.isEmpty())
        return QStringLiteral("0");
    // A row with both columns null gives "0-0", which keeps it distinct from the "0" of an unknown
    // report.
    return rs.text(QStringLiteral("Description")) + QLatin1Char('-') +
           rs.text(QStringLiteral("Name"));
}

QString GetMembershipName(db::Connection &c, int code)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT Name FROM Benevant.tbMedType WHERE code = ?"), {code},
                source("GetMembershipName"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Name"));
}

// Any returned row means yes; its columns are not read.
bool IsHMOAccount(db::Connection &c, const QString &IDNum)
{
    return !c.callQuery(QStringLiteral("Benevant..Medic_CheckIfHMOAccount"), {IDNum.trimmed()})
                .isEmpty();
}

} // namespace app::lookups
