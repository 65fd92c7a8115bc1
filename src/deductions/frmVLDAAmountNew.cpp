/*
 * Spreads a claim's VLDA pools over its items, by the Distribute command or by amounts typed into
 * the cells, and saves one amount for each line. The grid is the working copy: distribution,
 * figures and saving all read the items back from it. Form_Load and Reload fill the grid, entering
 * a VLDA cell opens the edit box and shows the figures, and Enter in the box stores the amount and
 * goes one row down. setCommands leads the clerk from distributing to saving and printing, while
 * the dirty flag records amounts that queryClose must ask about.
 */
#include "deductions/frmVLDAAmountNew.h"

#include "deductions/VldaAmountDb.h"

#include "app/AppState.h"
#include "app/ClientRules.h"
#include "app/HospitalSettings.h"
#include "app/SupervisorGuard.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"

#include "components/patient/clsPatient.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/FormLayout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

BENEVANT_WINDOW_OPENER("frmVLDAAmountNew", app::propertyOpener<frmVLDAAmountNew>());

using deductions::vlda::Item;
using deductions::vlda::Pools;

namespace {
const QString kMessage = QStringLiteral("MESSAGE");
// The last two arguments of Medic_GetCompensableVLDA per option.
struct Filter
{
    const char *category, *mode;
};
// selectedOption is the index into this table, so the order must match OptSearch. Option 1, Drugs,
// sends "2" for both arguments.
constexpr Filter kFilters[4] = {{"", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}};

} // namespace

frmVLDAAmountNew::frmVLDAAmountNew(QWidget *parent)
    : ui::IDNumWindow(parent)
{
    setObjectName(QStringLiteral("frmVLDAAmountNew"));
    setWindowTitle(QStringLiteral("Distribution of VLDA Amount"));
    // Enter belongs to the amount box.
    setEnterMovesToNextField(false);
    build();
    // The constructor has no claim number yet, so the loading waits for the first showing, when
    // IDNum can have been set.
    loadOnFirstShow(&frmVLDAAmountNew::Form_Load);
}

frmVLDAAmountNew::~frmVLDAAmountNew() = default;

void frmVLDAAmountNew::build()
{
    auto *root = new QVBoxLayout(this);
    auto *header = new QGridLayout;
    // Places the caption at the given column and the value one to its right, which is why the
    // pairs start at columns 0 and 2.
    const auto pair = [&](int row, int col, const QString &caption, const char *name) {
        header->addWidget(new QLabel(caption, this), row, col);
        auto *value = ui::named<QLabel>(this, QString::fromLatin1(name));
        value->setMinimumWidth(200);
        header->addWidget(value, row, col + 1);
        return value;
    };
    lblPatientName = pair(0, 0, QStringLiteral("Patient Name :"), "lblPatientName");
    lblIDNum = pair(0, 2, QStringLiteral("Admission No. :"), "lblIDNum");
    lblAdmissionDate = pair(1, 0, QStringLiteral("Admission Date :"), "lblAdmissionDate");
    lblDischargeDate = pair(1, 2, QStringLiteral("Discharge Date :"), "lblDischargeDate");
    root->addLayout(header);

    auto *middle = new QHBoxLayout;
    fraSearch = ui::named<QGroupBox>(this, QStringLiteral("fraSearch"), QString());
    auto *options = new QHBoxLayout(fraSearch);
    // The doubled ampersand shows as a single one; alone it would mark a shortcut letter.
    const char *captions[4] = {"All", "Drugs", "X-ray, Lab. && Others", "OR"};
    for (int i = 0; i < 4; ++i) {
        OptSearch[i] =
            ui::named<QRadioButton>(fraSearch, ui::arrayName(QStringLiteral("OptSearch"), i),
                                    QString::fromLatin1(captions[i]));
        options->addWidget(OptSearch[i]);
    }
    cmbSearch = ui::named<QComboBox>(fraSearch, QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("All"), QStringLiteral("Drugs"), QStringLiteral("Others"),
                         QStringLiteral("OR")});
    // Almost hidden under the options, as it always was.
    cmbSearch->setMaximumWidth(16);
    options->addWidget(cmbSearch);
    middle->addWidget(fraSearch, 1);
    auto *figures = new QGridLayout;
    // Returns the value label and passes the caption label out through the pointer, so that both
    // can be hidden and shown together.
    const auto figure = [&](int row, const QString &caption, const char *captionName,
                            const char *name, QLabel **captionLabel) {
        *captionLabel = ui::named<QLabel>(this, QString::fromLatin1(captionName), caption);
        auto *value = ui::named<QLabel>(this, QString::fromLatin1(name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(110);
        figures->addWidget(*captionLabel, row, 0);
        figures->addWidget(value, row, 1);
        return value;
    };
    lblVLDAAmount = figure(0, QStringLiteral("VLDA AMOUNT:"), "lblVLDAAmountCaption",
                           "lblVLDAAmount", &lblVLDAAmountCaption);
    lblTotalCompensable =
        figure(1, QStringLiteral("Total Compensable :"), "lblTotalCompensableCaption",
               "lblTotalCompensable", &lblTotalCompensableCaption);
    lblAmountLeft = figure(2, QStringLiteral("AMOUNT LEFT:"), "lblAmountLeftCaption",
                           "lblAmountLeft", &lblAmountLeftCaption);
    middle->addLayout(figures);
    root->addLayout(middle);

    grdVLDAAmount = ui::named<ui::BoundGrid>(this, QStringLiteral("grdVLDAAmount"));
    grdVLDAAmount->setMinimumSize(720, 320);
    root->addWidget(grdVLDAAmount, 1);
    txtEntry = new ui::CellEditor(grdVLDAAmount);
    txtEntry->setAmountColumn(ColVlda);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdDistribute = ui::named<QPushButton>(this, QStringLiteral("cmdDistribute"),
                                           QStringLiteral("&Distribute"));
    cmdSave = ui::named<QPushButton>(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdPart34 =
        ui::named<QPushButton>(this, QStringLiteral("cmdPart34"), QStringLiteral("&Part 3 && 4"));
    cmdCancel = ui::named<QPushButton>(this, QStringLiteral("cmdCancel"), QStringLiteral("E&xit"));
    for (QPushButton *b : {cmdDistribute, cmdSave, cmdPart34, cmdCancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    root->addLayout(buttons);

    // The figures refer to the line being edited, so they stay hidden until
    // grdVLDAAmount_EnterCell first opens an amount cell.
    for (QLabel *l : {lblVLDAAmountCaption, lblVLDAAmount, lblTotalCompensableCaption,
                      lblTotalCompensable, lblAmountLeftCaption, lblAmountLeft})
        l->hide();
    // Checked before the toggled handlers are bound, so this starts no loading. The option cannot
    // be clicked until Form_Load enables it for clients that may save with an amount left.
    OptSearch[0]->setChecked(true);
    OptSearch[0]->setEnabled(false);

    // Changing the option toggles two buttons, one off and one on. Testing checked makes that a
    // single Reload, and isLoaded holds it back until the window has loaded.
    for (int i = 0; i < 4; ++i)
        bind(OptSearch[i], &QRadioButton::toggled, [this](bool checked) {
            if (checked && isLoaded())
                Reload();
        });
    // QComboBox sends activated only for a choice by the user, so setting the index in Form_Load
    // does not reload the grid.
    bind(cmbSearch, &QComboBox::activated, [this] { Reload(); });
    bind(cmdDistribute, &QPushButton::clicked, &frmVLDAAmountNew::cmdDistribute_Click);
    bind(cmdSave, &QPushButton::clicked, &frmVLDAAmountNew::cmdSave_Click);
    bind(cmdPart34, &QPushButton::clicked, &frmVLDAAmountNew::cmdPart34_Click);
    // Exit writes nothing; amounts not saved yet are only thrown away after a question.
    bind(cmdCancel, &QPushButton::clicked, [this] { reject(); });
    // Both signals lead to the same handler, so the box also opens when a click lands on the cell
    // that is already current.
    bind(grdVLDAAmount, &ui::BoundGrid::RowColChange, &frmVLDAAmountNew::grdVLDAAmount_EnterCell);
    bind(grdVLDAAmount, &ui::BoundGrid::Click, &frmVLDAAmountNew::grdVLDAAmount_EnterCell);
    bind(txtEntry, &ui::CellEditor::Enter, &frmVLDAAmountNew::txtEntry_Enter);
    bind(txtEntry, &ui::CellEditor::Move, &frmVLDAAmountNew::txtEntry_Move);
}

// A window without unsaved changes closes without a question. Otherwise only Yes lets it close;
// any other answer keeps it open.
bool frmVLDAAmountNew::queryClose()
{
    return !isDirty() ||
           ask(QStringLiteral(
                   "The amounts have changes that are not saved. Close this window and lose them?"),
               QStringLiteral("MESSAGE"), ui::Buttons::YesNo, ui::Icon::Question,
               ui::Answer::No) == ui::Answer::Yes;
}

// Two combinations are in use. After a loading only Distribute is enabled; after a distribution,
// or for a claim opened already distributed, it is Save and Part 3 & 4. The last two go together
// because cmdPart34_Click begins with a save.
void frmVLDAAmountNew::setCommands(bool distribute, bool save, bool part34)
{
    cmdDistribute->setEnabled(distribute);
    cmdSave->setEnabled(save);
    cmdPart34->setEnabled(part34);
}

// The test for an earlier distribution has to come last, since Reload sets the commands back to
// Distribute and would undo it.
void frmVLDAAmountNew::Form_Load()
{
    cmbSearch->setCurrentIndex(0);
    Reload();
    if (app::clients::distributesWithAmountLeft())
        OptSearch[0]->setEnabled(true);
    LoadMedActual();
    LoadInfo();
    LoadGrid();
    Grid_Init();
    if (app::lookups::IsSlashingDistributed(IDNum))
        setCommands(false, true, true);
}

void frmVLDAAmountNew::Reload()
{
    // The box is closed before the rows are replaced, because its row and column would otherwise
    // point at a different item.
    txtEntry->closeEditor();
    setCommands(true, false, false);
    LoadGrid();
    Grid_Init();
    LoadMedActual();
}

// A numeric IDNum is opened as an admission, any other as an outpatient visit. When no record is
// found the labels stay blank, and the print later gets an empty patient name.
void frmVLDAAmountNew::LoadInfo()
{
    clsPatient *patient = app::State().patient;
    if (!patient)
        return;
    if (db::isNumericIDNum(IDNum)) {
        clsAdmission &a = patient->Admission();
        a.OpenAdmission(IDNum);
        if (!a.Found)
            return;
        // The leading space is trimmed again when cmdPart34_Click reads the name from this label.
        lblPatientName->setText(QLatin1Char(' ') + a.Patient.FullName());
        if (a.AdmissionDate.date() > db::date::zeroDate())
            lblAdmissionDate->setText(QLatin1Char(' ') + db::text::mdy(a.AdmissionDate.date()));
        const QString discharged = app::lookups::GetDischargeDate(IDNum);
        if (!discharged.isEmpty())
            lblDischargeDate->setText(QLatin1Char(' ') + discharged);
        lblIDNum->setText(QLatin1Char(' ') + a.IDNumber);
        return;
    }
    clsOutPatient &o = patient->OutPatient();
    if (!o.OpenOutPatient(IDNum))
        return;
    lblPatientName->setText(QLatin1Char(' ') + o.Patient.FullName());
    lblIDNum->setText(o.IDNumber);
    // The visit has one date, used for admission and discharge alike.
    const QString visit = QLatin1Char(' ') + db::text::mdy(o.AdmissionDate.date());
    lblAdmissionDate->setText(visit);
    lblDischargeDate->setText(visit);
}

void frmVLDAAmountNew::LoadMedActual()
{
    // No computation row: the pools keep what they held.
    if (const auto pools = data().pools(IDNum)) {
        // The pools are kept twice: cmdDistribute_Click works with m_pools, ComputeAmount with
        // m_poolTexts. Both come from the same reading and must be set together. m_poolsRead stays
        // false until a row has been found, and until then the pool figure is left blank.
        m_pools = *pools;
        m_poolTexts = *pools;
        m_poolsRead = true;
    }
}

int frmVLDAAmountNew::selectedOption() const
{
    for (int i = 0; i < 4; ++i)
        if (OptSearch[i]->isChecked())
            return i;
    // With no button checked the result is 0, the option All, so the index stays within kFilters.
    return 0;
}

void frmVLDAAmountNew::LoadGrid()
{
    const Filter &f = kFilters[selectedOption()];
    db::ResultSet rs =
        data().items(IDNum, QString::fromLatin1(f.category), QString::fromLatin1(f.mode));
    if (rs.isEmpty())
        return;
    grdVLDAAmount->setEnabled(true);
    grdVLDAAmount->setResultSet(std::move(rs));
}

// Runs after each LoadGrid, since the row numbers and type names are written into the rows just
// loaded.
void frmVLDAAmountNew::Grid_Init()
{
    ui::BoundGrid &g = *grdVLDAAmount;
    g.setRedraw(false);
    g.setCols(ColCount);
    g.setFormatString(QStringLiteral(
        "^# |^Revenue |<Item ID |<Description |<Quantity |<Amount |||<VLDA |<Type |< Location"));
    // Headings and widths both go by column position, eleven of each. The seventh and eighth have
    // a blank heading and width 0, so the clerk does not see them; a column added to one list
    // needs its place in the other.
    const int widths[ColCount] = {300, 1000, 1000, 3000, 1100, 1100, 0, 0, 1100, 900, 1000};
    for (int c = 0; c < ColCount; ++c)
        g.setColWidth(c, widths[c]);
    for (int c : {int(ColQuantity), int(ColAmount), int(ColVlda)})
        g.setColumnFormatter(c, db::text::plainOrBlank);
    for (int r = 1; r < g.Rows(); ++r) {
        g.setTextMatrix(r, ColNumber, QString::number(r));
        // Turns the category code into the text of the Type column: "2" gives DRUGS, "3" XLO and
        // "4" OR. For any other code the column keeps what it held.
        const QString code = g.TextMatrix(r, ColCategory).trimmed();
        if (code == QLatin1String("2"))
            g.setTextMatrix(r, ColType, QStringLiteral("DRUGS"));
        else if (code == QLatin1String("3"))
            g.setTextMatrix(r, ColType, QStringLiteral("XLO"));
        else if (code == QLatin1String("4"))
            g.setTextMatrix(r, ColType, QStringLiteral("OR"));
    }
    g.setRedraw(true);
}

// Takes every row below the heading in order, without skipping any, so item 0 is grid row 1.
// cmdDistribute_Click depends on this when it writes the amounts back.
std::vector<Item> frmVLDAAmountNew::gridItems() const
{
    std::vector<Item> items;
    const ui::BoundGrid &g = *grdVLDAAmount;
    for (int r = 1; r < g.Rows(); ++r)
        items.push_back({g.TextMatrix(r, ColCategory).trimmed(), g.TextMatrix(r, ColAmount),
                         g.TextMatrix(r, ColVlda)});
    return items;
}

void frmVLDAAmountNew::cmdDistribute_Click()
{
    std::vector<Item> items = gridItems();
    deductions::vlda::distribute(items, m_pools);
    ui::BoundGrid &g = *grdVLDAAmount;
    g.setRedraw(false);
    // Row 1 takes items[0], row 2 items[1] and so on. This holds only while distribute leaves the
    // number and order of the items as they were.
    for (int r = 1; r < g.Rows(); ++r)
        g.setTextMatrix(r, ColVlda, items[std::size_t(r - 1)].vlda);
    g.setRedraw(true);
    // Distribute is switched off after one run and comes back with the next Reload.
    setCommands(false, true, true);
    setDirty();
}

void frmVLDAAmountNew::grdVLDAAmount_EnterCell(int row, int col)
{
    // m_reloading is set while the code itself moves the grid, when row and column may be only
    // half changed. The range test keeps out the heading row and an empty grid.
    if (m_reloading || row < 1 || row >= grdVLDAAmount->Rows())
        return;
    // Outside the VLDA column there is nothing to type. The figures remain as last computed.
    if (col != ColVlda) {
        txtEntry->closeEditor();
        return;
    }
    txtEntry->openAt(row, col);
    for (QLabel *l : {lblVLDAAmountCaption, lblVLDAAmount, lblTotalCompensableCaption,
                      lblTotalCompensable, lblAmountLeftCaption, lblAmountLeft})
        l->show();
    ComputeAmount(row);
}

// Works out the figures for the category of the given row, from all rows in the grid. Going from a
// drug line to an OR line therefore changes all three labels, even though no amount was altered.
void frmVLDAAmountNew::ComputeAmount(int row)
{
    lblVLDAAmount->clear();
    lblTotalCompensable->clear();
    lblAmountLeft->clear();
    const auto f = deductions::vlda::figuresFor(
        gridItems(), grdVLDAAmount->TextMatrix(row, ColCategory).trimmed(), m_poolTexts);
    lblVLDAAmount->setText(m_poolsRead ? f.pool : QString());
    lblTotalCompensable->setText(f.compensable);
    // cmdSave_Click reads the amount left back from this label, so its text decides whether a save
    // is allowed and is not for display alone.
    lblAmountLeft->setText(f.left);
}

void frmVLDAAmountNew::txtEntry_Enter(int row, int col, const QString &text)
{
    // The typed amount is read whole ("1,250.75" is 1250.75); text that is no amount is
    // refused and stays in the box.
    const auto typed = deductions::vlda::readTyped(text);
    // The refusal returns before the grid is touched, so the cell keeps its earlier amount and the
    // clerk can correct the typed text.
    if (!typed.value) {
        tell(typed.refusal, kMessage);
        txtEntry->setFocus();
        return;
    }
    // Compared before the cell is overwritten. Entering the text the cell already holds does not
    // mark the window as changed.
    if (grdVLDAAmount->TextMatrix(row, col) != *typed.value)
        setDirty();
    grdVLDAAmount->setTextMatrix(row, col, *typed.value);
    ComputeAmount(row);
    MoveToNextAmountCell();
}

void frmVLDAAmountNew::MoveToNextAmountCell()
{
    ui::BoundGrid &g = *grdVLDAAmount;
    // The row of the box counts when it has one; otherwise the grid's current row is the starting
    // point.
    const int row = txtEntry->row() > 0 ? txtEntry->row() : g.Row();
    // With five items Rows() is 6, so Enter on row 4 goes to row 5, and on row 5 it stays there.
    const int next = row + 1 < g.Rows() ? row + 1 : row;
    // Setting row and column are two moves, and each could call the handler. The flag silences
    // both, and the handler is then called once with the final cell.
    m_reloading = true;
    g.setRow(next);
    g.setCol(ColVlda);
    m_reloading = false;
    grdVLDAAmount_EnterCell(next, ColVlda);
}

// Moves one cell in the direction of the arrow key, keeping row and column at 1 or above and below
// Rows() and Cols(). At an edge the cell stays the same and is simply entered again. Left or Right
// leaves the VLDA column, so the handler closes the box.
void frmVLDAAmountNew::txtEntry_Move(int key)
{
    ui::BoundGrid &g = *grdVLDAAmount;
    int row = txtEntry->row(), col = txtEntry->col();
    if (key == Qt::Key_Up && row > 1)
        --row;
    else if (key == Qt::Key_Down && row < g.Rows() - 1)
        ++row;
    else if (key == Qt::Key_Left && col > 1)
        --col;
    else if (key == Qt::Key_Right && col < g.Cols() - 1)
        ++col;
    m_reloading = true;
    g.setRow(row);
    g.setCol(col);
    m_reloading = false;
    grdVLDAAmount_EnterCell(row, col);
}

void frmVLDAAmountNew::cmdSave_Click()
{
    if (!app::RequireSupervisor(QStringLiteral("Save VLDA Amount"), QString(),
                                app::SignIn::WhenVerificationOn, this))
        return;
    const db::Money left = deductions::vlda::shownAmount(lblAmountLeft->text());
    // Any amount left that is not zero stops the save, unless the client rule allows it. The clerk
    // stays in the window with the amounts unchanged.
    if (!left.isZero() && !app::clients::distributesWithAmountLeft()) {
        tell(QStringLiteral(
                 "Unable to save succesfully! Please distribute the remaining amount left!"),
             kMessage);
        return;
    }
    // Only the rows now in the grid are sent, so with an option other than All the save gets just
    // the lines loaded for it. Revenue, code, location and reference number go along with each
    // amount to tell the lines apart.
    std::vector<deductions::VldaAmountDb::Amount> amounts;
    const ui::BoundGrid &g = *grdVLDAAmount;
    for (int r = 1; r < g.Rows(); ++r)
        amounts.push_back({g.TextMatrix(r, ColRevenue), g.TextMatrix(r, ColCode),
                           g.TextMatrix(r, ColLocation).trimmed(),
                           g.TextMatrix(r, ColRefNum).trimmed(),
                           deductions::vlda::shownAmount(g.TextMatrix(r, ColVlda))});
    {
        // The block ends before the question below, so the busy cursor is gone when the clerk has
        // to answer.
        ui::BusyCursor busy;
        data().save(IDNum, app::EmployeeCode(), amounts);
    }
    // Reached only when save has returned. A failure thrown there leaves the flag set, and
    // queryClose will still ask about the amounts.
    setDirty(false);
    if (ask(QStringLiteral("Successfully saved! Do you want to exit?"), kMessage) ==
        ui::Answer::Yes)
        accept();
}

void frmVLDAAmountNew::cmdPart34_Click()
{
    // The print follows whatever the save did, refused or done, and also after Yes closed
    // the window: it still holds the name and number it showed. A save that failed on the
    // server stops here with its message.
    cmdSave_Click();
    // Both texts stay empty when there are no totals or the total is zero, so the report receives
    // a blank and not a zero amount.
    QString deduction, pf;
    if (const auto totals = data().deductionAndPF(IDNum)) {
        if (!totals->deduction.isZero())
            deduction = db::text::grouped(totals->deduction);
        if (!totals->pf.isZero())
            pf = db::text::grouped(totals->pf);
    }
    // The distributed state is asked for again here, after the save, and not remembered from
    // Form_Load.
    const auto report = deductions::vlda::part34Report(app::Settings().isAllowDistributeSlashing,
                                                       app::lookups::GetFirstCaseRate(IDNum),
                                                       app::lookups::IsSlashingDistributed(IDNum));
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    // After a Yes in the save question this window is no longer visible and cannot serve as the
    // parent, so the report is opened over the window that owns this one.
    r.parent = isVisible() ? this : parentWidget();
    r.set(QStringLiteral("PatientName"), lblPatientName->text().trimmed())
        .set(QStringLiteral("TotalDeduction"), deduction)
        .set(QStringLiteral("TotalPF"), pf)
        .set(QStringLiteral("WhatReport"), report.number);
    // ReportType is added only when the chosen report has one; otherwise the request leaves the
    // property out altogether.
    if (report.reportType)
        r.set(QStringLiteral("ReportType"), *report.reportType);
    r.set(QStringLiteral("UserID"), app::EmployeeCode()).set(QStringLiteral("IDNum"), IDNum);
    app::WindowDispatch::open(r);
}
