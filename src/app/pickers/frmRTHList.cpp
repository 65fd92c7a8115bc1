#include "app/pickers/frmRTHList.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"

namespace app {

frmRTHList::frmRTHList(QWidget *parent)
    : ReadOnlyList(parent, QStringLiteral("frmRTHList"), QStringLiteral("Returned To Hospital"), QStringLiteral("grdRTH"),
                   760)
{
    grdRTH = grid();
}

void frmRTHList::fill(db::Connection &c)
{
    showRows(c.callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaims")),
             QStringLiteral("<#|<Adm. #|<Patient Name|^Member #|^Confinement Date|>Claims|^Days"),
             {275, 800, 2500, 1600, 2400, 1000, 0});
    for (int row = 1; row < grdRTH->Rows(); ++row)
        grdRTH->setTextMatrix(row, 0, QString::number(row));
}

} // namespace app
