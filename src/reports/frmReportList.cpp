/*
 * Builds the menu bar from a flat table and turns a chosen entry into a request to open another
 * window. The constructor builds the menus before applying the user's rights to them. A triggered
 * action passes its own table entry to choose, which sets the shared flag, picks one of two
 * targets and hands it to the window dispatch.
 */
#include "reports/frmReportList.h"

#include "reports/ReportListMenu.h"

#include "admin/UserSetting.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"

#include "platform/ui/Bind.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyConventions.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>

namespace {

// "Reports > &Aging Report > &Yearly" as the clerk reads it.
QString plainCaption(QString caption)
{
    // Drops an ampersand unless another follows it: "&Aging" gives "Aging", and the doubled "A &&
    // B" gives "A & B".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return caption.simplified();
}

} // namespace

frmReportList::frmReportList(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmReportList"));
    setWindowTitle(QStringLiteral("Reports And Logbooks"));
    buildMenus();
    ui::EscCloses::install(this);
    resize(800, 120);

    // The window's load: both tables, both windows.
    admin::UserSetting &rights = admin::UserSetting::instance();
    rights.attach(rights::RightsWindow::ReportList, this);
    ui::runGuarded([&] { rights.ApplyAll(); }, this);
}

void frmReportList::buildMenus()
{
    QMenuBar *bar = menuBar();
    // The open menu of each level while the entries are read in menu order.
    QVector<QMenu *> open;
    for (const reports::ReportMenuEntry &e : reports::reportListMenu()) {
        // Cuts the list back to this entry's ancestors: after a level 2 submenu it holds three
        // menus, and a level 1 entry shrinks it to one, its parent. A skipped level pads it with
        // null, which the assertion below tests.
        open.resize(e.level);
        QMenu *parentMenu = e.level > 0 ? open.value(e.level - 1) : nullptr;
        Q_ASSERT_X(e.level == 0 || parentMenu, "frmReportList", "an entry below no menu");
        QAction *action = nullptr;
        switch (e.route.kind) {
        case reports::ReportRoute::Kind::SubMenu: {
            QMenu *m = parentMenu ? parentMenu->addMenu(e.caption) : bar->addMenu(e.caption);
            m->setObjectName(e.item);
            m->menuAction()->setObjectName(e.item);
            open.append(m);
            action = m->menuAction();
            break;
        }
        case reports::ReportRoute::Kind::Separator:
            action = parentMenu->addSeparator();
            action->setObjectName(e.item);
            break;
        default:
            action = parentMenu ? parentMenu->addAction(e.caption) : bar->addAction(e.caption);
            action->setObjectName(e.item);
            if (e.route.kind != reports::ReportRoute::Kind::Nothing)
                ui::bind(action, &QAction::triggered, this, [this, &e] { choose(e); });
            break;
        }
        if (e.route.shown != reports::Shown::Normal)
            action->setVisible(false);
        if (e.route.shown == reports::Shown::HiddenAndDisabled)
            action->setEnabled(false);
    }
}

// The entry must be an element of reportListMenu() itself, not a copy, since its address gives its
// index when the path is built.
void frmReportList::choose(const reports::ReportMenuEntry &entry)
{
    using Kind = reports::ReportRoute::Kind;
    const reports::ReportRoute &r = entry.route;
    // The flag before anything else; it outlives the target, a cancelled dialog included.
    if (r.rth != reports::ReportRoute::RthFlag::Untouched)
        app::State().IsRTHReport = r.rth == reports::ReportRoute::RthFlag::Set;
    const reports::ReportTarget *target = &r.first;
    if (r.kind == Kind::ByClient && !app::clients::takesClientRoute(r.client))
        target = &r.second;
    // Strictly before: with a forms date of 1 March, a server date of 28 February keeps the first
    // target and 1 March itself takes the second.
    if (r.kind == Kind::BeforeFormsDate &&
        !(app::State().ServerDate.date() < app::Settings().FormsImplementationDate.date()))
        target = &r.second;
    // Without a window nothing opens, yet the flag set above stays changed.
    if (target->window.isEmpty())
        return;

    // The busy pointer from before the inputs are set until the target has closed; then the
    // normal one, whatever the target left.
    struct BusyUntilClosed
    {
        bool on;
        explicit BusyUntilClosed(bool busy)
            : on(busy)
        {
            if (on)
                QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
        // Pops the whole stack of override cursors, since a single restore could uncover one the
        // target had pushed; an exception from the target also passes through here.
        ~BusyUntilClosed()
        {
            while (on && QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
        }
    } busy(r.busyPointer);

    // The clerk's path to the item names it when its window is not in this build.
    QStringList path;
    int level = entry.level;
    const QVector<reports::ReportMenuEntry> &all = reports::reportListMenu();
    // Walks back to the nearest earlier row of each lower level: a level 2 entry adds itself, then
    // its level 1 menu, then its level 0 menu, each put in front.
    for (qsizetype i = &entry - all.constData(); i >= 0 && level >= 0; --i) {
        if (all[i].level == level) {
            path.prepend(plainCaption(all[i].caption));
            --level;
        }
    }
    app::WindowRequest request;
    request.window = target->window;
    request.parent = this;
    request.caption = path.join(QStringLiteral(" > "));
    for (const auto &[name, value] : target->inputs)
        request.set(name, value);
    app::WindowDispatch::open(request);
}

void frmReportList::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
}

void frmReportList::placeOnScreen()
{
    // On the screen of the window that opened it (else the primary one), whole and centred.
    QScreen *screen = nullptr;
    if (parentWidget())
        screen = parentWidget()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QSize size = frameGeometry().size().boundedTo(room.size());
    // resize() takes the size without the frame, so the frame is subtracted first. The outer size
    // is read again afterwards because a minimum size can keep the window larger.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize((size - frame).expandedTo(QSize(1, 1)));
    size = frameGeometry().size();
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(room.center());
    // QRect's right edge is left plus width minus one, hence the added 1: in a room from 0 to
    // 1919, an 800 wide window starts at 1120 at most.
    placed.moveTopLeft(QPoint(qBound(room.left(), placed.left(), room.right() - size.width() + 1),
                              qBound(room.top(), placed.top(), room.bottom() - size.height() + 1)));
    move(placed.topLeft());
}
