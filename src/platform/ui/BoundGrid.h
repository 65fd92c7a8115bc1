#pragma once

#include "platform/db/ResultSet.h"
#include "platform/ui/CellPictures.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QSet>
#include <QTableView>
#include <QVector>

#include <functional>

namespace ui {

class BoundGridModel;

// Read-only list grid over a result set, addressed like the entry grid: row 0 is
// the heading row, data rows are 1 .. Rows - 1, columns 0 .. Cols - 1. The model reads the
// result set in place (no item per cell), so a list of 100,000 rows loads at once.
class BoundGrid : public QTableView
{
    Q_OBJECT
public:
    explicit BoundGrid(QWidget *parent = nullptr);
    ~BoundGrid() override;

    // Binds the rows: headings become the column names, one data row per result row, texts
    // written before are dropped. Layout (format string alignment, widths) stays.
    void setResultSet(db::ResultSet rows);
    const db::ResultSet &resultSet() const { return m_rs; }
    // The next page of a list read a page at a time (ListPager.h): its rows, of the same
    // columns, go after the last; the current row, the place, the texts, colours and hidden
    // rows stay. Into an unbound grid it binds as setResultSet. Throws db::DbError on a page
    // of other columns.
    void appendRows(const db::ResultSet &page);
    // No rows, no texts, headings included.
    void Clear();

    // Headings and alignment: "<Name|>Amount|^Date"; grows Cols when it names more columns.
    void setFormatString(const QString &format);
    QString FormatString() const { return m_formatString; }
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    int Rows() const { return m_rows; } // heading row included
    void setRows(int rows);             // extra rows are empty; fewer cut
    int Cols() const { return m_cols; }
    void setCols(int cols);
    int FixedRows() const { return 1; }

    // Text shown in a cell (row 0: the heading). Writing overrides the bound value.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // The value bound to a data cell (null for written or extra rows).
    QVariant value(int row, int col) const;

    // Current row and column; Row is 0 only while there is no data row.
    int Row() const;
    void setRow(int row);
    int Col() const;
    void setCol(int col);

    // Widths in twips; 0 hides the column but it keeps its data. A width read back is the
    // width last written.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int WidthTwips() const;

    // Colours of a data row or one cell; an invalid colour removes it.
    void setRowForeColor(int row, const QColor &color);
    void setRowBackColor(int row, const QColor &color);
    void setCellForeColor(int row, int col, const QColor &color);
    void setCellBackColor(int row, int col, const QColor &color);
    QColor rowForeColor(int row) const { return m_rowFore.value(row); }
    QColor rowBackColor(int row) const { return m_rowBack.value(row); }

    // Takes data row `row` out; the rows below move up. Every remaining cell keeps its text
    // (as written text: value() then reads null), its colours and its picture.
    void RemoveItem(int row);
    // A picture shown in a cell beside its text (the tick marks of the lists); a null icon
    // removes it.
    void setCellPicture(int row, int col, const QIcon &picture);
    QIcon cellPicture(int row, int col) const { return m_pictures.value(key(row, col)); }
    // One of the shared marks; the cell remembers which (CellPicture::None removes it).
    void setCellPicture(int row, int col, CellPicture picture);
    CellPicture cellPictureKind(int row, int col) const
    {
        return m_pictureKinds.value(key(row, col), CellPicture::None);
    }

    // A data row of height 0: not shown, skipped by the arrow keys, but it keeps its cells
    // and counts in Rows(). Binding rows, Clear, setRows and setCols show every row again.
    void setGridRowHidden(int row, bool hidden);
    bool isGridRowHidden(int row) const { return m_hiddenRows.contains(row); }
    // The cell's place in the viewport (empty for a hidden row or column, or the heading).
    QRect cellRect(int row, int col) const;

    // How a column shows its bound values (default: dates "mm/dd/yyyy", the rest as text).
    void setColumnFormatter(int col, std::function<QString(const QVariant &)> formatter);
    static QString defaultText(const QVariant &value);

    // Drawing off while a list is filled, on again after; columns that fit their contents
    // are fitted once, when drawing is on again.
    void setRedraw(bool on);

    // Lists that size their columns themselves: each shown column is as wide as its heading
    // and its texts (the first rows, so a long list costs nothing more), shrunk together to
    // the grid's width when they do not fit and the room left given to the last shown
    // column; again whenever rows are bound, headings change or the grid is resized. A
    // column's texts are measured once until they or the font change; fitting again after a
    // width or a resize only shares the room out. A hidden column (width 0) stays hidden.
    void setFitColumnsToContents(bool on);
    bool fitsColumnsToContents() const { return m_fit; }
    void fitColumnsToContents();

Q_SIGNALS:
    void RowColChange(int row, int col);
    void Click(int row, int col);
    void DblClick(int row, int col);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class BoundGridModel;
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    void reshape(const std::function<void()> &change);
    void applyWidths();
    void applyWidth(int col);
    // Pixels the heading of `col` needs to show whole; 0 for none.
    int headingWidth(int col) const;
    // A heading's text advance in the header's font, measured once per text and font.
    int headingAdvance(const QString &heading) const;
    void widenToContents();
    void refit();
    // What column `col` needs for its heading and sampled texts, measured once per content.
    int contentWidth(int col);
    void contentChanged() { m_contentWidths.clear(); }

    BoundGridModel *m_model;
    db::ResultSet m_rs;
    QString m_formatString;
    QVector<QString> m_headings;
    QVector<Qt::Alignment> m_alignment;
    QVector<int> m_widthTwips; // -1: never written
    QVector<std::function<QString(const QVariant &)>> m_formatters;
    QHash<quint64, QString> m_written;
    QHash<int, QColor> m_rowFore, m_rowBack;
    QHash<quint64, QColor> m_cellFore, m_cellBack;
    QHash<quint64, QIcon> m_pictures;
    QHash<quint64, CellPicture> m_pictureKinds;
    QSet<int> m_hiddenRows;
    int m_rows = 1;
    int m_cols = 0;
    bool m_fit = false;
    bool m_redrawOff = false;
    bool m_fitPending = false;
    bool m_refreshPending = false;
    QVector<int> m_contentWidths;                // -1: not measured; empty: none measured
    QVector<int> m_charWidths;                   // cell font advance per Latin-1 character
    QHash<QString, int> m_textWidths;            // cell font widths of the texts measured
    mutable QHash<QString, int> m_headingWidths; // widths of the headings in m_headingFont
    mutable QFont m_headingFont;
};

} // namespace ui
