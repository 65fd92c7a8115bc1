#pragma once

#include "deductions/SlashingWindowBase.h"

// "Slashing of Items" of SlashingForm "2" and of the pharmacy: the clerk activates the claim's
// charge items into the work rows, tags each one compensable or not (each tag stored at
// once, the charge dump rebuilt and, for the billing clerk, the insurer's share posted into
// the computation window), caps quantities through the allowed-quantity window and prints
// the pharmacy charges. Close writes the TOTAL row of the computation window that opened it,
// or locks its commands when the clerk only viewed another user's posting.
class frmSlashingNew : public deductions::SlashingWindowBase
{
    Q_OBJECT
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(QString Department MEMBER Department)
    Q_PROPERTY(bool Refreshed MEMBER Refreshed)
    Q_PROPERTY(bool NewCircularPatient MEMBER NewCircularPatient)
    Q_PROPERTY(app::ComputationHost *Host MEMBER Host)
public:
    explicit frmSlashingNew(QWidget *parent = nullptr);

    QString CaseType, MedType, PatientType, Department;
    bool Refreshed = false;
    bool NewCircularPatient = false;
    // The computation window that opened it (none for the pharmacy).
    app::ComputationHost *Host = nullptr;

    QPushButton *cmdPrint = nullptr;

protected:
    void Form_Load() override;
    void TagCurrentItem() override;
    void Search(int index) override;

private:
    bool pharmacy() const;
    app::ComputationHost *callingWindow() const override;
    void loadItems();
    void reloadFromDump();
    void showMarksOfUser();
    void applyDepartmentFilter();
    void resetProgress();

    void cmdActivate_Click();
    void cmdUpdate_Click();
    void cmdPrint_Click();

    // The rows as opened: what activation stores.
    db::ResultSet m_opened;
    int m_lastSearch = -1;
};
