/*
 * Turns a report value into the text that is printed. The pattern decides the path: an empty one
 * goes straight to displayText, a number pattern goes through amountOf, and any other is taken as
 * a date pattern and goes through dateOf and formatDate. Where the value yields no amount or no
 * date, the result falls back to displayText. isNumericValue serves both paths, letting numbers
 * into amountOf and keeping them out of dateOf. The functions share no state, so call order does
 * not matter.
 */
#include "platform/report/Format.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"

#include <QDate>
#include <QDateTime>

#include <cmath>
#include <stdexcept>

namespace report {

// Looks only at which characters occur, not their order or number; a single other character, such
// as the M of "MM/dd/yyyy", makes it a date pattern.
bool isNumberPattern(const QString &pattern)
{
    if (pattern.isEmpty())
        return false;
    for (const QChar c : pattern) {
        if (!(c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char(',') ||
              c == QLatin1Char('.')))
            return false;
    }
    return true;
}

// Goes by the stored type alone: the text "12.50" is not numeric here, though amountOf can read
// it.
bool isNumericValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return !value.isNull();
    default:
        return value.typeId() == qMetaTypeId<db::Money>();
    }
}

std::optional<db::Money> amountOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return std::nullopt;
        // The strict decimal reading is tried first; Money::parse sees only the texts it turns
        // down.
        if (auto m = db::Money::fromDecimalText(s))
            return m;
        return db::Money::parse(s);
    }
    if (isNumericValue(v)) {
        // A number too large for an amount prints as it stands instead of wrapping.
        try {
            return db::Money::fromVariant(v);
        } catch (const std::overflow_error &) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The date a value holds, as the wall clock reads it: the texts of SQLite and the values of
// PostgreSQL both mean the workstation's local time, and printing needs no time zone.
static std::optional<db::date::Parts> dateOf(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty())
        return std::nullopt;
    // A plain number under a date pattern must print as the number, not be read as some date.
    if (isNumericValue(v))
        return std::nullopt;
    return db::date::partsOf(v);
}

static QString formatDate(const db::date::Parts &d, const QString &pattern)
{
    if (pattern == QLatin1String("MM/dd/yyyy"))
        return db::date::toMdy(d.date);
    // Only the zone's name ("t") needs the local date-time, with its time-zone lookup; every
    // other part reads the same from a date-time kept as it is.
    if (pattern.contains(QLatin1Char('t')))
        return QLocale::c().toString(QDateTime(d.date, d.time), pattern);
    return QLocale::c().toString(QDateTime(d.date, d.time, Qt::UTC), pattern);
}

QString formatValue(const QVariant &value, const QString &pattern)
{
    if (pattern.isEmpty())
        return displayText(value);
    if (!value.isValid() || value.isNull())
        return QString();
    if (isNumberPattern(pattern)) {
        const auto m = amountOf(value);
        if (!m)
            return displayText(value);
        const int dot = int(pattern.indexOf(QLatin1Char('.')));
        if (dot < 0) {
            // Whole numbers: Money's pattern reader wants decimals; round here instead.
            const db::Money r = m->rounded(0);
            // After rounding to no decimals, units is a whole multiple of Scale, so this division
            // loses nothing.
            QString digits = QString::number(r.units() / db::Money::Scale);
            if (pattern.contains(QLatin1Char(','))) {
                const bool neg = digits.startsWith(QLatin1Char('-'));
                // The sign is set aside while grouping: with it, "-123456" would count as seven
                // characters and become "-,123,456".
                if (neg)
                    digits.remove(0, 1);
                // Works from the right so earlier insertions don't shift later positions:
                // "1234567" gets commas at 4, then 1, giving "1,234,567".
                for (int i = int(digits.size()) - 3; i > 0; i -= 3)
                    digits.insert(i, QLatin1Char(','));
                if (neg)
                    digits.prepend(QLatin1Char('-'));
            }
            return digits;
        }
        return m->format(pattern);
    }
    const auto d = dateOf(value);
    if (!d)
        return displayText(value);
    return formatDate(*d, pattern);
}

QString displayText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return db::date::toMdy(value.toDate());
    case QMetaType::QDateTime:
        return db::text::generalClock(value.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // The finite and size checks keep the cast within qint64: 250.0 prints "250", while 1e15
        // falls through and prints "1e+15".
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    default:
        if (value.typeId() == qMetaTypeId<db::Money>())
            return db::text::plain(value.value<db::Money>());
        return value.toString();
    }
}

} // namespace report
