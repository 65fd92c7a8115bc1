/*
 * Gathers the values that the printing commands need and returns them as text or small structs,
 * leaving the shared lookup results untouched. Missing rows become empty texts instead of errors,
 * so a caller that must tell "absent" from "blank" cannot do so from these values alone.
 */
#include "app/lookups/ClaimPrintLookups.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"

namespace app::lookups {

namespace {

// The null test comes before the money conversion, so a null total prints as blank. A zero total
// also ends up blank through the formatting call.
QString totalText(const db::ResultSet &rs, const QString &column)
{
    if (rs.isEmpty() || rs.isNull(column))
        return QString();
    return db::text::groupedOrBlankIfZero(rs.money(column));
}

} // namespace

HospitalNumberAndRoom GetHospitalNumberAndRoom(db::Connection &c, const QString &IDNum)
{
    const QString id = IDNum.trimmed();
    HospitalNumberAndRoom out;
    // The form of the number alone picks the table; a number not found in one is not looked for in
    // the other.
    if (db::isNumericIDNum(id)) {
        const db::ResultSet rs = c.query(
            QStringLiteral("SELECT HospNum, RoomID FROM Patient_Data.tbPatient WHERE IDNum = ?"),
            {id}, QStringLiteral("GetHospitalNumberAndRoom"));
        if (!rs.isEmpty()) {
            out.HospNum = rs.text(QStringLiteral("HospNum"));
            out.RoomID = rs.text(QStringLiteral("RoomID"));
        }
    } else {
        const db::ResultSet rs =
            c.query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                    {id}, QStringLiteral("GetHospitalNumberAndRoom"));
        if (!rs.isEmpty()) {
            out.HospNum = rs.text(QStringLiteral("HospNum"));
            // Set only when the visit exists, so an unknown out-patient number leaves both fields
            // empty.
            out.RoomID = QStringLiteral("OPD");
        }
    }
    return out;
}

DeductionAndPFTexts GetDeductionAndPFTexts(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet totals = c.callQuery(QStringLiteral("Medic_GetDeductionAndPF"), {IDNum});
    // The values fill the struct by position: TotalBenevant becomes TotalDeduction and TotalPF
    // stays TotalPF. Reordering the struct's fields would swap them without a compile error.
    return {totalText(totals, QStringLiteral("TotalBenevant")),
            totalText(totals, QStringLiteral("TotalPF"))};
}

QString GetStoredPTB(db::Connection &c, const QString &IDNum)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT isPTB FROM Benevant.tbMedActual WHERE IDNum = ?"), {IDNum},
                QStringLiteral("GetStoredPTB"));
    if (rs.isEmpty())
        return QString();
    return rs.text(QStringLiteral("isPTB"), QStringLiteral("Y"));
}

QStringList GetMemberTypeNames(db::Connection &c)
{
    QStringList out;
    db::ResultSet rs = c.query(QStringLiteral("SELECT Name FROM Benevant.tbMedType ORDER BY code"),
                               {}, QStringLiteral("GetMemberTypeNames"));
    // Reading moves the result's cursor, which is why `rs` is not const here.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("Name"));
    return out;
}

} // namespace app::lookups
