/*
 * Tests the frame of the second viewer: how a request becomes a loaded, shown, printed or exported
 * report, and how failures end. Most tests use report 40 because it needs only an end date, and
 * replace an entry where they need a failure or an export offer. Show() blocks until the window
 * closes, so each test registers a callback first, looks at the window inside it and closes it
 * there. Entries, the reports and program folders and the dialog script are shared by the whole
 * program, which is why replaced ones are put back.
 */
#include "ReportsTest.h"

#include "platform/report/ReportPreview.h"
#include "reports/frmView2.h"

#include "app/WindowDispatch.h"
#include "platform/ui/TestSeams.h"
#include "support/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {
// Spelt letter for letter as the window shows it. The tests expect a space and the reason after
// it.
const QString kUnable =
    QStringLiteral("Unable to open the report! Please contact EDP personell for assistance.");

// Returns -1 when nothing has been laid out, so that an empty viewer is not mistaken for a report
// with zero rows.
int rowsShown(ReportViewerWindow &w)
{
    auto *v = w.viewer();
    return v->isLaidOut() ? int(v->finishLayout()->rows.size()) : -1;
}
} // namespace

class Viewer2 : public ReportsTest
{
};

// Two requests on one window, the second without an end date, show that inputs belong to the
// window and not to the request.
TEST_F(Viewer2, report_40_lists_the_expiring_doctors_and_keeps_the_end_date_for_the_next_request)
{
    ScriptedPrompts prompts;
    frmView2 w;
    w.WhatReport = 40;
    w.EndDate = QStringLiteral("07/20/2024");
    QString caption;
    int rows = 0;
    // Serves the next window shown and no later one, so it is registered again before the second
    // Show(). Caption and rows are read here because the report is gone once the window has
    // closed.
    ui::ModalHost::onNextShown([&](QWidget *) {
        caption = w.windowTitle();
        rows = rowsShown(w);
        w.close();
    });
    w.Show();
    EXPECT_EQ(caption, QStringLiteral("List Of Doctors' VLDA Accreditation License for Expiry"));
    EXPECT_EQ(rows, 1);                    // the doctor whose accreditation expires on that day
    EXPECT_EQ(w.currentReport(), nullptr); // released when closed
    EXPECT_TRUE(prompts.shown.isEmpty());

    // The next caller sets only the report number: the earlier end date still applies.
    w.WhatReport = 40;
    ui::ModalHost::onNextShown([&](QWidget *) {
        rows = rowsShown(w);
        w.close();
    });
    w.Show();
    EXPECT_EQ(rows, 1);
    // Neither loading nor closing may clear or rewrite the input.
    EXPECT_EQ(w.EndDate, QStringLiteral("07/20/2024"));
}

// No entry exists for 41. The test calls load() directly, so no window has to be shown and closed.
TEST_F(Viewer2, an_unknown_report_number_shows_the_message_with_its_reason_and_an_empty_viewer)
{
    ScriptedPrompts prompts;
    frmView2 w;
    w.WhatReport = 41;
    w.load();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith(kUnable + QLatin1Char(' ')))
        << prompts.shown[0].toStdString();
    // The reason names the number asked for, so the message tells which request failed.
    EXPECT_TRUE(prompts.shown[0].contains(QStringLiteral("41")));
    EXPECT_EQ(w.viewer()->pageCount(), 0);
    w.close();
}

TEST_F(Viewer2, a_missing_template_fails_the_load_step_the_same_way)
{
    ScriptedPrompts prompts;
    // Held in a variable because the folder is deleted with the object, and it has to exist,
    // empty, while the report loads.
    QTemporaryDir empty;
    report::setReportsFolder(empty.path());
    frmView2 w;
    w.WhatReport = 40;
    w.load();
    ASSERT_EQ(prompts.shown.size(), 1);
    // The reason gives the template's file name with its extension, not only the name the entry
    // uses.
    EXPECT_TRUE(
        prompts.shown[0].contains(QStringLiteral("ListOfDoctorsforExpiry.brt does not exist")));
    EXPECT_EQ(w.viewer()->pageCount(), 0);
}

TEST_F(Viewer2, direct_prints_at_once_and_the_window_stays_open)
{
    ScriptedPrompts prompts;
    frmView2 w;
    w.WhatReport = 40;
    w.EndDate = QStringLiteral("07/31/2024");
    w.Direct = true;
    bool openAfterPrint = false;
    ui::ModalHost::onNextShown([&](QWidget *) {
        // Both facts are taken while the window is open. A count of 1 at this point shows that the
        // printing came before the wait for the user.
        openAfterPrint = printJobs == 1 && w.isVisible();
        w.close();
    });
    w.Show();
    EXPECT_TRUE(openAfterPrint);
    EXPECT_EQ(printJobs, 1);

    // Direct stays set for the next request that does not clear it.
    ui::ModalHost::onNextShown([&](QWidget *) { w.close(); });
    w.Show();
    EXPECT_EQ(printJobs, 2);
}

// The two print controls differ: imgPrint leaves the window open, cmdPrint closes it. The callback
// never calls close() itself, so Show() returns only because of cmdPrint.
TEST_F(Viewer2, print_button_prints_and_closes_more_toggles_the_export_panel)
{
    ScriptedPrompts prompts;
    frmView2 w;
    w.WhatReport = 40;
    w.EndDate = QStringLiteral("07/31/2024");
    w.Direct = false;
    bool panelToggled = false;
    ui::ModalHost::onNextShown([&](QWidget *) {
        auto *more = w.findChild<QPushButton *>(QStringLiteral("cmdMore"));
        auto *panel = w.findChild<QFrame *>(QStringLiteral("pctMore"));
        // The panel must start hidden, appear on the first click and hide again on the second; all
        // three are needed for the flag to become true.
        const bool hiddenAtFirst = !panel->isVisible();
        more->click();
        const bool shown = panel->isVisible();
        more->click();
        panelToggled = hiddenAtFirst && shown && !panel->isVisible();
        // Print without closing, then Print (which closes).
        w.findChild<QToolButton *>(QStringLiteral("imgPrint"))->click();
        w.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    });
    w.Show();
    EXPECT_TRUE(panelToggled);
    // One job from each control.
    EXPECT_EQ(printJobs, 2);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Viewer2, the_more_panel_exports_to_the_chosen_files)
{
    ScriptedPrompts prompts;
    QTemporaryDir dir;
    frmView2 w;
    w.WhatReport = 40;
    w.EndDate = QStringLiteral("07/31/2024");
    // Replies are used up in this order, one per dialog, and the empty one cancels. Each further
    // export click in the callback needs another entry here.
    QStringList chosen{dir.filePath(QStringLiteral("expiry.xls")),
                       dir.filePath(QStringLiteral("expiry.rtf")), QString()};
    QStringList filters;
    // Returns the script that was in force, which is put back after the window has closed.
    auto before = ui::FileDialogs::setScriptForTests([&](const ui::FileRequest &r) {
        filters << r.filter;
        return chosen.takeFirst();
    });
    ui::ModalHost::onNextShown([&](QWidget *) {
        w.findChild<QToolButton *>(QStringLiteral("imgExcel"))->click();
        w.findChild<QToolButton *>(QStringLiteral("imgRTF"))->click();
        w.findChild<QToolButton *>(QStringLiteral("imgExcel"))->click(); // cancelled
        w.close();
    });
    w.Show();
    ui::FileDialogs::setScriptForTests(before);
    EXPECT_EQ(filters.value(0), QStringLiteral("Microsof Excel (*.xls)"));
    EXPECT_EQ(filters.value(1), QStringLiteral("Rich Text Format (*.rtf)"));
    // The user picked expiry.xls, but the spreadsheet is written as expiry.xlsx; the .rtf name is
    // kept as chosen.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("expiry.xlsx"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("expiry.rtf"))));
    // Three dialogs but two messages: the cancelled export reports nothing.
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0], QStringLiteral("Report was successfully exported to ") +
                                    dir.filePath(QStringLiteral("expiry.xlsx")));
    EXPECT_EQ(prompts.titles[0], QStringLiteral("Information"));
}

TEST_F(Viewer2, report_28_offers_the_spreadsheet_export_and_asks_for_its_file)
{
    // Report 28's own entry comes with the payments area; a stand-in entry tests the frame.
    const auto before28 = frmView2::addCase(28, [](ReportViewerWindow &v) {
        v.setWindowTitle(QStringLiteral("Refundable Per Company"));
        v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
        v.bindByName({{QStringLiteral("@ENDDATE"), v.EndDate}});
    });
    QTemporaryDir dir, chosen;
    ReportViewerWindow::environment().programFolder = dir.path();
    // The proposed name is the window title, the date as MMddyyyy and .xls, without separators: on
    // 31 July 2024 it would end in "Refundable Per Company07312024.xls".
    const QString offered = dir.filePath(QStringLiteral("Refundable Per Company") +
                                         QDate::currentDate().toString(QStringLiteral("MMddyyyy")) +
                                         QStringLiteral(".xls"));
    const QString expected = chosen.filePath(QStringLiteral("refunds.xlsx"));
    frmView2 w;
    w.WhatReport = 28;
    w.EndDate = QStringLiteral("07/31/2024");
    {
        // Each run has its own prompts, so the second starts with an empty record and its own
        // answer.
        ScriptedPrompts prompts;
        prompts.answer(ui::Answer::No);
        ui::ModalHost::onNextShown([&](QWidget *) { w.close(); });
        w.Show();
        ASSERT_EQ(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0], QStringLiteral("Do you wish to export the report?"));
        EXPECT_EQ(prompts.titles[0], QStringLiteral("Export Report to Disk"));
        EXPECT_FALSE(QFile::exists(expected));
    }
    {
        ScriptedPrompts prompts;
        prompts.answer(ui::Answer::Yes);
        uitest::FileDialogScript files;
        files.expectSave(chosen.filePath(QStringLiteral("refunds.xls")));
        int pages = 0;
        ui::ModalHost::onNextShown([&](QWidget *) {
            pages = w.viewer()->pageCount();
            w.close();
        });
        w.Show();
        // The dialog opened once, on the proposed path, while the export went to the file the
        // script chose.
        ASSERT_EQ(files.asked().size(), 1u);
        EXPECT_EQ(files.asked()[0].directory, offered) << "the program folder's file is offered";
        EXPECT_TRUE(QFile::exists(expected));
        // Being offered a file in the program folder must not create one there.
        EXPECT_TRUE(QDir(dir.path()).isEmpty());
        ASSERT_EQ(prompts.shown.size(), 2);
        EXPECT_EQ(prompts.shown[1],
                  QStringLiteral("Report was successfully exported to ") + expected);
        EXPECT_EQ(pages, 1); // the report is shown after the export
    }
    // Folder and entry are shared beyond this test, so both are returned to their former state.
    ReportViewerWindow::environment().programFolder.clear();
    frmView2::addCase(28, before28);
}

// The ledgers and insurer summaries are asked for without blocking the main window.
TEST_F(Viewer2, a_modeless_request_shows_the_report_and_returns_at_once)
{
    ScriptedPrompts prompts;
    frmView2 w;
    w.WhatReport = 40;
    w.EndDate = QStringLiteral("07/20/2024");
    // The count of modal windows is compared before and after, since other tests may already have
    // raised it.
    const int modalBefore = ui::ModalHost::shownCount();
    w.ShowModeless();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(ui::ModalHost::shownCount(), modalBefore);
    // Read straight after the call: the report is loaded by the time ShowModeless() returns, with
    // no callback needed.
    EXPECT_EQ(rowsShown(w), 1);
    w.close();
    EXPECT_EQ(w.currentReport(), nullptr);
}

TEST_F(Viewer2, any_failure_of_an_entry_ends_in_the_message_and_the_window_still_opens)
{
    // Throws after the template has been opened, so the later check for zero pages shows that a
    // half-prepared report is not displayed.
    const auto before39 = frmView2::addCase(39, [](ReportViewerWindow &v) {
        v.setWindowTitle(QStringLiteral("Any"));
        v.openTemplate(QStringLiteral("ListOfDoctorsforExpiry"));
        throw std::runtime_error("the preparation stopped");
    });
    ScriptedPrompts prompts;
    frmView2 w;
    w.WhatReport = 39;
    bool opened = false;
    ui::ModalHost::onNextShown([&](QWidget *) {
        opened = true;
        w.close();
    });
    // The exception must be caught inside the viewer, and its text becomes the reason at the end
    // of the message.
    EXPECT_NO_THROW(w.Show());
    EXPECT_TRUE(opened);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0],
              QStringLiteral("Unable to open the report! Please contact EDP personell for "
                             "assistance. the preparation stopped"));
    EXPECT_EQ(w.viewer()->pageCount(), 0);
    // Puts the real entry for 39 back for the tests that follow.
    frmView2::addCase(39, before39);
}

// A misspelt input of a request fails loudly instead of printing what the last caller left.
TEST_F(Viewer2, a_request_input_the_viewers_do_not_have_is_reported_and_sets_nothing)
{
    ScriptedPrompts prompts;
    QStringList failures;
    // Collects failures in a list in place of the suite's usual handler, which is installed again
    // after the request.
    ui::seams::setFailureHandler([&](const QString &m) { failures << m; });
    // The request names its window by text and reaches the shared instance, so the earlier end
    // date has to be set on that one.
    frmView2 &w = frmView2::instance();
    w.EndDate = QStringLiteral("07/20/2024");
    int rows = 0;
    ui::ModalHost::onNextShown([&](QWidget *) {
        rows = rowsShown(w);
        w.close();
    });
    app::WindowRequest r;
    r.window = QStringLiteral("frmView2");
    // "EndDat" is misspelt on purpose, next to an input that does exist.
    r.set(QStringLiteral("EndDat"), QStringLiteral("07/31/2024"))
        .set(QStringLiteral("WhatReport"), 40);
    app::WindowDispatch::open(r);
    uitest::installFailureHandler();
    EXPECT_EQ(failures,
              QStringList{QStringLiteral("The window \"frmView2\" has no input \"EndDat\".")});
    // The date of the misspelt input, 07/31/2024, went nowhere. The window still opened and listed
    // the one doctor for 07/20/2024.
    EXPECT_EQ(w.EndDate, QStringLiteral("07/20/2024"));
    EXPECT_EQ(rows, 1);
}
