#include "FollowupTest.h"
#include "support/WriteFaults.h"

#include "followup/frmViewTransmittal.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QTest>

using followup::frmViewTransmittal;

class ViewTransmittal : public FollowupTest
{
protected:
    ui::BoundGrid *grid(QWidget &w, const char *name)
    {
        return uitest::find<ui::BoundGrid>(&w, QString::fromLatin1(name));
    }
    QStringList ids(ui::BoundGrid *g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, col);
        return out;
    }
    int rowOf(ui::BoundGrid *g, const QString &id)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1) == id)
                return r;
        return -1;
    }
    void clickRow(ui::BoundGrid *g, int row)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, 2).center());
    }
    void setDate(QWidget &w, const char *name, const QDate &d)
    {
        uitest::find<QDateEdit>(&w, QString::fromLatin1(name))->setDate(d);
    }
    void open(frmViewTransmittal &w, const QString &viewType)
    {
        w.setViewType(viewType);
        w.show();
        uitest::processEvents();
    }
    const QDate today = QDate::currentDate();
};

// Opening lists today's claims of every member type although the boxes show the first type;
// a search then takes the dates and the chosen type, and an empty result leaves one empty row.
TEST_F(ViewTransmittal, view_lists_todays_claims_then_searches_by_period_and_type)
{
    add({.id = "T1", .last = "ALPHA", .first = "ANA", .memberType = 1, .sent = today});
    add({.id = "T2", .last = "BRAVO", .first = "BEN", .memberType = 2, .sent = today});
    add({.id = "T3", .last = "CRUZ", .first = "CARL", .memberType = 1, .sent = today.addDays(-1)});
    add({.id = "U1", .last = "DELA", .first = "DAN", .memberType = 2, .discharged = today});

    frmViewTransmittal w;
    open(w, QStringLiteral("View"));
    auto *tabs = uitest::find<QTabWidget>(&w, QStringLiteral("tabTransmittal"));
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(uitest::find<QComboBox>(&w, QStringLiteral("cmbMedType"))->currentIndex(), 0);

    ui::BoundGrid *sent = grid(w, "grdTransmit");
    ASSERT_EQ(ids(sent, 0), (QStringList{"T1", "T2"}));
    EXPECT_EQ(sent->TextMatrix(1, 1), "ALPHA, ANA");
    EXPECT_EQ(sent->TextMatrix(1, 3), "M-T1");
    EXPECT_EQ(sent->TextMatrix(1, 4), db::date::toMdy(today));
    EXPECT_EQ(sent->TextMatrix(0, 1), "Patient Name ");
    EXPECT_EQ(sent->ColWidth(1), 2500);
    EXPECT_TRUE(ids(grid(w, "grdUntransmit"), 0).contains("U1"));
    EXPECT_FALSE(ids(grid(w, "grdUntransmit"), 0).contains("T1"));

    setDate(w, "dtpDate1", today.addDays(-1));
    uitest::click(&w, QStringLiteral("cmdSearch"));
    EXPECT_EQ(ids(sent, 0), (QStringList{"T1", "T3"}));

    // Upper case as typed; the name search moves to the first match.
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("cr"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), "CR");
    EXPECT_EQ(sent->Row(), 2);

    // No untransmitted claim of the first type today: the header and one empty row.
    tabs->setCurrentIndex(1);
    uitest::click(&w, QStringLiteral("cmdSearch2"));
    ui::BoundGrid *waiting = grid(w, "grdUntransmit");
    EXPECT_EQ(waiting->Rows(), 2);
    EXPECT_EQ(waiting->TextMatrix(1, 0), "");
    EXPECT_EQ(waiting->TextMatrix(0, 0), "Adm. # ");
}

// Ticked claims take the date; a refiled one keeps its first received date and takes the
// refiled one; an unticked claim and one received before stay as they were.
TEST_F(ViewTransmittal, tagging_saves_the_received_date_of_the_ticked_claims)
{
    add({.id = "R1", .last = "ALPHA", .first = "A", .sent = today});
    add({.id = "R2", .last = "BRAVO", .first = "B", .sent = today, .received = today.addDays(-2)});
    add({.id = "R3",
         .last = "CRUZ",
         .first = "C",
         .sent = today,
         .received = today.addDays(-20),
         .refiled = true});
    add({.id = "R4", .last = "DIAZ", .first = "D", .sent = today});
    add({.id = "R5", .last = "ESTE", .first = "E", .memberType = 2, .sent = today});

    frmViewTransmittal w;
    open(w, QStringLiteral("Tagging"));
    auto *tabs = uitest::find<QTabWidget>(&w, QStringLiteral("tabTransmittal"));
    EXPECT_FALSE(tabs->isTabVisible(0));
    EXPECT_TRUE(tabs->isTabVisible(2));
    ui::BoundGrid *g = grid(w, "grdVLDAReceived");
    // The first member type only; the received claim listed but hidden.
    ASSERT_EQ(ids(g, 1), (QStringList{"R1", "R2", "R3", "R4"}));
    EXPECT_TRUE(g->isGridRowHidden(2));
    EXPECT_FALSE(g->isGridRowHidden(1));
    EXPECT_EQ(g->TextMatrix(2, 7), db::date::toMdy(today.addDays(-2)));
    EXPECT_EQ(g->TextMatrix(3, 7), ""); // refiled: its refiled date is not in yet

    clickRow(g, 1);
    EXPECT_EQ(g->TextMatrix(1, 9), "1");
    EXPECT_EQ(g->rowBackColor(1), frmViewTransmittal::tickedColour());
    EXPECT_EQ(g->cellPictureKind(1, 0), ui::CellPicture::Check);
    clickRow(g, 4);
    clickRow(g, 4); // ticked and unticked again
    EXPECT_EQ(g->TextMatrix(4, 9), "0");
    EXPECT_FALSE(g->rowBackColor(4).isValid());
    EXPECT_EQ(g->cellPictureKind(4, 0), ui::CellPicture::Empty);
    clickRow(g, 3);

    setDate(w, "dtpReceived", today.addDays(-1));
    uitest::click(&w, QStringLiteral("cmdSave"));
    const QString day = db::date::toMdy(today.addDays(-1));
    EXPECT_EQ(dateOf("VLDAReceived", "R1"), day);
    EXPECT_EQ(dateOf("VLDARefiledReceived", "R1"), "");
    EXPECT_EQ(dateOf("VLDAReceived", "R3"), db::date::toMdy(today.addDays(-20)));
    EXPECT_EQ(dateOf("VLDARefiledReceived", "R3"), day);
    EXPECT_EQ(dateOf("VLDAReceived", "R4"), "");
    EXPECT_EQ(dateOf("VLDAReceived", "R2"), db::date::toMdy(today.addDays(-2)));

    // Listed again: no ticks, the newly received claims hidden, and shown on request.
    for (int r = 1; r < g->Rows(); ++r)
        EXPECT_EQ(g->TextMatrix(r, 9), "0") << r;
    EXPECT_TRUE(g->isGridRowHidden(rowOf(g, "R1")));
    EXPECT_TRUE(g->isGridRowHidden(rowOf(g, "R3")));
    uitest::click(&w, QStringLiteral("chkShow"));
    EXPECT_FALSE(g->isGridRowHidden(rowOf(g, "R1")));
    EXPECT_FALSE(g->isGridRowHidden(rowOf(g, "R2")));
}

// "Select All" takes every listed claim, the hidden ones and the last one too; the empty row
// after a last claim that is received already is no claim.
TEST_F(ViewTransmittal, select_all_covers_every_listed_claim)
{
    add({.id = "S1", .last = "ALPHA", .first = "A", .sent = today});
    add({.id = "S2", .last = "BRAVO", .first = "B", .sent = today, .received = today.addDays(-2)});
    frmViewTransmittal w;
    open(w, QStringLiteral("Tagging"));
    ui::BoundGrid *g = grid(w, "grdVLDAReceived");
    ASSERT_EQ(ids(g, 1), (QStringList{"S1", "S2", ""}));
    EXPECT_TRUE(g->isGridRowHidden(2)); // received already, the empty row under it
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    EXPECT_EQ(g->TextMatrix(1, 9), "1");
    EXPECT_EQ(g->TextMatrix(2, 9), "1");
    EXPECT_NE(g->TextMatrix(3, 9), "1");
    setDate(w, "dtpReceived", today);
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(dateOf("VLDAReceived", "S1"), db::date::toMdy(today));
    EXPECT_EQ(dateOf("VLDAReceived", "S2"), db::date::toMdy(today));
    EXPECT_FALSE(uitest::find<QCheckBox>(&w, QStringLiteral("chkSelectAll"))->isChecked());
}

// An empty day: one empty row that neither a click nor "Select All" ticks; a day listed
// after a full one shows none of the earlier claims, so a save cannot reach them.
TEST_F(ViewTransmittal, an_empty_day_lists_one_empty_row_and_nothing_stale)
{
    const QDate other = today.addDays(-30);
    add({.id = "E1", .last = "ALPHA", .first = "A", .sent = other});
    frmViewTransmittal w;
    open(w, QStringLiteral("Tagging"));
    ui::BoundGrid *g = grid(w, "grdVLDAReceived");
    if (g->Rows() != 2 || !g->TextMatrix(1, 1).isEmpty())
        GTEST_SKIP() << "the demo has claims transmitted today";
    clickRow(g, 1);
    EXPECT_NE(g->TextMatrix(1, 9), "1");
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    EXPECT_NE(g->TextMatrix(1, 9), "1");

    setDate(w, "dtpDate3", other);
    uitest::click(&w, QStringLiteral("cmdSearch3"));
    ASSERT_EQ(ids(g, 1), (QStringList{"E1"}));
    clickRow(g, 1);
    setDate(w, "dtpDate3", today);
    uitest::click(&w, QStringLiteral("cmdSearch3"));
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), "");
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(dateOf("VLDAReceived", "E1"), "");
}

// The name search of the day's list keeps the letters as typed and compares them exactly;
// an emptied box goes back to the first claim.
TEST_F(ViewTransmittal, tagging_search_is_exact_and_empty_finds_the_first)
{
    add({.id = "N1", .last = "ALPHA", .first = "A", .sent = today});
    add({.id = "N2", .last = "BRAVO", .first = "B", .sent = today});
    frmViewTransmittal w;
    open(w, QStringLiteral("Tagging"));
    ui::BoundGrid *g = grid(w, "grdVLDAReceived");
    ASSERT_EQ(rowOf(g, "N2"), 2);
    uitest::retype(&w, QStringLiteral("txtSearch3"), QStringLiteral("br"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch3")), "br");
    EXPECT_EQ(g->Row(), 1);
    uitest::retype(&w, QStringLiteral("txtSearch3"), QStringLiteral("BR"));
    EXPECT_EQ(g->Row(), 2);
    uitest::retype(&w, QStringLiteral("txtSearch3"), QString());
    EXPECT_EQ(g->Row(), 1);
}

// A claim refused by the server mid-save leaves every ticked claim as it was.
TEST_F(ViewTransmittal, a_failed_save_writes_no_date)
{
    add({.id = "F1", .last = "ALPHA", .first = "A", .sent = today});
    add({.id = "F2", .last = "BRAVO", .first = "B", .sent = today});
    testdb::refuseWrites(conn(), testdb::Write::Update, QStringLiteral("Benevant"),
                         QStringLiteral("tbMedPatient"), QStringLiteral("claim F2 is locked"),
                         QStringLiteral("NEW.IDNum = 'F2'"));
    frmViewTransmittal w;
    open(w, QStringLiteral("Tagging"));
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("claim F2 is locked"), ui::Answer::Ok).containing();
        uitest::click(&w, QStringLiteral("cmdSave"));
    }
    EXPECT_EQ(dateOf("VLDAReceived", "F1"), "");
    EXPECT_EQ(dateOf("VLDAReceived", "F2"), "");
}
