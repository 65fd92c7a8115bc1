#include "TransmittalWindowTest.h"

#include "transmittal/frmTransmittalByBatch.h"

#include "platform/ui/BoundGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>

using transmittal::frmTransmittalByBatch;

class BatchWindow : public TransmittalWindowTest
{
protected:
    void SetUpDb() override
    {
        TransmittalWindowTest::SetUpDb();
        app::Settings().isAllowNewTransmital = true;
        app::State().ServerDate = QDateTime(demoDay(), QTime(9, 0));
    }
    ui::BoundGrid *grid(frmTransmittalByBatch &w, const char *name)
    {
        return uitest::find<ui::BoundGrid>(&w, QString::fromLatin1(name));
    }
    QStringList column(ui::BoundGrid *g, int c)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, c);
        return out;
    }
    // Opens on the demo day with its member type chosen, as the clerk does.
    void open(frmTransmittalByBatch &w)
    {
        w.show();
        auto *type = uitest::find<QComboBox>(&w, QStringLiteral("cmbType"));
        uitest::choose(&w, QStringLiteral("cmbType"), type->itemText(demoType().toInt() - 1));
    }
    QStringList numbered(const QString &number)
    {
        return TransmittalWindowTest::column(
            QStringLiteral(
                "SELECT IDNum FROM Benevant.tbMedPatient WHERE TransmittalNum = ? ORDER BY IDNum"),
            {number});
    }
};

// The day's batches, the claims of the ticked one, and the claims still without a number on
// the allocation tab.
TEST_F(BatchWindow, lists_the_batches_of_the_day_and_the_claims_of_the_ticked_one)
{
    frmTransmittalByBatch w;
    open(w);
    EXPECT_EQ(w.windowTitle(), "Transmittal by Batch");
    EXPECT_EQ(column(grid(w, "grdBatch"), 1), (QStringList{"", "0012"}));
    EXPECT_EQ(column(grid(w, "grdBatch2"), 1), (QStringList{"", "0012"}));
    EXPECT_EQ(grid(w, "grdBatch")->TextMatrix(1, 2), "1"); // the first batch ticked
    EXPECT_EQ(column(grid(w, "grdTransmittalList"), 1).size(), 1);

    grid(w, "grdBatch")->setRow(2);
    Q_EMIT grid(w, "grdBatch")->Click(2, 1);
    EXPECT_EQ(grid(w, "grdBatch")->TextMatrix(1, 2), "0");
    EXPECT_EQ(grid(w, "grdBatch")->TextMatrix(2, 2), "1");
    QStringList listed = column(grid(w, "grdTransmittalList"), 1);
    listed.sort();
    EXPECT_EQ(listed, numbered(QStringLiteral("0012")));
    EXPECT_EQ(w.currentBatch(), "0012");

    auto *tabs = uitest::find<QTabWidget>(&w, QStringLiteral("tabTransmittal"));
    EXPECT_TRUE(tabs->isTabEnabled(1));
    EXPECT_EQ(column(grid(w, "grdTransmittalList2"), 6), QStringList{"0"});
}

// The allocation gives the ticked batch's number to the ticked claims, nothing without a
// ticked batch; the submission date is saved for every claim of the numbered batch only.
TEST_F(BatchWindow, allocates_a_number_and_saves_the_submission_date)
{
    frmTransmittalByBatch w;
    open(w);
    ui::BoundGrid *list2 = grid(w, "grdTransmittalList2");
    const QString claim = list2->TextMatrix(1, 1);
    ASSERT_FALSE(claim.isEmpty());
    Q_EMIT list2->Click(1, 1);
    {
        uitest::PromptScript script;
        script.expect(
            QStringLiteral("Tick the batch number the claims are to take, then click UPDATE."),
            ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdUpdate"));
    }
    EXPECT_EQ(numbered(QStringLiteral("0012")).contains(claim), false);
    Q_EMIT grid(w, "grdBatch2")->Click(2, 1);
    EXPECT_EQ(grid(w, "grdBatch2")->TextMatrix(2, 2), "1");
    uitest::click(&w, QStringLiteral("cmdUpdate"));
    EXPECT_TRUE(numbered(QStringLiteral("0012")).contains(claim));
    EXPECT_FALSE(uitest::find<QTabWidget>(&w, QStringLiteral("tabTransmittal"))->isTabEnabled(1));
    EXPECT_EQ(w.currentBatch(), "0012");
    EXPECT_TRUE(column(grid(w, "grdTransmittalList"), 1).contains(claim));

    uitest::find<QTabWidget>(&w, QStringLiteral("tabTransmittal"))->setCurrentIndex(0);
    uitest::click(&w, QStringLiteral("chkSubmitDate"));
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dtSubmitDate"))->date(),
              QDate(1900, 1, 1));
    uitest::find<QDateEdit>(&w, QStringLiteral("dtSubmitDate"))->setDate(QDate(2026, 11, 26));
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Submission Date Successfully Save.."), ui::Answer::Ok)
            .icon(ui::Icon::Information);
        uitest::click(&w, QStringLiteral("cmdSaveSubmit"));
    }
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE TransmittalNum = '0012' AND "
                  "SubmissionDate IS NULL")),
              0);

    // The claims without a number have no submission date to save.
    Q_EMIT grid(w, "grdBatch")->Click(1, 1);
    ASSERT_EQ(w.currentBatch(), "");
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("have no submission date"), ui::Answer::Ok).containing();
        uitest::click(&w, QStringLiteral("cmdSaveSubmit"));
    }
    EXPECT_EQ(
        count(QStringLiteral(
            "SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE COALESCE(TransmittalNum, '') = '' "
            "AND SubmissionDate IS NOT NULL")),
        0);
}

// The reprint records every listed claim, shows the letter of exactly those claims under the
// batch's number, and tags nothing; an exclusion asks, then untags the claim.
TEST_F(BatchWindow, reprints_the_batch_letter_and_excludes_a_claim)
{
    frmTransmittalByBatch w;
    open(w);
    Q_EMIT grid(w, "grdBatch")->Click(2, 1);
    const QStringList listed = column(grid(w, "grdTransmittalList"), 1);
    ASSERT_EQ(listed.size(), 2);
    uitest::click(&w, QStringLiteral("optAll(0)"));
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].properties.value("TransmittalNum").toString(), "0012");
    EXPECT_EQ(letters[0].properties.value("StartCount").toString(), "2");
    EXPECT_EQ(letters[0].properties.value("PatientType").toString(), "1");
    EXPECT_EQ(letters[0].properties.value("DateSigned").toString(), db::date::toMdy(demoDay()));
    EXPECT_EQ(letters[0].lines, listed);
    EXPECT_EQ(
        count(QStringLiteral(
            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalReprint WHERE EmployeeCode = 'CLERK'")),
        2);
    EXPECT_EQ(
        count(QStringLiteral(
            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalLetter WHERE EmployeeCode = 'CLERK'")),
        0);

    // Exclusion: nothing while the hospital does not allow it; else asked, then untagged.
    Q_EMIT grid(w, "grdTransmittalList")->Click(2, 1);
    EXPECT_EQ(numbered(QStringLiteral("0012")).size(), 2);
    app::Settings().IsAllowDeleteTransmittal = true;
    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("Are you sure you want to exclude this patient?"),
                    ui::Answer::No)
            .title("WARNING");
        Q_EMIT grid(w, "grdTransmittalList")->Click(2, 1);
    }
    EXPECT_EQ(grid(w, "grdTransmittalList")->TextMatrix(2, 6), "1");
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure you want to exclude this patient?"),
                      ui::Answer::Yes);
        Q_EMIT grid(w, "grdTransmittalList")->Click(2, 1);
    }
    EXPECT_EQ(one(QStringLiteral("SELECT COALESCE(CAST(TransDate AS VARCHAR(30)), '') FROM "
                                 "Benevant.tbMedPatient WHERE IDNum = ?"),
                  {listed[1]}),
              "");
    EXPECT_EQ(grid(w, "grdTransmittalList")->Rows(), 2);
}

// Without the new batch list the window lists the numbered batches of the day and member type
// the clerk chose (no fixed date, no fixed first type), by package under "&Package".
TEST_F(BatchWindow, the_older_batch_list_follows_the_chosen_day_and_type)
{
    app::Settings().isAllowNewTransmital = false;
    frmTransmittalByBatch w;
    w.show();
    uitest::click(&w, QStringLiteral("optAll(0)"));
    auto *type = uitest::find<QComboBox>(&w, QStringLiteral("cmbType"));
    uitest::choose(&w, QStringLiteral("cmbType"), type->itemText(demoType().toInt() - 1));
    EXPECT_EQ(column(grid(w, "grdBatch"), 1), QStringList{"0012"});
    // The allocation list asks for the same day and type.
    EXPECT_TRUE(uitest::find<QTabWidget>(&w, QStringLiteral("tabTransmittal"))->isTabEnabled(1));
    EXPECT_EQ(column(grid(w, "grdTransmittalList2"), 1),
              TransmittalWindowTest::column(
                  QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE TransDate = ? "
                                 "AND COALESCE(TransmittalNum, '') = '' ORDER BY IDNum"),
                  {QDateTime(demoDay(), QTime(0, 0))}));
}
