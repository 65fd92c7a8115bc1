// The claim entry windows on a large demo hospital: the load of a stored claim (the window
// built, filled and shown) and its save (Save pressed on the claim as loaded), in the
// case-rate era's window, the standard era's and the oldest era's (which also open an
// admission with no claim yet from its records), each beside the very statements it sends replayed
// through sqlite3 or libpq in the same iterations.
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "claim_entry/frmEntry.h"
#include "claim_entry/frmEntryACR.h"
#include "claim_entry/frmOldEntry.h"
#include "main_window/EraDispatch.h"

#include "app/lookups/AdmissionLookups.h"

#include "components/icd10/ICDCodeSearch.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

namespace {

std::unique_ptr<db::Connection> g_conn;
QString g_claim;
std::unique_ptr<frmEntryACR> g_window;
// The earlier eras' windows: 0 the standard era's frmEntry, 1 the oldest era's frmOldEntry.
constexpr int kEras = 2;
QString g_eraClaim[kEras], g_eraRecords[kEras];
std::unique_ptr<EntryWindow> g_eraWindow;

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

// The latest admission of an earlier era (0 standard, 1 oldest) with a stored claim
// (`stored`), or with a computation and no claim yet (the window fills itself from the
// admission records); empty when the main window would open it in another era's window.
QString eraAdmission(db::Connection &c, int era, bool stored)
{
    const auto &s = app::Settings();
    const QString claim = stored
                              ? QStringLiteral("EXISTS (SELECT 1 FROM Benevant.tbMedPatient m "
                                               "WHERE m.IDNum = p.IDNum AND m.isClaimStored = 1)")
                              : QStringLiteral("NOT EXISTS (SELECT 1 FROM Benevant.tbMedPatient "
                                               "m WHERE m.IDNum = p.IDNum) AND EXISTS (SELECT 1 "
                                               "FROM Benevant.tbMedActual a WHERE a.IDNum = "
                                               "p.IDNum)");
    const QString from = era == 0 ? s.FormsImplementationDate.date().toString(Qt::ISODate)
                                  : QStringLiteral("1900-01-01");
    const QString to = era == 0 ? s.ACRFormsImplementationDate.date().toString(Qt::ISODate)
                                : s.FormsImplementationDate.date().toString(Qt::ISODate);
    const QString id =
        c.query(QStringLiteral("SELECT MAX(p.IDNum) AS v FROM Patient_Data.tbPatient p "
                               "WHERE p.AdmDate >= ? AND p.AdmDate < ? AND ") +
                    claim,
                {from, to})
            .text(QStringLiteral("v"));
    const QLatin1String window(era == 0 ? "frmEntry" : "frmOldEntry");
    return entryWindowOf(id) == window ? id : QString();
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
    benchdb::compareWindowLoad(state, g_conn->info(),
                               {.name = QStringLiteral("claim load"),
                                .open = [](const QString &id) { openWindow(id); },
                                .close = closeWindow,
                                .shown = [] { return static_cast<QWidget *>(g_window.get()); },
                                .read = [] { return qint64(g_window->StoredClaimFound); },
                                .id = g_claim,
                                .missingId = QStringLiteral("0000000000")});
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

void openEra(int era, const QString &idNum)
{
    app::State().CurrentIDNum = idNum;
    if (era == 0)
        g_eraWindow = std::make_unique<frmEntry>();
    else
        g_eraWindow = std::make_unique<frmOldEntry>();
    g_eraWindow->show();
    QApplication::processEvents();
}

void closeEra()
{
    g_eraWindow.reset();
    QApplication::processEvents();
}

const char *eraName(int era) { return era == 0 ? "standard entry" : "oldest entry"; }

// An earlier era's window (first argument: 0 standard, 1 oldest) on its stored claim (second
// argument 0) or on an admission it fills from the admission records (1).
void EraLoad(benchmark::State &state)
{
    const int era = int(state.range(0));
    const bool records = state.range(1) == 1;
    const QString id = records ? g_eraRecords[era] : g_eraClaim[era];
    if (id.isEmpty()) {
        state.SkipWithError("the demo holds no such admission of this era");
        return;
    }
    benchdb::compareWindowLoad(
        state, g_conn->info(),
        {.name = QStringLiteral("%1, %2").arg(QLatin1String(eraName(era)),
                                              records ? QStringLiteral("from the admission records")
                                                      : QStringLiteral("stored claim load")),
         .open = [era](const QString &idNum) { openEra(era, idNum); },
         .close = closeEra,
         .shown = [] { return static_cast<QWidget *>(g_eraWindow.get()); },
         .read = [] { return qint64(g_eraWindow->StoredClaimFound ? 1 : 0); },
         .id = id,
         .missingId = QStringLiteral("0000000000")});
}

void EraSave(benchmark::State &state)
{
    const int era = int(state.range(0));
    const QString id = g_eraClaim[era];
    if (id.isEmpty()) {
        state.SkipWithError("the demo holds no stored claim of this era");
        return;
    }
    benchdb::Path path;
    path.name = QStringLiteral("%1, claim save").arg(QLatin1String(eraName(era)));
    path.setUp = [era, id] {
        resetClaim(id);
        openEra(era, id);
    };
    path.run = [] {
        g_eraWindow->cmdSave->click();
        return qint64(g_eraWindow->result() == QDialog::Accepted);
    };
    path.tearDown = closeEra;
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(EraLoad)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(EraSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ClaimLoad)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ClaimSave)->Unit(benchmark::kMillisecond)->UseManualTime();

// Every message box is answered OK, or Yes to a question: the save goes on.
int main(int argc, char **argv)
{
    return benchdb::runClaimWindowBenchmarks(
        argc, argv, g_conn,
        [] {
            app::State().icdSearch = std::make_unique<ICDCodeSearch>();
            g_claim = sampleClaim(*g_conn);
            for (int era = 0; era < kEras; ++era) {
                g_eraClaim[era] = eraAdmission(*g_conn, era, true);
                g_eraRecords[era] = eraAdmission(*g_conn, era, false);
            }
            if (g_eraClaim[0].isEmpty() || g_eraRecords[0].isEmpty()) {
                std::fprintf(stderr, "the demo holds no standard-era admissions to open\n");
                return false;
            }
            return true;
        },
        [] {
            closeWindow();
            closeEra();
            app::State().icdSearch.reset();
        });
}
