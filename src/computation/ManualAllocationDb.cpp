/*
 * Finds which revenue centres and items of a claim can take an insurer amount, and stores those
 * amounts per item in Benevant.tbMedSOA. The package id decides the source of the centres: blank
 * or "1" reads the claim's deduction rows, another id the package's charge items. The totals are
 * summed from the table on each call and nothing is cached, so a total read after a store reflects
 * what is in the table then. Both store methods add rows through the same private insert, inside a
 * transaction they open themselves.
 */
#include "computation/ManualAllocationDb.h"

#include "platform/db/Connection.h"
#include "platform/db/Text.h"

#include <QDate>

namespace computation {

namespace {

const QString kSource = QStringLiteral("manual allocation");

// The statement must name its sum column Total, since the value is read by that name. A result
// without rows gives a default Money.
db::Money sumOf(db::Connection &c, const QString &sql, const db::Params &params)
{
    const db::ResultSet rs = c.query(sql, params, kSource);
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("Total"));
}

} // namespace

void ManualAllocationDb::gatherPackageItems(const QString &idNum, const QString &employeeCode,
                                            const QString &packageId)
{
    // A blank id counts as no package, the same test as in revenueCentres, so the two must change
    // together.
    if (packageId.trimmed() == QLatin1String("1") || packageId.trimmed().isEmpty())
        return;
    m_c.call(QStringLiteral("Benevant..Medic_DumpPackageItems"), {idNum.trimmed(), employeeCode});
}

db::ResultSet ManualAllocationDb::revenueCentres(const QString &idNum, const QString &packageId)
{
    const QString id = idNum.trimmed();
    // The left join keeps a centre that has no entry in the revenue code table; its ItemName is
    // then NULL. Grouping gives one row per centre however many items it has.
    if (packageId.trimmed() == QLatin1String("1") || packageId.trimmed().isEmpty())
        return m_c.query(
            QStringLiteral("SELECT d.RevenueID AS RevenueID, r.ItemName AS ItemName "
                           "FROM Benevant.Medic_DumpCompensable d "
                           "LEFT JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = d.RevenueID "
                           "WHERE d.IDNum = ? AND d.RevenueID <> 'RA' "
                           "GROUP BY r.ItemName, d.RevenueID ORDER BY r.ItemName, d.RevenueID"),
            {id}, kSource);
    // The inner join here drops centres without a revenue code entry. COALESCE on LGRP matters
    // because NULL NOT IN (...) is not true in SQL, so a centre with no LGRP would otherwise
    // disappear.
    return m_c.query(
        QStringLiteral("SELECT d.RevenueID AS RevenueID, r.ItemName AS ItemName "
                       "FROM Benevant.Medic_DumpTable d "
                       "JOIN Build_File.tbcoRevenueCode r ON r.RevenueID = d.RevenueID "
                       "WHERE d.IDNum = ? AND (d.Position IN ('1', '2', '3', '4') OR (d.Position = "
                       "'N' AND NOT EXISTS ("
                       "SELECT 1 FROM Billing.tbBillExamListing x WHERE x.ItemID = d.ItemID AND "
                       "x.RevenueID = d.RevenueID "
                       "AND x.NM_BenevantType = '4'))) "
                       "AND COALESCE(r.LGRP, '') NOT IN ('D', 'S', 'L', 'F') AND d.RevenueID NOT "
                       "IN ('AA', 'BB', 'TB', 'RA') "
                       "GROUP BY r.ItemName, d.RevenueID ORDER BY r.ItemName, d.RevenueID"),
        {id}, kSource);
}

std::optional<SavedPackage> ManualAllocationDb::savedPackage(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT a.PackageID AS PackageID, p.Package AS Package "
                                 "FROM Benevant.tbMedActual a "
                                 "LEFT JOIN Benevant.tbMedPackage p ON p.PackageID = a.PackageID "
                                 "WHERE a.IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    SavedPackage p;
    // A NULL PackageID leaves the struct's default "1", so a computation saved without a package
    // reads as no package. The name comes from a left join and may be missing even when the id is
    // set.
    if (!rs.isNull(QStringLiteral("PackageID")))
        p.packageId = rs.text(QStringLiteral("PackageID")).trimmed();
    p.name = rs.text(QStringLiteral("Package"));
    return p;
}

db::ResultSet ManualAllocationDb::items(const QString &idNum, const QString &employeeCode,
                                        const QString &revenueId, const QString &packageId)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetLoadRev"),
                         {idNum.trimmed(), employeeCode, revenueId, packageId});
}

db::Money ManualAllocationDb::allocatedTotal(const QString &idNum)
{
    return sumOf(
        m_c,
        QStringLiteral(
            "SELECT COALESCE(SUM(VLDAAmount), 0) AS Total FROM Benevant.tbMedSOA WHERE IDNum = ?"),
        {idNum.trimmed()});
}

// Rows with a NULL ItemID count as other items; a bare <> would leave them out of the sum. With
// 100 stored for item A and 50 with no item, asking for A gives 50.
db::Money ManualAllocationDb::allocatedToOtherItems(const QString &idNum, const QString &itemId)
{
    return sumOf(
        m_c,
        QStringLiteral("SELECT COALESCE(SUM(VLDAAmount), 0) AS Total FROM Benevant.tbMedSOA "
                       "WHERE IDNum = ? AND COALESCE(ItemID, '') <> ?"),
        {idNum.trimmed(), itemId});
}

// COALESCE does the same for rows without a centre: they count towards the other centres.
db::Money ManualAllocationDb::allocatedToOtherCentres(const QString &idNum,
                                                      const QString &revenueId)
{
    return sumOf(
        m_c,
        QStringLiteral("SELECT COALESCE(SUM(VLDAAmount), 0) AS Total FROM Benevant.tbMedSOA "
                       "WHERE IDNum = ? AND COALESCE(RevenueID, '') <> ?"),
        {idNum.trimmed(), revenueId});
}

db::Money ManualAllocationDb::allocatedToItem(const QString &idNum, const QString &revenueId,
                                              const QString &itemId)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT VLDAAmount FROM Benevant.tbMedSOA "
                                 "WHERE IDNum = ? AND RevenueID = ? AND ItemID = ? LIMIT 1"),
                  {idNum.trimmed(), revenueId, itemId}, kSource);
    return rs.isEmpty() ? db::Money() : rs.money(QStringLiteral("VLDAAmount"));
}

// Writes the one amount to both VLDAAmount and BenevantAmount, which the update in storeItem also
// keeps equal. It opens no transaction, so the caller must hold one.
void ManualAllocationDb::insert(const QString &idNum, const QString &revenueId,
                                const AllocationLine &line, const QString &employeeCode)
{
    const QString today = db::text::mdy(QDate::currentDate());
    m_c.execute(QStringLiteral("INSERT INTO Benevant.tbMedSOA (RevenueID, VLDAAmount, IDNum, "
                               "ItemID, SOADate, LocationID, "
                               "UserID, BenevantAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {revenueId, line.amount.toVariant(), idNum.trimmed(), line.itemId, today,
                 line.locationId, employeeCode, line.amount.toVariant()},
                kSource);
}

void ManualAllocationDb::storeItem(const QString &idNum, const QString &revenueId,
                                   const AllocationLine &line, const QString &employeeCode)
{
    const QString id = idNum.trimmed();
    db::Transaction tx(m_c);
    // Tracing one item: 250 with nothing stored updates 0 rows and is inserted; 300 afterwards
    // overwrites both amounts in place; 0 then deletes the row.
    if (line.amount.isZero()) {
        m_c.execute(
            QStringLiteral("DELETE FROM Benevant.tbMedSOA WHERE IDNum = ? AND ItemID = ? AND "
                           "COALESCE(LocationID, '') = ?"),
            {id, line.itemId, line.locationId}, kSource);
    } else if (m_c.execute(QStringLiteral(
                               "UPDATE Benevant.tbMedSOA SET VLDAAmount = ?, BenevantAmount = ? "
                               "WHERE IDNum = ? AND ItemID = ? AND COALESCE(LocationID, '') = ?"),
                           {line.amount.toVariant(), line.amount.toVariant(), id, line.itemId,
                            line.locationId},
                           kSource) == 0) {
        insert(id, revenueId, line, employeeCode);
    }
    tx.commit();
}

void ManualAllocationDb::storeCentre(const QString &idNum, const QString &revenueId,
                                     const QVector<AllocationLine> &lines,
                                     const QString &employeeCode)
{
    const QString id = idNum.trimmed();
    db::Transaction tx(m_c);
    // Items the centre has stored but that are not in the lines keep their rows, and an empty list
    // changes nothing.
    for (const AllocationLine &line : lines) {
        // The delete ignores the location, unlike storeItem, and must come before the insert or it
        // would remove the new row as well. A zero amount is not special here: it is stored as a
        // row of 0.
        m_c.execute(
            QStringLiteral(
                "DELETE FROM Benevant.tbMedSOA WHERE IDNum = ? AND RevenueID = ? AND ItemID = ?"),
            {id, revenueId, line.itemId}, kSource);
        insert(id, revenueId, line, employeeCode);
    }
    // One commit after the loop makes the centre's lines take effect together.
    tx.commit();
}

} // namespace computation
