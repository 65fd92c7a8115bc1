/*
 * Checks the helpers that lay out captions and boxes in a form's grid. A table of fields or a
 * single call adds rows to one QGridLayout, with each caption in the column before its box, and
 * the form's row counter tells where the next row goes. The tests read the result back from the
 * layout positions and from each label's buddy.
 */
#include "platform/ui/AmountEdit.h"
#include "platform/ui/FormLayout.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The caption label in column `column` of row `row`, or nullptr.
QLabel *labelAt(QGridLayout *g, int row, int column)
{
    // An empty cell gives a null item, and a cell holding a nested layout gives a null widget. The
    // cast passes a null on, so both cases come back as nullptr, as does a widget that is no
    // label.
    QLayoutItem *item = g->itemAtPosition(row, column);
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

TEST(FormLayout, a_field_table_makes_each_box_as_its_row_says)
{
    // clang-format off
    const ui::Field fields[] = {
        {"txtCode",  "&Code",  ui::FieldKind::Text,     10, "",      true},
        {"txtFee",   "Fee",    ui::FieldKind::Amount,   0},
        {"txtName",  "",       ui::FieldKind::ReadOnly, 40},
        {"txtPhone", "Phone",  ui::FieldKind::Text,     0,  "999-9999"},
    };
    // clang-format on
    QWidget w;
    ui::FormLayout form(&w);
    const QList<QLineEdit *> boxes = form.addFields(fields);
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(form.row(), 4);

    EXPECT_EQ(boxes[0]->objectName(), QStringLiteral("txtCode"));
    EXPECT_EQ(boxes[0]->maxLength(), 10);
    EXPECT_TRUE(boxes[0]->property("required").toBool());
    EXPECT_FALSE(boxes[0]->isReadOnly());
    QLabel *code = labelAt(form.layout(), 0, 0);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->text(), QStringLiteral("&Code"));
    // The & in a caption works as a shortcut to the box only through the buddy.
    EXPECT_EQ(code->buddy(), boxes[0]);

    // An amount is an amount box and keeps the box's own length.
    EXPECT_NE(ui::amountEdit(boxes[1]), nullptr);
    // The row's length of 0 sets no limit. Comparing with a fresh QLineEdit keeps the check free
    // of Qt's default number.
    EXPECT_EQ(boxes[1]->maxLength(), QLineEdit().maxLength());
    EXPECT_FALSE(boxes[1]->property("required").toBool());
    EXPECT_EQ(ui::amountEdit(boxes[0]), nullptr);

    // No caption, no label; the box still takes its row.
    EXPECT_TRUE(boxes[2]->isReadOnly());
    EXPECT_EQ(boxes[2]->maxLength(), 40);
    EXPECT_EQ(labelAt(form.layout(), 2, 0), nullptr);
    EXPECT_EQ(form.layout()->itemAtPosition(2, 1)->widget(), boxes[2]);

    EXPECT_EQ(boxes[3]->inputMask(), QStringLiteral("999-9999"));
    EXPECT_TRUE(boxes[0]->inputMask().isEmpty());
    // Every box belongs to the form's parent, so a test finds it by name.
    EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("txtPhone")), boxes[3]);
}

TEST(FormLayout, pairs_share_a_row_and_rows_and_columns_keep_their_order)
{
    QWidget w;
    ui::FormLayout form(&w);
    auto *from = new QLineEdit(&w);
    auto *to = new QLineEdit(&w);
    auto *go = new QPushButton(&w);
    // Each caption comes with the content of its cell and the box its shortcut leads to. The
    // second cell holds a whole row layout, so its buddy, to, has to be named apart from it.
    form.addPairs(QStringLiteral("&From"), from, from, QStringLiteral("&To"),
                  ui::row({to, go, ui::stretch()}), to);
    EXPECT_EQ(form.row(), 1);
    EXPECT_EQ(labelAt(form.layout(), 0, 0)->buddy(), from);
    EXPECT_EQ(form.layout()->itemAtPosition(0, 1)->widget(), from);
    EXPECT_EQ(labelAt(form.layout(), 0, 2)->buddy(), to);
    QLayout *beside = form.layout()->itemAtPosition(0, 3)->layout();
    ASSERT_NE(beside, nullptr);
    ASSERT_EQ(beside->count(), 3);
    EXPECT_EQ(beside->itemAt(0)->widget(), to);
    EXPECT_EQ(beside->itemAt(1)->widget(), go);
    EXPECT_NE(beside->itemAt(2)->spacerItem(), nullptr);
    // QMargins() is zero on all sides. Margins of its own would push the nested row out of line
    // with the plain box beside it.
    EXPECT_EQ(beside->contentsMargins(), QMargins());

    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    QVBoxLayout *col = ui::column({a, ui::LayoutItem(b).stretched(2)});
    ASSERT_EQ(col->count(), 2);
    EXPECT_EQ(col->itemAt(1)->widget(), b);
    EXPECT_EQ(col->stretch(1), 2);
    // The cell holds a layout of two boxes, and the caption's shortcut goes to the one named here.
    QLabel *caption = form.addRow(QStringLiteral("&Both"), a, col, 3);
    EXPECT_EQ(caption->buddy(), a);
    EXPECT_EQ(form.row(), 2);
}

TEST(FormLayout, a_group_is_named_and_laid_out_by_what_it_holds)
{
    QWidget w;
    // Made without a parent; setting it as the group's layout hands it over, and the group deletes
    // it.
    auto *inner = new QVBoxLayout;
    QGroupBox *g = ui::group(&w, QStringLiteral("fraType"), QStringLiteral("&Type"), inner);
    EXPECT_EQ(g->objectName(), QStringLiteral("fraType"));
    EXPECT_EQ(g->title(), QStringLiteral("&Type"));
    EXPECT_EQ(g->parentWidget(), &w);
    EXPECT_EQ(g->layout(), inner);
    EXPECT_EQ(ui::group(&w, QStringLiteral("fraEmpty"), QString())->layout(), nullptr);
}

} // namespace
