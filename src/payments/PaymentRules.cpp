/*
 * Works out payment figures from the values passed in, keeping no state of its own. claimStatus
 * reads the shown texts through figureValue to choose the case, then takes an unpaid or overpaid
 * figure from the exact amounts. The tax, net and receipt sums multiply by exact ratios and round
 * each product once.
 */
#include "payments/PaymentRules.h"

#include "platform/db/Text.h"

namespace payments {

namespace {

// Blank or unreadable text counts as zero, so a claim with no payment figure compares as wholly
// unpaid.
db::Money figureValue(const QString &shownText)
{
    return db::Money::fromDecimalText(shownText.trimmed()).value_or(db::Money());
}

} // namespace

ClaimStatus claimStatus(const QString &claimShown, const QString &paidShown, db::Money claim,
                        db::Money paid, db::Money refunded)
{
    ClaimStatus s;
    const db::Money difference = figureValue(claimShown) - figureValue(paidShown);
    if (difference > db::Money()) {
        s.kind = ClaimStatus::Under;
        s.caption = QStringLiteral("Balance");
        s.figure = db::text::padded(claim - paid);
    } else if (difference.isZero()) {
        s.kind = ClaimStatus::Full;
        s.caption = QStringLiteral("Balance");
        s.figure = QStringLiteral(" 0.00 ");
    } else {
        s.kind = ClaimStatus::Over;
        s.caption = QStringLiteral("Refund");
        // Claim 100.00, paid 120.00 and refunded 15.00 give -5.00, what is still to be returned.
        s.figure = db::text::padded(claim - paid + refunded);
    }
    // Two blank figures also differ by zero, but with no claim above zero a new payment stays
    // allowed.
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

} // namespace payments
