/*
 * Drives the entry grid as a clerk would, with keys and mouse on shown windows, and checks texts,
 * cursor, focus and signals. Cells are addressed with the headings as row 0, while the Qt model
 * underneath starts at the first row below them and leaves out a fixed caption column, so tests
 * that use both shift the numbers by one. A key sent to the grid opens an edit, which then holds
 * the focus, so later keys go to the focus widget. These tests therefore need an active window
 * before they type.
 */
#include "support/Widgets.h"

#include "platform/ui/GridEntry.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using ui::GridEntry;

namespace {

// The charges grid as the entry windows lay it out: five amount rows and a total row.
class ChargesGrid : public ::testing::Test
{
protected:
    // Lays the grid out first, then shows and activates the window, then gives the grid the focus.
    // Key events and focus changes depend on that activation; if it fails, the ASSERT ends the
    // set-up and the test body is not run.
    void SetUp() override
    {
        window.setObjectName("frmGridHost");
        auto *l = new QVBoxLayout(&window);
        grid = new GridEntry(&window);
        grid->setObjectName("geCharges");
        ok = new QPushButton("OK", &window);
        // As the dialog's default button, OK would be pressed by an Enter that the grid let
        // through. okPressed counts such presses.
        ok->setDefault(true);
        l->addWidget(grid);
        l->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okPressed; });

        grid->setCols(4);
        // One heading row, five amount rows and the total row, numbered 0 to 6.
        grid->setRows(7);
        grid->setFixedCols(1);
        grid->setFixedRows(1);
        grid->setFormatString("<Category |>Actual Charges|>Hospital Claim|>Patient Claim");
        grid->setEditable(true);
        const char *captions[] = {"a. Room and Board", "b. Drugs & Medicines", "c. Xray/Lab/Others",
                                  "d. O.R. Fee",       "e. Meds outside",      "TOTAL"};
        // Row 0 holds the headings, so row r takes caption r - 1 and TOTAL lands in row 6.
        for (int r = 1; r <= 6; ++r)
            grid->setTextMatrix(r, 0, captions[r - 1]);
        for (int c = 1; c <= 3; ++c) {
            grid->SetColType(c, GridEntry::Amount);
            grid->SetColMaxLength(c, 12);
        }
        grid->SetRowLocked(6, true);
        window.resize(700, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    // Owns the grid and the button as child widgets, so neither pointer is deleted by the test.
    QDialog window;
    GridEntry *grid = nullptr;
    QPushButton *ok = nullptr;
    int okPressed = 0;
};

} // namespace

TEST_F(ChargesGrid, cells_address_headings_and_captions_as_row_0_and_column_0)
{
    EXPECT_EQ(grid->Rows(), 7);
    EXPECT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->TextMatrix(0, 0), "Category ");
    EXPECT_EQ(grid->TextMatrix(0, 2), "Hospital Claim");
    EXPECT_EQ(grid->TextMatrix(6, 0), "TOTAL");
    EXPECT_TRUE(grid->ColAlignment(1) & Qt::AlignRight);
    EXPECT_TRUE(grid->ColAlignment(0) & Qt::AlignLeft);
    // The model counts from the first data cell: its column 0 is grid column 1, and its row 5 is
    // grid row 6.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Actual Charges");
    EXPECT_EQ(grid->model()->headerData(5, Qt::Vertical).toString(), "TOTAL");
    // Out of range reads empty and writes nothing.
    EXPECT_EQ(grid->TextMatrix(7, 0), "");
    // A write past the end does not grow the grid; setRows and setCols do that.
    grid->setTextMatrix(9, 9, "x");
    EXPECT_EQ(grid->Rows(), 7);
}

TEST_F(ChargesGrid, typing_edits_the_cell_and_enter_commits_and_moves_right_then_down)
{
    QSignalSpy changed(grid, &GridEntry::CellChanged);
    QSignalSpy totals(grid, &GridEntry::TotalsChanged);
    QSignalSpy after(grid, &GridEntry::AfterEdit);
    // The commit at (1, 1) takes the cursor to (1, 2). The next entry is made at (1, 3), the last
    // column, to show the step down.
    uitest::typeInCell(grid, 1, 1, "1,250.00");
    EXPECT_EQ(grid->TextMatrix(1, 1), "1,250.00");
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
    uitest::typeInCell(grid, 1, 3, "10");
    EXPECT_EQ(grid->Row(), 2); // past the last column: the next row's first editable cell
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(after.count(), 2);
    // Totals are reported once per changed cell, alongside CellChanged.
    EXPECT_EQ(totals.count(), 2);
    EXPECT_EQ(okPressed, 0); // Enter stayed in the grid
    // Typing over a cell replaces its text.
    uitest::typeInCell(grid, 1, 1, "99");
    EXPECT_EQ(grid->TextMatrix(1, 1), "99");
}

TEST_F(ChargesGrid, code_that_writes_cells_raises_no_event)
{
    QSignalSpy changed(grid, &GridEntry::CellChanged);
    QSignalSpy totals(grid, &GridEntry::TotalsChanged);
    grid->setTextMatrix(2, 1, "500.00");
    // Here the total row is written by the grid itself, and that raises no event either. A handler
    // can so recompute totals without setting itself off again.
    grid->ComputeTotal(1, 6, 1);
    grid->Clear();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(totals.count(), 0);
}

TEST_F(ChargesGrid, an_edit_that_changes_nothing_ends_without_a_change)
{
    grid->setTextMatrix(1, 1, "5");
    QSignalSpy changed(grid, &GridEntry::CellChanged);
    QSignalSpy totals(grid, &GridEntry::TotalsChanged);
    QSignalSpy after(grid, &GridEntry::AfterEdit);
    // AfterEdit reports that the edit ended, CellChanged that the text differs. Typing 5 over 5
    // gives the first without the second.
    uitest::typeInCell(grid, 1, 1, "5");
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(totals.count(), 0);
}

TEST_F(ChargesGrid, locked_rows_columns_and_fixed_cells_cannot_be_edited)
{
    EXPECT_FALSE(grid->isCellEditable(6, 1)); // total row
    EXPECT_FALSE(grid->isCellEditable(0, 1)); // heading
    EXPECT_FALSE(grid->isCellEditable(1, 0)); // caption
    grid->SetColLocked(2, true);
    EXPECT_FALSE(grid->isCellEditable(1, 2));
    // The cursor may stand in a locked cell; the keys typed there open no edit.
    grid->setRow(3);
    grid->setCol(2);
    QTest::keyClicks(grid, "77");
    EXPECT_EQ(grid->TextMatrix(3, 2), "");
    // The column is unlocked again before the whole grid is switched off, and (1, 1) was never
    // locked, so the last check depends on setEditable alone.
    grid->SetColLocked(2, false);
    grid->setEditable(false);
    EXPECT_FALSE(grid->isCellEditable(1, 1));
}

TEST_F(ChargesGrid, before_edit_can_refuse_the_edit)
{
    // The handler answers through the pointer, so it has to run before the signal returns.
    // Connected without a receiver object, the lambda is called directly.
    QObject::connect(grid, &GridEntry::BeforeEdit,
                     [](int row, int, bool *cancel) { *cancel = row == 2; });
    grid->setRow(2);
    grid->setCol(1);
    QTest::keyClicks(grid, "12");
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
    // Row 3 shows that the handler still in place refuses row 2 only.
    uitest::typeInCell(grid, 3, 1, "12");
    EXPECT_EQ(grid->TextMatrix(3, 1), "12");
}

// An amount cell takes what is typed whole, whatever length the column was given: what the
// amount rule refuses is told, naming the column, and the cell keeps its text.
TEST_F(ChargesGrid, an_amount_cell_takes_the_whole_range_and_refuses_the_rest_naming_its_column)
{
    grid->setTextMatrix(1, 1, "5.00");
    QSignalSpy changed(grid, &GridEntry::CellChanged);
    QSignalSpy totals(grid, &GridEntry::TotalsChanged);
    uitest::PromptScript script;
    // Refused here are amounts above 999,999,999,999.99, a third decimal (10.505), an exponent,
    // letters, a comma out of place (1,2) and, as the column does not allow them yet, negatives.
    for (const char *typed : {"1000000000000", "999999999999.991", "922337203685478", "1e5",
                              "12a3.5", "1,2", "-100", "-999,999,999,999.99", "10.505"}) {
        // One prompt is expected for each entry, and its text has to contain the column's heading.
        script.expect("Actual Charges: ", ui::Answer::Ok).containing();
        uitest::typeInCell(grid, 1, 1, typed);
        EXPECT_EQ(grid->TextMatrix(1, 1), "5.00") << typed;
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(totals.count(), 0);
    // The second entry has 18 characters, more than the length of 12 given to the column in the
    // set-up.
    for (const char *typed : {"999999999999.99", "999,999,999,999.99", "1,234.50", "1234.5", "0"}) {
        uitest::typeInCell(grid, 1, 1, typed);
        EXPECT_EQ(grid->TextMatrix(1, 1), typed);
    }
    // The last entry accepted was 0, which equals a default Money.
    EXPECT_EQ(grid->amountAt(1, 1), db::Money());
    // Changes are counted by text, not by amount: 1,234.50 and then 1234.5 are the same sum but
    // two changes, which makes five for the five entries.
    EXPECT_EQ(changed.count(), 5);
    // Where negatives are allowed the whole range either way is taken.
    grid->SetColNegativeAllowed(1, true);
    uitest::typeInCell(grid, 1, 1, "-999,999,999,999.99");
    EXPECT_EQ(grid->amountAt(1, 1), -db::Money::maxAmount());
    // One cent beyond the limit accepted just above, so the earlier text stays in the cell.
    script.expect("Actual Charges: -1000000000000 is too large", ui::Answer::Ok).containing();
    uitest::typeInCell(grid, 1, 1, "-1000000000000");
    EXPECT_EQ(grid->TextMatrix(1, 1), "-999,999,999,999.99");
}

TEST_F(ChargesGrid, compute_total_sums_the_rows_above_the_total_row)
{
    grid->setTextMatrix(1, 1, "1,250.00"); // a thousands separator does not cut the number
    grid->setTextMatrix(2, 1, "100.505");
    grid->setTextMatrix(3, 1, "");
    grid->setTextMatrix(4, 1, "abc");
    grid->setTextMatrix(5, 1, "20.25 pesos"); // its leading number
    // Empty and abc cells add nothing: 1250.00 + 100.505 + 20.25 = 1370.755, written as 1370.76
    // without a thousands separator.
    grid->ComputeTotal(1, 6, 1);
    EXPECT_EQ(grid->TextMatrix(6, 1), "1370.76");
    EXPECT_EQ(GridEntry::cellAmount(grid->TextMatrix(6, 1)).toDecimalText(),
              db::Money::parse("1370.76")->toDecimalText());
    // A column with no entries gets 0.00, not an empty text.
    grid->ComputeTotal(2, 6, 2);
    EXPECT_EQ(grid->TextMatrix(6, 2), "0.00");
    // Rows from the first one below the headings up to the total row only.
    grid->setTextMatrix(6, 3, "");
    grid->setTextMatrix(1, 3, "1");
    grid->setTextMatrix(2, 3, "2");
    // The total row here is row 2, so row 1 alone is summed. The 2 standing in the total row is
    // overwritten with 1.00 and not added in.
    grid->ComputeTotal(3, 2, 3);
    EXPECT_EQ(grid->TextMatrix(2, 3), "1.00");
}

TEST_F(ChargesGrid, key_events_report_the_original_key_codes_and_enter_comes_after_the_commit)
{
    QStringList log;
    QObject::connect(grid, &GridEntry::KeyDown,
                     [&](int k, int) { log << QString("down %1").arg(k); });
    QObject::connect(grid, &GridEntry::KeyPress, [&](int k) {
        log << QString("press %1 col %2 text %3")
                   .arg(k)
                   .arg(grid->Col())
                   .arg(grid->TextMatrix(1, 1));
    });
    QObject::connect(grid, &GridEntry::AfterEdit,
                     [&](int r, int c) { log << QString("after %1,%2").arg(r).arg(c); });
    uitest::typeInCell(grid, 1, 1, "7");
    // The order handlers can count on: the first key is reported while the cell is still empty,
    // then Enter gives KeyDown, the commit with AfterEdit, and KeyPress. At that last step the new
    // text is in the cell and the cursor is still in column 1.
    EXPECT_EQ(log, QStringList({"down 55", "press 55 col 1 text ", "down 13", "after 1,1",
                                "press 13 col 1 text 7"}));
    log.clear();
    // F4 produces no character, so it raises KeyDown without a KeyPress.
    QTest::keyClick(grid, Qt::Key_F4);
    EXPECT_EQ(log, QStringList({"down 115"}));
}

TEST_F(ChargesGrid, a_handler_that_moves_the_cursor_on_enter_decides_where_it_goes)
{
    QObject::connect(grid, &GridEntry::KeyPress, [&](int k) {
        if (k == 13)
            grid->setRow(4);
    });
    // Left to itself, Enter would go to (1, 2). Since the handler has already moved the cursor,
    // the grid makes no move of its own, and the column stays 1.
    uitest::typeInCell(grid, 1, 1, "3");
    EXPECT_EQ(grid->Row(), 4);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(ChargesGrid, text_reads_and_writes_the_current_cell_or_the_edit_in_progress)
{
    grid->setRow(2);
    grid->setCol(1);
    // No edit is open yet, so the text goes straight into the cell. After the next key the same
    // call replaces the text being edited, and the cell gets it only on Enter.
    grid->setText("42");
    EXPECT_EQ(grid->TextMatrix(2, 1), "42");
    QTest::keyClicks(grid, "5");
    EXPECT_EQ(grid->Text(), "5");
    grid->setText("1,234.50");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(2, 1), "1,234.50");
}

TEST_F(ChargesGrid, clear_cells_false_keeps_every_text_and_drops_an_open_edit)
{
    grid->setTextMatrix(1, 1, "10");
    grid->setRow(2);
    grid->setCol(1);
    // Leaves an edit open and uncommitted in (2, 1). The spy made after it must stay at zero,
    // because a dropped edit is not reported as a finished one.
    QTest::keyClicks(grid, "9");
    QSignalSpy after(grid, &GridEntry::AfterEdit);
    grid->ClearCells(false);
    EXPECT_EQ(grid->TextMatrix(1, 1), "10");
    EXPECT_EQ(grid->TextMatrix(2, 1), "");
    EXPECT_EQ(grid->TextMatrix(6, 0), "TOTAL");
    EXPECT_EQ(after.count(), 0);
    // With true the data cells are emptied but the captions stay; Clear further down empties
    // captions and headings as well.
    grid->ClearCells(true);
    EXPECT_EQ(grid->TextMatrix(1, 1), "");
    EXPECT_EQ(grid->TextMatrix(6, 0), "TOTAL");
    grid->Clear();
    EXPECT_EQ(grid->TextMatrix(6, 0), "");
    EXPECT_EQ(grid->TextMatrix(0, 1), "");
    EXPECT_EQ(grid->Rows(), 7); // the layout stays
}

// A count column (type 3) takes digits only while the clerk types.
TEST_F(ChargesGrid, a_count_column_takes_digits_only)
{
    grid->SetColType(2, GridEntry::Count);
    EXPECT_EQ(grid->ColType(2), 3);
    grid->setRow(1);
    grid->setCol(2);
    QTest::keyClicks(grid, "1");
    // The first digit opened the editor, so the rest goes to the widget that now has the focus.
    // From a2.-5 only 2 and 5 get through, giving 125.
    QTest::keyClicks(QApplication::focusWidget(), "a2.-5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(1, 2), "125");
}

TEST_F(ChargesGrid, column_widths_read_back_as_written_and_zero_hides)
{
    grid->setColWidth(2, grid->WidthTwips() / 7);
    // The width in twips is kept as written. Working it back from whole pixels could give a
    // slightly different number.
    EXPECT_EQ(grid->ColWidth(2), grid->WidthTwips() / 7);
    grid->setColWidth(1, 1440);
    // Grid column 1 is the view's column 0, because the fixed caption column is shown as the
    // vertical header.
    EXPECT_EQ(grid->columnWidth(0), ui::twipsToPixels(1440, grid));
    grid->setColWidth(3, 0);
    EXPECT_TRUE(grid->isColumnHidden(2));
    EXPECT_EQ(grid->ColWidth(3), 0);
    grid->setTextMatrix(1, 3, "kept");
    EXPECT_EQ(grid->TextMatrix(1, 3), "kept");
}

TEST_F(ChargesGrid, rows_can_grow_and_keep_their_texts)
{
    grid->setTextMatrix(3, 1, "30");
    grid->setRows(10);
    EXPECT_EQ(grid->Rows(), 10);
    EXPECT_EQ(grid->TextMatrix(3, 1), "30");
    EXPECT_EQ(grid->TextMatrix(9, 1), "");
    // Four rows leave the heading and rows 1 to 3. Row 6 with its TOTAL is gone and reads empty
    // like any row out of range.
    grid->setRows(4);
    EXPECT_EQ(grid->TextMatrix(3, 1), "30");
    EXPECT_EQ(grid->TextMatrix(6, 0), "");
}

TEST_F(ChargesGrid, format_string_with_more_columns_grows_the_grid)
{
    // Five headings for a grid of four columns: the fifth column is added, with the centring its ^
    // asks for.
    grid->setFormatString("<A|>B|>C|>D|^E");
    EXPECT_EQ(grid->Cols(), 5);
    EXPECT_TRUE(grid->ColAlignment(4) & Qt::AlignHCenter);
    EXPECT_EQ(grid->TextMatrix(0, 4), "E");
}

TEST(GridEntryDoctors, list_style_column_asks_for_the_list_and_cell_entry_is_reported)
{
    QDialog window;
    auto *l = new QVBoxLayout(&window);
    auto *grid = new GridEntry(&window);
    grid->setObjectName("geDoctors");
    l->addWidget(grid);
    grid->setCols(6);
    grid->setRows(3);
    grid->setFixedRows(1);
    // Without fixed columns the column numbers of the grid and the model agree; the rows are still
    // one apart.
    grid->setFixedCols(0);
    grid->setFormatString("<Code |<Doctor's Name |>Actual |>Benevant |");
    grid->SetColType(0, GridEntry::CodeText);
    grid->SetColStyle(0, GridEntry::ListStyle);
    grid->SetColLocked(1, true);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();

    QSignalSpy list(grid, &GridEntry::ListRequest);
    QSignalSpy entered(grid, &GridEntry::EnterCell);
    // Moving the cursor from code does raise EnterCell, unlike writing a cell, which raises no
    // change event.
    grid->setRow(2);
    ASSERT_GE(entered.count(), 1);
    EXPECT_EQ(entered.last().at(0).toInt(), 2);
    EXPECT_EQ(entered.last().at(1).toInt(), 0);
    QTest::keyClick(grid, Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.last().at(0).toInt(), 2);
    // While the code is being typed, the list button commits it first.
    QTest::keyClicks(grid, "D");
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(grid->TextMatrix(2, 0), "D0");
    // Enter on the code moves past the locked name to the fee.
    uitest::typeInCell(grid, 1, 0, "D001");
    EXPECT_EQ(grid->Col(), 2);
    // No fixed column: column 0 holds data, the row captions are not shown.
    EXPECT_FALSE(grid->verticalHeader()->isVisible());
}

TEST(GridEntryDoctors, right_button_reports_the_row_under_the_pointer)
{
    QDialog window;
    auto *l = new QVBoxLayout(&window);
    auto *grid = new GridEntry(&window);
    l->addWidget(grid);
    grid->setCols(3);
    grid->setRows(4);
    grid->setFixedCols(0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy up(grid, &GridEntry::MouseUp);
    // Model row 2 is grid row 3. The right button moves the cursor there, so a handler can take
    // the row from Row().
    const QPoint p = grid->visualRect(grid->model()->index(2, 1)).center();
    QTest::mousePress(grid->viewport(), Qt::RightButton, Qt::NoModifier, p);
    QTest::mouseRelease(grid->viewport(), Qt::RightButton, Qt::NoModifier, p);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.last().at(0).toInt(), 2);
    EXPECT_EQ(grid->Row(), 3);
}

TEST(GridEntryKeys, original_key_codes)
{
    // Qt numbers its function and editing keys differently, so they have to be translated; the
    // main Enter key and the one on the keypad both become 13. Letters have the same number in
    // both, as with A and 65.
    EXPECT_EQ(GridEntry::vbKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(GridEntry::vbKeyCode(Qt::Key_F4), 115);
    EXPECT_EQ(GridEntry::vbKeyCode(Qt::Key_Return), 13);
    EXPECT_EQ(GridEntry::vbKeyCode(Qt::Key_Enter), 13);
    EXPECT_EQ(GridEntry::vbKeyCode(Qt::Key_A), 65);
    EXPECT_EQ(GridEntry::vbKeyCode(Qt::Key_Delete), 46);
}

TEST_F(ChargesGrid, esc_drops_the_edit_first_and_closes_the_window_next)
{
    grid->setTextMatrix(1, 1, "10");
    grid->setRow(1);
    grid->setCol(1);
    QTest::keyClicks(grid, "9");
    // Sent to the open editor: the typed 9 is dropped, 10 stays, and the key does not reach the
    // dialog. With no edit open the next Esc passes through the grid, and the dialog closes on it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(grid->TextMatrix(1, 1), "10");
    EXPECT_TRUE(window.isVisible());
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

namespace {

// A grid between two controls, as an entry page has it: a box before, Save after.
class TabbedGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controls are created in the order box, grid, Save, and Qt's default tab order
        // follows creation. The Tab tests rest on this.
        auto *l = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        before->setObjectName("txtBefore");
        grid = new GridEntry(&window);
        grid->setObjectName("geDoctors");
        save = new QPushButton("&Save", &window);
        save->setObjectName("cmdSave");
        l->addWidget(before);
        l->addWidget(grid);
        l->addWidget(save);
        // One fixed column and one heading row leave four cells to enter, from (1, 1) to (2, 2).
        grid->setCols(3);
        grid->setRows(3);
        grid->setFixedCols(1);
        grid->setFixedRows(1);
        grid->setFormatString("<Doctor |<Code |>Fee");
        window.resize(500, 300);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QDialog window;
    QLineEdit *before = nullptr;
    GridEntry *grid = nullptr;
    QPushButton *save = nullptr;
};

// One key press from a given cell, with the place where focus and cursor must end up. When the
// focus leaves the grid, the cursor is expected to stay where it was.
struct TabCase
{
    const char *what;
    int row, col; // where the cursor stands
    bool editing; // a cell edit is open
    int key;      // Qt::Key_Tab or Qt::Key_Backtab
    Qt::KeyboardModifiers modifiers;
    const char *focusAfter; // the control with the focus after
    int rowAfter, colAfter; // the grid's cell after
};

} // namespace

TEST_F(TabbedGrid, tab_moves_cell_to_cell_and_leaves_from_the_last_cell_or_with_ctrl)
{
    const TabCase cases[] = {
        {"tab inside a row", 1, 1, false, Qt::Key_Tab, Qt::NoModifier, "geDoctors", 1, 2},
        {"tab at a row's end goes to the next row", 1, 2, false, Qt::Key_Tab, Qt::NoModifier,
         "geDoctors", 2, 1},
        {"tab from the last cell goes on to Save", 2, 2, false, Qt::Key_Tab, Qt::NoModifier,
         "cmdSave", 2, 2},
        {"ctrl+tab from any cell goes on", 1, 1, false, Qt::Key_Tab, Qt::ControlModifier, "cmdSave",
         1, 1},
        {"shift+tab inside", 2, 1, false, Qt::Key_Backtab, Qt::ShiftModifier, "geDoctors", 1, 2},
        {"shift+tab from the first cell goes back", 1, 1, false, Qt::Key_Backtab, Qt::ShiftModifier,
         "txtBefore", 1, 1},
        {"ctrl+shift+tab from any cell goes back", 2, 2, false, Qt::Key_Backtab,
         Qt::ShiftModifier | Qt::ControlModifier, "txtBefore", 2, 2},
        {"tab in an edit moves on editing", 1, 1, true, Qt::Key_Tab, Qt::NoModifier, "geDoctors", 1,
         2},
        {"tab in the last cell's edit goes on", 2, 2, true, Qt::Key_Tab, Qt::NoModifier, "cmdSave",
         2, 2},
        {"ctrl+tab in an edit goes on", 1, 2, true, Qt::Key_Tab, Qt::ControlModifier, "cmdSave", 1,
         2},
        {"shift+tab in the first cell's edit goes back", 1, 1, true, Qt::Key_Backtab,
         Qt::ShiftModifier, "txtBefore", 1, 1},
    };
    for (const TabCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one grid, so a 7 left by an earlier case would otherwise hide an edit
        // that was lost.
        grid->ClearCells(true);
        grid->setFocus();
        grid->setRow(c.row);
        grid->setCol(c.col);
        // Typing opens the edit, and the key under test then goes to the editor and not to the
        // grid.
        if (c.editing)
            QTest::keyClicks(grid, "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(c.key), c.modifiers);
        // Lets the pending events run before the focus is read.
        uitest::processEvents();
        QWidget *focus = QApplication::focusWidget();
        // A null focus widget would be dereferenced below, so the test stops here instead.
        ASSERT_TRUE(focus);
        // Within the grid the next cell's edit may hold it.
        EXPECT_EQ(grid->isAncestorOf(focus) ? grid->objectName() : focus->objectName(),
                  c.focusAfter);
        EXPECT_EQ(grid->Row(), c.rowAfter);
        EXPECT_EQ(grid->Col(), c.colAfter);
        // What was typed is kept whichever way the clerk left the cell.
        if (c.editing) {
            EXPECT_EQ(grid->TextMatrix(c.row, c.col), "7");
        }
    }
}

TEST_F(TabbedGrid, the_keyboard_reaches_the_grid_passes_it_and_presses_save)
{
    int saved = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saved; });
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), grid);
    // Through every cell, typing in each, then on.
    for (int i = 0; i < 4; ++i) {
        // The focus widget is asked for anew each time, since Tab out of an edit opens one in the
        // next cell. The digits 1 to 4 go to (1, 1), (1, 2), (2, 1) and (2, 2), and the fourth Tab
        // leaves for Save.
        QTest::keyClicks(QApplication::focusWidget(), QString::number(i + 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(grid->TextMatrix(1, 1), "1");
    EXPECT_EQ(grid->TextMatrix(2, 2), "4");
    ASSERT_EQ(QApplication::focusWidget(), save);
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(saved, 1);
}

// A grid without a sideways scroll bar, its columns set in proportion to a wider grid than
// it has, as the computation windows set theirs.
TEST(GridEntryColumns, without_a_sideways_bar_every_heading_shows_whole_inside_the_grid)
{
    QDialog window;
    auto *l = new QVBoxLayout(&window);
    auto *grid = new GridEntry(&window);
    l->addWidget(grid);
    // Six columns with one fixed give the view five sections, numbered 0 to 4, which is why the
    // loops below stop at 5.
    grid->setCols(6);
    grid->setRows(3);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setFormatString("<Category |>Actual HB |>Benevant |>Patient |>Actual |>Refund");
    grid->setScrollBars(0);
    for (int c = 0; c <= 5; ++c)
        grid->setColWidth(c, 1500);
    window.resize(420, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    uitest::processEvents();

    const QHeaderView *top = grid->horizontalHeader();
    // The header's style keeps this margin on both sides of a heading, so a section needs the
    // text's width plus twice the margin to show it whole.
    const int margin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top);
    const auto headingsWhole = [&] {
        for (int s = 0; s < 5; ++s) {
            SCOPED_TRACE(s);
            // Drawn as the header draws it, inside the part of the grid shown.
            const QString heading = grid->model()->headerData(s, Qt::Horizontal).toString();
            // The format string ends most headings with a space. The header gets them trimmed, so
            // that space takes up no width.
            EXPECT_EQ(heading, heading.trimmed());
            EXPECT_GE(top->sectionSize(s),
                      top->fontMetrics().horizontalAdvance(heading) + 2 * margin);
            // The right edge of a section has to lie inside the visible header, as there is no bar
            // to scroll to it.
            EXPECT_LE(top->sectionViewportPosition(s) + top->sectionSize(s),
                      top->viewport()->width());
        }
    };
    // Makes sure that the widths set do not fit, or the check would prove nothing. At 96 dots per
    // inch 1500 twips are 100 pixels, so five columns need 500 in a window of 420.
    ASSERT_LT(grid->viewport()->width(), 5 * ui::twipsToPixels(1500, grid));
    headingsWhole();
    // The grid asks for room enough for its headings.
    EXPECT_GE(grid->minimumSizeHint().width(),
              grid->verticalHeader()->width() + top->fontMetrics().horizontalAdvance("Actual HB"));
    // The width read back is the width written, whatever is shown.
    EXPECT_EQ(grid->ColWidth(5), 1500);

    // Given room, the columns take the widths set.
    window.resize(1300, 200);
    uitest::processEvents();
    headingsWhole();
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(grid->columnWidth(s), ui::twipsToPixels(1500, grid)) << s;
}
