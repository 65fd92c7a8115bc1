#pragma once

#include "computation/ChargeGrid.h"
#include "computation/SecondGenWindow.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include <vector>

// "Automatic Computation (In-Patient)": the insurer's benefit of an in-patient claim of the
// fee-for-service era (from 04/05/2009 until the case-rate forms), and for client ZVEO of an
// ER visit, "Automatic Computation (ER-Patient)": the dated rates of the case and member
// type capped at the actual charges, the operation size, the doctors' fees by the RUV, a
// package or a credit memo, the deductions, saving and printing parts 3 and 4. The opener
// sets IDNum, shows it modally and reads SavedEntry. Every opening starts from fresh values.
class frmMedComputationNew : public computation::SecondGenWindow
{
    Q_OBJECT
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationNew(QWidget *parent = nullptr);
    ~frmMedComputationNew() override;

    app::ComputationKind computationKind() const override
    {
        return app::ComputationKind::InPatientSecond;
    }

private:
    // Layout and handlers, a builder a frame (frmMedComputationNew.cpp).
    void buildWindow();
    QGroupBox *daysFrame(QWidget *page);
    QGroupBox *operationFrame(QWidget *page);
    QGroupBox *answersFrame(QWidget *page);
    void bindHandlers();

    // Load, activation and the benefit computation (frmMedComputationNew_load.cpp).
    void Form_Load() override;
    void activated() override;
    void Form_Resize() override {}
    void showHeader(const QString &id);
    void showSavedState();
    bool recordLoaded() const override { return m_admission.found; }
    QString recordHospNum() const override { return m_admission.hospNum; }
    QDateTime recordAdmitted() const override { return m_admission.admitted; }
    void LoadTempAmounts(bool roomOnly) override;
    void finishCaseComputation(bool savedShown) override;
    void LoadTypeFixedAmount() override;
    void enableByCompensable() override;
    void LoadMedAmount();
    void ClearNonRoomBenefits() override;
    bool ComputeOK() override;
    bool loadRates(bool freshComputation);
    void geCompute_TotalsChanged() override;
    void ComputeRUVDoctorPF() override;
    void setRuvLabel(const QString &text) override;
    computation::ChargeGrid readGrid() const;
    void writeGrid(const computation::ChargeGrid &g);
    void operation_Click(QRadioButton *option);
    void optFP_Click();
    void txtDays_Change();
    void updDays_Click(int step);

    // Commands (frmMedComputationNew_commands.cpp).
    computation::NewComputationSave saveValues() override;
    bool saveAllowed(const computation::NewComputationSave &s) override;
    computation::ComputationDb::ReportTotals reportTotals() override;
    bool isDistributed() override;
    bool packageTicked() const override { return chkPackage->isChecked(); }
    void cmdCharges_Click() override;
    void cmdMedItems_Click() override;
    void issueCreditMemo() override;
    void emptyDoctorLine(int row) override { fillDoctorLine(row, QString()); }
    void geDoctor_KeyPress(int keyAscii) override;
    void geDoctor_MouseUp(int button) override;
    void adjustManualAllocation(computation::ManualAllocationInput &in) override;
    void roleItem_Click(const QString &tag);
    void fillDoctorLine(int row, const QString &code);

    computation::AdmissionHeader m_admission;
    bool m_erVariant = false;
    QVector<db::Money> m_loadedActualPF;
    std::vector<db::Money> m_taggedActualPF;

public:
    // Controls, named as the window names them (the shared ones are the bases').
    QLineEdit *txtDays = nullptr;
    QToolButton *updDays[2] = {};
    QGroupBox *fraOperation = nullptr, *Frame1 = nullptr;
    QRadioButton *optMinor = nullptr, *optMedium = nullptr, *optMajor = nullptr;
    QCheckBox *chkPackage = nullptr;
};
