#pragma once

// The arithmetic of the payment windows, apart from any window: the payment status of a
// claim, the tax withheld, the doctors' net, what is left of a receipt, and the amount boxes'
// key and reading rules. Amounts are db::Money throughout.

#include "platform/db/Money.h"

#include <QString>

#include <optional>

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

// The figure of a money amount as the payment list and entry show it: " " + "#########0.00".
QString shown(db::Money m);

// 2 % of the base, exact, then to the cent with halves to even.
db::Money taxOf(db::Money base);
// A doctor's net of a payment P at withholding rate r (percent): |P / 112 x r - P|, exact,
// then to the cent with halves away from zero.
db::Money doctorNet(db::Money payment, const db::Ratio &rate);
// What is left of a receipt of `amount` after the claims' payments and the doctors' shares
// applied under it; with `netted` (one client) 0.02 % is taken off the payments and 0.2 % off
// the doctors' shares first, each to the cent.
db::Money receiptLeft(db::Money amount, db::Money payments, db::Money doctors, bool netted);

// "###,###,#00.00": grouped, at least two digits before the point.
QString groupedTwoDigits(db::Money m);
// "#######.00": no digit before the point below 1 (0 shows as ".00"); grouped "##,###.00".
QString dotted(db::Money m, bool grouped = false);
// Plain number text: no trailing zeros, no fixed decimals ("1000", "1250.5").
QString plain(db::Money m);

// A typed amount: the whole text must be an amount (empty is 0). Nothing, with `message`
// set to what the clerk is told, for anything else.
std::optional<db::Money> typedAmount(const QString &text, const QString &what, QString *message);

// The amount box's key rule: digits, one decimal point and Backspace; a second point is
// refused; a digit after the point is refused once two digits follow the point. `caret` is
// the insertion position in `text`.
bool amountKeyAccepted(const QString &text, int caret, QChar key);

} // namespace payments
