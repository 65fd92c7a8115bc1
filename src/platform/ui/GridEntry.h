#pragma once

#include "platform/db/Money.h"
#include "platform/ui/AmountEdit.h"

#include <QPointer>
#include <QTableView>
#include <QVector>

class QLineEdit;

namespace ui {

class GridEntryModel;
class GridEntryDelegate;

// The editable cell grid of the entry, computation and statistics windows. Cells hold text
// and are addressed from 0: row 0 is the heading row and column 0 the row
// captions when they are fixed; Rows and Cols count the fixed ones. Code that writes cells
// (setTextMatrix, ComputeTotal, Clear) raises no event; only the clerk's own edits do.
//
// Keyboard: typing starts editing the current cell (its text replaced), F2 or a double
// click edits it in place; Enter commits and moves to the next editable cell of the row,
// then to the next row; Esc drops the edit. Tab and Shift+Tab move cell to cell; from the
// last cell (Shift+Tab: the first) they go on to the window's next (previous) control, and
// Ctrl+Tab (Ctrl+Shift+Tab) does so from any cell, so the buttons after a grid are reached
// by keyboard. Alt+Down or the cell's "..." button asks for a
// list on a column of style 1. An amount cell takes what is typed whole, by the rule of
// every amount input (ui::AmountRule): what the rule refuses is told, naming the column's
// heading, and the cell keeps its text.
class GridEntry : public QTableView
{
    Q_OBJECT
public:
    // Column types of SetColType.
    enum ColType { FreeText = 0, CodeText = 1, Amount = 2, Count = 3, DateText = 4 };
    // Column style of SetColStyle: 1 shows a list button in the column's current cell.
    enum ColStyle { PlainStyle = 0, ListStyle = 1 };

    explicit GridEntry(QWidget *parent = nullptr);
    ~GridEntry() override;

    // Shape.
    int Rows() const { return m_rows; }
    void setRows(int rows);
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // Cells.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Current cell; Row and Col are never fixed cells while the grid has editable rows.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    // From a KeyPress handler of Enter: the cursor stays on its cell (it would move on).
    void keepCellAfterEnter() { m_keepCell = true; }
    // Text of the current cell, or of the edit in progress in it.
    QString Text() const;
    void setText(const QString &text);
    // Empties every cell, headings included; the layout stays.
    void Clear();
    // Drops an edit in progress; with clearTexts also empties the cells that are not fixed.
    // ClearCells(false) leaves every text as it is.
    void ClearCells(bool clearTexts);
    void UpdateDisplay();

    // Headings and alignment: "<Category |>Actual HB |>Benevant"; grows Cols when it names
    // more columns.
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString &format);
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // Widths in twips; a width read back is the width last written; 0 hides the column.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The control's own width in twips (the Width property).
    int WidthTwips() const;

    // Per-column and per-row rules.
    void SetColType(int col, int type);
    int ColType(int col) const;
    // A length limits the text of a column; an amount column takes the whole range anyway.
    void SetColMaxLength(int col, int length);
    // An amount column refuses negatives unless they are allowed.
    void SetColNegativeAllowed(int col, bool allowed);
    AmountRule amountRule(int col) const;
    // The field an amount column's messages name: its heading.
    QString amountField(int col) const;
    void SetColLocked(int col, bool locked);
    void SetRowLocked(int row, bool locked);
    void SetColStyle(int col, int style);
    bool Editable() const { return m_editable; }
    void setEditable(bool editable);
    bool isCellEditable(int row, int col) const;

    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int bars);
    // Kept for the callers that set it; it changes nothing here.
    int GridMode() const { return m_gridMode; }
    void setGridMode(int mode) { m_gridMode = mode; }

    // Writes the total of column `col` over the rows below the fixed ones and above
    // `totalRow` into (totalRow, targetCol), as "#########0.00" (reads back as a number).
    void ComputeTotal(int col, int totalRow, int targetCol);
    // The amount of a cell text: its leading number; empty or not a number is 0.
    static db::Money cellAmount(const QString &text);
    db::Money amountAt(int row, int col) const { return cellAmount(TextMatrix(row, col)); }

    // The grid's key code of a Qt key (F1 = 112, Enter = 13, "A" = 65 ...); 0 when none.
    static int vbKeyCode(int qtKey);

    // Without a sideways scroll bar the grid asks for the width of all its columns, and
    // takes no less than their headings need.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    // The clerk is about to edit a cell; set *cancel to keep it read-only this time.
    void BeforeEdit(int row, int col, bool *cancel);
    // An edit was committed (changed or not).
    void AfterEdit(int row, int col);
    // The clerk's edit changed a cell's text.
    void CellChanged(int row, int col);
    // The clerk's edit changed an amount or count cell.
    void TotalsChanged();
    // The current cell changed (by the clerk or by code).
    void EnterCell(int row, int col);
    void ListRequest(int row, int col);
    // button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
    void MouseUp(int button, int shift, int x, int y);
    // The focus went to another control of the window.
    void LostFocus();

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class GridEntryModel;
    friend class GridEntryDelegate;

    struct Column
    {
        int type = FreeText;
        int maxLength = 0;
        bool negativeAllowed = false;
        bool locked = false;
        int style = PlainStyle;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        int widthTwips = -1; // -1: never written
    };

    void reshape(int rows, int cols);
    void relayout();
    void applyWidth(int col);
    // The heading of the row-caption column, shown in the corner above it.
    void showCornerHeading();
    // Pixels the columns take side by side, with the row captions and the frame; with
    // `headingsOnly`, what they take at their headings' widths.
    int columnsWidth(bool headingsOnly = false) const;
    // Without a sideways scroll bar, columns wider together than the grid give up what they
    // have over their headings, each in proportion, so that every heading shows whole.
    void fitColumns();
    // Pixels a heading needs to show whole; 0 for none.
    int headingWidth(const QString &heading) const;
    QModelIndex indexOf(int row, int col) const;
    int gridRow(const QModelIndex &index) const { return index.row() + m_fixedRows; }
    int gridCol(const QModelIndex &index) const { return index.column() + m_fixedCols; }
    void commitEdit(int row, int col, const QString &text);
    void enterPressed(bool fromEditor);
    void moveAfterEnter();
    // Tab (next) or Shift+Tab from the current cell leaves the grid: the table's own move
    // would wrap round to the other end.
    bool tabLeaves(bool next);
    // Tab and Shift+Tab, from the grid or its editor; `leave` goes on to the next control.
    void tabPressed(bool next, bool leave, QWidget *editor);
    void requestList();
    bool hasListButton(const QModelIndex &index) const;
    QRect listButtonRect(const QModelIndex &index) const;
    void onFocusChanged(QWidget *old, QWidget *now);

    GridEntryModel *m_model;
    GridEntryDelegate *m_delegate;
    QVector<QVector<QString>> m_cells;
    QVector<Column> m_columns;
    QVector<bool> m_rowLocked;
    int m_rows = 2;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    bool m_editable = true;
    int m_scrollBars = 3;
    int m_gridMode = 0;
    QString m_formatString;

    QPointer<QLineEdit> m_editor;
    bool m_forwardingKey = false; // the view hands a typed key to a new editor
    bool m_committed = false;     // the edit being closed was committed
    bool m_keepCell = false;      // the Enter handler keeps the cursor where it is
    bool m_totalsPending = false;
    bool m_suppressEnterCell = false;
    bool m_refusing = false; // a refused amount's message is up
    bool m_fitting = false;  // fitColumns is setting the widths
};

} // namespace ui
