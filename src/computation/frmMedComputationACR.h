#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/ChargeGrid.h"
#include "computation/ComputationDb.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <cstdint>

class QMenu;
namespace ui {
class BoundGrid;
class GridEntry;
} // namespace ui

// "Automatic Computation (In-Patient)": the insurer's benefit of an in-patient claim of the
// case-rate era (and, for client ZVEO, of an ER visit, "Automatic Computation (ER-Patient)"):
// the case rates with their multipliers, the charges grid with room and board, the doctors'
// fees, saving and printing parts 3 and 4. The opener sets IDNum, shows it modally and reads
// SavedEntry. Every opening starts from fresh values.
class frmMedComputationACR : public computation::CaseRateWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum MEMBER IDNum)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationACR(QWidget *parent = nullptr);
    ~frmMedComputationACR() override;

    QString IDNum;
    bool SavedEntry() const { return m_saved; }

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
    // Layout (frmMedComputationACR.cpp).
    void buildWindow();

    // Load, activation and resize (frmMedComputationACR_load.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void LoadCaseRates(const QString &id);
    void LoadFirstCaseRates();
    void LoadSecondCaseRates();
    void LoadFirstCaseRate(const QString &code);
    void LoadSecondCaseRate(const QString &code);
    void InitGridDoctor();
    void ComputeByCaseType(bool roomOnly);
    void LoadTempAmounts(bool roomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void LoadActual_Less_Senior();
    bool ComputeOK();
    bool LoadAutomaticRUV(const QString &id);
    void ComputeRUVDoctorPF();
    void geCompute_TotalsChanged();
    void refillActualColumn();
    void runSeniorStep();
    int caseNumber() const;
    computation::ChargeGrid readGrid() const;
    void writeGrid(const computation::ChargeGrid &g);

    // Commands (frmMedComputationACR_commands.cpp).
    void cmdSave_Click();
    bool runSave(bool closeAfter);
    computation::InPatientSave screenValues() const;
    void cmdTentative_Click();
    void cmdPrint34_Click();
    void openReport(int whatReport);
    void cmdSlashing_Click();
    void cmdDistribute_Click();
    void cmdManual_Click();
    void cmdCharges_Click();
    void cmdMedItems_Click();
    void cmdLookPackage_Click(int index);
    void cmbPackage_Click(int index, int position);
    void distributeCaseRates();
    void cmdRUV_Click();
    void cmdAdd_Click();
    void chkCM_Click(bool checked);
    void geDoctor_KeyPress(int keyAscii);
    void geDoctor_ListRequest(int row, int col);
    void geDoctor_MouseUp(int button);
    void roleItem_Click(const QString &tag);
    void fillDoctorLine(int row, const QString &code);
    void txtDays_Change();
    void updDays_Click(int step);
    void caseOption_Click(bool checked);

    computation::ComputationDb m_db;
    computation::AdmissionHeader m_admission;
    computation::SavedComputation m_savedComputation;
    QString m_savedCaseType;
    bool m_saved = false;
    bool m_savedAmountsShown = false;
    bool m_firstActivation = true;
    bool m_recomputeRequested = false;
    bool m_erVisit = false;

public:
    // Controls, named as the window's parts name them (the shared ones are the base's).
    QLabel *lblPatInfo[6] = {};
    QGroupBox *fraCaseType = nullptr;
    QLineEdit *txtDays = nullptr;
    QToolButton *updDays[2] = {};
    QLabel *lblPackageAmount = nullptr;
    QComboBox *cmbPackage[2] = {}, *cmbPackageSlashing[2] = {};
    QComboBox *cmbzbenefit = nullptr;
    QGroupBox *fraCM = nullptr;
    QFrame *Picture1 = nullptr, *Picture2 = nullptr;
    QPushButton *cmdDetails = nullptr, *cmdlist = nullptr, *cmdBenefitsExit = nullptr;
    QGroupBox *fraBenefitsLeft = nullptr;
    ui::BoundGrid *grdBenefits = nullptr;
    QMenu *mnuDoctors = nullptr;
    QPushButton *cmdTentative = nullptr, *cmdManual = nullptr, *cmdCharges = nullptr,
                *cmdCalc = nullptr, *cmdMedItems = nullptr, *cmdDx = nullptr, *cmdOP = nullptr,
                *cmdRUV = nullptr, *cmdAdd = nullptr;
};
