#pragma once

#include "platform/db/Money.h"

#include <QString>
#include <QVector>

#include <optional>

// The doctors' fees the relative unit value gives surgeons and anesthesiologists, within a
// surgeons' pool of 16,000.00 and an anesthesiologists' pool of 5,000.00, and the rule that
// keeps every role tag on one line. No widgets: the window hands its doctor lines over and
// writes back the insurer's shares it gets.
namespace computation {

struct DoctorLine
{
    QString code;
    QString name;
    QString actual;  // the actual fee as the cell shows it
    QString insurer; // the insurer's share as the cell shows it
    QString tag;     // "P", "S2", "A" ...
};

struct FeeRuleInput
{
    db::Money ruvAmount; // Amount of Medic_GetNewRVUPts, 0 when none
    QString clientName;
};

inline const db::Money kSurgeonsPool = db::Money::fromUnits(16000 * db::Money::Scale);
inline const db::Money kAnesthesiologistsPool = db::Money::fromUnits(5000 * db::Money::Scale);

// Writes the insurer's share of every surgeon ("S...") and anesthesiologist ("A...") line that
// has a name; other lines are left alone, and for client XPB every line. A billed line whose
// share is within what is left of its pool takes its actual fee, as the cell shows it, when
// that is below the role's amount, otherwise the role's amount (plain, two decimals; clients
// QRV and FYRADE, or a share already above 0, keep what the cell holds), and the pool goes
// down by it: a billed fee is paid whole, even past the pool, and a later line is then passed
// over. A line billed nothing takes the role's amount, or what is left of the pool when that
// is less (0.00 once billed fees have used the pool up), and leaves the pool as it is. Cells
// are read as amounts ("9,000.00" is 9000); a text that is no amount counts 0.
void applyRuvFeeRule(QVector<DoctorLine> &lines, const FeeRuleInput &in);

// True when a line other than `row` (0-based) carries exactly `tag`.
bool isRoleTagged(const QVector<DoctorLine> &lines, const QString &tag, int row);

// The 19 role tags of the in-patient doctors' menu, in menu order, with their captions.
struct RoleItem
{
    const char *menuName;
    const char *caption;
    const char *tag;
};
const QVector<RoleItem> &inPatientRoles();
// What choosing `tag` for line `row` gives: an empty text when the tag may be written, else
// the message to show. A numbered tag needs every lower tag of its role on another line.
QString roleTagRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row);

// The fee-for-service in-patient doctors' menu: the blank item (untags the row), then the
// roles by number, physician, surgeon, cardiologist and anesthesiologist each.
const QVector<RoleItem> &feeForServiceRoles();
// Whether that menu gives `tag` to line `row` (0-based) and, when it does not, what it says
// (nothing for a fourth or fifth doctor). A second doctor needs the first on another line and
// (but the anesthesiologist) not on this one; a third or later one every lower number on
// other lines; no tag goes to two lines. The blank tag is always given.
struct RoleVerdict
{
    bool given = false;
    QString message;
};
RoleVerdict feeForServiceRoleVerdict(const QVector<DoctorLine> &lines, const QString &tag, int row);

// ---- The out-patient window's rule --------------------------------------------------------

struct OutPatientFeeInput
{
    db::Money ruvAmount; // RUV × PCF, unrounded
    QString clientName;
};

// The out-patient rule: only lines with a name and the role exactly "S" or "A" change. A line
// with an actual fee is paid as a surgeon, out of the surgeons' pool, the anesthesiologist
// too: it takes its actual fee, as the cell shows it, when that is below the RUV amount, else
// the RUV amount (client FYRADE keeps its fee; client XPB leaves such lines alone), provided
// the fee it holds is within what is left of the surgeons' pool (for an anesthesiologist,
// within 5,000.00); the surgeons' pool goes down by it, even past zero. A line without one
// takes the RUV amount (surgeons) within what is left of the surgeons' pool, never below 0.00,
// or 0.3 of it within 5,000.00 (anesthesiologists), and leaves the pool as it is. The 0.3 is
// exact; a fee is rounded once, to the cent, as it is written.
void applyOutPatientFeeRule(QVector<DoctorLine> &lines, const OutPatientFeeInput &in);

// The out-patient doctors' menu: P, S, C, A, their second doctors and the blank item.
const QVector<RoleItem> &outPatientRoles();
// The same items with the blank one first (the fee-for-service out-patient menu).
QVector<RoleItem> blankFirst(const QVector<RoleItem> &roles);
// The out-patient menu's refusal of `tag` for line `row` (0-based); empty when it may be
// written. A second doctor needs its first on another line, not on this one.
QString outPatientRoleRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row);
// Client FYRADE's fee of a first-doctor role chosen from the menu (R the RUV to a whole
// number, halves to even): physician 250, surgeon 40 × R, anesthesiologist 0.3 × 40 × R;
// nothing for a cardiologist.
std::optional<db::Money> fyradeRoleFee(const QString &tag, const db::Ratio &ruv);

// The fee-for-service out-patient window's rule: only named lines tagged exactly "S" or "A"
// change, the anesthesiologist's amount 0.3 of the surgeon's (RUV × PCF). A billed line whose
// share is within what is left of its pool takes its fee below the amount as the cell shows
// it, else the amount (client FYRADE keeps its share; client XPB leaves billed lines alone),
// and the pool goes down by it, even past zero. A line billed nothing takes the amount within
// what is left of the pool, never below 0.00, and leaves the pool as it is.
void applyOutPatientRatesFeeRule(QVector<DoctorLine> &lines, const OutPatientFeeInput &in);

// Client FYRADE's fee of a first-doctor role chosen from the in-patient menu: physician
// 250 a day up to 1,000.00 (over 4 days), surgeon 40 × R, anesthesiologist 0.3 × 40 × R (R
// the RUV to a whole number, halves to even); nothing for the other tags.
std::optional<db::Money> fyradeInPatientRoleFee(const QString &tag, int days, const db::Ratio &ruv);

} // namespace computation
