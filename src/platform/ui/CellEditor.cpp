/*
 * Keeps a line edit placed over one grid cell and turns its keys into signals. openAt() records
 * the cell and loads its text, place() fits the box to the cell's rectangle, and scrolling or
 * resizing a column calls place() again while a cell is recorded. Enter first passes through the
 * amount check of the column.
 */
#include "platform/ui/CellEditor.h"

#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Prompt.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace ui {

// A child of the viewport, because cellRect() answers in viewport coordinates.
CellEditor::CellEditor(BoundGrid *grid)
    : QLineEdit(grid->viewport())
    , m_grid(grid)
{
    setObjectName(QStringLiteral("txtEntry"));
    setFrame(false);
    hide();
    auto follow = [this] {
        if (isOpen())
            place();
    };
    ui::bind(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    ui::bind(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    ui::bind(grid->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
}

// The cell is recorded first because place() reads it; for a hidden row or column isOpen() is then
// true although the box stays invisible.
void CellEditor::openAt(int row, int col)
{
    m_row = row;
    m_col = col;
    setText(m_grid->TextMatrix(row, col));
    place();
    if (m_grid->cellRect(row, col).isEmpty())
        return; // no place for it: a hidden row or column
    show();
    raise();
    selectAll();
    setFocus(Qt::OtherFocusReason);
}

// Row 0 is the heading row, so it marks the editor closed and later scrolls leave it hidden.
void CellEditor::closeEditor()
{
    m_row = 0;
    m_col = 0;
    hide();
}

void CellEditor::setAmountColumn(int col, AmountRule rule) { m_amountColumns.insert(col, rule); }

QString CellEditor::amountRefusal(int col, const QString &text) const
{
    const auto rule = m_amountColumns.constFind(col);
    if (rule == m_amountColumns.cend())
        return QString();
    return rule->refusal(text, fieldName(m_grid->TextMatrix(0, col)));
}

bool CellEditor::checkAmount()
{
    if (!isOpen())
        return true;
    const QString refusal = amountRefusal(m_col, text());
    if (refusal.isEmpty())
        return true;
    Prompt::information(refusal, QString(), window());
    setFocus(Qt::OtherFocusReason);
    return false;
}

void CellEditor::place()
{
    const QRect cell = m_grid->cellRect(m_row, m_col);
    if (cell.isEmpty()) {
        hide();
        return;
    }
    // A little narrower and lower than the cell, so the grid lines stay visible.
    setGeometry(cell.adjusted(0, 0, -1, -1));
}

// Keys handled here skip the base class, so Left and Right do not move the caret in the text.
void CellEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (checkAmount())
            Q_EMIT Enter(m_row, m_col, text());
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        Q_EMIT Move(event->key());
        return;
    case Qt::Key_Escape:
        return; // the editor keeps its text; Esc does not close the window from here
    default:
        QLineEdit::keyPressEvent(event);
    }
}

} // namespace ui
