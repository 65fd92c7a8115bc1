/*
 * Keeps an amount as an int64 count of ten-thousandths and a ratio as an int64 fraction in lowest
 * terms. Typed text and stored values are turned into one of the two, and results go back out as
 * decimal text. Amounts are added in checked int64 arithmetic; products with a ratio go through
 * 128-bit values, are rounded once and then narrowed. Arithmetic that leaves the int64 range
 * throws std::overflow_error, while the text readers return nothing for what they cannot hold.
 */
#include "platform/db/Money.h"

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace db {

namespace {

[[noreturn]] void overflow()
{
    throw std::overflow_error("The amount is too large to be computed.");
}

std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    // Signed overflow is undefined in C++, so the builtin does the addition and reports whether
    // the result fitted.
    if (__builtin_add_overflow(a, b, &r))
        overflow();
    return r;
}

std::int64_t checkedSub(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_sub_overflow(a, b, &r))
        overflow();
    return r;
}

std::int64_t checkedMul(std::int64_t a, std::int64_t b)
{
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r))
        overflow();
    return r;
}

// |v| without the overflow of llabs(INT64_MIN).
std::uint64_t magnitude(std::int64_t v)
{
    // Unsigned subtraction wraps by definition, so the lowest int64 gives 9223372036854775808.
    return v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
}

// Doubles strictly inside this bound convert to int64 units without overflow.
constexpr double kUnitsBound = 9.2e18;

std::int64_t pow10(int n)
{
    // Unchecked: 18 is the largest n whose power fits int64. Zero or less gives 1.
    std::int64_t r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Divides a by b (b > 0) rounding to the nearest, ties as `mode` says.
std::int64_t divRound(std::int64_t a, std::int64_t b, Rounding mode)
{
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    if (r == 0)
        return q;
    const std::int64_t twice = 2 * std::llabs(r); // |r| < b, so no overflow
    // The sign is taken from a because q can be 0: -7 / 10 leaves q 0 and r -7, and must still
    // round to -1.
    const int sign = a < 0 ? -1 : 1;
    // On a tie HalfEven moves only an odd quotient: 25 / 10 stays 2 and 35 / 10 becomes 4, where
    // HalfAwayFromZero gives 3 and 4.
    if (twice > b || (twice == b && (mode == Rounding::HalfAwayFromZero || (q % 2) != 0)))
        q += sign;
    return q;
}

using Wide = __int128;

// The same for the wide products of an amount and a ratio.
Wide divRoundWide(Wide a, Wide b, Rounding mode)
{
    Wide q = a / b;
    const Wide r = a % b;
    if (r == 0)
        return q;
    const Wide twice = 2 * (r < 0 ? -r : r);
    const int sign = a < 0 ? -1 : 1;
    if (twice > b || (twice == b && (mode == Rounding::HalfAwayFromZero || (q % 2) != 0)))
        q += sign;
    return q;
}

std::int64_t narrow(Wide v)
{
    // Tested before the cast, which would silently drop the high bits.
    if (v > Wide(std::numeric_limits<std::int64_t>::max()) ||
        v < Wide(std::numeric_limits<std::int64_t>::min()))
        overflow();
    return std::int64_t(v);
}

Wide pow10Wide(int n)
{
    Wide r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// A stored whole number of one of the integer types, nothing for any other kind; an
// unsigned value past the signed range throws std::overflow_error.
std::optional<std::int64_t> storedWhole(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Compared as unsigned first, so 9223372036854775808 throws instead of turning negative in
        // the signed read.
        if (value.toULongLong() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
            overflow();
        return value.toLongLong();
    default:
        return std::nullopt;
    }
}

} // namespace

// ---- Ratio -----------------------------------------------------------------------------------

Ratio::Ratio(std::int64_t num, std::int64_t den)
{
    if (den <= 0)
        throw std::invalid_argument("A ratio needs a positive denominator.");
    // Zero becomes 0/1, since gcd(0, den) is den. Equality compares the fields directly and relies
    // on this one form for each value.
    const std::int64_t g = std::gcd(num, den); // den > 0, so g > 0
    m_num = num / g;
    m_den = den / g;
}

std::optional<Ratio> Ratio::fromDecimalText(const QString &text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    std::int64_t num = 0;
    int digits = 0, significant = 0, decimals = 0;
    bool dot = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // A second point falls through to the digit test and refuses the text.
        if (c == QLatin1Char('.') && !dot) {
            dot = true;
            continue;
        }
        if (!c.isDigit())
            return std::nullopt;
        ++digits;
        if (dot)
            ++decimals;
        // Leading zeros do not count: "0.05" has one significant digit but two decimals.
        if (num != 0 || c != QLatin1Char('0'))
            ++significant;
        // With both counts at 18 or less, the numerator stays below 10^18 and the denominator at
        // or below it, so neither overflows.
        if (significant > 18 || decimals > 18)
            return std::nullopt;
        num = num * 10 + c.digitValue();
    }
    if (digits == 0)
        return std::nullopt;
    // "33.335" arrives as 33335 over 1000 and is reduced to 6667/200.
    return Ratio(negative ? -num : num, std::int64_t(pow10Wide(decimals)));
}

std::optional<Ratio> Ratio::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return Ratio();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // The shortest text that reads back as the same double ("33.335", not its binary
        // neighbour), then its exponent applied exactly.
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        const QString g = QString::number(d, 'g', 15);
        const qsizetype e = g.indexOf(QLatin1Char('e'));
        // The mantissa is read without its exponent, which fromDecimalText would refuse. 2.5e-07
        // gives 5/2 here, then the denominator is multiplied by 10^7, which reduces to 1/4000000.
        auto r = fromDecimalText(e < 0 ? g : g.left(e));
        if (!r || e < 0)
            return r;
        const int exp = g.mid(e + 1).toInt();
        if (exp > 18 || exp < -18)
            return std::nullopt;
        const std::int64_t p = std::int64_t(pow10Wide(exp < 0 ? -exp : exp));
        if (exp < 0)
            return Ratio(r->num(), checkedMul(r->den(), p));
        return Ratio(checkedMul(r->num(), p), r->den());
    }
    // Needs its own case: storedWhole does not take a bool, and the text "true" is no number.
    case QMetaType::Bool:
        return Ratio(value.toBool() ? 1 : 0);
    default:
        break;
    }
    if (const auto whole = storedWhole(value))
        return Ratio(*whole);
    if (value.metaType() == QMetaType::fromType<Ratio>())
        return value.value<Ratio>();
    return fromDecimalText(value.toString());
}

Ratio Ratio::ofPercent() const
{
    // Cancelling against 100 first keeps the denominator small: 25/2 percent shares 25 with 100
    // and becomes 1/8, without passing through 200.
    const std::int64_t g = std::gcd(m_num, std::int64_t(100));
    return Ratio(m_num / g, checkedMul(m_den, 100 / g));
}

std::int64_t Ratio::roundedWhole(Rounding mode) const { return divRound(m_num, m_den, mode); }

QString Ratio::toPlainText(int maxDecimals) const
{
    const int d = std::clamp(maxDecimals, 0, 18);
    // An int64 numerator times at most 10^18 stays below 10^37, well inside 128 bits.
    const Wide scaled = divRoundWide(Wide(m_num) * pow10Wide(d), m_den, Rounding::HalfAwayFromZero);
    const Wide step = pow10Wide(d);
    const Wide a = scaled < 0 ? -scaled : scaled;
    const auto text = [](Wide v) {
        QString out;
        // The loop runs at least once, so zero gives "0" and not an empty text.
        do {
            out.prepend(QChar(QLatin1Char(char('0' + int(v % 10)))));
            v /= 10;
        } while (v > 0);
        return out;
    };
    QString out = text(a / step);
    if (d > 0) {
        // Padding restores the zeros after the point: 1/16 at four decimals scales to 625 and must
        // read 0.0625.
        QString frac = text(a % step).rightJustified(d, QLatin1Char('0'));
        while (frac.endsWith(QLatin1Char('0')))
            frac.chop(1);
        if (!frac.isEmpty())
            out += QLatin1Char('.') + frac;
    }
    // The sign is that of the rounded value, so -1/100000 at four decimals prints "0", not "-0".
    return scaled < 0 ? QLatin1Char('-') + out : out;
}

namespace {

Ratio reduced(Wide num, Wide den)
{
    // Dividing by a negative ratio brings a negative denominator: 1/2 over -1/3 arrives as 3 / -2
    // and becomes -3/2, as the constructor needs.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide a = num < 0 ? -num : num, b = den;
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    const Wide g = a == 0 ? 1 : a;
    // Narrowed only after reduction, so large intermediate products are fine as long as the
    // reduced terms fit.
    return Ratio(narrow(num / g), narrow(den / g));
}

} // namespace

// Negated at 128 bits, so the lowest int64 numerator reaches narrow and throws there.
Ratio Ratio::operator-() const { return reduced(-Wide(m_num), m_den); }

Ratio Ratio::operator+(const Ratio &o) const
{
    // Each product stays below 2^126 in size, so their sum fits 128 bits. 1/6 + 1/3 gives 9/18,
    // reduced to 1/2.
    return reduced(Wide(m_num) * o.m_den + Wide(o.m_num) * m_den, Wide(m_den) * o.m_den);
}

Ratio Ratio::operator-(const Ratio &o) const { return *this + -o; }

Ratio Ratio::operator*(const Ratio &o) const
{
    return reduced(Wide(m_num) * o.m_num, Wide(m_den) * o.m_den);
}

Ratio Ratio::operator/(const Ratio &o) const
{
    if (o.m_num == 0)
        throw std::invalid_argument("A ratio cannot be divided by zero.");
    return reduced(Wide(m_num) * o.m_den, Wide(m_den) * o.m_num);
}

bool operator==(const Ratio &a, const Ratio &b)
{
    return a.m_num == b.m_num && a.m_den == b.m_den; // both kept in lowest terms
}

std::strong_ordering operator<=>(const Ratio &a, const Ratio &b)
{
    // Cross-multiplying keeps the order because both denominators are positive: 1/3 against 2/5
    // compares 5 with 6.
    return Wide(a.m_num) * b.m_den <=> Wide(b.m_num) * a.m_den;
}

// ---- Money -----------------------------------------------------------------------------------

std::optional<Money> Money::fromDecimalText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')) {
        negative = t[0] == QLatin1Char('-');
        ++i;
    }
    std::int64_t whole = 0;
    int digits = 0;
    bool tooLarge = false;
    // Scanning goes on after an overflow so that i still reaches the end of the digits; tooLarge
    // refuses the number later.
    for (; i < t.size() && t[i].isDigit(); ++i, ++digits) {
        if (!tooLarge && (__builtin_mul_overflow(whole, 10, &whole) ||
                          __builtin_add_overflow(whole, t[i].digitValue(), &whole)))
            tooLarge = true;
    }
    std::int64_t frac = 0;
    int fracDigits = 0;
    std::int64_t extra = 0; // fifth decimal and beyond decide the rounding
    bool more = false;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        for (; i < t.size() && t[i].isDigit(); ++i) {
            if (fracDigits < 4) {
                frac = frac * 10 + t[i].digitValue();
                ++fracDigits;
            } else if (fracDigits == 4 && !more) {
                // The fifth decimal alone settles rounding half away from zero: "1.00005" gives
                // 10001 units, "1.00004999" gives 10000.
                extra = t[i].digitValue();
                more = true;
            }
            ++digits;
        }
    }
    // "1.5e3" stops at the e and is read as a double, 15000000 units. Text such as "abc" or "-"
    // also comes here and fails the conversion.
    if (i != t.size() || digits == 0) {
        // Scientific notation from a driver's double text.
        bool ok = false;
        const double d = t.toDouble(&ok);
        // The bound is tested before llround, whose result is unspecified when the value does not
        // fit.
        if (!ok || !std::isfinite(d) || !(std::fabs(d * Scale) < kUnitsBound))
            return std::nullopt;
        return fromUnits(std::llround(d * Scale));
    }
    // Brings a short fraction up to four places: the 5 of "1250.5" becomes 5000 units.
    frac *= pow10(4 - fracDigits);
    std::int64_t units = 0;
    if (tooLarge || __builtin_mul_overflow(whole, Scale, &units) ||
        __builtin_add_overflow(units, frac + (extra >= 5 ? 1 : 0), &units))
        return std::nullopt;
    // The sign is applied last, to a value of zero or more, so negating cannot overflow and ties
    // round away from zero on both sides.
    return fromUnits(negative ? -units : units);
}

namespace {

// A stored value that arrives as a double (a REAL column on SQLite): read through its
// 15-digit decimal text; nothing is computed in the double.
Money fromStoredDouble(double value)
{
    // NaN and the infinities are read as zero, whereas a finite value past the bound throws.
    if (!std::isfinite(value))
        return Money();
    if (!(std::fabs(value * Money::Scale) < kUnitsBound))
        overflow();
    // Through a 15-digit decimal text, so binary noise (1.00005 held as 1.0000499...) does
    // not move a value across a rounding tie.
    const auto m = Money::fromDecimalText(QString::number(value, 'g', 15));
    if (!m)
        overflow();
    return *m;
}

} // namespace

Money Money::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (value.canConvert<Money>() && value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return fromStoredDouble(value.toDouble());
    default:
        break;
    }
    // A whole number counts currency units, not ten-thousandths: 350 becomes 3500000 units.
    if (const auto whole = storedWhole(value))
        return fromUnits(checkedMul(*whole, Scale));
    return fromDecimalText(value.toString()).value_or(Money());
}

QString Money::outOfRangeMessage()
{
    return QStringLiteral("The amount is too large: an amount can be at most %1 (or %2).")
        .arg(maxAmount().format(), (-maxAmount()).format());
}

// Compares all four decimals, so 999,999,999,999.9901 is already outside.
bool Money::fitsColumns() const { return *this <= maxAmount() && *this >= -maxAmount(); }

QString Money::sumRefusal(const QString &sum, Money amount)
{
    if (amount.fitsColumns())
        return QString();
    // This form of arg fills all places in one pass, so a "%2" inside `sum` is not taken for a
    // place marker.
    return QStringLiteral("%1 comes to %2, which is too large: an amount can be at most %3 (or "
                          "%4). Nothing was saved.")
        .arg(sum, amount.format(), maxAmount().format(), (-maxAmount()).format());
}

std::optional<Money> Money::parse(const QString &typed, QString *refusal)
{
    if (refusal)
        refusal->clear();
    QString t = typed.trimmed();
    if (t.isEmpty())
        return Money();
    bool negative = false;
    // Parentheses mean a negative amount, as in bookkeeping: "(12.50)" is -12.50.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+'))) {
        // A minus inside parentheses cancels them, so "(-5)" is 5. A sign before them, "-(5)",
        // leaves a parenthesis that the digit test refuses.
        negative = negative != (t[0] == QLatin1Char('-'));
        t = t.mid(1).trimmed();
    }
    // Thousands separators only before the decimal point, in groups of three.
    const int dot = t.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? t : t.left(dot);
    const QString frac = dot < 0 ? QString() : t.mid(dot + 1);
    if (whole.contains(QLatin1Char(','))) {
        const QStringList groups = whole.split(QLatin1Char(','));
        // "1,250" passes; ",250" and "1250,000" are refused here, and "12,50" by the loop below.
        if (groups.first().isEmpty() || groups.first().size() > 3)
            return std::nullopt;
        for (int g = 1; g < groups.size(); ++g)
            if (groups[g].size() != 3)
                return std::nullopt;
        whole = groups.join(QString());
    }
    for (QChar c : whole)
        if (!c.isDigit())
            return std::nullopt;
    // Also refuses a comma after the point, as in "1.250,00".
    for (QChar c : frac)
        if (!c.isDigit())
            return std::nullopt;
    // Refuses ".", "-" and "()", while "5." and ".5" pass.
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    // A fifth decimal is refused rather than rounded, even when it is a zero.
    if (frac.size() > 4)
        return std::nullopt;
    // Only digits are left, so a text fromDecimalText cannot hold is too large as well.
    auto m = fromDecimalText((whole.isEmpty() ? QStringLiteral("0") : whole) +
                             (frac.isEmpty() ? QString() : QStringLiteral(".") + frac));
    // Tested before the sign is applied, so one comparison limits both directions.
    if (!m || *m > maxAmount()) {
        if (refusal)
            *refusal = outOfRangeMessage();
        return std::nullopt;
    }
    return negative ? -*m : *m;
}

QString Money::toDecimalText() const
{
    // The sign is written apart, because the whole part of -0.5000 is 0 and would lose it.
    const std::uint64_t a = magnitude(m_units);
    return QStringLiteral("%1%2.%3")
        .arg(m_units < 0 ? QStringLiteral("-") : QString())
        .arg(a / Scale)
        .arg(a % Scale, 4, 10, QLatin1Char('0'));
}

QString Money::toPlainText() const
{
    QString t = toDecimalText();
    // The point stops the trimming, so "350.0000" keeps the zero of 350.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

Money Money::rounded(int decimals, Rounding mode) const
{
    if (decimals >= 4)
        return *this;
    // For two decimals the step is 100 units: 1.2250 is 122.5 steps, giving 1.23 away from zero
    // and 1.22 with HalfEven.
    const std::int64_t step = pow10(4 - decimals);
    return fromUnits(checkedMul(divRound(m_units, step, mode), step));
}

QString Money::format(const QString &pattern, Rounding mode) const
{
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(pattern.size() - dot - 1);
    const bool grouped = pattern.contains(QLatin1Char(','));
    // Only four decimals are stored; a pattern asking for six gets two zeros appended at the end.
    const int d = std::min(decimals, 4);
    const std::int64_t step = pow10(4 - d);
    // Rounded before it is split, so a carry reaches the whole part: 1.999 at two decimals becomes
    // 200 and prints "2.00".
    const std::int64_t r = divRound(m_units, step, mode);
    const std::uint64_t a = magnitude(r);
    const std::uint64_t div = std::uint64_t(pow10(d));
    QString whole = QString::number(a / div);
    if (grouped) {
        // Working from the right keeps the remaining positions valid: "1234567" becomes
        // "1234,567", then "1,234,567".
        for (int pos = int(whole.size()) - 3; pos > 0; pos -= 3)
            whole.insert(pos, QLatin1Char(','));
    }
    // The sign follows the rounded value, so -0.004 at two decimals prints "0.00".
    QString out = (r < 0 ? QStringLiteral("-") : QString()) + whole;
    if (decimals > 0)
        out += QLatin1Char('.') + QStringLiteral("%1").arg(a % div, d, 10, QLatin1Char('0')) +
               QString(decimals - d, QLatin1Char('0'));
    return out;
}

// Subtracting from zero with the check makes the lowest int64 throw, as it has no positive
// counterpart.
Money Money::operator-() const { return fromUnits(checkedSub(0, m_units)); }

Money Money::operator+(Money o) const { return fromUnits(checkedAdd(m_units, o.m_units)); }

Money Money::operator-(Money o) const { return fromUnits(checkedSub(m_units, o.m_units)); }

Money Money::timesWhole(std::int64_t n) const { return fromUnits(checkedMul(m_units, n)); }

Money Money::times(const Ratio &r, int decimals, Rounding mode) const
{
    const Wide step = pow10Wide(4 - std::clamp(decimals, 0, 4));
    const Wide product = Wide(m_units) * r.num();
    // Dividing by den and step together rounds once. 100.00 times 6667/20000 at two decimals is
    // 6667000000 / 2000000 = 3333.5, so 3334 steps or 33.34. Rounding to four decimals first could
    // lift 0.00499996 to 0.0050 and then to 0.01.
    return fromUnits(narrow(divRoundWide(product, Wide(r.den()) * step, mode) * step));
}

Money Money::fromRatio(const Ratio &r, int decimals, Rounding mode)
{
    // Scales an amount of 1.0000 by the ratio: 2/3 at two decimals gives 0.67.
    return fromUnits(Scale).times(r, decimals, mode);
}

Ratio Money::ratioTo(Money o) const
{
    if (o.isZero())
        throw std::invalid_argument("An amount cannot be divided by zero.");
    // Ratio refuses a negative denominator, so both signs are flipped: 5.00 to -2.50 becomes
    // -50000/25000, which is -2. The scale cancels out.
    return o.m_units < 0 ? Ratio(checkedSub(0, m_units), checkedSub(0, o.m_units))
                         : Ratio(m_units, o.m_units);
}

} // namespace db
