#include "app/WindowDispatch.h"

#include <gtest/gtest.h>

// The names the main window, the report viewer and the reports-and-logbooks window ask for
// are answered by these windows.
TEST(MasterFileOpeners, every_window_asked_for_by_name_has_its_opener)
{
    for (const char *name :
         {"frmHospInfo", "frmSignatory", "frmEntrySignatory", "frmPurging", "frmDeleteMember",
          "frmReason", "frmMedSOAFooter", "frmVwCompenseMed", "frmGenerateQO"})
        EXPECT_TRUE(app::WindowDispatch::hasOpener(QLatin1String(name))) << name;
}
