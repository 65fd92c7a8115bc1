/*
 * Reads single facts about an admission's claim from its header, its computation record and its
 * compensable items. Most functions go through claimColumn, which fetches one column by admission
 * number, and add their own rule for a missing row or an empty value. Those rules differ: flags
 * read as false, case rates as "1" and texts as "". GetPTBFlag and GetClaimUserID also write to
 * the shared Results(), so a later call for another claim replaces what they left there.
 */
#include "app/lookups/ClaimLookups.h"

#include "platform/db/Connection.h"

namespace app::lookups {

namespace {

QString source(const char *name)
{
    return QStringLiteral("ClaimLookups.%1").arg(QLatin1String(name));
}

// Table and column names cannot be bound, so they are placed in the SQL text and must be fixed
// names from this file, not user input. The result set goes back unread, and the caller must check
// for an empty one before reading the column.
db::ResultSet claimColumn(db::Connection &c, const QString &table, const QString &column,
                          const QString &idNum, const char *name)
{
    // The admission number is bound trimmed: one read with a trailing blank is the same claim.
    return c.query(QStringLiteral("SELECT %1 FROM %2 WHERE IDNum = ?").arg(column, table),
                   {idNum.trimmed()}, source(name));
}

// A missing computation record and an empty code both give "1", so callers cannot tell the two
// apart.
QString caseRate(db::Connection &c, const QString &column, const QString &idNum, const char *name)
{
    const db::ResultSet rs =
        claimColumn(c, QStringLiteral("Benevant.tbMedActual"), column, idNum, name);
    const QString code = rs.isEmpty() ? QString() : rs.text(column);
    return code.isEmpty() ? QStringLiteral("1") : code;
}

// An admission without a claim header reads the same as a flag that is off.
bool claimFlag(db::Connection &c, const QString &column, const QString &idNum, const char *name)
{
    const db::ResultSet rs =
        claimColumn(c, QStringLiteral("Benevant.tbMedPatient"), column, idNum, name);
    return !rs.isEmpty() && rs.flag(column);
}

} // namespace

// The return value says that the answer is missing, so true means there is still something to ask.
// The answer itself travels through Results().
bool GetPTBFlag(db::Connection &c, const QString &IDNum)
{
    LookupResults &r = Results();
    // Cleared before the query, so the answer of a previous claim does not survive when this one
    // has none or the query fails.
    r.PTBAnswer.clear();
    const db::ResultSet rs = claimColumn(c, QStringLiteral("Benevant.tbMedActual"),
                                         QStringLiteral("isPTB"), IDNum, "GetPTBFlag");
    const QString answer = rs.isEmpty() ? QString() : rs.text(QStringLiteral("isPTB"));
    if (answer.isEmpty())
        return true;
    // Only an exact "N" counts as no; any other stored text is reported as "Y".
    r.PTBAnswer = answer == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
    return false;
}

QString GetClaimUserID(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs = claimColumn(c, QStringLiteral("Benevant.tbMedActual"),
                                         QStringLiteral("UserID"), IDNum, "GetClaimUserID");
    // Written on every completed lookup, also when no record exists, so the shared value matches
    // the claim asked about last.
    Results().ClaimUserID = rs.isEmpty() ? QString() : rs.text(QStringLiteral("UserID"));
    return Results().ClaimUserID;
}

bool IsCashMeds(db::Connection &c, const QString &IDNum)
{
    return claimFlag(c, QStringLiteral("isCashMeds"), IDNum.trimmed(), "IsCashMeds");
}

// Without a non-compensable item at one of the two positions the answer is false, the same as for
// an item whose flag is off.
bool IsSlashingDistributed(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT isDistribute FROM Benevant.Medic_Compensable "
                               "WHERE IDNum = ? AND isCompensable = 0 AND Position IN ('2', '3') "
                               "LIMIT 1"),
                {IDNum.trimmed()}, source("IsSlashingDistributed"));
    return !rs.isEmpty() && rs.flag(QStringLiteral("isDistribute"));
}

// Only the presence of a row matters, hence the constant in the SELECT. A null istagrth does not
// equal 1, so such a claim is not counted.
bool AnyReturnedClaims(db::Connection &c)
{
    return !c.query(QStringLiteral(
                        "SELECT 1 AS Found FROM Benevant.tbMedPatient WHERE istagrth = 1 LIMIT 1"),
                    {}, QStringLiteral("AnyReturnedClaims"))
                .isEmpty();
}

// A claim counts as transmitted once TransDate holds something. The value is also tested as text,
// so a blank one is treated like a null one.
bool IsTransmitted(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        claimColumn(c, QStringLiteral("Benevant.tbMedPatient"), QStringLiteral("TransDate"),
                    IDNum.trimmed(), "IsTransmitted");
    return !rs.isEmpty() && !rs.isNull(QStringLiteral("TransDate")) &&
           !rs.value(QStringLiteral("TransDate")).toString().trimmed().isEmpty();
}

QString GetFirstCaseRate(db::Connection &c, const QString &IDNum)
{
    return caseRate(c, QStringLiteral("FirstICDRVS"), IDNum, "GetFirstCaseRate");
}

QString GetSecondCaseRate(db::Connection &c, const QString &IDNum)
{
    return caseRate(c, QStringLiteral("SecondICDRVS"), IDNum, "GetSecondCaseRate");
}

bool IsForm2Printed(db::Connection &c, const QString &IDNum)
{
    return claimFlag(c, QStringLiteral("isForm2Printed"), IDNum, "IsForm2Printed");
}

bool GetPackageID(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs = claimColumn(c, QStringLiteral("Benevant.tbMedActual"),
                                         QStringLiteral("PackageID"), IDNum, "GetPackageID");
    // The fallback of 1 lies just below the limit, so it reads as no package: 1 gives false, 2
    // gives true.
    return !rs.isEmpty() && rs.integer(QStringLiteral("PackageID"), 1) > 1;
}

// The LEFT JOIN keeps the computation's row when no package matches its code, which leaves Package
// null and gives "NONE". An inner join would return no row there, and that case could not be told
// from an admission without a computation.
QString GetPackageDescription(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT k.Package FROM Benevant.tbMedActual a "
                               "LEFT JOIN Benevant.tbMedPackage k ON k.PackageID = a.PackageID "
                               "WHERE a.IDNum = ?"),
                {IDNum.trimmed()}, source("GetPackageDescription"));
    if (rs.isEmpty())
        return QString();
    return rs.isNull(QStringLiteral("Package")) ? QStringLiteral("NONE")
                                                : rs.text(QStringLiteral("Package"));
}

// An admission without a claim header gives "", not an error.
QString GetTrackingNumber(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        claimColumn(c, QStringLiteral("Benevant.tbMedPatient"), QStringLiteral("TrackingNumber"),
                    IDNum, "GetTrackingNumber");
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TrackingNumber"));
}

} // namespace app::lookups
