#pragma once

// The arithmetic of the payment windows, apart from any window: the payment status of a
// claim, the tax withheld, the doctors' net and what is left of a receipt. Amounts are
// db::Money throughout; their shown texts are db::text forms.

#include "platform/db/Money.h"

#include <QString>

namespace payments {

// The payment status of a claim from the two figures the payment list shows (each already
// formatted to two decimals; a blank figure counts as 0) and the total refunded.
struct ClaimStatus
{
    enum Kind { None, Under, Full, Over };
    Kind kind = None;
    QString caption; // "Balance" or "Refund"
    QString figure;  // the third figure as shown, with its leading blank
    bool newAllowed = true;
};
ClaimStatus claimStatus(const QString &claimShown, const QString &paidShown, db::Money claim,
                        db::Money paid, db::Money refunded);

// 2 % of the base, exact, then to the cent with halves to even.
db::Money taxOf(db::Money base);
// A doctor's net of a payment P at withholding rate r (percent): |P / 112 x r - P|, exact,
// then to the cent with halves away from zero.
db::Money doctorNet(db::Money payment, const db::Ratio &rate);
// What is left of a receipt of `amount` after the claims' payments and the doctors' shares
// applied under it; with `netted` (one client) 0.02 % is taken off the payments and 0.2 % off
// the doctors' shares first, each to the cent.
db::Money receiptLeft(db::Money amount, db::Money payments, db::Money doctors, bool netted);

} // namespace payments
