/*
 * Loads the list of returned claims from a database and compares the cells of the grid with the
 * rows put in. A helper inserts patients with or without the returned tag, and the window then
 * reads them on the test's connection or, in the demo hospital, through the signed-in clerk.
 * Claims are expected newest TransDate first and by number within a day, so the dates passed to
 * the helper decide the order. Each insert must come before the read it is meant to show up in.
 */
#include "PickerTest.h"

#include "app/pickers/frmRTHList.h"

#include "support/SignedInClerk.h"

#include <QPushButton>
#include <QScrollBar>

namespace {

class ReturnedClaims : public PickerTest
{
protected:
    // The stay is worked out back from the TransDate: admitted nine days before it and discharged
    // five days before it. A TransDate of 04/20/2012 gives 04/11/2012 - 04/15/2012. With tagged
    // false the row has istagrth 0 and the list must leave it out.
    void returned(const QString &id, const QString &last, QDate trans, bool tagged)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, AdmissionDate, "
                "DischargeDate, TransDate, istagrth) VALUES (?, ?, 'ANA', ?, ?, ?, ?)"),
            {id, last, QDateTime(trans.addDays(-9), QTime(8, 0)),
             QDateTime(trans.addDays(-5), QTime(9, 0)), QDateTime(trans, QTime(0, 0)),
             tagged ? 1 : 0});
    }
};

} // namespace

TEST_F(ReturnedClaims, lists_the_returned_claims_numbered)
{
    // The older claim goes in first, so a list in insertion order would fail. CRUZ is the newest
    // but untagged and must not show.
    returned(QStringLiteral("100001"), QStringLiteral("SANTOS"), {2012, 3, 20}, true);
    returned(QStringLiteral("100002"), QStringLiteral("REYES"), {2012, 4, 20}, true);
    returned(QStringLiteral("100003"), QStringLiteral("CRUZ"), {2012, 4, 21}, false);
    // Charges of 1000 and 250.5 make the 1,250.50 expected in column 5. They go in before the
    // procedure runs for the same patient.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug) "
                                  "VALUES ('100002', 1000, 250.5)"));
    conn().call(QStringLiteral("Benevant..Medic_PostHospitalClaim"),
                {QStringLiteral("100002"), QStringLiteral("CLERK")});
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedRelationship (IDNum, MemberNumber) VALUES ('100002', '01-23')"));
    app::frmRTHList w;
    w.setConnection(&conn());
    w.Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Returned To Hospital"));
    EXPECT_TRUE(w.grdRTH->isEnabled());
    EXPECT_EQ(column(w.grdRTH, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column(w.grdRTH, 1),
              (QStringList{QStringLiteral("100002"), QStringLiteral("100001")}));
    EXPECT_EQ(w.grdRTH->TextMatrix(1, 2), QStringLiteral("REYES, ANA"));
    EXPECT_EQ(w.grdRTH->TextMatrix(1, 3), QStringLiteral("01-23"));
    EXPECT_EQ(w.grdRTH->TextMatrix(1, 4), QStringLiteral("04/11/2012 - 04/15/2012"));
    EXPECT_EQ(w.grdRTH->TextMatrix(1, 5), QStringLiteral("1,250.50"));
    EXPECT_EQ(w.grdRTH->TextMatrix(0, 6), QStringLiteral("Days"));
    // The cell only has to be filled; no number is compared, and the column stays hidden from the
    // clerk.
    EXPECT_FALSE(w.grdRTH->TextMatrix(1, 6).isEmpty());
    EXPECT_TRUE(w.grdRTH->isColumnHidden(6));
    w.show();
    uitest::click(&w, QStringLiteral("cmdExit"));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ReturnedClaims, none_returned_shows_the_headings_only)
{
    returned(QStringLiteral("100003"), QStringLiteral("CRUZ"), {2012, 4, 21}, false);
    app::frmRTHList w;
    w.setConnection(&conn());
    w.Load();
    EXPECT_FALSE(w.grdRTH->isEnabled());
    EXPECT_EQ(w.grdRTH->Rows(), 1);
    EXPECT_EQ(w.grdRTH->Cols(), 7);
    EXPECT_EQ(w.grdRTH->TextMatrix(0, 1), QStringLiteral("Adm. #"));
}

// Years of returned claims: the window reads a page when it opens and the next one as the
// clerk scrolls to the end, numbering on across pages, in the same order as the whole list.
TEST_F(ReturnedClaims, a_long_list_comes_a_page_at_a_time_as_the_clerk_scrolls)
{
    // One full page and seven rows over, so a single scroll to the end must finish the list.
    const int total = app::frmRTHList::PageRows + 7;
    {
        db::Transaction tx(conn());
        auto insert = conn().prepare(QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, "
            "AdmissionDate, DischargeDate, TransDate, istagrth) VALUES (?, ?, 'ANA', ?, ?, ?, 1)"));
        for (int i = 0; i < total; ++i) {
            // Integer division pairs the rows: i = 0 and 1 fall on January 1, i = 2 and 3 on
            // January 2.
            const QDate trans =
                QDate(2012, 1, 1).addDays(i / 2); // two claims a day: the number orders them
            insert->execute({QString::number(200000 + i), QStringLiteral("P%1").arg(i),
                             QDateTime(trans.addDays(-9), QTime(8, 0)),
                             QDateTime(trans.addDays(-5), QTime(9, 0)),
                             QDateTime(trans, QTime(0, 0))});
        }
        tx.commit();
    }
    // The whole result, read without paging, is the yardstick for the order of the paged rows.
    db::ResultSet whole = conn().callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaims"));
    ASSERT_EQ(whole.rowCount(), total);

    app::frmRTHList w;
    w.setConnection(&conn());
    w.resize(760, 360);
    w.show();
    uitest::processEvents();
    EXPECT_EQ(w.grdRTH->Rows(), app::frmRTHList::PageRows + 1);
    EXPECT_EQ(w.grdRTH->TextMatrix(0, 2), QStringLiteral("Patient Name"));
    EXPECT_TRUE(w.grdRTH->isColumnHidden(6));

    // A row other than the first is made current, so that a reset by the next page would show.
    w.grdRTH->setRow(5);
    conn().resetStatementCount();
    QScrollBar *bar = w.grdRTH->verticalScrollBar();
    // Moving the bar must fetch the page at once: the rows are checked with no events run in
    // between.
    bar->setValue(bar->maximum());
    EXPECT_EQ(w.grdRTH->Rows(), total + 1);
    EXPECT_EQ(conn().statementCount(), 2u); // the page and the server's date
    EXPECT_EQ(w.grdRTH->Row(), 5);          // the clerk's row stays
    for (int row = 1; row <= total; ++row) {
        ASSERT_EQ(w.grdRTH->TextMatrix(row, 0), QString::number(row));
        whole.move(row - 1);
        ASSERT_EQ(w.grdRTH->TextMatrix(row, 1), whole.text(QStringLiteral("IDNum"))) << row;
    }
    EXPECT_EQ(w.grdRTH->TextMatrix(total, 1),
              QStringLiteral("200001")); // the oldest day last, by number
    // With the whole list read, a further fetch reports false and adds no row.
    EXPECT_FALSE(w.fetchMore());
    EXPECT_EQ(w.grdRTH->Rows(), total + 1);
}

namespace {

// The demo hospital, its clerk signed in: the window opened as the program opens it reads
// through the login.
class KeptReturnedClaims : public ReturnedClaims
{
protected:
    testdb::Content content() const override { return testdb::Content::Demo; }
    // Signs the clerk in without calling the base set-up; the test never hands the window a
    // connection.
    void SetUpDb() override { testdb::signInClerk(database(), 0); }
};

} // namespace

// Opened again over the same window, the list is the one window kept, read again from its
// first page: a claim returned since shows first, whether it was left open or closed.
TEST_F(KeptReturnedClaims, opened_again_the_kept_window_reads_the_list_again)
{
    // The 2030 date puts this claim ahead of those the demo hospital already holds.
    returned(QStringLiteral("900001"), QStringLiteral("SANTOS"), {2030, 3, 20}, true);
    QWidget host;
    app::WindowRequest request;
    request.window = QStringLiteral("frmRTHList");
    request.modal = false;
    request.parent = &host;
    // Opens or reopens the list and checks that the host holds exactly one. If there were none,
    // value(0) would give null, which the caller asserts against.
    const auto open = [&] {
        EXPECT_TRUE(app::frmRTHList::openKept(request).opened);
        uitest::processEvents();
        const QList<app::frmRTHList *> shown = host.findChildren<app::frmRTHList *>();
        EXPECT_EQ(shown.size(), 1);
        return shown.value(0);
    };
    const auto firstRows = [](app::frmRTHList *w, int n) { return column(w->grdRTH, 1).mid(0, n); };
    app::frmRTHList *first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(firstRows(first, 1), QStringList{QStringLiteral("900001")});
    // Counts the heading too; it is part of the limit checked after the last reopening.
    const int rows = first->grdRTH->Rows();

    returned(QStringLiteral("900002"), QStringLiteral("REYES"), {2030, 4, 20}, true);
    EXPECT_EQ(open(), first); // still shown: read again in place
    EXPECT_EQ(firstRows(first, 2),
              (QStringList{QStringLiteral("900002"), QStringLiteral("900001")}));

    uitest::click(first, QStringLiteral("cmdExit"));
    EXPECT_FALSE(first->isVisible());
    returned(QStringLiteral("900004"), QStringLiteral("LIM"), {2030, 5, 20}, true);
    EXPECT_EQ(open(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(firstRows(first, 3), (QStringList{QStringLiteral("900004"), QStringLiteral("900002"),
                                                QStringLiteral("900001")}));
    EXPECT_EQ(first->grdRTH->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_LE(first->grdRTH->Rows(), qMax(rows, app::frmRTHList::PageRows + 1)); // a page

    // Over another window, another list.
    QWidget other;
    request.parent = &other;
    // The old host is left with no list after this call, so the pointer in first must not be used
    // any more.
    EXPECT_TRUE(app::frmRTHList::openKept(request).opened);
    uitest::processEvents();
    EXPECT_EQ(other.findChildren<app::frmRTHList *>().size(), 1);
    EXPECT_TRUE(host.findChildren<app::frmRTHList *>().isEmpty());
}
