#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"

#include "platform/db/DbError.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

using ui::BoundGrid;
using ui::ListPager;

namespace {

// A list of `total` rows served as a statement with LIMIT and OFFSET would serve it; a read
// that would reach a row past `readable` fails as a broken connection.
struct Source
{
    explicit Source(int rows, int readableRows = 1 << 30)
        : total(rows)
        , readable(readableRows)
    {}
    int total;
    int readable;
    QVector<QPair<int, int>> asked; // offset, count of each read

    db::ResultSet page(int offset, int count)
    {
        asked.push_back({offset, count});
        const int end = int(qMin<qint64>(total, qint64(offset) + count));
        if (end > readable)
            throw db::DbError(QStringLiteral("list"), QStringLiteral("row %1").arg(readable + 1));
        QVector<QVector<QVariant>> rows;
        for (int i = offset; i < end; ++i)
            rows.push_back({QString::number(100000 + i), QStringLiteral("PATIENT %1").arg(i)});
        return db::ResultSet({QStringLiteral("IDNum"), QStringLiteral("Patient")}, rows);
    }
    ListPager::Source reader()
    {
        return [this](int offset, int count) { return page(offset, count); };
    }
};

QStringList ids(const BoundGrid &g)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, 0);
    return out;
}

void scrollToEnd(BoundGrid &g)
{
    QScrollBar *bar = g.verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
}

} // namespace

// The first page is on screen although the rows past it cannot be read; each scroll to the
// end reads the page after the rows read, until the list ends; the rows are the whole list.
TEST(ListPager, shows_page_one_without_the_rest_and_reads_on_as_the_clerk_scrolls)
{
    BoundGrid grid;
    grid.resize(400, 300);
    grid.show();
    ListPager pager(&grid);
    Source list{ListPager::PageRows * 2 + 37, ListPager::PageRows};
    ASSERT_TRUE(pager.start(list.reader()));
    EXPECT_EQ(grid.Rows(), ListPager::PageRows + 1);
    EXPECT_TRUE(pager.canFetchMore());

    list.readable = 1 << 30;
    grid.setRow(7);
    grid.setRowBackColor(3, Qt::yellow);
    grid.setGridRowHidden(4, true);
    int pagesShown = 0;
    pager.pageShown = [&](int first, int last) {
        ++pagesShown;
        EXPECT_EQ(first, ListPager::PageRows * pagesShown + 1);
        EXPECT_EQ(last, qMin(ListPager::PageRows * (pagesShown + 1), list.total));
    };
    for (int i = 0; i < 5 && pager.canFetchMore(); ++i)
        scrollToEnd(grid);
    EXPECT_FALSE(pager.canFetchMore());
    EXPECT_EQ(pagesShown, 2);

    Source whole{list.total};
    const db::ResultSet all = whole.page(0, list.total);
    QStringList expected;
    for (const auto &r : all.rows())
        expected << r[0].toString();
    EXPECT_EQ(ids(grid), expected);
    const QVector<QPair<int, int>> asked = {{0, 100}, {100, 100}, {200, 100}};
    EXPECT_EQ(list.asked, asked);
    // The rows shown before stay as the clerk left them.
    EXPECT_EQ(grid.Row(), 7);
    EXPECT_EQ(grid.rowBackColor(3), QColor(Qt::yellow));
    EXPECT_TRUE(grid.isGridRowHidden(4));
    EXPECT_FALSE(pager.fetchMore());
    EXPECT_EQ(list.asked.size(), 3);
}

// Edges: a list of exactly one page asks once more and finds nothing; an empty list leaves
// the grid to the caller; a failed first page leaves the list shown before; the rest read
// at once in one statement; a page of other columns is refused.
TEST(ListPager, edges_of_a_paged_list)
{
    BoundGrid grid;
    ListPager pager(&grid);
    Source exact{ListPager::PageRows};
    ASSERT_TRUE(pager.start(exact.reader()));
    EXPECT_TRUE(pager.canFetchMore());
    EXPECT_FALSE(pager.fetchMore());
    EXPECT_FALSE(pager.canFetchMore());
    EXPECT_EQ(grid.Rows(), ListPager::PageRows + 1);

    Source none{0};
    EXPECT_FALSE(pager.start(none.reader()));
    EXPECT_EQ(grid.Rows(), ListPager::PageRows + 1); // untouched
    EXPECT_FALSE(pager.canFetchMore());

    Source broken{50, 10};
    ASSERT_TRUE(pager.start(exact.reader()));
    EXPECT_THROW(pager.start(broken.reader()), db::DbError);
    EXPECT_EQ(grid.Rows(), ListPager::PageRows + 1);
    EXPECT_EQ(grid.TextMatrix(1, 0), QStringLiteral("100000"));

    Source longer{1000};
    ASSERT_TRUE(pager.start(longer.reader()));
    pager.fetchAll();
    EXPECT_EQ(grid.Rows(), 1001);
    EXPECT_EQ(grid.TextMatrix(1000, 0), QStringLiteral("100999"));
    EXPECT_EQ(longer.asked.size(), 2);
    EXPECT_FALSE(pager.canFetchMore());

    EXPECT_THROW(grid.appendRows(db::ResultSet({QStringLiteral("Other")}, {{1}})), db::DbError);
    EXPECT_EQ(grid.Rows(), 1001);
}

// Rows taken out of the grid after a save (two on page one, one on page two): whether the
// save also took them out of the list's statement or left them in it, scrolling on shows
// every other row once, in the list's order, and none of the rows taken out.
TEST(ListPager, rows_taken_out_of_the_grid_neither_skip_nor_repeat_a_row)
{
    for (const bool leaveTheStatement : {true, false}) {
        SCOPED_TRACE(leaveTheStatement ? "rows leave the statement" : "rows stay in it");
        QStringList list;
        for (int i = 0; i < ListPager::PageRows * 3 + 5; ++i)
            list << QString::number(100000 + i);
        const QStringList whole = list;
        const ListPager::Source source = [&list](int offset, int count) {
            QVector<QVector<QVariant>> rows;
            for (int i = offset; i < list.size() && i - offset < count; ++i)
                rows.push_back({list[i], QStringLiteral("PATIENT ") + list[i]});
            return db::ResultSet({QStringLiteral("Admission #"), QStringLiteral("Patient")}, rows);
        };
        BoundGrid grid;
        ListPager pager(&grid);
        QStringList removed;
        const auto takeOut = [&](int gridRow) {
            const QVector<QVariant> row = grid.resultSet().rows().at(gridRow - 1);
            removed << row[0].toString();
            if (leaveTheStatement)
                list.removeOne(row[0].toString());
            pager.rowRemoved(0, row);
            QVector<QVector<QVariant>> rows = grid.resultSet().rows();
            rows.remove(gridRow - 1);
            grid.setResultSet(db::ResultSet(grid.resultSet().columns(), rows));
        };
        ASSERT_TRUE(pager.start(source));
        takeOut(1);
        takeOut(50);
        ASSERT_TRUE(pager.fetchMore());
        takeOut(150);
        while (pager.fetchMore()) {
        }
        QStringList expected = whole;
        for (const QString &id : std::as_const(removed))
            expected.removeOne(id);
        EXPECT_EQ(ids(grid), expected);
    }
}

// A search that finds nothing, started to keep the list: the list shown and its rows not read
// yet stay, and scrolling still reads them; one that finds rows replaces it.
TEST(ListPager, a_source_without_rows_keeps_the_list_and_its_next_pages)
{
    BoundGrid grid;
    ListPager pager(&grid);
    Source first{ListPager::PageRows + 30};
    ASSERT_TRUE(pager.startIfAny(first.reader()));
    Source none{0};
    EXPECT_FALSE(pager.startIfAny(none.reader()));
    EXPECT_EQ(grid.Rows(), ListPager::PageRows + 1);
    EXPECT_EQ(pager.rowsRead(), ListPager::PageRows);
    ASSERT_TRUE(pager.fetchMore());
    EXPECT_EQ(grid.Rows(), ListPager::PageRows + 31);
    EXPECT_EQ(first.asked.back(), qMakePair(ListPager::PageRows, ListPager::PageRows));

    Source other{3};
    ASSERT_TRUE(pager.startIfAny(other.reader()));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_FALSE(pager.canFetchMore());
}
