#include "reports/frmReportList.h"

#include "admin/RightsMenus.h"
#include "admin/UserSetting.h"

#include "platform/ui/Guard.h"
#include "platform/ui/KeyConventions.h"

frmReportList::frmReportList(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmReportList"));
    setWindowTitle(QStringLiteral("Reports And Logbooks"));
    admin::buildRightsMenus(menuBar(), admin::RightsWindow::ReportList);
    ui::EscCloses::install(this);
    resize(800, 120);

    // The window's load: both tables, both windows.
    admin::UserSetting &rights = admin::UserSetting::instance();
    rights.attach(admin::RightsWindow::ReportList, this);
    ui::runGuarded([&] { rights.ApplyAll(); }, this);
}
