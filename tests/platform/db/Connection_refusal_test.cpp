/*
 * Makes the database refuse values and checks the error that reaches the caller: its source, the
 * start of its message and the absence of the server's raw wording. SetUpDb() builds a small probe
 * table with one row, and each case runs a single statement against it through refusal(). After
 * each refusal the row count and the seeded quantity must be as they were.
 */
#include "platform/db/Connection.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <optional>

// A value the database itself refuses reaches the clerk as what was wrong and where, in the
// same words on both backends, never as the server's own text alone.
class ServerRefusal : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
    void SetUpDb() override
    {
        // Each constraint serves a case below. The check has a name of its own because the
        // expected message quotes it.
        conn().execute(QStringLiteral(
            "CREATE TABLE Benevant.tbRefusalProbe (Code VARCHAR(5) NOT NULL PRIMARY KEY, "
            "Qty INTEGER CONSTRAINT ck_refusalprobe_qty CHECK (Qty >= 0), Amount NUMERIC(5,2), "
            "Note VARCHAR(3))"));
        // This row is the target of the updates and the holder of the key that the duplicate
        // insert runs into.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbRefusalProbe (Code, Qty) VALUES ('A', 1)"));
    }
    // Returns the error as a value so that the test can look at it after the catch, or nullopt
    // when the statement went through.
    std::optional<db::DbError> refusal(const QString &sql, const QVariantList &values)
    {
        try {
            conn().execute(sql, db::Params(values), QStringLiteral("probe save"));
        } catch (const db::DbError &e) {
            return e;
        }
        return std::nullopt;
    }
    int rows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbRefusalProbe"))
            .integer(QStringLiteral("n"));
    }
};

TEST_F(ServerRefusal, a_refused_value_is_told_by_what_and_where_on_both_backends)
{
    const bool server = testdb::backend() == db::Backend::Postgres;
    // clang-format off
    const struct { const char *sql; QVariantList values; const char *message; bool sqliteToo; } cases[] = {
        {"INSERT INTO Benevant.tbRefusalProbe (Code, Qty) VALUES (?, ?)", {db::Params::null(), 1},
         "the code of tbrefusalprobe must be given.", true},
        {"INSERT INTO Benevant.tbRefusalProbe (Code, Qty) VALUES (?, ?)", {QStringLiteral("A"), 2},
         "the code of tbrefusalprobe is already stored: another row holds it", true},
        {"UPDATE Benevant.tbRefusalProbe SET Qty = ? WHERE Code = ?", {-1, QStringLiteral("A")},
         "a value breaks the rule ck_refusalprobe_qty.", true},
        // The server alone refuses these: a width the statement's form hides, a number past
        // its precision.
        {"UPDATE Benevant.tbRefusalProbe SET Note = UPPER(?) WHERE Code = ?", {QStringLiteral("WXYZ"), QStringLiteral("A")},
         "a value is longer than its column can hold.", false},
        {"UPDATE Benevant.tbRefusalProbe SET Amount = CAST(? AS NUMERIC(14,2)) WHERE Code = ?", {QStringLiteral("12345.00"), QStringLiteral("A")},
         "a value is a number past the range its column can hold.", false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        // SQLite does not enforce declared widths, so the last two cases would be stored there. On
        // PostgreSQL, WXYZ has four characters for a VARCHAR(3), and 12345.00 fits the cast to
        // NUMERIC(14,2) but not NUMERIC(5,2), which ends at 999.99.
        if (!server && !c.sqliteToo)
            continue;
        const int before = rows();
        const auto e = refusal(QString::fromLatin1(c.sql), c.values);
        // Must stop the test on failure, since e is dereferenced from here on.
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->source(), QStringLiteral("probe save")) << "where: the statement";
        // PostgreSQL folds unquoted names to lower case; the words are the same.
        EXPECT_TRUE(e->message().toLower().startsWith(QLatin1String(c.message)))
            << e->message().toStdString();
        // Pieces of the backends' own messages; "constraint failed" is SQLite's wording.
        for (const char *raw : {"violates", "value too long", "numeric field overflow",
                                "constraint failed", "null value in column"})
            EXPECT_FALSE(e->message().contains(QLatin1String(raw))) << e->message().toStdString();
        EXPECT_EQ(rows(), before);
        // The row count alone would miss an update that got through: the refused statements carry
        // a Qty of 2 or -1, and the stored one must still be 1.
        EXPECT_EQ(
            conn()
                .query(QStringLiteral("SELECT Qty FROM Benevant.tbRefusalProbe WHERE Code = 'A'"))
                .integer(QStringLiteral("Qty")),
            1);
    }
}
