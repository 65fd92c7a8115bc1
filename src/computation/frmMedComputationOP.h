#pragma once

#include "computation/FirstGenWindow.h"

// "Automatic Computation (Out-Patient)": the out-patient twin of frmMedComputation for a
// visit before 04/05/2009: no room and board and no days, a cataract answer, the fees of a
// relative unit at the hospital's PCF. The opener sets IDNum, shows it modally and reads
// SavedEntry.
class frmMedComputationOP : public computation::FirstGenWindow
{
    Q_OBJECT
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputationOP(QWidget *parent = nullptr);
    ~frmMedComputationOP() override;

    // The stored case letter of the last opening that found one, or of the last slashing: a
    // visit without one of its own is compared with it.
    static inline QString SavedCaseType;

protected:
    int idLabel() const override { return 2; }
    void openPatient() override;
    void loadSteps() override;
    void LoadTempAmounts(bool roomOnly) override;
    void showSavedAmounts(const clsComputation &saved) override;
    void afterRoleMenu(int row) override;
    void readTwinSave(computation::FirstGenSave &) const override {}
    QString &savedCaseType() override { return SavedCaseType; }
    QString slashingCaseType() override;

private:
    void optCataract_Click(bool yes);
};
