/*
 * Lists claims page by page, lets the clerk mark rows and opens the report viewer for each marked
 * one. The mark in hidden column 8 is the state that everything follows: clicks change it,
 * painting shows it and printing reads it. A search starts the pager, which reads further pages
 * through the stored query, while typing in the box jumps within the rows read and may fetch more.
 * m_filed separates the two windows in their query, colour and handling of marks.
 */
#include "printing/ContinuousPrintWindow.h"

#include "printing/ContinuousPrintData.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/KeyConventions.h"
#include "platform/ui/ListPager.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kSelected(247, 216, 157);
const QColor kFiledPrinted(162, 219, 173);

// Draws a 14-pixel square with a grey edge; the tick is two strokes that meet at (6, 10).
QIcon swatch(const QColor &fill, bool tick)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::darkGray);
    g.setBrush(fill);
    g.drawRect(1, 1, 11, 11);
    if (tick) {
        g.setPen(QPen(Qt::black, 2));
        g.drawLine(3, 7, 6, 10);
        g.drawLine(6, 10, 11, 3);
    }
    return QIcon(p);
}

// Adds an icon and its caption to the row; the parent widget owns both labels.
QLabel *legend(const QIcon &icon, const QString &name, const QString &text, QWidget *parent,
               QHBoxLayout *row)
{
    auto *img = new QLabel(parent);
    img->setObjectName(name);
    img->setPixmap(icon.pixmap(14, 14));
    row->addWidget(img);
    row->addWidget(new QLabel(text, parent));
    return img;
}

} // namespace

ContinuousPrintWindow::ContinuousPrintWindow(bool filedClaims, QWidget *parent)
    : ui::TaskWindow(parent)
    , m_filed(filedClaims)
    , m_printedColour(filedClaims ? kFiledPrinted : kSelected)
{
    setObjectName(filedClaims ? QStringLiteral("frmFiledClaimsPrint")
                              : QStringLiteral("frmContinuousPrint"));
    setWindowTitle(filedClaims ? QStringLiteral("Printing of Part 3 and  4  (Filed Claims)")
                               : QStringLiteral("Continuous Printing"));
    setEnterMovesToNextField(false); // Enter in the search box searches
    // The icons must exist before Grid_Init runs below, because it paints the rows with them.
    m_empty = swatch(Qt::white, false);
    m_select = swatch(kSelected, true);
    m_printed = swatch(m_printedColour, true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Type Lastname or Admission #:"), this));
    auto *strip = new QHBoxLayout;
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    searchLabel->setBuddy(txtSearch);
    cmdSearch = new QPushButton(QStringLiteral("..."), this);
    cmdSearch->setObjectName(QStringLiteral("cmdSearch"));
    strip->addWidget(searchLabel);
    strip->addWidget(txtSearch, 1);
    strip->addWidget(cmdSearch);
    layout->addLayout(strip);

    auto *listFrame = new QGroupBox(this);
    auto *listLayout = new QVBoxLayout(listFrame);
    grdPrint = new ui::BoundGrid(listFrame);
    grdPrint->setObjectName(QStringLiteral("grdPrint"));
    m_pager = new ui::ListPager(grdPrint);
    // Rows that the pager shows later get their icon and colour here, since Grid_Init paints only
    // those present when it runs.
    m_pager->pageShown = [this](int first, int last) { paintRows(first, last); };
    listLayout->addWidget(grdPrint);
    layout->addWidget(listFrame, 1);

    auto *buttons = new QGroupBox(this);
    auto *row = new QHBoxLayout(buttons);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), buttons);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdExit = new QPushButton(QStringLiteral("E&xit"), buttons);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    if (!filedClaims) {
        for (QPushButton *b : {cmdPrint, cmdExit})
            b->setStyleSheet(
                QStringLiteral("QPushButton { font-weight: bold; padding: 4px 14px; }"));
    }
    legend(m_empty, QStringLiteral("imgEmpty"), QStringLiteral("Unselected Patient"), buttons, row);
    legend(m_select, QStringLiteral("imgPrint"), QStringLiteral("Selected Patient"), buttons, row);
    legend(m_printed, QStringLiteral("ImgPrinted"), QStringLiteral("Already Printed"), buttons,
           row);
    row->addStretch(1);
    row->addWidget(cmdPrint);
    row->addWidget(cmdExit);
    layout->addWidget(buttons);

    // Enter in the box searches once: no button takes it as the dialog's default as well.
    for (QPushButton *b : {cmdSearch, cmdPrint, cmdExit})
        b->setAutoDefault(false);
    bind(cmdSearch, &QPushButton::clicked, &ContinuousPrintWindow::cmdSearch_Click);
    bind(txtSearch, &QLineEdit::returnPressed, &ContinuousPrintWindow::cmdSearch_Click);
    // Capitals matter to txtSearch_Change: it compares case-sensitively, and m_searched is kept in
    // upper case.
    ui::typeInCapitals(txtSearch);
    bind(txtSearch, &QLineEdit::textChanged, &ContinuousPrintWindow::txtSearch_Change);
    bind(grdPrint, &ui::BoundGrid::Click, [this](int clicked, int) { grdPrint_Click(clicked); });
    bind(cmdPrint, &QPushButton::clicked, &ContinuousPrintWindow::cmdPrint_Click);
    bind(cmdExit, &QPushButton::clicked, [this] { accept(); });

    // A heading and one blank row, so the list has a row 1 to paint before the first search.
    grdPrint->setRows(2);
    Grid_Init();
    resize(1000, 560);
    txtSearch->setFocus();
}

// Sets columns, headings and widths and repaints the rows. It runs at the start and again after
// each search that found something.
void ContinuousPrintWindow::Grid_Init()
{
    grdPrint->setRedraw(false);
    grdPrint->setCols(10);
    // Ten columns, the last four without a heading: column 6 holds the user passed to the
    // computation and column 8 the mark.
    grdPrint->setFormatString(QStringLiteral(
        "|<Adm. #|<Patient Name|< Confinement Period|<Member Number|<Computed By||||"));
    static const int widths[] = {250, 800, 2500, 1500, 1500, 2500};
    // Never narrower than its heading.
    for (int c = 0; c < 6; ++c)
        grdPrint->setColWidth(
            c,
            std::max(widths[c], ui::pixelsToTwips(grdPrint->horizontalHeader()->sectionSizeHint(c),
                                                  grdPrint)));
    // Width 0 hides the working columns while their text can still be read.
    for (int c = 6; c < 10; ++c)
        grdPrint->setColWidth(c, 0);
    paintRows(1, grdPrint->Rows() - 1);
    grdPrint->setRedraw(true);
}

// Knows only printed and not printed, which suits rows just read. A selected row passed here would
// lose its tick and colour although its mark stays "2"; use setMark for a row the clerk has
// touched.
void ContinuousPrintWindow::paintRows(int first, int last)
{
    for (int r = first; r <= last; ++r) {
        const bool printed = grdPrint->TextMatrix(r, 8) == QLatin1String(Printed);
        grdPrint->setCellPicture(r, 0, printed ? m_printed : m_empty);
        grdPrint->setRowBackColor(r, printed ? m_printedColour : QColor());
    }
}

int ContinuousPrintWindow::rememberedRowCount() const { return m_pager->rowsRead(); }

// Runs the search and, when it finds claims, takes the new list over.
void ContinuousPrintWindow::cmdSearch_Click()
{
    const QString text = txtSearch->text();
    // A search that finds nothing leaves the list shown, still read on as it scrolls.
    const bool found = m_pager->startIfAny([this, text](int offset, int count) {
        return printing::continuous::search(app::Db(), text, m_filed, offset, count);
    });
    if (found) {
        // Trimmed as the search itself trims it, and set only on success, so it keeps describing
        // the list on screen.
        m_searched = text.trimmed().toUpper();
        Grid_Init();
    }
}

// Moves to the first row whose number or name begins with the text typed. An empty text matches
// row 1 and so goes back to the top.
void ContinuousPrintWindow::txtSearch_Change(const QString &text)
{
    // With five rows or fewer read there is no jump and no further reading.
    if (m_pager->rowsRead() <= 5)
        return;
    // Digits are looked for among admission numbers, anything else among patient names.
    const int column = db::isNumericIDNum(text) ? 1 : 2;
    const auto find = [&] {
        for (int r = 1; r < grdPrint->Rows(); ++r) {
            if (grdPrint->TextMatrix(r, column).left(text.size()) == text) {
                grdPrint->setRow(r);
                grdPrint->setCol(column);
                // Grid rows count the heading as row 0 but the model does not, so grid row r is
                // model row r - 1.
                grdPrint->scrollTo(grdPrint->model()->index(r - 1, column),
                                   QAbstractItemView::PositionAtTop);
                return true;
            }
        }
        return false;
    };
    // Later pages are read, one at a time, only while a match may be among them: the list is
    // in the order of the column searched, so only a text that begins with the search's.
    const bool mayHold =
        !m_searched.isEmpty() &&
        printing::continuous::searchKind(text) == printing::continuous::searchKind(m_searched) &&
        text.startsWith(m_searched);
    bool more = true;
    // The rows at hand are searched before each fetch, so a match found early costs no query.
    // Reading ends when no page is left or guard reports a failure.
    while (!find() && mayHold && more && m_pager->canFetchMore())
        if (!guard([&] { more = m_pager->fetchMore(); }))
            return;
}

// Changes mark, icon and colour together so that they can't disagree. A mark other than selected
// or printed looks unselected.
void ContinuousPrintWindow::setMark(int row, const QString &mark)
{
    grdPrint->setTextMatrix(row, 8, mark);
    const QIcon &icon = mark == QLatin1String(Selected)  ? m_select
                        : mark == QLatin1String(Printed) ? m_printed
                                                         : m_empty;
    grdPrint->setCellPicture(row, 0, icon);
    const QColor colour = mark == QLatin1String(Selected)  ? kSelected
                          : mark == QLatin1String(Printed) ? m_printedColour
                                                           : QColor();
    grdPrint->setRowBackColor(row, colour);
}

// Switches a row between selected and its resting state. An unprinted computed claim goes 0, 2, 0
// and one printed once goes 1, 2, 1; a filed claim marked 1 goes 1, 2, 0.
void ContinuousPrintWindow::grdPrint_Click(int row)
{
    // The heading and the blank row of an empty list carry no claim and can't be selected.
    if (row < 1 || row >= grdPrint->Rows() || grdPrint->TextMatrix(row, 1).isEmpty())
        return;
    const QString mark = grdPrint->TextMatrix(row, 8);
    if (mark == QLatin1String(Unselected) || mark == QLatin1String(Printed))
        setMark(row, QString::fromLatin1(Selected));
    else if (!m_filed &&
             printing::continuous::CheckAlreadyPrinted(app::Db(), grdPrint->TextMatrix(row, 1)))
        setMark(row, QString::fromLatin1(Printed));
    else
        setMark(row, QString::fromLatin1(Unselected));
}

// Goes through the list from top to bottom and, for each selected row, prepares the charges and
// opens the viewer with the result.
void ContinuousPrintWindow::cmdPrint_Click()
{
    grdPrint->setRedraw(false);
    for (int r = 1; r < grdPrint->Rows(); ++r) {
        if (grdPrint->TextMatrix(r, 8) != QLatin1String(Selected))
            continue;
        const QString id = grdPrint->TextMatrix(r, 1);
        // The user of the row, not the one now signed on, is passed to the computation and the
        // viewer.
        const QString user = grdPrint->TextMatrix(r, 6);
        // Filed claims are prepared without totals, so the viewer gets empty texts for them.
        const auto report = printing::continuous::prepare(app::Db(), id, user, !m_filed);
        app::WindowRequest q;
        q.window = QStringLiteral("frmView");
        q.parent = this;
        q.set(QStringLiteral("PatientName"), grdPrint->TextMatrix(r, 2))
            .set(QStringLiteral("TotalDeduction"), report.TotalDeduction)
            .set(QStringLiteral("TotalPF"), report.TotalPF)
            .set(QStringLiteral("UserID"), user)
            .set(QStringLiteral("IDNum"), id)
            .set(QStringLiteral("HospNum"), report.HospNum)
            .set(QStringLiteral("RoomID"), report.RoomID)
            .set(QStringLiteral("ReportType"), report.ReportType)
            .set(QStringLiteral("WhatReport"), report.WhatReport);
        app::WindowDispatch::open(q);
        // A filed claim drops its selection once opened. A computed one stays selected and is
        // printed again by the next Print unless the clerk clicks it.
        if (m_filed)
            setMark(r, QString::fromLatin1(Unselected));
    }
    grdPrint->setRedraw(true);
}

// Other code opens these windows by name, so the names must match those used in window requests.
BENEVANT_WINDOW_OPENER("frmContinuousPrint", app::propertyOpener<frmContinuousPrint>());
BENEVANT_WINDOW_OPENER("frmFiledClaimsPrint", app::propertyOpener<frmFiledClaimsPrint>());
