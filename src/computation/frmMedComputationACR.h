#pragma once

#include "computation/CaseRateHost.h"
#include "computation/ChargeGrid.h"
#include "computation/ComputationDb.h"

#include "app/ComputationHost.h"

#include "platform/ui/TaskWindow.h"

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
class frmMedComputationACR : public ui::TaskWindow, public computation::CaseRateHost, public app::ComputationHost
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

    // The case-rate picker's call-backs.
    void setFirstProcMultiplier(std::int16_t value) override { m_firstMultiplier = value; }
    void setSecondProcMultiplier(std::int16_t value) override { m_secondMultiplier = value; }
    void ComputePackage(int index, const QString &packageArg) override;
    QString caseRateCaption(int index) const override { return lblCaseRates[index]->text(); }
    void setCaseRateCaption(int index, const QString &name) override { lblCaseRates[index]->setText(name); }
    void setCaseRateCode(int index, const QString &code) override;
    void setPackageIdText(int index, const QString &id) override { cmbPackageID[index]->setEditText(id); }
    void setLookPackageEnabled(int index, bool on) override { cmdLookPackage[index]->setEnabled(on); }
    QString pfText(int index) const override { return txtPF[index]->currentText(); }
    void setPfText(int index, const QString &text) override { txtPF[index]->setEditText(text); }
    void setPfCaption(const QString &text) override { lblPF->setText(text); }

    // The deduction windows' view of this window.
    app::ComputationKind computationKind() const override { return app::ComputationKind::InPatientCaseRate; }
    QString computeCell(int row, int col) const override;
    void setComputeCell(int row, int col, const QString &text) override;
    void updateComputeDisplay() override;
    bool recomputeTicked() const override { return chkRecompute->isChecked(); }
    void clearRecompute() override { chkRecompute->setChecked(false); }
    void setSaveEnabled(bool on) override { cmdSave->setEnabled(on); }
    void setDistributeEnabled(bool on) override { cmdDistribute->setEnabled(on); }
    void setPrint34Enabled(bool on) override { cmdPrint34->setEnabled(on); }

    std::int16_t firstMultiplier() const { return m_firstMultiplier; }
    std::int16_t secondMultiplier() const { return m_secondMultiplier; }

protected:
    bool queryClose() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Layout (frmMedComputationACR.cpp).
    void buildWindow();
    void setStatusText(const QString &text);

    // Load, activation and resize (frmMedComputationACR_load.cpp).
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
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
    QString GetCase() const;
    int caseNumber() const;
    computation::ChargeGrid readGrid() const;
    void writeGrid(const computation::ChargeGrid &g);
    QVector<computation::DoctorLine> readDoctors() const;
    void writeDoctorShares(const QVector<computation::DoctorLine> &lines);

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
    void openChild(const QString &window, const QString &idNum);

    computation::ComputationDb m_db;
    computation::AdmissionHeader m_admission;
    computation::SavedComputation m_savedComputation;
    QString m_savedCaseType;
    std::int16_t m_firstMultiplier = 0;
    std::int16_t m_secondMultiplier = 0;
    bool m_saved = false;
    bool m_savedAmountsShown = false;
    bool m_loading = false;
    bool m_loaded = false;
    bool m_firstActivation = true;
    bool m_exitConfirmed = false;
    bool m_recomputeRequested = false;
    bool m_erVisit = false;
    std::array<db::Money, 4> m_creditMemo{};

public:
    // Controls, named as the window's parts name them.
    QLabel *lblPatInfo[6] = {};
    QRadioButton *optOrdinary = nullptr, *optIntensive = nullptr, *optCatastrophic = nullptr, *optD = nullptr;
    QGroupBox *fraCaseType = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *chkMaximize = nullptr, *chkLate = nullptr, *chkRecompute = nullptr, *chkCM = nullptr;
    QRadioButton *optPTB[2] = {};
    QRadioButton *optCataract[2] = {};
    QLineEdit *txtDays = nullptr;
    QToolButton *updDays[2] = {};
    QLabel *lblRVS = nullptr, *lblRUV = nullptr, *lblPF = nullptr, *lblPackageAmount = nullptr;
    QLabel *lblCaseRates[2] = {};
    QPushButton *cmdLookPackage[2] = {};
    QLineEdit *txtIcdCode1 = nullptr, *txtIcdCode2 = nullptr;
    QComboBox *cmbPackage[2] = {}, *cmbPackageSlashing[2] = {}, *cmbPackageID[2] = {}, *txtTotalPackageAmount[2] = {};
    QComboBox *txtPF[2] = {};
    QComboBox *cmbzbenefit = nullptr;
    QGroupBox *fraCM = nullptr;
    QLineEdit *txtCM = nullptr;
    QFrame *Picture1 = nullptr, *Picture2 = nullptr;
    QPushButton *cmdDetails = nullptr, *cmdlist = nullptr, *cmdBenefitsExit = nullptr;
    QGroupBox *fraBenefitsLeft = nullptr;
    ui::BoundGrid *grdBenefits = nullptr;
    ui::GridEntry *geCompute = nullptr;
    ui::GridEntry *geDoctor = nullptr;
    QMenu *mnuDoctors = nullptr;
    QPushButton *cmdSlashing = nullptr, *cmdSave = nullptr, *cmdCancel = nullptr, *cmdPrint34 = nullptr,
                *cmdTentative = nullptr, *cmdDistribute = nullptr, *cmdManual = nullptr, *cmdCharges = nullptr,
                *cmdCalc = nullptr, *cmdMedItems = nullptr, *cmdDx = nullptr, *cmdOP = nullptr, *cmdRUV = nullptr,
                *cmdAdd = nullptr;
};
