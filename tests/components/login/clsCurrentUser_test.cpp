#include "support/TestDb.h"

#include "components/login/clsCurrentUser.h"
#include "components/login/frmLogin.h"

#include "demo/DemoAccounts.h"

#include "platform/security/PasswordHash.h"
#include "platform/security/Scrambler.h"

#include "support/Widgets.h"

#include <QLabel>
#include <QLineEdit>

class Login : public DbTest
{
protected:
    void SetUpDb() override
    {
        security::setScramblerSettings({demo::kDemoScrambleKey, demo::kDemoScrambleStart});
        user.setConnectionInfo(database().info());
    }
    QString storedPassword(const QString &id)
    {
        return conn().query(QStringLiteral("SELECT Password FROM Password.tbPasswordMain WHERE EmployeeID = ?"), {id})
            .text(QStringLiteral("Password"));
    }
    clsCurrentUser user;
};

TEST_F(Login, accepts_the_right_password_and_fills_the_user)
{
    EXPECT_EQ(user.Login(QStringLiteral(" admin "), QStringLiteral("admin")), clsCurrentUser::LoginResult::Accepted);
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
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QStringLiteral("Admin")), clsCurrentUser::LoginResult::Refused);
    EXPECT_FALSE(user.Connected());
    EXPECT_EQ(user.Login(QStringLiteral("NOBODY"), QStringLiteral("admin")), clsCurrentUser::LoginResult::Refused);
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QString()), clsCurrentUser::LoginResult::Refused);
    EXPECT_FALSE(user.Have_Rights(QStringLiteral("A")));
    EXPECT_EQ(user.Login(QStringLiteral("CLERK"), QStringLiteral("clerk")), clsCurrentUser::LoginResult::Accepted);
    EXPECT_FALSE(user.Have_Rights(QStringLiteral("A")));
}

TEST_F(Login, legacy_scrambled_account_is_accepted_once_then_stored_as_a_hash)
{
    const QString before = storedPassword(QStringLiteral("LEGACY"));
    ASSERT_FALSE(security::isPasswordHash(before));
    EXPECT_EQ(user.Login(QStringLiteral("LEGACY"), QStringLiteral("wrong")), clsCurrentUser::LoginResult::Refused);
    EXPECT_EQ(storedPassword(QStringLiteral("LEGACY")), before);
    EXPECT_EQ(user.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")), clsCurrentUser::LoginResult::Accepted);
    const QString after = storedPassword(QStringLiteral("LEGACY"));
    EXPECT_TRUE(security::isPasswordHash(after));
    EXPECT_FALSE(after.contains(QStringLiteral("legacy")));
    clsCurrentUser again;
    again.setConnectionInfo(database().info());
    EXPECT_EQ(again.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")), clsCurrentUser::LoginResult::Accepted);
}

TEST_F(Login, legacy_account_is_refused_when_no_scrambler_key_is_configured)
{
    security::setScramblerSettings({});
    EXPECT_EQ(user.Login(QStringLiteral("LEGACY"), QStringLiteral("legacy")), clsCurrentUser::LoginResult::Refused);
}

TEST(LoginNoServer, reports_no_connection_without_connecting)
{
    clsCurrentUser user;
    db::ConnectionInfo info;
    info.sqliteDir = QStringLiteral("/nonexistent/benevant-data");
    user.setConnectionInfo(info);
    EXPECT_EQ(user.Login(QStringLiteral("ADMIN"), QStringLiteral("admin")), clsCurrentUser::LoginResult::NoConnection);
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

TEST_F(Login, cancelled_dialog_leaves_it_unconnected)
{
    uitest::onNextWindow<frmLogin>([](frmLogin &dlg) { uitest::click(&dlg, QStringLiteral("cmdCancel")); });
    user.ShowMain();
    EXPECT_FALSE(user.Connected());
}
