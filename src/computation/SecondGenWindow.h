#pragma once

#include "computation/CaseRateWindow.h"
#include "computation/ComputationDb.h"
#include "computation/NewComputationDb.h"

#include <QGroupBox>
#include <QLineEdit>

#include <optional>

class QGridLayout;
class QMenu;

namespace computation {

// What the fee-for-service twins (in-patient and out-patient) do alike on the case-rate
// base: the package list and its choice, the spreads of a package and of the allocated
// statement of account, the credit memo, the saved or fresh computation by case type, the
// save and its refusals, Recompute, Distribute, the manual allocation, the doctors' list and
// the Edit menu. What differs between them is data (`Layout`) or a hook.
class SecondGenWindow : public CaseRateWindow
{
    Q_OBJECT
public:
    struct Layout
    {
        QString patientType;  // "INPATIENT", "OUTPATIENT"
        int chargeRows;       // charge rows above TOTAL: 4, 3
        int firstCategory;    // the charge category of charge row 1: 1 room and board, 2 drugs
        int shownIdLabel;     // lblPatInfo index of "Adm. #"
        int firstNonRoomRow;  // the first charge row a manual allocation spreads over
        bool soaWithoutRoom;  // the allocated total leaves room and board ("RA") out
        bool editMenuActs;    // the Edit menu's items run their commands
        bool qrvPrintsOnLoad; // client QRV may print parts 3 and 4 (load, package choice)
        bool packageSwitchesCommands; // other clients' package choice switches slashing and save
        bool cataractOnFresh;    // a fresh computation of a cataract case enables save and print
        bool savedShowingSkips;  // each showing of the saved amounts skips the next case question
        const char *recordWord;  // "admission", "visit"
        const char *saveRemark;  // the save's sign-in remark
        const char *printRemark; // the print's sign-in remark
        const char *const *rowNames; // the charge rows' captions from row 1
    };

    SecondGenWindow(const Layout &layout, QWidget *parent);
    ~SecondGenWindow() override;

    // No case-rate picker calls these windows.
    void ComputePackage(int, const QString &) override {}
    void recomputeAfterSlashing() override;

    // Controls both have, named as the windows name them.
    QGroupBox *Frame5 = nullptr, *fraPackage = nullptr;
    QRadioButton *optFP = nullptr, *optMR = nullptr;
    QLabel *lblAmt = nullptr;
    QGroupBox *fraDocSpec = nullptr;
    QLabel *lblDocSpec = nullptr;
    QPushButton *cmdRecompute = nullptr;
    // "Case Rate" and "Z-Benefit": their text colour marks the kind of package chosen.
    QLineEdit *lblCaseRateKind = nullptr, *lblZBenefits = nullptr;
    QMenu *mnuEdit = nullptr;

protected:
    // ---- Hooks ----------------------------------------------------------------------------

    // The record the window opened, as found at load.
    virtual bool recordLoaded() const = 0;
    virtual QString recordHospNum() const = 0;
    virtual QDateTime recordAdmitted() const = 0;
    // A fresh computation by the rates of the case chosen; the saved amounts shown.
    virtual void LoadTempAmounts(bool roomOnly) = 0;
    // After the saved or fresh amounts: the patient's shares (unless the saved were shown) and
    // the bill's total.
    virtual void finishCaseComputation(bool savedShown) = 0;
    virtual void LoadTypeFixedAmount() = 0;
    // With deductions on: Save, Part 3 and 4 and Distribute once a case is ticked and the
    // claim has this user's tagged items (or statement of account).
    virtual void enableByCompensable() = 0;
    virtual void ClearNonRoomBenefits() = 0;
    // The screen's values for the save once every charge cell reads as an amount.
    virtual NewComputationSave saveValues() = 0;
    // A further check of the save's values (told); true to go on.
    virtual bool saveAllowed(const NewComputationSave &) { return true; }
    // After a save completed, before the window closes.
    virtual void afterSave() {}
    // The claim's totals for its reports, and whether its deductions were distributed.
    virtual ComputationDb::ReportTotals reportTotals() = 0;
    virtual bool isDistributed() = 0;
    // The Package box of the in-patient window.
    virtual bool packageTicked() const { return false; }
    // The record the tentative row keys on.
    virtual QString tentativeKey(const NewComputationSave &s) const { return s.idNum; }
    // The credit memo's amounts kept and the grid cleared of the insurer's shares.
    virtual void issueCreditMemo() = 0;
    virtual bool ComputeOK() = 0;
    // The window's own activation steps after the shared ones.
    virtual void activated() {}
    // A doctor line emptied from the list request.
    virtual void emptyDoctorLine(int row) { clearDoctorLine(row); }
    // What the manual allocation is given beyond the package and the bill's total, once the
    // account is found open to adjustment.
    virtual void adjustManualAllocation(ManualAllocationInput &) {}

    // ---- Building -------------------------------------------------------------------------

    QGroupBox *processingFrame(QWidget *page);
    QGroupBox *packageFrame(QWidget *page);
    // lblAmt and the doctor's specialization frame in the doctors' frame.
    void doctorExtras();
    // The command buttons, seven a row, with Recompute last, at `row` of `grid`.
    void commandRow(QWidget *page, QGridLayout *grid, int row);
    // The Edit menu: Save, Slashing, Exit and Part 3 And 4 with their keys.
    void editMenu(const QString &part34Caption);
    void bindSecondGenHandlers();

    // ---- Loading --------------------------------------------------------------------------

    QString shownId() const;
    // The deduction work of a claim never computed starts afresh; without slashing its
    // commands are hidden.
    void prepareSlashing(const QString &id);
    // The charges grid's rows, columns, widths and locks (`refund` adds the in-patient's
    // Refund column).
    void setUpChargeGrid(bool refund);
    void LoadPackageList();
    void LoadPackage(const QString &packageId);
    // The member type and late submission of the claim shown as `shown`.
    void showMemberAndLateness(const QString &shown);
    // The case type's option, credit memo and its number as stored (without a stored row, the
    // claim's case letter where `letterFallback`); the stored row, if any.
    std::optional<MemberCaseType> showStoredCaseType(const QString &id, bool letterFallback);
    // The saved answers and cataract, the distribution, and client QRV's commands.
    void showSavedAnswersAndClient();
    // The activation steps: the yearly limits (which may close the window), the closed bill,
    // the automatic RUV, the window's own, and the credit memo's load is over.
    void Form_Activate() override;
    void ComputeByCaseType(bool roomOnly = false);
    // The saved insurer's and patient's shares, RUV and RVS.
    void LoadTempActualAmount();
    void caseOption_Click(bool checked);
    void optCataract_Click();
    // The saved insurer's shares with the actual charges that count now; nothing unsaved.
    void LoadSavedMedAmounts();
    // The package net of its fee over the charge rows by their actual charges.
    void DistributePackageAmount();
    // The allocated statement of account over the rows from `firstNonRoomRow`.
    void GetSOAVldaAmount();
    // Tells the package's kind by the colours of its two boxes.
    void showPackageKind();
    // The category of charge row `row`, as GetTempActualTotal takes it.
    QString category(int row) const { return QString::number(row + m_layout.firstCategory - 1); }

    // ---- Commands -------------------------------------------------------------------------

    bool recordFound();
    std::optional<NewComputationSave> screenValues();
    void cmdSave_Click() override { runSave(); }
    bool runSave();
    void cmdPrint34_Click() override;
    void cmdTentative_Click() override;
    void cmdSlashing_Click() override;
    void cmdDistribute_Click() override;
    void cmdManual_Click() override;
    void cmdLookPackage_Click(int) override {}
    void cmbPackage_Click(int index, int position) override;
    // The commands a package choice leaves, by client.
    void packageButtons();
    void qrvCommands();
    void cmdAdd_Click() override;
    void geDoctor_ListRequest(int row, int col) override;
    void chkCM_Click(bool checked);

    const Layout m_layout;
    SavedComputation m_savedComputation;
    bool m_savedComputationFound = false;
    bool m_computedInBilling = false;
    bool m_closeAfterSave = true;
    bool m_loadingCreditMemo = true;
    // Saved amounts shown for another case once without the case question.
    bool m_skipCaseQuestion;
};

} // namespace computation
