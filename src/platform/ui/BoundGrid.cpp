/*
 * Shows a result set as a table whose row 0 is the headings and whose data rows start at 1, while
 * Qt's model counts data rows from 0. The model stores no cells: it reads the grid's fields, so a
 * change of the row or column count has to run between the model's begin and end calls. A cell's
 * text is the written one if there is one, else the result set's value. Column widths come from
 * cached text measurements and are either widened where there is room or fitted to the whole
 * viewport.
 */
#include "platform/ui/BoundGrid.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Text.h"
#include "platform/ui/Bind.h"
#include "platform/ui/FormatString.h"
#include "platform/ui/Twips.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>

namespace ui {

// Translates between the two row counts: model row r is grid row r + 1. It holds no state but the
// pointer to the grid, which is also its QObject parent and so deletes it.
class BoundGridModel : public QAbstractTableModel
{
public:
    explicit BoundGridModel(BoundGrid *grid)
        : QAbstractTableModel(grid)
        , g(grid)
    {}

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // m_rows counts the heading row, so a grid with m_rows of 1 has no data rows. A valid
        // parent gets 0 because cells of a table have no children.
        return parent.isValid() ? 0 : qMax(0, g->m_rows - 1);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : g->m_cols;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const int r = index.row() + 1;
        const int c = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return g->TextMatrix(r, c);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(g->m_alignment[c]);
        case Qt::DecorationRole: {
            auto it = g->m_pictures.constFind(BoundGrid::key(r, c));
            return it == g->m_pictures.constEnd() ? QVariant() : QVariant(*it);
        }
        case Qt::ForegroundRole: {
            // A cell's own colour wins over its row's. With neither set, the empty QVariant leaves
            // the view's normal colours in place.
            QColor col = g->m_cellFore.value(BoundGrid::key(r, c));
            if (!col.isValid())
                col = g->m_rowFore.value(r);
            return col.isValid() ? QVariant(col) : QVariant();
        }
        case Qt::BackgroundRole: {
            QColor col = g->m_cellBack.value(BoundGrid::key(r, c));
            if (!col.isValid())
                col = g->m_rowBack.value(r);
            return col.isValid() ? QVariant(col) : QVariant();
        }
        default:
            return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || section < 0 || section >= g->m_cols)
            return {};
        // Shown without the blanks that pad it in the format string: they are measured
        // out of the column's width, and drawn they pushed its letters past the edge.
        if (role == Qt::DisplayRole)
            return g->m_headings[section].trimmed();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(g->m_alignment[section]);
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex &) const override
    {
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // Rows added after the last: the view keeps its current row, place and hidden rows.
    void append(int count, const std::function<void()> &change)
    {
        // Qt wants the first and last new row, both inclusive: with 3 rows shown and 2 added, that
        // is 3 to 4. So count must be at least 1, and change() must raise m_rows by exactly count
        // before endInsertRows().
        beginInsertRows({}, rowCount(), rowCount() + count - 1);
        change();
        endInsertRows();
    }
    void reset(const std::function<void()> &change)
    {
        // The view forgets its current cell in a reset, so callers that want one select it again
        // afterwards.
        beginResetModel();
        change();
        endResetModel();
    }
    void refreshAll()
    {
        if (g->m_cols > 0)
            Q_EMIT headerDataChanged(Qt::Horizontal, 0, g->m_cols - 1);
        // The last model row is m_rows - 2: with m_rows of 5, the data rows are 0 to 3.
        if (g->m_cols > 0 && g->m_rows > 1)
            Q_EMIT dataChanged(index(0, 0), index(g->m_rows - 2, g->m_cols - 1));
    }
    // While drawing is off (a list being filled or painted) the views hear of the cells
    // changed once, when it is on again, not once a cell.
    bool held()
    {
        if (!g->m_redrawOff)
            return false;
        // setRedraw(true) picks this up and refreshes everything at once, so the single cell need
        // not be remembered.
        g->m_refreshPending = true;
        return true;
    }
    void changed(int row, int col)
    {
        if (held())
            return;
        if (row == 0) {
            Q_EMIT headerDataChanged(Qt::Horizontal, col, col);
            return;
        }
        const QModelIndex i = index(row - 1, col);
        Q_EMIT dataChanged(i, i);
    }
    void rowChanged(int row)
    {
        if (held())
            return;
        // Colours may be stored for rows outside the table; those have no index to announce.
        if (row >= 1 && row < g->m_rows && g->m_cols > 0)
            Q_EMIT dataChanged(index(row - 1, 0), index(row - 1, g->m_cols - 1));
    }

private:
    BoundGrid *g;
};

BoundGrid::BoundGrid(QWidget *parent)
    : QTableView(parent)
    , m_model(new BoundGridModel(this))
{
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    // A list is walked by the arrow keys; Tab goes on to the window's next control, so that
    // the commands after a list are reached by keyboard.
    setTabKeyNavigation(false);
    // Fixed row heights and no size-to-contents: nothing walks all the rows.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    // The model's rows are turned into grid rows here. Slots connected directly run inside this
    // handler, so what they throw is caught by the guard of ui::bind too.
    ui::bind(this, &QAbstractItemView::clicked, this,
             [this](const QModelIndex &i) { Q_EMIT Click(i.row() + 1, i.column()); });
    ui::bind(this, &QAbstractItemView::doubleClicked, this,
             [this](const QModelIndex &i) { Q_EMIT DblClick(i.row() + 1, i.column()); });
}

BoundGrid::~BoundGrid() = default;

// Runs a change of the row or column count as one model reset. The per-column lists are brought to
// the new m_cols before the reset ends, because the view may ask for any column from then on.
// Lists keep their entries for columns that remain, so widths, alignments and formatters outlive a
// new load.
void BoundGrid::reshape(const std::function<void()> &change)
{
    // The view keeps a row hidden across a reset of its model: show them again.
    for (int r : std::as_const(m_hiddenRows))
        setRowHidden(r - 1, false);
    m_hiddenRows.clear();
    m_model->reset([&] {
        change();
        contentChanged();
        m_headings.resize(m_cols);
        m_alignment.resize(m_cols, Qt::AlignLeft | Qt::AlignVCenter);
        for (auto &a : m_alignment)
            if (!a)
                a = Qt::AlignLeft | Qt::AlignVCenter;
        // In m_widthTwips, -1 is a column whose width was never set, 0 a hidden one, and a
        // positive number the width asked for.
        m_widthTwips.resize(m_cols, -1);
        m_formatters.resize(m_cols);
    });
    // Only after the reset does the header have the new columns whose widths are set here.
    applyWidths();
}

void BoundGrid::applyWidths()
{
    // At most one of the two adapts columns to their texts: widenToContents() stops after the set
    // widths when fitting is on, and refit() does nothing when it is off.
    widenToContents();
    refit();
}

int BoundGrid::headingAdvance(const QString &heading) const
{
    // Headings come back each load: measured once for their font, not shaped again.
    const QFont font = horizontalHeader()->font();
    if (m_headingFont != font) {
        m_headingFont = font;
        m_headingWidths.clear();
    }
    // Emptying the cache past 256 entries bounds it when headings keep changing.
    if (m_headingWidths.size() > 256)
        m_headingWidths.clear();
    auto known = m_headingWidths.constFind(heading);
    if (known == m_headingWidths.constEnd())
        known = m_headingWidths.insert(heading,
                                       QFontMetrics(font).horizontalAdvance(heading.trimmed()));
    return *known;
}

int BoundGrid::headingWidth(int col) const
{
    const QString heading = m_headings.value(col);
    // A blank heading asks for no width, so such a column can be as narrow as it was set.
    if (heading.trimmed().isEmpty())
        return 0;
    const QHeaderView *header = horizontalHeader();
    return headingAdvance(heading) +
           2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

void BoundGrid::applyWidth(int col)
{
    // A column set narrower than its heading shows the heading whole.
    const int twips = m_widthTwips[col];
    // Showing or hiding comes first, because a hidden column reports a width of 0 and the
    // comparison below would be made with that. A column without a set width is only ever widened
    // to its heading, not put back to some default.
    setColumnHidden(col, twips == 0);
    if (twips > 0)
        setColumnWidth(col, qMax(twipsToPixels(twips, this), headingWidth(col)));
    else if (twips < 0 && columnWidth(col) < headingWidth(col))
        setColumnWidth(col, headingWidth(col));
}

void BoundGrid::widenToContents()
{
    // Where the list has room, a column whose texts are wider than it was set grows to them,
    // taking what it needs from the room left and then from columns set wider than their
    // texts: an entry that fits is never cut.
    for (int c = 0; c < m_cols; ++c)
        applyWidth(c);
    if (m_fit || m_rows <= 1)
        return;
    const int room = viewport()->width();
    // The texts with the item's own margins, not the fitted lists' wider padding.
    const int focus = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this);
    // contentWidth() includes the fitted lists' padding; this takes it off and leaves the item's
    // margins. With a focus margin of 2 that is 16 - 6 = 10 pixels.
    const int lessPadding = (2 * focus + 12) - 2 * (focus + 1);
    QVector<int> shown, set, wanted;
    int total = 0, growth = 0, slack = 0;
    for (int c = 0; c < m_cols; ++c) {
        if (isColumnHidden(c))
            continue;
        shown << c;
        set << columnWidth(c);
        wanted << qMax(contentWidth(c) - lessPadding, headingWidth(c));
        total += set.last();
        growth += qMax(0, wanted.last() - set.last());
        slack += qMax(0, set.last() - wanted.last());
    }
    const int free = room - total;
    // All the growth is granted or none of it. Example: room 260, set widths 100 and 150, wanted
    // 140 and 90. Then free is 10, growth 40 and slack 60, so 40 fits in 70 and 30 must be taken:
    // the columns become 140 and 120, which fill the 260. When the columns already exceed the
    // room, free is negative and the slack has to cover that excess as well.
    if (growth == 0 || growth > free + slack)
        return;
    int toTake = qMax(0, growth - free);
    for (int i = 0; i < shown.size(); ++i) {
        int width = qMax(set[i], wanted[i]);
        // Columns give way from left to right, none below what its texts want. The test above
        // guarantees that toTake reaches 0 by the end.
        if (toTake > 0 && set[i] > wanted[i]) {
            const int take = qMin(toTake, set[i] - wanted[i]);
            width -= take;
            toTake -= take;
        }
        if (width != set[i])
            setColumnWidth(shown[i], width);
    }
}

void BoundGrid::refit()
{
    if (!m_fit)
        return;
    // Fitting measures texts, so while a list is being filled it is only noted, and done once when
    // drawing is on again.
    if (m_redrawOff)
        m_fitPending = true;
    else
        fitColumnsToContents();
}

void BoundGrid::setRedraw(bool on)
{
    // The flag has to change first: with it still set, refit() below would only postpone the
    // fitting again. The refresh is sent before updates are enabled, so the view is repainted with
    // the new contents.
    m_redrawOff = !on;
    if (on && m_refreshPending) {
        m_refreshPending = false;
        m_model->refreshAll();
    }
    setUpdatesEnabled(on);
    if (on && m_fitPending)
        refit();
}

void BoundGrid::setFitColumnsToContents(bool on)
{
    m_fit = on;
    refit();
}

// The width a column needs for its heading and its sampled texts, padding included. It is worked
// out once and kept until the entry is set to -1 or the number of columns differs. The column must
// be within 0 to m_cols - 1.
int BoundGrid::contentWidth(int col)
{
    if (m_contentWidths.size() != m_cols)
        m_contentWidths = QVector<int>(m_cols, -1);
    // A reference into the vector, filled in at the end: nothing in between may resize
    // m_contentWidths.
    int &known = m_contentWidths[col];
    if (known >= 0)
        return known;
    // Enough rows to see what a column holds; a list of 100,000 rows is not walked.
    constexpr int kSampleRows = 200;
    const QFontMetrics cells(font());
    const int pad = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    // One slot for each character code below 256, with -1 for those not measured yet.
    if (m_charWidths.isEmpty())
        m_charWidths = QVector<int>(256, -1);
    // A list loaded again (each keystroke) shows mostly the texts it showed before.
    if (m_textWidths.size() > 4096)
        m_textWidths.clear();
    auto measure = [&](const QString &text) {
        auto it = m_textWidths.constFind(text);
        if (it == m_textWidths.constEnd())
            it = m_textWidths.insert(text, cells.horizontalAdvance(text));
        return *it;
    };
    // Measuring a text shapes it; adding up the advances of its letters does not. The sum,
    // widened a little for rounding and kerning, bounds a text's width: the few texts with
    // the largest bounds are measured, the others count by their bound.
    constexpr int kMeasured = 4;
    struct Sample
    {
        int bound;
        QString text;
    };
    QVector<Sample> samples;
    // Starting from the heading keeps the column wide enough for it even when it has no texts.
    int widest = headingAdvance(m_headings[col]);
    const int last = qMin(m_rows - 1, kSampleRows);
    samples.reserve(last);
    for (int r = 1; r <= last; ++r) {
        QString text = TextMatrix(r, col);
        if (text.isEmpty())
            continue;
        int sum = 0;
        // Read through a const view: the text shares the bound value's buffer, and a
        // non-const walk would copy it.
        for (const QChar ch : std::as_const(text)) {
            const char16_t u = ch.unicode();
            // A character outside the table has no stored advance, so the whole text is measured
            // instead of estimated.
            if (u >= 256) {
                sum = -1;
                break;
            }
            int &advance = m_charWidths[u];
            if (advance < 0)
                advance = cells.horizontalAdvance(ch);
            sum += advance;
        }
        // For a text of 16 letters whose advances add up to 96, the bound is 96 + 2 + 2 = 100.
        // Braces evaluate from left to right, so the size is read before the text is moved away.
        if (sum < 0)
            widest = qMax(widest, measure(text));
        else
            samples.push_back({sum + int(text.size()) / 8 + 2, std::move(text)});
    }
    // Only the largest bounds need sorting; the order of the rest does not matter, as just their
    // maximum is used.
    const auto top = samples.begin() + qMin<qsizetype>(kMeasured, samples.size());
    std::partial_sort(samples.begin(), top, samples.end(),
                      [](const Sample &a, const Sample &b) { return a.bound > b.bound; });
    // The bounds fall from here on, so the first one not above the widest text so far ends the
    // search: no later text in this part can be wider.
    for (auto it = samples.begin(); it != top && it->bound > widest; ++it)
        widest = qMax(widest, measure(it->text));
    // The texts left unmeasured count by their largest bound. If the measured ones come to 90 and
    // the next bound is 95, the column takes 95: slightly too wide rather than cut. The check for
    // an empty rest is needed because max_element would return the end, which must not be read.
    if (top != samples.end())
        widest =
            qMax(widest, std::max_element(top, samples.end(), [](const Sample &a, const Sample &b) {
                             return a.bound < b.bound;
                         })->bound);
    known = widest + pad;
    return known;
}

void BoundGrid::fitColumnsToContents()
{
    m_fitPending = false;
    QVector<int> shown;
    QVector<int> wanted;
    for (int c = 0; c < m_cols; ++c) {
        // A column set to width 0 is hidden and gets no part of the room.
        if (m_widthTwips[c] == 0)
            continue;
        shown << c;
        wanted << contentWidth(c);
    }
    if (shown.isEmpty())
        return;
    const int room = viewport()->width();
    int total = 0;
    for (int w : wanted)
        total += w;
    // Example: room 301, wanted 50, 200 and 250. The first share is 100, so the 50 is settled and
    // 251 remain for two columns. Their share is 125, neither fits in it, and so they get 125 and
    // 126. A settled column takes no more than the share, so the share of the others does not
    // shrink from pass to pass.
    if (room > 0 && total > room) {
        // Too wide: the wide columns give way first, none below its share of the room.
        int budget = room;
        QVector<bool> fixed(shown.size(), false);
        for (bool changed = true; changed;) {
            changed = false;
            int open = 0;
            for (int i = 0; i < shown.size(); ++i)
                open += fixed[i] ? 0 : 1;
            if (open == 0)
                break;
            const int share = budget / open;
            for (int i = 0; i < shown.size(); ++i) {
                if (!fixed[i] && wanted[i] <= share) {
                    fixed[i] = true;
                    budget -= wanted[i];
                    changed = true;
                }
            }
            // No open column fits its share, so all of them get exactly that and the loop ends. At
            // least one is open here, so last is a valid index.
            if (!changed) {
                int last = -1;
                for (int i = 0; i < shown.size(); ++i) {
                    if (!fixed[i]) {
                        wanted[i] = share;
                        last = i;
                    }
                }
                wanted[last] += budget - share * open; // what the division left over
            }
        }
    } else if (room > total) {
        // With room to spare, the last shown column takes it all, so the list fills its width.
        wanted.last() += room - total;
    }
    for (int i = 0; i < shown.size(); ++i)
        setColumnWidth(shown[i], wanted[i]);
}

void BoundGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    // The room has changed: columns with a set width go back to it and grow again only as far as
    // the new room allows.
    widenToContents();
    refit();
}

void BoundGrid::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    // Every cached width was measured with the old font or style and would give wrong columns now.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_charWidths.clear();
        m_textWidths.clear();
        m_headingWidths.clear();
        contentChanged();
        refit();
    }
}

void BoundGrid::setResultSet(db::ResultSet rows)
{
    const int widthBefore = m_cols;
    reshape([&] {
        // Written texts, pictures and colours are kept by row number, so those left from the old
        // rows would show up on the new ones.
        m_rs = std::move(rows);
        m_written.clear();
        m_pictures.clear();
        m_pictureKinds.clear();
        m_rowFore.clear();
        m_rowBack.clear();
        m_cellFore.clear();
        m_cellBack.clear();
        m_rows = m_rs.rowCount() + 1;
        m_cols = m_rs.columnCount();
        // Needed here already, since reshape() resizes the headings only after this change has
        // run.
        m_headings.resize(m_cols);
        for (int c = 0; c < m_cols; ++c)
            m_headings[c] = m_rs.columns().value(c);
    });
    Q_UNUSED(widthBefore);
    // Selecting the first row also sends RowColChange, so listeners hear of the new list's first
    // row.
    if (m_rows > 1 && m_cols > 0)
        setCurrentIndex(m_model->index(0, 0));
}

void BoundGrid::appendRows(const db::ResultSet &page)
{
    if (page.isEmpty())
        return;
    // There are no columns to compare with yet, so the first page is loaded like a whole list,
    // headings included.
    if (m_rs.columnCount() == 0) {
        setResultSet(page);
        return;
    }
    // Checked before anything is touched: when this throws, the list is as it was.
    if (page.columns() != m_rs.columns())
        throw db::DbError(QStringLiteral("list page"),
                          QStringLiteral("the next page has other columns than the list"));
    // Has to be read before the rows are added, which raises m_rows.
    const bool first = m_rows <= 1;
    m_model->append(page.rowCount(), [&] {
        m_rs.append(page.rows());
        m_rows += page.rowCount();
        contentChanged();
    });
    // A column grows to a wider text of the new rows; none narrows while the clerk scrolls.
    widenToContents();
    refit();
    if (first && m_cols > 0)
        setCurrentIndex(m_model->index(0, 0));
}

// Empties the list but keeps its columns with their widths, alignments and formatters. Only the
// heading row is left, and its texts are blanked.
void BoundGrid::Clear()
{
    reshape([&] {
        m_rs = db::ResultSet();
        m_written.clear();
        m_pictures.clear();
        m_pictureKinds.clear();
        m_rowFore.clear();
        m_rowBack.clear();
        m_cellFore.clear();
        m_cellBack.clear();
        m_rows = 1;
    });
    for (auto &h : m_headings)
        h.clear();
}

void BoundGrid::setFormatString(const QString &format)
{
    m_formatString = format;
    const QVector<ColumnFormat> cols = parseFormatString(format);
    // A format string can add columns but takes none away: columns beyond its end keep their
    // headings and alignment.
    if (cols.size() > m_cols)
        setCols(int(cols.size()));
    for (int c = 0; c < cols.size(); ++c) {
        m_headings[c] = cols[c].heading;
        if (cols[c].alignmentGiven)
            m_alignment[c] = cols[c].alignment;
    }
    contentChanged();
    m_model->refreshAll();
    applyWidths();
}

Qt::Alignment BoundGrid::ColAlignment(int col) const
{
    return col >= 0 && col < m_cols ? m_alignment[col] : Qt::Alignment();
}

void BoundGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= m_cols)
        return;
    // An alignment that gives only the horizontal part would otherwise place the text at the top
    // of the row.
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    m_alignment[col] = alignment;
    m_model->refreshAll();
    applyWidths();
}

void BoundGrid::setRows(int rows)
{
    // Read before the reset, which clears it. The old row is then kept within the new range: with
    // row 8 current and rows set to 5, the last data row, 4, becomes current.
    const int current = Row();
    reshape([&] { m_rows = qMax(1, rows); });
    if (m_rows > 1 && m_cols > 0)
        setCurrentIndex(m_model->index(qBound(1, current, m_rows - 1) - 1, qMax(0, Col())));
}

void BoundGrid::setCols(int cols)
{
    reshape([&] { m_cols = qMax(0, cols); });
}

// Removes one row by copying all the others, so its cost grows with the whole list. The texts
// shown become written texts and the result set is dropped; from then on value() has nothing to
// give for any row.
void BoundGrid::RemoveItem(int row)
{
    if (row < 1 || row >= m_rows)
        return;
    const int current = Row();
    QHash<quint64, QString> texts;
    QHash<int, QColor> rowFore, rowBack;
    QHash<quint64, QColor> cellFore, cellBack;
    QHash<quint64, QIcon> pictures;
    QHash<quint64, CellPicture> kinds;
    QSet<int> hidden;
    for (int r = 1; r < m_rows; ++r) {
        if (r == row)
            continue;
        // Rows below the removed one move up: with row 3 removed, row 2 stays and row 4 becomes 3.
        const int to = r < row ? r : r - 1;
        if (m_hiddenRows.contains(r))
            hidden.insert(to);
        for (int c = 0; c < m_cols; ++c) {
            // Takes the text as formatted now; a formatter set later no longer affects these
            // cells.
            texts.insert(key(to, c), TextMatrix(r, c));
            if (m_cellFore.contains(key(r, c)))
                cellFore.insert(key(to, c), m_cellFore.value(key(r, c)));
            if (m_cellBack.contains(key(r, c)))
                cellBack.insert(key(to, c), m_cellBack.value(key(r, c)));
            if (m_pictures.contains(key(r, c)))
                pictures.insert(key(to, c), m_pictures.value(key(r, c)));
            if (m_pictureKinds.contains(key(r, c)))
                kinds.insert(key(to, c), m_pictureKinds.value(key(r, c)));
        }
        if (m_rowFore.contains(r))
            rowFore.insert(to, m_rowFore.value(r));
        if (m_rowBack.contains(r))
            rowBack.insert(to, m_rowBack.value(r));
    }
    // The view keeps hidden rows by position across the reset, so they are shown under their old
    // numbers first and hidden again under the new ones below.
    for (int r : std::as_const(m_hiddenRows))
        setRowHidden(r - 1, false);
    m_model->reset([&] {
        m_rs = db::ResultSet();
        m_written = std::move(texts);
        m_rowFore = std::move(rowFore);
        m_rowBack = std::move(rowBack);
        m_cellFore = std::move(cellFore);
        m_cellBack = std::move(cellBack);
        m_pictures = std::move(pictures);
        m_pictureKinds = std::move(kinds);
        m_rows -= 1;
        contentChanged();
    });
    m_hiddenRows = std::move(hidden);
    for (int r : std::as_const(m_hiddenRows))
        setRowHidden(r - 1, true);
    // A current row below the removed one moves up with its contents: 5 becomes 4 when 3 goes. If
    // the current row itself was removed, the one that took its place is chosen, or the last one.
    if (m_rows > 1 && m_cols > 0)
        setCurrentIndex(m_model->index(
            qBound(1, current > row ? current - 1 : current, m_rows - 1) - 1, qMax(0, Col())));
}

void BoundGrid::setCellPicture(int row, int col, const QIcon &picture)
{
    if (row < 1 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    // Any picture set here drops the kind remembered for the cell, so that the two cannot
    // disagree.
    m_pictureKinds.remove(key(row, col));
    if (picture.isNull())
        m_pictures.remove(key(row, col));
    else
        m_pictures.insert(key(row, col), picture);
    m_model->changed(row, col);
}

QString BoundGrid::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return QString();
    if (row == 0)
        return m_headings[col];
    // A written text wins over the result set and is shown as given, without the column's
    // formatter.
    auto it = m_written.constFind(key(row, col));
    if (it != m_written.constEnd())
        return *it;
    // setRows() and setCols() can make the grid larger than its result set; the cells beyond it
    // are blank until written.
    if (row - 1 >= m_rs.rowCount() || col >= m_rs.columnCount())
        return QString();
    const QVariant &v = m_rs.at(row - 1, col);
    return m_formatters[col] ? m_formatters[col](v) : defaultText(v);
}

void BoundGrid::setCellPicture(int row, int col, CellPicture picture)
{
    if (row < 1 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    // The kind is stored after this call, because the call removes it.
    setCellPicture(row, col, cellPictureIcon(picture));
    if (picture != CellPicture::None)
        m_pictureKinds.insert(key(row, col), picture);
}

void BoundGrid::setGridRowHidden(int row, bool hidden)
{
    if (row < 1 || row >= m_rows)
        return;
    // The set is kept beside the view's own state because reshape() and RemoveItem() need to know
    // which rows to show again.
    if (hidden)
        m_hiddenRows.insert(row);
    else
        m_hiddenRows.remove(row);
    setRowHidden(row - 1, hidden);
}

QRect BoundGrid::cellRect(int row, int col) const
{
    // An empty rectangle tells the caller that the cell does not exist or its row is hidden.
    if (row < 1 || row >= m_rows || col < 0 || col >= m_cols || m_hiddenRows.contains(row))
        return {};
    return visualRect(m_model->index(row - 1, col));
}

void BoundGrid::setTextMatrix(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    // Writing a heading can widen its column at once. Writing a cell covers the result set's value
    // without changing it, so value() still returns the original.
    if (row == 0) {
        m_headings[col] = text;
        applyWidth(col);
    } else
        m_written.insert(key(row, col), text);
    // The cache is sized only when a width is first asked for, so it may still be shorter than the
    // number of columns.
    if (col < m_contentWidths.size())
        m_contentWidths[col] = -1;
    m_model->changed(row, col);
}

QVariant BoundGrid::value(int row, int col) const
{
    if (row < 1 || row >= m_rows || row - 1 >= m_rs.rowCount() || col < 0 ||
        col >= m_rs.columnCount())
        return {};
    return m_rs.at(row - 1, col);
}

QString BoundGrid::defaultText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return db::date::toMdy(v.toDate());
    case QMetaType::QDateTime:
        return db::text::general(v.toDateTime());
    case QMetaType::QString:
        return *static_cast<const QString *>(v.constData());
    default:
        // By its type alone: asking whether a value converts looks through Qt's converter
        // registry under a lock, and this runs for every cell drawn or measured.
        if (v.metaType() == QMetaType::fromType<db::Money>())
            return db::text::plain(v.value<db::Money>());
        return v.toString();
    }
}

int BoundGrid::Row() const
{
    const QModelIndex i = currentIndex();
    if (i.isValid())
        return i.row() + 1;
    // Without a current cell the first data row stands in; 0 means that there are only headings.
    return m_rows > 1 ? 1 : 0;
}

void BoundGrid::setRow(int row)
{
    if (row >= 1 && row < m_rows && m_cols > 0)
        setCurrentIndex(m_model->index(row - 1, qMax(0, currentIndex().column())));
}

int BoundGrid::Col() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : 0;
}

void BoundGrid::setCol(int col)
{
    if (col >= 0 && col < m_cols && m_rows > 1)
        setCurrentIndex(m_model->index(qMax(0, Row() - 1), col));
}

int BoundGrid::ColWidth(int col) const
{
    if (col < 0 || col >= m_cols)
        return 0;
    // The width asked for is returned, even where the column is shown wider for its heading or
    // texts.
    if (m_widthTwips[col] >= 0)
        return m_widthTwips[col];
    return pixelsToTwips(columnWidth(col), this);
}

void BoundGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols)
        return;
    // A negative width counts as 0 and hides the column, so a caller cannot bring back the -1 of a
    // width never set.
    m_widthTwips[col] = qMax(0, twips);
    widenToContents();
    refit();
}

int BoundGrid::WidthTwips() const { return pixelsToTwips(width(), this); }

void BoundGrid::setRowForeColor(int row, const QColor &color)
{
    // An invalid colour removes the entry, which gives the row its normal colour back. The same
    // holds for the other colour setters.
    if (color.isValid())
        m_rowFore.insert(row, color);
    else
        m_rowFore.remove(row);
    m_model->rowChanged(row);
}

void BoundGrid::setRowBackColor(int row, const QColor &color)
{
    if (color.isValid())
        m_rowBack.insert(row, color);
    else
        m_rowBack.remove(row);
    m_model->rowChanged(row);
}

void BoundGrid::setCellForeColor(int row, int col, const QColor &color)
{
    if (color.isValid())
        m_cellFore.insert(key(row, col), color);
    else
        m_cellFore.remove(key(row, col));
    // changed() does not check its range, so a colour stored for a cell outside the table is not
    // announced.
    if (row >= 1 && row < m_rows && col >= 0 && col < m_cols)
        m_model->changed(row, col);
}

void BoundGrid::setCellBackColor(int row, int col, const QColor &color)
{
    if (color.isValid())
        m_cellBack.insert(key(row, col), color);
    else
        m_cellBack.remove(key(row, col));
    if (row >= 1 && row < m_rows && col >= 0 && col < m_cols)
        m_model->changed(row, col);
}

void BoundGrid::setColumnFormatter(int col, std::function<QString(const QVariant &)> formatter)
{
    if (col < 0 || col >= m_cols)
        return;
    // An empty function restores the default text. The formatter can change the length of every
    // text in the column, so its cached width is dropped.
    m_formatters[col] = std::move(formatter);
    if (col < m_contentWidths.size())
        m_contentWidths[col] = -1;
    m_model->refreshAll();
}

void BoundGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The current index is invalid when the list loses its current cell, and no row is reported
    // then.
    if (current.isValid())
        Q_EMIT RowColChange(current.row() + 1, current.column());
}

} // namespace ui
