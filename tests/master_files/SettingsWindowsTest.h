#pragma once

// The hospital settings and master-file windows on the demo hospital: the clerk logged in,
// the claims component connected, the supervisor sign-in replaced by a recorder, the report
// viewer by one that records what it was asked for, and the message boxes scripted.

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/Widgets.h"
#include "support/WindowRequests.h"

#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"

#include <QDate>
#include <QStringList>
#include <QVariantMap>

class SettingsWindowsTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        app::State().TransactionValidated = true;
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns << r.property(QStringLiteral("Remarks")).toString();
                app::State().TransactionValidated = signInSucceeds;
                return app::WindowResult{true, {}};
            });
        uitest::recordRequests(QStringLiteral("frmView"), reports);
    }

    void TearDownDb() override
    {
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmTransaction_UserValidation"));
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        app::AppState &s = app::State();
        s.claims.reset();
        s.login.reset();
        s.TransactionValidated = false;
        app::Settings() = m_settings;
    }

    QVariant one(const QString &sql, const db::Params &p = {})
    {
        const db::ResultSet rs = conn().query(sql, p);
        return rs.isEmpty() ? QVariant() : rs.at(0, 0);
    }
    int count(const QString &sql, const db::Params &p = {}) { return one(sql, p).toInt(); }

    // The texts of a grid column, data rows only.
    static QStringList column(ui::BoundGrid *g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, col);
        return out;
    }

    // Opens a window offscreen and lets its load run.
    template <typename W> void open(W &w)
    {
        w.show();
        uitest::processEvents();
    }

    bool signInSucceeds = true;
    QStringList signIns;
    QList<QVariantMap> reports;

private:
    app::HospitalSettings m_settings;
};
