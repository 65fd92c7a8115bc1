// Main window lists on a large demo hospital: each list's load and a search keystroke as the
// main window runs them (its list procedure, the rows shaped into the grid, the painting
// and the sub-list), beside the very statements that load sends, replayed through sqlite3
// or libpq in the same iterations, and beside the floor of a first page: those statements'
// first 100 rows (bench/support/RawReplay.h).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "app/AppState.h"
#include "app/lookups/ClaimLookups.h"
#include "app/pickers/frmRTHList.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "platform/ui/BoundGrid.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// Opened in main before the timings start, released before the application goes.
std::unique_ptr<db::Connection> g_conn;
std::unique_ptr<frmBenevant> g_window;

const QString kSearch = QStringLiteral("SA");

// One load of list `tab` with `search` in its box, as the main window's Search button runs it.
void list(benchmark::State &state, int tab, const QString &search)
{
    main_window::PatientLists &lists = g_window->lists();
    benchdb::Path path;
    path.name = QStringLiteral("list %1 \"%2\"").arg(tab).arg(search);
    path.firstRows = 100; // the floor of a list's first page
    path.setUp = [&lists, tab, search] {
        QLineEdit *box = lists.searchBox(tab);
        const QSignalBlocker quiet(box);
        box->setText(search);
    };
    path.run = [&lists, tab] {
        lists.LoadLists(tab);
        return qint64(lists.list(tab)->Rows() - 1);
    };
    // The confined list's index floor: its page's confinements and their patients' names,
    // each by its key.
    if (tab == 0) {
        const db::ResultSet page = app::State().claims->ListConfinedPatients(search, 0, 100);
        const auto confinements = benchdb::byKeys(
            *g_conn, {QStringLiteral("Patient_Data.tbPatient")}, QStringLiteral("IDNum"),
            benchdb::keysOf(page, QStringLiteral("Admission #")));
        QStringList patients;
        for (const QString &id : benchdb::keysOf(page, QStringLiteral("Admission #")))
            patients << g_conn
                            ->query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbPatient "
                                                   "WHERE IDNum = ?"),
                                    {id})
                            .text(QStringLiteral("HospNum"));
        const auto names = benchdb::byKeys(*g_conn, {QStringLiteral("Patient_Data.tbMaster")},
                                           QStringLiteral("HospNum"), patients);
        path.indexFloor = [confinements, names] {
            confinements();
            names();
        };
    }
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The returned-claims check the main window makes on every tick of its timer: a yes or no.
void ReturnedClaims_Check(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("returned-claims check");
    path.run = [] { return qint64(app::lookups::AnyReturnedClaims(app::Db()) ? 1 : 0); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The list of returned claims opened from the blinking button, as the button opens it: the
// window kept over the main window, read again and shown with its first page.
void ReturnedClaims_List(benchmark::State &state)
{
    QWidget host;
    app::WindowRequest request;
    request.window = QStringLiteral("frmRTHList");
    request.modal = false; // shown as the modal host would, without waiting for the clerk
    request.parent = &host;
    benchdb::Path path;
    path.name = QStringLiteral("returned-claims list");
    path.firstRows = 100;
    path.run = [&] {
        app::frmRTHList::openKept(request);
        QApplication::processEvents();
        return qint64(host.findChild<app::frmRTHList *>()->grdRTH->Rows() - 1);
    };
    path.tearDown = [&] {
        host.findChild<app::frmRTHList *>()->close();
        QApplication::processEvents();
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The same list in a window built for each opening, as it was opened before one was kept.
void ReturnedClaims_NewWindow(benchmark::State &state)
{
    std::unique_ptr<app::frmRTHList> list;
    benchdb::Path path;
    path.name = QStringLiteral("returned-claims list, a new window");
    path.firstRows = 100;
    path.run = [&list] {
        list = std::make_unique<app::frmRTHList>();
        list->show();
        QApplication::processEvents();
        return qint64(list->grdRTH->Rows() - 1);
    };
    path.tearDown = [&list] { list.reset(); };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

static void Confined_Open(benchmark::State &s) { list(s, 0, QString()); }
static void Confined_Search(benchmark::State &s) { list(s, 0, kSearch); }
static void OutPatients_Open(benchmark::State &s) { list(s, 1, QString()); }
static void OutPatients_Search(benchmark::State &s) { list(s, 1, kSearch); }
static void Discharged_Open(benchmark::State &s) { list(s, 2, QString()); }
static void Discharged_Search(benchmark::State &s) { list(s, 2, kSearch); }
static void Computed_Open(benchmark::State &s) { list(s, 3, QString()); }
static void Computed_Search(benchmark::State &s) { list(s, 3, kSearch); }
static void Filed_Open(benchmark::State &s) { list(s, 4, QString()); }
static void Filed_Search(benchmark::State &s) { list(s, 4, kSearch); }

BENCHMARK(Confined_Open)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Confined_Search)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OutPatients_Open)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(OutPatients_Search)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Discharged_Open)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Discharged_Search)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Computed_Open)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Computed_Search)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Filed_Open)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Filed_Search)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ReturnedClaims_Check)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ReturnedClaims_List)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ReturnedClaims_NewWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(
        argc, argv, g_conn,
        [] {
            g_window = std::make_unique<frmBenevant>();
            g_window->show();
            // The computed list over all days, not only today's (the demo computes on past days).
            g_window->lists().chkRecent->setChecked(false);
            return true;
        },
        [] { g_window.reset(); });
}
