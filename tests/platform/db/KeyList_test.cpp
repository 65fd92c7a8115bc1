/*
 * Passes whole lists to SQL as one bound parameter and reads them back as a table. keyList and
 * rowList build the parameter, while keyTable and rowTable give the matching table expression for
 * the dialect, which the tests splice into their SQL with arg(). Each pair belongs together, and
 * the column pos carries an entry's index from 0, so sorting by it restores the list's order. The
 * last test covers keysArgument and needs no database.
 */
#include "platform/db/KeyList.h"

#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

class KeyList : public DbTest
{
protected:
    // The lists are made up in the tests, so no stored rows are needed.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
};

// A list read back as a table: every row in its place, duplicates kept, texts that JSON or SQL
// would quote (quotes, backslashes, other scripts, an empty text) unchanged, a null as NULL.
TEST_F(KeyList, rows_come_back_in_order_with_their_texts_unchanged)
{
    // Rows 0 and 2 share the key A1 and must both come back. Rows 2 and 3 differ in their second
    // text: QString() is null and must arrive as NULL, while "" must arrive as an empty text.
    const std::vector<QStringList> rows = {
        {QStringLiteral("A1"), QStringLiteral("x")},
        {QStringLiteral("O'Neil \"Jr\""), QStringLiteral("back\\slash")},
        {QStringLiteral("A1"), QString()},
        {QStringLiteral("Ñiño 李"), QStringLiteral("")},
    };
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT t.pos, t.k, t.v FROM %1 t ORDER BY t.pos")
            .arg(db::rowTable(conn().dialect(), {QStringLiteral("k"), QStringLiteral("v")})),
        {db::rowList(rows)});
    ASSERT_EQ(rs.rowCount(), int(rows.size()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        EXPECT_EQ(rs.at(i, 0).toInt(), i);
        EXPECT_EQ(rs.at(i, 1).toString(), rows[i][0]);
        // A NULL also reads as an empty string, so the comparison of texts below could not tell
        // row 2 from row 3.
        EXPECT_EQ(rs.at(i, 2).isNull(), rows[i][1].isNull()) << i;
        EXPECT_EQ(rs.at(i, 2).toString(), rows[i][1]) << i;
    }
    // An empty list must give a table of no rows, neither an SQL error nor one blank row.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM %1 t")
                             .arg(db::keyTable(conn().dialect())),
                         {db::keyList({})})
                  .integer(QStringLiteral("n")),
              0);
}

TEST_F(KeyList, keys_come_back_in_order_with_their_texts_unchanged)
{
    // B2 stands at positions 0 and 3. The tab, the line break and the 0x01 byte have to be escaped
    // inside JSON, and the emoji takes two UTF-16 units, so cutting it between them would show.
    const QStringList keys = {QStringLiteral("B2"),
                              QStringLiteral("O'Neil \"Jr\" back\\slash"),
                              QStringLiteral("tab\tline\nend\x01"),
                              QStringLiteral("B2"),
                              QStringLiteral("Ñiño 李 😀"),
                              QStringLiteral("")};
    const db::ResultSet rs =
        conn().query(QStringLiteral("SELECT t.pos, t.k FROM %1 t ORDER BY t.pos")
                         .arg(db::keyTable(conn().dialect())),
                     {db::keyList(keys)});
    ASSERT_EQ(rs.rowCount(), int(keys.size()));
    for (int i = 0; i < rs.rowCount(); ++i) {
        EXPECT_EQ(rs.at(i, 0).toInt(), i);
        EXPECT_EQ(rs.at(i, 1).toString(), keys[i]) << i;
    }
}

// The server takes the list's parameter as text: one it took as JSON would be checked against
// the server before every run of every statement over a list (the driver's input check).
TEST_F(KeyList, the_list_binds_as_text_on_postgresql)
{
    if (conn().dialect().backend == db::Backend::Sqlite)
        GTEST_SKIP() << "SQLite's values have no declared types";
    const QString keys = db::keyTable(conn().dialect());
    const QString rows = db::rowTable(conn().dialect(), {QStringLiteral("k"), QStringLiteral("v")});
    // Taken by value, because replace changes the text in place. PREPARE wants $1 for a parameter,
    // and as no type is declared for it, the server works the type out from the table expression.
    for (QString table : {keys, rows}) {
        table.replace(QLatin1Char('?'), QStringLiteral("$1"));
        conn().execute(QStringLiteral("PREPARE bnv_list_probe AS SELECT * FROM %1 t").arg(table));
        const QString types = conn()
                                  .query(QStringLiteral("SELECT CAST(parameter_types AS TEXT) AS t "
                                                        "FROM pg_prepared_statements WHERE name = "
                                                        "'bnv_list_probe'"))
                                  .text(QStringLiteral("t"));
        // Frees the name before the next pass, which prepares its own statement under it. It comes
        // ahead of the check because the types have already been read.
        conn().execute(QStringLiteral("DEALLOCATE bnv_list_probe"));
        EXPECT_EQ(types.toStdString(), "{text}") << table.toStdString();
    }
}

// A lone text becomes a list of one, and blanks are cut from both ends of each entry: " A1 " gives
// A1.
TEST(KeyListArgument, one_key_or_a_list_trimmed)
{
    EXPECT_EQ(db::keysArgument(QStringLiteral(" A1 ")), QStringList{QStringLiteral("A1")});
    EXPECT_EQ(db::keysArgument(QStringList{QStringLiteral("A1 "), QStringLiteral(" B2")}),
              (QStringList{QStringLiteral("A1"), QStringLiteral("B2")}));
}
