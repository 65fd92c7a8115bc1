// The screen lock: it refuses every close, keeps timers running, and lets whoever logs in
// through a new login component become the current user.
#include "StartupSupport.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "program/Startup.h"
#include "program/frmStandBy.h"

#include "components/login/clsCurrentUser.h"
#include "components/service/clsZORVAN.h"

#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

using startuptest::answerLogin;
using startuptest::cancelLogin;

namespace {

// Starts each test with ADMIN logged in and the service component pointing at that same login, the
// state in which the screen gets locked.
class Lock : public DbTest
{
protected:
    void SetUpDb() override
    {
        installation = std::make_unique<startuptest::Installation>(database());
        app::AppState &s = app::State();
        s.login = std::make_unique<clsCurrentUser>();
        ASSERT_EQ(s.login->Login(QStringLiteral("ADMIN"), QStringLiteral("admin")),
                  clsCurrentUser::LoginResult::Accepted);
        s.service = std::make_unique<clsZORVAN>();
        // A plain pointer to the login that the program state owns; the first test checks that it
        // still names this object after an unlock.
        s.service->ZorvanUser = s.login.get();
        s.CurrentUserName = QStringLiteral("ALCANTARA , LIZA");
    }
    void TearDownDb() override { installation.reset(); }

    std::unique_ptr<startuptest::Installation> installation;
};

} // namespace

TEST_F(Lock, refuses_to_close_and_unlocks_under_another_user)
{
    // Kept to tell the old login component from the one the lock puts in its place. It is read
    // again after the unlock, so the old component has to outlive the swap.
    clsCurrentUser *first = app::State().login.get();
    app::State().TransactionValidated = false; // a refused supervisor sign-in before the lock
    int rightsApplied = 0;
    QString employeeWhenApplied;
    // Notes who is logged in at the moment of the call, not just that a call came. The CLERK
    // expected below means the new login must be in place before the rights are applied.
    app::Hooks().reapplyUserRights = [&] {
        ++rightsApplied;
        employeeWhenApplied = app::EmployeeCode();
    };
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);

    // Registered before LockScreen is called, because the handler does its work while the lock is
    // up; the checks after LockScreen rely on its last click having unlocked.
    uitest::onNextWindow<frmStandBy>([&](frmStandBy &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral(" "));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("vkLabel1")), QStringLiteral("STAND BY MODE"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("vkCmdOK")), QStringLiteral("&Unlock"));
        // Every way of closing is refused.
        w.close();
        uitest::key(&w, QString(), Qt::Key_Escape);
        w.reject();
        uitest::key(&w, QString(), Qt::Key_F4, Qt::AltModifier);
        // Gives any close still waiting in the event queue time to act before the lock is checked
        // as visible.
        uitest::processEvents(50);
        EXPECT_TRUE(w.isVisible());
        // Timers run while the lock is shown.
        const int before = ticks;
        // Waits for one tick beyond the count just taken, so ticks from before the lock don't
        // count. The timer fires every 10 ms; the 5 seconds are only an upper limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > before; }, 5000));

        // A cancelled login keeps the lock, and the program already let go of its login.
        cancelLogin();
        uitest::click(&w, QStringLiteral("vkCmdOK"));
        EXPECT_TRUE(w.isVisible());
        // Even a cancelled attempt has replaced the component: the current one is new and not
        // connected, while the user rights stay untouched.
        EXPECT_NE(app::State().login.get(), first);
        EXPECT_FALSE(app::State().login->Connected());
        EXPECT_EQ(rightsApplied, 0);

        // Somebody else logs in: the lock closes.
        answerLogin(QStringLiteral("CLERK"), QStringLiteral("clerk"));
        uitest::click(&w, QStringLiteral("vkCmdOK"));
        EXPECT_FALSE(w.isVisible());
    });
    app::LockScreen();

    const app::AppState &s = app::State();
    EXPECT_EQ(app::EmployeeCode(), QStringLiteral("CLERK"));
    EXPECT_EQ(s.CurrentUserName, QStringLiteral("ROXAS , JENNY"));
    EXPECT_TRUE(s.TransactionValidated);
    EXPECT_NE(s.ServerDate, db::date::zeroDateTime());
    // The cancelled attempt added nothing, so the single call belongs to the clerk's login.
    EXPECT_EQ(rightsApplied, 1);
    EXPECT_EQ(employeeWhenApplied, QStringLiteral("CLERK"));
    // Read from the new component's connection, so the timeout has to be set again for each login
    // that takes over.
    EXPECT_EQ(s.login->SQLConnection()->commandTimeout(), 120);
    // The service component keeps the login component start-up gave it.
    EXPECT_EQ(s.service->ZorvanUser.data(), first);
    EXPECT_EQ(first->EmployeeCode(), QStringLiteral("ADMIN"));
}

TEST_F(Lock, unlock_reads_the_build_file_setting_again)
{
    conn().execute(
        QStringLiteral("UPDATE Build_File.tbcoBuildFileSetting SET isAllowUserVerification = 1"));
    // The opposite of what the table now holds, so finding true after the unlock shows that the
    // value came from the database.
    app::Settings().isAllowUserVerification = false;
    uitest::onNextWindow<frmStandBy>([](frmStandBy &w) {
        // The same user returns here, so the setting is read again even when nobody new takes
        // over.
        answerLogin(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        uitest::click(&w, QStringLiteral("vkCmdOK"));
    });
    app::LockScreen();
    EXPECT_TRUE(app::Settings().isAllowUserVerification);
    EXPECT_EQ(app::State().CurrentUserName, QStringLiteral("ALCANTARA , LIZA"));
}

TEST_F(Lock, covers_every_window_of_the_program_and_cannot_be_minimised)
{
    QWidget main;
    main.setWindowTitle(QStringLiteral("patients"));
    main.setGeometry(40, 40, 700, 500);
    main.show();
    QWidget task;
    // Reaches beyond the main window: main spans x 40 to 740 and y 40 to 540, this one x 300 to
    // 780 and y 200 to 560. A lock the size of main alone would leave a strip at the right and
    // bottom.
    task.setGeometry(300, 200, 480, 360);
    task.show();
    uitest::onNextWindow<frmStandBy>([&](frmStandBy &w) {
        // Nothing of the program shows beside the lock.
        for (const QWidget *win : {&main, &task})
            EXPECT_TRUE(w.frameGeometry().contains(win->frameGeometry()))
                << win->frameGeometry().width();
        EXPECT_EQ(w.frameGeometry(), frmStandBy::coverage());
        // No title bar to minimise it by; a minimise from elsewhere is undone.
        const Qt::WindowFlags flags = w.windowFlags();
        // Two window styles pass: no frame at all, or a customised title bar without the minimise
        // button.
        EXPECT_TRUE((flags & Qt::FramelessWindowHint) ||
                    ((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowMinimizeButtonHint)));
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        w.setWindowState(Qt::WindowMinimized);
        // Lets the state change be delivered and undone before the window is checked.
        uitest::processEvents(20);
        EXPECT_FALSE(w.isMinimized());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.frameGeometry(), frmStandBy::coverage());
        answerLogin(QStringLiteral("ADMIN"), QStringLiteral("admin"));
        uitest::click(&w, QStringLiteral("vkCmdOK"));
    });
    // Only main is handed over; `task` has no parent, so covering it can't come from its belonging
    // to main.
    app::LockScreen(&main);
}
