#include "support/TestDb.h"

#include "components/login/AccountVerifier.h"
#include "components/login/clsCurrentUser.h"
#include "components/login/frmLogin.h"

#include "demo/DemoAccounts.h"

#include "platform/security/PasswordHash.h"
#include "platform/security/Scrambler.h"

#include "support/Widgets.h"
#include "support/WriteFaults.h"

#include <QLabel>
#include <QLineEdit>

#include <tuple>

class Login : public DbTest
{
protected:
    void SetUpDb() override
    {
        security::setScramblerSettings({demo::kDemoScrambleKey, demo::kDemoScrambleStart});
        user.setConnectionInfo(database().info());
        user.PasswordDeptCode = QStringLiteral("8"); // as start-up and the lock set it
    }
    QString storedPassword(const QString &id)
    {
        return conn()
            .query(
                QStringLiteral("SELECT Password FROM Password.tbPasswordMain WHERE EmployeeID = ?"),
                {id})
            .text(QStringLiteral("Password"));
    }
    clsCurrentUser user;
};

TEST_F(Login, accepts_the_right_password_and_fills_the_user)
{
    EXPECT_EQ(user.Login(QStringLiteral(" admin "), QStringLiteral("admin")),
              clsCurrentUser::LoginResult::Accepted);
    EXPECT_TRUE(user.Connected());
    EXPECT_EQ(user.EmployeeCode(), QStringLiteral("ADMIN"));
    EXPECT_EQ(user.EmployeeName(), QStringLiteral("LIZA ALCANTARA"));
    EXPECT_EQ(user.Initial(), QStringLiteral("LMA"));
    EXPECT_TRUE(user.Have_Rights(QStringLiteral("A")));
    EXPECT_TRUE(user.CheckUserSettings());
    EXPECT_TRUE(user.ServerPassword().isEmpty());
    ASSERT_NE(user.SQLConnection(), nullptr);
    // The connection string names where the databases are, never the password typed.
    QString cs = user.ConnectionString();
    cs.remove(database().info().sqliteDir);
    EXPECT_FALSE(cs.contains(QStringLiteral("admin"), Qt::CaseInsensitive)) << cs.toStdString();
    EXPECT_FALSE(cs.contains(QStringLiteral("password"), Qt::CaseInsensitive));
}

TEST_F(Login, refuses_a_wrong_password_or_unknown_id)
{
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QStringLiteral("Admin")),
              clsCurrentUser::LoginResult::Refused);
    EXPECT_FALSE(user.Connected());
    EXPECT_EQ(user.Login(QStringLiteral("NOBODY"), QStringLiteral("admin")),
              clsCurrentUser::LoginResult::Refused);
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QString()), clsCurrentUser::LoginResult::Refused);
    EXPECT_FALSE(user.Have_Rights(QStringLiteral("A")));
    EXPECT_EQ(user.Login(QStringLiteral("CLERK"), QStringLiteral("clerk")),
              clsCurrentUser::LoginResult::Accepted);
    EXPECT_FALSE(user.Have_Rights(QStringLiteral("A")));
}

TEST_F(Login, legacy_scrambled_account_is_accepted_once_then_stored_as_a_hash)
{
    const QString before = storedPassword(QStringLiteral("LEGACY"));
    ASSERT_FALSE(security::isPasswordHash(before));
    EXPECT_EQ(user.Login(QStringLiteral("LEGACY"), QStringLiteral("wrong")),
              clsCurrentUser::LoginResult::Refused);
    EXPECT_EQ(storedPassword(QStringLiteral("LEGACY")), before);
    EXPECT_EQ(user.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")),
              clsCurrentUser::LoginResult::Accepted);
    const QString after = storedPassword(QStringLiteral("LEGACY"));
    EXPECT_TRUE(security::isPasswordHash(after));
    EXPECT_FALSE(after.contains(QStringLiteral("legacy")));
    clsCurrentUser again;
    again.setConnectionInfo(database().info());
    EXPECT_EQ(again.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")),
              clsCurrentUser::LoginResult::Accepted);
}

TEST_F(Login, a_legacy_account_whose_restore_fails_still_logs_in_and_is_restored_next_time)
{
    const QString before = storedPassword(QStringLiteral("LEGACY"));
    testdb::refusePasswordUpdates(conn());
    {
        uitest::MessageLog log;
        EXPECT_EQ(user.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")),
                  clsCurrentUser::LoginResult::Accepted);
        EXPECT_TRUE(user.Connected());
        EXPECT_EQ(user.EmployeeCode(), QStringLiteral("LEGACY"));
        EXPECT_EQ(storedPassword(QStringLiteral("LEGACY")), before);
        const QStringList lines = log.warnings(QStringLiteral("benevant.login"));
        ASSERT_EQ(lines.size(), 1);
        // Says which account and why, for whoever reads the log; nothing of the password,
        // the new hash or the older stored value.
        EXPECT_TRUE(lines[0].contains(QStringLiteral("LEGACY"))) << lines[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("refused"))) << lines[0].toStdString();
        uitest::expectNoSecret(log.warnings(), {QStringLiteral("legacy"), before});
        // A wrong password writes nothing, so it logs nothing either.
        clsCurrentUser other;
        other.setConnectionInfo(database().info());
        other.PasswordDeptCode = QStringLiteral("8");
        EXPECT_EQ(other.Login(QStringLiteral("LEGACY"), QStringLiteral("wrong")),
                  clsCurrentUser::LoginResult::Refused);
        EXPECT_EQ(log.warnings(QStringLiteral("benevant.login")).size(), 1);
    }
    testdb::allowPasswordUpdates(conn());
    clsCurrentUser next;
    next.setConnectionInfo(database().info());
    next.PasswordDeptCode = QStringLiteral("8");
    EXPECT_EQ(next.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")),
              clsCurrentUser::LoginResult::Accepted);
    EXPECT_TRUE(security::verifyPassword(storedPassword(QStringLiteral("LEGACY")),
                                         QStringLiteral("legacy")));
}

// README.md's accounts: BHEAD is the billing head of department 46, the others are of the
// claims desk's department 8.
TEST_F(Login, admits_only_accounts_of_the_programs_department)
{
    // clang-format off
    const QList<std::tuple<QString, QString, bool>> accounts = {
        {QStringLiteral("ADMIN"), QStringLiteral("admin"), true},
        {QStringLiteral("SUPER"), QStringLiteral("super"), true},
        {QStringLiteral("CLERK"), QStringLiteral("clerk"), true},
        {QStringLiteral("LEGACY"), QStringLiteral("legacy"), true},
        {QStringLiteral("BHEAD"), QStringLiteral("head"), false},
    };
    // clang-format on
    for (const auto &[id, password, admitted] : accounts) {
        SCOPED_TRACE(id.toStdString());
        clsCurrentUser one;
        one.setConnectionInfo(database().info());
        one.PasswordDeptCode = QStringLiteral("8");
        EXPECT_EQ(one.Login(id, password), admitted ? clsCurrentUser::LoginResult::Accepted
                                                    : clsCurrentUser::LoginResult::Refused);
        EXPECT_EQ(one.Connected(), admitted);
    }
    user.PasswordDeptCode = QStringLiteral(" 46 ");
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QStringLiteral("admin")),
              clsCurrentUser::LoginResult::Refused);
    EXPECT_EQ(user.Login(QStringLiteral("BHEAD"), QStringLiteral("head")),
              clsCurrentUser::LoginResult::Accepted);
    // A direct sign-in with no department named (tests, tools): any department.
    clsCurrentUser direct;
    direct.setConnectionInfo(database().info());
    EXPECT_EQ(direct.Login(QStringLiteral("BHEAD"), QStringLiteral("head")),
              clsCurrentUser::LoginResult::Accepted);
}

TEST_F(Login, dialog_admits_no_one_without_a_department)
{
    user.PasswordDeptCode = QStringLiteral("  ");
    QString shownMessage;
    uitest::onNextWindow<frmLogin>([&](frmLogin &dlg) {
        uitest::type(&dlg, QStringLiteral("txtUserID"), QStringLiteral("ADMIN"));
        uitest::type(&dlg, QStringLiteral("txtPassword"), QStringLiteral("admin"));
        uitest::click(&dlg, QStringLiteral("cmdOK"));
        shownMessage = uitest::text(&dlg, QStringLiteral("lblMessage"));
        uitest::click(&dlg, QStringLiteral("cmdCancel"));
    });
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
    EXPECT_TRUE(shownMessage.contains(QStringLiteral("department"))) << shownMessage.toStdString();
}

TEST_F(Login, legacy_account_is_refused_when_no_scrambler_key_is_configured)
{
    security::setScramblerSettings({});
    EXPECT_EQ(user.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")),
              clsCurrentUser::LoginResult::Refused);
}

TEST(LoginNoServer, reports_no_connection_without_connecting)
{
    clsCurrentUser user;
    db::ConnectionInfo info;
    info.sqliteDir = QStringLiteral("/nonexistent/benevant-data");
    user.setConnectionInfo(info);
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QStringLiteral("admin")),
              clsCurrentUser::LoginResult::NoConnection);
    EXPECT_FALSE(user.Connected());
    EXPECT_FALSE(user.LastConnectionError().isEmpty());
}

// Drives the real dialog: a wrong password shows a message that names neither field, the
// password box is emptied, then the right one closes the dialog connected.
TEST_F(Login, dialog_refuses_then_accepts)
{
    QString shownMessage;
    uitest::onNextWindow<frmLogin>([&](frmLogin &dlg) {
        uitest::type(&dlg, QStringLiteral("txtUserID"), QStringLiteral("CLERK"));
        uitest::type(&dlg, QStringLiteral("txtPassword"), QStringLiteral("nope"));
        uitest::click(&dlg, QStringLiteral("cmdOK"));
        shownMessage = uitest::text(&dlg, QStringLiteral("lblMessage"));
        EXPECT_TRUE(uitest::text(&dlg, QStringLiteral("txtPassword")).isEmpty());
        uitest::type(&dlg, QStringLiteral("txtPassword"), QStringLiteral("clerk"));
        uitest::click(&dlg, QStringLiteral("cmdOK"));
    });
    user.ShowMain();
    EXPECT_TRUE(shownMessage.startsWith(QStringLiteral("Login failed")));
    EXPECT_FALSE(shownMessage.contains(QStringLiteral("nope")));
    EXPECT_TRUE(user.Connected());
}

// The server would read an ID only up to a NUL: "ADMIN" + NUL must not be ADMIN.
TEST_F(Login, an_id_holding_a_nul_is_refused_everywhere_and_writes_nothing)
{
    const auto withNul = [](const char *id) { return QString::fromLatin1(id) + QChar(u'\0'); };
    QString shownMessage;
    uitest::onNextWindow<frmLogin>([&](frmLogin &dlg) {
        dlg.findChild<QLineEdit *>(QStringLiteral("txtUserID"))->setText(withNul("ADMIN"));
        uitest::type(&dlg, QStringLiteral("txtPassword"), QStringLiteral("admin"));
        uitest::click(&dlg, QStringLiteral("cmdOK"));
        shownMessage = uitest::text(&dlg, QStringLiteral("lblMessage"));
        uitest::click(&dlg, QStringLiteral("cmdCancel"));
    });
    user.ShowMain();
    EXPECT_EQ(shownMessage,
              QStringLiteral("Login failed: the employee ID or password is not correct."));
    EXPECT_FALSE(user.Connected());
    EXPECT_TRUE(user.EmployeeCode().isEmpty());

    // A legacy account would be re-stored as a hash on acceptance: it is not touched.
    const QString before = storedPassword(QStringLiteral("LEGACY"));
    EXPECT_EQ(user.Login(withNul("LEGACY"), QStringLiteral("legacy")),
              clsCurrentUser::LoginResult::Refused);
    EXPECT_EQ(storedPassword(QStringLiteral("LEGACY")), before);
    login::AccountRule desk;
    desk.departments = {QStringLiteral("8")};
    EXPECT_EQ(login::verifyAccount(conn(), withNul("ADMIN"), QStringLiteral("admin"), desk),
              std::nullopt);
    EXPECT_EQ(login::verifyAccount(conn(), QStringLiteral("ADMIN"), QStringLiteral("admin"), desk),
              QStringLiteral("ADMIN"));
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QStringLiteral("admin")),
              clsCurrentUser::LoginResult::Accepted);
}

TEST_F(Login, cancelled_dialog_leaves_it_unconnected)
{
    uitest::onNextWindow<frmLogin>(
        [](frmLogin &dlg) { uitest::click(&dlg, QStringLiteral("cmdCancel")); });
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
}
