// A computation window whose opening fails on the server (it writes the charge work tables as it
// opens): the clerk is told what failed and the window closes before anything can reach it.
#include "ComputationWindowTest.h"
#include "FirstGenWindowTest.h"
#include "support/StoredRows.h"
#include "support/WriteFaults.h"

namespace {

using ComputationOpeningTest = ComputationWindowTest;

TEST_F(ComputationOpeningTest, a_failed_opening_is_told_and_closes_the_window_with_nothing_saved)
{
    const QString id = newAdmission();
    const auto stored = [&] {
        QStringList rows;
        for (const char *table : {"tbMedActual", "tbMedComputedLog", "tbMedActualDoctor"})
            rows << testdb::storedRows(conn(),
                                       QStringLiteral("SELECT * FROM Benevant.%1 WHERE IDNum = ?")
                                           .arg(QString::fromLatin1(table)),
                                       {id});
        return rows;
    };
    const QStringList before = stored();
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedTempActual"),
                          QStringLiteral("the disk is full"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("the disk is full"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"))
        .icon(ui::Icon::Critical);
    bool reached = false;
    bool shown = true;
    const app::WindowResult result = open(id, [&](frmMedComputationACR &w) {
        reached = true;
        shown = w.isVisible();
        EXPECT_TRUE(w.openFailed());
        EXPECT_FALSE(w.cmdSave->isEnabled());
    });
    // The window closed before anything queued for it (the test's action) could reach it.
    EXPECT_FALSE(reached && shown);
    EXPECT_FALSE(result.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(script.shownTexts().size(), 1) << script.shownTexts().join(u'\n').toStdString();
    EXPECT_TRUE(
        script.shownTexts().first().contains(QStringLiteral("could not be opened and is closed")));
    EXPECT_EQ(stored(), before);
}

// Every computation window sums the bill into the charge work table as it opens: with that
// write refused, each tells what failed and stays closed, and nothing of the claim is stored.
TEST_F(FirstGenTest, every_computation_window_whose_opening_fails_stays_closed)
{
    const struct
    {
        const char *window;
        bool outPatient;
    } cases[] = {{"frmMedComputationACR", false}, {"frmMedComputationOPACR", true},
                 {"frmMedComputation", false},    {"frmMedComputationOP", true},
                 {"frmMedComputationNew", false}, {"frmMedComputationOPNew", true}};
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedTempActual"),
                          QStringLiteral("the disk is full"));
    int skip = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        const QString id = c.outPatient ? outPatient(skip) : inPatient(skip);
        ++skip;
        const auto stored = [&] {
            QStringList rows;
            for (const char *table : {"tbMedActual", "tbMedComputedLog", "tbMedActualDoctor"})
                rows << testdb::storedRows(
                    conn(),
                    QStringLiteral("SELECT * FROM Benevant.%1 WHERE IDNum = ?")
                        .arg(QString::fromLatin1(table)),
                    {id});
            return rows;
        };
        const QStringList before = stored();
        uitest::PromptScript script;
        script.expect(QStringLiteral("the disk is full"), ui::Answer::Ok)
            .containing()
            .title(QStringLiteral("Error"))
            .icon(ui::Icon::Critical);
        bool usable = false;
        const app::WindowResult result =
            openWindow<ui::TaskWindow>(QString::fromLatin1(c.window), id, [&](ui::TaskWindow &w) {
                usable = w.isVisible() && !w.openFailed();
            });
        EXPECT_FALSE(usable);
        EXPECT_FALSE(result.flag(QStringLiteral("SavedEntry")));
        EXPECT_EQ(script.pending(), 0);
        const QStringList shown = script.shownTexts();
        ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.first().contains(QStringLiteral("could not be opened and is closed")));
        EXPECT_EQ(stored(), before);
    }
}

} // namespace
