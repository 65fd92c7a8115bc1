#pragma once

#include "deductions/SlashingWindowBase.h"

// "SLASHING OF ITEMS" of every SlashingForm but "2" and "3": the billing clerk activates the
// claim's items into the clerk's own work rows, tags them (each tag rebuilding the claim's
// compensable items), caps quantities through the allowed-quantity window and reads the
// final diagnoses. Close writes the TOTAL row of the computation window that opened it, or
// locks its commands after a viewing; the opener reads ViewingOnly afterwards.
class frmSlashing : public deductions::SlashingWindowBase
{
    Q_OBJECT
    Q_PROPERTY(QString CaseType MEMBER CaseType)
    Q_PROPERTY(QString MedType MEMBER MedType)
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(bool NewCircularPatient MEMBER NewCircularPatient)
    Q_PROPERTY(app::ComputationHost *Host MEMBER Host)
    Q_PROPERTY(bool ViewingOnly READ viewingOnly)
public:
    explicit frmSlashing(QWidget *parent = nullptr);

    QString CaseType, MedType, PatientType;
    bool NewCircularPatient = false;
    app::ComputationHost *Host = nullptr;

    bool viewingOnly() const { return m_viewing; }
    // The shown user has work rows of the claim; the claim has a saved computation.
    bool CheckCompensable();
    bool CheckMedActual();

    QPushButton *cmdDx = nullptr;

protected:
    void Form_Load() override;
    void TagCurrentItem() override;
    void Search(int index) override;

private:
    QString shownUser() const;
    app::ComputationHost *callingWindow() const override;
    void loadItems();
    void showMarksOfShownUser();

    void cmdActivate_Click();
    void cmdUpdate_Click();
    void cmdDx_Click();

    bool m_listed = false; // the last loading returned rows
};
