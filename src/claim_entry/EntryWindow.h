#pragma once

// "Benevant Data Entry": claim form 2 of one admission, the body the four entry windows share
// (frmEntryACR, frmEntry, frmOldEntry, frmDirect). The window is built afresh for every
// admission; it loads the claim of CurrentIDNum when it opens (EntryWindow_load.cpp and the
// record/ helpers), and Save or Print hand the claim to the claim record service, which
// stores it and its satellites in one transaction (record/ClaimRecord.h,
// EntryWindow_save.cpp).
//
// The body tests no generation. A window declares what it has as values, its Layout (grid
// rows, doctor-row map, the sections and frames it has, captions), given to the base
// constructor; and what it does of its own as the protected virtual hooks below (builders,
// the load's steps, grid events, sign-in, what the save writes, Print). A hook's default is
// what the windows do alike, or nothing; a rule several windows share is a base function
// their overrides call. Each window's constructor calls openClaim() first, so that the hooks
// that run while the window builds and loads are its own.

#include "claim_entry/EntryWindowPages.h"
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
class QVBoxLayout;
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

class EntryWindow : public ui::TaskWindow, public entry_pages::Pages
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
    // The pages build their controls by the window's layout and hooks.
    friend class entry_pages::PatientFrame;
    friend class entry_pages::MemberPage;
    friend class entry_pages::DiagnosisPage;
    friend class entry_pages::ChargesPage;
    friend class entry_pages::DoctorsPage;
    friend class entry_pages::SpecialPage;

public:
    ~EntryWindow() override;

    // How a window's doctors grid places the doctors of a role, row by row.
    enum class DoctorRowMap {
        FourRoles,  // 16 rows: physician, surgeon, cardiologist, anesthesiologist a block
        ThreeRoles, // three roles a block; rows 13-15 the fifths of a role
        TenRows     // ten rows of physicians, surgeons and anesthesiologists, no cardiologists
    };
    // How the stored PTB answer of a computed claim without a stored claim reads.
    enum class PtbAnswer {
        YesIfY,    // "Y" is Yes, anything else No
        YesIfN,    // "N" is Yes, anything else No
        YesUnlessN // "N" is No, anything else Yes
    };

    // What a window has and shows, as values: each window class gives its own to the base.
    struct Layout
    {
        const char *windowName;
        // The claim's number is the window's own (set by its opener), not CurrentIDNum; the
        // window loads when it is set, and stores and prints by its own commands.
        bool ownNumber;
        // Diagnosis grid: rows with the header, lines numbered at opening, the most
        // characters of a line; whether a stored claim with more lines grows it.
        int diagnosisRows;
        int numberedDiagnoses;
        int diagnosisLength;
        bool diagnosisGridGrows;
        // An out-patient visit's stored lines the grid shows (the rest kept as stored);
        // 0 shows every line.
        int outPatientLinesShown;
        // The records' diagnoses go under an in-patient's stored lines (where the client's
        // rule asks for them).
        bool historyUnderStoredLines;
        // The records' code of a row without a diagnosis joins the row above (the client's
        // rule permitting).
        bool joinsRecordCodes;
        // The typed ICD codes are looked up in the ICD-10 table before the save.
        bool diagnosisCodeLookup;
        // Doctors grid: rows with the header, the row map, how the record reads the lines.
        int doctorRows;
        DoctorRowMap doctorMap;
        claim_record::DoctorGrid storedDoctorGrid;
        bool cardiologists;
        // An in-patient's fifth doctor of a role shows in the map's unlabelled rows.
        bool fifthDoctorShown;
        // Room and board is the clerk's to enter also on an admission number.
        bool roomBoardOpen;
        // "Benefit Package" for the total row where the client labels it.
        bool totalLabelsPackage;
        // Sections and frames.
        bool specialPage;            // "&5. Special Consideration"
        bool benefitPackage;         // the case-type package in the command row
        bool standardCommands;       // status line, charges report, "&Print Form 2" and its frame
        bool refiledBox;             // "Tag Refiled" above the pages ...
        bool refiledShown;           // ... and shown
        bool filedBox;               // "Already Filed"
        bool filedByStore;           // no filed box of the clerk's: storing files the claim
        bool onlineCheck;            // "E-Claims" in the command row
        bool trackingNumbers;        // the online check's tracking number (mode and print mark)
        bool trackingLabel;          // the tracking-number label of the member page
        bool printInCommandRow;      // "&Print" beside Save, its options always shown
        bool oneSheetForm;           // one sheet, doctors always printed, no tracking number
        bool pickLists;              // member, employer and zip lists; the fields' own keys
        bool zipFillsPlace;          // a typed zip code writes its place at once
        bool daysDigitsOnly;         // the days box takes digits and one full stop
        bool optionsTwoByTwo;        // the patient's option frames two by two
        bool packageChoosesCase;     // past the benefits date a package other than 1 locks the case
        bool chargeWorkTables;       // the opening fills the user's charge work tables
        bool keepsUnknownMemberType; // a member type the list lacks is kept, none chosen
        bool admittingTypeFrame;     // "Update Admitting Benevant Type" shown
        // A hemodialysis patient's records open with the ESRD diagnosis.
        bool hemodialysisDiagnosis = true;
        // A claim not stored is looked for among the admissions, then the visits, whatever
        // its number's shape (else its shape says which).
        bool recordsInTurn = false;
        // The pay frames stand on the patient column and the member page, not in the print
        // frame; no note tells why Print waits for the online check.
        bool payFramesOnPages = false;
        // Opening a claim the records do not know keeps the number it was opened for.
        bool newClaimKeepsNumber;
        PtbAnswer ptbAnswer;
        // Storing.
        bool daysRequired;      // the days must be given
        bool ageAsTyped;        // the age is stored as typed
        bool storesPatientDays; // the days are kept on the claim where the hospital edits them
        bool packageAndRefiled; // the package and the refiled mark are stored
        // After picking a member, the focus goes back to the employer number.
        bool memberPickReturnsToEmployer;
        // Captions and names.
        const char *daysFrame;
        const char *daysLabel;
        const char *caseCaption;
        const char *firstRelationship;
        const char *memberCaption;
        const char *memberCaptionName; // the member caption's own name, when it has one
        const char *icdSearchCaption;
        const char *servicesCaption;
        const char *closeCaption;
        const char *onlineCheckCaption;
        // An ICD pick keeps the search's title when the code has no stored description, and
        // stays on its row.
        bool icdPickKeepsTitle;
        // Asked on closing until the claim is stored; none: asked only with changes.
        const char *quitQuestion;
        // The text of a charges total.
        QString (*totalText)(db::Money);
        // Choosing the first relationship also gives the member, when he has none yet, the
        // patient's birth date.
        bool firstRelationshipGivesBirthDate = true;
        bool onlineCheckStoresEmptyAnswer = false; // the check takes the answer as it comes
    };

    const Layout &entryLayout() const { return m_layout; }
    claim_record::DoctorGrid doctorGrid() const { return m_layout.storedDoctorGrid; }

    // The claim in work; kept program-wide in CurrentIDNum (the direct-filing window keeps
    // its own number and loads its claim when the number is set).
    QString IDNum() const;
    void setIDNum(const QString &idNum);

    // Loading (subsystem of the claim record).
    void LoadInfo(const QString &idNum);
    void LoadDoctorInfo();
    QString GetCaseType();

    // Storing: the claim as the controls hold it, for the claim record service
    // (EntryWindow_save.cpp).
    claim_record::ClaimInput claimInput() const;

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
    static constexpr int kDiagnosisPage = entry_pages::kDiagnosisPage,
                         kChargesPage = entry_pages::kChargesPage,
                         kDoctorsPage = entry_pages::kDoctorsPage,
                         kSpecialPage = entry_pages::kSpecialPage;
    // Builds a page not yet built, sets it up as the opening does and fills it with what was
    // held for it; nothing for a page built already or one this window has not.
    void buildPage(int page) override;
    bool holdsValues() const override { return m_holding; }
    bool pageBuilt(int page) const { return page >= 0 && page < 5 && m_built[size_t(page)]; }

    // The patient frame and the pages, each owning its controls.
    entry_pages::PatientFrame patientFrame;
    entry_pages::MemberPage member;
    entry_pages::DiagnosisPage diagnosis{this};
    entry_pages::ChargesPage charges{this};
    entry_pages::DoctorsPage doctors{this, this};
    entry_pages::SpecialPage special{this};

    // The window's own controls. Named as the clerk's screen names them; tests find them by
    // these names.
    QTabWidget *stMed = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdPrint = nullptr;
    // "E-Claims": the online member check; in tracking-number mode it stands in place of
    // Print until a check has brought the claim's tracking number.
    QPushButton *cmdChkMDR = nullptr;
    QPushButton *cmdCancel = nullptr;
    // The standard body's own: the filed box, the status line, the charges report, the
    // command that shows the print frame and the frame's Cancel, and the online check's wait
    // frame.
    QLabel *lblStatus = nullptr;
    QPushButton *cmdCharges = nullptr;
    QPushButton *cmdPrintClaim = nullptr;
    QPushButton *Command3 = nullptr;
    QGroupBox *fraWait = nullptr;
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
    // Focus marks of the member and employer boxes and the tab strip (EntryWindow_fields.cpp).
    bool ReturnToEmplrNumber = false;
    bool ReturnToEmployerName = false;
    bool SkipTabFocus = true;

protected:
    explicit EntryWindow(const Layout &layout, QWidget *parent);
    // Builds the window and opens the claim (CurrentIDNum; a window of its own number waits
    // for it). Each window's constructor calls it first, so that the hooks are its own.
    void openClaim();

    // ---- Hooks: what a window does of its own ---------------------------------------------
    // Building: the member page's confinement frames, the diagnosis page's codes, the
    // charges page under its grid, the doctors page's commands, the special page, the
    // diagnosis grid's set-up. The defaults build what the windows without case rates have.
    virtual void buildConfinementFrames(QWidget * /*page*/, QBoxLayout * /*column*/) {}
    virtual void buildDiagnosisCodes(QWidget *page, QVBoxLayout *lay)
    {
        diagnosis.buildCodes(page, lay);
    }
    virtual void buildChargesExtras(QWidget *page, QVBoxLayout *lay)
    {
        charges.buildFooter(page, lay);
    }
    virtual void buildDoctorsCommands(QWidget *page, QVBoxLayout *lay)
    {
        doctors.buildCommands(m_layout.servicesCaption, page, lay);
    }
    virtual QWidget *buildSpecialPage() { return nullptr; }
    virtual void setUpDiagnosisGrid() { diagnosis.setUpGrid(*this); }
    // The window's own commands in the command row, and its own handlers.
    virtual void buildOwnCommands(QBoxLayout * /*buttons*/) {}
    virtual void connectOwnHandlers() {}
    // The handlers of a window's own controls of a page just built.
    virtual void connectOwnPage(int /*page*/) {}
    // The window's controls as they open (before the load).
    virtual void setUpOwnControls() {}

    // Opening: what comes before the claim's load (packages, case rates), the stored claim,
    // the admission's records, the date pickers' enabling, what comes after the patient
    // (the member of form 1), and the window's part after the shared load (filed marks,
    // confinement).
    virtual void loadPackages() {}
    virtual void loadStoredClaim(bool outPatient);
    virtual void loadFromRecords(bool outPatient);
    virtual void enableDatePickers(bool outPatient)
    {
        patientFrame.SetDatePickersEnabled(outPatient);
    }
    virtual void loadOwnMember() {}
    virtual void loadOwnPart() {}
    // The filed box as the opening shows it (the windows of the standard body's part).
    virtual void showFiledBox();
    // The grid row of a doctor of the admission's doctor list (its type code, the count of
    // its role so far); none leaves it out. Whether a row is a physician's first row.
    virtual std::optional<int> listedDoctorRow(const QString &docType, bool outPatient,
                                               int counter) const;
    virtual claim_record::DoctorRole listedDoctorRole(const QString &docType,
                                                      bool outPatient) const;
    virtual bool isPhysicianRow(int row) const;

    // An out-patient visit's member found in the records also gives the employer number.
    virtual bool visitMemberGivesEmployerNumber() const { return false; }
    // ... or gives the member's last name and address and the employer's name and address
    // only (no member number, first or middle name or birth date).
    virtual bool visitMemberGivesNameAndAddressOnly() const { return false; }

    // Grid events: a key and an edit in the diagnosis grid (a typed ICD code), the charges'
    // totals changed and an edit of a charge, the doctors grid's list, key (Enter in a fee
    // column) and edit.
    virtual void diagnosisKeyPress(int /*key*/) {}
    virtual void diagnosisEdited(int row, int col) { diagnosis.geDx_AfterEdit(row, col); }
    virtual void chargesTotalsChanged() {}
    virtual void chargesEdited(int /*row*/, int /*col*/) {}
    virtual void doctorsListRequest(int /*row*/, int /*col*/) {}
    virtual void doctorsKeyPress(int /*key*/) {}
    virtual void doctorsEdited(int /*row*/, int /*col*/) {}
    // "&Medical Records Diagnosis": the records' diagnoses into the grid.
    virtual void takeRecordsDiagnoses() { diagnosis.takeRecordsDiagnoses(*this); }
    // The member type chosen.
    virtual void memberTypeChosen() {}
    // Enter in the admitting member type's code.
    virtual void admittingTypeEnter() { member.txtMedCode_Enter(*this); }
    // The supervisor sign-in of "Update" of the admitting member type.
    virtual bool admittingTypeSignIn();

    // Storing: the supervisor sign-in of Save and Print; the window's own part of the
    // claim's input; what the store adds for its mode (false: not stored, the clerk told).
    virtual bool signIn(const QString &remark);
    virtual void fillOwnInput(claim_record::ClaimInput & /*in*/) const {}
    virtual bool prepareStore(claim_record::ClaimInput & /*in*/, claim_record::SaveMode /*mode*/)
    {
        return true;
    }
    // A store that failed on the server, told (the window keeps what the clerk entered).
    virtual void tellStoreFailure(const QString &text, claim_record::SaveMode /*mode*/)
    {
        tell(text, QStringLiteral("Error"), ui::Icon::Critical);
    }
    // Print: the whole command; the number it prints under (the claim in work unless the
    // window takes it from its number box); the choices kept for the next.
    virtual void printClaim() {}
    virtual void takePrintNumber() {}
    virtual void keepPrintChoices();

    // ---- Shared steps the hooks' overrides call -------------------------------------------
    // The case-rate input of the windows that keep one (footer, package, refiled mark).
    // trimCodes: the illness code and RVS are stored with their blanks trimmed.
    void fillCaseRateInput(claim_record::ClaimInput &in, bool trimCodes = false) const;
    // The print log and XPB's quality step of the standard body's store.
    void addPrintLogAndQuality(claim_record::ClaimInput &in, claim_record::SaveMode mode) const;
    // Print's steps: store for print (false: not printed), the form opened.
    bool storeForPrint();
    void openClaimForm();
    // XPB's question whether the printed claim leaves its list of unprinted claims.
    void askUnprintedList();
    // The standard body's filed marks, status and days check at the end of the opening.
    void loadFiledMarks();
    // The print frame's Print: stored, XPB's question, the form, the frame closed.
    void printFromFrame();
    // The standard body's field focus and keys (EntryWindow_fields.cpp).
    bool standardFieldsFilter(QObject *watched, QEvent *event);
    // The button Print stands for until a tracking number is given.
    QPushButton *printButton() const;

    void showEvent(QShowEvent *event) override;
    // The standard body's focus and key handling of its fields (EntryWindow_fields.cpp).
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

    const Layout m_layout;
    QString m_ownIDNum;

    // Building and connecting the window (EntryWindow.cpp, EntryWindow_pages.cpp).
    void connectHandlers();
    // The handlers of the controls of a page, connected when it is built.
    void connectPage(int page);
    // The rows each grid's set-up gives it.
    int diagnosisRows() const;
    int doctorRows() const;
    // The three grids set up for a load (those of pages not yet built when built).
    void setUpGrids();

    // Text boxes take the widths of the columns they are saved into (those built; under
    // `page` only, when given).
    void limitTextBoxes(db::Connection &c, QWidget *page = nullptr);
    // The load step.
    void Form_Load();

    // Commands.
    void cmdSave_Click();
    void cmdPrint_Click();
    void cmdCancel_Click();
    void cmdChkMDR_Click();
    void SetTrackingNumberMode();
    QWidget *buildPrintOptions();
    // A page built when first shown comes last in the Tab order: the commands under the
    // pages are put after it again, so that Tab from the page reaches Save.
    void commandsAfterPage(QWidget *content);
    // Stores the window's claim and satellites through the claim record service; false
    // (and a message, shown after the rollback) when it was refused or failed, the window
    // then keeps what the clerk entered. Save checks the confinement days; Print stores
    // whatever the box holds.
    bool storeClaim(claim_record::SaveMode mode);
    // Tells a refusal and puts the focus on the refused field.
    void showRefusal(const claim_record::Refusal &r);
    // The claim record service's save of `input`, with the program's ICD-10 search.
    static claim_record::SaveResult saveRecord(const claim_record::ClaimInput &input,
                                               claim_record::SaveMode mode);
    // Tells a refused or failed save (false), or the notes of one that was stored (true).
    bool tellSaveResult(const claim_record::SaveResult &result, claim_record::SaveMode mode);

    void cmbType_Click();
    // The standard body's commands (status, charges report, print frame) and, where the
    // window has it, its case-type package.
    void buildStandardCommands(QBoxLayout *buttons);
    void chkFiled_Click();
    void cmdPrintClaim_Click();
    void Command3_Click();
    void cmdCharges_Click();
    // The print frame stands over the commands that show it while it is open.
    void showPrintFrame(bool shown);
    // The rest of the standard body's fields as the clerk types and picks.
    void connectStandardFields();
    void stMed_Click();
    void stMed_Focus();
    void optRel_Click();
    // The chosen zip code of a pick list, empty when none was chosen.
    QString chooseZipCode(const QString &filter);
    // The place of a zip code the zip-code component knows, else nothing.
    std::optional<QString> zipLocation(const QString &zipCode) const;

    int m_keptMemberType = 0;
    // Stored diagnosis lines the grid does not show, by line number, saved again as stored.
    QHash<int, claim_record::DiagnosisInput> m_keptDiagnoses;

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
};
