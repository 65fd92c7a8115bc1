// The details of a claim's diagnosis lines (laterality, procedure, operation date) are read
// in one statement whatever the number of lines, and a line is found by its number.
#include "claim_entry/record/ClaimRecordDb.h"

#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Stores diagnosis lines straight into a schema-only database and reads them back through
// claim_record, checking the number of statements along with the values. Procedure and laterality
// are derived from the line number, so a wrong row shows up as a wrong value.
class DiagnosisDetails : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
    void addLines(const QString &idNum, int count)
    {
        for (int line = 1; line <= count; ++line)
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, "
                                          "Diagnosis, Laterality, RVSCode) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {idNum, line, QStringLiteral("DX %1").arg(line),
                            line % 2 ? QStringLiteral("L") : QStringLiteral("R"),
                            QStringLiteral("RVS%1").arg(line)});
    }
};

TEST_F(DiagnosisDetails, every_line_of_a_claim_comes_in_one_statement)
{
    addLines(QStringLiteral("100"), 1);
    addLines(QStringLiteral("200"), 29);
    addLines(QStringLiteral("2000"), 3); // a claim whose number begins like another's
    // Claim 300 has no rows, yet its empty result must still cost one statement. The spaces around
    // 200 must not prevent a match, and the three lines of 2000 must not join its 29.
    for (const auto &[idNum, lines] :
         {std::pair{QStringLiteral("300"), 0}, std::pair{QStringLiteral("100"), 1},
          std::pair{QStringLiteral(" 200 "), 29}}) {
        SCOPED_TRACE(idNum.toStdString());
        // Reset after the inserts, so that the count covers just the read below.
        conn().resetStatementCount();
        const auto details = claim_record::diagnosisDetailsOfClaim(conn(), idNum);
        EXPECT_EQ(conn().statementCount(), 1u);
        ASSERT_EQ(details.size(), lines);
        if (lines > 0) {
            EXPECT_EQ(details.value(lines).rvsCode, QStringLiteral("RVS%1").arg(lines));
            EXPECT_EQ(details.value(lines).laterality,
                      lines % 2 ? QStringLiteral("L") : QStringLiteral("R"));
        }
    }
    const auto one =
        claim_record::diagnosisDetails(conn(), QStringLiteral("200"), QStringLiteral("29"));
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->rvsCode, QStringLiteral("RVS29"));
    EXPECT_FALSE(claim_record::diagnosisDetails(conn(), QStringLiteral("200"), QStringLiteral("30"))
                     .has_value());
    EXPECT_FALSE(claim_record::diagnosisDetails(conn(), QStringLiteral("200"), QStringLiteral("x"))
                     .has_value());
}

} // namespace
