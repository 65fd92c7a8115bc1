/*
 * Exports reports to PDF, XLSX and RTF in temporary folders and checks what the written files
 * hold. The PDF and XLSX files are inspected through pdftotext, pdfinfo and unzip, which must be
 * installed, while the RTF is read as bytes. The barcode test needs no report: it encodes short
 * texts directly and checks the bars and widths.
 */
#include "Fixtures.h"

#include "platform/report/Barcode.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// A failure comes back as a text with the program's error output, so a failed contains() check
// prints the reason. A check that something is absent would pass on that text, so it needs a check
// for something present in the same output beside it.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(ReportExports, pdf_holds_the_report_texts_on_its_pages)
{
    QTemporaryDir dir;
    auto r = fixtures::grouped();
    const QString file = r->exportTo({ExportFormat::Pdf, dir.filePath(QStringLiteral("claims.pdf"))});
    EXPECT_EQ(file, dir.filePath(QStringLiteral("claims.pdf")));
    // The final "-" sends the text to standard output, and -layout keeps the words of a line
    // together as they are placed on the page.
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    for (const char *s : {"GENERAL HOSPITAL", "Total Dr. A", "1,300.00", "1,234,567.89", "Page 1 of 1",
                          "Two claims await the insurer."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << " not in:\n" << text.toStdString();
    // Points are 1/72 in, so 8.5 by 11 in gives 612 by 792.
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792 pts"))) << info.toStdString(); // letter
}

TEST(ReportExports, xlsx_has_detail_rows_numbers_as_numbers_and_caption_headings)
{
    QTemporaryDir dir;
    auto r = fixtures::grouped();
    // A caller naming ".xls" gets the .xlsx form.
    const QString file = r->exportTo({ExportFormat::Xlsx, dir.filePath(QStringLiteral("Claims07032024.xls"))});
    EXPECT_EQ(file, dir.filePath(QStringLiteral("Claims07032024.xlsx")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Claims07032024.xls"))));
    const QString sheet = run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/worksheets/sheet1.xml")});
    const QString strings = run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("xl/sharedStrings.xml")});
    // A heading row and five detail rows.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<row r=\"6\"")));
    // Totals such as the PDF's "Total Dr. A" would need rows past the sixth.
    EXPECT_FALSE(sheet.contains(QStringLiteral("<row r=\"7\"")));
    // Text cells hold only an index in the sheet part, so the words are looked up in the shared
    // strings.
    for (const char *s : {"Adm. No.", "Patient", "Amount", "Running", "000101", "000105B", "CRUZ, ANA"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(s))) << s;
    // Amounts are numeric cells; a numeric text column with a number format is too.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1000.5</v>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>250</v>")));
    // The stored value has no thousands separators, though the PDF shows the same amount as
    // 1,234,567.89.
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1234567.89</v>")));
    // Admission numbers stay texts (shared strings), not numbers.
    EXPECT_FALSE(sheet.contains(QStringLiteral("<v>101</v>")));
}

TEST(ReportExports, rtf_carries_the_texts_page_by_page)
{
    QTemporaryDir dir;
    // Two detail bands and the header would need 10.3 in, more than a letter page has between its
    // margins, so each row gets its own page.
    auto r = Report::fromText(QStringLiteral("pageheader height=0.3\n  text 0 0 3 0.2 \"Río {%PageNumber}\"\ndetail height=5\n  field 1 0 2 0.2 N align=right\n"),
                              QStringLiteral("Rtf.brt"));
    // Braces and the backslash are RTF's own syntax and must come out escaped.
    r->setData(db::ResultSet({QStringLiteral("N")}, {{QStringLiteral("a{b}")}, {QStringLiteral("c\\d")}, {QStringLiteral("e")}}));
    const QString file = r->exportTo({ExportFormat::Rtf, dir.filePath(QStringLiteral("list.rtf"))});
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("a\\{b\\}"));
    EXPECT_TRUE(rtf.contains("c\\\\d"));
    // RTF writes í as its decimal code point, 237, followed by "?" for readers without Unicode.
    // The 2 shows that the page number was filled in for the second page.
    EXPECT_TRUE(rtf.contains("R\\u237?o 2"));
    // The break stands between pages, so three pages have two.
    EXPECT_EQ(rtf.count("\\page\n"), 2); // a row a page: three pages
    // A right-aligned tab stop carries the field's align=right.
    EXPECT_TRUE(rtf.contains("\\tqr\\tx"));
}

TEST(ReportBarcodes, code128_and_code39_are_real_symbols)
{
    // Code 128 set B: start, three characters, check character (11 modules each), stop (13).
    const BarcodeSymbol abc = encodeBarcode(QStringLiteral("ABC"), QStringLiteral("code128"));
    ASSERT_TRUE(abc.error.isEmpty()) << abc.error.toStdString();
    // Five symbols of 11 modules and the stop of 13 make 68.
    EXPECT_DOUBLE_EQ(abc.width, 68);
    double dark = 0;
    for (const QRectF &b : abc.bars)
        dark += b.width();
    // Every Code 128 symbol character has bars summing to an even count; start/stop differ.
    EXPECT_GT(dark, 20);
    // A loose range, enough to catch a symbol that is nearly blank or nearly solid.
    EXPECT_LT(dark, 48);
    const BarcodeSymbol c39 = encodeBarcode(QStringLiteral("ABC"), QStringLiteral("code39"));
    ASSERT_FALSE(c39.bars.isEmpty());
    EXPECT_NE(c39.width, abc.width);
    // Code 39 has no small letters beyond what it maps, and no control characters.
    EXPECT_FALSE(encodeBarcode(QStringLiteral("a\x01"), QStringLiteral("code39")).error.isEmpty());
    EXPECT_TRUE(encodeBarcode(QString(), QStringLiteral("code128")).bars.isEmpty());
}
