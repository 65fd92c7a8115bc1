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

EntryWindow::EntryWindow(EntryGeneration generation, const QString &windowName, QWidget *parent)
    : ui::TaskWindow(parent)
    , m_generation(generation)
{
    setObjectName(windowName);
    setWindowTitle(QStringLiteral("Benevant Data Entry"));
    // What the opening writes into a page not yet shown is held until the page is built.
    m_holding = true;
    auto *top = new QHBoxLayout(this);
    auto *left = new QWidget(this);
    auto *leftLay = new QVBoxLayout(left);
    const bool acr = caseRates();
    leftLay->setContentsMargins(0, 0, 0, 0);
    leftLay->addWidget(buildPatientFrame());
    m_leftColumn = leftLay;
    leftLay->addStretch();
    // The print options stand under the patient column, outside its scrolling, so that the
    // command that shows them shows them on the screen (the standard generation shows them
    // only while a print is being chosen).
    auto *leftSide = new QVBoxLayout;
    leftSide->addWidget(scrolling(left, false));
    m_optionFrames = leftSide;
    if (!acr)
        leftSide->addWidget(buildPrintOptions());
    top->addLayout(leftSide);
    auto *right = new QVBoxLayout;
    if (!acr && !oldest()) {
        // The standard generation's refiled mark stands above the pages.
        chkRefiled =
            ui::named<QCheckBox>(this, QStringLiteral("chkrefile"), QStringLiteral("Tag Refiled"));
        right->addWidget(chkRefiled);
        chkRefiled->setVisible(!direct());
    }
    stMed = ui::named<QTabWidget>(this, QStringLiteral("stMed"));
    // The member page is shown at opening; the others are built when first shown (before
    // any other handler of the tab strip sees the change).
    stMed->addTab(scrolling(buildMemberPage(), true), QStringLiteral("&1. Member"));
    stMed->addTab(laterPage(), QStringLiteral("&2. Diagnosis"));
    stMed->addTab(laterPage(), QStringLiteral("&3. Charges"));
    stMed->addTab(laterPage(), QStringLiteral("&4. Doctors"));
    if (acr)
        stMed->addTab(laterPage(), QStringLiteral("&5. Special Consideration"));
    bind(stMed, &QTabWidget::currentChanged, &EntryWindow::buildPage);
    right->addWidget(stMed);
    // The case-rate window's options are always shown: under the pages, beside the Print
    // they are for, where the patient column's fields keep their room.
    if (acr)
        right->addWidget(buildPrintOptions());
    for (QGroupBox *z : ZVEO)
        z->setVisible(claim_record::rules::showsPayOptions());
    auto *buttons = new QHBoxLayout;
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    if (acr)
        cmdPrint =
            ui::named<QPushButton>(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    // "&Close" would share its letter with "Print &Charges".
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"),
                                       acr ? QStringLiteral("&Cancel") : QStringLiteral("Cl&ose"));
    cmdChkMDR =
        ui::named<QPushButton>(this, QStringLiteral("cmdChkMDR"),
                               acr ? QStringLiteral("&E-Claims") : QStringLiteral("E-Claims"));
    // Says why Print is not offered while the claim waits for its tracking number.
    auto *lblPrintNote = ui::named<QLabel>(this, QStringLiteral("lblPrintNote"), QString());
    lblPrintNote->setWordWrap(true);
    lblPrintNote->hide();
    if (!acr && !direct())
        buildStandardCommands(buttons);
    m_buttons = buttons;
    buttons->addWidget(lblPrintNote, 1);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdChkMDR);
    // The direct-filing window has no online check; its own commands follow Save.
    cmdChkMDR->setVisible(!direct());
    if (acr)
        buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdCancel);
    right->addLayout(buttons);
    top->addLayout(right, 1);
    for (auto *b : {cmdSave, cmdPrint, cmdChkMDR, cmdCancel, cmdHelp, cmdUpdateBenevant})
        b->setAutoDefault(false);

    groupOptions(this, optRel);
    groupOptions(this, optCase);
    groupOptions(this, optOptions);
    if (acr) {
        optReferred[1]->setChecked(true);
        optDisposition[0]->setChecked(true);
        optAccomodation[0]->setChecked(true);
        for (QLineEdit *t : {txtReferringHCI, txtReferringHCIAddress, txtReferralReason})
            t->setReadOnly(true);
    }

    connectHandlers();
    bind(qApp, &QApplication::focusChanged, &EntryWindow::app_FocusChanged);
    // The direct-filing window loads once its opener has given it the number.
    if (!direct())
        openGuarded([this] { Form_Load(); });
    watchForChanges();
    fitToScreen();
    m_holding = false;
}

EntryWindow::~EntryWindow() = default;

QString EntryWindow::IDNum() const { return direct() ? m_ownIDNum : app::State().CurrentIDNum; }

void EntryWindow::setIDNum(const QString &idNum)
{
    if (!direct()) {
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
    return direct() ? claim_record::directDoctorRow(role, n)
                    : claim_record::doctorRow(role, n, doctorGrid());
}

QString EntryWindow::GetSex() const
{
    return optPatFemale->isChecked() ? QStringLiteral("F") : QStringLiteral("M");
}

QString EntryWindow::GetRelationship() const
{
    static const QStringList letters = {QString(), QStringLiteral("S"), QStringLiteral("C"),
                                        QStringLiteral("P")};
    for (int i = 0; i < 4; ++i)
        if (optRel[size_t(i)]->isChecked())
            return letters[i];
    return QString();
}

QString EntryWindow::GetCondition() const
{
    if (optCondition[0]->isChecked())
        return QStringLiteral("D");
    if (optCondition[1]->isChecked())
        return QStringLiteral("E");
    return QString();
}

QString EntryWindow::GetCase() const
{
    static const QStringList letters = {QStringLiteral("O"), QStringLiteral("I"),
                                        QStringLiteral("C"), QStringLiteral("D")};
    for (int i = 0; i < 4; ++i)
        if (optCase[size_t(i)]->isChecked())
            return letters[i];
    return QString();
}

bool EntryWindow::GetPTB() const { return optPTBYes->isChecked() && !optPTBNo->isChecked(); }

void EntryWindow::setUpDiagnosisGrid()
{
    if (!caseRates()) {
        // The standard generation keeps text and code of up to 29 lines, the oldest 19
        // (a reopened claim with more grows the grid), the direct-filing window five; the
        // oldest and the direct-filing windows number five of them.
        const bool five = direct() || oldest();
        geDx->setCols(3);
        geDx.setRows(diagnosisRows());
        geDx->setFixedRows(1);
        geDx->setFixedCols(1);
        geDx->setFormatString(QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code"));
        geDx->setColWidth(0, 500);
        geDx->setColWidth(1, std::max(geDx->WidthTwips() - 2100, 6000));
        geDx->setColWidth(2, 1500);
        for (int r = 1; r <= (five ? 5 : 25); ++r)
            geDx.setTextMatrix(r, 0, QString::number(r));
        const int width = db::columnWidth(app::Db(), QStringLiteral("Benevant.tbMedDiagnosis"),
                                          QStringLiteral("Diagnosis"));
        const int most = five ? 100 : 250;
        geDx->SetColMaxLength(1, width > 0 ? std::min(most, width) : most);
        geDx->SetColMaxLength(2, 20);
        geDx->SetColType(1, ui::GridEntry::FreeText);
        return;
    }
    geDx->setCols(9);
    geDx.setRows(diagnosisRows());
    geDx->setFixedRows(1);
    geDx->setFixedCols(1);
    geDx->setFormatString(
        QStringLiteral("<No. |<Final Diagnosis |<ICD-10 Code |<RVS Code |<Related Procedures "
                       "|<Date of Operation |<Left |<Right |<Both"));
    const int widths[] = {500, 8000, 1500, 1500, 5000, 1500, 700, 700, 700};
    for (int c = 0; c < 9; ++c)
        geDx->setColWidth(c, widths[c]);
    for (int r = 1; r <= 25; ++r)
        geDx.setTextMatrix(r, 0, QString::number(r));
    for (int c = 6; c <= 8; ++c)
        geDx->SetColLocked(c, true);
    // The text columns hold no more than the diagnosis row keeps.
    const std::pair<int, const char *> limits[] = {
        {1, "Diagnosis"}, {3, "RVSCode"}, {4, "RelatedOperation"}, {5, "DateOfOperation"}};
    for (auto [col, column] : limits)
        if (const int width = db::columnWidth(app::Db(), QStringLiteral("Benevant.tbMedDiagnosis"),
                                              QLatin1String(column)))
            geDx->SetColMaxLength(col, width);
    geDx2->setCols(9);
    geDx2.setRows(6);
    geDx2->setFormatString(geDx->FormatString());
}

QString EntryWindow::chargeCaption(int row)
{
    static const QStringList labels = {
        QStringLiteral("a. Room and Board"), QStringLiteral("b. Drugs & Medicines"),
        QStringLiteral("c. Xray/Lab/Others"), QStringLiteral("d. O.R. Fee"),
        QStringLiteral("e. Meds bought & Lab performed outside hosp. during conf'nt")};
    return labels.value(row - 1);
}

void EntryWindow::setUpGrids()
{
    // A grid not yet built is set up with its page; until then the load writes the rows its
    // set-up gives it.
    if (geDx.built())
        setUpDiagnosisGrid();
    else
        geDx.holdRows(diagnosisRows());
    if (geCharges.built())
        setUpChargesGrid();
    else
        geCharges.holdRows(7);
    if (geDoctors.built())
        DoctorsGrid_Init();
    else
        geDoctors.holdRows(doctorRows());
}

int EntryWindow::diagnosisRows() const
{
    // The standard generation keeps up to 29 lines, the oldest 19, the direct-filing
    // window five; the case-rate window 29.
    return direct() ? 6 : oldest() ? 20 : 30;
}

int EntryWindow::doctorRows() const { return direct() ? 11 : oldest() ? 16 : 17; }

void EntryWindow::setUpChargesGrid()
{
    geCharges->setCols(4);
    geCharges.setRows(7);
    geCharges->setFixedRows(1);
    geCharges->setFixedCols(1);
    geCharges->setScrollBars(0);
    geCharges->setFormatString(
        QStringLiteral("<Category |>Actual Charges|>Hospital Claim|>Patient Claim"));
    for (int r = 1; r <= 5; ++r)
        geCharges.setTextMatrix(r, 0, chargeCaption(r));
    for (int c = 1; c <= 3; ++c)
        geCharges->SetColType(c, ui::GridEntry::Amount);
    bool numeric = false;
    IDNum().trimmed().toLongLong(&numeric);
    // A direct claim's room and board is always the clerk's to enter.
    geCharges->SetRowLocked(1, !numeric && !direct());
    geCharges->SetRowLocked(6, true);
    geCharges->setColWidth(0, 4500);
}

void EntryWindow::connectHandlers()
{
    // The direct-filing window stores and prints by its own commands (frmDirect.cpp).
    if (!direct()) {
        bind(cmdSave, &QPushButton::clicked, &EntryWindow::cmdSave_Click);
        bind(cmdPrint, &QPushButton::clicked, &EntryWindow::cmdPrint_Click);
    }
    bind(cmdCancel, &QPushButton::clicked, &EntryWindow::cmdCancel_Click);
    bind(cmdChkMDR, &QPushButton::clicked, &EntryWindow::cmdChkMDR_Click);
    bind(cmdUpdateBenevant, &QPushButton::clicked, &EntryWindow::cmdUpdateBenevant_Click);
    bind(cmdHelp, &QPushButton::clicked, &EntryWindow::cmdHelp_Click);
    bind(txtMedCode, &QLineEdit::returnPressed, &EntryWindow::txtMedCode_Enter);
    // In the direct-filing window a typed zip code leaves its place box alone: only Enter,
    // the lists and the member fill write the place there.
    if (!direct()) {
        bind(txtPatInfo[5], &QLineEdit::textChanged, &EntryWindow::txtPatInfo5_Change);
        bind(txtMember[3], &QLineEdit::textChanged, &EntryWindow::txtMember3_Change);
    }
    bind(optRel[0], &QRadioButton::toggled, std::function<void()>([this] {
             if (optRel[0]->isChecked())
                 optRel0_Click();
         }));
    bind(optRel[0], &QRadioButton::clicked, &EntryWindow::optRel0_Chosen);
    bind(txtDays, &QLineEdit::textChanged, &EntryWindow::txtDays_Change);
    bind(cmbType, &QComboBox::currentIndexChanged, &EntryWindow::cmbType_Click);
    if (caseRates())
        for (QRadioButton *b : optDisposition)
            bind(b, &QRadioButton::toggled, &EntryWindow::optDisposition_Click);
    if (!caseRates())
        connectStandardFields();
    // The standard generation's package stands in its command row.
    if (QComboBox *package = cmbPackage[0].peek(); package && !caseRates())
        bind(package, &QComboBox::activated, [this] { cmbPackage_Click(0); });
    if (oldest())
        connectOldestLookups();
    if (!caseRates())
        bind(chkFiled, &QCheckBox::clicked, &EntryWindow::chkFiled_Click);
    if (!caseRates() && !direct()) {
        bind(cmdPrintClaim, &QPushButton::clicked, &EntryWindow::cmdPrintClaim_Click);
        bind(Command3, &QPushButton::clicked, &EntryWindow::Command3_Click);
        bind(cmdCharges, &QPushButton::clicked, &EntryWindow::cmdCharges_Click);
    }
}

void EntryWindow::connectPage(int page)
{
    switch (page) {
    case kDiagnosisPage:
        bind(cmdMedDiag.peek(), &QPushButton::clicked, &EntryWindow::cmdMedDiag_Click);
        bind(cmdICDSearch.peek(), &QPushButton::clicked, &EntryWindow::cmdICDSearch_Click);
        bind(geDx.peek(), &ui::GridEntry::EnterCell, &EntryWindow::geDx_EnterCell);
        bind(geDx.peek(), &ui::GridEntry::AfterEdit, &EntryWindow::geDx_AfterEdit);
        if (!caseRates()) {
            bind(geDx.peek(), &ui::GridEntry::KeyPress, &EntryWindow::geDx_KeyPress);
            bind(txtAdmDx.peek(), &QLineEdit::returnPressed, [this] { geDx->setFocus(); });
            txtAdmDx->installEventFilter(this);
        }
        break;
    case kChargesPage:
        if (caseRates()) {
            bind(geCharges.peek(), &ui::GridEntry::AfterEdit, &EntryWindow::geCharges_AfterEdit);
            break;
        }
        bind(geCharges.peek(), &ui::GridEntry::TotalsChanged,
             &EntryWindow::geCharges_TotalsChanged);
        break;
    case kDoctorsPage:
        bind(cmdOrder.peek(), &QPushButton::clicked, &EntryWindow::cmdOrder_Click);
        bind(cmdServicesEntry.peek(), &QPushButton::clicked, &EntryWindow::cmdServicesEntry_Click);
        if (caseRates())
            break;
        bind(geDoctors.peek(), &ui::GridEntry::ListRequest, &EntryWindow::geDoctors_ListRequest);
        bind(geDoctors.peek(), &ui::GridEntry::KeyPress, &EntryWindow::geDoctors_KeyPress);
        bind(geDoctors.peek(), &ui::GridEntry::AfterEdit, &EntryWindow::geDoctors_AfterEdit);
        bind(Command1.peek(), &QPushButton::clicked, &EntryWindow::Command1_Click);
        break;
    case kSpecialPage: {
        // Neither phase is chosen at opening; once one is, the two stay exclusive.
        auto *phases = new QButtonGroup(this);
        for (const auto &b : optTBDots)
            phases->addButton(b.peek());
        for (int i = 0; i < 8; ++i)
            bind(chkProcedure[size_t(i)].peek(), &QCheckBox::toggled,
                 std::function<void()>([this, i] { chkProcedure_Click(i); }));
        for (int i = 0; i < 2; ++i)
            bind(cmbPackage[size_t(i)].peek(), &QComboBox::activated,
                 [this, i] { cmbPackage_Click(i); });
        break;
    }
    default:
        break;
    }
}

void EntryWindow::txtPatInfo5_Change()
{
    // A zip code the component does not know leaves the place as it was.
    if (const auto place = zipLocation(txtPatInfo[5]->text()))
        txtPatInfo[6]->setText(*place);
    if (txtPatInfo[5]->text().isEmpty())
        txtPatInfo[6]->clear();
}

void EntryWindow::txtMember3_Change()
{
    if (const auto place = zipLocation(txtMember[3]->text()))
        txtMember[4]->setText(*place);
    if (txtMember[3]->text().isEmpty())
        txtMember[4]->clear();
}

void EntryWindow::optRel0_Click()
{
    const std::pair<int, int> copies[] = {{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {7, 8}, {8, 9}};
    for (auto [member, patient] : copies)
        if (txtMember[size_t(member)]->text().isEmpty())
            txtMember[size_t(member)]->setText(txtPatInfo[size_t(patient)]->text());
}

void EntryWindow::optRel0_Chosen()
{
    // The clerk says the member is the patient: a birth date not yet given is the patient's.
    if (optRel[0]->isChecked() && dtpBday->date() <= db::date::sentinel1900())
        if (const auto born = db::date::fromMdy(
                app::lookups::GetBirthDate(app::Db(), txtPatInfo[1]->text().trimmed())))
            dtpBday->setDate(*born);
}

void EntryWindow::txtDays_Change()
{
    // Red while the days are blank. A palette, not a style sheet: a style sheet set here
    // re-polished the frame on every change of the box and drew it the slow way after.
    const QColor colour = txtDays->text().trimmed().isEmpty() ? QColor(Qt::red) : QColor(Qt::black);
    QPalette p = fraDays->palette();
    if (p.color(QPalette::WindowText) == colour && fraDays->testAttribute(Qt::WA_SetPalette))
        return;
    p.setColor(QPalette::WindowText, colour);
    fraDays->setPalette(p); // the label beside the box takes it from its frame
}

void EntryWindow::cmbType_Click()
{
    if (oldest()) {
        oldestMemberType_Click();
        return;
    }
    if (!claim_record::rules::usesTransmittalCategory())
        return;
    const QString t = cmbType->currentText().trimmed();
    if (!caseRates()) {
        // The standard window captions the frame by the member type it shows.
        captionTransmittalCategory(t);
        return;
    }
    fraTrans->setVisible(t == QLatin1String("SSS") || t == QLatin1String("GSIS"));
}

void EntryWindow::optDisposition_Click()
{
    const bool referred = optDisposition[5]->isChecked();
    for (QLineEdit *t : {txtReferringHCI, txtReferringHCIAddress, txtReferralReason}) {
        t->setReadOnly(!referred);
        if (!referred)
            t->clear();
    }
}

void EntryWindow::chkProcedure_Click(int index)
{
    const bool on = chkProcedure[size_t(index)].isChecked();
    txtProcedures[size_t(index)]->setReadOnly(!on);
    if (!on)
        txtProcedures[size_t(index)]->clear();
}

void EntryWindow::geDx_EnterCell(int row, int col)
{
    if (col < 6 || col > 8 || row < 1 || m_splitMovesRow)
        return;
    const bool wasSet = geDx.TextMatrix(row, col) == QLatin1String("X");
    for (int c = 6; c <= 8; ++c)
        geDx.setTextMatrix(row, c, QString());
    geDx.setTextMatrix(row, col, wasSet ? QString() : QStringLiteral("X"));
}

void EntryWindow::geDx_AfterEdit(int row, int col)
{
    // A typed code fills the description when the row has none.
    if (col != 2 || !geDx.TextMatrix(row, 1).isEmpty() || geDx.TextMatrix(row, 2).isEmpty())
        return;
    ICDCodeSearch *icd = app::State().icdSearch;
    if (!icd)
        return;
    if (const auto title = icd->ValidateDiagnosis(app::Db(), geDx.TextMatrix(row, 2).toUpper()))
        geDx.setTextMatrix(row, 1, *title);
}

void EntryWindow::geCharges_AfterEdit(int row, int col)
{
    if (row < 1 || row > 5 || col < 1 || col > 2)
        return;
    const db::Money patient = geCharges.amountAt(row, 1) - geCharges.amountAt(row, 2);
    geCharges.setTextMatrix(row, 3, db::text::plain(patient));
    for (int c = 1; c <= 3; ++c)
        geCharges.ComputeTotal(c, 6, c);
}

void EntryWindow::cmbPackage_Click(int index)
{
    if (!cmbPackage[size_t(index)])
        return;
    cmbPackageID[size_t(index)].setCurrentIndex(cmbPackage[size_t(index)].currentIndex());
    // Past the benefits date a special package takes the place of the case type.
    if (!caseRates() && dtpAdm->date() > app::Settings().BenefitsImplementationDate.date())
        fraCase->setEnabled(cmbPackageID[0].currentText() == QLatin1String("1"));
}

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
    // The standard generation's print reads the charge work tables of the claim's user.
    // A claim nobody computed yet has no user whose work tables these would be.
    if (!caseRates())
        if (const QString user = app::lookups::GetClaimUserID(c, id).trimmed(); !user.isEmpty())
            app::computeChargeWorkTables(c, id, user, !db::isNumericIDNum(id));
    setUpGrids();
    cmbType->clear();
    if (clsBenevantType *types = app::State().memberTypes) {
        const auto &list = types->MemberTypes();
        for (int i = 1; i <= list.Count(); ++i)
            cmbType->addItem(list.Item(i).Description);
    }
    if (cmbType->count() > 0)
        cmbType->setCurrentIndex(0);
    DiagnosisCodesFound = false;
    cmdMedDiag.setEnabled(claim_record::hasDiagnosis(c, id));
    if (caseRates()) {
        // The case-rate codes and saved packages of the computed claim come in one read.
        m_packages.reset();
        const claim_record::ComputedCaseRates rates = claim_record::computedCaseRates(c, id);
        LoadFirstCaseRates();
        LoadFirstCaseRate(rates.firstCode);
        LoadSecondCaseRates();
        LoadSecondCaseRate(rates.secondCode);
        ShowSavedCaseRates(rates.savedPackages);
    } else if (!oldest()) {
        LoadPackages();
        // The package stored with the claim, else the one of its first case rate.
        const auto saved = claim_record::savedCaseRatePackages(c, id);
        SelectPackage(saved && !saved->first.trimmed().isEmpty()
                          ? saved->first
                          : app::lookups::GetFirstCaseRate(c, id.trimmed()));
    }
    LoadInfo(id);
    if (caseRates()) {
        const int type = app::lookups::GetAdmissionMemberType(c, id) - 1;
        if (type >= 0 && type < cmbType->count())
            cmbType->setCurrentIndex(type);
        loadMemberFromForm1();
    }
    txtFooter.setText(claim_record::footerRemarks(c, id));
    LoadAdmBenevantType();
    if (caseRates()) {
        LoadConfinementInfo();
        GetICDRVSInfo();
    } else {
        loadStandardClaim();
    }
    if (claim_record::rules::usesTransmittalCategory()) {
        Medic_GetTransmittalCategory(id.trimmed(), cmbType->currentText().trimmed());
        fraTrans->setVisible(true);
    }
    if (!app::Settings().isAllowCashMeds)
        chkCashMeds->setVisible(false);
    SetTrackingNumberMode();
    setDirty(false);
}

void EntryWindow::loadMemberFromForm1()
{
    db::Connection &c = app::Db();
    const auto number = claim_record::form1MemberNumber(c, IDNum());
    if (!number)
        return;
    txtMemNumber->setText(*number);
    const db::ResultSet m = claim_record::memberInfo(c, *number);
    if (!m.isEmpty()) {
        txtMember[0]->setText(m.text(QStringLiteral("LastName")));
        txtMember[7]->setText(m.text(QStringLiteral("FirstName")));
        txtMember[8]->setText(m.text(QStringLiteral("MiddleName")));
        txtMember[1]->setText(m.text(QStringLiteral("Street")));
        txtMember[2]->setText(m.text(QStringLiteral("Barangay")));
        txtMember[3]->setText(m.text(QStringLiteral("ZipCode")));
        txtMember[4]->setText(m.text(QStringLiteral("TownProvince")));
        if (!m.isNull(QStringLiteral("BirthDate")))
            dtpBday->setDate(m.date(QStringLiteral("BirthDate")));
        txtEmplrNumber->setText(m.text(QStringLiteral("EmployerNum")));
    }
    if (const auto e = claim_record::employerNameAndAddress(c, txtEmplrNumber->text())) {
        txtMember[5]->setText(e->first);
        txtMember[6]->setText(e->second);
    }
}
