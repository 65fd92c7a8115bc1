/*
 * Opens the list of confinements in other hospitals for an admission that has none, and checks its
 * headings, its disabled grid and its exit button.
 */
#include "PickerTest.h"

#include "app/pickers/frmListOtherHospital.h"

using OtherHospitals = PickerTest;

TEST_F(OtherHospitals, an_admission_without_confinements_elsewhere_shows_eight_headings)
{
    app::frmListOtherHospital w;
    w.setConnection(&conn());
    // The admission is set before Load, as is the connection.
    w.IDNum = QStringLiteral("100001");
    w.Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("List of Confinement in Other Hospital"));
    EXPECT_FALSE(w.grdOtherHospital->isEnabled());
    // Rows counts the heading row, so 1 means no data.
    EXPECT_EQ(w.grdOtherHospital->Rows(), 1);
    EXPECT_EQ(w.grdOtherHospital->Cols(), 8);
    const QStringList headings = {QString(),
                                  QStringLiteral("Member #"),
                                  QStringLiteral("Confinement Period"),
                                  QStringLiteral("Hospital Name"),
                                  QStringLiteral("Room and Board"),
                                  QStringLiteral("Drugs"),
                                  QStringLiteral("Others"),
                                  QStringLiteral("OR Fee")};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(w.grdOtherHospital->TextMatrix(0, c), headings[c]);
    EXPECT_EQ(w.grdOtherHospital->ColWidth(3), 3000);
    // The window is shown first, so that being hidden afterwards is the work of the click.
    w.show();
    uitest::click(&w, QStringLiteral("cmdExit"));
    EXPECT_FALSE(w.isVisible());
}
