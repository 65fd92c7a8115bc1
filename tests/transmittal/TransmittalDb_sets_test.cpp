// Commands over a list of claims store the same rows whatever the list holds (claims already
// transmitted, admission numbers without a claim, the same claim twice) and send as many
// statements for one claim as for two hundred.
#include "transmittal/TransmittalDb.h"
#include "transmittal/TransmittalTestRows.h"

#include "support/StoredRows.h"
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <gtest/gtest.h>

using namespace transmittal;

namespace {

const QString kMissing = QStringLiteral("NO-SUCH-01");

} // namespace

class TransmittalSets : public DbTest
{
protected:
    QStringList claims(int n) { return transmittalrows::untransmittedClaims(conn(), n); }
    static GenerationPlan plan(const QStringList &ids, const QString &employee)
    {
        return transmittalrows::plan(ids, employee);
    }
    // Every row of the tables the commands write, of the fixture's claims; the times the server
    // stamps (logged, printed, recorded) are left out.
    QStringList stored(const QStringList &ids)
    {
        QStringList keys = ids;
        keys << kMissing;
        QStringList out;
        const QString in = QStringLiteral("IDNum IN ('%1')").arg(keys.join(QStringLiteral("','")));
        const auto add = [&](const QString &title, const QString &sql) {
            out << title;
            out << testdb::storedRows(conn(), sql.arg(in));
        };
        add(QStringLiteral("claims"),
            QStringLiteral("SELECT IDNum, TransDate, TransBatch, BatchType, TransUserID, "
                           "TransmittalNum, RefiledDate, RefiledBatch, RefiledNum, IndexNumber "
                           "FROM Benevant.tbMedPatient WHERE %1 ORDER BY IDNum"));
        add(QStringLiteral("log"),
            QStringLiteral("SELECT IDNum, EmployeeCode, TransDate, isRefiled, TransBatch FROM "
                           "Benevant.tbMedTransmittalLog WHERE %1 ORDER BY LogID"));
        add(QStringLiteral("letter"),
            QStringLiteral("SELECT EmployeeCode, LineNo, IDNum, TransDate, isRefiled FROM "
                           "Benevant.tbMedTransmittalLetter WHERE %1 ORDER BY EmployeeCode, "
                           "LineNo"));
        add(QStringLiteral("staged"),
            QStringLiteral("SELECT IDNum, isRefiled, EmployeeCode FROM "
                           "Benevant.Medic_DumpTransmittal WHERE %1 ORDER BY IDNum, isRefiled"));
        add(QStringLiteral("quality"),
            QStringLiteral("SELECT IDNum, Step, UserName, StepDate FROM "
                           "Benevant.tbMedQualityObjective WHERE %1 ORDER BY IDNum, Step"));
        add(QStringLiteral("reprint"),
            QStringLiteral("SELECT IDNum, EmployeeCode, TransDate, isRefiled, TransBatch FROM "
                           "Benevant.tbMedTransmittalReprint WHERE %1 ORDER BY ReprintID"));
        add(QStringLiteral("deleted"),
            QStringLiteral("SELECT IDNum, isRefiled, TransDate, TransBatch, SentBy, DeletedBy FROM "
                           "Benevant.tbMedTransmittalDeleted WHERE %1 ORDER BY DeletedID"));
        out << QStringLiteral("counter");
        out << testdb::storedRows(conn(),
                                  QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
        return out;
    }
    void stage(const QString &id, bool refiled)
    {
        StagedClaim s;
        s.idNum = id;
        s.patientName = QStringLiteral("PATIENT ") + id;
        s.memberName = QStringLiteral("MEMBER");
        s.packageId = QStringLiteral("1");
        s.refiled = refiled;
        s.memberType = QStringLiteral("1");
        s.stagedBy = QStringLiteral("E1");
        s.stagedOn = QDate(2026, 12, 1);
        TransmittalDb(conn()).stage(s);
    }
};

// Every command of the windows on one fixture, in the order a clerk's day might run them; the
// rows they leave are those the claim-by-claim commands left.
TEST_F(TransmittalSets, commands_store_the_rows_claim_by_claim_commands_stored)
{
    TransmittalDb data(conn());
    const QStringList ids = claims(4);
    ASSERT_EQ(ids.size(), 4);
    const QString &a = ids[0], &b = ids[1], &c = ids[2], &d = ids[3];
    for (const QString &id : {a, b, c})
        stage(id, false);
    stage(d, true);

    // a: transmitted already, with a drawn number.
    GenerationPlan first = plan({a}, QStringLiteral("E0"));
    first.drawNumber = true;
    data.generate(first);
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = '0077' WHERE IDNum = ?"),
        {b});

    // A reloaded list: numbered claims lend theirs to the unnumbered after them (and the first
    // numbered to those before); a duplicate and a missing claim on the way.
    GenerationPlan reloaded = plan({c, kMissing, b, d, c, a}, QStringLiteral("E1"));
    reloaded.reloadedWithNumbers = true;
    reloaded.lastNumber = QStringLiteral("STALE");
    reloaded.indexNumbers = true;
    const GenerationResult r1 = data.generate(reloaded);

    GenerationPlan refiled = plan({d, kMissing, d}, QStringLiteral("E2"));
    refiled.refiled = true;
    refiled.drawNumber = true;
    refiled.numberRequest.refiled = true;
    refiled.batchKind = 3;
    refiled.letter = QStringLiteral("S");
    const GenerationResult r2 = data.generate(refiled);
    QStringList got = stored(ids);

    GenerationPlan tagOnly = plan({a, kMissing}, QStringLiteral("E3"));
    tagOnly.numberStep = false;
    tagOnly.batchKind = 2;
    data.generate(tagOnly);

    GenerationPlan tentative = plan({b, kMissing, b}, QStringLiteral("E4"));
    tentative.date = QDate(2026, 12, 5);
    data.tagTentative(tentative);
    data.untagTentative({b, kMissing}, false);

    data.recordQualityObjective({a, b, kMissing, a}, QStringLiteral("Clerk Name"),
                                QDate(2026, 12, 6));
    data.recordReprint({c, kMissing, c}, QStringLiteral("E5"), QDate(2026, 12, 7), true, 2);
    data.generateTBDots({d, kMissing, d}, QStringLiteral("E6"), QDate(2026, 12, 8));
    data.allocate(QStringLiteral(" 0100 "), {a, kMissing, c});
    data.removeFromTransmittal(a, QStringLiteral("E7"), false);

    // The rows the first three generations leave that stay to the end: the reloaded list's
    // log (but a's, whose removal takes them), the refiled batch's log and the letters.
    const QStringList reloadedLog = {
        // clang-format off
        "C|E1|2026-12-02 00:00|0|1",
        "NO-SUCH-01|E1|2026-12-02 00:00|0|1",
        "B|E1|2026-12-02 00:00|0|1",
        "D|E1|2026-12-02 00:00|0|1",
        "C|E1|2026-12-02 00:00|0|1",
        // clang-format on
    };
    const QStringList refiledLog = {
        // clang-format off
        "D|E2|2026-12-02 00:00|1|3",
        "NO-SUCH-01|E2|2026-12-02 00:00|1|3",
        "D|E2|2026-12-02 00:00|1|3",
        // clang-format on
    };
    const QStringList firstLetters = {
        // clang-format off
        "E0|1|A|2026-12-02 00:00|0",
        "E1|1|C|2026-12-02 00:00|0",
        "E1|2|NO-SUCH-01|2026-12-02 00:00|0",
        "E1|3|B|2026-12-02 00:00|0",
        "E1|4|D|2026-12-02 00:00|0",
        "E1|5|C|2026-12-02 00:00|0",
        "E1|6|A|2026-12-02 00:00|0",
        "E2|1|D|2026-12-02 00:00|1",
        "E2|2|NO-SUCH-01|2026-12-02 00:00|1",
        "E2|3|D|2026-12-02 00:00|1",
        // clang-format on
    };
    // The demo's rows of claim A before the commands: received two days after its discharge,
    // a deleted transmittal sent ten days after it.
    const QDate dischargedA =
        db::date::fromVariant(
            conn()
                .query(QStringLiteral(
                           "SELECT DischargeDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                       {a})
                .at(0, 0))
            ->date();
    const QString receivedA = QStringLiteral("A|RECEIVED|ANA REYES|%1 10:00")
                                  .arg(dischargedA.addDays(2).toString(Qt::ISODate));
    const QString deletedA = QStringLiteral("A|0|%1 00:00|1|ADMIN|BHEAD")
                                 .arg(dischargedA.addDays(10).toString(Qt::ISODate));
    // What the claim-by-claim commands stored (A-D the fixture's claims), both backends.
    const QStringList expected =
        QStringList{
            // clang-format off
            "claims",
            "A|2026-12-02 00:00|1|O|E1|0014|<null>|<null>|<null>|1",
            "B|2026-12-02 00:00|1|O|E1|0077|<null>|<null>|<null>|1",
            "C|2026-12-02 00:00|1|O|E1|0077|<null>|<null>|<null>|1",
            "D|2026-12-02 00:00|1|S|E2|0077|2026-12-02 00:00|3|5|1",
            "log",
            "A|E0|2026-12-02 00:00|0|1",
            // clang-format on
        } +
        reloadedLog +
        QStringList{
            // clang-format off
            "A|E1|2026-12-02 00:00|0|1",
            // clang-format on
        } +
        refiledLog +
        QStringList{
            // clang-format off
            "letter",
            // clang-format on
        } +
        firstLetters +
        QStringList{
            // clang-format off
            "staged",
            "quality",
            receivedA,
            "reprint",
            "deleted",
            deletedA,
            "B|0|2010-05-20 00:00|1|ADMIN|BHEAD",
            "counter",
            "15",
            "-- at the end",
            "claims",
            "A|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
            "B|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>|<null>",
            "C|2026-12-02 00:00|1|O|E1|0100|<null>|<null>|<null>|1",
            "D|2026-12-08 00:00|1|O|E6|0077|2026-12-02 00:00|3|5|1",
            "log",
            // clang-format on
        } +
        reloadedLog + refiledLog +
        QStringList{
            // clang-format off
            "B|E4|2026-12-05 00:00|0|1",
            "NO-SUCH-01|E4|2026-12-05 00:00|0|1",
            "B|E4|2026-12-05 00:00|0|1",
            "D|E6|2026-12-08 00:00|0|1",
            "NO-SUCH-01|E6|2026-12-08 00:00|0|1",
            "D|E6|2026-12-08 00:00|0|1",
            "letter",
            // clang-format on
        } +
        firstLetters +
        QStringList{
            // clang-format off
            "E3|1|A|2026-12-02 00:00|0",
            "E3|2|NO-SUCH-01|2026-12-02 00:00|0",
            "E4|1|B|2026-12-05 00:00|0",
            "E4|2|NO-SUCH-01|2026-12-05 00:00|0",
            "E4|3|B|2026-12-05 00:00|0",
            "E5|1|C|2026-12-07 00:00|1",
            "E5|2|NO-SUCH-01|2026-12-07 00:00|1",
            "E5|3|C|2026-12-07 00:00|1",
            "E6|1|D|2026-12-08 00:00|0",
            "E6|2|NO-SUCH-01|2026-12-08 00:00|0",
            "E6|3|D|2026-12-08 00:00|0",
            "staged",
            "quality",
            receivedA,
            "A|TRANSMITTAL|Clerk Name|2026-12-06 00:00",
            "B|TRANSMITTAL|Clerk Name|2026-12-06 00:00",
            "NO-SUCH-01|TRANSMITTAL|Clerk Name|2026-12-06 00:00",
            "reprint",
            "C|E5|2026-12-07 00:00|1|2",
            "NO-SUCH-01|E5|2026-12-07 00:00|1|2",
            "C|E5|2026-12-07 00:00|1|2",
            "deleted",
            deletedA,
            "B|0|2010-05-20 00:00|1|ADMIN|BHEAD",
            "A|0|2026-12-02 00:00|1|E0|E7",
            "A|0|2026-12-02 00:00|1|E1|E7",
            "counter",
            "15",
            "results|0014|0014|1|5",
            // clang-format on
        };
    got << QStringLiteral("-- at the end") << stored(ids);
    QStringList named = got;
    for (QString &line : named) {
        line.replace(a, QStringLiteral("A")).replace(b, QStringLiteral("B"));
        line.replace(c, QStringLiteral("C")).replace(d, QStringLiteral("D"));
    }
    named << QStringLiteral("results|%1|%2|%3|%4")
                 .arg(r1.lastNumber, r1.letterNumber, r1.indexNumber, r2.letterNumber);
    EXPECT_EQ(named.join(QLatin1Char('\n')).toStdString(),
              expected.join(QLatin1Char('\n')).toStdString());
}

// Each command sends as many statements for two hundred claims as for one (a few of them
// numbered, the most without a claim row), and no more than it sends today (the drawn number
// takes five of them: its savepoint, the counter's lock, read and write). A generation writes
// each claim's row once: its tags, number and index number in one statement.
TEST_F(TransmittalSets, commands_send_as_many_statements_for_200_claims_as_for_one)
{
    TransmittalDb data(conn());
    QStringList many = claims(200);
    ASSERT_GE(many.size(), 20);
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = '0900' WHERE "
                                  "IDNum IN (?, ?)"),
                   {many[3], many[10]});
    for (int i = 0; many.size() < 200; ++i)
        many << QStringLiteral("NO-SUCH-%1").arg(i, 3, 10, QLatin1Char('0'));
    const QStringList one = {many[0]};

    struct Command
    {
        const char *name;
        int most;
        std::function<void(const QStringList &)> run;
    };
    const auto generation = [&](bool draw, bool reloaded, bool step, bool index, bool refiled) {
        return [&, draw, reloaded, step, index, refiled](const QStringList &ids) {
            GenerationPlan p = plan(ids, QStringLiteral("CLERK"));
            p.drawNumber = draw;
            p.reloadedWithNumbers = reloaded;
            p.numberStep = step;
            p.indexNumbers = index;
            p.refiled = refiled;
            p.numberRequest.refiled = refiled;
            data.generate(p);
        };
    };
    const std::vector<Command> commands = {
        {"new batch, drawn number", 12, generation(true, false, true, false, false)},
        {"new refiled batch, index numbers", 13, generation(true, false, true, true, true)},
        {"reloaded list with numbers", 9, generation(false, true, true, true, false)},
        {"reloaded list, tags only", 6, generation(false, false, false, false, false)},
        {"tentative tags", 6,
         [&](const QStringList &ids) { data.tagTentative(plan(ids, QStringLiteral("CLERK"))); }},
        {"tentative tags taken back", 3,
         [&](const QStringList &ids) { data.untagTentative(ids, false); }},
        {"quality objective", 6,
         [&](const QStringList &ids) {
             data.recordQualityObjective(ids, QStringLiteral("Clerk"), QDate(2026, 12, 2));
         }},
        {"reprint", 5,
         [&](const QStringList &ids) {
             data.recordReprint(ids, QStringLiteral("CLERK"), QDate(2026, 12, 2), false, 1);
         }},
        {"TB-DOTS letter", 6,
         [&](const QStringList &ids) {
             data.generateTBDots(ids, QStringLiteral("CLERK"), QDate(2026, 12, 2));
         }},
        {"allocation of a number", 3,
         [&](const QStringList &ids) { data.allocate(QStringLiteral("0123"), ids); }},
    };
    for (const Command &c : commands) {
        // The first statement on a table reads its column widths once a connection.
        c.run(one);
        const int forOne = testdb::statementsOf([&] { c.run(one); });
        const int forMany = testdb::statementsOf([&] { c.run(many); });
        EXPECT_EQ(forMany, forOne) << c.name;
        EXPECT_LE(forMany, c.most) << c.name;
    }
}
