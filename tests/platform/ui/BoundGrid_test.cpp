#include "platform/ui/BoundGrid.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using ui::BoundGrid;

namespace {

db::ResultSet patients(int n)
{
    QVector<QVector<QVariant>> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append({QString::number(100000 + i), QStringLiteral("PATIENT %1").arg(i),
                     QVariant(QDateTime(QDate(2009, 4, 5), QTime(0, 0))), 1250.5 + i, QVariant()});
    return db::ResultSet({"IDNum", "Patient", "AdmDate", "Amount", "Hidden"}, rows);
}

} // namespace

TEST(BoundGrid, binds_a_result_set_under_its_column_names_and_then_the_format_string)
{
    BoundGrid grid;
    grid.setResultSet(patients(3));
    EXPECT_EQ(grid.Rows(), 4); // heading row included
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Patient");
    EXPECT_EQ(grid.TextMatrix(1, 0), "100000");
    EXPECT_EQ(grid.TextMatrix(3, 1), "PATIENT 2");
    EXPECT_EQ(grid.TextMatrix(1, 2), "04/05/2009");
    EXPECT_EQ(grid.TextMatrix(1, 3), "1250.5");
    EXPECT_EQ(grid.TextMatrix(1, 4), ""); // null
    EXPECT_EQ(grid.Row(), 1);

    grid.setFormatString("<Admission # |<Patient|^Date|>Amount");
    EXPECT_EQ(grid.TextMatrix(0, 0), "Admission # ");
    EXPECT_EQ(grid.TextMatrix(0, 4), "Hidden"); // not named: keeps its heading
    EXPECT_TRUE(grid.ColAlignment(2) & Qt::AlignHCenter);
    EXPECT_TRUE(grid.ColAlignment(3) & Qt::AlignRight);
    const auto a = grid.model()->data(grid.model()->index(0, 3), Qt::TextAlignmentRole);
    EXPECT_TRUE(a.value<Qt::Alignment>() & Qt::AlignRight);
}

TEST(BoundGrid, width_0_hides_a_column_that_still_holds_its_data)
{
    BoundGrid grid;
    grid.setResultSet(patients(2));
    grid.setColWidth(0, 1000);
    grid.setColWidth(4, 0);
    EXPECT_EQ(grid.ColWidth(0), 1000);
    EXPECT_EQ(grid.columnWidth(0), ui::twipsToPixels(1000, &grid));
    EXPECT_TRUE(grid.isColumnHidden(4));
    EXPECT_EQ(grid.TextMatrix(2, 0), "100001");
    grid.setColWidth(4, 500);
    EXPECT_FALSE(grid.isColumnHidden(4));
    // A new result keeps the layout.
    grid.setColWidth(1, 0);
    grid.setResultSet(patients(1));
    EXPECT_TRUE(grid.isColumnHidden(1));
}

TEST(BoundGrid, the_empty_list_and_the_added_entry_row)
{
    BoundGrid grid;
    grid.setResultSet(patients(0));
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Row(), 0);
    grid.setRows(2); // the header and one blank row
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    grid.setResultSet(patients(2));
    grid.setRows(grid.Rows() + 1);
    grid.setCols(3);
    for (int r = 1; r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
    EXPECT_EQ(grid.TextMatrix(3, 0), "3");
    EXPECT_EQ(grid.TextMatrix(3, 1), "");
    EXPECT_EQ(grid.TextMatrix(1, 1), "PATIENT 0");
    EXPECT_EQ(grid.TextMatrix(1, 3), ""); // cut off
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
}

TEST(BoundGrid, row_colours_and_cell_colours)
{
    BoundGrid grid;
    grid.setResultSet(patients(3));
    grid.setRowForeColor(2, Qt::red);
    grid.setRowBackColor(2, Qt::yellow);
    grid.setCellForeColor(2, 1, Qt::blue);
    auto role = [&](int row, int col, int r) {
        return grid.model()->data(grid.model()->index(row - 1, col), r).value<QColor>();
    };
    EXPECT_EQ(role(2, 0, Qt::ForegroundRole), QColor(Qt::red));
    EXPECT_EQ(role(2, 1, Qt::ForegroundRole), QColor(Qt::blue));
    EXPECT_EQ(role(2, 3, Qt::BackgroundRole), QColor(Qt::yellow));
    EXPECT_FALSE(role(1, 0, Qt::ForegroundRole).isValid());
    grid.setRowForeColor(2, QColor());
    EXPECT_FALSE(role(2, 0, Qt::ForegroundRole).isValid());
}

TEST(BoundGrid, current_row_and_clicks_are_reported_in_grid_rows)
{
    BoundGrid grid;
    grid.resize(600, 300);
    grid.setResultSet(patients(5));
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    QSignalSpy moved(&grid, &BoundGrid::RowColChange);
    QSignalSpy dbl(&grid, &BoundGrid::DblClick);
    grid.setRow(3);
    EXPECT_EQ(grid.Row(), 3);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.last().at(0).toInt(), 3);
    const QPoint p = grid.visualRect(grid.model()->index(3, 1)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl.last().at(0).toInt(), 4);
    EXPECT_EQ(dbl.last().at(1).toInt(), 1);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.TextMatrix(grid.Row(), 1), "PATIENT 3");
}

TEST(BoundGrid, a_list_of_100000_rows_is_read_in_place)
{
    BoundGrid grid;
    grid.resize(800, 400);
    grid.setFormatString("<IDNum|<Patient|^Date|>Amount");
    grid.show();
    grid.setResultSet(patients(100000));
    grid.setColWidth(1, 3500);
    EXPECT_EQ(grid.Rows(), 100001);
    EXPECT_EQ(grid.TextMatrix(100000, 1), "PATIENT 99999");
    grid.setRow(100000);
    grid.scrollTo(grid.currentIndex());
    QApplication::processEvents();
    EXPECT_EQ(grid.Row(), 100000);
    EXPECT_EQ(grid.model()->rowCount(), 100000);
}

TEST(BoundGrid, a_list_that_fits_its_columns_sizes_them_to_their_texts_within_its_width)
{
    struct Case
    {
        int width;
        bool roomy;
    };
    for (const Case c : {Case{900, true}, Case{260, false}}) {
        SCOPED_TRACE(c.width);
        BoundGrid grid;
        grid.resize(c.width, 200);
        grid.show();
        grid.setFitColumnsToContents(true);
        grid.setResultSet(patients(3));
        grid.setColWidth(4, 0); // hidden, and out of the sum
        const QFontMetrics fm(grid.font());
        const int room = grid.viewport()->width();
        int total = 0;
        for (int col = 0; col < 4; ++col)
            total += grid.columnWidth(col);
        EXPECT_TRUE(grid.isColumnHidden(4));
        EXPECT_EQ(total, room);
        if (c.roomy) {
            for (int col = 0; col < 4; ++col)
                for (int r = 0; r < grid.Rows(); ++r)
                    EXPECT_GE(grid.columnWidth(col), fm.horizontalAdvance(grid.TextMatrix(r, col)))
                        << r << "," << col;
            // The room left goes to the last shown column.
            EXPECT_GT(grid.columnWidth(3), grid.columnWidth(0));
        } else {
            // Too narrow: every column gets a share, the narrow ones keep what they need.
            for (int col = 0; col < 4; ++col)
                EXPECT_GT(grid.columnWidth(col), 0);
        }
        // Resizing the grid fits them again.
        grid.resize(c.width + 120, 200);
        QApplication::processEvents();
        total = 0;
        for (int col = 0; col < 4; ++col)
            total += grid.columnWidth(col);
        EXPECT_EQ(total, grid.viewport()->width());
    }
}

// The widths a fitting list measured are kept only while its texts and font stay: a text
// written into a shown row, a wider font, and rows bound while drawing is off (fitted when it
// is on again) each size the columns anew.
TEST(BoundGrid, a_fitting_list_measures_again_when_its_texts_or_font_change)
{
    BoundGrid grid;
    grid.resize(1400, 200);
    grid.show();
    grid.setFitColumnsToContents(true);
    grid.setResultSet(patients(3));
    const auto fits = [&](int row, int col) {
        return grid.columnWidth(col) >=
               QFontMetrics(grid.font()).horizontalAdvance(grid.TextMatrix(row, col));
    };
    const int before = grid.columnWidth(1);
    grid.setTextMatrix(2, 1,
                       QStringLiteral("A PATIENT WITH A VERY MUCH LONGER NAME THAN THE OTHERS"));
    grid.setColWidth(4, 0);
    EXPECT_GT(grid.columnWidth(1), before);
    EXPECT_TRUE(fits(2, 1));

    QFont wide = grid.font();
    wide.setPointSizeF(wide.pointSizeF() * 2);
    const int small = grid.columnWidth(0);
    grid.setFont(wide);
    EXPECT_GT(grid.columnWidth(0), small);
    for (int col = 0; col < 4; ++col)
        EXPECT_TRUE(fits(1, col)) << col;

    // Letters the cell font has no Latin-1 advance for are measured as they are.
    db::ResultSet other({"IDNum", "Patient"},
                        {{QStringLiteral("1"), QStringLiteral("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ")}});
    grid.setRedraw(false);
    grid.setResultSet(other);
    grid.setColWidth(0, 0);
    grid.setRedraw(true);
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_TRUE(fits(1, 1));
    EXPECT_EQ(grid.columnWidth(1), grid.viewport()->width());
}

// A heading is measured once for its font: a wider heading font set on the header alone (the
// cells keep theirs) widens a column that only its heading sizes, and a money cell still
// shows as an amount.
TEST(BoundGrid, a_fitting_list_measures_its_headings_again_in_a_new_heading_font)
{
    BoundGrid grid;
    grid.resize(1400, 200);
    grid.show();
    grid.setFitColumnsToContents(true);
    const auto bind = [&grid] {
        grid.setResultSet(db::ResultSet(
            {"A LONG HEADING OVER SHORT TEXTS", "Amount", "Rest"},
            {{QStringLiteral("1"),
              QVariant::fromValue(db::Money::fromVariant(QStringLiteral("12.5"))), QString()}}));
    };
    bind();
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("12.50"));
    const int before = grid.columnWidth(0);
    QFont wide = grid.horizontalHeader()->font();
    wide.setPointSizeF(wide.pointSizeF() * 2);
    grid.horizontalHeader()->setFont(wide);
    bind();
    EXPECT_GT(grid.columnWidth(0), before);
    EXPECT_GE(grid.columnWidth(0), QFontMetrics(wide).horizontalAdvance(grid.TextMatrix(0, 0)));
}

// A column set narrower than its heading shows the heading whole, in the heading font of the
// moment: widths set again after a wider heading font widen it.
TEST(BoundGrid, a_column_set_narrow_shows_its_heading_whole_in_a_new_heading_font)
{
    BoundGrid grid;
    grid.resize(1400, 200);
    grid.setResultSet(db::ResultSet({"A LONG HEADING", "Rest"}, {{QStringLiteral("1"), {}}}));
    grid.setColWidth(0, 15);
    const int before = grid.columnWidth(0);
    EXPECT_GE(before, QFontMetrics(grid.horizontalHeader()->font())
                          .horizontalAdvance(QStringLiteral("A LONG HEADING")));
    QFont wide = grid.horizontalHeader()->font();
    wide.setPointSizeF(wide.pointSizeF() * 2);
    grid.horizontalHeader()->setFont(wide);
    grid.setColWidth(0, 15);
    EXPECT_GT(grid.columnWidth(0), before);
    EXPECT_GE(grid.columnWidth(0),
              QFontMetrics(wide).horizontalAdvance(QStringLiteral("A LONG HEADING")));
}

// Rows taken out by code: the rows below move up with their texts (written or bound), colours
// and pictures; the heading row and the row count follow.
TEST(BoundGrid, removing_a_row_moves_the_rows_below_up_with_their_cells)
{
    BoundGrid grid;
    grid.setResultSet(patients(3));
    grid.setRows(5); // an entry row after the three bound rows
    grid.setTextMatrix(4, 0, QStringLiteral("4"));
    grid.setTextMatrix(3, 1, QStringLiteral("WRITTEN"));
    grid.setRowBackColor(3, Qt::red);
    QPixmap tick(8, 8);
    tick.fill(Qt::green);
    grid.setCellPicture(3, 0, QIcon(tick));
    grid.setRow(3);

    grid.RemoveItem(2);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Patient");
    EXPECT_EQ(grid.TextMatrix(1, 0), "100000");
    EXPECT_EQ(grid.TextMatrix(2, 0), "100002");
    EXPECT_EQ(grid.TextMatrix(2, 1), "WRITTEN");
    EXPECT_EQ(grid.TextMatrix(2, 2), "04/05/2009");
    EXPECT_EQ(grid.rowBackColor(2), QColor(Qt::red));
    EXPECT_FALSE(grid.cellPicture(2, 0).isNull());
    EXPECT_TRUE(grid.cellPicture(3, 0).isNull());
    EXPECT_EQ(grid.TextMatrix(3, 0), "4");
    EXPECT_EQ(grid.Row(), 2); // the current row moved up with its claim

    grid.RemoveItem(0); // the heading row stays
    grid.RemoveItem(9); // no such row
    EXPECT_EQ(grid.Rows(), 4);
    grid.setCellPicture(1, 0, QIcon());
    EXPECT_TRUE(grid.cellPicture(1, 0).isNull());
}

TEST(BoundGrid, hidden_rows_and_marks_follow_the_rows_and_go_with_a_new_list)
{
    BoundGrid grid;
    grid.setResultSet(patients(4));
    grid.setGridRowHidden(2, true);
    grid.setCellPicture(3, 0, ui::CellPicture::Cross);
    grid.setCellPicture(4, 0, ui::CellPicture::Check);
    EXPECT_TRUE(grid.isGridRowHidden(2));
    EXPECT_TRUE(grid.isRowHidden(1)); // the view's row
    EXPECT_TRUE(grid.cellRect(2, 1).isEmpty());
    EXPECT_EQ(grid.TextMatrix(2, 0), "100001"); // a hidden row keeps its cells
    EXPECT_EQ(grid.cellPictureKind(3, 0), ui::CellPicture::Cross);
    EXPECT_FALSE(grid.cellPicture(3, 0).isNull());

    grid.RemoveItem(1);
    EXPECT_TRUE(grid.isGridRowHidden(1));
    EXPECT_FALSE(grid.isGridRowHidden(2));
    EXPECT_EQ(grid.cellPictureKind(2, 0), ui::CellPicture::Cross);
    EXPECT_EQ(grid.cellPictureKind(3, 0), ui::CellPicture::Check);
    grid.setCellPicture(2, 0, QIcon()); // a plain icon clears the kind too
    EXPECT_EQ(grid.cellPictureKind(2, 0), ui::CellPicture::None);

    grid.setResultSet(patients(2));
    EXPECT_FALSE(grid.isGridRowHidden(1));
    EXPECT_FALSE(grid.isRowHidden(0));
    EXPECT_EQ(grid.cellPictureKind(2, 0), ui::CellPicture::None);
}
