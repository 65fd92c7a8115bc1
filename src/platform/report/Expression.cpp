/*
 * Parses the text of a report formula once and turns it into nested closures that can be evaluated
 * repeatedly against an ExprContext. Expr::parse drives it: Lexer cuts the whole text into tokens,
 * Parser descends through them by precedence and builds a P for a piece of the text, and the
 * finished P becomes a Node. While parsing, a P also gathers the references and summary calls it
 * met, so a caller can learn what data a formula needs without evaluating it. Fields, parameters,
 * formulas, summaries and variables come from the context at evaluation time. Values are QVariants
 * of loose kinds, and the helpers before the parser decide when one counts as a date, an exact
 * amount, a number or a text. Mistakes in the text surface as ReportError from parse, while
 * mistakes that depend on values surface during eval.
 */
#include "platform/report/Expression.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/report/Format.h"
#include "platform/report/ReportError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace report {

// This implementation has no rows to summarise, so it ignores the column and the group and throws.
// A formula with Sum({Amount}) still parses; the error comes when the closure built by
// Parser::summaryCall asks the context for the value.
QVariant ExprContext::summary(const QString &function, const QString &, const QString &)
{
    throw ReportError(QStringLiteral("the summary %1 cannot be used here").arg(function));
}

// Works on the text between the braces, which the lexer hands over unchanged. The outer blanks go
// first so that the prefix is found: " @Total " gives a Formula named "Total", and "Amount"
// without a prefix gives a Field.
Reference Reference::parse(const QString &inner)
{
    Reference r;
    const QString t = inner.trimmed();
    if (t.startsWith(QLatin1Char('?'))) {
        r.kind = Parameter;
        r.name = t.mid(1);
    } else if (t.startsWith(QLatin1Char('@'))) {
        r.kind = Formula;
        r.name = t.mid(1).trimmed();
    } else if (t.startsWith(QLatin1Char('%'))) {
        r.kind = Special;
        r.name = t.mid(1).trimmed();
    } else {
        r.kind = Field;
        r.name = t;
    }
    return r;
}

// The one rule for conditions: If, IIF, And, Or, Not and the boolean casts go through here. Null
// counts as false, so a condition on a missing value takes the Else side.
bool truthOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::QString: {
        // A text is false when it is blank, "0" or "false" in whatever case, after trimming. Other
        // texts, "no" included, are true.
        const QString s = v.toString().trimmed();
        if (s.isEmpty() || s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
            s == QLatin1String("0"))
            return false;
        return true;
    }
    default:
        if (v.typeId() == qMetaTypeId<db::Money>())
            return !v.value<db::Money>().isZero();
        // Amounts were handled above because they are a type of the program's own. A kind that has
        // no conversion to a number counts as true just by holding a value.
        if (v.canConvert<double>())
            return v.toDouble() != 0.0;
        return true;
    }
}

// Gives 0 rather than an error for null and for text without a number, so arithmetic on incomplete
// data goes on. Callers that must tell a missing value from 0 test isNull first, as roundValue and
// dateAdd do.
double numberOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1.0 : 0.0;
    // A number wanted where an amount stands (a count, a position, a product of two
    // amounts): read from the amount's exact decimal text. Sums, differences and scalings of
    // an amount stay amounts (see amountPair and scaled).
    if (v.typeId() == qMetaTypeId<db::Money>())
        return v.value<db::Money>().toDecimalText().toDouble();
    if (v.typeId() == QMetaType::QString) {
        // Leading numeric part of a text.
        const QString s = v.toString().trimmed();
        // Reads an optional sign, digits, grouping commas before the point and one point, and
        // stops at the first other character. "1,234.50 USD" stops at the blank, loses its comma
        // and gives 1234.5; "abc" has no digit and gives 0.
        int i = 0;
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
            ++i;
        bool dot = false;
        int digits = 0;
        for (; i < s.size(); ++i) {
            if (s[i].isDigit())
                ++digits;
            else if (s[i] == QLatin1Char('.') && !dot)
                dot = true;
            else if (s[i] == QLatin1Char(',') && !dot)
                continue;
            else
                break;
        }
        if (digits == 0)
            return 0.0;
        QString part = s.left(i);
        part.remove(QLatin1Char(','));
        return part.toDouble();
    }
    return v.toDouble();
}

namespace {

// Tests the variant and not its content: a variant that holds an empty text still has a value and
// is not null here.
bool isNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

bool isMoney(const QVariant &v) { return v.typeId() == qMetaTypeId<db::Money>(); }

// Counts a Bool as numeric, so in sums and comparisons a truth value acts as 1 or 0. Where that is
// unwanted, callers use isNumberLike or exclude Bool themselves.
bool isNumeric(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return isMoney(v);
    }
}

// Narrower than QChar::isDigit, which also accepts the digits of other scripts. The decimal and
// date tests need the plain ten.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// "1250.50": a decimal as the server writes a NUMERIC value. Texts without a fraction
// ("000101", "12") stay texts: codes and numbers kept in text columns look like that.
bool isDecimalText(const QVariant &v)
{
    if (v.typeId() != QMetaType::QString)
        return false;
    const QString s = v.toString();
    const qsizetype n = s.size();
    qsizetype i = 0;
    if (i < n && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        ++i;
    const qsizetype whole = i;
    while (i < n && isAsciiDigit(s[i]))
        ++i;
    // At least one digit must stand before the point, and a leading zero is accepted only when it
    // stands alone: "0.50" passes, ".50" and "007.50" stay texts.
    if (i == whole || (i - whole > 1 && s[whole] == QLatin1Char('0')))
        return false;
    if (i >= n || s[i] != QLatin1Char('.'))
        return false;
    // Steps over the point first, so frac marks the first decimal. At the end the scan must have
    // reached the end of the text and passed at least one digit, which rejects "12." and "12.5
    // kg".
    const qsizetype frac = ++i;
    while (i < n && isAsciiDigit(s[i]))
        ++i;
    return i == n && i > frac;
}

// Decides whether a value acts as a number beside a date or an amount, and whether ToText formats
// it with decimals. The text "12" is not number-like, so ToText("12") returns it as it stands
// rather than "12.00".
bool isNumberLike(const QVariant &v)
{
    return (isNumeric(v) && v.typeId() != QMetaType::Bool) || isDecimalText(v);
}

bool isDateType(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// A date, a date and time, or a text that reads as one ("2009-04-05 00:00:00" as the
// SQLite files hold dates, "04/05/2009").
std::optional<QDateTime> dateOf(const QVariant &v)
{
    if (isNull(v))
        return std::nullopt;
    if (isDateType(v))
        return db::date::fromVariant(v);
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        // Only text that begins with a digit is offered to the date reader. Ordinary words drop
        // out here, which matters because plus, minus and compareValues try this on plain texts
        // too.
        if (!s.isEmpty() && isAsciiDigit(s[0]))
            return db::date::fromVariant(s);
    }
    return std::nullopt;
}

// The value as an amount of four decimals, exact for amounts and decimal texts.
std::optional<db::Money> amountOf(const QVariant &v)
{
    if (isMoney(v))
        return v.value<db::Money>();
    // A number too large for an amount yields nothing instead of an error, and callers then work
    // with doubles. Null, Bool and date values also yield nothing, which is why amountPair deals
    // with null itself.
    try {
        if (isNumeric(v) && v.typeId() != QMetaType::Bool)
            return db::Money::fromVariant(v);
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
    if (v.typeId() == QMetaType::QString)
        return db::Money::fromDecimalText(v.toString());
    return std::nullopt;
}

// Both sides as amounts, when one is an amount and the other an amount, a number, a decimal
// text or null (0): their sum or difference stays exact.
std::optional<std::pair<db::Money, db::Money>> amountPair(const QVariant &a, const QVariant &b)
{
    // At least one side must already be an amount. Two plain numbers are left to double
    // arithmetic, so the sum of two doubles does not turn into an amount.
    if (!isMoney(a) && !isMoney(b))
        return std::nullopt;
    // Null is replaced before amountOf sees it, because amountOf has no answer for null and the
    // exact path would be lost. An amount of 5.25 plus null therefore stays the amount 5.25.
    const auto x = isNull(a) ? std::optional<db::Money>(db::Money()) : amountOf(a);
    const auto y = isNull(b) ? std::optional<db::Money>(db::Money()) : amountOf(b);
    if (!x || !y)
        return std::nullopt;
    return std::pair{*x, *y};
}

// An amount times or divided by a number: exact, rounded once to the amount's four decimals.
// Nothing when neither side is an amount, when both are, or when the number is none.
std::optional<QVariant> scaled(const QVariant &a, const QVariant &b, bool divide)
{
    // Equal answers mean that both sides are amounts or neither is. The caller then multiplies or
    // divides as doubles, so an amount divided by an amount is a plain ratio.
    if (isMoney(a) == isMoney(b))
        return std::nullopt;
    if (divide && !isMoney(a))
        return std::nullopt; // a number divided by an amount is no amount
    const db::Money m = isMoney(a) ? a.value<db::Money>() : b.value<db::Money>();
    const QVariant &n = isMoney(a) ? b : a;
    std::optional<db::Ratio> r;
    if (isNull(n))
        r = db::Ratio();
    else if (isNumberLike(n))
        r = db::Ratio::fromVariant(n);
    if (!r)
        return std::nullopt;
    // A division multiplies by the reciprocal kept as a Ratio, so rounding happens once, at the
    // end: 10 divided by 3 becomes 10 times 1/3 and then 3.3333.
    try {
        if (!divide)
            return QVariant::fromValue(m.times(*r));
        // Division by zero gives zero rather than stopping the report.
        return QVariant::fromValue(r->isZero() ? db::Money() : m.times(db::Ratio(1) / *r));
    } catch (const std::exception &) {
        return std::nullopt; // past the exact terms: the number path below
    }
}

// A three-way comparison that needs only operator<. Two values of which neither is less than the
// other count as equal.
template <typename T> int order(const T &x, const T &y) { return x < y ? -1 : (y < x ? 1 : 0); }

// Days since a fixed origin plus the time, in seconds: date arithmetic without time zones.
qint64 secondsOf(const QDateTime &d)
{
    // Whole seconds: the milliseconds are cut off, so two times within one second give the same
    // number. A day has 86400 seconds throughout, which keeps a shift by whole days at the same
    // time of day even where clocks change.
    return d.date().toJulianDay() * 86400 + d.time().msecsSinceStartOfDay() / 1000;
}

QDateTime fromSeconds(qint64 s)
{
    qint64 day = s / 86400, rest = s % 86400;
    // Integer division rounds toward zero, so a negative count leaves a negative rest, which is no
    // time of day. For -1 the quotient is 0 and the rest -1; the correction makes it the day
    // before at second 86399.
    if (rest < 0) {
        rest += 86400;
        --day;
    }
    return QDateTime(QDate::fromJulianDay(day), QTime::fromMSecsSinceStartOfDay(int(rest * 1000)));
}

// A date result keeps the kind of its argument: a date stays a date.
QVariant dateResult(const QDateTime &d, bool asDate)
{
    // An invalid date becomes null rather than an invalid date value, so ISNULL recognises a
    // calculation that left the calendar.
    if (!d.isValid())
        return QVariant();
    // A date stays a plain date only while the result falls on midnight. A QDate moved by half a
    // day becomes a date and time at 12:00, since dropping the time would lose the half day.
    return asDate && d.time() == QTime(0, 0) ? QVariant(d.date()) : QVariant(d);
}

QVariant shiftDays(const QVariant &date, double days)
{
    const auto d = dateOf(date);
    if (!d)
        return QVariant();
    // Fractions of a day are rounded to whole seconds: 0.25 becomes 21600 seconds. Rounding, not
    // truncating, matters because a product such as a third of a day may land just under a whole
    // second.
    const qint64 secs = std::llround(days * 86400.0);
    return dateResult(fromSeconds(secondsOf(*d) + secs), date.typeId() == QMetaType::QDate);
}

// Expects digits without a sign: "-123" would otherwise become "-,123". numberText takes the sign
// off first.
QString groupDigits(QString whole, const QString &sep)
{
    if (sep.isEmpty())
        return whole;
    // Works from the right so that the positions still to come do not move. "1234567" gets a
    // separator at 4, then at 1, and becomes "1,234,567"; the next position is below zero and ends
    // the loop.
    for (qsizetype pos = whole.size() - 3; pos > 0; pos -= 3)
        whole.insert(pos, sep);
    return whole;
}

// A number with `decimals` decimals, rounded half away from zero, grouped by `thousands`.
QString numberText(const QVariant &v, int decimals, const QString &thousands, const QString &point)
{
    // The count of decimals comes from the formula and may be negative or huge; it also sets the
    // length of the pattern and the power of ten below.
    decimals = std::clamp(decimals, 0, 15);
    QString whole, frac;
    bool negative = false;
    const auto m = amountOf(v);
    // An amount carries four decimals, so it can serve a request for up to four. Formatting 1234.5
    // with two decimals uses the pattern "0.00", and the text is then split at the point, so
    // grouping and the caller's own point sign can be applied.
    if (m && decimals <= 4) {
        QString pattern = QStringLiteral("0");
        if (decimals > 0)
            pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
        QString t = m->format(pattern);
        negative = t.startsWith(QLatin1Char('-'));
        if (negative)
            t.remove(0, 1);
        whole = t.section(QLatin1Char('.'), 0, 0);
        frac = t.section(QLatin1Char('.'), 1);
    } else {
        // Reached for more than four decimals, or when the value does not fit an amount. The
        // digits come from the absolute value and the sign is put back later.
        const double d = numberOf(v);
        const double p = std::pow(10.0, decimals);
        const double r = std::round(d * p) / p;
        QString t = QString::number(std::fabs(r), 'f', decimals);
        // The sign is taken from the rounded number. With five decimals -0.000001 rounds to zero
        // and prints as "0.00000" without a minus.
        negative = r < 0;
        whole = t.section(QLatin1Char('.'), 0, 0);
        frac = t.section(QLatin1Char('.'), 1);
    }
    QString out = (negative ? QStringLiteral("-") : QString()) + groupDigits(whole, thousands);
    if (decimals > 0)
        out += point + frac;
    return out;
}

// The language writes the half of the day "tt"; the format reader knows it as "AP".
QString datePattern(QString pattern)
{
    pattern.replace(QLatin1String("tt"), QLatin1String("AP"));
    return pattern;
}

// Chooses the format by the kind of the second argument: a number is a count of decimals,
// optionally followed by the thousands separator and the point; otherwise it is a pattern. Null
// gives an empty text in every form.
QVariant toText(const QVariantList &a)
{
    const QVariant &v = a[0];
    if (isNull(v))
        return QString();
    // A truth value ignores further arguments. A number alone gets two decimals and comma groups,
    // so ToText(1234.5) is "1,234.50".
    if (v.typeId() == QMetaType::Bool || a.size() == 1) {
        if (isNumberLike(v))
            return numberText(v, 2, QStringLiteral(","), QStringLiteral("."));
        return displayText(v);
    }
    if (isNumeric(a[1])) {
        if (!isNumberLike(v))
            return displayText(v);
        const QString thousands = a.size() > 2 ? displayText(a[2]) : QStringLiteral(",");
        const QString point = a.size() > 3 ? displayText(a[3]) : QStringLiteral(".");
        return numberText(v, int(numberOf(a[1])), thousands, point);
    }
    const QString pattern = a[1].toString();
    // Only patterns that are not number patterns have their "tt" translated, so "hh:mm tt" reaches
    // formatValue as "hh:mm AP" and a number pattern passes unchanged.
    return formatValue(v, isNumberPattern(pattern) ? pattern : datePattern(pattern));
}

// Round or truncate to `places` decimals (negative: tens, hundreds, ...). Amounts and
// decimal texts are rounded on their decimal digits, so 2.675 gives 2.68.
QVariant roundValue(const QVariant &v, int places, bool truncate)
{
    if (isNull(v))
        return QVariant();
    // The bounds fit the amount's integer units: four decimals are the finest it holds, and -14
    // makes the truncation step 10 to the 18th, the largest power of ten a qint64 can hold.
    // Widening the range would overflow step.
    if (places <= 4 && places >= -14) {
        if (const auto m = amountOf(v)) {
            try {
                db::Money r;
                if (truncate) {
                    // The step is the size of the last kept digit in units of a ten-thousandth.
                    // For 12.3456 to 2 places the units are 123456, the step is 100, the remainder
                    // 56 goes and 12.34 stays. The remainder has the sign of the units, so
                    // -12.3456 gives -12.34, toward zero.
                    qint64 step = 1;
                    for (int i = places; i < 4; ++i)
                        step *= 10;
                    r = db::Money::fromUnits(m->units() - m->units() % step);
                } else {
                    r = m->rounded(places, db::Rounding::HalfAwayFromZero);
                }
                // The result keeps the kind of the argument: an amount stays an amount, and a
                // number or decimal text comes back as a double. If the rounded amount overflows,
                // control drops to the double path below.
                return isMoney(v) ? QVariant::fromValue(r) : QVariant(r.toDecimalText().toDouble());
            } catch (const std::overflow_error &) {
            }
        }
    }
    const double d = numberOf(v);
    const double p = std::pow(10.0, places);
    const double r = truncate ? std::trunc(d * p) / p : std::round(d * p) / p;
    // An amount has no digits past the fourth, so asking for more returns it unchanged instead of
    // turning it into a double.
    return isMoney(v) && places >= 4 ? v : QVariant(r);
}

enum class Interval { Year, Month, Day, Week, Hour, Minute, Second };

// Case and outer blanks do not matter. "m" is the month, so minutes are "n". An unknown text gives
// nothing, so that Parser::call can report it with a position while requireInterval reports it
// during evaluation.
std::optional<Interval> intervalOf(const QString &text)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("yyyy"))
        return Interval::Year;
    if (t == QLatin1String("m"))
        return Interval::Month;
    if (t == QLatin1String("d"))
        return Interval::Day;
    if (t == QLatin1String("ww"))
        return Interval::Week;
    if (t == QLatin1String("h"))
        return Interval::Hour;
    if (t == QLatin1String("n"))
        return Interval::Minute;
    if (t == QLatin1String("s"))
        return Interval::Second;
    return std::nullopt;
}

// Needed for a date part that is computed, such as one taken from a field; a literal one has
// already been checked by Parser::call.
Interval requireInterval(const QString &fn, const QVariant &v)
{
    if (const auto i = intervalOf(v.toString()))
        return *i;
    throw ReportError(QStringLiteral("%1: \"%2\" is not a date part (yyyy, m, d, ww, h, n, s)")
                          .arg(fn, v.toString()));
}

QVariant dateAdd(const QVariantList &a)
{
    // The date part is checked before the date, so a wrong part is reported even when the date is
    // null and the result would have been null.
    const Interval in = requireInterval(QStringLiteral("DateAdd"), a[0]);
    const auto d = dateOf(a[2]);
    if (!d || isNull(a[1]))
        return QVariant();
    // The count is rounded to a whole number of intervals: 1.5 days adds two days. This differs
    // from adding a number to a date with +, where fractions count.
    const qint64 n = std::llround(numberOf(a[1]));
    const bool asDate = a[2].typeId() == QMetaType::QDate;
    switch (in) {
    case Interval::Year:
        // Years and months go through the calendar because their lengths vary, and QDate moves a
        // day that does not exist to the last of the month: January 31 plus one month is the last
        // day of February. The time of day is carried over.
        return dateResult(QDateTime(d->date().addYears(int(n)), d->time()), asDate);
    case Interval::Month:
        return dateResult(QDateTime(d->date().addMonths(int(n)), d->time()), asDate);
    case Interval::Day:
        return dateResult(fromSeconds(secondsOf(*d) + n * 86400), asDate);
    case Interval::Week:
        return dateResult(fromSeconds(secondsOf(*d) + 7 * n * 86400), asDate);
    case Interval::Hour:
        // Hours, minutes and seconds give a date and time even for a plain date, unlike the larger
        // intervals, which go through dateResult.
        return fromSeconds(secondsOf(*d) + n * 3600);
    case Interval::Minute:
        return fromSeconds(secondsOf(*d) + n * 60);
    case Interval::Second:
        return fromSeconds(secondsOf(*d) + n);
    }
    return QVariant();
}

// Division that rounds down for negative values as well, where C++ rounds toward zero: -1 by 60
// gives -1, not 0. dateDiff relies on it so that hour and minute boundaries count the same before
// the origin of the day numbers as after it.
qint64 floorDiv(qint64 a, qint64 b)
{
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Day of the week counted from `first` (1 Sunday ... 7 Saturday; 0 also Sunday): 1 to 7.
int dayOfWeek(const QDate &d, int first)
{
    if (first < 1 || first > 7)
        first = 1;
    // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0. With first = 2
    // (Monday), a Sunday gives (0 - 1 + 7) % 7 + 1 = 7; the added 7 keeps the remainder from being
    // negative.
    const int sundayBased = d.dayOfWeek() % 7; // Sunday 0 ... Saturday 6
    return (sundayBased - (first - 1) + 7) % 7 + 1;
}

// Counts the boundaries crossed from the first date to the second: DateDiff("d") of
// 11:59 PM and 12:01 AM the next day is 1; "ww" counts the first days of the week after
// the start up to and including the end.
QVariant dateDiff(const QVariantList &a)
{
    const Interval in = requireInterval(QStringLiteral("DateDiff"), a[0]);
    const auto x = dateOf(a[1]), y = dateOf(a[2]);
    if (!x || !y)
        return QVariant();
    // Years, months, days and weeks look at the calendar dates alone, so December 31 to January 1
    // is one year. A second date that is earlier gives a negative count.
    const QDate dx = x->date(), dy = y->date();
    switch (in) {
    case Interval::Year:
        return double(dy.year() - dx.year());
    case Interval::Month:
        return double((dy.year() * 12 + dy.month()) - (dx.year() * 12 + dx.month()));
    case Interval::Day:
        return double(dx.daysTo(dy));
    case Interval::Week: {
        const int first = a.size() > 3 ? int(numberOf(a[3])) : 1;
        // Both dates are moved back to the first day of their own week, so the distance is a whole
        // multiple of 7. From a Saturday to the next day with weeks starting on Sunday, the
        // Saturday goes back six days, the Sunday stays, and 7 / 7 gives 1.
        const QDate wx = dx.addDays(1 - dayOfWeek(dx, first));
        const QDate wy = dy.addDays(1 - dayOfWeek(dy, first));
        return double(wx.daysTo(wy) / 7);
    }
    case Interval::Hour:
        // Each side is first reduced to its own full hour, then subtracted: 10:59 to 11:01 is 1
        // although two minutes passed. Dividing the difference instead would give 0.
        return double(floorDiv(secondsOf(*y), 3600) - floorDiv(secondsOf(*x), 3600));
    case Interval::Minute:
        return double(floorDiv(secondsOf(*y), 60) - floorDiv(secondsOf(*x), 60));
    case Interval::Second:
        return double(secondsOf(*y) - secondsOf(*x));
    }
    return QVariant();
}

QVariant dateOfParts(double y, double m, double d)
{
    // Fractions are cut off by the conversion to int. A day that is not in the calendar, such as
    // February 30, gives null rather than rolling into March.
    const QDate date{int(y), int(m), int(d)};
    return date.isValid() ? QVariant(date) : QVariant();
}

int compareNumbers(const QVariant &a, const QVariant &b)
{
    // Exact comparison needs an amount or a decimal text on one side and an amount-like value on
    // the other. The text "2.50" and the number 2.5 both become 2.5000 and are equal. A null or
    // Bool on one side falls to the double comparison.
    if (isMoney(a) || isMoney(b) || isDecimalText(a) || isDecimalText(b)) {
        const auto x = amountOf(a), y = amountOf(b);
        if (x && y)
            return order(*x, *y);
    }
    return order(numberOf(a), numberOf(b));
}

// Position (1-based) of `what` in `in` from `start`, 0 when absent.
int inStr(int start, const QString &in, const QString &what, bool caseless)
{
    const Qt::CaseSensitivity cs = caseless ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The range is tested before the empty search text, so searching an empty text gives 0 even
    // for an empty search text. Otherwise an empty search text counts as found at the start
    // itself.
    if (start < 1 || start > in.size())
        return 0;
    if (what.isEmpty())
        return start;
    // Positions in the language count from 1 and in QString from 0. Looking for "an" in "banana"
    // from 3 searches from index 2, finds index 3 and returns 4.
    const qsizetype at = in.indexOf(what, start - 1, cs);
    return at < 0 ? 0 : int(at + 1);
}

QString repeated(const QString &fn, const QString &s, double times)
{
    const qint64 n = std::max<qint64>(0, qint64(times));
    // The limit is on the characters produced. An empty text counts as one character, so its
    // repeat count is limited as well. Negative counts were already raised to 0 and give an empty
    // text.
    if (n * std::max<qsizetype>(1, s.size()) > 1'000'000)
        throw ReportError(QStringLiteral("%1: %2 times is too many").arg(fn).arg(n));
    return s.repeated(n);
}

QString replaceText(const QVariantList &a)
{
    const QString s = displayText(a[0]);
    const QString find = displayText(a[1]);
    const QString with = displayText(a[2]);
    const int start = a.size() > 3 ? int(numberOf(a[3])) : 1;
    // A count of -1 stands for no limit: the loop lowers only positive counts, so a negative one
    // never reaches 0.
    qint64 count = a.size() > 4 ? qint64(numberOf(a[4])) : -1;
    const Qt::CaseSensitivity cs =
        a.size() > 5 && numberOf(a[5]) != 0 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // As the language has it, the text before `start` is not part of the result.
    QString rest = s.mid(std::max(0, start - 1));
    // An empty search text must leave here. It would match at once without moving the search
    // position, and the loop would not end.
    if (find.isEmpty() || count == 0)
        return rest;
    QString out;
    qsizetype from = 0;
    while (count != 0) {
        const qsizetype at = rest.indexOf(find, from, cs);
        if (at < 0)
            break;
        out += QStringView(rest).mid(from, at - from);
        out += with;
        // The search goes on behind the match in the source, not in the output, so inserted text
        // is not searched again. Replacing "a" by "aa" in "aaa" gives six letters and stops.
        from = at + find.size();
        if (count > 0)
            --count;
    }
    out += QStringView(rest).mid(from);
    return out;
}

// The text of a String has its quotes resolved and that of a Ref is without its braces. The number
// is filled for Number alone. pos is the zero-based place in the formula, kept for error messages.
struct Token
{
    enum Kind { End, Number, String, Ref, Ident, Op } kind = End;
    QString text;
    double number = 0;
    int pos = 0;
};

class Lexer
{
public:
    explicit Lexer(const QString &s)
        : m_s(s)
    {}

    // Reads the whole text before parsing starts and closes the list with an End token. The parser
    // relies on that token to look at the current position without testing the length of the list.
    QVector<Token> run()
    {
        QVector<Token> out;
        int i = 0;
        const int n = int(m_s.size());
        while (i < n) {
            const QChar c = m_s[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            Token t;
            t.pos = i;
            if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && m_s[i + 1].isDigit())) {
                int j = i;
                while (j < n && (m_s[j].isDigit() || m_s[j] == QLatin1Char('.')))
                    ++j;
                t.kind = Token::Number;
                t.text = m_s.mid(i, j - i);
                bool ok = false;
                t.number = t.text.toDouble(&ok);
                if (!ok)
                    fail(i, QStringLiteral("bad number \"%1\"").arg(t.text));
                i = j;
            } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                int j = i + 1;
                QString text;
                while (true) {
                    // Tested before the character is read, since the text may end inside the
                    // quotes. The error names the opening quote, which is the place to look at.
                    if (j >= n)
                        fail(i, QStringLiteral("text not closed"));
                    if (m_s[j] == c) {
                        // A doubled quote stands for one quote inside the text: "say ""hi""" holds
                        // say "hi". The other kind of quote needs no doubling, because only the
                        // opening kind ends the text.
                        if (j + 1 < n && m_s[j + 1] == c) {
                            text += c;
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    text += m_s[j++];
                }
                t.kind = Token::String;
                t.text = text;
                i = j + 1;
            } else if (c == QLatin1Char('{')) {
                // Takes everything up to the next closing brace as it is, so names may hold blanks
                // and signs that would be operators elsewhere.
                const int j = int(m_s.indexOf(QLatin1Char('}'), i));
                if (j < 0)
                    fail(i, QStringLiteral("reference not closed"));
                t.kind = Token::Ref;
                t.text = m_s.mid(i + 1, j - i - 1);
                i = j + 1;
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                int j = i;
                while (j < n && (m_s[j].isLetterOrNumber() || m_s[j] == QLatin1Char('_')))
                    ++j;
                t.kind = Token::Ident;
                t.text = m_s.mid(i, j - i);
                i = j;
            } else {
                // Pairs are tried before single signs. Otherwise "<=" would arrive as "<" and "=",
                // and the parser would reject the second.
                static const QStringList two{QStringLiteral(":="), QStringLiteral("<>"),
                                             QStringLiteral("<="), QStringLiteral(">=")};
                const QString pair = m_s.mid(i, 2);
                t.kind = Token::Op;
                if (two.contains(pair)) {
                    t.text = pair;
                    i += 2;
                } else if (QStringLiteral("+-*/&=<>(),;[]:").contains(c)) {
                    t.text = c;
                    ++i;
                } else {
                    fail(i, QStringLiteral("unexpected \"%1\"").arg(c));
                }
            }
            out.push_back(t);
        }
        Token end;
        end.pos = n;
        out.push_back(end);
        return out;
    }

    // Adds 1 because messages count characters from 1. Declared noreturn, so parser methods can
    // end with a call to it without returning a value.
    [[noreturn]] void fail(int pos, const QString &why) const
    {
        throw ReportError(QStringLiteral("at character %1: %2").arg(pos + 1).arg(why));
    }

private:
    QString m_s;
};

using Fn = std::function<QVariant(ExprContext &)>;

// The finished form of a formula. Evaluation just calls the closure; the references and summaries
// were fixed during parsing. The lists may hold duplicates and include names from branches that an
// evaluation does not take.
class Node : public Expr
{
public:
    Node(Fn f, QVector<Reference> refs, QVector<SummaryCall> sums)
        : m_f(std::move(f))
        , m_refs(std::move(refs))
        , m_sums(std::move(sums))
    {}
    QVariant eval(ExprContext &ctx) const override { return m_f(ctx); }
    void collect(QVector<Reference> &out) const override { out += m_refs; }
    void collectSummaries(QVector<SummaryCall> &out) const override { out += m_sums; }

private:
    Fn m_f;
    QVector<Reference> m_refs;
    QVector<SummaryCall> m_sums;
};

// A parsed piece: how to evaluate it and what it refers to.
struct P
{
    Fn f;
    QVector<Reference> refs;
    QVector<SummaryCall> sums;
    // Set for a literal and for a negated literal, and kept through parentheses. Parser::call uses
    // it to check a written-out date part at parse time; it takes no part in evaluation.
    std::optional<QVariant> constant; // a literal, known when the text is read

    // Merges what the other piece refers to, but neither its closure nor its constant. A method
    // that combines pieces must call it for each operand, or collect would miss names that the
    // evaluation asks for.
    void take(const P &o)
    {
        refs += o.refs;
        sums += o.sums;
    }
};

// A function of the language: the argument counts it takes (bit n: n arguments) and how it
// evaluates. Arguments are evaluated only when asked for, so IIF evaluates one branch.
using Args = QVector<Fn>;
using Builder = std::function<Fn(const Args &)>;

struct Function
{
    quint32 arities;
    Builder build;
};

constexpr quint32 arity(int n) { return 1u << n; }
// Bits lo to hi inclusive: arity(2, 4) is 4 + 8 + 16 = 28. Separate counts are joined with |, as
// for Date, which takes one or three arguments but not two.
constexpr quint32 arity(int lo, int hi)
{
    quint32 m = 0;
    for (int i = lo; i <= hi; ++i)
        m |= 1u << i;
    return m;
}

// Evaluates the arguments from left to right, the unneeded ones included. A function that must
// skip an argument cannot be built with eager; IIF has its own builder for that reason.
QVariantList evalAll(const Args &a, ExprContext &c)
{
    QVariantList out;
    out.reserve(a.size());
    for (const Fn &f : a)
        out.push_back(f(c));
    return out;
}

// A function of its evaluated arguments.
Builder eager(std::function<QVariant(const QVariantList &)> body)
{
    // Two stages: the outer closure runs once while parsing and binds the arguments, the inner one
    // runs at each evaluation. Both capture by copy because the argument list and the body are
    // gone once the parser has moved on.
    return [body](const Args &a) -> Fn {
        return [a, body](ExprContext &c) { return body(evalAll(a, c)); };
    };
}

// A function of one text.
Builder ofText(std::function<QString(const QString &)> body)
{
    return eager([body](const QVariantList &v) { return QVariant(body(displayText(v[0]))); });
}

// A function of one date: null for a value that is no date.
Builder ofDate(std::function<QVariant(const QDateTime &)> body)
{
    return eager([body](const QVariantList &v) {
        const auto d = dateOf(v[0]);
        return d ? body(*d) : QVariant();
    });
}

// Built once, on first use. The keys must be lower case, since the parser lowers a name before
// looking it up. Summary names are tested earlier in Parser::call, so an entry named "sum" would
// not be reached.
const QHash<QString, Function> &functions()
{
    static const QHash<QString, Function> table = [] {
        QHash<QString, Function> t;
        auto add = [&t](const char *name, quint32 arities, Builder b) {
            t.insert(QString::fromLatin1(name), Function{arities, std::move(b)});
        };
        // Texts.
        add("isnull", arity(1),
            eager([](const QVariantList &v) { return QVariant(isNull(v[0])); }));
        add("trim", arity(1), ofText([](const QString &s) { return s.trimmed(); }));
        add("uppercase", arity(1), ofText([](const QString &s) { return s.toUpper(); }));
        add("lowercase", arity(1), ofText([](const QString &s) { return s.toLower(); }));
        add("len", arity(1), eager([](const QVariantList &v) {
                return QVariant(double(displayText(v[0]).size()));
            }));
        // The count is held at 0 or more because QString::left and right return the whole text for
        // a negative count.
        add("left", arity(2), eager([](const QVariantList &v) {
                return QVariant(displayText(v[0]).left(std::max(0, int(numberOf(v[1])))));
            }));
        add("right", arity(2), eager([](const QVariantList &v) {
                return QVariant(displayText(v[0]).right(std::max(0, int(numberOf(v[1])))));
            }));
        add("mid", arity(2, 3), eager([](const QVariantList &v) {
                const QString s = displayText(v[0]);
                int start = int(numberOf(v[1]));
                qsizetype length = v.size() > 2 ? std::max(0, int(numberOf(v[2]))) : s.size();
                // A start before the text uses up part of the length. Mid("abcdef", -1, 4) covers
                // positions -1 to 2; the length becomes 4 - 2 = 2 and the result is "ab".
                if (start < 1) {
                    length += start - 1;
                    start = 1;
                }
                return QVariant(length <= 0 ? QString() : s.mid(start - 1, length));
            }));
        // InStr(text, find[, compare]) or InStr(start, text, find[, compare]); compare 1
        // ignores case.
        add("instr", arity(2, 4), eager([](const QVariantList &v) {
                // Three arguments are ambiguous: a leading number makes them start, text, find,
                // otherwise they are text, find, compare. A number kept as text does not count as
                // a start.
                const bool withStart = v.size() == 4 || (v.size() == 3 && isNumeric(v[0]) &&
                                                         v[0].typeId() != QMetaType::Bool);
                const int start = withStart ? int(numberOf(v[0])) : 1;
                const int first = withStart ? 1 : 0;
                // The compare argument sits two places after the text. With a start and no
                // compare, first is 1 and the size 3 is not greater than 3, so case counts.
                const bool caseless = int(v.size()) > first + 2 && numberOf(v[first + 2]) != 0;
                return QVariant(double(
                    inStr(start, displayText(v[first]), displayText(v[first + 1]), caseless)));
            }));
        add("replace", arity(3, 6),
            eager([](const QVariantList &v) { return QVariant(replaceText(v)); }));
        add("space", arity(1), eager([](const QVariantList &v) {
                return QVariant(
                    repeated(QStringLiteral("Space"), QStringLiteral(" "), numberOf(v[0])));
            }));
        add("replicatestring", arity(2), eager([](const QVariantList &v) {
                return QVariant(
                    repeated(QStringLiteral("ReplicateString"), displayText(v[0]), numberOf(v[1])));
            }));
        add("totext", arity(1, 4), eager(toText));
        // Numbers.
        add("tonumber", arity(1), eager([](const QVariantList &v) {
                // An amount is passed through so that it stays exact in later sums; ToNumber turns
                // other kinds into a double.
                if (isMoney(v[0]))
                    return v[0];
                return QVariant(numberOf(v[0]));
            }));
        add("round", arity(1, 2), eager([](const QVariantList &v) {
                return roundValue(v[0], v.size() > 1 ? int(numberOf(v[1])) : 0, false);
            }));
        add("truncate", arity(1, 2), eager([](const QVariantList &v) {
                return roundValue(v[0], v.size() > 1 ? int(numberOf(v[1])) : 0, true);
            }));
        add("abs", arity(1), eager([](const QVariantList &v) -> QVariant {
                if (isNull(v[0]))
                    return QVariant();
                if (isMoney(v[0])) {
                    const db::Money m = v[0].value<db::Money>();
                    return QVariant::fromValue(m < db::Money() ? -m : m);
                }
                return std::fabs(numberOf(v[0]));
            }));
        // Dates.
        add("year", arity(1),
            ofDate([](const QDateTime &d) { return QVariant(double(d.date().year())); }));
        add("month", arity(1),
            ofDate([](const QDateTime &d) { return QVariant(double(d.date().month())); }));
        add("day", arity(1),
            ofDate([](const QDateTime &d) { return QVariant(double(d.date().day())); }));
        // Date(y, m, d) or Date(value): the date part of a date, a date and time or a text.
        add("date", arity(1) | arity(3), eager([](const QVariantList &v) {
                if (v.size() == 3)
                    return dateOfParts(numberOf(v[0]), numberOf(v[1]), numberOf(v[2]));
                const auto d = dateOf(v[0]);
                return d ? QVariant(d->date()) : QVariant();
            }));
        add("dateadd", arity(3), eager(dateAdd));
        add("datediff", arity(3, 4), eager(dateDiff));
        // Taking no arguments lets Parser::primary accept the bare word. The date is read at
        // evaluation, so a formula parsed before midnight gives the new day afterwards.
        add("currentdate", arity(0),
            eager([](const QVariantList &) { return QVariant(QDate::currentDate()); }));
        // Choices.
        add("iif", arity(3), [](const Args &a) -> Fn {
            return [a](ExprContext &c) { return truthOf(a[0](c)) ? a[1](c) : a[2](c); };
        });
        return t;
    }();
    return table;
}

// Gives an empty text for a name that is no summary, and Parser::call uses that as its test.
// Summaries stand apart from the function table because they take the names of columns, not
// evaluated values.
QString summaryFunction(const QString &lower)
{
    // clang-format off
    static const QHash<QString, QString> names{
        {QStringLiteral("sum"), QStringLiteral("sum")},
        {QStringLiteral("count"), QStringLiteral("count")},
        {QStringLiteral("distinctcount"), QStringLiteral("distinctcount")},
        {QStringLiteral("min"), QStringLiteral("min")},
        {QStringLiteral("max"), QStringLiteral("max")},
        {QStringLiteral("avg"), QStringLiteral("avg")},
    };
    // clang-format on
    return names.value(lower);
}

class Parser
{
public:
    explicit Parser(const QString &s)
        : m_lex(s)
        , m_t(m_lex.run())
    {}

    // Statements are separated by semicolons, and one after the last is allowed. A text with no
    // tokens fails in primary, since at least one statement is required.
    P program()
    {
        QVector<P> statements;
        statements.push_back(statement());
        while (isOp(QStringLiteral(";"))) {
            ++m_i;
            if (cur().kind == Token::End)
                break;
            statements.push_back(statement());
        }
        // An expression stops at the first token it cannot use. This test turns such a leftover
        // into an error; without it "1 2" would quietly evaluate to 1.
        if (cur().kind != Token::End)
            m_lex.fail(cur().pos, QStringLiteral("unexpected \"%1\"").arg(cur().text));
        if (statements.size() == 1)
            return statements.first();
        P p;
        for (const P &s : statements)
            p.take(s);
        // Runs the statements in order and gives the value of the last. The earlier ones matter
        // for the variables they set.
        p.f = [statements](ExprContext &c) {
            QVariant last;
            for (const P &s : statements)
                last = s.f(c);
            return last;
        };
        return p;
    }

private:
    const Token &cur() const { return m_t[m_i]; }
    bool isOp(const QString &op) const { return cur().kind == Token::Op && cur().text == op; }
    bool isWord(const char *w) const
    {
        return cur().kind == Token::Ident &&
               cur().text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
    }
    void expectOp(const QString &op)
    {
        if (!isOp(op))
            m_lex.fail(cur().pos, QStringLiteral("\"%1\" expected").arg(op));
        ++m_i;
    }
    void expectWord(const char *w)
    {
        if (!isWord(w))
            m_lex.fail(cur().pos, QStringLiteral("\"%1\" expected").arg(QLatin1String(w)));
        ++m_i;
    }

    P statement()
    {
        // [Global|Shared|Local] BooleanVar|NumberVar|StringVar|DateVar|CurrencyVar Name := expr [as
        // type]
        if (isWord("global") || isWord("shared") || isWord("local"))
            ++m_i;
        // The scope word before this is read and dropped: variables of each scope share the one
        // map of the context. An assignment is recognised only after one of these type words.
        static const QStringList varTypes{QStringLiteral("booleanvar"), QStringLiteral("numbervar"),
                                          QStringLiteral("stringvar"), QStringLiteral("datevar"),
                                          QStringLiteral("currencyvar")};
        if (cur().kind == Token::Ident && varTypes.contains(cur().text.toLower())) {
            const QString type = cur().text.toLower();
            ++m_i;
            if (cur().kind != Token::Ident)
                m_lex.fail(cur().pos, QStringLiteral("variable name expected"));
            // Variable names are stored in upper case and primary looks them up the same way, so
            // case does not separate two variables.
            const QString name = cur().text.toUpper();
            ++m_i;
            if (!isOp(QStringLiteral(":="))) {
                // A declaration alone: the variable keeps its value or starts empty.
                P p;
                p.f = [name, type](ExprContext &c) {
                    // The default goes in only when the name is missing. With a context that is
                    // kept between evaluations, a running total therefore goes on instead of
                    // starting again at 0.
                    auto &vars = c.variables();
                    if (!vars.contains(name))
                        vars.insert(name, type == QLatin1String("booleanvar")  ? QVariant(false)
                                          : type == QLatin1String("stringvar") ? QVariant(QString())
                                          : type == QLatin1String("datevar")   ? QVariant()
                                                                               : QVariant(0.0));
                    return vars.value(name);
                };
                return p;
            }
            ++m_i;
            P e = castSuffix(expr());
            P p;
            p.take(e);
            p.f = [name, type, f = e.f](ExprContext &c) {
                // The value is converted to the declared kind before it is stored: truth values
                // through truthOf, numbers and currencies through numberOf unless they are
                // amounts, which would lose their exactness. Texts and dates are stored as they
                // come. The stored value is also the value of the statement.
                QVariant v = f(c);
                if (type == QLatin1String("booleanvar"))
                    v = truthOf(v);
                else if ((type == QLatin1String("numbervar") ||
                          type == QLatin1String("currencyvar")) &&
                         !isMoney(v))
                    v = numberOf(v);
                c.variables().insert(name, v);
                return v;
            };
            return p;
        }
        return castSuffix(expr());
    }

    // Handles an optional "as type" after a statement's expression. Both "number" and "currency"
    // leave an amount alone and turn other values into a double, so "currency" does not create an
    // amount.
    P castSuffix(P e)
    {
        if (!isWord("as"))
            return e;
        ++m_i;
        if (cur().kind != Token::Ident)
            m_lex.fail(cur().pos, QStringLiteral("type expected after \"as\""));
        const QString type = cur().text.toLower();
        ++m_i;
        P p;
        p.take(e);
        if (type == QLatin1String("boolean"))
            p.f = [f = e.f](ExprContext &c) { return QVariant(truthOf(f(c))); };
        else if (type == QLatin1String("number") || type == QLatin1String("currency"))
            p.f = [f = e.f](ExprContext &c) {
                const QVariant v = f(c);
                return isMoney(v) ? v : QVariant(numberOf(v));
            };
        else if (type == QLatin1String("string"))
            p.f = [f = e.f](ExprContext &c) { return QVariant(f(c).toString()); };
        else
            m_lex.fail(cur().pos, QStringLiteral("unknown type \"%1\"").arg(type));
        return p;
    }

    // The Else belongs to the nearest If, because the inner call reads it before the outer one
    // can. A missing Else gives null. References are gathered from both branches although one
    // runs.
    P expr()
    {
        if (isWord("if")) {
            ++m_i;
            P c = expr();
            expectWord("then");
            P a = expr();
            P b;
            if (isWord("else")) {
                ++m_i;
                b = expr();
            } else {
                b.f = [](ExprContext &) { return QVariant(); };
            }
            P p;
            p.take(c);
            p.take(a);
            p.take(b);
            p.f = [c = c.f, a = a.f, b = b.f](ExprContext &x) {
                return truthOf(c(x)) ? a(x) : b(x);
            };
            return p;
        }
        if (isWord("select"))
            return selectCase();
        // Binding from loosest to tightest: Or, And, Not, comparison and In, then + - &, then * /,
        // then the unary minus. Each level calls the next tighter one for its operands.
        return orExpr();
    }

    // One element of a Case label or an In list: a value, or a range "a To b" whose ends
    // "_To", "To_" and "_To_" leave out.
    struct Match
    {
        // For a single value, lo holds it and hi stays empty; calling hi is allowed only when
        // range is true. The open flags say which end is itself left out.
        Fn lo, hi;
        bool range = false, openLo = false, openHi = false;
    };

    bool atRangeWord() const
    {
        return isWord("to") || isWord("_to") || isWord("to_") || isWord("_to_");
    }

    // The first value is already parsed by the caller; this adds the upper end when a range word
    // follows. The references of both go into the enclosing piece, since a Match keeps closures
    // alone.
    Match matchItem(P &into, P first)
    {
        Match m;
        into.take(first);
        m.lo = first.f;
        if (atRangeWord()) {
            const QString w = cur().text.toLower();
            ++m_i;
            P hi = additive();
            into.take(hi);
            m.hi = hi.f;
            m.range = true;
            // The lexer treats the underscore as a letter, so "_to_" arrives as one word and its
            // ends can be read from it. "1 _To 5" leaves out 1 and keeps 5; "1 To_ 5" does the
            // reverse.
            m.openLo = w.startsWith(QLatin1Char('_'));
            m.openHi = w.endsWith(QLatin1Char('_'));
        }
        return m;
    }

    // Tests the items in order and stops at the first hit, so later items are not evaluated. The
    // ends of a range are not swapped: "5 To 1" matches nothing.
    static bool matches(const QVector<Match> &items, const QVariant &v, ExprContext &c)
    {
        for (const Match &m : items) {
            if (!m.range) {
                if (compareValues(v, m.lo(c)) == 0)
                    return true;
                continue;
            }
            const int lo = compareValues(v, m.lo(c));
            const int hi = compareValues(v, m.hi(c));
            if ((m.openLo ? lo > 0 : lo >= 0) && (m.openHi ? hi < 0 : hi <= 0))
                return true;
        }
        return false;
    }

    // Select EXPR Case LABEL[, LABEL]: VALUE ... [Default: VALUE]
    P selectCase()
    {
        // Remembers where Select stands, because by the time the missing Case is noticed the
        // parser has moved past the subject.
        const int at = cur().pos;
        ++m_i;
        P p;
        P subject = expr();
        p.take(subject);
        QVector<std::pair<QVector<Match>, Fn>> cases;
        while (isWord("case")) {
            ++m_i;
            QVector<Match> labels;
            labels.push_back(matchItem(p, additive()));
            while (isOp(QStringLiteral(","))) {
                ++m_i;
                labels.push_back(matchItem(p, additive()));
            }
            expectOp(QStringLiteral(":"));
            // The value reaches as far as an expression can and stops at the next Case or Default.
            // A Select nested here without parentheses takes the following Cases for itself.
            P body = expr();
            p.take(body);
            cases.push_back({labels, body.f});
        }
        if (cases.isEmpty())
            m_lex.fail(at, QStringLiteral("Select has no Case"));
        Fn otherwise = [](ExprContext &) { return QVariant(); };
        if (isWord("default")) {
            ++m_i;
            expectOp(QStringLiteral(":"));
            P body = expr();
            p.take(body);
            otherwise = body.f;
        }
        p.f = [s = subject.f, cases, otherwise](ExprContext &c) {
            // The subject is evaluated once, before the labels. The first Case that matches wins,
            // so overlapping ranges depend on their order; with no match and no Default the result
            // is null.
            const QVariant v = s(c);
            for (const auto &[labels, body] : cases)
                if (matches(labels, v, c))
                    return body(c);
            return otherwise(c);
        };
        return p;
    }

    P orExpr()
    {
        P l = andExpr();
        while (isWord("or")) {
            ++m_i;
            P r = andExpr();
            P p;
            p.take(l);
            p.take(r);
            // The right side is not evaluated once the left is true. The closure holds copies of
            // both sides, which lets l be replaced by the combined piece and makes a chain group
            // from the left.
            p.f = [a = l.f, b = r.f](ExprContext &x) {
                return QVariant(truthOf(a(x)) || truthOf(b(x)));
            };
            l = p;
        }
        return l;
    }

    P andExpr()
    {
        P l = notExpr();
        while (isWord("and")) {
            ++m_i;
            P r = notExpr();
            P p;
            p.take(l);
            p.take(r);
            // Stops at a false left side, so a test such as Not IsNull({A}) can guard what stands
            // to its right.
            p.f = [a = l.f, b = r.f](ExprContext &x) {
                return QVariant(truthOf(a(x)) && truthOf(b(x)));
            };
            l = p;
        }
        return l;
    }

    // Takes a whole comparison as its operand: Not a = b means Not (a = b).
    P notExpr()
    {
        if (isWord("not")) {
            ++m_i;
            P e = notExpr();
            P p;
            p.take(e);
            p.f = [a = e.f](ExprContext &x) { return QVariant(!truthOf(a(x))); };
            return p;
        }
        return comparison();
    }

    P comparison()
    {
        P l = additive();
        static const QStringList ops{QStringLiteral("="),  QStringLiteral("<>"),
                                     QStringLiteral("<"),  QStringLiteral(">"),
                                     QStringLiteral("<="), QStringLiteral(">=")};
        if (isWord("in"))
            return inTest(std::move(l));
        // One comparison is read, not a chain. In "a < b < c" the second sign is left over, and
        // program reports it as unexpected.
        if (cur().kind == Token::Op && ops.contains(cur().text)) {
            const QString op = cur().text;
            ++m_i;
            P r = additive();
            P p;
            p.take(l);
            p.take(r);
            p.f = [op, a = l.f, b = r.f](ExprContext &x) {
                const int c = compareValues(a(x), b(x));
                bool v = false;
                if (op == QLatin1String("="))
                    v = c == 0;
                else if (op == QLatin1String("<>"))
                    v = c != 0;
                else if (op == QLatin1String("<"))
                    v = c < 0;
                else if (op == QLatin1String(">"))
                    v = c > 0;
                else if (op == QLatin1String("<="))
                    v = c <= 0;
                else
                    v = c >= 0;
                return QVariant(v);
            };
            return p;
        }
        return l;
    }

    // x In [a, b, c To d], x In a To b, or x In "text" (a part of the text).
    P inTest(P l)
    {
        ++m_i;
        P p;
        p.take(l);
        QVector<Match> items;
        if (isOp(QStringLiteral("["))) {
            ++m_i;
            // An empty list is allowed and matches nothing, so the test is false for whatever
            // value stands before In.
            if (!isOp(QStringLiteral("]"))) {
                items.push_back(matchItem(p, additive()));
                while (isOp(QStringLiteral(","))) {
                    ++m_i;
                    items.push_back(matchItem(p, additive()));
                }
            }
            expectOp(QStringLiteral("]"));
        } else {
            items.push_back(matchItem(p, additive()));
            if (!items.first().range) {
                p.f = [a = l.f, b = items.first().lo](ExprContext &c) {
                    const QVariant v = a(c), in = b(c);
                    // Whether this is a search within a text is known only at evaluation, from the
                    // kind of the right value. The search minds case: "b" In "abc" is true, "B" In
                    // "abc" is not. A right side that is no text is compared for equality.
                    if (in.typeId() == QMetaType::QString)
                        return QVariant(in.toString().contains(displayText(v)));
                    return QVariant(compareValues(v, in) == 0);
                };
                return p;
            }
        }
        p.f = [a = l.f, items](ExprContext &c) { return QVariant(matches(items, a(c), c)); };
        return p;
    }

    P additive()
    {
        P l = multiplicative();
        while (isOp(QStringLiteral("+")) || isOp(QStringLiteral("-")) ||
               isOp(QStringLiteral("&"))) {
            const QString op = cur().text;
            ++m_i;
            P r = multiplicative();
            P p;
            p.take(l);
            p.take(r);
            // & joins the display texts of both sides whatever they are, while + chooses between
            // dates, amounts, numbers and texts by the values.
            if (op == QLatin1String("&"))
                p.f = [a = l.f, b = r.f](ExprContext &x) {
                    return QVariant(displayText(a(x)) + displayText(b(x)));
                };
            else if (op == QLatin1String("+"))
                p.f = [a = l.f, b = r.f](ExprContext &x) { return plus(a(x), b(x)); };
            else
                p.f = [a = l.f, b = r.f](ExprContext &x) { return minus(a(x), b(x)); };
            l = p;
        }
        return l;
    }

    static QVariant negated(const QVariant &v)
    {
        if (isMoney(v))
            return QVariant::fromValue(-v.value<db::Money>());
        return QVariant(-numberOf(v));
    }

    static QVariant plus(const QVariant &va, const QVariant &vb)
    {
        // A date and a number of days.
        if (isNumberLike(vb) && (isDateType(va) || dateOf(va)))
            return shiftDays(va, numberOf(vb));
        // The number may stand on either side of the date. Dates are tried before amounts and
        // numbers, so that a text that reads as a date is shifted and not added up as digits.
        if (isNumberLike(va) && (isDateType(vb) || dateOf(vb)))
            return shiftDays(vb, numberOf(va));
        // Two dates, or a date and something that is no number, have no sum; the result is null.
        if (isDateType(va) || isDateType(vb))
            return QVariant();
        // Adds amounts exactly. If the sum does not fit, the empty handler lets the double
        // addition below produce it.
        if (const auto m = amountPair(va, vb)) {
            try {
                return QVariant::fromValue(m->first + m->second);
            } catch (const std::overflow_error &) {
            }
        }
        // One real number is enough to make it an addition: 5 + "abc" is 5, as numberOf reads the
        // text as 0. Two decimal texts are added as well, so "1.50" + "2.25" is 3.75, while "12" +
        // "3" joins to "123".
        if ((isNumberLike(va) && isNumberLike(vb)) || isNumeric(va) || isNumeric(vb))
            return numberOf(va) + numberOf(vb);
        // A null beside a text becomes an empty text, so the text survives.
        if (va.typeId() == QMetaType::QString || vb.typeId() == QMetaType::QString)
            return va.toString() + vb.toString();
        return numberOf(va) + numberOf(vb);
    }

    static QVariant minus(const QVariant &va, const QVariant &vb)
    {
        const auto da =
            isDateType(va) || va.typeId() == QMetaType::QString ? dateOf(va) : std::nullopt;
        // A date value that cannot be read gives null instead of being subtracted as a number. A
        // text that is no date goes on to the amount and number rules.
        if (da || isDateType(va)) {
            if (!da)
                return QVariant();
            // Two dates: the days between them; a date and a number: that many days earlier.
            if (const auto other = isNumberLike(vb) ? std::nullopt : dateOf(vb))
                return double(secondsOf(*da) - secondsOf(*other)) / 86400.0;
            // A number-like right side was kept out of the date reading just above, so a decimal
            // text such as "2.50" counts as days. Two dates give days with a fraction: noon on
            // January 2 less midnight on January 1 is 1.5.
            if (isNumberLike(vb))
                return shiftDays(va, -numberOf(vb));
            if (isDateType(vb))
                return QVariant();
        }
        if (const auto m = amountPair(va, vb)) {
            try {
                return QVariant::fromValue(m->first - m->second);
            } catch (const std::overflow_error &) {
            }
        }
        return numberOf(va) - numberOf(vb);
    }

    P multiplicative()
    {
        P l = unary();
        while (isOp(QStringLiteral("*")) || isOp(QStringLiteral("/"))) {
            const QString op = cur().text;
            ++m_i;
            P r = unary();
            P p;
            p.take(l);
            p.take(r);
            p.f = [op, a = l.f, b = r.f](ExprContext &x) {
                const QVariant ma = a(x), mb = b(x);
                // Tried first so that an amount times or divided by a number stays an amount. Two
                // amounts, or a number divided by an amount, go on as doubles.
                if (const auto m = scaled(ma, mb, op == QLatin1String("/")))
                    return *m;
                const double va = numberOf(ma), vb = numberOf(mb);
                if (op == QLatin1String("*"))
                    return QVariant(va * vb);
                // Division by zero gives zero rather than stopping the report.
                if (vb == 0.0)
                    return QVariant(0.0);
                return QVariant(va / vb);
            };
            l = p;
        }
        return l;
    }

    P unary()
    {
        if (isOp(QStringLiteral("-"))) {
            ++m_i;
            P e = unary();
            P p;
            p.take(e);
            p.f = [a = e.f](ExprContext &x) { return negated(a(x)); };
            // Keeps a negated literal known at parse time, so DateAdd(-1, ...) is rejected for its
            // date part while parsing and not when the report prints.
            if (e.constant)
                p.constant = negated(*e.constant);
            return p;
        }
        return primary();
    }

    static P literal(const QVariant &v)
    {
        P p;
        p.f = [v](ExprContext &) { return v; };
        p.constant = v;
        return p;
    }

    P primary()
    {
        const Token t = cur();
        P p;
        switch (t.kind) {
        case Token::Number:
            ++m_i;
            return literal(t.number);
        case Token::String:
            ++m_i;
            return literal(t.text);
        case Token::Ref: {
            ++m_i;
            const Reference r = Reference::parse(t.text);
            // Recorded for every kind of reference, whether or not an evaluation later reaches it.
            p.refs.push_back(r);
            switch (r.kind) {
            case Reference::Field:
                p.f = [n = r.name](ExprContext &c) { return c.field(n); };
                break;
            case Reference::Parameter:
                p.f = [n = r.name](ExprContext &c) { return c.parameter(n); };
                break;
            case Reference::Formula:
                p.f = [n = r.name](ExprContext &c) { return c.formula(n); };
                break;
            case Reference::Special:
                p.f = [n = r.name](ExprContext &c) { return c.special(n); };
                break;
            }
            return p;
        }
        case Token::Op:
            if (t.text == QLatin1String("(")) {
                ++m_i;
                // Starts again at the loosest level, so If and Select can stand inside
                // parentheses. The piece is returned as it is and keeps its constant.
                P e = expr();
                expectOp(QStringLiteral(")"));
                return e;
            }
            break;
        case Token::Ident: {
            ++m_i;
            const QString w = t.text.toLower();
            // The order of these tests decides what a word means: a truth value, then a call if a
            // parenthesis follows, then a function without arguments, and last a variable. A
            // variable named like CurrentDate could be assigned but not read.
            if (w == QLatin1String("true") || w == QLatin1String("false"))
                return literal(w == QLatin1String("true"));
            if (isOp(QStringLiteral("(")))
                return call(t);
            // CurrentDate is written without parentheses.
            if (const auto fn = functions().constFind(w);
                fn != functions().constEnd() && (fn->arities & arity(0))) {
                p.f = fn->build({});
                return p;
            }
            // Whether the variable exists is not checked while parsing. An unset or misspelled
            // name gives null at evaluation.
            const QString name = t.text.toUpper();
            p.f = [name](ExprContext &c) { return c.variables().value(name); };
            return p;
        }
        case Token::End:
            break;
        }
        m_lex.fail(t.pos, t.kind == Token::End ? QStringLiteral("the expression ends too early")
                                               : QStringLiteral("unexpected \"%1\"").arg(t.text));
    }

    // Sum({Amount}) or Sum({Amount}, {Doctor}): a column of the data, and the group field
    // whose group it sums (none: the whole report).
    P summaryCall(const Token &name, const QString &function)
    {
        // Accepts a plain field reference only, because a summary needs the name of a column and
        // not a value. Parameters, formulas and expressions are refused here with the expected
        // form in the message.
        auto fieldRef = [&]() {
            const Token &t = cur();
            const Reference r = t.kind == Token::Ref ? Reference::parse(t.text) : Reference();
            if (t.kind != Token::Ref || r.kind != Reference::Field || r.name.isEmpty())
                m_lex.fail(t.pos, QStringLiteral("%1 takes a field of the data and optionally a "
                                                 "group field, as %1({Amount}, {Doctor})")
                                      .arg(name.text));
            ++m_i;
            return r;
        };
        expectOp(QStringLiteral("("));
        const Reference column = fieldRef();
        Reference group;
        if (isOp(QStringLiteral(","))) {
            ++m_i;
            group = fieldRef();
        }
        expectOp(QStringLiteral(")"));
        P p;
        // The column and the group are also recorded as ordinary references, so a caller that uses
        // collect alone still learns of them.
        p.refs.push_back(column);
        if (!group.name.isEmpty())
            p.refs.push_back(group);
        const SummaryCall s{function, column.name.trimmed(), group.name.trimmed()};
        p.sums.push_back(s);
        p.f = [s](ExprContext &c) { return c.summary(s.function, s.column, s.group); };
        return p;
    }

    static QString arityText(quint32 mask)
    {
        QStringList counts;
        for (int i = 0; i < 32; ++i)
            if (mask & (1u << i))
                counts << QString::number(i);
        // Turns the bits into words for the error message: bits 1 and 3 give "1 or 3 arguments",
        // bits 2 to 4 give "2, 3 or 4 arguments", and bit 1 alone gives "1 argument".
        QString text = counts.size() > 1
                           ? counts.mid(0, counts.size() - 1).join(QStringLiteral(", ")) +
                                 QStringLiteral(" or ") + counts.last()
                           : counts.value(0);
        return text + (counts.size() == 1 && counts.first() == QLatin1String("1")
                           ? QStringLiteral(" argument")
                           : QStringLiteral(" arguments"));
    }

    P call(const Token &name)
    {
        const QString fn = name.text.toLower();
        if (const QString s = summaryFunction(fn); !s.isEmpty())
            return summaryCall(name, s);
        const auto it = functions().constFind(fn);
        if (it == functions().constEnd())
            m_lex.fail(name.pos, QStringLiteral("unknown function \"%1\"").arg(name.text));
        expectOp(QStringLiteral("("));
        QVector<P> args;
        if (!isOp(QStringLiteral(")"))) {
            args.push_back(expr());
            while (isOp(QStringLiteral(","))) {
                ++m_i;
                args.push_back(expr());
            }
        }
        expectOp(QStringLiteral(")"));
        const quint32 mask = it->arities;
        const int n = int(args.size());
        // The size is tested first, because shifting a 32-bit value by 32 or more is undefined.
        // Passing this test also ensures that args[0] exists for the date functions below.
        if (n >= 32 || !(mask & (1u << n)))
            m_lex.fail(name.pos, QStringLiteral("%1 takes %2").arg(name.text, arityText(mask)));
        // A date part written out is checked now, not when the report prints.
        if ((fn == QLatin1String("dateadd") || fn == QLatin1String("datediff")) &&
            args[0].constant && !intervalOf(args[0].constant->toString()))
            m_lex.fail(name.pos,
                       QStringLiteral("%1: \"%2\" is not a date part (yyyy, m, d, ww, h, n, s)")
                           .arg(name.text, args[0].constant->toString()));
        P p;
        Args f;
        for (const P &a : args) {
            p.take(a);
            f.push_back(a.f);
        }
        // Hands over the closures unevaluated; the builder decides which of them run.
        p.f = it->build(f);
        return p;
    }

    // Must stay declared before m_t: members are initialised in this order, and m_t is filled by
    // m_lex.run(). A lexical error is therefore thrown from the constructor, before parsing
    // begins.
    Lexer m_lex;
    QVector<Token> m_t;
    // Index of the current token. It moves on only after the token has been recognised as
    // something other than End, which keeps it inside the list.
    int m_i = 0;
};

} // namespace

// The comparison behind =, <, In and Case. Kinds are tried in turn: dates when one side is a date
// and both read as one, then numbers, then two texts that both read as dates, and last plain text.
// Callers may use only the sign of the result.
int compareValues(const QVariant &a, const QVariant &b)
{
    if (isDateType(a) || isDateType(b)) {
        const auto x = dateOf(a), y = dateOf(b);
        if (x && y)
            return order(*x, *y);
    }
    // A single real number makes it a numeric comparison, so null equals 0. Two decimal texts also
    // compare as numbers: "10.00" is greater than "9.50", though as text it would come first.
    if (isNumeric(a) || isNumeric(b) || (isDecimalText(a) && isDecimalText(b)))
        return compareNumbers(a, b);
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString) {
        const auto x = dateOf(a);
        // The second text is read only when the first was a date, which spares the work for
        // ordinary words. Two spellings of one day thus compare as equal.
        const auto y = x ? dateOf(b) : std::nullopt;
        if (x && y)
            return order(*x, *y);
    }
    // Case counts, and null acts as an empty text, so it is equal to an empty text and comes
    // before others.
    return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
}

// Throws ReportError for a faulty text and does not return null. The closures hold copies of what
// they need, so the result outlives the parser and the text and can be evaluated with different
// contexts.
std::shared_ptr<Expr> Expr::parse(const QString &text)
{
    Parser parser(text);
    P p = parser.program();
    return std::make_shared<Node>(std::move(p.f), std::move(p.refs), std::move(p.sums));
}

} // namespace report
