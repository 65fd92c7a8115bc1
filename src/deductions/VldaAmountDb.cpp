#include "deductions/VldaAmountDb.h"

#include "platform/db/Connection.h"

namespace deductions {

namespace {
const QString kSource = QStringLiteral("VldaAmountDb");
// Rows per update statement of a save: a claim of thousands of items goes in a few
// statements, never one per item. SQLite finds a bound value by searching all of a
// statement's values, so its statements carry fewer.
std::size_t saveChunk(const db::Connection &c)
{
    return c.backend() == db::Backend::Sqlite ? 60 : 300;
}
} // namespace

std::optional<vlda::Pools> VldaAmountDb::pools(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral(
                      "SELECT MedDrug, MedOthers, MedOR FROM Benevant.tbMedActual WHERE IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    return vlda::Pools(rs.money(QStringLiteral("MedDrug")), rs.money(QStringLiteral("MedOthers")),
                       rs.money(QStringLiteral("MedOR")));
}

db::ResultSet VldaAmountDb::items(const QString &idNum, const QString &filter, const QString &mode)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetCompensableVLDA"),
                         {idNum, filter, mode});
}

void VldaAmountDb::save(const QString &idNum, const QString &employeeCode,
                        const std::vector<Amount> &amounts)
{
    db::Transaction tx(m_c);
    // Each item is matched by its trimmed code and revenue, its location and its charge
    // line's reference (a missing one matching an empty one), so that two lines of one item
    // keep an amount each. The amounts come in as one VALUES list per chunk.
    const std::size_t chunk = saveChunk(m_c);
    for (std::size_t from = 0; from < amounts.size(); from += chunk) {
        const std::size_t to = std::min(amounts.size(), from + chunk);
        QStringList rows;
        db::Params params;
        for (std::size_t i = from; i < to; ++i) {
            const Amount &a = amounts[i];
            rows << QStringLiteral("(?, ?, ?, ?, CAST(? AS NUMERIC(14,2)))");
            params.add(a.code.trimmed())
                .add(a.revenueId.trimmed())
                .add(a.locationId)
                .add(a.refNum)
                .add(a.vlda.rounded(2).toVariant());
        }
        params.add(idNum.trimmed());
        const QString match = QStringLiteral(
            "v.Code = Medic_Compensable.ItemID AND v.RevenueID = Medic_Compensable.RevenueID "
            "AND v.LocationID = COALESCE(Medic_Compensable.LocationID, '') "
            "AND v.RefNum = COALESCE(Medic_Compensable.RefNum, '')");
        m_c.execute(
            QStringLiteral(
                "WITH v(Code, RevenueID, LocationID, RefNum, VLDAAmount) AS (VALUES %1) "
                "UPDATE Benevant.Medic_Compensable SET VLDAAmount = v.VLDAAmount, isDistribute = 1 "
                "FROM v "
                "WHERE Medic_Compensable.IDNum = ? AND Medic_Compensable.isCompensable = 0 AND %2")
                .arg(rows.join(QStringLiteral(", ")), match),
            params, kSource);
    }
    m_c.call(QStringLiteral("Benevant..Medic_SaveVLDASOANew"), {idNum, employeeCode});
    tx.commit();
}

std::optional<VldaAmountDb::Totals> VldaAmountDb::deductionAndPF(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetDeductionAndPF"), {idNum});
    if (rs.isEmpty())
        return std::nullopt;
    return Totals{rs.money(QStringLiteral("TotalBenevant")), rs.money(QStringLiteral("TotalPF"))};
}

} // namespace deductions
