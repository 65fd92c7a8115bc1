/*
 * Checks what writeXlsx puts into cells, through documents built by hand with the laid helpers
 * and, in the last test, a report laid out from a template. A document with captions and rows
 * becomes one sheet with a caption row on top; a positioned one becomes a sheet for a page, with
 * columns and rows taken from where the objects stand. The files are written to a temporary
 * directory and read back with xlsx::read, then compared for type, value, number format, bold,
 * widths and heights. One test covers the translation of format strings alone.
 */
#include "Laid.h"
#include "XlsxReader.h"

#include "platform/db/Money.h"
#include "platform/report/Export.h"
#include "platform/report/Report.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

QVariant money(const char *text)
{
    return QVariant::fromValue(*db::Money::fromDecimalText(QString::fromLatin1(text)));
}

// Spreadsheet widths are characters: about seven pixels each past a margin of five.
double widthOfMils(Mils m) { return (m * 96 / 1000.0 - 5) / 7; }

} // namespace

TEST(ReportSpreadsheet, table_rows_keep_types_formats_widths_and_group_rows)
{
    Document doc = laid::document(1, QStringLiteral("Claims"));
    doc.captions = {QStringLiteral("Adm. No."), QStringLiteral("Admitted"),
                    QStringLiteral("Amount"),   QStringLiteral("Discharged"),
                    QStringLiteral("Posted"),   QStringLiteral("Deduction")};
    // Formats, widths and row cells go by the same column order as the captions. Deduction has no
    // format, so its amount shows what the writer falls back to.
    doc.formats = {QString(),
                   QStringLiteral("MM/dd/yyyy"),
                   QStringLiteral("##,###,##0.00"),
                   QStringLiteral("MMMM d, yyyy"),
                   QStringLiteral("MM/dd/yyyy hh:mm AP"),
                   QString()};
    // A width of 0 stands for no width; the test expects column E to be missing from the sheet's
    // widths.
    doc.columnWidths = {1000, 1200, 1500, 2000, 0, 800};
    using K = Document::RowKind;
    // clang-format off
    doc.rows = {
        {QStringLiteral("Dr. A"), {}, {}, {}, {}, {}},
        {QStringLiteral("000101"), QDate(2024, 7, 3), money("1000.50"), QDateTime(QDate(2024, 7, 4), QTime(0, 0)),
         QStringLiteral("2024-07-05 14:30:00"), money("12.5")},
        // Texts as a database hands them: a date under a date format, an amount under an
        // amount format; the stored empty date has no place in a sheet's dates.
        {QStringLiteral("000102"), QStringLiteral("07/06/2024"), QStringLiteral("250.00"), QDate(1899, 12, 30), QVariant(), {}},
        {QStringLiteral("Total Dr. A"), {}, money("1250.50"), {}, {}, {}},
    };
    // clang-format on
    doc.rowKinds = {K::GroupHeader, K::Detail, K::Detail, K::GroupFooter};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("claims.xlsx"));
    writeXlsx(doc, file);
    const auto sheets = xlsx::read(file);
    ASSERT_EQ(sheets.size(), 1);
    const xlsx::Sheet &s = sheets[0];
    EXPECT_EQ(s.lastRow, 5);

    // value is compared just for number cells and text just for the others; format and bold are
    // compared for both.
    struct Expect
    {
        const char *ref;
        bool number;
        double value;
        const char *text;
        const char *format;
        bool bold;
    };
    // Dates in a sheet are day counts with the time as a fraction, so the other expected dates are
    // built on this one: July 4 is jul3 + 1, and July 5 at 14:30 is jul3 + 2 + 14.5 / 24. The
    // empty date in D4 is expected as text, in the words its column's format gives.
    const double jul3 = xlsx::serialOf(QDate(2024, 7, 3));
    // clang-format off
    const Expect cells[] = {
        {"A1", false, 0, "Adm. No.", "", true},
        {"A2", false, 0, "Dr. A", "", true},
        {"A3", false, 0, "000101", "", false}, // an admission number stays a text
        {"B3", true, jul3, "", "mm/dd/yyyy", false},
        {"C3", true, 1000.5, "", "##,###,##0.00", false},
        {"D3", true, jul3 + 1, "", "mmmm d, yyyy", false},
        {"E3", true, jul3 + 2 + 14.5 / 24, "", "mm/dd/yyyy hh:mm AM/PM", false},
        {"F3", true, 12.5, "", "0.00", false}, // an amount without a format keeps two decimals
        {"B4", true, jul3 + 3, "", "mm/dd/yyyy", false},
        {"C4", true, 250, "", "##,###,##0.00", false},
        {"D4", false, 0, "December 30, 1899", "", false},
        {"A5", false, 0, "Total Dr. A", "", true},
        {"C5", true, 1250.5, "", "##,###,##0.00", true},
    };
    // clang-format on
    for (const Expect &e : cells) {
        SCOPED_TRACE(e.ref);
        ASSERT_TRUE(s.cells.contains(QString::fromLatin1(e.ref)));
        const xlsx::Cell &c = s.cells[QString::fromLatin1(e.ref)];
        EXPECT_EQ(c.number, e.number);
        // 1e-6 of a day is under a tenth of a second, close enough for the time in E3.
        if (e.number)
            EXPECT_NEAR(c.value, e.value, 1e-6);
        else
            EXPECT_EQ(c.text, QString::fromUtf8(e.text));
        EXPECT_EQ(c.numFormat, QString::fromLatin1(e.format));
        EXPECT_EQ(c.bold, e.bold);
    }
    EXPECT_FALSE(s.cells.contains(QStringLiteral("E4"))); // null prints nothing
    // Columns as wide as their objects; a column without a width keeps the default.
    for (int c : {0, 1, 2, 3, 5})
        EXPECT_NEAR(s.colWidths.value(c), widthOfMils(doc.columnWidths[c]), 0.8) << c;
    EXPECT_FALSE(s.colWidths.contains(4));
}

// A claim form: every object lands in the cell where it sits on the paper.
TEST(ReportSpreadsheet, positioned_form_puts_each_object_in_the_cell_at_its_place)
{
    Document doc = laid::document(2, QStringLiteral("ClaimForm"));
    doc.positioned = true;
    // Places and sizes are in thousandths of an inch: left, top, width, height.
    LaidItem label = laid::text(200, 1000, 1200, 200, QStringLiteral("Patient:"));
    label.font.bold = true;
    LaidItem amount = laid::text(5500, 2000, 1500, 200, QStringLiteral("1,234.50"),
                                 money("1234.50"), QStringLiteral("##,###,##0.00"));
    amount.align = Align::Right;
    LaidItem barcode = laid::shape(LaidItem::Barcode, 5500, 600, 2000, 300);
    barcode.text = QStringLiteral("TRK-0001");
    barcode.symbology = QStringLiteral("code128");
    // clang-format off
    doc.pages[0].items = {
        laid::shape(LaidItem::Box, 0, 0, 8000, 12000),
        label,
        laid::text(1400, 1000, 4000, 200, QStringLiteral("DELA CRUZ, JUAN")),
        laid::text(1420, 1030, 500, 200, QStringLiteral("JR.")), // a hair off: the same cell
        laid::text(1400, 2000, 1500, 200, QStringLiteral("07/03/2024"), QDate(2024, 7, 3), QStringLiteral("MM/dd/yyyy")),
        amount,
        laid::text(5500, 2600, 1500, 200, QStringLiteral("000123")),
        laid::text(3000, 2600, 1500, 200, QString()), // empty: no cell, no column
        laid::shape(LaidItem::Line, 200, 2900, 7600, 0),
        barcode,
    };
    // clang-format on
    doc.pages[1].items = {laid::text(200, 500, 3000, 200, QStringLiteral("Page two"))};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form.xlsx"));
    writeXlsx(doc, file);
    const auto sheets = xlsx::read(file);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Page 1"));
    EXPECT_EQ(sheets[1].name, QStringLiteral("Page 2"));
    const xlsx::Sheet &s = sheets[0];
    // Columns start at 0.2, 1.4 and 5.5 in; rows at 0.6, 1.0, 2.0 and 2.6 in.
    EXPECT_EQ(s.cells.size(), 6);
    // Left edges 200, 1400 and 5500 become columns A to C, and tops 600, 1000, 2000 and 2600
    // become rows 1 to 4, so the barcode at 5500, 600 is C1. The box, the line and the empty text
    // add no cell. Had the empty text at 3000 counted, it would have made a column of its own and
    // moved this one to D.
    EXPECT_EQ(s.cells.value(QStringLiteral("C1")).text, QStringLiteral("TRK-0001"));
    EXPECT_EQ(s.cells.value(QStringLiteral("A2")).text, QStringLiteral("Patient:"));
    EXPECT_TRUE(s.cells.value(QStringLiteral("A2")).bold);
    // The second text lies 20 mils right of the first and 30 mils below it, which still counts as
    // the same place; the two are joined with a space.
    EXPECT_EQ(s.cells.value(QStringLiteral("B2")).text, QStringLiteral("DELA CRUZ, JUAN JR."));
    const xlsx::Cell date = s.cells.value(QStringLiteral("B3"));
    EXPECT_TRUE(date.number);
    EXPECT_DOUBLE_EQ(date.value, xlsx::serialOf(QDate(2024, 7, 3)));
    EXPECT_EQ(date.numFormat, QStringLiteral("mm/dd/yyyy"));
    const xlsx::Cell sum = s.cells.value(QStringLiteral("C3"));
    EXPECT_TRUE(sum.number);
    EXPECT_DOUBLE_EQ(sum.value, 1234.5);
    EXPECT_EQ(sum.numFormat, QStringLiteral("##,###,##0.00"));
    // Given without a typed value, so the digits stay text and keep their leading zeros.
    EXPECT_FALSE(s.cells.value(QStringLiteral("C4")).number);
    EXPECT_EQ(s.cells.value(QStringLiteral("C4")).text, QStringLiteral("000123"));
    // Column widths and row heights are the distances on the paper.
    EXPECT_NEAR(s.colWidths.value(0), widthOfMils(1200), 0.8);
    // Column B runs from 1400 to 5500 mils: 4100 * 96 / 1000 = 393.6 pixels, less 5 is 388.6, and
    // over 7 gives about 55.5 characters.
    EXPECT_NEAR(s.colWidths.value(1), widthOfMils(4100), 0.8);
    EXPECT_DOUBLE_EQ(s.rowHeights.value(0), 28.8); // 0.4 in
    EXPECT_DOUBLE_EQ(s.rowHeights.value(1), 72);   // 1 in
    // Heights are in points, 72 to the inch: from 2.0 to 2.6 in is 0.6 * 72 = 43.2.
    EXPECT_DOUBLE_EQ(s.rowHeights.value(2), 43.2);
    // The second page has its own grid, so its single text is A1 although it stands 0.5 in down
    // the paper.
    EXPECT_EQ(sheets[1].cells.value(QStringLiteral("A1")).text, QStringLiteral("Page two"));
}

// Report patterns write months as M and minutes as m, while a spreadsheet uses m for both and
// tells them apart by the hours or seconds beside them. AP turns into AM/PM, quoted words change
// from single to double quotes, and number formats pass unchanged.
TEST(ReportSpreadsheet, report_formats_become_spreadsheet_formats)
{
    // clang-format off
    const std::pair<const char *, const char *> cases[] = {
        {"MM/dd/yyyy", "mm/dd/yyyy"},
        {"MMMM d, yyyy", "mmmm d, yyyy"},
        {"MM/dd/yyyy hh:mm AP", "mm/dd/yyyy hh:mm AM/PM"},
        {"HH:mm:ss", "hh:mm:ss"},
        {"dddd, MMM d", "dddd, mmm d"},
        {"d 'of' MMMM", "d \"of\" mmmm"},
        {"yy-M-d", "yy-m-d"},
        {"##,###,##0.00", "##,###,##0.00"},
        {"", ""},
    };
    // clang-format on
    for (const auto &[from, to] : cases)
        EXPECT_EQ(spreadsheetFormat(QString::fromLatin1(from)), QString::fromLatin1(to)) << from;
}

// A form laid out by the engine: a date and time the data gives as text (as SQLite does) is
// a date cell of the sheet, as a date is.
TEST(ReportSpreadsheet, date_texts_of_a_laid_out_form_are_date_cells)
{
    auto r = Report::fromText(
        QStringLiteral("parameter WHEN text\nparameter DAY text\n"
                       "reportheader height=1\n"
                       "  parameter 0.2 0.2 3 0.2 #1 format=\"MM/dd/yyyy hh:mm AP\"\n"
                       "  parameter 0.2 0.5 3 0.2 #2 format=\"MMMM d, yyyy\"\n"),
        QStringLiteral("Dated.brt"));
    // Parameters count from 1 in the order the template declares them, so item 1 is WHEN and is
    // printed by the object marked #1.
    r->parameterFields().item(1).setCurrentValue(QStringLiteral("2024-07-05 14:30:00"));
    r->parameterFields().item(2).setCurrentValue(QStringLiteral("2024-07-06 00:00:00"));
    QTemporaryDir dir;
    const QString file =
        r->exportTo({ExportFormat::Xlsx, dir.filePath(QStringLiteral("dated.xlsx"))}, {});
    const auto sheets = xlsx::read(file);
    ASSERT_EQ(sheets.size(), 1);
    // Both objects start 0.2 in from the left, so they share column A, and the one higher up takes
    // row 1.
    const xlsx::Cell when = sheets[0].cells.value(QStringLiteral("A1"));
    EXPECT_TRUE(when.number);
    EXPECT_DOUBLE_EQ(when.value, xlsx::serialOf(QDate(2024, 7, 5)) + 14.5 / 24);
    EXPECT_EQ(when.numFormat, QStringLiteral("mm/dd/yyyy hh:mm AM/PM"));
    const xlsx::Cell day = sheets[0].cells.value(QStringLiteral("A2"));
    EXPECT_TRUE(day.number);
    EXPECT_DOUBLE_EQ(day.value, xlsx::serialOf(QDate(2024, 7, 6)));
    EXPECT_EQ(day.numFormat, QStringLiteral("mmmm d, yyyy"));
}
