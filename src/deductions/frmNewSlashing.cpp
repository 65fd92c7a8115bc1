/*
 * Lets a clerk mark a claim's charged items as compensable or not, and saves those marks.
 * Form_Load decides between starting fresh, editing one's own work and viewing another clerk's; a
 * fresh start leaves the frames disabled until cmdActivate_Click has succeeded. The grid itself
 * holds the working state: tags are changed in its cells, totals are summed from them, and
 * activation and saving collect the rows through itemsOf. Since a reload replaces that state,
 * IsSaved guards a search or a close, and ActivationPending holds back searches after a recompute.
 * Closing reports back to the window that opened this one.
 */
#include "deductions/frmNewSlashing.h"

#include "deductions/NewSlashingDb.h"
#include "deductions/SlashingDispatch.h"
#include "deductions/VldaDistribution.h"

#include "app/AppState.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "components/login/clsCurrentUser.h"

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CellPictures.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/OnFailure.h"
#include "platform/ui/StandardIcons.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmNewSlashing",
                       app::propertyOpener<frmNewSlashing>({QStringLiteral("ViewingOnly")}));

namespace {
const QString kMessage = QStringLiteral("MESSAGE");
const QString kChanged = QStringLiteral("Changes have been made! Do you want to save it?");
// A width of 0 keeps a column out of sight while the code still reads it by index, as itemsOf does
// for fields a save needs but the clerk does not see.
const int kWidths[frmNewSlashing::ColCount] = {250, 800, 4750, 1200, 900, 1000, 1000,
                                               0,   0,   0,    0,    0,   0};
} // namespace

frmNewSlashing::frmNewSlashing(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmNewSlashing"));
    setWindowTitle(QStringLiteral("SLASHING OF ITEMS"));
    setEnterMovesToNextField(false);
    build();
    // Nothing is loaded here because IDNum is not yet known to the constructor; Form_Load runs at
    // the first show, when the opener has been able to set it.
    loadOnFirstShow(&frmNewSlashing::Form_Load);
}

frmNewSlashing::~frmNewSlashing() = default;

// Whose rows are read: in viewing mode the poster's, otherwise the signed-in clerk's own. PostedBy
// may hold another clerk's code even outside viewing mode, when the offer to view was declined, so
// it cannot be used directly.
QString frmNewSlashing::shownUser() const { return m_viewingOnly ? PostedBy : app::EmployeeCode(); }

void frmNewSlashing::build()
{
    auto *root = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    picButton = ui::named<QWidget>(this, QStringLiteral("picButton"));
    auto *strip = new QHBoxLayout(picButton);
    strip->setContentsMargins(0, 0, 0, 0);
    const auto pictureButton = [&](const char *name, const QString &caption, const QString &tip,
                                   QStyle::StandardPixmap icon) {
        auto *b = ui::named<QPushButton>(picButton, QString::fromLatin1(name), caption);
        b->setIcon(ui::standardIcon(this, icon));
        b->setToolTip(tip);
        b->setAutoDefault(false);
        strip->addWidget(b);
        return b;
    };
    cmdDx = pictureButton("cmdDx", QStringLiteral("&Diagnosis"),
                          QStringLiteral("Patient Diagnosis"), QStyle::SP_FileDialogDetailedView);
    cmdUpdate = pictureButton("cmdUpdate", QStringLiteral("&Update"),
                              QStringLiteral("Update Charges"), QStyle::SP_FileDialogContentsView);
    cmdRecompute = pictureButton("cmdRecompute", QStringLiteral("&Recompute"),
                                 QStringLiteral("Recompute"), QStyle::SP_BrowserReload);
    cmdSave = pictureButton("cmdSave", QStringLiteral("&Save"), QStringLiteral("Save"),
                            QStyle::SP_DialogSaveButton);
    cmdExit = pictureButton("cmdExit", QStringLiteral("E&xit"), QStringLiteral("Exit"),
                            QStyle::SP_DialogCloseButton);
    top->addWidget(picButton);
    top->addStretch(1);
    cmdActivate =
        ui::named<QPushButton>(this, QStringLiteral("cmdActivate"), QStringLiteral("&ACTIVATE"));
    cmdActivate->setAutoDefault(false);
    top->addWidget(cmdActivate);
    pb1 = ui::named<QProgressBar>(this, QStringLiteral("pb1"));
    pb1->setMinimumWidth(200);
    top->addWidget(pb1);
    root->addLayout(top);

    fraCompensable = ui::named<QGroupBox>(this, QStringLiteral("fraCompensable"),
                                          QStringLiteral("List of Slashed Items"));
    auto *items = new QVBoxLayout(fraCompensable);
    auto *options = new QHBoxLayout;
    // The order is fixed: a button's index is sent to the search as its mode, so Drugs searches
    // with "2" and OR with "4". The doubled ampersand shows as one.
    const char *captions[5] = {"All", "Room And Board", "Drugs", "Xray, Lab. && Others", "OR"};
    for (int i = 0; i < 5; ++i) {
        OptSearch[i] =
            ui::named<QRadioButton>(fraCompensable, ui::arrayName(QStringLiteral("OptSearch"), i),
                                    QString::fromLatin1(captions[i]));
        options->addWidget(OptSearch[i]);
    }
    options->addStretch(1);
    items->addLayout(options);
    grdCompensable = ui::named<ui::BoundGrid>(fraCompensable, QStringLiteral("grdCompensable"));
    grdCompensable->setMinimumSize(680, 250);
    items->addWidget(grdCompensable, 1);
    root->addWidget(fraCompensable, 3);

    auto *totals = new QHBoxLayout;
    auto *legend = new QLabel(QStringLiteral("Legend:"), this);
    auto *imgCheck = ui::named<QLabel>(this, QStringLiteral("imgCheck"));
    imgCheck->setPixmap(ui::cellPictureIcon(ui::CellPicture::Check).pixmap(16, 16));
    auto *imgCross = ui::named<QLabel>(this, QStringLiteral("imgCross"));
    imgCross->setPixmap(ui::cellPictureIcon(ui::CellPicture::Cross).pixmap(16, 16));
    totals->addWidget(legend);
    totals->addWidget(imgCheck);
    totals->addWidget(new QLabel(QStringLiteral("Compensable"), this));
    totals->addWidget(imgCross);
    totals->addWidget(new QLabel(QStringLiteral("Non Compensable"), this));
    totals->addStretch(1);
    totals->addWidget(new QLabel(QStringLiteral("TOTAL OF NONCOMPENSABLE"), this));
    lblTOTAL = ui::named<QLabel>(this, QStringLiteral("lblTOTAL"), QStringLiteral("0.00"));
    lblTOTAL->setMinimumWidth(90);
    lblTOTAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals->addWidget(lblTOTAL);
    totals->addWidget(new QLabel(QStringLiteral("TOTAL OF COMPENSABLE"), this));
    lblTotal1 = ui::named<QLabel>(this, QStringLiteral("lblTotal1"), QStringLiteral("0.00"));
    lblTotal1->setMinimumWidth(90);
    lblTotal1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totals->addWidget(lblTotal1);
    root->addLayout(totals);
    root->addWidget(new QLabel(
        QStringLiteral("Double Click the selected Items to tag Non-Compensable  Item"), this));

    fraLateCharges = ui::named<QGroupBox>(this, QStringLiteral("fraLateCharges"),
                                          QStringLiteral("List of Late Charges After Slashing"));
    auto *late = new QVBoxLayout(fraLateCharges);
    grdLateCharges = ui::named<ui::BoundGrid>(fraLateCharges, QStringLiteral("grdLateCharges"));
    grdLateCharges->setMinimumSize(680, 110);
    late->addWidget(grdLateCharges, 1);
    root->addWidget(fraLateCharges, 1);

    sbSlashing = ui::named<QStatusBar>(this, QStringLiteral("sbSlashing"));
    sbSlashing->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        sbPanel[i] = ui::named<QLabel>(sbSlashing,
                                       ui::arrayName(QStringLiteral("sbSlashing.Panels"), i + 1));
        sbSlashing->addPermanentWidget(sbPanel[i], i == 2 ? 3 : 1);
    }
    root->addWidget(sbSlashing);

    // The frames and the strip wait for the activation; the buttons themselves are enabled.
    fraCompensable->setEnabled(false);
    fraLateCharges->setEnabled(false);
    picButton->setEnabled(false);
    SetupCompensableGrid();
    SetupLateChargesGrid();

    bind(cmdActivate, &QPushButton::clicked, &frmNewSlashing::cmdActivate_Click);
    bind(cmdSave, &QPushButton::clicked, &frmNewSlashing::cmdSave_Click);
    bind(cmdUpdate, &QPushButton::clicked, &frmNewSlashing::cmdUpdate_Click);
    bind(cmdRecompute, &QPushButton::clicked, &frmNewSlashing::cmdRecompute_Click);
    bind(cmdDx, &QPushButton::clicked, &frmNewSlashing::cmdDx_Click);
    bind(cmdExit, &QPushButton::clicked, &frmNewSlashing::cmdExit_Click);
    for (int i = 0; i < 5; ++i)
        bind(OptSearch[i], &QRadioButton::toggled, [this, i](bool checked) {
            // toggled fires for the button that goes off as well as for the one that goes on;
            // without this test one change would search twice.
            if (checked)
                OptSearch_Click(i);
        });
    bind(grdCompensable, &ui::BoundGrid::DblClick, [this] { TagCurrentItem(); });
    grdCompensable->installEventFilter(this);
}

// Makes Space tag the current row as a double click does. The call is guarded because an exception
// must not escape into Qt's event loop, and returning true keeps the key from the grid's own
// handling.
bool frmNewSlashing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == grdCompensable && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        ui::runGuarded([this] { TagCurrentItem(); }, this);
        return true;
    }
    return ui::TaskWindow::eventFilter(watched, event);
}

void frmNewSlashing::SetupCompensableGrid()
{
    ui::BoundGrid &g = *grdCompensable;
    g.setCols(ColCount);
    for (int c = 0; c < ColCount; ++c)
        g.setColWidth(c, kWidths[c]);
    g.setColumnFormatter(ColAmount, db::text::plainOrBlank);
    g.setColumnFormatter(ColQuantity, db::text::plainOrBlank);
}

void frmNewSlashing::SetupLateChargesGrid()
{
    ui::BoundGrid &g = *grdLateCharges;
    g.setCols(ColCount);
    for (int c = 0; c < ColCount; ++c)
        g.setColWidth(c, kWidths[c]);
    // In a format string ^ centres a column and < aligns it left. The seven headings cover the
    // first seven columns, those with a width above 0.
    g.setFormatString(
        QStringLiteral("^# |<Code |<Description |<Amount |<Revenue ID |<Quantity |<Position"));
    g.setColumnFormatter(ColAmount, db::text::plainOrBlank);
    g.setColumnFormatter(ColQuantity, db::text::plainOrBlank);
}

void frmNewSlashing::resetProgress()
{
    // The header row is not counted. The floor of 1 matters for an empty grid, since Qt draws a
    // bar with the range 0 to 0 as a moving busy indicator.
    pb1->setRange(0, qMax(1, grdCompensable->Rows() - 1));
    pb1->setValue(0);
}

void frmNewSlashing::setWorking(bool on)
{
    fraCompensable->setEnabled(on);
    fraLateCharges->setEnabled(on);
    picButton->setEnabled(on);
}

// Keeps IsSaved, which is asked before a search or a close, in step with the base window's dirty
// mark; change either one through here.
void frmNewSlashing::setSaved(bool saved)
{
    IsSaved = saved;
    setDirty(!saved);
}

// Chooses the mode from who posted the items. With no poster, or when the clerk declines to view
// another's work, the clerk's own list loads and waits for activation. The clerk's own posting
// opens for editing, and another's opens for viewing after a yes.
void frmNewSlashing::Form_Load()
{
    sbPanel[1]->setText(app::State().login ? app::State().login->Initial() : QString());
    m_viewingOnly = false;
    setSaved(true);
    sbPanel[2]->setText(QStringLiteral("Saving Mode..."));
    const auto poster = data().poster(IDNum);
    if (poster)
        PostedBy = *poster;
    const QString me = app::EmployeeCode();
    if (!poster) {
        LoadCompensableItems(me);
        resetProgress();
        return;
    }
    if (PostedBy == me) {
        sbPanel[2]->setText(QStringLiteral("Editing Mode..."));
        LoadCompensableItems(me);
        // Slashed items on file mean the activation was already done, so the frames open at once.
        // Without them the clerk must still press Activate.
        if (data().hasSlashedItems(IDNum, PostedBy)) {
            cmdActivate->hide();
            setWorking(true);
            pb1->hide();
        } else {
            resetProgress();
        }
        // The late charges must follow LoadCompensableItems: they are asked for by
        // SlashedDateText, which ShowItemTags fills during that load.
        SetupLateChargesGrid();
        LoadLateCharges();
        return;
    }
    const QString name = app::lookups::GetUserName(PostedBy);
    if (ask(QStringLiteral("Items already been post by %1. Do you want to view?").arg(name),
            QStringLiteral("Notice")) == ui::Answer::Yes) {
        sbPanel[2]->setText(QStringLiteral("Viewing Mode"));
        m_viewingOnly = true;
        LoadCompensableItems(PostedBy);
        // The strip is enabled as a whole while Save, Recompute and Update are switched off one by
        // one, so that Diagnosis and Exit stay usable. The item frame stays open for searching;
        // TagCurrentItem itself refuses a change in this mode.
        cmdExit->setEnabled(true);
        fraCompensable->setEnabled(true);
        cmdActivate->hide();
        cmdSave->setEnabled(false);
        cmdRecompute->setEnabled(false);
        cmdUpdate->setEnabled(false);
        fraLateCharges->setEnabled(false);
        picButton->setEnabled(true);
        pb1->hide();
        SetupLateChargesGrid();
        LoadLateCharges();
        return;
    }
    LoadCompensableItems(me);
    resetProgress();
}

void frmNewSlashing::LoadCompensableItems(const QString &user)
{
    SetupCompensableGrid();
    db::ResultSet rs = data().items(IDNum, user);
    // Asked before the move below, after which rs can no longer be relied on to hold the rows.
    const bool rows = !rs.isEmpty();
    grdCompensable->setResultSet(std::move(rs));
    if (rows)
        grdCompensable->setEnabled(true);
    ShowItemTags(user);
    ShowSlashingTotals();
}

void frmNewSlashing::LoadLateCharges()
{
    db::ResultSet rs = data().lateCharges(IDNum, PostedBy, SlashedDateText);
    if (rs.isEmpty())
        return;
    grdLateCharges->setEnabled(true);
    grdLateCharges->setResultSet(std::move(rs));
    SetupLateChargesGrid();
    // In viewing mode Form_Load has switched Recompute off, and late charges must not bring it
    // back.
    if (!m_viewingOnly)
        cmdRecompute->setEnabled(true);
}

void frmNewSlashing::ShowItemTags(const QString &user)
{
    const auto slashed = data().slashedDateText(IDNum, user);
    if (slashed)
        SlashedDateText = *slashed;
    ui::BoundGrid &g = *grdCompensable;
    g.setRedraw(false);
    // Before the clerk's work rows exist every item shows the check mark.
    for (int r = 1; r < g.Rows(); ++r) {
        const QString tag = g.TextMatrix(r, ColTag).trimmed();
        if (tag.isEmpty())
            continue;
        g.setCellPicture(r, ColMark,
                         slashed && tag == QLatin1String("1") ? ui::CellPicture::Cross
                                                              : ui::CellPicture::Check);
    }
    g.setRedraw(true);
}

// Adds up the rows in the grid, so after a search the totals cover the listed items only. With
// 100.00 tagged "1" and 250.00 tagged "0", the labels show 100.00 as non-compensable and 250.00 as
// compensable; an empty tag counts as compensable.
void frmNewSlashing::ShowSlashingTotals()
{
    db::Money tagged, compensable;
    const ui::BoundGrid &g = *grdCompensable;
    for (int r = 1; r < g.Rows(); ++r) {
        // A row without a code is left out unless its revenue is RA, whose amount counts even with
        // no code.
        if (g.TextMatrix(r, ColRevenue).trimmed() != QLatin1String("RA") &&
            g.TextMatrix(r, ColCode).isEmpty())
            continue;
        const db::Money amount = deductions::vlda::shownAmount(g.TextMatrix(r, ColAmount));
        if (g.TextMatrix(r, ColTag).trimmed() == QLatin1String("1"))
            tagged += amount;
        else
            compensable += amount;
    }
    lblTOTAL->setText(db::text::grouped(tagged));
    lblTotal1->setText(db::text::grouped(compensable));
}

namespace {
// Turns the grid's rows into the items that activation and saving send, starting at 1 to pass the
// header. Tags are taken as they stand in the cells, so unsaved changes are included, while items
// not listed at the moment are not.
std::vector<deductions::NewSlashingDb::Item> itemsOf(const ui::BoundGrid &g)
{
    std::vector<deductions::NewSlashingDb::Item> items;
    for (int r = 1; r < g.Rows(); ++r) {
        deductions::NewSlashingDb::Item item;
        item.code = g.TextMatrix(r, frmNewSlashing::ColCode);
        item.revenueId = g.TextMatrix(r, frmNewSlashing::ColRevenue);
        // The empty row a search without result leaves.
        if (item.code.trimmed().isEmpty() && item.revenueId.trimmed().isEmpty())
            continue;
        item.description = g.TextMatrix(r, frmNewSlashing::ColDescription);
        item.position = g.TextMatrix(r, frmNewSlashing::ColPosition).trimmed();
        item.tag = g.TextMatrix(r, frmNewSlashing::ColTag).trimmed();
        // The bound value as the list gave it (a charge date keeps its time).
        const QVariant pass8 = g.value(r, frmNewSlashing::ColPass8);
        // A null value falls back to the cell text. A date with time is written out in a fixed
        // form, 2:30 pm as 14:30:00, because QVariant's own conversion would give ISO text with a
        // T in the middle.
        item.passThrough8 = pass8.isNull() ? g.TextMatrix(r, frmNewSlashing::ColPass8)
                            : pass8.typeId() == QMetaType::QDateTime
                                ? pass8.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                : pass8.toString();
        item.passThrough10 = g.TextMatrix(r, frmNewSlashing::ColPass10);
        item.refNum = g.TextMatrix(r, frmNewSlashing::ColRefNum);
        item.quantity = deductions::vlda::shownAmount(g.TextMatrix(r, frmNewSlashing::ColQuantity));
        item.amount = deductions::vlda::shownAmount(g.TextMatrix(r, frmNewSlashing::ColAmount));
        items.push_back(item);
    }
    return items;
}
} // namespace

void frmNewSlashing::cmdActivate_Click()
{
    const auto items = itemsOf(*grdCompensable);
    pb1->show();
    pb1->setRange(0, qMax(1, int(items.size())));
    pb1->setValue(0);
    {
        // Nothing was written on a failure: the window stays waiting for the activation.
        ui::OnFailure waitAgain([this] { resetProgress(); });
        ui::BusyCursor busy;
        // An exception from here skips the lines after the block, which are what open the frames,
        // so they run only once the activation has succeeded.
        data().activate(IDNum, app::EmployeeCode(), CaseType, MedType, items,
                        [this](int done) { pb1->setValue(done); });
    }
    cmdActivate->hide();
    setWorking(true);
    pb1->hide();
    ActivationPending = false;
}

void frmNewSlashing::TagCurrentItem()
{
    if (m_viewingOnly) {
        tell(QStringLiteral("You are not allowed to slash! This is a Viewing Only!"),
             QStringLiteral("Slashing Message"));
        return;
    }
    ui::BoundGrid &g = *grdCompensable;
    const int row = g.Row();
    if (row < 1 || row >= g.Rows())
        return;
    const QString position = g.TextMatrix(row, ColPosition).trimmed();
    // Rows in position 1 or 4 are locked: their tag stays as loaded and still counts in the
    // totals.
    if (position == QLatin1String("1") || position == QLatin1String("4")) {
        tell(QStringLiteral("This item is Viewing only!"));
        return;
    }
    const int col = g.Col();
    // Only "0" turns into "1"; a tag of "1", or an empty one, becomes "0".
    if (g.TextMatrix(row, ColTag).trimmed() == QLatin1String("0")) {
        g.setTextMatrix(row, ColTag, QStringLiteral("1"));
        g.setCellPicture(row, ColMark, ui::CellPicture::Cross);
    } else {
        g.setTextMatrix(row, ColTag, QStringLiteral("0"));
        g.setCellPicture(row, ColMark, ui::CellPicture::Check);
    }
    ShowSlashingTotals();
    g.setRow(row);
    g.setCol(col);
    setSaved(false);
    ActivationPending = false;
}

// Sends the listed rows under the signed-in clerk's code. A refused sign-in returns with IsSaved
// unchanged, and an exception from the save leaves before setSaved(true), so in both cases the
// tags still count as unsaved.
void frmNewSlashing::cmdSave_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Save Slashed Items"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    {
        ui::BusyCursor busy;
        data().save(IDNum, app::EmployeeCode(), itemsOf(*grdCompensable));
    }
    tell(QStringLiteral("Data saved successfully!"), kMessage);
    setSaved(true);
}

void frmNewSlashing::cmdUpdate_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmOverMedicationNew");
    r.parent = this;
    r.set(QStringLiteral("UserID"), shownUser()).set(QStringLiteral("IDNum"), IDNum);
    // If the window did not open, the grid and its tags stay as they are; otherwise the rows are
    // read anew.
    if (!app::WindowDispatch::open(r).opened)
        return;
    SetupCompensableGrid();
    db::ResultSet rs = data().loadItems(IDNum, shownUser());
    grdCompensable->setResultSet(std::move(rs));
    ShowItemTags(shownUser());
    ShowSlashingTotals();
}

// Throws the clerk's slashing away and returns the window to its state before activation. The
// sign-in and the confirmation both come before discard, so declining either one leaves everything
// as it was.
void frmNewSlashing::cmdRecompute_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Recompute Slashed Items"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    if (ask(QStringLiteral("Late charges has been found! Charges will be consolidated and it will "
                           "require reslashing "
                           "of the items.\nAre you sure do you want to recompute charges?"),
            QStringLiteral("WARNING"), ui::Buttons::YesNo, ui::Icon::Critical) != ui::Answer::Yes)
        return;
    data().discard(IDNum, app::EmployeeCode());
    // Must be set before OptSearch[0] is checked below, because OptSearch_Click reads it to skip
    // the search.
    ActivationPending = true;
    // The tags went with the discarded work, so closing must not offer to save them.
    setSaved(true);
    LoadCompensableItems(app::EmployeeCode());
    resetProgress();
    pb1->show();
    cmdActivate->show();
    setWorking(false);
    // Selecting "All" runs its search, which waits for the activation.
    OptSearch[0]->setChecked(true);
}

// Lists the items of one option. Unsaved tags are settled before the search, since showing its
// result replaces the grid that holds them. Answering no marks them as saved, which drops them
// with the old rows. A viewer has no changes to lose and skips the question.
void frmNewSlashing::OptSearch_Click(int index)
{
    if (!isLoaded())
        return;
    if (!m_viewingOnly) {
        if (ActivationPending)
            return;
        if (!IsSaved) {
            if (ask(kChanged, QString()) == ui::Answer::Yes)
                cmdSave_Click();
            else
                setSaved(true);
        }
    }
    const QString user = shownUser();
    db::ResultSet rs = data().search(IDNum, user, QString::number(index));
    if (rs.isEmpty()) {
        grdCompensable->Clear();
        SetupCompensableGrid();
        // One header and one blank row; itemsOf, the tag pictures and the totals pass over the
        // blank one.
        grdCompensable->setRows(2);
    } else {
        grdCompensable->setEnabled(true);
        grdCompensable->setResultSet(std::move(rs));
    }
    ShowItemTags(user);
    ShowSlashingTotals();
}

void frmNewSlashing::cmdDx_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmDiagnosis");
    r.parent = this;
    r.set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
}

void frmNewSlashing::cmdExit_Click() { reject(); }

// Switches the opener's save and its printing of Parts 3 and 4: off after viewing, on after the
// clerk's own work.
void frmNewSlashing::tellOpener(bool enable)
{
    // Only a fee-for-service window is told, and only the one that opened this window: the
    // case-rate windows set their own commands around the call.
    if (!Host)
        return;
    const app::ComputationKind kind =
        deductions::callingWindow(PatientType, NewCircularPatient, IDNum);
    if (kind == app::ComputationKind::InPatientCaseRate ||
        kind == app::ComputationKind::OutPatientCaseRate)
        return;
    // The kind above is worked out from the patient's data, so this confirms that the host is a
    // window of that kind before its commands are touched.
    if (Host->computationKind() != kind)
        return;
    Host->setSaveEnabled(enable);
    Host->setPrint34Enabled(enable);
}

// Decides whether the window may close. Unsaved tags are offered for saving, and a no closes
// without them; a viewer is not asked.
bool frmNewSlashing::queryClose()
{
    // Once closing has been agreed, a second call must not ask the clerk or tell the opener again.
    if (m_closing)
        return true;
    if (m_viewingOnly) {
        tellOpener(false);
    } else {
        if (!IsSaved && ask(kChanged, QString()) == ui::Answer::Yes) {
            // A save that failed on the server keeps the window open with the clerk's tags.
            if (!guard([this] { cmdSave_Click(); }))
                return false;
        }
        tellOpener(true);
    }
    m_closing = true;
    return true;
}
