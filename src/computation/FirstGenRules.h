#pragma once

#include "computation/ChargeGrid.h"
#include "computation/DoctorFeeRule.h"
#include "computation/OpChargeGrid.h"

#include "platform/db/Money.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

// The fee-for-service rules of the oldest computation windows (admissions before 04/05/2009),
// in-patient and out-patient: the shares of each category from the member type's fixed rates,
// each capped at the compensable amount, the dispatch between a fresh computation and the
// saved one, the role menus and the fees a client gets for a role. No widgets and no database.
namespace computation::firstgen {

using db::Money;

// The rates of the chosen case for the admission's member type.
struct CaseRates
{
    Money roomBoardPerDay, drugs, others;
    int orRatesCount = 0;
    // The operating room: the band of the RUV shown (in-patient, when one is shown), else the
    // member type's rate of the case. Empty: no band holds the RUV.
    QString orRate;
};

// A fresh in-patient computation of the Benevant and Patient columns (rows 1 to 4). With no
// case chosen no rate is written, but the caps and the patient shares still run on the cells
// as they stand; `roomOnly` recomputes only what the days change. Each share is the smaller of
// its rate amount and its compensable amount (an equal amount stays as computed); a capped
// drugs or others share takes the Actual text as shown, a capped O.R. share its amount.
// Returns the room-and-board amount (days × rate) when a case was chosen.
std::optional<Money> computeInPatient(ChargeGrid &g, const std::optional<CaseRates> &rates,
                                      int days, bool roomOnly);

// A fresh out-patient computation of rows 1 to 3: the ceilings of the chosen case, the O.R.
// rate of the case (0.00 for a member type without one), each capped at its compensable
// amount, then the patient's shares.
void computeOutPatient(OpChargeGrid &g, const std::optional<CaseRates> &rates);

// The Actual HB total of the in-patient grid (the grid's own column total).
void billTotal(ChargeGrid &g);

// ---- The dispatch --------------------------------------------------------------------------

enum class Dispatch {
    Compute,   // no saved computation: compute from the rates
    ShowSaved, // show the saved computation again
    Ask,       // ask whether to compute under the chosen case
};
// A saved computation under the chosen letter is shown again; the first dispatch that finds
// one under another letter shows it too, without asking, and clears `firstDispatch`.
Dispatch dispatch(bool savedExists, const QString &savedLetter, const QString &chosenLetter,
                  bool &firstDispatch);

// "Ordinary Case" ... by the stored letter; empty for none.
QString caseName(const QString &letter);

// The patient days from the admission to the discharge (or to `today` while confined), by
// calendar day, at most 45 (a discharge on the day of admission gives 0).
int patientDays(const QDate &admitted, const QDate &end);

// ---- Doctors -------------------------------------------------------------------------------

// The role menus: the blank item first, then physician, surgeon and anesthesiologist of each
// rank (five in-patient, two out-patient).
const QVector<RoleItem> &inPatientRoles();
const QVector<RoleItem> &outPatientRoles();
// What choosing `tag` for line `row` (0-based) gives: nothing when the menu does nothing (a
// fourth or fifth doctor whose lower ranks are not all taken), an empty text when the tag is
// written, else the refusal to show.
std::optional<QString> roleRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row,
                                   bool outPatient);

// The out-patient distribution: only "S" and "A" lines with a name change; the RUV amount is
// the RUV × PCF. A line with an actual fee is paid as the in-patient rule pays it, its pool
// going down even past zero (client XPB leaves such lines alone, client FYRADE keeps its fee,
// a share already above 0 is written over); one without gets its role's amount, or what is
// left of its pool, never below 0.00.
void applyOutPatientRule(QVector<DoctorLine> &lines, const Money &ruvAmount,
                         const QString &clientName);

// Client FYRADE's fee of a first-rank role just chosen: physician 250 a day up to 1,000.00
// in-patient (250.00 out-patient), surgeon 40 × the whole RUV, anesthesiologist 0.3 of that.
std::optional<Money> fyradeFee(const QString &tag, const QString &ruvText, int days,
                               bool outPatient);

// ---- Saving and printing -------------------------------------------------------------------

// Filing code: 2 for a late submission (where the hospital files late submissions); the
// in-patient window files 1 otherwise, the out-patient window 1 for a hospital claim, else 2.
int filingCode(bool allowLate, bool lateTicked, bool hospitalClaim, bool outPatient);

// Parts 3 and 4: 61 for a distributed claim where the hospital distributes, 72 for an
// in-patient package claim there, else 2.
int partsReport(bool allowDistribute, bool distributed, bool packageTicked, bool outPatient);

} // namespace computation::firstgen
