/*
 * Opens an out-patient visit and drives its first-generation benefit computation on the charge
 * grid. The base window supplies the frame and the common steps, and the overrides here fill in
 * what differs: the visit's header, the load order, the rates and the columns of a saved claim.
 * loadSteps expects the visit and its actual charges to be dealt with already. The last case
 * letter is kept in a static string, so it outlives a window and is shared by later ones.
 */
#include "computation/frmMedComputationOP.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

#include <QGridLayout>

BENEVANT_WINDOW_OPENER("frmMedComputationOP",
                       app::propertyOpener<frmMedComputationOP>({QStringLiteral("SavedEntry")}));

using computation::cellAmountOrZero;
using db::Money;

frmMedComputationOP::frmMedComputationOP(QWidget *parent)
    : computation::FirstGenWindow(true, parent)
{
    setObjectName(QStringLiteral("frmMedComputationOP"));
    setWindowTitle(QStringLiteral("Automatic Computation (Out-Patient)"));
    buildWindow({QStringLiteral("Name"), QStringLiteral("Account #"), QStringLiteral("Adm. #"),
                 QStringLiteral("Registered")},
                QStringLiteral("Case Type"), QStringLiteral("&Recompute"), nullptr,
                [](QWidget *, QGridLayout *) {});
    // One button is enough: its toggled signal reports both states, so choosing the other answer
    // arrives as false.
    bind(optCataract[0], &QRadioButton::toggled, &frmMedComputationOP::optCataract_Click);
}

frmMedComputationOP::~frmMedComputationOP() = default;

void frmMedComputationOP::openPatient()
{
    // An unknown visit leaves the labels, the admission date and the hospital number unchanged.
    const computation::OutPatientVisit v = m_op.visit(IDNum);
    if (!v.found)
        return;
    lblPatInfo[0]->setText(QStringLiteral(" ") + v.lastName.trimmed() + QStringLiteral(", ") +
                           v.firstName.trimmed() + QLatin1Char(' ') + v.middleName.trimmed());
    lblPatInfo[1]->setText(v.company);
    lblPatInfo[2]->setText(v.idNum);
    lblPatInfo[3]->setText(db::text::mdy(v.admitted));
    m_admitted = v.admitted.date();
    m_patientHospNum = v.hospNum;
}

void frmMedComputationOP::loadSteps()
{
    const auto &s = app::Settings();
    // The default comes before selectStoredCaseType, so that a stored type can still replace it.
    if (app::clients::caseTypeStartsOrdinary() && !m_actualComputed)
        optOrdinary->setChecked(true);
    selectStoredCaseType(false);
    setStatusText(QString());
    ComputeByCaseType(false);
    setUpDoctorGrid(5, false);
    loadDoctors();
    enableCommandsAfterLoad(true);
    geCompute_TotalsChanged();
    LoadAutomaticRUV(IDNum);
    showStoredAnswers();
    // Runs after enableCommandsAfterLoad, to override its result. The buttons are also set
    // outright because setChecked emits nothing when the answer is already checked.
    if (m_cataractFlag) {
        optCataract[0]->setChecked(true);
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    }
    if (s.isAllowDistributeSlashing)
        showDistributeOrTentative();
}

void frmMedComputationOP::LoadTempAmounts(bool roomOnly)
{
    std::optional<computation::firstgen::CaseRates> rates;
    int k = 0;
    if (!loadRates(rates, k))
        return;
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    // Out-patients have no room charge, so a room-only request changes no amounts.
    if (!roomOnly) {
        computation::OpChargeGrid g = readGrid<computation::OpChargeGrid>();
        computation::firstgen::computeOutPatient(g, rates);
        writeGrid(g, false);
    }
    setStatusText(QString());
}

void frmMedComputationOP::showSavedAmounts(const clsComputation &saved)
{
    const Money claim[] = {saved.ClaimDrugs, saved.ClaimXrayLabOthers, saved.ClaimOR};
    const Money patient[] = {saved.PatientDrugs, saved.PatientXrayLabOthers, saved.PatientOR};
    // Rows 1 to 3 are drugs, X-ray with laboratory and others, and operating room; the arrays
    // count from 0, hence r - 1.
    for (int r = 1; r <= 3; ++r) {
        geCompute->setTextMatrix(r, 2, db::text::plain(claim[r - 1]));
        geCompute->setTextMatrix(r, 3, db::text::plain(patient[r - 1]));
    }
    setRuvLabel(computation::CaseRateController::wholeRuvText(saved.RUV));
    lblRVS->setText(saved.RVSCode);
}

void frmMedComputationOP::afterRoleMenu(int row)
{
    // An amount already entered in column 2 is kept; only a zero or blank cell takes column 3's.
    if (cellAmountOrZero(geDoctor->TextMatrix(row, 2)) == Money())
        geDoctor->setTextMatrix(row, 2, geDoctor->TextMatrix(row, 3));
}

QString frmMedComputationOP::slashingCaseType()
{
    // Without a selected case type the remembered letter is returned unchanged.
    const QString letter = GetCase();
    if (!letter.isEmpty())
        SavedCaseType = letter;
    return SavedCaseType;
}

void frmMedComputationOP::optCataract_Click(bool yes)
{
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}
