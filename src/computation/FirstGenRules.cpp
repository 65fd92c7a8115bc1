/*
 * Works out shares, case dispatch, doctor roles, fees and filing codes as plain functions over the
 * grids, lines and values the caller passes in. The two compute functions write the rate amounts
 * first, then lower them to the compensable amounts, and derive the patient's shares last, because
 * each step reads cells left by the one before. No changing state is kept here between calls; the
 * first-dispatch flag belongs to the caller. The role check only answers, so the caller writes the
 * tag itself.
 */
#include "computation/FirstGenRules.h"

#include "computation/CaseRateMath.h"

#include "app/ClientRules.h"
#include "platform/db/Text.h"

#include <QHash>

#include <algorithm>

namespace computation::firstgen {

namespace {

using G = ChargeGrid;
using O = OpChargeGrid;

// The rate of the O.R. as the caller found it: a band or a rate; empty when none holds.
QString orCell(const QString &rate)
{
    // Blank text and text cellAmount cannot read both give an empty cell; a readable rate is
    // rewritten in the plain format.
    const auto amount = cellAmount(rate);
    return rate.trimmed().isEmpty() || !amount ? QString() : db::text::plain(*amount);
}

} // namespace

std::optional<Money> computeInPatient(ChargeGrid &g, const std::optional<CaseRates> &rates,
                                      int days, bool roomOnly)
{
    std::optional<Money> roomBoard;
    if (rates) {
        // With a rate of 400.00 and 3 days this holds 1200.00. If the compensable amount is
        // 1000.00 the cell is lowered to that below, but the value returned is still the uncapped
        // 1200.00.
        roomBoard = rates->roomBoardPerDay * days;
        g.at(G::RoomBoard, G::Benevant) = db::text::plain(*roomBoard);
        if (!roomOnly) {
            g.at(G::Drugs, G::Benevant) = db::text::plain(rates->drugs);
            g.at(G::Others, G::Benevant) = db::text::plain(rates->others);
            // A member type without operating-room rates leaves the O.R. share as it stands.
            if (rates->orRatesCount > 0)
                g.at(G::OR, G::Benevant) = orCell(rates->orRate);
        }
    }
    // Each share is capped strictly at its compensable amount, which it then shows.
    auto cap = [&g](int r) { return g.amount(r, G::Actual) < g.amount(r, G::Benevant); };
    if (cap(G::RoomBoard))
        g.at(G::RoomBoard, G::Benevant) = g.at(G::RoomBoard, G::Actual);
    // Runs before the O.R. cap on purpose: a rate left empty shows 0.00, while a share the cap
    // blanks afterwards, because its compensable cell is blank, stays blank.
    if (g.at(G::OR, G::Benevant).trimmed().isEmpty())
        g.at(G::OR, G::Benevant) = QStringLiteral("0.00");
    if (!roomOnly) {
        for (int r : {G::Drugs, G::Others})
            if (cap(r))
                g.at(r, G::Benevant) = g.at(r, G::Actual);
        if (cap(G::OR))
            g.at(G::OR, G::Benevant) = g.at(G::OR, G::Actual).trimmed().isEmpty()
                                           ? QString()
                                           : db::text::plain(g.amount(G::OR, G::Actual));
    }
    // Counts on RoomBoard to OR being consecutive row numbers. With roomOnly the loop stops after
    // the first row, so the other patient shares are not touched.
    for (int r = G::RoomBoard; r <= (roomOnly ? G::RoomBoard : G::OR); ++r)
        g.at(r, G::Patient) = db::text::plain(g.amount(r, G::ActualHB) - g.amount(r, G::Benevant));
    return roomBoard;
}

void computeOutPatient(OpChargeGrid &g, const std::optional<CaseRates> &rates)
{
    if (rates) {
        g.at(O::Drugs, O::Benevant) = db::text::plain(rates->drugs);
        g.at(O::Others, O::Benevant) = db::text::plain(rates->others);
        // Unlike the in-patient rule, a member type without operating-room rates overwrites the
        // cell with 0.00 instead of leaving it.
        g.at(O::OR, O::Benevant) =
            rates->orRatesCount < 1 ? QStringLiteral("0.00") : orCell(rates->orRate);
    }
    // A ceiling of 1500.00 against a compensable 900.50 becomes 900.50. All three rows are
    // rewritten in the plain format here, where in-patient drugs and others copy the text as
    // typed.
    for (int r = O::Drugs; r <= O::OR; ++r)
        if (g.amount(r, O::Actual) < g.amount(r, O::Benevant))
            g.at(r, O::Benevant) = g.at(r, O::Actual).trimmed().isEmpty()
                                       ? QString()
                                       : db::text::plain(g.amount(r, O::Actual));
    opPatientShares(g);
}

void billTotal(ChargeGrid &g)
{
    // Starts from zero and adds the four category rows; the other columns of the TOTAL row are
    // left alone.
    Money sum;
    for (int r = G::RoomBoard; r <= G::OR; ++r)
        sum += g.amount(r, G::ActualHB);
    g.at(G::Total, G::ActualHB) = db::text::plain(sum);
}

// The order of the tests matters. With "O" saved and "I" chosen, the first call shows the saved
// amounts and clears the flag, and the next such call asks. Equal letters return before the flag
// is read, so they do not use it up.
Dispatch dispatch(bool savedExists, const QString &savedLetter, const QString &chosenLetter,
                  bool &firstDispatch)
{
    if (!savedExists)
        return Dispatch::Compute;
    if (savedLetter == chosenLetter)
        return Dispatch::ShowSaved;
    if (firstDispatch) {
        firstDispatch = false;
        return Dispatch::ShowSaved;
    }
    return Dispatch::Ask;
}

QString caseName(const QString &letter)
{
    // Letters are matched exactly, upper case only; anything else falls through to the empty text.
    if (letter == QLatin1String("O"))
        return QStringLiteral("Ordinary Case");
    if (letter == QLatin1String("I"))
        return QStringLiteral("Intensive Case");
    if (letter == QLatin1String("C"))
        return QStringLiteral("Catastrophic Case");
    if (letter == QLatin1String("D"))
        return QStringLiteral("Super Catastrophic Case");
    return QString();
}

int patientDays(const QDate &admitted, const QDate &end)
{
    // A missing or unreadable date counts as one day. Otherwise the cap is applied before
    // narrowing to int, so a stay of 60 days gives 45.
    if (!admitted.isValid() || !end.isValid())
        return 1;
    return int(std::min<qint64>(admitted.daysTo(end), 45));
}

// Built once and handed out by reference. The tag is the role letter plus the rank, with no digit
// for rank 1, and roleRefusal takes it apart on that assumption; the menu names are matched again
// when the window ticks the current role.
const QVector<RoleItem> &inPatientRoles()
{
    // clang-format off
    static const QVector<RoleItem> roles = {
        {"mnuBlank", "", ""},
        {"mnuPhysician", "Physician", "P"},          {"mnuSurgeon", "Surgeon", "S"},
        {"mnuAnes", "Anesthesiologist", "A"},
        {"mnuPhysician2", "Physician 2", "P2"},      {"mnuSurgeon2", "Surgeon 2", "S2"},
        {"mnuAnes2", "Anesthesiologist 2", "A2"},
        {"mnuPhysician3", "Physician 3", "P3"},      {"mnuSurgeon3", "Surgeon 3", "S3"},
        {"mnuAnes3", "Anesthesiologist 3", "A3"},
        {"mnuPhysician4", "Physician 4", "P4"},      {"mnuSurgeon4", "Surgeon 4", "S4"},
        {"mnuAnes4", "Anesthesiologist 4", "A4"},
        {"mnuPhysician5", "Physician 5", "P5"},      {"mnuSurgeon5", "Surgeon 5", "S5"},
        {"mnuAnes5", "Anesthesiologist 5", "A5"},
    };
    // clang-format on
    return roles;
}

const QVector<RoleItem> &outPatientRoles()
{
    // clang-format off
    static const QVector<RoleItem> roles = {
        {"mnuBlank", "", ""},
        {"mnuPhysician", "Physician", "P"},          {"mnuSurgeon", "Surgeon", "S"},
        {"mnuAnes", "Anesthesiologist", "A"},
        {"mnuPhysician2", "Physician 2", "P2"},      {"mnuSurgeon2", "Surgeon 2", "S2"},
        {"mnuAnes2", "Anesthesiologist 2", "A2"},
    };
    // clang-format on
    return roles;
}

std::optional<QString> roleRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row,
                                   bool outPatient)
{
    // The blank item is accepted on any line, which is how a role is removed.
    if (tag.isEmpty())
        return QString();
    if (outPatient)
        return outPatientRoleRefusal(lines, tag, row);
    const QString role = tag.left(1);
    // "S" gives rank 1, "S3" gives role S and rank 3.
    const int rank = tag.size() > 1 ? tag.mid(1).toInt() : 1;
    if (rank == 1) {
        if (!isRoleTagged(lines, tag, row))
            return QString();
        return role == QLatin1String("A") ? QStringLiteral("This item is already tag!")
                                          : QStringLiteral("This item is already tagged!");
    }
    // For "S3" the tag itself must still be free, and the loop then requires both "S" and "S2" to
    // be taken.
    bool passes = !isRoleTagged(lines, tag, row);
    for (int lower = 1; lower < rank; ++lower)
        passes =
            passes && isRoleTagged(lines, lower == 1 ? role : role + QString::number(lower), row);
    // The second physician and surgeon are never the first's own line.
    const QString own = row >= 0 && row < lines.size() ? lines[row].tag : QString();
    // A line tagged "P" cannot become "P2", since that would leave no first physician;
    // anesthesiologists are exempt. A row outside the list has an empty own tag and so never
    // matches.
    if (rank == 2 && role != QLatin1String("A") && own == role)
        passes = false;
    if (passes)
        return QString();
    // The empty optional means silence, which differs from the empty text that permits the tag.
    // Ranks 2 and 3 have a message for each of the three roles.
    if (rank > 3)
        return std::nullopt;
    // clang-format off
    static const QHash<QString, QString> refusals = {
        {QStringLiteral("P2"), QStringLiteral("Physician is still available!")},
        {QStringLiteral("S2"), QStringLiteral("Surgeon is still available!")},
        {QStringLiteral("A2"), QStringLiteral("Anesthesiologist is still available!")},
        {QStringLiteral("P3"), QStringLiteral("Physician/Physician2 is  still available!")},
        {QStringLiteral("S3"), QStringLiteral("Surgeon/Surgeon2 is still Available!")},
        {QStringLiteral("A3"), QStringLiteral("Anesthesiologist/Anesthesiologist2 is still available!")},
    };
    // clang-format on
    return refusals.value(tag);
}

void applyOutPatientRule(QVector<DoctorLine> &lines, const Money &ruvAmount,
                         const QString &clientName)
{
    // The same pools and shares as the later out-patient window's rule.
    applyOutPatientRatesFeeRule(lines, OutPatientFeeInput{ruvAmount, clientName});
}

std::optional<Money> fyradeFee(const QString &tag, const QString &ruvText, int days,
                               bool outPatient)
{
    // The days are held between 0 and 4: 3 days give 750.00, 10 days give 1000.00. An out-patient
    // "P" goes on to fyradeRoleFee with the other tags.
    if (tag == QLatin1String("P") && !outPatient)
        return Money::fromUnits(250 * Money::Scale) * std::min(std::max(days, 0), 4);
    return fyradeRoleFee(tag, leadingNumber(ruvText));
}

int filingCode(bool allowLate, bool lateTicked, bool hospitalClaim, bool outPatient)
{
    // A late tick counts only where the setting allows it, and then wins over the kind of claim.
    if (allowLate && lateTicked)
        return 2;
    return outPatient && !hospitalClaim ? 2 : 1;
}

int partsReport(bool allowDistribute, bool distributed, bool packageTicked, bool outPatient)
{
    // The setting is tested first, so without it neither distribution nor the package tick has an
    // effect; distribution in turn wins over the package.
    if (!allowDistribute)
        return 2;
    if (distributed)
        return 61;
    return packageTicked && !outPatient ? 72 : 2;
}

} // namespace computation::firstgen
