#pragma once

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace deductions {

// What the slashing window of SlashingForm "3" reads and writes: the claim's items as the
// server lists them, the clerk's work rows in Medic_DumpCompensable, the late charges.
// The lists have a leading empty column (the grid's row header), then Code, Description,
// Amount, RevenueID, Quantity, Position, the tag ("1" non-compensable), two values passed
// through to Medic_InsertCompensable (columns 8 and 10, LocationID in 10), one unused, RefNum
// and one unused.
class NewSlashingDb
{
public:
    explicit NewSlashingDb(db::Connection &c)
        : m_c(c)
    {}

    // UserID of the claim's saved computation; nothing when there is none.
    std::optional<QString> poster(const QString &idNum);
    // The slashing date of `user`'s work rows of the claim as the late-charges list takes
    // it ("yyyy-MM-dd hh:mm:ss"), now when the rows carry none; nothing without rows.
    std::optional<QString> slashedDateText(const QString &idNum, const QString &user);
    bool hasSlashedItems(const QString &idNum, const QString &user);

    db::ResultSet items(const QString &idNum, const QString &user);     // Medic_GetCompensable
    db::ResultSet loadItems(const QString &idNum, const QString &user); // Medic_GetLoadCompensable
    // One category: "0" all, "1" room and board, "2" drugs, "3" x-ray/lab/others, "4" OR.
    db::ResultSet search(const QString &idNum, const QString &user, const QString &category);
    db::ResultSet lateCharges(const QString &idNum, const QString &postedBy,
                              const QString &slashedDateText);

    // A grid row as the window hands it on.
    struct Item
    {
        QString code, description, revenueId, position, tag, passThrough8, passThrough10, refNum;
        db::Money quantity, amount;
    };
    // Makes `user`'s work rows of the claim from the items, stamped with the slashing date:
    // one transaction, so a failure leaves no half of them. `progress` hears each row done.
    void activate(const QString &idNum, const QString &user, const QString &caseType,
                  const QString &medType, const std::vector<Item> &items,
                  const std::function<void(int)> &progress = {});
    // Writes each item's tag with its allowed quantity and amount (0 and 0 for a tagged
    // item) under one trimmed key: one transaction.
    void save(const QString &idNum, const QString &user, const std::vector<Item> &items);
    // Takes `user`'s work rows of the claim away.
    void discard(const QString &idNum, const QString &user);

private:
    db::Connection &m_c;
};

} // namespace deductions
