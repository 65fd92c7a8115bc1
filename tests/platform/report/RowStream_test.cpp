#include "Fixtures.h"

#include "support/TestDb.h"

#include "platform/db/Procedures.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/RowStream.h"

#include <gtest/gtest.h>

using namespace report;

namespace {

// Counts the rows every stream of the engine hands out while it is installed.
class CountedStream final : public RowStream
{
public:
    CountedStream(std::unique_ptr<RowStream> inner, int &read, int *ended = nullptr)
        : m_inner(std::move(inner))
        , m_read(read)
        , m_ended(ended)
    {}
    const QStringList &columns() const override { return m_inner->columns(); }
    bool next() override
    {
        const bool more = m_inner->next();
        m_read += more ? 1 : 0;
        if (!more && m_ended)
            ++*m_ended;
        return more;
    }
    const QVector<QVariant> &row() const override { return m_inner->row(); }
    bool isReading() const override { return m_inner->isReading(); }

private:
    std::unique_ptr<RowStream> m_inner;
    int &m_read;
    int *m_ended;
};

class ReportStream : public DbTest
{
protected:
    void SetUpDb() override
    {
        m_before = setStreamWrapperForTests(
            [this](std::unique_ptr<RowStream> s) -> std::unique_ptr<RowStream> {
                ++streams;
                return std::make_unique<CountedStream>(std::move(s), read);
            });
    }
    void TearDownDb() override { setStreamWrapperForTests(m_before); }

    std::unique_ptr<Report> report(const QString &text)
    {
        auto r = Report::fromText(text, QStringLiteral("Streamed.brt"));
        r->setConnection(&conn());
        return r;
    }

    int read = 0;
    int streams = 0;

private:
    StreamWrapper m_before;
};

const char *kSeries = R"(
data sql
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) SELECT i AS N FROM n
end
detail height=0.5
  field 0 0 1 0.2 N
)";

// 1 .. 20000, whose 101st row cannot be made: abs() of the smallest integer fails on either
// backend, so a reader that goes past row 100 meets the fault there.
const char *kFailingSeries =
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
    "SELECT i AS N, abs(CASE WHEN i > 100 THEN -9223372036854775807 - 1 ELSE i END) AS A FROM n";

// The same rows from a procedure that is one read, each row shaped on its way out.
BENEVANT_ROWS_PROCEDURE("Benevant..TestRep_FailingSeries", 0)
{
    db::RowQuery q;
    q.sql = QString::fromLatin1(kFailingSeries);
    q.added << QStringLiteral("Label");
    q.shape = [](QVector<QVariant> &row) {
        row << QStringLiteral("row %1").arg(row[0].toInt());
        return true;
    };
    return q;
}

} // namespace

// The first page is laid out from the first rows alone, whether they come from a statement or
// from a procedure that is one read: rows that fail past the hundredth still show page one,
// and the fault stops the layout only when it gets there.
TEST_F(ReportStream, the_first_page_shows_though_the_rows_fail_past_the_hundredth)
{
    // clang-format off
    const struct { const char *what; QString data; QString printed; } cases[] = {
        {"statement", QStringLiteral("data sql\n  %1\nend\n").arg(QLatin1String(kFailingSeries)), QStringLiteral("N")},
        {"procedure", QStringLiteral("data procedure Benevant..TestRep_FailingSeries\n"), QStringLiteral("Label")},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto r = report(c.data +
                        QStringLiteral("detail height=0.5\n  field 0 0 2 0.2 %1\n").arg(c.printed));
        auto job = r->startLayout();
        while (job->document()->pageCount() < 2 && !job->step(10)) {
        }
        ASSERT_GE(job->document()->pageCount(), 2);
        const QString last =
            c.printed == QLatin1String("N") ? QStringLiteral("20") : QStringLiteral("row 20");
        int page = 0;
        EXPECT_TRUE(fixtures::findItem(*job->document(), last, &page));
        EXPECT_EQ(page, 1);
        EXPECT_THROW(
            {
                while (!job->step(1000)) {
                }
            },
            ReportError);
    }
}

// A statement's rows reach the layout as it needs them: the first page is laid out after a
// few dozen rows, not after the twenty thousand; the whole layout reads each row once.
TEST_F(ReportStream, a_statement_is_read_row_by_row_as_the_layout_goes)
{
    auto r = report(QString::fromLatin1(kSeries));
    auto job = r->startLayout();
    while (job->document()->pageCount() < 2 && !job->step(10)) {
    }
    EXPECT_GE(read, 20);
    EXPECT_LT(read, 200);
    while (!job->step(1000)) {
    }
    EXPECT_EQ(read, 20000);
    EXPECT_EQ(streams, 1);
    EXPECT_EQ(job->document()->pageCount(), 1000);
    int page = 0;
    ASSERT_TRUE(fixtures::findItem(*job->document(), QStringLiteral("19999"), &page));
    EXPECT_EQ(page, 1000);
}

// A report-wide summary in a header reads the data once before the layout does, to its end,
// so the layout's own read is the only one open on the connection while it goes.
TEST_F(ReportStream, a_report_wide_summary_is_counted_before_the_layout_reads)
{
    QVector<int> readWhenOpened;
    int ended = 0;
    StreamWrapper counting =
        setStreamWrapperForTests([&](std::unique_ptr<RowStream> s) -> std::unique_ptr<RowStream> {
            readWhenOpened << read;
            ++streams;
            return std::make_unique<CountedStream>(std::move(s), read, &ended);
        });
    auto r = report(QString::fromLatin1(kSeries) +
                    QStringLiteral("reportheader height=0.5\n  sum 0 0 2 0.2 N\n"
                                   "formula Half = Sum({N}) / 2\n"
                                   "pagefooter height=0.3\n  formula 0 0 2 0.2 Half\n"));
    auto job = r->startLayout();
    while (job->document()->pageCount() < 2 && !job->step(10)) {
    }
    // The first read went to its end before the layout's was opened.
    ASSERT_EQ(readWhenOpened.size(), 2);
    EXPECT_EQ(readWhenOpened[1], 20000);
    EXPECT_EQ(ended, 1);
    EXPECT_LT(read, 20000 + 200);
    EXPECT_TRUE(fixtures::findItem(*job->document(), QStringLiteral("200010000")))
        << job->document()->dump().toStdString();
    EXPECT_TRUE(fixtures::findItem(*job->document(), QStringLiteral("100005000")));
    while (!job->step(1000)) {
    }
    EXPECT_EQ(read, 40000);
    EXPECT_EQ(streams, 2);
    setStreamWrapperForTests(counting);
}

// A subreport with its own statement, run for each main row, runs on the same connection while
// the main rows are still being read: every row of both comes out right.
TEST_F(ReportStream, a_subreport_statement_per_row_reads_beside_the_main_rows)
{
    auto r = report(QStringLiteral(R"(
data sql
  SELECT IDNum FROM Patient_Data.tbPatient ORDER BY IDNum
end
detail height=0.5
  field 0 0 1 0.2 IDNum
  subreport 1 0 5 0.2 Same link=@ID:IDNum
subreport Same
  parameter @ID text
  data sql
    SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = {?@ID}
  end
  detail height=0.2
    field 0 0 2 0.2 HospNum
end
)"));
    const db::ResultSet want = conn().query(
        QStringLiteral("SELECT IDNum, HospNum FROM Patient_Data.tbPatient ORDER BY IDNum"));
    ASSERT_GT(want.rowCount(), 10);
    const auto doc = r->document();
    QStringList ids, hosp;
    for (int p = 0; p < doc->pageCount(); ++p)
        for (const LaidItem &it : doc->pages[p].items)
            (it.object == QLatin1String("field") && it.band == QLatin1String("detail") ? ids : hosp)
                << it.text;
    ASSERT_EQ(ids.size(), want.rowCount());
    ASSERT_EQ(hosp.size(), want.rowCount());
    for (int i = 0; i < want.rowCount(); ++i) {
        EXPECT_EQ(ids[i], want.at(i, 0).toString()) << i;
        EXPECT_EQ(hosp[i], want.at(i, 1).toString()) << i;
    }
}

// A subreport that reads per main row leaves the main rows read row by row: its reads run
// beside the main cursor, which is not read ahead to its end into memory.
TEST_F(ReportStream, a_subreport_per_row_leaves_the_main_rows_read_row_by_row)
{
    const RowStream *main = nullptr;
    StreamWrapper counting =
        setStreamWrapperForTests([&](std::unique_ptr<RowStream> s) -> std::unique_ptr<RowStream> {
            auto counted = std::make_unique<CountedStream>(std::move(s), read);
            if (!main)
                main = counted.get();
            ++streams;
            return counted;
        });
    auto r = report(QString::fromLatin1(kSeries) + QStringLiteral(R"(
  subreport 1 0 5 0.2 Twice link=@N:N
subreport Twice
  parameter @N number
  data sql
    SELECT CAST({?@N} AS INTEGER) * 2 AS T
  end
  detail height=0.2
    field 0 0 2 0.2 T
end
)"));
    auto job = r->startLayout();
    while (job->document()->pageCount() < 2 && !job->step(10)) {
    }
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isReading());
    EXPECT_GT(streams, 20);
    EXPECT_LT(read, 2 * 200);
    EXPECT_TRUE(fixtures::findItem(*job->document(), QStringLiteral("40")));
    while (!job->step(1000)) {
    }
    EXPECT_EQ(job->document()->pageCount(), 1000);
    int page = 0;
    ASSERT_TRUE(fixtures::findItem(*job->document(), QStringLiteral("39998"), &page));
    EXPECT_EQ(page, 1000);
    setStreamWrapperForTests(counting);
}

// "data sql whole" reads the same statement, planned for every row: the same rows through one
// stream, the same pages; the other forms keep the first-rows plan.
TEST_F(ReportStream, a_statement_read_whole_gives_the_same_rows_and_pages)
{
    const QString plain = QString::fromLatin1(kSeries);
    QString whole = plain;
    whole.replace(QStringLiteral("data sql\n"), QStringLiteral("data sql whole\n"));
    // clang-format off
    const struct { const char *what; QString text; bool wholeRead; } cases[] = {
        {"plain", plain, false},
        {"whole", whole, true},
        {"one line", QStringLiteral("data sql SELECT 1 AS N\ndetail height=0.5\n  field 0 0 1 0.2 N\n"), false},
    };
    // clang-format on
    int pagesOfPlain = -1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        auto r = report(c.text);
        EXPECT_EQ(r->definition().data.wholeRead, c.wholeRead);
        EXPECT_FALSE(r->definition().data.text.startsWith(QLatin1String("whole")));
        if (QLatin1String(c.what) == QLatin1String("one line"))
            continue;
        read = 0;
        streams = 0;
        const int pages = r->document()->pageCount();
        EXPECT_EQ(read, 20000);
        EXPECT_GE(streams, 1);
        if (pagesOfPlain < 0)
            pagesOfPlain = pages;
        EXPECT_EQ(pages, pagesOfPlain);
        EXPECT_TRUE(fixtures::findItem(*r->document(), QStringLiteral("20000")));
    }
}
