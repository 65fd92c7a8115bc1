// The out-patient computation window: its load, activation and layout steps, the case-rate
// loaders, the case type with the charge rows, and the doctors' fee rule.
#include "computation/frmMedComputationOPACR.h"

#include "computation/DoctorFeeRule.h"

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

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QTimer>

using computation::cellAmountOrZero;
using computation::OpChargeGrid;
using computation::plain2;
using db::Money;

namespace {

const char *const kRowCaptions[] = {"", "Drugs", "Xray/Lab/Others", "O.R.", "TOTAL:"};

QString mdy(const QDateTime &d)
{
    return d.isValid() ? d.date().toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

} // namespace

void frmMedComputationOPACR::Form_Load()
{
    m_loading = true;
    const auto &s = app::Settings();
    const QString user = app::EmployeeCode();

    // 1. Fresh values.
    m_exitConfirmed = m_saved = m_recomputeRequested = m_savedComputationFound = false;
    m_firstCaseChoice = m_loadingCreditMemo = m_unloadAfterSave = true;

    // 2. The deduction work rows of a visit without a computation.
    const QString form = s.SlashingForm.trimmed();
    if (s.isAllowSlashing) {
        const bool computed = app::lookups::HasActualRecord(IDNum.trimmed());
        if (form == QLatin1String("1") && !computed)
            m_op.clearDeductionWork(IDNum, true);
        else if (form == QLatin1String("3")) {
            if (!computed)
                m_op.clearDeductionWork(IDNum, false);
            chkRecompute->setEnabled(false);
        }
    } else {
        cmdSlashing->hide();
        cmdDistribute->hide();
        chkRecompute->hide();
    }

    // 3-5.
    setStatusText(QStringLiteral("Loading Automatic Computation..."));
    if (app::State().claims)
        app::State().claims->ActualCharges.Prepare(IDNum, user);
    m_db.prepareActualCharges(IDNum, user);
    setUpComputeGrid();

    // 6. The visit.
    m_visit = m_op.visit(IDNum);
    if (m_visit.found) {
        lblPatInfo[0]->setText(QLatin1Char(' ') + m_visit.lastName.trimmed() +
                               QStringLiteral(", ") + m_visit.firstName.trimmed() +
                               QLatin1Char(' ') + m_visit.middleName.trimmed());
        lblPatInfo[1]->setText(m_visit.company);
        lblPatInfo[2]->setText(m_visit.idNum);
        lblPatInfo[3]->setText(mdy(m_visit.admitted));
        lblPatInfo[4]->setText(
            app::lookups::GetPatientAge(app::lookups::GetBirthDate(m_visit.hospNum)));
        m_patientHospNum = m_visit.hospNum;
    }
    const QString header = lblPatInfo[2]->text().trimmed();

    // 7-8. The case rates.
    LoadCaseRates(header);
    cmbPackage[1]->setEnabled(firstCaseRateChosen());
    cmdLookPackage[1]->setEnabled(firstCaseRateChosen());

    // 9. Member types (selecting one runs the case-type step).
    if (app::State().memberTypes) {
        const auto &types = app::State().memberTypes->MemberTypes();
        QSignalBlocker quiet(cmbType);
        for (int i = 1; i <= types.Count(); ++i)
            cmbType->addItem(types.Item(i).Description);
        cmbType->setCurrentIndex(-1);
    }
    const int member = app::lookups::GetAdmissionMemberType(header) - 1;
    if (member >= 0 && member < cmbType->count())
        cmbType->setCurrentIndex(member);

    // 10. Late submission.
    app::LateSubmission &late = app::LateSubmission::instance();
    m_inBilling = late.ComputationInBilling(header);
    chkLate->setEnabled(!m_inBilling);
    if (!m_inBilling)
        chkLate->setChecked(late.IsLateSubmission(header));

    // 11. The actual hospital bill per category.
    setStatusText(QStringLiteral("Computing Actual Charges..."));
    if (app::State().claims) {
        clsActualCharges &a = app::State().claims->ActualCharges;
        if (a.Compute(app::Db(), IDNum, user, 2))
            for (int r = 0; r < 3; ++r)
                geCompute->setTextMatrix(r + 1, 1, plain2(a.Amounts[size_t(r + 1)]));
    }

    // 12-13. The case type: A for every client but XPB, then the stored letter.
    if (!app::clients::isClient(app::clients::XPB))
        optOrdinary->setChecked(true);
    if (const auto stored = m_db.memberCaseType(IDNum)) {
        m_savedCaseType = stored->caseType;
        const QString &c = stored->caseType;
        QRadioButton *option = c == QLatin1String("O")   ? optOrdinary
                               : c == QLatin1String("I") ? optIntensive
                               : c == QLatin1String("C") ? optCatastrophic
                               : c == QLatin1String("D") ? optD
                                                         : nullptr;
        if (option)
            option->setChecked(true);
        if (!stored->cmNumber.isEmpty()) {
            chkCM->setChecked(true);
            txtCM->setText(stored->cmNumber);
        } else {
            fraCM->setEnabled(false);
        }
    }

    // 14-17.
    cmdRecompute->setEnabled(app::lookups::HasMenuRight(QStringLiteral("211")));
    setStatusText(QString());
    if (s.isallowSplitCaserate)
        txtTotalActualPF->setText(QStringLiteral("0"));
    setUpDoctorGrid();

    // 18.
    if (s.isAllowSlashing) {
        if (!GetCase().isEmpty() && m_op.hasSlashingRows(header, user)) {
            cmdSave->setEnabled(true);
            cmdPrint34->setEnabled(true);
            cmdDistribute->setEnabled(true);
        }
        if (!app::lookups::GetPTBFlag(header))
            chkPTB->setEnabled(true);
    } else {
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
    }

    // 19-20.
    geCompute_TotalsChanged();
    LoadAutomaticRUV(IDNum);
    const bool qrv = app::clients::isClient(app::clients::QRV);
    fraManual->setVisible(qrv);
    cmdManual->setVisible(qrv);

    // 21-22. The saved answers.
    const computation::SavedComputation saved = m_db.saved(header);
    optPTB[saved.isPTB == QLatin1String("N") ? 0 : 1]->setChecked(true);
    chkMaximize->setChecked(saved.isMaximize);
    if (saved.isCataract) {
        optCataract[0]->setChecked(true);
        optCataract_Click();
        cmdSave->setEnabled(true);
        cmdPrint34->setEnabled(true);
        cmdSlashing->setEnabled(false);
    } else {
        if (optCataract[1]->isChecked())
            optCataract_Click();
        else
            optCataract[1]->setChecked(true);
    }

    // 23-24.
    if (s.isAllowDistributeSlashing) {
        cmdDistribute->show();
        cmdTentative->hide();
    } else {
        // The two share one place: the tentative print holds it.
        cmdDistribute->hide();
    }
    chkMaximize->setVisible(s.isAllowMaximize);

    // 25. Client rule.
    const bool chosen = lblCaseRates[0]->text() != QLatin1String("NONE");
    cmdSave->setEnabled(false);
    if (!qrv) {
        cmdPrint34->setEnabled(chosen);
        cmdSlashing->setEnabled(true);
    } else {
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(false);
        cmdPrint34->setEnabled(chosen);
    }
    if (!chosen)
        ClearInsurerShareForCF();

    // 26. Ownership.
    m_ownComputation = saved.exists && saved.userID.trimmed() == user.trimmed();
    for (QWidget *w : {static_cast<QWidget *>(cmdSave), static_cast<QWidget *>(fraCaseRate),
                       static_cast<QWidget *>(fraComputation), static_cast<QWidget *>(fraDoctor)})
        w->setEnabled(m_ownComputation);

    // 27-30.
    if (!saved.exists && !app::lookups::GetCFAmount(IDNum).isZero())
        ClearInsurerShareForCF();
    ApplyCaseType();
    for (int r = 1; r <= 3; ++r)
        geCompute->setTextMatrix(r, 4,
                                 app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1)));
    geCompute_TotalsChanged();
    LoadAutomaticRUV(IDNum);
    m_saved = false;
    m_loading = false;
}

void frmMedComputationOPACR::setUpComputeGrid()
{
    geCompute->setCols(5);
    geCompute->setRows(5);
    geCompute->setFixedRows(1);
    geCompute->setFixedCols(1);
    geCompute->setScrollBars(0);
    geCompute->setFormatString(
        QStringLiteral("<Category |>Actual HB |>Benevant |>Patient |>Actual"));
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 0, QLatin1String(kRowCaptions[r]));
    for (int c = 1; c <= 4; ++c)
        geCompute->SetColType(c, 2);
    for (int c = 2; c <= 4; ++c)
        geCompute->SetColMaxLength(c, 12);
    geCompute->SetColLocked(1, true);
    geCompute->SetColLocked(4, true);
    geCompute->SetRowLocked(4, true);
    const int w = qRound(geCompute->WidthTwips() / 6.0);
    geCompute->setColWidth(1, w);
    geCompute->setColWidth(0, w * 2);
    for (int c = 2; c <= 4; ++c)
        geCompute->setColWidth(c, w);
}

void frmMedComputationOPACR::setUpDoctorGrid()
{
    geDoctor->setScrollBars(2);
    geDoctor->setCols(5);
    geDoctor->setRows(2);
    geDoctor->setFixedRows(1);
    geDoctor->setFixedCols(0);
    geDoctor->setFormatString(QStringLiteral("<Code |<Doctor's Name |>Actual |>Benevant |"));
    geDoctor->SetColMaxLength(0, 15);
    geDoctor->SetColMaxLength(2, 8);
    geDoctor->SetColMaxLength(3, 8);
    const int w = qRound(geDoctor->WidthTwips() / 5.0 - 75);
    geDoctor->setColWidth(2, w);
    geDoctor->setColWidth(0, w - 350);
    geDoctor->setColWidth(1, w * 2);
    geDoctor->setColWidth(3, w);
    geDoctor->setColWidth(4, 500);
    geDoctor->SetColType(0, 1);
    geDoctor->SetColType(2, 2);
    geDoctor->SetColType(3, 2);
    geDoctor->SetColLocked(1, true);
    geDoctor->SetColLocked(2, !app::Settings().isAllowUpdateDoctorPF);
    geDoctor->SetColLocked(4, true);
    geDoctor->SetColStyle(0, 1);
    const auto lines = m_db.doctorLines(IDNum);
    if (lines.isEmpty())
        return;
    geDoctor->setRows(1 + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        geDoctor->setTextMatrix(i + 1, 0, lines[i].code);
        geDoctor->setTextMatrix(i + 1, 1, lines[i].name);
        geDoctor->setTextMatrix(i + 1, 2, lines[i].actual);
        geDoctor->setTextMatrix(i + 1, 3, lines[i].insurer);
        geDoctor->setTextMatrix(i + 1, 4, lines[i].tag);
    }
}

void frmMedComputationOPACR::LoadCaseRates(const QString &id)
{
    const computation::SavedComputation saved = m_db.saved(id);
    if (saved.exists) {
        setFirstProcMultiplier(computation::storedMultiplier(saved.firstMultiplier));
        setSecondProcMultiplier(computation::storedMultiplier(saved.secondMultiplier));
    }
    txtIcdCode1->setText(saved.exists ? saved.firstCode : QStringLiteral("1"));
    txtIcdCode2->setText(saved.exists ? saved.secondCode : QStringLiteral("1"));
    for (int slot = 0; slot < 2; ++slot) {
        cmbPackage[slot]->clear();
        cmbPackageSlashing[slot]->clear();
        cmbPackageID[slot]->clear();
        txtTotalPackageAmount[slot]->clear();
        for (const computation::CaseRatePackage &p : m_db.activeCaseRates(slot == 1)) {
            cmbPackage[slot]->addItem(p.name);
            cmbPackageSlashing[slot]->addItem(p.allowSlashing);
            cmbPackageID[slot]->addItem(p.packageId);
            txtTotalPackageAmount[slot]->addItem(computation::plainNumber(p.amount - p.pf));
        }
        cmbPackage[slot]->setCurrentIndex(-1);
        cmbPackageID[slot]->setEditText(QStringLiteral("1"));
        txtTotalPackageAmount[slot]->setEditText(QStringLiteral("0"));
        if (slot == 0)
            LoadFirstCaseRate(app::lookups::GetFirstCaseRate(id));
        else
            LoadSecondCaseRate(app::lookups::GetSecondCaseRate(id));
    }
}

void frmMedComputationOPACR::LoadFirstCaseRate(const QString &code)
{
    const auto p = m_db.caseRateByCode(code.trimmed());
    if (!p) {
        lblCaseRates[0]->setText(QStringLiteral("NONE"));
        return;
    }
    const auto shares = computation::firstCaseRateShares(*p, m_firstMultiplier);
    cmbPackageID[0]->setEditText(p->packageId);
    cmbPackage[0]->setCurrentIndex(cmbPackage[0]->findText(p->name));
    lblCaseRates[0]->setText(p->name);
    cmbPackageSlashing[0]->setEditText(p->allowSlashing);
    txtTotalPackageAmount[0]->setEditText(computation::plainNumber(shares.hospital));
    lblPackageAmount->setText(computation::grouped2(shares.hospital));
    txtPF[0]->setEditText(computation::plainNumber(shares.pf));
    lblPF->setText(computation::grouped2(shares.pf));
}

void frmMedComputationOPACR::LoadSecondCaseRate(const QString &code)
{
    const auto p = m_db.caseRateByCode(code.trimmed());
    if (!p) {
        lblCaseRates[1]->setText(QStringLiteral("NONE"));
        return;
    }
    const auto shares = computation::secondCaseRateShares(*p, m_secondMultiplier);
    cmbPackageID[1]->setEditText(p->packageId);
    cmbPackage[1]->setCurrentIndex(cmbPackage[1]->findText(p->name));
    lblCaseRates[1]->setText(p->name);
    cmbPackageSlashing[1]->setEditText(p->allowSlashing);
    txtTotalPackageAmount[1]->setEditText(computation::plainNumber(shares.hospital));
    lblPackageAmount->setText(computation::grouped2(
        cellAmountOrZero(txtTotalPackageAmount[0]->currentText()) + shares.hospital));
    txtPF[1]->setEditText(computation::plainNumber(shares.pf));
    lblPF->setText(computation::grouped2(cellAmountOrZero(txtPF[0]->currentText()) + shares.pf));
}

void frmMedComputationOPACR::Form_Activate()
{
    // The yearly 45-day limits, OWWA first; No closes the window without the exit question.
    const std::pair<bool, const char *> limits[] = {
        {true, "Warning:Patient already consumed the maximum of 45 days in a year for OWWA."},
        {false, "Warning:Patient already consumed the maximum of 45 days in a year for Valdunia."}};
    for (const auto &[owwa, text] : limits) {
        if (app::lookups::GetConfinementCount(m_patientHospNum, QString(), owwa) < 45)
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
    if (!m_savedComputationFound && !m_inBilling)
        chkLate->setChecked(!ComputeOK());
    if (!lblRVS->text().isEmpty())
        LoadAutomaticRUV(IDNum);
    m_loadingCreditMemo = false;
}

void frmMedComputationOPACR::Form_Resize()
{
    bool within90 = false;
    if (m_visit.found && m_op.otherVisitCount(m_patientHospNum, m_visit.admitted.date()) > 1)
        within90 = m_op.daysDiffer(m_patientHospNum, IDNum) <= 90;
    if (within90) {
        const db::ResultSet rows = m_op.benefitsList(m_patientHospNum, IDNum);
        if (!rows.isEmpty()) {
            grdBenefits->setEnabled(true);
            grdBenefits->setResultSet(rows);
        }
        grdBenefits->setFormatString(QStringLiteral(
            "<IDNum |<Confinement |<Room |<Drugs |<Others |<OR    |<Days    |<Type"));
        const int widths[] = {1000, 2000, 1000, 1000, 1000, 1000, 1000, 1500};
        for (int c = 0; c < 8; ++c)
            grdBenefits->setColWidth(c, widths[c]);
    }
    // The notice shows whenever the list was loaded, so its Details button can be reached.
    Picture1->setVisible(within90);
    Picture2->setVisible(app::lookups::HasConfinementInOtherHospital(IDNum));
}

bool frmMedComputationOPACR::ComputeOK()
{
    const auto dates = m_op.billingDates(IDNum);
    if (!dates)
        return false;
    if (dates->billingDate.isNull() || dates->billingDate.toString().trimmed().isEmpty())
        return true;
    const auto billed = db::date::fromVariant(dates->billingDate);
    if (!billed || !(dates->serverDate > *billed))
        return true;
    tell(QStringLiteral("Patient's bill was closed last ") + db::date::toMdy(*billed) +
             QStringLiteral(". Please make sure that LATE SUBMISSION option is checked."),
         QString(), ui::Icon::Warning);
    return false;
}

OpChargeGrid frmMedComputationOPACR::readGrid() const
{
    OpChargeGrid g;
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            g.at(r, c) = geCompute->TextMatrix(r, c);
    return g;
}

void frmMedComputationOPACR::writeGrid(const OpChargeGrid &g)
{
    QSignalBlocker quiet(geCompute);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (geCompute->TextMatrix(r, c) != g.at(r, c))
                geCompute->setTextMatrix(r, c, g.at(r, c));
}

bool frmMedComputationOPACR::visitAfterBenefitsDate() const
{
    // A visit on the date itself is not recomputed.
    return m_visit.admitted.isValid() &&
           m_visit.admitted.date() > app::Settings().BenefitsImplementationDate.date();
}

void frmMedComputationOPACR::ApplyCaseType()
{
    geCompute->setCol(1);
    bool fresh = false;
    clsComputation saved;
    if (saved.Load(app::Db(), IDNum.trimmed())) {
        const QString letter = GetCase();
        if (letter == m_savedCaseType) {
            LoadTempActualAmount();
        } else if (m_firstCaseChoice) {
            LoadTempActualAmount();
            m_firstCaseChoice = false;
        } else {
            const char *names[] = {"Ordinary Case", "Intensive Case", "Catastrophic Case",
                                   "Super Catastrophic Case"};
            const int k = QStringLiteral("OICD").indexOf(letter);
            const QString name = letter.isEmpty() || k < 0 ? QString() : QLatin1String(names[k]);
            if (ask(QStringLiteral("Do you want to compute under ") + name,
                    QStringLiteral("REMARKS"), ui::Buttons::YesNo,
                    ui::Icon::None) == ui::Answer::Yes) {
                LoadTempAmounts();
                fresh = true;
            } else {
                LoadTempActualAmount();
            }
        }
        m_savedComputationFound = true;
    } else {
        LoadTempAmounts();
        fresh = true;
    }
    OpChargeGrid g = readGrid();
    if (fresh)
        computation::opPatientShares(g);
    computation::opBillTotal(g);
    writeGrid(g);
}

void frmMedComputationOPACR::LoadTempAmounts()
{
    const QString letter = GetCase().isEmpty() ? QStringLiteral("O") : GetCase();
    const QString visitDate = lblPatInfo[3]->text().trimmed();
    const QString memberType =
        QString::number(app::lookups::GetAdmissionMemberType(lblPatInfo[2]->text().trimmed()));
    app::clsNewRates &rates = app::clsNewRates::instance();
    if (!rates.LoadNewRates(letter, memberType, app::lookups::GetRatesAppliedDate(visitDate)))
        return;
    setStatusText(QStringLiteral("Computing Benevant Deduction..."));
    computation::OpCeilings c;
    c.drugs = rates.DrugRates();
    c.others = rates.OtherRates();
    const int band = QStringLiteral("OICD").indexOf(GetCase()) + 1;
    if (band > 0)
        c.orRate = rates.ORRatesCount() <= 0
                       ? plain2(rates.ORRates(band))
                       : app::lookups::GetNewORRate(lblRUV->text().trimmed(), QStringLiteral("1"));
    std::array<QString, 3> actual;
    for (int r = 0; r < 3; ++r)
        actual[size_t(r)] = app::lookups::GetTempActualTotal(IDNum, QString::number(r + 2));
    OpChargeGrid g = readGrid();
    computation::opComputeFresh(g, band > 0, c, actual);
    writeGrid(g);
    setStatusText(QString());
}

void frmMedComputationOPACR::LoadTempActualAmount()
{
    clsComputation s;
    if (!s.Load(app::Db(), IDNum.trimmed()))
        return;
    const Money claim[] = {s.ClaimDrugs, s.ClaimXrayLabOthers, s.ClaimOR};
    const Money patient[] = {s.PatientDrugs, s.PatientXrayLabOthers, s.PatientOR};
    for (int r = 0; r < 3; ++r) {
        geCompute->setTextMatrix(r + 1, 2, plain2(claim[r]));
        geCompute->setTextMatrix(r + 1, 3, plain2(patient[r]));
    }
    const Money whole = s.RUV.rounded(0);
    setRuvLabel(whole.isZero() ? QString() : QString::number(whole.units() / Money::Scale));
    lblRVS->setText(s.RVSCode);
}

void frmMedComputationOPACR::LoadTypeFixedAmount()
{
    const QString letter = GetCase();
    if (letter.isEmpty())
        return;
    const QString memberType =
        QString::number(app::lookups::GetAdmissionMemberType(lblPatInfo[2]->text().trimmed()));
    app::clsNewRates &rates = app::clsNewRates::instance();
    if (!rates.LoadNewRates(letter, memberType,
                            app::lookups::GetRatesAppliedDate(lblPatInfo[3]->text().trimmed())))
        return;
    OpChargeGrid g = readGrid();
    computation::opRecapAfterDeductions(g, rates.DrugRates(), rates.OtherRates());
    writeGrid(g);
}

void frmMedComputationOPACR::geCompute_TotalsChanged()
{
    OpChargeGrid g = readGrid();
    computation::opTotals(g, {firstCaseRateChosen(), geCompute->Row(),
                              app::Settings().isAllowPatientAutomaticCompute});
    writeGrid(g);
}

void frmMedComputationOPACR::refillActualColumn()
{
    for (int r = 1; r <= 3; ++r)
        geCompute->setTextMatrix(r, 4,
                                 app::lookups::GetTempActualTotal(IDNum, QString::number(r + 1)));
}

void frmMedComputationOPACR::recomputeAfterSlashing()
{
    refillActualColumn();
    LoadTypeFixedAmount();
    geCompute_TotalsChanged();
}

void frmMedComputationOPACR::optCataract_Click()
{
    const bool yes = optCataract[0]->isChecked();
    cmdSave->setEnabled(yes);
    cmdPrint34->setEnabled(yes);
    cmdSlashing->setEnabled(!yes);
}

void frmMedComputationOPACR::optFP_Click()
{
    if (m_inBilling)
        return;
    for (int r = 1; r <= 4; ++r)
        geCompute->setTextMatrix(r, 4, geCompute->TextMatrix(r, 2));
}

bool frmMedComputationOPACR::LoadAutomaticRUV(const QString &id)
{
    const auto ruv = m_db.automaticRuv(id);
    if (!ruv)
        return false;
    lblRVS->setText(ruv->code.isEmpty() ? QString() : QLatin1Char(' ') + ruv->code);
    setRuvLabel(ruv->unit.isEmpty() ? QString() : QLatin1Char(' ') + ruv->unit);
    ComputeRUVDoctorPF();
    return true;
}

void frmMedComputationOPACR::setRuvLabel(const QString &text)
{
    lblRUV->setText(text);
    const Money amount = app::Settings().PCF.times(computation::leadingNumber(text));
    lblAmt->setText(amount.isZero() ? QString()
                                    : amount.format(QStringLiteral("#,###,###,##0.00")));
}

void frmMedComputationOPACR::ComputeRUVDoctorPF()
{
    QVector<computation::DoctorLine> lines = readDoctors();
    const Money ruvAmount = app::Settings().PCF.times(computation::leadingNumber(lblRUV->text()));
    computation::applyOutPatientFeeRule(lines, {ruvAmount, app::Settings().ClientName});
    writeDoctorShares(lines);
}

void frmMedComputationOPACR::ComputeTotalDoctorPF()
{
    Money sum;
    for (int r = 1; r < geDoctor->Rows(); ++r)
        sum += cellAmountOrZero(geDoctor->TextMatrix(r, 3)).rounded(2);
    txtTotalActualPF->setText(sum.format(QStringLiteral("#######0.00")));
}
