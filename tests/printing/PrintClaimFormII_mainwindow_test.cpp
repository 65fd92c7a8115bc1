// From the login through the main window's "Standard Format (New)" to a claim form 2 written
// as PDF and printed, and the re-print guard's record of it.
#include "support/Prompts.h"
#include "support/StartedProgram.h"

#include "printing/ClaimFormTemplates.h"
#include "printing/ClaimFormWorkData.h"

#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "app/HospitalSettings.h"
#include "app/lookups/LookupResults.h"

#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ModalHost.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>

// Starts the program with a signed-in clerk on the test database and puts a counter in place of
// the printer. The global state set up here or touched by the print is put back in TearDownDb, so
// later tests in the same process do not see this claim, login or hook.
class FromMainWindow : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        // A fatal assertion inside startProgram leaves only that function, so the failure has to
        // be checked before the state is used.
        if (HasFatalFailure())
            return;
        app::State().MenuRightFlags.fill(true);
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
        report::Report::setDefaultConnection(&app::Db());
        // Returning true reports a finished print, without which no sheet would be recorded. The
        // previous script is kept so that it can be restored.
        m_before = report::Printing::setScriptForTests([this](const report::Document &) {
            ++prints;
            return true;
        });
    }
    void TearDownDb() override
    {
        report::Printing::setScriptForTests(m_before);
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
        ui::ModalHost::clearHooks();
        app::State().claims.reset();
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
        app::lookups::Results() = {};
        printing::WorkData() = {};
    }
    int prints = 0;
    report::Printing::Script m_before;
};

TEST_F(FromMainWindow, standard_format_prints_the_selected_claim_and_records_the_sheet)
{
    auto &s = app::Settings();
    s.IsAllowLockedFormsPrinting = true;
    s.IsAllowSeparatePart45 = false;
    s.isAllowPrintPartV = false;
    s.isAllowPrintOutDiagnosis = false;
    s.isPart34onEntry = false;
    frmBenevant w;
    w.show();
    w.showTab(4);
    w.lists().LoadLists(4);
    ui::BoundGrid *grid = w.lists().list(4);
    grid->setRow(1);
    // The claim is whichever one the list shows in its first row, so its stored rows are rewritten
    // below to a known state.
    const QString id = grid->TextMatrix(1, 4).trimmed();
    ASSERT_FALSE(id.isEmpty());
    // A stored claim with two diagnoses and its PTB answer: one sheet, no question.
    db::Connection &c = app::Db();
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1, isForm2Printed = "
                             "0, Form2Printed = NULL, "
                             "TrackingNumber = 'TRK 2024 000777' WHERE IDNum = ?"),
              {id});
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"), {id});
    c.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) "
                       "VALUES (?, 1, 'PNEUMONIA', 'J18.9'), (?, 2, 'ANEMIA', 'D64.9')"),
        {id, id});
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
    c.execute(QStringLiteral(
                  "INSERT INTO Benevant.tbMedActual (IDNum, isPTB, PackageID) VALUES (?, 'N', 1)"),
              {id});

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form2.pdf"));
    QString patient;
    // Has to be registered before the menu action, because the preview is modal and trigger()
    // returns after it closes. The PDF is written before the button is pressed, since a successful
    // print closes the preview.
    ui::ModalHost::onNextShown([&](QWidget *preview) {
        auto &form = *printing::ClaimFormReport();
        patient = form.parameterFields().item(86).currentValues().value(0).toString();
        report::ExportOptions o;
        o.fileName = pdf;
        form.exportTo(o);
        preview->findChild<QAbstractButton *>(QStringLiteral("btnPrint"))->click();
    });
    // Scripts no answers: the stored PTB answer, the single sheet and the cleared print record
    // leave nothing to ask.
    uitest::PromptScript none;
    w.menuAction(QStringLiteral("mnuSFNew"))->trigger();
    EXPECT_EQ(patient, id);
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    EXPECT_EQ(prints, 1);
    const db::ResultSet rs = c.query(
        QStringLiteral(
            "SELECT isForm2Printed, Form2Printed FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {id});
    // Printing sets the flag and also adds the sheet's number to Form2Printed, here sheet 1.
    EXPECT_EQ(rs.integer(QStringLiteral("isForm2Printed")), 1);
    EXPECT_EQ(rs.text(QStringLiteral("Form2Printed")), QStringLiteral("1"));
    EXPECT_EQ(w.progressText(), QString());
}
