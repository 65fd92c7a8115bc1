// The in-patient computation window's commands: save, tentative and final parts 3 and 4,
// the case-rate look-ups and their pick, the hand-offs to the deduction, allocation and
// viewer windows, and the doctors' grid.
#include "computation/ChargesReport.h"
#include "computation/ComputationGuard.h"
#include "computation/frmLookUp.h"
#include "computation/frmManualComputation.h"
#include "computation/frmMedComputationACR.h"

#include "deductions/SlashingDispatch.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "components/doctors/clsDoctorList.h"
#include "components/doctors/clsDoctorMaster.h"

#include "platform/db/Connection.h"
#include "platform/ui/GridEntry.h"

#include <QMenu>

using computation::cellAmountOrZero;
using computation::ChargeGrid;
using computation::plain2;
using db::Money;

using computation::signedIn;

computation::InPatientSave frmMedComputationACR::screenValues() const
{
    computation::InPatientSave s;
    const auto &settings = app::Settings();
    s.idNum = lblPatInfo[3]->text().trimmed().isEmpty() ? IDNum.trimmed()
                                                        : lblPatInfo[3]->text().trimmed();
    s.hospNum = m_admission.hospNum;
    readCommonSaveValues(s);
    const ChargeGrid g = readGrid();
    for (int r = 0; r < 4; ++r) {
        s.actualHB[size_t(r)] = g.amount(r + 1, ChargeGrid::ActualHB);
        s.claim[size_t(r)] = g.amount(r + 1, ChargeGrid::Benevant);
        s.patient[size_t(r)] = g.amount(r + 1, ChargeGrid::Patient);
    }
    // The statement of account is stored for a claim the insurer pays part of, with the
    // hospital claim answered No.
    s.slashing = settings.isAllowSlashing &&
                 !g.amount(ChargeGrid::Total, ChargeGrid::Benevant).isZero() &&
                 optPTB[0]->isChecked();
    s.doctors = readDoctors();
    return s;
}

void frmMedComputationACR::cmdSave_Click() { runSave(true); }

bool frmMedComputationACR::runSave(bool closeAfter)
{
    const QString id = IDNum.trimmed();
    if (!signedIn(QStringLiteral("IP Computation - Save"), id, this))
        return false;
    computation::InPatientSave s = screenValues();
    s.remark = m_db.saveRemark(s.idNum, s.employeeCode, m_recomputeRequested);
    setStatusText(QStringLiteral("Saving Benevant Computations..."));
    const computation::SaveOutcome outcome = m_db.save(s);
    setStatusText(QString());
    if (outcome == computation::SaveOutcome::Endorsed) {
        tell(computation::kEndorsedMessage, QStringLiteral("MESSAGE"));
        return false;
    }
    m_saved = true;
    m_savedComputation = m_db.saved(s.idNum);
    m_savedCaseType = s.caseCode;
    m_exitConfirmed = true;
    setDirty(false);
    if (closeAfter)
        accept();
    return true;
}

void frmMedComputationACR::cmdTentative_Click()
{
    const computation::InPatientSave s = screenValues();
    m_db.saveTentativeDump(s, app::clients::isClient(app::clients::QRV));
    openReport(44);
}

void frmMedComputationACR::cmdPrint34_Click()
{
    if (!signedIn(QStringLiteral("IP Computation - Print Part 3 and 4"), IDNum.trimmed(), this))
        return;
    runSave(false);
    openReport(2);
}

void frmMedComputationACR::openReport(int whatReport)
{
    auto totals = m_db.reportTotals(IDNum);
    // The tentative form's totals are those of the screen it just dumped, as its lines are.
    if (whatReport == 44)
        m_db.dumpTotals(IDNum, app::EmployeeCode(), totals);
    openClaimReport(whatReport, totals, lblPatInfo[0]->text(), IDNum);
}

void frmMedComputationACR::cmdSlashing_Click()
{
    deductions::SlashingRequest q;
    q.host = this;
    q.parent = this;
    q.idNum = lblPatInfo[3]->text().trimmed();
    q.caseType = optOrdinary->isChecked()       ? QStringLiteral("O")
                 : optIntensive->isChecked()    ? QStringLiteral("I")
                 : optCatastrophic->isChecked() ? QStringLiteral("C")
                 : optD->isChecked()            ? QStringLiteral("D")
                                                : QString();
    q.memberTypeIndex = cmbType->currentIndex();
    q.selectFirstMemberType = [this] { cmbType->setCurrentIndex(0); };
    deductions::runSlashing(q);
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
    if (!runSave(false))
        return;
    deductions::runDistribution(this, IDNum);
}

void frmMedComputationACR::cmdManual_Click()
{
    computation::ManualAllocationInput in;
    in.idNum = IDNum;
    in.patientType = QStringLiteral("INPATIENT");
    in.packageId = cmbPackageID[0]->currentText();
    in.packageIdSecondary = cmbPackageID[1]->currentText();
    in.firstName = lblCaseRates[0]->text();
    in.secondName = lblCaseRates[1]->text();
    in.totalActual = computation::cellAmountOrZero(geCompute->TextMatrix(5, 1));
    in.firstTotal = computation::cellAmountOrZero(txtTotalPackageAmount[0]->currentText());
    in.secondTotal = computation::cellAmountOrZero(txtTotalPackageAmount[1]->currentText());
    if (computation::openManualAllocation(in, this))
        Form_Activate();
}

void frmMedComputationACR::cmdCharges_Click()
{
    setStatusText(QStringLiteral("Gathering Data..."));
    computation::gatherCharges(app::Db(), IDNum, app::EmployeeCode(), false);
    setStatusText(QStringLiteral("Generating Report"));
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 1)
        .set(QStringLiteral("IDNum"), IDNum.trimmed())
        .set(QStringLiteral("UserID"), app::EmployeeCode());
    app::WindowDispatch::open(r);
    setStatusText(QString());
    Form_Activate();
}

void frmMedComputationACR::cmdMedItems_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), 66)
        .set(QStringLiteral("UserID"), app::EmployeeCode())
        .set(QStringLiteral("IDNum"), IDNum)
        .set(QStringLiteral("PatientName"), lblPatInfo[0]->text());
    app::WindowDispatch::open(r);
    Form_Activate();
}

void frmMedComputationACR::cmdLookPackage_Click(int index)
{
    if (index == 0) {
        FirstCaseRateOnly = true;
        optD->setChecked(true);
    } else {
        FirstCaseRateOnly = false;
    }
    frmLookUp::strCase = index == 0 ? QStringLiteral("1") : QStringLiteral("2");
    frmLookUp::strPatType = QStringLiteral("INPATIENT");
    {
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
    cmbPackageID[index]->setEditText(QString::number(packageArg.toLongLong() + 1));
    const Money amount = m_db.caseRateAmount(index, txtIcdCode1->text(), txtIcdCode2->text(),
                                             m_firstMultiplier, m_secondMultiplier);
    txtTotalPackageAmount[index]->setEditText(computation::plainNumber(amount));
    lblPackageAmount->setText(
        computation::grouped2(cellAmountOrZero(txtTotalPackageAmount[0]->currentText()) +
                              cellAmountOrZero(txtTotalPackageAmount[1]->currentText())));
    if (m_admission.admitted.date() > app::Settings().BenefitsImplementationDate.date()) {
        fraCaseType->setEnabled(cmbPackageID[0]->currentText() == QLatin1String("1"));
        distributeCaseRates();
    }
    if (app::clients::isClient(app::clients::QRV)) {
        cmdSlashing->setEnabled(false);
        cmdManual->setEnabled(true);
        cmdSave->setEnabled(false);
        cmdPrint34->setEnabled(false);
    } else if (!app::clients::isClient(app::clients::ZVEO)) {
        cmdSlashing->setEnabled(false);
        cmdPrint34->setEnabled(true);
        cmdSave->setEnabled(true);
    }
}

void frmMedComputationACR::distributeCaseRates()
{
    ChargeGrid g = readGrid();
    if (app::clients::isClient(app::clients::QRV)) {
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
        if (const auto rows = computation::spreadOverRows(share, actual))
            for (int r = 1; r <= 4; ++r) {
                g.at(r, ChargeGrid::Benevant) = plain2((*rows)[r - 1]);
                g.at(r, ChargeGrid::Actual) = g.at(r, ChargeGrid::Benevant);
            }
        computation::patientShares(g);
    }
    computation::totals(g);
    writeGrid(g);
}

void frmMedComputationACR::cmbPackage_Click(int index, int position)
{
    if (position < 0)
        return;
    cmbPackageSlashing[index]->setCurrentIndex(position);
    cmbPackageID[index]->setCurrentIndex(position);
    txtTotalPackageAmount[index]->setCurrentIndex(position);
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
    if (!app::clients::isClient(app::clients::ZVEO)) {
        const QString flag = cmbPackageSlashing[index]->currentText().trimmed();
        const bool slashing = flag == QLatin1String("1") ||
                              flag.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        cmdSlashing->setEnabled(slashing);
        cmdPrint34->setEnabled(!slashing);
        cmdSave->setEnabled(!slashing);
    }
    if (index == 0)
        cmbPackage[1]->setEnabled(cmbPackageID[0]->currentText().toInt() != 1);
}

void frmMedComputationACR::cmdRUV_Click()
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmRVS");
    r.parent = this;
    const app::WindowResult result = app::WindowDispatch::open(r);
    // Closed without OK (or not available): neither label changes.
    if (result.opened && result.flag(QStringLiteral("TheresSelection"))) {
        lblRVS->setText(QLatin1Char(' ') +
                        result.values.value(QStringLiteral("RVSCode")).toString().trimmed());
        lblRUV->setText(QLatin1Char(' ') +
                        computation::pointsText(result.values.value(QStringLiteral("RVSPoints"))));
        ComputeRUVDoctorPF();
    }
    Form_Activate();
}

void frmMedComputationACR::cmdAdd_Click()
{
    const int last = geDoctor->Rows() - 1;
    if (geDoctor->TextMatrix(last, 0).trimmed().isEmpty())
        return;
    geDoctor->setRows(geDoctor->Rows() + 1);
    geDoctor->setRow(geDoctor->Rows() - 1);
    geDoctor->setCol(0);
    geDoctor->setFocus();
}

void frmMedComputationACR::chkCM_Click(bool checked)
{
    if (!checked) {
        m_creditMemo = {};
        txtCM->clear();
        fraCM->setEnabled(false);
        return;
    }
    if (ask(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"),
            QStringLiteral("MESSAGE")) != ui::Answer::Yes) {
        chkCM->setChecked(false);
        chkCM_Click(false);
        return;
    }
    ChargeGrid g = readGrid();
    for (int r = 1; r <= 4; ++r) {
        m_creditMemo[size_t(r - 1)] = g.amount(r, ChargeGrid::Benevant);
        g.at(r, ChargeGrid::Actual) = computation::plainNumber(m_creditMemo[size_t(r - 1)]);
        g.at(r, ChargeGrid::Benevant) = QStringLiteral("0.00");
        g.at(r, ChargeGrid::Patient) = g.at(r, ChargeGrid::ActualHB);
    }
    computation::totals(g);
    writeGrid(g);
    for (int r = 1; r < geDoctor->Rows(); ++r)
        geDoctor->setTextMatrix(r, 3, QString());
    fraCM->setEnabled(true);
    txtCM->setFocus();
}

void frmMedComputationACR::fillDoctorLine(int row, const QString &typed)
{
    QString code = typed.trimmed();
    clsDoctorMaster *master = app::State().doctorMaster;
    if (code.isEmpty()) {
        for (int c = 1; c <= 4; ++c)
            geDoctor->setTextMatrix(row, c, QString());
        return;
    }
    if (!master || !master->Load(code))
        return;
    geDoctor->setTextMatrix(row, 0, master->DocCode);
    geDoctor->setTextMatrix(row, 1, master->DocName);
    geDoctor->setTextMatrix(row, 2, plain2(app::lookups::GetDoctorPF(IDNum, master->DocCode, 1)));
    geDoctor->setTextMatrix(row, 3, plain2(app::lookups::GetDoctorPF(IDNum, master->DocCode, 2)));
}

void frmMedComputationACR::geDoctor_KeyPress(int keyAscii)
{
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
    mnuDoctors->exec(QCursor::pos());
    ComputeRUVDoctorPF();
}

void frmMedComputationACR::roleItem_Click(const QString &tag)
{
    const int row = geDoctor->Row();
    if (row < 1)
        return;
    const QString refusal = computation::roleTagRefusal(readDoctors(), tag, row - 1);
    if (!refusal.isEmpty()) {
        tell(refusal, QString(), ui::Icon::None);
        return;
    }
    geDoctor->setTextMatrix(row, 4, tag);
    ComputeRUVDoctorPF();
}
