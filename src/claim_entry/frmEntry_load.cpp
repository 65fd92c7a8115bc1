// The standard generation's part of the opening: the filed and refiled marks, the package's
// case frame, the status line and the days check.
#include "claim_entry/EntryWindow.h"

#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/lookups/GeneralLookups.h"

#include "platform/db/Connection.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>

void EntryWindow::loadStandardClaim()
{
    db::Connection &c = app::Db();
    // The box shows the claim's transmittal tag (the filed flag without a stored claim);
    // setting it here stores nothing, only the clerk's click does.
    chkFiled->setChecked(app::lookups::IsClaimFiled(c, IDNum().trimmed()));
    if (const auto tags = claim_record::claimTags(c, IDNum())) {
        chkFiled->setChecked(tags->inTransmittal);
        if (!oldest())
            chkRefiled.setChecked(tags->refiled);
    }
    cmbPackage_Click(0);
    lblStatus->clear();
    stMed->setCurrentIndex(0);
    txtDays_Change();
}
