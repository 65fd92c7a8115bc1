// Storing a claim: the controls into the claim record service's input, its outcome told, and the
// commands.
#include "claim_entry/EntryWindow.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"

#include "platform/db/Connection.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/UserSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimeEdit>

claim_record::ClaimInput EntryWindow::claimInput() const
{
    claim_record::ClaimInput in;
    in.joinedCodes = m_layout.joinsRecordCodes;
    in.diagnosisCodeLookup = m_layout.diagnosisCodeLookup;
    in.filedByStore = m_layout.filedByStore;
    claim_record::PatientInput &p = in.patient;
    patientFrame.fillInput(p);
    p.admittingDiagnosis = diagnosis.txtAdmDx.text();
    p.daysRequired = m_layout.daysRequired;
    p.nameRequired = !StoredClaimFound;
    p.ageAsTyped = m_layout.ageAsTyped;
    p.encoderCode = app::EmployeeCode();

    claim_record::MemberInput &m = in.member;
    m.memberType = patientFrame.cmbType->currentIndex() < 0
                       ? m_keptMemberType
                       : patientFrame.cmbType->currentIndex() + 1;
    member.fillInput(m);

    diagnosis.fillInput(in, m_keptDiagnoses);
    charges.fillInput(in);
    doctors.fillInput(*this, in);

    if (claim_record::rules::usesTransmittalCategory())
        in.transmittalCategory = member.transmittalCategoryLetter(*this);
    fillOwnInput(in);
    return in;
}

void EntryWindow::fillCaseRateInput(claim_record::ClaimInput &in, bool trimCodes) const
{
    in.footerRemarks = charges.txtFooter.text().trimmed();
    claim_record::CaseRateInput &r = in.caseRate.emplace();
    r.caseRateCodes = false;
    // Written only where the hospital uses the mark; otherwise the stored one stays.
    if (app::Settings().isAllowCashMeds)
        r.cashMeds = patientFrame.chkCashMeds->isChecked();
    r.illnessCode =
        trimCodes ? diagnosis.txtIllnessCode.text().trimmed() : diagnosis.txtIllnessCode.text();
    r.rvs = trimCodes ? diagnosis.txtRVS.text().trimmed() : diagnosis.txtRVS.text();
    if (m_layout.packageAndRefiled)
        r.packageId = special.cmbPackageID[0].currentText().trimmed();
    r.packageAndRefiled = m_layout.packageAndRefiled;
    r.refiled = charges.chkRefiled.isChecked();
    r.storePatientDays = app::Settings().IsAllowEditPatientDays && m_layout.storesPatientDays;
}

void EntryWindow::showRefusal(const claim_record::Refusal &r)
{
    using F = claim_record::Refusal::Field;
    tell(r.text, QStringLiteral("MESSAGE"), ui::Icon::Information);
    // The grid's cell of the refused value becomes its current cell (column first, so that
    // the move enters no laterality cell).
    auto onCell = [](ui::GridEntry *g, int row, int col) {
        g->setCol(col);
        g->setRow(row);
        g->setFocus();
    };
    switch (r.field) {
    case F::AdmissionNumber:
        break;
    case F::PatientName:
        patientFrame.txtPatInfo[2]->setFocus();
        break;
    case F::ConfinementDays:
        stMed->setCurrentIndex(0);
        patientFrame.txtDays->setFocus();
        break;
    case F::Age:
        patientFrame.txtPatInfo[7]->setFocus();
        break;
    case F::DiagnosisCode:
    case F::OperationDate:
        stMed->setCurrentIndex(1);
        onCell(diagnosis.geDx, r.line, r.column);
        break;
    case F::Charge:
        stMed->setCurrentIndex(2);
        onCell(charges.geCharges, r.line, r.column);
        break;
    case F::DoctorDate:
        stMed->setCurrentIndex(3);
        onCell(doctors.geDoctors, r.line, 7);
        break;
    case F::DoctorCode:
        stMed->setCurrentIndex(3);
        break;
    }
}

bool EntryWindow::storeClaim(claim_record::SaveMode mode)
{
    claim_record::ClaimInput input = claimInput();
    if (!prepareStore(input, mode))
        return false;
    const claim_record::SaveResult result = saveRecord(input, mode);
    // The codes as checked are shown as they are stored; a diagnosis page not yet shown
    // holds them (code writes to a grid are no change of the clerk's either way).
    {
        const QScopedValueRollback holding(m_holding, true);
        for (auto it = result.checkedCodes.cbegin(); it != result.checkedCodes.cend(); ++it)
            diagnosis.geDx.setTextMatrix(it.key(), 2, it.value());
    }
    if (!tellSaveResult(result, mode))
        return false;
    setDirty(false);
    EntrySaved = true;
    return true;
}

claim_record::SaveResult EntryWindow::saveRecord(const claim_record::ClaimInput &input,
                                                 claim_record::SaveMode mode)
{
    const ICDCodeSearch own;
    const ICDCodeSearch *shared = app::State().icdSearch;
    claim_record::ClaimRecord record(app::Db(), *app::State().claims, app::State().doctorMaster,
                                     shared ? *shared : own);
    return record.save(input, mode);
}

bool EntryWindow::tellSaveResult(const claim_record::SaveResult &result,
                                 claim_record::SaveMode mode)
{
    if (result.refusal) {
        showRefusal(*result.refusal);
        return false;
    }
    if (!result.saved) {
        tellStoreFailure(result.error, mode);
        return false;
    }
    for (const QString &note : result.notes)
        tell(note, QStringLiteral("Error"), ui::Icon::Critical);
    return true;
}

void EntryWindow::addPrintLogAndQuality(claim_record::ClaimInput &input,
                                        claim_record::SaveMode mode) const
{
    if (mode == claim_record::SaveMode::SaveForPrint)
        input.printLoggedBy = app::EmployeeCode();
    if (mode == claim_record::SaveMode::Save && app::clients::form1RecordsQualityObjective())
        input.qualityObjective = claim_record::ClaimInput::QualityStep{
            app::lookups::GetUserName(app::Db(), app::EmployeeCode()), member.txtMemNumber->text(),
            app::EmployeeCode()};
}

bool EntryWindow::signIn(const QString &remark)
{
    return app::SignedInWhenAsked(remark, IDNum(), this);
}

void EntryWindow::cmdSave_Click()
{
    if (!signIn(QStringLiteral("Save CF2")))
        return;
    const bool stored = storeClaim(claim_record::SaveMode::Save);
    // What the store showed while it ran is gone once it ends, stored or not.
    if (lblStatus)
        lblStatus->clear();
    if (stored)
        accept();
}

void EntryWindow::cmdPrint_Click() { printClaim(); }

bool EntryWindow::storeForPrint()
{
    takePrintNumber();
    if (!signIn(QStringLiteral("Print CF2")))
        return false;
    if (lblStatus)
        lblStatus->setText(QStringLiteral("Saving Entries..."));
    const bool stored = storeClaim(claim_record::SaveMode::SaveForPrint);
    if (lblStatus)
        lblStatus->clear();
    return stored;
}

void EntryWindow::askUnprintedList()
{
    // XPB keeps a list of claims whose form 2 is not printed; the clerk says whether this one
    // leaves it (the claim is stored and committed before the question).
    if (app::clients::keepsUnprintedForm2List() &&
        !app::lookups::IsForm2Printed(app::Db(), IDNum()) &&
        ask(QStringLiteral("Do you want to delete this patient to the Unprinted List"),
            QStringLiteral("OPTION"), ui::Buttons::YesNo, ui::Icon::None) == ui::Answer::Yes)
        claim_record::removeFromUnprintedList(app::Db(), IDNum());
}

void EntryWindow::openClaimForm()
{
    // The printer chooses the form type from the frame's paper, sheet and maternity package.
    app::WindowRequest r;
    r.window = QStringLiteral("PrintClaimFormII");
    r.parent = this;
    r.set(QStringLiteral("PaperOption"), OptPrint[0]->isChecked() ? 0 : 1)
        .set(QStringLiteral("VariantOption"), optHemo[0]->isChecked()   ? 0
                                              : optHemo[1]->isChecked() ? 1
                                                                        : 2)
        .set(QStringLiteral("Maternity"), chkMaternity->isChecked());
    r.set(QStringLiteral("PayToText"), optDC[0]->isChecked() ? QStringLiteral("Pay to the Doctor")
                                                             : QStringLiteral("Pay to the Chief"))
        .set(QStringLiteral("PFLabelText"),
             optPS[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service"))
        .set(QStringLiteral("TransactionDatesText"), QString())
        .set(QStringLiteral("ShowTrackingNumber"), chkprintTrackingNumberForm2->isChecked())
        .set(QStringLiteral("IDNum"), patientFrame.txtPatInfo[0]->text().trimmed())
        .set(QStringLiteral("HideDoctor"), chkHideDoctor->isChecked());
    if (lblStatus)
        lblStatus->setText(QStringLiteral("Generating Form II..."));
    keepPrintChoices();
    app::WindowDispatch::open(r); // says so itself where no printer is installed
}

void EntryWindow::keepPrintChoices()
{
    // The clerk's choice stays for the next print, also of another claim.
    ui::UserSettings::setPrintTrackingNumberForm2(chkprintTrackingNumberForm2->isChecked());
}

void EntryWindow::cmdCancel_Click() { reject(); }

bool EntryWindow::admittingTypeSignIn()
{
    return app::SignedInWhenAsked(QStringLiteral("Update Admitting Benevant Type"), IDNum(), this);
}
