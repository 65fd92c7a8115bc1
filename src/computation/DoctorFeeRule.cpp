/*
 * Works out the insurer's shares of surgeons and anesthesiologists, decides which role tag a
 * doctor line may take, and gives client FYRADE's fixed role fees. The three fee rules change the
 * caller's lines in place, in one pass: cell texts become exact ratios, are held against a running
 * pool, and go back as text. Line order therefore decides who is paid while a pool lasts, and no
 * pool is carried over to the next call. The tag functions change nothing: they look through the
 * other lines with isRoleTagged and answer with a message or a verdict.
 */
#include "computation/DoctorFeeRule.h"

#include "app/ClientRules.h"
#include "computation/CaseRateMath.h"
#include "platform/db/Text.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace computation {

using db::Money;

namespace {

// The rule compares and subtracts shares unrounded and exact (0.3 of an amount is an exact
// ratio), and rounds a share once, to the cent, where a cell is given it.
using Fine = db::Ratio;
const db::Ratio kThreeTenths(3, 10);

// A cell's text: "#########0.00".
QString plainCell(const Fine &f) { return db::text::plain(Money::fromRatio(f, 2)); }

// A cell that holds no amount reads as zero, so a line with a blank actual fee goes down the
// "billed nothing" branch of the rules.
Fine cellFine(const QString &text) { return cellAmountOrZero(text).exact(); }

// A billed fee is paid whole and may overdraw its pool; what a line billed nothing is given
// out of an overdrawn pool is nothing, never a negative share.
Fine leftIn(const Fine &pool) { return std::max(Fine(), pool); }

} // namespace

// Example with an amount of 10,000.00 and three surgeons whose shares are still 0: the first
// billed 12,000.00 and gets 10000.00, leaving 6,000.00 in the pool; the second billed 9,000.00 and
// gets it whole, leaving -3,000.00; a third who billed is passed over, since 0 is above -3,000.00,
// and a third who billed nothing gets 0.00.
void applyRuvFeeRule(QVector<DoctorLine> &lines, const FeeRuleInput &in)
{
    // Leaves before any line is touched, so shares already in the cells stay as they are.
    if (app::clients::computesNoRuvDoctorShares(in.clientName))
        return;
    const bool keepsCell = app::clients::ruvRuleKeepsBilledShare(in.clientName);
    const Fine ruvAmount = in.ruvAmount.exact();
    const Fine anesAmount = in.ruvAmount.exact() * kThreeTenths;
    Fine surgeons = kSurgeonsPool.exact();
    Fine anes = kAnesthesiologistsPool.exact();
    const Fine zero;
    for (DoctorLine &line : lines) {
        if (line.tag.isEmpty() || line.name.isEmpty())
            continue;
        // Only the first letter counts, so "S" to "S5" all draw on the one surgeons' pool and "A"
        // to "A5" on the other. The out-patient rules below compare the whole tag instead.
        const bool surgeon = line.tag.startsWith(QLatin1Char('S'));
        const bool anesthesiologist = line.tag.startsWith(QLatin1Char('A'));
        if (!surgeon && !anesthesiologist)
            continue;
        // Must stay a reference: the subtractions below have to reach the running total that the
        // later lines are measured against.
        Fine &pool = surgeon ? surgeons : anes;
        const Fine amount = surgeon ? ruvAmount : anesAmount;
        const Fine actual = cellFine(line.actual);
        const Fine insurer = cellFine(line.insurer);
        if (actual > zero) {
            // The test is on the share the line already holds, not on the one it is about to get.
            // A share of 0 passes until the pool falls below zero.
            if (insurer > pool)
                continue;
            if (actual < amount) {
                line.insurer = line.actual;
                pool = pool - actual;
            } else {
                // The pool goes down by the role's amount even when the cell keeps its own text,
                // so the later lines see the same pool either way.
                if (!keepsCell && insurer <= zero)
                    line.insurer = plainCell(amount);
                pool = pool - amount;
            }
        } else if (amount > pool) {
            // This cut to the rest of the pool overwrites the cell whatever it holds, for the
            // clients that keep their cells too; only the full amount in the next branch respects
            // them.
            line.insurer = plainCell(leftIn(pool));
        } else if (!keepsCell && insurer <= zero) {
            line.insurer = plainCell(amount);
        }
    }
}

// Keeps two pools, as applyRuvFeeRule does, but takes only the exact tags "S" and "A" and replaces
// a share already above 0, where applyRuvFeeRule would leave it.
void applyOutPatientRatesFeeRule(QVector<DoctorLine> &lines, const OutPatientFeeInput &in)
{
    const bool xpb = app::clients::outPatientRuleLeavesBilledLines(in.clientName);
    const bool keepsCell = app::clients::outPatientRuleKeepsBilledShare(in.clientName);
    const Fine ruvAmount = in.ruvAmount.exact();
    const Fine anesAmount = ruvAmount * kThreeTenths;
    Fine surgeons = kSurgeonsPool.exact();
    Fine anes = kAnesthesiologistsPool.exact();
    const Fine zero;
    for (DoctorLine &line : lines) {
        const bool surgeon = line.tag == QLatin1String("S");
        if (line.name.isEmpty() || (!surgeon && line.tag != QLatin1String("A")))
            continue;
        Fine &pool = surgeon ? surgeons : anes;
        const Fine amount = surgeon ? ruvAmount : anesAmount;
        const Fine actual = cellFine(line.actual);
        if (actual > zero) {
            // Client XPB skips only its billed lines here; a line billed nothing still gets its
            // share in the last branch.
            if (xpb || cellFine(line.insurer) > pool)
                continue;
            if (actual < amount) {
                line.insurer = line.actual;
                pool = pool - actual;
            } else {
                if (!keepsCell)
                    line.insurer = plainCell(amount);
                pool = pool - amount;
            }
        } else {
            // With an amount of 10,000.00, a pool of 6,000.00 gives 6000.00 and an overdrawn pool
            // of -2,000.00 gives 0.00. The pool is not reduced, so two unbilled lines can both be
            // given the same rest.
            line.insurer = plainCell(std::min(amount, leftIn(pool)));
        }
    }
}

// Compares whole tags, so "S2" does not count as "S". Line `row` is left out so that choosing the
// tag a line already has is no duplicate; a `row` outside the list leaves out no line.
bool isRoleTagged(const QVector<DoctorLine> &lines, const QString &tag, int row)
{
    for (int i = 0; i < lines.size(); ++i)
        if (i != row && lines[i].tag == tag)
            return true;
    return false;
}

// Built on the first call and kept for the life of the program, so the reference stays valid. The
// first doctor's tag is the bare letter and numbers start at 2; roleTagRefusal builds its lower
// tags in that form, so a tag such as "S1" would never be matched.
const QVector<RoleItem> &inPatientRoles()
{
    // clang-format off
    static const QVector<RoleItem> roles = {
        {"mnuPhysician", "Physician", "P"},          {"mnuPhysician2", "Physician 2", "P2"},
        {"mnuPhysician3", "Physician 3", "P3"},      {"mnuPhysician4", "Physician 4", "P4"},
        {"mnuPhysician5", "Physician 5", "P5"},      {"mnuSurgeon", "Surgeon", "S"},
        {"mnuSurgeon2", "Surgeon 2", "S2"},          {"mnuSurgeon3", "Surgeon 3", "S3"},
        {"mnuSurgeon4", "Surgeon 4", "S4"},          {"mnuSurgeon5", "Surgeon 5", "S5"},
        {"mnuCardio", "Cardiologist", "C"},          {"mnuCardio2", "Cardiologist 2", "C2"},
        {"mnuCardio3", "Cardiologist 3", "C3"},      {"mnuCardio4", "Cardiologist 4", "C4"},
        {"mnuAnes", "Anesthesiologist", "A"},        {"mnuAnes2", "Anesthesiologist 2", "A2"},
        {"mnuAnes3", "Anesthesiologist 3", "A3"},    {"mnuAnes4", "Anesthesiologist 4", "A4"},
        {"mnuAnes5", "Anesthesiologist 5", "A5"},
    };
    // clang-format on
    return roles;
}

// Looks for a duplicate first and for gaps second, so a tag that fails both tests gets the
// "already tagged" message.
QString roleTagRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row)
{
    const QChar role = tag.isEmpty() ? QChar() : tag[0];
    // "S3" gives 3 and a bare "S" gives 1, for which the loop below has nothing to check.
    const int rank = tag.size() > 1 ? tag.mid(1).toInt() : 1;
    if (isRoleTagged(lines, tag, row))
        return role == QLatin1Char('A') ? QStringLiteral("This item is already tag!")
                                        : QStringLiteral("This item is already tagged!");
    // For "S3" both "S" and "S2" must be found on other lines. A line that holds the only "S"
    // cannot move to "S2", because writing the new tag would leave no first surgeon.
    for (int lower = 1; lower < rank; ++lower) {
        const QString t = lower == 1 ? QString(role) : QString(role) + QString::number(lower);
        if (!isRoleTagged(lines, t, row)) {
            const char *name = role == QLatin1Char('P')   ? "Physician"
                               : role == QLatin1Char('S') ? "Surgeon"
                               : role == QLatin1Char('C') ? "Cardiologist"
                                                          : "Anesthesiologist";
            return QStringLiteral("%1 is still available!").arg(QLatin1String(name));
        }
    }
    return QString();
}

// The blank item carries an empty tag, which feeForServiceRoleVerdict gives before it looks at any
// line. Cardiologists stop at the fourth, the other roles at the fifth.
const QVector<RoleItem> &feeForServiceRoles()
{
    // clang-format off
    static const QVector<RoleItem> roles = {
        {"mnuBlank", "", ""},
        {"mnuPhysician", "Physician", "P"},          {"mnuSurgeon", "Surgeon", "S"},
        {"mnuCardio", "Cardiologist", "C"},          {"mnuAnes", "Anesthesiologist", "A"},
        {"mnuPhysician2", "Physician 2", "P2"},      {"mnuSurgeon2", "Surgeon 2", "S2"},
        {"mnuCardio2", "Cardiologist 2", "C2"},      {"mnuAnes2", "Anesthesiologist 2", "A2"},
        {"mnuPhysician3", "Physician 3", "P3"},      {"mnuSurgeon3", "Surgeon 3", "S3"},
        {"mnuCardio3", "Cardiologist 3", "C3"},      {"mnuAnes3", "Anesthesiologist 3", "A3"},
        {"mnuPhysician4", "Physician 4", "P4"},      {"mnuSurgeon4", "Surgeon 4", "S4"},
        {"mnuCardio4", "Cardiologist 4", "C4"},      {"mnuAnes4", "Anesthesiologist 4", "A4"},
        {"mnuPhysician5", "Physician 5", "P5"},      {"mnuSurgeon5", "Surgeon 5", "S5"},
        {"mnuAnes5", "Anesthesiologist 5", "A5"},
    };
    // clang-format on
    return roles;
}

// Gathers all the conditions into one yes or no, then picks the message by rank alone. The text
// therefore does not tell whether a duplicate or a missing lower doctor caused the refusal.
RoleVerdict feeForServiceRoleVerdict(const QVector<DoctorLine> &lines, const QString &tag, int row)
{
    if (tag.isEmpty())
        return {true, QString()};
    const QChar role = tag[0];
    const int rank = tag.size() > 1 ? tag.mid(1).toInt() : 1;
    // A row outside the list counts as untagged. The tag matters only when this line and another
    // both carry the bare letter; otherwise the search for the first doctor, which leaves this
    // line out, already refuses.
    const QString own = row >= 0 && row < lines.size() ? lines[row].tag : QString();
    auto taken = [&](int number) {
        return isRoleTagged(
            lines, number == 1 ? QString(role) : QString(role) + QString::number(number), row);
    };
    bool given = !isRoleTagged(lines, tag, row);
    // For "P4" this asks for "P", "P2" and "P3" on other lines; one gap is enough to refuse.
    for (int lower = 1; lower < rank; ++lower)
        given = given && taken(lower);
    // A second physician, surgeon or cardiologist is not given to the first one's own line.
    if (rank == 2 && role != QLatin1Char('A') && own == QString(role))
        given = false;
    if (given)
        return {true, QString()};
    const char *name = role == QLatin1Char('P')   ? "Physician"
                       : role == QLatin1Char('S') ? "Surgeon"
                       : role == QLatin1Char('C') ? "Cardiologist"
                                                  : "Anesthesiologist";
    switch (rank) {
    case 1:
        return {false, role == QLatin1Char('A') ? QStringLiteral("This item is already tag!")
                                                : QStringLiteral("This item is already tagged!")};
    case 2:
        return {false, QStringLiteral("%1 is still available!").arg(QLatin1String(name))};
    case 3:
        // The messages as the clerks know them, spacing and capitals included.
        if (role == QLatin1Char('P'))
            return {false, QStringLiteral("Physician/Physician2 is  still available!")};
        if (role == QLatin1Char('S'))
            return {false, QStringLiteral("Surgeon/Surgeon2 is still Available!")};
        if (role == QLatin1Char('C'))
            return {false, QStringLiteral("Cardiologist/Cardiologist2 is  still available!")};
        return {false, QStringLiteral("Anesthesiologist/Anesthesiologist2 is still available!")};
    default:
        return {false, QString()}; // a fourth or fifth doctor is refused without a word
    }
}

// Runs one pool only, the surgeons'. The anesthesiologists' 5,000.00 is a fixed limit that no line
// uses up, unlike in applyOutPatientRatesFeeRule.
void applyOutPatientFeeRule(QVector<DoctorLine> &lines, const OutPatientFeeInput &in)
{
    const bool xpb = app::clients::outPatientRuleLeavesBilledLines(in.clientName);
    const bool fyrade = app::clients::outPatientRuleKeepsBilledShare(in.clientName);
    const Fine zero;
    const Fine ruvAmount = in.ruvAmount.exact();
    const Fine anesLimit = kAnesthesiologistsPool.exact();
    Fine surgeons = kSurgeonsPool.exact();
    for (DoctorLine &line : lines) {
        if (line.tag.isEmpty() || line.name.isEmpty())
            continue;
        const bool surgeon = line.tag == QLatin1String("S");
        if (!surgeon && line.tag != QLatin1String("A"))
            continue;
        const Fine actual = cellFine(line.actual);
        const Fine current = cellFine(line.insurer);
        if (actual > zero) {
            // A doctor who billed is paid as a surgeon, out of the surgeons' pool, the
            // anesthesiologist too: his 5,000.00 only bounds the fee he may already hold.
            if (xpb || current > (surgeon ? surgeons : anesLimit))
                continue;
            // An anesthesiologist is compared with the full RUV amount here, not 0.3 of it. With
            // 10,000.00, one who billed 8,000.00 gets 8,000.00, and the surgeons' pool falls from
            // 16,000.00 to 8,000.00.
            if (actual < ruvAmount) {
                line.insurer = line.actual;
                surgeons = surgeons - actual;
            } else {
                if (!fyrade)
                    line.insurer = plainCell(ruvAmount);
                surgeons = surgeons - ruvAmount;
            }
        } else if (surgeon) {
            line.insurer = plainCell(std::min(ruvAmount, leftIn(surgeons)));
        } else {
            // An RUV amount of 20,000.00 gives 6,000.00, cut to 5000.00; one of 10,000.00 gives
            // 3000.00. Every unbilled anesthesiologist gets this in full, whatever the lines
            // before him took.
            line.insurer = plainCell(std::min(ruvAmount * kThreeTenths, anesLimit));
        }
    }
}

const QVector<RoleItem> &outPatientRoles()
{
    // clang-format off
    static const QVector<RoleItem> roles = {
        {"mnuPhysician", "Physician", "P"},   {"mnuSurgeon", "Surgeon", "S"},
        {"mnuCardio", "Cardiologist", "C"},   {"mnuAnes", "Anesthesiologist", "A"},
        {"mnuPhysician2", "Physician 2", "P2"}, {"mnuSurgeon2", "Surgeon 2", "S2"},
        {"mnuCardio2", "Cardiologist 2", "C2"}, {"mnuAnes2", "Anesthesiologist 2", "A2"},
        {"mnuBlank", "", ""},
    };
    // clang-format on
    return roles;
}

// Two passes keep the order within each group. The copies share the caption and tag pointers of
// the source items, and the test reads the tag's first character, so a tag may be empty but not
// null.
QVector<RoleItem> blankFirst(const QVector<RoleItem> &roles)
{
    QVector<RoleItem> out;
    for (const RoleItem &r : roles)
        if (!*r.tag)
            out << r;
    for (const RoleItem &r : roles)
        if (*r.tag)
            out << r;
    return out;
}

QString outPatientRoleRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row)
{
    if (tag.isEmpty())
        return QString();
    if (tag.size() == 1)
        return isRoleTagged(lines, tag, row) ? QStringLiteral("This item is already tag!")
                                             : QString();
    const QString firstTag = tag.left(1);
    const QString own = row >= 0 && row < lines.size() ? lines[row].tag : QString();
    // For "S2" this line must not hold "S", another line must hold "S", and no other line may hold
    // "S2". Whichever fails, the message below is the same. Anesthesiologists get no exception
    // here, as they do in feeForServiceRoleVerdict.
    if (own != firstTag && isRoleTagged(lines, firstTag, row) && !isRoleTagged(lines, tag, row))
        return QString();
    const QChar role = tag[0];
    const char *name = role == QLatin1Char('P')   ? "Physician"
                       : role == QLatin1Char('S') ? "Surgeon"
                       : role == QLatin1Char('C') ? "Cardiologist"
                                                  : "Anesthesiologist";
    return QStringLiteral("%1 is still available!").arg(QLatin1String(name));
}

// An RUV of 42.5 rounds to 42 and 43.5 to 44; with 42 the surgeon gets 1,680.00 and the
// anesthesiologist 504.00. Numbered tags such as "S2" match nothing and give no value, which is
// not the same as a fee of zero.
std::optional<Money> fyradeRoleFee(const QString &tag, const db::Ratio &ruv)
{
    // R is whole, so 40 × R and 0.3 × 40 × R = 12 × R are exact.
    const Money r = Money::fromRatio(Fine(ruv.roundedWhole(db::Rounding::HalfEven)));
    auto times = [r](std::int64_t k) { return r * k; };
    if (tag == QLatin1String("P"))
        return Money::fromUnits(250 * Money::Scale);
    if (tag == QLatin1String("S"))
        return times(40);
    if (tag == QLatin1String("A"))
        return times(12);
    return std::nullopt;
}

std::optional<Money> fyradeInPatientRoleFee(const QString &tag, int days, const db::Ratio &ruv)
{
    // Three days give 750.00, and four give 1,000.00, where the cap takes over without a jump.
    // Tags other than "P" do not depend on the days.
    if (tag == QLatin1String("P"))
        return Money::fromUnits((days > 4 ? 1000 : 250 * std::int64_t(days)) * Money::Scale);
    return fyradeRoleFee(tag, ruv);
}

} // namespace computation
