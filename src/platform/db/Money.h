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
    static Money fromDouble(double value);
    // Exact for decimal texts such as NUMERIC values read from the server ("1250.5").
    static std::optional<Money> fromDecimalText(const QString &text);
    static Money fromVariant(const QVariant &value);

    // Parses what a clerk typed: blanks, a leading sign, thousands separators ("1,250.00")
    // and at most four decimals. Empty text is zero. Anything else gives nothing.
    static std::optional<Money> parse(const QString &typed);

    std::int64_t units() const { return m_units; }
    double toDouble() const { return double(m_units) / Scale; }
    // The amount as a decimal text with four decimals, for binding as a parameter.
    QString toDecimalText() const;
    QVariant toVariant() const { return toDecimalText(); }

    Money rounded(int decimals = 2, Rounding mode = Rounding::HalfAwayFromZero) const;

    // "##,###,##0.00" (grouped) or "#########0.00" (plain); any other pattern is read
    // for its decimals and grouping.
    QString format(const QString &pattern = QStringLiteral("##,###,##0.00"),
                   Rounding mode = Rounding::HalfAwayFromZero) const;

    bool isZero() const { return m_units == 0; }
    Money operator-() const { return fromUnits(-m_units); }
    Money operator+(Money o) const { return fromUnits(m_units + o.m_units); }
    Money operator-(Money o) const { return fromUnits(m_units - o.m_units); }
    Money &operator+=(Money o) { m_units += o.m_units; return *this; }
    Money &operator-=(Money o) { m_units -= o.m_units; return *this; }
    // Product and quotient are rounded half away from zero to four decimals.
    Money operator*(double f) const;
    Money operator/(double d) const;
    auto operator<=>(const Money &) const = default;

private:
    std::int64_t m_units = 0;
};

} // namespace db

Q_DECLARE_METATYPE(db::Money)
