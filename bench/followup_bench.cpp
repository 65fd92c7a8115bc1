// The claim follow-up lists, saves and claim form 1's lookups on a large demo hospital: the
// transmitted and untransmitted lists of a month and the received-date list of a day, the
// received date saved on a day's and a year's claims, the cancellation list (whole and a
// keystroke), the candidates for denial of each kind and their totals, the denial of every
// unpaid candidate, the check of claims nearing their deadline, the account searches and a person's
// confinements, and what claim form 1 reads as the member's and the patient's numbers are
// typed. Each beside its own statements replayed through sqlite3 or libpq
// (bench/support/RawReplay.h).
#include "support/BenchDb.h"
#include "support/BenchProgram.h"
#include "support/RawReplay.h"

#include "followup/FollowupDb.h"
#include "followup/Form1Db.h"

#include "platform/db/DateText.h"
#include "platform/ui/ListPager.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

std::unique_ptr<db::Connection> g_conn;

QDate g_month;         // the first day of the last whole month of discharges
QDate g_transmitMonth; // the first day of the last whole month of transmittals
QDate g_transmitDay;   // the day with the most transmittals
QString g_member;      // the member with the most confinements
QString g_hospNum;     // the patient with the most confinements
QString g_vldaCode;    // an insurer member-type code of the admissions

void prepare()
{
    db::Connection &c = *g_conn;
    const auto latest = [&](const char *sql) {
        const auto d =
            db::date::fromVariant(c.query(QLatin1String(sql)).value(QStringLiteral("d")));
        return d ? d->date() : QDate(2026, 11, 30);
    };
    const QDate discharged = latest("SELECT MAX(DischargeDate) AS d FROM Benevant.tbMedPatient");
    g_month = QDate(discharged.year(), discharged.month(), 1).addMonths(-1);
    const QDate transmitted = latest("SELECT MAX(TransDate) AS d FROM Benevant.tbMedPatient");
    g_transmitMonth = QDate(transmitted.year(), transmitted.month(), 1).addMonths(-1);
    const db::ResultSet day = c.query(
        QStringLiteral("SELECT SUBSTR(CAST(TransDate AS VARCHAR(30)), 1, 10) AS d, COUNT(*) AS n "
                       "FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL GROUP BY "
                       "SUBSTR(CAST(TransDate AS VARCHAR(30)), 1, 10) ORDER BY n DESC LIMIT 1"));
    g_transmitDay = QDate::fromString(day.text(QStringLiteral("d")), Qt::ISODate);
    if (!g_transmitDay.isValid())
        g_transmitDay = QDate(2026, 11, 24);
    g_member =
        c.query(QStringLiteral("SELECT MemberNumber, COUNT(*) AS n FROM Benevant.tbMedPatient "
                               "WHERE MemberNumber IS NOT NULL AND MemberNumber <> '' "
                               "GROUP BY MemberNumber ORDER BY n DESC LIMIT 1"))
            .text(QStringLiteral("MemberNumber"));
    g_hospNum = c.query(QStringLiteral("SELECT HospNum, COUNT(*) AS n FROM Patient_Data.tbPatient "
                                       "GROUP BY HospNum ORDER BY n DESC LIMIT 1"))
                    .text(QStringLiteral("HospNum"));
    g_vldaCode = c.query(QStringLiteral("SELECT MIN(VLDACode) AS v FROM Benevant.tbAdmVLDATable"))
                     .text(QStringLiteral("v"));
    // The demo stores few claim forms 1; a hospital keeps one for nearly every claim. Each
    // claim without one is given one (once: the copy keeps them).
    if (c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedForm1"))
            .integer(QStringLiteral("n")) < 1000)
        c.execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedForm1 (IDNum, MemberNumber, DateEntered, UserID) "
            "SELECT p.IDNum, p.MemberNumber, p.DischargeDate, 'CLERK' FROM Benevant.tbMedPatient p "
            "WHERE NOT EXISTS (SELECT 1 FROM Benevant.tbMedForm1 f WHERE f.IDNum = p.IDNum)"));
}

// A list's floor is its first page: its statements' first 100 rows, which the window reads.
constexpr int kFirstPage = 100;
enum class Shape { List, Read };

void run(benchmark::State &state, const QString &name, const std::function<qint64()> &path,
         Shape shape = Shape::List, const std::function<void()> &indexFloor = {})
{
    benchdb::Path p;
    p.name = name;
    p.run = path;
    p.indexFloor = indexFloor;
    if (shape == Shape::List)
        p.firstRows = kFirstPage;
    benchdb::compareWithRaw(state, g_conn->info(), p);
}

// A list's first page, with its index floor: the page's rows read by their keys, the
// admissions' (`column` of the list holds the admission number) from the claim record.
void runPage(benchmark::State &state, const QString &name,
             const std::function<db::ResultSet()> &page, const QString &column = "IDNum",
             const QString &key = "IDNum",
             const QStringList &tables = {QStringLiteral("Benevant.tbMedPatient")})
{
    const QStringList keys = benchdb::keysOf(page(), column, kFirstPage);
    run(
        state, name, [&] { return qint64(page().rowCount()); }, Shape::List,
        benchdb::byKeys(*g_conn, tables, key, keys));
}

QString monthName(const QDate &d) { return d.toString(QStringLiteral("MM/yyyy")); }

void TransmittedMonth(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    runPage(state, QStringLiteral("transmitted in %1").arg(monthName(g_transmitMonth)), [&] {
        return data.claimsTransmitted(g_transmitMonth, g_transmitMonth.addMonths(1).addDays(-1),
                                      QStringLiteral("1"), QString(), 0, kFirstPage);
    });
}

void UntransmittedMonth(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    runPage(state,
            QStringLiteral("filed, not transmitted, discharged in %1").arg(monthName(g_month)),
            [&] {
                return data.claimsTransmitted(g_month, g_month.addMonths(1).addDays(-1),
                                              QStringLiteral("2"), QString(), 0, kFirstPage);
            });
}

void ReceivedDay(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    runPage(state, QStringLiteral("received dates of %1").arg(db::date::toMdy(g_transmitDay)), [&] {
        return data.claimsTransmitted(g_transmitDay, g_transmitDay, QStringLiteral("5"), QString(),
                                      0, kFirstPage);
    });
}

// The claims transmitted or refiled on `day`, as the received-date list reads them: a range
// of each date's index.
const char *kDayClaims =
    "(TransDate >= ? AND TransDate < ?) OR (RefiledDate >= ? AND RefiledDate < ?)";

QVariantList dayBounds(const QDate &day)
{
    const QDateTime start(day, QTime(0, 0)), end(day.addDays(1), QTime(0, 0));
    return {start, end, start, end};
}

// The window's batch save with "Select All": the day's received date on every listed claim.
// Its floor: a statement for each filing's received date over the day's set, in one
// transaction.
void ReceivedDaySave(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    QStringList ids;
    const db::ResultSet listed =
        data.claimsTransmitted(g_transmitDay, g_transmitDay, QStringLiteral("5"), QString());
    for (const auto &row : listed.rows())
        ids << row[1].toString();
    const QDateTime received(g_transmitDay.addDays(7), QTime(0, 0));
    const QString day = QLatin1String(kDayClaims);
    const QString inDay = QStringLiteral(" WHERE ") + day;
    benchdb::Path p;
    p.name = QStringLiteral("received date saved on the %1 claims of %2")
                 .arg(ids.size())
                 .arg(db::date::toMdy(g_transmitDay));
    // Each run starts from the day's claims without a received date, so that what the save
    // and its floor write can be compared.
    p.setUp = [&] {
        g_conn->execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDAReceived = NULL, "
                                       "VLDARefiledReceived = NULL") +
                            inDay,
                        db::Params(dayBounds(g_transmitDay)));
    };
    p.run = [&] {
        data.setReceived(ids, received);
        return qint64(ids.size());
    };
    // Each date its own column's statement: one that set both would rewrite both indexes.
    p.floor = [&] {
        db::Transaction tx(*g_conn);
        g_conn->execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDARefiledReceived = ? "
                                       "WHERE TagRefiled = 1 AND (%1)")
                            .arg(day),
                        db::Params(QVariantList{received} + dayBounds(g_transmitDay)));
        g_conn->execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET VLDAReceived = ? WHERE "
                                       "COALESCE(TagRefiled, 0) <> 1 AND (%1)")
                            .arg(day),
                        db::Params(QVariantList{received} + dayBounds(g_transmitDay)));
        tx.commit();
    };
    p.result = [&] {
        QString out;
        const db::ResultSet rs =
            g_conn->query(QStringLiteral("SELECT IDNum, VLDAReceived, VLDARefiledReceived FROM "
                                         "Benevant.tbMedPatient") +
                              inDay + QStringLiteral(" ORDER BY IDNum"),
                          db::Params(dayBounds(g_transmitDay)));
        for (const auto &row : rs.rows())
            out += row[0].toString() + QLatin1Char(' ') + row[1].toString() + QLatin1Char(' ') +
                   row[2].toString() + QLatin1Char('\n');
        return out;
    };
    benchdb::compareWithRaw(state, g_conn->info(), p);
}

// The same save over a whole year's transmittals (the twelve months to the last whole one).
void ReceivedYearSave(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    const QDate from = g_transmitMonth.addMonths(-11);
    const QDate to = g_transmitMonth.addMonths(1).addDays(-1);
    QStringList ids;
    const db::ResultSet listed = data.claimsTransmitted(from, to, QStringLiteral("1"), QString());
    for (const auto &row : listed.rows())
        ids << row[0].toString(); // this list's first column is the admission number
    const QDateTime received(to.addDays(7), QTime(0, 0));
    run(state,
        QStringLiteral("received date saved on the %1 claims transmitted %2 to %3")
            .arg(ids.size())
            .arg(db::date::toMdy(from), db::date::toMdy(to)),
        [&] {
            data.setReceived(ids, received);
            return qint64(ids.size());
        });
}

// The lists read a page at a time: the page the window opens on, and the one a scroll to the
// end of it reads.
constexpr int kPage = ui::ListPager::PageRows;

void CancellationListAll(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    run(state, QStringLiteral("claim form 1 list, all, first page"),
        [&] { return qint64(data.form1List(QString(), 0, kPage).rowCount()); });
}

void CancellationListNextPage(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    run(state, QStringLiteral("claim form 1 list, all, second page"),
        [&] { return qint64(data.form1List(QString(), kPage, kPage).rowCount()); });
}

void CancellationListKeystroke(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    run(state, QStringLiteral("claim form 1 list, \"SA\", first page"),
        [&] { return qint64(data.form1List(QStringLiteral("SA"), 0, kPage).rowCount()); });
}

void denial(benchmark::State &state, const char *kind, bool totals)
{
    followup::FollowupDb data(*g_conn);
    const QString k = QLatin1String(kind);
    run(
        state,
        QStringLiteral("denial %1, kind %2")
            .arg(totals ? QStringLiteral("totals") : QStringLiteral("list, first page"), k),
        [&] {
            return qint64(
                (totals ? data.deniedTotals(k) : data.deniedCandidates(k, 0, kPage)).rowCount());
        },
        totals ? Shape::Read : Shape::List);
}

void DenialUnpaid(benchmark::State &state) { denial(state, "1", false); }
void DenialUnderpaid(benchmark::State &state) { denial(state, "2", false); }
void DenialUnderpaidOneSum(benchmark::State &state) { denial(state, "0", false); }
void DenialUnpaidTotals(benchmark::State &state) { denial(state, "1", true); }

// The batch update with every unpaid candidate ticked; each run's denial is taken back after.
void DenialUnpaidSave(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    QStringList ids;
    const db::ResultSet listed =
        data.deniedCandidates(QStringLiteral("1"), 0, std::numeric_limits<int>::max());
    const int column = listed.columnIndex(QStringLiteral("Adm. #"));
    for (const auto &row : listed.rows())
        ids << row[column].toString();
    benchdb::Path p;
    p.name = QStringLiteral("denial saved on the %1 unpaid candidates").arg(ids.size());
    p.run = [&] {
        data.denyClaims(QStringLiteral("1"), ids, QStringLiteral("NO PAYMENT"),
                        QStringLiteral("CLERK"));
        return qint64(ids.size());
    };
    // Claim by claim, untimed, so that every run starts from the same candidates.
    p.tearDown = [&] {
        for (const QString &id : ids)
            g_conn->call(QStringLiteral("Benevant..Medic_UpdatePaymentDenied"),
                         {id, 0, QString(), QString()});
    };
    benchdb::compareWithRaw(state, g_conn->info(), p);
}

void NearlyElapsed(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    runPage(state, QStringLiteral("nearly elapsed, all types"),
            [&] { return data.nearlyElapsed(QString(), 0, kFirstPage); });
}

void search(benchmark::State &state, bool members, const QString &t, const char *mode)
{
    followup::FollowupDb data(*g_conn);
    const QString m = QLatin1String(mode);
    // A person found: the member's or the patient's record, by the number the list gives.
    const QString key = members ? QStringLiteral("MemberNumber") : QStringLiteral("HospNum");
    runPage(state,
            QStringLiteral("%1 search \"%2\" mode %3")
                .arg(members ? QStringLiteral("member") : QStringLiteral("patient"), t, m),
            [&] { return data.accountSearch(members, t, m, 0, kFirstPage); }, key, key,
            {members ? QStringLiteral("Benevant.tbMedMember")
                     : QStringLiteral("Patient_Data.tbMaster")});
}

void MemberSearchName(benchmark::State &state) { search(state, true, QStringLiteral("SA"), "1"); }
void PatientSearchName(benchmark::State &state) { search(state, false, QStringLiteral("SA"), "1"); }

void MemberSearchNumber(benchmark::State &state) { search(state, true, g_member.left(4), "3"); }

void PatientSearchNumber(benchmark::State &state) { search(state, false, g_hospNum.left(3), "3"); }

void MemberAccount(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    run(state, QStringLiteral("member account %1").arg(g_member),
        [&] { return qint64(data.account(true, g_member, QDate(2000, 1, 1)).rowCount()); });
}

void PatientAccount(benchmark::State &state)
{
    followup::FollowupDb data(*g_conn);
    run(state, QStringLiteral("patient account %1").arg(g_hospNum),
        [&] { return qint64(data.account(false, g_hospNum, QDate(2000, 1, 1)).rowCount()); });
}

// Claim form 1: the member number changed (its confinements elsewhere and here), the member
// and employer read on Enter, the hospital number changed (its confinements and
// consultations), the insurer member-type code typed.
void Form1MemberNumber(benchmark::State &state)
{
    followup::Form1Db data(*g_conn);
    run(
        state, QStringLiteral("claim form 1, member number %1").arg(g_member),
        [&] {
            return qint64(data.otherHospitals(g_member).rowCount() +
                          data.memberAccount(g_member).rowCount());
        },
        Shape::Read);
}

void Form1MemberEnter(benchmark::State &state)
{
    followup::Form1Db data(*g_conn);
    run(
        state, QStringLiteral("claim form 1, member %1 and employer").arg(g_member),
        [&] {
            const auto m = data.member(g_member);
            qint64 n = m ? 1 : 0;
            if (m && data.employer(m->employerNumber))
                ++n;
            return n;
        },
        Shape::Read);
}

void Form1HospitalNumber(benchmark::State &state)
{
    followup::Form1Db data(*g_conn);
    run(
        state, QStringLiteral("claim form 1, hospital number %1").arg(g_hospNum),
        [&] { return qint64(data.consultations(g_hospNum).rowCount()); }, Shape::Read);
}

void Form1MemberTypeCode(benchmark::State &state)
{
    followup::Form1Db data(*g_conn);
    run(
        state, QStringLiteral("claim form 1, member-type code %1").arg(g_vldaCode),
        [&] { return qint64(data.vldaDescription(g_vldaCode) ? 1 : 0); }, Shape::Read);
}

} // namespace

#define FOLLOWUP_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->UseManualTime()

FOLLOWUP_BENCH(TransmittedMonth);
FOLLOWUP_BENCH(UntransmittedMonth);
FOLLOWUP_BENCH(ReceivedDay);
FOLLOWUP_BENCH(ReceivedDaySave)->Iterations(2);
FOLLOWUP_BENCH(ReceivedYearSave)->Iterations(2);
FOLLOWUP_BENCH(CancellationListAll);
FOLLOWUP_BENCH(CancellationListNextPage);
FOLLOWUP_BENCH(CancellationListKeystroke);
FOLLOWUP_BENCH(DenialUnpaid)->Iterations(3);
FOLLOWUP_BENCH(DenialUnderpaid)->Iterations(3);
FOLLOWUP_BENCH(DenialUnderpaidOneSum)->Iterations(3);
FOLLOWUP_BENCH(DenialUnpaidTotals)->Iterations(3);
FOLLOWUP_BENCH(DenialUnpaidSave)->Iterations(3);
FOLLOWUP_BENCH(NearlyElapsed);
FOLLOWUP_BENCH(MemberSearchName);
FOLLOWUP_BENCH(PatientSearchName);
FOLLOWUP_BENCH(MemberSearchNumber);
FOLLOWUP_BENCH(PatientSearchNumber);
FOLLOWUP_BENCH(MemberAccount);
FOLLOWUP_BENCH(PatientAccount);
FOLLOWUP_BENCH(Form1MemberNumber);
FOLLOWUP_BENCH(Form1MemberEnter);
FOLLOWUP_BENCH(Form1HospitalNumber);
FOLLOWUP_BENCH(Form1MemberTypeCode);

int main(int argc, char **argv)
{
    return benchdb::runWindowBenchmarks(argc, argv, g_conn, [] {
        prepare();
        return true;
    });
}
