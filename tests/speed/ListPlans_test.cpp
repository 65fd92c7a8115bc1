// The engine's plan for every statement of the main window's lists and of the report
// templates' procedures: none reads a large table whole. The statements are captured from
// the list procedures run with sample values, then explained (SQLite's EXPLAIN QUERY PLAN;
// PostgreSQL's EXPLAIN with sequential scans switched off, so a table without a usable index
// is the only thing left to scan).
#include "speed/Plans.h"

#include "printing/ClaimFormData.h"
#include "printing/ClaimFormWorkData.h"
#include "printing/DoctorParts.h"
#include "printing/FillClaimFormII.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/lookups/ClaimLookups.h"
#include "app/lookups/LookupResults.h"
#include "components/claims/clsBenevant.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/zipcodes/clsZipCodeList.h"
#include "master_files/MasterFilesDb.h"
#include "payments/PaymentsDb.h"
#include "statistics/StatisticsDb.h"

#include "platform/report/Report.h"

#include "platform/db/StatementLog.h"

#include "support/SignedInClerk.h"
#include "support/TestDb.h"

#include "demo/Demo.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// One entry of the shared table that cases() builds. Both plan tests walk the same table: the
// first asks about whole-table reads alone, the page test also about sorts. A statement added to
// an entry is therefore checked twice, on the fixture's default content and on the larger
// generated one, unless everyTable is set.
struct Case
{
    // Shown in the trace of a failure, and also the key exceptionFor looks up in kExceptions. The
    // two texts have to match character for character: rename an entry here alone and its
    // permission to sort is gone.
    const char *name;
    // Sends the statements and drops their results; what counts is what StatementCapture records
    // meanwhile. An entry uses the claims component, the bare connection or a member of the
    // fixture, whichever issues the list. The sample is the admission number the test passes in.
    std::function<void(clsBenevant &, db::Connection &, const QString &sample)> run;
    // Handed to plans::explain, where it widens the check from large tables to all of them.
    // Entries with it set are skipped by the page test, so their sorts are not looked at.
    bool everyTable = false; // a report's query: no table is read whole
};

// Gives the cases their database and the four components that issue list statements. The
// components are given the connection string of the test's own database, so they read the same
// rows as the calls made directly on conn().
class ListPlanTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        // Held by pointer so that TearDownDb can drop it there and then; the three picker
        // components are plain members and last as long as the fixture.
        m_claims = std::make_unique<clsBenevant>();
        QString cs = conn().connectionString();
        // A failed ASSERT leaves SetUpDb at once, so the components after the failing one stay
        // without a connection.
        ASSERT_TRUE(m_claims->InitConnection(cs));
        ASSERT_TRUE(m_members.InitConnection(cs));
        ASSERT_TRUE(m_employers.InitConnection(cs));
        ASSERT_TRUE(m_zipCodes.InitConnection(cs));
    }
    void TearDownDb() override { m_claims.reset(); }

    // Runs a query that yields one value and returns it as text. The value is read by column name,
    // so the statement has to alias it as v.
    QString first(const QString &sql) { return conn().query(sql).text(QStringLiteral("v")); }
    // The admission the cases are run with.
    QString sample()
    {
        // MIN makes the choice repeatable: the same data gives the same admission on each run,
        // where an unordered first row could differ between the two engines.
        return first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Benevant.tbMedPatient"));
    }
    std::vector<Case> cases();

    std::unique_ptr<clsBenevant> m_claims;
    clsMemberList m_members;
    clsEmployerList m_employers;
    clsZipCodeList m_zipCodes;
};

// Chooses the procedure from the first character typed, so one helper reaches both statements.
// "SA" or an empty search goes to the in/out list, a search such as "123" to the list by ID.
db::ResultSet computed(db::Connection &c, const QString &search, const char *sex, const char *inOut,
                       const char *today)
{
    // The emptiness test has to come first: an empty search has no character at index 0, and &&
    // stops before reading it.
    const bool byId = !search.isEmpty() && search[0].isDigit();
    return c.callQuery(byId ? QStringLiteral("Benevant..Medic_PatientComputedListInOutByID")
                            : QStringLiteral("Benevant..Medic_PatientComputedInOutList"),
                       {search, QString::fromLatin1(sex), QString::fromLatin1(inOut),
                        QString::fromLatin1(today), 0, 100});
}

// Same rule as computed() for the filed claims: a leading digit selects the list by ID, anything
// else the open list. The call ends in 100, 100 where computed() ends in 0, 100, so the filed
// lists are explained for a later page.
db::ResultSet filed(db::Connection &c, const QString &search, int mode, const QString &type,
                    const char *patientType, int payments)
{
    const bool byId = !search.isEmpty() && search[0].isDigit();
    return c.callQuery(byId ? QStringLiteral("Benevant..Medic_PatientPostedListIPByID")
                            : QStringLiteral("Benevant..Medic_PatientPostedIPList"),
                       {search, mode, type, QString::fromLatin1(patientType), payments, 100, 100});
}

} // namespace

// Every list, page and search statement, and the report templates' procedures, run with
// sample values of the demo.
std::vector<Case> ListPlanTest::cases()
{
    // The samples are locals, while the lambdas returned below outlive this function. That is why
    // they capture by value; capturing these strings by reference would leave them dangling. They
    // also hold this, so the table must not be used after the fixture is gone.
    const QString admission =
        first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Benevant.tbMedPatient"));
    const QString hospital =
        first(QStringLiteral("SELECT MIN(HospNum) AS v FROM Patient_Data.tbMaster"));
    // Begins with a letter, so computed() and filed() take the route by name for it.
    const QString name = QStringLiteral("SA");
    // The first three characters of a real admission, as a clerk would type the beginning of a
    // number. Taking them from the data keeps the search on a prefix that at least one row has.
    const QString number = admission.left(3);
    const QString member =
        first(QStringLiteral("SELECT MIN(MemberNumber) AS v FROM Benevant.tbMedMember"));
    // EXPECT and not ASSERT, because a fatal assertion cannot return from a function that has a
    // result. The tests make up for it by stopping on HasFailure() right after they call cases().
    EXPECT_FALSE(admission.isEmpty());
    EXPECT_FALSE(member.isEmpty());

    // clang-format off
    return {
        {"confined, open", [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListConfinedPatients(QString(), 100, 100); }},
        {"confined, by name", [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListConfinedPatients(name, 100, 100); }},
        {"confined, by number", [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListConfinedPatients(number, 100, 100); }},
        {"out-patients, current", [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListOutPatients(QString(), 1, 1, 100, 100); }},
        {"out-patients, past, by name, women",
         [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListOutPatients(name, 2, 3, 100, 100); }},
        {"out-patients, by number",
         [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListOutPatients(QStringLiteral("1B"), 1, 1, 100, 100); }},
        {"discharged, open", [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListDischargedPatients(QString(), 1, 100, 100); }},
        {"discharged, by name, men", [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListDischargedPatients(name, 2, 100, 100); }},
        {"discharged, by number",
         [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListDischargedPatients(hospital.left(2), 1, 100, 100); }},
        {"confinements of a patient", [=, this](clsBenevant &b, db::Connection &, const QString &) { b.ListSubReceivables(hospital, 0, 100); }},
        {"computed, all days", [=, this](clsBenevant &, db::Connection &c, const QString &) { computed(c, QString(), "1", "1", "0"); }},
        {"computed, today, out-patients",
         [=, this](clsBenevant &, db::Connection &c, const QString &) { computed(c, QString(), "1", "2", "1"); }},
        {"computed, by name, women", [=, this](clsBenevant &, db::Connection &c, const QString &) { computed(c, name, "3", "0", "0"); }},
        {"computed, by number", [=, this](clsBenevant &, db::Connection &c, const QString &) { computed(c, number, "1", "1", "0"); }},
        {"filed, open", [=, this](clsBenevant &, db::Connection &c, const QString &) { filed(c, QString(), 1, QString(), "1", 0); }},
        {"filed, by name, one member type, with payments",
         [=, this](clsBenevant &, db::Connection &c, const QString &) { filed(c, name, 2, QStringLiteral("2"), "1", 1); }},
        {"filed, out-patients", [=, this](clsBenevant &, db::Connection &c, const QString &) { filed(c, QString(), 1, QString(), "2", 0); }},
        {"filed, direct filers", [=, this](clsBenevant &, db::Connection &c, const QString &) { filed(c, QString(), 1, QString(), "3", 0); }},
        {"filed, by number", [=, this](clsBenevant &, db::Connection &c, const QString &) { filed(c, number, 1, QString(), "1", 0); }},
        {"ready for transmittal, a page",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Skips a hundred rows and takes a hundred. The later page is the harder one to
             // serve, since the rows before it have to be passed over in order first.
             c.callQuery(QStringLiteral("Benevant..Medic_GetForTransmittal"), {QStringLiteral("1"), QString(), 100, 100});
         }},
        {"ready for transmittal by member type's name, package, refiling and case type: a page",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // These three take a member type's name, the two below a case type and a further
             // argument. Together the entry sends 3 + 2 x 3 = 9 calls, and a failure is told apart
             // by the statement text printed with it.
             for (const char *list : {"Benevant..Medic_GetForTransmittal_FeeService", "Benevant..Medic_GetForTransmittal_CaseService",
                                      "Benevant..Medic_GetForTransmittal_Refiled"})
                 c.callQuery(QLatin1String(list), {QStringLiteral("SSS"), 100, 100});
             for (const char *list : {"Benevant..Medic_GetForTransmittal_New", "Benevant..Medic_GetForRefiledTransmittal_New"})
                 for (const char *caseType : {"1", "2", "3"})
                     c.callQuery(QLatin1String(list), {QString::fromLatin1(caseType), 1, 100, 100});
         }},
        {"transmitted on a day, a page of the in- and out-patients, fee for service and a batch kind",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Six procedures share one argument list, so a single loop covers them. Each has its
             // own statement and so its own plan.
             for (const char *list : {"Benevant..MedicTransmittal_List_IN", "Benevant..MedicTransmittal_List_Out",
                                      "Benevant..MedicTransmittal_List_FeeService", "Benevant..MedicTransmittal_List",
                                      "Benevant..MedicTransmittal_List_New", "Benevant..MedicTransmittalRefiled_List_New"})
                 c.callQuery(QLatin1String(list),
                             {QStringLiteral("11/24/2026"), QStringLiteral("1"), QStringLiteral("0"), 1,
                              QStringLiteral("O"), 100, 100});
         }},
        {"transmitted on a day, a page by number and by name",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // The third argument changes the order of the page, and an index that serves one
             // order need not serve the other. Both values are run for both procedures, four calls
             // in all.
             for (const char *list : {"Benevant..MedicTransmittal_List_All", "Benevant..MedicTransmittalRefiled_List"})
                 for (const char *order : {"1", "0"})
                     c.callQuery(QLatin1String(list),
                                 {QStringLiteral("11/24/2026"), QStringLiteral("1"), QString::fromLatin1(order), 1,
                                  QStringLiteral("O"), 100, 100});
         }},
        {"transmitted claims of a month, not transmitted ones: a page",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // An empty type and a given one can filter differently and so get different plans;
             // with three codes this makes six calls, each for a later page.
             for (const char *code : {"1", "3", "4"})
                 for (const QString &type : {QString(), QStringLiteral("1")})
                     c.callQuery(QStringLiteral("Benevant..Medic_GetClaimsTransmitted"),
                                 {QStringLiteral("11/01/2026"), QStringLiteral("11/30/2026"), QString::fromLatin1(code),
                                  type, 100, 100});
         }},
        {"received dates of a day, a first and a later page",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Code 5 is run apart from the month's codes: both ends of the period are the same
             // day, and the first page is asked for as well as the one after it. Two types and two
             // skips give four calls.
             for (const QString &type : {QString(), QStringLiteral("1")})
                 for (int skip : {0, 100})
                     c.callQuery(QStringLiteral("Benevant..Medic_GetClaimsTransmitted"),
                                 {QStringLiteral("11/24/2026"), QStringLiteral("11/24/2026"), QStringLiteral("5"),
                                  type, skip, 100});
         }},
        {"receipts of a period, a page",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // The data class is built on the captured connection, so the statement explained is
             // the one the class composes itself and not a copy of it kept in this test.
             payments::PaymentsDb(c).receipts(QDate(2024, 1, 1), QDate(2024, 12, 31), 100, 100);
         }},
        {"returned claims, any",
         [=, this](clsBenevant &, db::Connection &c, const QString &) { app::lookups::AnyReturnedClaims(c); }},
        {"claims nearing their deadline",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // The same procedure called with no argument, with one and with a page. The shorter
             // calls leave the rest to the procedure's defaults, so each shape is explained as its
             // callers would get it.
             c.callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"));
             c.callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"), {QStringLiteral("2")});
             c.callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"), {QString(), 100, 100});
         }},
        {"returned claims, a page",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             c.callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaimsPage"), {0, 50});
         }},
        {"report: doctors for expiry",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             c.callQuery(QStringLiteral("Benevant..Medic_ListDoctorsForExpiry"),
                         {QDate(2026, 1, 1), QDate(2026, 12, 31)});
         },
         true},
        {"report: claim form lines",
         [=, this](clsBenevant &, db::Connection &c, const QString &id) {
             // The one entry that uses the admission handed to run; the others work with the
             // samples captured above or with fixed values.
             c.callQuery(QStringLiteral("Benevant..MedicRep_Part34Lines"),
                         {id, QString(), QString(), QString(), QString()});
         },
         true},
        {"report: aging by year",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             c.callQuery(QStringLiteral("Benevant..MedicRep_ClaimReceivablesByYear"),
                         {QStringLiteral("2025"), QString(), QStringLiteral("YEAR")});
         },
         true},
        {"report: aging by range, receivables and the company's over paid",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // One procedure serves both kinds and the over paid amounts come from another. All
             // three calls take the same month, so the plans differ by the statement and not by
             // the period.
             for (const char *kind : {"AGING", "RECEIVABLE"})
                 c.callQuery(QStringLiteral("Benevant..MedicRep_ClaimReceivables"),
                             {QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), QString(),
                              QString::fromLatin1(kind)});
             c.callQuery(QStringLiteral("Benevant..MedicRep_AccountReceivables"),
                         {QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), QString(), QString(),
                          QStringLiteral("REFUNDABLE")});
         },
         true},
        {"report: claims in progress, receivables by discharge, payment aging, not transmitted",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Sixteen calls under one name. The trace of a failure gives this entry alone, so the
             // procedure at fault has to be recognised from the statement text in the message.
             const QString from = QStringLiteral("10/01/2026"), to = QStringLiteral("10/31/2026");
             c.callQuery(QStringLiteral("Benevant..MedicRep_ClaimsInProgress"), {from, to, QString(), QStringLiteral("ALL")});
             c.callQuery(QStringLiteral("Benevant..MedicRep_UnreceivedClaims"), {from, to});
             // The kind is an argument of the same procedure, and each value is sent because the
             // tests on payments may read different tables.
             for (const char *kind : {"UNPAID", "UNDERPAID"})
                 c.callQuery(QStringLiteral("Benevant..MedicRep_ReceivablesByDischarge"), {from, to, QString::fromLatin1(kind)});
             c.callQuery(QStringLiteral("Benevant..MedicRep_PaymentAging"), {from, to});
             c.callQuery(QStringLiteral("Benevant..MedicRep_PossibleBenefit"), {from, to, QString(), QStringLiteral("4")});
             c.callQuery(QStringLiteral("Benevant..MedicRep_NotYetTransmitted"), {from, to, QStringLiteral("DOCTOR")});
             c.callQuery(QStringLiteral("Benevant..MedicRep_ClaimStatus"), {from, to});
             c.callQuery(QStringLiteral("Benevant..MedicRep_DailyBenevantClaims"), {from, to});
             c.callQuery(QStringLiteral("Benevant..MedicRep_DailyBenevantSummary"), {from, to});
             c.callQuery(QStringLiteral("Benevant..MedicRep_LogBookList"), {QString(), from, to, QString(), QString()});
             c.callQuery(QStringLiteral("Benevant..MedicRep_AdmissionLogbook"), {from, to});
             c.callQuery(QStringLiteral("Benevant..MedicRep_LapsingClaims"), {from, to});
             // Run a second time with SUMMARY, so that both the listing and its summary are
             // explained.
             c.callQuery(QStringLiteral("Benevant..MedicRep_LapsingClaims"), {from, to, QStringLiteral("SUMMARY")});
             c.callQuery(QStringLiteral("Benevant..MedicRep_PackageBreakdown"), {from, to, QString(), QStringLiteral("ALL"), QStringLiteral("PACKAGE")});
             c.callQuery(QStringLiteral("Benevant..MedicRep_NearlyElapsedClaims"), {QString(), QStringLiteral("10/31/2026")});
         },
         true},
        {"report: payment register of a period",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             c.callQuery(QStringLiteral("Benevant..MedicRep_PaymentRegister"),
                         {QString(), QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), QString(),
                          QStringLiteral("BYDATE")});
         },
         true},
        {"report: payment status of a month",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             c.callQuery(QStringLiteral("Benevant..MedicRep_PaymentStatusList"),
                         {QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), QStringLiteral(" 2"),
                          QStringLiteral("0"), QString()});
         },
         true},
        {"report: daily census, in- and out-patients",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             for (const char *kind : {"I", "O"})
                 c.callQuery(QStringLiteral("Benevant..MedicRep_DailyCensus"),
                             {QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), QString::fromLatin1(kind)});
         },
         true},
        {"follow-up: transmitted, filed and received-date lists",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // The page arguments are left off here, unlike the entries above that call the same
             // procedure. This explains the whole list of the period, which may sort its rows
             // under kPeriod.
             for (const char *code : {"1", "2", "5"})
                 c.callQuery(QStringLiteral("Benevant..Medic_GetClaimsTransmitted"),
                             {QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), QString::fromLatin1(code),
                              QString()});
         }},
        {"follow-up: claim form 1 list, a page by name and the first page of all",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // A typed name and an empty search both start from the first page. The empty one has
             // no filter to narrow it, so the order of an index is what must keep it from reading
             // on past the first hundred rows.
             c.callQuery(QStringLiteral("Benevant..Medic_SearchListWithVLDA"), {name, 0, 100});
             c.callQuery(QStringLiteral("Benevant..Medic_SearchListWithVLDA"), {QString(), 0, 100});
         }},
        {"payments: a page of the receipt list, every member type and one",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             c.callQuery(QStringLiteral("Benevant..Medic_ORListAll"), {QString(), 0, 100});
             c.callQuery(QStringLiteral("Benevant..Medic_ORList"), {QStringLiteral("1"), QString(), 100, 100});
         }},
        {"follow-up: a page of the candidates for denial of each kind",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // All three kinds are sent, since the argument may select a different statement and a
             // plan checked for one says nothing about the others.
             for (const char *kind : {"1", "2", "0"})
                 c.callQuery(QStringLiteral("Benevant..MedicRep_GetListofDeniedClaims"),
                             {QString::fromLatin1(kind), 0, 100});
         }},
        {"follow-up: account searches by name and number",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Each procedure is asked by name with kind 1 and by the beginning of a hospital
             // number with kind 3, four calls in all.
             for (const char *procedure : {"Benevant..Medic_SearchMemberAccount", "Benevant..Medic_SearchPatientAccount"}) {
                 c.callQuery(QLatin1String(procedure), {name, QStringLiteral("1")});
                 c.callQuery(QLatin1String(procedure), {hospital.left(2), QStringLiteral("3")});
             }
         }},
        {"pickers: a first and a later page of members, employers and zip codes by number and name",
         [=, this](clsBenevant &, db::Connection &, const QString &) {
             // These go through the picker components and not the passed connection. They are
             // still recorded by the same capture, as the count of explained reads at the end of
             // the test requires.
             m_members.Members(member.left(2), QString(), 0, 100);
             m_members.Members(name, QStringLiteral("1"), 100, 100);
             m_employers.Employers(QStringLiteral("E"), 0, 100);
             m_employers.Employers(name, 100, 100);
             m_zipCodes.ZipCodes(QStringLiteral("3"), 0, 100);
             m_zipCodes.ZipCodes(QStringLiteral("MA"), 100, 100);
         }},
        {"deletion window: a first and a later page of members and employers by number and name",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // The boolean chooses the list: true is given the samples for members, false those
             // for employers. Each is asked by number for a first page and by name for a later
             // one.
             master_files::MasterFilesDb data(c);
             data.list(true, member.left(2), 0, 100);
             data.list(true, name, 100, 100);
             data.list(false, QStringLiteral("E"), 0, 100);
             data.list(false, name, 100, 100);
         }},
        {"patient search: a first and a later page by name, admission and hospital number",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Pairs of typed text and search kind. Kind 1 takes three forms: a last name, a last
             // name with the start of a first name ("SA, A") and the beginning of a hospital
             // number. Kind 4 gets an admission number. Six pairs and two pages give twelve calls.
             const QString searches[][2] = {{name, QStringLiteral("1")}, {name + QStringLiteral(", A"), QStringLiteral("1")},
                                            {hospital.left(2), QStringLiteral("1")}, {number, QStringLiteral("4")},
                                            {name, QStringLiteral("8")}, {name, QStringLiteral("9")}};
             for (const auto &s : searches) {
                 c.callQuery(QStringLiteral("Benevant..Medic_GetPatientList"), {s[0], s[1], 0, 100});
                 c.callQuery(QStringLiteral("Benevant..Medic_GetPatientList"), {s[0], s[1], 100, 100});
             }
         }},
        {"discharged claims: a first and a later page of a year, whole, by name and by number",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Three searches, two values of the payments argument and two pages give twelve
             // calls. The period is kept wide so that the filter on the date alone does not make
             // the list short.
             for (const QString &typed : {QString(), name, number}) {
                 for (const int payments : {0, 1}) {
                     c.callQuery(QStringLiteral("Benevant..Medic_ListPatients_ByDischarges"),
                                 {typed, QStringLiteral("01/01/2012"), QStringLiteral("12/31/2026"), payments, 0, 100});
                     c.callQuery(QStringLiteral("Benevant..Medic_ListPatients_ByDischarges"),
                                 {typed, QStringLiteral("01/01/2012"), QStringLiteral("12/31/2026"), payments, 100, 100});
                 }
             }
         }},
        {"continuous printing: a first and a later page of computed and filed claims by name and number",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             for (const char *procedure : {"Benevant..Medic_GetComputedClaims", "Benevant..Medic_GetComputedFiledClaims"}) {
                 for (const QString &kind : {QStringLiteral("1"), QStringLiteral("2")}) {
                     // Kind 1 is given the name and kind 2 the number. Swapped, the statements
                     // would still run, but with a text that does not suit the column they
                     // compare.
                     const QString typed = kind == QLatin1String("1") ? name : number;
                     c.callQuery(QLatin1String(procedure), {typed, kind, 0, 100});
                     c.callQuery(QLatin1String(procedure), {typed, kind, 100, 100});
                 }
             }
         }},
        {"code picker: a first and a later page of company accounts and packages, whole and by beginning",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             for (const char *procedure : {"Patient_Data..sp_Adm_SearchCompany", "Patient_Data..sp_Adm_SearchPackage"}) {
                 // Besides the whole list and one letter, the two-letter name is tried; with two
                 // procedures and two pages that is twelve calls.
                 for (const QString &typed : {QString(), QStringLiteral("C"), name}) {
                     c.callQuery(QLatin1String(procedure), {typed, 0, 100});
                     c.callQuery(QLatin1String(procedure), {typed, 100, 100});
                 }
             }
         }},
        {"payments by patient: the claims of a month at each status",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // The procedures differ in the payment test they apply after reaching the month's
             // claims, so each is run for the same month and user.
             for (const char *procedure : {"Benevant..MedicRep_GetPaymentUnderPaidAll", "Benevant..MedicRep_GetPaymentOverPaidAll",
                                           "Benevant..MedicRep_GetPaymentFullyPaidAll"})
                 c.callQuery(QLatin1String(procedure), {QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"),
                                                        QStringLiteral("1"), QStringLiteral("CLERK")});
         }},
        {"purge list: the claims of a month of each kind, and by name",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             master_files::MasterFilesDb data(c);
             // The four kinds are asked without a name first, then the first kind with one,
             // because the name adds a filter that could draw the planner away from the index on
             // the period.
             for (int kind = 1; kind <= 4; ++kind)
                 data.purgeList(QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), kind, QString());
             data.purgeList(QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026"), 1, name);
         }},
        {"monthly statistics: the mandatory report's gathering and the summary of a month",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             statistics::StatisticsDb data(c);
             // The period's methods share these two ends. newbornsOfMonth takes the first day
             // alone, and summarySection is given a day in the middle of the month.
             const QDate start(2026, 10, 1), end(2026, 10, 31);
             data.causesOfConfinement(start, end);
             data.surgicalOutput(start, end);
             data.mortalityCensus(start, end);
             data.reportData(start, end);
             data.newborns(start, end);
             data.newbornsOfMonth(start);
             for (const char *section : {"1", "2", "3", "4", "5"})
                 data.summarySection(QDate(2026, 10, 15), QString::fromLatin1(section));
         }},
        {"follow-up: a member's and a patient's confinements, consultations",
         [=, this](clsBenevant &, db::Connection &c, const QString &) {
             // Asked without a date and then with one, as the date adds a condition to the
             // statement. The patient's calls below use a hospital number from the data.
             c.callQuery(QStringLiteral("Benevant..Medic_GetMemberAccount"), {QStringLiteral("0001")});
             c.callQuery(QStringLiteral("Benevant..Medic_GetMemberAccount"),
                         {QStringLiteral("0001"), QStringLiteral("01/01/2026")});
             c.callQuery(QStringLiteral("Benevant..Medic_GetPatientAccount"), {hospital, QStringLiteral("01/01/2026")});
             c.callQuery(QStringLiteral("Patient_Data..proc_Bar_Search_Patient"), {hospital, QStringLiteral("10")});
         }},
    };
    // clang-format on
}

// Runs each case under a capture, then has the engine explain the reads it recorded. One statement
// with a whole-table read fails its case, but the loop goes on, so a single run lists all such
// statements.
TEST_F(ListPlanTest, no_list_or_report_statement_reads_a_large_table_whole)
{
    const std::vector<Case> cases = this->cases();
    // cases() can report a missing sample but not stop the test. Without this line the cases would
    // run with empty search texts and explain statements for the wrong kind of search.
    ASSERT_FALSE(HasFailure());
    const QString admission = sample();

    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // Declared outside the block because the capture lives only inside it. The block ends the
        // capture before plans::explain sends its own statements over the same connection.
        std::vector<db::SentStatement> sent;
        {
            db::StatementCapture capture;
            k.run(*m_claims, conn(), admission);
            sent = capture.take();
        }
        int explained = 0;
        for (const db::SentStatement &s : sent) {
            // A case may also send statements that change or prepare something. They are passed
            // over and not counted, so the count below speaks of reads alone.
            if (!plans::isRead(s))
                continue;
            ++explained;
            // With everyTable false a small table may be scanned without being reported, since an
            // index would gain nothing there; with true any table read whole ends up in fullScans.
            const plans::Plan plan = plans::explain(conn(), s, k.everyTable);
            EXPECT_TRUE(plan.fullScans.isEmpty())
                << "reads whole: " << plan.fullScans.join(QStringLiteral(", ")).toStdString()
                << "\n"
                << s.text.toStdString() << "\nplan:\n"
                << plan.text.toStdString();
        }
        // A loop over nothing passes. This catches the case whose call sent no statement or only
        // writes, which would otherwise look like a good plan.
        EXPECT_GT(explained, 0) << "the case sent no read to explain";
    }
}

namespace {

// Admissions enough that the planner's choice is the large-table one: the lists' filters
// pass a few of thousands of rows, and PostgreSQL reads their spread from ANALYZE.
constexpr int kShapeDemo = 3000;

// The lists whose plans may sort the rows they find (never read a large table whole), each
// with why.
struct Exception
{
    // Compared with Case::name by its characters. An entry that matches no case has no effect and
    // is not reported.
    const char *list;
    // Read by people: the page test asks only whether a reason exists, not what it says. An entry
    // given a null reason would count as no exception at all.
    const char *why;
};
// Shared by several entries below. It excuses the sort alone, so a list named with it still fails
// when it reads a large table whole.
constexpr const char *kOpenVisits =
    "the open confinements and visits, as many as the beds and the day's patients whatever the "
    "years, in the order of the patient's name, which is kept in the patient's record: no one "
    "index holds both";
constexpr const char *kOnePerson = "one patient's or one member's admissions: a handful of rows";
constexpr const char *kPeriod =
    "a period's claims, reached along the index on the date they filter and put in name or "
    "number order: the sort is of the period's rows, which grow with the period and not with "
    "the hospital";
// clang-format off
const Exception kExceptions[] = {
    {"confined, open", kOpenVisits},
    {"confined, by name", kOpenVisits},
    {"confined, by number", kOpenVisits},
    {"out-patients, current", kOpenVisits},
    {"confinements of a patient", kOnePerson},
    {"follow-up: a member's and a patient's confinements, consultations", kOnePerson},
    {"receipts of a period, a page", kPeriod},
    {"transmitted claims of a month, not transmitted ones: a page", kPeriod},
    {"follow-up: transmitted, filed and received-date lists", kPeriod},
    {"payments by patient: the claims of a month at each status", kPeriod},
    {"purge list: the claims of a month of each kind, and by name", kPeriod},
    {"monthly statistics: the mandatory report's gathering and the summary of a month", kPeriod},
    {"discharged claims: a first and a later page of a year, whole, by name and by number", kPeriod},
    {"follow-up: account searches by name and number",
     "a member or patient found once whatever his admissions, in the order of his name as his "
     "admissions give it (the greatest): a computed key no index holds (docs/benchmarks.md)"},
};
// clang-format on

const char *exceptionFor(const char *list)
{
    // Compared with strcmp because the names are separate literals, whose addresses need not be
    // equal even when their text is. A partial match does not count: "confined" alone would find
    // nothing.
    for (const Exception &e : kExceptions)
        if (std::strcmp(e.list, list) == 0)
            return e.why;
    return nullptr;
}

// The same cases and components on a larger database, for the stricter check. It has to be a
// fixture of its own because an engine can choose a scan or a sort for a few rows where it would
// follow an index for thousands.
class PagePlanTest : public ListPlanTest
{
protected:
    // Asks for the tables without rows, as SetUpDb fills them itself. Rows from two sources would
    // blur the shape the generator is meant to give.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
    void SetUpDb() override
    {
        // The fixed seed gives the same hospital on each run, so a plan that changes points to the
        // code or the engine and not to the data.
        demo::generate(conn(), kShapeDemo, testdb::DemoSeed);
        // Has to follow the generation: statistics taken earlier would describe empty tables, and
        // the planner would then prefer a scan.
        if (conn().backend() == db::Backend::Postgres)
            conn().execute(QStringLiteral("ANALYZE"));
        // Comes last, so the components connect to a database that is already filled and analyzed.
        ListPlanTest::SetUpDb();
    }
};

} // namespace

// On a hospital of realistic shape each page, next page and search reads its rows along an
// index in the order asked for: no large table read whole, no sort of every candidate.
TEST_F(PagePlanTest, each_page_and_search_reads_along_an_index_in_its_order)
{
    // Built from the generated rows, so the samples are numbers of this database and not of the
    // default one.
    const std::vector<Case> cases = this->cases();
    ASSERT_FALSE(HasFailure());
    const QString admission = sample();
    for (const Case &k : cases) {
        // The entries marked for every table are reports. They are checked for whole reads in the
        // other test, and the order of a page is not asked of them.
        if (k.everyTable)
            continue;
        SCOPED_TRACE(k.name);
        // Looked up once per case: an exception covers all the statements the case sends, not a
        // single one of them.
        const bool maySort = exceptionFor(k.name) != nullptr;
        std::vector<db::SentStatement> sent;
        {
            db::StatementCapture capture;
            k.run(*m_claims, conn(), admission);
            sent = capture.take();
        }
        int explained = 0;
        for (const db::SentStatement &s : sent) {
            if (!plans::isRead(s))
                continue;
            ++explained;
            // Unlike plans::explain, this one also tells whether all candidates are sorted, in
            // sortsAll. Both answers are needed, as a statement can avoid a scan and still sort
            // everything it found.
            const plans::Plan plan = plans::explainPage(conn(), s);
            // A whole read fails with or without an exception. For "confined, open" sortsAll may
            // be true, since maySort is; for "discharged, open", which has no entry in
            // kExceptions, the same plan fails.
            EXPECT_TRUE(plan.fullScans.isEmpty() && (maySort || !plan.sortsAll))
                << (plan.sortsAll ? "sorts every candidate; " : "")
                << "reads whole: " << plan.fullScans.join(QStringLiteral(", ")).toStdString()
                << "\n"
                << s.text.toStdString() << "\nplan:\n"
                << plan.text.toStdString();
        }
        EXPECT_GT(explained, 0) << "the case sent no read to explain";
    }
}

// A month's or a day's list reaches its rows through the index on the date it filters, so it
// reads its period and not the hospital's years: every read of each case searches an index
// by a range of that date (SQLite `SEARCH ... (Date>? AND Date<?)`, PostgreSQL an `Index
// Cond` on it), a day's list the index of that date's day (`ix_tbMedPatient_TransDay` for
// TransDate: SQLite `(<expr>=?)`, PostgreSQL `Index Cond: (date(TransDate) = ...`). Asked
// with sorts allowed: the month lists sort their period's rows.
TEST_F(PagePlanTest, month_and_day_lists_reach_their_rows_through_their_dates_index)
{
    // A smaller table than cases(), with what the plan must show written beside each call. The
    // general tests would accept any index; this one insists on the index of the date.
    struct DateCase
    {
        const char *name;
        std::function<void(db::Connection &)> run;
        std::vector<const char *> dates; // each searched by every read of the case
        bool byDay = false;              // through the index of each date's day
    };
    // The lambdas below hold these by reference, which works because they run inside this test,
    // before the strings go out of scope.
    const QString october = QStringLiteral("10/01/2026"), end = QStringLiteral("10/31/2026");
    // clang-format off
    const DateCase cases[] = {
        {"payments by patient, a month",
         [&](db::Connection &c) {
             c.callQuery(QStringLiteral("Benevant..MedicRep_GetPaymentUnderPaidAll"),
                         {october, end, QStringLiteral("1"), QStringLiteral("CLERK")});
         },
         {"DischargeDate"}},
        {"purge list, a month",
         [&](db::Connection &c) { master_files::MasterFilesDb(c).purgeList(october, end, 1, QString()); },
         {"DischargeDate"}},
        {"causes of confinement and mortality of a month",
         [&](db::Connection &c) {
             statistics::StatisticsDb data(c);
             data.causesOfConfinement(QDate(2026, 10, 1), QDate(2026, 10, 31));
             data.mortalityCensus(QDate(2026, 10, 1), QDate(2026, 10, 31));
         },
         {"DcrDate"}},
        {"received dates of a day",
         [&](db::Connection &c) {
             // Both ends are the same day, so the list can use the index of the day. Two dates are
             // named for it, and each read it sends has to reach its rows through both.
             c.callQuery(QStringLiteral("Benevant..Medic_GetClaimsTransmitted"),
                         {QStringLiteral("11/24/2026"), QStringLiteral("11/24/2026"), QStringLiteral("5"), QString(), 0, 100});
         },
         {"TransDate", "RefiledDate"}, true},
        {"transmitted claims of a day",
         [&](db::Connection &c) {
             c.callQuery(QStringLiteral("Benevant..MedicTransmittal_List_All"),
                         {QStringLiteral("11/24/2026"), QStringLiteral("1"), QStringLiteral("0"), 1, QStringLiteral("O"), 0, 100});
         },
         {"TransDate"}, true},
    };
    // clang-format on
    for (const DateCase &k : cases) {
        SCOPED_TRACE(k.name);
        std::vector<db::SentStatement> sent;
        {
            db::StatementCapture capture;
            k.run(conn());
            sent = capture.take();
        }
        int explained = 0;
        for (const db::SentStatement &s : sent) {
            if (!plans::isRead(s))
                continue;
            ++explained;
            // The plan's text is what gets examined here. Whole reads are not asserted again,
            // since the same lists are covered for that by the tests above.
            const plans::Plan plan = plans::explain(conn(), s);
            for (const char *date : k.dates) {
                const QString column = QLatin1String(date);
                QString searched;
                // The text looked for depends on the engine, as each words its plan differently.
                // For DischargeDate it is "DischargeDate>? AND DischargeDate<?" on SQLite and
                // "Index Cond: ((DischargeDate >=" on PostgreSQL. arg() fills both places of %1 in
                // the first.
                if (!k.byDay)
                    searched = conn().backend() == db::Backend::Sqlite
                                   ? QStringLiteral("%1>? AND %1<?").arg(column)
                                   : QStringLiteral("Index Cond: ((%1 >=").arg(column);
                else
                    searched = conn().backend() == db::Backend::Sqlite
                                   ? QStringLiteral("USING INDEX ix_tbMedPatient_%1Day (<expr>=?)")
                                         .arg(column.chopped(4))
                                   : QStringLiteral("Index Cond: (date(%1) =").arg(column);
                // Case is ignored because PostgreSQL shows unquoted names in lower case while the
                // columns are written here in mixed case.
                EXPECT_TRUE(plan.text.contains(searched, Qt::CaseInsensitive))
                    << "not through the index of " << date << ":\n"
                    << s.text.toStdString() << "\nplan:\n"
                    << plan.text.toStdString();
            }
        }
        EXPECT_GT(explained, 0) << "the case sent no read to explain";
    }
}

// The unpaid totals on SQLite look each old claim's payments up once: the kind's test and
// the sum read one look-up, not one each.
TEST_F(ListPlanTest, the_unpaid_totals_look_each_claims_payments_up_once)
{
    if (conn().backend() != db::Backend::Sqlite)
        GTEST_SKIP() << "PostgreSQL sums the payments in one pass and hashes them";
    db::StatementCapture capture;
    conn().callQuery(QStringLiteral("Benevant..MedicRep_GetTotalOfDeniedClaims"),
                     {QStringLiteral("1")});
    const std::vector<db::SentStatement> sent = capture.take();
    // Needed before back() below, which is undefined on an empty vector. The statement examined is
    // the last one sent, so the totals have to remain the final statement of the procedure.
    ASSERT_FALSE(sent.empty());
    const plans::Plan plan = plans::explain(conn(), sent.back());
    // Counts mentions in the text of the plan, whether as a table or inside an index name. A
    // second look-up of the payments would add another mention and make the count 2.
    EXPECT_EQ(plan.text.count(QLatin1String("tbMedPayment"), Qt::CaseInsensitive), 1)
        << plan.text.toStdString();
}

// The stricter check tells a page read along its order from one sorted after the read.
TEST_F(PagePlanTest, the_page_check_tells_a_sort_of_the_candidates_from_an_ordered_read)
{
    // Runs the statement with one parameter, takes what was really sent and explains that. Going
    // through the capture shows the check the same form of statement it gets from the lists.
    const auto planOf = [&](const QString &sql) {
        db::StatementCapture capture;
        conn().query(sql, {QStringLiteral("A")});
        const std::vector<db::SentStatement> sent = capture.take();
        return plans::explainPage(conn(), sent.back());
    };
    // A computed key no index holds: every match is sorted.
    const plans::Plan sorted =
        planOf(QStringLiteral("SELECT p.IDNum FROM Benevant.tbMedPatient p WHERE p.LastName >= ? "
                              "ORDER BY p.FirstName || p.LastName LIMIT 10"));
    // Only the sort is asserted: the filter on the last name may well use an index, yet the joined
    // name has to be worked out for each match before the first ten are known, LIMIT or not.
    EXPECT_TRUE(sorted.sortsAll) << sorted.text.toStdString();
    // The same filter ordered by last name, first name and number. An index in that order delivers
    // the rows already sorted, so reading can stop after ten.
    const plans::Plan ordered =
        planOf(QStringLiteral("SELECT p.IDNum FROM Benevant.tbMedPatient p WHERE p.LastName >= ? "
                              "ORDER BY p.LastName, p.FirstName, p.IDNum LIMIT 10"));
    EXPECT_FALSE(ordered.sortsAll) << ordered.text.toStdString();
    EXPECT_TRUE(ordered.fullScans.isEmpty()) << ordered.text.toStdString();
}

// The check itself: a statement that filters a large table by a column no index holds is
// reported, one that an index serves is not.
TEST_F(ListPlanTest, the_check_tells_a_full_scan_from_an_indexed_read)
{
    // Like the helper of the page check, but with free parameters and the choice of whether small
    // tables count. back() relies on the query having sent at least one statement.
    const auto planOf = [&](const QString &sql, const db::Params &params, bool everyTable = false) {
        db::StatementCapture capture;
        conn().query(sql, params);
        const std::vector<db::SentStatement> sent = capture.take();
        return plans::explain(conn(), sent.back(), everyTable);
    };
    // Joining an empty text to the column makes it an expression, so an index on the plain column
    // could not serve it. The table then has to be read whole, which gives the check something
    // certain to find.
    const plans::Plan scan = planOf(
        QStringLiteral("SELECT p.IDNum FROM Patient_Data.tbPatient p WHERE p.RoomID || '' = ?"),
        {QStringLiteral("X")});
    // The table is reported in lower case though the statement writes tbPatient, so the names
    // expected here are in lower case too. Comparing the whole list also shows that nothing else
    // is reported.
    EXPECT_EQ(scan.fullScans, QStringList{QStringLiteral("tbpatient")}) << scan.text.toStdString();
    const plans::Plan keyed =
        planOf(QStringLiteral("SELECT p.IDNum FROM Patient_Data.tbPatient p WHERE p.IDNum = ?"),
               {QStringLiteral("1")});
    EXPECT_TRUE(keyed.fullScans.isEmpty()) << keyed.text.toStdString();
    // No filter at all, so the table is surely read whole. The list stays empty because everyTable
    // is left false and this table does not count as large.
    const plans::Plan small =
        planOf(QStringLiteral("SELECT u.EmployeeID FROM Password.tbpasswordmaster u"), {});
    EXPECT_TRUE(small.fullScans.isEmpty())
        << "a small table may be read whole: " << small.text.toStdString();

    // A statement's own rows worked out once and read again are no table read whole, even
    // where every table counts; the read that makes them still is one.
    const QString once = QStringLiteral("WITH c AS MATERIALIZED (SELECT p.IDNum FROM "
                                        "Patient_Data.tbPatient p WHERE %1 = ?) SELECT c.IDNum "
                                        "FROM c ORDER BY c.IDNum");
    // With the key in place of %1 the inner read uses an index. The outer read goes through all of
    // c, and the empty list shows that c is not taken for a table.
    const plans::Plan ownKeyed =
        planOf(once.arg(QStringLiteral("p.IDNum")), {QStringLiteral("1")}, true);
    EXPECT_TRUE(ownKeyed.fullScans.isEmpty()) << ownKeyed.text.toStdString();
    // The same statement with the expression in place of %1. The list must hold tbpatient and
    // nothing more: the inner scan is found and the outer read of c is still left out.
    const plans::Plan ownScan =
        planOf(once.arg(QStringLiteral("p.RoomID || ''")), {QStringLiteral("X")}, true);
    EXPECT_EQ(ownScan.fullScans, QStringList{QStringLiteral("tbpatient")})
        << ownScan.text.toStdString();
}

// Most claims wait for a transmittal, so an index on that alone still reads most of the
// table: the check of claims nearing their deadline reads only its days of discharge.
TEST_F(ListPlanTest, the_deadline_check_reads_only_the_days_it_asks_about)
{
    db::StatementCapture capture;
    // Called without arguments, so the range looked for below comes from the procedure's own
    // default days and not from the test.
    conn().callQuery(QStringLiteral("Benevant..Medic_CheckNearlyElapsedClaims"));
    std::vector<db::SentStatement> sent = capture.take();
    ASSERT_FALSE(sent.empty());
    const plans::Plan plan = plans::explain(conn(), sent.back());
    // This search is sensitive to case, which is why the PostgreSQL text is in lower case and the
    // SQLite one in the column's own spelling. The absence of whole reads would not be enough: an
    // index on the transmittal alone would pass that.
    const QString range = conn().backend() == db::Backend::Sqlite
                              ? QStringLiteral("DischargeDate>? AND DischargeDate<?")
                              : QStringLiteral("(dischargedate >=");
    EXPECT_TRUE(plan.text.contains(range)) << plan.text.toStdString();
}

// The quality objective of a month reads that month's transmittal steps along their index
// and each of their claims by its key, whatever the months before it hold.
TEST_F(ListPlanTest, the_quality_objective_of_a_month_reads_only_that_months_steps)
{
    db::StatementCapture capture;
    // Uses call and not callQuery, since the statement of interest writes rows and the procedure's
    // result is not needed.
    conn().call(QStringLiteral("Benevant..MedicRep_GenerateQualityObjective"),
                {QStringLiteral("10/01/2026")});
    const std::vector<db::SentStatement> sent = capture.take();
    // Takes the first insert among the statements sent. It is looked for by its text because
    // plans::isRead picks out reads, and here the reading is done by the query inside the insert.
    const auto insert = std::find_if(sent.begin(), sent.end(), [](const db::SentStatement &s) {
        return s.text.contains(QLatin1String("INSERT INTO"), Qt::CaseInsensitive);
    });
    // Has to stand before the iterator is used: without an insert it is the end of the vector and
    // cannot be dereferenced.
    ASSERT_NE(insert, sent.end());
    const plans::Plan plan = plans::explain(conn(), *insert);
    EXPECT_TRUE(plan.fullScans.isEmpty()) << plan.text.toStdString();
    // Naming the index proves more than the absence of a whole read: an index on another column
    // could avoid the scan and still visit the steps of all months.
    EXPECT_TRUE(
        plan.text.contains(QLatin1String("ix_tbmedqualityobjective_stepdate"), Qt::CaseInsensitive))
        << plan.text.toStdString();
}

namespace {

// A claim form 2 sheet filled for demo claims of each era, as the printer fills it.
class SheetPlanTest : public DbTest
{
protected:
    // Filling a form works on state shared by the whole program: the settings, the signed-in
    // clerk, the look-up results and the work data. Set-up and TearDownDb bring all four to a
    // known state, so tests before and after are not affected.
    void SetUpDb() override
    {
        // Saved before anything else. If the sign-in fails and set-up returns early, TearDownDb
        // still has the right settings to put back.
        m_settings = app::Settings();
        testdb::signInClerk(database(), testdb::Claims);
        // A fatal assertion inside the helper leaves the helper alone, so this function has to ask
        // for it and return by itself.
        if (HasFatalFailure())
            return;
        app::LoadHospitalInfo();
        app::LoadHospitalSettings();
        app::LoadHospitalFlags();
        // Results left by an earlier test could answer a look-up from memory, and the statement it
        // should send would then not be recorded.
        app::lookups::Results() = {};
        printing::WorkData() = {};
    }
    void TearDownDb() override
    {
        app::Settings() = m_settings;
        testdb::signOutClerk();
        app::lookups::Results() = {};
        printing::WorkData() = {};
    }
    // Every claim form 2 template declares positions 1 to 214.
    static std::unique_ptr<report::Report> form()
    {
        // Builds a form in the text format of the reports, with no template file needed: a name,
        // the parameters P1 to P214 and a header with a single text. The fill functions set
        // parameters, so the layout may be this small.
        QString t = QStringLiteral("report \"Form\"\n");
        for (int i = 1; i <= 214; ++i)
            t += QStringLiteral("parameter P%1 text\n").arg(i);
        t += QStringLiteral("reportheader height=1\n  text 0 0 1 0.2 \"x\"\n");
        return report::Report::fromText(t, QStringLiteral("Form.brt"));
    }

private:
    app::HospitalSettings m_settings;
};

} // namespace

// Takes a claim of each era because the fill asks different questions of each. The sheet is filled
// under a capture, and its reads are then explained as in the list tests.
TEST_F(SheetPlanTest, no_lookup_of_a_claim_form_sheet_reads_a_large_table_whole)
{
    // Finds the lowest admission in a half-open range, the start included and the end not. The
    // extra condition is appended as it stands, so it is either empty or begins with AND. With no
    // claim in the range the text comes back empty.
    const auto firstClaim = [&](const char *where, const QDateTime &from, const QDateTime &to) {
        return conn()
            .query(QStringLiteral("SELECT MIN(p.IDNum) AS v FROM Benevant.tbMedPatient p WHERE "
                                  "p.AdmissionDate >= ? "
                                  "AND p.AdmissionDate < ? ") +
                       QString::fromLatin1(where),
                   {from, to})
            .text(QStringLiteral("v"));
    };
    // The two dates cut the years into three ranges that neither overlap nor leave a gap: before
    // forms, from forms up to caseRate, and from caseRate on. A claim admitted exactly at caseRate
    // belongs to the last.
    const QDateTime forms = app::Settings().FormsImplementationDate;
    const QDateTime caseRate = app::Settings().ACRFormsImplementationDate;
    // Asked of the case-rate claim alone, so that its sheet has diagnoses to look up. Without them
    // part of the fill could stay silent and its statements go unchecked.
    const QString withDiagnoses = QStringLiteral(
        "AND EXISTS (SELECT 1 FROM Benevant.tbMedDiagnosis d WHERE d.IDNum = p.IDNum)");
    struct Sheet
    {
        const char *era;
        QString id;
    };
    // clang-format off
    const std::vector<Sheet> sheets = {
        {"case-rate era", firstClaim(withDiagnoses.toLatin1().constData(), caseRate, QDateTime(QDate(2999, 1, 1), {}))},
        {"forms era", firstClaim("", forms, caseRate)},
        {"old era", firstClaim("", QDateTime(QDate(1900, 1, 1), {}), forms)},
    };
    // clang-format on
    const QString outPatient =
        conn()
            .query(QStringLiteral("SELECT MIN(IDNum) AS v FROM Patient_Data.tbOutPatient"))
            .text(QStringLiteral("v"));
    int filled = 0;
    for (const Sheet &sheet : sheets) {
        SCOPED_TRACE(sheet.era);
        // An era without claims is passed over here and not failed; the count after the loop
        // decides whether enough eras remained.
        if (sheet.id.isEmpty())
            continue;
        ++filled;
        std::vector<db::SentStatement> sent;
        {
            // The demo's claims came from the admissions; an entry window's save marks one stored.
            conn().execute(
                QStringLiteral(
                    "UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
                {sheet.id});
            // Starts after the claim has been marked as stored, so that update is not among the
            // statements recorded.
            db::StatementCapture capture;
            QString id = sheet.id;
            // Has to come before the fill: the physician, surgeon and anesthesiologist parts are
            // given no number, so the claim has to be loaded already for them to find.
            ASSERT_TRUE(app::State().claims->Load(id));
            auto f = form();
            printing::data::GetDiagnosisCountCode(app::Db(), id);
            printing::data::Form2Printed(app::Db(), id);
            printing::data::CountPrinting(app::Db(), id);
            printing::FillPhysicianPart(*f, 1);
            printing::FillSurgeonPart(*f, 1);
            printing::FillAnesthesiologistPart(*f, 1);
            printing::FillCardiologistPart(*f, 1, id);
            printing::FillConfinementInfo(*f, id);
            printing::FillClaimFormII(*f, true, false);
            // What the fill asks only for some clients and packages.
            printing::data::GetPackageAmountPF(app::Db(), QStringLiteral("1"));
            printing::data::GetActualPFTotal(app::Db(), id);
            printing::data::GetTotalPFWithBilling(app::Db(), id);
            // The same total is asked for an out-patient as well, whose number comes from another
            // table than the claim's, so the statement is also seen with that kind of number.
            printing::data::GetTotalPFWithBilling(app::Db(), outPatient);
            printing::data::GetRoomClass(app::Db(), id);
            sent = capture.take();
        }
        int explained = 0;
        for (const db::SentStatement &s : sent) {
            if (!plans::isRead(s))
                continue;
            ++explained;
            const plans::Plan plan = plans::explain(conn(), s);
            EXPECT_TRUE(plan.fullScans.isEmpty())
                << "reads whole: " << plan.fullScans.join(QStringLiteral(", ")).toStdString()
                << "\n"
                << s.text.toStdString() << "\nplan:\n"
                << plan.text.toStdString();
        }
        // Twenty reads are not enough, twenty-one are. A bound above zero is used because a fill
        // that gave up early would still send a few look-ups and leave the rest unexplained.
        EXPECT_GT(explained, 20) << "the fill sent few reads: " << sent.size();
    }
    // One era may be absent from the data, two may not. With all three skipped the loop would
    // check nothing and the test would pass for no reason.
    EXPECT_GE(filled, 2) << "the demo data lacks claims of the eras";
}
