// The fee-for-service out-patient window: its load and activation steps, the earlier visits'
// notices and the benefit computation by the dated rates.
#include "computation/frmMedComputationOPNew.h"

#include "computation/ChargeGrid.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/classes/LateSubmission.h"
#include "app/classes/clsNewRates.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/DoctorRateLookups.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/clsBenevant.h"

#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

using computation::OpChargeGrid;
using db::Money;

namespace {

const QString kRows[] = {QString(), QStringLiteral("Drugs"), QStringLiteral("Xray/Lab/Others"),
                         QStringLiteral("O.R."), QStringLiteral("TOTAL:")};
const QString kCaseNames[] = {QString(), QStringLiteral("Ordinary Case"),
                              QStringLiteral("Intensive Case"), QStringLiteral("Catastrophic Case"),
                              QStringLiteral("Super Catastrophic Case")};

} // namespace

void frmMedComputationOPNew::Form_Load()
{
    m_loading = true;
    const QString id = IDNum.trimmed();
    const QString user = app::EmployeeCode();
    const auto &settings = app::Settings();
    if (settings.isAllowSlashing) {
        const QString form = settings.SlashingForm.trimmed();
        if (form == QLatin1String("1") && !app::lookups::HasActualRecord(id))
            computation::clearSlashingWork(app::Db(), id, true);
        if (form == QLatin1String("3")) {
            if (!app::lookups::HasActualRecord(id))
                computation::clearSlashingWork(app::Db(), id, false);
            chkRecompute->setEnabled(false);
        }
    } else {
        cmdSlashing->hide();
        cmdDistribute->hide();
        chkRecompute->hide();
    }
    cmdSave->setEnabled(false);
    cmdPrint34->setEnabled(false);
    cmdDistribute->hide();
    setStatusText(QStringLiteral("Loading Automatic Computation..."));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(id, user);
    m_case.db().prepareActualCharges(id, user);

    geCompute->setCols(5);
    geCompute->setRows(5);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual"));
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 0, kRows[r]);
    const int w = qRound(geCompute->WidthTwips() / 6.0);
    geCompute->setColWidth(1, w);
    geCompute->setColWidth(0, 2 * w);
    for (int c : {2, 3, 4})
        geCompute->setColWidth(c, w);
    geCompute->setScrollBars(0);
    geCompute->SetColLocked(1, true);
    geCompute->SetColLocked(4, true);
    geCompute->SetRowLocked(4, true);
    for (int c = 1; c <= 4; ++c)
        geCompute->SetColType(c, 2);
    for (int c = 2; c <= 4; ++c)
        geCompute->SetColMaxLength(c, 12);

    showHeader(id);
    const QString shown = lblPatInfo[2]->text().remove(QLatin1Char(' '));
    LoadPackageList();
    LoadPackage(app::lookups::GetFirstCaseRate(shown));
    fillMemberTypes();
    cmbType->setCurrentIndex(
        qBound(-1, app::lookups::GetAdmissionMemberType(shown) - 1, cmbType->count() - 1));
    app::LateSubmission &late = app::LateSubmission::instance();
    m_computedInBilling = late.ComputationInBilling(shown);
    chkLate->setEnabled(!m_computedInBilling);
    if (!m_computedInBilling)
        chkLate->setChecked(late.IsLateSubmission(shown));

    setStatusText(QStringLiteral("Computing Actual Charges..."));
    if (app::State().claims) {
        clsActualCharges &a = app::State().claims->ActualCharges;
        if (a.Compute(app::Db(), id, user, 2))
            for (int r = 0; r < 3; ++r)
                geCompute->setTextMatrix(r + 1, 1, db::text::plain(a.Amounts[size_t(r) + 1]));
    }
    for (int r = 1; r <= 3; ++r)
        geCompute->setTextMatrix(r, 4,
                                 app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1)));
    geCompute_TotalsChanged();

    showCaseType(id);
    cmdRecompute->setEnabled(app::lookups::HasMenuRight(QStringLiteral("211")));
    setStatusText(QString());
    ComputeByCaseType();
    setUpDoctorGrid(5);
    if (settings.isAllowSlashing) {
        if (!GetCase().isEmpty() && m_op.hasSlashingRows(id, user)) {
            cmdSave->setEnabled(true);
            cmdPrint34->setEnabled(true);
            cmdDistribute->setEnabled(true);
        }
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
    geCompute_TotalsChanged();
    LoadAutomaticRUV(IDNum);
    cmdManual->setVisible(app::clients::isClient(app::clients::QRV));
    showSavedState();
    m_loading = false;
    showNotices();
    if (!m_visit.found)
        tell(QStringLiteral("The visit ") + id +
                 QStringLiteral(" was not found: its computation cannot be saved or printed."),
             QStringLiteral("Information"), ui::Icon::Information);
}

void frmMedComputationOPNew::showHeader(const QString &id)
{
    m_visit = m_op.visit(id);
    if (!m_visit.found)
        return;
    lblPatInfo[0]->setText(QLatin1Char(' ') + m_visit.lastName.trimmed() + QStringLiteral(", ") +
                           m_visit.firstName.trimmed() + QLatin1Char(' ') +
                           m_visit.middleName.trimmed());
    lblPatInfo[1]->setText(m_visit.company);
    lblPatInfo[2]->setText(m_visit.idNum);
    lblPatInfo[3]->setText(db::text::mdy(m_visit.admitted));
    lblPatInfo[4]->setText(
        app::lookups::GetPatientAge(app::lookups::GetBirthDate(m_visit.hospNum)));
}

void frmMedComputationOPNew::showCaseType(const QString &id)
{
    const auto member = m_case.db().memberCaseType(id);
    if (member)
        m_case.setSavedCaseType(member->caseType);
    if (!app::clients::isClient(app::clients::XPB))
        optOrdinary->setChecked(true);
    if (!member)
        return;
    if (QRadioButton *o = caseOption(member->caseType, QStringLiteral("OICD")))
        o->setChecked(true);
    if (!member->cmNumber.isEmpty()) {
        chkCM->setChecked(true);
        txtCM->setText(member->cmNumber);
    } else {
        fraCM->setEnabled(false);
    }
}

void frmMedComputationOPNew::showSavedState()
{
    const QString id = IDNum.trimmed();
    m_savedComputation = m_case.db().saved(id);
    showSavedAnswers(m_savedComputation);
    if (m_savedComputation.isCataract) {
        optCataract[0]->setChecked(true);
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        optCataract[1]->setChecked(true);
    }
    showDistributeOrTentative();
    if (app::clients::isClient(app::clients::QRV)) {
        const QString flag = cmbPackageSlashing[0]->currentText().trimmed();
        const bool slashing = flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                              flag == QLatin1String("1");
        cmdSlashing->setEnabled(slashing);
        cmdManual->setEnabled(!slashing);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    }
    if (!m_savedComputation.exists && Money() < app::lookups::GetCFAmount(id))
        ClearNonRoomBenefits();
}

void frmMedComputationOPNew::showNotices()
{
    bool within90 = false;
    if (m_visit.found && m_op.otherVisitCount(m_visit.hospNum, m_visit.admitted.date()) > 1)
        within90 = m_op.daysDiffer(m_visit.hospNum, IDNum) <= 90;
    if (within90)
        showBenefitsList(m_op.benefitsList(m_visit.hospNum, IDNum),
                         QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    "
                                        "|<Days    |<Type"),
                         {1000, 2000, 1000, 1000, 1000, 1000, 1000, 1500});
    Picture1->setVisible(within90);
    Picture2->setVisible(app::lookups::HasConfinementInOtherHospital(IDNum));
}

void frmMedComputationOPNew::LoadPackageList()
{
    for (QComboBox *list : {cmbPackage[0], cmbPackageSlashing[0], cmbPackageID[0],
                            txtTotalPackageAmount[0], cmbzbenefit})
        list->clear();
    for (const computation::FeePackage &p : computation::activePackages(app::Db())) {
        cmbPackage[0]->addItem(p.name);
        cmbPackageID[0]->addItem(p.packageId);
        cmbPackageSlashing[0]->addItem(p.allowSlashing ? QStringLiteral("True")
                                                       : QStringLiteral("False"));
        txtTotalPackageAmount[0]->addItem(db::text::trimmed(p.amount - p.pf));
        cmbzbenefit->addItem(p.zBenefit);
    }
    cmbPackage[0]->setCurrentIndex(-1);
    cmbPackageID[0]->setEditText(QStringLiteral("1"));
}

void frmMedComputationOPNew::LoadPackage(const QString &firstCaseRate)
{
    const int position = cmbPackageID[0]->findText(firstCaseRate.trimmed());
    if (position < 0)
        return;
    cmbPackage[0]->setCurrentIndex(position);
    selectPackage(0, position);
    cmbzbenefit->setCurrentIndex(position);
}

void frmMedComputationOPNew::Form_Activate()
{
    if (!passesYearlyLimits(m_visit.hospNum))
        return;
    if (!m_savedComputationFound && !m_computedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
    m_loadingCreditMemo = false;
}

bool frmMedComputationOPNew::ComputeOK()
{
    return billAllowsComputation(m_op.billingDates(IDNum), false);
}

int frmMedComputationOPNew::caseNumber() const
{
    const QString letter = GetCase();
    return letter.isEmpty() ? 0 : QStringLiteral("OICD").indexOf(letter) + 1;
}

OpChargeGrid frmMedComputationOPNew::readGrid() const
{
    return CaseRateWindow::readGrid<OpChargeGrid>();
}

void frmMedComputationOPNew::writeGrid(const OpChargeGrid &g)
{
    CaseRateWindow::writeGrid(g, false);
}

void frmMedComputationOPNew::caseOption_Click(bool checked)
{
    if (!checked)
        return;
    ComputeByCaseType();
    if (!cmdSlashing->isEnabled())
        cmdSlashing->setEnabled(true);
}

void frmMedComputationOPNew::optFP_Click()
{
    if (m_computedInBilling)
        return;
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
}

void frmMedComputationOPNew::optCataract_Click()
{
    const bool yes = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

void frmMedComputationOPNew::ComputeByCaseType()
{
    const QString letter = GetCase();
    geCompute->setCol(1);
    bool savedShown = false;
    m_savedComputation = m_case.db().saved(IDNum);
    if (m_savedComputation.exists) {
        if (m_case.savedCaseType() == letter) {
            LoadTempActualAmount();
            savedShown = true;
        } else if (m_skipCaseQuestion) {
            LoadTempActualAmount();
            m_skipCaseQuestion = false;
            savedShown = true;
        } else if (ask(QStringLiteral("Do you want to compute under ") + kCaseNames[caseNumber()],
                       QStringLiteral("REMARKS"), ui::Buttons::YesNo,
                       ui::Icon::Question) == ui::Answer::Yes) {
            LoadTempAmounts();
        } else {
            LoadTempActualAmount();
            savedShown = true;
        }
        m_savedComputationFound = true;
    } else {
        LoadTempAmounts();
    }
    OpChargeGrid g = readGrid();
    if (!savedShown)
        computation::opPatientShares(g);
    computation::opBillTotal(g);
    writeGrid(g);
}

bool frmMedComputationOPNew::loadRates()
{
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    return computation::CaseRateController::loadRates(
        letter, lblPatInfo[2]->text().remove(QLatin1Char(' ')), db::text::mdy(m_visit.admitted));
}

void frmMedComputationOPNew::LoadTempAmounts()
{
    if (!loadRates())
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::OpCeilings ceilings;
    ceilings.drugs = rates.DrugRates();
    ceilings.others = rates.OtherRates();
    // With bands the operating room is the first type's band of the RUV, whatever the case.
    ceilings.orRate =
        rates.ORRatesCount() > 0
            ? app::lookups::GetNewORRate(lblRUV->text().trimmed(), QStringLiteral("1"))
            : db::text::plain(rates.ORRates(qMax(1, caseNumber())));
    std::array<QString, 3> actual;
    for (int r = 0; r < 3; ++r)
        actual[size_t(r)] = geCompute->TextMatrix(r + 1, 4);
    OpChargeGrid g = readGrid();
    computation::opComputeFresh(g, caseNumber() > 0, ceilings, actual);
    writeGrid(g);
    setStatusText(QString());
}

void frmMedComputationOPNew::LoadTempActualAmount()
{
    const computation::SavedComputation &s = m_savedComputation;
    for (int r = 0; r < 3; ++r) {
        geCompute->setTextMatrix(r + 1, 2, db::text::plain(s.claim[size_t(r) + 1]));
        geCompute->setTextMatrix(r + 1, 3,
                                 db::text::plain(s.actual[size_t(r) + 1] - s.claim[size_t(r) + 1]));
    }
    setRuvLabel(computation::CaseRateController::wholeRuvText(s.ruv));
    lblRVS->setText(s.rvsCode);
}

void frmMedComputationOPNew::LoadTypeFixedAmount()
{
    if (caseNumber() == 0 || !loadRates())
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    OpChargeGrid g = readGrid();
    computation::opRecapAfterDeductions(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationOPNew::CapMedAmountsOP()
{
    if (caseNumber() == 0 || !loadRates())
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    OpChargeGrid g = readGrid();
    computation::recheckAfterEdit(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationOPNew::ClearNonRoomBenefits()
{
    OpChargeGrid g = readGrid();
    computation::opClearInsurer(g);
    writeGrid(g);
    geCompute_TotalsChanged();
}

void frmMedComputationOPNew::geCompute_TotalsChanged()
{
    OpChargeGrid g = readGrid();
    computation::OpTotalsInput in;
    in.caseRateChosen = cmbPackageID[0]->currentText() != QLatin1String("1");
    in.currentRow = geCompute->Row();
    computation::opTotals(g, in);
    // The patient column after the totals: its TOTAL follows at the next run.
    if (app::Settings().isAllowPatientAutomaticCompute)
        computation::opPatientShares(g);
    writeGrid(g);
}

Money frmMedComputationOPNew::ruvAmount() const
{
    return Money::fromRatio(computation::leadingNumber(lblRUV->text()) *
                            app::Settings().PCF.exact());
}

void frmMedComputationOPNew::setRuvLabel(const QString &text)
{
    lblRUV->setText(text);
    lblAmt->setText(computation::leadingNumber(text).isZero()
                        ? QString()
                        : ruvAmount().format(QStringLiteral("#,###,###,##0.00")));
}

void frmMedComputationOPNew::ComputeRUVDoctorPF()
{
    QVector<computation::DoctorLine> lines = readDoctors();
    computation::applyOutPatientRatesFeeRule(lines, {ruvAmount(), app::Settings().ClientName});
    writeDoctorShares(lines);
}
