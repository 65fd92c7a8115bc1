#pragma once

#include "computation/FirstGenWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

// "Automatic Computation (In-Patient)": the insurer's benefit of an in-patient admission
// before 04/05/2009, by member type, case type A to D and the patient days. The opener sets
// IDNum, shows it modally and reads SavedEntry.
class frmMedComputation : public computation::FirstGenWindow
{
    Q_OBJECT
    Q_PROPERTY(bool SavedEntry READ SavedEntry)
public:
    explicit frmMedComputation(QWidget *parent = nullptr);
    ~frmMedComputation() override;

    QLineEdit *txtDays = nullptr;
    QToolButton *UpDown[2] = {}; // up, down
    QCheckBox *chkPackage = nullptr;

protected:
    int idLabel() const override { return 3; }
    void openPatient() override;
    void loadSteps() override;
    void LoadTempAmounts(bool roomOnly) override;
    void showSavedAmounts(const clsComputation &saved) override;
    void afterDoctorFill(int row) override;
    void afterDoctorEnter(int row) override;
    void afterRoleMenu(int row) override;
    void readTwinSave(computation::FirstGenSave &s) const override;
    int feeDays() const override { return txtDays->text().toInt(); }
    QString &savedCaseType() override { return m_savedCaseType; }
    bool packageTicked() const override { return chkPackage->isChecked(); }

private:
    QWidget *daysFrame();
    void UpDown_Click(int step);
    // The remembered actual fee of doctor row `row` (from 1) in `table`, grown as needed.
    db::Money &remembered(QVector<db::Money> &table, int row);

    QString m_savedCaseType;
    db::Money m_roomBoardAmount;
    QVector<db::Money> m_loadedActualPF, m_defaultedActualPF;
};
