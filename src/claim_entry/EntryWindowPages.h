#pragma once

// The five pages of an entry window, each owning its controls: the member page (built with
// the window) and the diagnosis, charges, doctors and special pages, built on their first
// showing (PageControl.h). The window composes them; a control keeps its screen name.

#include "claim_entry/PageControl.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <array>

class EntryWindow;
class clsComputation;
class clsHospitalCharges;
class QCheckBox;
class QWidget;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QSpinBox;
class QVBoxLayout;

namespace ui {
class GridEntry;
}
namespace db {
class Connection;
}
namespace app::lookups {
struct DoctorFees;
}
namespace claim_record {
struct ClaimInput;
struct DiagnosisDetails;
struct DiagnosisInput;
struct MemberInput;
struct PatientInput;
struct Package;
} // namespace claim_record

namespace entry_pages {

// stMed's tabs, in order.
inline constexpr int kMemberPage = 0, kDiagnosisPage = 1, kChargesPage = 2, kDoctorsPage = 3,
                     kSpecialPage = 4;

// "Patient Information", beside the pages: the patient, the admission's moments and days, the
// member type, the option frames and (the standard body's) filed mark.
class PatientFrame
{
public:
    // Builds the frame's controls for the window, as its layout asks.
    QWidget *build(EntryWindow &w);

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
    QCheckBox *chkFiled = nullptr;
    QGroupBox *fraCase = nullptr;
    // The standard body's pick list of the patient's zip code.
    QPushButton *cmdFindZip = nullptr;

    // The mappers of the option groups.
    QString GetSex() const;
    QString GetRelationship() const;
    QString GetCondition() const;
    QString GetCase() const;
    bool GetPTB() const;
    void txtDays_Change();

    // Handlers.
    void txtPatInfo5_Change(EntryWindow &w);

    void UpDownAge_Click(bool up);

    void cmdFindZip_Click(EntryWindow &w);
    void txtPatInfo5_Enter(EntryWindow &w);

    void setDischargePickers(const QDateTime &date, const QDateTime &time);
    // An out-patient visit's discharge pickers from its record's start and end.
    void setVisitEnd(const QDateTime &began, const QDateTime &ended);
    void SetDatePickersEnabled(bool outPatient);
    // The member-type box lists the program's member types, the first one chosen.
    void loadMemberTypes();

    void SetConfinementDays(EntryWindow &w);

    // The patient's part of the claim's input: the boxes, the options' letters, the moments
    // and the days as typed.
    void fillInput(claim_record::PatientInput &p) const;
};

// "&1. Member": the member, the employer, the transmittal category, the admitting member
// type and (the case-rate window's) confinement frames.
class MemberPage
{
public:
    // Builds the page's controls for the window, as its layout asks.
    QWidget *build(EntryWindow &w);

    QLineEdit *txtMemNumber = nullptr;
    std::array<QLineEdit *, 9> txtMember{};
    QLineEdit *txtEmplrNumber = nullptr;
    QDateEdit *dtpBday = nullptr;
    // The member number's caption.
    QLabel *memberCaption = nullptr;
    QLabel *lblTrackingNumber = nullptr;
    // The standard body's pick lists beside their boxes.
    QPushButton *cmdMemberList = nullptr;
    QPushButton *cmdEmployerList = nullptr;
    QPushButton *cmdMemFindZip = nullptr;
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

    // The member's part of the claim's input (all but the member type).
    void fillInput(claim_record::MemberInput &m) const;

    // The member boxes from the member just loaded (`found`), else emptied (a new claim's
    // only the names, addresses and employer).
    void loadMemberBoxes(EntryWindow &w, bool found, bool outPatientNew, bool newClaim);

    // Shows the transmittal category frame for a member type, captioned by it.
    void captionTransmittalCategory(EntryWindow &w, const QString &memberType);

    void memberFill(EntryWindow &w);
    // The standard body's member and employer look-ups.
    void txtMemNumber_Validate(EntryWindow &w);
    void cmdMemberList_Click(EntryWindow &w);
    void txtEmplrNumber_Enter(EntryWindow &w);
    void cmdEmployerList_Click(EntryWindow &w);
    void cmdMemFindZip_Click(EntryWindow &w);
    void txtMember3_Enter(EntryWindow &w);

    void txtMember3_Change(EntryWindow &w);
    // The transmittal category frame captioned by the chosen member type.
    void captionTransmittalFrame(EntryWindow &w);

    void LoadStoredPatientInfo(EntryWindow &w, bool outPatient);
    void LoadNewPatientInfo(EntryWindow &w, bool outPatient);
    // Chooses the member type of its number (from 1); one the list lacks chooses none and is
    // kept for the save.
    void showMemberType(EntryWindow &w, int type);

    // "Self": the member's empty boxes take the patient's (names, address); the first
    // relationship chosen may also give an unset birth date the patient's.
    void optRel0_Click(EntryWindow &w);
    void optRel0_Chosen(EntryWindow &w);
    void LoadAdmBenevantType(EntryWindow &w);
    void Medic_GetTransmittalCategory(EntryWindow &w, const QString &idNum,
                                      const QString &memberType);
    QString transmittalCategoryLetter(const EntryWindow &w) const;

    void cmdUpdateBenevant_Click(EntryWindow &w);
    void txtMedCode_Enter(EntryWindow &w);

    void cmdHelp_Click(EntryWindow &w);
    // The standard body's member and employer fields: their look-ups, lists and keys.
    void connectStandardFields(EntryWindow &w);
    // The page's text boxes take the widths of the columns they are saved into (those
    // under `page` only, when given); a box saved into two columns takes the narrower.
    void limitTextBoxes(db::Connection &c, QWidget *page) const;
};

// A page built on its first showing: its controls are built through the window's pages.
class DeferredPage
{
public:
    explicit DeferredPage(Pages *owner)
        : m_owner(owner)
    {}

protected:
    Pages *m_owner;
};

// "&2. Diagnosis": admission diagnosis, the diagnosis grid and the codes.
class DiagnosisPage : public DeferredPage
{
public:
    using DeferredPage::DeferredPage;
    QWidget *build(EntryWindow &w);
    // Puts what the load held into the controls just built.
    void replay();

    PageControl<QLineEdit> txtAdmDx{m_owner, kDiagnosisPage};
    PageControl<QLineEdit> txtRVS{m_owner, kDiagnosisPage};
    PageControl<QLineEdit> txtIllnessCode{m_owner, kDiagnosisPage};
    PageControl<QLineEdit> txtICDFirst{m_owner, kDiagnosisPage};
    PageControl<QLineEdit> txtICDSecond{m_owner, kDiagnosisPage};
    PageControl<QLineEdit> txtICDFirstAddOn{m_owner, kDiagnosisPage};
    PageControl<QLineEdit> txtICDSecondAddOn{m_owner, kDiagnosisPage};
    PageControl<ui::GridEntry> geDx{m_owner, kDiagnosisPage};
    PageControl<ui::GridEntry> geDx2{m_owner, kDiagnosisPage};
    PageControl<QPushButton> cmdICDSearch{m_owner, kDiagnosisPage};
    PageControl<QPushButton> cmdMedDiag{m_owner, kDiagnosisPage};

    // The case-rate flag set by the split with codes.
    bool codesFound = false;
    // Set while a split moves the current row: a moved row marks no laterality cell.
    bool splitMovesRow = false;

    // Shows one line's stored details in the diagnosis grid.
    void showDiagnosisDetails(int row, const claim_record::DiagnosisDetails &d);
    // Some line of the grid has an ICD code.
    bool WithICDCode() const;

    // Enter on a code of a row without a diagnosis: the code's ICD-10 title fills the row.
    void geDx_KeyPress(int key);

    // A records text of ";"-separated diagnoses into the grid, a piece a row (with codes:
    // the code in brackets into the code column); the text is emptied.
    void SplitDiagnosisText(QString &text);
    void SplitDiagnosisWithCodes(QString &text);
    void finishSplit(int n, bool endsWithSeparator);

    // The diagnosis lines of the claim's input; a line the grid does not show is `kept` as
    // stored.
    void fillInput(claim_record::ClaimInput &in,
                   const QHash<int, claim_record::DiagnosisInput> &kept) const;

    void GetDiagnosisLaterality(const QString &idNum, const QString &diagId, int row);
    void GetPatientHistory(EntryWindow &w);
    void GetRVSInfo(EntryWindow &w, bool found);

    void cmdICDSearch_Click(EntryWindow &w);

    void geDx_EnterCell(int row, int col);
    void geDx_AfterEdit(int row, int col);
    // "&Medical Records Diagnosis": the records' diagnoses and codes into the grid.
    void takeRecordsDiagnoses(EntryWindow &w);
    // The standard codes under the grid (illness code and RVS); the grid's columns and rows.
    void buildCodes(QWidget *page, QVBoxLayout *lay);
    void setUpGrid(const EntryWindow &w);
    // The page's handlers, connected when it is built.
    void connect(EntryWindow &w);
    // The page's text boxes take the widths of the columns they are saved into (those
    // under `page` only, when given); a box saved into two columns takes the narrower.
    void limitTextBoxes(db::Connection &c, QWidget *page) const;
};

// "&3. Charges": the charges grid, its totals, paid-by marks, footer and refiled mark.
class ChargesPage : public DeferredPage
{
public:
    using DeferredPage::DeferredPage;
    QWidget *build(EntryWindow &w);
    // Puts what the load held into the controls just built.
    void replay();

    PageControl<ui::GridEntry> geCharges{m_owner, kChargesPage};
    PageControl<QLineEdit> txtFooter{m_owner, kChargesPage};
    std::array<PageControl<QCheckBox>, 3> optPaidBy =
        pageControls<QCheckBox, 3>(m_owner, kChargesPage);
    PageControl<QLineEdit> txtTotalDrugs{m_owner, kChargesPage};
    PageControl<QLineEdit> txtTotalLab{m_owner, kChargesPage};
    PageControl<QCheckBox> chkRefiled{m_owner, kChargesPage};

    // The caption of a charges line (1-5).
    static QString chargeCaption(int row);

    // The grid's columns, captions and locked rows for the window's claim.
    void setUpChargesGrid(EntryWindow &w);
    // The total row's caption, the stored claim's charges, a computed claim's charges.
    void SetChargesTotalLabel(EntryWindow &w);
    void LoadStoredCharges(EntryWindow &w);
    void LoadComputedCharges(EntryWindow &w);
    // A computation's four lines (no outside line) into the grid: the stored claim's when it
    // has no charges of its own, and a claim computed but not yet stored.
    void showComputedCharges(const clsComputation &k);
    // A claim's stored five lines into the grid.
    void showStoredCharges(const clsHospitalCharges &h);

    // The charges lines of the claim's input.
    void fillInput(claim_record::ClaimInput &in) const;

    // The standard body's charges as the clerk edits them: the patient shares and totals.
    bool recomputesPatientShares(EntryWindow &w) const;
    void geCharges_TotalsChanged(EntryWindow &w);
    // The footer remarks under the grid.
    void buildFooter(QWidget *page, QVBoxLayout *lay);
    // The page's handlers, connected when it is built.
    void connect(EntryWindow &w);
    // The page's text boxes take the widths of the columns they are saved into (those
    // under `page` only, when given); a box saved into two columns takes the narrower.
    void limitTextBoxes(db::Connection &c, QWidget *page) const;
};

// "&4. Doctors": the doctors grid, its paid-by marks and commands.
class DoctorsPage : public DeferredPage
{
public:
    // `window`: the parent of the doctor list.
    DoctorsPage(Pages *owner, QWidget *window)
        : DeferredPage(owner)
        , m_window(window)
    {}
    QWidget *build(EntryWindow &w);
    // Puts what the load held into the controls just built.
    void replay();

private:
    QWidget *m_window;

public:
    PageControl<ui::GridEntry> geDoctors{m_owner, kDoctorsPage};
    std::array<PageControl<QCheckBox>, 3> optDocPaidBy =
        pageControls<QCheckBox, 3>(m_owner, kDoctorsPage);
    PageControl<QPushButton> cmdOrder{m_owner, kDoctorsPage};
    PageControl<QPushButton> cmdServicesEntry{m_owner, kDoctorsPage};
    PageControl<QPushButton> Command1{m_owner, kDoctorsPage};

    // Fills code and name of a row from the doctor master; false (row untouched) for a code
    // the master does not know.
    bool fillDoctorFromMaster(int row, QString code);
    QString chooseDoctor(const QString &filter) const;
    void clearDoctorRow(int row);
    // Enter on a doctor's code: an emptied code clears the row, a code is looked up (the
    // doctor list when the master lacks it); one neither found nor chosen stays as typed.
    void enterDoctorCode(int row);
    // The list key: an emptied code takes the doctor off the claim, else the list's choice.
    void geDoctors_ListRequest(int row, int col);
    // A code typed in column 1 is looked up, else chosen from the list.
    void geDoctors_AfterEdit(int row, int col);

    // A doctor of the admission's doctor list into a grid row: code, name and its fees of
    // `fees` (GetDoctorFees, read once for the grid).
    void fillListedDoctorRow(const QHash<QString, app::lookups::DoctorFees> &fees, int row,
                             const QString &docCode, const QString &docName);

    // The stored claim's doctors on their rows of the window's map (a surplus noted).
    void LoadStoredDoctors(EntryWindow &w);
    // A stored doctor line on its grid row: the code, and when there is one its name, the
    // fees above zero (actual, insurer's, patient's), the services and the date.
    void showStoredDoctor(int row, const QString &code, const QString &name,
                          const std::array<db::Money, 3> &fees, const QString &services,
                          const QDate &date);

    // The grid's columns, widths and row captions by the window's row map.
    void DoctorsGrid_Init(EntryWindow &w);

    // The doctor lines of the claim's input, by the window's row map.
    void fillInput(const EntryWindow &w, claim_record::ClaimInput &in) const;

    void LoadListedDoctors(EntryWindow &w, bool outPatient, bool fromOrder);

    void geDoctors_KeyPress(EntryWindow &w, int key);

    void LoadCardiologistInfo(EntryWindow &w);

    void cmdOrder_Click(EntryWindow &w);
    void cmdServicesEntry_Click(EntryWindow &w);

    void Command1_Click(EntryWindow &w);
    // The records' procedures, the services and the order commands under the grid.
    void buildCommands(const char *servicesCaption, QWidget *page, QVBoxLayout *lay);
    // The page's handlers, connected when it is built.
    void connect(EntryWindow &w);
};

// "&5. Special Consideration": packages, procedures and the special benefits (the
// case-type package pair stands in the command row of the windows without this page).
class SpecialPage : public DeferredPage
{
public:
    using DeferredPage::DeferredPage;
    // Puts what the load held into the controls just built.
    void replay();

    std::array<PageControl<QComboBox>, 2> cmbPackage =
        pageControls<QComboBox, 2>(m_owner, kSpecialPage);
    std::array<PageControl<QComboBox>, 2> cmbPackageID =
        pageControls<QComboBox, 2>(m_owner, kSpecialPage);
    std::array<PageControl<QCheckBox>, 8> chkProcedure =
        pageControls<QCheckBox, 8>(m_owner, kSpecialPage);
    std::array<PageControl<QLineEdit>, 8> txtProcedures =
        pageControls<QLineEdit, 8>(m_owner, kSpecialPage);
    PageControl<QLineEdit> txtZBenefit{m_owner, kSpecialPage};
    std::array<PageControl<QRadioButton>, 2> optTBDots =
        pageControls<QRadioButton, 2>(m_owner, kSpecialPage);
    std::array<PageControl<QDateEdit>, 5> dpABPackage =
        pageControls<QDateEdit, 5>(m_owner, kSpecialPage);
    std::array<PageControl<QDateEdit>, 4> dpMCPPackage =
        pageControls<QDateEdit, 4>(m_owner, kSpecialPage);
    std::array<PageControl<QCheckBox>, 9> chkEssentialNBCare =
        pageControls<QCheckBox, 9>(m_owner, kSpecialPage);
    PageControl<QLineEdit> txtLaboratoryNumber{m_owner, kSpecialPage};
    std::array<PageControl<QCheckBox>, 3> chkNewbornCP =
        pageControls<QCheckBox, 3>(m_owner, kSpecialPage);
    PageControl<QLineEdit> txtFilterCardNo{m_owner, kSpecialPage};
    PageControl<QLineEdit> txtCataract{m_owner, kSpecialPage};

    // A pair of package combos (0, 1) filled with packages, none chosen; one chosen by ID.
    void fillPackages(int pair, const QVector<claim_record::Package> &packages);
    bool choosePackage(int pair, const QString &packageId);

    void cmbPackage_Click(EntryWindow &w, int index);
    // The page's text boxes take the widths of the columns they are saved into (those
    // under `page` only, when given); a box saved into two columns takes the narrower.
    void limitTextBoxes(db::Connection &c, QWidget *page) const;
};

} // namespace entry_pages
