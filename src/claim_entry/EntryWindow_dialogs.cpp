// The entry window's dialogs: medical-records diagnoses, ICD-10 search, doctor order,
// doctors' services, member-type picker, and the online member check.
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

void EntryWindow::cmdMedDiag_Click() { takeRecordsDiagnoses(); }

void EntryWindow::takeRecordsDiagnoses()
{
    frmDiagnosis viewer(this);
    viewer.IDNum = IDNum();
    ui::ModalHost::exec(viewer);
    if (!diagnosis.WithICDCode())
        for (int r = 1; r <= 5; ++r)
            diagnosis.geDx->setTextMatrix(r, 2, viewer.ICD(r));
    if (!claim_record::rules::skipsPatientHistory()) {
        QString text = viewer.Diag1();
        if (claim_record::rules::splitsDiagnosisCodes())
            diagnosis.SplitDiagnosisWithCodes(text);
        else
            diagnosis.SplitDiagnosisText(text);
    }
    if (claim_record::rules::rereadsPatientHistory())
        GetPatientHistory();
    setDirty();
}

void EntryWindow::cmdICDSearch_Click()
{
    frmICDSearch search(this);
    ui::ModalHost::exec(search);
    if (!search.Valid())
        return;
    // The code goes into the diagnosis row the clerk is on (the first row when none).
    const int row = diagnosis.geDx->Row() >= 1 ? diagnosis.geDx->Row() : 1;
    diagnosis.geDx->setTextMatrix(row, 2, search.ICDCode());
    const QString stored = entry_dialogs::icdDescription(app::Db(), search.ICDCode());
    if (m_layout.icdPickKeepsTitle) {
        diagnosis.geDx->setTextMatrix(row, 1, stored.isEmpty() ? search.Description() : stored);
    } else {
        // The stored description only, and the grid goes on at row 5.
        diagnosis.geDx->setTextMatrix(row, 1, stored);
        diagnosis.geDx->setRow(5);
    }
    setDirty();
}

void EntryWindow::cmdOrder_Click()
{
    frmDoctorType order(this);
    order.IDNum = IDNum();
    ui::ModalHost::exec(order);
    // Rebuilt from the stored doctors whether or not the order was changed.
    doctors.geDoctors->Clear();
    doctors.DoctorsGrid_Init(*this);
    LoadDoctorInfo();
    setDirty();
}

void EntryWindow::cmdServicesEntry_Click()
{
    frmDoctorServices services(this);
    services.IDNum = txtPatInfo[0]->text();
    services.GrdDoctors = doctors.geDoctors;
    ui::ModalHost::exec(services);
    setDirty();
}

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
    if (txtDays->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Please check (Confinement Days)!"), QStringLiteral("MESSAGE"),
             ui::Icon::Information);
        return;
    }
    claim_record::OnlineCheckInput input;
    input.memberNumber = member.txtMemNumber->text();
    input.totalActualCharges = charges.geCharges->TextMatrix(6, 1);
    input.totalClaim = charges.geCharges->TextMatrix(6, 2);
    input.hospitalCode = app::Settings().HospitalCode;
    const clsBenevant *claims = app::State().claims;
    input.hospitalName = claims && !claims->HospitalInfo.HospitalName.isEmpty()
                             ? claims->HospitalInfo.HospitalName
                             : app::Settings().Company;
    input.admissionNumber = txtPatInfo[0]->text();
    input.user = clsMemberCheck::identityOf(app::State().login.get());
    claim_record::OnlineCheckOutcome outcome;
    {
        OnlineCheckWait wait(this, cmdChkMDR);
        outcome = claim_record::runOnlineCheck(app::Db(), input);
    }
    if (!outcome.stored) {
        // Nothing was stored: "E-Claims" stays and Print waits for a number.
        tell(outcome.message, QStringLiteral("MESSAGE"), ui::Icon::Information);
        return;
    }
    cmdChkMDR->setVisible(false);
    printButton()->setVisible(true);
    if (auto *note = findChild<QLabel *>(QStringLiteral("lblPrintNote")))
        note->hide();
}

QPushButton *EntryWindow::printButton() const
{
    return m_layout.printInCommandRow ? cmdPrint : cmdPrintClaim;
}
