/*
 * Answers single questions about an admission by running a query or procedure on the caller's
 * connection and turning the first row into a text, number or yes/no. The form of the admission
 * number often decides which table is asked, since in-patients and out-patients are stored apart.
 * The raw discharge date, the relationship and the package name are also left in the shared
 * Results() object, where the next call for another admission overwrites them. IsDateAfter, and
 * GetDischargeDate through it, also depend on State().CurrentIDNum. Nothing is caught here, so
 * database errors travel to the caller.
 */
#include "app/lookups/AdmissionLookups.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"

namespace app::lookups {

namespace {

const QString kSource = QStringLiteral("AdmissionLookups.%1");

// Builds the label passed with each direct query, for example "AdmissionLookups.GetOperationDate".
QString source(const char *name) { return kSource.arg(QLatin1String(name)); }

} // namespace

// Every lookup binds the admission number trimmed: a number read with a trailing blank is
// the same admission.

QString GetAdmissionDate(db::Connection &c, const QString &IDNumber)
{
    const QString IDNum = IDNumber.trimmed();
    QString sql;
    // Each branch yields a column called AdmDate, so the single read after the switch serves all
    // three tables. A new branch must keep that alias.
    switch (db::admissionKind(IDNum)) {
    case db::AdmissionKind::InPatient:
        sql = QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?");
        break;
    case db::AdmissionKind::OutPatient:
        sql = QStringLiteral("SELECT AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?");
        break;
    case db::AdmissionKind::Direct:
        // Only the claims database knows a direct filer; the claim keeps its admission date.
        sql = QStringLiteral(
            "SELECT AdmissionDate AS AdmDate FROM Benevant.tbMedPatient WHERE IDNum = ?");
        break;
    case db::AdmissionKind::None:
        return QString();
    }
    const db::ResultSet rs = c.query(sql, {IDNum}, source("GetAdmissionDate"));
    if (rs.isEmpty())
        return QString();
    // A row whose date cannot be read gives the same "" as no row.
    const auto d = DateOf(rs, QStringLiteral("AdmDate"));
    return d ? db::text::mdy(*d) : QString();
}

int GetAdmissionMemberType(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant..Medic_GetMemberType"), {IDNum.trimmed()});
    if (rs.isEmpty())
        return 1;
    const int type = rs.integer(QStringLiteral("MemberType"), 1);
    // Zero is folded into 1, so callers never receive 0; other codes pass unchanged.
    return type == 0 ? 1 : type;
}

bool IsDateAfter(const QDateTime &later, const QDateTime &reference)
{
    // The rule follows the claim in work, not the dates' own admission. With a reference of 05/10
    // 14:00 and a later value of 05/10 09:00, a numeric CurrentIDNum gives false; otherwise the
    // reference drops to 05/10 00:00 and the answer is true.
    if (db::isNumericIDNum(State().CurrentIDNum))
        return later > reference;
    return later >= QDateTime(reference.date(), QTime(0, 0));
}

QString GetDischargeDate(db::Connection &c, const QString &IDNumber)
{
    const QString IDNum = IDNumber.trimmed();
    // The table name cannot be a bound parameter, so it is put in with arg(); the admission number
    // itself stays bound.
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT AdmDate, DcrDate FROM %1 WHERE IDNum = ?")
                    .arg(AdmissionTable(db::isNumericIDNum(IDNum))),
                {IDNum}, source("GetDischargeDate"));
    if (rs.isEmpty())
        return QString();
    const auto adm = DateOf(rs, QStringLiteral("AdmDate"));
    const auto dcr = DateOf(rs, QStringLiteral("DcrDate"));
    // Both dates are needed for the comparison, so a discharge without a readable admission date
    // is reported as "".
    if (!adm || !dcr)
        return QString();
    // The table came from the number passed in, but the strictness of this test comes from
    // State().CurrentIDNum. The same admission can therefore give different answers while
    // different claims are in work.
    return IsDateAfter(*dcr, *adm) ? db::text::general(*dcr) : QString();
}

QString GetDischargeDateRaw(db::Connection &c, const QString &IDNumber)
{
    const QString IDNum = IDNumber.trimmed();
    LookupResults &r = Results();
    // Cleared before the query, so neither a missing row nor an exception leaves another
    // admission's date behind.
    r.DischargeDateRaw.clear();
    // Only the last character decides: "12345" goes to the in-patient table, "12345A" to the
    // out-patient one. The empty test must come first because back() needs a non-empty string; an
    // empty number counts as out-patient.
    const bool inPatient = !IDNum.isEmpty() && IDNum.back().isDigit();
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT DcrDate FROM %1 WHERE IDNum = ?").arg(AdmissionTable(inPatient)),
        {IDNum}, source("GetDischargeDateRaw"));
    // No comparison with the admission date is made here, so a discharge that GetDischargeDate
    // would reject is still returned.
    if (!rs.isEmpty())
        if (const auto dcr = DateOf(rs, QStringLiteral("DcrDate")))
            r.DischargeDateRaw = db::text::general(*dcr);
    return r.DischargeDateRaw;
}

QString GetAdmissionDateTime(db::Connection &c, const QString &IDNumber)
{
    const QString IDNum = IDNumber.trimmed();
    // Both tables are asked at once, whatever the number looks like. Source puts an in-patient row
    // ahead of an out-patient one, since UNION ALL alone promises no order; the number is bound
    // twice, once per placeholder.
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT AdmDate, 1 AS Source FROM Patient_Data.tbPatient WHERE IDNum = ? "
            "UNION ALL SELECT AdmDate, 2 AS Source FROM Patient_Data.tbOutPatient WHERE IDNum = ? "
            "ORDER BY Source"),
        {IDNum, IDNum}, source("GetAdmissionDateTime"));
    if (rs.isEmpty())
        return QString();
    const auto adm = DateOf(rs, QStringLiteral("AdmDate"));
    // Despite fetching the full date, only its time of day is returned.
    return adm ? db::text::time24(adm->time()) : QString();
}

QString GetAdmittingDiagnosis(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT AdmDiagnosis FROM Patient_Data.tbPatientHistory WHERE IDNum = ?"),
        {IDNum.trimmed()}, source("GetAdmittingDiagnosis"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("AdmDiagnosis"));
}

bool LoadPatientRelationship(db::Connection &c, const QString &IDNum, const QString &HospNum)
{
    LookupResults &r = Results();
    // Emptied first, so a false result or an exception never leaves the relationship of an earlier
    // admission.
    r.PatientRelationship.clear();
    const QString idNum = IDNum.trimmed();
    const QString hospNum = HospNum.trimmed();
    // The admission's own answer first: its relationship row, else what its stored claim
    // holds ("" the member himself). Only an admission that has neither borrows the newest
    // answer of the same patient's other admissions, and only with a hospital number.
    QString sql = QStringLiteral("SELECT Relationship, 1 AS Pick, CAST(NULL AS TIMESTAMP) AS "
                                 "AdmDate FROM Benevant.tbMedRelationship WHERE IDNum = ? "
                                 "UNION ALL "
                                 "SELECT Relationship, 2 AS Pick, CAST(NULL AS TIMESTAMP) AS "
                                 "AdmDate FROM Benevant.tbMedPatient "
                                 "WHERE IDNum = ? AND isClaimStored = 1 ");
    // Values are matched to the question marks by position: these two serve the first two selects,
    // and the third select's pair is added only together with its text.
    db::Params p{idNum, idNum};
    if (!hospNum.isEmpty()) {
        sql += QStringLiteral(
            "UNION ALL "
            "SELECT r.Relationship, 3 AS Pick, p.AdmDate FROM Benevant.tbMedMember m "
            "JOIN Benevant.tbMedRelationship r ON r.MemberNumber = m.MemberNumber "
            "JOIN Patient_Data.tbPatient p ON p.IDNum = r.IDNum "
            "WHERE p.HospNum = ? AND r.IDNum <> ? ");
        // Hospital number first, then the admission to leave out, in the order of the two
        // placeholders just appended.
        p.add(hospNum).add(idNum);
    }
    // Pick outranks the date. With a stored claim (Pick 2) and two other admissions from 2023 and
    // 2024 (Pick 3), the claim wins; without it, the 2024 row does. The first two selects carry a
    // null AdmDate merely to match the union's columns.
    sql += QStringLiteral("ORDER BY Pick, AdmDate DESC LIMIT 1");
    const db::ResultSet rs = c.query(sql, p, source("LoadPatientRelationship"));
    if (rs.isEmpty())
        return false;
    r.PatientRelationship = rs.text(QStringLiteral("Relationship"));
    // True means a row was found, even if its relationship is empty, so callers must use the
    // result and not the text to tell "the member himself" from "unknown".
    return true;
}

QString GetPackageName(db::Connection &c, const QString &IDNum)
{
    const QString idNum = IDNum.trimmed();
    // For in-patients the package id is read from tbPatient2, not from the tbPatient table that
    // holds the admission date.
    const QString table = db::isNumericIDNum(idNum) ? QStringLiteral("Patient_Data.tbPatient2")
                                                    : QStringLiteral("Patient_Data.tbOutPatient");
    // The left join keeps the admission's row even when its package id has no match in
    // tbMedPackage.
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT k.Package FROM %1 a "
                               "LEFT JOIN Benevant.tbMedPackage k ON k.PackageID = a.PackageID "
                               "WHERE a.IDNum = ?")
                    .arg(table),
                {idNum}, source("GetPackageName"));
    LookupResults &r = Results();
    // Both shared fields are written together after the query, so they agree with each other. If
    // the query throws, they still describe the previous admission.
    r.PackageNameText = rs.isEmpty() ? QString() : rs.text(QStringLiteral("Package"));
    r.HasPackage = !r.PackageNameText.isEmpty();
    return r.PackageNameText;
}

QString GetPatientFullName(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.callQuery(QStringLiteral("Benevant.dbo.funcGetFullName"), {IDNum.trimmed()});
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("PatientName"));
}

bool HasConfinementInOtherHospital(db::Connection &c, const QString &IDNum)
{
    // Any returned row means yes; what it contains is not looked at.
    return !c.callQuery(QStringLiteral("Benevant..Medic_ConfinementinOtherHospital"),
                        {IDNum.trimmed()})
                .isEmpty();
}

QString GetOperationDate(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT OperationDate FROM Station.tbNurseDischargeNotice WHERE IDNum = ?"),
        {IDNum.trimmed()}, source("GetOperationDate"));
    if (rs.isEmpty())
        return QString();
    const auto d = DateOf(rs, QStringLiteral("OperationDate"));
    return d ? db::text::mdy(*d) : QString();
}

bool HasOutDischarges(db::Connection &c, const QString &IDNum)
{
    // The constant column and LIMIT 1 make this a pure existence test that stops at the first row.
    return !c.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedicOutDischarges WHERE "
                                   "IDNum = ? LIMIT 1"),
                    {IDNum.trimmed()}, source("HasOutDischarges"))
                .isEmpty();
}

bool OpenOutDischarges(db::Connection &c, const QString &IDNum)
{
    // Gives exactly the answer of HasOutDischarges; no series is loaded or kept open.
    return HasOutDischarges(c, IDNum);
}

QString GetFirstOutDischarge(db::Connection &c, const QString &IDNum)
{
    // Asked first because MIN without GROUP BY returns one row even when nothing matches, so
    // isEmpty() below could not reveal a missing series.
    if (!HasOutDischarges(c, IDNum))
        return QString();
    // An undated row takes part as the current time: with 03/01 and an undated row the first date
    // is 03/01, while a series of undated rows alone gives now.
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT MIN(COALESCE(DateDischarges, {{NOW}})) AS FirstDate "
                               "FROM Benevant.tbMedicOutDischarges WHERE IDNum = ?"),
                {IDNum.trimmed()}, source("GetFirstOutDischarge"));
    if (rs.isEmpty())
        return QString();
    const auto d = DateOf(rs, QStringLiteral("FirstDate"));
    return d ? db::text::general(*d) : QString();
}

QString GetLastOutDischarge(db::Connection &c, const QString &IDNum)
{
    if (!HasOutDischarges(c, IDNum))
        return QString();
    // MAX skips nulls and no substitute is given here, so undated rows do not count. A series with
    // only undated rows has a null maximum, although GetFirstOutDischarge gives the current time
    // for it.
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT MAX(DateDischarges) AS LastDate FROM Benevant.tbMedicOutDischarges "
                       "WHERE IDNum = ?"),
        {IDNum.trimmed()}, source("GetLastOutDischarge"));
    if (rs.isEmpty())
        return QString();
    const auto d = DateOf(rs, QStringLiteral("LastDate"));
    return d ? db::text::general(*d) : QString();
}

} // namespace app::lookups
