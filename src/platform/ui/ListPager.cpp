#include "platform/ui/ListPager.h"

#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"

#include <QScrollBar>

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
    m_source = std::move(source);
    m_read = page.rowCount();
    m_complete = page.rowCount() < PageRows;
    if (page.isEmpty())
        return false;
    show(page, true);
    return true;
}

void ListPager::stop()
{
    m_source = nullptr;
    m_read = 0;
    m_complete = true;
}

bool ListPager::fetchMore()
{
    if (!canFetchMore())
        return false;
    const db::ResultSet page = m_source(m_read, PageRows);
    m_complete = page.rowCount() < PageRows;
    if (page.isEmpty())
        return false;
    m_read += page.rowCount();
    show(page, false);
    return true;
}

void ListPager::fetchAll()
{
    if (!canFetchMore())
        return;
    const db::ResultSet rest = m_source(m_read, std::numeric_limits<int>::max());
    m_complete = true;
    m_read += rest.rowCount();
    if (!rest.isEmpty())
        show(rest, false);
}

void ListPager::show(const db::ResultSet &page, bool fresh)
{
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
