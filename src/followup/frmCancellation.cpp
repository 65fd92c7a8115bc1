/*
 * Lists claim forms and lets the clerk cancel one with a reason or take a cancellation back. A
 * double click or Space toggles the flag of the current row. Setting the flag only opens the
 * reason panel, and cmdOK_Click then stores the cancellation; clearing the flag stores the
 * restoration at once. Between opening the panel and confirming, the window counts as dirty, so
 * closing it asks first. Rows are read in pages, and the tick box decides whether flagged rows are
 * shown, also on pages that arrive later.
 */
#include "followup/frmCancellation.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/WindowDispatch.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace followup {

namespace {

constexpr int kRemarks = 6;
// "1" means cancelled, or a cancellation begun and not yet confirmed. The column has width 0; the
// clerk sees the picture in column 0 instead.
constexpr int kFlag = 7;

// Returns the picture label, not the box around it. Adding the label to the layout makes the box
// its parent, so the caller reaches the box through parentWidget().
QLabel *legend(QWidget *parent, ui::CellPicture picture, const QString &text)
{
    auto *l = new QLabel(parent);
    l->setPixmap(ui::cellPictureIcon(picture).pixmap(16, 16));
    auto *box = new QWidget(parent);
    auto *h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(l);
    h->addWidget(new QLabel(text, box));
    return l;
}

} // namespace

frmCancellation::frmCancellation(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("CANCELLATION OF VALDUNIA"));
    // Enter has a meaning of its own here: in the reason field it confirms the cancellation.
    setEnterMovesToNextField(false);
    build();
    loadOnFirstShow(&frmCancellation::Form_Load);
}

frmCancellation::~frmCancellation() = default;

void frmCancellation::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("SEARCH BY:"), this));
    cmbSearch = ui::named<QComboBox>(this, QStringLiteral("cmbSearch"));
    txtSearch = ui::named<QLineEdit>(this, QStringLiteral("txtSearch"));
    cmdSearch = ui::named<QPushButton>(this, QStringLiteral("cmdSearch"), QStringLiteral("..."));
    top->addWidget(cmbSearch);
    top->addWidget(txtSearch, 1);
    top->addWidget(cmdSearch);
    ChkHideShow = ui::named<QCheckBox>(this, QStringLiteral("ChkHideShow"),
                                       QStringLiteral("Show Cancelled Form 1"));
    top->addWidget(ChkHideShow);
    root->addLayout(top);
    grdCancel = ui::named<ui::BoundGrid>(this, QStringLiteral("grdCancel"));
    grdCancel->setMinimumSize(900, 320);
    // Lets eventFilter see the Space key before the grid handles it.
    grdCancel->installEventFilter(this);
    root->addWidget(grdCancel, 1);

    pc1 = ui::named<QFrame>(this, QStringLiteral("pc1"));
    auto *p = new QHBoxLayout(pc1);
    p->addWidget(new QLabel(QStringLiteral("Reason to Cancel"), pc1));
    txtRemarks = ui::named<QLineEdit>(pc1, QStringLiteral("txtRemarks"));
    txtRemarks->installEventFilter(this);
    cmdOK = ui::named<QPushButton>(pc1, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    p->addWidget(txtRemarks, 1);
    p->addWidget(cmdOK);
    root->addWidget(pc1);
    pc1->setVisible(false);

    auto *bottom = new QHBoxLayout;
    auto *cancelled = legend(this, ui::CellPicture::Cross, QStringLiteral("CANCELLED"));
    cancelled->setObjectName(QStringLiteral("ImgCancelled"));
    bottom->addWidget(cancelled->parentWidget());
    auto *accept = legend(this, ui::CellPicture::Check, QStringLiteral("ACCEPT"));
    accept->setObjectName(QStringLiteral("ImgAccept"));
    bottom->addWidget(accept->parentWidget());
    bottom->addWidget(new QLabel(QStringLiteral("Double Click to Cancel Patient Valdunia "), this));
    bottom->addStretch(1);
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&CLOSE"));
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);
    for (QPushButton *b : {cmdSearch, cmdOK, cmdClose})
        b->setAutoDefault(false);

    m_pager = new ui::ListPager(grdCancel);
    // Pages read while scrolling must follow the tick box too, or cancelled claims would turn up
    // in a list that hides them.
    m_pager->pageShown = [this](int first, int last) { hideCancelled(first, last); };
    bind(ChkHideShow, &QCheckBox::clicked, &frmCancellation::ChkHideShow_Click);
    bind(grdCancel, &ui::BoundGrid::DblClick, &frmCancellation::grdCancel_DblClick);
    bind(cmdOK, &QPushButton::clicked, &frmCancellation::cmdOK_Click);
    bind(txtRemarks, &QLineEdit::returnPressed, &frmCancellation::cmdOK_Click);
    ui::typeInCapitals(txtRemarks);
    // Typing o'brien leaves O BRIEN in the box: letters become capitals and an apostrophe becomes
    // a space. setText does not send textEdited, so this does not call itself again.
    bind(txtSearch, &QLineEdit::textEdited, [this](const QString &t) {
        QString typed = t.toUpper();
        typed.replace(QLatin1Char('\''), QLatin1Char(' '));
        if (typed != t) {
            // setText moves the cursor to the end; without putting it back, typing in the middle
            // of the text would jump.
            const int at = txtSearch->cursorPosition();
            txtSearch->setText(typed);
            txtSearch->setCursorPosition(at);
        }
    });
    bind(txtSearch, &QLineEdit::textChanged, &frmCancellation::txtSearch_Change);
    bind(cmdClose, &QPushButton::clicked, [this] { reject(); });
}

bool frmCancellation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Space does the same as a double click. Returning true keeps the grid from also acting on
        // the key.
        if (watched == grdCancel && key == Qt::Key_Space) {
            guard([this] { grdCancel_DblClick(); });
            return true;
        }
        // Esc takes a begun cancellation back instead of closing the window.
        if (watched == txtRemarks && key == Qt::Key_Escape) {
            // The row already carries flag "1" here, so grdCancel_DblClick takes its second
            // branch: it puts the row back and clears the dirty state.
            guard([this] {
                grdCancel->setFocus();
                pc1->setVisible(false);
                grdCancel_DblClick();
            });
            return true;
        }
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

bool frmCancellation::queryClose()
{
    // The question comes up only while the window is dirty, that is, while a begun cancellation
    // waits for its reason.
    return !isDirty() ||
           ask(QStringLiteral("Close without saving the changes?"), QStringLiteral("MESSAGE"),
               ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
}

void frmCancellation::Form_Load()
{
    cmbSearch->clear();
    cmbSearch->addItems(
        {QStringLiteral("LastName"), QStringLiteral("Adm. #"), QStringLiteral("Member #")});
    cmbSearch->setCurrentIndex(0);
    LoadGridInfo(QString());
    layoutGrid();
    // Runs last, so that the state of the tick box is applied to the rows just loaded.
    ChkHideShow_Click();
}

void frmCancellation::LoadGridInfo(const QString &text)
{
    // The text is captured by value because the pager calls the loader again for later pages,
    // after this method has returned.
    const bool any = m_pager->start(
        [this, text](int offset, int count) { return data().form1List(text, offset, count); });
    if (!any) {
        grdCancel->Clear();
        grdCancel->setRows(2);
    }
    // An empty list disables the grid, and grdCancel_DblClick checks for that before it acts.
    grdCancel->setEnabled(any);
}

void frmCancellation::layoutGrid()
{
    ui::BoundGrid &g = *grdCancel;
    g.setCols(8);
    // Bars separate the titles, < aligns left and ^ centres. Seven titles cover columns 0 to 6,
    // the first one blank for the picture; column 7 holds the flag. txtSearch_Change relies on
    // this order for columns 1 to 3.
    g.setFormatString(QStringLiteral(
        "|<Member Number |^Adm. # |<Patient Name |<Member Name |<Submitted Date |^Remarks"));
    const int widths[] = {300, 1200, 1200, 3000, 3000, 1200, 4000, 0};
    for (int c = 0; c < 8; ++c)
        g.setColWidth(c, widths[c]);
}

// Starts at 1 to leave the header alone; the last row number is included.
void frmCancellation::ChkHideShow_Click() { hideCancelled(1, grdCancel->Rows() - 1); }

// The cancelled claims of these rows show only while the box is ticked.
void frmCancellation::hideCancelled(int first, int last)
{
    ui::BoundGrid &g = *grdCancel;
    g.setRedraw(false);
    for (int r = first; r <= last && r < g.Rows(); ++r)
        if (g.TextMatrix(r, kFlag) == QLatin1String("1"))
            g.setGridRowHidden(r, !ChkHideShow->isChecked());
    g.setRedraw(true);
}

// Toggles the current row. The two directions differ: a cancellation waits for cmdOK_Click, a
// restoration is stored here.
void frmCancellation::grdCancel_DblClick()
{
    ui::BoundGrid &g = *grdCancel;
    const int row = g.Row();
    // Leaves out a disabled grid, the header and the blank row of an empty list.
    if (!g.isEnabled() || row < 1 || g.TextMatrix(row, 2).trimmed().isEmpty())
        return;
    if (g.TextMatrix(row, kFlag) != QLatin1String("1")) {
        // Begun: nothing is written until the reason is confirmed.
        g.setTextMatrix(row, kFlag, QStringLiteral("1"));
        g.setCellPicture(row, 0, ui::CellPicture::Cross);
        // Offers the remark already in the row, so the clerk can keep or edit it.
        txtRemarks->setText(g.TextMatrix(row, kRemarks));
        pc1->setVisible(true);
        txtRemarks->setFocus();
        // From here until OK or the way back, queryClose asks before the window closes.
        setDirty();
        return;
    }
    g.setTextMatrix(row, kFlag, QStringLiteral("0"));
    g.setCellPicture(row, 0, ui::CellPicture::Check);
    g.setTextMatrix(row, kRemarks, QString());
    data().restoreForm1(g.TextMatrix(row, 2), app::EmployeeCode(),
                        app::clients::form1CancellationInQualityObjective());
    // The panel may still be open if this row's cancellation was only begun, so it is closed here
    // too.
    pc1->setVisible(false);
    setDirty(false);
}

void frmCancellation::cmdOK_Click()
{
    ui::BoundGrid &g = *grdCancel;
    const int row = g.Row();
    // The current row is read afresh, so its flag is checked again: nothing is stored unless it is
    // "1" and the reason panel is open.
    if (row < 1 || g.TextMatrix(row, kFlag) != QLatin1String("1") || !pc1->isVisible())
        return;
    const QString reason = txtRemarks->text().trimmed();
    data().cancelForm1(g.TextMatrix(row, 2), reason, app::EmployeeCode(),
                       app::clients::form1CancellationInQualityObjective());
    g.setTextMatrix(row, kRemarks, reason);
    // The row disappears at once, even with the box ticked; the next click on the box shows or
    // hides it by its flag.
    g.setGridRowHidden(row, true);
    pc1->setVisible(false);
    setDirty(false);
}

// The first row whose column starts with the text; by name the current cell ends in the
// last column of the match, or of the last row when none matches.
void frmCancellation::txtSearch_Change(const QString &)
{
    // The box as it stands: a typed letter is made a capital within the same change.
    const QString text = txtSearch->text();
    ui::BoundGrid &g = *grdCancel;
    const int mode = cmbSearch->currentIndex();
    // Combo entry 0, last name, searches column 3; entry 1, admission number, column 2; entry 2,
    // member number, column 1.
    const int col = mode == 1 ? 2 : mode == 2 ? 1 : 3;
    // Row 0 is the header and can never match, so 0 serves as "not found".
    int found = 0;
    // Stops at the first match from the given row on. An empty box matches row 1, since every text
    // starts with an empty one.
    const auto look = [&](int from) {
        for (int r = from; r < g.Rows() && found == 0; ++r)
            if (g.TextMatrix(r, col).startsWith(text, Qt::CaseSensitive))
                found = r;
    };
    look(1);
    // The list comes a page at a time. It is in the order of the last names: once the last
    // name read is past the text (and does not begin with it) no later row can match, so
    // pages are read only up to there; a number can be anywhere: the rest is read at once.
    while (found == 0 && m_pager->canFetchMore()) {
        // The row count before reading is the number of the first new row. With 101 rows, header
        // included, rows 1 to 100 are already searched and the next look starts at 101.
        const int from = g.Rows();
        if (mode != 0) {
            m_pager->fetchAll();
        } else {
            const QString last =
                g.Rows() > 1 ? g.TextMatrix(g.Rows() - 1, col).section(QStringLiteral(", "), 0, 0)
                             : QString();
            // With N in the box and a last row of "OAK, A", the part before the comma, OAK, sorts
            // after N and reading stops. With "MAY, A" the next page is read.
            if (!last.isEmpty() && last > text && !last.startsWith(text))
                break;
            m_pager->fetchMore();
        }
        look(from);
    }
    if (mode == 0) {
        g.setRow(found > 0 ? found : g.Rows() - 1);
        g.setCol(g.Cols() - 1);
    } else if (found > 0) {
        g.setRow(found);
    } else {
        // A number that is not found leaves the current row and the scroll position as they were.
        return;
    }
    // The model has no header row, so grid row 5 is model row 4.
    if (found > 0 && g.model())
        g.scrollTo(g.model()->index(found - 1, 0), QAbstractItemView::PositionAtTop);
}

BENEVANT_WINDOW_OPENER("frmCancellation", app::propertyOpener<frmCancellation>());

} // namespace followup
