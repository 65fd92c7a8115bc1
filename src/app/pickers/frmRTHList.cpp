#include "app/pickers/frmRTHList.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"

#include <QScrollBar>

namespace app {

namespace {

const QString kFormat =
    QStringLiteral("<#|<Adm. #|<Patient Name|^Member #|^Confinement Date|>Claims|^Days");

} // namespace

frmRTHList::frmRTHList(QWidget *parent)
    : ReadOnlyList(parent, QStringLiteral("frmRTHList"), QStringLiteral("Returned To Hospital"),
                   QStringLiteral("grdRTH"), 760)
{
    grdRTH = grid();
    bind(grdRTH->verticalScrollBar(), &QScrollBar::valueChanged, &frmRTHList::scrolled);
}

void frmRTHList::fill(db::Connection &c)
{
    m_source = &c;
    m_rows.clear();
    m_columns.clear();
    m_complete = false;
    fetchMore();
}

bool frmRTHList::fetchMore()
{
    if (m_complete || !m_source)
        return false;
    const db::ResultSet page = m_source->callQuery(
        QStringLiteral("Benevant..Medic_CheckRTHClaimsPage"), {int(m_rows.size()), PageRows});
    m_complete = page.rowCount() < PageRows;
    if (m_columns.isEmpty())
        m_columns = QStringList{QString()} + page.columns();
    if (page.isEmpty() && !m_rows.isEmpty())
        return false;
    for (const QVector<QVariant> &r : page.rows()) {
        QVector<QVariant> row;
        row.reserve(r.size() + 1);
        row.push_back(QString::number(m_rows.size() + 1));
        row += r;
        m_rows.push_back(std::move(row));
    }
    // Binding again resets the place: the clerk's row and scroll position come back.
    const int current = grdRTH->Row();
    const int top = grdRTH->verticalScrollBar()->value();
    if (!m_rows.isEmpty()) {
        grdRTH->setEnabled(true);
        grdRTH->setResultSet(db::ResultSet(m_columns, m_rows));
    }
    showRows(db::ResultSet(), kFormat, {275, 800, 2500, 1600, 2400, 1000, 0});
    if (current > 1 && current < grdRTH->Rows()) {
        const QSignalBlocker quiet(grdRTH->verticalScrollBar());
        grdRTH->setRow(current);
        grdRTH->verticalScrollBar()->setValue(top);
    }
    return !page.isEmpty();
}

void frmRTHList::scrolled(int value)
{
    if (!m_complete && value >= grdRTH->verticalScrollBar()->maximum())
        fetchMore();
}

} // namespace app
