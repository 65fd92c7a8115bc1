/*
 * Drives the package search and the patient list of app::ListPatients, including the windows they
 * open. A window blocks its caller, so each test first registers what to do in the next window or
 * message and only then makes the call. The outcome is read from the return value and, for
 * packages, from code() and Description(), which keep the last successful choice. Failures of the
 * list are expected as db::DbError with a fixed source.
 */
#include "support/TestDb.h"
#include "support/Widgets.h"

#include "app/classes/ListPatients.h"
#include "app/pickers/frmListPatients.h"
#include "app/pickers/frmSearcher.h"

#include "platform/ui/BoundGrid.h"

#include <QDateEdit>
#include <QLineEdit>

#include <memory>

namespace {

class ListPatientsTest : public DbTest
{
protected:
    // Without other content the package table holds just the rows inserted below, so the number of
    // matches for a search text is known.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        // The object takes a connection string, not the fixture's connection, so the rows inserted
        // through conn() must be visible to whatever it connects to.
        m_list = std::make_unique<app::ListPatients>(database().info().toConnectionString());
        // Two names contain CATARACT, which forces a choice, while the code 4 and the name
        // APPENDECTOMY each lead to a single package.
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedPackage (PackageID, Package) VALUES "
            "(2, 'CATARACT EXTRACTION'), (3, 'CATARACT, BOTH EYES'), (4, 'APPENDECTOMY'), "
            "(25, 'CAESAREAN SECTION')"));
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, AdmissionDate, "
            "DischargeDate) VALUES "
            "('100001', 'SANTOS', 'JOSE', '2012-03-01 08:00:00', '2012-03-05 10:00:00'), "
            "('100002', 'REYES', 'ANA', '2012-03-02 08:00:00', '2012-03-06 10:00:00')"));
    }
    app::ListPatients &list() { return *m_list; }
    std::unique_ptr<app::ListPatients> m_list;
};

} // namespace

TEST_F(ListPatientsTest, one_matching_package_is_taken_without_a_window)
{
    // The count is shared by all windows, so the test compares it with its value before the search
    // and not with zero.
    const int shown = ui::ModalHost::shownCount();
    EXPECT_TRUE(list().SearchPackage(QStringLiteral("4")));
    EXPECT_EQ(list().code(), QStringLiteral("4"));
    EXPECT_EQ(list().Description(), QStringLiteral("APPENDECTOMY"));
    EXPECT_EQ(ui::ModalHost::shownCount(), shown);
}

TEST_F(ListPatientsTest, no_matching_package_says_invalid_and_keeps_the_last_one)
{
    // Leaves package 4 as the last choice, which the failed search must not disturb. The
    // lower-case text also shows that letter case does not matter.
    ASSERT_TRUE(list().SearchPackage(QStringLiteral("appendectomy")));
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("Invalid Code!"), ui::Answer::Ok).icon(ui::Icon::Critical);
    EXPECT_FALSE(list().SearchPackage(QStringLiteral("XYZ")));
    EXPECT_EQ(list().code(), QStringLiteral("4"));
    EXPECT_EQ(list().Description(), QStringLiteral("APPENDECTOMY"));
}

TEST_F(ListPatientsTest, several_packages_open_the_searcher)
{
    uitest::onNextWindow<app::frmSearcher>([](app::frmSearcher &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Type of Package"));
        // Row 0 holds the headings, so two matches make three rows. Row 1 is package 2 and the
        // selected row 2 is package 3.
        ASSERT_EQ(w.grdDispWindow->Rows(), 3);
        EXPECT_EQ(w.grdDispWindow->TextMatrix(1, 1), QStringLiteral("CATARACT EXTRACTION"));
        w.grdDispWindow->setRow(2);
        uitest::click(&w, QStringLiteral("cmdSelect"));
    });
    EXPECT_TRUE(list().SearchPackage(QStringLiteral("CATARACT")));
    EXPECT_EQ(list().code(), QStringLiteral("3"));
    EXPECT_EQ(list().Description(), QStringLiteral("CATARACT, BOTH EYES"));

    // An empty search text opens the searcher as well. Cancelling returns false and leaves package
    // 3 from the search before.
    uitest::onNextWindow<app::frmSearcher>(
        [](app::frmSearcher &w) { uitest::click(&w, QStringLiteral("cmdCancel")); });
    EXPECT_FALSE(list().SearchPackage(QString()));
    EXPECT_EQ(list().code(), QStringLiteral("3"));
}

TEST_F(ListPatientsTest, show_list_returns_the_chosen_member_number_or_nothing)
{
    uitest::onNextWindow<app::frmListPatients>([](app::frmListPatients &w) {
        // The window receives both arguments without the blanks around them.
        EXPECT_EQ(w.txtSearch->text(), QStringLiteral("SAN"));
        EXPECT_EQ(w.ListOptions, QStringLiteral("1"));
        // The fixture's admissions are in March 2012, so the range is set to that month before
        // counting. SAN then leaves SANTOS alone: one heading row and one patient.
        w.dtStart->setDate(QDate(2012, 3, 1));
        w.dtEnd->setDate(QDate(2012, 3, 31));
        ASSERT_EQ(w.flexMSHList->Rows(), 2);
        uitest::click(&w, QStringLiteral("cmdOK"));
    });
    EXPECT_EQ(list().ShowList(QStringLiteral("  SAN "), QStringLiteral(" 1 ")),
              QStringLiteral("100001"));

    uitest::onNextWindow<app::frmListPatients>(
        [](app::frmListPatients &w) { uitest::click(&w, QStringLiteral("cmdCancel")); });
    EXPECT_EQ(list().ShowList(QString(), QString()), QString());
}

TEST_F(ListPatientsTest, show_list_failures_are_raised_again_as_its_own)
{
    // The list reads this table too, so its query fails although the patients are still there.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedPayment"));
    try {
        list().ShowList(QStringLiteral("SAN"), QString());
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("ListMembers.ShowList"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("tbMedPayment"), Qt::CaseInsensitive))
            << e.message().toStdString();
    }
    // Built outside the try block: the constructor must accept an unusable connection string, and
    // the error must come from ShowList.
    app::ListPatients nowhere(QStringLiteral("Backend=none"));
    try {
        nowhere.ShowList(QStringLiteral("SAN"), QString());
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("ListMembers.ShowList"));
    }
}
