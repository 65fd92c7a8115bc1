// An entry window whose opening fails on the server: the clerk is told what failed, the window
// never opens and nothing can be saved from what it half loaded.
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/frmEntry.h"

#include "support/StoredRows.h"
#include "support/WriteFaults.h"

#include <QPushButton>

namespace {

using EntryOpeningTest = EntryWindowTest;

TEST_F(EntryOpeningTest, a_failed_opening_is_told_and_leaves_the_window_closed_with_nothing_saved)
{
    const QString id = inPatient();
    storeClaim(id);
    // A computed claim: its opening writes the charge work tables of the claim's user.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET UserID = 'U1' WHERE IDNum = ?"),
                   {id});
    const auto stored = [&] {
        QStringList rows;
        for (const char *table :
             {"tbMedPatient", "tbMedActual", "tbMedDiagnosis", "tbMedDoctors", "tbMedClaimCharges"})
            rows << testdb::storedRows(conn(),
                                       QStringLiteral("SELECT * FROM Benevant.%1 WHERE IDNum = ?")
                                           .arg(QString::fromLatin1(table)),
                                       {id});
        return rows;
    };
    const QStringList before = stored();
    ASSERT_FALSE(before.isEmpty());
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedTempActual"),
                          QStringLiteral("the disk is full"));
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    script.expect(QStringLiteral("the disk is full"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"))
        .icon(ui::Icon::Critical);
    frmEntry w;
    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(script.shownTexts().size(), 1);
    EXPECT_TRUE(
        script.shownTexts().first().contains(QStringLiteral("could not be opened and is closed")))
        << script.shownTexts().first().toStdString();
    EXPECT_TRUE(w.openFailed());
    // Opened as its opener does, it does not show; shown directly, it does not either.
    EXPECT_EQ(w.showModal(), int(QDialog::Rejected));
    w.show();
    EXPECT_FALSE(w.isVisible());
    // Nothing can be saved from it: Save is out of reach and no change marks it dirty.
    auto *save = uitest::find<QPushButton>(&w, QStringLiteral("cmdSave"));
    EXPECT_FALSE(save->isEnabled());
    save->click();
    w.patientFrame.txtDays->setText(QStringLiteral("9"));
    EXPECT_FALSE(w.isDirty());
    EXPECT_FALSE(w.EntrySaved);
    EXPECT_EQ(script.shownTexts().size(), 1) << script.shownTexts().join(u'\n').toStdString();
    EXPECT_EQ(stored(), before);
}

} // namespace
