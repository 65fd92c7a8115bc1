#include "claim_entry/EntryWindow.h"

#include "claim_entry/record/AcrClientRules.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "claim_entry/record/DoctorRows.h"

#include "app/AppState.h"
#include "app/ChargesReport.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/clsBenevant.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodes.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "platform/db/Text.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Option groups whose buttons start with none chosen must not auto-exclude until the
// program or the clerk chooses one; a button group keeps them exclusive once chosen.
template <size_t N> void groupOptions(QObject *owner, std::array<QRadioButton *, N> &opts)
{
    auto *g = new QButtonGroup(owner);
    for (QRadioButton *b : opts)
        g->addButton(b);
}

} // namespace

EntryWindow::EntryWindow(const Layout &layout, QWidget *parent)
    : ui::TaskWindow(parent)
    , m_layout(layout)
{
    setObjectName(QLatin1String(layout.windowName));
}

void EntryWindow::openClaim()
{
    setWindowTitle(QStringLiteral("Benevant Data Entry"));
    // What the opening writes into a page not yet shown is held until the page is built.
    m_holding = true;
    auto *top = new QHBoxLayout(this);
    auto *left = new QWidget(this);
    auto *leftLay = new QVBoxLayout(left);
    leftLay->setContentsMargins(0, 0, 0, 0);
    leftLay->addWidget(patientFrame.build(*this));
    m_leftColumn = leftLay;
    leftLay->addStretch();
    // The print options stand under the patient column, outside its scrolling, so that the
    // command that shows them shows them on the screen (the standard generation shows them
    // only while a print is being chosen).
    auto *leftSide = new QVBoxLayout;
    leftSide->addWidget(scrolling(left, false));
    m_optionFrames = leftSide;
    if (!m_layout.printInCommandRow)
        leftSide->addWidget(buildPrintOptions());
    top->addLayout(leftSide);
    auto *right = new QVBoxLayout;
    if (m_layout.refiledBox) {
        // The standard body's refiled mark stands above the pages.
        charges.chkRefiled =
            ui::named<QCheckBox>(this, QStringLiteral("chkrefile"), QStringLiteral("Tag Refiled"));
        right->addWidget(charges.chkRefiled);
        charges.chkRefiled->setVisible(m_layout.refiledShown);
    }
    stMed = ui::named<QTabWidget>(this, QStringLiteral("stMed"));
    // The member page is shown at opening; the others are built when first shown (before
    // any other handler of the tab strip sees the change).
    stMed->addTab(scrolling(member.build(*this), true), QStringLiteral("&1. Member"));
    if (m_layout.payFramesOnPages) {
        m_leftColumn->insertWidget(m_leftColumn->count() - 1, ZVEO[0]);
        // The member page's second column, above its closing stretch.
        if (auto *columns = qobject_cast<QBoxLayout *>(member.fraTrans->parentWidget()->layout()))
            if (auto *other = qobject_cast<QBoxLayout *>(columns->itemAt(1)->layout()))
                other->insertWidget(other->count() - 1, ZVEO[1]);
    }
    stMed->addTab(laterPage(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(laterPage(), QStringLiteral("&3. Charges"));
    stMed->addTab(laterPage(), QStringLiteral("&4. Doctors"));
    if (m_layout.specialPage)
        stMed->addTab(laterPage(), QStringLiteral("&5. Special Consideration"));
    bind(stMed, &QTabWidget::currentChanged, &EntryWindow::buildPage);
    right->addWidget(stMed);
    // The case-rate window's options are always shown: under the pages, beside the Print
    // they are for, where the patient column's fields keep their room.
    if (m_layout.printInCommandRow)
        right->addWidget(buildPrintOptions());
    for (QGroupBox *z : ZVEO)
        z->setVisible(claim_record::rules::showsPayOptions());
    auto *buttons = new QHBoxLayout;
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    if (m_layout.printInCommandRow)
        cmdPrint =
            ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    // "&Close" would share its letter with "Print &Charges".
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"),
                                       QLatin1String(m_layout.closeCaption));
    cmdChkMDR = ui::named<QPushButton>(this, QStringLiteral("cmdChkMDR"),
                                       QLatin1String(m_layout.onlineCheckCaption));
    // Says why Print is not offered while the claim waits for its tracking number.
    QLabel *lblPrintNote = nullptr;
    if (!m_layout.payFramesOnPages) {
        lblPrintNote = ui::named<QLabel>(this, QStringLiteral("lblPrintNote"), QString());
        lblPrintNote->setWordWrap(true);
        lblPrintNote->hide();
    }
    buildOwnCommands(buttons);
    m_buttons = buttons;
    if (lblPrintNote)
        buttons->addWidget(lblPrintNote, 1);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdChkMDR);
    // A window without the online check has its own commands after Save.
    cmdChkMDR->setVisible(m_layout.onlineCheck);
    if (m_layout.printInCommandRow)
        buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    top->addLayout(right, 1);
    for (auto *b :
         {cmdSave, cmdPrint, cmdChkMDR, cmdCancel, member.cmdHelp, member.cmdUpdateBenevant})
        b->setAutoDefault(false);

    groupOptions(this, patientFrame.optRel);
    groupOptions(this, patientFrame.optCase);
    groupOptions(this, member.optOptions);
    setUpOwnControls();

    connectHandlers();
    bind(qApp, &QApplication::focusChanged, &EntryWindow::app_FocusChanged);
    // A window of its own number loads once its opener has given it.
    if (!m_layout.ownNumber)
        openGuarded([this] { Form_Load(); });
    watchForChanges();
    fitToScreen();
    m_holding = false;
}

EntryWindow::~EntryWindow() = default;

QString EntryWindow::IDNum() const
{
    return m_layout.ownNumber ? m_ownIDNum : app::State().CurrentIDNum;
}

void EntryWindow::setIDNum(const QString &idNum)
{
    if (!m_layout.ownNumber) {
        app::State().CurrentIDNum = idNum;
        return;
    }
    m_ownIDNum = idNum;
    m_holding = true;
    idNumSet();
    m_holding = false;
}

int EntryWindow::doctorGridRow(claim_record::DoctorRole role, int n) const
{
    switch (m_layout.doctorMap) {
    case DoctorRowMap::TenRows:
        return claim_record::directDoctorRow(role, n);
    case DoctorRowMap::ThreeRoles:
        return claim_record::doctorRow(role, n, claim_record::DoctorGrid::ThreeRoles);
    case DoctorRowMap::FourRoles:
        break;
    }
    return claim_record::doctorRow(role, n, claim_record::DoctorGrid::WithCardiologists);
}

void EntryWindow::setUpGrids()
{
    // A grid not yet built is set up with its page; until then the load writes the rows its
    // set-up gives it.
    if (diagnosis.geDx.built())
        setUpDiagnosisGrid();
    else
        diagnosis.geDx.holdRows(diagnosisRows());
    if (charges.geCharges.built())
        charges.setUpChargesGrid(*this);
    else
        charges.geCharges.holdRows(7);
    if (doctors.geDoctors.built())
        doctors.DoctorsGrid_Init(*this);
    else
        doctors.geDoctors.holdRows(doctorRows());
}

int EntryWindow::diagnosisRows() const { return m_layout.diagnosisRows; }

int EntryWindow::doctorRows() const { return m_layout.doctorRows; }

void EntryWindow::connectHandlers()
{
    // A window of its own number stores and prints by its own commands.
    if (!m_layout.ownNumber) {
        bind(cmdSave, &QPushButton::clicked, &EntryWindow::cmdSave_Click);
        bind(cmdPrint, &QPushButton::clicked, &EntryWindow::cmdPrint_Click);
    }
    bind(cmdCancel, &QPushButton::clicked, &EntryWindow::cmdCancel_Click);
    bind(cmdChkMDR, &QPushButton::clicked, &EntryWindow::cmdChkMDR_Click);
    bind(member.cmdUpdateBenevant, &QPushButton::clicked,
         [this] { member.cmdUpdateBenevant_Click(*this); });
    bind(member.cmdHelp, &QPushButton::clicked, [this] { member.cmdHelp_Click(*this); });
    bind(member.txtMedCode, &QLineEdit::returnPressed, [this] { admittingTypeEnter(); });
    // Where a typed zip code leaves its place box alone, only Enter, the lists and the
    // member fill write the place there.
    if (m_layout.zipFillsPlace) {
        bind(patientFrame.txtPatInfo[5], &QLineEdit::textChanged,
             [this] { patientFrame.txtPatInfo5_Change(*this); });
        bind(member.txtMember[3], &QLineEdit::textChanged,
             [this] { member.txtMember3_Change(*this); });
    }
    bind(patientFrame.optRel[0], &QRadioButton::toggled, std::function<void()>([this] {
             if (patientFrame.optRel[0]->isChecked())
                 member.optRel0_Click(*this);
         }));
    bind(patientFrame.optRel[0], &QRadioButton::clicked, [this] { member.optRel0_Chosen(*this); });
    // Blank days turn the frame red where they must be given.
    if (m_layout.daysRequired)
        bind(patientFrame.txtDays, &QLineEdit::textChanged,
             [this] { patientFrame.txtDays_Change(); });
    bind(patientFrame.cmbType, &QComboBox::currentIndexChanged, &EntryWindow::cmbType_Click);
    if (m_layout.pickLists)
        connectStandardFields();
    // The case-type package stands in the command row.
    if (QComboBox *package = special.cmbPackage[0].peek(); package && m_layout.benefitPackage)
        bind(package, &QComboBox::activated, [this] { special.cmbPackage_Click(*this, 0); });
    connectOwnHandlers();
    if (m_layout.filedBox)
        bind(patientFrame.chkFiled, &QCheckBox::clicked, &EntryWindow::chkFiled_Click);
    if (m_layout.standardCommands) {
        bind(cmdPrintClaim, &QPushButton::clicked, &EntryWindow::cmdPrintClaim_Click);
        bind(Command3, &QPushButton::clicked, &EntryWindow::Command3_Click);
        bind(cmdCharges, &QPushButton::clicked, &EntryWindow::cmdCharges_Click);
    }
}

void EntryWindow::connectPage(int page)
{
    switch (page) {
    case kDiagnosisPage:
        diagnosis.connect(*this);
        break;
    case kChargesPage:
        charges.connect(*this);
        break;
    case kDoctorsPage:
        doctors.connect(*this);
        break;
    default:
        break;
    }
    connectOwnPage(page);
}

void EntryWindow::cmbType_Click() { memberTypeChosen(); }

void EntryWindow::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (m_shownNotes || LoadNotes.isEmpty())
        return;
    m_shownNotes = true;
    const QString text = LoadNotes.join(QLatin1Char('\n'));
    QTimer::singleShot(
        0, this, [this, text] { tell(text, QStringLiteral("MESSAGE"), ui::Icon::Information); });
}

void EntryWindow::Form_Load()
{
    db::Connection &c = app::Db();
    limitTextBoxes(c);
    const QString id = IDNum();
    // The claim's work data on the server, under the user who computed it; a claim nobody
    // computed yet has it under an empty user (an empty text, never a missing value).
    if (m_layout.chargeWorkTables) {
        QString user = app::lookups::GetClaimUserID(c, id);
        if (user.isNull())
            user = QStringLiteral("");
        app::computeChargeWorkTables(c, id, user, !db::isNumericIDNum(id));
    }
    setUpGrids();
    patientFrame.loadMemberTypes();
    diagnosis.codesFound = false;
    diagnosis.cmdMedDiag.setEnabled(claim_record::hasDiagnosis(c, id));
    loadPackages();
    LoadInfo(id);
    loadOwnMember();
    charges.txtFooter.setText(claim_record::footerRemarks(c, id));
    member.LoadAdmBenevantType(*this);
    loadOwnPart();
    if (claim_record::rules::usesTransmittalCategory()) {
        member.Medic_GetTransmittalCategory(*this, id.trimmed(),
                                            patientFrame.cmbType->currentText().trimmed());
        member.fraTrans->setVisible(true);
    }
    if (!app::Settings().isAllowCashMeds)
        patientFrame.chkCashMeds->setVisible(false);
    SetTrackingNumberMode();
    setDirty(false);
}
