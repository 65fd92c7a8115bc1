// The in-patient case-rate computation window on a large demo hospital: the load of a saved
// computation (the window built, filled and shown) and a search of the case-rate picker, each
// beside the very statements it sends replayed through sqlite3 or libpq in the same iterations.
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "computation/frmLookUp.h"
#include "computation/frmMedComputationACR.h"

#include "components/doctors/clsDoctorMaster.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/Prompt.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

std::unique_ptr<db::Connection> g_conn;
QString g_claim;
std::unique_ptr<frmMedComputationACR> g_window;
std::unique_ptr<frmLookUp> g_picker;

// Every message box answered at once: OK, or Yes to a question.
class Answers : public ui::PromptService
{
public:
    ui::Answer message(const ui::PromptRequest &request) override
    {
        if (++shown == 1)
            first = request.text;
        return request.buttons == ui::Buttons::Ok || request.buttons == ui::Buttons::OkCancel ? ui::Answer::Ok
                                                                                              : ui::Answer::Yes;
    }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }
    int shown = 0;
    QString first;
};

// The latest case-rate admission with a saved computation and a doctor on it.
QString savedComputation(db::Connection &c)
{
    return c.query(QStringLiteral("SELECT MAX(a.IDNum) AS v FROM Benevant.tbMedActual a "
                                  "JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum "
                                  "WHERE p.AdmDate >= '2013-02-01' AND p.DcrDate IS NOT NULL "
                                  "AND EXISTS (SELECT 1 FROM Benevant.tbMedDoctors d WHERE d.IDNum = a.IDNum)"))
        .text(QStringLiteral("v"));
}

void openWindow()
{
    g_window = std::make_unique<frmMedComputationACR>();
    g_window->IDNum = g_claim;
    g_window->show();
    QApplication::processEvents();
}

void closeWindow()
{
    g_window.reset();
    QApplication::processEvents();
}

void ComputationLoad(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("computation load");
    path.run = [] {
        openWindow();
        return qint64(g_window->geCompute->Rows());
    };
    path.tearDown = closeWindow;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The picker as the first case-rate look-up opens it, its full list loaded (untimed); the
// timed part is the clerk's search text typed in one go, by description (0) or ICD code (1).
void PickerSearch(benchmark::State &state)
{
    const int type = int(state.range(0));
    benchdb::Path path;
    path.name = type == 0 ? QStringLiteral("picker search by description") : QStringLiteral("picker search by ICD code");
    path.setUp = [type] {
        frmLookUp::strCase = QStringLiteral("1");
        frmLookUp::strPatType = QStringLiteral("INPATIENT");
        g_picker = std::make_unique<frmLookUp>();
        g_picker->findChild<QRadioButton *>(QStringLiteral("optSearchType(%1)").arg(type))->setChecked(true);
    };
    path.run = [type] {
        g_picker->findChild<QLineEdit *>(QStringLiteral("txtSearch"))
            ->setText(type == 0 ? QStringLiteral("Acute") : QStringLiteral("J1"));
        return qint64(g_picker->findChild<ui::BoundGrid *>(QStringLiteral("flxPackage"))->Rows() - 1);
    };
    path.tearDown = [] { g_picker.reset(); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(ComputationLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PickerSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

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
    g_claim = savedComputation(*g_conn);
    if (g_claim.isEmpty())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (answers.shown > 0)
        std::fprintf(stderr, "%d message box(es) answered during the runs, the first: %s\n", answers.shown,
                     qPrintable(answers.first));
    closeWindow();
    g_picker.reset();
    benchdb::stopProgram();
    ui::Prompt::install(nullptr);
    g_conn.reset();
    return 0;
}
