#pragma once

#include "computation/CaseRateController.h"
#include "computation/CaseRateHost.h"
#include "computation/CaseRateMath.h"
#include "computation/ComputationDb.h"
#include "computation/DoctorFeeRule.h"

#include "app/AppState.h"
#include "app/ComputationHost.h"
#include "app/HospitalSettings.h"
#include "app/classes/clsNewRates.h"

#include "deductions/SlashingDispatch.h"

#include "platform/ui/TaskWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>

#include <cstdint>

class QMenu;
namespace ui {
class BoundGrid;
class GridEntry;
} // namespace ui

namespace computation {

struct ManualAllocationInput;
class OpComputationDb;

// What the in-patient and out-patient case-rate windows do alike: the case-rate picker's and
// the deduction windows' call-backs on the controls both have, F1-F4 on the command buttons
// (one press, one command, whichever control has the focus, the charge grid included), the
// load on the first showing, a fresh activation after each child window (a prompt closing
// is no child and activates nothing) and the closing question. The claim's state and the
// steps without widgets are the controller's; the shared steps here show what it returns.
class CaseRateWindow : public ui::IDNumWindow, public CaseRateHost, public app::ComputationHost
{
    Q_OBJECT
public:
    // Registered as the case-rate picker's host of `patientType` ("INPATIENT", "OUTPATIENT")
    // and as the deduction windows' host while it lives.
    CaseRateWindow(const QString &patientType, QWidget *parent);
    ~CaseRateWindow() override;

    bool SavedEntry() const { return m_case.saved(); }

    void setFirstProcMultiplier(std::int16_t value) override { m_case.setFirstMultiplier(value); }
    void setSecondProcMultiplier(std::int16_t value) override { m_case.setSecondMultiplier(value); }
    QString caseRateCaption(int index) const override { return lblCaseRates[index]->text(); }
    void setCaseRateCaption(int index, const QString &name) override
    {
        lblCaseRates[index]->setText(name);
    }
    void setCaseRateCode(int index, const QString &code) override;
    void setPackageIdText(int index, const QString &id) override
    {
        cmbPackageID[index]->setEditText(id);
    }
    void setLookPackageEnabled(int index, bool on) override
    {
        cmdLookPackage[index]->setEnabled(on);
    }
    QString pfText(int index) const override { return txtPF[index]->currentText(); }
    void setPfText(int index, const QString &text) override { txtPF[index]->setEditText(text); }
    void setPfCaption(const QString &text) override { lblPF->setText(text); }

    QString computeCell(int row, int col) const override;
    void setComputeCell(int row, int col, const QString &text) override;
    void updateComputeDisplay() override;
    bool recomputeTicked() const override { return chkRecompute->isChecked(); }
    void clearRecompute() override { chkRecompute->setChecked(false); }
    void setSaveEnabled(bool on) override { cmdSave->setEnabled(on); }
    void setDistributeEnabled(bool on) override { cmdDistribute->setEnabled(on); }
    void setPrint34Enabled(bool on) override { cmdPrint34->setEnabled(on); }

    std::int16_t firstMultiplier() const { return m_case.firstMultiplier(); }
    std::int16_t secondMultiplier() const { return m_case.secondMultiplier(); }
    // "O", "I", "C", "D" or "" by the case-type option chosen.
    QString GetCase() const;
    // 1 to 4 by the case-type option chosen, 0 for none.
    int caseNumber() const;
    // The credit memo's kept amounts: room and board, drugs, others, O.R.
    const std::array<db::Money, 4> &creditMemoAmounts() const { return m_case.creditMemo(); }
    // The main window's status panel.
    static void setStatusText(const QString &text);

    // The controls both windows have, named as the windows name them; the page
    // builders (CaseRatePages.h) create them.
    QLabel *lblPatInfo[6] = {};
    QGroupBox *fraCaseType = nullptr, *fraCaseRate = nullptr, *fraComputation = nullptr,
              *fraDoctor = nullptr, *fraCM = nullptr, *fraBenefitsLeft = nullptr,
              *fraCataract = nullptr;
    QLabel *lblCaseRates[2] = {};
    QPushButton *cmdLookPackage[2] = {};
    QLineEdit *txtIcdCode1 = nullptr, *txtIcdCode2 = nullptr;
    QComboBox *cmbPackage[2] = {}, *cmbPackageSlashing[2] = {};
    QComboBox *cmbPackageID[2] = {};
    QComboBox *txtPF[2] = {};
    QComboBox *cmbzbenefit = nullptr;
    QLabel *lblPF = nullptr, *lblPackageAmount = nullptr;
    ui::GridEntry *geCompute = nullptr;
    // Names the categories whose computed shares are below zero, while they are.
    QLabel *lblNegativeShares = nullptr;
    ui::GridEntry *geDoctor = nullptr;
    QCheckBox *chkRecompute = nullptr, *chkMaximize = nullptr, *chkLate = nullptr, *chkCM = nullptr;
    QComboBox *txtTotalPackageAmount[2] = {};
    QComboBox *cmbType = nullptr;
    QLabel *lblRVS = nullptr, *lblRUV = nullptr;
    QRadioButton *optOrdinary = nullptr, *optIntensive = nullptr, *optCatastrophic = nullptr,
                 *optD = nullptr;
    QRadioButton *optPTB[2] = {};
    QRadioButton *optCataract[2] = {};
    QLineEdit *txtCM = nullptr;
    QFrame *Picture1 = nullptr, *Picture2 = nullptr;
    QPushButton *cmdDetails = nullptr, *cmdlist = nullptr, *cmdBenefitsExit = nullptr;
    ui::BoundGrid *grdBenefits = nullptr;
    QMenu *mnuDoctors = nullptr;
    QPushButton *cmdSlashing = nullptr, *cmdSave = nullptr, *cmdCancel = nullptr,
                *cmdPrint34 = nullptr, *cmdDistribute = nullptr, *cmdTentative = nullptr,
                *cmdManual = nullptr, *cmdCharges = nullptr, *cmdCalc = nullptr,
                *cmdMedItems = nullptr, *cmdDx = nullptr, *cmdOP = nullptr, *cmdRUV = nullptr,
                *cmdAdd = nullptr;

protected:
    virtual void Form_Load() = 0;
    virtual void Form_Resize() = 0;
    virtual void Form_Activate() = 0;
    // True when closing loses nothing, so no question is asked.
    virtual bool closesWithoutQuestion() const { return false; }

    // The window's own steps of the commands and grids both have.
    virtual void cmdSave_Click() = 0;
    virtual void cmdTentative_Click() = 0;
    virtual void cmdPrint34_Click() = 0;
    virtual void cmdSlashing_Click() = 0;
    virtual void cmdDistribute_Click() = 0;
    virtual void cmdManual_Click() = 0;
    virtual void cmdCharges_Click() = 0;
    virtual void cmdMedItems_Click() = 0;
    virtual void cmdLookPackage_Click(int index) = 0;
    virtual void cmbPackage_Click(int index, int position) = 0;
    virtual void cmdAdd_Click() = 0;
    virtual void geCompute_TotalsChanged() = 0;
    virtual void geDoctor_KeyPress(int keyAscii) = 0;
    virtual void geDoctor_ListRequest(int row, int col) = 0;
    virtual void geDoctor_MouseUp(int button) = 0;
    virtual void ComputeRUVDoctorPF() = 0;
    // The RUV label (the out-patient window shows its amount beside it).
    virtual void setRuvLabel(const QString &text);
    // The claim number a child window is opened for.
    virtual QString childIdNum() const { return IDNum; }

    bool queryClose() final;
    void afterLoad() override;
    void resizeEvent(QResizeEvent *event) override;

    // ---- Building -----------------------------------------------------------------------

    // F1 prints parts 3 and 4, F2 saves, F3 cancels, F4 opens the slashing; once the buttons
    // exist.
    void mapCommandKeys();
    // The handlers of the controls both windows have.
    void bindCommonHandlers();
    // The same without the case-rate slots and the manual allocation, for a window that has
    // neither.
    void bindSharedHandlers();
    // The window's one scrolling page, which its layout fills.
    QWidget *scrollingPage();

    // ---- Loading ------------------------------------------------------------------------

    // The stored case rates' codes and multipliers, and both package lists refilled with
    // their texts at no case rate; the lists as read.
    std::array<QVector<CaseRatePackage>, 2> loadPackageLists(const QString &idNum);
    // Shows the case rate the claim names for `slot` ("NONE" for none).
    void showClaimCaseRate(int slot, const QString &idNum);
    // The member types into cmbType (the window chooses the claim's).
    void fillMemberTypes();
    // The case-type option of `letter` in `letters` ("OICD" or "ABCD"); nullptr for none.
    QRadioButton *caseOption(const QString &letter, const QString &letters) const;
    // Hosp Claim and Maximize as stored.
    void showSavedAnswers(const SavedComputation &saved);
    // The distribution takes the tentative print's place where the hospital distributes.
    void showDistributeOrTentative();
    // The doctors' grid over `columns` columns (the in-patient sixth is hidden) with the
    // claim's stored lines, unless `withLines` is false (the window loads them later).
    void setUpDoctorGrid(int columns, bool withLines = true);
    // The yearly 45-day limits; false when the clerk chose not to go on, and the window is
    // closed without the exit question.
    bool passesYearlyLimits(const QString &hospNum);
    // The benefits list, built on its first use; disabled until rows come where
    // `m_benefitsListEnabled` is false.
    ui::BoundGrid *benefitsGrid();
    // The earlier confinements' notices and list.
    void showBenefitsList(const db::ResultSet &rows, const QString &format,
                          const QVector<int> &widths);
    // An out-patient visit's notices: the benefits list when another visit of the patient
    // lies within 90 days of this one (`found`: the visit was read), and the notice of a
    // confinement in another hospital.
    void showVisitNotices(OpComputationDb &op, bool found, const QString &hospNum,
                          const QDate &admitted);
    // True when the bill allows computing without late submission; a bill closed earlier
    // is told.
    bool billAllowsComputation(const std::optional<BillingDates> &dates, bool byDay);
    // The automatic RVS of the claim into the labels, and the doctors' fees by it.
    bool LoadAutomaticRUV(const QString &id);
    // "Are you sure to delete RUV?": Yes empties the RUV, the RVS and the RUV's `amount`; the
    // fees stay until the next fee run.
    void removeRuv(QLabel *amount);
    // removeRuv on the RVS label's double click (`doubleClick`) or single left click.
    void removeRuvOnRvsClick(bool doubleClick, QLabel *amount);
    // An RVS code into its label as shown: a blank before the trimmed code, empty for none.
    void showRvsCode(const QString &code);
    // The RVS button writes the picked code after a blank as the picker returned it, untrimmed
    // (the fee-for-service out-patient window).
    bool m_rvsPickedAsReturned = false;

    // ---- Commands -----------------------------------------------------------------------

    // What both windows' saves read alike from the screen.
    void readCommonSaveValues(CaseRateSave &s) const;
    // No insurer share is below zero: the categories whose shares are (a credit line on the
    // bill makes their charges negative) are told, each with its charges, and false is given.
    // Before that, every sum the grid shows is within the amount columns' range: the first
    // that is not is told by name ("The total Actual HB comes to ..."), and false is given.
    bool sharesNotNegative();
    bool sumsFitColumns();
    // Each category of the computation grid whose insurer share is below zero, with its
    // charges and share ("Drugs: charges -5,000.00, insurer's share -5,000.00").
    QStringList negativeShares() const;
    // The window's notice of negative shares, refreshed whenever the grid changes.
    void showNegativeShares();
    // Saves through `write` under the status text; an endorsed claim is told and false
    // returned, a saved one closes without the question.
    template <typename Save, typename Write> bool storeComputation(Save &s, Write write)
    {
        setStatusText(QStringLiteral("Saving Benevant Computations..."));
        const SaveOutcome outcome = m_case.save(s, write);
        setStatusText(QString());
        if (outcome == SaveOutcome::Endorsed) {
            tell(kEndorsedMessage, QStringLiteral("MESSAGE"));
            return false;
        }
        m_exitConfirmed = true;
        setDirty(false);
        return true;
    }
    // Opens report `whatReport` with `totals` (the tentative form's from its dump) for the
    // claim shown as `shownId`.
    void openComputationReport(int whatReport, const ComputationDb::ReportTotals &totals,
                               const QString &shownId, int reportType = 0);
    // Opens a child window of the dispatch for the claim, then activates this window again.
    void openChild(const QString &window, const QString &idNum);
    // Opens report `whatReport` in the viewer for the claim with its totals (and the report
    // type where one is given), then activates this window again.
    void openClaimReport(int whatReport, const ComputationDb::ReportTotals &totals,
                         const QString &patientName, const QString &idNum, int reportType = 0);
    // The statement of charges (report 1) once `gather` prepared it, under the hourglass
    // where asked.
    void openChargesReport(const std::function<void()> &gather, bool hourglass);
    // The claim's items (report 66) for `idNum`, under a status text where asked.
    void openItemsReport(const QString &idNum, bool withStatus);
    // The case rate just picked into slot `index`: its package ID, hospital share and the
    // shares' sum.
    void showPickedCaseRate(int index, const QString &packageArg);
    // The commands after a pick, by client: QRV allocates by hand.
    void applyPickClientRule();
    // The package lists' position `position` chosen in slot `index`.
    void selectPackage(int index, int position);
    // The slashing flag of slot `index`'s case rate: slashing first, or save and print.
    void applySlashingFlag(int index);
    // What the manual allocation reads, the actual total from charge row `totalRow`.
    ManualAllocationInput manualAllocationInput(int totalRow) const;
    // The deduction dialog's request for the claim shown as `shownId` under `caseType`, the
    // first member type chosen when the dialog needs one.
    deductions::SlashingRequest slashingRequest(const QString &shownId, const QString &caseType);
    // Recompute: under a sign-in, and for a transmitted claim once the clerk agrees, the
    // deductions are applied again; success is told once committed, then the window closes
    // (with the exit question unless `withoutQuestion`).
    // `passesUser`: the deductions are reapplied with the user's employee code as well (the
    // case-rate out-patient window); the fee-for-service windows pass the admission alone.
    void recomputeClaim(const QString &shownId, bool withoutQuestion, bool passesUser);
    // The RVS picker: its choice into the labels and the doctors' fees.
    virtual void cmdRUV_Click();
    // Adds a doctor line after a filled last one.
    void addDoctorLine();
    // The specialization of the doctor in the code cell entered (`row`, `col`) in `label`,
    // `frame` shown; hidden for another cell or an empty code.
    void showDoctorSpecialization(QGroupBox *frame, QLabel *label, int row, int col);
    // A doctor's code, name and fees into line `row`; false when no doctor has `code`.
    bool fillDoctorFromMaster(int row, const QString &code);
    void clearDoctorLine(int row);
    void clearDoctorShares();
    // The role `tag` written into the chosen line unless `refusal` gives a message to tell.
    bool writeRole(
        const QString &tag,
        const std::function<QString(const QVector<DoctorLine> &, const QString &, int)> &refusal);
    // The credit memo box clicked (`checked`): true when the clerk confirmed a new memo.
    // Unticked, or refused (which unticks it), drops the memo; the load's tick for a saved
    // memo (`loading`) only ends the load's part.
    bool creditMemoConfirmed(bool checked, bool &loading);
    // The memo issued: no doctor's insurer share, no edit in progress, its number asked for.
    void finishCreditMemo();
    // The credit memo unticked: nothing kept, no number.
    void dropCreditMemo();
    bool confirmCreditMemo();
    // The credit memo's number is asked for.
    void askCreditMemoNumber();

    // The doctors' grid as the fee rules read it, and their insurer shares written back.
    QVector<DoctorLine> readDoctors() const;
    void writeDoctorShares(const QVector<DoctorLine> &lines);
    // The charge grid's cells of its rows and columns from 1, and back (changed cells only;
    // `quiet` without the grid's signals).
    template <typename Grid> Grid readGrid() const
    {
        Grid g;
        for (int r = 1; r <= Grid::Total; ++r)
            for (int c = 1; c <= Grid::LastCol; ++c)
                g.at(r, c) = computeCell(r, c);
        return g;
    }
    template <typename Grid> void writeGrid(const Grid &g, bool quiet)
    {
        const bool wasBlocked = quiet && blockComputeSignals(true);
        for (int r = 1; r <= Grid::Total; ++r)
            for (int c = 1; c <= Grid::LastCol; ++c)
                if (computeCell(r, c) != g.at(r, c))
                    setComputeCell(r, c, g.at(r, c));
        if (quiet)
            blockComputeSignals(wasBlocked);
    }
    // What both saves read of the screen, with the charge rows' bill, insurer and patient
    // amounts of `g`.
    template <typename Save, typename Grid>
    Save screenSave(const QString &idNum, const QString &hospNum, const Grid &g) const
    {
        Save s;
        s.idNum = idNum;
        s.hospNum = hospNum;
        readCommonSaveValues(s);
        for (size_t r = 0; r < s.actualHB.size(); ++r) {
            s.actualHB[r] = g.amount(int(r) + 1, Grid::ActualHB);
            s.claim[r] = g.amount(int(r) + 1, Grid::Benevant);
            s.patient[r] = g.amount(int(r) + 1, Grid::Patient);
        }
        return s;
    }
    // After the deductions, `recap` caps the charge rows by the chosen case's rates for the
    // member type of `memberId` on the date `reference` applies; nothing without a case or
    // rates.
    template <typename Grid>
    void recapCharges(void (*recap)(Grid &, const db::Money &, const db::Money &),
                      const QString &memberId, const QString &reference, bool quiet)
    {
        const QString letter = GetCase();
        if (letter.isEmpty() || !CaseRateController::loadRates(letter, memberId, reference))
            return;
        const app::clsNewRates &rates = app::clsNewRates::instance();
        Grid g = readGrid<Grid>();
        recap(g, rates.DrugRates(), rates.OtherRates());
        writeGrid(g, quiet);
    }
    bool blockComputeSignals(bool block);

    CaseRateController m_case;
    bool m_benefitsListEnabled = true;
    bool m_loading = false;
    bool m_exitConfirmed = false; // a save or a refusal closes without the question
};

} // namespace computation
