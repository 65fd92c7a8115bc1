#pragma once

// What the electronic-claims procedures share: the forms in which the document carries
// values (dates m/d/yyyy without leading zeros, times h:mm:ss AM, amounts as plain
// decimals), and the file number of a clerk's staged set.

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"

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

// The absent date as the document carries it.
inline QString absentDate() { return QStringLiteral("1/1/1900"); }

// The records' two empty dates (the zero date 12/30/1899 and 01/01/1900) are no day a clerk
// entered: the document carries them as its absent date.
inline bool isEmptyDate(const QDate &d)
{
    return d == db::date::zeroDate() || d == db::date::sentinel1900();
}

// A date read from the record as m/d/yyyy; a blank text as the empty text. A text that reads
// as no date is delivered as typed, so the export can name it to the clerk (it writes no
// file while one is left: eclaims::datesToCorrect).
inline QVariant date(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    const auto p = db::date::partsOf(v);
    if (!p) {
        const QString typed = v.toString();
        return typed.trimmed().isEmpty() ? QString() : typed;
    }
    if (isEmptyDate(p->date))
        return absentDate();
    return p->date.toString(QStringLiteral("M/d/yyyy"));
}

// The time of a date; none for an empty date, which holds no time anybody entered.
inline QVariant time(const QVariant &v)
{
    const auto p = db::date::partsOf(v);
    if (!p || isEmptyDate(p->date))
        return {};
    return db::text::clockSeconds(p->time);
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
