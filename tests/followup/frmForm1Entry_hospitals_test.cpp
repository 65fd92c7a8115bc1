/*
 * Exercises the grid of other hospitals on the claim form 1 window: moving and typing in its
 * cells, checking periods, deleting rows, saving, and reloading as the member number changes. The
 * fixture stores a form with a given number of hospital lines and opens it. Tests then move the
 * current cell, which opens one of two editors over it, and type there. Results are read from the
 * grid and, through stored(), from Benevant.tbVLDAOtherHospital. Saving goes through the member
 * check, answered here by a local service.
 */
#include "Form1Test.h"

#include "components/membercheck/clsMemberCheck.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"

#include <QTest>

namespace {

// Answers each check at once with the same successful reply, whatever the request, so a save needs
// no outside service.
class QuietCheck : public membercheck::Service
{
public:
    membercheck::Reply check(const membercheck::Request &) override
    {
        membercheck::Reply r;
        r.available = true;
        r.trackingNumber = QStringLiteral("T-1");
        return r;
    }
};

} // namespace

class Form1Grid : public Form1Test
{
protected:
    // Both pointers stay null until openMember() has run, so a test calls that first.
    frmForm1Entry *w = nullptr;
    ui::BoundGrid *g = nullptr;

    // The grid has a heading row and keeps at least one line: 0 or 1 stored lines give 2 rows, 4
    // give 5.
    void openMember(int lines)
    {
        storeForm1(lines);
        w = openWith(id);
        g = w->geList;
        uitest::click(w->vkCommand[1]);
    }
    // The period column has a masked editor, the other cells a plain one. The plain one is also
    // returned when neither is open, which is why enter() checks isOpen() first.
    ui::CellEditor *editor() { return w->txtMBCondate->isOpen() ? w->txtMBCondate : w->txtEntry; }
    void go(int row, int col)
    {
        g->setRow(row);
        g->setCol(col);
    }
    void enter(const QString &text)
    {
        ui::CellEditor *e = editor();
        // A failure here leaves enter() only; the calling test goes on with its next line.
        ASSERT_TRUE(e->isOpen());
        // A period is set whole, mask included. Other text is typed key by key so the editor can
        // filter and convert it, then Return commits either.
        if (e == w->txtMBCondate) {
            e->setText(text);
        } else {
            e->clear();
            QTest::keyClicks(e, text);
        }
        uitest::key(e, Qt::Key_Return);
    }
    std::pair<int, int> at() { return {editor()->row(), editor()->col()}; }
    QStringList stored()
    {
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT OrderNum, HospitalName FROM Benevant.tbVLDAOtherHospital "
                           "WHERE MemberNumber = '01-234/5678' ORDER BY OrderNum"));
        for (const auto &r : rs.rows())
            out << r[0].toString() + QLatin1Char(':') + r[1].toString();
        return out;
    }
    // Saves and keeps the window open (the online check answers at once).
    void save()
    {
        app::Settings().ActivatePhase1 = true;
        QuietCheck quiet;
        // The replacement lives on this function's stack, so the previous service must be back in
        // place before the function returns.
        membercheck::Service *before = clsMemberCheck::installService(&quiet);
        w->txtMedCode->setText(vldaCode);
        // A click on a disabled button does nothing, so the button is enabled here whatever state
        // the form left it in.
        w->cmdCheckMDR->setEnabled(true);
        uitest::click(w->cmdCheckMDR);
        clsMemberCheck::installService(before);
    }
};

TEST_F(Form1Grid, typing_a_row_moves_through_the_cells_and_adds_a_numbered_row)
{
    openMember(0);
    ASSERT_EQ(g->Rows(), 2);
    go(1, 1);
    ASSERT_TRUE(w->txtMBCondate->isOpen());
    EXPECT_EQ(w->txtMBCondate->displayText(), frmForm1Entry::emptyPeriod());
    enter(QStringLiteral("12/15/2009-01/10/2010"));
    EXPECT_EQ(at(), std::make_pair(1, 2)); // a period passes on without a name
    // Without a hospital name an amount does not pass on.
    go(1, 3);
    enter(QStringLiteral("5"));
    EXPECT_EQ(at(), std::make_pair(1, 3));
    go(1, 2);
    enter(QStringLiteral("st. luke"));
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("ST. LUKE"));
    EXPECT_EQ(at(), std::make_pair(1, 3));
    // The letter and the comma are dropped while typing, leaving 125, which is then shown with two
    // decimals.
    enter(QStringLiteral("1a2,5"));
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("125.00"));
    // One entry for each of columns 4 to 9, Return moving on after each. The empty one lands in
    // column 5 and becomes 0.00; the last one leaves column 9 and so adds the row.
    for (const char *typed : {"12.5", "", "1500", "0", "3", "4"})
        enter(QString::fromLatin1(typed));
    EXPECT_EQ(g->TextMatrix(1, 4), QStringLiteral("12.50"));
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("0.00"));
    EXPECT_EQ(g->TextMatrix(1, 6), QStringLiteral("1500.00"));
    // Past column 9 of the last row: a new numbered row, on its period.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(at(), std::make_pair(2, 1));
    // Up on row 1 and Down on the last row stay; Down adds nothing.
    uitest::key(editor(), Qt::Key_Down);
    EXPECT_EQ(at(), std::make_pair(2, 1));
    EXPECT_EQ(g->Rows(), 3);
    // The first Up goes from row 2 to row 1, the second has nowhere to go and stays.
    uitest::key(editor(), Qt::Key_Up);
    uitest::key(editor(), Qt::Key_Up);
    EXPECT_EQ(at(), std::make_pair(1, 1));
    // Right leaves the period; Left from the name goes back to the masked editor.
    uitest::key(editor(), Qt::Key_Right);
    EXPECT_TRUE(w->txtEntry->isOpen());
    uitest::key(editor(), Qt::Key_Left);
    EXPECT_TRUE(w->txtMBCondate->isOpen());
    EXPECT_EQ(at(), std::make_pair(1, 1));
}

TEST_F(Form1Grid, a_period_that_is_no_period_is_refused_on_its_cell)
{
    openMember(0);
    // Two real dates in the wrong order, a 30th of February, and the untouched mask, for which the
    // empty string stands in this list.
    for (const char *period : {"01/10/2010-12/15/2009", "02/30/2010-03/01/2010", ""}) {
        go(1, 1);
        PromptScript prompts;
        prompts.expect(QStringLiteral("Invalid Date Format"), ui::Answer::Ok)
            .icon(ui::Icon::Information);
        enter(period[0] ? QString::fromLatin1(period) : frmForm1Entry::emptyPeriod());
        EXPECT_TRUE(w->txtMBCondate->isOpen()) << period;
        EXPECT_EQ(at(), std::make_pair(1, 1)) << period;
    }
    EXPECT_EQ(g->TextMatrix(1, 1), frmForm1Entry::emptyPeriod());
}

TEST(Form1Period, check_reads_two_dates_in_order)
{
    // Needs no window or database, as the check is a static function. A period may start and end
    // on the same day, but may not run backwards.
    const struct
    {
        const char *period;
        bool valid;
    } cases[] = {
        {"12/15/2009-01/10/2010", true},  {"01/10/2010-01/10/2010", true},
        {"01/10/2010-12/15/2009", false}, {"02/30/2010-03/01/2010", false},
        {"  /  /    -  /  /    ", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frmForm1Entry::CheckFormatDate(QString::fromLatin1(c.period)), c.valid)
            << c.period;
}

TEST_F(Form1Grid, delete_renumbers_table_and_grid_and_a_later_save_stores_nothing_twice)
{
    openMember(4);
    ASSERT_EQ(g->Rows(), 5);
    // Removes the second of four lines, so HOSPITAL 3 and HOSPITAL 4 each have to move up by one
    // number.
    go(2, 2);
    uitest::click(w->cmdDelete);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:HOSPITAL 1"), QStringLiteral("2:HOSPITAL 3"),
                                     QStringLiteral("3:HOSPITAL 4")}));
    ASSERT_EQ(g->Rows(), 4);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g->TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("HOSPITAL 3"));
    // A new line typed and the form saved: the new line comes last, nothing twice, no gap.
    go(3, 9);
    // Return in column 9 of the last row is what adds row 4; the name is then put straight into
    // the grid, from which the save takes it.
    enter(QStringLiteral("1"));
    ASSERT_EQ(g->Rows(), 5);
    g->setTextMatrix(4, 2, QStringLiteral("NEW HOSPITAL"));
    save();
    EXPECT_EQ(stored(),
              (QStringList{QStringLiteral("1:HOSPITAL 1"), QStringLiteral("2:HOSPITAL 3"),
                           QStringLiteral("3:HOSPITAL 4"), QStringLiteral("4:NEW HOSPITAL")}));
    // Saved again, and the saved new line deleted without reloading: the table follows.
    save();
    // Still four after a second save: lines already stored are not inserted again.
    EXPECT_EQ(stored().size(), 4);
    // This line was never loaded from the table, only saved from the grid, yet its deletion must
    // reach the table too.
    go(4, 2);
    uitest::click(w->cmdDelete);
    EXPECT_EQ(stored().size(), 3);
    EXPECT_EQ(g->Rows(), 4);
}

TEST_F(Form1Grid, deleting_the_only_row_empties_it_and_unnamed_rows_are_not_saved)
{
    openMember(1);
    go(1, 2);
    uitest::click(w->cmdDelete);
    EXPECT_TRUE(stored().isEmpty());
    // The grid does not drop below one line: the row stays, emptied and still numbered 1.
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(g->TextMatrix(1, 2).isEmpty());
    // A name of blanks counts as no name, and the amount beside it does not get the line stored.
    g->setTextMatrix(1, 2, QStringLiteral("   "));
    g->setTextMatrix(1, 3, QStringLiteral("10.00"));
    save();
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(Form1Grid, the_grid_follows_the_member_number_at_every_character)
{
    openMember(2);
    ASSERT_EQ(g->Rows(), 3);
    // One character short of the stored number, so no lines belong to it and a single blank one is
    // shown; typing the final 8 brings both hospitals back.
    uitest::retype(w, QStringLiteral("txtMemNumber"), QStringLiteral("01-234/567"));
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_TRUE(g->TextMatrix(1, 2).isEmpty());
    uitest::type(w, QStringLiteral("txtMemNumber"), QStringLiteral("8"));
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("HOSPITAL 1"));
}
