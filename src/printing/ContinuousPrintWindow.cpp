#include "printing/ContinuousPrintWindow.h"

#include "printing/ContinuousPrintData.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/ui/KeyConventions.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QColor kSelected(247, 216, 157);
const QColor kFiledPrinted(162, 219, 173);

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
    grdPrint = new QTableWidget(listFrame);
    grdPrint->setObjectName(QStringLiteral("grdPrint"));
    grdPrint->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPrint->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPrint->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPrint->verticalHeader()->hide();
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

    bind(cmdSearch, &QPushButton::clicked, &ContinuousPrintWindow::cmdSearch_Click);
    bind(txtSearch, &QLineEdit::returnPressed, &ContinuousPrintWindow::cmdSearch_Click);
    ui::typeInCapitals(txtSearch);
    bind(txtSearch, &QLineEdit::textChanged, &ContinuousPrintWindow::txtSearch_Change);
    bind(grdPrint, &QTableWidget::cellClicked, &ContinuousPrintWindow::grdPrint_Click);
    bind(cmdPrint, &QPushButton::clicked, &ContinuousPrintWindow::cmdPrint_Click);
    bind(cmdExit, &QPushButton::clicked, [this] { accept(); });

    grdPrint->setRowCount(1);
    Grid_Init();
    resize(1000, 560);
    txtSearch->setFocus();
}

void ContinuousPrintWindow::Grid_Init()
{
    grdPrint->setUpdatesEnabled(false);
    grdPrint->setColumnCount(10);
    grdPrint->setHorizontalHeaderLabels(
        {QString(), QStringLiteral("Adm. #"), QStringLiteral("Patient Name"),
         QStringLiteral(" Confinement Period"), QStringLiteral("Member Number"),
         QStringLiteral("Computed By"), QString(), QString(), QString(), QString()});
    static const int widths[] = {250, 800, 2500, 1500, 1500, 2500};
    // Never narrower than its heading.
    for (int c = 0; c < 6; ++c)
        grdPrint->setColumnWidth(c, std::max(ui::twipsToPixels(widths[c], grdPrint),
                                             grdPrint->horizontalHeader()->sectionSizeHint(c)));
    for (int c = 6; c < 10; ++c)
        grdPrint->setColumnHidden(c, true);
    for (int r = 0; r < grdPrint->rowCount(); ++r) {
        for (int c = 0; c < 10; ++c)
            if (!grdPrint->item(r, c))
                grdPrint->setItem(r, c, new QTableWidgetItem);
        const bool printed = grdPrint->item(r, 8)->text() == QLatin1String(Printed);
        grdPrint->item(r, 0)->setIcon(printed ? m_printed : m_empty);
        if (printed)
            for (int c = 0; c < 10; ++c)
                grdPrint->item(r, c)->setBackground(m_printedColour);
    }
    grdPrint->setUpdatesEnabled(true);
}

void ContinuousPrintWindow::cmdSearch_Click()
{
    const db::ResultSet rs = printing::continuous::search(app::Db(), txtSearch->text(), m_filed);
    if (!rs.isEmpty()) {
        grdPrint->clearContents();
        grdPrint->setRowCount(rs.rowCount());
        for (int r = 0; r < rs.rowCount(); ++r)
            for (int c = 0; c < 10 && c < rs.columnCount(); ++c)
                grdPrint->setItem(r, c, new QTableWidgetItem(rs.at(r, c).toString()));
        m_rowCount = rs.rowCount();
    }
    Grid_Init();
}

void ContinuousPrintWindow::txtSearch_Change(const QString &text)
{
    if (m_rowCount <= 5)
        return;
    const int column = db::isNumericIDNum(text) ? 1 : 2;
    for (int r = 0; r < grdPrint->rowCount(); ++r) {
        const QTableWidgetItem *it = grdPrint->item(r, column);
        if (it && it->text().left(text.size()) == text) {
            grdPrint->setCurrentCell(r, column);
            grdPrint->scrollToItem(it, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void ContinuousPrintWindow::setMark(int row, const QString &mark)
{
    grdPrint->item(row, 8)->setText(mark);
    const QIcon &icon = mark == QLatin1String(Selected)  ? m_select
                        : mark == QLatin1String(Printed) ? m_printed
                                                         : m_empty;
    grdPrint->item(row, 0)->setIcon(icon);
    const QBrush colour = mark == QLatin1String(Selected)  ? QBrush(kSelected)
                          : mark == QLatin1String(Printed) ? QBrush(m_printedColour)
                                                           : palette().base();
    for (int c = 0; c < 10; ++c)
        grdPrint->item(row, c)->setBackground(colour);
}

void ContinuousPrintWindow::grdPrint_Click(int row)
{
    QTableWidgetItem *markItem = grdPrint->item(row, 8);
    if (!markItem || grdPrint->item(row, 1)->text().isEmpty())
        return;
    const QString mark = markItem->text();
    if (mark == QLatin1String(Unselected) || mark == QLatin1String(Printed))
        setMark(row, QString::fromLatin1(Selected));
    else if (!m_filed &&
             printing::continuous::CheckAlreadyPrinted(app::Db(), grdPrint->item(row, 1)->text()))
        setMark(row, QString::fromLatin1(Printed));
    else
        setMark(row, QString::fromLatin1(Unselected));
}

void ContinuousPrintWindow::cmdPrint_Click()
{
    grdPrint->setUpdatesEnabled(false);
    for (int r = 0; r < grdPrint->rowCount(); ++r) {
        if (!grdPrint->item(r, 8) || grdPrint->item(r, 8)->text() != QLatin1String(Selected))
            continue;
        const QString id = grdPrint->item(r, 1)->text();
        const QString user = grdPrint->item(r, 6)->text();
        const auto report = printing::continuous::prepare(app::Db(), id, user, !m_filed);
        app::WindowRequest q;
        q.window = QStringLiteral("frmView");
        q.parent = this;
        q.set(QStringLiteral("PatientName"), grdPrint->item(r, 2)->text())
            .set(QStringLiteral("TotalDeduction"), report.TotalDeduction)
            .set(QStringLiteral("TotalPF"), report.TotalPF)
            .set(QStringLiteral("UserID"), user)
            .set(QStringLiteral("IDNum"), id)
            .set(QStringLiteral("HospNum"), report.HospNum)
            .set(QStringLiteral("RoomID"), report.RoomID)
            .set(QStringLiteral("ReportType"), report.ReportType)
            .set(QStringLiteral("WhatReport"), report.WhatReport);
        app::WindowDispatch::open(q);
        if (m_filed)
            setMark(r, QString::fromLatin1(Unselected));
    }
    grdPrint->setUpdatesEnabled(true);
}

BENEVANT_WINDOW_OPENER("frmContinuousPrint", app::propertyOpener<frmContinuousPrint>());
BENEVANT_WINDOW_OPENER("frmFiledClaimsPrint", app::propertyOpener<frmFiledClaimsPrint>());
