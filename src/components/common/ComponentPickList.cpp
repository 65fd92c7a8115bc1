#include "components/common/ComponentPickList.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/ModalHost.h"

#include <QLineEdit>

ComponentPickList::ComponentPickList(const QString &objectName, const QString &title,
                                     const Columns &columns,
                                     std::function<db::ResultSet(const QString &)> rows,
                                     QWidget *parent)
    : SearchPickList({objectName, title, QStringLiteral("Sea&rch"), QStringLiteral("grdList"),
                      QSize(640, 420), true},
                     parent)
    , m_columns(columns)
    , m_rows(std::move(rows))
{}

void ComponentPickList::fill(const QString &text)
{
    ui::BoundGrid *g = grid();
    g->Clear();
    g->setResultSet(m_rows(text));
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
    m_chosen = grid()->TextMatrix(row, 0).trimmed();
    return !m_chosen.isEmpty();
}

QString showPickList(ComponentPickList &list, const QString &filter)
{
    list.txtSearch->setText(filter);
    ui::ModalHost::exec(list);
    return list.Chosen();
}
