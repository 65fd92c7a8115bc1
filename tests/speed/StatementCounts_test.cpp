// The statements a path sends do not grow with the hospital: a list's load, a keystroke's
// search, a stored claim's load and its save, and a claim form's first sheet send as many
// statements on a demo hospital of 60 admissions as on one of 600 (nothing per row of a
// table), and no more than the bounds below. The statements are counted from every
// connection of the process (StatementLog.h).
#include "claim_entry/frmEntryACR.h"
#include "followup/frmViewTransmittal.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"
#include "master_files/frmDeleteMember.h"
#include "printing/ClaimFormEra.h"
#include "printing/ClaimFormTemplates.h"
#include "printing/ContinuousPrintWindow.h"
#include "printing/DoctorParts.h"
#include "printing/FillClaimFormII.h"
#include "transmittal/frmTransmittalReport.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/pickers/frmListPatients.h"
#include "app/pickers/frmSearch.h"
#include "app/pickers/frmSearcher.h"
#include "components/common/ComponentPickList.h"
#include "components/doctors/clsDoctorMaster.h"
#include "components/icd10/ICDCodeSearch.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/patient/clsPatient.h"
#include "components/zipcodes/clsZipCodeList.h"

#include "demo/Demo.h"
#include "schema/SchemaManager.h"

#include "platform/db/StatementLog.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"
#include "platform/ui/BoundGrid.h"

#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMap>

#include <functional>

namespace {

// Upper bounds of the statements each path sends, as measured (2026-12-27, both backends); a
// path that sends more has grown a statement (or one per row). Lower them as the paths get
// leaner.
constexpr int kListLoadMostStatements = 2; // the discharged list with its confinements
// A stored claim of one diagnosis and two doctors; its pages after the first are not shown,
// so the load reads no column widths of their boxes.
constexpr int kClaimLoadMostStatements = 27;
// The same claim saved unchanged, its relationship row too; the first save of the program
// reads the column types of the footer and doctor tables the load no longer read; one
// statement removes the rows of the doctor lines left without a doctor.
constexpr int kClaimSaveMostStatements = 39;
// A claim form 2's first sheet of 35 diagnoses, its charges too; a case-rate claim's sheet
// reads its case rate's amounts by the rate's code once.
constexpr int kSheetMostStatements = 27;

// The larger of the two hospitals; the smaller is each test's own (testdb::DemoSize).
constexpr int kLargerDemo = 600;

// Each path's statements in the order sent, each its text and values.
using Counts = QMap<QString, QStringList>;

QStringList statementsOf(const std::function<void()> &path)
{
    db::StatementCapture capture;
    path();
    QStringList texts;
    for (const db::SentStatement &s : capture.statements()) {
        QStringList values;
        for (const QVariant &v : s.values)
            values << v.toString();
        texts << s.text.simplified() + QStringLiteral(" [") + values.join(QStringLiteral(", ")) +
                     QLatin1Char(']');
    }
    return texts;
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

// An in-patient claim of one diagnosis and two doctors, without stored charges (its charges
// come from its computation), a member or an admitting diagnosis of its own, marked stored as
// the entry window leaves a claim it saved. Each of these decides a read of the load, so the
// claim is chosen by all of them: rows that demo steps add to some admissions move the choice
// to another claim of the same shape.
QString sampleClaim(db::Connection &c)
{
    const QString id =
        c
            .query(QStringLiteral(
                "SELECT MIN(p.IDNum) AS v FROM Benevant.tbMedPatient p "
                "WHERE SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D') "
                "AND COALESCE(p.MemberNumber, '') = '' "
                "AND COALESCE(p.AdmittingDiagnosis, '') = '' "
                "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedClaimCharges h "
                "WHERE h.IDNum = p.IDNum) "
                "AND (SELECT COUNT(*) FROM Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum) = 1 "
                "AND (SELECT COUNT(*) FROM Benevant.tbMedDoctors d WHERE d.IDNum = p.IDNum) = 2"))
            .text(QStringLiteral("v"));
    c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
              {id});
    return id;
}

// Per era, the first sheet of claim form 2 as its preview gets it, of the era's stored claim of
// 35 diagnosis lines (the demo's era claims are the same in both hospitals): the claim loaded,
// the first doctor lines, the era's own fields and the general fill.
void countSheets(db::Connection &c, Counts &counts)
{
    const auto &st = app::Settings();
    const QDateTime bounds[4] = {QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
                                 st.FormsImplementationDate, st.ACRFormsImplementationDate,
                                 QDateTime(QDate(2100, 1, 1), QTime(0, 0))};
    report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    report::Report::setDefaultConnection(&app::Db());
    using printing::Era;
    for (const Era era : {Era::Old, Era::Forms, Era::CaseRate}) {
        const QString id =
            c.query(QStringLiteral("SELECT MIN(p.IDNum) AS v FROM Benevant.tbMedPatient p "
                                   "WHERE p.isClaimStored = 1 AND p.AdmissionDate >= ? "
                                   "AND p.AdmissionDate < ? AND (SELECT COUNT(*) FROM "
                                   "Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum "
                                   "AND d.Diagnosis <> '') = 35"),
                    {bounds[int(era)], bounds[int(era) + 1]})
                .text(QStringLiteral("v"));
        const QString key = QStringLiteral("sheet of era %1").arg(int(era));
        if (id.isEmpty()) {
            ADD_FAILURE() << "no stored claim of 35 diagnoses in " << key.toStdString();
            continue;
        }
        app::State().CurrentIDNum = id;
        qint64 pages = 0;
        counts.insert(key, statementsOf([&] {
                          QString loaded = id;
                          app::State().claims->Load(loaded);
                          auto form = printing::openClaimForm(printing::templateFor(3, era, false));
                          printing::FillPhysicianPart(*form, 1);
                          printing::FillSurgeonPart(*form, 1);
                          printing::FillAnesthesiologistPart(*form, 1);
                          if (era == Era::CaseRate)
                              printing::FillConfinementInfo(*form, id);
                          else if (era == Era::Forms)
                              printing::FillCardiologistPart(*form, 1, id);
                          printing::FillClaimFormII(*form, true, false);
                          pages = form->document()->pageCount();
                          printing::releaseClaimForm();
                      }));
        if (pages < 1)
            ADD_FAILURE() << key.toStdString() << " laid out no page";
    }
    report::Report::setDefaultConnection(nullptr);
    report::setReportsFolder(QString());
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
                counts.insert(
                    QStringLiteral("list %1 %2").arg(tab).arg(search.isEmpty() ? "open" : "search"),
                    statementsOf([&] { window.lists().LoadLists(tab); }));
            }
        }
    }
    {
        // A keystroke in each picker, as the clerk types the second letter of a name.
        QString cs = app::State().login->ConnectionString();
        clsMemberList members;
        clsEmployerList employers;
        clsZipCodeList zipCodes;
        if (!members.InitConnection(cs) || !employers.InitConnection(cs) ||
            !zipCodes.InitConnection(cs))
            ADD_FAILURE() << "the pickers did not connect";
        const auto keystroke = [&](const char *key, const QString &text) {
            uitest::onNextWindow<ComponentPickList>([&counts, key, text](ComponentPickList &w) {
                w.txtSearch->setText(text.left(1));
                counts.insert(QLatin1String(key),
                              statementsOf([&] { uitest::type(w.txtSearch, text.mid(1)); }));
                uitest::click(&w, QStringLiteral("cmdCancel"));
            });
        };
        keystroke("list picker of members", QStringLiteral("SA"));
        members.ShowList(QString(), QString());
        keystroke("list picker of employers", QStringLiteral("SA"));
        employers.ShowList();
        keystroke("list picker of zip codes", QStringLiteral("MA"));
        zipCodes.ShowList(QString());
        // The same keystroke in the deletion window, of members and of employers.
        for (const bool ofMembers : {true, false}) {
            master_files::frmDeleteMember w;
            w.setDeleteType(ofMembers);
            w.show();
            uitest::processEvents();
            w.txtSearch->setText(QStringLiteral("S"));
            counts.insert(ofMembers ? QStringLiteral("list to delete of members")
                                    : QStringLiteral("list to delete of employers"),
                          statementsOf([&] { uitest::type(w.txtSearch, QStringLiteral("A")); }));
        }
        // The claim form 1 patient search of both kinds by a name begun.
        {
            app::frmSearch w;
            w.setSearch(QStringLiteral("SA"));
            counts.insert(QStringLiteral("list picker of patients"),
                          statementsOf([&] { w.Load(); }));
        }
        // The payment windows' list of discharged claims, of a year, as the clerk types.
        {
            app::frmListPatients w;
            w.Load();
            w.show();
            w.dtStart->setDate(QDate(2012, 1, 1));
            w.txtSearch->setText(QStringLiteral("S"));
            counts.insert(QStringLiteral("list picker of discharged claims"),
                          statementsOf([&] { uitest::type(w.txtSearch, QStringLiteral("A")); }));
        }
        // A search of the continuous printing of computed claims.
        {
            frmContinuousPrint w;
            auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
            box->setText(QStringLiteral("SA"));
            counts.insert(QStringLiteral("list of computed claims to print"),
                          statementsOf([&] { uitest::key(box, Qt::Key_Return); }));
        }
        // The code picker opening on the company accounts and on the packages, whole and for
        // a typed beginning.
        for (const char *procedure : {"sp_Adm_SearchCompany", "sp_Adm_SearchPackage"}) {
            for (const QString &typed : {QString(), QStringLiteral("C")}) {
                app::frmSearcher w;
                w.Query = QStringLiteral("Patient_Data..%1 ##").arg(QLatin1String(procedure));
                w.Criteria = typed;
                counts.insert(
                    QStringLiteral("list picker %1 %2")
                        .arg(QLatin1String(procedure), typed.isEmpty() ? "open" : "search"),
                    statementsOf([&] { w.Load(); }));
            }
        }
    }
    {
        // The claims of member type 1 transmitted on their busiest day, as the clerk picks it.
        const QDate day = QDate::fromString(
            database.connect()
                ->query(QStringLiteral(
                    "SELECT SUBSTR(CAST(TransDate AS VARCHAR(30)), 1, 10) AS d, COUNT(*) AS n "
                    "FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL AND "
                    "COALESCE(MemberType, 1) = 1 GROUP BY SUBSTR(CAST(TransDate AS "
                    "VARCHAR(30)), 1, 10) ORDER BY n DESC, d LIMIT 1"))
                .text(QStringLiteral("d")),
            Qt::ISODate);
        if (!day.isValid())
            ADD_FAILURE() << "no transmitted claim in the demo hospital";
        transmittal::frmTransmittalReport w;
        w.show();
        uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(0);
        auto *date = uitest::find<QDateEdit>(&w, QStringLiteral("dpTransDate"));
        date->setDate(day.addDays(1));
        counts.insert(QStringLiteral("list transmitted on a day"),
                      statementsOf([&] { date->setDate(day); }));
        if (w.flexMSHEntry->Rows() < 3)
            ADD_FAILURE() << "the transmitted claims of " << day.toString().toStdString()
                          << " were not listed";
    }
    {
        // The received dates of the demo's busiest day of transmittals, as the clerk lists it.
        const QDate day = QDate::fromString(
            database.connect()
                ->query(QStringLiteral(
                    "SELECT SUBSTR(CAST(TransDate AS VARCHAR(30)), 1, 10) AS d, COUNT(*) AS n "
                    "FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL AND MemberType = 1 "
                    "GROUP BY SUBSTR(CAST(TransDate AS VARCHAR(30)), 1, 10) "
                    "ORDER BY n DESC, d LIMIT 1"))
                .text(QStringLiteral("d")),
            Qt::ISODate);
        followup::frmViewTransmittal w;
        w.setViewType(QStringLiteral("Tagging"));
        w.show();
        uitest::processEvents();
        uitest::find<QDateEdit>(&w, QStringLiteral("dtpDate3"))->setDate(day);
        counts.insert(QStringLiteral("list of received dates of a day"),
                      statementsOf([&] { uitest::click(&w, QStringLiteral("cmdSearch3")); }));
        if (uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdVLDAReceived"))->Rows() < 3)
            ADD_FAILURE() << "the received dates of " << day.toString().toStdString()
                          << " were not listed";
    }
    countSheets(*database.connect(), counts);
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
    counts.insert(QStringLiteral("claim save"),
                  statementsOf([&] { uitest::click(entry.get(), QStringLiteral("cmdSave")); }));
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
        const int n = int(it.value().size());
        EXPECT_GT(n, 0);
        EXPECT_EQ(n, large.value(it.key()).size())
            << "60 admissions beside " << kLargerDemo << ":\n  "
            << it.value().join(QStringLiteral("\n  ")).toStdString() << "\nbeside\n  "
            << large.value(it.key()).join(QStringLiteral("\n  ")).toStdString();
        const int most = it.key().startsWith(QLatin1String("list"))    ? kListLoadMostStatements
                         : it.key().startsWith(QLatin1String("sheet")) ? kSheetMostStatements
                         : it.key() == QLatin1String("claim load")     ? kClaimLoadMostStatements
                                                                       : kClaimSaveMostStatements;
        EXPECT_LE(n, most) << it.value().join(QStringLiteral("\n")).toStdString();
        std::printf("statements of %s: %d\n", qPrintable(it.key()), n);
    }
}
