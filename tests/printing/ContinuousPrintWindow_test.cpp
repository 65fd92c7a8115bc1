// The continuous print windows of computed and of filed claims: the search, the marks of
// what was printed, the type-ahead and the report each claim prints on.
#include "ViewerRequests.h"

#include "printing/ClaimFormData.h"
#include "printing/ContinuousPrintData.h"
#include "printing/ContinuousPrintWindow.h"

#include "platform/db/RowFault.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"

#include "support/Prompts.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace printing;

// Fills the test database with claims and drives the two print windows through their child
// widgets; the report requests they make are read from viewer. Row arguments count data rows from
// 0, without the grid's heading row.
class ContinuousPrint : public ViewerRequests
{
protected:
    // A computed claim of patient `last`, parts 3 and 4 printed `count` times, filed with
    // form 2 when `filed`.
    void computed(const QString &id, const QString &last, int count, bool filed = false)
    {
        // A claim is spread over three tables: this row carries the room, tbMedPatient the name
        // and the filed flag, tbMedActual the print count and the user.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, "
                                      "AdmDate, RoomID) VALUES (?, 'HT-9', ?, 'R-7')"),
                       {id, QDateTime(QDate(2020, 1, 2), QTime(8, 0))});
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "AdmissionDate, isForm2Printed) VALUES (?, 'HT-9', ?, 'ANA', ?, ?)"),
            {id, last, QDateTime(QDate(2020, 1, 2), QTime(8, 0)), filed ? 1 : 0});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID, "
                                      "CountPrinting, FirstICDRVS) VALUES (?, 'CLERK', ?, '1')"),
                       {id, count});
    }
    ui::BoundGrid *grid(QWidget &w)
    {
        return w.findChild<ui::BoundGrid *>(QStringLiteral("grdPrint"));
    }
    // Data rows of the list, counted from 0.
    int rows(QWidget &w) { return grid(w)->Rows() - 1; }
    int current(QWidget &w) { return grid(w)->Row() - 1; }
    void search(QWidget &w, const QString &text)
    {
        auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        box->setText(text);
        // Setting the text drives only the type-ahead; the Return key starts the search.
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Column 8 holds the mark: "2" for a selected claim, "1" for an unselected one whose
    // CountPrinting is 1, otherwise "0". In the computed claims window a claim printed twice
    // therefore shows "0", like one not printed yet.
    QString mark(QWidget &w, int row) { return grid(w)->TextMatrix(row + 1, 8); }
    // Emits the grid's signal directly, so the row need not be scrolled into view.
    void click(QWidget &w, int row) { Q_EMIT grid(w)->Click(row + 1, 2); }
};

TEST_F(ContinuousPrint, search_kind_follows_the_text)
{
    EXPECT_EQ(continuous::searchKind(QStringLiteral("990501")), QStringLiteral("2"));
    EXPECT_EQ(continuous::searchKind(QStringLiteral("DELA")), QStringLiteral("1"));
    EXPECT_EQ(continuous::searchKind(QStringLiteral("1234B")), QStringLiteral("1"));
    computed(QStringLiteral("990501"), QStringLiteral("ZAMORA"), 0);
    // Spaces around the text are dropped, and the first part of a number or a name is enough:
    // 99050 finds 990501.
    EXPECT_EQ(continuous::search(conn(), QStringLiteral("  99050  "), false, 0, 100).rowCount(), 1);
    EXPECT_EQ(continuous::search(conn(), QStringLiteral("ZAM"), false, 0, 100).rowCount(), 1);
    EXPECT_EQ(continuous::search(conn(), QStringLiteral("ZAM"), true, 0, 100).rowCount(),
              0); // not filed
}

TEST_F(ContinuousPrint, marks_of_the_computed_claims_window)
{
    computed(QStringLiteral("990510"), QStringLiteral("ZUBIRI"), 1);
    computed(QStringLiteral("990511"), QStringLiteral("ZUNIGA"), 2);
    frmContinuousPrint w;
    search(w, QStringLiteral("ZU"));
    ASSERT_EQ(rows(w), 2);
    EXPECT_EQ(mark(w, 0), QStringLiteral("1"));
    EXPECT_EQ(mark(w, 1), QStringLiteral("0"));
    click(w, 0);
    EXPECT_EQ(mark(w, 0), QStringLiteral("2"));
    click(w, 0);
    EXPECT_EQ(mark(w, 0), QStringLiteral("1")); // printed once
    // The count changes behind the open window. Unselecting then shows "0" and not the earlier
    // "1", so the mark is worked out from the database again and not remembered.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET CountPrinting = 2 WHERE IDNum = '990510'"));
    click(w, 0);
    click(w, 0);
    EXPECT_EQ(mark(w, 0), QStringLiteral("0"));
    // Print with nothing selected does nothing; then the selected claims, in order.
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    EXPECT_TRUE(viewer.empty());
    click(w, 0);
    click(w, 1);
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(viewer.size(), 2u);
    EXPECT_EQ(viewer[0].value(QStringLiteral("IDNum")).toString(), QStringLiteral("990510"));
    EXPECT_EQ(viewer[0].value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(viewer[0].value(QStringLiteral("ReportType")).toInt(), 0);
    EXPECT_EQ(viewer[0].value(QStringLiteral("RoomID")).toString(), QStringLiteral("R-7"));
    EXPECT_EQ(viewer[1].value(QStringLiteral("UserID")).toString(), QStringLiteral("CLERK"));
    EXPECT_EQ(mark(w, 0), QStringLiteral("2")); // the computed window keeps them selected
    EXPECT_EQ(data::CountPrinting(conn(), QStringLiteral("990511")), 1);
}

TEST_F(ContinuousPrint, the_filed_claims_window_unselects_on_the_second_click_and_after_printing)
{
    computed(QStringLiteral("990520"), QStringLiteral("ZALDIVAR"), 1, true);
    frmFiledClaimsPrint w;
    search(w, QStringLiteral("ZAL"));
    ASSERT_EQ(rows(w), 1);
    click(w, 0);
    click(w, 0);
    // This claim has a count of 1, which the computed claims window shows as "1" after
    // unselecting; here it becomes "0".
    EXPECT_EQ(mark(w, 0), QStringLiteral("0"));
    click(w, 0);
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].value(QStringLiteral("TotalDeduction")).toString(), QString());
    EXPECT_EQ(mark(w, 0), QStringLiteral("0"));
}

TEST_F(ContinuousPrint, type_ahead_needs_six_rows)
{
    for (int i = 0; i < 6; ++i)
        computed(QStringLiteral("99053%1").arg(i), QStringLiteral("ZETA%1").arg(QChar('A' + i)), 0);
    // The search lists only claims with a row in tbMedActual, so without this one five of the six
    // are found.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = '990535'"));
    frmContinuousPrint w5;
    search(w5, QStringLiteral("ZETA"));
    ASSERT_EQ(rows(w5), 5);
    w5.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->setText(QStringLiteral("ZETAD"));
    // ZETAD is data row 3; five rows are too few for the type-ahead, so the current row does not
    // go there.
    EXPECT_NE(current(w5), 3);

    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID, CountPrinting) "
                                  "VALUES ('990535', 'CLERK', 0)"));
    frmContinuousPrint w6;
    search(w6, QStringLiteral("ZETA"));
    ASSERT_EQ(rows(w6), 6);
    auto *box = w6.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    box->setText(QStringLiteral("ZETAD"));
    EXPECT_EQ(current(w6), 3);
    // Digits are matched against the admission number, so 990532 leads to data row 2.
    box->setText(QStringLiteral("990532"));
    EXPECT_EQ(current(w6), 2);
    box->setText(QString());
    EXPECT_EQ(current(w6), 0);
}

TEST_F(ContinuousPrint, report_choice_depends_on_the_claim_alone)
{
    computed(QStringLiteral("990540"), QStringLiteral("ZETA"), 0);
    computed(QStringLiteral("990541"), QStringLiteral("ZETA"), 0);
    // Apart from their numbers the two claims differ only in this value, 4 against the 1 given by
    // computed(), so the different reports below come from it.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET FirstICDRVS = '4' WHERE IDNum = '990540'"));
    for (const char *id : {"990540", "990541"})
        conn().execute(QStringLiteral("INSERT INTO Benevant.Medic_Compensable (IDNum, Position, "
                                      "isCompensable, isDistribute) VALUES (?, '2', 0, 1)"),
                       {QString::fromLatin1(id)});
    struct Case
    {
        bool setting;
        const char *client, *id;
        int report, type;
    };
    // With the setting on, report 2 of type 1 needs both the client TQWN and FirstICDRVS 4; when
    // either differs the result is 61 of type 0. With the setting off, the first case gets report
    // 2 of type 0.
    for (const Case k :
         {Case{false, "TQWN", "990540", 2, 0}, Case{true, "TQWN", "990540", 2, 1},
          Case{true, "TQWN", "990541", 61, 0}, Case{true, "YBAV", "990540", 61, 0}}) {
        app::Settings().isAllowDistributeSlashing = k.setting;
        app::Settings().ClientName = QString::fromLatin1(k.client);
        // Starts with a ReportType that no case expects, so one that chooseReport left unset would
        // show.
        continuous::ClaimReport r;
        r.ReportType = 7; // what an earlier claim left
        continuous::chooseReport(conn(), QString::fromLatin1(k.id), r);
        EXPECT_EQ(r.WhatReport, k.report) << k.client << k.id;
        EXPECT_EQ(r.ReportType, k.type) << k.client << k.id;
    }
}

namespace {

// More computed claims of patients named "ZQ..." than a page, their admission numbers running
// against their names; every third printed once.
class ContinuousPrintPages : public ContinuousPrint
{
protected:
    // Tests name rows up to 229, the last one, and need more rows than one page holds, so this
    // number cannot simply be lowered.
    static constexpr int kClaims = 230;
    void SetUpDb() override
    {
        ContinuousPrint::SetUpDb();
        // An ASSERT that fails in the base set-up returns only from that function, so this check
        // keeps the inserts from running on a database that is not ready.
        if (HasFatalFailure())
            return;
        db::Transaction tx(conn());
        // The name's number is padded to three digits so that name order is counting order: ZQ009
        // comes before ZQ010, where ZQ9 would sort after ZQ10.
        for (int i = 0; i < kClaims; ++i)
            computed(id(i), QStringLiteral("ZQ%1").arg(i, 3, 10, QLatin1Char('0')),
                     i % 3 == 0 ? 1 : 0);
        tx.commit();
    }
    // ZQ000 has 880000 and ZQ229 has 879771, so a list sorted by admission number would come out
    // reversed and fail the comparison.
    static QString id(int i) { return QString::number(880000 - i); }
    static QStringList expected()
    {
        QStringList ids;
        for (int i = 0; i < kClaims; ++i)
            ids << id(i);
        return ids;
    }
    QStringList shown(QWidget &w)
    {
        QStringList ids;
        for (int r = 1; r < grid(w)->Rows(); ++r)
            ids << grid(w)->TextMatrix(r, 1);
        return ids;
    }
    void scrollToEnd(QWidget &w, int pages) { uitest::scrollToEnd(grid(w), pages); }
};

} // namespace

// The search shows its first page while no later row can be read; scrolling reaches every
// claim once, in name order, the printed ones marked on every page, and a claim marked on a
// later page is the one printed.
TEST_F(ContinuousPrintPages, shows_a_page_and_scrolls_through_every_claim_once)
{
    const QStringList whole = expected();
    frmContinuousPrint w;
    w.resize(1000, 560);
    w.show();
    {
        // The fault ends with this block, so the scrolling after it can read the later rows.
        db::RowFaultPast fault(ui::ListPager::PageRows);
        search(w, QStringLiteral("ZQ"));
    }
    EXPECT_EQ(shown(w), whole.mid(0, ui::ListPager::PageRows));
    scrollToEnd(w, 5);
    const QStringList all = shown(w);
    EXPECT_EQ(all, whole);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    // The rows sit at both ends and in between: 0, 201 and 228 divide by 3 and so were printed
    // once, 1 and 229 do not.
    for (const int row : {0, 1, 201, 228, 229}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(mark(w, row), row % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0"));
        EXPECT_EQ(grid(w)->rowBackColor(row + 1).isValid(), row % 3 == 0);
    }
    click(w, 217);
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].value(QStringLiteral("IDNum")).toString(), whole[217]);
    EXPECT_EQ(viewer[0].value(QStringLiteral("PatientName")).toString(),
              QStringLiteral("ZQ217, ANA"));
    // Type-ahead reads on to a claim not read yet; a text the list cannot hold reads nothing.
    search(w, QStringLiteral("ZQ"));
    ASSERT_EQ(rows(w), ui::ListPager::PageRows);
    auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    // ZQ120 lies past the first page, so the list must read further to reach it; as data row 120
    // it is grid row 121.
    box->setText(QStringLiteral("ZQ120"));
    EXPECT_EQ(current(w), 120);
    EXPECT_EQ(grid(w)->TextMatrix(121, 2), QStringLiteral("ZQ120, ANA"));
    const int read = rows(w);
    EXPECT_GT(read, ui::ListPager::PageRows);
    search(w, QStringLiteral("ZQ"));
    ASSERT_EQ(rows(w), ui::ListPager::PageRows);
    // ZZ sorts after every ZQ name. Looking for it by reading on would load more of the list, so
    // an unchanged row count shows that this was not tried.
    box->setText(QStringLiteral("ZZ"));
    EXPECT_EQ(rows(w), ui::ListPager::PageRows);
}

// A search whose read fails says so once and leaves the list shown before; one that finds
// nothing leaves it too, its later rows still read as the clerk scrolls.
TEST_F(ContinuousPrintPages, a_failed_or_empty_search_leaves_the_list_shown_before)
{
    const QStringList whole = expected();
    frmContinuousPrint w;
    w.show();
    search(w, QStringLiteral("ZQ"));
    click(w, 4);
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("could not be read"), ui::Answer::Ok).containing();
    {
        // ZQ0 matches 100 claims, ZQ000 to ZQ099, and the fault falls half a page in, so the read
        // fails after some rows could be fetched; those must not replace the old list.
        db::RowFaultPast fault(ui::ListPager::PageRows / 2);
        search(w, QStringLiteral("ZQ0"));
    }
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_EQ(shown(w), whole.mid(0, ui::ListPager::PageRows));
    EXPECT_EQ(mark(w, 4), QStringLiteral("2"));
    scrollToEnd(w, 1);
    // The kept list still belongs to the ZQ search, so scrolling adds that search's second page.
    EXPECT_EQ(shown(w), whole.mid(0, 2 * ui::ListPager::PageRows));
    search(w, QStringLiteral("ZZ"));
    EXPECT_EQ(shown(w), whole.mid(0, 2 * ui::ListPager::PageRows));
    // and the list kept still reads on to its end.
    scrollToEnd(w, 5);
    EXPECT_EQ(shown(w), whole);
}
