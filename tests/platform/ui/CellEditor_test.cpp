#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// The editor over a list's cell: the cell's text all selected, Enter and the arrows handed to
// the window with nothing written into the list.
TEST(CellEditor, lies_over_the_cell_and_hands_enter_and_arrows_on)
{
    ui::BoundGrid grid;
    grid.resize(400, 200);
    grid.setResultSet(db::ResultSet({"Code", "Qty"}, {{QStringLiteral("A"), QStringLiteral("10")},
                                                      {QStringLiteral("B"), QStringLiteral("3")}}));
    grid.show();
    ui::CellEditor editor(&grid);
    QSignalSpy enter(&editor, &ui::CellEditor::Enter);
    QSignalSpy move(&editor, &ui::CellEditor::Move);

    editor.openAt(2, 1);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.text(), "3");
    EXPECT_EQ(editor.selectedText(), "3");
    EXPECT_TRUE(grid.cellRect(2, 1).contains(editor.geometry()));
    QTest::keyClicks(&editor, "25");
    QTest::keyClick(&editor, Qt::Key_Return);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter.at(0).at(0).toInt(), 2);
    EXPECT_EQ(enter.at(0).at(1).toInt(), 1);
    EXPECT_EQ(enter.at(0).at(2).toString(), "25");
    EXPECT_EQ(grid.TextMatrix(2, 1), "3");
    QTest::keyClick(&editor, Qt::Key_Up);
    ASSERT_EQ(move.count(), 1);
    EXPECT_EQ(move.at(0).at(0).toInt(), int(Qt::Key_Up));

    grid.setGridRowHidden(2, true); // a hidden row has no place for it
    editor.openAt(2, 1);
    EXPECT_FALSE(editor.isVisible());
    editor.closeEditor();
    EXPECT_FALSE(editor.isOpen());
}
