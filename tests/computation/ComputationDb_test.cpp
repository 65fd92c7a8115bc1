// The computation's server procedures and the data class that reads them, on both backends.

#include "computation/ComputationDb.h"

#include "support/TestDb.h"

using computation::ComputationDb;
using db::Money;

namespace {

Money m(const char *t) { return *Money::parse(QString::fromLatin1(t)); }

class CaseRateProcedures : public DbTest
{
protected:
    Money hospitalShare(const QString &proc, const QVariantList &args)
    {
        const db::ResultSet rs = conn().callQuery(proc, args);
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
        ASSERT_TRUE(p.has_value());
        const Money loaded = computation::firstCaseRateShares(*p, 2).hospital;
        EXPECT_EQ(
            hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New"), {code, 2}),
            loaded);
        EXPECT_EQ(data.caseRateAmount(0, code, QString(), 2, 1), loaded);
    }
    EXPECT_EQ(hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New"),
                            {QStringLiteral("1"), 1}),
              Money::fromUnits(-1));
    // The second case rate alone, by its percentage: 70 % of 28,000.00, twice.
    EXPECT_EQ(hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New_SecondCase"),
                            {QStringLiteral("1"), QStringLiteral("I63.9"), 1, 2}),
              m("39200"));
    const auto second = data.caseRateByCode(QStringLiteral("I63.9"));
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(computation::secondCaseRateShares(*second, 2).hospital, m("39200"));
    // Both together.
    EXPECT_EQ(hospitalShare(QStringLiteral("Benevant..Medic_CaseRateComputation_New_SecondCase"),
                            {QStringLiteral("N39.0"), QStringLiteral("I63.9"), 1, 1}),
              m("5600") + m("19600"));
}

TEST_F(CaseRateProcedures, searches_bind_the_typed_text_and_match_from_its_start)
{
    ComputationDb data(conn());
    auto names = [](const QVector<computation::CaseRateRow> &rows) {
        QStringList out;
        for (const auto &r : rows)
            out << r.name;
        return out;
    };
    for (const bool newSearching : {true, false}) {
        SCOPED_TRACE(newSearching);
        EXPECT_EQ(
            names(data.searchCaseRates(QStringLiteral("urin"), computation::SearchType::Description,
                                       false, newSearching)),
            QStringList({QStringLiteral("Urinary Tract Infection")}));
        EXPECT_TRUE(data.searchCaseRates(QStringLiteral("O'Brien%"),
                                         computation::SearchType::Description, false, newSearching)
                        .isEmpty());
        EXPECT_TRUE(data.searchCaseRates(QStringLiteral("%"), computation::SearchType::Description,
                                         false, newSearching)
                        .isEmpty());
        const auto icd = data.searchCaseRates(
            QStringLiteral("a0"), computation::SearchType::IcdCode, false, newSearching);
        ASSERT_EQ(icd.size(), 2);
        EXPECT_EQ(icd[0].code, QStringLiteral("A09"));
        EXPECT_EQ(icd[1].code, QStringLiteral("A09.9"));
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
    EXPECT_EQ(amount.money(QStringLiteral("Amount")), m("13500")); // the demo PCF is 150.00
    EXPECT_TRUE(conn().callQuery(QStringLiteral("Medic_GetNewRVUPts"), {QString()}).isEmpty());
    EXPECT_TRUE(
        conn().callQuery(QStringLiteral("Medic_GetNewRVUPts"), {QStringLiteral("abc")}).isEmpty());

    ComputationDb data(conn());
    EXPECT_FALSE(
        data.daysDiffer(QStringLiteral("no such patient"), QStringLiteral("0")).has_value());
    EXPECT_EQ(
        data.otherConfinementCount(QStringLiteral("no such patient"), QStringLiteral("0"), QDate()),
        0);
}

TEST_F(CaseRateProcedures, the_distribution_check_reads_the_first_item_in_position_order)
{
    ComputationDb data(conn());
    const QString id = QStringLiteral("TEST-DIST");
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
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, Position, isCompensable, "
            "isDistribute) VALUES (?, 'M0', '2', 1, 0)"),
        {id});
    EXPECT_TRUE(data.isDistributed(id));
    conn().execute(QStringLiteral(
        "UPDATE Benevant.Medic_Compensable SET isDistribute = NULL WHERE ItemID = 'M1'"));
    EXPECT_FALSE(data.isDistributed(id));
}
