/*
 * An editable grid on QTableView, addressed by row and column numbers that count the fixed ones,
 * which are drawn as headers. The grid itself holds the texts, column rules and row locks; the
 * model reads them and shifts its section numbers by the fixed counts. An edit starts in edit(),
 * goes through the delegate's line editor to commitEdit(), which stores the text, and ends in
 * closeEditor(), which emits the signals that follow. Enter and Tab end in enterPressed() and
 * tabPressed() whether an editor is open or not. A change of shape runs inside a model reset and
 * is followed by relayout().
 */
#include "platform/ui/GridEntry.h"

#include "platform/db/Text.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/Bind.h"
#include "platform/ui/FormatString.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StandardIcons.h"
#include "platform/ui/Twips.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

namespace ui {

// The view's window on the cells that are not fixed; fixed rows and columns are headers.
class GridEntryModel : public QAbstractTableModel
{
public:
    explicit GridEntryModel(GridEntry *grid)
        : QAbstractTableModel(grid)
        , m_grid(grid)
    {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : qMax(0, m_grid->m_rows - m_grid->m_fixedRows);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : qMax(0, m_grid->m_cols - m_grid->m_fixedCols);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int r = m_grid->gridRow(index);
        const int c = m_grid->gridCol(index);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return m_grid->m_cells[r][c];
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(m_grid->m_columns[c].alignment);
        case Qt::BackgroundRole:
            // Cells that refuse editing take the disabled base colour, so a change of lock needs
            // refreshAll() to show.
            if (!m_grid->isCellEditable(r, c))
                return m_grid->palette().brush(QPalette::Disabled, QPalette::Base);
            return {};
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // A heading shows without the blanks of its format string: a right-aligned one drawn
        // with its trailing blank lost its first letters at the column's left edge.
        if (o == Qt::Horizontal) {
            // Headings come from row 0 alone; texts in further fixed rows are kept in m_cells but
            // not drawn. With one fixed column, section 0 is grid column 1.
            const int c = section + m_grid->m_fixedCols;
            if (role == Qt::DisplayRole)
                return m_grid->m_fixedRows > 0 ? m_grid->m_cells[0][c].trimmed() : QString();
            if (role == Qt::TextAlignmentRole)
                return QVariant::fromValue(m_grid->m_columns[c].alignment);
        } else {
            const int r = section + m_grid->m_fixedRows;
            if (role == Qt::DisplayRole)
                return m_grid->m_fixedCols > 0 ? m_grid->m_cells[r][0].trimmed() : QString();
            if (role == Qt::TextAlignmentRole && m_grid->m_fixedCols > 0)
                return QVariant::fromValue(m_grid->m_columns[0].alignment);
        }
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (m_grid->isCellEditable(m_grid->gridRow(index), m_grid->gridCol(index)))
            f |= Qt::ItemIsEditable;
        return f;
    }
    // Editor texts do not pass through here. The delegate hands them to GridEntry::commitEdit(),
    // where the locks, the amount rule and the signals are.
    bool setData(const QModelIndex &, const QVariant &, int) override { return false; }

    // The counts and texts are read straight from the grid, so whatever alters m_rows, m_cols or
    // the fixed counts has to happen inside the change callback; outside it the view would go on
    // using indexes of the old shape.
    void reset(const std::function<void()> &change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    void refreshAll()
    {
        // The checks on the counts keep an empty grid from announcing a range that ends at -1.
        const int rows = rowCount(), cols = columnCount();
        if (cols > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols - 1);
        if (rows > 0)
            Q_EMIT headerDataChanged(Qt::Vertical, 0, rows - 1);
        if (rows > 0 && cols > 0)
            Q_EMIT dataChanged(index(0, 0), index(rows - 1, cols - 1));
    }
    // Expects the text to be in m_cells already. With one fixed row and one fixed column, cell
    // (0,3) is horizontal section 2, (4,0) is vertical section 3 and (0,0) is the corner. A
    // changed heading or caption may need more room, hence the calls to applyWidth().
    void cellChanged(int row, int col)
    {
        if (row < m_grid->m_fixedRows || col < m_grid->m_fixedCols) {
            if (row < m_grid->m_fixedRows && col >= m_grid->m_fixedCols) {
                Q_EMIT headerDataChanged(Qt::Horizontal, col - m_grid->m_fixedCols,
                                         col - m_grid->m_fixedCols);
                m_grid->applyWidth(col);
            }
            // With a fixed column, the corner cell belongs to neither header; applyWidth(0) passes
            // its text on to the corner button.
            if (row < m_grid->m_fixedRows && col == 0)
                m_grid->applyWidth(0);
            if (col < m_grid->m_fixedCols && row >= m_grid->m_fixedRows) {
                Q_EMIT headerDataChanged(Qt::Vertical, row - m_grid->m_fixedRows,
                                         row - m_grid->m_fixedRows);
                m_grid->applyWidth(0);
            }
            return;
        }
        const QModelIndex i = index(row - m_grid->m_fixedRows, col - m_grid->m_fixedCols);
        Q_EMIT dataChanged(i, i);
    }

private:
    GridEntry *m_grid;
};

// Line-edit editor with the column's rules; it also turns the editor's keys into the
// grid's key events.
class GridEntryDelegate : public QStyledItemDelegate
{
public:
    explicit GridEntryDelegate(GridEntry *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &,
                          const QModelIndex &index) const override
    {
        const int c = m_grid->gridCol(index);
        const auto &col = m_grid->m_columns[c];
        auto *e = new QLineEdit(parent);
        e->setFrame(false);
        e->setAlignment(col.alignment);
        // An amount cell takes what is typed whole: its rule refuses, with a message, on Enter.
        if (col.maxLength > 0 && col.type != GridEntry::Amount)
            e->setMaxLength(col.maxLength);
        // The patterns limit which characters can be typed, not their arrangement: a DateText cell
        // takes "12/3" as readily as a full date.
        QString pattern;
        switch (col.type) {
        case GridEntry::Count:
            pattern = QStringLiteral("[0-9]*");
            break;
        case GridEntry::DateText:
            pattern = QStringLiteral("[0-9/]*");
            break;
        default:
            break;
        }
        if (!pattern.isEmpty())
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
        if (col.style == GridEntry::ListStyle) {
            QAction *list = e->addAction(ui::standardIcon(m_grid, QStyle::SP_ArrowDown),
                                         QLineEdit::TrailingPosition);
            list->setObjectName(QStringLiteral("listButton"));
            ui::bind(list, &QAction::triggered, m_grid, [g = m_grid] { g->requestList(); });
        }
        // Text(), setText(), ClearCells() and requestList() reach the open editor through
        // m_editor, and look at it only while the view's state is EditingState.
        m_grid->m_editor = e;
        return e;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *e = static_cast<QLineEdit *>(editor);
        // With the old text selected, the first character typed replaces it.
        e->setText(index.data(Qt::EditRole).toString());
        e->selectAll();
    }

    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        m_grid->commitEdit(m_grid->gridRow(index), m_grid->gridCol(index),
                           static_cast<QLineEdit *>(editor)->text());
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        // Only the current cell shows the button. It is painted, not a child widget, so
        // mousePressEvent() tests the click against the same listButtonRect().
        if (m_grid->hasListButton(index) && index == m_grid->currentIndex()) {
            QStyleOptionButton b;
            b.rect = m_grid->listButtonRect(index);
            b.text = QStringLiteral("...");
            b.state = QStyle::State_Enabled | QStyle::State_Raised;
            m_grid->style()->drawControl(QStyle::CE_PushButton, &b, painter, m_grid);
        }
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QLineEdit *>(object);
        // The key that opens an editor has been reported by keyPressEvent() already and then
        // reaches the new editor too; m_forwardingKey keeps it from being reported a second time.
        if (editor && event->type() == QEvent::KeyPress && !m_grid->m_forwardingKey) {
            auto *k = static_cast<QKeyEvent *>(event);
            // Shift counts 1, Ctrl 2 and Alt 4, so Ctrl+Shift gives 3. keyPressEvent() and
            // mouseReleaseEvent() build the same mask.
            const int shift = (k->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                              (k->modifiers() & Qt::ControlModifier ? 2 : 0) |
                              (k->modifiers() & Qt::AltModifier ? 4 : 0);
            Q_EMIT m_grid->KeyDown(GridEntry::vbKeyCode(k->key()), shift);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // The order matters: the commit stores the text, closing emits AfterEdit, and only
                // then does enterPressed() emit KeyPress(13), whose handlers so find the cell up
                // to date. NoHint leaves the cursor move to enterPressed().
                Q_EMIT commitData(editor);
                Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
                m_grid->enterPressed(true);
                return true;
            }
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
                const bool next = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
                // Ctrl with Tab asks to leave the grid at once instead of going to the next cell.
                m_grid->tabPressed(next, k->modifiers() & Qt::ControlModifier, editor);
                return true;
            }
            if (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier) &&
                m_grid->hasListButton(m_grid->currentIndex())) {
                m_grid->requestList();
                return true;
            }
            // KeyPress goes out before the line edit has handled the key, so Text() read in a
            // directly called handler does not yet hold the new character. Backspace has no
            // printable text and is reported as 8.
            if (!k->text().isEmpty() && k->text().at(0).isPrint())
                Q_EMIT m_grid->KeyPress(k->text().at(0).unicode());
            else if (k->key() == Qt::Key_Backspace)
                Q_EMIT m_grid->KeyPress(8);
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    GridEntry *m_grid;
};

GridEntry::GridEntry(QWidget *parent)
    : QTableView(parent)
    , m_model(new GridEntryModel(this))
    , m_delegate(new GridEntryDelegate(this))
{
    // The storage is sized before setModel(), because the model answers from these vectors as soon
    // as the view asks it.
    m_cells = QVector<QVector<QString>>(m_rows, QVector<QString>(m_cols));
    m_columns = QVector<Column>(m_cols);
    m_rowLocked = QVector<bool>(m_rows, false);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    setWordWrap(false);
    ui::bind(qApp, &QApplication::focusChanged, this, &GridEntry::onFocusChanged);
    // The corner stands above the row captions: it shows their heading ("No.", "Category").
    if (auto *corner = findChild<QAbstractButton *>())
        corner->installEventFilter(this);
    relayout();
}

GridEntry::~GridEntry() = default;

// ---- shape -----------------------------------------------------------------------------

void GridEntry::reshape(int rows, int cols)
{
    rows = qMax(0, rows);
    cols = qMax(0, cols);
    // Read before the reset, since the view drops its current index when the model is reset.
    const int curRow = Row();
    const int curCol = Col();
    // The rows are resized first and then each of them to the new column count, so that added rows
    // also have full length. Texts, locks and column rules inside the new bounds survive. The
    // fixed counts are cut down with the grid and never exceed it.
    m_model->reset([&] {
        m_cells.resize(rows);
        for (auto &r : m_cells)
            r.resize(cols);
        m_rowLocked.resize(rows);
        m_columns.resize(cols);
        m_rows = rows;
        m_cols = cols;
        m_fixedRows = qMin(m_fixedRows, rows);
        m_fixedCols = qMin(m_fixedCols, cols);
    });
    relayout();
    // Keep the current cell where it was when it still exists; no EnterCell for that.
    m_suppressEnterCell = true;
    // Cut from ten rows to five with one fixed, a cursor in row 8 lands in row 4. If no cell
    // outside the fixed ones is left, the index is invalid and no cell becomes current.
    const int r = qBound(m_fixedRows, curRow, m_rows - 1);
    const int c = qBound(m_fixedCols, curCol, m_cols - 1);
    const QModelIndex i = indexOf(r, c);
    if (i.isValid())
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    m_suppressEnterCell = false;
}

void GridEntry::setRows(int rows) { reshape(rows, m_cols); }
void GridEntry::setCols(int cols) { reshape(m_rows, cols); }

void GridEntry::setFixedRows(int rows)
{
    // Every model index shifts with the fixed count, hence the reset. Unlike reshape(), this does
    // not put the cursor back: Row() then answers with the first row that is not fixed.
    m_model->reset([&] { m_fixedRows = qBound(0, rows, m_rows); });
    relayout();
}

void GridEntry::setFixedCols(int cols)
{
    m_model->reset([&] { m_fixedCols = qBound(0, cols, m_cols); });
    relayout();
}

void GridEntry::relayout()
{
    horizontalHeader()->setVisible(m_fixedRows > 0);
    // A width of 0 for column 0 hides the whole side header; a negative width means none was set
    // and leaves it visible.
    verticalHeader()->setVisible(m_fixedCols > 0 && m_cols > 0 && m_columns[0].widthTwips != 0);
    for (int c = 0; c < m_cols; ++c)
        applyWidth(c);
}

// Measures the trimmed text, as headerData() shows it, plus a header margin on both sides. A blank
// heading asks for no width, so it never widens its column. Row captions are measured here too.
int GridEntry::headingWidth(const QString &heading) const
{
    const QString text = heading.trimmed();
    if (text.isEmpty())
        return 0;
    const QHeaderView *header = horizontalHeader();
    return header->fontMetrics().horizontalAdvance(text) +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

void GridEntry::showCornerHeading()
{
    auto *corner = findChild<QAbstractButton *>();
    if (!corner)
        return;
    const QString heading =
        m_fixedRows > 0 && m_fixedCols > 0 && m_cols > 0 ? m_cells[0][0].trimmed() : QString();
    if (corner->text() != heading) {
        corner->setText(heading);
        corner->update();
    }
}

bool GridEntry::eventFilter(QObject *watched, QEvent *event)
{
    auto *corner = qobject_cast<QAbstractButton *>(watched);
    // Returning true replaces the corner's own painting. Without a heading the event passes on and
    // the button paints itself.
    if (corner && event->type() == QEvent::Paint && !corner->text().isEmpty()) {
        // Drawn as a heading section, as the table draws its corner, with the text.
        QStyleOptionHeader opt;
        opt.initFrom(corner);
        opt.rect = corner->rect();
        opt.text = corner->text();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.orientation = Qt::Horizontal;
        opt.textAlignment = m_cols > 0 ? m_columns[0].alignment : Qt::AlignLeft | Qt::AlignVCenter;
        opt.fontMetrics = horizontalHeader()->fontMetrics();
        QPainter painter(corner);
        painter.setFont(horizontalHeader()->font());
        style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

// With headingsOnly this is the least width fitColumns() can shrink the grid to, otherwise the
// width of the columns as they stand. minimumSizeHint() uses the first and sizeHint() the second.
int GridEntry::columnsWidth(bool headingsOnly) const
{
    int width = 2 * frameWidth();
    // isHidden() is asked rather than isVisible(), which is also false while the window has not
    // been shown yet. A maximum below QWIDGETSIZE_MAX means that applyWidth() has fixed the side
    // header's width.
    const QHeaderView *side = verticalHeader();
    if (!side->isHidden())
        width += side->maximumWidth() < QWIDGETSIZE_MAX ? side->maximumWidth()
                 : headingsOnly                         ? side->minimumWidth()
                                                        : side->sizeHint().width();
    for (int c = 0; c < m_model->columnCount(); ++c)
        if (!isColumnHidden(c))
            width += headingsOnly && m_fixedRows > 0 ? headingWidth(m_cells[0][c + m_fixedCols])
                                                     : columnWidth(c);
    // The scroll bar's width is reserved even while the bar is not showing, so that its appearance
    // does not squeeze the columns.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += verticalScrollBar()->sizeHint().width();
    return width;
}

QSize GridEntry::sizeHint() const
{
    QSize hint = QTableView::sizeHint();
    // Without a horizontal scroll bar, columns beyond the right edge could not be reached, so the
    // layout is asked for room for all of them.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        hint.setWidth(std::max(hint.width(), columnsWidth()));
    return hint;
}

QSize GridEntry::minimumSizeHint() const
{
    QSize hint = QTableView::minimumSizeHint();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        hint.setWidth(std::max(hint.width(), columnsWidth(true)));
    return hint;
}

void GridEntry::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void GridEntry::fitColumns()
{
    // m_fitting keeps out a nested call from resizeEvent() or applyWidth() while the widths are
    // being set. With a horizontal scroll bar allowed, the columns keep their widths and nothing
    // is shrunk.
    if (m_fitting || horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return;
    // The widths set (in twips) or the table's own, never less than the headings.
    struct Wanted
    {
        int section, width, floor;
    };
    QVector<Wanted> wanted;
    // slack is what the columns together can give up before each is down to its heading.
    int total = 0, slack = 0;
    for (int col = m_fixedCols; col < m_cols; ++col) {
        const int section = col - m_fixedCols;
        if (isColumnHidden(section))
            continue;
        const int twips = m_columns[col].widthTwips;
        const int floor = m_fixedRows > 0 ? headingWidth(m_cells[0][col]) : 0;
        const int width = std::max(twips > 0 ? twipsToPixels(twips, this)
                                             : horizontalHeader()->defaultSectionSize(),
                                   floor);
        wanted.push_back({section, width, floor});
        total += width;
        slack += width - floor;
    }
    const int excess = total - viewport()->width();
    m_fitting = true;
    // Either everything fits or no column can give way. Columns without a set width are left alone
    // here, since there is no stored width to bring back.
    if (excess <= 0 || slack <= 0) {
        // Room again: the widths set come back.
        for (const Wanted &w : wanted)
            if (m_columns[w.section + m_fixedCols].widthTwips > 0 &&
                columnWidth(w.section) != w.width)
                setColumnWidth(w.section, w.width);
        m_fitting = false;
        return;
    }
    // When the excess is more than the slack, all columns end at their heading widths and the rest
    // stays outside the viewport.
    const int taken = std::min(excess, slack);
    int given = 0, slackSeen = 0;
    for (const Wanted &w : wanted) {
        // Rounded on the running sums, so that the whole excess is taken.
        slackSeen += w.width - w.floor;
        // Each column gives in proportion to its slack, by the rounded-up running share less what
        // was given before. Three columns with a slack of 10 each and an excess of 20 reach
        // running shares of 7, 14 and 20, and so give 7, 7 and 6. As taken is at most slack, no
        // column falls below its floor. The 64-bit product avoids overflow.
        const int upTo = int((qint64(taken) * slackSeen + slack - 1) / slack);
        setColumnWidth(w.section, w.width - (upTo - given));
        given = upTo;
    }
    m_fitting = false;
}

// Zero twips hides a column, a positive number sets its width, and a negative one means none was
// set, so the table's own width stays unless the heading needs more. Of the fixed columns only
// column 0 has a place on screen, the side header; the others return unchanged. The caller must
// pass a column that exists.
void GridEntry::applyWidth(int col)
{
    // A column set narrower than its heading shows the heading whole.
    const int twips = m_columns[col].widthTwips;
    if (col < m_fixedCols) {
        if (col == 0) {
            verticalHeader()->setVisible(twips != 0);
            if (twips > 0) {
                int widest = m_fixedRows > 0 ? headingWidth(m_cells[0][0]) : 0;
                for (int r = m_fixedRows; r < m_rows; ++r)
                    widest = qMax(widest, headingWidth(m_cells[r][0]));
                // Wide enough for the longest row caption as well as for the corner heading.
                // Fixing the width also sets the header's maximum, which columnsWidth() reads.
                verticalHeader()->setFixedWidth(qMax(twipsToPixels(twips, this), widest));
            } else if (twips < 0 && m_fixedRows > 0)
                verticalHeader()->setMinimumWidth(headingWidth(m_cells[0][0]));
            showCornerHeading();
            updateGeometry();
        }
        return;
    }
    const int section = col - m_fixedCols;
    setColumnHidden(section, twips == 0);
    const int heading = m_fixedRows > 0 ? headingWidth(m_cells[0][col]) : 0;
    if (twips > 0)
        setColumnWidth(section, qMax(twipsToPixels(twips, this), heading));
    else if (twips < 0 && columnWidth(section) < heading)
        setColumnWidth(section, heading);
    // The new width may push the columns past the viewport, so the shares are worked out again;
    // updateGeometry() makes the layout ask for the changed size hints.
    fitColumns();
    updateGeometry();
}

QModelIndex GridEntry::indexOf(int row, int col) const
{
    // A fixed or out-of-range cell yields an invalid index: row 0 with one fixed row becomes -1,
    // which the model refuses. Callers test isValid() instead of checking the bounds themselves.
    return m_model->index(row - m_fixedRows, col - m_fixedCols);
}

// ---- cells -----------------------------------------------------------------------------

QString GridEntry::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return QString();
    return m_cells[row][col];
}

void GridEntry::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    // Texts set by the program skip the locks and the amount rule and emit no CellChanged; only
    // commitEdit() emits that.
    m_cells[row][col] = text;
    m_model->cellChanged(row, col);
}

int GridEntry::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? gridRow(i) : m_fixedRows;
}

int GridEntry::Col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? gridCol(i) : m_fixedCols;
}

// A fixed or missing row leaves the cursor where it is. A real move emits EnterCell through
// currentChanged(), just as a move by the user does.
void GridEntry::setRow(int row)
{
    const QModelIndex i = indexOf(row, Col());
    if (i.isValid())
        setCurrentIndex(i);
}

void GridEntry::setCol(int col)
{
    const QModelIndex i = indexOf(Row(), col);
    if (i.isValid())
        setCurrentIndex(i);
}

QString GridEntry::Text() const
{
    // While an editor is open, the cell's text is the one being typed, which is not in m_cells
    // until it is committed.
    if (state() == EditingState && m_editor)
        return m_editor->text();
    return TextMatrix(Row(), Col());
}

void GridEntry::setText(const QString &text)
{
    if (state() == EditingState && m_editor)
        m_editor->setText(text);
    else
        setTextMatrix(Row(), Col(), text);
}

void GridEntry::Clear()
{
    // An open editor is closed first and its text dropped, so nothing typed lands in the emptied
    // cells. Headings go as well, unlike in ClearCells(); the grid's size, widths, locks and
    // column rules stay.
    ClearCells(false);
    for (auto &r : m_cells)
        for (auto &c : r)
            c.clear();
    m_model->refreshAll();
    m_formatString.clear();
    showCornerHeading();
}

void GridEntry::ClearCells(bool clearTexts)
{
    if (state() == EditingState && m_editor)
        closeEditor(m_editor, QAbstractItemDelegate::RevertModelCache);
    // With clearTexts false, only the open editor is shut.
    if (!clearTexts)
        return;
    for (int r = m_fixedRows; r < m_rows; ++r)
        for (int c = m_fixedCols; c < m_cols; ++c)
            m_cells[r][c].clear();
    m_model->refreshAll();
}

void GridEntry::UpdateDisplay()
{
    viewport()->update();
    horizontalHeader()->viewport()->update();
    verticalHeader()->viewport()->update();
}

void GridEntry::setFormatString(const QString &format)
{
    m_formatString = format;
    const QVector<ColumnFormat> cols = parseFormatString(format);
    // The grid grows to hold the sections but does not shrink: "A|B" on five columns changes
    // headings 0 and 1 and leaves the other three. Row 0 must exist before the headings are
    // written, so an empty grid gets one row.
    if (cols.size() > m_cols)
        setCols(int(cols.size()));
    if (m_rows == 0)
        setRows(1);
    for (int c = 0; c < cols.size(); ++c) {
        // Written straight into m_cells, so that one refreshAll() and one relayout() serve all
        // headings instead of a width calculation for each.
        m_cells[0][c] = cols[c].heading;
        if (cols[c].alignmentGiven)
            m_columns[c].alignment = cols[c].alignment;
    }
    m_model->refreshAll();
    relayout();
}

Qt::Alignment GridEntry::ColAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_columns[col].alignment : Qt::Alignment();
}

void GridEntry::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    // An alignment that names only the horizontal side would put the text at the top of the cell.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    m_columns[col].alignment = alignment;
    m_model->refreshAll();
}

int GridEntry::ColWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    // A set width is returned as it was set, even when the heading or fitColumns() has made the
    // column wider or narrower on screen. Only an unset one is measured.
    if (m_columns[col].widthTwips >= 0)
        return m_columns[col].widthTwips;
    if (col < m_fixedCols)
        return pixelsToTwips(verticalHeader()->width(), this);
    return pixelsToTwips(columnWidth(col - m_fixedCols), this);
}

void GridEntry::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        return;
    // A negative width becomes 0 and hides the column, so a column once set cannot go back to the
    // unset state through here.
    m_columns[col].widthTwips = qMax(0, twips);
    applyWidth(col);
}

int GridEntry::WidthTwips() const { return pixelsToTwips(width(), this); }

// The type, the sign rule and the length limit are read when an editor opens or commits, so no
// repaint is needed and texts already in the column are not checked again.
void GridEntry::SetColType(int col, int type)
{
    if (col >= 0 && col < m_cols)
        m_columns[col].type = type;
}

void GridEntry::SetColNegativeAllowed(int col, bool allowed)
{
    if (col >= 0 && col < m_cols)
        m_columns[col].negativeAllowed = allowed;
}

AmountRule GridEntry::amountRule(int col) const
{
    AmountRule rule;
    if (col >= 0 && col < m_cols)
        rule.negativeAllowed = m_columns[col].negativeAllowed;
    return rule;
}

// The name a refusal message gives the cell: the column's heading, or the grid's accessible name
// where there is none.
QString GridEntry::amountField(int col) const
{
    const QString heading = m_fixedRows > 0 ? fieldName(TextMatrix(0, col)) : QString();
    return heading.isEmpty() ? fieldName(accessibleName()) : heading;
}

int GridEntry::ColType(int col) const
{
    return col >= 0 && col < m_cols ? m_columns[col].type : FreeText;
}

void GridEntry::SetColMaxLength(int col, int length)
{
    // 0 means no limit, as createEditor() sets a maximum only above it.
    if (col >= 0 && col < m_cols)
        m_columns[col].maxLength = qMax(0, length);
}

void GridEntry::SetColLocked(int col, bool locked)
{
    if (col < 0 || col >= m_cols)
        return;
    // An editor already open in the column stays open, but commitEdit() asks isCellEditable()
    // again and drops its text.
    m_columns[col].locked = locked;
    m_model->refreshAll();
}

void GridEntry::SetRowLocked(int row, bool locked)
{
    if (row < 0 || row >= m_rows)
        return;
    m_rowLocked[row] = locked;
    m_model->refreshAll();
}

void GridEntry::SetColStyle(int col, int style)
{
    if (col >= 0 && col < m_cols)
        m_columns[col].style = style;
    viewport()->update();
}

void GridEntry::setEditable(bool editable)
{
    // Turning editing off also discards what is being typed; the cell keeps its earlier text.
    m_editable = editable;
    if (!editable)
        ClearCells(false);
}

bool GridEntry::isCellEditable(int row, int col) const
{
    // The range tests come before the vectors are read, so any row and column may be asked about.
    return m_editable && row >= m_fixedRows && col >= m_fixedCols && row < m_rows && col < m_cols &&
           !m_columns[col].locked && !m_rowLocked[row];
}

void GridEntry::setScrollBars(int bars)
{
    // 1 stands for the horizontal bar, 2 for the vertical and 3 for both; any other value gives
    // none. Without the horizontal bar, fitColumns() takes over the column widths.
    m_scrollBars = bars;
    setHorizontalScrollBarPolicy(bars == 1 || bars == 3 ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(bars == 2 || bars == 3 ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    fitColumns();
    updateGeometry();
}

// ---- totals ----------------------------------------------------------------------------

db::Money GridEntry::cellAmount(const QString &text)
{
    if (auto m = db::Money::parse(text))
        return *m;
    // Not a whole number: take its leading number, as the claims desk always read a cell.
    static const QRegularExpression leading(
        QStringLiteral("^\\s*([-+]?(?:[0-9][0-9,]*)?(?:\\.[0-9]*)?)"));
    // Every part of the pattern is optional, so it matches any text: "1,250 net" captures "1,250"
    // and "n/a" captures an empty string. If that does not parse either, the cell counts as a
    // default Money.
    const QString head = leading.match(text).captured(1);
    if (auto m = db::Money::parse(head))
        return *m;
    return {};
}

void GridEntry::ComputeTotal(int col, int totalRow, int targetCol)
{
    if (col < 0 || col >= m_cols || totalRow < 0 || totalRow >= m_rows)
        return;
    // Adds the rows between the fixed ones and the total row, which is itself left out: with one
    // fixed row and totalRow 5, rows 1 to 4. targetCol needs no check, since setTextMatrix()
    // ignores a column that does not exist. It emits no CellChanged either, so a handler of that
    // signal can call this without being called again.
    db::Money sum;
    for (int r = m_fixedRows; r < totalRow; ++r)
        sum += cellAmount(m_cells[r][col]);
    setTextMatrix(totalRow, targetCol, db::text::plain(sum));
}

// Gives handlers the Visual Basic key codes in place of Qt's. Letters have one code whether Shift
// is down or not, and F1 to F12 become 112 to 123. A key not listed gives 0, and KeyDown is still
// emitted with it.
int GridEntry::vbKeyCode(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return k; // same codes, 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return k; // 48..57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

// ---- editing ---------------------------------------------------------------------------

bool GridEntry::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The view also calls edit() for triggers that are not switched on. Those go straight to the
    // base class, so BeforeEdit is emitted only when an editor could really open.
    const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger);
    if (!opens || state() == EditingState)
        return QTableView::edit(index, trigger, event);
    const int r = gridRow(index);
    const int c = gridCol(index);
    if (!index.isValid() || !isCellEditable(r, c))
        return false;
    bool cancel = false;
    Q_EMIT BeforeEdit(r, c, &cancel);
    if (cancel)
        return false;
    // Clears the mark of an earlier edit, so that an editor closed without a commit emits no
    // AfterEdit.
    m_committed = false;
    return QTableView::edit(index, trigger, event);
}

void GridEntry::commitEdit(int row, int col, const QString &text)
{
    if (!isCellEditable(row, col) || m_refusing)
        return;
    if (m_columns[col].type == Amount) {
        // An amount the rule refuses is told and not taken; the cell keeps its text.
        // The box takes the editor's focus, whose loss commits again: that commit is dropped.
        const QString refusal = amountRule(col).refusal(text, amountField(col));
        if (!refusal.isEmpty()) {
            m_refusing = true;
            Prompt::information(refusal, QString(), this);
            m_refusing = false;
            return;
        }
    }
    // Set even when the text is the same, so AfterEdit follows every accepted commit, while
    // CellChanged and TotalsChanged wait for a real change.
    m_committed = true;
    if (m_cells[row][col] == text)
        return;
    m_cells[row][col] = text;
    m_model->cellChanged(row, col);
    const int type = m_columns[col].type;
    // TotalsChanged is held back until closeEditor(), where it follows AfterEdit.
    if (type == Amount || type == Count)
        m_totalsPending = true;
    Q_EMIT CellChanged(row, col);
}

void GridEntry::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The cell and both flags are taken before the base call, which may move the cursor and open
    // the next editor, and edit() then clears m_committed. After a Tab from (2,3) to (2,4),
    // AfterEdit still names (2,3).
    const QModelIndex edited = currentIndex();
    const bool committed = m_committed;
    const bool totals = m_totalsPending;
    m_committed = false;
    m_totalsPending = false;
    QTableView::closeEditor(editor, hint);
    if (committed) {
        Q_EMIT AfterEdit(gridRow(edited), gridCol(edited));
        if (totals)
            Q_EMIT TotalsChanged();
    }
}

void GridEntry::enterPressed(bool fromEditor)
{
    Q_UNUSED(fromEditor);
    const QModelIndex before = currentIndex();
    // Cleared before the signal and again after the move, so a request to keep the cell holds for
    // this one Enter only.
    m_keepCell = false;
    Q_EMIT KeyPress(13);
    // A handler that moved the cursor itself, or kept it, has decided where the clerk goes.
    if (currentIndex() == before && !m_keepCell)
        moveAfterEnter();
    m_keepCell = false;
    setFocus();
}

// Goes right and then down to the next editable cell in a visible column, and does not wrap from
// the end to the top. With columns 1 to 3 and column 2 locked, Enter in (4,1) leads to (4,3) and
// then to (5,1). If no such cell follows, the cursor stays.
void GridEntry::moveAfterEnter()
{
    int r = Row();
    int c = Col();
    for (;;) {
        if (++c >= m_cols) {
            c = m_fixedCols;
            if (++r >= m_rows)
                return;
        }
        if (isCellEditable(r, c) && !isColumnHidden(c - m_fixedCols)) {
            setCurrentIndex(indexOf(r, c));
            return;
        }
        if (r == Row() && c == Col())
            return;
    }
}

bool GridEntry::tabLeaves(bool next)
{
    const QModelIndex from = currentIndex();
    if (!from.isValid())
        return true;
    // moveCursor() only works out the target. From the last cell the table wraps to the first,
    // which shows as a target that is not further on: in a grid of 3 by 4 cells, next from (2,3)
    // gives (0,0), so Tab leaves the grid.
    const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    if (!to.isValid() || to == from)
        return true;
    const auto order = [](const QModelIndex &i) { return std::pair(i.row(), i.column()); };
    return next ? order(to) <= order(from) : order(to) >= order(from);
}

void GridEntry::tabPressed(bool next, bool leave, QWidget *editor)
{
    // Decided while the edited cell is still current, because closing the editor with a hint moves
    // the cursor.
    leave = leave || tabLeaves(next);
    if (editor) {
        // The commit has to come before the close, which ends the editor. The next and previous
        // hints make the view go on and edit the neighbouring cell; without an editor only the
        // cursor moves.
        Q_EMIT m_delegate->commitData(editor);
        Q_EMIT m_delegate->closeEditor(editor, leave  ? QAbstractItemDelegate::NoHint
                                               : next ? QAbstractItemDelegate::EditNextItem
                                                      : QAbstractItemDelegate::EditPreviousItem);
    } else if (!leave) {
        const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        if (to.isValid())
            setCurrentIndex(to);
    }
    if (leave) {
        setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        // The base version is named explicitly, because the grid's own focusNextPrevChild() would
        // call tabPressed() again.
        QWidget::focusNextPrevChild(next);
    }
}

bool GridEntry::focusNextPrevChild(bool next)
{
    // The Tab the window hands the grid; while an editor is open it has its own.
    if (state() == EditingState || !isVisible() || !isEnabled())
        return QTableView::focusNextPrevChild(next);
    tabPressed(next, false, nullptr);
    return true;
}

bool GridEntry::hasListButton(const QModelIndex &index) const
{
    return index.isValid() && m_columns[gridCol(index)].style == ListStyle &&
           isCellEditable(gridRow(index), gridCol(index));
}

QRect GridEntry::listButtonRect(const QModelIndex &index) const
{
    const QRect cell = visualRect(index);
    // As wide as the cell is high, but at most half the cell: 20 pixels in a cell of 80 by 20, 15
    // in one of 30 by 20. The + 1 is there because QRect::right() is the last pixel inside the
    // rectangle.
    const int w = qMin(cell.height(), cell.width() / 2);
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

void GridEntry::requestList()
{
    // What was typed is stored and the editor closed before ListRequest, so that a handler reads
    // the committed text and its setText() goes to the cell, not to the editor.
    if (state() == EditingState && m_editor) {
        Q_EMIT m_delegate->commitData(m_editor);
        Q_EMIT m_delegate->closeEditor(m_editor, QAbstractItemDelegate::NoHint);
    }
    Q_EMIT ListRequest(Row(), Col());
}

// ---- events ----------------------------------------------------------------------------

void GridEntry::keyPressEvent(QKeyEvent *k)
{
    const int shift = (k->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                      (k->modifiers() & Qt::ControlModifier ? 2 : 0) |
                      (k->modifiers() & Qt::AltModifier ? 4 : 0);
    Q_EMIT KeyDown(vbKeyCode(k->key()), shift);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        enterPressed(false);
        k->accept();
        return;
    }
    if (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier) &&
        hasListButton(currentIndex())) {
        requestList();
        k->accept();
        return;
    }
    if (k->key() == Qt::Key_Escape) {
        k->ignore(); // the window's Esc
        return;
    }
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
        // A plain Tab comes by focusNextPrevChild; this is Ctrl+Tab and Ctrl+Shift+Tab.
        tabPressed(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier),
                   k->modifiers() & Qt::ControlModifier, nullptr);
        k->accept();
        return;
    }
    if (!k->text().isEmpty() && k->text().at(0).isPrint())
        Q_EMIT KeyPress(k->text().at(0).unicode());
    // On a key that starts an edit, the base class opens the editor and sends it this same event;
    // the flag tells the delegate's filter that it has been reported.
    m_forwardingKey = true;
    QTableView::keyPressEvent(k);
    m_forwardingKey = false;
}

void GridEntry::mousePressEvent(QMouseEvent *e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    // The cell must be current already, because only then is its button drawn; the first click on
    // another cell just moves the cursor there.
    if (i.isValid() && e->button() == Qt::LeftButton && hasListButton(i) && i == currentIndex() &&
        listButtonRect(i).contains(e->position().toPoint())) {
        requestList();
        e->accept();
        return;
    }
    if (i.isValid() && e->button() == Qt::RightButton) {
        // The row menu acts on the row under the pointer.
        setCurrentIndex(i);
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void GridEntry::mouseReleaseEvent(QMouseEvent *e)
{
    // The base class goes first, so the view has finished with the click when MouseUp handlers
    // run. Buttons are reported as 1, 2 and 4, others as 0, and the position in twips.
    QTableView::mouseReleaseEvent(e);
    int button = 0;
    switch (e->button()) {
    case Qt::LeftButton:
        button = 1;
        break;
    case Qt::RightButton:
        button = 2;
        break;
    case Qt::MiddleButton:
        button = 4;
        break;
    default:
        break;
    }
    const int shift = (e->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                      (e->modifiers() & Qt::ControlModifier ? 2 : 0) |
                      (e->modifiers() & Qt::AltModifier ? 4 : 0);
    const QPoint p = e->position().toPoint();
    Q_EMIT MouseUp(button, shift, pixelsToTwips(p.x(), this), pixelsToTwips(p.y(), this));
}

void GridEntry::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    viewport()->update(); // the list button follows the current cell
    // reshape() suppresses EnterCell while it puts the cursor back. Losing the current cell, as in
    // a model reset, emits nothing either.
    if (current.isValid() && !m_suppressEnterCell)
        Q_EMIT EnterCell(gridRow(current), gridCol(current));
}

void GridEntry::onFocusChanged(QWidget *old, QWidget *now)
{
    // An open editor is a descendant of the grid, so focus passing between the two does not count
    // as leaving. Nor does focus that goes to another window, such as a message box, or to no
    // widget at all when the application is deactivated.
    const bool wasInside = old && (old == this || isAncestorOf(old));
    const bool isInside = now && (now == this || isAncestorOf(now));
    if (wasInside && !isInside && now && now->window() == window())
        Q_EMIT LostFocus();
}

} // namespace ui
