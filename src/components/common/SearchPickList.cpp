/*
 * Builds the pick-list window and routes typing, keys and clicks to the functions a derived list
 * supplies. Each change of the text calls fill; the Select button, a double click and Enter on a
 * row all meet in cmdSelect_Click, which closes the window only when take accepts the row. The
 * first fill waits for Load, because the derived part does not exist yet while this constructor
 * runs.
 */
#include "components/common/SearchPickList.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SearchPickList::SearchPickList(const Design &design, QWidget *parent)
    : ui::TaskWindow(parent)
    , m_enterInBoxChooses(design.enterInBoxChooses)
{
    setObjectName(design.objectName);
    setWindowTitle(design.title);
    // Enter searches or chooses in this window, so it must not move the focus on.
    setEnterMovesToNextField(false);
    auto *top = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    auto *label = new QLabel(design.searchCaption, this);
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    label->setBuddy(txtSearch);
    search->addWidget(label);
    search->addWidget(txtSearch, 1);
    top->addLayout(search);
    m_grid = ui::named<ui::BoundGrid>(this, design.gridName);
    top->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdSelect =
        ui::named<QPushButton>(this, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCancel =
        ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    for (QPushButton *b : {cmdSelect, cmdCancel}) {
        // Keeps Qt from treating either button as the one Enter presses in a dialog; the event
        // filter handles that key.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    resize(design.size);

    txtSearch->installEventFilter(this);
    m_grid->installEventFilter(this);
    bind(cmdSelect, &QPushButton::clicked, &SearchPickList::cmdSelect_Click);
    bind(cmdCancel, &QPushButton::clicked, std::function<void()>([this] { reject(); }));
    bind(m_grid, &ui::BoundGrid::DblClick, &SearchPickList::cmdSelect_Click);
    bind(txtSearch, &QLineEdit::textChanged,
         std::function<void()>([this] { fill(txtSearch->text()); }));
}

QString SearchPickList::initialSearch() const { return txtSearch->text(); }

void SearchPickList::Load()
{
    // Set before filling, so a fill that throws is not repeated by the next show.
    m_loaded = true;
    clearResults();
    fill(initialSearch());
}

void SearchPickList::cmdSelect_Click()
{
    const int row = m_grid->Row();
    // Row 0 is the header: in a grid of 3 rows only 1 and 2 can be chosen.
    if (row < 1 || row >= m_grid->Rows())
        return;
    if (take(row))
        accept();
}

void SearchPickList::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (!m_loaded)
        guard([this] { Load(); });
    txtSearch->setFocus();
}

bool SearchPickList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == txtSearch && key == Qt::Key_Down) {
            if (m_grid->Rows() > 1)
                m_grid->setRow(1);
            m_grid->setFocus();
            return true;
        }
        // Must come before the next test, which also matches Enter in the box and would choose a
        // row instead of searching.
        if (watched == txtSearch && enter && !m_enterInBoxChooses) {
            guard([this] { fill(txtSearch->text()); });
            return true;
        }
        if ((watched == m_grid || watched == txtSearch) && enter) {
            guard([this] { cmdSelect_Click(); });
            return true;
        }
        // Above the first data row there is only the header, so Up returns to the box; from lower
        // rows the key goes on to the grid.
        if (watched == m_grid && key == Qt::Key_Up && m_grid->Row() <= 1) {
            txtSearch->setFocus();
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}
