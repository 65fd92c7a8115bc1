#pragma once

#include "platform/db/Money.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <optional>

// The arithmetic both case-rate computation windows share: how a cell's text is read, how a
// share is spread over charge rows, the senior-citizen net charges, repetition counts and
// multipliers, and the shares of a case rate. No widgets and no database: every rule is
// tested on its own, and each rounding rule lives here once.
namespace computation {

using db::Money;

// ---- Reading amounts -----------------------------------------------------------------------

// A grid cell or amount box as the clerk or the program wrote it: blanks, thousands
// separators ("9,000.00") and a sign are honoured, an empty text is 0. Text that is no
// amount gives nothing, so a caller can refuse it instead of reading a wrong number.
std::optional<Money> cellAmount(const QString &text);
// The same, where a text that is no amount counts as 0 (a label or a cell the program
// itself wrote).
Money cellAmountOrZero(const QString &text);
// The number a text starts with, as the repetition box and the RUV label are read: blanks
// skipped, digits with one decimal point; "3x" is 3, "x3" is 0. Thousands separators are
// not part of it. Exact: "12.35" is 1235/100, never its binary neighbour.
db::Ratio leadingNumber(const QString &text);

// RVS points a picker handed back (a ratio, a number or its text), as the RUV label shows
// them: exact, no trailing zeros ("80", "12.35"); what is no number shows as 0.
QString pointsText(const QVariant &points);

// ---- Spreading a share over charge rows ----------------------------------------------------

// Spreads `share` over the rows in proportion to their actual charges. Ratios are rounded
// half to even at 2 decimals first and at more (up to 22) while the rows do not add up to
// the share; a row the rounding would lift past its charge is computed again one decimal
// finer, and the refused share still counts in that pass's total. When no pass adds up, the
// cents left go to the rows with the largest remainders, so the rows always add up to the
// share exactly. A share that reaches the charges' total leaves every
// row at its own charge. A total of 0 gives nothing (no row is written).
std::optional<QVector<Money>> spreadOverRows(const Money &share, const QVector<Money> &actual);

// ---- Senior citizens -----------------------------------------------------------------------

// The charge net of the 20 % senior-citizen discount: the discount rounded to the cent
// (halves away from zero), then taken off.
Money seniorNet(const Money &actual);
// A patient's age as the age label shows it; nothing when it is no number.
bool isSenior(const QString &ageText);

// ---- Repetitions and multipliers -----------------------------------------------------------

// What the picker's repetition box gives: the case rate's multiplier (a 16-bit count) and
// the factor its professional fee is multiplied by (the count as typed, not rounded).
struct Repetition
{
    bool accepted = false;
    std::int16_t multiplier = 1;
    db::Ratio pfFactor{1};
    QString refusal; // the message when not accepted
};
// Empty counts as 1; "2.5" is multiplier 2 (halves to even) with the fee × 2.5; "3x" is 3.
// A count of 0 or less, or a multiplier past 1..32767, is refused with a message.
Repetition parseRepetition(const QString &text);
inline const QString kRepetitionRefusal =
    QStringLiteral("Please enter a number of repetitions from 1 to 32767.");
// A multiplier as the claim stored it: null, 0 or below, or past the range read as 1;
// a fraction rounds half to even.
std::int16_t storedMultiplier(const QVariant &stored);

// ---- Case-rate shares ----------------------------------------------------------------------

// One row of the case-rate master as the computation reads it.
struct CaseRatePackage
{
    QString packageId = QStringLiteral("1");
    QString code;
    QString name;
    Money amount, pf, medRoomBoard;
    db::Ratio hciPercentage, pfPercentage; // percent, exact as the master stores them
    QString allowSlashing, zBenefit;
    bool canMultiple = false;
};
struct CaseRateShares
{
    Money hospital, pf;
};
// First case rate: Amount − PF and PF. Second: MedRoomBoard (HCI 100 %) or Amount × HCI %,
// and PF (PF 100 %) or Amount × PF %, each rounded once to the cent (halves away from
// zero). Both × the multiplier.
CaseRateShares firstCaseRateShares(const CaseRatePackage &p, int multiplier);
CaseRateShares secondCaseRateShares(const CaseRatePackage &p, int multiplier);

// ---- Parts 3 and 4 ---------------------------------------------------------------------------

// What the print of parts 3 and 4 of a fee-for-service claim chooses between.
struct Part34Choice
{
    bool distributeSetting = false; // isAllowDistributeSlashing
    bool distributed = false;       // the claim's deductions were distributed
    bool packageTicked = false;     // the Package box
    QString packageId;              // the package list's text, compared as it stands
    bool tqwn = false;              // client TQWN
    bool outPatient = false;        // parts 2 and 3: no Package box, no undistributed newborn
};
struct Part34Report
{
    int whatReport = 2;
    int reportType = 0; // 0: not set
};
// Report 2; with distribution on, 61 for a distributed claim of client TQWN (2 newborn, type
// 1, under package "4"), 72 for a ticked Package box, else 2 (type 1 for package "4" of
// client TQWN).
Part34Report part34Report(const Part34Choice &in);

} // namespace computation
