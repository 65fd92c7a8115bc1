// The in-patient computation window: its load, activation and resize steps, the case-rate
// loaders, the case-type step with the fee-for-service amounts, and the doctors' fee rule.
#include "computation/frmMedComputationACR.h"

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
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QTimer>

using computation::ChargeGrid;
using computation::plain2;
using db::Money;

namespace {

const QString kFreshRow[] = {QString(),
                             QStringLiteral("Room and Board"),
                             QStringLiteral("Drugs"),
                             QStringLiteral("Xray/Lab/Others"),
                             QStringLiteral("O.R."),
                             QStringLiteral("TOTAL:")};

QString mdy(const QDateTime &d)
{
    return d.isValid() ? d.date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

void frmMedComputationACR::Form_Load()
{
    m_loading = true;
    FirstCaseRateOnly = false;
    const QString id = IDNum.trimmed();
    const QString user = app::EmployeeCode();
    setStatusText(QStringLiteral("Loading Automatic Computation..."));

    // An out-patient visit (client ZVEO's ER visits) is computed here too.
    m_erVisit = db::admissionKind(id) == db::AdmissionKind::OutPatient;
    if (m_erVisit)
        setWindowTitle(QStringLiteral("Automatic Computation (ER-Patient)"));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(id, user);
    m_db.prepareActualCharges(id, user);

    // The charges grid.
    geCompute->setCols(6);
    geCompute->setRows(6);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual |>Refund"));
    for (int r = 1; r <= 5; ++r)
        geCompute->setTextMatrix(r, 0, kFreshRow[r]);
    for (int c : {1, 4, 5})
        geCompute->SetColLocked(c, true);
    for (int c = 1; c <= 5; ++c) {
        geCompute->SetColType(c, 2);
        geCompute->SetColMaxLength(c, 12);
    }
    geCompute->SetRowLocked(5, true);

    m_admission = m_db.admission(id);
    if (m_admission.found) {
        lblPatInfo[0]->setText(m_admission.patientName + QLatin1Char(' '));
        lblPatInfo[1]->setText(mdy(m_admission.admitted) + QLatin1Char(' '));
        lblPatInfo[2]->setText(mdy(m_admission.discharged) + QLatin1Char(' '));
        lblPatInfo[3]->setText(m_admission.idNum + QLatin1Char(' '));
        lblPatInfo[4]->setText(m_admission.account + QLatin1Char(' '));
        lblPatInfo[5]->setText(
            app::lookups::GetPatientAge(app::lookups::GetBirthDate(m_admission.hospNum)) +
            QLatin1Char(' '));
        const QDate end = m_admission.discharged.isValid() ? m_admission.discharged.date()
                                                           : app::State().ServerDate.date();
        const qint64 days = end.isValid() ? m_admission.admitted.date().daysTo(end) : 1;
        txtDays->blockSignals(true);
        txtDays->setText(QString::number(qBound(qint64(1), days, qint64(45))));
        txtDays->blockSignals(false);
    }

    LoadCaseRates(lblPatInfo[3]->text().trimmed());
    const bool firstChosen = cmbPackageID[0]->currentText() != QLatin1String("1");
    cmbPackage[1]->setEnabled(firstChosen);
    cmdLookPackage[1]->setEnabled(firstChosen);

    if (app::LateSubmission::instance().ComputationInBilling(id))
        chkLate->setEnabled(false);

    // Actual hospital bill per category.
    if (app::State().claims) {
        clsActualCharges &a = app::State().claims->ActualCharges;
        if (a.Compute(app::Db(), id, user, m_erVisit ? 2 : 1)) {
            for (int r = 0; r < 4; ++r)
                geCompute->setTextMatrix(r + 1, 1, plain2(a.Amounts[size_t(r)]));
        }
    }

    // Member types, then the case type of the stored computation or of the claim record.
    m_savedComputation = m_db.saved(id);
    if (app::State().memberTypes) {
        const auto &types = app::State().memberTypes->MemberTypes();
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
    }
    cmbType->setCurrentIndex(
        qBound(-1, app::lookups::GetAdmissionMemberType(id) - 1, cmbType->count() - 1));
    QRadioButton *byCode = nullptr;
    if (const auto member = m_db.memberCaseType(id)) {
        m_savedCaseType = member->caseType;
        const QString &c = member->caseType;
        byCode = c == QLatin1String("O")   ? optOrdinary
                 : c == QLatin1String("I") ? optIntensive
                 : c == QLatin1String("C") ? optCatastrophic
                 : c == QLatin1String("D") ? optD
                                           : nullptr;
        if (!member->cmNumber.isEmpty()) {
            chkCM->setChecked(true);
            fraCM->setEnabled(true);
            txtCM->setText(member->cmNumber);
        }
    } else {
        const QString letter = m_db.caseTypeLetter(id);
        byCode = letter == QLatin1String("A")   ? optOrdinary
                 : letter == QLatin1String("B") ? optIntensive
                 : letter == QLatin1String("C") ? optCatastrophic
                 : letter == QLatin1String("D") ? optD
                                                : nullptr;
    }
    if (byCode)
        byCode->setChecked(true);
    setStatusText(QString());

    InitGridDoctor();
    const auto &s = app::Settings();
    if (!s.isAllowSlashing) {
        cmdSlashing->hide();
        cmdDistribute->hide();
        chkRecompute->hide();
    } else if (!GetCase().isEmpty() && m_db.checkCompensable(id, user)) {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdDistribute->setEnabled(true);
    }
    optPTB[m_savedComputation.isPTB == QLatin1String("N") ? 0 : 1]->setChecked(true);
    chkMaximize->setChecked(m_savedComputation.isMaximize);
    chkMaximize->setVisible(s.isAllowMaximize);
    if (m_savedComputation.isCataract)
        optCataract[0]->setChecked(true);
    if (s.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    } else {
        cmdDistribute->hide();
    }
    cmdManual->setVisible(app::clients::isClient(app::clients::QRV));
    ComputeByCaseType(false);
    LoadAutomaticRUV(IDNum);
    runSeniorStep();
    m_saved = false;
    m_loading = false;
}

void frmMedComputationACR::LoadCaseRates(const QString &id)
{
    const computation::SavedComputation saved = m_db.saved(id);
    // A claim without a computation keeps the fresh multipliers; a stored one reads 1 for a
    // null, 0 or a count out of range.
    if (saved.exists) {
        setFirstProcMultiplier(computation::storedMultiplier(saved.firstMultiplier));
        setSecondProcMultiplier(computation::storedMultiplier(saved.secondMultiplier));
    }
    txtIcdCode1->setText(saved.exists ? saved.firstCode : QStringLiteral("1"));
    txtIcdCode2->setText(saved.exists ? saved.secondCode : QStringLiteral("1"));
    LoadFirstCaseRates();
    LoadFirstCaseRate(app::lookups::GetFirstCaseRate(id));
    LoadSecondCaseRates();
    LoadSecondCaseRate(app::lookups::GetSecondCaseRate(id));
}

void frmMedComputationACR::LoadFirstCaseRates()
{
    cmbPackage[0]->clear();
    cmbPackageSlashing[0]->clear();
    cmbPackageID[0]->clear();
    txtTotalPackageAmount[0]->clear();
    cmbzbenefit->clear();
    const auto list = m_db.activeCaseRates(false);
    if (list.isEmpty()) {
        lblCaseRates[0]->setText(QStringLiteral("NONE"));
    }
    for (const computation::CaseRatePackage &p : list) {
        cmbPackage[0]->addItem(p.name);
        lblCaseRates[0]->setText(p.name);
        cmbPackageSlashing[0]->addItem(p.allowSlashing);
        cmbPackageID[0]->addItem(p.packageId);
        txtTotalPackageAmount[0]->addItem(computation::plainNumber(p.amount - p.pf));
        cmbzbenefit->addItem(p.zBenefit);
    }
    // The lists keep their items; the texts hold the claim's case rate.
    cmbPackageID[0]->setEditText(QStringLiteral("1"));
    txtTotalPackageAmount[0]->setEditText(QStringLiteral("0"));
}

void frmMedComputationACR::LoadSecondCaseRates()
{
    cmbPackage[1]->clear();
    cmbPackageSlashing[1]->clear();
    cmbPackageID[1]->clear();
    txtTotalPackageAmount[1]->clear();
    const QString zText = cmbzbenefit->currentText();
    const auto list = m_db.activeCaseRates(true);
    if (list.isEmpty())
        lblCaseRates[1]->setText(QStringLiteral("NONE"));
    for (const computation::CaseRatePackage &p : list) {
        cmbPackage[1]->addItem(p.name);
        lblCaseRates[1]->setText(p.name);
        cmbPackageSlashing[1]->addItem(p.allowSlashing);
        cmbPackageID[1]->addItem(p.packageId);
        txtTotalPackageAmount[1]->addItem(computation::plainNumber(p.amount - p.pf));
        cmbzbenefit->addItem(p.zBenefit);
    }
    cmbzbenefit->setEditText(zText);
    cmbPackageID[1]->setEditText(QStringLiteral("1"));
    txtTotalPackageAmount[1]->setEditText(QStringLiteral("0"));
}

void frmMedComputationACR::LoadFirstCaseRate(const QString &code)
{
    const auto p = m_db.caseRateByCode(code.trimmed());
    if (!p) {
        lblCaseRates[0]->setText(QStringLiteral("NONE"));
        return;
    }
    const auto shares = computation::firstCaseRateShares(*p, m_firstMultiplier);
    cmbPackageID[0]->setEditText(p->packageId);
    cmbPackage[0]->setEditText(p->name);
    lblCaseRates[0]->setText(p->name);
    cmbPackageSlashing[0]->setEditText(p->allowSlashing);
    txtTotalPackageAmount[0]->setEditText(computation::plainNumber(shares.hospital));
    lblPackageAmount->setText(computation::grouped2(shares.hospital));
    txtPF[0]->setEditText(computation::plainNumber(shares.pf));
    lblPF->setText(computation::grouped2(shares.pf));
    cmbzbenefit->setEditText(p->zBenefit);
}

void frmMedComputationACR::LoadSecondCaseRate(const QString &code)
{
    const auto p = m_db.caseRateByCode(code.trimmed());
    if (!p) {
        lblCaseRates[1]->setText(QStringLiteral("NONE"));
        return;
    }
    const auto shares = computation::secondCaseRateShares(*p, m_secondMultiplier);
    cmbPackageID[1]->setEditText(p->packageId);
    cmbPackage[1]->setEditText(p->name);
    lblCaseRates[1]->setText(p->name);
    cmbPackageSlashing[1]->setEditText(p->allowSlashing);
    txtTotalPackageAmount[1]->setEditText(computation::plainNumber(shares.hospital));
    using computation::cellAmountOrZero;
    lblPackageAmount->setText(computation::grouped2(
        cellAmountOrZero(txtTotalPackageAmount[0]->currentText()) + shares.hospital));
    txtPF[1]->setEditText(computation::plainNumber(shares.pf));
    lblPF->setText(computation::grouped2(cellAmountOrZero(txtPF[0]->currentText()) + shares.pf));
    cmbzbenefit->setEditText(p->zBenefit);
}

void frmMedComputationACR::InitGridDoctor()
{
    geDoctor->setScrollBars(2);
    geDoctor->setGridMode(0);
    geDoctor->setCols(6);
    geDoctor->setRows(2);
    geDoctor->setFixedRows(1);
    geDoctor->setFixedCols(0);
    geDoctor->setFormatString(QStringLiteral("<Code |<Doctor's Name |>Actual |>Benevant |"));
    geDoctor->SetColMaxLength(0, 15);
    geDoctor->SetColMaxLength(2, 8);
    geDoctor->SetColMaxLength(3, 8);
    const int w = qRound(geDoctor->WidthTwips() / 5.0 - 75);
    geDoctor->setColWidth(2, w);
    const int read = geDoctor->ColWidth(2);
    geDoctor->setColWidth(0, read - 350);
    geDoctor->setColWidth(1, read * 2);
    geDoctor->setColWidth(3, read);
    geDoctor->setColWidth(4, 500);
    geDoctor->setColWidth(5, 0);
    geDoctor->SetColType(0, 1);
    geDoctor->SetColType(2, 2);
    geDoctor->SetColType(3, 2);
    geDoctor->SetColLocked(1, true);
    geDoctor->SetColLocked(2, !app::Settings().isAllowUpdateDoctorPF);
    geDoctor->SetColLocked(4, true);
    geDoctor->SetColLocked(5, true);
    geDoctor->SetColStyle(0, 1);
    const auto lines = m_db.doctorLines(IDNum);
    if (!lines.isEmpty()) {
        geDoctor->setRows(1 + int(lines.size()));
        for (int i = 0; i < lines.size(); ++i) {
            geDoctor->setTextMatrix(i + 1, 0, lines[i].code);
            geDoctor->setTextMatrix(i + 1, 1, lines[i].name);
            geDoctor->setTextMatrix(i + 1, 2, lines[i].actual);
            geDoctor->setTextMatrix(i + 1, 3, lines[i].insurer);
            geDoctor->setTextMatrix(i + 1, 4, lines[i].tag);
        }
    }
}

void frmMedComputationACR::Form_Activate()
{
    const QString hospNum = m_admission.hospNum;
    // The yearly 45-day limits, OWWA first; No closes the window without the exit question.
    const std::pair<bool, const char *> limits[] = {
        {true, "Warning:Patient already consumed the maximum of 45 days in a year for OWWA."},
        {false, "Warning:Patient already consumed the maximum of 45 days in a year for Valdunia."}};
    for (const auto &[owwa, text] : limits) {
        if (app::lookups::GetConfinementCount(hospNum, QString(), owwa) < 45)
            continue;
        if (ask(QLatin1String(text) + QStringLiteral("\r\nDo you wish to continue?"),
                QStringLiteral("Warning"), ui::Buttons::YesNo,
                ui::Icon::Information) != ui::Answer::Yes) {
            m_exitConfirmed = true;
            // Closed once the window's loop runs: the first activation comes while it is shown.
            QTimer::singleShot(0, this, [this] { reject(); });
            return;
        }
    }
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (chkLate->isEnabled())
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
}

void frmMedComputationACR::Form_Resize()
{
    const QString id = m_admission.idNum;
    const int kept =
        m_db.otherConfinementCount(m_admission.hospNum, id, m_admission.admitted.date());
    bool within90 = false;
    if (kept > 1) {
        // No earlier confinement to compare with (no row, or a null) counts as none.
        const auto days = m_db.daysDiffer(m_admission.hospNum, id);
        within90 = days && *days <= 90;
    }
    if (within90) {
        const db::ResultSet rows = m_db.benefitsList(m_admission.hospNum, id);
        if (!rows.isEmpty()) {
            grdBenefits->setEnabled(true);
            grdBenefits->setResultSet(rows);
        }
        grdBenefits->setFormatString(
            QStringLiteral("<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days"));
        const int widths[] = {1000, 2000, 1000, 1000, 1000, 1000, 500};
        for (int c = 0; c < 7; ++c)
            grdBenefits->setColWidth(c, widths[c]);
    }
    Picture1->setVisible(within90);
    Picture2->setVisible(app::lookups::HasConfinementInOtherHospital(IDNum));
}

bool frmMedComputationACR::ComputeOK()
{
    const auto dates = m_db.billingDates(IDNum);
    if (!dates)
        return false;
    const auto billed = db::date::fromVariant(dates->billingDate);
    if (dates->billingDate.isNull() || dates->billingDate.toString().trimmed().isEmpty() || !billed)
        return true;
    if (billed->date() >= dates->serverDate.date())
        return true;
    tell(QStringLiteral("Patient's bill was closed last ") + db::date::toMdy(*billed) +
             QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
         QString(), ui::Icon::Warning);
    return false;
}

int frmMedComputationACR::caseNumber() const
{
    return optOrdinary->isChecked()       ? 1
           : optIntensive->isChecked()    ? 2
           : optCatastrophic->isChecked() ? 3
           : optD->isChecked()            ? 4
                                          : 0;
}

ChargeGrid frmMedComputationACR::readGrid() const
{
    ChargeGrid g;
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            g.at(r, c) = geCompute->TextMatrix(r, c);
    return g;
}

void frmMedComputationACR::writeGrid(const ChargeGrid &g)
{
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 5; ++c)
            if (geCompute->TextMatrix(r, c) != g.at(r, c))
                geCompute->setTextMatrix(r, c, g.at(r, c));
}

void frmMedComputationACR::caseOption_Click(bool checked)
{
    if (checked && m_loaded)
        ComputeByCaseType(false);
}

void frmMedComputationACR::txtDays_Change()
{
    if (m_loaded)
        ComputeByCaseType(true);
}

void frmMedComputationACR::updDays_Click(int step)
{
    const int days = qMax(1, txtDays->text().toInt() + step);
    txtDays->setText(QString::number(days));
}

void frmMedComputationACR::ComputeByCaseType(bool roomOnly)
{
    bool savedShown = false;
    if (m_savedComputation.exists) {
        if (GetCase() == m_savedCaseType) {
            LoadTempActualAmount();
            savedShown = true;
        } else if (m_savedAmountsShown) {
            LoadTempActualAmount();
            savedShown = true;
            m_savedAmountsShown = false;
        }
    } else {
        LoadTempAmounts(roomOnly);
    }
    ChargeGrid g = readGrid();
    if (!savedShown)
        computation::patientShares(g);
    computation::totals(g);
    writeGrid(g);
}

void frmMedComputationACR::LoadTempAmounts(bool roomOnly)
{
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    QString reference = lblPatInfo[1]->text().trimmed();
    const QString shown = lblPatInfo[3]->text().trimmed();
    if (app::clients::isClient(app::clients::ZVEO) && !db::isNumericIDNum(shown) &&
        app::lookups::GetERFlag(shown) == QLatin1String("W/ ER"))
        reference = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    const QString memberType = QString::number(app::lookups::GetAdmissionMemberType(IDNum));
    const QString applied = app::lookups::GetRatesAppliedDate(reference);
    app::clsNewRates &rates = app::clsNewRates::instance();
    if (!rates.LoadNewRates(letter, memberType, applied))
        return;
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::FreshComputation in;
    in.caseSelected = caseNumber() > 0;
    in.roomOnly = roomOnly;
    in.days = txtDays->text().trimmed().toInt();
    in.rates.roomAndBoard = rates.RoomandBoardRates();
    in.rates.drugs = rates.DrugRates();
    in.rates.others = rates.OtherRates();
    in.rates.orRatesCount = rates.ORRatesCount();
    if (in.caseSelected && in.rates.orRatesCount > 0) {
        const QString ruv = lblRUV->text().trimmed();
        in.rates.orRate = ruv.isEmpty()
                              ? plain2(rates.ORRates(caseNumber()))
                              : app::lookups::GetNewORRate(ruv, QString::number(caseNumber()));
    }
    for (int r = 0; r < 4; ++r)
        in.actualTotals[size_t(r)] =
            app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1));
    ChargeGrid g = readGrid();
    computation::computeFresh(g, in);
    writeGrid(g);
    setStatusText(QString());
}

void frmMedComputationACR::LoadTempActualAmount()
{
    const computation::SavedComputation &s = m_savedComputation;
    for (int r = 0; r < 4; ++r) {
        geCompute->setTextMatrix(r + 1, 2, plain2(s.claim[size_t(r)]));
        geCompute->setTextMatrix(r + 1, 3, plain2(s.actual[size_t(r)] - s.claim[size_t(r)]));
    }
    const Money whole = s.ruv.rounded(0);
    lblRUV->setText(whole.isZero() ? QString() : QString::number(whole.units() / Money::Scale));
    lblRVS->setText(s.rvsCode);
    m_savedAmountsShown = true;
}

void frmMedComputationACR::LoadTypeFixedAmount()
{
    const QString letter = GetCase();
    if (letter.isEmpty())
        return;
    const QString reference = lblPatInfo[1]->text().trimmed();
    const QString memberType = QString::number(app::lookups::GetAdmissionMemberType(IDNum));
    app::clsNewRates &rates = app::clsNewRates::instance();
    if (!rates.LoadNewRates(letter, memberType, app::lookups::GetRatesAppliedDate(reference)))
        return;
    ChargeGrid g = readGrid();
    computation::recapAfterDeductions(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationACR::LoadActual_Less_Senior()
{
    if (!app::State().claims)
        return;
    const clsActualCharges &a = app::State().claims->ActualCharges;
    ChargeGrid g = readGrid();
    computation::seniorNetCharges(g, a.Amounts);
    writeGrid(g);
}

void frmMedComputationACR::runSeniorStep()
{
    if (app::Settings().isAlloSeniorDiscountVlda && computation::isSenior(lblPatInfo[5]->text()))
        LoadActual_Less_Senior();
}

void frmMedComputationACR::geCompute_TotalsChanged()
{
    ChargeGrid g = readGrid();
    computation::totals(g);
    writeGrid(g);
}

void frmMedComputationACR::refillActualColumn()
{
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, app::lookups::GetTempActualTotal(IDNum, QString::number(r)));
    geCompute_TotalsChanged();
}

bool frmMedComputationACR::LoadAutomaticRUV(const QString &id)
{
    const auto ruv = m_db.automaticRuv(id);
    if (!ruv)
        return false;
    lblRVS->setText(ruv->code.isEmpty() ? QString() : QLatin1Char(' ') + ruv->code);
    lblRUV->setText(ruv->unit.isEmpty() ? QString() : QLatin1Char(' ') + ruv->unit);
    ComputeRUVDoctorPF();
    return true;
}

void frmMedComputationACR::ComputeRUVDoctorPF()
{
    QVector<computation::DoctorLine> lines = readDoctors();
    computation::applyRuvFeeRule(
        lines, {m_db.ruvAmount(lblRUV->text().trimmed()), app::Settings().ClientName});
    writeDoctorShares(lines);
}
