/*
 * Lists a department's items with their classification turned into "X" marks, and writes a clicked
 * classification back to the same table. The two procedures at the end only unpack positional
 * arguments and call the functions above them. Both sides rest on the same codes: ItemType "1" to
 * "4", Category "A" to "D" and Covered "M" or "N".
 */
#include "procedures/components/BuildItemSql.h"

#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

namespace buildfiles {

namespace {

// The column and value are pasted into the SQL text, so pass only literals here, never caller
// input. A NULL column fails the test and gives an empty mark.
QString mark(const char *column, const char *value)
{
    return QStringLiteral("CASE WHEN i.%1 = '%2' THEN 'X' ELSE '' END")
        .arg(QLatin1String(column), QLatin1String(value));
}

} // namespace

db::ResultSet listItems(db::Connection &c, const QString &listing, const QString &search,
                        bool compensableFlag)
{
    QString department = listing;
    QString part;
    if (listing == kOperatingRoomList) {
        department = QStringLiteral("OT");
        // This filter and the next read the joined other-revenue row. An "OT" item without such a
        // row has a NULL section, which the COALESCE below keeps in the "OT" listing.
        part = QStringLiteral(" AND o.SectionID = 'OR'");
    } else if (listing == QLatin1String("OT")) {
        part = QStringLiteral(" AND COALESCE(o.SectionID, '') <> 'OR'");
    } else if (listing == kSuppliesList) {
        department = QStringLiteral("INV");
        part = QStringLiteral(" AND i.IsSupply = 1");
    } else if (listing == QLatin1String("INV")) {
        part = QStringLiteral(" AND i.IsSupply = 0");
    }
    const QString last = compensableFlag ? QStringLiteral("COALESCE(o.NM_Compensable, '') AS NC")
                                         : mark("Category", "D") + QStringLiteral(" AS D");
    // The department test sits in the join's ON clause, so items of other departments stay listed
    // with empty other-revenue columns. The first arg call fills %1 to %9 and the second fills %10
    // and %11; the listing's filter must come last.
    const QString sql =
        QStringLiteral(
            "SELECT i.ItemID AS Code, COALESCE(i.ItemName, '') AS Description, %1 AS M, %2 AS NM, "
            "%3 AS RB, %4 AS PH, %5 AS OT, %6 AS \"OR\", %7 AS A, %8 AS B, %9 AS C, %10 "
            "FROM Build_File.tbCoBuildItem i "
            "LEFT JOIN Build_File.tbCoOtherRevenue o ON o.OtherRevenueID = i.ItemID AND "
            "i.DepartmentID = 'OT' "
            "WHERE i.DepartmentID = ?%11 "
            "AND (UPPER(i.ItemID) LIKE ? ESCAPE '\\' OR UPPER(COALESCE(i.ItemName, '')) LIKE ? "
            "ESCAPE '\\') "
            "ORDER BY i.ItemName, i.ItemID")
            .arg(mark("Covered", "M"), mark("Covered", "N"), mark("ItemType", "1"),
                 mark("ItemType", "2"), mark("ItemType", "3"), mark("ItemType", "4"),
                 mark("Category", "A"), mark("Category", "B"), mark("Category", "C"))
            .arg(last, part);
    // The columns are upper-cased in the query and the pattern is bound twice, once for the code
    // and once for the name.
    const QString pattern = db::search::likePrefix(search);
    return c.query(sql, {department, pattern, pattern}, QStringLiteral("build-file items"));
}

void storeClassification(db::Connection &c, const QString &department, const QString &code,
                         const QString &value, const QString &covered)
{
    const QString v = value.trimmed().toUpper();
    // The length test is needed because strings compare by character: "25" also sorts between "1"
    // and "4".
    const bool isType = v.size() == 1 && v >= QLatin1String("1") && v <= QLatin1String("4");
    const bool isCategory = v.size() == 1 && v >= QLatin1String("A") && v <= QLatin1String("D");
    // Anything but an exact "M" is stored as "N".
    const QString coverage =
        covered == QLatin1String("M") ? QStringLiteral("M") : QStringLiteral("N");
    // Every SET reads the row as it was, so the coverage test sees the old coverage.
    c.execute(
        QStringLiteral("UPDATE Build_File.tbCoBuildItem SET "
                       "ItemType = CASE WHEN ? = 1 THEN ? ELSE ItemType END, "
                       "Category = CASE WHEN ? = 1 THEN ? WHEN COALESCE(Covered, '') <> ? THEN "
                       "NULL ELSE Category END, "
                       "Covered = ? "
                       "WHERE DepartmentID = ? AND ItemID = ?"),
        {isType ? 1 : 0, v, isCategory ? 1 : 0, v, coverage, coverage, department, code.trimmed()},
        QStringLiteral("build-file classification"));
}

} // namespace buildfiles

// The component's calls. List: department (or "OR", "SUP"), search text, "NC" for the
// compensable flag as the last column. Store: department, code, value, coverage "M"/"N".
BENEVANT_PROCEDURE("Build_File..BuildItem_List", 3)
{
    return db::ProcResult{buildfiles::listItems(conn, args.value(0).toString(),
                                                args.value(1).toString(),
                                                args.value(2).toString() == QLatin1String("NC")),
                          0};
}

// A click of "b" with "M" on an item covered "N" sets category B and coverage M; an empty value
// with "M" would clear the category instead.
BENEVANT_PROCEDURE("Build_File..BuildItem_Store", 4)
{
    buildfiles::storeClassification(conn, args.value(0).toString(), args.value(1).toString(),
                                    args.value(2).toString(), args.value(3).toString());
    return db::ProcResult();
}
