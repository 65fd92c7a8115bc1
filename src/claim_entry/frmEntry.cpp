// The standard window's own: its layout, its place-name boxes and its benefit package.
#include "claim_entry/frmEntry.h"

#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/lookups/ClaimLookups.h"

#include "platform/db/Connection.h"

#include <QLineEdit>

BENEVANT_WINDOW_OPENER("frmEntry", app::propertyOpener<frmEntry>());

frmEntry::frmEntry(QWidget *parent)
    : EntryWindow(standardBody("frmEntry"), parent)
{
    open();
}

void frmEntry::setUpOwnControls()
{
    // The place names follow their zip codes; the clerk does not type them.
    txtPatInfo[6]->setEnabled(false);
    member.txtMember[4]->setEnabled(false);
}

void frmEntry::loadPackages()
{
    db::Connection &c = app::Db();
    const QString id = IDNum();
    LoadPackages();
    // The package stored with the claim, else the one of its first case rate.
    const auto saved = claim_record::savedCaseRatePackages(c, id);
    SelectPackage(saved && !saved->first.trimmed().isEmpty()
                      ? saved->first
                      : app::lookups::GetFirstCaseRate(c, id.trimmed()));
}

void frmEntry::LoadPackages()
{
    special.fillPackages(0, claim_record::activeBenefitPackages(app::Db()));
}

void frmEntry::SelectPackage(const QString &packageId)
{
    special.choosePackage(0, packageId.trimmed());
}
