/*
 * Checks that a text too long for its column is refused by the connection itself, before the
 * statement reaches the database. The fixture creates tbWidthProbe with limits of 5 and 3
 * characters and one row, and refusal() turns the thrown db::DbError into a message that can be
 * compared. One table-driven test covers the statement forms, and the others cover the error's
 * wording, prepared statements and the width lookup. Widths are remembered after the first read,
 * so the last tests check when that memory is renewed: after a schema change on the same
 * connection, and for a table added through another one.
 */
#include "platform/db/ColumnWidths.h"
#include "platform/db/Connection.h"
#include "support/StoredRows.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

#include <optional>

// A table of known widths; both backends create it from the same text.
class ColumnWidths : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
    void SetUpDb() override
    {
        // Code and Name are the limited columns; Note and Qty have no character limit, so a text
        // of 1000 characters in Note must pass.
        conn().execute(
            QStringLiteral("CREATE TABLE Benevant.tbWidthProbe (Code VARCHAR(5), Name CHAR(3), "
                           "Note TEXT, Qty INTEGER)"));
        // Row 'A' is the one that UPDATE cases aim at, and the clean-up after each case spares it.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbWidthProbe (Code, Name) VALUES ('A', 'B')"));
    }
    int rows()
    {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbWidthProbe"))
            .integer(QStringLiteral("n"));
    }
    // The refusal's message, or nothing when the statement ran.
    std::optional<QString> refusal(const QString &sql, const QVariantList &values)
    {
        try {
            conn().execute(sql, db::Params(values));
        } catch (const db::DbError &e) {
            return e.message();
        }
        return std::nullopt;
    }
};

// One statement, the values for its placeholders in order, and the outcome wanted. A new case must
// leave row 'A' in place, since the set-up adds it once for the whole table of cases.
struct WriteCase
{
    const char *sql;
    QVariantList values;
    const char *refused; // the message, or nullptr when the write is stored
};

// The check has to find out which column each "?" feeds, through VALUES lists, SET clauses, CTEs
// and SELECT lists. In the two-row insert, for example, the fourth value, WXYZ, is the second of
// its row and so belongs to Name: 4 characters against 3. A value that only serves a comparison
// may be longer than the column, even when it arrives through a VALUES list: ABCDEFGH matched
// against Code passes.
TEST_F(ColumnWidths, refuses_an_over_long_text_naming_its_field_in_every_write_form)
{
    const QString five = QStringLiteral("ABCDE");
    const QString six = QStringLiteral("ABCDEF");
    // The field is named as the statement spells it, which is why the lower-case insert expects
    // "The code" instead of this text.
    const char *code = "The Code is longer than the 5 characters it can hold.";
    const char *name = "The Name is longer than the 3 characters it can hold.";
    // Each character takes four UTF-8 bytes and a surrogate pair in QString, so a check on
    // QString::size() would see 10 and refuse a text that fits in 5.
    const QString smiles =
        QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                          "\xF0\x9F\x98\x80"); // five characters, ten UTF-16 units
    // clang-format off
    const WriteCase cases[] = {
        {"INSERT INTO Benevant.tbWidthProbe (Code, Name) VALUES (?, ?)", {five, QStringLiteral("XYZ")}, nullptr},
        {"INSERT INTO Benevant.tbWidthProbe (Code, Name) VALUES (?, ?)", {six, QStringLiteral("XYZ")}, code},
        {"INSERT INTO Benevant..tbWidthProbe (Code, Name) VALUES (?, ?)", {five, QStringLiteral("WXYZ")}, name},
        {"INSERT INTO Benevant.dbo.tbWidthProbe(Code,Name)VALUES(?,?)", {six, QString()}, code},
        {"insert into tbwidthprobe (code) values (?)", {six}, "The code is longer than the 5 characters it can hold."},
        // A "?" in quotes is no placeholder; one inside an expression belongs to no column.
        {"INSERT INTO Benevant.tbWidthProbe (Note, Code) VALUES ('what?', ?)", {six}, code},
        {"INSERT INTO Benevant.tbWidthProbe (Code, Name) VALUES (COALESCE(?, 'A'), ?)", {QStringLiteral("AB"), QStringLiteral("WXYZ")}, name},
        {"INSERT INTO Benevant.tbWidthProbe (Code, Name) VALUES (?, ?), (?, ?)",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("WXYZ")}, name},
        {"UPDATE Benevant.tbWidthProbe SET Name = ?, Code = ? WHERE Code = ?", {QStringLiteral("AB"), six, QStringLiteral("A")}, code},
        {"UPDATE Benevant.tbWidthProbe SET Qty = Qty + ?, Name = ? WHERE Code = ?", {1, QStringLiteral("WXYZ"), QStringLiteral("A")}, name},
        // Values of the WHERE clause are compared, never stored.
        {"UPDATE Benevant.tbWidthProbe SET Code = ? WHERE Code = ? OR Name = ?", {five, QStringLiteral("ABCDEFGHIJ"), QStringLiteral("LONGER")}, nullptr},
        {"UPDATE tbWidthProbe SET Note = ?, Qty = ? WHERE Code = ?", {QString(1000, QLatin1Char('x')), 5, QStringLiteral("A")}, nullptr},
        {"DELETE FROM Benevant.tbWidthProbe WHERE Code = ?", {QStringLiteral("ABCDEFGH")}, nullptr},
        // A number is stored as its text.
        {"INSERT INTO Benevant.tbWidthProbe (Code) VALUES (?)", {123456}, code},
        {"INSERT INTO Benevant.tbWidthProbe (Code) VALUES (?)", {12345}, nullptr},
        // PostgreSQL drops excess trailing blanks and counts characters, not UTF-16 units.
        {"INSERT INTO Benevant.tbWidthProbe (Code) VALUES (?)", {QStringLiteral("ABCDE     ")}, nullptr},
        {"INSERT INTO Benevant.tbWidthProbe (Code) VALUES (?)", {QStringLiteral("ABCD     E")}, code},
        {"INSERT INTO Benevant.tbWidthProbe (Code) VALUES (?)", {smiles}, nullptr},
        {"INSERT INTO Benevant.tbWidthProbe (Code) VALUES (?)", {smiles + QStringLiteral("x")}, code},
        {"INSERT INTO Benevant.tbWidthProbe (Code, Name) VALUES (?, ?)", {db::Params::null(), db::Params::null()}, nullptr},
        // The bulk forms: an upsert, an update from a list of rows, an insert from one.
        {"INSERT INTO Benevant.tbWidthProbe (Code, Name) VALUES (?, ?), (?, ?) ON CONFLICT (Code) DO UPDATE SET Name = excluded.Name",
         {QStringLiteral("B"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("WXYZ")}, name},
        {"UPDATE Benevant.tbWidthProbe AS d SET Name = v.column2, Qty = v.column3 FROM (VALUES (?, ?, CAST(? AS INTEGER)), (?, ?, CAST(? AS INTEGER))) AS v WHERE d.Code = v.column1",
         {QStringLiteral("A"), QStringLiteral("XYZ"), 1, QStringLiteral("B"), QStringLiteral("WXYZ"), 2}, name},
        {"UPDATE Benevant.tbWidthProbe AS d SET Name = v.column2 FROM (VALUES (?, ?)) AS v WHERE d.Code = v.column1",
         {QStringLiteral("ABCDEFGH"), QStringLiteral("XYZ")}, nullptr},
        {"UPDATE Benevant.tbWidthProbe AS d SET Name = v.Nm FROM (VALUES (?, ?)) AS v (Cd, Nm) WHERE d.Code = v.Cd",
         {QStringLiteral("A"), QStringLiteral("WXYZ")}, name},
        {"WITH v(Cd, Nm) AS (VALUES (?, ?)) UPDATE Benevant.tbWidthProbe SET Name = v.Nm FROM v WHERE tbWidthProbe.Code = v.Cd",
         {QStringLiteral("A"), QStringLiteral("WXYZ")}, name},
        {"WITH v(Cd, Nm) AS (VALUES (?, ?)) UPDATE Benevant.tbWidthProbe SET Name = v.Nm FROM v WHERE tbWidthProbe.Code = v.Cd",
         {QStringLiteral("ABCDEFGH"), QStringLiteral("XYZ")}, nullptr},
        {"INSERT INTO Benevant.tbWidthProbe (Qty, Code, Name) SELECT ?, v.column1, v.column2 FROM (VALUES (?, ?), (?, ?)) AS v WHERE NOT EXISTS (SELECT 1 FROM Benevant.tbWidthProbe p WHERE p.Code = v.column1)",
         {7, QStringLiteral("Q"), QStringLiteral("XYZ"), six, QStringLiteral("XYZ")}, code},
        {"INSERT INTO Benevant.tbWidthProbe (Code, Name) SELECT ?, ? FROM Benevant.tbWidthProbe WHERE Code = ?",
         {QStringLiteral("Q"), QStringLiteral("WXYZ"), QStringLiteral("A")}, name},
    };
    // clang-format on
    for (const WriteCase &c : cases) {
        SCOPED_TRACE(c.sql);
        const int before = rows();
        db::Transaction tx(conn());
        const auto message = refusal(QString::fromLatin1(c.sql), c.values);
        if (c.refused) {
            // This must be fatal, since the next line reads the message out of the optional.
            ASSERT_TRUE(message.has_value());
            EXPECT_EQ(message->toStdString(), c.refused);
        } else {
            // The streamed text is evaluated only when the expectation fails, that is when a
            // message exists, so an empty optional is not read.
            EXPECT_FALSE(message.has_value()) << message->toStdString();
        }
        // Nothing was sent: PostgreSQL would have aborted the transaction otherwise.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbWidthProbe (Code) VALUES ('Z')"));
        tx.commit();
        // A refused case leaves just the 'Z' row, hence one more. Stored cases are not counted, as
        // an insert adds a row while an update or delete does not.
        if (c.refused) {
            EXPECT_EQ(rows(), before + 1);
        }
        // NULL <> 'A' is not true in SQL, so without the second condition the row of the two-null
        // case would outlive its case.
        conn().execute(
            QStringLiteral("DELETE FROM Benevant.tbWidthProbe WHERE Code <> 'A' OR Code IS NULL"));
    }
}

TEST_F(ColumnWidths, names_the_statement_and_gives_no_value_in_the_error)
{
    try {
        conn().execute(QStringLiteral("UPDATE Benevant.tbWidthProbe SET Code = ? WHERE Code = ?"),
                       {QStringLiteral("SECRETVALUE"), QStringLiteral("A")},
                       QStringLiteral("probe save"));
        FAIL() << "not refused";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("probe save"));
        EXPECT_FALSE(e.text().contains(QStringLiteral("SECRETVALUE")));
    }
    try {
        // With no name given, the error's source is the table, written with one dot although the
        // statement spells it with two.
        conn().execute(QStringLiteral("UPDATE Benevant..tbWidthProbe SET Code = ?"),
                       {QStringLiteral("SECRETVALUE")});
        FAIL() << "not refused";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.source(), QStringLiteral("Benevant.tbWidthProbe"));
    }
}

TEST_F(ColumnWidths, a_prepared_statement_refuses_the_long_row_and_keeps_the_others)
{
    // One prepared statement serves all three rows, so a refusal must leave it usable and the open
    // transaction intact.
    auto insert = conn().prepare(
        QStringLiteral("INSERT INTO Benevant..tbWidthProbe (Code, Name, Qty) VALUES (?, ?, ?)"),
        QStringLiteral("probe load"));
    db::Transaction tx(conn());
    insert->execute(db::Params({QStringLiteral("ROW1"), QStringLiteral("ONE"), 1}));
    try {
        // TWO! has four characters for the three of Name; the check stops it before the server,
        // which is why ROW3 can still go in after it.
        insert->execute(db::Params({QStringLiteral("ROW2"), QStringLiteral("TWO!"), 2}));
        FAIL() << "not refused";
    } catch (const db::DbError &e) {
        EXPECT_EQ(
            e.text(),
            QStringLiteral("probe load: The Name is longer than the 3 characters it can hold."));
    }
    insert->execute(db::Params({QStringLiteral("ROW3"), QStringLiteral("TRE"), 3}));
    tx.commit();
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) AS n FROM Benevant.tbWidthProbe WHERE Qty IN (1, 3)"))
                  .integer(QStringLiteral("n")),
              2);
    // Row 'A' from the set-up plus ROW1 and ROW3.
    EXPECT_EQ(rows(), 3);
}

// A width of 0 means that there is no limit to check: the column is TEXT or INTEGER, or the
// column, table or database is not known. Names match without regard to case, and both the two-dot
// and the dbo spelling reach the same table.
TEST_F(ColumnWidths, looks_widths_up_by_any_spelling_of_the_table)
{
    // clang-format off
    const struct { const char *table, *column; int width; } cases[] = {
        {"Benevant.tbWidthProbe", "Code", 5},
        {"tbwidthprobe", "NAME", 3},
        {"Benevant..tbWidthProbe", "Note", 0},
        {"BENEVANT.dbo.tbWidthProbe", "Qty", 0},
        {"Benevant.tbWidthProbe", "NoSuchColumn", 0},
        {"Benevant.tbNoSuchTable", "Code", 0},
        {"Elsewhere.tbWidthProbe", "Code", 0},
        {"Patient_Data.tbPatient", "AdmittingDiagnosis", 250},
        {"Benevant..tbMedPatient", "LastName", 60},
    };
    // clang-format on
    for (const auto &c : cases)
        EXPECT_EQ(
            db::columnWidth(conn(), QString::fromLatin1(c.table), QString::fromLatin1(c.column)),
            c.width)
            << c.table << "." << c.column;
}

TEST_F(ColumnWidths, a_schema_change_through_the_connection_reads_the_widths_again)
{
    // This lookup fills the memory; without it the 8 below could come from a first read and would
    // prove nothing about renewal.
    ASSERT_EQ(
        db::columnWidth(conn(), QStringLiteral("Benevant.tbWidthProbe"), QStringLiteral("Code")),
        5);
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbWidthProbe"));
    conn().execute(
        QStringLiteral("CREATE TABLE Benevant.tbWidthProbe (Code VARCHAR(8), Name CHAR(3))"));
    EXPECT_EQ(
        db::columnWidth(conn(), QStringLiteral("Benevant.tbWidthProbe"), QStringLiteral("Code")),
        8);
    auto insert =
        conn().prepare(QStringLiteral("INSERT INTO Benevant.tbWidthProbe (Code) VALUES (?)"));
    // Eight characters go in, which the old limit of 5 would have refused.
    insert->execute(db::Params({QStringLiteral("ABCDEFGH")}));
    // The table now changes under a statement already prepared: the insert that took 8 characters
    // must be checked against 2, so ABC is refused.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbWidthProbe"));
    conn().execute(QStringLiteral("CREATE TABLE Benevant.tbWidthProbe (Code VARCHAR(2))"));
    EXPECT_THROW(insert->execute(db::Params({QStringLiteral("ABC")})), db::DbError);
}

TEST_F(ColumnWidths, one_read_gives_every_table_and_a_table_made_since_elsewhere_is_checked)
{
    // A first width read brings the whole database's tables: the next tables cost none.
    db::columnWidth(conn(), QStringLiteral("Benevant.tbWidthProbe"), QStringLiteral("Code"));
    // The count covers the statements sent while the lambda runs; 0 shows that both widths came
    // from memory.
    EXPECT_EQ(testdb::statementsOf([&] {
                  EXPECT_EQ(db::columnWidth(conn(), QStringLiteral("Benevant.tbMedPatient"),
                                            QStringLiteral("LastName")),
                            60);
                  EXPECT_EQ(db::columnWidth(conn(), QStringLiteral("Benevant.tbMedDiagnosis"),
                                            QStringLiteral("Diagnosis")),
                            250);
              }),
              0);
    // Another workstation adds a table afterwards: its widths are read when first written.
    database().connect()->execute(
        QStringLiteral("CREATE TABLE Benevant.tbWidthLater (Code VARCHAR(4))"));
    // The table is not among the widths read before, so the check must look again instead of
    // taking it as unlimited; ABCDE is 5 characters against 4.
    EXPECT_EQ(refusal(QStringLiteral("INSERT INTO Benevant.tbWidthLater (Code) VALUES (?)"),
                      {QStringLiteral("ABCDE")}),
              QStringLiteral("The Code is longer than the 4 characters it can hold."));
    // An empty table shows that the insert was stopped, not cut to four characters.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbWidthLater"))
                  .integer(QStringLiteral("n")),
              0);
}
