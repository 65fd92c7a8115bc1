#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/ComputationDb.h"
#include "computation/OpChargeGrid.h"
#include "computation/OpComputationDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <cstdint>

class QMenu;
namespace ui {
class BoundGrid;
class GridEntry;
} // namespace ui

// "Automatic Computation (Out-Patient)": the insurer's benefit of an out-patient visit of the
// case-rate era: up to two case rates with their multipliers, their hospital share spread
// over drugs, x-ray/laboratory/others and the operating room, the doctors' fees, saving and
// printing parts 3 and 4, and the hand-offs to the deduction windows. The opener sets IDNum,
// shows it modally and reads SavedEntry. Every opening starts from fresh values.
class frmMedComputationOPACR : public computation::CaseRateWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum MEMBER IDNum)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
    Q_PROPERTY(QString FirstICDRVS MEMBER FirstICDRVS)
    Q_PROPERTY(QString SecondICDRVS MEMBER SecondICDRVS)
public:
    explicit frmMedComputationOPACR(QWidget *parent = nullptr);
    ~frmMedComputationOPACR() override;

    QString IDNum;
    QString FirstICDRVS, SecondICDRVS;
    bool SavedEntry() const { return m_saved; }

    // The case-rate picker's call-back.
    void ComputePackage(int index, const QString &packageArg) override;

    // The deduction windows' view of this window.
    app::ComputationKind computationKind() const override
    {
        return app::ComputationKind::OutPatientCaseRate;
    }
    void recomputeAfterSlashing() override;

    // The credit memo's kept amounts (room and board always 0 here).
    const std::array<db::Money, 4> &creditMemoAmounts() const { return m_creditMemo; }

    bool ComputeOK();

private:
    // Layout (frmMedComputationOPACR.cpp).
    void buildWindow();
    void bindHandlers();

    // Load, activation, layout and the charge rows (frmMedComputationOPACR_load.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void setUpComputeGrid();
    void setUpDoctorGrid();
    void LoadCaseRates(const QString &id);
    void LoadFirstCaseRate(const QString &code);
    void LoadSecondCaseRate(const QString &code);
    void ApplyCaseType();
    void LoadTempAmounts();
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void geCompute_TotalsChanged();
    void refillActualColumn();
    bool LoadAutomaticRUV(const QString &id);
    void ComputeRUVDoctorPF();
    void ComputeTotalDoctorPF();
    void setRuvLabel(const QString &text);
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
    void cmdSave_Click();
    bool runSave();
    computation::OutPatientSave screenValues() const;
    void cmdTentative_Click();
    void cmdPrint34_Click();
    void openReport(int whatReport, int reportType);
    void cmdLookPackage_Click(int index);
    void cmbPackage_Click(int index, int position);
    void DistributePackage();
    void ClearInsurerShareForCF();
    void LoadSavedAmounts();
    void DistributeCompensableTotal();
    void cmdAllocateOverCase_Click();
    void chkCM_Click(bool checked);
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    void cmdManual_Click();
    void cmdRecompute_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdRUV_Click();
    void lblRVS_Click();
    void cmdAdd_Click();
    void geDoctor_KeyPress(int keyAscii);
    void geDoctor_ListRequest(int row, int col);
    void geDoctor_EnterCell(int row, int col);
    void geDoctor_MouseUp(int button);
    void roleItem_Click(const QString &tag);
    void fillDoctorLine(int row, const QString &code);
    void remindAccreditation(int row);

    computation::ComputationDb m_db;
    computation::OpComputationDb m_op;
    computation::OutPatientVisit m_visit;
    QString m_patientHospNum;
    QString m_savedCaseType;
    bool m_saved = false;
    bool m_loadingCreditMemo = false;
    bool m_firstCaseChoice = false;
    bool m_inBilling = false;
    bool m_savedComputationFound = false;
    bool m_unloadAfterSave = false;
    bool m_recomputeRequested = false;
    bool m_ownComputation = false;

public:
    // Controls, named as the window's parts name them (the shared ones are the base's).
    QLabel *lblPatInfo[5] = {};
    QGroupBox *fraCaseType = nullptr, *fraCaseRate = nullptr, *fraPackages = nullptr,
              *fraComputation = nullptr, *fraDoctor = nullptr, *fraCM = nullptr,
              *fraBenefitsLeft = nullptr, *fraManual = nullptr, *fraDescription = nullptr,
              *fraDocSpec = nullptr;
    QComboBox *cmbPackage[2] = {}, *cmbPackageSlashing[2] = {};
    QComboBox *cmbzbenefit = nullptr;
    QLineEdit *txtFirstCaseAmount = nullptr, *txtSecondCaseAmount = nullptr,
              *txtTotalActualPF = nullptr;
    QLineEdit *txtHidePackage[3] = {};
    QLabel *lblPackageAmount = nullptr, *lblAmt = nullptr, *lblDocSpec = nullptr,
           *lblDescription = nullptr;
    QCheckBox *chkPTB = nullptr;
    QRadioButton *optMR = nullptr, *optFP = nullptr;
    QGroupBox *fraCataract = nullptr;
    QFrame *Picture1 = nullptr, *Picture2 = nullptr;
    QPushButton *cmdDetails = nullptr, *cmdlist = nullptr, *cmdBenefitsExit = nullptr,
                *cmdHide = nullptr;
    ui::BoundGrid *grdBenefits = nullptr;
    QMenu *mnuDoctors = nullptr;
    QPushButton *cmdTentative = nullptr, *cmdCharges = nullptr, *cmdRecompute = nullptr,
                *cmdCalc = nullptr, *cmdMedItems = nullptr, *cmdDx = nullptr, *cmdOP = nullptr,
                *cmdManual = nullptr, *cmdAllocateOverCase = nullptr, *cmdAdd = nullptr,
                *cmdRUV = nullptr;
};
