/*
 * Checks that faulty templates, data and targets end in a ReportError whose text tells the user
 * what is wrong. Faults surface at different stages: opening or parsing a template, laying it out,
 * or exporting it. Each test therefore takes a report just as far as the stage that has to refuse
 * it. The export tests also look into a temporary folder to see that a failed export left no file
 * there.
 */
#include "Fixtures.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

TEST(ReportTemplates, faults_are_named_with_their_file_and_line)
{
    struct Case
    {
        const char *text;
        const char *message;
    };
    // clang-format off
    const Case cases[] = {
        {"bogus 1 2", "Bad.brt, line 1: unknown word \"bogus\""},
        {"\n\ntext 0 0 1 1 \"x\"", "line 3: text must stand in a band"},
        {"detail height=x", "\"x\" is not a length"},
        {"detail height=0.2\n  field 0 0 1 0.2 X font=bold,999", "font size 999 is out of range"},
        {"parameter A date\ndetail height=0.2\n  text 0 0 1 1 \"{?B}\"", "line 3: parameter B is not declared"},
        {"detail height=0.2\n  formula 0 0 1 1 Missing", "formula Missing is not declared"},
        {"reportfooter height=0.2\n  subreport 0 0 1 1 Missing", "subreport Missing is not declared"},
        {"parameter P colour", "unknown parameter type \"colour\""},
        {"page tabloid", "unknown page size \"tabloid\""},
        {"data sql\n SELECT 1\n", "the statement has no \"end\" line"},
        {"subreport S\n  detail height=0.2\n", "subreport S has no \"end\""},
        {"formula F = 1 +", "line 1: in \"1 +\""},
        {"pageheader height=1\n  sum 0 0 1 1 Amount", "a summary of the page stands in the page footer"},
        {"detail height=0.2\n  barcode 0 0 1 1 \"x\" symbology=qr", "barcodes are code128, code128b or code39"},
    };
    // clang-format on
    for (const Case &c : cases) {
        try {
            // Parsing alone has to find these faults: no data is set and no layout is asked for.
            Report::fromText(QString::fromUtf8(c.text), QStringLiteral("Bad.brt"));
            // Reached only when nothing was thrown. It records the failure without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message)))
                << c.text << "\n gave: " << e.text().toStdString();
        }
    }
}

TEST(ReportTemplates, a_missing_template_and_an_unknown_field_give_a_clear_message_and_no_file)
{
    QTemporaryDir dir;
    try {
        Report::open(dir.filePath(QStringLiteral("NoSuchReport.brt")));
        ADD_FAILURE() << "a missing file should not open";
    } catch (const ReportError &e) {
        // Only the end of the message is compared, as the temporary folder's path changes from run
        // to run.
        EXPECT_TRUE(e.text().contains(QStringLiteral("NoSuchReport.brt does not exist")))
            << e.text().toStdString();
    }

    // This template parses without error, because whether a column exists can be told only once
    // the data is there. NoSuchColumn stands on its third line.
    auto r = Report::fromText(
        QStringLiteral(
            "detail height=0.2\n  field 0 0 1 0.2 IDNum\n  field 1 0 1 0.2 NoSuchColumn\n"),
        QStringLiteral("Unknown.brt"));
    r->setData(fixtures::groupedRows());
    for (ExportFormat format : {ExportFormat::Pdf, ExportFormat::Xlsx, ExportFormat::Rtf}) {
        // The format's number goes into the name, so each format has a file of its own.
        const QString file = dir.filePath(QStringLiteral("out.%1").arg(int(format)));
        try {
            r->exportTo({format, file});
            ADD_FAILURE() << "exported a report with an unknown field";
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.text().contains(
                QStringLiteral("the field NoSuchColumn (line 3) is not in the report's data")))
                << e.text().toStdString();
        }
        EXPECT_FALSE(QFile::exists(file));
    }
    // Hidden files are listed too, so a leftover under another name than the target's is also
    // noticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ReportTemplates, an_export_that_cannot_be_written_leaves_nothing_behind)
{
    QTemporaryDir dir;
    auto r = fixtures::grouped();
    for (ExportFormat format : {ExportFormat::Pdf, ExportFormat::Xlsx, ExportFormat::Rtf}) {
        // The parent folder does not exist, and the export must fail without creating it.
        const QString file = dir.filePath(QStringLiteral("missing-folder/out.x"));
        EXPECT_THROW(r->exportTo({format, file}), ReportError);
        EXPECT_FALSE(QFile::exists(file));
    }
    EXPECT_THROW(r->exportTo({ExportFormat::Pdf, QString()}), ReportError);
    // Folders are listed here as well as files. "." and ".." have to be left out, or the list
    // would never be empty.
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
}

TEST(ReportTemplates, page_bands_that_leave_no_room_are_refused_at_layout)
{
    // Letter paper leaves 11 - 0.5 - 0.5 = 10 in between the margins, and the bands ask for 6 + 5
    // = 11. The template still parses; only document() throws.
    auto r = Report::fromText(QStringLiteral("page letter\nmargins 0.5\npageheader "
                                             "height=6\npagefooter height=5\ndetail height=0.2\n"),
                              QStringLiteral("Tall.brt"));
    EXPECT_THROW(r->document(), ReportError);
}
