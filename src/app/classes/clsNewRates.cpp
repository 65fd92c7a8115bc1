/*
 * Loads the benefit ceilings for one claim into members that the getters then read. LoadNewRates
 * drives it all: it clears the old values, settles which member type to use, reads the ceilings
 * row, counts the operating-room rows and fetches one rate per band. Call it before reading, and
 * again for each claim, since the shared instance holds just the last load. A query that throws
 * midway leaves the values cleared or partly filled.
 */
#include "app/classes/clsNewRates.h"

#include "app/AppState.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <limits>
#include <stdexcept>

namespace app {

namespace {

// The rate date as a bound value: a text that is not a date matches no row.
QVariant rateDate(const QString &text)
{
    const auto d = db::date::fromMdy(text.trimmed());
    // In SQL a comparison with null is never true, which is why a null date finds nothing instead
    // of raising an error.
    return d ? QVariant(*d) : db::Params::null();
}

struct Band
{
    int from;
    int to;
};
// Both limits are matched exactly against FromRUV and ToRUV, so these pairs must equal the stored
// ones; a row for 0 to 50 would not be found.
constexpr std::array<Band, 4> kBands = {{{0, 30}, {31, 80}, {81, 200}, {201, 500}}};

} // namespace

clsNewRates &clsNewRates::instance()
{
    static clsNewRates s;
    return s;
}

db::Connection &clsNewRates::conn() const { return m_conn ? *m_conn : Db(); }

db::Money clsNewRates::ORRates(int index) const
{
    // Checked while still signed, because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || index >= int(m_orRates.size()))
        throw std::out_of_range("ORRates: index out of range");
    return m_orRates[size_t(index)];
}

bool clsNewRates::HasNewRatesRow(const QString &category, const QString &type)
{
    return !conn()
                .query(QStringLiteral("SELECT 1 AS found FROM Benevant.tbMedNewRates "
                                      "WHERE Type = ? AND Category = ? LIMIT 1"),
                       {type, category}, QStringLiteral("clsNewRates.HasNewRatesRow"))
                .isEmpty();
}

void clsNewRates::LoadORRatesCount(const QString &type)
{
    // Counts over all rate dates, unlike the band rates, which are read for one date.
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedNewORRates WHERE Type = ?"), {type},
        QStringLiteral("clsNewRates.LoadORRatesCount"));
    const qint64 n = rs.isEmpty() ? 0 : rs.integer64(QStringLiteral("n"));
    // A zero count leaves the member as it was, which is correct only because LoadNewRates has
    // just set it to 0. The cap keeps a 64-bit count from overflowing the int.
    if (n > 0)
        m_orCount = int(qMin<qint64>(n, std::numeric_limits<int>::max()));
}

db::Money clsNewRates::GetORBandRate(int fromRUV, int toRUV, const QString &appliedDate)
{
    // The band rates are those of member type "1", whatever the claim's member type.
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT COALESCE(RUVRate, 0) AS RUVRate FROM Benevant.tbMedNewORRates "
                       "WHERE FromRUV = ? AND ToRUV = ? AND Type = '1' AND AppliedDate = ?"),
        {fromRUV, toRUV, rateDate(appliedDate)}, QStringLiteral("clsNewRates.GetORBandRate"));
    // A missing band reads as zero money, the same as a stored null, so callers cannot tell the
    // two apart.
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("RUVRate"));
}

bool clsNewRates::LoadNewRates(const QString &caseType, const QString &memberType,
                               const QString &appliedDate)
{
    // Cleared before the first query, so an exception cannot leave the previous claim's ceilings
    // in place.
    m_roomAndBoard = m_drugs = m_others = db::Money();
    m_orCount = 0;
    m_orRates.fill(db::Money());

    QString type = memberType;
    // The check ignores the date. If type "3" has a row for this category under another date only,
    // "3" is kept, the dated query below finds nothing and the result is false; type "1" is tried
    // only when "3" has no row for the category at all.
    if (!HasNewRatesRow(caseType, type))
        type = QStringLiteral("1");

    bool found = false;
    const db::ResultSet rs = conn().query(
        QStringLiteral(
            "SELECT COALESCE(RoomAndBoard, 0) AS RoomAndBoard, COALESCE(Drugs, 0) AS Drugs, "
            "COALESCE(Others, 0) AS Others FROM Benevant.tbMedNewRates "
            "WHERE Type = ? AND Category = ? AND AppliedDate = ?"),
        {type, caseType, rateDate(appliedDate)}, QStringLiteral("clsNewRates.LoadNewRates"));
    if (!rs.isEmpty()) {
        m_roomAndBoard = rs.money(QStringLiteral("RoomAndBoard"));
        m_drugs = rs.money(QStringLiteral("Drugs"));
        m_others = rs.money(QStringLiteral("Others"));
        found = true;
    }

    LoadORRatesCount(type);
    // Shifted by one so that callers count bands from 1: i = 2, the band 81 to 200, lands in index
    // 3. Slots 0 and 5 are not written and keep the zero from the fill.
    for (size_t i = 0; i < kBands.size(); ++i)
        m_orRates[i + 1] = GetORBandRate(kBands[i].from, kBands[i].to, appliedDate);
    // Speaks for the ceilings row alone; the count and band rates may be filled even when this is
    // false.
    return found;
}

} // namespace app
