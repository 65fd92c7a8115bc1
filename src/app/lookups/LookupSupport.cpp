/*
 * Picks in-patient or out-patient table names and turns query values into dates and text.
 */
#include "app/lookups/LookupSupport.h"

#include "platform/db/DateText.h"

namespace app::lookups {

QString AdmissionTable(bool inPatient)
{
    return inPatient ? QStringLiteral("Patient_Data.tbPatient")
                     : QStringLiteral("Patient_Data.tbOutPatient");
}

QString BillTable(bool inPatient)
{
    return inPatient ? QStringLiteral("Billing.tbBillDailyBill")
                     : QStringLiteral("Billing.tbBillOPDailyOut");
}

std::optional<QDateTime> DateOf(const db::ResultSet &rs, const QString &column)
{
    return db::date::fromVariant(rs.value(column));
}

// Keeps up to 15 significant digits without trailing zeros; from 1e15 upwards the text turns to
// exponent form.
QString NumberText(double v) { return QString::number(v, 'g', 15); }

} // namespace app::lookups
