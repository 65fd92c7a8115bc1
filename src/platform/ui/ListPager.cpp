/*
 * Fills a grid page by page from a source called with an offset and a row count. begin shows the
 * first page; scrolling to the bottom, fetchMore and fetchAll go through readOn, which keeps
 * m_read, the offset of the next unread row, and m_complete, set when a read returns fewer rows
 * than asked. Rows reported through rowRemoved shift that offset, so the next read steps back over
 * them and filters out what the grid already had.
 */
#include "platform/ui/ListPager.h"

#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"

#include <QScrollBar>

#include <QSet>

#include <limits>

namespace ui {

ListPager::ListPager(BoundGrid *grid)
    : QObject(grid)
    , m_grid(grid)
{
    ui::bind(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &ListPager::scrolled);
}

bool ListPager::start(Source source)
{
    const db::ResultSet page = source(0, PageRows);
    begin(std::move(source), page);
    return !page.isEmpty();
}

bool ListPager::startIfAny(Source source)
{
    // Read before any state changes, so an empty result leaves the grid and the current paging as
    // they were.
    const db::ResultSet page = source(0, PageRows);
    if (page.isEmpty())
        return false;
    begin(std::move(source), page);
    return true;
}

void ListPager::begin(Source source, const db::ResultSet &page)
{
    m_source = std::move(source);
    m_read = page.rowCount();
    // A full page proves nothing about the end: if the source holds exactly PageRows rows, it
    // takes one more, empty read to find out.
    m_complete = page.rowCount() < PageRows;
    m_removed.clear();
    if (!page.isEmpty())
        show(page, true);
}

void ListPager::stop()
{
    m_source = nullptr;
    m_read = 0;
    m_complete = true;
    m_removed.clear();
}

bool ListPager::fetchMore()
{
    if (!canFetchMore())
        return false;
    // Rows that were all shown or taken out already read nothing new: read on.
    while (canFetchMore()) {
        const db::ResultSet page = readOn(PageRows);
        if (!page.isEmpty()) {
            show(page, false);
            return true;
        }
    }
    return false;
}

void ListPager::fetchAll()
{
    if (!canFetchMore())
        return;
    // The largest int as the count asks for all remaining rows in one read.
    const db::ResultSet rest = readOn(std::numeric_limits<int>::max());
    m_complete = true;
    if (!rest.isEmpty())
        show(rest, false);
}

void ListPager::rowRemoved(int keyColumn, const QVector<QVariant> &row)
{
    // With nothing left to read, no later offset depends on the removed row.
    if (!canFetchMore())
        return;
    m_keyColumn = keyColumn;
    m_removed.push_back(row);
}

QString ListPager::keyOf(const QVector<QVariant> &row) const
{
    if (m_keyColumn >= 0)
        return m_keyColumn < row.size() ? row[m_keyColumn].toString().trimmed() : QString();
    QStringList cells;
    for (const QVariant &v : row)
        cells << v.toString();
    // The unit separator keeps cell borders apart, so "ab","c" and "a","bc" give different keys.
    return cells.join(QChar(0x1f));
}

db::ResultSet ListPager::readOn(int count)
{
    if (m_removed.isEmpty()) {
        db::ResultSet page = m_source(m_read, count);
        m_complete = page.rowCount() < count;
        m_read += page.rowCount();
        return page;
    }
    // The rows taken out either left the statement (the rows after them moved up) or are
    // still in it: read from as many rows earlier, and drop what the grid had.
    const int back = int(m_removed.size());
    // The extra rows make up for the step back, unless adding them would overflow int.
    const int asked = count > std::numeric_limits<int>::max() - back ? count : count + back;
    const db::ResultSet page = m_source(m_read - back, asked);
    m_complete = page.rowCount() < asked;
    // Example: 200 rows read, 3 removed, count 100. The read asks for 103 rows from 197, and a
    // full answer moves m_read to 300, whether or not the removed rows are still in the statement.
    m_read += page.rowCount() - back;
    QSet<QString> had;
    for (const QVector<QVariant> &r : std::as_const(m_removed))
        had.insert(keyOf(r));
    // The step back can return rows still on show as well as removed ones, so both sets of keys
    // are excluded.
    for (const QVector<QVariant> &r : m_grid->resultSet().rows())
        had.insert(keyOf(r));
    m_removed.clear();
    QVector<QVector<QVariant>> fresh;
    for (const QVector<QVariant> &r : page.rows())
        if (!had.contains(keyOf(r)))
            fresh.push_back(r);
    return db::ResultSet(page.columns(), fresh);
}

void ListPager::show(const db::ResultSet &page, bool fresh)
{
    // Taken before appending: with Rows() at 101, a page of 50 is reported as rows 101 to 150.
    const int first = fresh ? 1 : m_grid->Rows();
    if (fresh)
        m_grid->setResultSet(page);
    else
        m_grid->appendRows(page);
    if (pageShown)
        pageShown(first, first + page.rowCount() - 1);
}

void ListPager::scrolled(int value)
{
    if (canFetchMore() && value >= m_grid->verticalScrollBar()->maximum())
        fetchMore();
}

} // namespace ui
