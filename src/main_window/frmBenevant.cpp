/*
 * Builds and runs the main window of the claims program: menu, toolbar, a four-panel status bar
 * and five patient list pages picked by selector buttons. Menu items and toolbar buttons mostly
 * lead to m_commands, while m_lists looks after the rows of the pages. The shown tab is the
 * central state: a change of it goes through ssTabMed_Click, which enables that page, reapplies
 * the command rules and may reload the list. The constructor builds the parts in a fixed order,
 * because later steps use pointers set by earlier ones, and Form_Load then fills them. Closing
 * asks first, then hides the other windows and quits.
 */
#include "main_window/frmBenevant.h"

#include "app/WindowDispatch.h"
#include "main_window/ClaimSignals.h"
#include "main_window/ClaimStatusPanel.h"
#include "main_window/CommandAvailability.h"
#include "main_window/MainCommands.h"
#include "main_window/MainLookups.h"
#include "main_window/MainMenus.h"
#include "main_window/PatientLists.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/Text.h"
#include "platform/ui/Bind.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LockWaitIndicator.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/StandardIcons.h"
#include "platform/ui/TaskWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

using namespace main_window;

namespace {

// Points to the first window constructed and goes back to null when that window is destroyed. A
// further window built meanwhile does not replace it and does not install the lock indicator or
// the rights hook.
frmBenevant *g_instance = nullptr;

const QColor kDarkNavy(0x00, 0x00, 0x40);
const QColor kBlue(0x00, 0x00, 0xFF);

// Used for both the selector buttons and the tabs. The ampersand makes the digit an Alt shortcut,
// so Alt+3 presses the Discharge button.
const char *const kTabCaptions[5] = {"&1. In-Patient", "&2. Out-Patient", "&3. Discharge",
                                     "&4. Computed", "&5. Posted"};

void setCaptionColour(QPushButton *b, const QColor &c)
{
    // Works on a copy of the button's own palette, so its other colours stay as they are.
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, c);
    b->setPalette(p);
}

} // namespace

frmBenevant::frmBenevant(QWidget *parent)
    : QMainWindow(parent)
    , m_menus(new MainMenus)
    , m_lists(new PatientLists(this))
{
    setObjectName(QStringLiteral("frmBenevant"));
    // Set before anything is built, because buildStatusBar already compares g_instance with this.
    if (!g_instance)
        g_instance = this;
    // The menus come first and the tabs before the commands: connectCommands looks up menu
    // actions, binds to ssTabMed and copies the m_commands pointer into its handlers, so all three
    // must exist by then.
    m_menus->build(this);
    buildToolbar();
    buildStatusBar();
    buildTabs();
    m_panel = new ClaimStatusPanel(*this);
    m_signals = new ClaimSignals(*this);
    m_commands = new MainCommands(*this);
    connectCommands();
    resize(1024, 720);
    // Runs after every part exists, since it writes to the status panels, pages, lists and
    // signals.
    ui::runGuarded([this] { Form_Load(); }, this);
    // Lets the rights loader have the command states worked out again. The lambda holds this
    // window's pointer, so the destructor has to clear it.
    if (g_instance == this)
        app::State().afterRightsLoad = [this] { applyListRule(); };
}

frmBenevant::~frmBenevant()
{
    delete m_menus;
    // Only the registered window clears the shared state. Another window being destroyed must
    // leave the pointer and the hook of the first one in place.
    if (g_instance == this) {
        g_instance = nullptr;
        app::State().afterRightsLoad = nullptr;
    }
}

// Creates the window on first use; the constructor itself fills g_instance, which is why the new
// pointer is not stored here. Callers that only want to know whether the window exists should use
// exists(), which creates nothing.
frmBenevant &frmBenevant::instance()
{
    if (!g_instance) {
        auto *w = new frmBenevant;
        // Closing must not delete the window, or the reference handed out here would dangle.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return *g_instance;
}

bool frmBenevant::exists() { return g_instance != nullptr; }

void frmBenevant::buildToolbar()
{
    tbBenevant = addToolBar(QStringLiteral("tbBenevant"));
    tbBenevant->setObjectName(QStringLiteral("tbBenevant"));
    tbBenevant->setMovable(false);
    // A row's position in the table is its button number, and a null tip marks a separator. Row 0
    // is a filler, so that numbering starts at 1 and agrees with tbBenevant_ButtonClick and the
    // toolbarIndex of the command states.
    struct Button
    {
        const char *tip;
        QStyle::StandardPixmap icon;
    };
    // clang-format off
    const Button buttons[13] = {
        {nullptr, QStyle::SP_CustomBase},
        {"Manual Posting", QStyle::SP_FileDialogDetailedView},
        {nullptr, QStyle::SP_CustomBase},
        {"Data Entry", QStyle::SP_FileDialogNewFolder},
        {"Automatic Computation", QStyle::SP_BrowserReload},
        {"Benevant Fee Update", QStyle::SP_ArrowUp},
        {nullptr, QStyle::SP_CustomBase},
        {"Payment Entry", QStyle::SP_DialogApplyButton},
        {nullptr, QStyle::SP_CustomBase},
        {"Statement of Accounts", QStyle::SP_FileIcon},
        {"Form III and IV", QStyle::SP_FileDialogContentsView},
        {"Benevant Claim ( Form II )", QStyle::SP_DialogSaveButton},
        {"Transmittal Report", QStyle::SP_DriveNetIcon},
    };
    // clang-format on
    for (int i = 1; i <= 12; ++i) {
        // Separators take a number too: rows 2, 6 and 8 are separators, so Data Entry is button 3
        // and Payment Entry is button 7. Removing one would shift the numbers of all buttons after
        // it.
        if (!buttons[i].tip) {
            m_toolbar[size_t(i)] = tbBenevant->addSeparator();
            continue;
        }
        auto *a = tbBenevant->addAction(ui::standardIcon(this, buttons[i].icon), QString());
        a->setToolTip(QString::fromLatin1(buttons[i].tip));
        a->setObjectName(ui::arrayName(QStringLiteral("tbBenevant"), i));
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        ui::bind(a, &QAction::triggered, this, [this, i] { tbBenevant_ButtonClick(i); });
        m_toolbar[size_t(i)] = a;
    }
    tbBenevant->addSeparator();
    Picture2 = ui::named<QFrame>(tbBenevant, QStringLiteral("Picture2"));
    auto *pl = new QHBoxLayout(Picture2);
    pl->setContentsMargins(4, 0, 4, 0);
    lblExpire = ui::named<QLabel>(Picture2, QStringLiteral("lblExpire"),
                                  QStringLiteral("Expiring VLDA Licenses"));
    pl->addWidget(lblExpire);
    // A widget placed in a QToolBar is shown and hidden through the action that addWidget returns,
    // so that action is kept here for setToolbarWidgetVisible.
    m_toolbarWidgets.insert(Picture2, tbBenevant->addWidget(Picture2));
    chkHemo =
        ui::named<QCheckBox>(tbBenevant, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis"));
    chkRT =
        ui::named<QCheckBox>(tbBenevant, QStringLiteral("chkRT"), QStringLiteral("Radiotherapy"));
    chkChemo =
        ui::named<QCheckBox>(tbBenevant, QStringLiteral("chkChemo"), QStringLiteral("Chemo"));
    for (QCheckBox *c : {chkHemo, chkRT, chkChemo})
        tbBenevant->addWidget(c);
    btnRTH = ui::named<QPushButton>(tbBenevant, QStringLiteral("btnRTH"));
    btnRTH->setToolTip(QStringLiteral("List of RTH"));
    btnNotification = ui::named<QPushButton>(tbBenevant, QStringLiteral("btnNotification"));
    btnNotification->setIcon(ui::standardIcon(this, QStyle::SP_MessageBoxInformation));
    m_toolbarWidgets.insert(btnRTH, tbBenevant->addWidget(btnRTH));
    m_toolbarWidgets.insert(btnNotification, tbBenevant->addWidget(btnNotification));
}

void frmBenevant::buildStatusBar()
{
    sbBenevant = new QStatusBar(this);
    sbBenevant->setObjectName(QStringLiteral("sbBenevant"));
    setStatusBar(sbBenevant);
    for (int i = 0; i < 4; ++i) {
        auto *l = ui::named<QLabel>(sbBenevant,
                                    ui::arrayName(QStringLiteral("sbBenevant.Panels"), i + 1));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // Panel 0 takes three parts of the stretch and the others one each, so the progress text
        // gets about half of the shared space.
        sbBenevant->addPermanentWidget(l, i == 0 ? 3 : 1);
        m_panels[size_t(i)] = l;
    }
    // A save that waits for another workstation's lock says so in the progress panel.
    if (g_instance == this) {
        // The indicator writes to the progress label. As a member it is destroyed before the base
        // class deletes the child widgets, so the label outlives it.
        m_lockWait = std::make_unique<ui::LockWaitIndicator>(m_panels[0]);
        m_lockWait->install();
    }
}

void frmBenevant::buildTabs()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    auto *selectors = new QHBoxLayout;
    layout->addLayout(selectors);
    // k runs from 1 to 5 like the digit in the caption, while arrays and tab indexes run from 0.
    // Button 4, Computed, is therefore m_selectors[3] and tab 3.
    for (int k = 1; k <= 5; ++k) {
        auto *b = ui::named<QPushButton>(central, QStringLiteral("vkCommand%1").arg(k),
                                         QString::fromLatin1(kTabCaptions[k - 1]));
        // A click on a selector leaves the keyboard focus where it was; ssTabMed_Click decides
        // where it goes next.
        b->setFocusPolicy(Qt::NoFocus);
        setCaptionColour(b, k == 1 ? kDarkNavy : kBlue);
        selectors->addWidget(b);
        m_selectors[size_t(k - 1)] = b;
        ui::bind(b, &QPushButton::clicked, this, [this, k] { vkCommand_Click(k); });
    }
    ssTabMed = ui::named<QTabWidget>(central, QStringLiteral("ssTabMed"));
    // The selector buttons are the tabs' headers: the tab control's own would repeat their
    // captions and Alt letters.
    ssTabMed->tabBar()->hide();
    layout->addWidget(ssTabMed, 1);
    // The lists reach the window only through these two callbacks, which are set before the pages
    // are built. The tab is asked for at each call, so the answer follows the current selection.
    m_lists->shownTab = [this] { return currentTab(); };
    m_lists->setStatusText = [this](const QString &t) { setProgressText(t); };
    for (int i = 0; i < 5; ++i) {
        auto *frame = new QFrame;
        frame->setObjectName(ui::arrayName(QStringLiteral("frmMain"), i));
        m_lists->buildPage(i, frame);
        // Adding the first page makes it current. No handler is bound to the tab widget yet, so
        // building the pages does not run ssTabMed_Click.
        ssTabMed->addTab(frame, QString::fromLatin1(kTabCaptions[i]));
        m_frames[size_t(i)] = frame;
    }
    setCentralWidget(central);
}

void frmBenevant::connectCommands()
{
    // Looks up a menu item by name and binds its handler with this window as the context object.
    // The assertion stops a debug build when a name here does not match one in MainMenus.
    auto on = [this](const QString &name, auto handler) {
        QAction *a = m_menus->action(name);
        Q_ASSERT_X(a, "frmBenevant", "menu item missing");
        ui::bind(a, &QAction::triggered, this, handler);
    };
    // The handlers copy this pointer, not the member, so m_commands must be set before this method
    // runs and must not be replaced afterwards.
    MainCommands *c = m_commands;
    on(QStringLiteral("mnuDirect"), [c] { c->mnuDirect_Click(); });
    on(QStringLiteral("mnuBenevantDataEntry"), [c] { c->mnuBenevantDataEntry_Click(); });
    on(QStringLiteral("mnuAutomaticComputation"), [c] { c->mnuAutomaticComputation_Click(); });
    on(QStringLiteral("mnuMaternityEntry"), [c] { c->mnuMaternityEntry_Click(); });
    on(QStringLiteral("mnuSlashing"), [c] { c->mnuSlashing_Click(); });
    on(QStringLiteral("mnuForm1"), [c] { c->mnuForm1_Click(); });
    on(QStringLiteral("mnuF1Cancellation"),
       [c] { c->openPlain(QStringLiteral("frmCancellation")); });
    on(QStringLiteral("mnuVLDAReceived"), [c] { c->mnuVLDAReceived_Click(); });
    on(QStringLiteral("mnuVLDABatchReceived"), [c] {
        c->openPlain(QStringLiteral("frmViewTransmittal"), QStringLiteral("ViewType"),
                     QStringLiteral("Tagging"));
    });
    on(QStringLiteral("mnuRTHClaims"), [c] { c->mnuRTHClaims_Click(); });
    on(QStringLiteral("mnuPurging"), [c] { c->openPlain(QStringLiteral("frmPurging")); });
    on(QStringLiteral("mnuViewResults"), [c] { c->mnuViewResults_Click(); });
    // This item and mnuDeleteEmployer open the same form; only the DeleteType value, true here and
    // false there, tells them apart.
    on(QStringLiteral("mnuDeleteMember"), [c] {
        c->openPlain(QStringLiteral("frmDeleteMember"), QStringLiteral("DeleteType"), true);
    });
    on(QStringLiteral("mnuDeleteEmployer"), [c] {
        c->openPlain(QStringLiteral("frmDeleteMember"), QStringLiteral("DeleteType"), false);
    });
    on(QStringLiteral("mnuPettyCashVoucher"),
       [c] { c->openPlain(QStringLiteral("frmPettyCash")); });
    on(QStringLiteral("mnuBatchPayment"),
       [c] { c->openPlain(QStringLiteral("frmPaymentBatchEntry")); });
    on(QStringLiteral("mnuPaymentEntry"), [c] { c->mnuPaymentEntry_Click(); });
    on(QStringLiteral("mnuBatchPrinting"),
       [c] { c->openPlain(QStringLiteral("frmContinuousPrint")); });
    on(QStringLiteral("mnuReprintP34"),
       [c] { c->openPlain(QStringLiteral("frmFiledClaimsPrint")); });
    on(QStringLiteral("mnuTransmittedClaims"), [c] {
        c->openPlain(QStringLiteral("frmViewTransmittal"), QStringLiteral("ViewType"),
                     QStringLiteral("View"));
    });
    on(QStringLiteral("mnuPreviousMemberAvailment"),
       [c] { c->openPlain(QStringLiteral("frmMemberAccount")); });
    on(QStringLiteral("mnuPreviousPatientAvailment"),
       [c] { c->openPlain(QStringLiteral("frmPatientAccount")); });
    on(QStringLiteral("mnuReason"), [c] { c->mnuReason_Click(); });
    on(QStringLiteral("mnuBatchUpdate"),
       [c] { c->openPlain(QStringLiteral("frmBatchUpdateDeniedClaims")); });

    on(QStringLiteral("mnuReceivable"), [c] { c->mnuReceivable_Click(); });
    on(QStringLiteral("mnu_SOACompleteVer1"), [c] { c->statementOfAccount(58, 1); });
    on(QStringLiteral("mnu_SOACompleteVer2"), [c] { c->statementOfAccount(58, 4); });
    on(QStringLiteral("mnu_SOACompleteDepartmental"), [c] { c->statementOfAccount(21, 2); });
    on(QStringLiteral("mnuVLDASummaryVer1"), [c] { c->insurerSummary(2); });
    on(QStringLiteral("mnuVLDASummaryVer2"), [c] { c->insurerSummary(5); });
    on(QStringLiteral("mnuSOAMaternity"), [c] { c->statementOfAccount(58, std::nullopt); });
    on(QStringLiteral("mnuOldFormat"), [c] { c->form3And4(MainCommands::Form34::Old); });
    on(QStringLiteral("mnuNewFormat"), [c] { c->form3And4(MainCommands::Form34::New); });
    on(QStringLiteral("mnuACRFormat"), [c] { c->form3And4(MainCommands::Form34::ACR); });
    on(QStringLiteral("mnuPPFNew"),
       [c] { c->printClaimForm2(4, QStringLiteral("Generating Form II (Pre-printed)...")); });
    on(QStringLiteral("mnuSFNew"), [c] { c->mnuSFNew_Click(); });
    on(QStringLiteral("mnuMaternity"),
       [c] { c->printClaimForm2(5, QStringLiteral("Generating Form II (Pre-printed)...")); });
    on(QStringLiteral("mnuPPFormOld"),
       [c] { c->printClaimForm2(2, QStringLiteral("Generating Form II...")); });
    on(QStringLiteral("mnuStandardForm2"),
       [c] { c->printClaimForm2(1, QStringLiteral("Generating Form II...")); });
    on(QStringLiteral("mnuPart4and5"), [c] { c->mnuPart4and5_Click(); });
    on(QStringLiteral("mnuPartVStandard"), [c] { c->mnuPartVStandard_Click(); });
    on(QStringLiteral("mnuPartVBlank"), [c] { c->mnuPartVBlank_Click(); });
    on(QStringLiteral("mnuTransmittalReport"),
       [c] { c->openPlain(QStringLiteral("frmTransmittalReport")); });
    on(QStringLiteral("mnuTBDotsTransmittalReport"),
       [c] { c->openPlain(QStringLiteral("frmTransmittalTBDots")); });
    on(QStringLiteral("mnuMMHR"), [c] { c->openPlain(QStringLiteral("frmMandatory")); });
    on(QStringLiteral("mnuCF3MCP"), [c] { c->claimForm3(true); });
    on(QStringLiteral("mnuCF3NonMCP"), [c] { c->claimForm3(false); });
    on(QStringLiteral("mnuHemoLedger"), [c] { c->mnuHemoLedger_Click(); });
    on(QStringLiteral("mnuChemoLedger"), [c] { c->ledger(3); });
    on(QStringLiteral("mnuRadioLedger"), [c] { c->ledger(2); });

    on(QStringLiteral("mnuRefresh"), [this] { m_lists->LoadLists(currentTab()); });
    on(QStringLiteral("mnuAutoSearch"), [this] {
        // Qt toggles a checkable action before it emits triggered, so isChecked() already gives
        // the new state.
        m_lists->setAutoSearch(m_menus->action(QStringLiteral("mnuAutoSearch"))->isChecked());
    });
    on(QStringLiteral("mnuLock"), [c] { c->mnuLock_Click(); });

    on(QStringLiteral("mnuBuildFilesClassification"),
       [c] { c->mnuBuildFilesClassification_Click(); });
    on(QStringLiteral("mnuBuildFileLogs"),
       [c] { c->openPlain(QStringLiteral("frmBuildFileLogs")); });
    on(QStringLiteral("mnuBuildCaseRates"),
       [c] { c->openPlain(QStringLiteral("frmBuildCaseRate")); });
    on(QStringLiteral("mnuCompenseMed"), [c] { c->openPlain(QStringLiteral("frmVwCompenseMed")); });
    on(QStringLiteral("mnuHospitalInfo"), [c] { c->openPlain(QStringLiteral("frmHospInfo")); });
    on(QStringLiteral("mnuSignatories"), [c] { c->openPlain(QStringLiteral("frmSignatory")); });
    on(QStringLiteral("mnuRecompute"), [c] { c->openPlain(QStringLiteral("frmRecompute")); });
    on(QStringLiteral("mnuPrinterSetup"), [c] { c->mnuPrinterSetup_Click(); });
    on(QStringLiteral("mnuUserSetting"), [c] { c->mnuUserSetting_Click(); });
    on(QStringLiteral("mnuReportAndLogBooks"),
       [c] { c->openPlain(QStringLiteral("frmReportList")); });
    // Exit closes the window as its close box does: the closing asks first.
    on(QStringLiteral("mnuExit"), [this] { close(); });

    // Bound last, after the pages exist, so the handler sees only tab changes made once the window
    // is built.
    ui::bind(ssTabMed, &QTabWidget::currentChanged, this, &frmBenevant::ssTabMed_Click);

    // The Esc key anywhere in the window asks to close it.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    ui::bind(esc, &QShortcut::activated, this, [this] { close(); });
}

void frmBenevant::Form_Load()
{
    // Makes the first tab change skip moving the focus to the search box; ssTabMed_Click clears
    // it.
    m_firstTabChange = true;
    const QString code = app::EmployeeCode();
    app::GetEmployeeName(code);
    const clsCurrentUser *login = app::State().login.get();
    // Without a login object the panel shows just the label.
    m_panels[1]->setText(QStringLiteral(" Server :") + (login ? login->ServerName() : QString()));
    setUserPanel(app::State().CurrentUserName);
    m_panels[3]->setText(db::text::mdyClockSeconds(app::State().ServerDate));
    EnableDisableOptions(currentTab());
    m_lists->fillMemberTypes(lookups::memberTypeDescriptions());
    // Exactly one page is enabled at a time. ssTabMed_Click keeps the same rule on each change,
    // but it has not run yet, so the start page is set here.
    for (int i = 0; i < 5; ++i)
        m_frames[size_t(i)]->setEnabled(i == currentTab());
    m_signals->start();
    // Comes after EnableDisableOptions so that the rule applied there cannot turn the item back on
    // during loading.
    menuAction(QStringLiteral("mnuReason"))->setEnabled(false);
    m_firstActivation = true;
    // Missing parts of the version count as 0 after the first one: "3.2" gives "v.3.2.0". Parts
    // beyond the third are dropped.
    const QStringList v = QCoreApplication::applicationVersion().split(QLatin1Char('.'));
    setWindowTitle(QStringLiteral("ZORVAN Valdunia v.%1.%2.%3")
                       .arg(v.value(0, QStringLiteral("1")), v.value(1, QStringLiteral("0")),
                            v.value(2, QStringLiteral("0"))));
    if (!app::clients::offersCMPrint())
        m_lists->cmdPrintCM->setVisible(false);
    m_lists->setLoaded();
}

// Adds two steps that happen once in the window's life, then passes each event on to QMainWindow,
// which still has to handle it.
bool frmBenevant::event(QEvent *e)
{
    // The start-up applies the toolbar rule of the first list once the rights are in; the
    // three items a tab change sets follow that list too when the window first appears.
    if (e->type() == QEvent::Show && !m_shownOnce) {
        // Hiding and showing the window again does not repeat the rule; from then on tab changes
        // and applyListRule keep it up to date.
        m_shownOnce = true;
        applyTabMenuRule(currentTab());
    }
    if (e->type() == QEvent::WindowActivate && m_firstActivation) {
        m_firstActivation = false;
        update();
    }
    return QMainWindow::event(e);
}

void frmBenevant::keyPressEvent(QKeyEvent *e) { QMainWindow::keyPressEvent(e); }

// Applies the rule of one list to the toolbar and the menu. Rights are read at the time of the
// call, so it has to run again after they change.
void frmBenevant::EnableDisableOptions(int list)
{
    auto has = [](int right) { return app::State().menuRight(right); };
    for (const CommandState &s : commandStates(list, has, false)) {
        // Index 0 or below means the command has no toolbar button.
        if (s.toolbarIndex > 0)
            m_toolbar[size_t(s.toolbarIndex)]->setEnabled(s.enabled);
    }
    // A state whose menu item is not found is skipped.
    for (const CommandState &s : commandStates(list, has, false))
        if (QAction *a = menuAction(s.menuItem))
            a->setEnabled(s.enabled);
}

// The last argument, true here and false in EnableDisableOptions, selects the states that belong
// to a tab change. Only menu items are set, not toolbar buttons.
void frmBenevant::applyTabMenuRule(int list)
{
    auto has = [](int right) { return app::State().menuRight(right); };
    for (const CommandState &s : commandStates(list, has, true))
        if (QAction *a = menuAction(s.menuItem))
            a->setEnabled(s.enabled);
}

// Same order as in ssTabMed_Click: the tab rule runs last, so it decides for an item that both
// rules set.
void frmBenevant::applyListRule()
{
    EnableDisableOptions(currentTab());
    applyTabMenuRule(currentTab());
}

int frmBenevant::currentTab() const { return ssTabMed->currentIndex(); }

void frmBenevant::showTab(int tab) { ssTabMed->setCurrentIndex(tab); }

void frmBenevant::setProgressText(const QString &text) { m_panels[0]->setText(text); }

QString frmBenevant::progressText() const { return m_panels[0]->text(); }

void frmBenevant::setUserPanel(const QString &userName)
{
    m_panels[2]->setText(QStringLiteral(" Current User :") + userName);
}

QAction *frmBenevant::menuAction(const QString &name) const { return m_menus->action(name); }

// Buttons are numbered from 1 to 12, and any other index gives null. Numbers 2, 6 and 8 return
// separator actions, not buttons.
QAction *frmBenevant::toolbarButton(int index) const
{
    return index >= 1 && index <= 12 ? m_toolbar[size_t(index)] : nullptr;
}

// Widgets recorded in m_toolbarWidgets are switched through their toolbar action. Others, such as
// lblExpire inside Picture2, are switched directly.
void frmBenevant::setToolbarWidgetVisible(QWidget *widget, bool visible)
{
    if (QAction *a = m_toolbarWidgets.value(widget))
        a->setVisible(visible);
    else
        widget->setVisible(visible);
}

bool frmBenevant::isToolbarWidgetShown(QWidget *widget) const
{
    if (QAction *a = m_toolbarWidgets.value(widget))
        return a->isVisible();
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false while
    // the window has not been shown yet.
    return !widget->isHidden();
}

QString frmBenevant::GetIDNUM() const { return m_lists->GetIDNUM(currentTab()); }

QString frmBenevant::GetRowIDNum() const { return m_lists->GetRowIDNum(currentTab()); }

// Works from SelectedIDNum, not from the current row as GetIDNUM does, so the result depends on
// what was last stored there.
QString frmBenevant::GetHospitalNumber() const { return lookups::hospitalNumberOf(SelectedIDNum); }

QString frmBenevant::GetPTB(const QString &idNum) const { return lookups::GetPTB(idNum); }

// Runs on each change of the current tab, whether it came from a selector button or from showTab.
void frmBenevant::ssTabMed_Click(int tab)
{
    // Must come before the focus is moved, because a control on a disabled page cannot take the
    // focus.
    for (int i = 0; i < 5; ++i)
        m_frames[size_t(i)]->setEnabled(i == tab);
    EnableDisableOptions(tab);
    // Without Auto Search a tab shows the rows last loaded on it, until the clerk searches.
    if (m_lists->autoSearch())
        m_lists->LoadLists(tab);
    if (m_firstTabChange)
        m_firstTabChange = false;
    else
        m_lists->searchBox(tab)->setFocus();
    // Runs after EnableDisableOptions and any reload, so the tab's own menu states are the last
    // ones set.
    applyTabMenuRule(tab);
    m_panel->clearFlagBoxes();
}

void frmBenevant::vkCommand_Click(int k)
{
    for (int i = 1; i <= 5; ++i)
        setCaptionColour(m_selectors[size_t(i - 1)], i == k ? kDarkNavy : kBlue);
    // The rest of the work follows from the tab widget's change signal. Pressing the selector of
    // the tab already shown sends no signal, so its list is not reloaded.
    showTab(k - 1);
}

// The numbers are positions in the table in buildToolbar. Several cases make the same call as a
// menu item, such as 10 and mnuNewFormat or 11 and mnuPPFNew, so a change to one usually belongs
// in both.
void frmBenevant::tbBenevant_ButtonClick(int index)
{
    switch (index) {
    case 3:
        m_commands->mnuBenevantDataEntry_Click();
        break;
    case 4:
        m_commands->mnuAutomaticComputation_Click();
        break;
    case 7:
        m_commands->mnuPaymentEntry_Click();
        break;
    case 9:
        m_commands->ShowChargesStatement();
        break;
    case 10:
        m_commands->form3And4(MainCommands::Form34::New);
        break;
    case 11:
        m_commands->printClaimForm2(4, QStringLiteral("Generating Form II (Pre-printed)..."));
        break;
    case 12:
        m_commands->openPlain(QStringLiteral("frmTransmittalReport"));
        break;
    default:
        break; // "Manual Posting" and "Benevant Fee Update" have no action
    }
}

// Returns true only if the user agrees to close and then agrees to lose the changes of each
// unsaved window, asked one by one. It closes nothing itself, so a refusal at any point leaves all
// windows open.
bool frmBenevant::queryClose()
{
    if (ui::Prompt::show(QStringLiteral("Are you sure to close the Benevant program?"),
                         QStringLiteral("MESSAGE"), ui::Icon::Question, ui::Buttons::YesNo,
                         std::nullopt, this) != ui::Answer::Yes)
        return false;
    // The claim form 1 window stays open beside this one; its unsaved entries are not
    // thrown away without asking.
    for (QWidget *w : app::WindowDispatch::openModelessWindows()) {
        auto *task = qobject_cast<ui::TaskWindow *>(w);
        // Windows that are not a TaskWindow give a null pointer here and are passed over, as are
        // those without changes.
        if (!task || !task->isDirty())
            continue;
        const QString text =
            QStringLiteral(
                "\"%1\" has changes that are not saved. Close the program and lose them?")
                .arg(task->windowTitle());
        if (ui::Prompt::show(text, QStringLiteral("MESSAGE"), ui::Icon::Question,
                             ui::Buttons::YesNo, ui::Answer::No, this) != ui::Answer::Yes) {
            // Brings the window with the unsaved entries to the front, so the user can see what
            // the question was about.
            task->raise();
            task->activateWindow();
            return false;
        }
    }
    return true;
}

void frmBenevant::closeEvent(QCloseEvent *e)
{
    // Once closing is agreed, a further close event, such as one sent while the application quits,
    // is accepted without asking again.
    if (m_closing) {
        e->accept();
        return;
    }
    if (!queryClose()) {
        e->ignore();
        return;
    }
    // Set before the windows are hidden and quit() is called, so a close event caused by either
    // does not bring the questions back.
    m_closing = true;
    // The timers stop first, so none of them fires while the windows are being taken down.
    m_signals->TimerRTH->stop();
    m_signals->TimerImg2->stop();
    m_signals->timerImg->stop();
    // Every other window goes with it, without its own close handling.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->hide();
    e->accept();
    // The other windows were only hidden, not closed, so the end of the event loop is requested
    // explicitly.
    QCoreApplication::quit();
}
