#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/Dialect.h"
#include "platform/db/ResultSet.h"

#include <limits>

using db::DbError;
using db::Money;

namespace {

// A null of `type`, as the driver gives one.
QVariant nullOf(QMetaType::Type type) { return QVariant(QMetaType(type)); }

// Type, nullness and value, as one comparable text.
std::string shape(const QVariant &v)
{
    QString value;
    if (v.typeId() == QMetaType::QByteArray)
        value = QString::fromLatin1(v.toByteArray().toHex());
    else if (v.typeId() == QMetaType::Double)
        value = QString::number(v.toDouble(), 'g', 17);
    else
        value = v.toString();
    return QStringLiteral("%1%2%3 %4")
        .arg(QString::fromLatin1(v.metaType().name() ? v.metaType().name() : "invalid"),
             v.isNull() ? QStringLiteral(" null") : QString(),
             v.typeId() == QMetaType::QString && v.toString().isNull()
                 ? QStringLiteral(" (null text)")
                 : QString(),
             value)
        .toStdString();
}

} // namespace

// What the embedded database gives back, cell by cell, as the program has always read it: a
// stored integer is a qlonglong, a real a double, a text a QString (also a stored date), a
// blob a QByteArray, and a NULL of any column a null QString.
class SqliteDriver : public DbTest
{
protected:
    void SetUpDb() override
    {
        if (conn().backend() != db::Backend::Sqlite)
            return;
        // The schema's own column types, for their affinities: an amount is NUMERIC(14,2), a
        // date a TIMESTAMP.
        conn().execute(QStringLiteral(
            "CREATE TABLE Benevant.tbDriverProbe (K INTEGER PRIMARY KEY, I INTEGER, R REAL, "
            "T VARCHAR(40), B BLOB, D TIMESTAMP, M NUMERIC(14,2))"));
    }

    bool embedded() { return conn().backend() == db::Backend::Sqlite; }

    // Every value of `sql`'s one row, read as a query and again through a cursor.
    void expectRow(const char *what, const QString &sql, const db::Params &params,
                   const QVariantList &expected)
    {
        const db::ResultSet r = conn().query(sql, params);
        ASSERT_EQ(r.rowCount(), 1) << what;
        ASSERT_EQ(r.columnCount(), expected.size()) << what;
        auto cursor = conn().openCursor(sql, params);
        ASSERT_TRUE(cursor->next()) << what;
        for (int c = 0; c < expected.size(); ++c) {
            EXPECT_EQ(shape(r.at(0, c)), shape(expected[c])) << what << ", column " << c;
            EXPECT_EQ(shape(cursor->value(c)), shape(expected[c]))
                << what << ", column " << c << " through a cursor";
        }
        EXPECT_FALSE(cursor->next()) << what;
    }
};

TEST_F(SqliteDriver, values_come_back_as_the_types_the_program_reads)
{
    if (!embedded())
        GTEST_SKIP() << "the server's types are tested in Driver_test";
    const qlonglong maxInt = std::numeric_limits<qlonglong>::max();
    const qlonglong minInt = std::numeric_limits<qlonglong>::min();
    const QByteArray bytes("a\0b\xff", 4);
    const QVariant nullText = nullOf(QMetaType::QString);
    // clang-format off
    const struct
    {
        const char *what;
        const char *sql;
        QVariantList expected;
    } literals[] = {
        {"nulls of each type", "SELECT NULL, CAST(NULL AS INTEGER), CAST(NULL AS REAL), CAST(NULL AS TEXT), "
                               "CAST(NULL AS BLOB), CAST(NULL AS NUMERIC)",
         {nullText, nullText, nullText, nullText, nullText, nullText}},
        {"integers at the 64-bit edges", "SELECT 0, -1, 9223372036854775807, -9223372036854775808, "
                                         "COUNT(*) FROM (SELECT 1)",
         {qlonglong(0), qlonglong(-1), maxInt, minInt, qlonglong(1)}},
        {"past the edge, a real", "SELECT 9223372036854775807 + 1, 9223372036854775808",
         {9223372036854775808.0, 9223372036854775808.0}},
        {"reals", "SELECT 0.1 + 0.2, CAST(3 AS REAL), 2.5e-300, 1e308 * 10, -1e308 * 10",
         {0.1 + 0.2, 3.0, 2.5e-300, std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}},
        {"texts", "SELECT '', 'a''b', 'Ñoño café', '東京の病院', 'مستشفى', '🏥💉', "
                  "length('🏥💉'), typeof('東京')",
         {QStringLiteral(""), QStringLiteral("a'b"), QStringLiteral("Ñoño café"),
          QStringLiteral("東京の病院"), QStringLiteral("مستشفى"), QStringLiteral("🏥💉"),
          qlonglong(2), QStringLiteral("text")}},
        {"blobs", "SELECT x'00FF41', x'', zeroblob(2)",
         {QByteArray("\0\xff" "A", 3), QByteArray(), QByteArray(2, '\0')}},
        {"dates made by the engine", "SELECT date('2009-04-05'), datetime('2009-04-05 13:45:10')",
         {QStringLiteral("2009-04-05"), QStringLiteral("2009-04-05 13:45:10")}},
    };
    // clang-format on
    for (const auto &c : literals)
        expectRow(c.what, QString::fromUtf8(c.sql), {}, c.expected);

    // Bound values, as they come back bare and as they are stored in the schema's column types.
    // clang-format off
    const struct
    {
        const char *what;
        const char *column;
        QVariant bound;
        QVariant asBound;  // SELECT ?
        QVariant asStored; // read back from the column
    } bound[] = {
        {"a null text", "T", db::Params::null(), nullText, nullText},
        {"a null of no type", "I", QVariant(), nullText, nullText},
        {"a null integer", "I", nullOf(QMetaType::Int), nullText, nullText},
        {"an empty text", "T", QStringLiteral(""), QStringLiteral(""), QStringLiteral("")},
        {"an int", "I", 42, qlonglong(42), qlonglong(42)},
        {"the largest integer", "I", maxInt, maxInt, maxInt},
        {"the smallest integer", "I", minInt, minInt, minInt},
        {"a flag", "I", true, qlonglong(1), qlonglong(1)},
        {"a real", "R", 0.1 + 0.2, 0.1 + 0.2, 0.1 + 0.2},
        {"a whole real", "R", 3.0, 3.0, 3.0},
        {"a text of digits in a number column", "I", QStringLiteral("0042"), QStringLiteral("0042"),
         qlonglong(42)},
        {"Latin with accents", "T", QStringLiteral("Ñoño Peña-Güell"), QStringLiteral("Ñoño Peña-Güell"),
         QStringLiteral("Ñoño Peña-Güell")},
        {"CJK", "T", QStringLiteral("東京の病院"), QStringLiteral("東京の病院"), QStringLiteral("東京の病院")},
        {"Arabic", "T", QStringLiteral("مستشفى"), QStringLiteral("مستشفى"), QStringLiteral("مستشفى")},
        {"emoji", "T", QStringLiteral("🏥 ok 💉"), QStringLiteral("🏥 ok 💉"), QStringLiteral("🏥 ok 💉")},
        {"a blob with a NUL", "B", bytes, bytes, bytes},
        {"an empty blob", "B", QByteArray(""), QByteArray(), QByteArray()},
        {"a date", "D", QDate(2009, 4, 5), QStringLiteral("2009-04-05 00:00:00"),
         QStringLiteral("2009-04-05 00:00:00")},
        {"a date and time", "D", QDateTime(QDate(2009, 4, 5), QTime(13, 45, 10)),
         QStringLiteral("2009-04-05 13:45:10"), QStringLiteral("2009-04-05 13:45:10")},
        {"no date", "D", QDate(), nullText, nullText},
        {"an amount with cents", "M", QVariant::fromValue(*Money::fromDecimalText(QStringLiteral("1234.50"))),
         1234.5, 1234.5},
        {"a whole amount", "M", QVariant::fromValue(*Money::fromDecimalText(QStringLiteral("100"))), 100.0,
         qlonglong(100)},
        {"the largest amount", "M", QVariant::fromValue(Money::maxAmount()), 999999999999.99,
         999999999999.99},
        {"a negative cent", "M", QVariant::fromValue(*Money::fromDecimalText(QStringLiteral("-0.01"))), -0.01,
         -0.01},
    };
    // clang-format on
    int key = 0;
    for (const auto &c : bound) {
        ++key;
        const QString column = QString::fromLatin1(c.column);
        expectRow(c.what, QStringLiteral("SELECT ?"), {c.bound}, {c.asBound});
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbDriverProbe (K, %1) VALUES (?, ?)").arg(column),
            {key, c.bound});
        expectRow(c.what,
                  QStringLiteral("SELECT %1 FROM Benevant.tbDriverProbe WHERE K = ?").arg(column),
                  {key}, {c.asStored});
    }

    // The typed getters over the stored forms: a date text is a date, an amount exact.
    db::ResultSet r = conn().query(QStringLiteral(
        "SELECT D, M FROM Benevant.tbDriverProbe WHERE D IS NOT NULL OR M IS NOT NULL "
        "ORDER BY K"));
    ASSERT_EQ(r.rowCount(), 6);
    EXPECT_EQ(r.date(QStringLiteral("D")), QDate(2009, 4, 5));
    r.move(2);
    EXPECT_EQ(r.money(QStringLiteral("M")), *Money::fromDecimalText(QStringLiteral("1234.50")));
    r.move(4);
    EXPECT_EQ(r.money(QStringLiteral("M")), Money::maxAmount());
    r.move(5);
    EXPECT_EQ(r.money(QStringLiteral("M")), *Money::fromDecimalText(QStringLiteral("-0.01")));

    // A text is bound as its characters, whatever its script.
    for (const QString &text : {QStringLiteral("Ñoño"), QStringLiteral("東京の病院"),
                                QStringLiteral("مستشفى"), QStringLiteral("🏥💉")}) {
        const db::ResultSet n = conn().query(
            QStringLiteral("SELECT length(?) AS n, ? = '%1' AS same").arg(text), {text, text});
        EXPECT_EQ(n.integer(QStringLiteral("n")), int(text.toUcs4().size())) << text.toStdString();
        EXPECT_TRUE(n.flag(QStringLiteral("same"))) << text.toStdString();
    }

    // A NUL in a text is refused before anything is sent.
    try {
        conn().query(QStringLiteral("SELECT ?"), {QStringLiteral("A") + QChar(u'\0') + u'B'});
        ADD_FAILURE() << "a text holding a NUL was sent";
    } catch (const DbError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("A value holds a NUL character."));
    }
}

// A statement is prepared once and kept: each use binds its own values, a failed use leaves
// the next one working, and a change of the schema between uses is seen.
TEST_F(SqliteDriver, a_statement_run_again_and_again_gives_each_use_its_own_rows)
{
    if (!embedded())
        GTEST_SKIP() << "the server's statements are not kept";
    const QString insert =
        QStringLiteral("INSERT INTO Benevant.tbDriverProbe (K, T, I) VALUES (?, ?, ?)");
    const QString byKey = QStringLiteral("SELECT K, T, I FROM Benevant.tbDriverProbe WHERE K = ?");
    auto bulk = conn().prepare(insert);
    for (int k = 1; k <= 200; ++k) {
        // Every other row by the bulk statement, the rest by the same text run plainly; the
        // third value alternates between a number and a null.
        const db::Params row{k, QStringLiteral("row %1").arg(k),
                             k % 2 ? QVariant(k * 10) : QVariant()};
        EXPECT_EQ(k % 3 ? conn().execute(insert, row) : bulk->execute(row), 1) << k;
        // More texts than any cache holds, so that kept statements are dropped and made again
        // meanwhile, the bulk one among them.
        conn().query(QStringLiteral("SELECT %1 AS n").arg(k));
    }
    for (int k = 200; k >= 1; --k) {
        const db::ResultSet r = conn().query(byKey, {k});
        ASSERT_EQ(r.rowCount(), 1) << k;
        EXPECT_EQ(r.text(QStringLiteral("T")), QStringLiteral("row %1").arg(k));
        EXPECT_EQ(r.isNull(QStringLiteral("I")), k % 2 == 0) << k;
        if (k % 2) {
            EXPECT_EQ(r.integer(QStringLiteral("I")), k * 10);
        }
    }
    EXPECT_EQ(conn().query(byKey, {999}).rowCount(), 0);

    // A key clash, then the same statement with a free key: the failure left nothing bound.
    for (int i = 0; i < 3; ++i) {
        try {
            conn().execute(insert, {1, QStringLiteral("again"), 5});
            ADD_FAILURE() << "a taken key was written";
        } catch (const DbError &e) {
            EXPECT_TRUE(e.isKeyClash()) << e.text().toStdString();
        }
        EXPECT_THROW(bulk->execute({2, QStringLiteral("again"), 5}), DbError);
    }
    EXPECT_EQ(conn().execute(insert, {201, QStringLiteral("after"), QVariant()}), 1);
    EXPECT_EQ(bulk->execute({202, QStringLiteral("after bulk"), 7}), 1);
    EXPECT_EQ(conn().query(byKey, {201}).text(QStringLiteral("T")), QStringLiteral("after"));
    EXPECT_TRUE(conn().query(byKey, {201}).isNull(QStringLiteral("I")));

    // A read that fails on its third row (abs() of the smallest integer), read as a query and
    // as a cursor; the same text with a value that never reaches the bad row reads on.
    conn().execute(QStringLiteral("UPDATE Benevant.tbDriverProbe SET I = -9223372036854775808 "
                                  "WHERE K = 3"));
    const QString upTo =
        QStringLiteral("SELECT K, abs(I) AS A FROM Benevant.tbDriverProbe WHERE K <= ? ORDER BY K");
    for (int i = 0; i < 2; ++i) {
        EXPECT_THROW(conn().query(upTo, {5}), DbError);
        EXPECT_EQ(conn().query(upTo, {2}).rowCount(), 2);
        auto cursor = conn().openCursor(upTo, {5});
        EXPECT_TRUE(cursor->next());
        EXPECT_TRUE(cursor->next());
        EXPECT_THROW(cursor->next(), DbError);
        cursor.reset();
        cursor = conn().openCursor(upTo, {2});
        int rows = 0;
        while (cursor->next())
            ++rows;
        EXPECT_EQ(rows, 2);
    }

    // A cursor left half read, then the same text as a query: the cursor reads on from where
    // it was.
    {
        auto cursor = conn().openCursor(byKey, {10});
        const db::ResultSet other = conn().query(byKey, {11});
        EXPECT_EQ(other.text(QStringLiteral("T")), QStringLiteral("row 11"));
        ASSERT_TRUE(cursor->next());
        EXPECT_EQ(cursor->text(QStringLiteral("T")), QStringLiteral("row 10"));
        EXPECT_FALSE(cursor->next());
    }

    // The table changes between uses of the same texts.
    const QString all = QStringLiteral("SELECT * FROM Benevant.tbDriverProbe WHERE K = ?");
    const QString addedColumn =
        QStringLiteral("SELECT Extra FROM Benevant.tbDriverProbe WHERE K = ?");
    EXPECT_EQ(conn().query(all, {10}).columnCount(), 7);
    EXPECT_THROW(conn().query(addedColumn, {10}), DbError);
    conn().execute(QStringLiteral("ALTER TABLE Benevant.tbDriverProbe ADD COLUMN Extra VARCHAR(5) "
                                  "DEFAULT 'x'"));
    const db::ResultSet widened = conn().query(all, {10});
    ASSERT_EQ(widened.columnCount(), 8);
    EXPECT_EQ(widened.columns().last(), QStringLiteral("Extra"));
    EXPECT_EQ(widened.text(QStringLiteral("Extra")), QStringLiteral("x"));
    EXPECT_EQ(conn().query(addedColumn, {10}).text(QStringLiteral("Extra")), QStringLiteral("x"));
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbDriverProbe"));
    try {
        conn().query(all, {10});
        ADD_FAILURE() << "a dropped table was read";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("no such table"))) << e.text().toStdString();
    }
    EXPECT_THROW(bulk->execute({300, QStringLiteral("gone"), 1}), DbError);
    conn().execute(QStringLiteral("CREATE TABLE Benevant.tbDriverProbe (K INTEGER PRIMARY KEY, "
                                  "T VARCHAR(40), I INTEGER)"));
    EXPECT_EQ(conn().query(all, {10}).rowCount(), 0);
    EXPECT_EQ(bulk->execute({300, QStringLiteral("back"), 1}), 1);
    const db::ResultSet back = conn().query(all, {300});
    EXPECT_EQ(back.columns(),
              QStringList({QStringLiteral("K"), QStringLiteral("T"), QStringLiteral("I")}));
    EXPECT_EQ(back.text(QStringLiteral("T")), QStringLiteral("back"));
}

// Both backends: a text without values may be a script, one with values holds one statement;
// a write counts the rows it wrote, anything else none.
TEST_F(SqliteDriver, a_script_runs_each_statement_and_only_writes_count_rows)
{
    EXPECT_EQ(
        conn().execute(QStringLiteral("CREATE TABLE Benevant.tbScriptProbe (K INTEGER); "
                                      "INSERT INTO Benevant.tbScriptProbe (K) VALUES (1); -- one\n"
                                      "INSERT INTO Benevant.tbScriptProbe (K) VALUES (2);")),
        1);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbScriptProbe"))
                  .integer(QStringLiteral("n")),
              2);
    EXPECT_THROW(conn().execute(QStringLiteral("INSERT INTO Benevant.tbScriptProbe (K) VALUES (?); "
                                               "INSERT INTO Benevant.tbScriptProbe (K) VALUES (4)"),
                                {3}),
                 DbError);
    EXPECT_EQ(conn().execute(QStringLiteral("UPDATE Benevant.tbScriptProbe SET K = K + ?"), {10}),
              2);
    EXPECT_EQ(conn().execute(QStringLiteral("CREATE TABLE Benevant.tbScriptProbe2 (K INTEGER)")),
              0);
    EXPECT_EQ(
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbScriptProbe WHERE K > ?"), {100}), 0);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT SUM(K) AS s FROM Benevant.tbScriptProbe"))
                  .integer(QStringLiteral("s")),
              23);
}

// Each database file is read through a memory map, as far as SQLite allows, unless the
// settings turn it off (then through read calls, as SQLite does by default).
TEST_F(SqliteDriver, every_database_is_read_through_a_memory_map_unless_turned_off)
{
    if (!embedded())
        GTEST_SKIP() << "the embedded database's own setting";
    db::ConnectionInfo off = conn().info();
    off.mapFiles = false;
    const auto unmapped =
        db::Connection::open(db::ConnectionInfo::fromConnectionString(off.toConnectionString()));
    for (const QString &name : db::databaseNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString sql = QStringLiteral("PRAGMA %1.mmap_size").arg(name);
        const db::ResultSet r = conn().query(sql);
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.at(0, 0).toLongLong(), db::SqliteMapBytes);
        EXPECT_EQ(unmapped->query(sql).at(0, 0).toLongLong(), 0);
    }
}
