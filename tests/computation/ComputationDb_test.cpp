// The computation's server procedures and the data class that reads them, on both backends.

#include "computation/ComputationDb.h"
#include "computation/FirstGenDb.h"
#include "computation/OpComputationDb.h"

#include "platform/db/Procedures.h"

#include "support/TestDb.h"

using computation::ComputationDb;
using db::Money;

namespace {

// These tests call the server's procedures by name and hold their rows against what ComputationDb
// and the share functions return, so the SQL path and the C++ path must agree to the unit. Most
// expected amounts rest on the rows DbTest provides, while the distribution and history tests
// insert their own patients first. The last test registers a procedure of its own and feeds it
// prepared rows, to fix how an empty or null answer is read. Money literals go through the helper
// here, which dereferences the parsed value and so needs text that parses.
Money m(const char *t) { return *Money::parse(QString::fromLatin1(t)); }

class CaseRateProcedures : public DbTest
{
protected:
    Money hospitalShare(const QString &proc, const QVariantList &args)
    {
        const db::ResultSet rs = conn().callQuery(proc, args);
        // Minus one unit marks an empty result, so a missing row cannot pass for a share of zero.
        return rs.isEmpty() ? Money::fromUnits(-1) : rs.money(QStringLiteral("MedRoomBoard"));
    }
};

} // namespace

TEST_F(CaseRateProcedures, a_picked_and_a_reopened_case_rate_give_one_hospital_share)
{
    ComputationDb data(conn());
    // Its own code, an ICD code it covers, and its RVS code.
    for (const char *text : {"N39.0", "A09.9", "59400"}) {
        SCOPED_TRACE(text);
        const QString code = QString::fromLatin1(text);
        const auto p = data.caseRateByCode(code);
        // The assertion stands before the dereference below. It also ends the whole test, so a
        // code that is not found leaves the later ones untried.
        ASSERT_TRUE(p.has_value());
        const Money loaded = computation::firstCaseRateShares(*p, 2).hospital;
        // The typed code goes to the procedure unchanged, so the procedure has to resolve an ICD
        // or RVS code to the same case rate that caseRateByCode found.
        EXPECT_EQ(
            hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New"), {code, 2}),
            loaded);
        EXPECT_EQ(data.caseRateAmount(0, code, QString(), 2, 1), loaded);
    }
    // The code "1" finds no case rate, which gives no row and hence the minus one unit. The next
    // call relies on this: with "1" as its first code, only the second case rate adds to the
    // share.
    EXPECT_EQ(hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New"),
                            {QStringLiteral("1"), 1}),
              Money::fromUnits(-1));
    // The second case rate alone, by its percentage: 70 % of 28,000.00, twice.
    EXPECT_EQ(hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New_SecondCase"),
                            {QStringLiteral("1"), QStringLiteral("I63.9"), 1, 2}),
              m("39200"));
    const auto second = data.caseRateByCode(QStringLiteral("I63.9"));
    ASSERT_TRUE(second.has_value());
    // The C++ side has to reach the same figure: 70 % of 28,000.00 is 19,600.00, and two of them
    // are 39,200.00.
    EXPECT_EQ(computation::secondCaseRateShares(*second, 2).hospital, m("39200"));
    // Both together.
    EXPECT_EQ(hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New_SecondCase"),
                            {QStringLiteral("N39.0"), QStringLiteral("I63.9"), 1, 1}),
              m("5600") + m("19600"));
}

TEST_F(CaseRateProcedures, searches_bind_the_typed_text_and_match_from_its_start)
{
    ComputationDb data(conn());
    // Keeps the rows' order, so the comparison below checks sequence and count as well as the
    // names.
    auto names = [](const QVector<computation::CaseRateRow> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.name;
        return out;
    };
    // Both values of the flag must give identical results, so every check in the loop runs once
    // for each.
    for (const bool newSearching : {true, false}) {
        SCOPED_TRACE(newSearching);
        EXPECT_EQ(
            names(data.searchCaseRates(QStringLiteral("urin"), computation::SearchType::Description,
                                       false, newSearching)),
            QStringList({QStringLiteral("Urinary Tract Infection")}));
        // The quote and the percent sign are typed characters here. The search must neither fail
        // on the quote nor read the percent sign as a wildcard.
        EXPECT_TRUE(data.searchCaseRates(QStringLiteral("O'Brien%"),
                                         computation::SearchType::Description, false, newSearching)
                        .isEmpty());
        // Taken as a wildcard, a lone percent sign would list every case rate; taken as text, it
        // starts no description.
        EXPECT_TRUE(data.searchCaseRates(QStringLiteral("%"), computation::SearchType::Description,
                                         false, newSearching)
                        .isEmpty());
        // The lower-case "a0" must find the upper-case codes, and the indexed checks below need
        // them in code order, A09 before A09.9.
        const auto icd = data.searchCaseRates(
            QStringLiteral("a0"), computation::SearchType::IcdCode, false, newSearching);
        ASSERT_EQ(icd.size(), 2);
        EXPECT_EQ(icd[0].code, QStringLiteral("A09"));
        EXPECT_EQ(icd[1].code, QStringLiteral("A09.9"));
        // The share comes back as plain text without decimals, so this compares strings and not
        // amounts.
        EXPECT_EQ(icd[0].hospital, QStringLiteral("4200"));
        const auto rvs = data.searchCaseRates(QStringLiteral("594"),
                                              computation::SearchType::RvsCode, true, newSearching);
        ASSERT_EQ(rvs.size(), 1);
        EXPECT_EQ(rvs[0].name, QStringLiteral("Normal Spontaneous Delivery"));
        EXPECT_EQ(rvs[0].hospital, QStringLiteral("5600")); // 70 % of 8,000.00
    }
    // The second list leaves out the case rate not allowed as a second one.
    EXPECT_EQ(data.caseRateList(false).size(), data.caseRateList(true).size() + 1);
}

TEST_F(CaseRateProcedures, ruv_amount_and_confinement_history)
{
    const db::ResultSet amount =
        conn().callQuery(QStringLiteral("Medic_GetNewRVUPts"), {QStringLiteral("90")});
    ASSERT_FALSE(amount.isEmpty());
    // 90 units at 150.00 each make 13,500.00.
    EXPECT_EQ(amount.money(QStringLiteral("Amount")), m("13500")); // the demo PCF is 150.00
    // An empty caption, like the letters below, yields no row at all; it is neither an error nor a
    // zero amount.
    EXPECT_TRUE(conn().callQuery(QStringLiteral("Medic_GetNewRVUPts"), {QString()}).isEmpty());
    EXPECT_TRUE(
        conn().callQuery(QStringLiteral("Medic_GetNewRVUPts"), {QStringLiteral("abc")}).isEmpty());

    ComputationDb data(conn());
    // No earlier confinement to compare with: 0 days, within 90.
    EXPECT_EQ(data.daysDiffer(QStringLiteral("no such patient"), QStringLiteral("0")),
              std::optional<int>(0));
    EXPECT_EQ(
        data.otherConfinementCount(QStringLiteral("no such patient"), QStringLiteral("0"), QDate()),
        0);
}

TEST_F(CaseRateProcedures, the_distribution_check_reads_the_first_item_in_position_order)
{
    ComputationDb data(conn());
    const QString id = QStringLiteral("TEST-DIST");
    // An admission without any item rows counts as not distributed.
    EXPECT_FALSE(data.isDistributed(id));
    // Inserted others-first: the drugs item (position 2) decides, whatever the server's order.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, Position, isCompensable, "
            "isDistribute) VALUES (?, 'L1', '3', 0, 0)"),
        {id});
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, Position, isCompensable, "
            "isDistribute) VALUES (?, 'M1', '2', 0, 1)"),
        {id});
    // This row shares position 2 with M1 and sorts before it by ItemID, but has isDistribute 0.
    // The true expected below therefore holds only if M1 is the row that decides.
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, Position, isCompensable, "
            "isDistribute) VALUES (?, 'M0', '2', 1, 0)"),
        {id});
    EXPECT_TRUE(data.isDistributed(id));
    conn().execute(QStringLiteral(
        "UPDATE Benevant.Medic_Compensable SET isDistribute = NULL WHERE ItemID = 'M1'"));
    // A null flag in the deciding row reads as not distributed.
    EXPECT_FALSE(data.isDistributed(id));
}

// The notices' history of one patient: an in-patient stay and out-patient visits with an
// insurer share, one without a discharge, one whose only share is room and board (which the
// visits' count of days leaves out) and one without any share.
TEST_F(CaseRateProcedures, the_benefit_history_lists_and_dates_the_patients_earlier_benefits)
{
    const QString hosp = QStringLiteral("HIST-1");
    struct Stay
    {
        const char *id;
        bool out;
        QDateTime in, done;
        const char *room, *drugs; // null: no computation
    };
    // An invalid date-time stands for a stay without a discharge; the insert below turns it into a
    // null.
    const QDateTime none;
    auto on = [](int month, int day, int hour) {
        return QDateTime(QDate(2014, month, day), QTime(hour, 0));
    };
    const Stay stays[] = {
        {"HIST-IN0", false, on(1, 10, 8), on(1, 12, 10), "1000", "250.50"},
        {"HIST-IN1", false, on(1, 20, 8), on(1, 20, 15), "0", "0"},
        {"HIST-OUT0B", true, on(2, 20, 9), on(2, 20, 11), "0", "500"},
        {"HIST-OUT1B", true, on(3, 1, 9), none, "0", "300"},
        {"HIST-OUT2B", true, on(3, 5, 9), on(3, 5, 10), "100", "0"},
        {"HIST-IN", false, on(3, 10, 8), on(3, 13, 10), nullptr, nullptr},
        {"HIST-OUTB", true, on(3, 15, 9), on(3, 15, 10), nullptr, nullptr},
    };
    for (const Stay &s : stays) {
        // Only the table name is put into the statement text, chosen by the stay's kind; the
        // values are bound.
        conn().execute(
            QStringLiteral("INSERT INTO %1 (IDNum, HospNum, AdmDate, DcrDate) VALUES "
                           "(?, ?, ?, ?)")
                .arg(s.out ? QStringLiteral("Patient_Data.tbOutPatient")
                           : QStringLiteral("Patient_Data.tbPatient")),
            {QLatin1String(s.id), hosp, s.in, s.done.isValid() ? QVariant(s.done) : QVariant()});
        // HIST-IN and HIST-OUTB get no computation row. They are the current confinements whose
        // earlier benefits are asked for, so they must not need one themselves.
        if (s.room)
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, HospNum, "
                               "MedRoomBoard, MedDrug, MedOthers, MedOR) VALUES (?, ?, "
                               "?, ?, 0, 0)"),
                {QLatin1String(s.id), hosp, m(s.room).toVariant(), m(s.drugs).toVariant()});
    }
    // Flattens each row into one line with bars between the cells, so a single comparison covers
    // column order, row order and values.
    auto list = [&](const char *proc, const char *id) {
        QStringList out;
        const db::ResultSet rs = conn().callQuery(QLatin1String(proc), {hosp, QLatin1String(id)});
        for (int r = 0; r < rs.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rs.columnCount(); ++c) {
                const QVariant &v = rs.at(r, c);
                const QString column = rs.columns().at(c);
                // Amount columns pass through Money so that 250.50 prints as 250.5 whichever way a
                // backend returns it. Nulls get a visible mark that an empty text cannot be
                // mistaken for.
                cells << (v.isNull() ? QStringLiteral("<null>")
                          : column == QLatin1String("Room") || column == QLatin1String("Drugs") ||
                                  column == QLatin1String("Others") || column == QLatin1String("OR")
                              ? Money::fromVariant(v).toPlainText()
                              : v.toString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    };
    // HIST-IN1 is earlier too, but its shares are all zero, so it is left out.
    EXPECT_EQ(list("Benevant..Medic_GetBenefitsList", "HIST-IN"),
              QStringList({QStringLiteral("HIST-IN0|01/10/2014 - 01/12/2014|1000|250.5|0|0|2")}));
    // The visits' list runs from the newest to the oldest and ends with the in-patient stay. A
    // visit that ends the same day counts as 1 day, and one without a discharge has an empty end
    // date and a null count.
    EXPECT_EQ(
        list("Benevant..Medic_GetBenefitsListOP", "HIST-OUTB"),
        QStringList({QStringLiteral("HIST-OUT2B|03/05/2014 - 03/05/2014|100|0|0|0|1|OUT"),
                     QStringLiteral("HIST-OUT1B|03/01/2014 - |0|300|0|0|<null>|OUT"),
                     QStringLiteral("HIST-OUT0B|02/20/2014 - 02/20/2014|0|500|0|0|1|OUT"),
                     QStringLiteral("HIST-IN0|01/10/2014 - 01/12/2014|1000|250.5|0|0|2|IN")}));

    // Minus one marks a missing row, which the data classes further down turn into 0.
    auto days = [&](const char *proc, const char *id) {
        const db::ResultSet rs = conn().callQuery(QLatin1String(proc), {hosp, QLatin1String(id)});
        return rs.isEmpty() ? -1 : rs.integer(QStringLiteral("DaysDiffer"));
    };
    // clang-format off
    const struct
    {
        const char *proc, *id;
        int days; // -1: no row
    } cases[] = {
        {"Benevant..Medic_GetConfinedDaysDiffer",   "HIST-IN",    59}, // from HIST-IN0
        {"Benevant..Medic_GetConfinedDaysDiffer",   "HIST-OUTB",  64}, // a visit, its stays
        {"Benevant..Medic_GetConfinedDaysDiffer",   "HIST-IN0",   -1}, // the first benefit
        {"Benevant..Medic_GetConfinedDaysDiffer",   "NO-SUCH",    -1},
        {"Benevant..Medic_GetOPConfinedDaysDiffer", "HIST-OUTB",  14}, // HIST-OUT1B, not OUT2B
        {"Benevant..Medic_GetOPConfinedDaysDiffer", "HIST-OUT0B", -1},
        {"Benevant..Medic_GetOPConfinedDaysDiffer", "HIST-IN",    -1}, // not a visit
        {"Benevant..Medic_GetOPConfinedDaysDiffer", "NO-SUCH",    -1},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.proc) + " " + c.id);
        EXPECT_EQ(days(c.proc, c.id), c.days);
    }

    // The three computations' data classes read the difference by one rule: no row is 0.
    computation::ComputationDb caseRate(conn());
    computation::FirstGenDb firstGen(conn());
    computation::OpComputationDb outPatient(conn());
    const struct
    {
        const char *id;
        // The out-patient reader gives 0 for HIST-IN because its procedure returns no row for an
        // in-patient stay, and 14 for HIST-OUTB, where the other two readers count 64 from the
        // earlier stay.
        std::optional<int> caseRate, firstGen, outPatient;
    } read[] = {
        {"HIST-IN", 59, 59, 0},
        {"HIST-IN0", 0, 0, 0},
        {"HIST-OUTB", 64, 64, 14},
        {"NO-SUCH", 0, 0, 0},
    };
    for (const auto &r : read) {
        SCOPED_TRACE(r.id);
        const QString id = QLatin1String(r.id);
        EXPECT_EQ(caseRate.daysDiffer(hosp, id), r.caseRate);
        EXPECT_EQ(firstGen.daysDiffer(hosp, id), r.firstGen);
        EXPECT_EQ(outPatient.daysDiffer(hosp, id), r.outPatient);
    }
}

TEST_F(CaseRateProcedures, a_day_difference_is_0_without_a_row_and_nothing_for_a_null)
{
    // A stand-in for the day procedures that answers what the case gives.
    const QString proc = QStringLiteral("Benevant..Test_DaysDifferAnswer");
    // The registered function captures nothing and can outlive one run of the test, so it reads
    // its answer from static storage.
    static db::ResultSet answer;
    // The static initializer registers the procedure once per process, even when the test is
    // repeated.
    static const bool registered = [&] {
        db::ProcedureRegistry::instance().add(proc, 2, [](db::Connection &, const db::ProcArgs &) {
            db::ProcResult out;
            out.rows = answer;
            return out;
        });
        return true;
    }();
    Q_UNUSED(registered);
    const QStringList column = {QStringLiteral("DaysDiffer")};
    const struct
    {
        const char *what;
        db::ResultSet rows;
        // The optional keeps two outcomes apart: no row means 0 days, a null in the row means no
        // value.
        std::optional<int> days;
    } cases[] = {
        {"no row", db::ResultSet(column, {}), 0},
        {"a null", db::ResultSet(column, {{QVariant()}}), std::nullopt},
        {"90 days", db::ResultSet(column, {{90}}), 90},
        {"the first row", db::ResultSet(column, {{91}, {3}}), 91},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The answer has to be set before the call, because the procedure copies it when it runs.
        answer = c.rows;
        EXPECT_EQ(computation::daysDiffer(conn(), proc, QStringLiteral("H1"), QStringLiteral("1")),
                  c.days);
    }
}
