// The "User Setting" command by client code: four hospitals ask the billing head's password
// first, every other one checks the clerk's own rights.
#include "main_window/frmBenevant.h"

#include "admin/frmPassword.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAction>

#include <memory>

namespace {

class UserSettingCommand : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        app::State().MenuRightFlags.fill(true);
        m_client = app::Settings().ClientName;
    }
    void TearDownDb() override
    {
        app::Settings().ClientName = m_client;
        m_window.reset();
        app::State().claims.reset();
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
    }
    frmBenevant &window()
    {
        if (!m_window) {
            m_window = std::make_unique<frmBenevant>();
            m_window->show();
        }
        return *m_window;
    }

    std::unique_ptr<frmBenevant> m_window;
    QString m_client;
};

} // namespace

TEST_F(UserSettingCommand, the_billing_head_password_or_the_clerks_rights_by_client)
{
    // The demo clerk has no user-settings right, so the rights path refuses with its own
    // message; the password path refuses a closed password window with the other.
    ASSERT_TRUE(app::State().login);
    ASSERT_FALSE(app::State().login->CheckUserSettings() &&
                 app::State().login->Have_Rights(QStringLiteral("A")));
    struct Row
    {
        const char *client;
        bool billingHead;
    };
    const Row rows[] = {
        {"WYQ", true},  {"VTLORB", true},  {"TQWN", true},  {"ZVEO", true},  {"QRV", false},
        {"XPB", false}, {"FYRADE", false}, {"KZV", false},  {"YJU", false},  {"GOTRA", false},
        {"UVQ", false}, {"ZXOT", false},   {"RWYF", false}, {"JOQA", false}, {"EXBNT", false},
        {"KWO", false}, {"QX", false},     {"OQRV", false}, {"ZUKE", false}, {"YBAV", false},
        {"wyq", false}, {"ZVEO ", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.client);
        app::Settings().ClientName = QString::fromLatin1(r.client);
        uitest::PromptScript script;
        if (r.billingHead) {
            uitest::onNextWindow<frmPassword>([](frmPassword &w) { w.close(); });
            script.expect(QStringLiteral("Access Denied"), ui::Answer::Ok)
                .title(QStringLiteral("Message"));
        } else {
            script.expect(QStringLiteral("Access Denied!"), ui::Answer::Ok)
                .title(QStringLiteral("Message"));
        }
        window().menuAction(QStringLiteral("mnuUserSetting"))->trigger();
    }
}
