#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/FirstGenDb.h"
#include "computation/FirstGenRules.h"
#include "computation/OpComputationDb.h"

#include "components/claims/ClaimTree.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QVector>

#include <optional>

// What the in-patient and out-patient windows of the oldest era (admissions before 04/05/2009)
// do alike: the fee-for-service computation by member type, case type and days, the dispatch
// between a fresh computation and the saved one, the doctors' grid with its role menu and the
// fee by relative value, the save as one transaction, the slashing, the printouts, the
// activation warnings and the notices. Each twin gives its layout (grid rows, patient labels,
// its own boxes) and its small differences; there are no function keys here. The opener sets
// IDNum, shows it modally and reads SavedEntry.
namespace computation {

class FirstGenWindow : public CaseRateWindow
{
    Q_OBJECT
public:
    FirstGenWindow(bool outPatient, QWidget *parent);
    ~FirstGenWindow() override;

    app::ComputationKind computationKind() const override
    {
        return m_outPatient ? app::ComputationKind::OutPatientFirst
                            : app::ComputationKind::InPatientFirst;
    }
    void recomputeAfterSlashing() override;
    // No case rates in this era.
    void ComputePackage(int, const QString &) override {}

    // The admission number as the patient information shows it, trimmed.
    QString shownIdNum() const;
    QLabel *lblAmt = nullptr;
    QFrame *fraDocSpec = nullptr;
    QLabel *lblDocSpec = nullptr;

protected:
    // ---- The twin's part ----------------------------------------------------------------

    // The grid's category rows: 4 in-patient (codes "1" to "4"), 3 out-patient ("2" to "4").
    int categoryRows() const { return m_outPatient ? 3 : 4; }
    int totalRow() const { return categoryRows() + 1; }
    QString categoryCode(int row) const { return QString::number(m_outPatient ? row + 1 : row); }
    // The label that shows the admission number.
    virtual int idLabel() const = 0;
    // Opens the admission or visit and fills the patient labels (and the days).
    virtual void openPatient() = 0;
    // The fresh computation of the Benevant column from the rates.
    virtual void LoadTempAmounts(bool roomOnly) = 0;
    // The saved computation's amounts into the grid.
    virtual void showSavedAmounts(const clsComputation &saved) = 0;
    // After a doctor found by Enter filled the row; after Enter on a filled row (the
    // in-patient actual-fee defaults); after the role menu.
    virtual void afterDoctorFill(int row) { (void)row; }
    virtual void afterDoctorEnter(int row) { (void)row; }
    virtual void afterRoleMenu(int row) = 0;
    // The window's answers into the save.
    virtual void readTwinSave(FirstGenSave &s) const = 0;
    // The days as the FYRADE physician's fee counts them (0 out-patient).
    virtual int feeDays() const { return 0; }
    // The stored case letter the dispatch compares with (the out-patient window keeps it
    // from one opening to the next).
    virtual QString &savedCaseType() = 0;
    // The case letter the deduction windows are given.
    virtual QString slashingCaseType() { return GetCase(); }
    // The in-patient "Package" box.
    virtual bool packageTicked() const { return false; }

    // ---- Building -----------------------------------------------------------------------

    // The frames both have, on the one scrolling page: `captions` of the patient labels, the
    // case type's frame title; `extras` gets the twin's own boxes in the answers frame.
    void buildWindow(const QStringList &captions, const QString &caseTitle,
                     const QString &recomputeCaption, QWidget *daysFrame,
                     const std::function<void(QWidget *, QGridLayout *)> &extras);
    void buildCommands(QWidget *page, QGridLayout *grid, int row);

    // ---- Loading (steps both run) -------------------------------------------------------

    void startLoad();
    void setUpComputeGrid();
    void loadMemberTypes();
    void loadLateSubmission();
    void loadActualCharges();
    void selectStoredCaseType(bool fallBackOnClaim);
    void loadDoctors();
    void enableCommandsAfterLoad(bool saveForEveryClient);
    void showStoredAnswers();

    // ---- The computation ----------------------------------------------------------------

    void ComputeByCaseType(bool roomOnly);
    void LoadTempActualAmount();
    void LoadTypeFixedAmount();
    void geCompute_TotalsChanged() override;
    // The rates of the chosen case for the admission's stored member type; nothing when the
    // member type does not load. `chosen` false: none chosen (the caps still run).
    bool loadRates(std::optional<firstgen::CaseRates> &rates, int &k);
    bool ComputeOK();
    void Form_Activate() override;
    void Form_Resize() override;

    // ---- Doctors and the RUV ------------------------------------------------------------

    void ComputeRUVDoctorPF() override;
    void setRuvLabel(const QString &text) override;
    void lblRUV_Change();
    void cmdRUV_Click() override;
    void geDoctor_KeyPress(int keyAscii) override;
    void geDoctor_ListRequest(int row, int col) override;
    void geDoctor_MouseUp(int button) override;
    void geDoctor_EnterCell(int row, int col);
    void cmdAdd_Click() override;
    void roleItem_Click(const QString &tag);

    // ---- Commands -----------------------------------------------------------------------

    void cmdSave_Click() override;
    // The save: refused (told; the command goes on) or failed (told, rolled back, the
    // entries kept; the command ends).
    enum class SaveResult { Saved, Refused, Failed };
    SaveResult runSave();
    // Every amount cell of the category rows is an amount; the first that is not is named.
    bool amountsAreValid();
    void cmdTentative_Click() override;
    void cmdPrint34_Click() override;
    void cmdSlashing_Click() override;
    void cmdDistribute_Click() override;
    void cmdCharges_Click() override;
    void cmdMedItems_Click() override;
    void cmdManual_Click() override {}
    void cmdLookPackage_Click(int) override {}
    void cmbPackage_Click(int, int) override {}
    void Form_Load() override;
    virtual void loadSteps() = 0;

    const bool m_outPatient;
    FirstGenDb m_first;
    OpComputationDb m_op;
    // Form-level values of one opening.
    bool m_closeAfterSave = true;
    bool m_refreshSlashed = false;
    bool m_firstDispatch = true;
    bool m_hasSavedComputation = false;
    bool m_computedInBilling = false;
    bool m_actualComputed = false;
    bool m_activationPending = true;
    bool m_noticesShown = false;
    bool m_maximizeFlag = false;
    bool m_cataractFlag = false;
    QString m_patientHospNum;
    QDate m_admitted;
    StoredAnswers m_answers;
    // The case D rates: kept from one read to the next while the program runs.
    static inline CaseDRates s_caseD;
};

} // namespace computation
