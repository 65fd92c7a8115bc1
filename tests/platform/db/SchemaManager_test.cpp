// Schema file names and the order versions apply in.
#include "support/TestDb.h"

#include "platform/db/Connection.h"

#include "schema/SchemaManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A folder laid out as server/schema/: "Database/file.sql" -> text.
class SchemaFolder
{
public:
    // EXPECT rather than ASSERT: a fatal assertion returns from its function, which a constructor
    // does not allow. If no folder could be made, the failure is recorded and the test body still
    // runs.
    SchemaFolder() { EXPECT_TRUE(m_dir.isValid()); }

    // The default text is enough for tests that only list names; tests that apply the files pass
    // their own SQL. A name added twice overwrites the earlier text. A failed ASSERT leaves only
    // this function, so the calling test carries on.
    void add(const QString &name, const QString &sql = QStringLiteral("SELECT 1;\n"))
    {
        const QString path = m_dir.filePath(name);
        // Opening a file for writing does not create its folder, so the database's folder has to
        // exist first.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Closed and flushed when f goes out of scope, so the text is on disk before the caller
        // reads the folder.
        f.write(sql.toUtf8());
    }
    void remove(const QString &name) { ASSERT_TRUE(QFile::remove(m_dir.filePath(name))); }
    QString root() const { return m_dir.path(); }

private:
    // Deletes the folder with the object, so the path from root() is good only while the
    // SchemaFolder lives.
    QTemporaryDir m_dir;
};

// Keeps the order of the steps, so comparing the result checks the sorting as well as the names.
QStringList names(const QList<schema::Step> &steps)
{
    QStringList out;
    for (const schema::Step &s : steps)
        out << s.name;
    return out;
}

// The message names the file it refuses.
void expectRefused(const QString &root, const QString &file)
{
    try {
        // The steps are dropped, since only the exception matters. One that is not a DbError
        // passes the catch below and fails the test.
        schema::stepsIn(root);
        ADD_FAILURE() << "accepted " << file.toStdString();
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(file)) << e.text().toStdString();
    }
}

// Three files share version 400 and come out as Benevant, Patient_Data, Billing, so ties follow a
// set order of databases and not the alphabet. After them come 910, 202601010000 and 202612270622,
// whichever database each belongs to.
TEST(SchemaVersions, stamps_sort_above_the_four_digit_versions_numerically_then_by_database)
{
    SchemaFolder dir;
    for (const char *f :
         {"Benevant/202612270622_claim_row_version.sql", "Benevant/0910_doctor_services.sql",
          "Patient_Data/202601010000_icd10_codes.sql", "Billing/0400_billing.sql",
          "Patient_Data/0400_admission_details.sql", "Benevant/0400_claims.sql"})
        dir.add(QString::fromLatin1(f));
    EXPECT_EQ(names(schema::stepsIn(dir.root())),
              QStringList({QStringLiteral("Benevant/0400_claims.sql"),
                           QStringLiteral("Patient_Data/0400_admission_details.sql"),
                           QStringLiteral("Billing/0400_billing.sql"),
                           QStringLiteral("Benevant/0910_doctor_services.sql"),
                           QStringLiteral("Patient_Data/202601010000_icd10_codes.sql"),
                           QStringLiteral("Benevant/202612270622_claim_row_version.sql")}));
    // Twelve digits do not fit in 32 bits, so the version needs a 64-bit type all the way through.
    EXPECT_EQ(schema::stepsIn(dir.root()).last().version, 202612270622LL);
}

TEST(SchemaVersions, a_misnamed_file_is_refused_naming_it)
{
    // clang-format off
    const char *misnamed[] = {
        "0950_Upper_case.sql",          // words in lower case only
        "950_three_digits.sql",         // 4 or 12 digits
        "20261227062_eleven_digits.sql",
        "2026122706220_thirteen.sql",
        "0950-dash.sql",
        "0950_.sql",
        "0950_double__underscore.sql",
        "0950_space name.sql",
        "202613011200_no_such_month.sql", // a stamp is a date and time
        "202612271260_no_such_minute.sql",
        "0950_upper_extension.SQL",
    };
    // clang-format on
    for (const char *bad : misnamed) {
        SCOPED_TRACE(bad);
        // A new folder for each name; in a shared one, an earlier bad file could cause the refusal
        // and hide that a later name is accepted.
        SchemaFolder dir;
        dir.add(QStringLiteral("Benevant/0001_core.sql"));
        // The bad file sits beside a well-named one of another database, and the message must give
        // its folder as well as its file name.
        dir.add(QStringLiteral("Billing/") + QString::fromLatin1(bad));
        expectRefused(dir.root(), QStringLiteral("Billing/") + QString::fromLatin1(bad));
    }
}

TEST(SchemaVersions, two_files_of_one_database_with_one_version_are_refused)
{
    SchemaFolder dir;
    dir.add(QStringLiteral("Benevant/202612270622_first.sql"));
    dir.add(QStringLiteral("Patient_Data/202612270622_same_stamp_elsewhere.sql"));
    // One stamp in two databases is no clash: a version has to be unique only within its database.
    EXPECT_EQ(schema::stepsIn(dir.root()).size(), 2);
    dir.add(QStringLiteral("Benevant/202612270622_second.sql"));
    expectRefused(dir.root(), QStringLiteral("Benevant/202612270622_second.sql"));
}

TEST(SchemaVersions, the_shipped_files_are_well_named_and_every_new_one_is_a_stamp)
{
    const QList<schema::Step> steps = schema::allSteps();
    // Without any steps the loop below would check nothing and the test would pass.
    ASSERT_FALSE(steps.isEmpty());
    for (const schema::Step &s : steps) {
        // Taken from the name because the number loses its leading zeros:
        // "Benevant/0910_doctor_services.sql" gives "0910_doctor_services.sql", then "0910", which
        // is four characters long.
        const QString version = s.name.section(QLatin1Char('/'), 1).section(QLatin1Char('_'), 0, 0);
        // The four-digit files are the first ones; no more are added.
        EXPECT_TRUE(version.size() == 12 || s.version <= 910) << s.name.toStdString();
    }
}

class SchemaUpgradeOrder : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }
};

TEST_F(SchemaUpgradeOrder,
       an_unapplied_file_older_than_an_applied_one_is_refused_and_nothing_applies)
{
    const QStringList before = schema::applied(conn());
    SchemaFolder dir;
    // Older than the newest shipped file, which the database has applied.
    dir.add(QStringLiteral("Benevant/0905_arrived_late.sql"),
            QStringLiteral("CREATE TABLE Benevant.tbLate (X INTEGER);\n"));
    // This file could be applied by itself, so the absence of its table later shows that one late
    // file stops the whole run.
    dir.add(QStringLiteral("Benevant/209912312359_newer.sql"),
            QStringLiteral("CREATE TABLE Benevant.tbNewer (X INTEGER);\n"));
    try {
        schema::upgrade(conn(), schema::stepsIn(dir.root()));
        ADD_FAILURE() << "an out-of-order file was applied";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Benevant/0905_arrived_late.sql")))
            << e.text().toStdString();
    }
    EXPECT_FALSE(conn().tableExists(QStringLiteral("Benevant.tbLate")));
    EXPECT_FALSE(conn().tableExists(QStringLiteral("Benevant.tbNewer")));
    // Nothing may be recorded as applied either, or a later upgrade would skip a file that never
    // ran.
    EXPECT_EQ(schema::applied(conn()), before);

    // Renamed with a stamp above every applied one, it applies after the newer file.
    dir.remove(QStringLiteral("Benevant/0905_arrived_late.sql"));
    // The shipped files are applied but not in this folder, and that is no error. The result lists
    // only what this call applied.
    EXPECT_EQ(schema::upgrade(conn(), schema::stepsIn(dir.root())),
              QStringList({QStringLiteral("Benevant/209912312359_newer.sql")}));
    dir.add(QStringLiteral("Benevant/210001010000_arrived_late.sql"),
            QStringLiteral("CREATE TABLE Benevant.tbLate (X INTEGER);\n"));
    // The 2099 file is still in the folder but already applied, so it is passed over and only the
    // 2100 stamp is returned.
    EXPECT_EQ(schema::upgrade(conn(), schema::stepsIn(dir.root())),
              QStringList({QStringLiteral("Benevant/210001010000_arrived_late.sql")}));
    EXPECT_TRUE(conn().tableExists(QStringLiteral("Benevant.tbLate")));
    EXPECT_TRUE(schema::upgrade(conn(), schema::stepsIn(dir.root())).isEmpty());
}

// A column takes a default and NOT NULL in a later file on either backend (SQLite through its
// stored definition); NOT NULL over a column that still holds nulls fails its whole step.
TEST_F(SchemaUpgradeOrder, a_later_file_gives_a_column_a_default_and_not_null)
{
    SchemaFolder dir;
    // The default of Note holds a comma and parentheses inside quotes, which a careless split of
    // the column list would cut apart. Row A leaves Mark and Tail null for the steps that follow.
    dir.add(QStringLiteral("Benevant/209901010000_rules_table.sql"),
            QStringLiteral(
                "CREATE TABLE Benevant.tbRules (K VARCHAR(5) PRIMARY KEY, Amount NUMERIC(14,2), "
                "Note VARCHAR(20) DEFAULT 'x, (y)', Mark SMALLINT, Tail INTEGER);\n"
                "INSERT INTO Benevant.tbRules (K, Amount) VALUES ('A', 1.5);\n"));
    // The UPDATE has to come first: a new default does not fill existing rows, so row A would
    // still hold a null when NOT NULL is set.
    dir.add(QStringLiteral("Benevant/209901010001_rules_mark.sql"),
            QStringLiteral("UPDATE Benevant.tbRules SET Mark = 0 WHERE Mark IS NULL;\n"
                           "ALTER TABLE Benevant.tbRules ALTER COLUMN Mark SET DEFAULT 0;\n"
                           "ALTER TABLE Benevant.tbRules ALTER COLUMN Mark SET NOT NULL;\n"));
    ASSERT_EQ(schema::upgrade(conn(), schema::stepsIn(dir.root())).size(), 2);
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbRules (K) VALUES ('B')"));
    const db::ResultSet rs =
        conn().query(QStringLiteral("SELECT K, CAST(Amount AS VARCHAR(20)) AS Amount, Note, Mark "
                                    "FROM Benevant.tbRules ORDER BY K"));
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.at(0, 3).toInt(), 0);                           // the row before: null set to 0
    EXPECT_EQ(rs.at(1, 3).toInt(), 0);                           // a new row: the default
    EXPECT_EQ(rs.at(1, 2).toString(), QStringLiteral("x, (y)")); // the other columns as they were
    EXPECT_TRUE(rs.at(1, 1).isNull());
    // A null given explicitly does not take the default, so this tests NOT NULL by itself.
    EXPECT_THROW(
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbRules (K, Mark) VALUES ('C', NULL)")),
        db::DbError);

    // Tail holds a null: its step fails, naming the file, and its default does not stay.
    dir.add(QStringLiteral("Benevant/209901010002_rules_tail.sql"),
            QStringLiteral("ALTER TABLE Benevant.tbRules ALTER COLUMN Tail SET DEFAULT 7;\n"
                           "ALTER TABLE Benevant.tbRules ALTER COLUMN Tail SET NOT NULL;\n"));
    try {
        // The first two files are already applied, so only the Tail step runs. Its SET DEFAULT
        // comes before the statement that fails and has to be undone with it.
        schema::upgrade(conn(), schema::stepsIn(dir.root()));
        ADD_FAILURE() << "NOT NULL over a null applied";
    } catch (const db::DbError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Benevant/209901010002_rules_tail.sql")))
            << e.text().toStdString();
    }
    // Leaves Tail out: a default that had stayed would give 7 here, while a null shows that the
    // step was undone whole.
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbRules (K) VALUES ('D')"));
    EXPECT_TRUE(conn()
                    .query(QStringLiteral("SELECT Tail FROM Benevant.tbRules WHERE K = 'D'"))
                    .isNull(QStringLiteral("Tail")));
    if (conn().backend() == db::Backend::Sqlite) {
        EXPECT_EQ(
            conn().query(QStringLiteral("PRAGMA Benevant.integrity_check")).at(0, 0).toString(),
            QStringLiteral("ok"));
    }
}

} // namespace
