// The statements a path sends do not grow with the hospital: a list's load, a keystroke's
// search, a stored claim's load and its save send as many statements on a demo hospital of
// 60 admissions as on one of 600 (nothing per row of a table), and no more than the bounds
// below. The statements are counted from every connection of the process (StatementLog.h).
#include "claim_entry/frmEntryACR.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"

#include "demo/Demo.h"
#include "schema/SchemaManager.h"

#include "platform/db/StatementLog.h"

#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMap>

#include <functional>

namespace {

// Upper bounds of the statements each path sends, as measured (2026-12-27, both backends); a
// path that sends more has grown a statement (or one per row). Lower them as the paths get
// leaner.
constexpr int kListLoadMostStatements = 2;   // the discharged list with its confinements
constexpr int kClaimLoadMostStatements = 30; // a stored claim of one diagnosis and two doctors
constexpr int kClaimSaveMostStatements = 33; // the same claim saved unchanged

// The larger of the two hospitals; the smaller is each test's own (testdb::DemoSize).
constexpr int kLargerDemo = 600;

using Counts = QMap<QString, int>;

int statementsOf(const std::function<void()> &path)
{
    db::StatementCapture capture;
    path();
    return int(capture.statements().size());
}

// The program started on `database` as the tests start it, with the components the entry
// window reaches; stopped again when it goes.
class Started
{
public:
    explicit Started(const testdb::FreshDatabase &database)
    {
        testdb::startProgram(database, QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (::testing::Test::HasFatalFailure())
            return;
        app::AppState &s = app::State();
        s.MenuRightFlags.fill(true);
        QString cs = s.login->ConnectionString();
        s.doctorMaster = std::make_unique<clsDoctorMaster>();
        ok = s.doctorMaster->InitConnection(cs);
        s.memberTypes = std::make_unique<clsBenevantType>();
        ok = ok && s.memberTypes->InitConnection(cs);
        s.patient = std::make_unique<clsPatient>();
        s.patient->OpenConnection(cs);
        s.icdSearch = std::make_unique<ICDCodeSearch>();
    }
    ~Started()
    {
        app::AppState &s = app::State();
        s.releaseComponents();
        s.icdSearch.reset();
        s.login.reset();
        s.CurrentIDNum.clear();
        s.MenuRightFlags.fill(false);
        app::Settings() = app::HospitalSettings{};
    }
    bool ok = false;
};

// An in-patient claim of one diagnosis and two doctors, the same shape in both hospitals,
// marked stored as the entry window leaves a claim it saved.
QString sampleClaim(db::Connection &c)
{
    const QString id = c.query(QStringLiteral(
                       "SELECT MIN(p.IDNum) AS v FROM Benevant.tbMedPatient p "
                       "WHERE SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D') "
                       "AND (SELECT COUNT(*) FROM Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum) = 1 "
                       "AND (SELECT COUNT(*) FROM Benevant.tbMedDoctors d WHERE d.IDNum = p.IDNum) = 2"))
        .text(QStringLiteral("v"));
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"), {id});
    return id;
}

// Every path's statement count on `database`.
Counts countsOn(const testdb::FreshDatabase &database)
{
    Counts counts;
    Started program(database);
    if (::testing::Test::HasFatalFailure() || !program.ok) {
        ADD_FAILURE() << "the program did not start";
        return counts;
    }
    uitest::PromptScript prompts;
    {
        frmBenevant window;
        window.show();
        window.lists().chkRecent->setChecked(false);
        for (int tab = 0; tab < 5; ++tab) {
            for (const QString &search : {QString(), QStringLiteral("SA")}) {
                QLineEdit *box = window.lists().searchBox(tab);
                {
                    const QSignalBlocker quiet(box);
                    box->setText(search);
                }
                counts.insert(QStringLiteral("list %1 %2").arg(tab).arg(search.isEmpty() ? "open" : "search"),
                              statementsOf([&] { window.lists().LoadLists(tab); }));
            }
        }
    }
    const QString claim = sampleClaim(*database.connect());
    if (claim.isEmpty()) {
        ADD_FAILURE() << "no sample claim in the demo hospital";
        return counts;
    }
    app::State().CurrentIDNum = claim;
    std::unique_ptr<frmEntryACR> entry;
    // The load as the clerk sees it: the window built, filled and shown.
    counts.insert(QStringLiteral("claim load"), statementsOf([&] {
                      entry = std::make_unique<frmEntryACR>();
                      entry->show();
                      uitest::processEvents();
                  }));
    if (!entry->StoredClaimFound)
        ADD_FAILURE() << "the sample claim " << claim.toStdString() << " was not found stored";
    counts.insert(QStringLiteral("claim save"), statementsOf([&] { uitest::click(entry.get(), QStringLiteral("cmdSave")); }));
    if (entry->result() != QDialog::Accepted)
        ADD_FAILURE() << "the sample claim was not saved";
    return counts;
}

class StatementCountTest : public DbTest
{
protected:
    static void TearDownTestSuite() { s_larger.reset(); }

    // Built once for the test program: a schema-only set filled with the larger demo.
    const testdb::FreshDatabase &larger()
    {
        if (!s_larger) {
            s_larger = std::make_unique<testdb::FreshDatabase>(testdb::Content::SchemaOnly);
            auto c = s_larger->connect();
            demo::generate(*c, kLargerDemo, testdb::DemoSeed);
        }
        return *s_larger;
    }

    static std::unique_ptr<testdb::FreshDatabase> s_larger;
};

std::unique_ptr<testdb::FreshDatabase> StatementCountTest::s_larger;

} // namespace

TEST_F(StatementCountTest, each_path_sends_as_many_statements_on_a_larger_hospital)
{
    const Counts small = countsOn(database());
    ASSERT_FALSE(HasFailure());
    const Counts large = countsOn(larger());
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(small.keys(), large.keys());
    for (auto it = small.begin(); it != small.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        EXPECT_GT(it.value(), 0);
        EXPECT_EQ(it.value(), large.value(it.key())) << "60 admissions beside " << kLargerDemo;
        const int most = it.key().startsWith(QLatin1String("list")) ? kListLoadMostStatements
                         : it.key() == QLatin1String("claim load") ? kClaimLoadMostStatements
                                                                   : kClaimSaveMostStatements;
        EXPECT_LE(it.value(), most);
        std::printf("statements of %s: %d\n", qPrintable(it.key()), it.value());
    }
}
