#include "ReportsTest.h"

#include "platform/report/ReportPreview.h"
#include "reports/frmReportViewer.h"
#include "reports/frmReportViewervbModal.h"
#include "reports/frmView.h"
#include "reports/frmView2.h"
#include "reports/frmView3.h"

#include "support/Widgets.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Adds nothing to ReportsTest; it gives these tests a suite name of their own.
class Viewers : public ReportsTest
{
};

namespace {
// The warnings written while it lives.
struct Warnings
{
    // Keeps the handler it replaces, and the destructor reinstalls it, so the capture ends with
    // the scope even when an ASSERT leaves the test early.
    Warnings() { before = qInstallMessageHandler(&Warnings::handler); }
    ~Warnings() { qInstallMessageHandler(before); }
    // Static because Qt takes a plain function pointer, which has no object to write to. Messages
    // other than warnings are dropped while this handler is installed.
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg)
            written() << text;
    }
    // One list shared by all instances. It outlives each of them, so a test has to clear it before
    // it counts.
    static QStringList &written()
    {
        static QStringList w;
        return w;
    }
    QtMessageHandler before = nullptr;
};
} // namespace

TEST_F(Viewers,
       first_and_third_viewers_show_the_fixed_message_for_a_number_without_entry_and_log_why)
{
    for (ReportViewerWindow *w :
         std::initializer_list<ReportViewerWindow *>{new frmView, new frmView3}) {
        ScriptedPrompts prompts;
        Warnings warnings;
        Warnings::written().clear();
        // Neither window has an entry for its number: 4 for frmView, 22 for frmView3.
        w->WhatReport = w->objectName() == QLatin1String("frmView") ? 4 : 22;
        w->load();
        ASSERT_EQ(prompts.shown.size(), 1) << w->objectName().toStdString();
        EXPECT_EQ(prompts.shown[0],
                  QStringLiteral(
                      "Unable to open the report! Please contact EDP personell for assistance."));
        // The clerk's message is fixed; the log names the window, the report and the reason.
        ASSERT_EQ(Warnings::written().size(), 1);
        // QString::arg replaces both places marked %2 with the one number, so frmView must log
        // "frmView could not open report 4 (report type 0): There is no report 4 in this window."
        EXPECT_EQ(Warnings::written()[0],
                  QStringLiteral("%1 could not open report %2 (report type 0): There is no report "
                                 "%2 in this window.")
                      .arg(w->objectName())
                      .arg(w->WhatReport));
        EXPECT_EQ(w->viewer()->pageCount(), 0);
        // With no entry to set a caption, the windows keep their initial titles, which differ
        // between the two.
        EXPECT_EQ(w->windowTitle(), w->objectName() == QLatin1String("frmView")
                                        ? QStringLiteral("Form1")
                                        : QStringLiteral("frmView"));
        delete w;
    }
}

// Uses one window for two reports in a row, to show that a logon database named by the first does
// not carry over to the second.
TEST_F(Viewers, a_case_opens_subreports_into_slots_and_names_another_logon_database)
{
    const auto before43 = frmView::addCase(43, [](ReportViewerWindow &v) {
        v.setWindowTitle(QStringLiteral("DAILY DISCHARGES"));
        v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
        v.setHospitalHeader();
        v.setLogonDatabase(QStringLiteral("Patient_Data"));
    });
    ScriptedPrompts prompts;
    frmView w;
    w.WhatReport = 43;
    QString logon;
    QString hospital;
    // The report's values are copied out while the window is open and checked after Show returns.
    ui::ModalHost::onNextShown([&](QWidget *) {
        logon = w.currentReport()->logonDatabase();
        hospital = w.currentReport()->hospitalNameText();
        w.close();
    });
    w.Show();
    EXPECT_EQ(logon, QStringLiteral("Patient_Data"));
    EXPECT_EQ(hospital, QStringLiteral("SAN ROQUE GENERAL HOSPITAL"));
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
    // The next showing starts from the standard logon database again.
    const auto before44 = frmView::addCase(44, [](ReportViewerWindow &v) {
        v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
    });
    w.WhatReport = 44;
    ui::ModalHost::onNextShown([&](QWidget *) {
        logon = w.currentReport()->logonDatabase();
        w.close();
    });
    w.Show();
    EXPECT_EQ(logon, QStringLiteral("Benevant"));
    // The checks above are all EXPECTs, which do not leave the function on failure, so the
    // original entries are put back in either case.
    frmView::addCase(43, before43);
    frmView::addCase(44, before44);
}

TEST_F(Viewers, first_viewer_offers_the_export_to_client_KZV_for_reports_12_and_17_only)
{
    app::Settings().ClientName = QStringLiteral("KZV");
    QMap<int, ReportViewerWindow::CatalogueCase> before;
    for (int n : {12, 17, 18})
        before[n] = frmView::addCase(n, [](ReportViewerWindow &v) {
            v.setWindowTitle(QStringLiteral("Any"));
            v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
        });
    for (int n : {12, 17, 18}) {
        ScriptedPrompts prompts;
        // The answer is queued before the load, since the question comes up during it.
        prompts.answer(ui::Answer::No);
        frmView w;
        w.WhatReport = qint16(n);
        w.load();
        EXPECT_EQ(prompts.shown.size(), n == 18 ? 0 : 1) << n;
        w.close();
    }
    for (auto it = before.begin(); it != before.end(); ++it)
        frmView::addCase(it.key(), it.value());
}

TEST_F(Viewers, the_bare_viewers_show_or_print_the_shared_report_and_let_it_go)
{
    ScriptedPrompts prompts;
    // The bare viewers take their report from this shared pointer, so it has to be filled before
    // Show. Each must leave it null afterwards, which is why it is opened again for the second
    // window.
    SharedViewerReport() = report::Report::open(
        report::Report::templatePath(report::reportsFolder(), QStringLiteral("BlankForm2")));
    frmReportViewervbModal modal;
    modal.DirectPrint = true;
    ui::ModalHost::onNextShown([&](QWidget *) { modal.close(); });
    modal.Show();
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(SharedViewerReport(), nullptr);

    SharedViewerReport() = report::Report::open(
        report::Report::templatePath(report::reportsFolder(), QStringLiteral("BlankForm2")));
    frmReportViewer plain;
    int pages = 0;
    ui::ModalHost::onNextShown([&](QWidget *) {
        pages = plain.viewer()->pageCount();
        plain.close();
    });
    plain.Show();
    EXPECT_EQ(pages, 1);
    // Still 1 from the first window: without DirectPrint the plain viewer shows its page and
    // prints nothing.
    EXPECT_EQ(printJobs, 1);
    EXPECT_EQ(SharedViewerReport(), nullptr);
}

TEST_F(Viewers, the_viewer_fills_the_window_at_every_size)
{
    ScriptedPrompts prompts;
    frmView3 w;
    w.WhatReport = 22; // no entry: the empty viewer still fills the window
    w.load();
    // Drops the message of the failed load, which is not what this test is about.
    prompts.shown.clear();
    w.show();
    for (QSize size : {QSize(640, 480), QSize(1200, 300), QSize(200, 900)}) {
        w.resize(size);
        // Lets pending resize events be handled before the geometry is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(w.viewer()->geometry(), QRect(QPoint(0, 0), w.size()))
            << size.width() << "x" << size.height();
    }
    w.close();
}

TEST_F(Viewers, a_failed_load_restores_the_pointer_before_its_message)
{
    QVector<ReportViewerWindow *> windows{new frmView, new frmView2, new frmView3};
    for (ReportViewerWindow *w : windows) {
        ScriptedPrompts prompts;
        w->WhatReport = 99; // no entry in any of the three windows
        w->load();
        ASSERT_EQ(prompts.shown.size(), 1) << w->objectName().toStdString();
        // The recorded state is that of the moment the message appeared. A busy pointer there
        // would leave the clerk with an hourglass over a box that waits for a click.
        EXPECT_FALSE(prompts.busy[0]) << w->objectName().toStdString();
        EXPECT_EQ(prompts.icons[0], ui::Icon::Information);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        delete w;
    }
}

// Asks for the same report three times per window. The order of the cases matters, because the
// window is kept and the last case depends on the report type left by the second.
TEST_F(Viewers, client_GOTRA_is_asked_about_the_unpaid_report_in_the_first_and_third_viewers)
{
    app::Settings().ClientName = QStringLiteral("GOTRA");
    const auto stand_in = [](ReportViewerWindow &v) {
        v.setWindowTitle(QStringLiteral("UnPaid Report"));
        v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
    };
    const auto before1 = frmView::addCase(5, stand_in);
    const auto before3 = frmView3::addCase(5, stand_in);
    for (ReportViewerWindow *w :
         std::initializer_list<ReportViewerWindow *>{new frmView, new frmView3}) {
        const std::string name = w->objectName().toStdString();
        w->WhatReport = 5;
        struct Case
        {
            qint16 reportType;
            bool setIt;
            int questions;
        };
        // The last request sets no report type: the 4 of the one before still holds.
        for (const Case c : {Case{3, true, 0}, Case{4, true, 1}, Case{0, false, 1}}) {
            // Fresh for each case, so the count covers one load.
            ScriptedPrompts prompts;
            prompts.answer(ui::Answer::No);
            if (c.setIt)
                w->ReportType = c.reportType;
            w->load();
            ASSERT_EQ(prompts.shown.size(), c.questions) << name << " type " << w->ReportType;
            if (c.questions) {
                EXPECT_EQ(prompts.shown[0], QStringLiteral("Do you wish to export the report?"));
                EXPECT_EQ(prompts.titles[0], QStringLiteral("Export Report to Disk"));
                EXPECT_EQ(prompts.icons[0], ui::Icon::None) << name;
                EXPECT_TRUE(w->viewer()->pageCount() > 0) << name; // No still shows the report
            }
            w->close();
        }
        delete w;
    }
    frmView::addCase(5, before1);
    frmView3::addCase(5, before3);
}

// The same window loads both reports; a new window for the second would start with the tree
// visible and prove nothing.
TEST_F(Viewers, a_group_tree_hidden_by_one_report_is_back_for_the_next)
{
    const auto hiding = frmView::addCase(45, [](ReportViewerWindow &v) {
        v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
        v.viewer()->setDisplayGroupTree(false);
    });
    const auto plain = frmView::addCase(46, [](ReportViewerWindow &v) {
        v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
    });
    ScriptedPrompts prompts;
    frmView w;
    for (const auto &[report, shown] : {std::pair{45, false}, std::pair{46, true}}) {
        w.WhatReport = qint16(report);
        w.load();
        EXPECT_EQ(w.viewer()->displayGroupTree(), shown) << report;
        w.close();
    }
    EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
    frmView::addCase(45, hiding);
    frmView::addCase(46, plain);
}

TEST_F(Viewers, a_viewer_opens_showing_the_whole_width_of_its_page_within_the_clerks_screen)
{
    // The opening size is worked out for a fixed screen, so the zoom checks below do not depend on
    // the machine that runs the test.
    const QSize screen(1366, 768 - 30);
    const QSize opening = reports::viewerOpeningSize(screen);
    EXPECT_TRUE(opening.width() <= screen.width() && opening.height() <= screen.height());
    EXPECT_EQ(reports::viewerOpeningSize(QSize(800, 600)),
              QSize(800, 600)); // a smaller screen bounds it
    // Every viewer opens at that size on the screen it has.
    for (QWidget *w : std::initializer_list<QWidget *>{&frmView::instance(), &frmView2::instance(),
                                                       &frmView3::instance()})
        EXPECT_EQ(w->size(), reports::viewerOpeningSize(reports::viewerRoom()))
            << w->objectName().toStdString();
    EXPECT_EQ(frmReportViewer().size(), reports::viewerOpeningSize(reports::viewerRoom()));

    // At that size a portrait, a landscape letter and a landscape legal page show their whole
    // width; the legal one a little smaller.
    struct Case
    {
        const char *name;
        int zoom;
    };
    for (const Case c :
         {Case{"BlankForm2", 100}, Case{"ClaimsWithoutPayments", 100}, Case{"LogBook", 75}}) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // The name is captured by value, since the catalogue keeps the function beyond this
        // statement.
        const auto before =
            frmView::addCase(45, [name](ReportViewerWindow &v) { v.openTemplate(name); });
        ScriptedPrompts prompts;
        frmView w;
        // Overrides the size taken from the real screen with the one computed for the fixed
        // screen.
        w.resize(opening);
        w.WhatReport = 45;
        int pageWidth = 0, room = 0, zoom = 0;
        ui::ModalHost::onNextShown([&](QWidget *) {
            // The page and scroll area get their final widths from pending layout events, so these
            // are handled before measuring.
            QCoreApplication::processEvents();
            pageWidth = uitest::find<QWidget>(&w, QStringLiteral("pageView"))->width();
            room = uitest::find<QScrollArea>(&w, QStringLiteral("scrPages"))->viewport()->width();
            zoom = w.viewer()->zoom();
            w.close();
        });
        w.Show();
        frmView::addCase(45, before);
        EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
        // Needed beside the next check: if the hook had not run, both widths would be 0 and 0 <= 0
        // would pass.
        EXPECT_GT(pageWidth, 0);
        EXPECT_LE(pageWidth, room);
        EXPECT_EQ(zoom, c.zoom);
    }
}
