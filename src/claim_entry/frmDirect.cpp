// The direct-filing window: its own controls and load step, the store of a direct claim
// (numbered at its first store), claim form 2 with the TB-DOTS types and the waiver print.
#include "claim_entry/frmDirect.h"
#include "claim_entry/frmEntry.h"

#include "claim_entry/frmDiagnosis.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecord.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/patient/clsPatient.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/KeyConventions.h"
#include "platform/ui/ModalHost.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>

BENEVANT_WINDOW_OPENER("frmDirect", app::propertyOpener<frmDirect>());

namespace {

using ui::arrayName;
using ui::named;

// An admission number equal to this opens an empty claim. The patient boxes show it with a leading
// space, " NEW", which is a different string, so compare IDNum() with this constant and not the
// box.
const QString kNew = QStringLiteral("NEW");
constexpr int kEnter = 13;

// Finds a control's label by its buddy link, searching the whole window. A control without a label
// gives null, so callers test the result before using it.
QLabel *labelOf(QWidget *window, QWidget *control)
{
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->buddy() == control)
            return l;
    return nullptr;
}

// Makes a titled frame with N radio buttons, of which one at a time can be on; none is on until
// the caller checks one. The captions must number at least N, as they are read by index. The
// buttons are handed back through opts in caption order, and the frame owns them, their group and
// its layout.
template <size_t N>
QGroupBox *optionFrame(QWidget *parent, const QString &frameName, const QString &title,
                       std::array<QRadioButton *, N> &opts, const QString &name,
                       const QStringList &captions, bool vertical = false)
{
    auto *box = named<QGroupBox>(parent, frameName, title);
    QBoxLayout *lay = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(box))
                               : static_cast<QBoxLayout *>(new QHBoxLayout(box));
    auto *group = new QButtonGroup(box);
    for (size_t i = 0; i < N; ++i) {
        opts[i] = named<QRadioButton>(box, arrayName(name, int(i)), captions[int(i)]);
        group->addButton(opts[i]);
        lay->addWidget(opts[i]);
    }
    return box;
}

// One row of kWaivers for each waiver option, in the order of the optWaiver buttons: a button's
// index is its row. Reordering one without the other prints the wrong waiver.
struct WaiverKind
{
    // Goes to the prefill lookup and to the waiver report, so it must be spelled as both expect
    // it.
    const char *code;
    int reportType;
    // Whether the transaction date controls and the examinations field show for this waiver.
    bool dates, exams;
};
// clang-format off
constexpr WaiverKind kWaivers[] = {
    {"CO",  1, false, false},
    {"CH",  2, true,  false},
    {"CA",  3, true,  false},
    {"OPD", 4, true,  true},
};
// clang-format on

const EntryWindow::Layout kLayout = [] {
    // Starts from the standard window's layout; what is not set below stays as frmEntry has it.
    EntryWindow::Layout l = frmEntry::standardBody("frmDirect");
    l.ownNumber = true;
    // Row 0 is the heading; rows 1 to 5 take the five diagnoses loadStoredClaim shows.
    l.diagnosisRows = 6;
    l.numberedDiagnoses = 5;
    l.diagnosisLength = 100;
    l.diagnosisGridGrows = false;
    l.historyUnderStoredLines = false;
    l.doctorRows = 11;
    l.doctorMap = EntryWindow::DoctorRowMap::TenRows;
    l.cardiologists = false;
    l.storedDoctorGrid = claim_record::DoctorGrid::Direct;
    l.diagnosisCodeLookup = false;
    l.roomBoardOpen = true;
    l.totalLabelsPackage = false;
    l.benefitPackage = false;
    l.standardCommands = false;
    l.refiledShown = false;
    l.filedByStore = true;
    l.onlineCheck = false;
    l.zipFillsPlace = false;
    // Nothing is checked before a direct claim is stored; the days and the age are kept as
    // the clerk typed them.
    l.daysRequired = false;
    l.daysDigitsOnly = false;
    l.ageAsTyped = true;
    l.firstRelationshipGivesBirthDate = false;
    l.recordsInTurn = true;
    l.payFramesOnPages = true;
    // frmDirect::queryClose reads this text too, for changes made after a print.
    l.quitQuestion = "Are you sure to exit?";
    return l;
}();

} // namespace

frmDirect::frmDirect(QWidget *parent)
    : EntryWindow(kLayout, parent)
{
    // Comes first: buildOwnControls renames, hides and moves controls of the standard window,
    // which must exist by then.
    openClaim();
    buildOwnControls();
}

// Picks the number of the form 2 layout from two answers. TB-DOTS adds 4 to either plain number:
// pre-printed goes from 4 to 8, not pre-printed from 3 to 7.
int frmDirect::formType(bool prePrinted, bool tbDots)
{
    if (tbDots)
        return prePrinted ? 8 : 7;
    return prePrinted ? 4 : 3;
}

// Joins the dates in the order given, without sorting them. Only the last shows its year: three
// dates read "MM/dd, MM/dd & MM/dd/yyyy", one date stands alone in full, and no dates give a null
// string.
QString frmDirect::joinTransactionDates(const QVector<QDate> &dates)
{
    const int n = int(dates.size());
    if (n == 0)
        return QString();
    const QString last = db::text::mdy(dates.last());
    if (n == 1)
        return last;
    QStringList first;
    for (int i = 0; i < n - 1; ++i)
        first << dates[i].toString(QStringLiteral("MM/dd"));
    return first.join(QStringLiteral(", ")) + QStringLiteral(" & ") + last;
}

// A kind outside 0 to 3 falls back to the last row, so -1 and 4 both give "OPD". That matches
// selectedWaiver, which also ends at 3.
QString frmDirect::waiverCode(int kind)
{
    return QString::fromLatin1(kWaivers[kind >= 0 && kind < 4 ? kind : 3].code);
}

// Turns the standard window into this one: commands, hidden controls, the two frames of the left
// column, the sizing, two more tabs and last the handlers. The handlers come last because they are
// bound to controls made in the earlier steps.
void frmDirect::buildOwnControls()
{
    // The commands: the status line first, Save, Print Form 2, Print Waiver and Close.
    lblStatus = named<QLabel>(this, QStringLiteral("lblStatus"), QString());
    m_buttons->insertWidget(0, lblStatus);
    cmdPrintClaim =
        named<QPushButton>(this, QStringLiteral("cmdPrintClaim"), QStringLiteral("&Print Form 2"));
    cmdPrintClaim->setToolTip(QStringLiteral("Print Form II"));
    cmdWaiver =
        named<QPushButton>(this, QStringLiteral("cmdWaiver"), QStringLiteral("Print &Waiver"));
    cmdWaiver->setToolTip(QStringLiteral("Print Form II"));
    cmdSave->setToolTip(QStringLiteral("Save Entries"));
    // "&Close" would share its letter with the frames' "&Cancel".
    cmdCancel->setText(QStringLiteral("Cl&ose"));
    cmdCancel->setToolTip(QStringLiteral("Close Window"));
    // Both buttons go in at this one index, so the second pushes the first to the right. With
    // Close at 3, the waiver button takes 3, then Print Form 2 takes 3, leaving Print Form 2,
    // Print Waiver, Close.
    const int at = m_buttons->indexOf(cmdCancel);
    m_buttons->insertWidget(at, cmdWaiver);
    m_buttons->insertWidget(at, cmdPrintClaim);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter in a field could then
    // press one and start a print.
    for (QPushButton *b : {cmdPrintClaim, cmdWaiver})
        b->setAutoDefault(false);

    // What the standard window has and this one has not.
    for (QWidget *w : std::initializer_list<QWidget *>{
             patientFrame.chkFiled, patientFrame.chkCashMeds, patientFrame.UpDownAge, chkMaternity,
             chkHideDoctor, chkprintTrackingNumberForm2, optHemo[0]->parentWidget(),
             member.lblTrackingNumber})
        if (w)
            w->hide();
    // "&TBDOTS" takes T: the admission date's label gives it up here. The patient frame
    // has no letter of its own: P is "&Print Form 2"'s.
    if (QLabel *admitted = labelOf(this, patientFrame.dtpAdm))
        admitted->setText(QStringLiteral("Date Admitted"));
    // The employer number is typed in capitals; the place names are the window's to fill.
    ui::typeInCapitals(member.txtEmplrNumber);
    // A disabled box still takes setText, so the load steps go on writing the patient's province
    // into box 6.
    patientFrame.txtPatInfo[6]->setEnabled(false);
    member.txtMember[4]->setEnabled(false);
    // Stays null if no label has the member number as its buddy; cmbType_Recaption tests for that.
    lblMember0 = labelOf(this, member.txtMemNumber);
    if (lblMember0)
        lblMember0->setObjectName(QStringLiteral("lblMember(0)"));

    // The TB-DOTS answer and the waiver frame stand under the patient frame.
    std::array<QRadioButton *, 2> tb{};
    fraTBDots =
        optionFrame(this, QStringLiteral("fraTBDots"), QStringLiteral("&TBDOTS"), tb,
                    QStringLiteral("optTBDots"), {QStringLiteral("Yes"), QStringLiteral("No")});
    optTBDotsYes = tb[0];
    optTBDotsYes->setObjectName(QStringLiteral("optTBDotsYes"));
    optTBDotsNo = tb[1];
    optTBDotsNo->setObjectName(QStringLiteral("optTBDotsNo"));
    // The answer when none is stored: LoadSaveTBDots then leaves the buttons as they are, and
    // storeDirect reads Yes as off.
    optTBDotsNo->setChecked(true);
    // Goes in before the column's last item, which stays last.
    m_leftColumn->insertWidget(m_leftColumn->count() - 1, fraTBDots);
    fraWaiver = optionFrame(this, QStringLiteral("fraWaiver"), QStringLiteral("Waiver Option"),
                            optWaiver, QStringLiteral("optWaiver"),
                            {QStringLiteral("Confinement"), QStringLiteral("Chemotherapy"),
                             QStringLiteral("CAPD"), QStringLiteral("Other OPD w/ operation")},
                            true);
    optWaiver[0]->setChecked(true);
    auto *waiverButtons = new QHBoxLayout;
    cmdPrintWaiver =
        named<QPushButton>(fraWaiver, QStringLiteral("cmdPrintWaiver"), QStringLiteral("&Print"));
    cmdClose = named<QPushButton>(fraWaiver, QStringLiteral("cmdClose"), QStringLiteral("&Cancel"));
    for (QPushButton *b : {cmdPrintWaiver, cmdClose, cmdPrint, Command3}) {
        b->setToolTip(QStringLiteral("Save Entries"));
        b->setAutoDefault(false);
    }
    waiverButtons->addWidget(cmdPrintWaiver);
    waiverButtons->addWidget(cmdClose);
    // The cast holds because optionFrame gives its frame a box layout in either direction.
    static_cast<QBoxLayout *>(fraWaiver->layout())->addLayout(waiverButtons);
    // Must be hidden before fitToScreen below, which adds the height of the frames in
    // m_optionFrames that are not hidden; left visible, this one would make the window open too
    // tall.
    fraWaiver->hide();
    m_optionFrames->addWidget(fraWaiver);
    // The column has grown by the TB-DOTS answer since the window was sized.
    fitToScreen();
    // The admitting member type is read into its frame, which nothing here shows (hidden
    // once the window is sized, which keeps the member page's width).
    member.txtMedCode->parentWidget()->hide();

    // These two must stay at indexes 4 and 5, as other methods address them by number. They are
    // added after the sizing above, so that call does not count them; a page larger than the
    // window scrolls.
    stMed->addTab(scrolling(buildTbDotsPage(), true), QStringLiteral("&5. TB DOTS"));
    stMed->addTab(scrolling(buildWaiverPage(), true), QStringLiteral("&6. Waiver"));

    bind(cmdSave, &QPushButton::clicked, &frmDirect::cmdDirectSave_Click);
    bind(cmdPrint, &QPushButton::clicked, &frmDirect::cmdDirectPrint_Click);
    bind(cmdPrintClaim, &QPushButton::clicked, [this] { showFrame(fraPrint); });
    bind(Command3, &QPushButton::clicked, [this] { showFrame(nullptr); });
    bind(cmdWaiver, &QPushButton::clicked, [this] { showFrame(fraWaiver); });
    bind(cmdClose, &QPushButton::clicked, [this] { showFrame(nullptr); });
    bind(cmdPrintWaiver, &QPushButton::clicked, &frmDirect::cmdPrintWaiver_Click);
    // The clicked signal comes from the clerk's click and not from setChecked, so a load that sets
    // an option runs no handler. The member type combo below uses currentIndexChanged, which a
    // change made by code fires as well.
    bind(optTBDotsYes, &QRadioButton::clicked, &frmDirect::optTBDots_Click);
    bind(optTBDotsNo, &QRadioButton::clicked, &frmDirect::optTBDots_Click);
    bind(patientFrame.cmbType, &QComboBox::currentIndexChanged, &frmDirect::cmbType_Recaption);
    // The TB-DOTS and waiver fields lie on their tabs directly, outside the four frames the
    // tab strip disables: they stay as they are whichever tab is shown.
    bind(stMed, &QTabWidget::currentChanged, [this] {
        for (int tab : {4, 5})
            stMed->widget(tab)->setEnabled(true);
    });
    for (int i = 0; i < 4; ++i)
        bind(optWaiver[size_t(i)], &QRadioButton::clicked, [this, i] { optWaiver_Click(i); });
    bind(cmdDelete, &QPushButton::clicked, &frmDirect::cmdDelete_Click);
    // Lets eventFilter see the keys of these two fields before the fields do.
    txtAmount->installEventFilter(this);
    dtTransaction->installEventFilter(this);
}

QWidget *frmDirect::buildTbDotsPage()
{
    // The TB-DOTS case data: the clerk's notes for the form, neither read nor stored.
    auto *page = new QWidget(this);
    auto *lay = new QGridLayout(page);
    // This array and the ones below only carry the buttons through optionFrame. The page owns the
    // widgets, which live on after the arrays are gone.
    std::array<QRadioButton *, 2> classTB{};
    auto *cls =
        optionFrame(page, QStringLiteral("fraClassTB"), QStringLiteral("Classification of TB"),
                    classTB, QStringLiteral("optClassTB"),
                    {QStringLiteral("Pulmonary"), QStringLiteral("Extra-Pulmonary Site:")});
    // Joins the row of options, so the box stands right after "Extra-Pulmonary Site:", whose
    // answer it takes.
    cls->layout()->addWidget(named<QLineEdit>(cls, QStringLiteral("txtExtraPulmonary")));
    lay->addWidget(cls, 0, 0);
    std::array<QRadioButton *, 6> type{};
    lay->addWidget(
        optionFrame(page, QStringLiteral("fraPatientType"), QStringLiteral("Type of Patient"), type,
                    QStringLiteral("optPatientType"),
                    {QStringLiteral("New"), QStringLiteral("Relapse"), QStringLiteral("Trans. In"),
                     QStringLiteral("Result After Default(RAD)"), QStringLiteral("Failure"),
                     QStringLiteral("Other")},
                    true),
        1, 0);
    auto *category =
        named<QGroupBox>(page, QStringLiteral("fraCategory"), QStringLiteral("Category"));
    auto *catLay = new QHBoxLayout(category);
    // Each of the three category frames has its own button group, so a choice in one does not undo
    // a choice in another.
    std::array<QRadioButton *, 5> c1{};
    std::array<QRadioButton *, 4> c2{};
    std::array<QRadioButton *, 3> c3{};
    catLay->addWidget(optionFrame(
        category, QStringLiteral("fraCategory1"), QStringLiteral("I. 6-8CC (2HRZE/4HR)"), c1,
        QStringLiteral("optCategory1"),
        {QStringLiteral("New Case"), QStringLiteral("Smear (+)"), QStringLiteral("2. Seriously"),
         QStringLiteral("2.1 Smear(-) MA or FA Radiographic lesion"),
         QStringLiteral("2.2 Extra-pulmonary")},
        true));
    catLay->addWidget(optionFrame(
        category, QStringLiteral("fraCategory2"), QStringLiteral("II.  8CC (2HRZES/5HRE)"), c2,
        QStringLiteral("optCategory2"),
        {QStringLiteral("Relapse"), QStringLiteral("Failure"),
         QStringLiteral("Return After Default (RAD)"), QStringLiteral("Other (smear +)")},
        true));
    catLay->addWidget(
        optionFrame(category, QStringLiteral("fraCategory3"), QStringLiteral("III.  8CC (2HRZ/HR)"),
                    c3, QStringLiteral("optCategory3"),
                    {QStringLiteral("New Case"), QStringLiteral("1. Smear (-) Minimal"),
                     QStringLiteral("2. Extra-pulmonary not seriously III")},
                    true));
    lay->addWidget(category, 2, 0);
    std::array<QRadioButton *, 3> reg{};
    auto *enrol = optionFrame(page, QStringLiteral("fraRegEnrollment"),
                              QStringLiteral("Date of Registration Enrollment"), reg,
                              QStringLiteral("optRegEnrollment"),
                              {QStringLiteral("Intensive Phase"), QStringLiteral("Maintenance"),
                               QStringLiteral("Date of Death")});
    auto *death = ui::datePicker(QStringLiteral("dpDeathDate"), enrol);
    enrol->layout()->addWidget(death);
    lay->addWidget(enrol, 3, 0);
    return page;
}

// Builds the fields the waiver print reads. optWaiver_Click shows or hides the date and
// examination parts by kind, and LoadWaiverInfo may overwrite the starting values set here.
QWidget *frmDirect::buildWaiverPage()
{
    auto *page = new QWidget(this);
    auto *lay = new QGridLayout(page);
    lblTransaction = named<QLabel>(page, QStringLiteral("lblTransaction"),
                                   QStringLiteral("Date of Transaction:"));
    dtTransaction = ui::datePicker(QStringLiteral("dtTransaction"), page);
    // Today, until the clerk picks a date or a prefilled one replaces it.
    dtTransaction->setDate(QDate::currentDate());
    lblTransaction->setBuddy(dtTransaction);
    lstTransDates = named<QListWidget>(page, QStringLiteral("lstTransDates"));
    cmdDelete = named<QPushButton>(page, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    cmdDelete->setAutoDefault(false);
    txtORNumber = named<QLineEdit>(page, QStringLiteral("txtORNumber"));
    txtAmount = named<QLineEdit>(page, QStringLiteral("txtAmount"), QStringLiteral("0"));
    lblExams = named<QLabel>(page, QStringLiteral("lblExams"), QStringLiteral("Examination/s:"));
    txtExaminations = named<QLineEdit>(page, QStringLiteral("txtExaminations"));
    lblExams->setBuddy(txtExaminations);
    auto *orType = optionFrame(page, QStringLiteral("fraORType"), QStringLiteral("OR Type"),
                               optSingle, QStringLiteral("optSingle"),
                               {QStringLiteral("Single"), QStringLiteral("Various")});
    optSingle[0]->setChecked(true);
    lay->addWidget(lblTransaction, 0, 0);
    lay->addWidget(dtTransaction, 0, 1);
    lay->addWidget(lstTransDates, 1, 1);
    lay->addWidget(cmdDelete, 1, 2, Qt::AlignTop);
    lay->addWidget(named<QLabel>(page, QStringLiteral("lblORNumber"), QStringLiteral("OR Number:")),
                   2, 0);
    lay->addWidget(txtORNumber, 2, 1);
    lay->addWidget(named<QLabel>(page, QStringLiteral("lblAmount"), QStringLiteral("Amount:")), 3,
                   0);
    lay->addWidget(txtAmount, 3, 1);
    lay->addWidget(lblExams, 4, 0);
    lay->addWidget(txtExaminations, 4, 1);
    lay->addWidget(orType, 5, 1);
    // The empty row below the fields takes the spare height, which keeps them together at the top.
    lay->setRowStretch(6, 1);
    return page;
}

// Finishes one page: hides the controls this window does not use on it, then their labels. The
// page tests matter, because naming a control through its handle builds the control's page if that
// has not been done.
void frmDirect::pageReady(int page)
{
    // What the standard window has on its pages and this one has not.
    if (page == kDiagnosisPage)
        for (QWidget *w : std::initializer_list<QWidget *>{diagnosis.cmdICDSearch, diagnosis.txtRVS,
                                                           diagnosis.txtIllnessCode})
            w->hide();
    if (page == kDoctorsPage)
        for (QWidget *w :
             std::initializer_list<QWidget *>{doctors.cmdOrder, doctors.cmdServicesEntry})
            w->hide();
    if (page == kChargesPage)
        charges.txtFooter->hide();
    // peek() gives null for a page not built yet, where the plain handle would build it. The loop
    // covers all three boxes on every call and passes over the null ones and the visible ones.
    for (QWidget *w : std::initializer_list<QWidget *>{
             charges.txtFooter.peek(), diagnosis.txtRVS.peek(), diagnosis.txtIllnessCode.peek()})
        if (w && w->isHidden())
            if (QLabel *label = labelOf(this, w))
                label->hide();
    // A newly built page adds its controls to the focus chain, so the pickers have to be moved
    // behind them again.
    pickersLast();
}

// Puts the five date and time pickers at the end of the tab order, in the order listed. It can be
// called repeatedly: each call finds the last control that is no picker and chains the pickers
// after it.
void frmDirect::pickersLast()
{
    const std::initializer_list<QWidget *> pickers = {patientFrame.dtpAdm, patientFrame.dtpDcr,
                                                      patientFrame.dpAdmTime,
                                                      patientFrame.dpDcrTime, member.dtpBday};
    // A picker's inner editor is in the focus chain too, so a child of a picker counts as part of
    // it.
    auto isPicker = [&pickers](const QWidget *w) {
        return std::any_of(pickers.begin(), pickers.end(),
                           [w](const QWidget *p) { return p == w || p->isAncestorOf(w); });
    };
    // The focus chain is a ring, so the one before the window is the last of all. Walking back
    // from there stops at the first control that is no picker; coming round to the window means
    // there is none, and nothing is moved.
    QWidget *last = previousInFocusChain();
    while (last != this && isPicker(last))
        last = last->previousInFocusChain();
    if (last == this)
        return;
    // Each picker goes behind the one just placed, so last has to move along with it.
    for (QWidget *p : pickers) {
        setTabOrder(last, p);
        last = p;
    }
}

// The load waits for the admission number, because DirectForm_Load reads IDNum() to choose between
// a stored and a new claim.
void frmDirect::idNumSet()
{
    openGuarded([this] { DirectForm_Load(); });
}

void frmDirect::showNewClaim()
{
    patientFrame.txtPatInfo[0]->setText(QStringLiteral(" NEW"));
    patientFrame.txtPatInfo[1]->setText(QStringLiteral(" NEW"));
    // One reading of the clock serves all four pickers, so admission and discharge cannot fall on
    // two sides of midnight and the 0 days below agree with them.
    const QDateTime now = QDateTime::currentDateTime();
    patientFrame.dtpAdm->setDate(now.date());
    patientFrame.dtpDcr->setDate(now.date());
    patientFrame.dpAdmTime->setTime(now.time());
    patientFrame.dpDcrTime->setTime(now.time());
    // The days follow the dates, as a stored claim's do.
    patientFrame.txtDays->setText(QStringLiteral("0"));
}

// Fills the window for IDNum(). The grids, waiver fields and member types are set up before any
// claim values, which are written into them; the change mark is cleared at the very end.
void frmDirect::DirectForm_Load()
{
    db::Connection &c = app::Db();
    limitTextBoxes(c);
    const QString id = IDNum();
    lblStatus->clear();
    EntrySaved = false;
    setUpGrids();
    // Rows 1 to 5 hold the charges and row 6 their totals; the loops that total, load and store
    // count on this.
    charges.geCharges.setTextMatrix(6, 0, QStringLiteral("TOTAL"));
    // Checked before the call below, because the prefill asks selectedWaiver() for the kind.
    // Checking by code fires no click, so the handler is called directly.
    optWaiver[0]->setChecked(true);
    optWaiver_Click(0);
    patientFrame.loadMemberTypes();
    // Called directly as well, since the combo signals nothing when its index stays the same.
    cmbType_Recaption();
    diagnosis.cmdMedDiag.setEnabled(claim_record::hasDiagnosis(c, id));
    if (id != kNew) {
        LoadInfo(id);
        // A number nothing knows opens as a new claim.
        if (!StoredClaimFound && patientFrame.txtPatInfo[0]->text().isEmpty())
            showNewClaim();
        member.LoadAdmBenevantType(*this);
        LoadSaveTBDots(QStringLiteral("A"));
        if (claim_record::rules::usesTransmittalCategory()) {
            member.Medic_GetTransmittalCategory(*this, id.trimmed(),
                                                patientFrame.cmbType->currentText().trimmed());
            member.fraTrans->setVisible(true);
        }
    } else {
        // The claim object starts from nothing (it may hold the last claim opened).
        if (clsBenevant *claims = app::State().claims)
            claims->LoadClaim(c, id);
        showNewClaim();
    }
    stMed->setCurrentIndex(0);
    pickersLast();
    // Last of all, so that nothing the load wrote counts as a change by the clerk.
    setDirty(false);
}

void frmDirect::cmbType_Recaption()
{
    if (lblMember0)
        lblMember0->setText(patientFrame.cmbType->currentText() + QStringLiteral(" #"));
}

// Only mode "A" does anything: it reads the stored TB-DOTS answer into the two options. Without a
// stored answer both keep their state.
void frmDirect::LoadSaveTBDots(const QString &mode)
{
    if (mode != QLatin1String("A"))
        return; // stored with the claim (storeDirect)
    const std::optional<bool> stored = claim_record::tbDotsPatient(app::Db(), IDNum());
    if (!stored)
        return;
    (*stored ? optTBDotsYes : optTBDotsNo)->setChecked(true);
    stMed->setTabVisible(4, false);
}

// Serves both options and takes the answer from Yes alone, so No is on exactly when Yes is off.
void frmDirect::optTBDots_Click()
{
    optTBDotsNo->setChecked(!optTBDotsYes->isChecked());
    stMed->setTabVisible(4, false);
}

// Tests the first three options and takes the fourth for granted, so the result is 0 to 3 even if
// none is checked and can index kWaivers directly.
int frmDirect::selectedWaiver() const
{
    for (int i = 0; i < 3; ++i)
        if (optWaiver[size_t(i)]->isChecked())
            return i;
    return 3;
}

// Shows the fields the waiver needs and fetches its stored values. The kind must be 0 to 3, as it
// is not checked here. Confinement shows neither part, Chemotherapy and CAPD show the dates, and
// the OPD waiver shows dates and examinations.
void frmDirect::optWaiver_Click(int kind)
{
    const WaiverKind &k = kWaivers[kind];
    for (QWidget *w :
         std::initializer_list<QWidget *>{lblTransaction, dtTransaction, lstTransDates, cmdDelete})
        w->setVisible(k.dates);
    lblExams->setVisible(k.exams);
    txtExaminations->setVisible(k.exams);
    LoadWaiverInfo(IDNum());
}

// Prefills the waiver page for the checked kind. When the lookup finds no row, the fields keep
// what they hold, including what an earlier kind put there.
void frmDirect::LoadWaiverInfo(const QString &idNum)
{
    const QString code = waiverCode(selectedWaiver());
    const auto row = claim_record::waiverPrefill(app::Db(), idNum, code);
    if (!row)
        return;
    // A column the procedure leaves null keeps what its field holds.
    if (row->amount)
        txtAmount->setText(db::text::trimmed(*row->amount));
    if (row->examName)
        txtExaminations->setText(*row->examName);
    if (row->refNum)
        txtORNumber->setText(*row->refNum);
    // A confinement waiver prints the admission and discharge dates instead, and its transaction
    // date is hidden, so it is left alone.
    if (code != QLatin1String("CO") && row->confinement)
        dtTransaction->setDate(*row->confinement);
}

// Appends the picker's date to the list; a date already there is added again. The tick on an item
// only marks it for Delete: a waiver prints the listed dates, ticked or not.
void frmDirect::addTransactionDate()
{
    auto *item = new QListWidgetItem(db::text::mdy(dtTransaction->date()), lstTransDates);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

void frmDirect::cmdDelete_Click()
{
    // Runs from the end, so taking a row does not shift the ones still to be tested: with rows 1
    // and 2 ticked, 2 goes first and 1 stays in place. takeItem hands the item over, which is why
    // it is deleted here.
    for (int i = lstTransDates->count() - 1; i >= 0; --i)
        if (lstTransDates->item(i)->checkState() == Qt::Checked)
            delete lstTransDates->takeItem(i);
}

// Reads the dates back from the items' text, in list order. The pattern has to match what
// db::text::mdy writes in addTransactionDate, or the dates come back invalid.
QVector<QDate> frmDirect::transactionDates() const
{
    QVector<QDate> dates;
    for (int i = 0; i < lstTransDates->count(); ++i)
        dates << QDate::fromString(lstTransDates->item(i)->text(), QStringLiteral("MM/dd/yyyy"));
    return dates;
}

// Returning true drops the key, false lets the field have it. Enter in the transaction date adds
// that date to the list and goes no further; keys in the amount field are sifted below, and the
// rest goes to the base class.
bool frmDirect::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return EntryWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Return is the main key and Enter the one on the number pad.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == dtTransaction && enter) {
        guard([this] { addTransactionDate(); });
        return true;
    }
    if (watched == txtAmount && !enter) {
        // Digits, one decimal point and the editing keys; every other character is dropped.
        const QString t = key->text();
        // Arrow keys carry no text and pass here. Backspace and Delete do carry a character, so
        // they have to be named.
        if (t.isEmpty() || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete)
            return false;
        const QChar ch = t.at(0);
        // isDigit() accepts the digits of other scripts as well; the limit of 128 keeps 0 to 9
        // only.
        if (ch.isDigit() && ch.unicode() < 128)
            return false;
        // With "12.5" in the box a second point is dropped. Text pasted with the mouse raises no
        // key press, so cmdPrintWaiver_Click still parses the whole amount.
        if (ch == QLatin1Char('.') && !txtAmount->text().contains(QLatin1Char('.')))
            return false;
        return true;
    }
    return EntryWindow::eventFilter(watched, event);
}

// Shows at most one of the two option frames. Null matches neither, which hides both and brings
// back both commands; that is what the frames' Cancel buttons pass.
void frmDirect::showFrame(QGroupBox *shown)
{
    fraPrint->setVisible(shown == fraPrint);
    fraWaiver->setVisible(shown == fraWaiver);
    // A frame's Print and Cancel stand for the command that shows it; the other frame's
    // command stays, to go straight there. The waiver frame's "&Print" has P meanwhile.
    cmdPrintClaim->setVisible(shown != fraPrint);
    cmdWaiver->setVisible(shown != fraWaiver);
    cmdPrintClaim->setText(shown == fraWaiver ? QStringLiteral("Print Form 2")
                                              : QStringLiteral("&Print Form 2"));
}

// Builds the claim from the screen, adjusts that copy to the rules of direct claims, checks each
// amount and only then saves. It returns true only when the claim was stored; a bad amount ends it
// before saveRecord, so nothing is written. A category of false leaves the transmittal category
// out.
bool frmDirect::storeDirect(claim_record::SaveMode mode, bool category)
{
    using claim_record::Refusal;
    db::Connection &c = app::Db();
    claim_record::ClaimInput in = claimInput();
    if (!category)
        in.transmittalCategory.reset();
    // Carries the TB-DOTS answer and whether this hospital lets the clerk's days be stored; the
    // second is read again below.
    in.direct = claim_record::ClaimInput::DirectPart{optTBDotsYes->isChecked(),
                                                     app::Settings().IsAllowEditPatientDays};
    // Nothing is checked before a direct claim is stored: no name is asked for, a negative
    // amount is stored as it stands, and so is the admitting diagnosis.
    in.patient.nameRequired = false;
    in.negativeCharges = true;
    in.patient.admittingDiagnosisAsTyped = true;
    // The days are the clerk's only where the hospital lets them be edited.
    if (!in.direct->storePatientDays)
        in.patient.confinementDays = QStringLiteral("0");
    // The diagnoses beyond the five the grid shows stay as stored, and every stored line
    // keeps the details this window does not show (RVS code, operation, laterality).
    if (clsBenevant *claims = app::State().claims) {
        // The claim as loaded, counted from 1, while in.diagnoses counts from 0: stored line k
        // goes with entry k - 1.
        const auto &lines = claims->Diagnosis.FinalDiagnoses;
        // The database is asked only when the claim has stored lines to take details from.
        const QHash<int, claim_record::DiagnosisDetails> details =
            lines.Count() > 0 ? claim_record::diagnosisDetailsOfClaim(c, IDNum())
                              : QHash<int, claim_record::DiagnosisDetails>();
        for (int k = 1; k <= std::min(5, int(in.diagnoses.size())); ++k)
            if (const auto d = details.constFind(k); d != details.cend()) {
                claim_record::DiagnosisInput &shown = in.diagnoses[k - 1];
                shown.rvsCode = d->rvsCode;
                shown.relatedOperation = d->relatedOperation;
                shown.dateOfOperation = d->dateOfOperation;
                shown.laterality = d->laterality;
            }
        // Carries over what the grid had no row for: of seven stored lines, 6 and 7 are added
        // here. A line without stored details gets empty ones.
        for (int k = 6; k <= lines.Count(); ++k) {
            const auto &l = lines.Item(k);
            const claim_record::DiagnosisDetails d = details.value(k);
            in.diagnoses.push_back({l.Diagnosis, l.ICDCode, d.rvsCode, d.relatedOperation,
                                    d.dateOfOperation, d.laterality});
        }
    }
    // Amounts are read whole ("1,250.00" is 1250); text that is no amount is refused.
    auto amount = [](ui::GridEntry *g, int row, int col, db::Money &into) {
        // On failure the target keeps its value and the caller stops, so a cell that cannot be
        // read does not become zero.
        const std::optional<db::Money> m = db::Money::parse(g->TextMatrix(row, col));
        if (m)
            into = *m;
        return m.has_value();
    };
    static const QString columns[] = {QStringLiteral("Actual Charges"),
                                      QStringLiteral("Hospital Claim"),
                                      QStringLiteral("Patient Claim")};
    // Reads the five charge rows and leaves out row 6, the totals. Columns 1, 2 and 3 go to the
    // actual, claim and patient amounts.
    for (int r = 1; r <= 5; ++r) {
        claim_record::ChargeInput &line = in.charges[size_t(r - 1)];
        db::Money *cells[] = {&line.actual, &line.claim, &line.patient};
        // Passing the grid as a plain pointer builds the Charges page if it was never shown, with
        // its held values put in first.
        for (int col = 1; col <= 3; ++col)
            if (!amount(charges.geCharges, r, col, *cells[col - 1])) {
                showRefusal({Refusal::Field::Charge,
                             QStringLiteral("The %1 of \"%2\" is not an amount.")
                                 .arg(columns[col - 1], line.caption.trimmed()),
                             r, col});
                return false;
            }
    }
    using claim_record::DoctorRole;
    for (DoctorRole role :
         {DoctorRole::Physician, DoctorRole::Surgeon, DoctorRole::Anesthesiologist})
        for (int k = 1; k <= 4; ++k) {
            // The grid row for line k of this role, or 0 when the grid has none. Such a line is
            // passed over and keeps what claimInput() gave it.
            const int row = doctorGridRow(role, k);
            if (row == 0)
                continue;
            auto &lines = role == DoctorRole::Physician ? in.doctors.physicians
                          : role == DoctorRole::Surgeon ? in.doctors.surgeons
                                                        : in.doctors.anesthesiologists;
            claim_record::DoctorInput &d = lines[size_t(k - 1)];
            // In column order: columns 3, 4 and 5 fill entries 0, 1 and 2.
            db::Money *fees[] = {&d.actualPF, &d.insurerPF, &d.patientPF};
            for (int col = 3; col <= 5; ++col)
                if (!amount(doctors.geDoctors, row, col, *fees[col - 3])) {
                    // Brings up the Doctors page with the bad cell current before the message, so
                    // the clerk is there when it closes.
                    stMed->setCurrentIndex(3);
                    doctors.geDoctors->setCol(col);
                    doctors.geDoctors->setRow(row);
                    tell(QStringLiteral("The fee \"%1\" of %2 is not an amount that can be "
                                        "stored.")
                             .arg(doctors.geDoctors->TextMatrix(row, col).trimmed(),
                                  doctors.geDoctors->TextMatrix(row, 0).trimmed()),
                         QStringLiteral("MESSAGE"), ui::Icon::Information);
                    return false;
                }
        }
    // Only a save for printing records who did it.
    if (mode == claim_record::SaveMode::SaveForPrint)
        in.printLoggedBy = app::EmployeeCode();
    const claim_record::SaveResult result = saveRecord(in, mode);
    if (!tellSaveResult(result, mode))
        return false;
    // A new claim is this opening's claim under its own number from now on.
    if (result.idNum != IDNum().trimmed()) {
        // Without this a second save would still go out as "NEW" and not as the claim just
        // numbered. The box has to follow, because cmdDirectPrint_Click takes the form's number
        // from it.
        m_ownIDNum = result.idNum;
        patientFrame.txtPatInfo[0]->setText(result.idNum);
    }
    // Comes after the number is written to its box, as that write may count as a change too.
    setDirty(false);
    return true;
}

// Three cases: not saved, the base class asks the quit question; saved with later changes, it is
// asked here; saved and unchanged, the base class lets the window close.
bool frmDirect::queryClose()
{
    // A print lets the window close without the question; changes made after it still ask.
    if (EntrySaved && isDirty())
        return ask(QLatin1String(entryLayout().quitQuestion), QStringLiteral("Benevant"),
                   ui::Buttons::YesNo, ui::Icon::Question, ui::Answer::No) == ui::Answer::Yes;
    return EntryWindow::queryClose();
}

// Stores the claim and closes the window. After a refusal or a failed save the window stays open
// with the entries as typed.
void frmDirect::cmdDirectSave_Click()
{
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    const bool stored = storeDirect(claim_record::SaveMode::Save);
    lblStatus->clear();
    if (!stored)
        return;
    // Set before accept(), so that a queryClose() run by the closing finds the claim stored and
    // does not ask.
    EntrySaved = true;
    accept();
}

// Stores the claim first and opens the form 2 window only if that worked, so a claim that was
// refused is not printed.
void frmDirect::cmdDirectPrint_Click()
{
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    if (!storeDirect(claim_record::SaveMode::SaveForPrint)) {
        lblStatus->clear();
        return;
    }
    // Only a print whose store went through lets the window close without asking.
    EntrySaved = true;
    // Read once for two uses: it is passed on as it is and also decides FormType. Pre-printed with
    // TB-DOTS on gives 8.
    const bool prePrinted = OptPrint[0]->isChecked();
    app::WindowRequest r;
    r.window = QStringLiteral("PrintClaimFormII");
    r.parent = this;
    r.set(QStringLiteral("PrePrinted"), prePrinted)
        .set(QStringLiteral("PayToText"), optDC[0]->isChecked()
                                              ? QStringLiteral("Pay to the Doctor")
                                              : QStringLiteral("Pay to the Chief"))
        .set(QStringLiteral("PFLabelText"),
             optPS[0]->isChecked() ? QStringLiteral("Pay") : QStringLiteral("Service"))
        .set(QStringLiteral("TransactionDatesText"), joinTransactionDates(transactionDates()))
        .set(QStringLiteral("IDNum"), patientFrame.txtPatInfo[0]->text().trimmed())
        .set(QStringLiteral("FormType"), formType(prePrinted, optTBDotsYes->isChecked()))
        .set(QStringLiteral("HideDoctor"), false);
    lblStatus->setText(QStringLiteral("Generating Form II..."));
    app::WindowDispatch::open(r);
    lblStatus->clear();
}

// Checks the waiver amount, stores the claim and opens the waiver report with the values of the
// waiver page. A bad amount or a refused store ends it with the status line cleared.
void frmDirect::cmdPrintWaiver_Click()
{
    lblStatus->setText(QStringLiteral("Saving Entries..."));
    // The waiver's amount is checked before anything is stored; empty or "." is none.
    const QString typed = txtAmount->text().trimmed();
    // parse fills this when the amount is too large, so whether it is empty decides between the
    // two messages below.
    QString outOfRange;
    // The key filter lets a lone point through, so it is taken as zero here and not given to
    // parse.
    const std::optional<db::Money> amount = typed == QLatin1String(".")
                                                ? std::optional<db::Money>(db::Money())
                                                : db::Money::parse(typed, &outOfRange);
    if (!amount) {
        lblStatus->clear();
        // The Waiver tab comes forward before the field gets the focus, as a field on a hidden
        // page cannot take it.
        stMed->setCurrentIndex(5);
        txtAmount->setFocus();
        tell(outOfRange.isEmpty()
                 ? QStringLiteral("The waiver's Amount \"%1\" is not an amount.").arg(typed)
                 : QStringLiteral("The waiver's Amount %1 is too large: an amount can be at "
                                  "most %2.")
                       .arg(typed, db::Money::maxAmount().format()),
             QStringLiteral("MESSAGE"), ui::Icon::Information);
        return;
    }
    // The waiver stores the claim as a print does, without the transmittal category, and
    // leaves the exit question as it was.
    const bool saved = EntrySaved;
    if (!storeDirect(claim_record::SaveMode::SaveForPrint, false)) {
        lblStatus->clear();
        return;
    }
    // A claim stored only by its waiver still asks on closing, while one printed on form 2 earlier
    // does not start asking because of a waiver.
    EntrySaved = saved;
    lblStatus->setText(QStringLiteral("Loading Waiver..."));
    const int kind = selectedWaiver();
    const WaiverKind &k = kWaivers[kind];
    WaiverDatesText = joinTransactionDates(transactionDates());
    app::WindowRequest r;
    r.window = QStringLiteral("frmView3");
    r.parent = this;
    // Session is the number of listed dates, sent as text: three dates give "3". The amount can be
    // dereferenced because a missing one has returned above. TransDate is the span from admission
    // to discharge for a confinement waiver and the joined list for the others.
    r.set(QStringLiteral("WhatReport"), 14)
        .set(QStringLiteral("ReportType"), k.reportType)
        .set(QStringLiteral("WaiverType"), QString::fromLatin1(k.code))
        .set(QStringLiteral("Session"), QString::number(lstTransDates->count()))
        .set(QStringLiteral("IDNum"), IDNum())
        .set(QStringLiteral("isSingleOR"), optSingle[0]->isChecked())
        .set(QStringLiteral("AmountVariousOR"), QVariant::fromValue(*amount))
        .set(QStringLiteral("RefNum"), txtORNumber->text().trimmed())
        .set(QStringLiteral("TransDate"),
             kind == 0 ? db::date::toMdy(patientFrame.dtpAdm->date()) + QStringLiteral(" - ") +
                             db::date::toMdy(patientFrame.dtpDcr->date())
                       : WaiverDatesText);
    // The examinations go along only for the OPD waiver, the one kind that shows their field.
    if (kind == 3)
        r.set(QStringLiteral("ExamNameVarious"), txtExaminations->text());
    app::WindowDispatch::open(r);
    lblStatus->clear();
}

// Opens all four pickers whatever the patient's kind, so the parameter is not used.
void frmDirect::enableDatePickers(bool /*outPatient*/)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{patientFrame.dtpAdm, patientFrame.dtpDcr,
                                          patientFrame.dpAdmTime, patientFrame.dpDcrTime})
        w->setEnabled(true);
}

std::optional<int> frmDirect::listedDoctorRow(const QString &docType, bool outPatient,
                                              int counter) const
{
    // The rule takes the counter before the patient flag, the reverse of this method's own order.
    return claim_record::listedDirectDoctorRow(docType, counter, outPatient);
}

// Shows the member when one was found, else empties the seven name and address boxes. With all
// set, the member and employer numbers are emptied too; without it they stay as they are.
void frmDirect::showDirectMember(bool found, bool all)
{
    if (found) {
        member.loadMemberBoxes(*this, true, false, false);
        return;
    }
    for (int i = 0; i <= 6; ++i)
        member.txtMember[size_t(i)]->clear();
    if (!all)
        return;
    member.txtMemNumber->clear();
    member.txtEmplrNumber->clear();
    // The patient who is the member: the boxes just emptied take the patient's again, so a
    // save never stores a member with a first name and no last name.
    if (patientFrame.optRel[0]->isChecked())
        member.optRel0_Click(*this);
}

// Copies the loaded claim into the window. The shared claim object must exist and hold this claim.
// The order matters: the patient's boxes and the relationship come before showDirectMember, which
// may copy from them, and the dates before the confinement days.
void frmDirect::loadStoredClaim(bool /*outPatient*/)
{
    db::Connection &c = app::Db();
    ClaimObject &b = *app::State().claims;
    patientFrame.txtPatInfo[0]->setText(b.IDNum);
    patientFrame.txtPatInfo[1]->setText(b.HospitalNumber);
    patientFrame.dtpAdm->setDate(b.AdmissionDate.date());
    patientFrame.dpAdmTime->setTime(b.AdmissionDate.time());
    // 01/01/1900 is a patient not yet discharged: the discharge date shows the admission's.
    const std::optional<QDateTime> discharged = db::date::fromMdyTime(b.DischargeDate);
    // A discharge text that cannot be read is treated like the 1900 date.
    if (discharged && discharged->date() != db::date::sentinel1900())
        patientFrame.setDischargePickers(*discharged, *discharged);
    else
        patientFrame.dtpDcr->setDate(b.AdmissionDate.date());
    patientFrame.txtPatInfo[2]->setText(b.LastName);
    patientFrame.txtPatInfo[8]->setText(b.FirstName);
    patientFrame.txtPatInfo[9]->setText(b.MiddleName);
    patientFrame.txtPatInfo[3]->setText(b.Street);
    patientFrame.txtPatInfo[4]->setText(b.Barangay);
    patientFrame.txtPatInfo[5]->setText(b.ZipCode);
    patientFrame.txtPatInfo[6]->setText(b.Province);
    int type = 0;
    // Takes the digits the member type starts with: "12A" gives 12, while "A12" gives 0, which is
    // shown as type 1 below.
    for (QChar ch : b.Member.MemberType) {
        if (!ch.isDigit())
            break;
        type = type * 10 + ch.digitValue();
    }
    member.showMemberType(*this, type == 0 ? 1 : type);
    (b.Sex == QLatin1String("F") ? patientFrame.optPatFemale : patientFrame.optPatMale)
        ->setChecked(true);
    static const QStringList rel = {QString(), QStringLiteral("S"), QStringLiteral("C"),
                                    QStringLiteral("P")};
    // The code's place in the list is the option's index: "C" checks option 2. A code not listed
    // gives -1 and leaves the options alone.
    if (const int i = rel.indexOf(b.Relationship); i >= 0)
        patientFrame.optRel[size_t(i)]->setChecked(true);
    patientFrame.fraCondition->setEnabled(true);
    patientFrame.optCondition[b.Condition == QLatin1String("D") ? 0 : 1]->setChecked(true);
    static const QStringList cases = {QStringLiteral("O"), QStringLiteral("I"), QStringLiteral("C"),
                                      QStringLiteral("D")};
    if (const int i = cases.indexOf(b.CaseType); i >= 0)
        patientFrame.optCase[size_t(i)]->setChecked(true);
    (b.IsPTB ? patientFrame.optPTBYes : patientFrame.optPTBNo)->setChecked(true);
    patientFrame.txtPatInfo[7]->setText(b.Age);
    clsMember &m = b.Member;
    // The number is tested first, so no member is looked up for a claim without one.
    showDirectMember(!m.MemberNumber.isEmpty() && m.Load(c, m.MemberNumber), true);
    patientFrame.SetConfinementDays(*this);

    // The first five diagnoses; a save keeps the others as stored.
    diagnosis.txtAdmDx.setText(b.Diagnosis.AdmittingDiagnosis);
    const colFinalDiagnoses &dx = b.Diagnosis.FinalDiagnoses;
    // Stored lines count from 1 and so do the grid's rows below the heading, so one index serves
    // both.
    for (int i = 1; i <= std::min(5, dx.Count()); ++i) {
        diagnosis.geDx.setTextMatrix(i, 1, dx.Item(i).Diagnosis);
        diagnosis.geDx.setTextMatrix(i, 2, dx.Item(i).ICDCode);
    }

    // The stored charges only: a claim without them shows the grid as set up.
    const clsHospitalCharges &h = b.Amounts.HospitalCharges;
    if (h.Loaded)
        charges.showStoredCharges(h);
    // Adds rows 1 to 5 of each amount column into row 6 of the same column. Called on the handle
    // with a dot, it can total the held cells while the window loads, without building the page.
    for (int col = 1; col <= 3; ++col)
        charges.geCharges.ComputeTotal(col, 6, col);

    // Each role's lines on its own rows; lines past them are not shown and a save keeps
    // them as stored.
    using claim_record::DoctorRole;
    // Generic because the three lists hold different item types. It stops at the first line that
    // has no row.
    auto fill = [this](const auto &list, DoctorRole role, bool surgeon) {
        for (int k = 1; k <= list.Count(); ++k) {
            const int row = doctorGridRow(role, k);
            if (row == 0)
                break;
            const auto &l = list.Item(k);
            QDate date = l.DatePerformed;
            // Not every doctor type has an operation date; for one without it this part is left
            // out at compile time. A surgeon's row shows the operation date, the others the date
            // performed.
            if constexpr (requires { l.OperationDate; })
                if (surgeon)
                    date = l.OperationDate;
            doctors.showStoredDoctor(row, l.DocCode, l.DocName,
                                     {l.ActualPF, l.BenevantPF, l.PatientPF}, l.ServicePerformed,
                                     date);
        }
    };
    const clsDoctors &d = b.Doctors;
    fill(d.Physicians, DoctorRole::Physician, false);
    fill(d.Surgeons, DoctorRole::Surgeon, true);
    fill(d.Anesthesiologists, DoctorRole::Anesthesiologist, false);
}

void frmDirect::loadFromRecords(bool outPatient)
{
    // The patient, the dates and the member only: no days, diagnosis lines, charges or
    // doctors, no relationship and no PTB answer; case A.
    db::Connection &c = app::Db();
    clsPatient &p = *app::State().patient;
    // Both kinds of record are read through their common base, so the fields below are copied by
    // the same code for either.
    clsPatientRecord &rec = outPatient ? static_cast<clsPatientRecord &>(p.OutPatient())
                                       : static_cast<clsPatientRecord &>(p.Admission());
    patientFrame.txtPatInfo[0]->setText(rec.IDNumber);
    patientFrame.txtPatInfo[1]->setText(rec.HospitalNumber);
    patientFrame.dtpAdm->setDate(rec.AdmissionDate.date());
    patientFrame.dpAdmTime->setTime(rec.AdmissionDate.time());
    const QString raw = app::lookups::GetDischargeDateRaw(c, IDNum());
    const std::optional<QDateTime> recorded = db::date::fromMdyTime(raw);
    // Without a readable discharge date the pickers show the present moment.
    const QDateTime dcr = recorded ? *recorded : QDateTime::currentDateTime();
    patientFrame.setDischargePickers(dcr, dcr);
    // The discharge date is the records' to give here, so it is closed to the clerk; the time
    // picker is not touched.
    patientFrame.dtpDcr->setEnabled(false);
    const clsPatientInfo &pi = rec.Patient;
    patientFrame.txtPatInfo[2]->setText(pi.LastName);
    patientFrame.txtPatInfo[8]->setText(pi.FirstName);
    patientFrame.txtPatInfo[9]->setText(pi.MiddleName);
    patientFrame.txtPatInfo[3]->setText(pi.Address.HouseStreet);
    patientFrame.txtPatInfo[4]->setText(pi.Address.Barangay);
    patientFrame.txtPatInfo[5]->setText(pi.Address.ZipCode);
    patientFrame.txtPatInfo[6]->setText(pi.Address.Province);
    (pi.Sex == QLatin1String("F") ? patientFrame.optPatFemale : patientFrame.optPatMale)
        ->setChecked(true);
    // An option that excludes its neighbours refuses to be unchecked while it is the one that is
    // on. The exclusion is lifted for the moment so that all of them can be off.
    auto clear = [](QRadioButton *b) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    };
    for (QRadioButton *b : patientFrame.optRel)
        clear(b);
    // The condition the records give: an expired patient's, else discharged.
    if (!outPatient)
        patientFrame.optCondition[p.Admission().Condition == QLatin1String("4") ? 1 : 0]
            ->setChecked(true);
    patientFrame.optCase[0]->setChecked(true);
    clear(patientFrame.optPTBYes);
    clear(patientFrame.optPTBNo);
    patientFrame.txtPatInfo[7]->setText(QString::number(pi.Age));
    member.showMemberType(*this, app::lookups::GetAdmissionMemberType(c, IDNum()));
    clsMember &m = app::State().claims->Member;
    // The second argument keeps the member and employer number boxes when the records lead to no
    // member.
    showDirectMember(!pi.SSSGSIS.isEmpty() && m.Load(c, pi.SSSGSIS), false);
    if (!outPatient)
        diagnosis.txtAdmDx.setText(p.Admission().History.AdmittingDiagnosis);
}

// Totals each amount column again after an edit: 100 and 50 with three empty rows give 150 in row
// 6. The arrow reaches the real grid, which the clerk is typing in.
void frmDirect::chargesTotalsChanged()
{
    for (int col = 1; col <= 3; ++col)
        charges.geCharges->ComputeTotal(col, 6, col);
}

// Enter on the doctor code column looks the typed code up and fills the row; other keys, other
// columns and the heading row do nothing here.
void frmDirect::doctorsKeyPress(int key)
{
    const int row = doctors.geDoctors->Row();
    if (key == kEnter && row >= 1 && doctors.geDoctors->Col() == 1)
        doctors.enterDoctorCode(row);
}

// Only shows the records' diagnoses: nothing is read back from the viewer, so the claim's own
// lines do not change. IDNum must be set before exec, since the viewer loads on its first show.
void frmDirect::takeRecordsDiagnoses()
{
    frmDiagnosis viewer(this);
    viewer.IDNum = IDNum();
    ui::ModalHost::exec(viewer);
}
