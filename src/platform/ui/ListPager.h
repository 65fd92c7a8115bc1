#pragma once

#include "platform/db/ResultSet.h"

#include <QObject>

#include <functional>

namespace ui {

class BoundGrid;

// A list read a page at a time: its statement takes the rows to skip and the rows to read
// (LIMIT ? OFFSET ? in the list's order), the grid shows the first page when the list opens
// and the next one each time the clerk scrolls to the end of what is shown, after the rows
// already there (BoundGrid::appendRows), so nothing is read before it is needed and no row is
// bound twice.
class ListPager : public QObject
{
public:
    // More than a screenful.
    static constexpr int PageRows = 100;
    // The list's rows after the first `offset`, at most `count`, as the grid shows them.
    using Source = std::function<db::ResultSet(int offset, int count)>;

    explicit ListPager(BoundGrid *grid);

    // Reads the first page of `source`; with rows the grid shows them (bound afresh) and
    // true comes back; without, the grid is left to the caller (each list shows "none" its
    // own way). Throws db::DbError, the grid and the list read before unchanged.
    bool start(Source source);
    // As start, but a source without rows changes nothing: the list shown before stays, and
    // so do its rows not read yet (for a window that keeps its list when a search finds none).
    bool startIfAny(Source source);
    // Forgets the list: scrolling reads nothing more.
    void stop();
    // Reads the next page after the rows read and adds it under them; false when every row
    // was shown already. Throws db::DbError.
    bool fetchMore();
    // Reads every row not read yet, in one statement (for a command over the whole list).
    void fetchAll();
    // The grid no longer shows a row read before (its row in `keyColumn` is `key`; a
    // column below 0 compares whole rows): the row may have left the list's statement
    // too, so the next read starts that many rows earlier and leaves out rows already shown
    // or taken out, whichever it was.
    void rowRemoved(int keyColumn, const QVector<QVariant> &row);
    bool canFetchMore() const { return m_source && !m_complete; }
    int rowsRead() const { return m_read; }

    // After a page is shown: the grid rows it added, first to last (1-based), to paint them
    // as the list paints its rows.
    std::function<void(int first, int last)> pageShown;

private:
    void begin(Source source, const db::ResultSet &page);
    void show(const db::ResultSet &page, bool fresh);
    // Reads `count` rows after those read, allowing for the rows taken out.
    db::ResultSet readOn(int count);
    QString keyOf(const QVector<QVariant> &row) const;
    void scrolled(int value);

    BoundGrid *m_grid;
    Source m_source;
    int m_read = 0;
    bool m_complete = true;
    int m_keyColumn = -1;
    QVector<QVector<QVariant>> m_removed;
};

} // namespace ui
