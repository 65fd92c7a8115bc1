#pragma once

#include "computation/MaternityRecord.h"

#include "platform/ui/TaskWindow.h"

#include <QString>

#include <array>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

// "Maternity Care Package": one admission's maternity care package record (prenatal
// consultations, delivery and outcome, postpartum care). The main window's "Maternity Data
// Entry" sets IDNum and shows it modally; each save stores the whole record and prints it.
// Closing with unsaved changes asks first. Nothing is read back.
class frmMaternity : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmMaternity(QWidget *parent = nullptr);

    bool LoadMaternityInfo();
    bool SaveMaternityInfo();
    void ClearMaternityValues();

    static constexpr int kVisits = 11, kHistory = 6, kObstetric = 9, kMedSurg = 11, kPostPartum = 7;

    std::array<QLabel *, 4> lblPatInfo{};
    QTabWidget *SSTab1 = nullptr;
    QDateEdit *dtpPrenatalDate = nullptr, *dtpLMPDate = nullptr, *dtpExpectedDeliveryDate = nullptr,
              *dtpDeliveryDate = nullptr, *dtpPostpartumDate = nullptr, *dtpDcrDate = nullptr;
    QTimeEdit *dtpDeliveryTime = nullptr, *dtpDcrTime = nullptr;
    QCheckBox *chkVitalSigns = nullptr, *chkAscertain = nullptr;
    QLineEdit *txtMenarcheAge = nullptr;
    std::array<QLineEdit *, kHistory> txtObstetricHist{};
    std::array<QCheckBox *, kObstetric> chkObstetric{};
    std::array<QCheckBox *, kMedSurg> chkMedSurg{};
    QPlainTextEdit *txtAdmDiagnosis = nullptr;
    std::array<QRadioButton *, 2> optYesNo{};
    std::array<QLineEdit *, kVisits> txtVisitDate{}, txtAOG{}, txtWeight{}, txtCR{}, txtRR{},
        txtBP{}, txtTemperature{};
    QLineEdit *txtObstetricIndex = nullptr, *txtAOGbyLMP = nullptr, *txtDeliveryManner = nullptr,
              *txtPresentation = nullptr, *txtfetalOutcome = nullptr, *txtSex = nullptr,
              *txtBirthWeight = nullptr, *txtAPGARScore = nullptr;
    std::array<QCheckBox *, kPostPartum> chkPostPartum{};
    std::array<QLineEdit *, kPostPartum> txtPostPartumRemarks{};
    QPushButton *cmdSave = nullptr, *cmdExit = nullptr;

protected:
    bool queryClose() override;

private:
    void buildWindow();
    QWidget *prenatalPage();
    QWidget *followUpPage();
    QWidget *deliveryPage();
    QWidget *postpartumPage();
    QLineEdit *textBox(QWidget *parent, const QString &name, bool list = false,
                       bool centred = false);
    void Form_Load();
    void loadHeader();
    void cmdSave_Click();

    computation::maternity::MaternityDb m_db;
    QStringList m_values; // the work texts of one save, fields 2 to 32
    int m_counter = 0;
};
