/*
 * Tests the window that lists covered drugs and moves to a row while the user types. The fixture
 * replaces the inventory items with five known ones, and the test compares the grid with them,
 * then follows the current row through a series of searches. Each search starts from the row the
 * one before it left, so the order of the cases matters.
 */
#include "SettingsWindowsTest.h"

#include "master_files/frmVwCompenseMed.h"

#include <QLineEdit>

using master_files::frmVwCompenseMed;

namespace {

// Its items are chosen so that each condition of the list has a row that fails it: 5000 is not
// covered, 5100 is a supply. The other three must be listed.
class CompenseMed : public SettingsWindowsTest
{
protected:
    void SetUpDb() override
    {
        SettingsWindowsTest::SetUpDb();
        if (HasFatalFailure())
            return;
        conn().execute(
            QStringLiteral("DELETE FROM Build_File.tbCoBuildItem WHERE DepartmentID = 'INV'"));
        conn().execute(QStringLiteral("INSERT INTO Build_File.tbCoBuildItem (DepartmentID, ItemID, "
                                      "ItemName, IsSupply, Covered) VALUES "
                                      "('INV', '1201', 'AMOXICILLIN 500MG', 0, 'M'), ('INV', "
                                      "'3300', 'PARACETAMOL 500MG', 0, 'M'), "
                                      "('INV', '1250', 'paracetamol syrup', 0, 'M'), ('INV', "
                                      "'5000', 'CEFUROXIME 750MG VIAL', 0, 'N'), "
                                      "('INV', '5100', 'SYRINGE 5CC', 1, 'M')"));
        // Clears an entry the base data may hold for this item, so that exactly one type and
        // generic name belong to it.
        conn().execute(QStringLiteral("DELETE FROM Build_File.tbCoMedicine WHERE ItemID = '3300'"));
        conn().execute(QStringLiteral(
            "INSERT INTO Build_File.tbCoMedicine (ItemID, MedType, GenericName) VALUES "
            "('3300', 'ORAL', 'PARACETAMOL')"));
    }
};

// The covered drugs only (no supply, nothing not covered), numbered; a number searches the
// item IDs, a text the descriptions, case kept, and a miss leaves the row where it was.
TEST_F(CompenseMed, lists_the_covered_drugs_and_jumps_to_the_first_match)
{
    frmVwCompenseMed w;
    open(w);
    ui::BoundGrid *g = w.grdCompenseMed;
    // The list is not in ID order: 3300 stands before 1250, which is why a search by number can
    // land below a higher one.
    EXPECT_EQ(column(g, 1), (QStringList{QStringLiteral("1201"), QStringLiteral("3300"),
                                         QStringLiteral("1250")}));
    EXPECT_EQ(column(g, 0),
              (QStringList{QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3")}));
    EXPECT_EQ(g->TextMatrix(0, 3), QStringLiteral(" Med Type "));
    EXPECT_EQ(g->TextMatrix(2, 3) + QLatin1Char('/') + g->TextMatrix(2, 4),
              QStringLiteral("ORAL/PARACETAMOL"));
    struct Case
    {
        const char *typed;
        int row;
    };
    // "12" stops at 1201, the first ID that begins with it, while "125" only fits 1250 in row 3.
    // The empty text returns to row 1, and "PARAX" matches nothing, so the row stays at that 1.
    for (const Case &c :
         {Case{"12", 1}, Case{"125", 3}, Case{"PARA", 2}, Case{"", 1}, Case{"PARAX", 1}}) {
        SCOPED_TRACE(c.typed);
        w.txtSearch->setText(QLatin1String(c.typed));
        EXPECT_EQ(g->Row(), c.row);
    }
    w.txtSearch->clear();
    // Typed keys are turned into capitals, unlike the text set directly above. Clearing the box
    // first puts the grid back on row 1, so that reaching row 2 is the work of this search.
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("par"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtSearch")), QStringLiteral("PAR"));
    EXPECT_EQ(g->Row(), 2); // "paracetamol syrup" is not found by capitals
}

} // namespace
