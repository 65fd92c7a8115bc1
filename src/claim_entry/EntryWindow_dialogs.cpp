// The entry window's online member check and the tracking-number mode it sets (the pages'
// own dialogs are theirs).
#include "claim_entry/EntryWindow.h"

#include "claim_entry/EntryDialogsDb.h"
#include "claim_entry/OnlineCheckWait.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDoctorServices.h"
#include "claim_entry/frmDoctorType.h"
#include "claim_entry/frmICDSearch.h"
#include "claim_entry/frmMedType.h"
#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/OnlineCheck.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/claims/clsBenevant.h"
#include "components/membercheck/clsMemberCheck.h"

#include "platform/db/Connection.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/GridEntry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Shows either the online check button or Print, not both. Tracking needs the hospital setting and
// the layout together, so with the setting on but a layout without tracking numbers, Print shows
// at once.
void EntryWindow::SetTrackingNumberMode()
{
    const bool tracking = app::Settings().ActivatePhase1_2 && m_layout.trackingNumbers;
    OnlineCheckWait::frame(this);
    cmdChkMDR->setVisible(tracking);
    printButton()->setVisible(!tracking);
    if (member.lblTrackingNumber)
        member.lblTrackingNumber->setVisible(tracking);
    // The insurer's tracking number always prints once the online check gave it.
    chkprintTrackingNumberForm2->setChecked(m_layout.trackingNumbers);
    // The tick follows the layout alone, but the lock needs the setting too: a tracking layout
    // with the setting off starts ticked and can still be unticked.
    chkprintTrackingNumberForm2->setEnabled(!tracking);
    // Why Print is not offered: the claim needs the insurer's tracking number first.
    if (auto *note = findChild<QLabel *>(QStringLiteral("lblPrintNote"))) {
        note->setText(QStringLiteral(
            "Print is offered once the online member check (E-Claims) has given this claim its "
            "tracking number."));
        note->setVisible(tracking);
    }
}

void EntryWindow::cmdChkMDR_Click()
{
    // Only blank days stop the check, spaces counting as blank; a typed 0 goes through.
    if (patientFrame.txtDays->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Please check (Confinement Days)!"), QStringLiteral("MESSAGE"),
             ui::Icon::Information);
        return;
    }
    claim_record::OnlineCheckInput input;
    input.memberNumber = member.txtMemNumber->text();
    // Both totals are taken as text from row 6 of the charges grid, so moving that row or its
    // columns changes what is sent.
    input.totalActualCharges = charges.geCharges->TextMatrix(6, 1);
    input.totalClaim = charges.geCharges->TextMatrix(6, 2);
    input.hospitalCode = app::Settings().HospitalCode;
    // The claims object may be absent; the company name from the settings then stands in, as it
    // does for an empty hospital name.
    const clsBenevant *claims = app::State().claims;
    input.hospitalName = claims && !claims->HospitalInfo.HospitalName.isEmpty()
                             ? claims->HospitalInfo.HospitalName
                             : app::Settings().Company;
    input.admissionNumber = patientFrame.txtPatInfo[0]->text();
    input.user = clsMemberCheck::identityOf(app::State().login.get());
    input.storesEmptyAnswer = m_layout.onlineCheckStoresEmptyAnswer;
    claim_record::OnlineCheckOutcome outcome;
    {
        // The inner block ends the wait before any message opens; the outcome is declared outside
        // it to outlive it.
        OnlineCheckWait wait(this, cmdChkMDR);
        outcome = claim_record::runOnlineCheck(app::Db(), input);
    }
    if (!outcome.stored) {
        // Nothing was stored: "E-Claims" stays and Print waits for a number.
        tell(outcome.message, QStringLiteral("MESSAGE"), ui::Icon::Information);
        return;
    }
    // showPrintFrame(false) brings cmdPrintClaim back only while this button is hidden. Calling
    // SetTrackingNumberMode here instead would show it again, since that looks at settings and not
    // at the stored answer.
    cmdChkMDR->setVisible(false);
    printButton()->setVisible(true);
    if (auto *note = findChild<QLabel *>(QStringLiteral("lblPrintNote")))
        note->hide();
}

QPushButton *EntryWindow::printButton() const
{
    return m_layout.printInCommandRow ? cmdPrint : cmdPrintClaim;
}
