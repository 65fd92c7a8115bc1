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

QString MdyText(const QDateTime &d)
{
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

QString GeneralDateText(const QDateTime &d)
{
    if (!d.isValid())
        return QString();
    if (d.time() == QTime(0, 0))
        return MdyText(d);
    return MdyText(d) + QLatin1Char(' ') + d.time().toString(QStringLiteral("h:mm:ss AP"));
}

QString TimeText(const QDateTime &d)
{
    return d.isValid() ? d.time().toString(QStringLiteral("HH:mm:ss")) : QString();
}

QString PlainAmountText(db::Money m)
{
    QString s = m.format(QStringLiteral("#########0.00"));
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

QString NumberText(double v) { return QString::number(v, 'g', 15); }

} // namespace app::lookups
