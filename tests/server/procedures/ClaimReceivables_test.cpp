#include "ProcedureRows.h"
#include "support/TestDb.h"

#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include <functional>

namespace {

// The demo hospital with claims whose balance sits at the edge of a centavo: one still owed a
// centavo, one settled by payments whose sum carries binary dust, one over paid by a centavo;
// then payments of four decimals around half a centavo (the money type's precision, which the
// embedded database keeps and the server rounds as it stores).
class ClaimReceivables : public DbTest
{
protected:
    void SetUpDb() override
    {
        const db::ResultSet ledger = rows("Benevant..MedicRep_ClaimReceivables",
                                          {kFrom, kTo, QString(), QStringLiteral("LEDGER")});
        // Each claim's payments as ten-thousandths of a peso off the claim (the first) and
        // further payments.
        // clang-format off
        const QVector<QVector<qint64>> edges = {
            {-100},         // owed 0.01
            {-3000, 1000, 2000}, // settled through 0.1 + 0.2
            {100},          // over paid 0.01
            {-50},          // half a centavo short: rounds to the claim, settled
            {-51},          // just past it: owed 0.01
            {50},           // half a centavo over: over paid 0.01
            {-75, 25},      // two parts of a centavo that meet at half a centavo once summed
        };
        // clang-format on
        ASSERT_GE(ledger.rowCount(), edges.size());
        const int claimAt = ledger.columnIndex(QStringLiteral("TotalClaim"));
        for (int i = 0; i < edges.size(); ++i) {
            const QString id = ledger.at(i, 0).toString();
            const db::Money claim = db::Money::fromVariant(ledger.at(i, claimAt));
            conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                           {id});
            for (int order = 1; order <= edges[i].size(); ++order) {
                const db::Money part = db::Money::fromUnits(edges[i][order - 1]);
                conn().execute(
                    QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, "
                                   "Tax, DatePaid, PaymentOrder) VALUES (?, ?, ?, 0, ?, ?)"),
                    {id, QStringLiteral("OR-EDGE-%1").arg(order),
                     QVariant::fromValue(order == 1 ? claim + part : part),
                     QDateTime(QDate(2026, 12, 1), QTime(9, 0)), order});
            }
            (i < 3 ? m_edge : m_tie) << id;
        }
    }

    db::ResultSet rows(const char *procedure, const QVariantList &args)
    {
        return conn().callQuery(QLatin1String(procedure), args);
    }

    // Every value of every row as text, amounts in their decimal form.
    static QStringList texts(const db::ResultSet &rs) { return procrows::texts(rs); }

    // The same rows read through the procedure's cursor, as a report reads them.
    db::ResultSet streamed(const char *procedure, const QVariantList &args)
    {
        return procrows::streamed(conn(), procedure, args);
    }

    inline static const QString kFrom = QStringLiteral("01/01/2000");
    inline static const QString kTo = QStringLiteral("12/31/2035");
    QStringList m_edge;
    // Half a centavo short, just past it, half a centavo over, parts meeting at half a centavo.
    QStringList m_tie;
};

} // namespace

// The kinds that keep only what is owed (or over paid) give the rows of their unfiltered kind
// whose balance, in centavos, says so: the statement leaves the others out exactly as the
// balance rounds, and the rows read through the cursor are the same rows.
TEST_F(ClaimReceivables, owed_kinds_are_their_whole_lists_filtered_by_the_rounded_balance)
{
    const auto owed = [](const db::Money &b) { return b > db::Money(); };
    const QString year = QStringLiteral("2026");
    // clang-format off
    const struct {
        const char *what; const char *procedure; QVariantList args;
        const char *wholeProcedure; QVariantList wholeArgs;
        std::function<bool(const db::Money &)> keep;
    } cases[] = {
        {"aging", "Benevant..MedicRep_ClaimReceivables", {kFrom, kTo, QString(), QStringLiteral("AGING")},
         "Benevant..MedicRep_ClaimReceivables", {kFrom, kTo, QString(), QStringLiteral("LEDGER")}, owed},
        {"receivable", "Benevant..MedicRep_ClaimReceivables", {kFrom, kTo, QString(), QStringLiteral("receivable")},
         "Benevant..MedicRep_ClaimReceivables", {kFrom, kTo, QString(), QStringLiteral("LEDGER")}, owed},
        {"aging of one member type", "Benevant..MedicRep_ClaimReceivables", {kFrom, kTo, QStringLiteral("1"), QStringLiteral("AGING")},
         "Benevant..MedicRep_ClaimReceivables", {kFrom, kTo, QStringLiteral("1"), QStringLiteral("LEDGER")}, owed},
        {"year of discharges", "Benevant..MedicRep_ClaimReceivablesByYear", {year, QString(), QStringLiteral("YEAR")},
         "Benevant..MedicRep_ClaimReceivablesByYear", {year, QString(), QStringLiteral("DISCHARGED")}, owed},
        {"year of transmittals", "Benevant..MedicRep_ClaimReceivablesByYear", {year, QString(), QStringLiteral("TRANSYEAR")},
         "Benevant..MedicRep_ClaimReceivablesByYear", {year, QString(), QStringLiteral("LEDGER")}, owed},
    };
    // clang-format on
    bool edgesSeen = false;
    int tiesSeen = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const db::ResultSet got = rows(c.procedure, c.args);
        const db::ResultSet whole = rows(c.wholeProcedure, c.wholeArgs);
        ASSERT_EQ(got.columns(), whole.columns());
        const int balanceAt = whole.columnIndex(QStringLiteral("Balance"));
        QVector<QVector<QVariant>> kept;
        QStringList keptIds;
        for (const auto &row : whole.rows())
            if (c.keep(db::Money::fromVariant(row[balanceAt]))) {
                kept << row;
                keptIds << row[0].toString();
            }
        EXPECT_GT(kept.size(), 0);
        EXPECT_LT(kept.size(), whole.rowCount());
        EXPECT_EQ(texts(got), texts(db::ResultSet(whole.columns(), kept)));
        EXPECT_EQ(texts(streamed(c.procedure, c.args)), texts(got));
        if (whole.rowCount() > 0 && whole.at(0, 0).toString() == m_edge[0]) {
            edgesSeen = true;
            EXPECT_TRUE(keptIds.contains(m_edge[0]));
            EXPECT_FALSE(keptIds.contains(m_edge[1]));
            EXPECT_FALSE(keptIds.contains(m_edge[2]));
        }
        // Half a centavo short is settled, a little more is owed, half a centavo over is not.
        const bool tieOwed[] = {false, true, false};
        for (int t = 0; t < 3; ++t)
            for (const auto &row : whole.rows())
                if (row[0].toString() == m_tie[t]) {
                    ++tiesSeen;
                    EXPECT_EQ(keptIds.contains(m_tie[t]), tieOwed[t]) << t;
                }
    }
    EXPECT_TRUE(edgesSeen);
    EXPECT_GE(tiesSeen, 3);

    // The aging by transmittal year of the other viewer takes a year or a period.
    EXPECT_EQ(
        texts(rows("Benevant..MedicRep_AgingByTransYear", {year, QString(), QString(), QString()})),
        texts(rows("Benevant..MedicRep_ClaimReceivablesByYear",
                   {year, QString(), QStringLiteral("TRANSYEAR")})));
    EXPECT_EQ(
        texts(streamed("Benevant..MedicRep_AgingByTransYear", {QString(), kFrom, kTo, QString()})),
        texts(rows("Benevant..MedicRep_ClaimReceivables",
                   {kFrom, kTo, QString(), QStringLiteral("TRANSYEAR")})));

    // The company's over paid list keeps the centavo over paid (and half a centavo over), not
    // the owed or settled claims.
    const db::ResultSet over =
        rows("Benevant..MedicRep_AccountReceivables",
             {kFrom, kTo, QString(), QString(), QStringLiteral("REFUNDABLE")});
    QStringList overIds;
    for (const auto &row : over.rows())
        overIds << row[0].toString();
    // ... and is the period's discharges not refunded yet whose rounded balance is below zero.
    const db::ResultSet refundedRows = conn().query(QStringLiteral(
        "SELECT IDNum FROM Benevant.tbMedPatient WHERE COALESCE(isRefunded, 0) = 1"));
    QSet<QString> refunded;
    for (const auto &row : refundedRows.rows())
        refunded << row[0].toString();
    const db::ResultSet discharged = rows("Benevant..MedicRep_ClaimReceivables",
                                          {kFrom, kTo, QString(), QStringLiteral("DISCHARGED")});
    const int dischargedBalanceAt = discharged.columnIndex(QStringLiteral("Balance"));
    QVector<QVector<QVariant>> overKept;
    for (const auto &row : discharged.rows())
        if (db::Money::fromVariant(row[dischargedBalanceAt]) < db::Money() &&
            !refunded.contains(row[0].toString()))
            overKept << row;
    EXPECT_EQ(texts(over), texts(db::ResultSet(discharged.columns(), overKept)));
    EXPECT_TRUE(overIds.contains(m_edge[2]));
    EXPECT_FALSE(overIds.contains(m_edge[0]));
    EXPECT_FALSE(overIds.contains(m_edge[1]));
    EXPECT_TRUE(overIds.contains(m_tie[2]));
    EXPECT_FALSE(overIds.contains(m_tie[0]));
    EXPECT_FALSE(overIds.contains(m_tie[1]));
    EXPECT_EQ(texts(streamed("Benevant..MedicRep_AccountReceivables",
                             {kFrom, kTo, QString(), QString(), QStringLiteral("REFUNDABLE")})),
              texts(over));
}

// The payment status lists of every report type are the list of every claim (type 0) with
// only the status, and for the individual and company types the member, the type keeps.
TEST_F(ClaimReceivables, payment_status_types_are_the_whole_list_by_status_and_member)
{
    const char *procedure = "Benevant..MedicRep_PaymentStatusList";
    const db::ResultSet every =
        rows(procedure, {kFrom, kTo, QStringLiteral("0"), QStringLiteral("0"), QString()});
    QHash<QString, bool> company;
    const db::ResultSet employers = conn().query(
        QStringLiteral("SELECT IDNum, COALESCE(EmployerNum, '') AS E FROM Benevant.tbMedPatient"));
    for (const auto &row : employers.rows())
        company.insert(row[0].toString(), !row[1].toString().trimmed().isEmpty());
    // clang-format off
    const char *const statusOf[] = {"", "UNPAID", "UNDERPAID", "FULLYPAID", "OVERPAID",
        "UNDERPAID", "OVERPAID", "FULLYPAID", "UNDERPAID", "OVERPAID", "FULLYPAID",
        "UNDERPAID", "OVERPAID", "FULLYPAID"};
    // clang-format on
    QSet<QString> statusesSeen;
    for (int type = 1; type <= 13; ++type) {
        SCOPED_TRACE(type);
        const QVariantList args{kFrom, kTo, QStringLiteral(" %1").arg(type), QStringLiteral("0"),
                                QString()};
        QVector<QVector<QVariant>> kept;
        for (const auto &row : every.rows()) {
            const QString id = row[1].toString();
            if (row[0].toString() != QLatin1String(statusOf[type]))
                continue;
            if ((type >= 8 && type <= 10 && company.value(id)) ||
                (type >= 11 && !company.value(id)))
                continue;
            kept << row;
        }
        const db::ResultSet got = rows(procedure, args);
        EXPECT_EQ(texts(got), texts(db::ResultSet(every.columns(), kept)));
        EXPECT_EQ(texts(streamed(procedure, args)), texts(got));
        for (const auto &row : got.rows())
            statusesSeen << row[0].toString();
    }
    EXPECT_EQ(statusesSeen.size(), 4);
    QStringList edgeStatus;
    for (const QString &id : m_edge)
        for (const auto &row : every.rows())
            if (row[1].toString() == id)
                edgeStatus << row[0].toString();
    EXPECT_EQ(edgeStatus, (QStringList{QStringLiteral("UNDERPAID"), QStringLiteral("FULLYPAID"),
                                       QStringLiteral("OVERPAID")}));
}

// A list's patient types keep the rows of its list of every patient whose admission numbers
// say that kind: "B" an out-patient visit, "D" a direct filer, in-patients neither.
TEST_F(ClaimReceivables, patient_types_keep_the_claims_their_admission_numbers_say)
{
    auto kindOf = [](const QString &id) {
        return id.endsWith(QLatin1Char('B')) ? 2 : id.endsWith(QLatin1Char('D')) ? 3 : 1;
    };
    const QString none;
    // clang-format off
    const struct
    {
        const char *what, *procedure;
        std::function<QVariantList(int)> args; // of a patient type, 0 every patient
    } cases[] = {
        {"payment status", "Benevant..MedicRep_PaymentStatusList",
         [&](int k) { return QVariantList{kFrom, kTo, QStringLiteral("0"), QString::number(k), none}; }},
        {"possible benefit of member type 1", "Benevant..MedicRep_PossibleBenefit",
         [&](int k) { return QVariantList{kFrom, kTo, QStringLiteral("1"), QString::number(k)}; }},
        // 4 to 7: every member type, the member type not read.
        {"possible benefit of every type", "Benevant..MedicRep_PossibleBenefit",
         [&](int k) { return QVariantList{kFrom, kTo, none, QString::number(4 + k)}; }},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const db::ResultSet every = rows(c.procedure, c.args(0));
        const int idAt = every.columnIndex(QStringLiteral("IDNum"));
        for (int kind = 1; kind <= 3; ++kind) {
            SCOPED_TRACE(kind);
            QVector<QVector<QVariant>> kept;
            for (const auto &row : every.rows())
                if (kindOf(row[idAt].toString()) == kind)
                    kept << row;
            EXPECT_FALSE(kept.isEmpty());
            EXPECT_EQ(texts(rows(c.procedure, c.args(kind))),
                      texts(db::ResultSet(every.columns(), kept)));
        }
    }
}

// The register of a receipt's over-paid (or still owed) claims judges each claim by its
// balance in centavos, as the receivables lists do: the first payment of every edge claim is
// on one receipt.
TEST_F(ClaimReceivables, a_receipts_over_and_under_paid_claims_are_judged_in_centavos)
{
    const auto idsOf = [&](const char *kind) {
        const db::ResultSet rs = rows("Benevant..MedicRep_PaymentRegister",
                                      {QStringLiteral("OR-EDGE-1"), QString(), QString(), QString(),
                                       QString::fromLatin1(kind)});
        QSet<QString> ids;
        for (const auto &row : rs.rows())
            ids << row[2].toString();
        return ids;
    };
    const QSet<QString> over = idsOf("REFUNDABLE");
    const QSet<QString> under = idsOf("UNDERPAID");
    // Settled through 0.1 + 0.2, and half a centavo short: in neither.
    for (const QString &id : {m_edge[1], m_tie[0]}) {
        EXPECT_FALSE(over.contains(id)) << id.toStdString();
        EXPECT_FALSE(under.contains(id)) << id.toStdString();
    }
    EXPECT_TRUE(over.contains(m_edge[2]));
    EXPECT_TRUE(over.contains(m_tie[2]));
    EXPECT_TRUE(under.contains(m_edge[0]));
    EXPECT_TRUE(under.contains(m_tie[1]));
    EXPECT_FALSE(over.intersects(under));
}
