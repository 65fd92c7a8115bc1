#include "reports/ReportViewerWindow.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/login/clsCurrentUser.h"
#include "platform/db/Connection.h"
#include "platform/report/Printing.h"
#include "platform/report/Progress.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/Template.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/OnFailure.h"
#include "platform/ui/StandardIcons.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include <optional>
#include <stdexcept>

namespace {
const char *const kUnableToOpen =
    "Unable to open the report! Please contact EDP personell for assistance.";
}

QSize reports::viewerOpeningSize(const QSize &available)
{
    // 11 inches at 96 dots an inch, with the viewer's frame, scroll bar and group tree edge.
    return QSize(1300, 720).boundedTo(available);
}

QSize reports::viewerRoom()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1366, 768);
    return room - QSize(0, 30);
}

ViewerEnvironment &ReportViewerWindow::environment()
{
    static ViewerEnvironment env;
    return env;
}

QString ReportViewerWindow::hospitalName() { return app::Settings().Company; }

QString ReportViewerWindow::hospitalAddress() { return app::Settings().Address1; }

namespace {
// The program's one connection: the login's, else the one the engine was given.
db::Connection *programConnection()
{
    const auto &login = app::State().login;
    if (login && login->SQLConnection())
        return login->SQLConnection();
    return nullptr;
}
} // namespace

ReportViewerWindow::ReportViewerWindow(const QString &name, const QString &designCaption,
                                       QWidget *parent)
    : ui::TaskWindow(parent)
    , m_designCaption(designCaption)
{
    setObjectName(name);
    setEnterMovesToNextField(false);
    resize(reports::viewerOpeningSize(reports::viewerRoom()));
    CRViewer1 = new report::ReportPreview(this);
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));

    // The two buttons lie over the top edge of the viewer.
    auto px = [this](int twips) { return ui::twipsToPixels(twips, this); };
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(px(880), px(360), px(960), px(330));
    cmdMore = new QPushButton(QStringLiteral("&More"), this);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    cmdMore->setGeometry(px(1860), px(360), px(960), px(330));

    pctMore = new QFrame(this);
    pctMore->setObjectName(QStringLiteral("pctMore"));
    pctMore->setFrameShape(QFrame::Box);
    pctMore->setAutoFillBackground(true);
    pctMore->setGeometry(px(1860), px(360 + 330), px(3435), px(2145));
    auto *grid = new QGridLayout(pctMore);
    auto addRow = [&](int row, QToolButton *&button, const char *control, const QString &label) {
        button = new QToolButton(pctMore);
        button->setObjectName(QString::fromLatin1(control));
        button->setAutoRaise(true);
        button->setIcon(
            ui::standardIcon(this, row == 0 ? QStyle::SP_DialogSaveButton : QStyle::SP_FileIcon));
        auto *text = new QLabel(label, pctMore);
        text->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(control).mid(3));
        text->setWordWrap(true);
        grid->addWidget(button, row, 0);
        grid->addWidget(text, row, 1);
    };
    addRow(0, imgPrint, "imgPrint",
           QStringLiteral("Print report without closing the report window"));
    addRow(1, imgExcel, "imgExcel", QStringLiteral("Export Report to Microsoft Excel Document"));
    addRow(2, imgRTF, "imgRTF", QStringLiteral("Export Report to Rich Text Format"));

    bind(cmdPrint, &QPushButton::clicked, &ReportViewerWindow::cmdPrint_Click);
    bind(cmdMore, &QPushButton::clicked, &ReportViewerWindow::cmdMore_Click);
    bind(imgPrint, &QToolButton::clicked, &ReportViewerWindow::imgPrint_Click);
    bind(imgExcel, &QToolButton::clicked, [this] { exportTo(true); });
    bind(imgRTF, &QToolButton::clicked, [this] { exportTo(false); });
    resetToDesign();
}

ReportViewerWindow::~ReportViewerWindow() = default;

void ReportViewerWindow::resetToDesign()
{
    setWindowTitle(m_designCaption);
    pctMore->hide();
    // The group tree is on by design; an entry that hides it does so for its own showing.
    CRViewer1->setDisplayGroupTree(true);
    cmdPrint->raise();
    cmdMore->raise();
    pctMore->raise();
}

int ReportViewerWindow::Show()
{
    load();
    const int rc = ui::ModalHost::exec(*this);
    Set_Nothing();
    return rc;
}

void ReportViewerWindow::ShowModeless()
{
    load();
    setModal(false);
    show();
    raise();
}

void ReportViewerWindow::load()
{
    // A fresh showing starts from the window's design; the inputs stay as the caller left them.
    Set_Nothing();
    resetToDesign();
    m_logonDb = QStringLiteral("Benevant");
    // The failure's description, set when the load step failed; the message comes after
    // the pointer is back to normal.
    std::optional<QString> failure;
    {
        ui::BusyCursor busy;
        try {
            const auto &cases = catalogue();
            auto it = cases.constFind(WhatReport);
            if (it == cases.constEnd())
                throw report::ReportError(
                    QStringLiteral("There is no report %1 in this window.").arg(WhatReport));
            it.value()(*this);
            if (!m_report)
                throw report::ReportError(
                    QStringLiteral("Report %1 opened no template.").arg(WhatReport));
            // Every table reads the logon database on the program's one connection; no table
            // logs on by itself with a server password.
            if (db::Connection *c = programConnection())
                m_report->setConnection(c);
            m_report->setLogonDatabase(m_logonDb);
            for (report::Report *sub : m_subs)
                sub->setLogonDatabase(m_logonDb);
            fitPageWidth();
            CRViewer1->setReport(m_report);
            if (!CRViewer1->failure().isEmpty())
                throw report::ReportError(CRViewer1->failure());
            bool offer = exportOfferApplies();
            if (offer)
                PromptExportToExcel(offer, windowTitle());
            if (Direct)
                printShown();
        } catch (...) {
            // Any failure of a catalogue entry ends the load step the same way.
            failure = ui::errorText(std::current_exception());
        }
    }
    if (failure) {
        CRViewer1->clear();
        // The clerk reads the window's fixed message; the reason goes to the log for the
        // support staff.
        qWarning().noquote() << QStringLiteral("%1 could not open report %2 (report type %3): %4")
                                    .arg(objectName())
                                    .arg(WhatReport)
                                    .arg(ReportType)
                                    .arg(*failure);
        tell(failureMessage(*failure), QString(), ui::Icon::Information);
    }
}

std::optional<QString> ReportViewerWindow::cannotShow(const ViewerInputs &inputs) const
{
    // The command that asks shows the message; the reason is logged here.
    const auto refuse = [&](const QString &why) {
        qWarning().noquote() << QStringLiteral("%1 cannot show report %2 (report type %3): %4")
                                    .arg(objectName())
                                    .arg(inputs.WhatReport)
                                    .arg(inputs.ReportType)
                                    .arg(why);
        return failureMessage(why);
    };
    if (!catalogue().contains(inputs.WhatReport))
        return refuse(
            QStringLiteral("There is no report %1 in this window.").arg(inputs.WhatReport));
    const auto choice = templateChoices().constFind(inputs.WhatReport);
    if (choice == templateChoices().constEnd())
        return std::nullopt;
    try {
        const QString name = choice.value()(inputs);
        if (name.isEmpty())
            return refuse(QStringLiteral("Report %1 opened no template.").arg(inputs.WhatReport));
        // Reading the template finds a missing file and a faulty one alike.
        report::Report::open(report::Report::templatePath(report::reportsFolder(), name));
    } catch (const report::ReportError &e) {
        return refuse(ui::errorText(e));
    } catch (const db::DbError &e) {
        return refuse(ui::errorText(e));
    }
    return std::nullopt;
}

QString ReportViewerWindow::failureMessage(const QString &) const
{
    return QString::fromLatin1(kUnableToOpen);
}

report::Report &ReportViewerWindow::openTemplate(const QString &name)
{
    std::shared_ptr<report::Report> r =
        report::Report::open(report::Report::templatePath(report::reportsFolder(), name));
    m_report = std::move(r);
    m_subs.clear();
    return *m_report;
}

void ReportViewerWindow::setHospitalHeader(bool name, bool address)
{
    if (!m_report)
        throw report::ReportError(QStringLiteral("No report is open."));
    if (name)
        m_report->setHospitalNameText(hospitalName());
    if (address)
        m_report->setHospitalAddressText(hospitalAddress());
}

void ReportViewerWindow::bindByName(const QVector<report::NamedValue> &list)
{
    if (!m_report)
        throw report::ReportError(QStringLiteral("No report is open."));
    report::bindByName(m_report->parameterFields(), list);
}

report::Report &ReportViewerWindow::openSubreport(const QString &name,
                                                  const QVector<report::NamedValue> &list)
{
    if (!m_report)
        throw report::ReportError(QStringLiteral("No report is open."));
    if (m_subs.size() >= 7)
        throw report::ReportError(
            QStringLiteral("A report window holds at most seven subreports."));
    report::Report &sub = m_report->openSubreport(name);
    m_subs.push_back(&sub);
    report::bindByName(sub.parameterFields(), list);
    return sub;
}

void ReportViewerWindow::PromptExportToExcel(bool &offer, const QString &name)
{
    if (offer) {
        if (ask(QStringLiteral("Do you wish to export the report?"),
                QStringLiteral("Export Report to Disk"), ui::Buttons::YesNo,
                ui::Icon::None) == ui::Answer::Yes) {
            QString file = name + QDate::currentDate().toString(QStringLiteral("MMddyyyy")) +
                           QStringLiteral(".xls");
            const QString folder = exportOfferFolder();
            if (!folder.isEmpty())
                file = QDir(folder).filePath(file);
            // The clerk says where it goes, as every export asks; the offered name is the default.
            file = ui::FileDialogs::saveFileName(this, QString(), file,
                                                 QStringLiteral("Microsof Excel (*.xls)"));
            if (file.isEmpty())
                return; // cancelled: nothing is written
            // The spreadsheet is written in the .xlsx form; the message names the file written.
            QString written;
            try {
                written = m_report->exportTo({report::ExportFormat::Xlsx, file});
            } catch (const report::ReportCancelled &) {
                return; // the clerk stopped it; no file was left
            }
            tell(QStringLiteral("Report was successfully exported to ") + written,
                 QStringLiteral("Information"), ui::Icon::Information);
        }
    }
    offer = false;
}

void ReportViewerWindow::fitPageWidth()
{
    // The room beside the page: the viewer's frame, its scroll bar and a margin.
    const int room = width() - 48;
    const double full = m_report->definition().page.pageWidth() / 1000.0 * logicalDpiX();
    int zoom = 100;
    while (zoom > 25 && full * zoom / 100.0 > room)
        zoom -= 25;
    CRViewer1->setZoom(zoom);
}

void ReportViewerWindow::printShown()
{
    if (!m_report)
        return;
    CRViewer1->printReport();
}

void ReportViewerWindow::cmdPrint_Click()
{
    // Prints, then closes.
    {
        ui::OnFailure closeAnyway([this] { close(); });
        printShown();
    }
    close();
}

void ReportViewerWindow::cmdMore_Click()
{
    pctMore->setVisible(!pctMore->isVisible());
    pctMore->raise();
}

void ReportViewerWindow::imgPrint_Click() { printShown(); }

void ReportViewerWindow::exportTo(bool spreadsheet)
{
    // The More panel's exports end silently on a failure.
    try {
        if (!m_report)
            return;
        const QString filter = spreadsheet ? QStringLiteral("Microsof Excel (*.xls)")
                                           : QStringLiteral("Rich Text Format (*.rtf)");
        const QString chosen = ui::FileDialogs::saveFileName(this, QString(), QString(), filter);
        if (chosen.isEmpty())
            return;
        CRViewer1->finishLayout();
        const QString written = m_report->exportTo(
            {spreadsheet ? report::ExportFormat::Xlsx : report::ExportFormat::Rtf, chosen});
        tell(QStringLiteral("Report was successfully exported to ") + written,
             QStringLiteral("Information"), ui::Icon::Information);
    } catch (const report::ReportError &e) {
        logFailedExport(e);
    } catch (const db::DbError &e) {
        logFailedExport(e);
    }
}

void ReportViewerWindow::logFailedExport(const std::exception &e) const
{
    // A failed export leaves the shown report as it was and says nothing, as it always has;
    // the reason goes to the log for the support staff.
    qWarning().noquote() << QStringLiteral("%1 could not export report %2: %3")
                                .arg(objectName())
                                .arg(WhatReport)
                                .arg(ui::errorText(e));
}

void ReportViewerWindow::Set_Nothing()
{
    CRViewer1->clear();
    m_subs.clear();
    m_report.reset();
}

void ReportViewerWindow::resizeEvent(QResizeEvent *event)
{
    ui::TaskWindow::resizeEvent(event);
    CRViewer1->setGeometry(0, 0, width(), height());
    cmdPrint->raise();
    cmdMore->raise();
    pctMore->raise();
}

void ReportViewerWindow::closeEvent(QCloseEvent *event)
{
    ui::TaskWindow::closeEvent(event);
    if (event->isAccepted())
        Set_Nothing();
}

void ReportViewerWindow::done(int result)
{
    ui::TaskWindow::done(result);
    Set_Nothing();
}
