// The claim-form printing on a large demo hospital: the first sheet of a claim form 2 of
// each era as the preview gets it (the claim loaded, the doctor lines, the era's own fields:
// confinement details, or the cardiologist and the barcode; the twenty-odd lookups of the
// fill, the first page laid out), and the continuous printing's search by last name, each
// beside its own statements replayed through sqlite3 or libpq (bench/support/RawReplay.h).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "printing/Barcode128.h"
#include "printing/ClaimFormEra.h"
#include "printing/ClaimFormTemplates.h"
#include "printing/ContinuousPrintData.h"
#include "printing/DoctorParts.h"
#include "printing/FillClaimFormII.h"

#include "app/HospitalSettings.h"
#include "app/lookups/ClaimLookups.h"
#include "components/claims/clsBenevant.h"

#include "platform/report/Printing.h"
#include "platform/report/Report.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

std::unique_ptr<db::Connection> g_conn;
// Per era, the stored claim with the most diagnosis lines (the most the fill reads), as the
// entry window stored it.
QString g_claims[3];

void prepare()
{
    const auto &st = app::Settings();
    const QDateTime bounds[4] = {QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                                 st.FormsImplementationDate, st.ACRFormsImplementationDate,
                                 QDateTime(QDate(2100, 1, 1), QTime(0, 0))};
    for (int era = 0; era < 3; ++era) {
        const db::ResultSet rs =
            g_conn->query(QStringLiteral("SELECT p.IDNum, (SELECT COUNT(*) FROM "
                                         "Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum "
                                         "AND d.Diagnosis <> '') AS n FROM Benevant.tbMedPatient p "
                                         "WHERE p.isClaimStored = 1 "
                                         "AND p.AdmissionDate >= ? AND p.AdmissionDate < ? ORDER "
                                         "BY n DESC, p.IDNum LIMIT 1"),
                          {bounds[era], bounds[era + 1]});
        if (!rs.isEmpty())
            g_claims[era] = rs.text(QStringLiteral("IDNum"));
    }
}

void FirstForm2Sheet(benchmark::State &state, printing::Era era)
{
    const QString claim = g_claims[int(era)];
    if (claim.isEmpty()) {
        state.SkipWithError("the demo hospital holds no stored claim of this era");
        return;
    }
    app::State().CurrentIDNum = claim; // the main window's row, as when the clerk prints
    benchdb::Path path;
    path.name = QStringLiteral("claim form 2, first sheet of admission %1").arg(claim);
    path.run = [&] {
        QString id = claim;
        app::State().claims->Load(id);
        auto form = printing::openClaimForm(printing::templateFor(3, era, false));
        printing::FillPhysicianPart(*form, 1);
        printing::FillSurgeonPart(*form, 1);
        printing::FillAnesthesiologistPart(*form, 1);
        if (era == printing::Era::CaseRate) {
            printing::FillConfinementInfo(*form, claim);
        } else if (era == printing::Era::Forms) {
            printing::FillCardiologistPart(*form, 1, claim);
            printing::FormFields(*form).add(
                109, printing::BarcodeText(app::lookups::GetTrackingNumber(claim)));
        }
        printing::FillClaimFormII(*form, true, false);
        const qint64 pages = form->document()->pageCount();
        printing::releaseClaimForm();
        return pages;
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

void ContinuousSearch(benchmark::State &state)
{
    benchdb::Path path;
    path.name = QStringLiteral("computed claims of last names beginning SAL, the first page");
    path.firstRows = 100;
    path.run = [&] {
        return qint64(
            printing::continuous::search(*g_conn, QStringLiteral("SAL"), false, 0, 100).rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK_CAPTURE(FirstForm2Sheet, first_generation, printing::Era::Old)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(FirstForm2Sheet, second_generation, printing::Era::Forms)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK_CAPTURE(FirstForm2Sheet, case_rate, printing::Era::CaseRate)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(ContinuousSearch)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(
        argc, argv, g_conn,
        [] {
            report::setReportsFolder(QCoreApplication::applicationDirPath() +
                                     QStringLiteral("/../Reports"));
            prepare();
            report::Report::setDefaultConnection(&app::Db());
            return true;
        },
        [] { report::Report::setDefaultConnection(nullptr); });
}
