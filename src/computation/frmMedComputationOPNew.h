#pragma once

#include "computation/OpChargeGrid.h"
#include "computation/OpComputationDb.h"
#include "computation/SecondGenWindow.h"

// "Automatic Computation (Out-Patient)": the out-patient twin of frmMedComputationNew for a
// visit of the fee-for-service era: drugs, x-ray/laboratory/others and the operating room by
// the dated rates of the case and member type, capped at the actual charges, the doctors'
// fees by the RUV × PCF, a package or a credit memo, the deductions, saving and printing
// parts 2 and 3. The opener sets IDNum, shows it modally and reads SavedEntry.
class frmMedComputationOPNew : public computation::SecondGenWindow
{
    Q_OBJECT
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationOPNew(QWidget *parent = nullptr);
    ~frmMedComputationOPNew() override;

    app::ComputationKind computationKind() const override
    {
        return app::ComputationKind::OutPatientSecond;
    }

private:
    // Layout (frmMedComputationOPNew.cpp).
    void buildWindow();
    QGroupBox *answersFrame(QWidget *page);
    void bindHandlers();

    // Load, activation, notices and the computation (frmMedComputationOPNew_load.cpp).
    void Form_Load() override;
    void Form_Resize() override {}
    void showHeader(const QString &id);
    // The earlier visits' and other hospitals' notices: read at the first showing and after
    // a save, never per resize.
    void showNotices();
    bool recordLoaded() const override { return m_visit.found; }
    QString recordHospNum() const override { return m_visit.hospNum; }
    QDateTime recordAdmitted() const override { return m_visit.admitted; }
    void LoadTempAmounts(bool roomOnly) override;
    void finishCaseComputation(bool savedShown) override;
    void LoadTypeFixedAmount() override;
    void enableByCompensable() override;
    void CapMedAmountsOP();
    void ClearNonRoomBenefits() override;
    bool ComputeOK() override;
    bool loadRates();
    void geCompute_TotalsChanged() override;
    void ComputeRUVDoctorPF() override;
    void setRuvLabel(const QString &text) override;
    db::Money ruvAmount() const;
    computation::OpChargeGrid readGrid() const;
    void writeGrid(const computation::OpChargeGrid &g);
    void optFP_Click();

    // Commands (frmMedComputationOPNew_commands.cpp).
    computation::NewComputationSave saveValues() override;
    void afterSave() override { showNotices(); }
    computation::ComputationDb::ReportTotals reportTotals() override;
    bool isDistributed() override;
    QString tentativeKey(const computation::NewComputationSave &s) const override;
    void cmdCharges_Click() override;
    void cmdMedItems_Click() override;
    void issueCreditMemo() override;
    void geDoctor_KeyPress(int keyAscii) override;
    void geDoctor_MouseUp(int button) override;
    void roleItem_Click(const QString &tag);

    computation::OpComputationDb m_op;
    computation::OutPatientVisit m_visit;
};
