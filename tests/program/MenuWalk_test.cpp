// Every enabled item of every menu of the main window acts for every demo account: it opens a
// window, asks or tells something, or changes what the window shows; none ends in an error
// box or a report that cannot open. The reports-and-logbooks window's menus are walked from
// the main window's item that opens it, and a report dialog that opens is asked for its
// report. One test lists every item that fails. The menus' Alt letters are checked beside it.
#include "StartupSupport.h"

#include "admin/UserSetting.h"
#include "app/AppState.h"
#include "components/buildfiles/clsBuildFiles.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"
#include "program/frmStandBy.h"
#include "reports/frmReportList.h"

#include "platform/report/Printing.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// What the clerk meets while an item runs: every box is recorded and answered with the
// answer that does nothing, every file dialog is cancelled.
class Recorder : public ui::PromptService
{
public:
    Recorder()
    {
        m_before = ui::Prompt::install(this);
        m_files = ui::FileDialogs::setScriptForTests([this](const ui::FileRequest &) {
            ++fileDialogs;
            return QString();
        });
    }
    ~Recorder() override
    {
        ui::Prompt::install(m_before);
        ui::FileDialogs::setScriptForTests(m_files);
    }
    ui::Answer message(const ui::PromptRequest &request) override
    {
        shown.push_back(request);
        return ui::safeAnswer(request.buttons);
    }
    std::optional<QString> input(const ui::InputRequest &request) override
    {
        ui::PromptRequest r;
        r.text = request.text;
        r.title = request.title;
        shown.push_back(r);
        return std::nullopt;
    }

    std::vector<ui::PromptRequest> shown;
    int fileDialogs = 0;

private:
    ui::PromptService *m_before = nullptr;
    ui::FileDialogs::Script m_files;
};

// Items whose window is not in this build: the exam results are the laboratory system's own
// window.
const char *const kOutsideBuild[] = {"Data Entry > View Exam Results"};

// Items that have no action of their own: choosing them does nothing, by design.
const char *const kNoAction[] = {"Reports > Control And Refund"};

// A box that says the clerk's command failed.
bool isFailure(const ui::PromptRequest &r)
{
    return r.icon == ui::Icon::Critical || r.title == QLatin1String("Error") ||
           r.text.contains(QLatin1String("Unable to open the report")) ||
           r.text.contains(QLatin1String("is not available in this build"));
}

// The items of a menu the clerk can choose, with the path of captions to each.
void chooseable(QMenu *menu, const QString &path, QList<QPair<QString, QAction *>> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        const QString here =
            path + QStringLiteral(" > ") + QString(a->text()).remove(QLatin1Char('&'));
        if (a->menu())
            chooseable(a->menu(), here, out);
        else
            out.append({here, a});
    }
}

QList<QPair<QString, QAction *>> chooseable(QMenuBar *bar)
{
    QList<QPair<QString, QAction *>> out;
    for (QAction *top : bar->actions()) {
        if (!top->isVisible() || !top->isEnabled())
            continue;
        const QString caption = QString(top->text()).remove(QLatin1Char('&'));
        if (top->menu())
            chooseable(top->menu(), caption, out);
        else
            out.append({caption, top});
    }
    return out;
}

class MenuWalk : public DbTest
{
protected:
    void SetUpDb() override
    {
        installation = std::make_unique<startuptest::Installation>(database());
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    }
    void TearDownDb() override
    {
        closeWindow();
        report::setReportsFolder(QString());
        app::State().MenuRightFlags.fill(false);
        installation.reset();
    }

    // The main window as start-up leaves it for the account: loaded, the rights applied, the
    // first list on top.
    frmBenevant &openAs(const QString &employee, const QString &password)
    {
        closeWindow();
        testdb::startProgram(database(), employee, password);
        // The components start-up connects beside the claims component.
        app::State().buildFiles = std::make_unique<clsBuildFiles>();
        QString connection = app::State().login->ConnectionString();
        EXPECT_TRUE(app::State().buildFiles->InitConnection(connection));
        m_window = std::make_unique<frmBenevant>();
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, m_window.get());
        admin::UserSetting::instance().ApplyAll();
        m_window->EnableDisableOptions(0);
        m_window->show();
        return *m_window;
    }
    void closeWindow()
    {
        if (!m_window)
            return;
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, nullptr);
        m_window->hide();
        m_window.reset();
        app::State().claims.reset();
        app::State().buildFiles.reset();
        app::State().login.reset();
    }

    std::unique_ptr<startuptest::Installation> installation;
    std::unique_ptr<frmBenevant> m_window;
};

// Walks the items and writes what each failed to do.
class Walker
{
public:
    Walker(QString account, QString password, QStringList &failures)
        : m_account(std::move(account))
        , m_password(std::move(password))
        , m_failures(failures)
    {}

    // Chooses each item of the bar's menus, then checks it acted.
    void walk(QMenuBar *bar, const QString &where, QObject *watched)
    {
        for (const auto &[path, item] : chooseable(bar))
            choose(item, where + QStringLiteral(": ") + path, watched);
    }

    // The main window's own lists count as shown state: a list loaded again is an act.
    int listLoads = 0;

private:
    void choose(QAction *item, const QString &path, QObject *watched)
    {
        const int prompts = int(m_prompts.shown.size());
        const int files = m_prompts.fileDialogs;
        const int modals = ui::ModalHost::shownCount();
        const int loads = listLoads;
        const bool checked = item->isChecked();
        QSet<QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        SCOPED_TRACE(path.toStdString());
        QStringList failed;
        // Enough actions for a window and the windows it opens in turn; the rest are dropped.
        ui::ModalHost::clearHooks();
        for (int i = 0; i < 16; ++i)
            ui::ModalHost::onNextShown(
                [this, path, &failed](QWidget *w) { onWindow(w, path, failed); });
        item->trigger();
        uitest::processEvents();
        ui::ModalHost::clearHooks();

        bool acted = ui::ModalHost::shownCount() != modals ||
                     int(m_prompts.shown.size()) != prompts || m_prompts.fileDialogs != files ||
                     listLoads != loads || item->isChecked() != checked;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !before.contains(w) && !qobject_cast<QMenu *>(w)) {
                acted = true;
                w->hide(); // a window left open beside the main window
            }
        }
        Q_UNUSED(watched);
        // A window outside this build says so; once it opens, it leaves the list.
        const bool outside =
            std::any_of(std::begin(kOutsideBuild), std::end(kOutsideBuild),
                        [&](const char *listed) { return path.endsWith(QLatin1String(listed)); });
        bool saidOutside = false;
        for (size_t i = size_t(prompts); i < m_prompts.shown.size(); ++i) {
            const QString &text = m_prompts.shown[i].text;
            if (outside && text.contains(QLatin1String("is not available in this build")))
                saidOutside = true;
            else if (isFailure(m_prompts.shown[i]))
                failed << QStringLiteral("said \"%1\"").arg(text);
        }
        if (outside && !saidOutside)
            failed << QStringLiteral(
                "opens now: take it off the list of windows outside this build");
        const bool noAction =
            std::any_of(std::begin(kNoAction), std::end(kNoAction),
                        [&](const char *listed) { return path.endsWith(QLatin1String(listed)); });
        if (!acted && !noAction)
            failed << QStringLiteral("did nothing");
        if (acted && noAction)
            failed << QStringLiteral("acts now: take it off the list of items without an action");
        for (const QString &f : failed)
            m_failures << QStringLiteral("%1: %2").arg(path, f);
    }

    // A window the item opened: the reports window's menus are walked, a report dialog asked
    // for its report, the lock opened again; then it is closed without its own questions.
    void onWindow(QWidget *w, const QString &path, QStringList &failed)
    {
        if (auto *list = qobject_cast<frmReportList *>(w)) {
            Walker inner(m_account, m_password, m_failures);
            inner.walk(list->menuBar(), path, list);
        } else if (auto *lock = qobject_cast<frmStandBy *>(w)) {
            ui::ModalHost::clearHooks(); // the login dialog is the next window
            startuptest::answerLogin(m_account, m_password);
            uitest::click(lock, QStringLiteral("vkCmdOK"));
        } else if (auto *generate = w->findChild<QPushButton *>(QStringLiteral("cmdGenerate"));
                   generate && generate->isEnabled() && generate->isVisible()) {
            const int prompts = int(m_prompts.shown.size());
            for (int i = 0; i < 8; ++i)
                ui::ModalHost::onNextShown(
                    [this, path, &failed](QWidget *v) { onWindow(v, path, failed); });
            generate->click();
            uitest::processEvents();
            for (size_t i = size_t(prompts); i < m_prompts.shown.size(); ++i)
                if (isFailure(m_prompts.shown[i]))
                    failed << QStringLiteral("its report said \"%1\"").arg(m_prompts.shown[i].text);
        }
        if (w && w->isVisible())
            w->hide();
    }

    QString m_account, m_password;
    QStringList &m_failures;
    Recorder m_prompts;
};

} // namespace

TEST_F(MenuWalk, every_enabled_item_acts_for_every_account)
{
    struct Account
    {
        const char *id, *password;
    };
    QStringList failures;
    for (const Account &a :
         {Account{"ADMIN", "admin"}, Account{"SUPER", "super"}, Account{"CLERK", "clerk"}}) {
        frmBenevant &w = openAs(QString::fromLatin1(a.id), QString::fromLatin1(a.password));
        if (HasFatalFailure())
            return;
        w.lists().chkRecent->setChecked(false);
        Walker walker(QString::fromLatin1(a.id), QString::fromLatin1(a.password), failures);
        for (int tab = 0; tab < 5; ++tab) {
            w.showTab(tab);
            w.lists().LoadLists(tab);
            ui::BoundGrid *grid = w.lists().list(tab);
            ASSERT_GT(grid->Rows(), 1) << tab;
            grid->setRow(1);
            const QMetaObject::Connection counting = QObject::connect(
                grid->model(), &QAbstractItemModel::modelReset, [&walker] { ++walker.listLoads; });
            walker.walk(w.menuBar(),
                        QStringLiteral("%1, list %2").arg(QLatin1String(a.id)).arg(tab + 1), &w);
            QObject::disconnect(counting);
            if (!w.isVisible())
                w.show(); // an item closed it
        }
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " items failed:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MenuWalk, exit_asks_then_closes_the_program)
{
    frmBenevant &w = openAs(QStringLiteral("CLERK"), QStringLiteral("clerk"));
    QAction *exit = w.menuAction(QStringLiteral("mnuExit"));
    ASSERT_TRUE(exit && exit->isEnabled() && exit->isVisible());
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure to close the Benevant program?"), ui::Answer::No)
            .title(QStringLiteral("MESSAGE"))
            .buttons(ui::Buttons::YesNo);
        exit->trigger();
        EXPECT_TRUE(w.isVisible());
    }
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure to close the Benevant program?"), ui::Answer::Yes);
    exit->trigger();
    EXPECT_FALSE(w.isVisible());
}

namespace {

// The Alt letter of a caption: the character after its first single "&", in capitals.
QChar altLetter(const QString &caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

// The items of one menu (or of the bar) that share a letter, or that have none where each
// must have one.
void letterFaults(const QList<QAction *> &items, const QString &where, bool eachHasOne,
                  QStringList &faults)
{
    QMap<QChar, QStringList> byLetter;
    for (QAction *a : items) {
        if (a->isSeparator())
            continue;
        const QChar l = altLetter(a->text());
        if (l.isNull()) {
            if (eachHasOne)
                faults << QStringLiteral("%1: \"%2\" has no Alt letter").arg(where, a->text());
            continue;
        }
        byLetter[l] << a->text();
    }
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1: %2 share %3")
                          .arg(where, it.value().join(QStringLiteral(", ")), it.key());
}

void menuFaults(QMenu *menu, const QString &where, bool eachHasOne, bool shownOnly,
                QStringList &faults)
{
    QList<QAction *> items;
    for (QAction *a : menu->actions())
        if (!shownOnly || a->isVisible())
            items << a;
    letterFaults(items, where, eachHasOne, faults);
    for (QAction *a : items)
        if (a->menu())
            menuFaults(a->menu(),
                       where + QStringLiteral(" > ") + QString(a->text()).remove(QLatin1Char('&')),
                       eachHasOne, shownOnly, faults);
}

} // namespace

TEST_F(MenuWalk, each_menu_gives_each_item_its_own_alt_letter)
{
    QStringList faults;
    // The main window: every item of every menu, whatever the rights show, has a letter of its
    // own, and so has each title of the bar.
    frmBenevant &w = openAs(QStringLiteral("ADMIN"), QStringLiteral("admin"));
    letterFaults(w.menuBar()->actions(), QStringLiteral("main window's bar"), true, faults);
    for (QAction *top : w.menuBar()->actions())
        if (top->menu())
            menuFaults(top->menu(), QString(top->text()).remove(QLatin1Char('&')), true, false,
                       faults);
    // The reports window: its titles have letters of their own, and no two items of a menu
    // share one (its "Reports" menu holds more items than there are letters).
    frmReportList list;
    letterFaults(list.menuBar()->actions(), QStringLiteral("reports window's bar"), true, faults);
    for (QAction *top : list.menuBar()->actions())
        if (top->menu())
            menuFaults(top->menu(),
                       QStringLiteral("reports window: ") +
                           QString(top->text()).remove(QLatin1Char('&')),
                       false, true, faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
