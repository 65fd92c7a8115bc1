#include "payments/PaymentRules.h"

namespace payments {

namespace {

db::Money figureValue(const QString &shownText)
{
    return db::Money::fromDecimalText(shownText.trimmed()).value_or(db::Money());
}

} // namespace

QString shown(db::Money m) { return QLatin1Char(' ') + m.format(QStringLiteral("#########0.00")); }

ClaimStatus claimStatus(const QString &claimShown, const QString &paidShown, db::Money claim,
                        db::Money paid, db::Money refunded)
{
    ClaimStatus s;
    const db::Money difference = figureValue(claimShown) - figureValue(paidShown);
    if (difference > db::Money()) {
        s.kind = ClaimStatus::Under;
        s.caption = QStringLiteral("Balance");
        s.figure = shown(claim - paid);
    } else if (difference.isZero()) {
        s.kind = ClaimStatus::Full;
        s.caption = QStringLiteral("Balance");
        s.figure = QStringLiteral(" 0.00 ");
    } else {
        s.kind = ClaimStatus::Over;
        s.caption = QStringLiteral("Refund");
        s.figure = shown(claim - paid + refunded);
    }
    s.newAllowed = !(difference.isZero() && figureValue(claimShown) > db::Money());
    return s;
}

db::Money taxOf(db::Money base) { return base.times(db::Ratio(2, 100), 2, db::Rounding::HalfEven); }

db::Money doctorNet(db::Money payment, const db::Ratio &rate)
{
    // P x r / 112 - P = P x (r - 112) / 112: one product, one rounding.
    const db::Money magnitude = payment < db::Money() ? -payment : payment;
    const db::Ratio factor = rate - db::Ratio(112);
    const db::Ratio share(factor.num() < 0 ? -factor.num() : factor.num(), factor.den());
    return magnitude.times(share / db::Ratio(112), 2);
}

db::Money receiptLeft(db::Money amount, db::Money payments, db::Money doctors, bool netted)
{
    if (netted) {
        payments = payments - payments.times(db::Ratio(2, 10000), 2);
        doctors = doctors - doctors.times(db::Ratio(2, 1000), 2);
    }
    return amount - payments - doctors;
}

QString groupedTwoDigits(db::Money m)
{
    QString out = m.format(QStringLiteral("###,###,##0.00"));
    const int start = out.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (out.indexOf(QLatin1Char('.')) - start == 1)
        out.insert(start, QLatin1Char('0'));
    return out;
}

QString plain(db::Money m)
{
    QString t = m.format(QStringLiteral("#########0.00"));
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

QString dotted(db::Money m, bool grouped)
{
    QString out =
        m.format(grouped ? QStringLiteral("##,###,##0.00") : QStringLiteral("#########0.00"));
    if (out.startsWith(QLatin1String("0.")))
        out.remove(0, 1);
    else if (out.startsWith(QLatin1String("-0.")))
        out.remove(1, 1);
    return out;
}

std::optional<db::Money> typedAmount(const QString &text, const QString &what, QString *message)
{
    QString refusal;
    const auto m = db::Money::parse(text, &refusal);
    if (!m && message)
        *message = refusal.isEmpty()
                       ? QStringLiteral("%1 is not an amount: %2").arg(what, text.trimmed())
                       : refusal;
    return m;
}

bool amountKeyAccepted(const QString &text, int caret, QChar key)
{
    if (key == QChar(8))
        return true;
    const int point = text.indexOf(QLatin1Char('.'));
    if (key == QLatin1Char('.'))
        return point < 0;
    if (!key.isDigit())
        return false;
    if (point >= 0 && caret > point && text.size() - point - 1 >= 2)
        return false;
    return true;
}

} // namespace payments
