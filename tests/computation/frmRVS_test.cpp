// The relative value scale picker on the demo hospital's tree.

#include "ComputationWindowTest.h"

#include "computation/frmRVS.h"

#include <QTreeWidget>

namespace {

// Searches all levels of the tree; without MatchRecursive only the top-level items would be
// compared. The text has to match in full. With several matches the first is taken, and with none
// the result is null, so a caller checks it before use.
QTreeWidgetItem *node(QTreeWidget *tree, const QString &text)
{
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Making an item current in code does not emit itemClicked, so the signal is sent by hand
// afterwards, as a mouse click would do.
void clickNode(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->setCurrentItem(item);
    Q_EMIT tree->itemClicked(item, 0);
}

} // namespace

TEST_F(ComputationWindowTest, rvs_picker_tree_points_and_search)
{
    // A code with a new unit of 12.5 shows 13; a classification shows "n/a" and no OK.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedRVS SET NewUnit = 12.5 WHERE Node_Key = '59510'"));
    frmRVS w;
    w.show();
    auto *tree = uitest::find<QTreeWidget>(&w, QStringLiteral("tvRVS"));
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Relative Value Service"));
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdOK")));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdSearch")));

    QTreeWidgetItem *cesarean = node(tree, QStringLiteral("CESAREAN SECTION"));
    ASSERT_NE(cesarean, nullptr);
    EXPECT_EQ(cesarean->parent()->text(0), QStringLiteral("Maternity Care and Delivery"));
    clickNode(tree, cesarean);
    // The stored 12.5 lies exactly halfway and has to go up; rounding halves to even would show
    // 12.
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblRUV")), QStringLiteral("13"));
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdOK")));
    // Coming right after a code, this click also shows that the code's 13 and its OK are taken
    // back.
    clickNode(tree, cesarean->parent());
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblRVSCode")), QStringLiteral("n/a"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblRUV")), QString());
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdOK")));

    // The search list finds a code by its description and the tree selects it.
    uitest::onNextWindow<frmRVSSearch>(
        [](frmRVSSearch &s) { uitest::click(&s, QStringLiteral("cmdOK")); });
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("herniorrhaphy"));
    // The handler has to be registered before this click opens the list. It presses OK without
    // picking a row, so the list's own selection decides.
    uitest::click(&w, QStringLiteral("cmdSearch"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblRVSCode")), QStringLiteral("49505"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), QString());
    uitest::click(&w, QStringLiteral("cmdOK"));
    EXPECT_TRUE(w.TheresSelection());
    EXPECT_EQ(w.RVSCode(), QStringLiteral("49505"));
    EXPECT_EQ(w.RVSClassification(), QStringLiteral("_11"));
    EXPECT_EQ(w.RVSPoints(), db::Ratio(80));
}
