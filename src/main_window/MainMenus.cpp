/*
 * Describes the main window's menus as a tree of specs and turns that tree into Qt menus and
 * actions. build walks the top level, and addItems goes down through the submenus, calling itself
 * for each one. On the way, named items are entered in the actions hash, submenus in the menus
 * hash as well, under the same name that becomes their objectName. Code that needs a menu item
 * asks for it by that name, so a renamed item must be renamed wherever it is looked up.
 */
#include "main_window/MainMenus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace main_window {

namespace {

// A leaf leaves `items` empty, and that emptiness is how addItems tells a command from a submenu.
MenuSpec item(const char *caption, const char *name, QKeySequence shortcut = {})
{
    return MenuSpec{QString::fromUtf8(caption), QString::fromLatin1(name), shortcut, {}};
}

// Needs at least one item: with an empty list, addItems would build a plain command and not a
// submenu.
MenuSpec sub(const char *caption, const char *name, QVector<MenuSpec> items)
{
    return MenuSpec{QString::fromUtf8(caption), QString::fromLatin1(name), {}, std::move(items)};
}

// Carries no name, so it never enters the hashes.
MenuSpec separator() { return MenuSpec{QStringLiteral("-"), QString(), {}, {}}; }

} // namespace

// The tree is built on the first call and shared by reference afterwards. Names must be unique
// across the whole tree, because a hash insert with a name already there replaces the earlier
// entry. The ampersand in a caption marks its Alt letter, which should stay unique within one
// menu.
const QVector<MenuSpec> &mainMenuSpecs()
{
    // clang-format off
    static const QVector<MenuSpec> specs = {
        sub("Data Entr&y", "mnuDataEntry", {
            item("&Direct Filing", "mnuDirect", QKeySequence(Qt::CTRL | Qt::Key_N)),
            separator(),
            item("&Benevant Data Entry", "mnuBenevantDataEntry"),
            item("&Automatic Computation", "mnuAutomaticComputation"),
            item("&Maternity Data Entry", "mnuMaternityEntry"),
            item("Slashin&g for Pharmacy", "mnuSlashing"),
            item("Benevant Form &1 Entry", "mnuForm1", QKeySequence(Qt::Key_F1)),
            item("Form 1 &Cancellation", "mnuF1Cancellation", QKeySequence(Qt::Key_F2)),
            sub("&VLDA Received Date of Claims", "mnuVLDAClaimReceived", {
                item("&Individual Tagging", "mnuVLDAReceived"),
                item("&By Batch", "mnuVLDABatchReceived"),
            }),
            item("Benevant &Fee Adjustment", "mnuFeeAdjustment"),
            item("Returned to &Hospital Claims", "mnuRTHClaims"),
            item("P&urging", "mnuPurging"),
            item("View &Exam Results", "mnuViewResults"),
            item("De&lete Member", "mnuDeleteMember"),
            item("Delete Emplo&yer", "mnuDeleteEmployer"),
            item("&Over Payment Entry", "mnuPettyCashVoucher"),
            separator(),
            item("Batch Payme&nt Entry", "mnuBatchPayment"),
            item("&Payment Entry", "mnuPaymentEntry"),
            sub("Reprinting Part &3 and 4", "mnuReprinting", {
                item("&Computed Claims Only", "mnuBatchPrinting"),
                item("&With Form 2", "mnuReprintP34"),
            }),
            item("View &Transmitted Claims", "mnuTransmittedClaims"),
            item("V&iew Previous Member Availment", "mnuPreviousMemberAvailment"),
            item("Vie&w Previous Patient Availment", "mnuPreviousPatientAvailment"),
            separator(),
            item("&Reason for Underpayment", "mnuReason"),
            item("Batch Update Claim&s for Denial", "mnuBatchUpdate"),
            separator(),
            item("E&xit", "mnuExit"),
        }),
        sub("&Reports", "mnuReports", {
            item("&Benevant Receivable", "mnuReceivable"),
            sub("&Statement of Accounts", "mnuSOA", {
                sub("&SOA Complete", "mnuSOAComplete", {
                    item("&Version 1", "mnu_SOACompleteVer1"),
                    item("Version &2 (Split Caserate)", "mnu_SOACompleteVer2"),
                    item("&Departmental Patients Ledger", "mnu_SOACompleteDepartmental"),
                }),
                sub("&VLDA Summary", "mnuVLDA", {
                    item("&Version 1", "mnuVLDASummaryVer1"),
                    item("Version &2 (Split Caserate)", "mnuVLDASummaryVer2"),
                }),
                item("&Maternity SOA", "mnuSOAMaternity"),
            }),
            separator(),
            sub("&Form III and IV", "mnuForm3", {
                item("&Old Format", "mnuOldFormat"),
                item("&New Format", "mnuNewFormat"),
                item("&ACR Format", "mnuACRFormat"),
            }),
            separator(),
            sub("Benevant &Claim (Form II)", "mnuBenevantClaim", {
                item("&Pre-printed Format (New)", "mnuPPFNew"),
                item("&Standard Format (New)", "mnuSFNew"),
                item("&Maternity Care Package", "mnuMaternity"),
                item("Pre-printed &Format (Old)", "mnuPPFormOld"),
                item("Standard Format (&Old)", "mnuStandardForm2"),
            }),
            item("Part &4 and 5", "mnuPart4and5"),
            sub("&Part V", "mnuPart5", {
                item("&Standard Format", "mnuPartVStandard"),
                item("&Blank Form", "mnuPartVBlank"),
            }),
            item("&Transmittal Report", "mnuTransmittalReport"),
            item("TB-&DOTS Transmittal Report", "mnuTBDotsTransmittalReport"),
            item("&Mandatory Monthly  Report Hospital", "mnuMMHR"),
            sub("Claim Form &3 (Patient's Clinical Record)", "mnuClaimForm3", {
                item("&Maternity Care Package", "mnuCF3MCP"),
                item("&Non-Maternity Care Package", "mnuCF3NonMCP"),
            }),
            separator(),
            sub("Patient &Ledger", "mnuPatientLedger", {
                item("&Hemodialysis Ledger", "mnuHemoLedger"),
                item("&Chemotherapy Ledger", "mnuChemoLedger"),
                item("&Radiotherapy Ledger", "mnuRadioLedger"),
            }),
        }),
        sub("Li&st", "mnulist", {
            item("&Refresh", "mnuRefresh"),
            item("&Auto Search", "mnuAutoSearch"),
            item("&Lock", "mnuLock", QKeySequence(Qt::CTRL | Qt::Key_L)),
        }),
        sub("Op&tions", "mnuOptions", {
            item("&Build Files Classification", "mnuBuildFilesClassification"),
            item("Build &File Logs", "mnuBuildFileLogs"),
            item("Build File Case &Rates", "mnuBuildCaseRates"),
            item("&Compensable Medicine", "mnuCompenseMed"),
            item("&Hospital Information", "mnuHospitalInfo"),
            item("&Signatories", "mnuSignatories"),
            item("Recompute P&atient", "mnuRecompute"),
            separator(),
            item("&Printer Setup", "mnuPrinterSetup"),
            item("&User Setting", "mnuUserSetting"),
        }),
    };
    // clang-format on
    return specs;
}

namespace {

// Adds one level of items in spec order and recurses for submenus. For "mnuPatientLedger" it makes
// a child menu, enters the menu and its action under that name, then adds the three ledger
// commands to the child.
void addItems(MainMenus &m, QMainWindow *window, QMenu *menu, const QVector<MenuSpec> &items)
{
    for (const MenuSpec &s : items) {
        // Must come first: a separator has no items either and would otherwise become a command
        // captioned "-" with an empty name.
        if (s.caption == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        if (!s.items.isEmpty()) {
            QMenu *child = menu->addMenu(s.caption);
            child->setObjectName(s.name);
            // The parent shows a submenu through its menuAction, so enabling or hiding the submenu
            // goes through that action. It gets the same name as the menu, so a search by
            // objectName can find it.
            child->menuAction()->setObjectName(s.name);
            m.menus.insert(s.name, child);
            m.actions.insert(s.name, child->menuAction());
            addItems(m, window, child, s.items);
            continue;
        }
        // The window is the parent and deletes the action; QMenu::addAction does not take
        // ownership of an existing action.
        auto *a = new QAction(s.caption, window);
        a->setObjectName(s.name);
        if (!s.shortcut.isEmpty()) {
            a->setShortcut(s.shortcut);
            // The key works wherever the focus is in the window, without the menu being open:
            // Ctrl+N, F1, F2 and Ctrl+L are set this way.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        menu->addAction(a);
        m.actions.insert(s.name, a);
    }
}

} // namespace

// Meant to run once for a window. A second call would add every menu to the bar again, while the
// hashes would keep only the newer actions.
void MainMenus::build(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    for (const MenuSpec &top : mainMenuSpecs()) {
        QMenu *menu = bar->addMenu(top.caption);
        menu->setObjectName(top.name);
        // Top-level menus are registered like submenus, so a whole menu such as "mnuReports" can
        // be switched off through its action.
        menu->menuAction()->setObjectName(top.name);
        menus.insert(top.name, menu);
        actions.insert(top.name, menu->menuAction());
        addItems(*this, window, menu, top.items);
    }
    // "Reports And Logbooks" is a command on the bar itself. Its Alt letter is G: R is the
    // "&Reports" menu's, and the bar's letters are live beside every list's frames.
    auto *logbooks = new QAction(QStringLiteral("Reports And Lo&gbooks"), window);
    // This command is not in the spec tree, so its name and hash entry are set by hand here. Added
    // after the loop, it stands last on the bar.
    logbooks->setObjectName(QStringLiteral("mnuReportAndLogBooks"));
    bar->addAction(logbooks);
    actions.insert(logbooks->objectName(), logbooks);
    // Relies on the loop having registered this name: value() gives a null pointer for an unknown
    // one, so the item must stay in the spec tree under exactly this name.
    actions.value(QStringLiteral("mnuAutoSearch"))->setCheckable(true);
}

} // namespace main_window
