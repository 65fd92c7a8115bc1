// The case-rate computation windows on a large demo hospital: the load of a saved computation
// (the window built, filled and shown) of an admission and of an out-patient visit, the save of
// the visit, and a search of the case-rate picker, each beside the very statements it sends
// replayed through sqlite3 or libpq in the same iterations.
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "computation/frmLookUp.h"
#include "computation/frmMedComputationACR.h"
#include "computation/frmMedComputationOPACR.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {

std::unique_ptr<db::Connection> g_conn;
QString g_claim;
std::unique_ptr<frmMedComputationACR> g_window;
std::unique_ptr<frmLookUp> g_picker;
QString g_visit;
std::unique_ptr<frmMedComputationOPACR> g_opWindow;

// The latest case-rate admission with a saved computation and a doctor on it.
QString savedComputation(db::Connection &c)
{
    return c
        .query(QStringLiteral(
            "SELECT MAX(a.IDNum) AS v FROM Benevant.tbMedActual a "
            "JOIN Patient_Data.tbPatient p ON p.IDNum = a.IDNum "
            "WHERE p.AdmDate >= '2013-02-01' AND p.DcrDate IS NOT NULL "
            "AND EXISTS (SELECT 1 FROM Benevant.tbMedDoctors d WHERE d.IDNum = a.IDNum)"))
        .text(QStringLiteral("v"));
}

void openWindow(const QString &idNum = g_claim)
{
    g_window = std::make_unique<frmMedComputationACR>();
    g_window->IDNum = idNum;
    g_window->show();
    QApplication::processEvents();
}

void closeWindow()
{
    g_window.reset();
    QApplication::processEvents();
}

// The latest out-patient visit of the case-rate era with a saved computation.
QString savedVisit(db::Connection &c)
{
    return c
        .query(QStringLiteral("SELECT MAX(a.IDNum) AS v FROM Benevant.tbMedActual a "
                              "JOIN Patient_Data.tbOutPatient o ON o.IDNum = a.IDNum "
                              "WHERE o.AdmDate >= '2013-02-01' AND o.DcrDate IS NOT NULL"))
        .text(QStringLiteral("v"));
}

void openVisit(const QString &idNum = g_visit)
{
    g_opWindow = std::make_unique<frmMedComputationOPACR>();
    g_opWindow->IDNum = idNum;
    g_opWindow->show();
    QApplication::processEvents();
}

void closeVisit()
{
    g_opWindow.reset();
    QApplication::processEvents();
}

void OpComputationLoad(benchmark::State &state)
{
    benchdb::compareWindowLoad(state, g_conn->info(),
                               {.name = QStringLiteral("out-patient computation load"),
                                .open = [](const QString &id) { openVisit(id); },
                                .close = closeVisit,
                                .shown = [] { return static_cast<QWidget *>(g_opWindow.get()); },
                                .read = [] { return qint64(g_opWindow->geCompute->Rows()); },
                                .id = g_visit,
                                .missingId = QStringLiteral("0000000000B")});
}

// The visit's window open (untimed); the timed part is its Save: the log row, the endorsed
// check and the one transaction of the computation with its doctor lines.
void OpComputationSave(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("out-patient computation save");
    path.setUp = [] {
        openVisit();
        g_opWindow->cmdSave->setEnabled(true);
    };
    path.run = [] {
        g_opWindow->cmdSave->click();
        return qint64(g_opWindow->SavedEntry() ? 1 : 0);
    };
    path.tearDown = closeVisit;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void ComputationLoad(benchmark::State &state)
{
    benchdb::compareWindowLoad(state, g_conn->info(),
                               {.name = QStringLiteral("computation load"),
                                .open = [](const QString &id) { openWindow(id); },
                                .close = closeWindow,
                                .shown = [] { return static_cast<QWidget *>(g_window.get()); },
                                .read = [] { return qint64(g_window->geCompute->Rows()); },
                                .id = g_claim,
                                .missingId = QStringLiteral("0000000000")});
}

// The picker as the first case-rate look-up opens it, its full list loaded (untimed); the
// timed part is the clerk's search text typed in one go, by description (0) or ICD code (1).
void PickerSearch(benchmark::State &state)
{
    const int type = int(state.range(0));
    benchdb::Path path;
    path.name = type == 0 ? QStringLiteral("picker search by description")
                          : QStringLiteral("picker search by ICD code");
    path.firstRows = 100; // the floor of the list's first page
    path.setUp = [type] {
        frmLookUp::strCase = QStringLiteral("1");
        frmLookUp::strPatType = QStringLiteral("INPATIENT");
        g_picker = std::make_unique<frmLookUp>();
        g_picker->findChild<QRadioButton *>(QStringLiteral("optSearchType(%1)").arg(type))
            ->setChecked(true);
    };
    path.run = [type] {
        g_picker->findChild<QLineEdit *>(QStringLiteral("txtSearch"))
            ->setText(type == 0 ? QStringLiteral("Acute") : QStringLiteral("J1"));
        return qint64(g_picker->findChild<ui::BoundGrid *>(QStringLiteral("flxPackage"))->Rows() -
                      1);
    };
    path.tearDown = [] { g_picker.reset(); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(ComputationLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PickerSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OpComputationLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OpComputationSave)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runClaimWindowBenchmarks(
        argc, argv, g_conn,
        [] {
            g_claim = savedComputation(*g_conn);
            g_visit = savedVisit(*g_conn);
            return !g_claim.isEmpty() && !g_visit.isEmpty();
        },
        [] {
            closeWindow();
            closeVisit();
            g_picker.reset();
        });
}
