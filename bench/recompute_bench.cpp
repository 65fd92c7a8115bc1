// The recompute window's search and the manual allocation's opening on a large demo hospital,
// each beside the very statements it sends replayed through sqlite3 or libpq in the same
// iterations.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "computation/frmManualComputation.h"
#include "computation/frmRecompute.h"

#include "app/AppState.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/Prompt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

namespace {

std::unique_ptr<db::Connection> g_conn;
QString g_claim, g_packageClaim, g_package;
std::unique_ptr<frmRecompute> g_recompute;
std::unique_ptr<frmManualComputation> g_allocation;

class Answers : public ui::PromptService
{
public:
    ui::Answer message(const ui::PromptRequest &request) override
    {
        ++shown;
        return request.buttons == ui::Buttons::Ok ? ui::Answer::Ok : ui::Answer::No;
    }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }
    int shown = 0;
};

// The window open (untimed); the timed part is the clerk's number and Enter.
void RecomputeSearch(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("recompute search");
    path.setUp = [] {
        g_recompute = std::make_unique<frmRecompute>();
        g_recompute->show();
        g_recompute->txtIdnum->setText(g_claim);
    };
    path.run = [] {
        Q_EMIT g_recompute->txtIdnum->returnPressed();
        return qint64(g_recompute->txtAdmissionNum->text().isEmpty() ? 0 : 1);
    };
    path.tearDown = [] { g_recompute.reset(); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The allocation of a package claim opened: its centres, its saved package, the first
// centre's items and the claim's allocated total.
void AllocationOpen(benchmark::State &state)
{
    benchdb::compareWindowLoad(
        state, g_conn->info(),
        {.name = QStringLiteral("manual allocation open"),
         .open =
             [](const QString &id) {
                 g_allocation = std::make_unique<frmManualComputation>();
                 g_allocation->IDNum = id;
                 g_allocation->PackageID = g_package;
                 g_allocation->show();
                 QApplication::processEvents();
             },
         .close = [] { g_allocation.reset(); },
         .shown = [] { return static_cast<QWidget *>(g_allocation.get()); },
         .read = [] { return qint64(g_allocation->grdManualAllocation->Rows() - 1); },
         .id = g_packageClaim,
         .missingId = QStringLiteral("0000000000")});
}

} // namespace

BENCHMARK(RecomputeSearch)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(AllocationOpen)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Answers answers;
    ui::Prompt::install(&answers);
    g_conn = benchdb::demoHospital();
    if (!benchdb::startProgram(g_conn->info(), QStringLiteral("CLERK"), QStringLiteral("clerk")))
        return 1;
    g_claim = g_conn->query(QStringLiteral("SELECT MAX(IDNum) AS v FROM Benevant.tbMedPatient"))
                  .text(QStringLiteral("v"));
    const db::ResultSet package = g_conn->query(QStringLiteral(
        "SELECT d.IDNum AS IDNum, a.PackageID AS PackageID FROM Benevant.Medic_DumpTable d "
        "JOIN Benevant.tbMedActual a ON a.IDNum = d.IDNum ORDER BY d.IDNum LIMIT 1"));
    if (g_claim.isEmpty() || package.isEmpty())
        return 1;
    g_packageClaim = package.text(QStringLiteral("IDNum"));
    g_package = package.text(QStringLiteral("PackageID"));
    // The package claim's work rows made the bench clerk's, as the computation leaves them.
    g_conn->execute(
        QStringLiteral("UPDATE Benevant.Medic_DumpTable SET UserID = ? WHERE IDNum = ?"),
        {app::EmployeeCode(), g_packageClaim});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (answers.shown > 0)
        std::fprintf(stderr, "%d message box(es) answered during the runs\n", answers.shown);
    g_recompute.reset();
    g_allocation.reset();
    benchdb::stopProgram();
    ui::Prompt::install(nullptr);
    g_conn.reset();
    return 0;
}
