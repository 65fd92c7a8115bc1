/*
 * Builds the window shared by the one-grid lists and loads it on demand. Showing the window calls
 * Load, which picks the connection and hands it to the derived class's fill; fill reads the rows
 * and gives them back to showRows for layout. The loaded flag keeps later shows from reading again
 * until reloadWhenShown clears it.
 */
#include "app/pickers/ReadOnlyList.h"

#include "app/AppState.h"
#include "app/pickers/PickerGrid.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace app {

ReadOnlyList::ReadOnlyList(QWidget *parent, const QString &name, const QString &title,
                           const QString &gridName, int width)
    : ui::TaskWindow(parent)
{
    setObjectName(name);
    setWindowTitle(title);

    auto *top = new QVBoxLayout(this);
    fraList = ui::named<QGroupBox>(this, QStringLiteral("fraList"));
    auto *box = new QVBoxLayout(fraList);
    m_grid = ui::named<ui::BoundGrid>(fraList, gridName);
    m_grid->setEnabled(false);
    box->addWidget(m_grid);
    top->addWidget(fraList, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    cmdExit->setAutoDefault(false);
    buttons->addWidget(cmdExit);
    top->addLayout(buttons);
    resize(width, 360);

    bind(cmdExit, &QPushButton::clicked, &QDialog::accept);
}

void ReadOnlyList::Load()
{
    // Set before fill, so a read that throws is not repeated by the next show.
    m_loaded = true;
    fill(m_conn ? *m_conn : Db());
}

void ReadOnlyList::showRows(const db::ResultSet &rows, const QString &formatString,
                            std::initializer_list<int> widths)
{
    if (!rows.isEmpty()) {
        m_grid->setEnabled(true);
        m_grid->setResultSet(withLeadingColumn(rows));
    }
    // Widths count the blank leading column: eight widths suit a result of seven columns. A
    // narrower grid is widened to eight, and from a result of nine the last two columns get width
    // 0.
    const int shown = int(widths.size());
    if (m_grid->Cols() < shown)
        m_grid->setCols(shown);
    m_grid->setFormatString(formatString);
    int col = 0;
    for (const int w : widths)
        m_grid->setColWidth(col++, w);
    for (; col < m_grid->Cols(); ++col)
        m_grid->setColWidth(col, 0);
}

void ReadOnlyList::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
}

} // namespace app
