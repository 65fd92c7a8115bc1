// An installation whose claims carry no filed mark: the upgrade gives them 0, keeps the
// marks set, and from then on a claim is stored with 0 and never without a mark.
#include "support/TestDb.h"

#include "schema/SchemaManager.h"

#include <optional>

namespace {

class FiledMarkUpgrade : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    // A second set of the seven databases beside the test's, on its backend, with the schema
    // as it stood before the filed mark's step.
    db::Connection *olderInstallation()
    {
        m_older.emplace(database().info(), QStringLiteral("_filed_mark_default.sql"));
        return &m_older->conn();
    }
    const QString &stepName() const { return m_older->stepName(); }

private:
    std::optional<testdb::OlderInstallation> m_older;
};

TEST_F(FiledMarkUpgrade, a_claim_without_a_mark_reads_0_and_none_is_stored_without_one)
{
    auto c = olderInstallation();
    c->execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPatient (IDNum, TagTransmittal) VALUES ('N1', NULL), "
        "('F1', 1)"));
    c->execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('N2')"));
    c->execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedTransmittalLetter (EmployeeCode, LineNo, IDNum, TransDate) "
            "VALUES ('CLERK', 1, 'F1', ?)"),
        {QDateTime(QDate(2026, 11, 24), QTime(0, 0))});
    EXPECT_TRUE(schema::upgrade(*c).contains(stepName()));

    c->execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES ('N3')"));
    QStringList marks;
    const db::ResultSet rs = c->query(
        QStringLiteral("SELECT IDNum, TagTransmittal FROM Benevant.tbMedPatient ORDER BY IDNum"));
    for (const auto &row : rs.rows())
        marks << row[0].toString() + QLatin1Char('=') + row[1].toString();
    EXPECT_EQ(marks, QStringList({"F1=1", "N1=0", "N2=0", "N3=0"}));
    EXPECT_THROW(
        c->execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, TagTransmittal) "
                                  "VALUES ('N4', NULL)")),
        db::DbError);
    EXPECT_THROW(c->execute(QStringLiteral(
                     "UPDATE Benevant.tbMedPatient SET TagTransmittal = NULL WHERE IDNum = 'N1'")),
                 db::DbError);
    // The letter left in work records a first filing.
    EXPECT_EQ(c->query(QStringLiteral("SELECT isRefiled FROM Benevant.tbMedTransmittalLetter"))
                  .integer(QStringLiteral("isRefiled"), -1),
              0);
    if (c->backend() == db::Backend::Sqlite) {
        EXPECT_EQ(c->query(QStringLiteral("PRAGMA Benevant.integrity_check")).at(0, 0).toString(),
                  QStringLiteral("ok"));
    }
}

} // namespace
