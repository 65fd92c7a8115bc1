// The computation windows of the eras before case rates on a large demo hospital: the second
// generation's in-patient and out-patient twins (the load of a saved computation and its
// Save) with the out-patient notices' check of other visits, and the first generation's two
// windows (load, Save and Print Charges), each beside the very statements it sends replayed
// through sqlite3 or libpq in the same iterations.
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "computation/OpComputationDb.h"
#include "computation/frmMedComputation.h"
#include "computation/frmMedComputationNew.h"
#include "computation/frmMedComputationOP.h"
#include "computation/frmMedComputationOPNew.h"
#include "main_window/EraDispatch.h"

#include "app/AppState.h"
#include "app/WindowDispatch.h"
#include "app/lookups/AdmissionLookups.h"

#include "platform/db/Connection.h"
#include "platform/report/Printing.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/ModalHost.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <cstdio>

namespace {

std::unique_ptr<db::Connection> g_conn;

enum Window { SecondIP, SecondOP, FirstIP, FirstOP };
const char *const kNames[] = {"second generation, in-patient", "second generation, out-patient",
                              "first generation, in-patient", "first generation, out-patient"};
QString g_id[4];
QString g_hospNum; // a patient with several visits of the second generation's era
QDate g_visitDate;

std::unique_ptr<computation::CaseRateWindow> g_window;

void open(Window which, const QString &idNum)
{
    switch (which) {
    case SecondIP: {
        auto w = std::make_unique<frmMedComputationNew>();
        w->IDNum = idNum;
        g_window = std::move(w);
        break;
    }
    case SecondOP: {
        auto w = std::make_unique<frmMedComputationOPNew>();
        w->IDNum = idNum;
        g_window = std::move(w);
        break;
    }
    case FirstIP: {
        auto w = std::make_unique<frmMedComputation>();
        w->IDNum = idNum;
        g_window = std::move(w);
        break;
    }
    case FirstOP: {
        auto w = std::make_unique<frmMedComputationOP>();
        w->IDNum = idNum;
        g_window = std::move(w);
        break;
    }
    }
    g_window->show();
    QApplication::processEvents();
}

void close()
{
    g_window.reset();
    QApplication::processEvents();
}

bool savedEntry() { return g_window->property("SavedEntry").toBool(); }

// The latest admission (or visit) of an era with a saved computation; `withDoctor` one that
// has a doctor on it. Empty when the main window would open it in another era's window.
QString savedComputation(bool outPatient, main_window::Era era, bool withDoctor)
{
    const QString from = era == main_window::Era::First
                             ? QStringLiteral("1900-01-01")
                             : main_window::firstGenerationEnd().toString(Qt::ISODate);
    const QString to =
        era == main_window::Era::First
            ? main_window::firstGenerationEnd().toString(Qt::ISODate)
            : app::Settings().ACRFormsImplementationDate.date().toString(Qt::ISODate);
    const QString id =
        g_conn
            ->query(QStringLiteral("SELECT MAX(a.IDNum) AS v FROM Benevant.tbMedActual a JOIN ") +
                        (outPatient ? QStringLiteral("Patient_Data.tbOutPatient")
                                    : QStringLiteral("Patient_Data.tbPatient")) +
                        QStringLiteral(" p ON p.IDNum = a.IDNum WHERE p.AdmDate >= ? AND "
                                       "p.AdmDate < ? AND p.DcrDate IS NOT NULL") +
                        (withDoctor ? QStringLiteral(" AND EXISTS (SELECT 1 FROM "
                                                     "Benevant.tbMedDoctors d WHERE d.IDNum = "
                                                     "a.IDNum)")
                                    : QString()),
                    {from, to})
            .text(QStringLiteral("v"));
    const auto admitted = main_window::admissionDateFromText(app::lookups::GetAdmissionDate(id));
    return main_window::computationEra(admitted,
                                       app::Settings().ACRFormsImplementationDate.date()) == era
               ? id
               : QString();
}

// The first generation's out-patient visit: the latest discharged one of its era, computed
// once by the window itself when the demo holds no computation of that era.
QString firstGenerationVisit()
{
    QString id = savedComputation(true, main_window::Era::First, false);
    if (!id.isEmpty())
        return id;
    id = g_conn
             ->query(QStringLiteral("SELECT MAX(IDNum) AS v FROM Patient_Data.tbOutPatient "
                                    "WHERE AdmDate < ? AND DcrDate IS NOT NULL"),
                     {main_window::firstGenerationEnd().toString(Qt::ISODate)})
             .text(QStringLiteral("v"));
    if (id.isEmpty())
        return id;
    open(FirstOP, id);
    g_window->cmdSave->setEnabled(true);
    g_window->cmdSave->click();
    const bool saved = savedEntry();
    close();
    return saved ? id : QString();
}

void Load(benchmark::State &state)
{
    const auto which = Window(state.range(0));
    benchdb::compareWindowLoad(
        state, g_conn->info(),
        {.name = QStringLiteral("%1, load").arg(QLatin1String(kNames[which])),
         .open = [which](const QString &id) { open(which, id); },
         .close = [] { close(); },
         .shown = [] { return static_cast<QWidget *>(g_window.get()); },
         .read = [] { return qint64(g_window->geCompute->Rows()); },
         .id = g_id[which],
         .missingId = which == SecondOP || which == FirstOP ? QStringLiteral("0000000000B")
                                                            : QStringLiteral("0000000000")});
}

// The window open (untimed); the timed part is its Save.
void Save(benchmark::State &state)
{
    const auto which = Window(state.range(0));
    benchdb::Path path;
    path.name = QStringLiteral("%1, save").arg(QLatin1String(kNames[which]));
    path.setUp = [which] {
        open(which, g_id[which]);
        g_window->cmdSave->setEnabled(true);
    };
    path.run = [] {
        g_window->cmdSave->click();
        return qint64(savedEntry() ? 1 : 0);
    };
    path.tearDown = close;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The window open (untimed); the timed part is Print Charges: the charges gathered and the
// viewer's report laid out and shown, then closed.
void PrintCharges(benchmark::State &state)
{
    const auto which = Window(state.range(0));
    benchdb::Path path;
    path.name = QStringLiteral("%1, Print Charges").arg(QLatin1String(kNames[which]));
    path.setUp = [which] { open(which, g_id[which]); };
    path.run = [] {
        const int shown = ui::ModalHost::shownCount();
        ui::ModalHost::onNextShown([](QWidget *viewer) { viewer->close(); });
        g_window->cmdCharges->click();
        ui::ModalHost::clearHooks();
        return qint64(ui::ModalHost::shownCount() - shown);
    };
    path.tearDown = close;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

// The second generation's out-patient notices: the patient's other benefit-bearing visits,
// then the days since the last and the benefits list when within 90 days.
void CheckOtherConfinement(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("other visits of the patient");
    path.run = [] {
        computation::OpComputationDb data(app::Db());
        const int visits = data.otherVisitCount(g_hospNum, g_visitDate);
        qint64 rows = 0;
        if (visits > 1 && data.daysDiffer(g_hospNum, g_id[SecondOP]) <= 90) {
            rows = data.benefitsList(g_hospNum, g_id[SecondOP]).rowCount();
        }
        return qint64(visits) + rows;
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

bool prepare()
{
    // The source tree's Reports/, beside this file's folder (named from the build folder).
    const QString source = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."))
                               .absoluteFilePath(QStringLiteral(__FILE__));
    report::setReportsFolder(
        QFileInfo(source).dir().absoluteFilePath(QStringLiteral("../Reports")));
    g_id[SecondIP] = savedComputation(false, main_window::Era::Second, true);
    g_id[SecondOP] = savedComputation(true, main_window::Era::Second, false);
    g_id[FirstIP] = savedComputation(false, main_window::Era::First, true);
    g_id[FirstOP] = firstGenerationVisit();
    for (int i = 0; i < 4; ++i) {
        if (g_id[i].isEmpty()) {
            std::fprintf(stderr, "no admission to open: %s\n", kNames[i]);
            return false;
        }
    }
    // The patient of the out-patient twin's visit has an earlier computed visit within 90
    // days, so its notices read the benefits list too.
    if (!benchdb::addEarlierVisit(*g_conn, g_id[SecondOP], QStringLiteral("2900100B"), 40))
        return false;
    const db::ResultSet visit = g_conn->query(
        QStringLiteral("SELECT HospNum, AdmDate FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
        {g_id[SecondOP]});
    g_hospNum = visit.text(QStringLiteral("HospNum"));
    g_visitDate = visit.value(QStringLiteral("AdmDate")).toDate();
    return true;
}

} // namespace

BENCHMARK(Load)->DenseRange(SecondIP, FirstOP)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(Save)->DenseRange(SecondIP, FirstOP)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PrintCharges)->Arg(FirstIP)->Arg(FirstOP)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(CheckOtherConfinement)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runClaimWindowBenchmarks(argc, argv, g_conn, prepare, [] { close(); });
}
