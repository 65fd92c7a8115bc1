#pragma once

// The bill the computation window tests give a claim: one line in each category the window
// spreads over, so that every row of its grid has a charge to compute.

#include "platform/db/Connection.h"

#include <QDateTime>
#include <QLatin1String>

#include <initializer_list>
#include <utility>

namespace testdb {

namespace detail {

inline void replaceBillLines(db::Connection &c, const char *table, const QString &id,
                             const QDateTime &at,
                             std::initializer_list<std::pair<const char *, const char *>> lines)
{
    const QString t = QLatin1String(table);
    c.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(t), {id});
    for (const auto &[revenue, amount] : lines)
        c.execute(QStringLiteral("INSERT INTO %1 (IDNum, TransDate, RevenueID, ItemID, Quantity, "
                                 "Amount, Discount) VALUES (?, ?, ?, 'X1', 1, ?, 0)")
                      .arg(t),
                  {id, at, QLatin1String(revenue), QLatin1String(amount)});
}

} // namespace detail

// Admission `id` billed 11,300.75 at `at` in place of its own lines: room and board
// 3,000.00, drugs 2,500.50, laboratory 1,800.25 and the operating room 4,000.00.
inline void billAdmission(db::Connection &c, const QString &id, const QDateTime &at)
{
    detail::replaceBillLines(
        c, "Billing.tbBillDailyBill", id, at,
        {{"RB", "3000.00"}, {"PH", "2500.50"}, {"LB", "1800.25"}, {"OR", "4000.00"}});
}

// Visit `id` billed 8,300.75 at `at` in place of its own lines: drugs 2,500.50, laboratory
// 1,800.25 and the operating room 4,000.00.
inline void billVisit(db::Connection &c, const QString &id, const QDateTime &at)
{
    detail::replaceBillLines(c, "Billing.tbBillOPDailyOut", id, at,
                             {{"PH", "2500.50"}, {"LB", "1800.25"}, {"OR", "4000.00"}});
}

} // namespace testdb
