/*
 * Prepares and cleans up the program state that the statistics tests share, and gives them helpers
 * to read grids and saved report rows. Set-up copies the settings, starts the program, then swaps
 * two window openers for lambdas that note each request in the fixture's own lists. Tear-down puts
 * the openers and settings back, which matters because both live outside the fixture and would
 * carry over into the next test. Tests steer the sign-in through signInSucceeds and read signIns
 * and viewers afterwards.
 */
#pragma once

// The monthly statistics windows on the demo hospital (three months of stays, September to
// November 2026, October's report saved): the clerk logged in, the supervisor sign-in and
// the report viewer replaced by recorders.

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/Widgets.h"

#include "platform/db/DateText.h"
#include "platform/ui/GridEntry.h"

#include <QDate>
#include <QStringList>

#include <vector>

class StatisticsTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        // Taken before anything else runs, so that tests may change the settings freely and
        // tear-down can restore them.
        m_settings = app::Settings();
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // A fatal check inside startProgram ends only that function, so its failure has to be
        // tested here. Leaving now keeps m_saved empty, and tear-down then touches no opener.
        if (HasFatalFailure())
            return;
        app::State().TransactionValidated = true;
        // The current openers must be read before the registrations below replace them.
        for (const char *name : {"frmTransaction_UserValidation", "frmView"})
            m_saved.emplace_back(QString::fromLatin1(name),
                                 app::WindowDispatch::opener(QString::fromLatin1(name)));
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns << r.property(QStringLiteral("Remarks")).toString();
                // The outcome of the sign-in travels through the shared state; the returned result
                // says "opened" whether the sign-in was accepted or refused.
                app::State().TransactionValidated = signInSucceeds;
                return app::WindowResult{true, {}};
            });
        app::WindowDispatch::registerOpener(QStringLiteral("frmView"),
                                            [this](const app::WindowRequest &r) {
                                                viewers.push_back(r);
                                                return app::WindowResult{true, {}};
                                            });
    }

    void TearDownDb() override
    {
        for (const auto &[name, opener] : m_saved) {
            // A name that had no opener before the test is removed again. Leaving the lambda
            // registered would keep a pointer to a fixture that no longer exists.
            if (opener)
                app::WindowDispatch::registerOpener(name, opener);
            else
                app::WindowDispatch::unregisterOpener(name);
        }
        app::AppState &s = app::State();
        s.claims.reset();
        s.login.reset();
        s.TransactionValidated = false;
        app::Settings() = m_settings;
    }

    ui::GridEntry *grid(QWidget &w, const char *name)
    {
        return uitest::find<ui::GridEntry>(&w, QString::fromLatin1(name));
    }
    // Columns 1 to 3 of a grid row, joined by "|".
    static QString row(ui::GridEntry *g, int r)
    {
        return g->TextMatrix(r, 1) + QLatin1Char('|') + g->TextMatrix(r, 2) + QLatin1Char('|') +
               g->TextMatrix(r, 3);
    }
    // The saved rows of a period: "A1|text|nhip|nonnhip", in section and row order.
    QStringList savedRows(const QDate &start, const QDate &end)
    {
        // Both dates must match exactly, at midnight. A null count would read as empty text, a
        // stored zero as "0".
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT TransType, RowNo, Description, NHIP, NONNHIP FROM "
                           "Benevant.tbMedStatisticsReport "
                           "WHERE StartDate = ? AND EndDate = ? ORDER BY TransType, RowNo"),
            {QDateTime(start, QTime(0, 0)), QDateTime(end, QTime(0, 0))});
        QStringList out;
        for (const auto &r : rs.rows())
            out << r[0].toString() + r[1].toString() + QLatin1Char('|') + r[2].toString() +
                       QLatin1Char('|') + r[3].toString() + QLatin1Char('|') + r[4].toString();
        return out;
    }
    // Inserts straight into the table and not through the save's procedure, so a test can plant
    // rows the report itself does not write, such as a letter X or a sixth row of E.
    void store(const QDate &start, const QDate &end, const QString &letter, int rowNo,
               const QString &text, int nhip, int others)
    {
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedStatisticsReport "
                           "(StartDate, EndDate, TransType, RowNo, Description, NHIP, NONNHIP) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {QDateTime(start, QTime(0, 0)), QDateTime(end, QTime(0, 0)), letter, rowNo, text, nhip,
             others});
    }

    const QDate octFirst = QDate(2026, 10, 1), octLast = QDate(2026, 10, 31);
    QStringList signIns;
    // Read at the moment of each sign-in, so a test can refuse one and accept the next.
    bool signInSucceeds = true;
    std::vector<app::WindowRequest> viewers;

private:
    app::HospitalSettings m_settings;
    std::vector<std::pair<QString, app::WindowOpener>> m_saved;
};
