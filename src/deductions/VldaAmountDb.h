#pragma once

#include "deductions/VldaDistribution.h"

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace deductions {

// What the distribution of the insurer's amount over a claim's items reads and writes.
class VldaAmountDb
{
public:
    explicit VldaAmountDb(db::Connection &c)
        : m_c(c)
    {}

    // The insurer's amount per category of the claim's saved computation (tbMedActual);
    // nothing without one.
    std::optional<vlda::Pools> pools(const QString &idNum);

    // The claim's compensable items: a leading empty column, then RevenueID, Code,
    // Description, Quantity, Amount, RefNum, Position, VLDAAmount, Type, LocationID.
    // `filter` "" with mode "1" lists every item, "2" to "4" one category.
    db::ResultSet items(const QString &idNum, const QString &filter, const QString &mode);

    struct Amount
    {
        QString revenueId, code, locationId, refNum;
        db::Money vlda;
    };
    // Writes each item's insurer amount and marks it distributed, then rebuilds the claim's
    // statement of the insurer's share per item: one transaction, so a failure writes nothing.
    void save(const QString &idNum, const QString &employeeCode,
              const std::vector<Amount> &amounts);

    struct Totals
    {
        db::Money deduction, pf;
    };
    // Medic_GetDeductionAndPF: nothing when the claim has no computation.
    std::optional<Totals> deductionAndPF(const QString &idNum);

private:
    db::Connection &m_c;
};

} // namespace deductions
