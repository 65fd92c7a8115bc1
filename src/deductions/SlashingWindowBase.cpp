/*
 * Builds the controls the slashing windows share and runs the behaviour that does not differ
 * between them. Construction lays everything out with the item frame and search list disabled, and
 * the derived window's Form_Load runs on first show. setupGrid comes before bindItems, which keeps
 * the column count it set; marks and totals are then worked out from the rows in the grid. The tag
 * column is the shared state: showMarks and showTotals read it, while markRow changes only the
 * look. m_viewing decides what closing does to the calling window.
 */
#include "deductions/SlashingWindowBase.h"

#include "deductions/DeductionsDb.h"
#include "deductions/HostPosting.h"

#include "app/AppState.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"
#include "platform/ui/FormLayout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace deductions {

namespace {

const QColor kTagged(0xC0, 0xFF, 0xC0); // &HC0FFC0
const QColor kWhite(0xFF, 0xFF, 0xFF);

// A missing quantity shows as a blank cell instead of a zero.
QString quantityText(const QVariant &v)
{
    return v.isNull() ? QString() : db::text::exact(db::Money::fromVariant(v));
}

} // namespace

SlashingWindowBase::SlashingWindowBase(QWidget *parent, const QString &objectName,
                                       const QString &caption, const QString &activateCaption)
    : ui::IDNumWindow(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setEnterMovesToNextField(false);
    build(activateCaption);
    bind(cmdExit, &QPushButton::clicked, &SlashingWindowBase::cmdExit_Click);
    // Waits for the first show because the derived window is not yet constructed here, and a
    // virtual call would not reach its Form_Load.
    loadOnFirstShow(&SlashingWindowBase::Form_Load);
}

// Writes to the host before accept, so the host is up to date when the opener continues. Without a
// calling window nothing is written and the window just closes.
void SlashingWindowBase::cmdExit_Click()
{
    if (app::ComputationHost *host = callingWindow()) {
        if (m_viewing)
            lockCommands(*host);
        else
            writeTotalRow(*host);
    }
    accept();
}

// Defaulted here because the header only forward-declares DeductionsDb, and destroying the data
// member may need the full type.
SlashingWindowBase::~SlashingWindowBase() = default;

void SlashingWindowBase::build(const QString &activateCaption)
{
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    fraActivate = ui::named<QGroupBox>(this, QStringLiteral("fraActivate"));
    auto *activate = new QHBoxLayout(fraActivate);
    Label7 = ui::named<QLabel>(fraActivate, QStringLiteral("Label7"),
                               QStringLiteral("Click Activate to proceed"));
    activate->addWidget(Label7);
    cmdActivate =
        ui::named<QPushButton>(fraActivate, QStringLiteral("cmdActivate"), activateCaption);
    cmdActivate->setAutoDefault(false);
    activate->addWidget(cmdActivate);
    top->addWidget(fraActivate);
    top->addStretch(1);
    Label4 = ui::named<QLabel>(this, QStringLiteral("Label4"), QStringLiteral("SEARCH"));
    cmbSearch = ui::named<QComboBox>(this, QStringLiteral("cmbSearch"));
    // Search receives the position in this list, 0 for PHARMACY up to 3 for ALL, so reordering the
    // entries changes what the derived windows are told.
    cmbSearch->addItems({QStringLiteral("PHARMACY"), QStringLiteral("OTHERS"), QStringLiteral("OR"),
                         QStringLiteral("ALL")});
    cmbSearch->setCurrentIndex(-1);
    Label4->setBuddy(cmbSearch);
    top->addWidget(Label4);
    top->addWidget(cmbSearch);
    root->addLayout(top);

    fraCompensable = ui::named<QGroupBox>(this, QStringLiteral("fraCompensable"));
    auto *items = new QVBoxLayout(fraCompensable);
    grdCompensable = ui::named<ui::BoundGrid>(fraCompensable, QStringLiteral("grdCompensable"));
    grdCompensable->setMinimumSize(760, 300);
    grdCompensable->installEventFilter(this);
    items->addWidget(grdCompensable, 1);
    root->addWidget(fraCompensable, 1);

    auto *legend = new QHBoxLayout;
    auto *imgCheck = ui::named<QLabel>(this, QStringLiteral("imgCheck"));
    imgCheck->setPixmap(ui::cellPictureIcon(ui::CellPicture::Check).pixmap(16, 16));
    auto *imgCross = ui::named<QLabel>(this, QStringLiteral("imgCross"));
    imgCross->setPixmap(ui::cellPictureIcon(ui::CellPicture::Cross).pixmap(16, 16));
    legend->addWidget(imgCheck);
    legend->addWidget(
        ui::named<QLabel>(this, QStringLiteral("Label3"), QStringLiteral("Compensable")));
    legend->addWidget(imgCross);
    legend->addWidget(
        ui::named<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Non Compensable")));
    legend->addStretch(1);
    legend->addWidget(ui::named<QLabel>(this, QStringLiteral("Label5"),
                                        QStringLiteral("TOTAL OF NONCOMPENSABLE")));
    lblTOTAL = ui::named<QLabel>(this, QStringLiteral("lblTOTAL"), QStringLiteral("0.00"));
    lblTOTAL->setMinimumWidth(90);
    lblTOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legend->addWidget(lblTOTAL);
    legend->addWidget(
        ui::named<QLabel>(this, QStringLiteral("Label6"), QStringLiteral("TOTAL OF COMPENSABLE")));
    lblTotal1 = ui::named<QLabel>(this, QStringLiteral("lblTotal1"), QStringLiteral("0.00"));
    lblTotal1->setMinimumWidth(90);
    lblTotal1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    legend->addWidget(lblTotal1);
    root->addLayout(legend);
    root->addWidget(ui::named<QLabel>(
        this, QStringLiteral("Label1"),
        QStringLiteral("Double Click the selected items to tag as Non-Compensable  Item")));

    // Kept as a member so that buttonRow can hand it to derived windows, which add their buttons
    // once this constructor is done.
    m_buttons = new QHBoxLayout;
    pb1 = ui::named<QProgressBar>(this, QStringLiteral("pb1"));
    pb1->setMinimumWidth(220);
    pb1->hide();
    m_buttons->addWidget(pb1);
    m_buttons->addStretch(1);
    cmdUpdate = ui::named<QPushButton>(this, QStringLiteral("cmdUpdate"),
                                       QStringLiteral("&Update Charges"));
    cmdExit = ui::named<QPushButton>(this, QStringLiteral("cmdExit"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdUpdate, cmdExit})
        b->setAutoDefault(false);
    m_buttons->addWidget(cmdUpdate);
    m_buttons->addWidget(cmdExit);
    root->addLayout(m_buttons);

    sbSlashing = ui::named<QStatusBar>(this, QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    // Names count from 1 and the array from 0: sbPanel[2] is panel 3, the one with the most
    // stretch, where setMode writes.
    for (int i = 0; i < 3; ++i) {
        sbPanel[i] = ui::named<QLabel>(sbSlashing,
                                       ui::arrayName(QStringLiteral("sbSlashing.Panels"), i + 1));
        sbSlashing->addPermanentWidget(sbPanel[i], i == 2 ? 3 : 1);
    }
    root->addWidget(sbSlashing);

    // Both start closed; enterViewingMode opens them for a look, and otherwise the derived window
    // has to.
    fraCompensable->setEnabled(false);
    cmbSearch->setEnabled(false);

    bind(grdCompensable, &ui::BoundGrid::DblClick, [this] { TagCurrentItem(); });
    // activated fires on a user's choice even when the entry is unchanged, so a search can be
    // repeated, and stays silent when code sets the index.
    bind(cmbSearch, &QComboBox::activated, [this](int index) { Search(index); });
}

// Space does what a double-click does. Returning true keeps the key from the grid, and the type
// check must come before the cast to QKeyEvent.
bool SlashingWindowBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdCompensable && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        guard([this] { TagCurrentItem(); });
        return true;
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void SlashingWindowBase::readPoster(const QString &idNum) { m_poster = data().poster(idNum); }

// Needs readPoster first, as the name is looked up from the stored poster; without one the lookup
// gets an empty user.
bool SlashingWindowBase::askToView()
{
    const QString name = app::lookups::GetUserName(poster());
    return ask(QStringLiteral("Items already been post by ") + name +
                   QStringLiteral(". Do you want to view?"),
               QStringLiteral("Notice")) == ui::Answer::Yes;
}

// Sets the flag that makes cmdExit_Click lock the host's commands instead of writing the TOTAL
// row. The activation frame is hidden as well, so activation cannot be started from it.
void SlashingWindowBase::enterViewingMode()
{
    m_viewing = true;
    setMode(QStringLiteral("Viewing Mode"));
    pb1->hide();
    cmdActivate->setEnabled(false);
    cmdActivate->hide();
    cmdExit->setEnabled(true);
    fraCompensable->setEnabled(true);
    fraActivate->hide();
    cmbSearch->setEnabled(true);
}

void SlashingWindowBase::setMode(const QString &text) { sbPanel[2]->setText(text); }

// The widths array must hold at least count entries. The column count set here is the one
// bindItems restores.
void SlashingWindowBase::setupGrid(const int *widths, int count)
{
    ui::BoundGrid &g = *grdCompensable;
    g.setCols(count);
    for (int c = 0; c < count; ++c)
        g.setColWidth(c, widths[c]);
    g.setColumnFormatter(ColAmount, db::text::groupedOrBlank);
    g.setColumnFormatter(ColQuantity, quantityText);
}

void SlashingWindowBase::bindItems(db::ResultSet rows)
{
    // Both values are taken first: binding can change the column count, and rows must not be asked
    // once it has been moved from.
    const int cols = grdCompensable->Cols();
    const bool any = !rows.isEmpty();
    grdCompensable->setResultSet(std::move(rows));
    // A list may carry more columns than the grid shows; the grid keeps its own.
    if (cols > 0 && grdCompensable->Cols() != cols)
        grdCompensable->setCols(cols);
    grdCompensable->setEnabled(any);
}

// Changes picture and colour only; the caller has to update ColTag itself, or the totals will not
// follow the mark.
void SlashingWindowBase::markRow(int row, bool tagged, bool withColours)
{
    ui::BoundGrid &g = *grdCompensable;
    g.setCellPicture(row, ColMark, tagged ? ui::CellPicture::Cross : ui::CellPicture::Check);
    if (withColours)
        g.setRowBackColor(row, tagged ? kTagged : kWhite);
}

// When the user has no rows, each item shows as compensable whatever its tag. Row 0 is left out as
// the header, and redraw stays off while the rows are marked.
void SlashingWindowBase::showMarks(bool userHasRows, bool withColours)
{
    ui::BoundGrid &g = *grdCompensable;
    g.setRedraw(false);
    for (int r = 1; r < g.Rows(); ++r)
        markRow(r, userHasRows && g.TextMatrix(r, ColTag).trimmed() == QLatin1String("1"),
                withColours);
    g.setRedraw(true);
}

// Covers the rows now in the grid, so a list narrowed by a search gives the totals of that part.
// Rows of 100.00 tagged "1", 250.50 tagged "0" and 49.50 without a tag give 100.00 non-compensable
// and 300.00 compensable.
void SlashingWindowBase::showTotals()
{
    const ui::BoundGrid &g = *grdCompensable;
    db::Money tagged, untagged;
    for (int r = 1; r < g.Rows(); ++r) {
        // The bound amount, or the text a row was given.
        const QVariant v = g.value(r, ColAmount);
        // Text that is no amount counts as 0, so such a row leaves both totals unchanged.
        const db::Money amount =
            v.isNull() ? db::Money::parse(g.TextMatrix(r, ColAmount)).value_or(db::Money())
                       : db::Money::fromVariant(v);
        if (g.TextMatrix(r, ColTag).trimmed() == QLatin1String("1"))
            tagged += amount;
        else
            untagged += amount;
    }
    lblTOTAL->setText(db::text::grouped(tagged));
    lblTotal1->setText(db::text::grouped(untagged));
}

} // namespace deductions
