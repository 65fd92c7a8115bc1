// The claim entry window on a large demo hospital: the load of a stored claim (the window
// built, filled and shown) and its save (Save pressed on the claim as loaded), each beside the
// very statements it sends replayed through sqlite3 or libpq in the same iterations.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "claim_entry/frmEntryACR.h"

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

// The claim as it was before any timed save, so each save (and each replay of its
// statements, which name the claim's change counter) finds it the same.
void resetClaim()
{
    g_conn->execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET RowVersion = 0 WHERE IDNum = ?"),
        {g_claim});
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

} // namespace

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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (answers.shown > 0)
        std::fprintf(stderr, "%d message box(es) answered during the runs\n", answers.shown);
    closeWindow();
    s.icdSearch.reset();
    benchdb::stopProgram();
    ui::Prompt::install(nullptr);
    g_conn.reset();
    return 0;
}
