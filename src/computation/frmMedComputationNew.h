#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/ChargeGrid.h"
#include "computation/ComputationDb.h"
#include "computation/NewComputationDb.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include <optional>
#include <vector>

// "Automatic Computation (In-Patient)": the insurer's benefit of an in-patient claim of the
// fee-for-service era (from 04/05/2009 until the case-rate forms), and for client ZVEO of an
// ER visit, "Automatic Computation (ER-Patient)": the dated rates of the case and member
// type capped at the actual charges, the operation size, the doctors' fees by the RUV, a
// package or a credit memo, the deductions, saving and printing parts 3 and 4. The opener
// sets IDNum, shows it modally and reads SavedEntry. Every opening starts from fresh values.
class frmMedComputationNew : public computation::CaseRateWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum MEMBER IDNum)
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationNew(QWidget *parent = nullptr);
    ~frmMedComputationNew() override;

    // No case-rate picker calls this window.
    void ComputePackage(int, const QString &) override {}

    app::ComputationKind computationKind() const override
    {
        return app::ComputationKind::InPatientSecond;
    }
    void recomputeAfterSlashing() override;

protected:
    bool closesWithoutQuestion() const override;

private:
    // Layout and handlers, a builder a frame (frmMedComputationNew.cpp).
    void buildWindow();
    QGroupBox *daysFrame(QWidget *page);
    QGroupBox *operationFrame(QWidget *page);
    QGroupBox *processingFrame(QWidget *page);
    QGroupBox *packageFrame(QWidget *page);
    QGroupBox *answersFrame(QWidget *page);
    void bindHandlers();

    // Load, activation and the benefit computation (frmMedComputationNew_load.cpp).
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override {}
    void clearSlashingWork(const QString &id);
    void showHeader(const QString &id);
    void showCaseType(const QString &id);
    void showSavedState();
    void LoadPackageList();
    void LoadPackage(const QString &firstCaseRate);
    void ComputeByCaseType(bool roomOnly);
    void LoadTempAmounts(bool roomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void LoadMedAmount();
    void ClearNonRoomBenefits();
    // The saved insurer's shares with the actual charges that count now; nothing unsaved.
    void LoadSavedMedAmounts();
    bool ComputeOK();
    bool loadRates(bool freshComputation);
    int caseNumber() const;
    void geCompute_TotalsChanged() override;
    void ComputeRUVDoctorPF() override;
    void setRuvLabel(const QString &text) override;
    computation::ChargeGrid readGrid() const;
    void writeGrid(const computation::ChargeGrid &g);
    void caseOption_Click(bool checked);
    void operation_Click(QRadioButton *option);
    void optFP_Click();
    void optCataract_Click();
    void txtDays_Change();
    void updDays_Click(int step);

    // Commands (frmMedComputationNew_commands.cpp).
    void cmdSave_Click() override;
    bool runSave();
    // The screen's values for the save; nothing when a charge cell holds no amount (told).
    std::optional<computation::NewComputationSave> screenValues();
    bool rowsWithinBills(const computation::NewComputationSave &s);
    void cmdTentative_Click() override;
    void cmdPrint34_Click() override;
    void openPart34(int whatReport);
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
    void fillDoctorLine(int row, const QString &code);
    void lblRVS_DblClick();
    // The record the window opened was found; otherwise told and false.
    bool recordFound();

    computation::AdmissionHeader m_admission;
    computation::SavedComputation m_savedComputation;
    bool m_erVariant = false;
    bool m_savedAmountsShown = false;
    bool m_savedComputationFound = false;
    bool m_computedInBilling = false;
    bool m_closeAfterSave = true;
    bool m_loadingCreditMemo = true;
    QVector<db::Money> m_loadedActualPF;
    std::vector<db::Money> m_taggedActualPF;

public:
    // Controls, named as the window names them (the shared ones are the base's).
    QLineEdit *txtDays = nullptr;
    QToolButton *updDays[2] = {};
    QGroupBox *fraOperation = nullptr, *Frame5 = nullptr, *fraPackage = nullptr, *Frame1 = nullptr;
    QRadioButton *optMinor = nullptr, *optMedium = nullptr, *optMajor = nullptr;
    QRadioButton *optFP = nullptr, *optMR = nullptr;
    QCheckBox *chkPackage = nullptr;
    QLabel *lblAmt = nullptr;
    QGroupBox *fraDocSpec = nullptr;
    QLabel *lblDocSpec = nullptr;
    QPushButton *cmdRecompute = nullptr;
};
