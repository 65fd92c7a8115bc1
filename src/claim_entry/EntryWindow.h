#pragma once

// "Benevant Data Entry": claim form 2 of one admission, the body the entry windows of the
// claim-form generations share (frmEntry, frmEntryACR). The window is built afresh for every
// admission; it loads the claim of CurrentIDNum when it opens (EntryWindow_load.cpp and the
// record/ helpers), and Save or Print hand the claim to the claim record service, which
// stores it and its satellites in one transaction (record/ClaimRecord.h,
// EntryWindow_save.cpp). What a generation has of its own is told by EntryGeneration: the
// case-rate window's codes, packages and confinement block, the standard window's filed box,
// benefit package and print frame.

#include "claim_entry/PageControl.h"
#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/DoctorRows.h"
#include "components/doctors/clsDoctorMaster.h"
#include "platform/ui/TaskWindow.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace claim_record {
struct ClaimInput;
struct ConfinementInput;
struct DiagnosisDetails;
struct Package;
struct Refusal;
enum class SaveMode;
enum class DoctorRole;
} // namespace claim_record

class QCheckBox;
namespace app::lookups {
struct DoctorFees;
}
class clsDoctorMaster;
namespace db {
class Connection;
}
class QBoxLayout;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class QSpinBox;

namespace ui {
class GridEntry;
}

// The claim-form generation a window serves.
enum class EntryGeneration {
    Standard, // on or after the claim-form date, before the case-rate date
    CaseRate, // on or after the case-rate date
    Oldest,   // before the claim-form date: the standard body without packages, refiled
              // mark, online check or cardiologists, its doctors three roles a block
    Direct    // a claim the member files directly (the standard form, fewer sections)
};

class EntryWindow : public ui::TaskWindow, public entry_pages::Pages
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
public:
    ~EntryWindow() override;

    EntryGeneration generation() const { return m_generation; }
    bool caseRates() const { return m_generation == EntryGeneration::CaseRate; }
    bool oldest() const { return m_generation == EntryGeneration::Oldest; }
    claim_record::DoctorGrid doctorGrid() const
    {
        return oldest() ? claim_record::DoctorGrid::ThreeRoles
                        : claim_record::DoctorGrid::WithCardiologists;
    }
    bool direct() const { return m_generation == EntryGeneration::Direct; }

    // The claim in work; kept program-wide in CurrentIDNum (the direct-filing window keeps
    // its own number and loads its claim when the number is set).
    QString IDNum() const;
    void setIDNum(const QString &idNum);

    // The mappers of the option groups.
    QString GetSex() const;
    QString GetRelationship() const;
    QString GetCondition() const;
    QString GetCase() const;
    bool GetPTB() const;

    // Loading (subsystem of the claim record).
    void LoadInfo(const QString &idNum);
    void DoctorsGrid_Init();
    void LoadDoctorInfo();
    QString GetCaseType();
    void GetPatientHistory();
    void SplitDiagnosisText(QString &text);
    void SplitDiagnosisWithCodes(QString &text);
    bool WithICDCode() const;
    void GetDiagnosisLaterality(const QString &idNum, const QString &diagId, int row);
    // Shows one line's stored details in the diagnosis grid.
    void showDiagnosisDetails(int row, const claim_record::DiagnosisDetails &d);
    void LoadConfinementInfo();
    void LoadCardiologistInfo();
    // A doctor of the admission's doctor list into a grid row: code, name and its fees of
    // `fees` (GetDoctorFees, read once for the grid).
    void fillListedDoctorRow(const QHash<QString, app::lookups::DoctorFees> &fees, int row,
                             const QString &docCode, const QString &docName);
    void GetICDRVSInfo();
    void GetRVSInfo(bool found);
    void LoadFirstCaseRates();
    void LoadSecondCaseRates();
    void LoadFirstCaseRate(const QString &code);
    void LoadSecondCaseRate(const QString &code);
    void ShowSavedCaseRates();
    // The packages saved with the computed claim (first, second), as read with its codes.
    void ShowSavedCaseRates(const std::optional<std::pair<QString, QString>> &saved);
    void LoadAdmBenevantType();
    void Medic_GetTransmittalCategory(const QString &idNum, const QString &memberType);

    // Storing: the claim as the controls hold it, for the claim record service
    // (EntryWindow_save.cpp). readConfinement gives the refusal of an amount box that
    // cannot be read, empty when all are read.
    claim_record::ClaimInput claimInput() const;
    QString readConfinement(claim_record::ConfinementInput &v);
    QString transmittalCategoryLetter() const;

    // The case-rate flag set by the split with codes.
    bool DiagnosisCodesFound = false;
    QString strPTB;
    // Set once Save or Print stored the claim (never by a store that failed).
    bool EntrySaved = false;
    // Set when the last open found a stored claim (for the window's own use and tests).
    bool StoredClaimFound = false;
    // Messages gathered while opening (more doctors than the grid has rows, ...), shown
    // once the window is up.
    QStringList LoadNotes;

    // The pages after the first are built on their first showing (stMed's tab of that
    // number); until then their controls' handles hold what the load writes into them.
    static constexpr int kDiagnosisPage = 1, kChargesPage = 2, kDoctorsPage = 3, kSpecialPage = 4;
    // Builds a page not yet built, sets it up as the opening does and fills it with what was
    // held for it; nothing for a page built already or one this window has not.
    void buildPage(int page) override;
    bool holdsValues() const override { return m_holding; }
    bool pageBuilt(int page) const { return page >= 0 && page < 5 && m_built[size_t(page)]; }

    // Controls. Named as the clerk's screen names them; tests find them by these names.
    QTabWidget *stMed = nullptr;
    std::array<QLineEdit *, 10> txtPatInfo{};
    QSpinBox *UpDownAge = nullptr;
    QDateEdit *dtpAdm = nullptr;
    QTimeEdit *dpAdmTime = nullptr;
    QDateEdit *dtpDcr = nullptr;
    QTimeEdit *dpDcrTime = nullptr;
    QGroupBox *fraDays = nullptr;
    QLabel *lblDays = nullptr;
    QLineEdit *txtDays = nullptr;
    QComboBox *cmbType = nullptr;
    QRadioButton *optPatMale = nullptr;
    QRadioButton *optPatFemale = nullptr;
    std::array<QRadioButton *, 4> optRel{};
    QGroupBox *fraCondition = nullptr;
    std::array<QRadioButton *, 2> optCondition{};
    std::array<QRadioButton *, 4> optCase{};
    QRadioButton *optPTBYes = nullptr;
    QRadioButton *optPTBNo = nullptr;
    QCheckBox *chkCashMeds = nullptr;
    QLineEdit *txtMemNumber = nullptr;
    std::array<QLineEdit *, 9> txtMember{};
    QLineEdit *txtEmplrNumber = nullptr;
    QDateEdit *dtpBday = nullptr;
    entry_pages::PageControl<QLineEdit> txtAdmDx{this, kDiagnosisPage};
    entry_pages::PageControl<QLineEdit> txtRVS{this, kDiagnosisPage};
    entry_pages::PageControl<QLineEdit> txtIllnessCode{this, kDiagnosisPage};
    entry_pages::PageControl<QLineEdit> txtICDFirst{this, kDiagnosisPage};
    entry_pages::PageControl<QLineEdit> txtICDSecond{this, kDiagnosisPage};
    entry_pages::PageControl<QLineEdit> txtICDFirstAddOn{this, kDiagnosisPage};
    entry_pages::PageControl<QLineEdit> txtICDSecondAddOn{this, kDiagnosisPage};
    entry_pages::PageControl<ui::GridEntry> geDx{this, kDiagnosisPage};
    entry_pages::PageControl<ui::GridEntry> geDx2{this, kDiagnosisPage};
    entry_pages::PageControl<ui::GridEntry> geCharges{this, kChargesPage};
    entry_pages::PageControl<ui::GridEntry> geDoctors{this, kDoctorsPage};
    std::array<entry_pages::PageControl<QComboBox>, 2> cmbPackage =
        entry_pages::pageControls<QComboBox, 2>(this, kSpecialPage);
    std::array<entry_pages::PageControl<QComboBox>, 2> cmbPackageID =
        entry_pages::pageControls<QComboBox, 2>(this, kSpecialPage);
    entry_pages::PageControl<QLineEdit> txtFooter{this, kChargesPage};
    QGroupBox *fraTrans = nullptr;
    std::array<QRadioButton *, 3> optOptions{};
    QLineEdit *txtMedCode = nullptr;
    QLineEdit *txtMedDescription = nullptr;
    QPushButton *cmdHelp = nullptr;
    QPushButton *cmdUpdateBenevant = nullptr;
    std::array<QRadioButton *, 2> optReferred{};
    QLineEdit *txtReferringHCI = nullptr;
    QLineEdit *txtReferringHCIAddress = nullptr;
    QLineEdit *txtReferralReason = nullptr;
    std::array<QRadioButton *, 6> optDisposition{};
    std::array<QRadioButton *, 2> optAccomodation{};
    std::array<entry_pages::PageControl<QCheckBox>, 8> chkProcedure =
        entry_pages::pageControls<QCheckBox, 8>(this, kSpecialPage);
    std::array<entry_pages::PageControl<QLineEdit>, 8> txtProcedures =
        entry_pages::pageControls<QLineEdit, 8>(this, kSpecialPage);
    entry_pages::PageControl<QLineEdit> txtZBenefit{this, kSpecialPage};
    std::array<entry_pages::PageControl<QRadioButton>, 2> optTBDots =
        entry_pages::pageControls<QRadioButton, 2>(this, kSpecialPage);
    std::array<entry_pages::PageControl<QDateEdit>, 5> dpABPackage =
        entry_pages::pageControls<QDateEdit, 5>(this, kSpecialPage);
    std::array<entry_pages::PageControl<QDateEdit>, 4> dpMCPPackage =
        entry_pages::pageControls<QDateEdit, 4>(this, kSpecialPage);
    std::array<entry_pages::PageControl<QCheckBox>, 9> chkEssentialNBCare =
        entry_pages::pageControls<QCheckBox, 9>(this, kSpecialPage);
    entry_pages::PageControl<QLineEdit> txtLaboratoryNumber{this, kSpecialPage};
    std::array<entry_pages::PageControl<QCheckBox>, 3> chkNewbornCP =
        entry_pages::pageControls<QCheckBox, 3>(this, kSpecialPage);
    entry_pages::PageControl<QLineEdit> txtFilterCardNo{this, kSpecialPage};
    entry_pages::PageControl<QLineEdit> txtCataract{this, kSpecialPage};
    std::array<entry_pages::PageControl<QCheckBox>, 3> optPaidBy =
        entry_pages::pageControls<QCheckBox, 3>(this, kChargesPage);
    std::array<entry_pages::PageControl<QCheckBox>, 3> optDocPaidBy =
        entry_pages::pageControls<QCheckBox, 3>(this, kDoctorsPage);
    entry_pages::PageControl<QLineEdit> txtTotalDrugs{this, kChargesPage};
    entry_pages::PageControl<QLineEdit> txtTotalLab{this, kChargesPage};
    entry_pages::PageControl<QCheckBox> chkRefiled{this, kChargesPage};
    entry_pages::PageControl<QPushButton> cmdICDSearch{this, kDiagnosisPage};
    entry_pages::PageControl<QPushButton> cmdMedDiag{this, kDiagnosisPage};
    entry_pages::PageControl<QPushButton> cmdOrder{this, kDoctorsPage};
    entry_pages::PageControl<QPushButton> cmdServicesEntry{this, kDoctorsPage};
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    // "E-Claims": the online member check; in tracking-number mode it stands in place of
    // Print until a check has brought the claim's tracking number.
    QPushButton *cmdChkMDR = nullptr;
    QPushButton *cmdCancel = nullptr;
    // The standard generation's own: the filed box, the status line, the charges report, the
    // command that shows the print frame and the frame's Cancel, the medical-records
    // procedures, the tracking-number label and the online check's wait frame.
    QCheckBox *chkFiled = nullptr;
    QLabel *lblStatus = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdPrintClaim = nullptr;
    QPushButton *Command3 = nullptr;
    entry_pages::PageControl<QPushButton> Command1{this, kDoctorsPage};
    QLabel *lblTrackingNumber = nullptr;
    QGroupBox *fraWait = nullptr;
    QGroupBox *fraCase = nullptr;
    // The oldest generation's member number caption, which names the member type
    // (frmOldEntry.cpp).
    QLabel *lblMember0 = nullptr;
    // Print options: paper, sheet, maternity, doctors and tracking number on the form, and
    // the pay texts (their frames shown for client ZVEO only, read for every client).
    QGroupBox *fraPrint = nullptr;
    std::array<QRadioButton *, 2> OptPrint{};
    std::array<QRadioButton *, 3> optHemo{};
    QCheckBox *chkMaternity = nullptr;
    QCheckBox *chkHideDoctor = nullptr;
    QCheckBox *chkprintTrackingNumberForm2 = nullptr;
    std::array<QGroupBox *, 2> ZVEO{};
    std::array<QRadioButton *, 2> optPS{};
    std::array<QRadioButton *, 2> optDC{};
    // The standard generation's pick lists: member, employer, the patient's and the member's
    // zip codes.
    QPushButton *cmdMemberList = nullptr;
    QPushButton *cmdEmployerList = nullptr;
    QPushButton *cmdFindZip = nullptr;
    QPushButton *cmdMemFindZip = nullptr;
    // Focus marks of the member and employer boxes and the tab strip (frmEntry_fields.cpp).
    bool ReturnToEmplrNumber = false;
    bool ReturnToEmployerName = false;
    bool SkipTabFocus = true;

protected:
    // Builds the window of a generation under its window name and opens CurrentIDNum.
    EntryWindow(EntryGeneration generation, const QString &windowName, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    // The standard generation's focus and key handling of its fields (frmEntry_fields.cpp).
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing with changes not saved asks first.
    bool queryClose() override;
    // The direct-filing window loads when its opener sets the number.
    virtual void idNumSet() {}
    // A page was just built and filled (a window's own changes to its controls).
    virtual void pageReady(int /*page*/) {}
    // Grid row of the n-th doctor (1..4) of a role in this window's doctors grid; 0 for a
    // role or rank the grid has no row for.
    int doctorGridRow(claim_record::DoctorRole role, int n) const;

    // The command row and the column under the patient frame, for a window's own commands.
    QBoxLayout *m_buttons = nullptr;
    QBoxLayout *m_leftColumn = nullptr;
    // Under the patient column, not scrolled: the frames a command shows.
    QBoxLayout *m_optionFrames = nullptr;

    const EntryGeneration m_generation;
    QString m_ownIDNum;

    // Page builders (EntryWindow_pages.cpp).
    QWidget *buildPatientFrame();
    QWidget *buildMemberPage();
    QWidget *buildDiagnosisPage();
    QWidget *buildChargesPage();
    QWidget *buildDoctorsPage();
    QWidget *buildSpecialPage();
    void connectHandlers();
    // The handlers of the controls of a page, connected when it is built.
    void connectPage(int page);
    // The rows each grid's set-up gives it.
    int diagnosisRows() const;
    int doctorRows() const;
    // The caption of a charges line (1-5).
    static QString chargeCaption(int row);
    void setUpDiagnosisGrid();
    void setUpChargesGrid();
    // The three grids set up for a load (those of pages not yet built when built).
    void setUpGrids();

    // Text boxes take the widths of the columns they are saved into (those built; under
    // `page` only, when given).
    void limitTextBoxes(db::Connection &c, QWidget *page = nullptr);
    // The load step.
    void Form_Load();
    void loadMemberFromForm1();

    // Commands.
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdMedDiag_Click();
    void cmdOrder_Click();
    void cmdUpdateBenevant_Click();
    void cmdHelp_Click();
    void cmdICDSearch_Click();
    void cmdServicesEntry_Click();
    void cmdChkMDR_Click();
    void SetTrackingNumberMode();
    QWidget *buildPrintOptions();
    // A page built when first shown comes last in the Tab order: the commands under the
    // pages are put after it again, so that Tab from the page reaches Save.
    void commandsAfterPage(QWidget *content);
    void txtMedCode_Enter();
    // Stores the window's claim and satellites through the claim record service; false
    // (and a message, shown after the rollback) when it was refused or failed, the window
    // then keeps what the clerk entered. Save checks the confinement days; Print stores
    // whatever the box holds.
    bool storeClaim(claim_record::SaveMode mode);
    // Tells a refusal and puts the focus on the refused field.
    void showRefusal(const claim_record::Refusal &r);

    // Handlers.
    void txtPatInfo5_Change();
    void txtMember3_Change();
    void optRel0_Click();
    void optRel0_Chosen();
    void txtDays_Change();
    void cmbType_Click();
    void optDisposition_Click();
    void chkProcedure_Click(int index);
    void geDx_EnterCell(int row, int col);
    void geDx_AfterEdit(int row, int col);
    void geCharges_AfterEdit(int row, int col);
    void cmbPackage_Click(int index);
    // The standard generation's commands and package (frmEntry's files).
    void buildStandardCommands(QBoxLayout *buttons);
    void loadStandardClaim();
    void LoadPackages();
    void SelectPackage(const QString &packageId);
    void chkFiled_Click();
    void cmdPrintClaim_Click();
    void Command3_Click();
    void cmdCharges_Click();
    void Command1_Click();
    // The print frame stands over the commands that show it while it is open.
    void showPrintFrame(bool shown);
    // The oldest generation's pick lists and member-type caption (frmOldEntry.cpp).
    void connectOldestLookups();
    void oldestMemberType_Click();
    // The standard generation's grid editing (frmEntry_grids.cpp).
    bool recomputesPatientShares() const;
    void geCharges_TotalsChanged();
    // Fills code and name of a row from the doctor master; false (row untouched) for a code
    // the master does not know.
    bool fillDoctorFromMaster(int row, QString code);
    QString chooseDoctor(const QString &filter);
    void clearDoctorRow(int row);
    void geDoctors_ListRequest(int row, int col);
    void geDoctors_KeyPress(int key);
    void geDoctors_AfterEdit(int row, int col);
    void geDx_KeyPress(int key);
    // The standard generation's member and employer look-ups (frmEntry_fields.cpp).
    void txtMemNumber_Validate();
    void txtEmplrNumber_Enter();
    // The rest of the standard generation's fields as the clerk types and picks.
    void connectStandardFields();
    void memberFill();
    void cmdMemberList_Click();
    void cmdEmployerList_Click();
    void cmdFindZip_Click();
    void cmdMemFindZip_Click();
    void txtPatInfo5_Enter();
    void txtMember3_Enter();
    void UpDownAge_Click(bool up);
    void stMed_Click();
    void stMed_Focus();
    void optRel_Click();
    // The chosen zip code of a pick list, empty when none was chosen.
    QString chooseZipCode(const QString &filter);
    // The place of a zip code the zip-code component knows, else nothing.
    std::optional<QString> zipLocation(const QString &zipCode) const;
    // Shows the transmittal category frame for a member type, captioned by it.
    void captionTransmittalCategory(const QString &memberType);

    void SetDatePickersEnabled(bool outPatient);
    void SetConfinementDays();
    void SetChargesTotalLabel();
    void LoadStoredPatientInfo(bool outPatient);
    void LoadStoredCharges();
    void LoadComputedCharges();
    void LoadStoredDoctors();
    void LoadNewPatientInfo(bool outPatient);
    void LoadListedDoctors(bool outPatient, bool fromOrder);
    void loadMemberBoxes(bool found, bool outPatientNew, bool newClaim);
    // Chooses the member type of its number (from 1); one the list lacks chooses none and is
    // kept for the save.
    void showMemberType(int type);
    int m_keptMemberType = 0;
    // Stored diagnosis lines the grid does not show, by line number, saved again as stored.
    QHash<int, claim_record::DiagnosisInput> m_keptDiagnoses;
    void setDischargePickers(const QDateTime &date, const QDateTime &time);
    // An out-patient visit's discharge pickers from its record's start and end.
    void setVisitEnd(const QDateTime &began, const QDateTime &ended);

    void finishSplit(int n, bool endsWithSeparator);

    // The screen (EntryWindow_screen.cpp): a page or column that scrolls, the focus that
    // scrolls to its control, the opening size, and the changes that make the window dirty.
    QWidget *scrolling(QWidget *content, bool horizontal);
    void app_FocusChanged(QWidget *old, QWidget *now);
    void fitToScreen();
    // Keeps a page's natural size for the windows opened later, and widens this one for it.
    void notePageSize(int page, QWidget *content);
    QSize m_openedAt; // the size fitToScreen gave the window
    void watchForChanges();
    QList<QWidget *> m_scrolled; // the patient column first, then the pages

    // An area of stMed whose page is built on its first showing.
    QWidget *laterPage();
    // Set while the window loads: writes to a page not yet built are held.
    bool m_holding = false;
    std::array<bool, 5> m_built{true, false, false, false, false};
    // Set once the change marks are connected: a page built later connects its own.
    bool m_watching = false;

    bool m_shownNotes = false;
    // The active case-rate packages, read once for both pairs of combos and their codes.
    const QVector<claim_record::Package> &activePackages();
    std::shared_ptr<const QVector<claim_record::Package>> m_packages;
    bool m_splitMovesRow = false;
};
