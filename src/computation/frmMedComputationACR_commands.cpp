// The in-patient computation window's commands: save, tentative and final parts 3 and 4,
// the case-rate look-ups and their pick, the hand-offs to the deduction, allocation and
// viewer windows, and the doctors' grid.
#include "app/ChargesReport.h"
#include "computation/ComputationGuard.h"
#include "computation/frmLookUp.h"
#include "computation/frmManualComputation.h"
#include "computation/frmMedComputationACR.h"

#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "components/doctors/clsDoctorList.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QMenu>

using computation::cellAmountOrZero;
using computation::ChargeGrid;
using db::Money;

using computation::signedIn;

// Collects the record from the screen as it stands, so unsaved edits are included. The admission
// number shown in the header is the key; IDNum stands in only while that label is blank.
computation::InPatientSave frmMedComputationACR::screenValues() const
{
    const ChargeGrid g = readGrid();
    const QString shown = lblPatInfo[3]->text().trimmed();
    auto s = screenSave<computation::InPatientSave>(shown.isEmpty() ? IDNum.trimmed() : shown,
                                                    m_admission.hospNum, g);
    // The statement of account is stored for a claim the insurer pays part of, with the
    // hospital claim answered No.
    s.slashing = app::Settings().isAllowSlashing &&
                 !g.amount(ChargeGrid::Total, ChargeGrid::Benevant).isZero() &&
                 optPTB[0]->isChecked();
    return s;
}

void frmMedComputationACR::cmdSave_Click() { runSave(true); }

// Checks the shares, asks for the sign-in and only then reads and stores the screen; a refusal at
// any of these steps returns false and leaves the window open. The Save button closes the window
// afterwards, while printing and distributing pass false because they go on working with it.
bool frmMedComputationACR::runSave(bool closeAfter)
{
    if (!sharesNotNegative())
        return false;
    if (!signedIn(QStringLiteral("IP Computation - Save"), IDNum.trimmed(), this))
        return false;
    computation::InPatientSave s = screenValues();
    if (!storeComputation(
            s, [this](const computation::InPatientSave &v) { return m_case.db().save(v); }))
        return false;
    // Read back from the database, so the kept copy is what was stored and not what was on screen.
    m_savedComputation = m_case.db().saved(s.idNum);
    if (closeAfter)
        accept();
    return true;
}

// Stores a tentative record and then opens its report, without the share check and sign-in of
// runSave. m_savedComputation is not touched.
void frmMedComputationACR::cmdTentative_Click()
{
    computation::InPatientSave s = screenValues();
    // The dump takes the RVS label as shown, its leading blank included.
    s.rvsCode = lblRVS->text();
    m_case.saveTentative(s);
    openReport(44);
}

// Printing has its own sign-in entry, and runSave then goes through the one for saving. Declining
// the first ends the command before anything is stored.
void frmMedComputationACR::cmdPrint34_Click()
{
    if (!signedIn(QStringLiteral("IP Computation - Print Part 3 and 4"), IDNum.trimmed(), this))
        return;
    runSave(false);
    openReport(2);
}

void frmMedComputationACR::openReport(int whatReport)
{
    openComputationReport(whatReport, m_case.db().reportTotals(IDNum), IDNum);
}

void frmMedComputationACR::cmdSlashing_Click()
{
    deductions::runSlashing(slashingRequest(lblPatInfo[3]->text().trimmed(), GetCase()));
}

void frmMedComputationACR::recomputeAfterSlashing()
{
    LoadTypeFixedAmount();
    geCompute_TotalsChanged();
    runSeniorStep();
    Form_Activate();
}

void frmMedComputationACR::cmdDistribute_Click()
{
    // The distribution is handed only the window and the admission number, so the screen is stored
    // first; if that is refused, nothing is distributed.
    if (!runSave(false))
        return;
    deductions::runDistribution(this, IDNum);
}

void frmMedComputationACR::cmdManual_Click()
{
    if (computation::openManualAllocation(manualAllocationInput(ChargeGrid::Total), this))
        Form_Activate();
}

void frmMedComputationACR::cmdCharges_Click()
{
    openChargesReport([this] { app::gatherCharges(app::Db(), IDNum, app::EmployeeCode(), false); },
                      false);
}

void frmMedComputationACR::cmdMedItems_Click() { openItemsReport(IDNum, false); }

// Index 0 picks the first case rate, any other index the second. The picker takes its inputs from
// static members, which are therefore set before it is created. While it is open it reports the
// pick through ComputePackage.
void frmMedComputationACR::cmdLookPackage_Click(int index)
{
    if (index == 0) {
        FirstCaseRateOnly = true;
        // Unless optD is ticked already, this also fires toggled and so runs caseOption_Click
        // before the picker opens.
        optD->setChecked(true);
    } else {
        FirstCaseRateOnly = false;
    }
    frmLookUp::strCase = index == 0 ? QStringLiteral("1") : QStringLiteral("2");
    frmLookUp::strPatType = QStringLiteral("INPATIENT");
    {
        // The enclosing braces destroy the picker before the refresh below, which runs whether or
        // not a case rate was picked.
        frmLookUp picker(this);
        picker.showModal();
    }
    refillActualColumn();
    cmdSave->setEnabled(true);
    runSeniorStep();
    Form_Activate();
}

void frmMedComputationACR::ComputePackage(int index, const QString &packageArg)
{
    showPickedCaseRate(index, packageArg);
    // Strictly later: an admission on the implementation date itself keeps its amounts here. For
    // later ones the case type can be chosen only while the first package ID is "1", the entry
    // cmbPackage_Click treats as none.
    if (m_admission.admitted.date() > app::Settings().BenefitsImplementationDate.date()) {
        fraCaseType->setEnabled(cmbPackageID[0]->currentText() == QLatin1String("1"));
        distributeCaseRates();
    }
    applyPickClientRule();
}

void frmMedComputationACR::distributeCaseRates()
{
    ChargeGrid g = readGrid();
    if (app::clients::allocatesInsurerShareByHand()) {
        // The insurer's column is allocated by hand for this client.
        for (int r = 1; r <= 4; ++r) {
            g.at(r, ChargeGrid::Benevant) = QStringLiteral("0.00");
            g.at(r, ChargeGrid::Patient) = g.at(r, ChargeGrid::ActualHB);
        }
    } else {
        // The case rates' hospital share over the four charge rows.
        const Money share = cellAmountOrZero(txtTotalPackageAmount[0]->currentText()) +
                            cellAmountOrZero(txtTotalPackageAmount[1]->currentText());
        QVector<Money> actual;
        for (int r = 1; r <= 4; ++r)
            actual << g.amount(r, ChargeGrid::ActualHB);
        // Element 0 belongs to charge row 1. Without a result the insurer's cells keep their
        // values, and the patient's shares are still worked out from them.
        if (const auto rows = computation::spreadOverRows(share, actual))
            for (int r = 1; r <= 4; ++r) {
                g.at(r, ChargeGrid::Benevant) = db::text::plain((*rows)[r - 1]);
                g.at(r, ChargeGrid::Actual) = g.at(r, ChargeGrid::Benevant);
            }
        computation::patientShares(g);
    }
    // Comes last because both branches have changed rows 1 to 4.
    computation::totals(g);
    writeGrid(g);
}

void frmMedComputationACR::cmbPackage_Click(int index, int position)
{
    // A combo box reports -1 when it has no current entry, as after being cleared.
    if (position < 0)
        return;
    selectPackage(index, position);
    // One Z-benefit list holds both package lists, the second after the first.
    cmbzbenefit->setCurrentIndex(index == 0 ? position : cmbPackage[0]->count() + position);
    if (m_admission.admitted.date() > app::Settings().BenefitsImplementationDate.date()) {
        const bool none = cmbPackageID[index]->currentText() == QLatin1String("1");
        fraCaseType->setEnabled(none);
        if (!none)
            distributeCaseRates();
        else
            ComputeByCaseType(false);
    }
    geCompute_TotalsChanged();
    applySlashingFlag(index);
    // The second package can be chosen only once the first is something other than ID 1. An empty
    // ID reads as 0 and so leaves the list enabled.
    if (index == 0)
        cmbPackage[1]->setEnabled(cmbPackageID[0]->currentText().toInt() != 1);
}

void frmMedComputationACR::cmdAdd_Click() { addDoctorLine(); }

void frmMedComputationACR::chkCM_Click(bool checked)
{
    if (!checked) {
        dropCreditMemo();
        return;
    }
    if (!confirmCreditMemo()) {
        // setChecked does not emit clicked, so the path for an unticked box is called by hand to
        // drop the memo.
        chkCM->setChecked(false);
        chkCM_Click(false);
        return;
    }
    ChargeGrid g = readGrid();
    // The memo worked out from the grid is kept in m_case before the grid is written back and the
    // doctors' shares are cleared.
    m_case.keepCreditMemo(computation::creditMemo(g, true));
    writeGrid(g);
    clearDoctorShares();
    askCreditMemoNumber();
}

// Shared by typing a code and picking one from the list. A blank code empties the line.
// Recomputing the fees is left to the callers.
void frmMedComputationACR::fillDoctorLine(int row, const QString &typed)
{
    const QString code = typed.trimmed();
    if (code.isEmpty())
        clearDoctorLine(row);
    else
        fillDoctorFromMaster(row, code);
}

void frmMedComputationACR::geDoctor_KeyPress(int keyAscii)
{
    // Only Enter (13) in the code column looks a doctor up; other keys and columns are ignored.
    if (keyAscii != 13 || geDoctor->Col() != 0)
        return;
    const int row = geDoctor->Row();
    fillDoctorLine(row, geDoctor->TextMatrix(row, 0));
    ComputeRUVDoctorPF();
}

void frmMedComputationACR::geDoctor_ListRequest(int row, int col)
{
    if (col != 0)
        return;
    clsDoctorList *list = app::State().doctorList;
    // Without a doctor list the code is empty too, which has the same effect as closing the list
    // without a choice.
    const QString code =
        list ? list->ShowList(geDoctor->TextMatrix(row, 0).trimmed(), this) : QString();
    Form_Activate();
    // Closed without a choice: the line is emptied.
    fillDoctorLine(row, code);
    ComputeRUVDoctorPF();
}

void frmMedComputationACR::geDoctor_MouseUp(int button)
{
    if (button != 2 || geDoctor->TextMatrix(geDoctor->Row(), 1).isEmpty())
        return;
    // exec() returns when the menu closes, so the fees are recomputed even if no role was chosen.
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
}

void frmMedComputationACR::roleItem_Click(const QString &tag)
{
    // A role that writeRole turns down changes nothing, so the fees are not recomputed here.
    if (writeRole(tag, computation::roleTagRefusal))
        ComputeRUVDoctorPF();
}
