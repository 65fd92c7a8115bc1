// The member's confinements in other hospitals: the grid geList, its two overlay editors,
// the delete and what the save takes from it.

#include "followup/frmForm1Entry.h"

#include "followup/Form1Db.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FormLayout.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Runs the grid of other-hospital confinements, from loading to deletion. openEditor lays one of
// two editors over the current cell: the masked one for the period, the plain one elsewhere. A
// committed text goes through editorEnter, which writes the cell, to MoveToNextCell, which picks
// the next cell and opens its editor; arrow keys go through editorMove instead. The two zero-width
// columns at the end hold the member number and the line order, by which a delete finds the stored
// line. initOtherGrid has to run before any editing, because it fills the lock and key-class
// tables.
const int kWidths[frmForm1Entry::OtherCols] = {300,  2500, 3500, 1500, 1500, 1500,
                                               1500, 1500, 1500, 1500, 0,    0};

// The number at the start of a text, with two decimals: "12.5x" -> "12.50", "" -> "0.00".
QString leadingAmount(const QString &text)
{
    // Both parts of the pattern are optional, so it matches any text and may capture nothing.
    // "abc" and "." both end as zero, as does a text that Money::parse refuses.
    static const QRegularExpression lead(QStringLiteral("^\\s*(\\d*(?:\\.\\d*)?)"));
    QString digits = lead.match(text).captured(1);
    if (digits.isEmpty() || digits == QLatin1String("."))
        digits = QStringLiteral("0");
    const auto m = db::Money::parse(digits);
    return db::text::plain(m ? *m : db::Money());
}

} // namespace

// Keeps digits, the point and control characters. filterOtherGrid compares the result with its
// input: "5" comes back unchanged and is let through, "a" comes back empty and is blocked.
QString frmForm1Entry::amountKeys(const QString &typed)
{
    QString out;
    for (const QChar c : typed)
        if (c.unicode() < 32 || QStringLiteral("1234567890.").contains(c))
            out += c;
    return out;
}

// Reads the first and the last ten characters as dates and ignores what lies between:
// "01/02/2020-01/05/2020" gives January 2 and January 5. Equal dates pass, a reversed pair fails.
// A single ten-character date also passes, as both ends read the same text.
bool frmForm1Entry::CheckFormatDate(const QString &period)
{
    const QString p = period.trimmed();
    if (p.size() < 10)
        return false;
    const auto first = db::date::fromMdy(p.left(10).trimmed());
    const auto last = db::date::fromMdy(p.right(10).trimmed());
    return first && last && *first <= *last;
}

QWidget *frmForm1Entry::buildOtherHospitalPage()
{
    auto *page = new QWidget(this);
    auto *l = new QVBoxLayout(page);
    auto *frame =
        ui::named<QGroupBox>(page, QStringLiteral("fraOtherHospital"),
                             QStringLiteral("List of Consultation/Confinement  in Other Hospital"));
    auto *f = new QVBoxLayout(frame);
    geList = ui::named<ui::BoundGrid>(frame, QStringLiteral("geList"));
    geList->setSelectionBehavior(QAbstractItemView::SelectItems);
    // An editor hidden while it has the focus hands the focus on as Tab does; the grid must
    // not take that as a move to the next cell.
    geList->setTabKeyNavigation(false);
    geList->installEventFilter(this);
    f->addWidget(geList, 1);
    auto *buttons = new QHBoxLayout;
    cmdDelete =
        ui::named<QPushButton>(frame, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDelete->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(cmdDelete);
    f->addLayout(buttons);
    l->addWidget(frame);

    txtEntry = new ui::CellEditor(geList);
    txtMBCondate = new ui::CellEditor(geList);
    txtMBCondate->setObjectName(QStringLiteral("txtMBCondate"));
    // Each 0 admits a digit but does not demand one, so a half-filled period can be committed;
    // CheckFormatDate has to judge it afterwards.
    txtMBCondate->setInputMask(QStringLiteral("00/00/0000-00/00/0000; "));
    for (ui::CellEditor *e : {txtEntry, txtMBCondate}) {
        e->installEventFilter(this);
        bind(e, &ui::CellEditor::Enter,
             [this](int row, int col, const QString &text) { editorEnter(row, col, text); });
        bind(e, &ui::CellEditor::Move, [this](int key) { editorMove(key); });
    }
    bind(geList, &ui::BoundGrid::RowColChange, [this] { openEditor(); });
    bind(geList, &ui::BoundGrid::DblClick, [this] { openEditor(); });
    bind(cmdDelete, &QPushButton::clicked, &frmForm1Entry::cmdDelete_Click);
    return page;
}

void frmForm1Entry::initOtherGrid()
{
    geList->Clear();
    geList->setCols(OtherCols);
    geList->setFormatString(
        QStringLiteral("|^Confinement Period |^Hospital Name |^Room and Board|^Drugs and Medicine "
                       "|^Xray/Labs/Others |^O.R. Fee |^Physician Fee |^Surgeon Fee |^Anes Fee||"));
    geList->setCols(OtherCols);
    // Key class 1 turns typed letters into capitals, 2 admits amounts only, 0 leaves keys alone.
    // Locked columns never get an editor. kWidths, the format string and OtherCols must agree on
    // twelve columns.
    for (int c = 0; c < OtherCols; ++c) {
        geList->setColWidth(c, kWidths[c]);
        m_locked[size_t(c)] = c == ColNo || c == ColMember || c == ColOrder;
        m_keyClass[size_t(c)] = c == ColPeriod || c == ColHospital
                                    ? 1
                                    : (c >= ColFirstAmount && c <= ColLastAmount ? 2 : 0);
    }
    geList->setRows(2);
}

// Rebuilds the whole grid for the number now in txtMemNumber, so lines not yet saved are lost. The
// editors are closed first because their cells are about to go. Without stored lines, the heading
// and one blank line remain.
void frmForm1Entry::LoadOtherHospitals()
{
    txtEntry->closeEditor();
    txtMBCondate->closeEditor();
    const db::ResultSet rs = data().otherHospitals(txtMemNumber->text());
    initOtherGrid();
    if (rs.isEmpty())
        return;
    geList->setRows(rs.rowCount() + 1);
    for (int i = 0; i < rs.rowCount(); ++i) {
        const int r = i + 1;
        geList->setTextMatrix(r, ColNo, QString::number(r));
        geList->setTextMatrix(r, ColPeriod, rs.at(i, 0).toString());
        geList->setTextMatrix(r, ColHospital, rs.at(i, 1).toString());
        // The result has no line-number column, so each amount sits one place further left there
        // than in the grid.
        for (int c = ColFirstAmount; c <= ColLastAmount; ++c)
            geList->setTextMatrix(r, c, db::text::plainOrNought(rs.at(i, c - 1)));
        geList->setTextMatrix(r, ColMember, rs.at(i, 9).toString());
        const QVariant order = rs.at(i, 10);
        geList->setTextMatrix(r, ColOrder, order.isNull() ? QString::number(r) : order.toString());
    }
}

// Opening one editor closes the other, so at most one is open; editorMove relies on this to tell
// which cell is being edited. Headings and locked columns are ignored.
void frmForm1Entry::openEditor()
{
    const int row = geList->Row();
    const int col = geList->Col();
    if (row < 1 || col < 0 || col >= OtherCols || m_locked[size_t(col)])
        return;
    if (col == ColPeriod) {
        txtEntry->closeEditor();
        txtMBCondate->openAt(row, col);
        if (geList->TextMatrix(row, col).isEmpty())
            txtMBCondate->setText(emptyPeriod());
        txtMBCondate->selectAll();
        return;
    }
    txtMBCondate->closeEditor();
    txtEntry->openAt(row, col);
}

void frmForm1Entry::editorEnter(int row, int col, const QString &text)
{
    if (col == ColPeriod) {
        // Takes displayText rather than the text passed in, because it keeps the blanks of the
        // mask and with them the fixed positions CheckFormatDate cuts at. The cell is written
        // before the check, so a rejected period stays in it while the editor reopens.
        geList->setTextMatrix(row, col, txtMBCondate->displayText());
        setDirty();
        if (!CheckFormatDate(geList->TextMatrix(row, col))) {
            tell(QStringLiteral("Invalid Date Format"), QString(), ui::Icon::Information);
            txtMBCondate->openAt(row, col);
            return;
        }
        MoveToNextCell();
        return;
    }
    if (!m_locked[size_t(col)]) {
        geList->setTextMatrix(row, col, col == ColHospital ? text : leadingAmount(text));
        setDirty();
    }
    MoveToNextCell();
}

// Moves one cell without committing. The edges stop the move, and Left does nothing in the period
// column, the first one that can be edited.
void frmForm1Entry::editorMove(int key)
{
    const bool masked = txtMBCondate->isOpen();
    int row = masked ? txtMBCondate->row() : txtEntry->row();
    int col = masked ? txtMBCondate->col() : txtEntry->col();
    const int last = geList->Rows() - 1;
    switch (key) {
    case Qt::Key_Up:
        if (row <= 1)
            return;
        --row;
        break;
    case Qt::Key_Down:
        if (row >= last)
            return; // never adds a row
        ++row;
        break;
    case Qt::Key_Right:
        if (col >= OtherCols - 1)
            return;
        ++col;
        break;
    case Qt::Key_Left:
        if (masked || col <= ColPeriod)
            return;
        --col;
        break;
    default:
        return;
    }
    // What was typed and not committed is dropped.
    txtEntry->closeEditor();
    txtMBCondate->closeEditor();
    geList->setRow(row);
    geList->setCol(col);
    openEditor();
}

// Tells whether MoveToNextCell may step into this row. The last row qualifies even when blank, a
// row past the end does not, and a row in between needs a hospital name.
bool frmForm1Entry::CompleteRow(int row) const
{
    const int last = geList->Rows() - 1;
    if (row == last)
        return true;
    if (row > last)
        return false;
    return !geList->TextMatrix(row, ColHospital).isEmpty();
}

void frmForm1Entry::appendOtherRow()
{
    // Row 0 is the heading, so the old row count is both the index and the number of the new line:
    // with 3 rows, the new one is row 3, numbered 3. Its member cell stays empty, which marks it
    // as not stored.
    const int r = geList->Rows();
    geList->setRows(r + 1);
    geList->setTextMatrix(r, ColNo, QString::number(r));
}

// Goes right up to the last amount, then to the period of the next row. With Rows() at 3, leaving
// row 1 reuses row 2, while leaving row 2 appends row 3. The period may be left without a hospital
// name, since the name is entered after it.
void frmForm1Entry::MoveToNextCell()
{
    int row = geList->Row();
    int col = geList->Col();
    if (!geList->TextMatrix(row, ColHospital).isEmpty() || col == ColPeriod) {
        if (col < ColLastAmount) {
            ++col;
        } else {
            col = ColPeriod;
            if (CompleteRow(row + 1)) {
                ++row;
            } else {
                appendOtherRow();
                row = geList->Rows() - 1;
            }
        }
    }
    // Without a hospital name the editor stays on its cell.
    geList->setRow(row);
    geList->setCol(col);
    openEditor();
}

// True only if the current line carries a member and a numeric order and the table holds that
// pair. A line typed since the last save has no member, so deleting it touches the grid alone.
bool frmForm1Entry::CheckConfinementOtherHospital()
{
    const int row = geList->Row();
    if (row < 1)
        return false;
    bool ok = false;
    const int order = geList->TextMatrix(row, ColOrder).trimmed().toInt(&ok);
    const QString member = geList->TextMatrix(row, ColMember).trimmed();
    return ok && !member.isEmpty() && data().hasOtherHospital(member, order);
}

void frmForm1Entry::cmdDelete_Click()
{
    const int row = geList->Row();
    if (row < 1)
        return;
    if (CheckConfinementOtherHospital()) {
        const QString member = geList->TextMatrix(row, ColMember).trimmed();
        const int order = geList->TextMatrix(row, ColOrder).trimmed().toInt();
        data().deleteOtherHospital(member, order);
        // The grid follows the table: the stored lines after it moved up one.
        for (int r = 1; r < geList->Rows(); ++r) {
            // Only lines of the same member share the numbering. After deleting order 2 of 1, 2,
            // 3, the line with order 3 becomes 2; without this the next delete would hit the wrong
            // record.
            if (r == row || geList->TextMatrix(r, ColMember).trimmed() != member)
                continue;
            const int o = geList->TextMatrix(r, ColOrder).trimmed().toInt();
            if (o > order)
                geList->setTextMatrix(r, ColOrder, QString::number(o - 1));
        }
    }
    txtEntry->closeEditor();
    txtMBCondate->closeEditor();
    // The only line is blanked instead of removed, so there is still a row to type in. Its emptied
    // member cell also marks it as not stored.
    if (geList->Rows() == 2) {
        for (int c = ColPeriod; c <= ColMember; ++c)
            geList->setTextMatrix(row, c, QString());
        return;
    }
    geList->RemoveItem(row);
    for (int r = row; r < geList->Rows(); ++r)
        geList->setTextMatrix(r, ColNo, QString::number(r));
}

// Returning true consumes the event. Focus on the grid opens the editor of the current cell; an
// editor that loses focus while visible is emptied and closed, dropping uncommitted text.
bool frmForm1Entry::filterOtherGrid(QObject *watched, QEvent *event)
{
    if (watched == geList) {
        if (event->type() == QEvent::FocusIn)
            openEditor();
        return false;
    }
    auto *editor = qobject_cast<ui::CellEditor *>(watched);
    if (!editor || (editor != txtEntry && editor != txtMBCondate))
        return false;
    if (event->type() == QEvent::FocusOut) {
        if (editor->isVisible()) {
            editor->setText(editor == txtMBCondate ? emptyPeriod() : QString());
            editor->closeEditor();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(event);
    const QString typed = k->text();
    // Control characters such as Enter and Backspace go on to the editor unfiltered.
    if (typed.isEmpty() || typed.at(0).unicode() < 32 || !editor->isOpen())
        return false;
    const int keyClass = m_keyClass[size_t(qBound(0, editor->col(), OtherCols - 1))];
    if (keyClass == 2 && amountKeys(typed) != typed)
        return true; // swallowed
    if (keyClass == 1 && typed != typed.toUpper()) {
        // The replacement key passes through this filter again if it is installed on the editor,
        // but its text is already in capitals, so it is not sent a second time.
        QKeyEvent upper(QEvent::KeyPress, k->key(), k->modifiers(), typed.toUpper(),
                        k->isAutoRepeat(), k->count());
        QCoreApplication::sendEvent(editor, &upper);
        return true;
    }
    return false;
}
