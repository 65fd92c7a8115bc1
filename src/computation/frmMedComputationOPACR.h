#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/ComputationDb.h"
#include "computation/OpChargeGrid.h"
#include "computation/OpComputationDb.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

// "Automatic Computation (Out-Patient)": the insurer's benefit of an out-patient visit of the
// case-rate era: up to two case rates with their multipliers, their hospital share spread
// over drugs, x-ray/laboratory/others and the operating room, the doctors' fees, saving and
// printing parts 3 and 4, and the hand-offs to the deduction windows. The opener sets IDNum,
// shows it modally and reads SavedEntry. Every opening starts from fresh values.
class frmMedComputationOPACR : public computation::CaseRateWindow
{
    Q_OBJECT
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
    Q_PROPERTY(QString FirstICDRVS MEMBER FirstICDRVS)
    Q_PROPERTY(QString SecondICDRVS MEMBER SecondICDRVS)
public:
    explicit frmMedComputationOPACR(QWidget *parent = nullptr);
    ~frmMedComputationOPACR() override;

    QString FirstICDRVS, SecondICDRVS;

    // The case-rate picker's call-back.
    void ComputePackage(int index, const QString &packageArg) override;

    // The deduction windows' view of this window.
    app::ComputationKind computationKind() const override
    {
        return app::ComputationKind::OutPatientCaseRate;
    }
    void recomputeAfterSlashing() override;

    bool ComputeOK();

protected:
    QString childIdNum() const override { return IDNum.trimmed(); }
    void setRuvLabel(const QString &text) override;

private:
    // Layout, one builder a frame of its own (frmMedComputationOPACR.cpp).
    void buildWindow();
    QGroupBox *processingFrame(QWidget *page);
    QGroupBox *packagesFrame(QWidget *page);
    QGroupBox *descriptionFrame(QWidget *page);
    QGroupBox *answersFrame(QWidget *page);
    QGroupBox *chargesFrame(QWidget *page);
    QGroupBox *doctorFrame(QWidget *page);
    QGridLayout *commandBar(QWidget *page);
    void bindHandlers();

    // Load, activation, layout and the charge rows (frmMedComputationOPACR_load.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    // The deduction work rows of a visit without a computation, or no slashing commands.
    void prepareDeductionWork();
    // The visit and its patient's line.
    void showVisit();
    // The visit's actual hospital bill per category, in the grid's first column.
    void showActualCharges(const QString &user);
    void setUpComputeGrid();
    void LoadCaseRates(const QString &id);
    void ApplyCaseType();
    void LoadTempAmounts();
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void geCompute_TotalsChanged() override;
    void refillActualColumn();
    void ComputeRUVDoctorPF() override;
    void ComputeTotalDoctorPF();
    void optCataract_Click();
    void optFP_Click();
    computation::OpChargeGrid readGrid() const;
    void writeGrid(const computation::OpChargeGrid &g);
    bool firstCaseRateChosen() const
    {
        return cmbPackageID[0]->currentText() != QLatin1String("1");
    }
    bool visitAfterBenefitsDate() const;

    // Commands (frmMedComputationOPACR_commands.cpp).
    void cmdSave_Click() override;
    bool runSave();
    computation::OutPatientSave screenValues() const;
    void cmdTentative_Click() override;
    void cmdPrint34_Click() override;
    void openReport(int whatReport, int reportType);
    void cmdLookPackage_Click(int index) override;
    void cmbPackage_Click(int index, int position) override;
    void DistributePackage();
    void ClearInsurerShareForCF();
    void LoadSavedAmounts();
    void DistributeCompensableTotal();
    void cmdAllocateOverCase_Click();
    void chkCM_Click(bool checked);
    void cmdSlashing_Click() override;
    void cmdDistribute_Click() override;
    void cmdManual_Click() override;
    void cmdRecompute_Click();
    void cmdCharges_Click() override;
    void cmdMedItems_Click() override;
    void lblRVS_Click();
    void cmdAdd_Click() override;
    void geDoctor_KeyPress(int keyAscii) override;
    void geDoctor_ListRequest(int row, int col) override;
    void geDoctor_EnterCell(int row, int col);
    void geDoctor_MouseUp(int button) override;
    void roleItem_Click(const QString &tag);
    void fillDoctorLine(int row, const QString &code);
    void remindAccreditation(int row);

    computation::OpComputationDb m_op;
    computation::OutPatientVisit m_visit;
    QString m_patientHospNum;
    bool m_loadingCreditMemo = false;
    bool m_firstCaseChoice = false;
    bool m_inBilling = false;
    bool m_savedComputationFound = false;
    bool m_unloadAfterSave = false;
    bool m_ownComputation = false;

public:
    // Controls, named as the window names them (the shared ones are the base's).
    QGroupBox *fraPackages = nullptr, *fraManual = nullptr, *fraDescription = nullptr,
              *fraDocSpec = nullptr;
    QLineEdit *txtFirstCaseAmount = nullptr, *txtSecondCaseAmount = nullptr,
              *txtTotalActualPF = nullptr;
    QLineEdit *txtHidePackage[3] = {};
    QLabel *lblAmt = nullptr, *lblDocSpec = nullptr, *lblDescription = nullptr;
    QCheckBox *chkPTB = nullptr;
    QRadioButton *optMR = nullptr, *optFP = nullptr;
    QPushButton *cmdHide = nullptr, *cmdRecompute = nullptr, *cmdAllocateOverCase = nullptr;
};
