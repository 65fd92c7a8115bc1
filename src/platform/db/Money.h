#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace db {

enum class Rounding { HalfEven, HalfAwayFromZero };

// An exact ratio num / den (den > 0): a percentage, a tax rate, RVS points, a count typed
// with decimals. Amounts are multiplied by it with one rounding (Money::times), so no
// percentage or rate passes through a binary fraction.
class Ratio
{
public:
    // den 0 or below throws std::invalid_argument; the sign is kept in num.
    Ratio(std::int64_t num = 0, std::int64_t den = 1);
    // A binary fraction is no exact ratio: read its decimal text instead.
    template <std::floating_point F> Ratio(F) = delete;
    static Ratio percent(std::int64_t p) { return Ratio(p, 100); }
    // "33.335", "-2.5", "+7", ".5": exact. Blanks around are ignored; no grouping, no
    // exponent. Nothing for other text or more than 18 significant digits.
    static std::optional<Ratio> fromDecimalText(const QString &text);
    // A stored value: null is 0, whole numbers and NUMERIC texts are exact; a double (a
    // REAL column on SQLite) is read through its shortest decimal text.
    static std::optional<Ratio> fromVariant(const QVariant &value);

    std::int64_t num() const { return m_num; }
    std::int64_t den() const { return m_den; }
    bool isZero() const { return m_num == 0; }
    bool isWhole() const { return m_den == 1; }
    // this / 100 (a percentage as the ratio it stands for).
    Ratio ofPercent() const;
    // The nearest whole number, ties as `mode` says.
    std::int64_t roundedWhole(Rounding mode = Rounding::HalfAwayFromZero) const;
    // Decimal text with at most `maxDecimals` decimals, halves away from zero, trailing
    // zeros dropped ("12.5", "7", "0.3333").
    QString toPlainText(int maxDecimals = 4) const;

    // Exact; a result whose terms pass 64 bits throws std::overflow_error. Division by a
    // zero ratio throws std::invalid_argument.
    Ratio operator-() const;
    Ratio operator+(const Ratio &o) const;
    Ratio operator-(const Ratio &o) const;
    Ratio operator*(const Ratio &o) const;
    Ratio operator/(const Ratio &o) const;

    friend bool operator==(const Ratio &a, const Ratio &b);
    friend std::strong_ordering operator<=>(const Ratio &a, const Ratio &b);

private:
    std::int64_t m_num = 0;
    std::int64_t m_den = 1;
};

// Fixed-point amount with four decimal places, as the claims desk has always kept amounts.
class Money
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units)
    {
        Money m;
        m.m_units = units;
        return m;
    }
    // Exact for decimal texts such as NUMERIC values read from the server ("1250.5");
    // nothing for text that is no number or too large for the units.
    static std::optional<Money> fromDecimalText(const QString &text);
    static Money fromVariant(const QVariant &value);

    // The largest amount, either way, that the amount columns (NUMERIC(14,2)) hold:
    // 999,999,999,999.99. Typed amounts past it are refused.
    static constexpr Money maxAmount() { return fromUnits(99'999'999'999'999 * 100); }
    // What a clerk is told of an amount past maxAmount().
    static QString outOfRangeMessage();
    // Whether the amount is within maxAmount() either way, as the amount columns hold.
    bool fitsColumns() const;
    // What a clerk is told of a sum the program adds up ("The payment") that the amount
    // columns cannot hold, before anything is written; empty when it fits.
    static QString sumRefusal(const QString &sum, Money amount);

    // Parses what a clerk typed: blanks, a leading sign, thousands separators ("1,250.00")
    // and at most four decimals. Empty text is zero. Anything else gives nothing; an amount
    // past maxAmount() gives nothing too, and then `refusal` (when given) receives
    // outOfRangeMessage(). For text that is not an amount `refusal` is left empty, so the
    // caller shows its own message.
    static std::optional<Money> parse(const QString &typed, QString *refusal = nullptr);

    std::int64_t units() const { return m_units; }
    // The amount as a decimal text with four decimals, for binding as a parameter.
    QString toDecimalText() const;
    QVariant toVariant() const { return toDecimalText(); }
    // The amount as plain decimal text without grouping or trailing zeros ("1250.5", "350").
    QString toPlainText() const;

    Money rounded(int decimals = 2, Rounding mode = Rounding::HalfAwayFromZero) const;

    // "##,###,##0.00" (grouped) or "#########0.00" (plain); any other pattern is read
    // for its decimals and grouping.
    QString format(const QString &pattern = QStringLiteral("##,###,##0.00"),
                   Rounding mode = Rounding::HalfAwayFromZero) const;

    bool isZero() const { return m_units == 0; }
    // Arithmetic never wraps: a result the four-decimal units cannot hold (about
    // +-922 trillion) throws std::overflow_error, as does fromVariant of such a value and
    // rounding one up past it.
    Money operator-() const;
    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
    // A whole multiple is exact.
    template <std::integral I> Money operator*(I n) const { return timesWhole(std::int64_t(n)); }
    // No amount is scaled by a binary fraction: use times(Ratio).
    template <std::floating_point F> Money operator*(F) const = delete;
    template <std::floating_point F> Money operator/(F) const = delete;
    // The amount × r, exact, then rounded once to `decimals` (at most 4) as `mode` says.
    Money times(const Ratio &r, int decimals = 4, Rounding mode = Rounding::HalfAwayFromZero) const;
    // this / o as an exact ratio (o not zero; zero throws std::invalid_argument).
    Ratio ratioTo(Money o) const;
    // The amount as an exact ratio of whole currency units, for a rule that compares and
    // subtracts shares unrounded (units / Scale).
    Ratio exact() const { return Ratio(m_units, Scale); }
    // An exact amount rounded once to `decimals` (at most 4) as `mode` says.
    static Money fromRatio(const Ratio &r, int decimals = 4,
                           Rounding mode = Rounding::HalfAwayFromZero);
    auto operator<=>(const Money &) const = default;

private:
    Money timesWhole(std::int64_t n) const;
    std::int64_t m_units = 0;
};

} // namespace db

Q_DECLARE_METATYPE(db::Money)
Q_DECLARE_METATYPE(db::Ratio)
