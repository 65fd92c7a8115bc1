#include "components/icd10/ICDCodeSearch.h"

#include "support/TestDb.h"

namespace {

class ICDCodeSearchTest : public DbTest
{
protected:
    QStringList codes(const QString &text, int limit = 50)
    {
        QStringList out;
        for (const auto &c : search.Search(conn(), text, limit))
            out << c.ICDCode;
        return out;
    }
    ICDCodeSearch search;
};

TEST_F(ICDCodeSearchTest, the_demo_table_holds_a_few_hundred_titled_codes)
{
    const db::ResultSet rs =
        conn().query(QStringLiteral("SELECT COUNT(*) AS n, SUM(CASE WHEN COALESCE(Description, '') "
                                    "= '' THEN 1 ELSE 0 END) AS untitled "
                                    "FROM Benevant.tbMedICD10"));
    EXPECT_GE(rs.integer(QStringLiteral("n")), 300);
    EXPECT_EQ(rs.integer(QStringLiteral("untitled")), 0);
}

TEST_F(ICDCodeSearchTest, validates_a_code_whatever_its_case_and_blanks)
{
    struct Case
    {
        const char *typed;
        const char *title;
    };
    // clang-format off
    const Case cases[] = {
        {"J18.9", "Pneumonia, unspecified"},
        {" i10 ", "Essential (primary) hypertension"},
        {"n39.0", "Urinary tract infection, site not specified"},
        {"A91", "Dengue haemorrhagic fever"},
    };
    // clang-format on
    for (const Case &c : cases) {
        const auto title = search.ValidateDiagnosis(conn(), QString::fromLatin1(c.typed));
        ASSERT_TRUE(title.has_value()) << c.typed;
        EXPECT_EQ(*title, QString::fromLatin1(c.title)) << c.typed;
    }
    for (const char *unknown : {"", "J18", "Z99.99", "J18.9' OR '1'='1"})
        EXPECT_FALSE(search.ValidateDiagnosis(conn(), QString::fromLatin1(unknown)).has_value())
            << unknown;
}

TEST_F(ICDCodeSearchTest, searches_codes_first_then_titles_and_keeps_to_the_limit)
{
    // "K35" begins three codes; no title holds it.
    EXPECT_EQ(
        codes(QStringLiteral("k35")),
        (QStringList{QStringLiteral("K35.2"), QStringLiteral("K35.3"), QStringLiteral("K35.8")}));
    // A title word finds every code whose title holds it, in code order.
    const QStringList pneumonia = codes(QStringLiteral("pneumonia"));
    EXPECT_TRUE(pneumonia.contains(QStringLiteral("J18.9")));
    EXPECT_TRUE(pneumonia.contains(QStringLiteral("J13")));
    QStringList sorted = pneumonia;
    sorted.sort();
    EXPECT_EQ(pneumonia, sorted);
    // "A0" begins codes and no title: only codes come back, at most the limit.
    EXPECT_EQ(codes(QStringLiteral("A0"), 3).size(), 3);
    EXPECT_EQ(codes(QStringLiteral("A0"), 100000).size(),
              codes(QStringLiteral("A0"), ICDCodeSearch::kMaxRows).size());
    // Wildcards are taken literally.
    EXPECT_TRUE(codes(QStringLiteral("%")).isEmpty());
    EXPECT_TRUE(codes(QStringLiteral("J1_.9")).isEmpty());
}

} // namespace

TEST_F(ICDCodeSearchTest, validates_several_codes_in_one_read)
{
    conn().resetStatementCount();
    const QSet<QString> valid = search.ValidDiagnoses(
        conn(), {QStringLiteral("J18.9"), QStringLiteral(" i10 "), QString(), QStringLiteral("J18"),
                 QStringLiteral("J18.9' OR '1'='1"), QStringLiteral("j18.9")});
    EXPECT_EQ(conn().statementCount(), 1u);
    EXPECT_EQ(valid, (QSet<QString>{QStringLiteral("J18.9"), QStringLiteral("I10")}));
    conn().resetStatementCount();
    EXPECT_TRUE(search.ValidDiagnoses(conn(), {QString(), QStringLiteral("  ")}).isEmpty());
    EXPECT_EQ(conn().statementCount(), 0u);
}
