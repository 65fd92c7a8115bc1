/*
 * Fills the search window's grid from a row-reading function supplied by the caller. Each search
 * restarts the pager, which fetches pages through that function, and the chosen row's first column
 * becomes the result that showPickList returns.
 */
#include "components/common/ComponentPickList.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/ModalHost.h"

#include <QLineEdit>

ComponentPickList::ComponentPickList(const QString &objectName, const QString &title,
                                     const Columns &columns, Rows rows, QWidget *parent)
    : SearchPickList({objectName, title, QStringLiteral("Sea&rch"), QStringLiteral("grdList"),
                      QSize(640, 420), true},
                     parent)
    , m_columns(columns)
    , m_rows(std::move(rows))
    , m_pager(new ui::ListPager(grid()))
{}

void ComponentPickList::fill(const QString &text)
{
    ui::BoundGrid *g = grid();
    const bool found = m_pager->start([this, text](int offset, int count) {
        db::ResultSet page = m_rows(text, offset, count);
        // Only a search's first page renews the headings, which an empty result still needs below.
        if (offset == 0)
            m_columnsRead = page.columns();
        return page;
    });
    // A failed read left the list as it was; one that found nothing empties it.
    if (!found)
        g->setResultSet(db::ResultSet(m_columnsRead, {}));
    g->setFormatString(m_columns.formatString);
    // A search that finds nothing still shows one empty row under the header.
    if (g->Rows() < 2)
        g->setRows(2);
    g->setColWidth(0, m_columns.codeWidth);
    g->setColWidth(1, m_columns.nameWidth);
    g->setRow(1);
}

bool ComponentPickList::take(int row)
{
    // The blank row shown for an empty search has no code, so choosing it returns false and the
    // window stays open.
    m_chosen = grid()->TextMatrix(row, 0).trimmed();
    return !m_chosen.isEmpty();
}

QString showPickList(ComponentPickList &list, const QString &filter)
{
    // Set before the window opens, so the fill on first show already uses the filter.
    list.txtSearch->setText(filter);
    ui::ModalHost::exec(list);
    return list.Chosen();
}
