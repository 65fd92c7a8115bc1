#include "computation/CaseRateWindow.h"

#include "app/WindowDispatch.h"

#include "platform/ui/GridEntry.h"
#include "platform/ui/ScreenFit.h"

#include <QApplication>
#include <QVBoxLayout>

namespace computation {

CaseRateWindow::CaseRateWindow(const QString &patientType, QWidget *parent)
    : ui::TaskWindow(parent)
    , m_patientType(patientType)
{
    setEnterMovesToNextField(false);
    CaseRateHost::registerHost(m_patientType, this);
    app::ComputationHost::setActive(this);
}

CaseRateWindow::~CaseRateWindow()
{
    CaseRateHost::unregisterHost(m_patientType, this);
    if (app::ComputationHost::active() == this)
        app::ComputationHost::setActive(nullptr);
}

QVector<DoctorLine> CaseRateWindow::readDoctors() const
{
    QVector<DoctorLine> lines;
    for (int r = 1; r < geDoctor->Rows(); ++r)
        lines.push_back({geDoctor->TextMatrix(r, 0), geDoctor->TextMatrix(r, 1),
                         geDoctor->TextMatrix(r, 2), geDoctor->TextMatrix(r, 3),
                         geDoctor->TextMatrix(r, 4)});
    return lines;
}

void CaseRateWindow::writeDoctorShares(const QVector<DoctorLine> &lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (geDoctor->TextMatrix(i + 1, 3) != lines[i].insurer)
            geDoctor->setTextMatrix(i + 1, 3, lines[i].insurer);
}

QWidget *CaseRateWindow::scrollingPage()
{
    auto *outer = new QVBoxLayout(this);
    auto *scroll = new ui::ScrollPage(this);
    auto *page = new QWidget(scroll);
    scroll->setWidget(page);
    outer->addWidget(scroll);
    return page;
}

void CaseRateWindow::setCaseRateCode(int index, const QString &code)
{
    (index == 0 ? txtIcdCode1 : txtIcdCode2)->setText(code);
}

QString CaseRateWindow::GetCase() const
{
    if (optOrdinary->isChecked())
        return QStringLiteral("O");
    if (optIntensive->isChecked())
        return QStringLiteral("I");
    if (optCatastrophic->isChecked())
        return QStringLiteral("C");
    if (optD->isChecked())
        return QStringLiteral("D");
    return QString();
}

QString CaseRateWindow::computeCell(int row, int col) const
{
    return geCompute->TextMatrix(row, col);
}

void CaseRateWindow::setComputeCell(int row, int col, const QString &text)
{
    geCompute->setTextMatrix(row, col, text);
}

void CaseRateWindow::updateComputeDisplay() { geCompute->UpdateDisplay(); }

bool CaseRateWindow::queryClose()
{
    if (m_exitConfirmed || closesWithoutQuestion())
        return true;
    return ask(QStringLiteral("Are you sure to exit this window?")) == ui::Answer::Yes;
}

void CaseRateWindow::showEvent(QShowEvent *event)
{
    ui::TaskWindow::showEvent(event);
    if (m_loaded)
        return;
    m_loaded = true;
    if (!guard([this] { Form_Load(); }))
        return;
    guard([this] { Form_Resize(); });
    guard([this] { Form_Activate(); });
}

void CaseRateWindow::resizeEvent(QResizeEvent *event)
{
    ui::TaskWindow::resizeEvent(event);
    if (m_loaded && !m_loading && isVisible())
        guard([this] { Form_Resize(); });
}

void CaseRateWindow::mapCommandKeys()
{
    mapFunctionKey(Qt::Key_F1, cmdPrint34);
    mapFunctionKey(Qt::Key_F2, cmdSave);
    mapFunctionKey(Qt::Key_F3, cmdCancel);
    mapFunctionKey(Qt::Key_F4, cmdSlashing);
}

void CaseRateWindow::openChild(const QString &window, const QString &idNum)
{
    app::WindowRequest r;
    r.window = window;
    r.parent = this;
    r.set(QStringLiteral("IDNum"), idNum);
    app::WindowDispatch::open(r);
    Form_Activate();
}

void CaseRateWindow::openClaimReport(int whatReport, const ComputationDb::ReportTotals &totals,
                                     const QString &patientName, const QString &idNum,
                                     int reportType)
{
    app::WindowRequest r;
    r.window = QStringLiteral("frmView");
    r.parent = this;
    r.set(QStringLiteral("PatientName"), patientName)
        .set(QStringLiteral("TotalDeduction"), totals.totalDeduction)
        .set(QStringLiteral("TotalPF"), totals.totalPF)
        .set(QStringLiteral("WhatReport"), whatReport)
        .set(QStringLiteral("UserID"), app::EmployeeCode())
        .set(QStringLiteral("IDNum"), idNum)
        .set(QStringLiteral("HospNum"), totals.hospNum)
        .set(QStringLiteral("RoomID"), totals.roomID);
    if (reportType != 0)
        r.set(QStringLiteral("ReportType"), reportType);
    setStatusText(QStringLiteral("Generating Report"));
    app::WindowDispatch::open(r);
    setStatusText(QString());
    Form_Activate();
}

void CaseRateWindow::setStatusText(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *panel = top->findChild<QLabel *>(QStringLiteral("sbBenevant.Panels(1)")))
            panel->setText(text);
}

} // namespace computation
