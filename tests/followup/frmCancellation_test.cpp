#include "FollowupTest.h"

#include "followup/frmCancellation.h"

#include "app/ClientRules.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"
#include "platform/ui/ListPager.h"

#include <QComboBox>
#include <QTest>

using followup::frmCancellation;

class Cancellation : public FollowupTest
{
protected:
    void SetUpDb() override
    {
        FollowupTest::SetUpDb();
        if (HasFatalFailure())
            return;
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedForm1"));
        const char *claims[][2] = {{"C1", "ALPHA"}, {"C2", "BRAVO"}, {"C3", "CRUZ"}};
        for (const auto &[id, last] : claims) {
            add({.id = id, .last = last, .first = "A", .sent = QDate::currentDate()});
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber, DateEntered) "
                               "VALUES (?, ?, ?)"),
                {QString::fromLatin1(id), QStringLiteral("M-") + id,
                 QDateTime(QDate(2026, 5, 1), QTime(0, 0))});
        }
    }
    ui::BoundGrid *grid(QWidget &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdCancel"));
    }
    int rowOf(QWidget &w, const QString &id)
    {
        for (int r = 1; r < grid(w)->Rows(); ++r)
            if (grid(w)->TextMatrix(r, 2) == id)
                return r;
        return -1;
    }
    void act(QWidget &w, const QString &id)
    {
        grid(w)->setRow(rowOf(w, id));
        grid(w)->setFocus();
        QTest::keyClick(grid(w), Qt::Key_Space);
    }
    QString form1(const QString &id)
    {
        return one(
            QStringLiteral("SELECT COALESCE(Cancelled, '-') || '/' || COALESCE(CancelledRemarks, "
                           "'-') || '/' || "
                           "COALESCE(CancelledBy, '-') || '/' || COALESCE(UncancelledBy, '-') "
                           "FROM Benevant.tbMedForm1 WHERE IDNum = ?"),
            {id});
    }
    void open(frmCancellation &w)
    {
        w.show();
        uitest::processEvents();
    }
};

// Cancel with a reason, then take it back: what is written at each step, and what shows.
TEST_F(Cancellation, cancels_and_takes_back)
{
    const QString me = app::EmployeeCode();
    frmCancellation w;
    open(w);
    ASSERT_GT(rowOf(w, "C2"), 0);
    act(w, "C2");
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("txtRemarks")));
    EXPECT_EQ(form1("C2"), "-/-/-/-"); // begun only
    uitest::type(&w, QStringLiteral("txtRemarks"), QStringLiteral("  wrong member  "));
    uitest::key(&w, QStringLiteral("txtRemarks"), Qt::Key_Return);
    EXPECT_EQ(form1("C2"), "1/WRONG MEMBER/" + me + "/-");
    EXPECT_FALSE(
        one(QStringLiteral("SELECT CancelledDate FROM Benevant.tbMedForm1 WHERE IDNum = 'C2'"))
            .isEmpty());
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("txtRemarks")));
    const int row = rowOf(w, "C2");
    EXPECT_TRUE(grid(w)->isGridRowHidden(row));

    uitest::click(&w, QStringLiteral("ChkHideShow"));
    EXPECT_FALSE(grid(w)->isGridRowHidden(row));
    EXPECT_EQ(grid(w)->TextMatrix(row, 6), "WRONG MEMBER");
    act(w, "C2");
    EXPECT_EQ(form1("C2"), "0//" + me + "/" + me);
    EXPECT_EQ(grid(w)->TextMatrix(row, 6), "");
    EXPECT_EQ(grid(w)->cellPictureKind(row, 0), ui::CellPicture::Check);
    EXPECT_FALSE(grid(w)->isGridRowHidden(row));
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbQualityObjective")), "0");

    // Reopened: the cancelled rows hidden again, the restored one shown.
    frmCancellation again;
    open(again);
    EXPECT_FALSE(grid(again)->isGridRowHidden(rowOf(again, "C2")));
}

// Esc in the reason takes the begun cancellation back, with its writes, and keeps the window.
TEST_F(Cancellation, escape_takes_a_begun_cancellation_back)
{
    frmCancellation w;
    open(w);
    act(w, "C1");
    uitest::key(&w, QStringLiteral("txtRemarks"), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("txtRemarks")));
    EXPECT_EQ(form1("C1"), "0//-/" + app::EmployeeCode());
    EXPECT_EQ(grid(w)->cellPictureKind(rowOf(w, "C1"), 0), ui::CellPicture::Check);
}

// One client notes the cancellation in the quality-objective record; the others do not.
TEST_F(Cancellation, one_client_notes_it_in_the_quality_objective)
{
    for (const QString &client : {app::clients::XPB, QStringLiteral("YBAV")}) {
        SCOPED_TRACE(client.toStdString());
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbQualityObjective"));
        app::Settings().ClientName = client;
        frmCancellation w;
        open(w);
        act(w, "C3");
        uitest::type(&w, QStringLiteral("txtRemarks"), QStringLiteral("dup"));
        uitest::click(&w, QStringLiteral("cmdOK"));
        const bool xpb = client == app::clients::XPB;
        EXPECT_EQ(one(QStringLiteral(
                      "SELECT Remarks || '/' || CancelForm1 FROM Benevant.tbQualityObjective "
                      "WHERE IDNum = 'C3'")),
                  xpb ? "DUP/1" : "");
        uitest::click(&w, QStringLiteral("ChkHideShow"));
        act(w, "C3");
        EXPECT_EQ(one(QStringLiteral(
                      "SELECT Remarks || '/' || CancelForm1 FROM Benevant.tbQualityObjective "
                      "WHERE IDNum = 'C3'")),
                  xpb ? "/0" : "");
    }
}

// The search: by name the current cell ends in the last column of the match, or of the
// last row; by admission number a miss moves nothing; an empty box goes to the first row.
TEST_F(Cancellation, searches_by_the_chosen_column)
{
    frmCancellation w;
    open(w);
    ui::BoundGrid *g = grid(w);
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("br"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), "BR");
    EXPECT_EQ(g->Row(), rowOf(w, "C2"));
    EXPECT_EQ(g->Col(), 7);
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("ZZ"));
    EXPECT_EQ(g->Row(), g->Rows() - 1);
    uitest::retype(&w, QStringLiteral("txtSearch"), QString());
    EXPECT_EQ(g->Row(), 1);

    uitest::find<QComboBox>(&w, QStringLiteral("cmbSearch"))->setCurrentIndex(1);
    g->setCol(2);
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("C3"));
    EXPECT_EQ(g->Row(), rowOf(w, "C3"));
    EXPECT_EQ(g->Col(), 2);
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("C3X"));
    EXPECT_EQ(g->Row(), rowOf(w, "C3"));
}

// With no claim form 1 at all the list is disabled and nothing can be begun.
TEST_F(Cancellation, an_empty_list_begins_nothing)
{
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedForm1"));
    frmCancellation w;
    open(w);
    EXPECT_FALSE(grid(w)->isEnabled());
    grid(w)->setRow(1);
    QTest::keyClick(grid(w), Qt::Key_Space);
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("txtRemarks")));
}

// The list comes a page at a time: a search finds a claim on a page not read yet, by name
// (pages read up to it, not to the end) and by admission number; a last name that is the start of
// a longer one ("DE" before "DE LA") does not end the search by name early.
TEST_F(Cancellation, a_search_finds_a_claim_past_the_pages_read)
{
    const int total = 6 * ui::ListPager::PageRows;
    {
        db::Transaction tx(conn());
        for (int i = 0; i < total; ++i) {
            const QString id = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
            const QString last = i == total - 2 ? QStringLiteral("DE LA PAZ")
                                 : i >= total - 30
                                     ? QStringLiteral("DE")
                                     : QStringLiteral("BAUTISTA%1").arg(i, 4, 10, QLatin1Char('0'));
            add({.id = id, .last = last, .first = "A", .sent = QDate::currentDate()});
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber) "
                                          "VALUES (?, ?)"),
                           {id, QStringLiteral("M-") + id});
        }
        tx.commit();
    }
    frmCancellation w;
    open(w);
    ui::BoundGrid *g = grid(w);
    ASSERT_EQ(g->Rows(), ui::ListPager::PageRows + 1);

    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("BAUTISTA0150"));
    EXPECT_EQ(g->TextMatrix(g->Row(), 2), QStringLiteral("P0150"));
    // Read up to the claim (and a page more as the grid scrolled to it), not the whole list.
    EXPECT_LE(g->Rows(), 3 * ui::ListPager::PageRows + 1);

    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("DE L"));
    EXPECT_EQ(g->TextMatrix(g->Row(), 2),
              QStringLiteral("P%1").arg(total - 2, 4, 10, QLatin1Char('0')));

    EXPECT_EQ(g->Rows(), total + 3 + 1);

    frmCancellation byNumber;
    open(byNumber);
    ui::BoundGrid *n = grid(byNumber);
    ASSERT_EQ(n->Rows(), ui::ListPager::PageRows + 1);
    uitest::find<QComboBox>(&byNumber, QStringLiteral("cmbSearch"))->setCurrentIndex(1);
    uitest::type(&byNumber, QStringLiteral("txtSearch"), QStringLiteral("P0590"));
    EXPECT_EQ(n->TextMatrix(n->Row(), 2), QStringLiteral("P0590"));
    EXPECT_EQ(n->Rows(), total + 3 + 1) << "the rest read at once";
}
