/*
 * Lists claims by member type, a page at a time, and passes the highlighted one to other windows.
 * The constructor builds the widgets, and Form_Load() fills the type box on first show and loads
 * the first list. A picked entry or a typed text then runs loadList() again, which reads the rows
 * first and lays out and numbers them after. m_typed tells LoadGrid() whether the box position
 * counts as a code, and m_code keeps the code of the list on show for the print.
 */
#include "followup/frmNearlyElapsedClaims.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"
#include "app/lookups/ClaimLookups.h"

#include "components/membertypes/clsBenevantType.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/StandardIcons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace followup {

frmNearlyElapsedClaims::frmNearlyElapsedClaims(QWidget *parent)
    : ui::TaskWindow(parent)
{
    setObjectName(QStringLiteral("frmNearlyElapsedClaims"));
    setWindowTitle(QStringLiteral("Nearly Elapsed Patient"));
    setEnterMovesToNextField(false);
    build();
    // Needs build() done before it, since Form_Load() works on the type box, the grid and the
    // pager made there.
    loadOnFirstShow(&frmNearlyElapsedClaims::Form_Load);
}

frmNearlyElapsedClaims::~frmNearlyElapsedClaims() = default;

void frmNearlyElapsedClaims::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search by Benevant Type"), this));
    cmbType = ui::named<QComboBox>(this, QStringLiteral("cmbType"));
    cmbType->setEditable(true);
    // A typed text must not become an entry: the code is the position in the box plus one, so an
    // added entry would yield a code that no member type has.
    cmbType->setInsertPolicy(QComboBox::NoInsert);
    top->addWidget(cmbType, 1);
    root->addLayout(top);
    grdElapsed = ui::named<ui::BoundGrid>(this, QStringLiteral("grdElapsed"));
    grdElapsed->setMinimumSize(640, 300);
    root->addWidget(grdElapsed, 1);
    m_pages = new ui::ListPager(grdElapsed);
    // A page read as the clerk scrolls is numbered on.
    m_pages->pageShown = [this](int first, int last) {
        // Rows of the first page are left to Grid_Init(), which runs once the list is loaded and
        // laid out. A later page, say rows 41 to 80, gets its numbers here.
        if (first > 1)
            numberRows(first, last);
    };

    auto *buttons = new QHBoxLayout;
    auto picture = [this](const char *name, QStyle::StandardPixmap icon, const char *tip) {
        auto *b = ui::named<QPushButton>(this, QString::fromLatin1(name));
        b->setIcon(ui::standardIcon(this, icon));
        if (tip)
            b->setToolTip(QString::fromLatin1(tip));
        return b;
    };
    cmdPart34 = picture("cmdPart34", QStyle::SP_FileIcon, "Print Part 3 and 4");
    cmdDataEntry = picture("cmdDataEntry", QStyle::SP_FileDialogDetailedView, "Data Entry");
    cmdTransmittal = picture("cmdTransmittal", QStyle::SP_FileDialogListView, "Transmittal Report");
    cmdPrint = picture("cmdPrint", QStyle::SP_DialogSaveButton, nullptr);
    cmdExit = picture("cmdExit", QStyle::SP_DialogCloseButton, "Exit");
    cmdPrintElapse =
        ui::named<QPushButton>(this, QStringLiteral("cmdPrintElapse"), QStringLiteral("&Print"));
    cmdClose = ui::named<QPushButton>(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    for (QPushButton *b : {cmdPart34, cmdDataEntry, cmdTransmittal, cmdPrint, cmdExit})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdPrintElapse);
    buttons->addWidget(cmdClose);
    root->addLayout(buttons);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the type box
    // could then press one.
    for (QPushButton *b :
         {cmdPart34, cmdDataEntry, cmdTransmittal, cmdPrint, cmdExit, cmdPrintElapse, cmdClose})
        b->setAutoDefault(false);

    // Qt emits activated for a choice by the user, not for setCurrentIndex(), so Form_Load() can
    // fill the box without a load for each step. m_typed is reset before loadList() because
    // LoadGrid() reads it.
    bind(cmbType, &QComboBox::activated, [this] {
        m_typed = false;
        loadList();
    });
    // A typed text is no entry of the list.
    bind(cmbType->lineEdit(), &QLineEdit::textEdited, [this] {
        // The box may still hold the index of the entry picked before, so the flag is what keeps
        // that old code out of the load. Setting the text from code does not emit textEdited, so
        // picking an entry does not raise it.
        m_typed = true;
        loadList();
    });
    bind(cmdPart34, &QPushButton::clicked, &frmNearlyElapsedClaims::cmdPart34_Click);
    bind(cmdDataEntry, &QPushButton::clicked, [this] {
        const QString id = highlighted();
        if (id.isEmpty())
            return;
        app::WindowRequest r;
        r.window = QStringLiteral("frmDirect");
        r.parent = this;
        r.set(QStringLiteral("IDNum"), id);
        app::WindowDispatch::open(r);
    });
    bind(cmdTransmittal, &QPushButton::clicked, [this] {
        if (!highlighted().isEmpty())
            app::WindowDispatch::open(QStringLiteral("frmTransmittalReport"), this);
    });
    bind(cmdPrint, &QPushButton::clicked, [this] { openViewer(62, QString(), false); });
    // Prints by the code of the last load rather than by what the box says now, so the report
    // follows the list on show.
    bind(cmdPrintElapse, &QPushButton::clicked, [this] { openViewer(76, m_code, true); });
    for (QPushButton *b : {cmdExit, cmdClose})
        bind(b, &QPushButton::clicked, [this] { reject(); });
}

void frmNearlyElapsedClaims::Form_Load()
{
    cmbType->clear();
    // Without member types the box stays empty with index -1, and the list is still loaded, with
    // an empty code.
    if (clsBenevantType *types = app::State().memberTypes) {
        const colMemberTypes &list = types->MemberTypes();
        // The collection counts from 1 and the box from 0; keeping the order is what makes index +
        // 1 the code.
        for (int i = 1; i <= list.Count(); ++i)
            cmbType->addItem(list.Item(i).Description);
    }
    cmbType->setCurrentIndex(cmbType->count() > 0 ? 0 : -1);
    loadList();
}

void frmNearlyElapsedClaims::loadList()
{
    // Rows come first: Grid_Init() numbers up to the row count that LoadGrid() leaves.
    LoadGrid();
    Grid_Init();
}

// Every load replaces the list, also with nothing: no claim of another member type stays. A
// failed read leaves the list shown before.
void frmNearlyElapsedClaims::LoadGrid()
{
    const int index = cmbType->currentIndex();
    // The third entry has index 2 and gives "3"; a typed text, or a box with nothing chosen, gives
    // an empty code.
    const QString code = index >= 0 && !m_typed ? QString::number(index + 1) : QString();
    const bool any = m_pages->start(
        [this, code](int offset, int count) { return data().nearlyElapsed(code, offset, count); });
    // Stored only after the read, so if start() throws, m_code still belongs to the list on show.
    m_code = code;
    ui::BoundGrid &g = *grdElapsed;
    g.setRedraw(false);
    // Two rows are the header and one empty row, which is what the grid shows, disabled, when
    // nothing was found.
    if (!any) {
        g.Clear();
        g.setRows(2);
    }
    g.setEnabled(any);
    g.setRedraw(true);
}

// Row 0 is the header, so the grid row is also the running number: the first claim is 1. A row
// without an admission number stays unnumbered.
void frmNearlyElapsedClaims::numberRows(int first, int last)
{
    ui::BoundGrid &g = *grdElapsed;
    for (int r = first; r <= last; ++r)
        if (!g.TextMatrix(r, 1).isEmpty())
            g.setTextMatrix(r, 0, QString::number(r));
}

void frmNearlyElapsedClaims::Grid_Init()
{
    ui::BoundGrid &g = *grdElapsed;
    g.setCols(7);
    // One field per column: the seven here must agree with setCols() and with the widths below.
    g.setFormatString(
        QStringLiteral("<#|<Adm. #|<Patient Name|^Member #|^Confinement Date|>Claims|^Days"));
    const int widths[] = {275, 800, 2500, 1600, 2400, 1000, 1000};
    for (int c = 0; c < 7; ++c)
        g.setColWidth(c, widths[c]);
    numberRows(1, g.Rows() - 1);
}

// Gives the admission number in column 1, or an empty text when the header or no row is current.
// The empty row of an empty list gives an empty text too, so callers test the result before using
// it.
QString frmNearlyElapsedClaims::highlighted() const
{
    const int row = grdElapsed->Row();
    return row >= 1 ? grdElapsed->TextMatrix(row, 1) : QString();
}

void frmNearlyElapsedClaims::cmdPart34_Click()
{
    const QString id = highlighted();
    if (id.trimmed().isEmpty())
        return;
    // The user who saved the computation, whose work tables the parts are printed from.
    const QString user = app::lookups::GetClaimUserID(id).trimmed();
    // Runs before the viewer is opened, for the same claim and user that the request below names.
    data().prepareParts34(id.trimmed(), user);
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("PatientName"), app::lookups::GetPatientFullName(id))
        .set(QStringLiteral("TotalDeduction"), QString())
        .set(QStringLiteral("TotalPF"), QString())
        .set(QStringLiteral("UserID"), user)
        .set(QStringLiteral("IDNum"), id)
        .set(QStringLiteral("WhatReport"), 2);
    app::WindowDispatch::open(r);
}

// With withType the viewer receives strtype even when it is empty, as after a typed text; without
// it the property is not set at all.
void frmNearlyElapsedClaims::openViewer(int whatReport, const QString &strtype, bool withType)
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("WhatReport"), whatReport);
    if (withType)
        r.set(QStringLiteral("strtype"), strtype);
    app::WindowDispatch::open(r);
}

BENEVANT_WINDOW_OPENER("frmNearlyElapsedClaims", app::propertyOpener<frmNearlyElapsedClaims>());

} // namespace followup
