/*
 * Checks the PDF, XLSX and RTF exports by writing into temporary directories and reading the
 * results back: PDF through pdftotext and pdfinfo, XLSX through xlsx::read, RTF as raw bytes. The
 * first tests export whole reports with Report::exportTo. The later ones mostly walk the formats
 * table, which pairs a writer with a function that builds a document for it, to check cancelling,
 * progress and file permissions. A progress callback returning true lets the export go on; false
 * ends it with ReportCancelled.
 */
#include "Fixtures.h"
#include "Laid.h"
#include "XlsxReader.h"

#include "platform/report/Export.h"
#include "platform/report/Report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace report;

namespace {

// A failure comes back as text in angle brackets instead of being thrown, so the caller's contains
// check fails and prints the reason. A program that cannot start, or runs past 30 seconds, fails
// waitForFinished and takes the same way out, before exitCode is looked at.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(ReportExports, pdf_holds_the_report_texts_on_its_pages)
{
    QTemporaryDir dir;
    auto r = fixtures::grouped();
    const QString file =
        r->exportTo({ExportFormat::Pdf, dir.filePath(QStringLiteral("claims.pdf"))});
    EXPECT_EQ(file, dir.filePath(QStringLiteral("claims.pdf")));
    // The final "-" sends the text to standard output, which run returns. The 1,300.00 sought
    // below is Dr. A's sum, 1000.5 + 250.00 + 49.5, and the insurer sentence comes from the
    // subreport's rows.
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const char *s : {"GENERAL HOSPITAL", "Total Dr. A", "1,300.00", "1,234,567.89",
                          "Page 1 of 1", "Two claims await the insurer."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << " not in:\n" << text.toStdString();
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info.toStdString(); // letter
}

TEST(ReportExports, xlsx_has_detail_rows_numbers_as_numbers_and_caption_headings)
{
    QTemporaryDir dir;
    auto r = fixtures::grouped();
    // A caller naming ".xls" gets the .xlsx form.
    const QString file =
        r->exportTo({ExportFormat::Xlsx, dir.filePath(QStringLiteral("Claims07032024.xls"))});
    EXPECT_EQ(file, dir.filePath(QStringLiteral("Claims07032024.xlsx")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Claims07032024.xls"))));
    const auto sheets = xlsx::read(file);
    ASSERT_EQ(sheets.size(), 1);
    const xlsx::Sheet &s = sheets[0];
    QStringList texts;
    for (const xlsx::Cell &c : s.cells)
        if (!c.number)
            texts << c.text;
    for (const char *t :
         {"Adm. No.", "Patient", "Amount", "Running", "000101", "000105B", "CRUZ, ANA"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
    // Amounts are numeric cells; a numeric text column with a number format is too.
    QList<double> numbers;
    for (const xlsx::Cell &c : s.cells)
        if (c.number)
            numbers << c.value;
    // 1000.5 and 1234567.89 enter the fixture as doubles, but 250.0 enters as the text "250.00"
    // and becomes a number through its column's format.
    for (double v : {1000.5, 250.0, 1234567.89})
        EXPECT_TRUE(numbers.contains(v)) << v;
    // Admission numbers stay texts, not numbers.
    EXPECT_FALSE(numbers.contains(101));
}

TEST(ReportExports, rtf_carries_the_texts_page_by_page)
{
    QTemporaryDir dir;
    // The detail band is 5 in high so that two rows do not fit on one page under the page header.
    auto r = Report::fromText(
        QStringLiteral("pageheader height=0.3\n  text 0 0 3 0.2 \"Río {%PageNumber}\"\ndetail "
                       "height=5\n  field 1 0 2 0.2 N align=right\n"),
        QStringLiteral("Rtf.brt"));
    // Braces and backslashes are RTF syntax, so these rows show whether the writer escapes them:
    // c\d in the data must come out as c\\d.
    r->setData(
        db::ResultSet({QStringLiteral("N")},
                      {{QStringLiteral("a{b}")}, {QStringLiteral("c\\d")}, {QStringLiteral("e")}}));
    const QString file = r->exportTo({ExportFormat::Rtf, dir.filePath(QStringLiteral("list.rtf"))});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("a\\{b\\}"));
    EXPECT_TRUE(rtf.contains("c\\\\d"));
    EXPECT_TRUE(rtf.contains("R\\u237?o 2"));
    EXPECT_EQ(rtf.count("\\page\n"), 2); // a row a page: three pages
    // \tqr makes a right-aligned tab stop and \tx sets its place; this is how align=right of the
    // field reaches the file.
    EXPECT_TRUE(rtf.contains("\\tqr\\tx"));
}

namespace {

using Writer = void (*)(const Document &, const QString &, const ProgressFn &);

Document threePages()
{
    Document doc = laid::document(3, QStringLiteral("Long"));
    doc.positioned = true;
    for (int p = 0; p < 3; ++p)
        doc.pages[p].items.push_back(
            laid::text(500, 500, 2000, 200, QStringLiteral("Row %1").arg(p + 1)));
    return doc;
}

// A table long enough to be reported on more than once.
Document longTable()
{
    Document doc = laid::document(1, QStringLiteral("Table"));
    doc.captions = {QStringLiteral("N")};
    for (int r = 0; r < 600; ++r)
        doc.rows.push_back({r + 1});
    return doc;
}

struct Format
{
    const char *name;
    const char *ending;
    Writer write;
    // A function instead of a stored document, so that a run starts from a freshly built one.
    Document (*document)();
};

const Format formats[] = {{"pdf", "pdf", &writePdf, &threePages},
                          {"positioned xlsx", "xlsx", &writeXlsx, &threePages},
                          {"table xlsx", "xlsx", &writeXlsx, &longTable},
                          {"rtf", "rtf", &writeRtf, &threePages}};

} // namespace

// Cancel at any point of a long export: the writer stops, says so, and leaves no file.
TEST(ReportExports, a_cancelled_export_stops_and_leaves_no_file)
{
    for (const Format &f : formats) {
        for (int cancelAt : {0, 1, 2}) {
            SCOPED_TRACE(std::string(f.name) + " cancelled at call " + std::to_string(cancelAt));
            QTemporaryDir dir;
            const QString file = dir.filePath(QStringLiteral("long.") + QLatin1String(f.ending));
            int calls = 0;
            try {
                // Calls are counted from 0, and the one numbered cancelAt answers false. With
                // cancelAt 1 the first call gets 0 < 1, true, the second 1 < 1, false, and calls
                // ends at 2. A writer must therefore report at least three times, or the failure
                // below is recorded.
                f.write(f.document(), file, [&](int, int) { return calls++ < cancelAt; });
                ADD_FAILURE() << "not cancelled";
            } catch (const ReportCancelled &e) {
                EXPECT_TRUE(e.text().contains(QStringLiteral("cancelled")))
                    << e.text().toStdString();
            }
            EXPECT_EQ(calls, cancelAt + 1); // nothing more after the cancel
            // Hidden entries are listed too, so a leftover temporary file with a dotted name also
            // counts as a file left behind.
            EXPECT_TRUE(QDir(dir.path())
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                            .isEmpty());
        }
    }
}

// The report's own export: its layout and its writer report to the same progress, and a
// cancel in either leaves no file.
TEST(ReportExports, a_report_export_cancelled_in_layout_or_writing_leaves_no_file)
{
    for (int cancelAt : {0, 1}) {
        SCOPED_TRACE("cancelled at call " + std::to_string(cancelAt));
        QTemporaryDir dir;
        auto r = fixtures::grouped();
        int calls = 0;
        EXPECT_THROW(r->exportTo({ExportFormat::Pdf, dir.filePath(QStringLiteral("claims.pdf"))},
                                 [&](int, int) { return calls++ < cancelAt; }),
                     ReportCancelled);
        EXPECT_TRUE(QDir(dir.path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .isEmpty());
    }
    QTemporaryDir dir;
    auto r = fixtures::grouped();
    int calls = 0;
    r->exportTo({ExportFormat::Pdf, dir.filePath(QStringLiteral("claims.pdf"))}, [&](int, int) {
        ++calls;
        return true;
    });
    // At least two calls here also proves that both cancel points of the loop above, 0 and 1, are
    // reached.
    EXPECT_GE(calls, 2); // the layout's slices and the writer's pages
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("claims.pdf"))));
}

TEST(ReportExports, progress_counts_up_to_the_whole_and_a_finished_file_is_whole)
{
    for (const Format &f : formats) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("long.") + QLatin1String(f.ending));
        QVector<std::pair<int, int>> heard;
        f.write(f.document(), file, [&](int done, int total) {
            heard.push_back({done, total});
            return true;
        });
        ASSERT_FALSE(heard.isEmpty());
        EXPECT_EQ(heard.first().first, 0);
        EXPECT_EQ(heard.last().first, heard.last().second);
        for (int i = 1; i < heard.size(); ++i)
            EXPECT_LE(heard[i - 1].first, heard[i].first);
        EXPECT_TRUE(QFile::exists(file));
    }
}

// An export is a file like any the program writes: the umask decides, not the writer.
TEST(ReportExports, exported_files_get_the_permissions_of_a_new_file)
{
    // The umask belongs to the whole process, so the old one is put back at the end. With 022 a
    // new file of mode 0666 becomes 0644: the owner reads and writes, others just read. The checks
    // in between are EXPECT and not ASSERT, because an ASSERT would return before the umask is
    // restored.
    const mode_t before = ::umask(022);
    for (const Format &f : formats) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.") + QLatin1String(f.ending));
        f.write(f.document(), file, {});
        const QFileDevice::Permissions p = QFile::permissions(file);
        EXPECT_TRUE(p & QFileDevice::ReadOwner);
        EXPECT_TRUE(p & QFileDevice::WriteOwner);
        EXPECT_TRUE(p & QFileDevice::ReadGroup);
        EXPECT_TRUE(p & QFileDevice::ReadOther);
        EXPECT_FALSE(p & QFileDevice::WriteGroup);
        EXPECT_FALSE(p & QFileDevice::WriteOther);
    }
    ::umask(before);
}
