// The fee-for-service in-patient window: its load and activation steps, and the benefit
// computation by the dated rates of the case and member type.
#include "computation/frmMedComputationNew.h"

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

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Text.h"
#include "platform/ui/GridEntry.h"

using computation::cellAmountOrZero;
using computation::ChargeGrid;
using db::Money;

namespace {

const QString kRows[] = {QString(),
                         QStringLiteral("Room and Board"),
                         QStringLiteral("Drugs"),
                         QStringLiteral("Xray/Lab/Others"),
                         QStringLiteral("O.R."),
                         QStringLiteral("TOTAL:")};
const QString kCaseNames[] = {QString(), QStringLiteral("Ordinary Case"),
                              QStringLiteral("Intensive Case"), QStringLiteral("Catastrophic Case"),
                              QStringLiteral("Super Catastrophic Case")};

// Day boundaries from the admission to `end`, at most 45.
QString patientDays(const QDateTime &admitted, const QDate &end)
{
    const qint64 days = admitted.date().daysTo(end);
    return QString::number(qMin(days, qint64(45)));
}

} // namespace

void frmMedComputationNew::Form_Load()
{
    m_loading = true;
    const QString id = IDNum.trimmed();
    const QString user = app::EmployeeCode();
    const auto &settings = app::Settings();
    m_erVariant = app::clients::erVisitsComputedAsInPatients() && !db::isNumericIDNum(id) &&
                  app::lookups::GetERFlag(id) == QLatin1String("W/ ER");

    // The deduction work of a claim never computed starts afresh.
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
    cmdSlashing->setEnabled(false);
    cmdPrint34->setEnabled(false);
    cmdSave->setEnabled(false);
    setStatusText(QStringLiteral("Loading Automatic Computation..."));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(id, user);
    m_case.db().prepareActualCharges(id, user);

    // The charges grid.
    geCompute->setCols(6);
    geCompute->setRows(6);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual |>Refund"));
    for (int r = 1; r <= 5; ++r)
        geCompute->setTextMatrix(r, 0, kRows[r]);
    const int w = qRound(geCompute->WidthTwips() / 6.0);
    geCompute->setColWidth(1, w);
    geCompute->setColWidth(0, 2 * w);
    for (int c : {2, 3, 4})
        geCompute->setColWidth(c, w);
    geCompute->setScrollBars(0);
    geCompute->SetColLocked(1, true);
    geCompute->SetColLocked(4, true);
    geCompute->SetRowLocked(5, true);
    for (int c = 1; c <= 4; ++c)
        geCompute->SetColType(c, 2);
    for (int c = 2; c <= 5; ++c)
        geCompute->SetColMaxLength(c, 12);

    showHeader(id);
    const QString shown = lblPatInfo[3]->text().trimmed();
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

    // The actual hospital bill and the charges that count after deductions.
    setStatusText(QStringLiteral("Computing Actual Charges..."));
    bool computed = false;
    if (app::State().claims) {
        clsActualCharges &a = app::State().claims->ActualCharges;
        computed = a.Compute(app::Db(), id, user, m_erVariant ? 2 : 1);
        if (computed)
            for (int r = 0; r < 4; ++r)
                geCompute->setTextMatrix(r + 1, 1, db::text::plain(a.Amounts[size_t(r)]));
    }
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, app::lookups::GetTempActualTotal(IDNum, QString::number(r)));
    if (computed || m_erVariant)
        geCompute_TotalsChanged();

    showCaseType(id);
    setStatusText(QString());
    LoadAutomaticRUV(IDNum);
    ComputeByCaseType(false);
    cmdManual->setVisible(app::clients::isClient(app::clients::QRV));
    setUpDoctorGrid(6);
    for (int r = 1; r < geDoctor->Rows(); ++r)
        m_loadedActualPF.push_back(geDoctor->TextMatrix(r, 0).isEmpty()
                                       ? Money()
                                       : cellAmountOrZero(geDoctor->TextMatrix(r, 2)));
    showSavedState();
    m_loading = false;
    if (!m_admission.found)
        tell(QStringLiteral("The admission ") + id +
                 QStringLiteral(" was not found: its computation cannot be saved or printed."),
             QStringLiteral("Information"), ui::Icon::Information);
}

void frmMedComputationNew::showHeader(const QString &id)
{
    const computation::AdmissionHeader found = m_case.db().admission(id);
    // An ER visit for the variant, else only an admission.
    if (!found.found || m_erVariant == db::isNumericIDNum(found.idNum))
        return;
    m_admission = found;
    if (m_erVariant)
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
    lblPatInfo[0]->setText(QLatin1Char(' ') + m_admission.patientName);
    if (m_admission.admitted.isValid())
        lblPatInfo[1]->setText(QLatin1Char(' ') + db::text::mdyTime(m_admission.admitted));
    lblPatInfo[3]->setText(QLatin1Char(' ') + m_admission.idNum);
    lblPatInfo[5]->setText(
        app::lookups::GetPatientAge(app::lookups::GetBirthDate(m_admission.hospNum)));
    if (m_admission.discharged.isValid()) {
        lblPatInfo[2]->setText(QLatin1Char(' ') + db::text::mdyTime(m_admission.discharged));
        txtDays->setText(patientDays(m_admission.admitted, m_admission.discharged.date()));
    } else if (!m_erVariant) {
        txtDays->setText(patientDays(m_admission.admitted, app::State().ServerDate.date()));
    }
    if (!m_erVariant)
        lblPatInfo[4]->setText(QLatin1Char(' ') + m_admission.account);
}

void frmMedComputationNew::showCaseType(const QString &id)
{
    const auto member = m_case.db().memberCaseType(id);
    if (member)
        m_case.setSavedCaseType(member->caseType);
    if (!app::clients::isClient(app::clients::XPB))
        optOrdinary->setChecked(true);
    if (!member) {
        if (QRadioButton *o = caseOption(m_case.db().caseTypeLetter(id), QStringLiteral("ABCD")))
            o->setChecked(true);
        return;
    }
    if (QRadioButton *o = caseOption(member->caseType, QStringLiteral("OICD")))
        o->setChecked(true);
    if (!member->cmNumber.isEmpty()) {
        chkCM->setChecked(true);
        txtCM->setText(member->cmNumber);
    } else {
        fraCM->setEnabled(false);
    }
    QRadioButton *const sizes[] = {optMinor, optMedium, optMajor};
    const int size = member->operationType.toInt();
    if (size >= 1 && size <= 3)
        sizes[size - 1]->setChecked(true);
}

// What the saved row, the settings, the client and the user's rights leave enabled.
void frmMedComputationNew::showSavedState()
{
    const auto &settings = app::Settings();
    const QString id = IDNum.trimmed();
    if (settings.isAllowSlashing) {
        if (!GetCase().isEmpty() && m_case.db().checkCompensable(id, app::EmployeeCode())) {
            cmdSave->setEnabled(true);
            cmdPrint34->setEnabled(!app::clients::isClient(app::clients::TQWN));
            cmdDistribute->setEnabled(true);
        }
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }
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
    chkMaximize->setVisible(settings.isAllowMaximize);
    chkPackage->setVisible(app::clients::isAnyClient({app::clients::XPB, app::clients::RWYF}));
    if (app::clients::isClient(app::clients::RWYF))
        chkPackage->setEnabled(true);
    showDistributeOrTentative();
    cmdRecompute->setEnabled(app::lookups::HasMenuRight(QStringLiteral("211")));
    if (app::clients::isClient(app::clients::QRV)) {
        LoadSavedMedAmounts();
        const QString flag = cmbPackageSlashing[0]->currentText().trimmed();
        const bool slashing = flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                              flag == QLatin1String("1");
        cmdSlashing->setEnabled(slashing);
        cmdManual->setEnabled(!slashing);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(true);
    }
    if (!m_savedComputation.exists && Money() < app::lookups::GetCFAmount(id))
        ClearNonRoomBenefits();
    if (app::clients::isClient(app::clients::ZVEO)) {
        chkCM->hide();
        fraCM->hide();
        Frame5->hide();
        fraOperation->hide();
    }
}

void frmMedComputationNew::LoadPackageList()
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

void frmMedComputationNew::LoadPackage(const QString &firstCaseRate)
{
    const int position = cmbPackageID[0]->findText(firstCaseRate.trimmed());
    if (position < 0)
        return;
    cmbPackage[0]->setCurrentIndex(position);
    selectPackage(0, position);
    cmbzbenefit->setCurrentIndex(position);
}

void frmMedComputationNew::Form_Activate()
{
    if (!passesYearlyLimits(m_admission.hospNum))
        return;
    if (!m_savedComputationFound && !m_computedInBilling)
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
    if (!txtCM->text().isEmpty()) {
        chkLate->setEnabled(true);
        chkLate->setChecked(true);
    }
    m_loadingCreditMemo = false;
}

bool frmMedComputationNew::ComputeOK()
{
    return billAllowsComputation(m_case.db().billingDates(IDNum), true);
}

int frmMedComputationNew::caseNumber() const
{
    const QString letter = GetCase();
    return letter.isEmpty() ? 0 : QStringLiteral("OICD").indexOf(letter) + 1;
}

ChargeGrid frmMedComputationNew::readGrid() const { return CaseRateWindow::readGrid<ChargeGrid>(); }

void frmMedComputationNew::writeGrid(const ChargeGrid &g) { CaseRateWindow::writeGrid(g, false); }

void frmMedComputationNew::caseOption_Click(bool checked)
{
    if (!checked)
        return;
    ComputeByCaseType(false);
    if (!cmdSlashing->isEnabled())
        cmdSlashing->setEnabled(true);
}

void frmMedComputationNew::txtDays_Change() { ComputeByCaseType(true); }

void frmMedComputationNew::updDays_Click(int step)
{
    const int days = txtDays->text().trimmed().toInt();
    if (step < 0 && days < 2)
        return;
    txtDays->setText(QString::number(days + step));
}

void frmMedComputationNew::operation_Click(QRadioButton *option)
{
    ChargeGrid g = readGrid();
    if (option->isChecked())
        computation::operationBenefit(g, option == optMinor ? 1 : option == optMedium ? 2 : 3);
    writeGrid(g);
    geCompute_TotalsChanged();
}

void frmMedComputationNew::optFP_Click()
{
    if (m_savedComputationFound)
        return;
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
}

void frmMedComputationNew::optCataract_Click()
{
    const bool yes = optCataract[0]->isChecked();
    cmdSlashing->setEnabled(!yes);
    cmdPrint34->setEnabled(yes);
    cmdSave->setEnabled(yes);
}

void frmMedComputationNew::ComputeByCaseType(bool roomOnly)
{
    const QString letter = GetCase();
    geCompute->setCol(1);
    bool savedShown = false;
    m_savedComputation = m_case.db().saved(IDNum);
    if (m_savedComputation.exists) {
        if (m_case.savedCaseType() == letter) {
            LoadTempActualAmount();
            savedShown = true;
        } else if (m_savedAmountsShown) {
            LoadTempActualAmount();
            m_savedAmountsShown = false;
            savedShown = true;
        } else if (ask(QStringLiteral("Do you want to compute under ") + kCaseNames[caseNumber()],
                       QStringLiteral("REMARKS"), ui::Buttons::YesNo,
                       ui::Icon::Question) == ui::Answer::Yes) {
            LoadTempAmounts(roomOnly);
        } else {
            LoadTempActualAmount();
            savedShown = true;
        }
        m_savedComputationFound = true;
    } else {
        if (optCataract[0]->isChecked()) {
            cmdSlashing->setEnabled(false);
            cmdPrint34->setEnabled(true);
            cmdSave->setEnabled(true);
        }
        LoadTempAmounts(roomOnly);
    }
    ChargeGrid g = readGrid();
    if (!savedShown)
        computation::patientShares(g);
    Money actual;
    for (int r = 1; r <= 4; ++r)
        actual += g.amount(r, ChargeGrid::ActualHB).rounded(2);
    g.at(ChargeGrid::Total, ChargeGrid::ActualHB) = db::text::plain(actual);
    writeGrid(g);
    geCompute_TotalsChanged();
}

bool frmMedComputationNew::loadRates(bool freshComputation)
{
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    QString reference = db::text::mdy(m_admission.admitted);
    if (freshComputation && m_erVariant)
        reference = db::text::mdy(QDate::currentDate());
    return computation::CaseRateController::loadRates(letter, IDNum, reference);
}

void frmMedComputationNew::LoadTempAmounts(bool roomOnly)
{
    if (!loadRates(true))
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::FreshComputation in;
    in.caseSelected = caseNumber() > 0;
    in.roomOnly = roomOnly;
    in.days = int(computation::leadingNumber(txtDays->text()).roundedWhole());
    in.rates.roomAndBoard = rates.RoomandBoardRates();
    in.rates.drugs = rates.DrugRates();
    in.rates.others = rates.OtherRates();
    in.rates.orRatesCount = rates.ORRatesCount();
    if (in.caseSelected && in.rates.orRatesCount > 0) {
        const QString ruv = lblRUV->text().trimmed();
        in.rates.orRate = ruv.isEmpty()
                              ? db::text::plain(rates.ORRates(caseNumber()))
                              : app::lookups::GetNewORRate(ruv, QString::number(caseNumber()));
    }
    ChargeGrid g = readGrid();
    computation::computeByRates(g, in);
    writeGrid(g);
    setStatusText(QString());
}

void frmMedComputationNew::LoadTempActualAmount()
{
    const computation::SavedComputation &s = m_savedComputation;
    for (int r = 0; r < 4; ++r) {
        geCompute->setTextMatrix(r + 1, 2, db::text::plain(s.claim[size_t(r)]));
        geCompute->setTextMatrix(r + 1, 3,
                                 db::text::plain(s.actual[size_t(r)] - s.claim[size_t(r)]));
    }
    setRuvLabel(computation::CaseRateController::wholeRuvText(s.ruv));
    lblRVS->setText(s.rvsCode);
    m_savedAmountsShown = true;
}

void frmMedComputationNew::LoadTypeFixedAmount()
{
    if (caseNumber() == 0 || !loadRates(false))
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    ChargeGrid g = readGrid();
    computation::recapAfterDeductions(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationNew::LoadMedAmount()
{
    if (caseNumber() == 0 || !loadRates(false))
        return;
    const app::clsNewRates &rates = app::clsNewRates::instance();
    ChargeGrid g = readGrid();
    computation::recheckAfterEdit(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationNew::LoadSavedMedAmounts()
{
    const computation::SavedComputation saved = m_case.db().saved(IDNum);
    if (!saved.exists)
        return;
    for (int r = 1; r <= 4; ++r) {
        geCompute->setTextMatrix(r, 2, db::text::plain(saved.claim[size_t(r - 1)]));
        geCompute->setTextMatrix(r, 4, app::lookups::GetTempActualTotal(IDNum, QString::number(r)));
    }
}

void frmMedComputationNew::ClearNonRoomBenefits()
{
    ChargeGrid g = readGrid();
    computation::roomBoardOnly(g);
    writeGrid(g);
}

void frmMedComputationNew::geCompute_TotalsChanged()
{
    if (cmbPackageID[0]->currentText() != QLatin1String("1")) {
        const int r = geCompute->Row();
        if (r >= 1 && r <= 4)
            geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
    }
    ChargeGrid g = readGrid();
    computation::totals(g);
    const auto &s = app::Settings();
    if ((optPTB[1]->isChecked() && s.isAllowPatientAutomaticCompute) ||
        (optPTB[0]->isChecked() && s.isAllowDirectAutomaticCompute))
        computation::patientShares(g);
    writeGrid(g);
}

void frmMedComputationNew::setRuvLabel(const QString &text)
{
    lblRUV->setText(text);
    // The amount beside it only shows the RUV; the fees use the newer schedule.
    const Money amount = m_case.db().shownRuvAmount(text);
    lblAmt->setText(computation::leadingNumber(text).isZero()
                        ? QString()
                        : amount.format(QStringLiteral("#,###,###,##0.00")));
}

void frmMedComputationNew::ComputeRUVDoctorPF()
{
    QVector<computation::DoctorLine> lines = readDoctors();
    computation::applyRuvFeeRule(
        lines, {m_case.db().ruvAmount(lblRUV->text()), app::Settings().ClientName});
    writeDoctorShares(lines);
}
