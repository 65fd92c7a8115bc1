// The standard window's own: its layout, its place-name boxes and discharge pickers, what its
// save keeps and its benefit package.
#include "claim_entry/frmEntry.h"

#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/WindowDispatch.h"
#include "app/lookups/ClaimLookups.h"

#include "platform/db/Connection.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTimeEdit>

BENEVANT_WINDOW_OPENER("frmEntry", app::propertyOpener<frmEntry>());

namespace {

EntryWindow::Layout standardLayout()
{
    EntryWindow::Layout l = EntryWindow::standardBody("frmEntry");
    // The grid looks a typed code up as the clerk enters it; the save stores the codes as
    // they stand and refuses none (a stored claim saves again unchanged).
    l.diagnosisCodeLookup = false;
    return l;
}

} // namespace

frmEntry::frmEntry(QWidget *parent)
    : EntryWindow(standardLayout(), parent)
{
    open();
}

void frmEntry::setUpOwnControls()
{
    // The place names follow their zip codes; the clerk does not type them.
    txtPatInfo[6]->setEnabled(false);
    txtMember[4]->setEnabled(false);
}

void frmEntry::enableDatePickers(bool outPatient)
{
    SetDatePickersEnabled(outPatient);
    // KWO edits its discharge in the case-rate window; in this one its pickers are closed as
    // every other client's but the four that edit it here.
    if (app::clients::editsDischargeInCaseRateWindow()) {
        dpDcrTime->setEnabled(false);
        if (!outPatient)
            dtpDcr->setEnabled(false);
    }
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

void frmEntry::LoadPackages() { fillPackages(0, claim_record::activeBenefitPackages(app::Db())); }

void frmEntry::SelectPackage(const QString &packageId) { choosePackage(0, packageId.trimmed()); }
