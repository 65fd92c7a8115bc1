#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <compare>
#include <cstdint>
#include <optional>

namespace db {

enum class Rounding { HalfEven, HalfAwayFromZero };

// Fixed-point amount with four decimal places, as the claims desk has always kept amounts.
class Money
{
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromUnits(std::int64_t units) { Money m; m.m_units = units; return m; }
    // Not a number gives zero.
    static Money fromDouble(double value);
    // Exact for decimal texts such as NUMERIC values read from the server ("1250.5");
    // nothing for text that is no number or too large for the units.
    static std::optional<Money> fromDecimalText(const QString &text);
    static Money fromVariant(const QVariant &value);

    // The largest amount, either way, that the amount columns (NUMERIC(14,2)) hold:
    // 999,999,999,999.99. Typed amounts past it are refused.
    static constexpr Money maxAmount() { return fromUnits(99'999'999'999'999 * 100); }
    // What a clerk is told of an amount past maxAmount().
    static QString outOfRangeMessage();

    // Parses what a clerk typed: blanks, a leading sign, thousands separators ("1,250.00")
    // and at most four decimals. Empty text is zero. Anything else gives nothing; an amount
    // past maxAmount() gives nothing too, and then `refusal` (when given) receives
    // outOfRangeMessage(). For text that is not an amount `refusal` is left empty, so the
    // caller shows its own message.
    static std::optional<Money> parse(const QString &typed, QString *refusal = nullptr);

    std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / Scale; }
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
    // +-922 trillion) throws std::overflow_error, as does fromDouble/fromVariant of such a
    // value and rounding one up past it.
    Money operator-() const;
    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money &operator+=(Money o) { return *this = *this + o; }
    Money &operator-=(Money o) { return *this = *this - o; }
    // Product and quotient are rounded half away from zero to four decimals.
    Money operator*(double f) const;
    Money operator/(double d) const;
    auto operator<=>(const Money &) const = default;

private:
    std::int64_t m_units = 0;
};

} // namespace db

Q_DECLARE_METATYPE(db::Money)
