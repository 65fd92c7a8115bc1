#include "Fixtures.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Writes the file dated `age` seconds back, as the templates of a folder that stands.
void write(const QString &path, const QString &text, int age = 60)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                              QFileDevice::FileModificationTime));
}

QString headingOf(Report &r)
{
    r.setData(db::ResultSet({QStringLiteral("X")}, {{1}}));
    const LaidItem &first = r.document()->pages[0].items.at(0);
    return first.text;
}

} // namespace

// A template file is read once and shared by the reports opened from it, until the file or
// an include of it changes; a template that fails to read is read again next time.
TEST(ReportTemplateCache, a_template_is_read_once_until_it_or_its_include_changes)
{
    QTemporaryDir dir;
    const QString main = dir.filePath(QStringLiteral("Cached.brt"));
    const QString head = dir.filePath(QStringLiteral("Head.brti"));
    write(head, QStringLiteral("  text 0 0 3 0.2 \"First heading\"\n"));
    write(main, QStringLiteral(
                    "parameter @WHO text\nreportheader height=0.3\n  include \"Head.brti\"\n"));

    const int before = templateReadsForTests();
    auto a = Report::open(main);
    auto b = Report::open(dir.filePath(QStringLiteral("./Cached.brt")));
    EXPECT_EQ(templateReadsForTests() - before, 1);
    EXPECT_EQ(&a->definition(), &b->definition());
    // What the program sets stays with each report.
    a->parameterFields().item(1).setCurrentValue(QStringLiteral("A"));
    EXPECT_FALSE(b->parameterFields().item(1).hasCurrentValue());

    write(head, QStringLiteral("  text 0 0 3 0.2 \"Second, longer heading\"\n"), 30);
    auto c = Report::open(main);
    EXPECT_EQ(templateReadsForTests() - before, 2);
    EXPECT_EQ(headingOf(*c), QStringLiteral("Second, longer heading"));
    EXPECT_EQ(headingOf(*a), QStringLiteral("First heading")); // an open report keeps its own

    write(main, QStringLiteral("formula F = NoSuchFunction(1)\nreportheader height=0.3\n"));
    EXPECT_THROW(Report::open(main), ReportError);
    EXPECT_THROW(Report::open(main), ReportError);
    write(main, QStringLiteral("reportheader height=0.3\n  text 0 0 3 0.2 \"Mended\"\n"));
    EXPECT_EQ(headingOf(*Report::open(main)),
              QStringLiteral("Mended")); // a failed read is not kept
    EXPECT_EQ(templateReadsForTests() - before, 3);

    // A file written a moment ago may be written again within the file system's tick, with
    // the same size: it is read each time until it has stood a while.
    write(main, QStringLiteral("reportheader height=0.3\n  text 0 0 3 0.2 \"Fresh 1\"\n"), 0);
    EXPECT_EQ(headingOf(*Report::open(main)), QStringLiteral("Fresh 1"));
    write(main, QStringLiteral("reportheader height=0.3\n  text 0 0 3 0.2 \"Fresh 2\"\n"), 0);
    EXPECT_EQ(headingOf(*Report::open(main)), QStringLiteral("Fresh 2"));
}
