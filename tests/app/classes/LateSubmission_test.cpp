/*
 * Checks reading, writing and error reporting of app::LateSubmission against real tables. A test
 * inserts claims through conn(), hands the same connection to the class, and compares its answers
 * with the expected ones or with the mark read back by plain SQL. The last test drops the tables
 * in a fixed order, because the later steps depend on what has already been removed.
 */
#include "support/TestDb.h"

#include "app/classes/LateSubmission.h"

namespace {

class LateSubmissionTest : public DbTest
{
protected:
    // The mark is a QVariant so that a claim can be stored with a null as well as with a number.
    void addClaim(const QString &id, const QVariant &late)
    {
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                                      "LateSubmission) VALUES (?, 'TEST', ?)"),
                       {id, late});
    }
    // Reads the column without the class under test. The fallback of -1 is neither of the two
    // marks the tests expect, so it cannot pass for a stored value.
    int storedMark(const QString &id)
    {
        return conn()
            .query(
                QStringLiteral("SELECT LateSubmission FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                {id})
            .integer(QStringLiteral("LateSubmission"), -1);
    }
};

} // namespace

TEST_F(LateSubmissionTest, only_a_mark_of_one_reads_late)
{
    addClaim(QStringLiteral("T1"), 1);
    addClaim(QStringLiteral("T0"), 0);
    // A test for any nonzero mark would read this 2 as late; the row pins the comparison to
    // exactly one.
    addClaim(QStringLiteral("T2"), 2);
    addClaim(QStringLiteral("TN"), QVariant(QMetaType(QMetaType::Int)));
    app::LateSubmission late(&conn());
    EXPECT_TRUE(late.IsLateSubmission(QStringLiteral("T1")));
    EXPECT_TRUE(late.IsLateSubmission(QStringLiteral("  T1 ")));
    EXPECT_FALSE(late.IsLateSubmission(QStringLiteral("T0")));
    EXPECT_FALSE(late.IsLateSubmission(QStringLiteral("T2")));
    EXPECT_FALSE(late.IsLateSubmission(QStringLiteral("TN")));
    EXPECT_FALSE(late.IsLateSubmission(QStringLiteral("NO-SUCH-CLAIM")));
}

TEST_F(LateSubmissionTest, update_stores_one_or_zero_for_the_trimmed_number)
{
    // The mark starts as null, so the 1 and the 0 checked below must both come from the updates.
    addClaim(QStringLiteral("T5"), QVariant(QMetaType(QMetaType::Int)));
    app::LateSubmission late(&conn());
    late.UpdateLateSubmission(QStringLiteral(" T5  "), true);
    EXPECT_EQ(storedMark(QStringLiteral("T5")), 1);
    EXPECT_TRUE(late.IsLateSubmission(QStringLiteral("T5")));
    late.UpdateLateSubmission(QStringLiteral("T5"), false);
    EXPECT_EQ(storedMark(QStringLiteral("T5")), 0);
}

TEST_F(LateSubmissionTest, computation_in_billing_is_any_row_of_the_admission)
{
    conn().execute(QStringLiteral(
        "INSERT INTO Billing.tbBillVLDAComputation (IDNum, HospitalShare) VALUES ('B1', 100)"));
    app::LateSubmission late(&conn());
    EXPECT_TRUE(late.ComputationInBilling(QStringLiteral(" B1 ")));
    EXPECT_FALSE(late.ComputationInBilling(QStringLiteral("B2")));
}

TEST_F(LateSubmissionTest, failures_are_raised_again_with_their_own_source)
{
    app::LateSubmission late(&conn());
    // The connection itself stays usable, so the failure comes from the query on the missing
    // table.
    conn().execute(QStringLiteral("DROP TABLE Billing.tbBillVLDAComputation"));
    try {
        late.ComputationInBilling(QStringLiteral("B1"));
        // FAIL() also leaves the test function, so the later steps do not run once an expected
        // error stays away.
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("LateSubmission"));
        EXPECT_TRUE(
            e.message().contains(QStringLiteral("tbBillVLDAComputation"), Qt::CaseInsensitive))
            << e.message().toStdString();
    }

    // This drop serves both remaining steps: the mark can no longer be read, and the update
    // procedure fails too.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedPatient"));
    try {
        late.IsLateSubmission(QStringLiteral("T1"));
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("LateSubmission.LateSubmission"));
        EXPECT_TRUE(e.message().contains(QStringLiteral("tbMedPatient"), Qt::CaseInsensitive))
            << e.message().toStdString();
    }
    // The update has no handling of its own: the procedure's error as it is.
    try {
        late.UpdateLateSubmission(QStringLiteral("T1"), true);
        FAIL() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("Benevant.Medic_UpdateLateSubmission"));
    }
}
