#include "PickerTest.h"

#include "app/pickers/frmListPatients.h"

#include "platform/db/RowFault.h"
#include "platform/ui/ListPager.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>

namespace {

class ListPatientsWindow : public PickerTest
{
protected:
    void SetUpDb() override
    {
        PickerTest::SetUpDb();
        if (HasFatalFailure())
            return;
        claim(QStringLiteral("200001"), QStringLiteral("SANTOS"), QStringLiteral("JOSE"),
              {2012, 3, 1}, {2012, 3, 5});
        claim(QStringLiteral("200002"), QStringLiteral("SANCHEZ"), QStringLiteral("ANA"),
              {2012, 3, 2}, {2012, 3, 6});
        claim(QStringLiteral("200003"), QStringLiteral("O'NEIL"), QStringLiteral("MARK"),
              {2012, 3, 2}, {2012, 3, 7});
        claim(QStringLiteral("200004"), QStringLiteral("REYES"), QStringLiteral("LIZA"),
              {2012, 3, 2}, {2012, 4, 2});
        claim(QStringLiteral("200005"), QStringLiteral("SANTOS"), QStringLiteral("MARIA"),
              {2012, 3, 3}, {2012, 3, 8});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount) "
                                      "VALUES ('200005', 'OR1', 10)"));
        w.setConnection(&conn());
    }
    void open(const QString &search = QString())
    {
        w.Search = search;
        w.Load();
        w.show();
        w.dtStart->setDate(QDate(2012, 3, 1));
        w.dtEnd->setDate(QDate(2012, 3, 31));
    }
    app::frmListPatients w;
};

} // namespace

TEST_F(ListPatientsWindow, opens_on_today_without_payments_and_the_range_fixed)
{
    w.setConnection(&conn());
    w.Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("List of Patients"));
    EXPECT_EQ(w.dtStart->date(), QDate::currentDate());
    EXPECT_EQ(w.dtEnd->date(), QDate::currentDate());
    EXPECT_TRUE(w.chkWithOutPayment->isChecked());
    EXPECT_TRUE(w.chkRange->isChecked());
    EXPECT_FALSE(w.chkRange->isEnabled());
    // Nothing was discharged today: grid and OK are off, and Cancel returns nothing.
    EXPECT_FALSE(w.cmdOK->isEnabled());
    EXPECT_FALSE(w.flexMSHList->isEnabled());
    EXPECT_EQ(w.flexMSHList->TextMatrix(0, 1), QStringLiteral("Name of Member"));
    w.show();
    uitest::click(&w, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.MemberNumber(), QString());
}

TEST_F(ListPatientsWindow, filters_as_the_clerk_types_in_capitals)
{
    open();
    EXPECT_EQ(column(w.flexMSHList, 0),
              (QStringList{QStringLiteral("200003"), QStringLiteral("200002"),
                           QStringLiteral("200001")}));
    uitest::type(w.txtSearch, QStringLiteral("san"));
    EXPECT_EQ(w.txtSearch->text(), QStringLiteral("SAN"));
    EXPECT_EQ(column(w.flexMSHList, 1),
              (QStringList{QStringLiteral("SANCHEZ, ANA"), QStringLiteral("SANTOS, JOSE")}));
    EXPECT_EQ(w.flexMSHList->TextMatrix(2, 2), QStringLiteral("03/01/2012 - 03/05/2012"));
    EXPECT_EQ(w.flexMSHList->TextMatrix(0, 0), QStringLiteral("Member #"));
    // An apostrophe is just a character of the name.
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("o'n"));
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList{QStringLiteral("200003")});
    // The number searches too.
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("2000"));
    EXPECT_EQ(w.flexMSHList->Rows(), 4);
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("ZZ"));
    EXPECT_FALSE(w.cmdOK->isEnabled());
    EXPECT_FALSE(w.flexMSHList->isEnabled());
}

TEST_F(ListPatientsWindow, without_payment_and_dates_reload_the_list)
{
    open(QStringLiteral("SANTOS"));
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList{QStringLiteral("200001")});
    uitest::click(&w, QStringLiteral("chkWithOutPayment"));
    EXPECT_EQ(column(w.flexMSHList, 0),
              (QStringList{QStringLiteral("200001"), QStringLiteral("200005")}));
    uitest::click(&w, QStringLiteral("chkWithOutPayment"));
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList{QStringLiteral("200001")});
    // The end date counts as a whole day.
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("REY"));
    w.dtEnd->setDate(QDate(2012, 4, 2));
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList{QStringLiteral("200004")});
    w.dtStart->setDate(QDate(2012, 4, 3));
    EXPECT_EQ(w.flexMSHList->Rows(), 2);
    EXPECT_FALSE(w.cmdOK->isEnabled());
}

TEST_F(ListPatientsWindow, down_goes_to_the_grid_and_enter_chooses)
{
    open(QStringLiteral("SAN"));
    w.txtSearch->setFocus();
    uitest::key(w.txtSearch, Qt::Key_Down);
    EXPECT_TRUE(w.flexMSHList->hasFocus());
    uitest::key(w.flexMSHList, Qt::Key_Down);
    uitest::key(w.flexMSHList, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.MemberNumber(), QStringLiteral("200001"));
}

TEST_F(ListPatientsWindow, down_stays_in_the_box_over_an_empty_list)
{
    open(QStringLiteral("ZZ"));
    w.txtSearch->setFocus();
    uitest::key(w.txtSearch, Qt::Key_Down);
    EXPECT_TRUE(w.txtSearch->hasFocus());
}

TEST_F(ListPatientsWindow, double_click_chooses_and_esc_returns_nothing)
{
    open(QStringLiteral("SAN"));
    doubleClickRow(w.flexMSHList, 2);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.MemberNumber(), QStringLiteral("200001"));

    app::frmListPatients again;
    again.setConnection(&conn());
    again.Search = QStringLiteral("SAN");
    again.Load();
    again.show();
    uitest::key(&again, QString(), Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(again.MemberNumber(), QString());
}

TEST_F(ListPatientsWindow, keeps_the_current_cell_readable_when_it_fills_and_when_the_cell_changes)
{
    open();
    ui::BoundGrid *g = w.flexMSHList;
    ASSERT_GE(g->Rows(), 3);
    auto fore = [&](int row, int col) {
        return g->model()
            ->data(g->model()->index(row - 1, col), Qt::ForegroundRole)
            .value<QColor>();
    };
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    EXPECT_EQ(fore(g->Row(), g->Col()), text);
    g->setRow(2);
    g->setCol(1);
    EXPECT_EQ(fore(2, 1), text);
}

namespace {

// More claims discharged in March 2012 whose member names begin with "ZQ" than a page, their
// numbers running against their names; one of them paid, one discharged in April, and three
// named otherwise whose numbers begin with "ZQ".
class ListPatientsPages : public ListPatientsWindow
{
protected:
    static constexpr int kClaims = 230;
    void SetUpDb() override
    {
        ListPatientsWindow::SetUpDb();
        if (HasFatalFailure())
            return;
        db::Transaction tx(conn());
        for (int i = 0; i < kClaims; ++i)
            claim(id(i), QStringLiteral("ZQ%1").arg(i, 3, 10, QLatin1Char('0')),
                  QStringLiteral("ANA"), {2012, 3, 1}, {2012, 3, 10});
        claim(QStringLiteral("999990"), QStringLiteral("ZQ PAID"), QString(), {2012, 3, 1},
              {2012, 3, 10});
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, "
                                      "Amount) VALUES ('999990', 'OR2', 10)"));
        claim(QStringLiteral("999991"), QStringLiteral("ZQ APRIL"), QString(), {2012, 4, 1},
              {2012, 4, 10});
        for (int n = 3; n >= 1; --n)
            claim(QStringLiteral("ZQ-%1").arg(n), QStringLiteral("ABAD"), QString(), {2012, 3, 1},
                  {2012, 3, 10});
        tx.commit();
    }
    static QString id(int i) { return QString::number(900000 - i); }
    // Found by name, in name order, then by number only.
    static QStringList expected()
    {
        QStringList ids;
        for (int i = 0; i < kClaims; ++i)
            ids << id(i);
        return ids << QStringLiteral("ZQ-1") << QStringLiteral("ZQ-2") << QStringLiteral("ZQ-3");
    }
    void scrollToEnd(int pages) { uitest::scrollToEnd(w.flexMSHList, pages); }
};

} // namespace

// Each keystroke shows its first page while no later row can be read; scrolling reaches every
// claim of the days once, in order, and a claim of a later page is the one chosen.
TEST_F(ListPatientsPages, shows_a_page_and_scrolls_through_every_claim_once)
{
    const QStringList whole = expected();
    open();
    {
        db::RowFaultPast fault(ui::ListPager::PageRows);
        uitest::type(w.txtSearch, QStringLiteral("zq"));
    }
    EXPECT_EQ(column(w.flexMSHList, 0), whole.mid(0, ui::ListPager::PageRows));
    EXPECT_TRUE(w.cmdOK->isEnabled());
    scrollToEnd(5);
    const QStringList shown = column(w.flexMSHList, 0);
    EXPECT_EQ(shown, whole);
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), shown.size());
    EXPECT_EQ(w.flexMSHList->TextMatrix(kClaims, 1), QStringLiteral("ZQ229, ANA"));
    EXPECT_EQ(w.flexMSHList->TextMatrix(kClaims, 2), QStringLiteral("03/01/2012 - 03/10/2012"));
    // With the paid claims too, the paid one comes in its place by name ("ZQ PAID" first).
    uitest::click(&w, QStringLiteral("chkWithOutPayment"));
    scrollToEnd(5);
    EXPECT_EQ(column(w.flexMSHList, 0), QStringList{QStringLiteral("999990")} + whole);
    const int row = 2 * ui::ListPager::PageRows + 3;
    w.flexMSHList->setRow(row);
    uitest::click(&w, QStringLiteral("cmdOK"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.MemberNumber(), whole[row - 2]);
}

// The empty text lists every claim of the days a page at a time by name.
TEST_F(ListPatientsPages, an_empty_search_pages_through_the_days_by_name)
{
    open();
    QStringList shown = column(w.flexMSHList, 0);
    ASSERT_EQ(shown.size(), ui::ListPager::PageRows);
    scrollToEnd(5);
    shown = column(w.flexMSHList, 0);
    // The three ABAD claims, then O'NEIL, SANCHEZ, SANTOS, then the ZQ names.
    EXPECT_EQ(shown.mid(0, 6), (QStringList{QStringLiteral("ZQ-1"), QStringLiteral("ZQ-2"),
                                            QStringLiteral("ZQ-3"), QStringLiteral("200003"),
                                            QStringLiteral("200002"), QStringLiteral("200001")}));
    EXPECT_EQ(shown.mid(6), expected().mid(0, kClaims));
}

// A search whose read fails says so once and leaves the list shown before, still choosable,
// and what scrolling reads with it.
TEST_F(ListPatientsPages, a_failed_search_leaves_the_list_shown_before)
{
    const QStringList whole = expected();
    open(QStringLiteral("ZQ"));
    // The box takes the focus with its text selected: the clerk types on after it.
    w.txtSearch->setFocus();
    uitest::processEvents();
    uitest::key(w.txtSearch, Qt::Key_End);
    uitest::PromptScript prompts;
    prompts.expect(QStringLiteral("could not be read"), ui::Answer::Ok).containing();
    {
        db::RowFaultPast fault(ui::ListPager::PageRows / 2);
        uitest::type(w.txtSearch, QStringLiteral("0"));
    }
    EXPECT_EQ(prompts.pending(), 0);
    EXPECT_EQ(column(w.flexMSHList, 0), whole.mid(0, ui::ListPager::PageRows));
    EXPECT_TRUE(w.cmdOK->isEnabled());
    scrollToEnd(1);
    EXPECT_EQ(column(w.flexMSHList, 0), whole.mid(0, 2 * ui::ListPager::PageRows));
    EXPECT_EQ(w.txtSearch->text(), QStringLiteral("ZQ0"));
}
