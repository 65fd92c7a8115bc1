/*
 * Checks the window that lists the receipts of a period and hands the chosen one back. line()
 * writes single billing lines, period() moves the window's two date fields, and rows() reads the
 * resulting grid as sorted text. The window groups the lines into receipts when it opens and when
 * a date changes, so tests insert their lines first and then open it or move a date. The choice
 * comes back through OK(), ORNumber() and ORAmount() after a double click on a row. Paging is
 * tested by making reads past the first page fail.
 */
#include "PaymentsTest.h"

#include "payments/frmSearchOR.h"

#include "platform/db/RowFault.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"

#include <QDateEdit>
#include <QScrollBar>

using payments::frmSearchOR;

class ReceiptSearch : public PaymentsTest
{
protected:
    void line(const QString &account, const QString &revenue, const QString &number,
              const QDateTime &at, double amount)
    {
        run(QStringLiteral("INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, RefNum, "
                           "TransDate, Amount) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {account, revenue, number, at, amount});
    }
    QStringList rows(frmSearchOR &w)
    {
        auto *g = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdOR"));
        QStringList out;
        // Row 0 is the header and column 0 is blank, so number, date and amount sit in columns 1
        // to 3 from row 1 on.
        for (int r = 1; r < g->Rows(); ++r)
            out << g->TextMatrix(r, 1) + QLatin1Char(' ') + g->TextMatrix(r, 2) + QLatin1Char(' ') +
                       g->TextMatrix(r, 3);
        // Sorting frees the comparison from the grid's own order; the expected lists must be
        // written in text order too.
        out.sort();
        return out;
    }
    void period(frmSearchOR &w, const QDate &start, const QDate &end)
    {
        // End goes first so that moving to a later period does not leave the start past the end,
        // which the window answers with a prompt. Going back in time needs the opposite order.
        uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->setDate(end);
        uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(start);
    }
};

// Which cashier's lines are the insurer's receipts follows the client; one row per account
// and number, its date the greatest of the lines' "mm/dd/yyyy" texts.
TEST_F(ReceiptSearch, lists_the_clients_receipts_of_the_period)
{
    // The two days straddle a year end, where text and calendar order disagree: "12/30/2026" sorts
    // above "01/02/2027" although it is earlier.
    const QDate d30(2026, 12, 30), d02(2027, 1, 2);
    line(QStringLiteral("VLDA"), QStringLiteral("CP"), QStringLiteral("OR100"),
         QDateTime(d30, QTime(9, 0)), 100);
    // The last second of the end day still counts, so VLDA's OR100 totals 100 + 50.50 = 150.50,
    // and it shows 12/30/2026.
    line(QStringLiteral("VLDA"), QStringLiteral("CP"), QStringLiteral("OR100"),
         QDateTime(d02, QTime(23, 59, 59)), 50.5);
    // The same number under another account stays a row of its own, 7.00, and is not added to the
    // 150.50.
    line(QStringLiteral("VLGS"), QStringLiteral("CP"), QStringLiteral("OR100"),
         QDateTime(d02, QTime(8, 0)), 7);
    // Midnight after the end day is already outside; counted, it would turn 150.50 into 1150.50.
    line(QStringLiteral("VLDA"), QStringLiteral("CP"), QStringLiteral("OR100"),
         QDateTime(d02.addDays(1), QTime(0, 0)), 1000);
    line(QStringLiteral("CASH"), QStringLiteral("MU"), QStringLiteral("OR200"),
         QDateTime(d02, QTime(8, 0)), 20);
    line(QStringLiteral("P12"), QStringLiteral("CP"), QStringLiteral("OR300"),
         QDateTime(d02, QTime(8, 0)), 30);
    // An RB line appears in none of the three expected lists, although CP lines of the same
    // account are listed for YBAV.
    line(QStringLiteral("VLDA"), QStringLiteral("RB"), QStringLiteral("OR400"),
         QDateTime(d02, QTime(8, 0)), 40);

    struct Case
    {
        const char *client;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        {"YBAV",
         {QStringLiteral("OR100 01/02/2027 7.00"), QStringLiteral("OR100 12/30/2026 150.50")}},
        {"KZV", {QStringLiteral("OR200 01/02/2027 20.00")}},
        {"VTLORB", {QStringLiteral("OR300 01/02/2027 30.00")}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.client);
        setClient(QString::fromLatin1(c.client));
        frmSearchOR w;
        w.show();
        period(w, d30, d02);
        EXPECT_EQ(rows(w), c.expected);
    }
}

// Choosing hands the number and amount back; an empty period lists nothing to choose.
TEST_F(ReceiptSearch, hands_back_the_chosen_receipt)
{
    const QDate today = QDate::currentDate();
    line(QStringLiteral("VLDA"), QStringLiteral("CP"), QStringLiteral("OR700"),
         QDateTime(today, QTime(9, 0)), 1234.5);
    frmSearchOR w;
    w.show();
    auto *g = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdOR"));
    ASSERT_EQ(g->TextMatrix(1, 1), QStringLiteral("OR700"));
    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("Invalid Date! Start date must be lower than the end date."),
                    ui::Answer::Ok)
            .title("OR LIST");
        // A start of tomorrow would pass the end, today; once the prompt is answered the field is
        // back at today.
        uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(today.addDays(1));
    }
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->date(), today);
    // Start moves back first and the end follows, giving a period of nine to eight days ago with
    // nothing to list.
    uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(today.addDays(-9));
    uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->setDate(today.addDays(-8));
    EXPECT_EQ(g->Rows(), 1) << "no receipt of the earlier period stays to be chosen";
    Q_EMIT g->DblClick(1, 1);
    EXPECT_FALSE(w.OK());
    uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->setDate(today);
    g->setRow(1);
    Q_EMIT g->DblClick(1, 1);
    EXPECT_TRUE(w.OK());
    EXPECT_EQ(w.ORNumber(), QStringLiteral("OR700"));
    // Money counts in ten-thousandths here: 1234.5 * 10000 = 12345000 units.
    EXPECT_EQ(w.ORAmount(), db::Money::fromUnits(12345000));
}

// The grid's panel carries its three header buttons and two help texts; pressing a header
// changes nothing, and the help texts show only while there is no receipt to choose.
TEST_F(ReceiptSearch, the_grid_panel_has_its_headers_and_help_texts)
{
    // A week without receipts: the demo's fresh insurer receipts of the last days are taken
    // out, so the window opens with none to choose.
    run(QStringLiteral("DELETE FROM Billing.tbBillOPDailyOut WHERE RefNum IS NOT NULL AND "
                       "TransDate >= ?"),
        {QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0))});
    frmSearchOR w;
    w.show();
    auto *g = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdOR"));
    const QString none = QStringLiteral("Currently there are no search result to display.");
    const QString hint =
        QStringLiteral("Enter a term in the Search box above and press the search button.");
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblNoResult")), none);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblSearchHelp")), hint);
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("lblNoResult")));
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("lblSearchHelp")));

    const QDate today = QDate::currentDate();
    line(QStringLiteral("VLDA"), QStringLiteral("CP"), QStringLiteral("OR800"),
         QDateTime(today, QTime(9, 0)), 10);
    // The receipt was added behind the open window, so the dates are moved to make it read the
    // table again.
    period(w, today.addDays(-1), today);
    ASSERT_EQ(rows(w), QStringList{QStringLiteral("OR800 ") + db::date::toMdy(today) +
                                   QStringLiteral(" 10.00")});
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("lblNoResult")));
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("lblSearchHelp")));

    const struct
    {
        const char *name, *caption;
    } headers[] = {{"cmdHeadORNumber", "OR Number"},
                   {"cmdHeadORDate", "OR DATE"},
                   {"cmdHeadORAmount", "OR AMOUNT"}};
    for (const auto &h : headers) {
        EXPECT_EQ(uitest::text(&w, QString::fromLatin1(h.name)), QString::fromLatin1(h.caption));
        uitest::click(&w, QString::fromLatin1(h.name));
        EXPECT_TRUE(w.isVisible()) << h.name;
        EXPECT_FALSE(w.OK());
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_EQ(g->FormatString(), QStringLiteral(" |<OR NUMBER |<OR DATE |>OR AMOUNT"));
    }
}

// A period of more receipts than a page: page one is shown while no later receipt can be read,
// scrolling reaches every receipt by number, and each one's lines add up to the cent.
TEST_F(ReceiptSearch, a_long_period_pages_its_receipts)
{
    // Two full pages and 30 receipts more make at least a third page necessary, whatever the page
    // size.
    constexpr int kReceipts = 2 * ui::ListPager::PageRows + 30;
    const QDate day(2026, 11, 10);
    {
        db::Transaction tx(conn());
        for (int i = 0; i < kReceipts; ++i) {
            // Padding to four digits makes text order equal number order, PG0009 before PG0010, up
            // to 10000 receipts.
            const QString number = QStringLiteral("PG%1").arg(i, 4, 10, QLatin1Char('0'));
            line(QStringLiteral("VLDA"), QStringLiteral("CP"), number, QDateTime(day, QTime(9, 0)),
                 0.1);
            line(QStringLiteral("VLDA"), QStringLiteral("CP"), number,
                 QDateTime(day.addDays(1), QTime(9, 0)), 0.2);
        }
        tx.commit();
    }
    setClient(QStringLiteral("YBAV"));
    frmSearchOR w;
    auto *g = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdOR"));
    {
        // While this object lives, a read beyond PageRows rows fails, so filling the window proves
        // that it fetched page one alone. The block ends it before the scrolling below needs the
        // later pages.
        db::RowFaultPast fault(ui::ListPager::PageRows);
        w.show();
        uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(day);
        uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->setDate(day.addDays(1));
        uitest::processEvents();
        ASSERT_EQ(g->Rows(), ui::ListPager::PageRows + 1);
    }
    QScrollBar *bar = g->verticalScrollBar();
    // Each jump to the bottom can fetch a further page, which raises the maximum; the loop ends
    // when the bar stays at its maximum, and kReceipts bounds the rounds if it does not.
    for (int i = 0; i < kReceipts && bar->value() < bar->maximum(); ++i) {
        bar->setValue(bar->maximum());
        uitest::processEvents();
    }
    QStringList ours, expected, numbers;
    for (int r = 1; r < g->Rows(); ++r) {
        numbers << g->TextMatrix(r, 1);
        // Other receipts may share the period, so only the PG rows are compared in full, while the
        // order is checked over all numbers.
        if (g->TextMatrix(r, 1).startsWith(QLatin1String("PG")))
            ours << g->TextMatrix(r, 1) + QLatin1Char(' ') + g->TextMatrix(r, 2) +
                        QLatin1Char(' ') + g->TextMatrix(r, 3);
    }
    // The lines of 0.1 and 0.2 must give 0.30, and the greater of the two date texts, 11/11/2026,
    // is the receipt's date.
    for (int i = 0; i < kReceipts; ++i)
        expected << QStringLiteral("PG%1 11/11/2026 0.30").arg(i, 4, 10, QLatin1Char('0'));
    EXPECT_EQ(ours, expected);
    QStringList sorted = numbers;
    sorted.sort();
    EXPECT_EQ(numbers, sorted);
}
