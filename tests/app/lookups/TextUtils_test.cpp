/*
 * Checks the small helpers behind the lookup windows: cutting a suffix off a name, replacing text,
 * filtering typed keys and colouring the current grid cell. The text and key helpers change their
 * argument in place, so the tests hand them a copy and compare the copy afterwards. The grid test
 * builds a real widget and reads the application palette, so it needs a running QApplication.
 */
#include "app/lookups/TextUtils.h"

#include "platform/db/ResultSet.h"
#include "platform/ui/BoundGrid.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

using namespace app::lookups;

namespace {

// A suffix counts only as a separate word in capitals with a name before it, so JR alone stays a
// name. What follows the suffix goes with it: ABC JR. XYZ leaves ABC.
TEST(TextUtils, split_name_suffix_cuts_only_a_whole_word)
{
    struct Case
    {
        QString name;
        QString suffix;
        QString left;
    };
    // clang-format off
    const Case cases[] = {
        {QStringLiteral("  ABC JR  "), QStringLiteral("JR"), QStringLiteral("ABC")},
        {QStringLiteral("ABC III"), QStringLiteral("III"), QStringLiteral("ABC")},
        {QStringLiteral("ABC II"), QStringLiteral("II"), QStringLiteral("ABC")},
        {QStringLiteral("ABC SR"), QStringLiteral("SR"), QStringLiteral("ABC")},
        {QStringLiteral("ABC JR. XYZ"), QStringLiteral("JR"), QStringLiteral("ABC")},
        {QStringLiteral("ABC SRI"), QString(), QStringLiteral("ABC SRI")},
        {QStringLiteral("DELA CRUZ JRA SR"), QStringLiteral("SR"), QStringLiteral("DELA CRUZ JRA")},
        {QStringLiteral("ABC jr"), QString(), QStringLiteral("ABC jr")},
        {QStringLiteral("JR"), QString(), QStringLiteral("JR")},
        {QString(), QString(), QString()},
    };
    // clang-format on
    for (const Case &c : cases) {
        QString name = c.name;
        // This call must come before the check of name, because it both returns the suffix and
        // shortens name.
        EXPECT_EQ(SplitNameSuffix(name), c.suffix) << c.name.toStdString();
        EXPECT_EQ(name, c.left) << c.name.toStdString();
    }
}

// Two cases pull against each other: AABB without AB leaves a new AB that must go too, while a
// dash replaced by two dashes must not be searched again, or the loop would not end.
TEST(TextUtils, replace_text_ignores_case_and_always_ends)
{
    struct Case
    {
        QString text, find, replacement, result;
    };
    // clang-format off
    const Case cases[] = {
        {QStringLiteral("12-345-678"), QStringLiteral("-"), QString(), QStringLiteral("12345678")},
        {QStringLiteral("XABY"), QStringLiteral("ab"), QString(), QStringLiteral("XY")},
        {QStringLiteral("AABB"), QStringLiteral("AB"), QString(), QString()},
        {QStringLiteral("01/02-03"), QStringLiteral("/"), QStringLiteral("-"), QStringLiteral("01-02-03")},
        {QStringLiteral("abc"), QString(), QStringLiteral("x"), QStringLiteral("abc")},         // empty find
        {QStringLiteral("a-b"), QStringLiteral("-"), QStringLiteral("--"), QStringLiteral("a--b")}, // holds the find
        {QStringLiteral("xAy"), QStringLiteral("a"), QStringLiteral("[A]"), QStringLiteral("x[A]y")},
    };
    // clang-format on
    for (const Case &c : cases) {
        QString text = c.text;
        ReplaceText(text, c.find, c.replacement);
        // QString compares null and empty as equal, so a text emptied by the replacement matches
        // QString().
        EXPECT_EQ(text, c.result) << c.text.toStdString() << " / " << c.find.toStdString();
    }
}

TEST(TextUtils, numeric_key_filter)
{
    // Code 8 is Backspace, which has to pass or the clerk could not correct a number.
    for (qint16 kept : {qint16('7'), qint16('0'), qint16('9'), qint16('.'), qint16(8)}) {
        qint16 k = kept;
        NumericKeyFilter(k);
        EXPECT_EQ(k, kept);
    }
    // The slash and the colon are the characters just before 0 and just after 9, so they catch a
    // range that is one too wide; 13 is Enter. A refused key becomes 0.
    for (qint16 refused :
         {qint16('a'), qint16('-'), qint16(','), qint16(13), qint16('/'), qint16(':')}) {
        qint16 k = refused;
        NumericKeyFilter(k);
        EXPECT_EQ(k, 0) << refused;
    }
}

TEST(TextUtils, grid_selection_colour_is_the_window_text_colour)
{
    ui::BoundGrid grid;
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    grid.setResultSet(db::ResultSet({QStringLiteral("A")}, {}));
    SetGridSelColor(grid, true, Qt::yellow); // no data rows: nothing to colour

    grid.setResultSet(db::ResultSet({QStringLiteral("A"), QStringLiteral("B")}, {{1, 2}, {3, 4}}));
    // Grid rows count the heading as row 0 while the model counts data rows only, so grid row 2 is
    // model row 1.
    grid.setRow(2);
    grid.setCol(1);
    const QModelIndex cell = grid.model()->index(grid.Row() - 1, grid.Col());
    // No colour is set beforehand, so the one found below comes from the call.
    EXPECT_FALSE(cell.data(Qt::ForegroundRole).isValid());
    // Yellow is passed, yet the cell is expected to take the palette's text colour.
    SetGridSelColor(grid, false, Qt::yellow);
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), text);
    EXPECT_FALSE(grid.model()->index(0, 0).data(Qt::ForegroundRole).isValid())
        << "only the current cell";
}

} // namespace
