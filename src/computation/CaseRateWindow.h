#pragma once

#include "computation/CaseRateHost.h"
#include "computation/CaseRateMath.h"
#include "computation/ComputationDb.h"
#include "computation/DoctorFeeRule.h"

#include "app/AppState.h"
#include "app/ComputationHost.h"
#include "app/HospitalSettings.h"

#include "platform/ui/TaskWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

#include <cstdint>

namespace ui {
class GridEntry;
} // namespace ui

namespace computation {

// What the in-patient and out-patient case-rate windows do alike: the case-rate picker's and
// the deduction windows' call-backs on the controls both have, F1-F4 on the command buttons
// (one press, one command, whichever control has the focus, the charge grid included), the
// load on the first showing, a fresh activation after each child window (a prompt closing
// is no child and activates nothing) and the closing question.
class CaseRateWindow : public ui::TaskWindow, public CaseRateHost, public app::ComputationHost
{
    Q_OBJECT
public:
    // Registered as the case-rate picker's host of `patientType` ("INPATIENT", "OUTPATIENT")
    // and as the deduction windows' host while it lives.
    CaseRateWindow(const QString &patientType, QWidget *parent);
    ~CaseRateWindow() override;

    void setFirstProcMultiplier(std::int16_t value) override { m_firstMultiplier = value; }
    void setSecondProcMultiplier(std::int16_t value) override { m_secondMultiplier = value; }
    QString caseRateCaption(int index) const override { return lblCaseRates[index]->text(); }
    void setCaseRateCaption(int index, const QString &name) override
    {
        lblCaseRates[index]->setText(name);
    }
    void setCaseRateCode(int index, const QString &code) override;
    void setPackageIdText(int index, const QString &id) override
    {
        cmbPackageID[index]->setEditText(id);
    }
    void setLookPackageEnabled(int index, bool on) override
    {
        cmdLookPackage[index]->setEnabled(on);
    }
    QString pfText(int index) const override { return txtPF[index]->currentText(); }
    void setPfText(int index, const QString &text) override { txtPF[index]->setEditText(text); }
    void setPfCaption(const QString &text) override { lblPF->setText(text); }

    QString computeCell(int row, int col) const override;
    void setComputeCell(int row, int col, const QString &text) override;
    void updateComputeDisplay() override;
    bool recomputeTicked() const override { return chkRecompute->isChecked(); }
    void clearRecompute() override { chkRecompute->setChecked(false); }
    void setSaveEnabled(bool on) override { cmdSave->setEnabled(on); }
    void setDistributeEnabled(bool on) override { cmdDistribute->setEnabled(on); }
    void setPrint34Enabled(bool on) override { cmdPrint34->setEnabled(on); }

    std::int16_t firstMultiplier() const { return m_firstMultiplier; }
    std::int16_t secondMultiplier() const { return m_secondMultiplier; }
    // "O", "I", "C", "D" or "" by the case-type option chosen.
    QString GetCase() const;

    // The controls both windows have, named as the windows' parts name them; each window
    // creates them in its layout.
    QLabel *lblCaseRates[2] = {};
    QPushButton *cmdLookPackage[2] = {};
    QLineEdit *txtIcdCode1 = nullptr, *txtIcdCode2 = nullptr;
    QComboBox *cmbPackageID[2] = {};
    QComboBox *txtPF[2] = {};
    QLabel *lblPF = nullptr;
    ui::GridEntry *geCompute = nullptr;
    ui::GridEntry *geDoctor = nullptr;
    QCheckBox *chkRecompute = nullptr, *chkMaximize = nullptr, *chkLate = nullptr, *chkCM = nullptr;
    QComboBox *txtTotalPackageAmount[2] = {};
    QComboBox *cmbType = nullptr;
    QLabel *lblRVS = nullptr, *lblRUV = nullptr;
    QRadioButton *optOrdinary = nullptr, *optIntensive = nullptr, *optCatastrophic = nullptr,
                 *optD = nullptr;
    QRadioButton *optPTB[2] = {};
    QRadioButton *optCataract[2] = {};
    QLineEdit *txtCM = nullptr;
    QPushButton *cmdSlashing = nullptr, *cmdSave = nullptr, *cmdCancel = nullptr,
                *cmdPrint34 = nullptr, *cmdDistribute = nullptr;

protected:
    virtual void Form_Load() = 0;
    virtual void Form_Resize() = 0;
    virtual void Form_Activate() = 0;
    // True when closing loses nothing, so no question is asked.
    virtual bool closesWithoutQuestion() const { return false; }

    bool queryClose() final;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // F1 prints parts 3 and 4, F2 saves, F3 cancels, F4 opens the slashing; once the buttons
    // exist.
    void mapCommandKeys();
    // Opens a child window of the dispatch for the claim, then activates this window again.
    void openChild(const QString &window, const QString &idNum);
    static void setStatusText(const QString &text);
    // Opens report `whatReport` in the viewer for the claim with its totals (and the report
    // type where one is given), then activates this window again.
    void openClaimReport(int whatReport, const ComputationDb::ReportTotals &totals,
                         const QString &patientName, const QString &idNum, int reportType = 0);
    // The window's one scrolling page, which its layout fills.
    QWidget *scrollingPage();
    // The doctors' grid as the fee rules read it, and their insurer shares written back.
    QVector<DoctorLine> readDoctors() const;
    void writeDoctorShares(const QVector<DoctorLine> &lines);

    // What both windows' saves read alike from the screen: the clerk, the hospital-claim
    // answer, RUV and RVS, the options, both case-rate slots and their totals, the case and
    // member type and the credit memo.
    template <typename Save> void readCommonSaveValues(Save &s) const
    {
        const auto &settings = app::Settings();
        s.employeeCode = app::EmployeeCode();
        const bool late = settings.isAllowLateSubmission && chkLate->isChecked();
        s.hospitalClaim = late ? 2 : (optPTB[1]->isChecked() ? 1 : 2);
        s.ruv = db::Money::fromRatio(leadingNumber(lblRUV->text()));
        s.rvsCode = lblRVS->text().trimmed();
        s.ptbYes = optPTB[1]->isChecked();
        s.cataract = optCataract[0]->isChecked();
        s.maximize = chkMaximize->isChecked();
        s.storeMaximize = settings.isAllowMaximize;
        s.packageId = cmbPackageID[0]->currentText().remove(QLatin1Char(' '));
        s.packageIdSecondary = cmbPackageID[1]->currentText().remove(QLatin1Char(' '));
        s.firstMultiplier = m_firstMultiplier < 1 ? 1 : m_firstMultiplier;
        s.secondMultiplier = m_secondMultiplier < 1 ? 1 : m_secondMultiplier;
        s.firstCode = txtIcdCode1->text();
        s.secondCode = txtIcdCode2->text();
        s.firstAmount = cellAmountOrZero(txtTotalPackageAmount[0]->currentText());
        s.secondAmount = cellAmountOrZero(txtTotalPackageAmount[1]->currentText());
        s.caseCode = GetCase();
        s.memberType = QString::number(cmbType->currentIndex() + 1);
        s.late = chkLate->isChecked();
        s.creditMemo = chkCM->isChecked();
        s.creditMemoAmounts = m_creditMemo;
        s.cmNumber = txtCM->text();
        s.slashingForm3 = settings.SlashingForm.trimmed() == QLatin1String("3");
    }

    std::int16_t m_firstMultiplier = 0;
    std::int16_t m_secondMultiplier = 0;
    const QString m_patientType;
    bool m_loaded = false;
    bool m_loading = false;
    bool m_exitConfirmed = false; // a save or a refusal closes without the question
    // The credit memo's kept amounts: room and board, drugs, others, O.R.
    std::array<db::Money, 4> m_creditMemo{};
};

} // namespace computation
