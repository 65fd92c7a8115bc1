// The claim entry windows on a large demo hospital: the load of a stored claim (the window
// built, filled and shown) and its save (Save pressed on the claim as loaded), in the
// case-rate era's window and the standard era's (which also opens an admission with no claim
// yet from its records), each beside the very statements it sends replayed through sqlite3
// or libpq in the same iterations.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "claim_entry/frmEntry.h"
#include "claim_entry/frmEntryACR.h"
#include "main_window/EraDispatch.h"

#include "app/lookups/AdmissionLookups.h"

#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"

#include "platform/ui/Prompt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

namespace {

std::unique_ptr<db::Connection> g_conn;
QString g_claim;
std::unique_ptr<frmEntryACR> g_window;
QString g_standardClaim, g_standardRecords;
std::unique_ptr<frmEntry> g_standardWindow;

// Every message box answered at once: OK, or Yes to a question (the save goes on).
class Answers : public ui::PromptService
{
public:
    ui::Answer message(const ui::PromptRequest &request) override
    {
        ++shown;
        return request.buttons == ui::Buttons::Ok || request.buttons == ui::Buttons::OkCancel
                   ? ui::Answer::Ok
                   : ui::Answer::Yes;
    }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }
    int shown = 0;
};

// An in-patient claim of one diagnosis and two doctors, marked stored as the entry window
// leaves a claim it saved.
QString sampleClaim(db::Connection &c)
{
    const QString id =
        c
            .query(QStringLiteral(
                "SELECT MIN(p.IDNum) AS v FROM Benevant.tbMedPatient p "
                "WHERE SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D') "
                "AND (SELECT COUNT(*) FROM Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum) = 1 "
                "AND (SELECT COUNT(*) FROM Benevant.tbMedDoctors d WHERE d.IDNum = p.IDNum) = 2"))
            .text(QStringLiteral("v"));
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
              {id});
    return id;
}

// The window the main window opens for an admission, by its era.
QString entryWindowOf(const QString &idNum)
{
    const auto &s = app::Settings();
    return main_window::entryWindowForEra(
        main_window::admissionDateFromText(app::lookups::GetAdmissionDate(idNum)),
        s.ACRFormsImplementationDate.date(), s.FormsImplementationDate.date());
}

// The latest admission of the standard era with a stored claim (`stored`), or with a
// computation and no claim yet (the window fills itself from the admission records); empty
// when the main window would open it in another era's window.
QString standardAdmission(db::Connection &c, bool stored)
{
    const auto &s = app::Settings();
    const QString claim = stored
                              ? QStringLiteral("EXISTS (SELECT 1 FROM Benevant.tbMedPatient m "
                                               "WHERE m.IDNum = p.IDNum AND m.isClaimStored = 1)")
                              : QStringLiteral("NOT EXISTS (SELECT 1 FROM Benevant.tbMedPatient "
                                               "m WHERE m.IDNum = p.IDNum) AND EXISTS (SELECT 1 "
                                               "FROM Benevant.tbMedActual a WHERE a.IDNum = "
                                               "p.IDNum)");
    const QString id =
        c.query(QStringLiteral("SELECT MAX(p.IDNum) AS v FROM Patient_Data.tbPatient p "
                               "WHERE p.AdmDate >= ? AND p.AdmDate < ? AND ") +
                    claim,
                {s.FormsImplementationDate.date().toString(Qt::ISODate),
                 s.ACRFormsImplementationDate.date().toString(Qt::ISODate)})
            .text(QStringLiteral("v"));
    return entryWindowOf(id) == QLatin1String("frmEntry") ? id : QString();
}

// The claim as it was before any timed save, so each save (and each replay of its
// statements, which name the claim's change counter) finds it the same.
void resetClaim(const QString &idNum = g_claim)
{
    g_conn->execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET RowVersion = 0 WHERE IDNum = ?"), {idNum});
}

void openWindow(const QString &idNum = g_claim)
{
    app::State().CurrentIDNum = idNum;
    g_window = std::make_unique<frmEntryACR>();
    g_window->show();
    QApplication::processEvents();
}

void closeWindow()
{
    g_window.reset();
    QApplication::processEvents();
}

void ClaimLoad(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("claim load");
    path.run = [] {
        openWindow();
        return qint64(g_window->StoredClaimFound);
    };
    path.tearDown = closeWindow;
    // The floor a load stands on: the same window on an admission the hospital does not have.
    path.emptyWindow = [] {
        openWindow(QStringLiteral("0000000000"));
        closeWindow();
    };
    benchdb::floorOfWindowLoad(path, [] { return static_cast<QWidget *>(g_window.get()); });
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void ClaimSave(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("claim save");
    path.setUp = [] {
        resetClaim();
        openWindow();
    };
    path.run = [] {
        g_window->cmdSave->click();
        return qint64(g_window->result() == QDialog::Accepted);
    };
    path.tearDown = closeWindow;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void openStandard(const QString &idNum)
{
    app::State().CurrentIDNum = idNum;
    g_standardWindow = std::make_unique<frmEntry>();
    g_standardWindow->show();
    QApplication::processEvents();
}

void closeStandard()
{
    g_standardWindow.reset();
    QApplication::processEvents();
}

// The standard era's window on its stored claim (0) or on an admission it fills from the
// admission records (1).
void StandardLoad(benchmark::State &state)
{
    const bool records = state.range(0) == 1;
    benchdb::Path path;
    path.name = records ? QStringLiteral("standard entry, from the admission records")
                        : QStringLiteral("standard entry, stored claim load");
    path.run = [records] {
        openStandard(records ? g_standardRecords : g_standardClaim);
        return qint64(g_standardWindow->StoredClaimFound ? 1 : 0);
    };
    path.tearDown = closeStandard;
    path.emptyWindow = [] {
        openStandard(QStringLiteral("0000000000"));
        closeStandard();
    };
    benchdb::floorOfWindowLoad(path, [] { return static_cast<QWidget *>(g_standardWindow.get()); });
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void StandardSave(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("standard entry, claim save");
    path.setUp = [] {
        resetClaim(g_standardClaim);
        openStandard(g_standardClaim);
    };
    path.run = [] {
        g_standardWindow->cmdSave->click();
        return qint64(g_standardWindow->result() == QDialog::Accepted);
    };
    path.tearDown = closeStandard;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(StandardLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(StandardSave)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ClaimLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ClaimSave)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone(); // as the program's main
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Answers answers;
    ui::Prompt::install(&answers);
    g_conn = benchdb::demoHospital();
    if (!benchdb::startProgram(g_conn->info(), QStringLiteral("CLERK"), QStringLiteral("clerk")))
        return 1;
    if (!benchdb::connectClaimWindowComponents())
        return 1;
    app::AppState &s = app::State();
    s.icdSearch = std::make_unique<ICDCodeSearch>();
    g_claim = sampleClaim(*g_conn);
    g_standardClaim = standardAdmission(*g_conn, true);
    g_standardRecords = standardAdmission(*g_conn, false);
    if (g_standardClaim.isEmpty() || g_standardRecords.isEmpty()) {
        std::fprintf(stderr, "the demo holds no standard-era admissions to open\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (answers.shown > 0)
        std::fprintf(stderr, "%d message box(es) answered during the runs\n", answers.shown);
    closeWindow();
    closeStandard();
    s.icdSearch.reset();
    benchdb::stopProgram();
    ui::Prompt::install(nullptr);
    g_conn.reset();
    return 0;
}
