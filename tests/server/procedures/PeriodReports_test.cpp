#include "ProcedureRows.h"
#include "support/TestDb.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/StatementLog.h"

#include <map>

namespace {

// The demo hospital with December 2026's discharges moved to its edges: the first claim
// leaves on the month's last second, the second on the next month's first, the third on the
// month's first, and the third's fees carry a centavo.
class PeriodReports : public DbTest
{
protected:
    void SetUpDb() override
    {
        const db::ResultSet ids = conn().query(
            QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE DischargeDate IS NOT "
                           "NULL ORDER BY IDNum"));
        ASSERT_GE(ids.rowCount(), 3);
        const QDateTime at[] = {QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)),
                                QDateTime(QDate(2027, 1, 1), QTime(0, 0)),
                                QDateTime(QDate(2026, 12, 1), QTime(0, 0))};
        for (int i = 0; i < 3; ++i) {
            m_edge << ids.at(i, 0).toString();
            conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET DischargeDate = ?, "
                                          "AdmissionDate = ? WHERE IDNum = ?"),
                           {at[i], at[i].addDays(-3), m_edge[i]});
        }
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedDoctors SET BenevantPF = "
                                      "COALESCE(BenevantPF, 0) + 0.01 WHERE IDNum = ?"),
                       {m_edge[2]});
    }

    db::ResultSet rows(const char *procedure, const QVariantList &args)
    {
        return conn().callQuery(QLatin1String(procedure), args);
    }

    // The same rows read through the procedure's cursor, as a report reads them.
    db::ResultSet streamed(const char *procedure, const QVariantList &args)
    {
        return procrows::streamed(conn(), procedure, args);
    }

    static QStringList texts(const db::ResultSet &rs)
    {
        return procrows::texts(rs, procrows::Headings::Yes);
    }

    QStringList m_edge;
};

} // namespace

// Every period report reads through its cursor the rows it gives whole; an empty period
// gives no row and the same columns.
TEST_F(PeriodReports, period_reports_stream_the_rows_they_give_whole)
{
    const QString from = QStringLiteral("01/01/2000"), to = QStringLiteral("12/31/2035");
    const QString none = QStringLiteral("01/01/1990");
    // clang-format off
    const struct { const char *procedure; QVariantList args, empty; } cases[] = {
        {"Benevant..MedicRep_ClaimsRegisterSummary", {QStringLiteral("01/2000"), QStringLiteral("12/2035"), QString()},
                                                     {QStringLiteral("01/1990"), QStringLiteral("01/1990"), QString()}},
        {"Benevant..MedicRep_MonthlyStatistic", {from, to}, {none, none}},
        {"Benevant..MedicRep_ClaimsClassification", {from, to}, {none, none}},
        {"Benevant..MedicRep_PaymentSummary", {from, to, QStringLiteral("HOSPITAL")}, {none, none, QStringLiteral("HOSPITAL")}},
        {"Benevant..MedicRep_PaymentSummary", {from, to, QStringLiteral("DOCTORS")}, {none, none, QStringLiteral("DOCTORS")}},
        {"Benevant..MedicRep_PaymentSummary", {from, to, QStringLiteral("ALL")}, {none, none, QStringLiteral("ALL")}},
        {"Benevant..MedicRep_TransmittalReprint", {from, to, QString(), QString()}, {none, none, QString(), QString()}},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure + (QStringLiteral(" ") + c.args.last().toString()).toStdString());
        const db::ResultSet whole = rows(c.procedure, c.args);
        EXPECT_EQ(texts(streamed(c.procedure, c.args)), texts(whole));
        const db::ResultSet empty = rows(c.procedure, c.empty);
        EXPECT_EQ(empty.rowCount(), 0);
        EXPECT_EQ(empty.columns(), whole.columns());
        EXPECT_EQ(streamed(c.procedure, c.empty).rowCount(), 0);
    }
}

// The monthly statistic is the classification's claims counted and summed by month of
// discharge and member type; a claim on the month's last second is the month's, one on the
// next month's first is not.
TEST_F(PeriodReports, monthly_statistic_sums_the_classified_claims_by_month_and_type)
{
    for (const auto &[from, to] :
         {std::pair{QStringLiteral("12/01/2026"), QStringLiteral("12/31/2026")},
          std::pair{QStringLiteral("01/01/2000"), QStringLiteral("12/31/2035")}}) {
        SCOPED_TRACE(from.toStdString());
        const db::ResultSet claims = rows("Benevant..MedicRep_ClaimsClassification", {from, to});
        const db::ResultSet stat = rows("Benevant..MedicRep_MonthlyStatistic", {from, to});
        struct Line
        {
            int claims = 0, in = 0;
            db::Money hospital, doctors;
        };
        std::map<std::pair<QString, int>, Line> want;
        QStringList ids;
        for (const auto &row : claims.rows()) {
            const auto day = db::date::fromVariant(row[6]);
            ASSERT_TRUE(day);
            Line &l = want[{day->date().toString(QStringLiteral("yyyy-MM")), row[0].toInt()}];
            ++l.claims;
            l.in += row[5].toString() == QLatin1String("IN-PATIENT");
            l.hospital += db::Money::fromVariant(row[7]);
            l.doctors += db::Money::fromVariant(row[8]);
            ids << row[3].toString();
        }
        EXPECT_TRUE(ids.contains(m_edge[0]));
        EXPECT_TRUE(ids.contains(m_edge[2]));
        EXPECT_EQ(ids.contains(m_edge[1]), from.startsWith(QLatin1String("01/01/2000")));
        ASSERT_EQ(stat.rowCount(), int(want.size()));
        int i = 0;
        for (const auto &[key, l] : want) {
            SCOPED_TRACE(key.first.toStdString());
            EXPECT_EQ(stat.at(i, 0).toString(), key.first);
            EXPECT_EQ(stat.at(i, 2).toInt(), key.second);
            EXPECT_EQ(stat.at(i, 4).toInt(), l.claims);
            EXPECT_EQ(stat.at(i, 5).toInt(), l.in);
            EXPECT_EQ(stat.at(i, 6).toInt(), l.claims - l.in);
            EXPECT_EQ(db::Money::fromVariant(stat.at(i, 8)), l.hospital);
            EXPECT_EQ(db::Money::fromVariant(stat.at(i, 9)), l.doctors);
            ++i;
        }
    }
    // The three edge claims stayed three days each.
    const db::ResultSet dec = rows("Benevant..MedicRep_MonthlyStatistic",
                                   {QStringLiteral("12/01/2026"), QStringLiteral("12/31/2026")});
    qint64 days = 0;
    for (const auto &row : dec.rows())
        days += row[7].toLongLong();
    const db::ResultSet others = conn().query(
        QStringLiteral("SELECT IDNum, AdmissionDate, DischargeDate FROM Benevant.tbMedPatient "
                       "WHERE DischargeDate >= ? AND DischargeDate < ?"),
        {QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDateTime(QDate(2027, 1, 1), QTime(0, 0))});
    qint64 want = 0;
    for (const auto &row : others.rows()) {
        const auto a = db::date::fromVariant(row[1]), d = db::date::fromVariant(row[2]);
        want += a && d ? std::max<qint64>(1, a->date().daysTo(d->date())) : 0;
    }
    EXPECT_GE(want, 6);
    EXPECT_EQ(days, want);
}

// The register's months count the claims discharged in them, and what is owed is what is
// claimed less what was paid, to the centavo.
TEST_F(PeriodReports, claims_register_summary_counts_each_month_of_discharge)
{
    const db::ResultSet months =
        rows("Benevant..MedicRep_ClaimsRegisterSummary",
             {QStringLiteral("12/2026"), QStringLiteral("01/2027"), QString()});
    ASSERT_EQ(months.rowCount(), 2);
    const QDate starts[] = {QDate(2026, 12, 1), QDate(2027, 1, 1)};
    const QString periods[][2] = {{QStringLiteral("12/01/2026"), QStringLiteral("12/31/2026")},
                                  {QStringLiteral("01/01/2027"), QStringLiteral("01/31/2027")}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(db::date::fromVariant(months.at(i, 0))->date(), starts[i]);
        EXPECT_EQ(months.at(i, 1).toString(),
                  QLocale::c().toString(starts[i], QStringLiteral("MMMM yyyy")));
        EXPECT_EQ(months.at(i, 2).toInt(), rows("Benevant..MedicRep_TrackingNumberList",
                                                {periods[i][0], periods[i][1], QString()})
                                               .rowCount());
        EXPECT_EQ(db::Money::fromVariant(months.at(i, 5)),
                  db::Money::fromVariant(months.at(i, 3)) -
                      db::Money::fromVariant(months.at(i, 4)));
    }
    EXPECT_GE(months.at(1, 2).toInt(), 1);
}

// The logbook's work rows are the period's discharges numbered in discharge order, written by
// the same statements for one claim as for every claim.
TEST_F(PeriodReports, logbook_writes_its_rows_in_a_fixed_number_of_statements)
{
    const QString user = QStringLiteral("LOGTEST");
    const auto run = [&](const QString &from, const QString &to) {
        db::StatementCapture capture;
        conn().call(QStringLiteral("Benevant..MedicRep_LogBook"), {from, to, user});
        return capture.statements().size();
    };
    const size_t one = run(QStringLiteral("01/01/2027"), QStringLiteral("01/01/2027"));
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT IDNum, SeqNo FROM Benevant.tbMedRepLogBook "
                                        "WHERE UserID = ?"),
                         {user})
                  .rowCount(),
              1);
    const size_t every = run(QStringLiteral("01/01/2000"), QStringLiteral("12/31/2035"));
    EXPECT_EQ(every, one);
    const db::ResultSet written = conn().query(
        QStringLiteral("SELECT l.SeqNo, l.IDNum, l.DischargeDate FROM Benevant.tbMedRepLogBook l "
                       "WHERE l.UserID = ? ORDER BY l.SeqNo"),
        {user});
    const db::ResultSet want = conn().query(
        QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE DischargeDate IS NOT NULL "
                       "ORDER BY DischargeDate, IDNum"));
    ASSERT_GE(want.rowCount(), 3);
    ASSERT_EQ(written.rowCount(), want.rowCount());
    for (int i = 0; i < written.rowCount(); ++i) {
        EXPECT_EQ(written.at(i, 0).toInt(), i + 1);
        EXPECT_EQ(written.at(i, 1).toString(), want.at(i, 0).toString());
    }
}
