/*
 * Looks up doctor details, hospital settings, operating-room rates by RUV band and the ceilings
 * for doctors' fees. Most functions return text, with "" when there is nothing to show, and share
 * three helpers for doctor columns, the settings row and the rate bands. GetDoctorBenevantPF and
 * LoadDoctorRates instead fill structs in the shared Results(). GetDoctorBenevantPF also depends
 * on State().CurrentIDNum, so the current admission must be set before it is called.
 */
#include "app/lookups/DoctorRateLookups.h"

#include "app/lookups/LookupSupport.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"

namespace app::lookups {

namespace {

QString source(const char *name)
{
    return QStringLiteral("DoctorRateLookups.%1").arg(QLatin1String(name));
}

// `column` is placed in the SQL text and also used to read the result, so it must be a plain
// column name fixed in this file. An unknown doctor gives "".
QString doctorColumn(db::Connection &c, const QString &column, const QString &doctorID,
                     const char *name)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT %1 FROM Build_File.tbcoDoctor WHERE DoctorID = ?").arg(column),
        {doctorID}, source(name));
    return rs.isEmpty() ? QString() : rs.text(column);
}

// A value of the hospital's settings row as text: "" without a row, `ifNull` when unset.
QString hospitalValue(db::Connection &c, const QString &column, const QString &ifNull,
                      const char *name)
{
    // The sort makes the choice repeatable: with several settings rows, the one with the lowest
    // HospitalID is used for every setting.
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT %1 FROM Benevant.tbMedHospital ORDER BY HospitalID LIMIT 1")
                    .arg(column),
                {}, source(name));
    if (rs.isEmpty())
        return QString();
    if (rs.isNull(column))
        return ifNull;
    return rs.value(column).toString();
}

// Finds the rate whose band contains the value, with both ends included: a band from 101 to 200
// holds 101, 150 and 200. `order` is SQL text that decides which band wins when several match, so
// it must be a fixed clause from this file.
QString bandRate(db::Connection &c, const QString &table, const QString &order, const QString &ruv,
                 const QString &type, const char *name)
{
    bool ok = false;
    const double value = ruv.trimmed().toDouble(&ok);
    if (!ok)
        return QString(); // no band holds a value that is not a number
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT RUVRate FROM %1 WHERE Type = ? AND FromRUV <= ? AND ToRUV >= ? %2 LIMIT 1")
            .arg(table, order),
        {type, value, value}, source(name));
    if (rs.isEmpty() || rs.isNull(QStringLiteral("RUVRate")))
        return QString();
    return rs.money(QStringLiteral("RUVRate")).toPlainText();
}

} // namespace

// Stores one doctor's fee under the asked role and renews the total. If the doctor has no line in
// that role, the first line by DocType and LineNo is used. The alias BenevanPF must stay the same
// as the name read below.
void GetDoctorBenevantPF(db::Connection &c, const QString &docCode, const QString &role)
{
    // A doctor with lines in several roles: the line of the asked role counts first.
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT COALESCE(BenevantPF, 0) AS BenevanPF FROM Benevant.tbMedDoctors "
                       "WHERE IDNum = ? AND DocCode = ? "
                       "ORDER BY CASE WHEN DocType = ? THEN 0 ELSE 1 END, DocType, LineNo "
                       "LIMIT 1"),
        {State().CurrentIDNum, docCode, role}, source("GetDoctorBenevantPF"));
    ClaimFormDoctorFees &fees = Results().ClaimFormFees;
    if (!rs.isEmpty()) {
        const db::Money fee = rs.money(QStringLiteral("BenevanPF"));
        // A role other than "P", "S" or "A" changes no fee; only the total is worked out again.
        if (role == QLatin1String("P"))
            fees.PhysicianPF = fee;
        else if (role == QLatin1String("S"))
            fees.SurgeonPF = fee;
        else if (role == QLatin1String("A"))
            fees.AnesthesiologistPF = fee;
    }
    // The other two fees are those left by earlier calls, so one call per role builds up the
    // total. From zero, a surgeon's 3000 gives 3000, and a physician's 1200 after it gives 4200.
    fees.TotalPF = fees.SurgeonPF + fees.PhysicianPF + fees.AnesthesiologistPF;
}

QString GetDoctorPMCC(db::Connection &c, const QString &doctorID)
{
    return doctorColumn(c, QStringLiteral("PMCC"), doctorID, "GetDoctorPMCC");
}

// An unknown doctor and a doctor without an expiry date both give "".
QString GetDoctorAccreditationExpiry(db::Connection &c, const QString &doctorID)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT AccreditationExpiry AS VLDAExpireDate FROM Build_File.tbcoDoctor "
                       "WHERE DoctorID = ?"),
        {doctorID}, source("GetDoctorAccreditationExpiry"));
    if (rs.isEmpty())
        return QString();
    const auto d = DateOf(rs, QStringLiteral("VLDAExpireDate"));
    return d ? db::text::general(*d) : QString();
}

QString GetDoctorClaimGroup(db::Connection &c, const QString &doctorID)
{
    return doctorColumn(c, QStringLiteral("VLDAClaimGroup"), doctorID.trimmed(),
                        "GetDoctorClaimGroup");
}

// The default "60" stands in for an unset column only; with no settings row at all the result is
// "", so callers that convert it to a number must allow for that.
QString GetDaysToPromptPFExpiry(db::Connection &c)
{
    return hospitalValue(c, QStringLiteral("DaysToPromptPFExpiry"), QStringLiteral("60"),
                         "GetDaysToPromptPFExpiry");
}

QString GetAuthorizedBeds(db::Connection &c)
{
    return hospitalValue(c, QStringLiteral("AuthorizedBeds"), QStringLiteral("300"),
                         "GetAuthorizedBeds");
}

// The default is empty here, so an unset value and a missing settings row look alike.
QString GetMSSD(db::Connection &c)
{
    return hospitalValue(c, QStringLiteral("MSSD"), QString(), "GetMSSD");
}

QString GetEmployeeInitial(db::Connection &c, const QString &employeeCode)
{
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT Initial FROM Password.tbpasswordmaster WHERE EmployeeID = ?"),
        {employeeCode.trimmed()}, source("GetEmployeeInitial"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Initial"));
}

QString GetORRate(db::Connection &c, const QString &ruv, const QString &type)
{
    return bandRate(c, QStringLiteral("Benevant.tbMedORRates"), QStringLiteral("ORDER BY FromRUV"),
                    ruv, type, "GetORRate");
}

QString GetNewORRate(db::Connection &c, const QString &ruv, const QString &type)
{
    // The newest rates first when several rate dates have the band.
    return bandRate(c, QStringLiteral("Benevant.tbMedNewORRates"),
                    QStringLiteral("ORDER BY AppliedDate DESC, FromRUV"), ruv, type,
                    "GetNewORRate");
}

// Finds the latest rate date on or before the given day and returns it in month-day-year form.
// Text that is not a date in that form gives "" before any query is run.
QString GetRatesAppliedDate(db::Connection &c, const QString &date)
{
    const auto day = db::date::fromMdy(date.trimmed());
    if (!day)
        return QString();
    // The bound is midnight of the following day, excluded, so that a rate date with a time of day
    // still counts. For March 15 the limit is March 16 at 00:00: a row stamped March 15 at 14:30
    // is found, one at March 16 at 00:00 is not.
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT DISTINCT AppliedDate FROM Benevant.tbMedNewRates "
                               "WHERE AppliedDate < ? ORDER BY AppliedDate DESC LIMIT 1"),
                {QDateTime(day->addDays(1), QTime(0, 0))}, source("GetRatesAppliedDate"));
    if (rs.isEmpty())
        return QString();
    const auto d = DateOf(rs, QStringLiteral("AppliedDate"));
    return d ? db::text::mdy(*d) : QString();
}

bool LoadDoctorRates(db::Connection &c, const QString &groupCode, const QString &caseType)
{
    DoctorRates &rates = Results().DoctorRateCeilings;
    // Reset before the query through the reference, so a group and case type without a row, or a
    // failing query, leaves default ceilings and not those of the previous doctor.
    rates = DoctorRates{};
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT MaxDailyVisit, DailyVisit, SurgeonBelow500, SurgeonUp500, "
                               "AnesBelow500, AnesUp500 FROM Benevant.tbMedDoctorRates "
                               "WHERE GroupCode = ? AND CaseType = ?"),
                {groupCode.trimmed(), caseType.trimmed()}, source("LoadDoctorRates"));
    // Callers should test the result: after false the ceilings hold defaults, not rates read from
    // the table.
    if (rs.isEmpty())
        return false;
    rates.MaxDailyVisit = rs.money(QStringLiteral("MaxDailyVisit"));
    rates.DailyVisit = rs.money(QStringLiteral("DailyVisit"));
    rates.SurgeonBelow500 = rs.money(QStringLiteral("SurgeonBelow500"));
    rates.SurgeonUp500 = rs.money(QStringLiteral("SurgeonUp500"));
    rates.AnesBelow500 = rs.money(QStringLiteral("AnesBelow500"));
    rates.AnesUp500 = rs.money(QStringLiteral("AnesUp500"));
    return true;
}

} // namespace app::lookups
