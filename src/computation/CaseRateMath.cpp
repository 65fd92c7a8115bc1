#include "computation/CaseRateMath.h"

#include "platform/db/LeadingNumber.h"

#include <QVariant>

#include <cmath>
#include <limits>

namespace computation {

namespace {

using Wide = __int128;

Wide pow10w(int n)
{
    Wide r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// a / b (b > 0), the nearest whole number, ties as asked.
Wide divRound(Wide a, Wide b, bool halfEven)
{
    Wide q = a / b;
    Wide r = a % b;
    if (r == 0)
        return q;
    const Wide twice = 2 * (r < 0 ? -r : r);
    const int sign = a < 0 ? -1 : 1;
    if (twice > b || (twice == b && (!halfEven || (q % 2) != 0)))
        q += sign;
    return q;
}

// Amount units rounded to whole cents, halves away from zero (what "0.00" formats show).
std::int64_t toCents(Wide units4) { return std::int64_t(divRound(units4, 100, false) * 100); }

} // namespace

std::optional<Money> cellAmount(const QString &text) { return Money::parse(text); }

Money cellAmountOrZero(const QString &text) { return cellAmount(text).value_or(Money()); }

db::Ratio leadingNumber(const QString &text)
{
    return db::Ratio::fromDecimalText(db::leadingNumber(text)).value_or(db::Ratio());
}

QString pointsText(const QVariant &points)
{
    return db::Ratio::fromVariant(points).value_or(db::Ratio()).toPlainText(18);
}

std::optional<QVector<Money>> spreadOverRows(const Money &share, const QVector<Money> &actual)
{
    Money total;
    for (const Money &a : actual)
        total += a;
    if (total.isZero() || actual.isEmpty())
        return std::nullopt;
    // A share that reaches the charges leaves every row at its charge: no row ever takes
    // more than it was charged, so no patient share goes below zero.
    if (share >= total)
        return actual;
    QVector<Money> rows(actual.size());
    const Wide e = total.units();
    // Passes at a precision p that only rises. A row whose rounded ratio would lift it past its
    // charge is computed again at p + 1, and the share of the refused attempt still counts in
    // the pass's running total, so such a pass is never taken; a pass is taken only when its
    // rows add up to the share exactly.
    int p = 2;
    auto shareAt = [&](int k) {
        const Wide scale = pow10w(p);
        const Wide ratio = divRound(Wide(actual[k].units()) * scale, e, true);
        return Money::fromUnits(toCents(divRound(Wide(share.units()) * ratio, scale, false)));
    };
    while (p <= 22) {
        Money running, sum;
        for (int k = 0; k < actual.size() && p <= 22; ++k) {
            rows[k] = shareAt(k);
            running += rows[k];
            while (actual[k] < rows[k] && ++p <= 22) {
                rows[k] = shareAt(k);
                running += rows[k];
            }
            sum += rows[k];
        }
        if (p > 22)
            break;
        if (running == share && sum == share)
            return rows;
        ++p;
    }
    // No ratio adds up: each row takes its exact share to the cent below, and the cents left
    // go to the rows with the largest remainders, the later row first on a tie. A row below
    // its charge never reaches past it this way, since the share is below the total.
    const Wide shareCents = Wide(share.units()) / 100;
    const Wide totalUnits = e;
    QVector<Wide> remainder(actual.size());
    Wide given = 0;
    for (int k = 0; k < actual.size(); ++k) {
        const Wide exact = shareCents * Wide(actual[k].units()); // cents × units
        rows[k] = Money::fromUnits(std::int64_t(exact / totalUnits) * 100);
        remainder[k] = exact % totalUnits;
        given += exact / totalUnits;
    }
    for (Wide left = shareCents - given; left > 0; --left) {
        int best = -1;
        for (int k = 0; k < actual.size(); ++k)
            if (rows[k] < actual[k] && (best < 0 || remainder[k] >= remainder[best]))
                best = k;
        if (best < 0)
            break;
        rows[best] += Money::fromUnits(100);
        remainder[best] = -1;
    }
    return rows;
}

Money seniorNet(const Money &actual)
{
    // 20 % of the charge in cents: units / 5 / 100.
    const Money discount =
        Money::fromUnits(std::int64_t(divRound(actual.units(), 500, false) * 100));
    return (actual - discount).rounded(2);
}

bool isSenior(const QString &ageText)
{
    bool ok = false;
    const double age = ageText.trimmed().toDouble(&ok);
    return ok && age >= 60;
}

Repetition parseRepetition(const QString &text)
{
    Repetition r;
    if (text.trimmed().isEmpty()) {
        r.accepted = true;
        return r;
    }
    const db::Ratio n = leadingNumber(text);
    const std::int64_t whole = n.roundedWhole(db::Rounding::HalfEven);
    if (!(n > db::Ratio()) || whole < 1 || whole > std::numeric_limits<std::int16_t>::max()) {
        r.refusal = kRepetitionRefusal;
        return r;
    }
    r.accepted = true;
    r.multiplier = std::int16_t(whole);
    r.pfFactor = n;
    return r;
}

std::int16_t storedMultiplier(const QVariant &stored)
{
    if (stored.isNull() || !stored.isValid())
        return 1;
    bool ok = false;
    const double v = stored.toString().trimmed().toDouble(&ok);
    if (!ok)
        return 1;
    const double whole = std::nearbyint(v);
    if (whole < 1 || whole > std::numeric_limits<std::int16_t>::max())
        return 1;
    return std::int16_t(whole);
}

CaseRateShares firstCaseRateShares(const CaseRatePackage &p, int multiplier)
{
    CaseRateShares s;
    s.hospital = ((p.amount - p.pf) * multiplier).rounded(2);
    s.pf = (p.pf * multiplier).rounded(2);
    return s;
}

CaseRateShares secondCaseRateShares(const CaseRatePackage &p, int multiplier)
{
    const db::Ratio whole(100);
    const Money hospital = p.hciPercentage == whole
                               ? p.medRoomBoard.rounded(2)
                               : p.amount.times(p.hciPercentage.ofPercent(), 2);
    const Money pf =
        p.pfPercentage == whole ? p.pf.rounded(2) : p.amount.times(p.pfPercentage.ofPercent(), 2);
    CaseRateShares s;
    s.hospital = hospital * multiplier;
    s.pf = pf * multiplier;
    return s;
}

Part34Report part34Report(const Part34Choice &in)
{
    if (!in.distributeSetting)
        return {};
    const bool tqwn = in.tqwn;
    const bool newborn = in.packageId == QLatin1String("4");
    if (tqwn && in.distributed)
        return newborn ? Part34Report{2, 1} : Part34Report{61, 0};
    if (in.outPatient)
        return {};
    if (in.packageTicked)
        return {72, 0};
    return newborn && tqwn ? Part34Report{2, 1} : Part34Report{};
}

} // namespace computation
