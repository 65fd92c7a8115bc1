// The claim-form printing on a large demo hospital: the first sheet of a case-rate claim
// form 2 as the preview gets it (the claim loaded, the doctor lines, the confinement
// details, the sixty-odd lookups of the fill, the first page laid out), and the continuous
// printing's search by last name, each beside its own statements replayed through sqlite3
// or libpq (bench/support/RawReplay.h).
#include "platform/config/AppConfig.h"
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "printing/ClaimFormTemplates.h"
#include "printing/ContinuousPrintData.h"
#include "printing/DoctorParts.h"
#include "printing/FillClaimFormII.h"

#include "components/claims/clsBenevant.h"

#include "platform/report/Printing.h"
#include "platform/report/Report.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

std::unique_ptr<db::Connection> g_conn;
// The claim of an in-patient admission with the most diagnoses (the most lines the fill
// reads), marked as a stored claim so that the claims component loads it.
QString kClaim;

void prepare()
{
    const db::ResultSet rs =
        g_conn->query(QStringLiteral("SELECT d.IDNum, COUNT(*) AS n FROM Benevant.tbMedDiagnosis d "
                                     "JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum JOIN "
                                     "Patient_Data.tbPatient a ON a.IDNum = d.IDNum "
                                     "GROUP BY d.IDNum ORDER BY n DESC, d.IDNum LIMIT 1"));
    if (rs.isEmpty())
        return;
    kClaim = rs.text(QStringLiteral("IDNum"));
    g_conn->execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
        {kClaim});
}

void FirstForm2Sheet(benchmark::State &state)
{
    if (kClaim.isEmpty()) {
        state.SkipWithError("the demo hospital holds no stored claim with diagnoses");
        return;
    }
    benchdb::Path path;
    path.name = QStringLiteral("claim form 2, first sheet of admission %1").arg(kClaim);
    path.run = [&] {
        QString id = kClaim;
        app::State().claims->Load(id);
        auto form = printing::openClaimForm(QStringLiteral("NewClaimForm2ACR.rpt"));
        printing::FillPhysicianPart(*form, 1);
        printing::FillSurgeonPart(*form, 1);
        printing::FillAnesthesiologistPart(*form, 1);
        printing::FillConfinementInfo(*form, kClaim);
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
    path.name = QStringLiteral("computed claims of last names beginning SAL");
    path.run = [&] {
        return qint64(
            printing::continuous::search(*g_conn, QStringLiteral("SAL"), false).rowCount());
    };
    benchdb::compareWithRaw(state, g_conn->info(), path);
}

} // namespace

BENCHMARK(FirstForm2Sheet)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(ContinuousSearch)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    config::settleLocalZone(); // as the program's main
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_conn = benchdb::demoHospital();
    if (!benchdb::startProgram(g_conn->info(), QStringLiteral("CLERK"), QStringLiteral("clerk")))
        return 1;
    report::setReportsFolder(QCoreApplication::applicationDirPath() +
                             QStringLiteral("/../Reports"));
    prepare();
    report::Report::setDefaultConnection(&app::Db());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    report::Report::setDefaultConnection(nullptr);
    g_conn.reset();
    benchdb::stopProgram();
    return 0;
}
