#pragma once

#include "app/AppState.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "platform/report/Printing.h"
#include "platform/ui/ModalHost.h"
#include "support/StartedProgram.h"
#include "support/TestDb.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace programtest {

// Opens every window of the program in turn, as the program shows it: the windows the
// dispatch point opens, opened through it, then the ones other windows and the program open,
// then the doctors' pick list. `visit` runs on each while it is shown, with its name; the
// window is closed after it. The program must be started (signed in, rights given) and the
// prompts answered by the caller. Returns the names visited.
QStringList openEveryWindow(const std::function<void(QWidget *window, const QString &name)> &visit);

// The program started for the walk: the administrator signed in, every right given, the
// templates of the source tree.
class EveryWindowTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
        if (HasFatalFailure())
            return;
        app::State().MenuRightFlags.fill(true);
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    }
    void TearDownDb() override
    {
        ui::ModalHost::clearHooks();
        report::setReportsFolder(QString());
        app::State().claims.reset();
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
    }
};

} // namespace programtest
