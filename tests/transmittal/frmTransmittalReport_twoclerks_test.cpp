// The transmittal window when another workstation transmitted its batch meanwhile.
#include "TransmittalReportWindowTest.h"
#include "transmittal/TransmittalDb.h"
#include "transmittal/TransmittalTestRows.h"

#include "support/Prompts.h"
#include "support/StoredRows.h"

namespace {

using TransmittalTwoClerks = TransmittalWindow;

TEST_F(TransmittalTwoClerks, a_batch_transmitted_meanwhile_elsewhere_is_not_tagged_again)
{
    const QString id = freeClaim();
    ASSERT_FALSE(id.isEmpty());
    frmTransmittalReport w;
    w.show();
    chooseType(w, demoType());
    openEntry(w);
    add(w, id);
    const QStringList batch = listed(w);
    ASSERT_TRUE(batch.contains(id));
    ASSERT_EQ(w.BatchState, "NEW");

    // The other clerk generates the same staged claims first, on a connection of its own.
    {
        auto other = database().connect();
        transmittal::GenerationPlan p = transmittalrows::plan(batch, QStringLiteral("ADMIN"));
        p.date = QDate::currentDate();
        p.drawNumber = true;
        p.newBatch = true;
        ASSERT_TRUE(transmittal::TransmittalDb(*other).generate(p).taken.isEmpty());
    }
    const auto stored = [&] {
        QStringList rows;
        for (const QString &c : batch)
            rows << testdb::storedRows(
                conn(),
                QStringLiteral(
                    "SELECT IDNum, TransmittalNum, TransDate, TransBatch, BatchType, "
                    "TransUserID, IndexNumber FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {c});
        rows << testdb::storedRows(
            conn(), QStringLiteral("SELECT IDNum, EmployeeCode FROM Benevant.tbMedTransmittalLog "
                                   "ORDER BY IDNum, EmployeeCode"));
        rows << testdb::storedRows(conn(),
                                   QStringLiteral("SELECT * FROM Benevant.tbMedIndexNumber"));
        rows << testdb::storedRows(
            conn(),
            QStringLiteral("SELECT EmployeeCode, IDNum FROM Benevant.tbMedTransmittalLetter "
                           "ORDER BY EmployeeCode, LineNo"));
        return rows;
    };
    const QStringList before = stored();

    uitest::PromptScript script;
    script
        .expect(QStringLiteral("Another workstation has transmitted these claims meanwhile; "
                               "nothing was generated:"),
                ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("MESSAGE"));
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    EXPECT_EQ(script.pending(), 0);
    ASSERT_EQ(script.shownTexts().size(), 1);
    for (const QString &c : batch)
        EXPECT_TRUE(script.shownTexts().first().contains(c)) << c.toStdString();
    EXPECT_TRUE(letters.empty());
    EXPECT_EQ(stored(), before);
    // The list shows what is still staged: none of them.
    for (const QString &c : batch)
        EXPECT_FALSE(listed(w).contains(c)) << c.toStdString();
}

} // namespace
