/*
 * Writes broken templates to a temporary folder, opens them one by one and compares the start of
 * each ReportError's text with the expected file, line and reason. The include files are written
 * once, while Main.brt is rewritten for each case, so the includes stay beside the file that names
 * them. Cases marked withRows also get a one-row result set and a first layout step, because their
 * faults depend on the data's columns.
 */
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

// Every fault of a template is refused when it is read (or, for what needs the data's
// columns, at the layout's first step), named with the file and line it stands on.
TEST(ReportTemplateFaults, each_fault_names_its_file_and_line)
{
    QTemporaryDir dir;
    // WriteOnly empties an existing file, so each Main.brt fully replaces the one before it. The
    // file closes as f goes out of scope, which puts the text on disk before Report::open reads
    // it.
    auto write = [&](const QString &name, const QString &text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    write(QStringLiteral("Loop1.brti"), QStringLiteral("# first\ninclude \"Loop2.brti\"\n"));
    write(QStringLiteral("Loop2.brti"), QStringLiteral("include \"Loop1.brti\"\n"));
    write(QStringLiteral("Faulty.brti"),
          QStringLiteral("# a header\ndetail height=0.2\n  text 0 0 1 0.2 \"{?NOPE}\"\n"));
    write(QStringLiteral("Paper.brti"), QStringLiteral("page letter\n"));
    write(QStringLiteral("Closing.brti"), QStringLiteral("end\n"));

    struct Case
    {
        const char *text;
        // Compared as a prefix, so a case may stop before the wording that follows.
        const char *message;
        bool withRows = false; // found at the first step, once the data's columns are known
    };
    // clang-format off
    const Case cases[] = {
        {"formula F = Bogus({X})", "Main.brt, line 1: in \"Bogus({X})\": at character 1: unknown function \"Bogus\""},
        {"detail height=0.2\n  field 0 0 1 0.2 X color-if=\"Colour({X})\"", "Main.brt, line 2: in \"Colour({X})\": at character 1: unknown function \"Colour\""},
        {"detail height=0.2\n  text 0 0.1 1 0.2 \"x\"", "Main.brt, line 2: the object lies outside its band detail (from 0.000, 0.100 to 1.000, 0.300 in; the band is 7.500 by 0.200 in)"},
        {"detail height=0.2\ndetail height=0.2\n  field 7 0 1 0.2 X", "Main.brt, line 3: the object lies outside its band detail b"},
        {"pagefooter height=0.3\n  line 0 0.1 1 -0.2", "Main.brt, line 2: the object lies outside its band pagefooter"},
        {"reportheader height=0.2\n  text 8 0 * 0.2 \"x\"", "Main.brt, line 2: width * leaves no room"},
        {"detail height=0.2\ninclude \"Nowhere.brti\"", "Main.brt, line 2: the include file Nowhere.brti is not in"},
        {"include \"Loop1.brti\"", "Loop2.brti, line 1: include \"Loop1.brti\" loops: Loop1.brti is already being read"},
        {"\ninclude \"Main.brt\"", "Main.brt, line 2: include \"Main.brt\" loops"},
        {"parameter A text\ninclude \"Faulty.brti\"", "Faulty.brti, line 3: parameter NOPE is not declared in Main"},
        {"include \"Paper.brti\"", "Paper.brti, line 1: an include holds bands, objects, parameters and formulas, not \"page\""},
        {"subreport S\n  include \"Closing.brti\"\nend", "Closing.brti, line 1: an include cannot close a subreport"},
        {"detail height=0.2\n  text 0 0 1 0.2 \"x\" background=#zz", "Main.brt, line 2: \"#zz\" is not a colour"},
        {"detail height=0.2\n  text 0 0 1 0.2 \"x\" rotate=45", "Main.brt, line 2: rotate is 0, 90 or 270"},
        {"detail height=0.2\n  text 0 0 1 0.2 \"x\" border=middle", "Main.brt, line 2: border is all, or some of"},
        {"pagefooter height=0.2\n  text 0 0 1 0.2 \"x\" can-grow", "Main.brt, line 2: a page header or footer keeps its height"},
        {"detail height=0.2\n  line 0 0 1 0 can-grow", "Main.brt, line 2: can-grow is for objects that print text"},
        {"detail height=0.2 keep-together", "Main.brt, line 1: keep-together is for a group's header or footer"},
        {"groupfooter G height=0.2 reset-page-number", "Main.brt, line 1: reset-page-number is for a group's header"},
        {"reportfooter height=0.2\n  distinctcount 0 0 1 0.2", "Main.brt, line 2: distinctcount needs its column name"},
        {"detail height=0.2\nreportfooter height=0.2\n  avg 0 0 1 0.2 Name", "Main.brt, line 3: the average of Name cannot add up its values: the column holds texts, not numbers", true},
        {"formula T = Sum({Name}, {G})\ngroupheader G height=0.2\ndetail height=0.2", "Main.brt, line 1: the sum of Name cannot add up its values", true},
        {"detail height=0.2\n  max 0 0 1 0.2 Gone", "The report Main: the field Gone (line 2) is not in the report's data.", true},
    };
    // clang-format on
    for (const Case &c : cases) {
        // The cases share the same checks, so a failure has to print the template's text to tell
        // which one it was.
        SCOPED_TRACE(c.text);
        write(QStringLiteral("Main.brt"), QString::fromUtf8(c.text));
        try {
            auto r = Report::open(dir.filePath(QStringLiteral("Main.brt")));
            if (c.withRows) {
                // Name holds a text, which makes its average and sum fail, and no column is called
                // Gone.
                r->setData(db::ResultSet(
                    {QStringLiteral("G"), QStringLiteral("Name"), QStringLiteral("X")},
                    {{1, QStringLiteral("CRUZ, ANA"), 2}}));
                r->startLayout();
            }
            // Reached when nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.text().startsWith(QString::fromUtf8(c.message)))
                << e.text().toStdString();
        }
    }
}
