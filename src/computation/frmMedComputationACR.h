#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/ChargeGrid.h"
#include "computation/ComputationDb.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

// "Automatic Computation (In-Patient)": the insurer's benefit of an in-patient claim of the
// case-rate era (and, for client ZVEO, of an ER visit, "Automatic Computation (ER-Patient)"):
// the case rates with their multipliers, the charges grid with room and board, the doctors'
// fees, saving and printing parts 3 and 4. The opener sets IDNum, shows it modally and reads
// SavedEntry. Every opening starts from fresh values.
class frmMedComputationACR : public computation::CaseRateWindow
{
    Q_OBJECT
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationACR(QWidget *parent = nullptr);
    ~frmMedComputationACR() override;

    // Program-wide: true when the first case-rate look-up was opened last.
    static inline bool FirstCaseRateOnly = false;

    // The case-rate picker's call-back.
    void ComputePackage(int index, const QString &packageArg) override;

    // The deduction windows' view of this window.
    app::ComputationKind computationKind() const override
    {
        return app::ComputationKind::InPatientCaseRate;
    }
    void recomputeAfterSlashing() override;

protected:
    bool closesWithoutQuestion() const override;

private:
    // Layout and handlers, one builder a frame of its own (frmMedComputationACR.cpp).
    void buildWindow();
    QGroupBox *daysFrame(QWidget *page);
    QGroupBox *answersFrame(QWidget *page);

    // Load, activation and resize (frmMedComputationACR_load.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void LoadCaseRates(const QString &id);
    void ComputeByCaseType(bool roomOnly);
    void LoadTempAmounts(bool roomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void LoadActual_Less_Senior();
    bool ComputeOK();
    void ComputeRUVDoctorPF() override;
    void geCompute_TotalsChanged() override;
    void refillActualColumn();
    void runSeniorStep();
    computation::ChargeGrid readGrid() const;
    void writeGrid(const computation::ChargeGrid &g);

    // Commands (frmMedComputationACR_commands.cpp).
    void cmdSave_Click() override;
    bool runSave(bool closeAfter);
    computation::InPatientSave screenValues() const;
    void cmdTentative_Click() override;
    void cmdPrint34_Click() override;
    void openReport(int whatReport);
    void cmdSlashing_Click() override;
    void cmdDistribute_Click() override;
    void cmdManual_Click() override;
    void cmdCharges_Click() override;
    void cmdMedItems_Click() override;
    void cmdLookPackage_Click(int index) override;
    void cmbPackage_Click(int index, int position) override;
    void distributeCaseRates();
    void cmdAdd_Click() override;
    void chkCM_Click(bool checked);
    void geDoctor_KeyPress(int keyAscii) override;
    void geDoctor_ListRequest(int row, int col) override;
    void geDoctor_MouseUp(int button) override;
    void roleItem_Click(const QString &tag);
    void fillDoctorLine(int row, const QString &code);
    void txtDays_Change();
    void updDays_Click(int step);
    void caseOption_Click(bool checked);

    computation::AdmissionHeader m_admission;
    computation::SavedComputation m_savedComputation;
    bool m_savedAmountsShown = false;
    bool m_firstActivation = true;
    bool m_erVisit = false;

public:
    // Controls, named as the window names them (the shared ones are the base's).
    QLineEdit *txtDays = nullptr;
    QToolButton *updDays[2] = {};
};
