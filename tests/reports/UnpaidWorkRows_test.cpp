// The unpaid-claims fills of the receivables reports and their clean-up, on a few claims of
// their own: which claims each fill keeps, what a row holds, and that each user's rows stay
// his own.
#include "support/Amounts.h"
#include "support/TestDb.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

const QString kGetUnPaid = QStringLiteral("Benevant..MedicRep_GetUnPaid");
const QString kGetUnPaidAll = QStringLiteral("Benevant..MedicRep_GetUnPaidAll");
const QString kGetUnPaidUpdated = QStringLiteral("Benevant..MedicRep_GetUnPaidUpdated");
const QString kDelete = QStringLiteral("Benevant..MedicRep_DeleteUnderPaid");

class UnpaidWorkRows : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    struct Claim
    {
        const char *id;
        int memberType;
        QDate discharged;
        const char *transmittal;
        int denied;
        const char *billed; // the insurer's share on the bill
        QDate paidOn;       // a payment of 100 on that day (null: none)
    };

    void SetUpDb() override
    {
        const QDate inPeriod(2026, 3, 10);
        // clang-format off
        const Claim claims[] = {
            {"200001", 1, inPeriod, "T2603", 0, "1500.25", {}},                  // unpaid
            {"200002", 2, inPeriod, "T2603", 0, "800", {}},                      // unpaid, another type
            {"200003", 1, inPeriod, "T2603", 0, "900", QDate(2026, 4, 2)},       // paid after the period
            {"200004", 1, inPeriod, "T2603", 0, "900", QDate(2026, 3, 20)},      // paid in the period
            {"200005", 1, inPeriod, "T2603", 1, "900", {}},                      // denied
            {"200006", 1, inPeriod, "", 0, "900", {}},                           // never transmitted
            {"200007", 1, QDate(2026, 4, 1), "T2604", 0, "900", {}},             // discharged after
            {"200008", 1, QDate(2026, 3, 1), "T2603", 0, "0", {}},               // nothing claimed
            {"200009", 1, QDate(2026, 3, 31), "T2603", 0, "300", {}},            // the period's last day
        };
        // clang-format on
        for (const Claim &c : claims) {
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, "
                               "FirstName, MiddleName, "
                               "MemberType, MemberNumber, AdmissionDate, DischargeDate, "
                               "TransmittalNum, TransDate, "
                               "PaymentDenied) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {QString::fromLatin1(c.id), QStringLiteral("H") + QString::fromLatin1(c.id),
                 QStringLiteral(" DELA CRUZ"), QStringLiteral("ANA "), QStringLiteral("REYES"),
                 c.memberType, QStringLiteral("M") + QString::fromLatin1(c.id),
                 QDateTime(c.discharged.addDays(-4), QTime(8, 30)),
                 QDateTime(c.discharged, QTime(23, 15)), QString::fromLatin1(c.transmittal),
                 *c.transmittal ? QVariant(QDateTime(QDate(2026, 4, 5), QTime(0, 0))) : QVariant(),
                 c.denied});
            if (exact(c.billed) > db::Money())
                conn().execute(
                    QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) "
                                   "VALUES (?, 'SS', ?)"),
                    {QString::fromLatin1(c.id), exact(c.billed).toVariant()});
            if (c.paidOn.isValid())
                conn().execute(
                    QStringLiteral(
                        "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount, Tax, "
                        "DatePaid, PaymentOrder) VALUES (?, 'OR1', 100, 0, ?, 1)"),
                    {QString::fromLatin1(c.id), QDateTime(c.paidOn, QTime(9, 0))});
        }
    }

    QVariantList args(const char *memberType, const char *employee) const
    {
        return {QStringLiteral("03/01/2026"), QStringLiteral("03/31/2026"),
                QString::fromLatin1(memberType), QString::fromLatin1(employee)};
    }

    QStringList rowsOf(const char *employee)
    {
        QStringList ids;
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT IDnum FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ? ORDER BY IDnum"),
            {QString::fromLatin1(employee)});
        for (const auto &row : rs.rows())
            ids << row[0].toString();
        return ids;
    }
};

TEST_F(UnpaidWorkRows, each_fill_keeps_the_unpaid_transmitted_claims_of_its_period)
{
    struct Case
    {
        const QString &procedure;
        const char *memberType;
        QStringList expected;
    };
    // clang-format off
    const Case cases[] = {
        // As the receivable stood at the period's end: a later payment does not count yet.
        {kGetUnPaid, "1", {"200001", "200003", "200009"}},
        {kGetUnPaid, " 2 ", {"200002"}},
        {kGetUnPaid, "3", {}},
        // Every member type, whatever code the disabled list still shows.
        {kGetUnPaidAll, "3", {"200001", "200002", "200003", "200009"}},
        // Updated: every payment recorded so far counts.
        {kGetUnPaidUpdated, "1", {"200001", "200009"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.procedure.toStdString() + " " + c.memberType);
        const db::ProcResult r = conn().call(c.procedure, args(c.memberType, "E100"));
        EXPECT_EQ(rowsOf("E100"), c.expected);
        EXPECT_EQ(r.affected, c.expected.size());
    }
}

TEST_F(UnpaidWorkRows, a_row_holds_the_claim_as_the_unpaid_reports_show_it)
{
    conn().call(kGetUnPaid, args("1", "E100"));
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT PatientName, HospitalClaim, Payments, Balance, Confinement, "
                       "MemberNumber, MemberType, "
                       "DischargeDate, TransmittalNum, TransDate FROM Benevant.Medic_Underpaid "
                       "WHERE EmployeeCode = 'E100' AND IDnum = '200001'"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("PatientName")), QStringLiteral("DELA CRUZ, ANA REYES"));
    EXPECT_EQ(rs.money(QStringLiteral("HospitalClaim")), exact("1500.25"));
    EXPECT_TRUE(rs.money(QStringLiteral("Payments")).isZero());
    EXPECT_EQ(rs.money(QStringLiteral("Balance")), exact("1500.25"));
    EXPECT_EQ(rs.text(QStringLiteral("Confinement")), QStringLiteral("03/06/2026-03/10/2026"));
    EXPECT_EQ(rs.text(QStringLiteral("MemberNumber")), QStringLiteral("M200001"));
    EXPECT_EQ(rs.integer(QStringLiteral("MemberType")), 1);
    EXPECT_EQ(rs.text(QStringLiteral("TransmittalNum")), QStringLiteral("T2603"));
    EXPECT_EQ(rs.date(QStringLiteral("TransDate")), QDate(2026, 4, 5));
    EXPECT_EQ(rs.date(QStringLiteral("DischargeDate")), QDate(2026, 3, 10));
}

// Two clerks at once: each fill and the clean-up touch their caller's rows only, and a refill
// replaces the caller's earlier rows, also those another list or a failed run left.
TEST_F(UnpaidWorkRows, two_users_a_refill_and_a_clean_up)
{
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName) "
                       "VALUES ('E100', '999999', 'LEFT BY AN EARLIER RUN')"));
    conn().call(kGetUnPaid, args("2", "E100"));
    conn().call(kGetUnPaidAll, args("1", "E200"));
    EXPECT_EQ(rowsOf("E100"), QStringList{"200002"});
    EXPECT_EQ(rowsOf("E200"), (QStringList{"200001", "200002", "200003", "200009"}));

    conn().call(kGetUnPaidUpdated, args("1", "E200"));
    EXPECT_EQ(rowsOf("E200"), (QStringList{"200001", "200009"}));
    EXPECT_EQ(rowsOf("E100"), QStringList{"200002"});

    const db::ProcResult removed = conn().call(kDelete, {QStringLiteral(" E200 ")});
    EXPECT_EQ(removed.affected, 2);
    EXPECT_TRUE(rowsOf("E200").isEmpty());
    EXPECT_EQ(rowsOf("E100"), QStringList{"200002"});
    // Clearing again finds nothing and fails nothing.
    EXPECT_EQ(conn().call(kDelete, {QStringLiteral("E200")}).affected, 0);
}

// A fill that cannot run leaves the caller's rows as they were.
TEST_F(UnpaidWorkRows, a_fill_with_a_bad_argument_fails_and_keeps_the_rows)
{
    conn().call(kGetUnPaid, args("1", "E100"));
    // clang-format off
    const QVariantList bad[] = {
        {QStringLiteral("13/01/2026"), QStringLiteral("03/31/2026"), QStringLiteral("1"), QStringLiteral("E100")},
        {QStringLiteral("03/01/2026"), QString(), QStringLiteral("1"), QStringLiteral("E100")},
        {QStringLiteral("03/01/2026"), QStringLiteral("03/31/2026"), QStringLiteral("ALL"), QStringLiteral("E100")},
        {QStringLiteral("03/01/2026"), QStringLiteral("03/31/2026"), QStringLiteral("1"), QStringLiteral("  ")},
    };
    // clang-format on
    for (const QVariantList &a : bad) {
        const QStringList shown{a[0].toString(), a[1].toString(), a[2].toString(), a[3].toString()};
        SCOPED_TRACE(shown.join(QLatin1Char('|')).toStdString());
        EXPECT_THROW(conn().call(kGetUnPaid, a), db::DbError);
        EXPECT_EQ(rowsOf("E100"), (QStringList{"200001", "200003", "200009"}));
    }
    EXPECT_THROW(conn().call(kDelete, {QString()}), db::DbError);
}

} // namespace
