// The statement-of-account commands of the main window, from the menu the clerk's rights show
// to the template the viewer lays out.
#include "StartupSupport.h"

#include "admin/UserSetting.h"
#include "app/AppState.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"
#include "master_files/frmMedSOAFooter.h"
#include "reports/frmView.h"

#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/BoundGrid.h"

#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

#include <memory>
#include <optional>

namespace {

// Gives each test a main window as a signed-in clerk would have it, built directly instead of
// through app::Main so the test owns it. Tests trigger the real menu actions on that window; the
// dialogs that follow are answered by handlers queued beforehand, and what the handlers record is
// checked once the action returns. Set-up touches program-wide state, so tear-down has to put it
// back, and the installation goes last because the rest was started from it.
class StatementCommands : public DbTest
{
protected:
    void SetUpDb() override
    {
        installation = std::make_unique<startuptest::Installation>(database());
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // A fatal assertion in a helper leaves only that helper, so set-up has to stop here
        // itself. The window then stays null, which tear-down's reset accepts.
        if (HasFatalFailure())
            return;
        window = std::make_unique<frmBenevant>();
        // Attached before ApplyAll, so that the rights reach this window's menu before it is
        // shown.
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, window.get());
        admin::UserSetting::instance().ApplyAll();
        window->show();
    }
    void TearDownDb() override
    {
        // The settings object is a singleton that outlives the window, so it must drop its raw
        // pointer before the window is destroyed.
        admin::UserSetting::instance().attach(rights::RightsWindow::Main, nullptr);
        window.reset();
        report::setReportsFolder(QString());
        // Installation does not clear these flags, so one test's rights would otherwise carry over
        // into the next.
        app::State().MenuRightFlags.fill(false);
        app::State().claims.reset();
        app::State().login.reset();
        installation.reset();
    }

    std::unique_ptr<startuptest::Installation> installation;
    std::unique_ptr<frmBenevant> window;
};

// Gives nothing both when the report has no such parameter and when the parameter has no value, so
// a missing value cannot compare equal to an expected one.
std::optional<QVariant> given(report::Report &r, const QString &name)
{
    report::ParameterField *p = r.parameterFields().find(name);
    if (!p || !p->hasCurrentValue())
        return std::nullopt;
    return p->currentValues().last();
}

} // namespace

// The departmental ledger of a computed claim: the clerk writes the footnote, which is kept
// with the claim, and the ledger's template opens with it; the window is as before after.
TEST_F(StatementCommands,
       departmental_ledger_of_a_computed_claim_prints_the_footnote_written_for_it)
{
    frmBenevant &w = *window;
    w.lists().chkRecent->setChecked(false);
    w.showTab(3);
    w.lists().LoadLists(3);
    ui::BoundGrid *grid = w.lists().list(3);
    // Row 0 holds the headings, so more than one row means at least one claim.
    ASSERT_GT(grid->Rows(), 1);
    // A computed claim that is stored, so its footnote is kept (column 1: the admission).
    QString id;
    for (int r = 1; r < grid->Rows() && id.isEmpty(); ++r) {
        const QString n = grid->TextMatrix(r, 1).trimmed();
        if (!conn()
                 .query(QStringLiteral("SELECT 1 FROM Benevant.tbMedPatient WHERE IDNum = ?"), {n})
                 .isEmpty()) {
            // The row is made current only on a match; the menu command works on the current row,
            // and its @IDNUM is later compared with this id.
            grid->setRow(r);
            id = n;
        }
    }
    ASSERT_FALSE(id.isEmpty()) << "no computed claim is stored";
    QAction *item = w.menuAction(QStringLiteral("mnu_SOACompleteDepartmental"));
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->isVisible() && item->isEnabled()) << "the clerk's rights hide the ledger";
    EXPECT_EQ(item->text(), QStringLiteral("&Departmental Patients Ledger"));

    const QString footnote = QStringLiteral("Pay at the cashier's window.\nThank you.");
    QString templateName, caption, progress;
    std::optional<QVariant> footer, idParameter;
    qint16 what = 0, type = 0;
    // Starts as true so that the check below also fails if the footnote window never opens.
    bool waitPointerUnderFootnote = true;
    // Both handlers are queued before the trigger, in the order the windows open, because the
    // action does not return until its dialogs are closed.
    uitest::onNextWindow<master_files::frmMedSOAFooter>([&](master_files::frmMedSOAFooter &f) {
        waitPointerUnderFootnote = QApplication::overrideCursor() != nullptr;
        uitest::find<QPlainTextEdit>(&f, QStringLiteral("txtFootNotes"))->setPlainText(footnote);
        uitest::click(&f, QStringLiteral("cmdOK"));
    });
    // Everything is copied out while the viewer is open: the progress text, for one, is expected
    // to be empty again once the command ends.
    uitest::onNextWindow<frmView>([&](frmView &v) {
        what = v.WhatReport;
        type = v.ReportType;
        caption = v.windowTitle();
        progress = w.progressText();
        if (report::Report *r = v.currentReport()) {
            templateName = r->name();
            footer = given(*r, QStringLiteral("FOOTER"));
            idParameter = given(*r, QStringLiteral("@IDNUM"));
        }
        v.reject();
    });
    item->trigger();
    uitest::processEvents();

    EXPECT_FALSE(waitPointerUnderFootnote);
    EXPECT_EQ(what, 21);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(progress, QStringLiteral("Generating Report"));
    EXPECT_EQ(templateName, QStringLiteral("SOA_CompleteDepartmental"));
    EXPECT_EQ(caption, QStringLiteral("Statement of Account Patients Ledger"));
    EXPECT_EQ(footer, QVariant(footnote));
    EXPECT_EQ(idParameter.value_or(QVariant()).toString().trimmed(), id);
    const db::ResultSet stored = conn().query(
        QStringLiteral("SELECT SOAFooter FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
    ASSERT_EQ(stored.rowCount(), 1) << id.toStdString();
    EXPECT_EQ(stored.text(QStringLiteral("SOAFooter")), footnote);
    EXPECT_EQ(w.progressText(), QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The footnote is offered again at the next printing, and the versions keep report 58.
    QString offered;
    // Nothing is typed this time, so the text read here must have been filled in by the program.
    uitest::onNextWindow<master_files::frmMedSOAFooter>([&](master_files::frmMedSOAFooter &f) {
        offered = uitest::find<QPlainTextEdit>(&f, QStringLiteral("txtFootNotes"))->toPlainText();
        uitest::click(&f, QStringLiteral("cmdOK"));
    });
    uitest::onNextWindow<frmView>([&](frmView &v) { v.reject(); });
    item->trigger();
    uitest::processEvents();
    EXPECT_EQ(offered, footnote);
    // Only the viewer is answered here, with no footnote window before it. The results restart at
    // 0 on each pass, so a viewer that never opens fails instead of passing on the previous
    // values.
    for (const auto &[name, wantType] :
         {std::pair{"mnu_SOACompleteVer1", 1}, std::pair{"mnu_SOACompleteVer2", 4}}) {
        qint16 gotWhat = 0, gotType = 0;
        uitest::onNextWindow<frmView>([&](frmView &v) {
            gotWhat = v.WhatReport;
            gotType = v.ReportType;
            v.reject();
        });
        w.menuAction(QString::fromLatin1(name))->trigger();
        uitest::processEvents();
        EXPECT_EQ(gotWhat, 58) << name;
        EXPECT_EQ(gotType, wantType) << name;
    }
}
