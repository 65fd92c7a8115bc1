#pragma once

// What the electronic-claims procedures share: the forms in which the document carries
// values (dates m/d/yyyy without leading zeros, times h:mm:ss AM, amounts as plain
// decimals), and the file number of a clerk's staged set.

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace eclaimssql {

// A null stays null; other values as their text.
inline QVariant text(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return v.toString();
}

inline QVariant date(const QVariant &v)
{
    const auto p = db::date::partsOf(v);
    if (!p)
        return text(v);
    return p->date.toString(QStringLiteral("M/d/yyyy"));
}

inline QVariant time(const QVariant &v)
{
    const auto p = db::date::partsOf(v);
    if (!p)
        return {};
    return p->time.toString(QStringLiteral("h:mm:ss AP"));
}

inline QVariant amount(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return db::Money::fromVariant(v).toPlainText();
}

// A 0/1 flag as the form's "Y"/"N"; null stays null.
inline QVariant yesNo(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return v.toInt() != 0 ? QStringLiteral("Y") : QStringLiteral("N");
}

// The file number of the employee's staged set: the hospital's six-digit prefix, the
// two-digit year, month and day of the transmittal date and the transmittal number as
// stored, from the first claim (by admission number) of the first staged transmittal (by
// number), of that day when `day` is given. "1" when there is no such claim.
QString xmlNumber(db::Connection &c, const QString &employee, const std::optional<QDate> &day);

} // namespace eclaimssql
