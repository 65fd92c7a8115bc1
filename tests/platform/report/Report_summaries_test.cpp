/*
 * Checks sums, counts, extremes and averages in reports against five rows of a real database
 * table, few enough to work out by hand. The fixture fills the table, open() puts the same
 * statement in front of each test's own bands, and at() picks the printed texts out of the
 * finished document by band and column. Summaries appear as plain objects and inside formulas, and
 * columns that cannot be added up must be refused. One amount and one note are null, and several
 * expected figures depend on that.
 */
#include "support/TestDb.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Admissions of two doctors read from the database, as a report reads them: amounts and
// dates as each backend hands them.
class ReportSummaries : public DbTest
{
protected:
    // The tests read only the table created below, so the schema without further content is
    // enough.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        conn().execute(QStringLiteral(
            "CREATE TABLE Benevant.tbReportProbe (Doctor VARCHAR(20), IDNum VARCHAR(10), "
            "Amount NUMERIC(14,2), Admitted DATE, Note VARCHAR(40))"));
        auto ins = conn().prepare(QStringLiteral(
            "INSERT INTO Benevant.tbReportProbe (Doctor, IDNum, Amount, Admitted, Note) "
            "VALUES (?, ?, ?, ?, ?)"));
        // Bound as a database null. It is why Dr. A has three rows but a count Note of 2, and Dr.
        // B two rows but only one amount to average.
        const QVariant null = db::Params::null();
        ins->execute({QStringLiteral("Dr. A"), QStringLiteral("001"), QStringLiteral("100.50"),
                      QDate(2024, 7, 1), QStringLiteral("x")});
        ins->execute({QStringLiteral("Dr. A"), QStringLiteral("002"), QStringLiteral("200.00"),
                      QDate(2024, 7, 3), null});
        // The amount repeats that of 001, which sets the distinct count for Dr. A (2) apart from
        // the row count (3). The date is the earliest although the row comes last in its group, so
        // min cannot simply take the first row.
        ins->execute({QStringLiteral("Dr. A"), QStringLiteral("003"), QStringLiteral("100.50"),
                      QDate(2024, 6, 30), QStringLiteral("y")});
        ins->execute({QStringLiteral("Dr. B"), QStringLiteral("004"), QStringLiteral("50.25"),
                      QDate(2024, 7, 10), QStringLiteral("z")});
        ins->execute({QStringLiteral("Dr. B"), QStringLiteral("005"), null, QDate(2024, 7, 11),
                      QStringLiteral("z")});
    }

    std::unique_ptr<Report> open(const QString &bands)
    {
        auto r =
            Report::fromText(QStringLiteral("data sql\n"
                                            "  SELECT Doctor, IDNum, Amount, Admitted, Note FROM "
                                            "Benevant.tbReportProbe ORDER BY Doctor, IDNum\n"
                                            "end\n") +
                                 bands,
                             QStringLiteral("Summaries.brt"));
        r->setConnection(&conn());
        return r;
    }
};

// The texts of a band's items at x (inches from the margin), in the order laid out.
QStringList at(const Document &doc, const QString &band, double x)
{
    // Positions are in thousandths of an inch and include the half-inch margin: column 2 is looked
    // up as 500 + 2000 = 2500. The match is exact, so an object placed slightly off gives an empty
    // list.
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const LaidItem &it : doc.pages[p].items)
            if (it.band == band && it.x == 500 + Mils(x * 1000))
                out << doc.itemText(it);
    return out;
}

} // namespace

// Nulls stay out of each summary of a column, while a plain count takes every row. The average for
// Dr. B is therefore 50.25 / 1, and that of the report 451.25 / 4 = 112.8125, printed as 112.81,
// although there are five rows.
TEST_F(ReportSummaries, each_summary_kind_in_group_page_and_report_bands)
{
    struct Case
    {
        const char *object; // kind, column and options after "x 0 1 0.2"
        QStringList group;  // Dr. A, Dr. B
        // Worked out over all rows and not from the two group figures: 112.81 is not the mean of
        // 133.67 and 50.25.
        QString report;
    };
    // clang-format off
    const Case cases[] = {
        {"sum Amount format=\"##,###,##0.00\"", {QStringLiteral("401.00"), QStringLiteral("50.25")}, QStringLiteral("451.25")},
        {"count", {QStringLiteral("3"), QStringLiteral("2")}, QStringLiteral("5")},
        {"count Note", {QStringLiteral("2"), QStringLiteral("2")}, QStringLiteral("4")},
        {"distinctcount Amount", {QStringLiteral("2"), QStringLiteral("1")}, QStringLiteral("3")},
        {"min Admitted format=\"MM/dd/yyyy\"", {QStringLiteral("06/30/2024"), QStringLiteral("07/10/2024")}, QStringLiteral("06/30/2024")},
        {"max Amount format=\"#########0.00\"", {QStringLiteral("200.00"), QStringLiteral("50.25")}, QStringLiteral("200.00")},
        {"avg Amount format=\"#########0.00\"", {QStringLiteral("133.67"), QStringLiteral("50.25")}, QStringLiteral("112.81")},
    };
    // clang-format on
    // Every case in every band that summarises, one column each: the group header reads the
    // group's rows ahead, the footers add them up as they pass.
    QString objects;
    // Case i becomes an object line in column i, with the position put in after the kind: "sum
    // Amount ..." at i = 0 turns into "sum 0 0 1 0.2 Amount ...".
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QString kind = QString::fromUtf8(cases[i].object);
        // A bare "count" has no blank, so indexOf() gives -1; the whole text is then the kind and
        // nothing follows the size.
        const int blank = int(kind.indexOf(QLatin1Char(' ')));
        objects += QStringLiteral("  %1 %2 0 1 0.2 %3\n")
                       .arg(blank < 0 ? kind : kind.left(blank))
                       .arg(i)
                       .arg(blank < 0 ? QString() : kind.mid(blank + 1));
    }
    auto r =
        open(QStringLiteral("reportheader height=0.2\n") + objects +
             QStringLiteral("groupheader Doctor height=0.2\n") + objects +
             QStringLiteral(
                 "detail height=0.2\n  field 0 0 1 0.2 IDNum\ngroupfooter Doctor height=0.2\n") +
             objects + QStringLiteral("pagefooter height=0.2\n") + objects +
             QStringLiteral("reportfooter height=0.2\n") + objects);
    const auto doc = r->document();
    // A page footer prints once on each page, so the single text expected from it below holds only
    // while everything fits on one page.
    ASSERT_EQ(doc->pageCount(), 1);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.object);
        EXPECT_EQ(at(*doc, QStringLiteral("groupheader Doctor"), i), c.group);
        EXPECT_EQ(at(*doc, QStringLiteral("groupfooter Doctor"), i), c.group);
        EXPECT_EQ(at(*doc, QStringLiteral("reportheader"), i), QStringList{c.report});
        EXPECT_EQ(at(*doc, QStringLiteral("reportfooter"), i), QStringList{c.report});
        EXPECT_EQ(at(*doc, QStringLiteral("pagefooter"), i), QStringList{c.report});
    }
}

// The subreport runs in each group footer with the doctor handed over by link. Its own descending
// order gives 003, 002, 001 for Dr. A and then 005, 004 for Dr. B. Its items carry the band name
// detail/Cases, which keeps them apart from the main detail rows.
TEST_F(ReportSummaries, formulas_use_summaries_of_the_group_and_the_report_also_in_a_group_header)
{
    // The delimiter T is needed because the template contains a bracket followed by a quote after
    // Date(2024, 7, 5), which would end a plain raw string there.
    auto r = open(QStringLiteral(R"T(
formula GroupTotal = Sum({Amount}, {Doctor})
formula Share = ToText({Amount} / Sum({Amount}, {Doctor}) * 100, "0") & "%"
formula Doctors = DistinctCount({Doctor})
reportheader height=0.2
  formula 0 0 3 0.2 Doctors
groupheader Doctor height=0.2
  formula 0 0 2 0.2 GroupTotal format="##,###,##0.00"
  text 2 0 2 0.2 "latest {Doctor}" suppress-if="Max({Admitted}, {Doctor}) < Date(2024, 7, 5)"
detail height=0.2
  field 0 0 1 0.2 IDNum
  formula 1 0 1 0.2 Share
groupfooter Doctor height=0.2
  subreport 0 0 3 0.2 Cases link=@DOC:Doctor

subreport Cases
  parameter @DOC text
  data sql SELECT IDNum FROM Benevant.tbReportProbe WHERE Doctor = {?@DOC} ORDER BY IDNum DESC
  detail height=0.2
    text 0 0 3 0.2 "case {IDNum}"
end
)T"));
    const auto doc = r->document();
    EXPECT_EQ(at(*doc, QStringLiteral("reportheader"), 0), QStringList{QStringLiteral("2")});
    // The header knows its group's total before the group's rows are laid out.
    EXPECT_EQ(at(*doc, QStringLiteral("groupheader Doctor"), 0),
              (QStringList{QStringLiteral("401.00"), QStringLiteral("50.25")}));
    // The latest date of Dr. A is 07/03, before the 07/05 of suppress-if, so that text is dropped.
    // Dr. B reaches 07/11 and keeps it, which leaves one entry.
    EXPECT_EQ(at(*doc, QStringLiteral("groupheader Doctor"), 2),
              QStringList{QStringLiteral("latest Dr. B")});
    // Each share is an amount over its doctor's total: 100.50 / 401.00 is 25.06 percent, printed
    // 25%, and 200.00 / 401.00 is 49.88 percent, printed 50%. The null amount comes out as 0%.
    EXPECT_EQ(at(*doc, QStringLiteral("detail"), 1),
              (QStringList{QStringLiteral("25%"), QStringLiteral("50%"), QStringLiteral("25%"),
                           QStringLiteral("100%"), QStringLiteral("0%")}));
    // The subreport reads the database between the main report's rows.
    EXPECT_EQ(at(*doc, QStringLiteral("detail/Cases"), 0),
              (QStringList{QStringLiteral("case 003"), QStringLiteral("case 002"),
                           QStringLiteral("case 001"), QStringLiteral("case 005"),
                           QStringLiteral("case 004")}));
}

TEST_F(ReportSummaries,
       a_sum_or_average_of_a_text_column_is_refused_with_its_line_before_anything_prints)
{
    const struct
    {
        const char *bands;
        const char *message;
    } cases[] = {
        {"detail height=0.2\n  field 0 0 1 0.2 IDNum\nreportfooter height=0.2\n  sum 0 0 1 0.2 "
         "Note\n",
         "Summaries.brt, line 7: the sum of Note cannot add up its values: the column holds texts, "
         "not numbers"},
        {"formula Mean = Avg({Doctor})\ndetail height=0.2\n  formula 0 0 1 0.2 Mean\n",
         "Summaries.brt, line 4: the average of Doctor cannot add up its values: the column holds "
         "texts"},
        {"detail height=0.2\n  sum 0 0 1 0.2 Admitted reset=Doctor\ngroupfooter Doctor "
         "height=0.2\n",
         "Summaries.brt, line 5: the sum of Admitted cannot add up its values: the column holds "},
    };
    for (const auto &c : cases) {
        auto r = open(QString::fromUtf8(c.bands));
        try {
            // The error is due from this call, before any step() of the layout, so no page exists
            // when it is raised.
            r->startLayout();
            ADD_FAILURE() << "laid out: " << c.bands;
        } catch (const ReportError &e) {
            // Only the beginning is compared. The third message stops before the kind of value the
            // column holds, so that wording is left open.
            EXPECT_TRUE(e.text().startsWith(QString::fromUtf8(c.message)))
                << e.text().toStdString();
        }
    }
    // Counting, the smallest and the largest of a text column are fine.
    auto ok = open(QStringLiteral("detail height=0.2\nreportfooter height=0.2\n  count 0 0 1 0.2 "
                                  "Note\n  min 1 0 1 0.2 Note\n  max 2 0 1 0.2 Note\n"));
    // The notes are x, null, y, z and z. The null is not taken as the smallest, which leaves x for
    // min and z for max.
    const auto doc = ok->document();
    EXPECT_EQ(at(*doc, QStringLiteral("reportfooter"), 1), QStringList{QStringLiteral("x")});
    EXPECT_EQ(at(*doc, QStringLiteral("reportfooter"), 2), QStringList{QStringLiteral("z")});
}
