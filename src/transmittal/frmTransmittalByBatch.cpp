/*
 * Shows the transmittal batches of one day and type with their claims, gives claims another batch
 * number, records the submission date and opens the letter. Most paths go through reload(), which
 * blanks the first tab's grids, loads the batches and the current batch's claims, ticks both, and
 * then does the second tab. A tick is the text "1" in a hidden column, 2 for batches and 6 for
 * claims, and currentBatch() reads it to tell the list, the submission date and the letter which
 * number is meant. Loading must come before ticking, as column 6 arrives holding data.
 */
#include "transmittal/frmTransmittalByBatch.h"

#include "transmittal/TickPictures.h"
#include "transmittal/TransmittalLetter.h"
#include "transmittal/TransmittalRules.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"

#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "components/membertypes/clsBenevantType.h"

#include "platform/db/DateText.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormLayout.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/ui/DatePicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace transmittal {

namespace {

// The ticks live in these two columns, which the layouts give width 0, while column 0 shows the
// matching picture.
constexpr int kBatchTick = 2;
constexpr int kClaimTick = 6;
const QString kClaimTitles = QStringLiteral(
    "|^Adm. #|<Patient Name |^Confinement |^Member # |<Member Name |<Case Type |<%1|<Voluntary");

ui::BoundGrid *grid(QWidget *parent, const QString &name)
{
    auto *g = ui::named<ui::BoundGrid>(parent, name);
    g->setMinimumHeight(150);
    return g;
}

// Nine columns but eight widths: the last column, "Voluntary", keeps the width the grid gives it.
// Columns 6 and 7 are hidden, yet their text is still read, for the ticks, the package test and
// the e-claims box.
void claimLayout(ui::BoundGrid *g, const QString &tracking)
{
    g->setCols(9);
    g->setFormatString(kClaimTitles.arg(tracking));
    const int widths[8] = {300, 1000, 4500, 2000, 1500, 2500, 0, 0};
    for (int c = 0; c < 8; ++c)
        g->setColWidth(c, widths[c]);
}

} // namespace

frmTransmittalByBatch::frmTransmittalByBatch(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmTransmittalByBatch"));
    setWindowTitle(QStringLiteral("Transmittal by Batch"));
    setEnterMovesToNextField(false);
    build();
    Form_Load();
}

frmTransmittalByBatch::~frmTransmittalByBatch() = default;

void frmTransmittalByBatch::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    Label2 = ui::named<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("Benevant Type"));
    cmbType = ui::named<QComboBox>(this, QStringLiteral("cmbType"));
    cmbType->setMinimumWidth(180);
    Label1 = ui::named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Transmittal Date"));
    dpTransDate = ui::datePicker(QStringLiteral("dpTransDate"), this);
    chkRefile = ui::named<QCheckBox>(this, QStringLiteral("chkRefile"), QStringLiteral("Refiled"));
    chkEClaims =
        ui::named<QCheckBox>(this, QStringLiteral("chkEClaims"), QStringLiteral("E-Claims"));
    top->addWidget(Label2, 0, 0);
    top->addWidget(cmbType, 0, 1);
    top->addWidget(Label1, 0, 2);
    top->addWidget(dpTransDate, 0, 3);
    top->addWidget(chkRefile, 0, 4);
    top->addWidget(chkEClaims, 0, 5);
    auto *cancer = ui::named<QGroupBox>(this, QStringLiteral("fraCancer"));
    auto *cancerLayout = new QHBoxLayout(cancer);
    const QStringList cancers = {QStringLiteral("Hemo"), QStringLiteral("Radio Therapy"),
                                 QStringLiteral("Chemo"), QStringLiteral("Other"),
                                 QStringLiteral("TP")};
    auto *grpCancer = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        OptCancer[i] = ui::named<QRadioButton>(
            cancer, ui::arrayName(QStringLiteral("OptCancer"), i), cancers[i]);
        grpCancer->addButton(OptCancer[i], i);
        cancerLayout->addWidget(OptCancer[i]);
    }
    top->addWidget(cancer, 1, 0, 1, 3);
    auto *patientType = ui::named<QGroupBox>(this, QStringLiteral("fraPatientType"),
                                             QStringLiteral("Patient Type"));
    auto *ptLayout = new QHBoxLayout(patientType);
    grpAll = new QButtonGroup(this);
    const QStringList kinds = {QStringLiteral("&All"), QStringLiteral("&I.P."),
                               QStringLiteral("&O.P."), QStringLiteral("&Package")};
    for (int i = 0; i < 4; ++i) {
        optAll[i] = ui::named<QRadioButton>(patientType, ui::arrayName(QStringLiteral("optAll"), i),
                                            kinds[i]);
        grpAll->addButton(optAll[i], i);
        ptLayout->addWidget(optAll[i]);
    }
    top->addWidget(patientType, 1, 3, 1, 2);
    fraZVEO = ui::named<QGroupBox>(this, QStringLiteral("fraZVEO"));
    auto *zLayout = new QHBoxLayout(fraZVEO);
    chkHemo =
        ui::named<QCheckBox>(fraZVEO, QStringLiteral("chkHemo"), QStringLiteral("Hemodialysis"));
    chkVoluntary =
        ui::named<QCheckBox>(fraZVEO, QStringLiteral("chkVoluntary"), QStringLiteral("Voluntary"));
    zLayout->addWidget(chkHemo);
    zLayout->addWidget(chkVoluntary);
    top->addWidget(fraZVEO, 1, 5);
    root->addLayout(top);

    tabTransmittal = ui::named<QTabWidget>(this, QStringLiteral("tabTransmittal"));
    auto *tab0 = new QWidget;
    auto *t0 = new QHBoxLayout(tab0);
    auto *fraBatch =
        ui::named<QGroupBox>(tab0, QStringLiteral("fraBatch"), QStringLiteral("Batch Number"));
    (new QVBoxLayout(fraBatch))->addWidget(grdBatch = grid(fraBatch, QStringLiteral("grdBatch")));
    auto *fraList =
        ui::named<QGroupBox>(tab0, QStringLiteral("fraList"), QStringLiteral("Transmittal List"));
    (new QVBoxLayout(fraList))
        ->addWidget(grdTransmittalList = grid(fraList, QStringLiteral("grdTransmittalList")));
    t0->addWidget(fraBatch, 1);
    t0->addWidget(fraList, 4);
    tabTransmittal->addTab(tab0, QStringLiteral("For Transmittal"));
    auto *tab1 = new QWidget;
    auto *t1 = new QGridLayout(tab1);
    auto *fraNumber = ui::named<QGroupBox>(tab1, QStringLiteral("fraNumber"),
                                           QStringLiteral("Transmittal Number"));
    (new QVBoxLayout(fraNumber))
        ->addWidget(grdBatch2 = grid(fraNumber, QStringLiteral("grdBatch2")));
    auto *fraList2 =
        ui::named<QGroupBox>(tab1, QStringLiteral("fraList2"), QStringLiteral("Transmittal List"));
    (new QVBoxLayout(fraList2))
        ->addWidget(grdTransmittalList2 = grid(fraList2, QStringLiteral("grdTransmittalList2")));
    Label3 = ui::named<QLabel>(
        tab1, QStringLiteral("Label3"),
        QStringLiteral(
            "Mark check the batch number and the patient if you want to allocate patient's "
            "transmittal # then click UPDATE Button..."));
    Label3->setWordWrap(true);
    cmdUpdate =
        ui::named<QPushButton>(tab1, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    t1->addWidget(fraNumber, 0, 0);
    t1->addWidget(fraList2, 0, 1);
    t1->addWidget(Label3, 1, 0, 1, 2);
    t1->addWidget(cmdUpdate, 2, 1, Qt::AlignRight);
    t1->setColumnStretch(1, 4);
    tabTransmittal->addTab(tab1, QStringLiteral("Allocation of Transmittal #"));
    root->addWidget(tabTransmittal, 1);

    auto *bottom = new QHBoxLayout;
    auto *submit = ui::named<QGroupBox>(this, QStringLiteral("fraSubmit"));
    auto *sLayout = new QHBoxLayout(submit);
    chkSubmitDate = ui::named<QCheckBox>(submit, QStringLiteral("chkSubmitDate"),
                                         QStringLiteral("Enter Submission Date"));
    dtSubmitDate = ui::datePicker(QStringLiteral("dtSubmitDate"), submit);
    cmdSaveSubmit =
        ui::named<QPushButton>(submit, QStringLiteral("cmdSaveSubmit"), QStringLiteral("Save"));
    sLayout->addWidget(chkSubmitDate);
    sLayout->addWidget(dtSubmitDate);
    sLayout->addWidget(cmdSaveSubmit);
    bottom->addWidget(submit);
    bottom->addStretch(1);
    cmdGenerate = ui::named<QPushButton>(this, QStringLiteral("cmdGenerate"),
                                         QStringLiteral("&Generate Transmittal Report"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    bottom->addWidget(cmdGenerate);
    bottom->addWidget(cmdClose);
    root->addLayout(bottom);
    for (QPushButton *b : {cmdUpdate, cmdSaveSubmit, cmdGenerate, cmdClose})
        b->setAutoDefault(false);

    // activated fires for the clerk's own choice only, so Form_Load can fill the combo and set its
    // index without starting a reload.
    bind(cmbType, &QComboBox::activated, &frmTransmittalByBatch::reload);
    bind(dpTransDate, &QDateEdit::dateChanged, [this] {
        // The capitals pass has to come before reload(), which looks up again without capitals:
        // "INDIGENT" gives 4 here, finds no match in the second lookup and so keeps the 4.
        lookUpCode(true);
        reload();
    });
    bind(grdBatch, &ui::BoundGrid::Click, [this](int r) { grdBatch_Click(r); });
    bind(grdTransmittalList, &ui::BoundGrid::Click, [this](int r) { grdTransmittalList_Click(r); });
    bind(grdBatch2, &ui::BoundGrid::Click, [this](int r) { grdBatch2_Click(r); });
    bind(grdTransmittalList2, &ui::BoundGrid::Click,
         [this](int r) { grdTransmittalList2_Click(r); });
    bind(cmdUpdate, &QPushButton::clicked, &frmTransmittalByBatch::cmdUpdate_Click);
    bind(chkSubmitDate, &QCheckBox::toggled, &frmTransmittalByBatch::chkSubmitDate_Click);
    bind(cmdSaveSubmit, &QPushButton::clicked, &frmTransmittalByBatch::cmdSaveSubmit_Click);
    bind(cmdGenerate, &QPushButton::clicked, &frmTransmittalByBatch::cmdGenerate_Click);
    bind(cmdClose, &QPushButton::clicked, [this] { accept(); });
}

void frmTransmittalByBatch::Form_Load()
{
    const QDate today = app::State().ServerDate.date();
    // Signals are held back because dateChanged would run reload() before the type combo has its
    // entries. The maximum keeps the clerk from choosing a day after the server's.
    dpTransDate->blockSignals(true);
    dpTransDate->setMaximumDate(today);
    dpTransDate->setDate(today);
    dpTransDate->blockSignals(false);
    fraZVEO->setVisible(rules::stagesHemoFlags());
    if (rules::listsCaseTypes()) {
        Label2->setText(QStringLiteral("Case Type"));
        cmbType->addItems(data().caseTypes());
        cmbType->setCurrentText(QStringLiteral("Medical"));
    } else if (const clsBenevantType *t = app::State().memberTypes) {
        for (int i = 1; i <= t->MemberTypes().Count(); ++i)
            cmbType->addItem(t->MemberTypes().Item(i).Description);
    }
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    dtSubmitDate->setEnabled(false);
    cmdSaveSubmit->setEnabled(false);
    if (!rules::offersAllCategories())
        for (int i : {1, 3, 4})
            OptCancer[i]->hide();
    // "Other" is checked even where it is hidden, so a batch starts as neither Hemo nor Chemo
    // until the clerk picks one.
    OptCancer[3]->setChecked(true);
    reload();
}

QDate frmTransmittalByBatch::day() const { return dpTransDate->date(); }

// The code is the position in the combo counted from 1: the third entry, index 2, gives "3", and
// an empty combo, index -1, gives "0". The entries must therefore stay in code order.
QString frmTransmittalByBatch::caseCode() const
{
    return QString::number(cmbType->currentIndex() + 1);
}

// Sets MemberTypeCode to the position of the combo text in names, counted from 1: "GSIS" gives 2.
// With capitals, the three mixed-case names are compared in upper case instead. Text that matches
// none leaves the code of the last lookup standing.
void frmTransmittalByBatch::lookUpCode(bool capitals)
{
    // clang-format off
    static const QStringList names = {
        QStringLiteral("SSS"),          QStringLiteral("GSIS"),
        QStringLiteral("OWWA"),         QStringLiteral("Indigent"),
        QStringLiteral("SSS-Retiree"),  QStringLiteral("GSIS-Retiree"),
        QStringLiteral("SELF-EMPLOYED")};
    // clang-format on
    const QString text = cmbType->currentText();
    for (int i = 0; i < names.size(); ++i) {
        QString n = names[i];
        if (capitals && (i == 3 || i == 4 || i == 5))
            n = n.toUpper();
        if (text == n) {
            MemberTypeCode = i + 1;
            return;
        }
    }
}

// Writes the state and its picture together; code that set only the picture would show a tick that
// ticked() does not see. Whatever the column held before is lost.
void frmTransmittalByBatch::tick(ui::BoundGrid *g, int row, int column, bool on)
{
    g->setTextMatrix(row, column, on ? QStringLiteral("1") : QStringLiteral("0"));
    g->setCellPicture(row, 0, on ? pictures::checked() : pictures::crossed());
}

bool frmTransmittalByBatch::ticked(ui::BoundGrid *g, int row, int column) const
{
    return g->TextMatrix(row, column) == QLatin1String("1");
}

// The order is fixed: LoadTransmittalList needs the batch grid filled to know the current batch,
// and it reads column 6 before Grid_InitTransmittal puts ticks over it. The grids are blanked
// first because a load that finds nothing does not refill them.
void frmTransmittalByBatch::reload()
{
    ClearGrid();
    ClearGrid_Transnum();
    LoadGrid();
    LoadTransmittalList();
    Init_Grid();
    Grid_InitTransmittal();
    LoadTransmittalList2();
    Init_Grid2();
}

// Blanks the cells but keeps the rows, so empty lines can remain; cmdGenerate_Click skips them by
// their empty admission number.
void frmTransmittalByBatch::ClearGrid()
{
    for (int r = 1; r < grdTransmittalList->Rows(); ++r)
        for (int c = 0; c < grdTransmittalList->Cols(); ++c)
            grdTransmittalList->setTextMatrix(r, c, QString());
    claimLayout(grdTransmittalList, QStringLiteral("Tracking Number"));
    for (int r = 1; r < grdTransmittalList->Rows(); ++r)
        grdTransmittalList->setTextMatrix(r, 0, QString::number(r));
}

// Needed because LoadGrid can return before filling the grid; batches of the former day or type
// would otherwise stay and currentBatch() would use one.
void frmTransmittalByBatch::ClearGrid_Transnum()
{
    for (int r = 1; r < grdBatch->Rows(); ++r)
        for (int c = 0; c < grdBatch->Cols(); ++c)
            grdBatch->setTextMatrix(r, c, QString());
    grdBatch->setCols(3);
    grdBatch->setFormatString(QStringLiteral("|^Batch #|"));
    grdBatch->setColWidth(0, 300);
    grdBatch->setColWidth(1, 1800);
    grdBatch->setColWidth(2, 0);
    for (int r = 1; r < grdBatch->Rows(); ++r)
        grdBatch->setTextMatrix(r, 0, QString::number(r));
}

// Chooses between two sources of batch numbers by the isAllowNewTransmital setting. With it, the
// MemberTypeCode just looked up counts and no patient type is needed; without it, the combo
// position counts and All or Package must be checked.
void frmTransmittalByBatch::LoadGrid()
{
    lookUpCode(false);
    db::ResultSet rs;
    if (app::Settings().isAllowNewTransmital) {
        rs = data().batchNumbers(day(), MemberTypeCode,
                                 chkRefile->isChecked() && !optAll[3]->isChecked());
    } else if (optAll[0]->isChecked() || optAll[3]->isChecked()) {
        // The day and type the clerk chose (not a fixed date and the first type).
        rs = data().numberedBatches(day(), caseCode(), optAll[3]->isChecked(),
                                    rules::usesSubType() ? std::optional<QString>(QString())
                                                         : std::nullopt);
    } else {
        return; // no batch list without a patient type
    }
    if (rs.isEmpty())
        return;
    grdBatch->setEnabled(true);
    grdBatch2->setEnabled(true);
    // Both tabs get the same result, so a row number means the same batch in either grid;
    // cmdUpdate_Click depends on that.
    grdBatch->setResultSet(rs);
    grdBatch2->setResultSet(rs);
    grdBatch->setCols(3);
    grdBatch2->setCols(3);
    grdBatch->setRow(1);
}

void frmTransmittalByBatch::LoadTransmittalList()
{
    // The Refiled box decides only for clients with neither case types nor sub-types; the two
    // branches below replace the procedure.
    QString procedure = chkRefile->isChecked()
                            ? QStringLiteral("Benevant..Medic_TransmittalListByBatch_Refile")
                            : QStringLiteral("Benevant..Medic_TransmittalListByBatch");
    // Positions count: entry 1 is the type code, which the branches below replace with the combo
    // position, and entry 4 is the batch number. Clients with sub-types pass one argument more.
    QVariantList args = {
        db::date::toMdy(day()), QString::number(MemberTypeCode), 0, QString(), currentBatch(), 0};
    if (rules::listsCaseTypes()) {
        procedure = QStringLiteral("Benevant..Medic_TransmittalListByBatch_New");
        args[1] = caseCode();
    } else if (rules::usesSubType()) {
        procedure = QStringLiteral("Benevant..Medic_TransmittalListByBatch");
        args[1] = caseCode();
        args << QString();
    }
    const db::ResultSet rs = data().list(procedure, args);
    if (rs.isEmpty()) {
        Init_Grid();
        grdTransmittalList->setEnabled(false);
    } else {
        grdTransmittalList->setEnabled(true);
        grdTransmittalList->setResultSet(rs);
        grdTransmittalList->setRow(1);
        if (!rules::usesSubType()) {
            // Column 6 still holds the loaded case type here, not a tick. Anything but "1" in the
            // first row, an empty cell included, makes the batch a package.
            const bool package = grdTransmittalList->TextMatrix(1, 6) != QLatin1String("1");
            if (package) {
                optAll[3]->setChecked(true);
            } else if (optAll[3]->isChecked()) {
                // An exclusive group does not let its checked button be unchecked, so exclusivity
                // is lifted for the moment. Afterwards no patient type is checked, checkedId() is
                // -1 and batchKind() gives 1.
                grpAll->setExclusive(false);
                optAll[3]->setChecked(false);
                grpAll->setExclusive(true);
            }
            chkEClaims->setChecked(!grdTransmittalList->TextMatrix(1, 7).isEmpty());
        }
    }
    if (rules::stagesHemoFlags()) {
        // The last claim of the list decides both of these flags, where the first one decided
        // package and e-claims.
        const int last = grdTransmittalList->Rows() - 1;
        chkVoluntary->setChecked(grdTransmittalList->TextMatrix(last, 8) == QLatin1String("5"));
        chkHemo->setChecked(
            app::lookups::IsHemodialysisPatient(grdTransmittalList->TextMatrix(last, 1)));
    }
}

// Asks for the day's claims with an empty batch number, whichever batch is ticked, and the outcome
// selects the tab: rows open the allocation tab, none disables it and returns to the first.
void frmTransmittalByBatch::LoadTransmittalList2()
{
    const QString code = rules::listsCaseTypes() || rules::usesSubType()
                             ? caseCode()
                             : QString::number(MemberTypeCode);
    const db::ResultSet rs =
        data().list(QStringLiteral("Benevant..Medic_TransmittalListByBatch"),
                    {db::date::toMdy(day()), code, 0, QString(), QString(), 0});
    if (!rs.isEmpty()) {
        grdTransmittalList2->setEnabled(true);
        grdTransmittalList2->setResultSet(rs);
        tabTransmittal->setTabEnabled(1, true); // enabled again whenever the list has rows
        tabTransmittal->setCurrentIndex(1);
    } else {
        tabTransmittal->setTabEnabled(1, false);
        tabTransmittal->setCurrentIndex(0);
    }
}

// Ticks the first batch and no other, so a fresh load starts with one batch chosen. With no row
// under the header, neither a tick nor a current row is set.
void frmTransmittalByBatch::Init_Grid()
{
    grdBatch->setRedraw(false);
    grdBatch->setCols(3);
    grdBatch->setFormatString(QStringLiteral("|^Batch #|"));
    grdBatch->setColWidth(0, 300);
    grdBatch->setColWidth(1, 1800);
    grdBatch->setColWidth(2, 0);
    for (int r = 1; r < grdBatch->Rows(); ++r)
        tick(grdBatch, r, kBatchTick, r == 1);
    if (grdBatch->Rows() > 1)
        grdBatch->setRow(1);
    grdBatch->setRedraw(true);
}

// Claims start ticked, as belonging to the batch. This must not run before LoadTransmittalList has
// read column 6, since the ticks overwrite it.
void frmTransmittalByBatch::Grid_InitTransmittal()
{
    grdTransmittalList->setRedraw(false);
    claimLayout(grdTransmittalList, QStringLiteral("Tracking Number"));
    for (int r = 1; r < grdTransmittalList->Rows(); ++r)
        tick(grdTransmittalList, r, kClaimTick, true);
    if (grdTransmittalList->Rows() > 1)
        grdTransmittalList->setRow(1);
    grdTransmittalList->setRedraw(true);
}

// Here nothing starts ticked: the clerk has to mark both the number and the claims that are to
// take it.
void frmTransmittalByBatch::Init_Grid2()
{
    grdBatch2->setRedraw(false);
    grdBatch2->setCols(3);
    grdBatch2->setFormatString(QStringLiteral("|^Batch #|"));
    grdBatch2->setColWidth(0, 300);
    grdBatch2->setColWidth(1, 1500);
    grdBatch2->setColWidth(2, 0);
    for (int r = 1; r < grdBatch2->Rows(); ++r)
        tick(grdBatch2, r, kBatchTick, false);
    claimLayout(grdTransmittalList2, QStringLiteral("Tracking No."));
    for (int r = 1; r < grdTransmittalList2->Rows(); ++r)
        tick(grdTransmittalList2, r, kClaimTick, false);
    if (grdTransmittalList2->Rows() > 1)
        grdTransmittalList2->setRow(1);
    grdBatch2->setRedraw(true);
}

// Takes the first ticked batch or else the grid's current row. The fallback serves reload(), where
// the claims load before Init_Grid writes the ticks. The submission date handlers treat an empty
// result as claims without a number.
QString frmTransmittalByBatch::currentBatch() const
{
    for (int r = 1; r < grdBatch->Rows(); ++r)
        if (ticked(grdBatch, r, kBatchTick))
            return grdBatch->TextMatrix(r, 1).trimmed();
    return grdBatch->Rows() > 1 ? grdBatch->TextMatrix(grdBatch->Row(), 1).trimmed() : QString();
}

void frmTransmittalByBatch::grdBatch_Click(int row)
{
    if (row < 1)
        return;
    // A click moves the tick but does not take it away; on the ticked batch it just loads the
    // claims again. The tick has to move before the load, as LoadTransmittalList asks
    // currentBatch().
    if (!ticked(grdBatch, row, kBatchTick))
        for (int r = 1; r < grdBatch->Rows(); ++r)
            tick(grdBatch, r, kBatchTick, r == row);
    grdBatch->setRow(row);
    LoadTransmittalList();
    Grid_InitTransmittal();
}

// Excluding a claim needs the IsAllowDeleteTransmittal setting and a confirmation; without the
// setting a click does nothing. The tick goes off before the question and comes back on any answer
// but Yes.
void frmTransmittalByBatch::grdTransmittalList_Click(int row)
{
    if (!app::Settings().IsAllowDeleteTransmittal || row < 1)
        return;
    if (ticked(grdTransmittalList, row, kClaimTick))
        tick(grdTransmittalList, row, kClaimTick, false);
    if (ask(QStringLiteral("Are you sure you want to exclude this patient?"),
            QStringLiteral("WARNING"), ui::Buttons::YesNo, ui::Icon::None) != ui::Answer::Yes) {
        tick(grdTransmittalList, row, kClaimTick, true);
        return;
    }
    data().untag(grdTransmittalList->TextMatrix(row, 1).trimmed());
    // The first claim row is blanked instead of removed, so the grid keeps a row under its header;
    // the blank line has no admission number and is left out of the letter.
    if (row == 1) {
        for (int c = 1; c < grdTransmittalList->Cols(); ++c)
            grdTransmittalList->setTextMatrix(1, c, QString());
    } else {
        grdTransmittalList->RemoveItem(row);
    }
}

// Unlike on the first tab, a second click clears the tick, so at most one batch is ticked and
// possibly none, which cmdUpdate_Click checks for.
void frmTransmittalByBatch::grdBatch2_Click(int row)
{
    if (row < 1)
        return;
    grdBatch2->setRedraw(false);
    const bool wasTicked = ticked(grdBatch2, row, kBatchTick);
    for (int r = 1; r < grdBatch2->Rows(); ++r)
        tick(grdBatch2, r, kBatchTick, !wasTicked && r == row);
    grdBatch2->setRedraw(true);
}

void frmTransmittalByBatch::grdTransmittalList2_Click(int row)
{
    if (row < 1)
        return;
    tick(grdTransmittalList2, row, kClaimTick, !ticked(grdTransmittalList2, row, kClaimTick));
}

void frmTransmittalByBatch::cmdUpdate_Click()
{
    int batchRow = 0;
    for (int r = 1; r < grdBatch2->Rows() && !batchRow; ++r)
        if (ticked(grdBatch2, r, kBatchTick))
            batchRow = r;
    if (!batchRow) {
        tell(QStringLiteral("Tick the batch number the claims are to take, then click UPDATE."),
             QStringLiteral("MESSAGE"));
        return;
    }
    // The number and the claims are collected before the reload below, which clears the ticks they
    // are read from.
    const QString number = grdBatch2->TextMatrix(batchRow, 1).trimmed();
    QStringList ids;
    for (int r = 1; r < grdTransmittalList2->Rows(); ++r)
        if (ticked(grdTransmittalList2, r, kClaimTick))
            ids << grdTransmittalList2->TextMatrix(r, 1).trimmed();
    data().allocate(number, ids);
    // The first tab moves to the same row so that LoadTransmittalList, further down, asks for the
    // batch that took the claims.
    for (int r = 1; r < grdBatch->Rows(); ++r)
        tick(grdBatch, r, kBatchTick, r == batchRow);
    LoadTransmittalList2();
    Init_Grid2();
    // Init_Grid2 has just cleared the ticks of this grid; the batch is ticked again so that more
    // claims can be given to it.
    tick(grdBatch2, batchRow, kBatchTick, true);
    LoadTransmittalList();
    Grid_InitTransmittal();
}

void frmTransmittalByBatch::chkSubmitDate_Click()
{
    const bool on = chkSubmitDate->isChecked();
    dtSubmitDate->setEnabled(on);
    cmdSaveSubmit->setEnabled(on);
    if (!on || currentBatch().isEmpty())
        return; // the claims without a number have no submission date of their own
    if (const auto d = data().submissionDate(currentBatch()))
        dtSubmitDate->setDate(d->date());
}

void frmTransmittalByBatch::cmdSaveSubmit_Click()
{
    const QString number = currentBatch();
    if (number.isEmpty()) {
        tell(QStringLiteral("The claims without a transmittal number have no submission date; tick "
                            "a numbered batch."),
             QStringLiteral("MESSAGE"));
        return;
    }
    data().saveSubmissionDate(number, dtSubmitDate->date());
    tell(QStringLiteral("Submission Date Successfully Save.."), QString(), ui::Icon::Information);
}

// The kinds count from 1 while the buttons count from 0: I.P., id 1, is kind 2 and Package, id 3,
// is kind 4. With nothing checked, id -1, the kind is 1, the same as for All.
int frmTransmittalByBatch::batchKind() const
{
    const int i = grpAll->checkedId();
    return i >= 0 ? i + 1 : 1;
}

// Records the claims of the list as a reprint and then opens the letter for them. ResetTransmittal
// runs before the recording and again after the letter request, both times for the same employee
// and day.
void frmTransmittalByBatch::cmdGenerate_Click()
{
    app::AppState &s = app::State();
    const QString employee = app::EmployeeCode();
    const QString dayText = db::date::toMdy(day());
    // The combo position names a member type only for clients who list member types, so case-type
    // clients skip this load.
    if (!rules::listsCaseTypes() && s.memberTypes)
        s.memberTypes->Load(caseCode());
    claims().ResetTransmittal(employee, dayText);
    QStringList ids;
    // No tick is tested: excluded claims have left the grid or been blanked, so each row with a
    // number belongs in the letter.
    for (int r = 1; r < grdTransmittalList->Rows(); ++r)
        if (!grdTransmittalList->TextMatrix(r, 1).trimmed().isEmpty())
            ids << grdTransmittalList->TextMatrix(r, 1).trimmed();
    const int kind = batchKind();
    data().recordReprint(ids, employee, day(), false, kind);

    const int option = grpAll->checkedId();
    int count = 0;
    // The patient type narrows the count, not the list: with two numeric admission numbers and one
    // other, All gives 3, I.P. 2 and O.P. 1.
    for (const QString &id : ids)
        if (option == 0 || (option == 1 && db::isNumericIDNum(id)) ||
            (option == 2 && !db::isNumericIDNum(id)))
            ++count;
    LetterInputs in =
        letterInputs(this, cmbType, chkVoluntary, chkHemo, OptCancer[0], OptCancer[2]);
    in.count = count;
    if (!db::isNumericIDNum(grdTransmittalList->TextMatrix(1, 1).trimmed()))
        in.caption = QStringLiteral("OUTPATIENT");
    in.userId = employee;
    in.signedOn = day();
    app::WindowRequest r = letterRequest(in);
    // ReportOption is left out when no patient type is checked, while PatientType still gets a
    // value, "0" for an empty list and otherwise the kind.
    if (option >= 0)
        r.set(QStringLiteral("ReportOption"), option);
    r.set(QStringLiteral("Direct"), false);
    r.set(QStringLiteral("Refiled"), false);
    r.set(QStringLiteral("PatientType"),
          ids.isEmpty() ? QStringLiteral("0") : QString::number(kind));
    r.set(QStringLiteral("TransmittalNum"), currentBatch());
    r.set(QStringLiteral("TrackingNumber"),
          chkEClaims->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    app::WindowDispatch::open(r);
    claims().ResetTransmittal(employee, dayText);
    if (rules::recordsQualityObjective())
        data().recordQualityObjective(ids, app::lookups::GetUserName(employee), day());
}

BENEVANT_WINDOW_OPENER("frmTransmittalByBatch", app::propertyOpener<frmTransmittalByBatch>());

} // namespace transmittal
