#include "Code128.h"

#include "platform/report/Barcode.h"
#include "platform/report/Document.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

QVector<double> runsOf(const BarcodeSymbol &sym)
{
    QVector<double> runs;
    double at = 0;
    for (const QRectF &b : sym.bars) {
        if (!runs.isEmpty())
            runs.push_back(b.x() - at); // the space before this bar
        runs.push_back(b.width());
        at = b.x() + b.width();
    }
    return runs;
}

} // namespace

// What the bars read back as, and which set the symbol starts in: the shortest symbol for
// the data (set C for runs of digits, A for control characters, B otherwise).
TEST(ReportBarcodes, code128_reads_back_as_its_data_in_the_set_the_data_needs)
{
    struct Case
    {
        QString data;
        int start;      // 103 A, 104 B, 105 C
        int characters; // symbol characters between start and check
    };
    // clang-format off
    const Case cases[] = {
        {QStringLiteral("ABC"), 104, 3},
        {QStringLiteral("abc-12"), 104, 6},
        {QStringLiteral("1234567890"), 105, 5},       // digit pairs
        {QStringLiteral("123456789012ABC"), 105, 6 + 1 + 3}, // C, then a switch to B
        {QStringLiteral("A\tB"), 103, 3},             // a tab exists in set A only
        {QStringLiteral("0001234"), -1, -1},          // odd digit count: any valid split
        {QString::fromUtf8("été"), -1, -1},          // Latin-1 letters through FNC4
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data.toStdString());
        const BarcodeSymbol sym = encodeBarcode(c.data, QStringLiteral("code128"));
        ASSERT_TRUE(sym.error.isEmpty()) << sym.error.toStdString();
        const code128::Decoded d = code128::decode(runsOf(sym));
        ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
        EXPECT_EQ(d.text, c.data);
        if (c.start > 0) {
            EXPECT_EQ(d.start, c.start);
            EXPECT_EQ(d.values.size(), c.characters);
        }
        // Start, data, check (11 modules each) and stop (13): the symbol's whole width.
        EXPECT_DOUBLE_EQ(sym.width, 11 * (d.values.size() + 2) + 13);
    }
}

// Set B throughout, digits too, as a form's barcode font prints the number; what set B
// cannot carry is refused, never switched to another set.
TEST(ReportBarcodes, code128b_stays_in_set_b)
{
    for (const QString &data : {QStringLiteral("1234567890"), QStringLiteral("AB 12-34")}) {
        SCOPED_TRACE(data.toStdString());
        const BarcodeSymbol sym = encodeBarcode(data, QStringLiteral("code128b"));
        ASSERT_TRUE(sym.error.isEmpty()) << sym.error.toStdString();
        const code128::Decoded d = code128::decode(runsOf(sym));
        ASSERT_TRUE(d.error.isEmpty()) << d.error.toStdString();
        EXPECT_EQ(d.text, data);
        EXPECT_EQ(d.start, 104);
        EXPECT_EQ(d.values.size(), data.size()); // one symbol character per character
    }
    EXPECT_FALSE(encodeBarcode(QStringLiteral("A\tB"), QStringLiteral("code128b")).error.isEmpty());
}

TEST(ReportBarcodes, code39_adds_start_and_stop)
{
    for (const QString &data :
         {QStringLiteral("ABC"), QStringLiteral("A B-C.$/+%"), QStringLiteral("0001234")}) {
        const BarcodeSymbol sym = encodeBarcode(data, QStringLiteral("code39"));
        ASSERT_TRUE(sym.error.isEmpty()) << sym.error.toStdString();
        // Each character 13 modules with its gap: the data between two "*".
        EXPECT_DOUBLE_EQ(sym.width, 13 * (data.size() + 2) - 1) << data.toStdString();
        EXPECT_EQ(sym.bars.size(), 5 * (data.size() + 2));
    }
    EXPECT_TRUE(encodeBarcode(QString(), QStringLiteral("code128")).bars.isEmpty());
    EXPECT_TRUE(encodeBarcode(QString(), QStringLiteral("code128")).error.isEmpty());
}

// Data a symbol cannot carry is refused with the reason, never drawn as other data.
TEST(ReportBarcodes, data_the_symbol_cannot_carry_is_refused)
{
    struct Case
    {
        QString data;
        const char *symbology;
    };
    // clang-format off
    const Case cases[] = {
        {QString::fromUtf8("中文"), "code128"},       // outside Latin-1: was drawn as "??"
        {QString(161, QLatin1Char('A')), "code128"}, // longer than a symbol holds
        {QStringLiteral("abc"), "code39"},           // would read as "ABC"
        {QStringLiteral("A\x01"), "code39"},
        {QStringLiteral("*AB*"), "code39"},          // "*" is the start and stop
        {QString(86, QLatin1Char('1')), "code39"},
        {QString::fromUtf8("é"), "code39"},
    };
    // clang-format on
    for (const Case &c : cases) {
        const BarcodeSymbol sym = encodeBarcode(c.data, QString::fromLatin1(c.symbology));
        EXPECT_FALSE(sym.error.isEmpty()) << c.symbology << " " << c.data.toStdString();
        EXPECT_TRUE(sym.bars.isEmpty());
    }
}

TEST(ReportBarcodes, a_bad_symbol_names_the_template_line_or_the_page)
{
    try {
        requireBarcode(QStringLiteral("abc"), QStringLiteral("code39"),
                       QStringLiteral("/x/Reports/ClaimForm.brt"), 23);
        FAIL() << "no error";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral(
            "ClaimForm.brt, line 23: the barcode \"abc\" cannot be printed as Code 39")))
            << e.text().toStdString();
    }
    EXPECT_NO_THROW(requireBarcode(QStringLiteral("ABC"), QStringLiteral("code39"),
                                   QStringLiteral("F.brt"), 1));

    // The printer and the exports check every page before they start: no file appears.
    Document doc;
    doc.name = QStringLiteral("ClaimForm");
    doc.complete = true;
    doc.pages.push_back(Page());
    LaidItem bar;
    bar.kind = LaidItem::Barcode;
    bar.x = 500;
    bar.y = 500;
    bar.w = 2000;
    bar.h = 300;
    bar.symbology = QStringLiteral("code128");
    bar.text = QStringLiteral("OK-1");
    doc.pages.back().items.push_back(bar);
    doc.pages.push_back(Page());
    bar.text = QString::fromUtf8("番号");
    doc.pages.back().items.push_back(bar);
    QTemporaryDir dir;
    using Writer = void (*)(const Document &, const QString &, const ProgressFn &);
    for (Writer w : {Writer(&writePdf), Writer(&writeXlsx), Writer(&writeRtf)}) {
        try {
            w(doc, dir.filePath(QStringLiteral("out")), {});
            ADD_FAILURE() << "no error";
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("ClaimForm, page 2: the barcode")))
                << e.text().toStdString();
        }
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The layout checks each barcode it places, so the fault names the template's line before
// any page is shown.
TEST(ReportBarcodes, a_report_with_data_its_barcode_cannot_carry_stops_at_the_object)
{
    auto r = Report::fromText(
        QStringLiteral("parameter TRACKING text\n"
                       "reportheader height=1\n"
                       "  text 0 0 2 0.2 \"Claim\"\n"
                       "  barcode 5 0.2 2.3 0.3 \"{?TRACKING}\" symbology=code39\n"),
        QStringLiteral("Tracking.brt"));
    r->parameterFields().item(1).setCurrentValue(QStringLiteral("TRK-0001"));
    EXPECT_NO_THROW(r->document());
    r->parameterFields().item(1).setCurrentValue(QStringLiteral("trk-0001"));
    r->invalidate();
    try {
        r->document();
        ADD_FAILURE() << "laid out a barcode that would read otherwise (the layout calls "
                         "requireBarcode for each one)";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral(
            "Tracking.brt, line 4: the barcode \"trk-0001\" cannot be printed as Code 39")))
            << e.text().toStdString();
    }
}
