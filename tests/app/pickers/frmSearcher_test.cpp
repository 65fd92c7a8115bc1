/*
 * Drives the general picker window, which runs a statement given by its caller and returns the
 * code and description of the row chosen. The fixture supplies the query, with ## standing for the
 * criteria, and the tests load the window, choose by button or key, and then read Valid, code and
 * Description. Other tests call SearcherDb directly to check how the criteria is bound, which
 * statements are refused and how an offset and a row count select a page. A larger set of packages
 * covers paging in the window.
 */
#include "PickerTest.h"

#include "app/HospitalSettings.h"
#include "app/pickers/SearcherDb.h"
#include "app/pickers/frmSearcher.h"

#include "platform/db/RowFault.h"
#include "platform/ui/ListPager.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

class SearcherWindow : public PickerTest
{
protected:
    void SetUpDb() override
    {
        PickerTest::SetUpDb();
        if (HasFatalFailure())
            return;
        // With the criteria CAT the first two match and APPENDECTOMY does not, so an unfiltered
        // list would show up as a third row.
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedPackage (PackageID, Package) VALUES "
            "(2, 'CATARACT EXTRACTION'), (3, 'CATARACT, BOTH EYES'), (4, 'APPENDECTOMY')"));
        w.setConnection(&conn());
        w.SearchCaption = QStringLiteral("Type of Package");
        w.Criteria = QStringLiteral("CAT");
        w.Query = QStringLiteral("Patient_Data..sp_Adm_SearchPackage '##'");
    }
    // Query and Criteria must be set before this, as Load runs the statement. The window is
    // activated and events are run because a widget has keyboard focus only in an active window,
    // and several tests check focus.
    void open()
    {
        w.Load();
        w.show();
        w.activateWindow();
        uitest::processEvents();
    }
    app::frmSearcher w;
};

} // namespace

TEST_F(SearcherWindow, lists_the_rows_of_the_given_statement)
{
    app::Settings().Company = QStringLiteral("SAN ISIDRO GENERAL HOSPITAL");
    open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Type of Package"));
    EXPECT_EQ(w.lblTitle->text(), QStringLiteral("Type of Package"));
    EXPECT_EQ(w.lblSTitle->text(), QStringLiteral("Type of Package"));
    EXPECT_EQ(w.lblHospital->text(), QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_EQ(column(w.grdDispWindow, 1), (QStringList{QStringLiteral("CATARACT EXTRACTION"),
                                                       QStringLiteral("CATARACT, BOTH EYES")}));
    EXPECT_EQ(column(w.grdDispWindow, 2), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(w.grdDispWindow->Row(), 1);
    EXPECT_EQ(w.grdDispWindow->Col(), 1);
    EXPECT_EQ(w.grdDispWindow->ColWidth(1), 4150);
    EXPECT_TRUE(w.cmdSelect->isEnabled());
    EXPECT_FALSE(w.Valid());
}

TEST_F(SearcherWindow, select_returns_the_current_row)
{
    open();
    // Making a row current copies its description into the search box.
    w.grdDispWindow->setRow(2);
    EXPECT_EQ(w.txtSearchStr->text(), QStringLiteral("CATARACT, BOTH EYES"));
    uitest::click(&w, QStringLiteral("cmdSelect"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Valid());
    EXPECT_EQ(w.code(), QStringLiteral("3"));
    EXPECT_EQ(w.Description(), QStringLiteral("CATARACT, BOTH EYES"));
}

TEST_F(SearcherWindow, keys_of_the_search_box_and_the_grid)
{
    open();
    w.txtSearchStr->clear();
    // The apostrophe is dropped here and the letters become capitals. The box is cleared first so
    // that only the typed letters are compared.
    uitest::type(w.txtSearchStr, QStringLiteral("o'neil"));
    EXPECT_EQ(w.txtSearchStr->text(), QStringLiteral("ONEIL"));
    // Typing does not filter.
    EXPECT_EQ(w.grdDispWindow->Rows(), 3);
    // The first Down only moves the focus to the grid and leaves row 1 current; the second one
    // moves to row 2.
    uitest::key(w.txtSearchStr, Qt::Key_Down);
    EXPECT_TRUE(w.grdDispWindow->hasFocus());
    uitest::key(w.grdDispWindow, Qt::Key_Down);
    EXPECT_EQ(w.grdDispWindow->Row(), 2);
    uitest::key(w.grdDispWindow, Qt::Key_Return);
    EXPECT_TRUE(w.Valid());
    EXPECT_EQ(w.code(), QStringLiteral("3"));
}

TEST_F(SearcherWindow, enter_in_the_box_chooses_the_top_row)
{
    open();
    // Row 2 is made current to show that Enter in the box ignores it and takes row 1, whose code
    // happens to be 2. Enter in the grid takes the current row instead.
    w.grdDispWindow->setRow(2);
    w.txtSearchStr->setFocus();
    uitest::key(w.txtSearchStr, Qt::Key_Return);
    EXPECT_TRUE(w.Valid());
    EXPECT_EQ(w.code(), QStringLiteral("2"));
}

TEST_F(SearcherWindow, cancel_esc_and_close_are_not_a_choice)
{
    open();
    uitest::click(&w, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(w.Valid());

    // A fresh window for each way of leaving, so that no result is carried over from the one
    // before.
    app::frmSearcher esc;
    esc.setConnection(&conn());
    esc.Query = w.Query;
    esc.Criteria = QStringLiteral("CAT");
    esc.Load();
    esc.show();
    uitest::key(esc.grdDispWindow, Qt::Key_Escape);
    EXPECT_FALSE(esc.isVisible());
    EXPECT_FALSE(esc.Valid());
    EXPECT_EQ(esc.code(), QString());

    app::frmSearcher closed;
    closed.setConnection(&conn());
    closed.Query = w.Query;
    closed.show(); // loads on its first show
    // No criteria was set, so all three packages are listed below the heading.
    EXPECT_EQ(closed.grdDispWindow->Rows(), 4);
    closed.close();
    EXPECT_FALSE(closed.Valid());
}

TEST_F(SearcherWindow, an_empty_list_offers_nothing_to_select)
{
    w.Criteria = QStringLiteral("NOTHING");
    open();
    EXPECT_EQ(w.grdDispWindow->Rows(), 1);
    EXPECT_FALSE(w.cmdSelect->isEnabled());
    w.txtSearchStr->setFocus();
    // Enter with nothing to choose must not close the window; it only takes the focus out of the
    // box.
    uitest::key(w.txtSearchStr, Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.txtSearchStr->hasFocus());
    EXPECT_FALSE(w.Valid());
}

TEST_F(SearcherWindow, the_criteria_is_bound_at_every_marker)
{
    // An apostrophe or a quote in the criteria is data, never statement text.
    const QString query = QStringLiteral("SELECT Package AS Description, CAST(PackageID AS "
                                         "VARCHAR(20)) AS code FROM Benevant.tbMedPackage "
                                         "WHERE Package = ## OR Package = '##' ORDER BY PackageID");
    // The statement has the marker both bare and in quotes. Each must become a bound value,
    // without the quotes becoming part of it.
    EXPECT_EQ(
        app::SearcherDb(conn()).rows(query, QStringLiteral("APPENDECTOMY"), 0, 100).rowCount(), 1);
    // Pasted into the statement, this text would make the condition true for every package; bound,
    // it is just a name that no package has.
    EXPECT_EQ(
        app::SearcherDb(conn()).rows(query, QStringLiteral("X' OR '1'='1"), 0, 100).rowCount(), 0);
    // The doubled quotes are SQL escapes: the stored name is O'NEIL'S, which the bound criteria
    // must equal as it stands.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPackage (PackageID, Package) VALUES (9, 'O''NEIL''S')"));
    const db::ResultSet rs =
        app::SearcherDb(conn()).rows(query, QStringLiteral("O'NEIL'S"), 0, 100);
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("code")), QStringLiteral("9"));
    // Procedure form: the marker is the argument.
    EXPECT_EQ(app::SearcherDb(conn())
                  .rows(QStringLiteral("Patient_Data..sp_Adm_SearchPackage ##"),
                        QStringLiteral("APP"), 0, 100)
                  .rowCount(),
              1);
}

TEST_F(SearcherWindow, refuses_statements_it_cannot_bind_safely)
{
    // Four kinds of refusal: a statement that changes data, extra text after a procedure's
    // argument, a placeholder of the caller's own that would upset the binding, and a procedure
    // that does not exist. Each must end in a DbError.
    for (const char *query :
         {"DELETE FROM Benevant.tbMedPackage", "Patient_Data..sp_Adm_SearchPackage ## OR 1=1",
          "SELECT * FROM Benevant.tbMedPackage WHERE Package = ?",
          "Benevant..NoSuchProcedure ##"}) {
        SCOPED_TRACE(query);
        EXPECT_THROW(
            app::SearcherDb(conn()).rows(QString::fromLatin1(query), QStringLiteral("X"), 0, 100),
            db::DbError);
    }
    // The fixture's three packages are still there, so the DELETE was refused before it ran.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPackage"))
                  .integer(QStringLiteral("n")),
              3);
}

namespace {

// More packages beginning with "ZQ" than a page: their ids run against their names, and two
// share a name, which their ids then order.
class SearcherPages : public SearcherWindow
{
protected:
    // The ids run from 5000 down to 4771 as the names go up. With the second "ZQ PACKAGE 007", id
    // 4000, the list has 231 rows.
    static constexpr int kPackages = 230;
    void SetUpDb() override
    {
        SearcherWindow::SetUpDb();
        if (HasFatalFailure())
            return;
        db::Transaction tx(conn());
        auto insert = conn().prepare(
            QStringLiteral("INSERT INTO Benevant.tbMedPackage (PackageID, Package) VALUES (?, ?)"));
        for (int i = 0; i < kPackages; ++i)
            insert->execute(
                {5000 - i, QStringLiteral("ZQ PACKAGE %1").arg(i, 3, 10, QLatin1Char('0'))});
        insert->execute({4000, QStringLiteral("ZQ PACKAGE 007")});
        tx.commit();
        // Small letters on purpose: the match must ignore case.
        w.Criteria = QStringLiteral("zq");
    }
    // The ids the list must show, in name and id order.
    static QStringList expected()
    {
        QStringList ids;
        for (int i = 0; i < kPackages; ++i) {
            // Name 007 belongs to ids 4000 and 4993. The lower id comes first, so 4000 goes in
            // just before 4993.
            if (i == 7)
                ids << QStringLiteral("4000");
            ids << QString::number(5000 - i);
        }
        return ids;
    }
    void scrollToEnd(int pages) { uitest::scrollToEnd(w.grdDispWindow, pages); }
};

} // namespace

// The list opens on its first page while no later row can be read; scrolling reaches every
// match once, in order, and a row chosen on a later page is the one given back.
TEST_F(SearcherPages, opens_on_a_page_and_scrolls_through_every_match_once)
{
    const QStringList whole = expected();
    {
        // Opening must read no row past the first page, or the fault would make it fail. The fault
        // ends with the block, before the scrolling.
        db::RowFaultPast fault(ui::ListPager::PageRows);
        open();
    }
    EXPECT_EQ(column(w.grdDispWindow, 2), whole.mid(0, ui::ListPager::PageRows));
    EXPECT_EQ(w.grdDispWindow->Row(), 1);
    EXPECT_TRUE(w.cmdSelect->isEnabled());
    scrollToEnd(5);
    const QStringList shown = column(w.grdDispWindow, 2);
    EXPECT_EQ(shown, whole);
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    // A row on the third page; the check below guards both the row and the index into the expected
    // ids.
    const int at = 2 * ui::ListPager::PageRows + 5;
    ASSERT_GT(w.grdDispWindow->Rows(), at);
    w.grdDispWindow->setRow(at);
    uitest::click(&w, QStringLiteral("cmdSelect"));
    EXPECT_TRUE(w.Valid());
    EXPECT_EQ(w.code(), whole[at - 1]);
    // The name's number is worked back from the id: 4900 gives 5000 - 4900 = 100, so "ZQ PACKAGE
    // 100". This holds for every id in the list but 4000, which sits near the top and is not the
    // row chosen.
    EXPECT_EQ(
        w.Description(),
        QStringLiteral("ZQ PACKAGE %1").arg(5000 - whole[at - 1].toInt(), 3, 10, QLatin1Char('0')));
}

// A later page of the one package of a typed id is empty; a SELECT statement pages in its own
// order.
TEST_F(SearcherPages, pages_of_an_exact_id_and_of_a_select_statement)
{
    const QString procedure = QStringLiteral("Patient_Data..sp_Adm_SearchPackage ##");
    // The criteria is matched as an id here, as no name contains 4000. Offset 0 gives the one row;
    // offset 1 is already past it.
    EXPECT_EQ(app::SearcherDb(conn()).rows(procedure, QStringLiteral("4000"), 0, 100).rowCount(),
              1);
    EXPECT_EQ(app::SearcherDb(conn()).rows(procedure, QStringLiteral("4000"), 1, 100).rowCount(),
              0);
    const QString select =
        QStringLiteral("SELECT Package AS Description, CAST(PackageID AS VARCHAR(20)) AS code FROM "
                       "Benevant.tbMedPackage WHERE Package >= ## ORDER BY PackageID DESC");
    // Skips two rows and takes three: in falling id order 5000 and 4999 are passed over, and 4998,
    // 4997 and 4996 remain. The statement's own ORDER BY must decide this, not the name order of
    // the procedure.
    const db::ResultSet page = app::SearcherDb(conn()).rows(select, QStringLiteral("ZQ"), 2, 3);
    QStringList ids;
    for (const auto &r : page.rows())
        ids << r.value(1).toString();
    EXPECT_EQ(
        ids, (QStringList{QStringLiteral("4998"), QStringLiteral("4997"), QStringLiteral("4996")}));
}
