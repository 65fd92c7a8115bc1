#include "components/claims/clsBenevant.h"

#include "support/TestDb.h"

#include <gtest/gtest.h>

// The letter in work of one clerk goes, whatever its date; another clerk's stays.
class ResetTransmittal : public DbTest
{
};

TEST_F(ResetTransmittal, empties_the_clerks_letter_lines_only)
{
    auto line = [&](const QString &employee, int no, const QString &day) {
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedTransmittalLetter (EmployeeCode, "
                                      "LineNo, IDNum, TransDate) "
                                      "VALUES (?, ?, '100001', ?)"),
                       {employee, no, day});
    };
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedTransmittalLetter"));
    line(QStringLiteral("CLERK"), 1, QStringLiteral("2026-12-01 00:00:00"));
    line(QStringLiteral("CLERK"), 2, QStringLiteral("2026-11-02 00:00:00"));
    line(QStringLiteral("ADMIN"), 1, QStringLiteral("2026-12-01 00:00:00"));

    clsBenevant b;
    QString cs = database().info().toConnectionString();
    ASSERT_TRUE(b.InitConnection(cs));
    b.ResetTransmittal(QStringLiteral(" CLERK "), QStringLiteral("12/01/2026"));
    const db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT EmployeeCode FROM Benevant.tbMedTransmittalLetter ORDER BY EmployeeCode"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("EmployeeCode")), "ADMIN");
}
