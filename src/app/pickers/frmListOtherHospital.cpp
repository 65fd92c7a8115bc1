/*
 * Supplies the stored procedure call, headings and column widths for one admission's list; the
 * base class does the loading and layout, calling fill.
 */
#include "app/pickers/frmListOtherHospital.h"

#include "platform/db/Connection.h"

namespace app {

frmListOtherHospital::frmListOtherHospital(QWidget *parent)
    : ReadOnlyList(parent, QStringLiteral("frmListOtherHospital"),
                   QStringLiteral("List of Confinement in Other Hospital"),
                   QStringLiteral("grdOtherHospital"), 900)
{
    grdOtherHospital = grid();
}

void frmListOtherHospital::fill(db::Connection &c)
{
    // The empty first heading and the width 200 belong to the blank column showRows adds, so
    // "Member #" heads the procedure's first column.
    showRows(
        c.callQuery(QStringLiteral("Benevant..Medic_ConfinementinOtherHospital"), {IDNum}),
        QStringLiteral(
            "|<Member #|<Confinement Period|<Hospital Name|>Room and Board|>Drugs|>Others|>OR Fee"),
        {200, 1500, 2000, 3000, 1500, 1500, 1500, 1500});
}

} // namespace app
