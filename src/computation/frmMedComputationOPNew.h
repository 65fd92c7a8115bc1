#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/ComputationDb.h"
#include "computation/NewComputationDb.h"
#include "computation/OpChargeGrid.h"
#include "computation/OpComputationDb.h"

#include <QGroupBox>

#include <optional>

// "Automatic Computation (Out-Patient)": the out-patient twin of frmMedComputationNew for a
// visit of the fee-for-service era: drugs, x-ray/laboratory/others and the operating room by
// the dated rates of the case and member type, capped at the actual charges, the doctors'
// fees by the RUV × PCF, a package or a credit memo, the deductions, saving and printing
// parts 2 and 3. The opener sets IDNum, shows it modally and reads SavedEntry.
class frmMedComputationOPNew : public computation::CaseRateWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum MEMBER IDNum)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationOPNew(QWidget *parent = nullptr);
    ~frmMedComputationOPNew() override;

    void ComputePackage(int, const QString &) override {}

    app::ComputationKind computationKind() const override
    {
        return app::ComputationKind::OutPatientSecond;
    }
    void recomputeAfterSlashing() override;

private:
    // Layout (frmMedComputationOPNew.cpp).
    void buildWindow();
    QGroupBox *processingFrame(QWidget *page);
    QGroupBox *packageFrame(QWidget *page);
    QGroupBox *answersFrame(QWidget *page);
    void bindHandlers();

    // Load, activation, notices and the computation (frmMedComputationOPNew_load.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override {}
    void showHeader(const QString &id);
    void showCaseType(const QString &id);
    void showSavedState();
    // The earlier visits' and other hospitals' notices: read at the first showing and after
    // a save, never per resize.
    void showNotices();
    void LoadPackageList();
    void LoadPackage(const QString &firstCaseRate);
    void ComputeByCaseType();
    void LoadTempAmounts();
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void CapMedAmountsOP();
    void ClearNonRoomBenefits();
    bool ComputeOK();
    bool loadRates();
    int caseNumber() const;
    void geCompute_TotalsChanged() override;
    void ComputeRUVDoctorPF() override;
    void setRuvLabel(const QString &text) override;
    db::Money ruvAmount() const;
    computation::OpChargeGrid readGrid() const;
    void writeGrid(const computation::OpChargeGrid &g);
    void caseOption_Click(bool checked);
    void optFP_Click();
    void optCataract_Click();

    // Commands (frmMedComputationOPNew_commands.cpp).
    void cmdSave_Click() override;
    bool runSave();
    std::optional<computation::NewComputationSave> screenValues();
    void cmdTentative_Click() override;
    void cmdPrint34_Click() override;
    void cmdSlashing_Click() override;
    void cmdDistribute_Click() override;
    void cmdRecompute_Click();
    void cmdManual_Click() override;
    void cmdCharges_Click() override;
    void cmdMedItems_Click() override;
    void cmdLookPackage_Click(int) override {}
    void cmbPackage_Click(int index, int position) override;
    void cmdAdd_Click() override;
    void chkCM_Click(bool checked);
    void geDoctor_KeyPress(int keyAscii) override;
    void geDoctor_ListRequest(int row, int col) override;
    void geDoctor_MouseUp(int button) override;
    void roleItem_Click(const QString &tag);
    void lblRVS_Click();
    bool recordFound();

    computation::OpComputationDb m_op;
    computation::OutPatientVisit m_visit;
    computation::SavedComputation m_savedComputation;
    bool m_skipCaseQuestion = true;
    bool m_savedComputationFound = false;
    bool m_computedInBilling = false;
    bool m_closeAfterSave = true;
    bool m_loadingCreditMemo = true;

public:
    QGroupBox *Frame5 = nullptr, *fraPackage = nullptr;
    QRadioButton *optFP = nullptr, *optMR = nullptr;
    QLabel *lblAmt = nullptr;
    QGroupBox *fraDocSpec = nullptr;
    QLabel *lblDocSpec = nullptr;
    QPushButton *cmdRecompute = nullptr;
};
