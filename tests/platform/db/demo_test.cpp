/*
 * Fills schema-only databases with demo::generate and checks the result through SQL counts and a
 * text made of the patient rows. The first test generates twice with equal arguments, into the
 * fixture's database and into a second one, and compares the two texts before it counts. The
 * second test repeats the central count for a size of one.
 */
#include "support/TestDb.h"

#include "demo/Demo.h"
#include "schema/SchemaManager.h"

class Demo : public DbTest
{
protected:
    // The first test asks for the same content for its second database, so a difference between
    // the two fingerprints comes from generate().
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    // Turns five columns of tbPatient into one line per row. ORDER BY is needed because SQL
    // promises no row order without it, and equal data could then give different texts. A further
    // column counts once it is in both the SELECT and the line built below.
    QString fingerprint(db::Connection &c)
    {
        db::ResultSet r = c.query(QStringLiteral("SELECT IDNum, HospNum, AdmDate, DcrDate, AttendingDr FROM Patient_Data.tbPatient ORDER BY IDNum"));
        QStringList rows;
        for (r.moveFirst(); !r.eof(); r.moveNext())
            rows << r.text(QStringLiteral("IDNum")) + r.text(QStringLiteral("HospNum"))
                        + r.dateTime(QStringLiteral("AdmDate")).toString(Qt::ISODate)
                        + r.dateTime(QStringLiteral("DcrDate")).toString(Qt::ISODate) + r.text(QStringLiteral("AttendingDr"));
        return rows.join(QLatin1Char('\n'));
    }
};

TEST_F(Demo, is_deterministic_and_covers_the_three_eras)
{
    demo::generate(conn(), 200, 7);
    testdb::FreshDatabase other(testdb::Content::SchemaOnly);
    // Declared after the database it connects to, so it is destroyed before it.
    auto c2 = other.connect();
    demo::generate(*c2, 200, 7);
    EXPECT_EQ(fingerprint(conn()), fingerprint(*c2));

    // The condition becomes part of the SQL while values go in as parameters, one for each
    // question mark and in that order.
    const auto count = [&](const QString &where, const QVariantList &args) {
        return conn().query(QStringLiteral("SELECT COUNT(*) AS N FROM Patient_Data.tbPatient WHERE ") + where,
                            db::Params(args)).integer(QStringLiteral("N"));
    };
    // The size's admissions, besides those of the claims stored as the entry window stores them
    // and the monthly statistics' own three months of stays (admission numbers 9726....).
    EXPECT_EQ(count(QStringLiteral("IDNum NOT IN (SELECT IDNum FROM Benevant.tbMedPatient WHERE isClaimStored = 1) "
                                   "AND IDNum NOT LIKE '9726____'"),
                    {}),
              200);
    // The condition holds for every row. A total above 200 shows that the filter just before
    // really left some rows out.
    EXPECT_GT(count(QStringLiteral("1 = 1"), {}), 200);
    EXPECT_GT(count(QStringLiteral("AdmDate < ?"), {QDate(2009, 4, 5)}), 0);
    // Half-open range: an admission on 5 April 2009 counts here and not in the era before, and one
    // on 1 September 2011 counts in the next.
    EXPECT_GT(count(QStringLiteral("AdmDate >= ? AND AdmDate < ?"), {QDate(2009, 4, 5), QDate(2011, 9, 1)}), 0);
    EXPECT_GT(count(QStringLiteral("AdmDate >= ?"), {QDate(2011, 9, 1)}), 0);
    // Some stays must still be open, here and among the outpatients, whose table needs its own
    // query because count reads tbPatient.
    EXPECT_GT(count(QStringLiteral("DcrDate IS NULL"), {}), 0);
    EXPECT_GT(conn().query(QStringLiteral("SELECT COUNT(*) AS N FROM Patient_Data.tbOutPatient WHERE DcrDate IS NULL"))
                  .integer(QStringLiteral("N")), 0);
}

// The smallest hospital the tool makes: every step copes with what it does not find.
TEST_F(Demo, builds_a_hospital_of_one_admission)
{
    // ASSERT ends the test here if generation throws, so the count does not run on a half-filled
    // database.
    ASSERT_NO_THROW(demo::generate(conn(), 1, 7));
    // NOT IN gives no rows once its subquery returns a NULL, so this count also needs the stored
    // claims to have an IDNum.
    EXPECT_EQ(conn().query(QStringLiteral("SELECT COUNT(*) AS N FROM Patient_Data.tbPatient WHERE IDNum NOT IN "
                                          "(SELECT IDNum FROM Benevant.tbMedPatient WHERE isClaimStored = 1) "
                                          "AND IDNum NOT LIKE '9726____'"))
                  .integer(QStringLiteral("N")),
              1);
}
