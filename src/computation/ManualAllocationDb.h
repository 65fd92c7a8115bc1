#pragma once

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"

#include <QString>
#include <QVector>

#include <optional>

namespace db {
class Connection;
}

// What the manual allocation reads and writes: the claim's revenue centres, the items of one
// centre, and the insurer amount stored per item in the statement of account
// (Benevant.tbMedSOA). Every value is bound; every write that belongs together runs in one
// transaction.
namespace computation {

struct SavedPackage
{
    QString packageId = QStringLiteral("1");
    QString name;
};

// One item as the allocation stores it.
struct AllocationLine
{
    QString itemId, locationId;
    db::Money amount;
};

class ManualAllocationDb
{
public:
    explicit ManualAllocationDb(db::Connection &c)
        : m_c(c)
    {}

    // The package claim's charge items the allocation offers, gathered afresh from its bill
    // for the user (Medic_DumpPackageItems); nothing to gather without a package ("1").
    void gatherPackageItems(const QString &idNum, const QString &employeeCode,
                            const QString &packageId);
    // RevenueID and ItemName of the centres of the claim's items: without a package ("1")
    // the deduction rows (no room and board), with one the package's charge items of the
    // four categories (and uncategorised items that are no excluded examination), of the
    // centres a package may pay for.
    db::ResultSet revenueCentres(const QString &idNum, const QString &packageId);
    // The package the claim's computation was saved with; none without a computation.
    std::optional<SavedPackage> savedPackage(const QString &idNum);
    // The items of a centre, in the allocation grid's column order (Medic_GetLoadRev).
    db::ResultSet items(const QString &idNum, const QString &employeeCode, const QString &revenueId,
                        const QString &packageId);

    // Everything the claim's statement of account holds.
    db::Money allocatedTotal(const QString &idNum);
    // What is stored for other items than this one, whatever their centre.
    db::Money allocatedToOtherItems(const QString &idNum, const QString &itemId);
    // What is stored for other centres than this one.
    db::Money allocatedToOtherCentres(const QString &idNum, const QString &revenueId);
    // The amount stored for this item of this centre; 0 when none.
    db::Money allocatedToItem(const QString &idNum, const QString &revenueId,
                              const QString &itemId);

    // One item: a zero amount removes its rows (by item and location), another amount
    // replaces the stored one or is added under the centre.
    void storeItem(const QString &idNum, const QString &revenueId, const AllocationLine &line,
                   const QString &employeeCode);
    // A whole centre: each line replaces what the centre stored for its item.
    void storeCentre(const QString &idNum, const QString &revenueId,
                     const QVector<AllocationLine> &lines, const QString &employeeCode);

private:
    void insert(const QString &idNum, const QString &revenueId, const AllocationLine &line,
                const QString &employeeCode);

    db::Connection &m_c;
};

} // namespace computation
