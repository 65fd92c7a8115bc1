/*
 * Drives the patient search window with four small admissions, then with more admissions than one
 * page holds. A test opens the window with a search text, changes the text, the field or the
 * patient type, and compares the admission numbers in the grid with the ones expected. A double
 * click is the way a choice leaves the window: it writes two numbers to the application's shared
 * state and enables a button that the fixture owns. That state outlives a test, so the fixture
 * fills it before each one and clears it afterwards.
 */
#include "PickerTest.h"

#include "app/AppState.h"
#include "app/pickers/frmSearch.h"

#include "platform/db/RowFault.h"
#include "platform/ui/ListPager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace {

class SearchWindow : public PickerTest
{
protected:
    void SetUpDb() override
    {
        PickerTest::SetUpDb();
        // A fatal failure in the base set-up returns only from that function, so it is checked
        // here before the database is used.
        if (HasFatalFailure())
            return;
        patient(QStringLiteral("300001"), QStringLiteral("SANTOS"), QStringLiteral("JOSE"));
        patient(QStringLiteral("300002"), QStringLiteral("O'NEIL"), QStringLiteral("MARK"));
        patient(QStringLiteral("300003"), QStringLiteral("REYES"), QStringLiteral("ANA"));
        // SANTOS has an in-patient and an out-patient admission, O'NEIL only an in-patient one and
        // REYES only an out-patient one. Each patient type therefore gives a different list.
        admission(QStringLiteral("tbPatient"), QStringLiteral("100001"), QStringLiteral("300001"),
                  {2012, 1, 2}, {2012, 1, 5});
        admission(QStringLiteral("tbPatient"), QStringLiteral("100002"), QStringLiteral("300002"),
                  {2012, 2, 2}, {2012, 2, 5});
        admission(QStringLiteral("tbOutPatient"), QStringLiteral("500001B"),
                  QStringLiteral("300001"), {2012, 3, 2}, {2012, 3, 2});
        admission(QStringLiteral("tbOutPatient"), QStringLiteral("500002B"),
                  QStringLiteral("300003"), {2012, 4, 2}, {2012, 4, 2});
        // Marker values: a test that expects no choice checks that both are still KEPT, which an
        // empty value could not show.
        app::State().Form1IDNum = QStringLiteral("KEPT");
        app::State().Form1LookupNum = QStringLiteral("KEPT");
        w.setConnection(&conn());
        w.setCheckMDRButton(&cmdCheckMDR);
        cmdCheckMDR.setEnabled(false);
    }
    void TearDownDb() override
    {
        app::State().Form1IDNum.clear();
        app::State().Form1LookupNum.clear();
        PickerTest::TearDownDb();
    }
    // The text is set before Load because loading runs the search at once.
    void open(const QString &search)
    {
        w.setSearch(search);
        w.Load();
        w.show();
    }
    QStringList ids() const { return column(w.grdAdmInfo, 3); }

    // Declared before the window, so it is destroyed after the window that was given its address.
    QPushButton cmdCheckMDR;
    app::frmSearch w;
};

} // namespace

// The mode is field * 3 + type + 1, as text: field 2 with type 1 gives 6 + 1 + 1 = 8. A field of
// -1, no field chosen, counts as field 0, so type 1 gives 2.
TEST(SearchMode, three_per_field_one_per_patient_type)
{
    struct Case
    {
        int field, type;
        const char *mode;
    };
    for (const Case c : {Case{0, 0, "1"}, Case{0, 2, "3"}, Case{1, 0, "4"}, Case{1, 2, "6"},
                         Case{2, 0, "7"}, Case{2, 1, "8"}, Case{2, 2, "9"}, Case{-1, 1, "2"}})
        EXPECT_EQ(app::frmSearch::searchMode(c.field, c.type), QLatin1String(c.mode))
            << c.field << "," << c.type;
}

TEST_F(SearchWindow, opens_with_advanced_both_and_searches_at_once)
{
    open(QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Searching..."));
    EXPECT_EQ(w.cmbSearch->currentText(), QStringLiteral("Advanced"));
    EXPECT_TRUE(w.OptType[0]->isChecked());
    EXPECT_EQ(ids().size(), 4);
    EXPECT_EQ(w.grdAdmInfo->TextMatrix(0, 1), QStringLiteral("Hospnum"));
    EXPECT_EQ(w.grdAdmInfo->TextMatrix(0, 6), QStringLiteral("Account #"));
    EXPECT_EQ(w.grdAdmInfo->ColWidth(7), 0);
    EXPECT_EQ(w.grdAdmInfo->ColWidth(2), 4150);
}

TEST_F(SearchWindow, field_and_patient_type_choose_what_is_searched)
{
    open(QStringLiteral("SANTOS"));
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("100001"), QStringLiteral("500001B")}));
    EXPECT_EQ(w.grdAdmInfo->TextMatrix(1, 2), QStringLiteral("SANTOS, JOSE M"));
    EXPECT_EQ(w.grdAdmInfo->TextMatrix(1, 4), QStringLiteral("01/02/2012"));
    // Clicking a patient type searches again by itself; the search button is not needed. Type 0 is
    // both kinds, 1 in-patients and 2 out-patients.
    uitest::click(&w, QStringLiteral("OptType(2)"));
    EXPECT_EQ(ids(), QStringList{QStringLiteral("500001B")});
    uitest::click(&w, QStringLiteral("OptType(1)"));
    EXPECT_EQ(ids(), QStringList{QStringLiteral("100001")});

    uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("IDNum"));
    // The number is matched from its start: 5000 finds 500001B and 500002B.
    uitest::retype(&w, QStringLiteral("txtSearch(0)"), QStringLiteral("5000"));
    uitest::click(&w, QStringLiteral("OptType(2)"));
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("500001B"), QStringLiteral("500002B")}));
    // Advanced takes a hospital number too.
    uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("Advanced"));
    uitest::retype(&w, QStringLiteral("txtSearch(0)"), QStringLiteral("300003"));
    uitest::click(&w, QStringLiteral("cmdSearch(0)"));
    EXPECT_EQ(ids(), QStringList{QStringLiteral("500002B")});
    // No match: two rows, cleared.
    uitest::retype(&w, QStringLiteral("txtSearch(0)"), QStringLiteral("ZZZ"));
    uitest::key(&w, QStringLiteral("txtSearch(0)"), Qt::Key_Return);
    EXPECT_EQ(w.grdAdmInfo->Rows(), 2);
    EXPECT_EQ(w.grdAdmInfo->TextMatrix(1, 3), QString());
}

TEST_F(SearchWindow, apostrophe_becomes_a_blank_and_letters_capitals)
{
    open(QString());
    uitest::choose(&w, QStringLiteral("cmbSearch"), QStringLiteral("Lastname"));
    // The apostrophe turns into a blank in the box, yet the search for "O " must still find
    // O'NEIL, admission 100002.
    uitest::retype(&w, QStringLiteral("txtSearch(0)"), QStringLiteral("o'"));
    EXPECT_EQ(w.txtSearch0->text(), QStringLiteral("O "));
    uitest::key(&w, QStringLiteral("txtSearch(0)"), Qt::Key_Return);
    EXPECT_EQ(ids(), QStringList{QStringLiteral("100002")});
    uitest::retype(&w, QStringLiteral("txtSearch(0)"), QStringLiteral("rey"));
    uitest::key(&w, QStringLiteral("txtSearch(0)"), Qt::Key_Return);
    EXPECT_EQ(ids(), QStringList{QStringLiteral("500002B")});
}

TEST_F(SearchWindow, no_field_chosen_repeats_the_previous_search)
{
    open(QStringLiteral("REYES"));
    uitest::click(&w, QStringLiteral("OptType(2)"));
    ASSERT_EQ(ids(), QStringList{QStringLiteral("500002B")});
    // Neither the new text nor the new patient type counts until a field is chosen again.
    w.cmbSearch->setCurrentIndex(-1);
    // If the new text counted, SANTOS among out-patients would give 500001B instead.
    uitest::retype(&w, QStringLiteral("txtSearch(0)"), QStringLiteral("SANTOS"));
    uitest::key(&w, QStringLiteral("txtSearch(0)"), Qt::Key_Return);
    EXPECT_EQ(ids(), QStringList{QStringLiteral("500002B")});
    uitest::click(&w, QStringLiteral("OptType(0)"));
    EXPECT_EQ(ids(), QStringList{QStringLiteral("500002B")});
    // With a field chosen again, the text and type set meanwhile take effect together: SANTOS,
    // both kinds, two admissions.
    w.cmbSearch->setCurrentIndex(0);
    uitest::click(&w, QStringLiteral("cmdSearch(0)"));
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("100001"), QStringLiteral("500001B")}));
}

TEST_F(SearchWindow, double_click_hands_the_numbers_over)
{
    open(QStringLiteral("SANTOS"));
    // Row 2 is the out-patient admission. Form1IDNum receives the hospital number and
    // Form1LookupNum the admission number, so the two must not be swapped.
    doubleClickRow(w.grdAdmInfo, 2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Chosen());
    EXPECT_EQ(app::State().Form1IDNum, QStringLiteral("300001"));
    EXPECT_EQ(app::State().Form1LookupNum, QStringLiteral("500001B"));
    EXPECT_TRUE(cmdCheckMDR.isEnabled());
}

TEST_F(SearchWindow, closing_otherwise_changes_nothing)
{
    open(QStringLiteral("SANTOS"));
    uitest::key(&w, QString(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Chosen());
    EXPECT_EQ(app::State().Form1IDNum, QStringLiteral("KEPT"));
    EXPECT_EQ(app::State().Form1LookupNum, QStringLiteral("KEPT"));
    EXPECT_FALSE(cmdCheckMDR.isEnabled());
}

namespace {

// More admissions of patients named "ZQ..." than a page: kPatients patients whose hospital
// numbers run against their names, each an in-patient and an out-patient admission, and one
// more in-patient admission of the first whose number sorts before the other's.
class SearchPages : public SearchWindow
{
protected:
    // With two admissions each and the extra one, this makes 241 rows. It must stay large enough
    // for the tests to reach a third page.
    static constexpr int kPatients = 120;
    void SetUpDb() override
    {
        SearchWindow::SetUpDb();
        if (HasFatalFailure())
            return;
        // The inserts share one transaction, committed before any test searches.
        db::Transaction tx(conn());
        for (int i = 0; i < kPatients; ++i) {
            const QString hosp = hospNum(i);
            patient(hosp, QStringLiteral("ZQ%1").arg(i, 3, 10, QLatin1Char('0')),
                    QStringLiteral("ANA"));
            admission(QStringLiteral("tbPatient"), inId(i), hosp, {2013, 1, 2}, {2013, 1, 5});
            admission(QStringLiteral("tbOutPatient"), outId(i), hosp, {2013, 2, 2}, {2013, 2, 2});
        }
        admission(QStringLiteral("tbPatient"), QStringLiteral("700000"), hospNum(0), {2013, 3, 2},
                  {2013, 3, 5});
        tx.commit();
    }
    // The numbers fall as i rises while the names ZQ000, ZQ001 and so on go up, so a list sorted
    // by number instead of name would come out reversed.
    static QString hospNum(int i) { return QString::number(900000 - i); }
    static QString inId(int i) { return QString::number(800000 - i); }
    static QString outId(int i) { return QStringLiteral("%1B").arg(600000 - i); }
    // The admission numbers in name order: a patient's in-patient admissions by number, then
    // the out-patient one.
    static QStringList expected()
    {
        // The list begins 700000, 800000, 600000B, 799999, 599999B. After the extra row at index
        // 0, patient i has the in-patient number at index 1 + 2 * i and the out-patient one right
        // after it.
        QStringList ids{QStringLiteral("700000")};
        for (int i = 0; i < kPatients; ++i)
            ids << inId(i) << outId(i);
        return ids;
    }
    void scrollToEnd(int pages) { uitest::scrollToEnd(w.grdAdmInfo, pages); }
};

} // namespace

// The search shows its first page while no later row can be read; scrolling reaches every
// admission once, in order, and a row of a later page hands its numbers over.
TEST_F(SearchPages, shows_a_page_and_scrolls_through_every_admission_once)
{
    const QStringList whole = expected();
    {
        // The fault covers only the opening. A search that read beyond its first page would fail
        // here, while the scrolling below reads freely.
        db::RowFaultPast fault(ui::ListPager::PageRows);
        open(QStringLiteral("ZQ"));
    }
    EXPECT_EQ(ids(), whole.mid(0, ui::ListPager::PageRows));
    scrollToEnd(5);
    const QStringList shown = ids();
    EXPECT_EQ(shown, whole);
    // A row read twice at a page boundary would make the set smaller than the list.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    // Each kind alone pages in the same order.
    uitest::click(&w, QStringLiteral("OptType(2)"));
    scrollToEnd(5);
    EXPECT_EQ(ids().size(), kPatients);
    EXPECT_EQ(ids().last(), outId(kPatients - 1));
    uitest::click(&w, QStringLiteral("OptType(0)"));
    scrollToEnd(5);
    // A row on the third page. Grid rows start at 1, so its admission is whole[row - 1]. Its
    // patient is (row - 2) / 2, because row 1 is the extra admission and each patient then takes
    // two rows: rows 2 and 3 give 0, rows 4 and 5 give 1.
    const int row = 2 * ui::ListPager::PageRows + 12;
    ASSERT_GT(w.grdAdmInfo->Rows(), row);
    doubleClickRow(w.grdAdmInfo, row);
    EXPECT_TRUE(w.Chosen());
    EXPECT_EQ(app::State().Form1LookupNum, whole[row - 1]);
    EXPECT_EQ(app::State().Form1IDNum, hospNum((row - 2) / 2));
}

// A search whose read fails says so once and leaves the list shown before and what scrolling
// reads with it; the next search runs the text typed.
TEST_F(SearchPages, a_failed_search_leaves_the_list_shown_before)
{
    const QStringList whole = expected();
    open(QStringLiteral("ZQ"));
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("could not be read"), ui::Answer::Ok).containing();
    {
        // The fault strikes halfway through the first page, so some rows have already been read
        // when the search fails. None of them may reach the grid.
        db::RowFaultPast fault(ui::ListPager::PageRows / 2);
        uitest::retype(&w, QStringLiteral("txtSearch(0)"), QStringLiteral("ZQ0"));
        uitest::key(&w, QStringLiteral("txtSearch(0)"), Qt::Key_Return);
    }
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_EQ(ids(), whole.mid(0, ui::ListPager::PageRows));
    scrollToEnd(1);
    EXPECT_EQ(ids(), whole.mid(0, 2 * ui::ListPager::PageRows));
    // ZQ000 to ZQ099.
    uitest::key(&w, QStringLiteral("txtSearch(0)"), Qt::Key_Return);
    scrollToEnd(5);
    // One extra admission and two for each of 100 patients: 201 rows.
    EXPECT_EQ(ids(), whole.mid(0, 1 + 2 * 100));
}
