/*
 * Checks the functions that choose a window for an admission from its date, list tab, patient type
 * and client, with no database or widget involved. The computation cases build a
 * ComputationRequest, hand decideComputation lambdas that answer from the maps in FakeLookups, and
 * compare the returned decision; the entry, direct-filing and maternity cases pass plain values.
 * The case-rate and forms limits go in as arguments, while the end of the first generation comes
 * from firstGenerationEnd. Many cases sit on a limit or one day beside it, because an off-by-one
 * comparison would send an admission to the wrong window.
 */
#include "main_window/EraDispatch.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace main_window;

namespace {

const QDate kForms(2007, 1, 1);
// Must stay at least two days after firstGenerationEnd(), since the day after that date and the
// day before this one are both expected in the second era. It must also not pass 2012-01-01, the
// admission date the data-entry cases use.
const QDate kCaseRate(2011, 9, 1);

// The date lookup answers with text, month first. An invalid date becomes an empty string, the
// same answer the lookup gives for an unknown number.
QString mdy(const QDate &d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

// Lookups answering from fixed tables, counting what was asked.
struct FakeLookups
{
    // Keyed by admission number. A missing key yields an empty string, which stands for an
    // admission without a date.
    QMap<QString, QString> dates;
    QMap<QString, QString> hospital;
    // Returned whatever hospital number is asked for, so a test sets the two counts without tying
    // them to an admission.
    int vldaDays = 0;
    int owwaDays = 0;
    QMap<QString, QString> er;
    // Hospital numbers in the order the day counts were asked for. An empty list proves that no
    // count was taken at all.
    QStringList daysAskedFor;

    // The lambdas capture this, so the fake must outlive the returned struct. They read the maps
    // when called, so entries added later still count.
    ComputationLookups lookups()
    {
        ComputationLookups l;
        l.admissionDate = [this](const QString &id) { return dates.value(id); };
        l.hospitalNumber = [this](const QString &id) { return hospital.value(id); };
        l.confinementDays = [this](const QString &h, bool owwa) {
            // Recorded before the answer is chosen, and for both kinds of count, so entry 0 is the
            // number used in the first question.
            daysAskedFor << h;
            return owwa ? owwaDays : vldaDays;
        };
        l.erFlag = [this](const QString &id) { return er.value(id); };
        return l;
    }
};

// Leaving ip unset means that neither in-patient nor out-patient was chosen, which is different
// from false, the out-patient choice.
ComputationRequest request(int tab, const QString &id, std::optional<bool> ip = std::nullopt,
                           const QString &hospCell = QString())
{
    ComputationRequest r;
    r.tab = tab;
    r.idNum = id;
    r.inPatient = ip;
    r.hospitalNumberCell = hospCell;
    return r;
}

} // namespace

TEST(EraDispatch, computation_era_boundaries_are_strictly_before)
{
    const QDate first = firstGenerationEnd();
    // Pins the date itself; the cases below are offsets from it and would otherwise move along
    // with a changed function.
    EXPECT_EQ(first, QDate(2009, 4, 5));
    struct Case
    {
        std::optional<QDate> date;
        Era era;
    };
    // clang-format off
    const Case cases[] = {
        {first.addDays(-1), Era::First},
        {first, Era::Second},
        {first.addDays(1), Era::Second},
        {kCaseRate.addDays(-1), Era::Second},
        {kCaseRate, Era::CaseRate},
        {kCaseRate.addDays(1), Era::CaseRate},
        {std::nullopt, Era::First},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(computationEra(c.date, kCaseRate), c.era)
            << (c.date ? c.date->toString().toStdString() : "no date");
}

// Lists 0 to 2 fix the patient type themselves: 1 opens the OP windows, 0 and 2 the others. List 3
// takes it from ip. For example, list 3 with ip true on 2009-04-04 gives frmMedComputation and
// keeps the row on save, while one day later it gives frmMedComputationNew and removes it.
TEST(EraDispatch, computation_window_by_list_era_and_patient_type)
{
    struct Case
    {
        int tab;
        std::optional<bool> ip;
        QDate date;
        QString window;
        bool removes;
    };
    const QDate first = firstGenerationEnd();
    // clang-format off
    const Case cases[] = {
        {0, {}, first.addDays(-1), QStringLiteral("frmMedComputation"), true},
        {0, {}, first, QStringLiteral("frmMedComputationNew"), true},
        {0, {}, kCaseRate.addDays(-1), QStringLiteral("frmMedComputationNew"), true},
        {0, {}, kCaseRate, QStringLiteral("frmMedComputationACR"), true},
        {1, {}, first.addDays(-1), QStringLiteral("frmMedComputationOP"), true},
        {1, {}, first.addDays(1), QStringLiteral("frmMedComputationOPNew"), true},
        {1, {}, kCaseRate, QStringLiteral("frmMedComputationOPACR"), true},
        {2, {}, kCaseRate.addDays(1), QStringLiteral("frmMedComputationACR"), true},
        {3, true, first.addDays(-1), QStringLiteral("frmMedComputation"), false},
        {3, true, first, QStringLiteral("frmMedComputationNew"), true},
        {3, true, kCaseRate, QStringLiteral("frmMedComputationACR"), true},
        {3, false, kCaseRate, QStringLiteral("frmMedComputationOPACR"), false},
        {3, false, first.addDays(-1), QStringLiteral("frmMedComputationOP"), false},
    };
    // clang-format on
    for (const Case &c : cases) {
        FakeLookups f;
        f.dates.insert(QStringLiteral("700"), mdy(c.date));
        // YBAV is subject to neither the day limit nor the ER rule tested further down, so only
        // list, era and patient type decide here.
        const auto d =
            decideComputation(request(c.tab, QStringLiteral("700"), c.ip, QStringLiteral("H1")),
                              f.lookups(), QStringLiteral("YBAV"), kCaseRate);
        SCOPED_TRACE(QStringLiteral("tab %1 %2").arg(c.tab).arg(c.date.toString()).toStdString());
        EXPECT_EQ(d.action, ComputationDecision::Action::Open);
        EXPECT_EQ(d.window, c.window);
        EXPECT_EQ(d.idNum, QStringLiteral("700"));
        EXPECT_EQ(d.removeRowOnSave, c.removes);
    }
}

TEST(EraDispatch, computation_does_nothing_without_a_number_or_on_the_filed_list)
{
    FakeLookups f;
    f.dates.insert(QStringLiteral("1"), mdy(kCaseRate));
    // The admission has a valid date, so the refusal to act comes from list 4 and not from a
    // failed lookup.
    EXPECT_EQ(decideComputation(request(4, QStringLiteral("1")), f.lookups(), {}, kCaseRate).action,
              ComputationDecision::Action::Nothing);
    EXPECT_EQ(decideComputation(request(0, QString()), f.lookups(), {}, kCaseRate).action,
              ComputationDecision::Action::Nothing);
    // Computed list with neither I.P. nor O.P chosen.
    EXPECT_EQ(decideComputation(request(3, QStringLiteral("1")), f.lookups(), {}, kCaseRate).action,
              ComputationDecision::Action::Nothing);
    // An admission without a date goes to the first generation.
    const auto d = decideComputation(request(0, QStringLiteral("999")), f.lookups(), {}, kCaseRate);
    // The lookup returned an empty string for 999; that still opens a window instead of ending in
    // Nothing.
    EXPECT_EQ(d.window, QStringLiteral("frmMedComputation"));
}

// The limit is inclusive: 45 days refuse and 44 pass. With 45 and 50 both counts are over, and the
// expected kMaxDaysVlda shows which is tested first; 44 and 45 reach the second test.
TEST(EraDispatch, kzv_refuses_at_45_days_insurer_first_then_owwa)
{
    struct Case
    {
        int vlda;
        int owwa;
        // Empty marks the case that must open.
        QString message;
    };
    // clang-format off
    const Case cases[] = {
        {45, 50, kMaxDaysVlda},
        {44, 45, kMaxDaysOwwa},
        {44, 44, QString()},
    };
    // clang-format on
    for (const Case &c : cases) {
        FakeLookups f;
        // The first day of the second generation, because an earlier admission skips the day test.
        f.dates.insert(QStringLiteral("100"), mdy(firstGenerationEnd()));
        // The request leaves its hospital cell empty, so H100 can only reach the count through
        // this lookup.
        f.hospital.insert(QStringLiteral("100"), QStringLiteral("H100"));
        f.vldaDays = c.vlda;
        f.owwaDays = c.owwa;
        const auto d = decideComputation(request(0, QStringLiteral("100")), f.lookups(),
                                         QStringLiteral("KZV"), kCaseRate);
        if (c.message.isEmpty()) {
            EXPECT_EQ(d.action, ComputationDecision::Action::Open);
        } else {
            EXPECT_EQ(d.action, ComputationDecision::Action::Refuse);
            EXPECT_EQ(d.message, c.message);
        }
        // The count is taken for the hospital number of the admission.
        EXPECT_EQ(f.daysAskedFor.value(0), QStringLiteral("H100"));
    }
}

TEST(EraDispatch, days_test_only_for_kzv_and_not_in_the_first_generation)
{
    FakeLookups f;
    f.dates.insert(QStringLiteral("5"), mdy(firstGenerationEnd().addDays(-1)));
    f.dates.insert(QStringLiteral("6"), mdy(kCaseRate));
    // Far over the limit for both counts, so an Open result can only mean that the test was
    // skipped.
    f.vldaDays = 60;
    f.owwaDays = 60;
    EXPECT_EQ(decideComputation(request(0, QStringLiteral("5")), f.lookups(), QStringLiteral("KZV"),
                                kCaseRate)
                  .action,
              ComputationDecision::Action::Open);
    EXPECT_EQ(decideComputation(request(0, QStringLiteral("6")), f.lookups(),
                                QStringLiteral("YBAV"), kCaseRate)
                  .action,
              ComputationDecision::Action::Open);
    EXPECT_TRUE(f.daysAskedFor.isEmpty());
    // The discharged and computed lists test the hospital number of their own cell.
    const auto d = decideComputation(request(2, QStringLiteral("6"), {}, QStringLiteral("H-CELL")),
                                     f.lookups(), QStringLiteral("KZV"), kCaseRate);
    // Admission 6 has no entry in the hospital map, so the recorded H-CELL must have come from the
    // request.
    EXPECT_EQ(d.action, ComputationDecision::Action::Refuse);
    EXPECT_EQ(f.daysAskedFor.value(0), QStringLiteral("H-CELL"));
}

// Both client and date matter: ZVEO on 2009-04-04 still gets the out-patient window, and one day
// later the in-patient one.
TEST(EraDispatch, zveo_er_visit_goes_to_the_in_patient_window_from_2009_04_05)
{
    struct Case
    {
        QString client;
        QDate date;
        QString window;
    };
    const QDate first = firstGenerationEnd();
    // clang-format off
    const Case cases[] = {
        {QStringLiteral("ZVEO"), first.addDays(-1), QStringLiteral("frmMedComputationOP")},
        {QStringLiteral("ZVEO"), first, QStringLiteral("frmMedComputationNew")},
        {QStringLiteral("ZVEO"), kCaseRate, QStringLiteral("frmMedComputationACR")},
        {QStringLiteral("YBAV"), kCaseRate, QStringLiteral("frmMedComputationOPACR")},
    };
    // clang-format on
    for (const Case &c : cases) {
        FakeLookups f;
        f.dates.insert(QStringLiteral("9B"), mdy(c.date));
        // Set in every case, so the YBAV row shows that the flag alone does not redirect a visit.
        f.er.insert(QStringLiteral("9B"), QStringLiteral("W/ ER"));
        const auto d =
            decideComputation(request(1, QStringLiteral("9B")), f.lookups(), c.client, kCaseRate);
        EXPECT_EQ(d.window, c.window)
            << c.client.toStdString() << " " << c.date.toString().toStdString();
        // The visit keeps its own number, B included, even when it opens in an in-patient window.
        EXPECT_EQ(d.idNum, QStringLiteral("9B"));
    }
    // A ZVEO visit without an ER number stays an out-patient.
    FakeLookups f;
    f.dates.insert(QStringLiteral("8B"), mdy(kCaseRate));
    EXPECT_EQ(decideComputation(request(1, QStringLiteral("8B")), f.lookups(),
                                QStringLiteral("ZVEO"), kCaseRate)
                  .window,
              QStringLiteral("frmMedComputationOPACR"));
}

// A date equal to a limit belongs to the newer window: 2011-09-01 gives frmEntryACR, 2011-08-31
// frmEntry and 2006-12-31 frmOldEntry.
TEST(EraDispatch, entry_window_boundaries_are_on_or_after)
{
    struct Case
    {
        QDate date;
        QString window;
    };
    // clang-format off
    const Case cases[] = {
        {kCaseRate, QStringLiteral("frmEntryACR")},
        {kCaseRate.addDays(1), QStringLiteral("frmEntryACR")},
        {kCaseRate.addDays(-1), QStringLiteral("frmEntry")},
        {kForms, QStringLiteral("frmEntry")},
        {kForms.addDays(-1), QStringLiteral("frmOldEntry")},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(entryWindowForEra(c.date, kCaseRate, kForms), c.window)
            << c.date.toString().toStdString();
    EXPECT_EQ(entryWindowForEra(std::nullopt, kCaseRate, kForms), QString());
}

TEST(EraDispatch, data_entry_by_tab_and_client)
{
    // Ignores the number and answers in the case-rate era, so an entry window that opens is
    // frmEntryACR and only tab, client and the direct flag vary.
    auto date = [](const QString &) { return mdy(QDate(2012, 1, 1)); };
    struct Case
    {
        int tab;
        QString client;
        bool direct;
        QString window;
    };
    // clang-format off
    const Case cases[] = {
        {3, QStringLiteral("YBAV"), false, QStringLiteral("frmEntryACR")},
        {4, QStringLiteral("YBAV"), false, QStringLiteral("frmEntryACR")},
        {4, QStringLiteral("YBAV"), true, QStringLiteral("frmDirect")},
        {0, QStringLiteral("YBAV"), false, QString()},
        {1, QStringLiteral("YBAV"), false, QString()},
        {0, QStringLiteral("QX"), false, QStringLiteral("frmEntryACR")},
        {1, QStringLiteral("QX"), false, QStringLiteral("frmEntryACR")},
        {2, QStringLiteral("QX"), false, QString()},
        {2, QStringLiteral("YBAV"), false, QString()},
    };
    // clang-format on
    for (const Case &c : cases) {
        const auto d = decideDataEntry(c.tab, c.client, c.direct, QStringLiteral("123"), date,
                                       kCaseRate, kForms);
        EXPECT_EQ(d.window, c.window) << c.tab << " " << c.client.toStdString();
        // The current number is set just when an entry window opens, not for an empty result and
        // not for frmDirect.
        EXPECT_EQ(d.setsCurrentIDNum,
                  !c.window.isEmpty() && c.window != QLatin1String("frmDirect"));
    }
    // An empty cell opens nothing; a number without an admission record is reported.
    EXPECT_TRUE(decideDataEntry(3, {}, false, QString(), date, kCaseRate, kForms).window.isEmpty());
    const auto none = decideDataEntry(
        3, {}, false, QStringLiteral("1"), [](const QString &) { return QString(); }, kCaseRate,
        kForms);
    // The window is empty here as it is for an empty cell; noAdmissionDate is what tells the
    // caller to report something.
    EXPECT_TRUE(none.window.isEmpty());
    EXPECT_TRUE(none.noAdmissionDate);
}

TEST(EraDispatch, direct_filing_and_maternity)
{
    // List 4 ignores the selected number 77 and starts a NEW claim, as does an empty number on
    // list 0; list 2 keeps its 55.
    EXPECT_EQ(decideDirectFiling(4, QStringLiteral("77")).idNum, QStringLiteral("NEW"));
    EXPECT_EQ(decideDirectFiling(0, QString()).idNum, QStringLiteral("NEW"));
    EXPECT_EQ(decideDirectFiling(2, QStringLiteral("55")).idNum, QStringLiteral("55"));
    EXPECT_EQ(decideDirectFiling(2, QStringLiteral("55")).window, QStringLiteral("frmDirect"));
    EXPECT_FALSE(decideDirectFiling(1, QStringLiteral("5B")).setsCurrentIDNum);
    EXPECT_EQ(decideMaternity(4, QStringLiteral("12D")).window, QStringLiteral("frmMaternity"));
    EXPECT_EQ(decideMaternity(3, QStringLiteral("12")).idNum, QStringLiteral("12"));
    // Maternity opens from lists 3 and 4 above, but not from list 0, nor without a number.
    EXPECT_TRUE(decideMaternity(0, QStringLiteral("12")).window.isEmpty());
    EXPECT_TRUE(decideMaternity(4, QString()).window.isEmpty());
}
