/*
 * Reads and changes the status details of one admission or claim. Reads return an empty optional
 * when the row does not exist, which keeps "not there" apart from "there with every flag off". The
 * treatment flags live in the in-patient or the out-patient table, so reading and storing them
 * need the same `outPatient` value to reach the same row. Admission numbers are bound as given,
 * without trimming.
 */
#include "app/lookups/ClaimStatusLookups.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace app::lookups {

namespace {

// Shared by the read and the update so that both address the same table. It returns one of two
// fixed names, so no caller's text enters the SQL through it.
QString visitTable(bool outPatient)
{
    return outPatient ? QStringLiteral("Patient_Data.tbOutPatient")
                      : QStringLiteral("Patient_Data.tbPatient");
}

} // namespace

std::optional<TreatmentFlags> treatmentFlags(db::Connection &c, const QString &idNum,
                                             bool outPatient)
{
    // COALESCE turns a flag that was never set into 0. The aliases keep the plain column names, by
    // which the flags are read below.
    const db::ResultSet rs = c.query(
        QStringLiteral("SELECT COALESCE(IsHemodialysis, 0) AS IsHemodialysis, COALESCE(IsChemo, 0) "
                       "AS IsChemo, "
                       "COALESCE(IsRadiotherapy, 0) AS IsRadiotherapy FROM %1 WHERE IDNum = ?")
            .arg(visitTable(outPatient)),
        {idNum}, QStringLiteral("treatment flags"));
    if (rs.isEmpty())
        return std::nullopt;
    return TreatmentFlags{rs.flag(QStringLiteral("IsHemodialysis")),
                          rs.flag(QStringLiteral("IsChemo")),
                          rs.flag(QStringLiteral("IsRadiotherapy"))};
}

void setTreatmentFlag(db::Connection &c, const QString &idNum, bool outPatient,
                      const QString &column, bool on)
{
    // The column name goes into the text, so only the three flags are taken.
    static const QStringList allowed = {QStringLiteral("IsChemo"), QStringLiteral("IsHemodialysis"),
                                        QStringLiteral("IsRadiotherapy")};
    // The check must come before the SQL is built. The comparison is case-sensitive, so "ischemo"
    // stores nothing and raises no error.
    if (!allowed.contains(column))
        return;
    c.execute(
        QStringLiteral("UPDATE %1 SET %2 = ? WHERE IDNum = ?").arg(visitTable(outPatient), column),
        {on ? 1 : 0, idNum}, QStringLiteral("treatment flag"));
}

std::optional<ClaimTransmittal> claimTransmittal(db::Connection &c, const QString &idNum)
{
    // The LEFT JOIN keeps the claim when its TransUserID matches no employee; the names then come
    // back as "" and the date and flags are still read.
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT p.TransDate, COALESCE(e.LastName, '') AS LastName, COALESCE(e.FirstName, '') "
            "AS FirstName, "
            "COALESCE(p.PaymentDenied, 0) AS PaymentDenied, COALESCE(p.istagrth, 0) AS istagrth "
            "FROM Benevant.tbMedPatient p LEFT JOIN Password.tbpasswordmaster e "
            "ON e.EmployeeID = p.TransUserID WHERE p.IDNum = ?"),
        {idNum}, QStringLiteral("transmitted by"));
    if (rs.isEmpty())
        return std::nullopt;
    ClaimTransmittal t;
    // A null date leaves the optional empty, so callers can tell a claim not yet transmitted from
    // one with a date.
    if (!rs.isNull(QStringLiteral("TransDate")))
        t.transDate = rs.date(QStringLiteral("TransDate"));
    t.lastName = rs.text(QStringLiteral("LastName"));
    t.firstName = rs.text(QStringLiteral("FirstName"));
    t.denied = rs.flag(QStringLiteral("PaymentDenied"));
    t.returned = rs.flag(QStringLiteral("istagrth"));
    return t;
}

void deleteDirectFiling(db::Connection &c, const QString &idNum)
{
    c.call(QStringLiteral("Benevant..Medic_DeleteDirectFiling"), {idNum});
}

} // namespace app::lookups
