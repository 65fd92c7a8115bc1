#include "computation/DoctorFeeRule.h"

#include "app/ClientRules.h"
#include "computation/CaseRateMath.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace computation {

using db::Money;

namespace {

// An amount of the fee rule in tenths of Money's units, where 0.3 of any amount is exact: the
// anesthesiologist's amount is compared and subtracted unrounded, and rounded once, to the
// cent, where a cell is given it.
class Fine
{
public:
    constexpr Fine() = default;
    explicit Fine(const Money &m)
        : m_v(checked(m.units(), 10))
    {}
    static Fine threeTenthsOf(const Money &m) { return raw(checked(m.units(), 3)); }

    // To the cent, halves away from zero.
    Fine cents() const
    {
        constexpr std::int64_t step = 10 * Money::Scale / 100;
        const std::int64_t q = m_v >= 0 ? (m_v + step / 2) / step : -((step / 2 - m_v) / step);
        return raw(q * step);
    }
    // A cell's text: "#########0.00".
    QString plain() const { return plain2(Money::fromUnits(cents().m_v / 10)); }

    Fine operator-(const Fine &o) const { return raw(m_v - o.m_v); }
    Fine &operator-=(const Fine &o) { return *this = *this - o; }
    auto operator<=>(const Fine &) const = default;

private:
    static Fine raw(std::int64_t v)
    {
        Fine f;
        f.m_v = v;
        return f;
    }
    static std::int64_t checked(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw std::overflow_error("doctor's fee out of range");
        return r;
    }
    std::int64_t m_v = 0;
};

Fine cellFine(const QString &text)
{
    return Fine(cellAmountOrZero(text));
}

} // namespace

void applyRuvFeeRule(QVector<DoctorLine> &lines, const FeeRuleInput &in)
{
    if (in.clientName == app::clients::XPB)
        return;
    const bool keepsCell = in.clientName == app::clients::QRV || in.clientName == app::clients::FYRADE;
    const Fine ruvAmount(in.ruvAmount);
    const Fine anesAmount = Fine::threeTenthsOf(in.ruvAmount);
    Fine surgeons(kSurgeonsPool);
    Fine anes(kAnesthesiologistsPool);
    const Fine zero;
    for (DoctorLine &line : lines) {
        if (line.tag.isEmpty() || line.name.isEmpty())
            continue;
        const bool surgeon = line.tag.startsWith(QLatin1Char('S'));
        const bool anesthesiologist = line.tag.startsWith(QLatin1Char('A'));
        if (!surgeon && !anesthesiologist)
            continue;
        Fine &pool = surgeon ? surgeons : anes;
        const Fine amount = surgeon ? ruvAmount : anesAmount;
        const Fine actual = cellFine(line.actual);
        const Fine insurer = cellFine(line.insurer);
        auto give = [&](const Fine &share) {
            const Fine capped = std::min(share.cents(), pool);
            line.insurer = capped.plain();
            pool -= capped;
        };
        if (actual > zero) {
            if (insurer > pool)
                continue;
            if (actual < amount)
                give(actual);
            else if (!keepsCell && insurer <= zero)
                give(amount);
            else
                pool = std::max(zero, pool - amount);
        } else if (amount > pool) {
            give(pool);
        } else if (!keepsCell && insurer <= zero) {
            give(amount);
        }
    }
}

bool isRoleTagged(const QVector<DoctorLine> &lines, const QString &tag, int row)
{
    for (int i = 0; i < lines.size(); ++i)
        if (i != row && lines[i].tag == tag)
            return true;
    return false;
}

const QVector<RoleItem> &inPatientRoles()
{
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
    return roles;
}

QString roleTagRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row)
{
    const QChar role = tag.isEmpty() ? QChar() : tag[0];
    const int rank = tag.size() > 1 ? tag.mid(1).toInt() : 1;
    if (isRoleTagged(lines, tag, row))
        return role == QLatin1Char('A') ? QStringLiteral("This item is already tag!")
                                        : QStringLiteral("This item is already tagged!");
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

void applyOutPatientFeeRule(QVector<DoctorLine> &lines, const OutPatientFeeInput &in)
{
    const bool xpb = in.clientName == app::clients::XPB;
    const bool fyrade = in.clientName == app::clients::FYRADE;
    const Fine zero;
    const Fine ruvAmount(in.ruvAmount);
    const Fine anesLimit(kAnesthesiologistsPool);
    Fine surgeons(kSurgeonsPool);
    Fine anes(kAnesthesiologistsPool);
    for (DoctorLine &line : lines) {
        if (line.tag.isEmpty() || line.name.isEmpty())
            continue;
        const bool surgeon = line.tag == QLatin1String("S");
        if (!surgeon && line.tag != QLatin1String("A"))
            continue;
        const Fine actual = cellFine(line.actual);
        const Fine current = cellFine(line.insurer);
        auto give = [&](Fine &pool, const Fine &share) {
            const Fine capped = std::max(zero, std::min(share.cents(), pool));
            line.insurer = capped.plain();
            pool -= capped;
        };
        if (actual > zero) {
            // A doctor who billed is paid as a surgeon, out of the surgeons' pool, the
            // anesthesiologist too: his 5,000.00 only bounds the fee he may already hold.
            if (xpb || current > (surgeon ? surgeons : anesLimit))
                continue;
            if (actual < ruvAmount)
                give(surgeons, actual);
            else if (fyrade)
                surgeons = std::max(zero, surgeons - ruvAmount.cents());
            else
                give(surgeons, ruvAmount);
        } else if (surgeon) {
            give(surgeons, ruvAmount);
        } else {
            give(anes, Fine::threeTenthsOf(in.ruvAmount));
        }
    }
}

const QVector<RoleItem> &outPatientRoles()
{
    static const QVector<RoleItem> roles = {
        {"mnuPhysician", "Physician", "P"},   {"mnuSurgeon", "Surgeon", "S"},
        {"mnuCardio", "Cardiologist", "C"},   {"mnuAnes", "Anesthesiologist", "A"},
        {"mnuPhysician2", "Physician 2", "P2"}, {"mnuSurgeon2", "Surgeon 2", "S2"},
        {"mnuCardio2", "Cardiologist 2", "C2"}, {"mnuAnes2", "Anesthesiologist 2", "A2"},
        {"mnuBlank", "", ""},
    };
    return roles;
}

QString outPatientRoleRefusal(const QVector<DoctorLine> &lines, const QString &tag, int row)
{
    if (tag.isEmpty())
        return QString();
    if (tag.size() == 1)
        return isRoleTagged(lines, tag, row) ? QStringLiteral("This item is already tag!") : QString();
    const QString firstTag = tag.left(1);
    const QString own = row >= 0 && row < lines.size() ? lines[row].tag : QString();
    if (own != firstTag && isRoleTagged(lines, firstTag, row) && !isRoleTagged(lines, tag, row))
        return QString();
    const QChar role = tag[0];
    const char *name = role == QLatin1Char('P')   ? "Physician"
                       : role == QLatin1Char('S') ? "Surgeon"
                       : role == QLatin1Char('C') ? "Cardiologist"
                                                  : "Anesthesiologist";
    return QStringLiteral("%1 is still available!").arg(QLatin1String(name));
}

std::optional<Money> fyradeRoleFee(const QString &tag, double ruv)
{
    // R is whole, so 40 × R and 0.3 × 40 × R = 12 × R are exact.
    const std::int64_t r = Money::fromDouble(ruv).rounded(0, db::Rounding::HalfEven).units();
    auto times = [r](std::int64_t k) {
        std::int64_t units = 0;
        if (__builtin_mul_overflow(r, k, &units))
            throw std::overflow_error("doctor's fee out of range");
        return Money::fromUnits(units);
    };
    if (tag == QLatin1String("P"))
        return Money::fromUnits(250 * Money::Scale);
    if (tag == QLatin1String("S"))
        return times(40);
    if (tag == QLatin1String("A"))
        return times(12);
    return std::nullopt;
}

} // namespace computation
