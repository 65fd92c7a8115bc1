#pragma once

#include "platform/ui/AmountEdit.h"

#include <QHash>
#include <QLineEdit>

namespace ui {

class BoundGrid;

// One text box laid over the current cell of a list grid (the editable lists' txtEntry):
// slightly smaller than the cell, showing the cell's text all selected, holding the focus.
// It writes nothing itself: Enter and the arrow keys are handed to the window, which decides
// what the text means and where the editor goes next. It follows the cell when the list
// scrolls or its columns are resized.
class CellEditor : public QLineEdit
{
    Q_OBJECT
public:
    explicit CellEditor(BoundGrid *grid);

    // Lays the editor over the cell (data row `row`, column `col`) with the cell's text.
    void openAt(int row, int col);
    void closeEditor();
    // In an amount column Enter hands on only what the amount rule takes; anything else is
    // told, naming the column's heading, and stays in the editor as typed.
    void setAmountColumn(int col, AmountRule rule = {});
    bool isAmountColumn(int col) const { return m_amountColumns.contains(col); }
    QList<int> amountColumns() const { return m_amountColumns.keys(); }
    // Why `text` is refused in column `col`, empty when it is taken (or no amount column).
    QString amountRefusal(int col, const QString &text) const;
    // While open on an amount column: tells why its text is refused and keeps the focus;
    // true when it is taken (or no amount column is open).
    bool checkAmount();
    bool isOpen() const { return m_row > 0; }
    int row() const { return m_row; }
    int col() const { return m_col; }

Q_SIGNALS:
    // Enter (or Return) in the editor, with what it holds.
    void Enter(int row, int col, const QString &text);
    // Up, Down, Left or Right in the editor (Qt::Key_Up ...).
    void Move(int key);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void place();

    BoundGrid *m_grid;
    QHash<int, AmountRule> m_amountColumns;
    int m_row = 0;
    int m_col = 0;
};

} // namespace ui
