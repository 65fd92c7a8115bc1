/*
 * Lays out small reports and checks what lands on the pages: each item's text, band and position,
 * in thousandths of an inch from the page's corner. A test takes a report from a fixture or from
 * template text, gives it rows or parameter values where it needs them, then reads the laid-out
 * document. Most go through document(), which lays out the whole report; one steps a layout job by
 * hand to look at it half done. The two fixture reports are also compared as a whole with a stored
 * text dump, which covers items the single checks do not name.
 */
#include "Fixtures.h"
#include "platform/report/Golden.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <gtest/gtest.h>

using namespace report;
using fixtures::findItem;

namespace {

QString qs(const LaidItem *it)
{
    return it ? QStringLiteral("%1 %2 @%3,%4").arg(it->band, it->object).arg(it->x).arg(it->y)
              : QStringLiteral("<none>");
}

} // namespace

TEST(ReportLayout, groups_sums_and_subreport_land_where_the_template_puts_them)
{
    auto r = fixtures::grouped();
    const auto doc = r->document();
    ASSERT_TRUE(doc->complete);
    ASSERT_EQ(doc->pageCount(), 1);

    // Report header, then page header, then the first group header, then details.
    const LaidItem *hospital = findItem(*doc, QStringLiteral("GENERAL HOSPITAL"));
    ASSERT_TRUE(hospital);
    EXPECT_EQ(hospital->band, QStringLiteral("reportheader"));
    EXPECT_EQ(hospital->y, 500);
    const LaidItem *first = findItem(*doc, QStringLiteral("000101"));
    ASSERT_TRUE(first) << doc->dump().toStdString();
    EXPECT_EQ(first->x, 700);  // margin 0.5 + 0.2
    EXPECT_EQ(first->y, 1650); // 0.5 + 0.6 + 0.3 + 0.25
    // The second row stands one 0.2 in detail band lower: 1650 + 200.
    EXPECT_EQ(findItem(*doc, QStringLiteral("000102"))->y, 1850);

    // Group sums and counts, the running total and the grand total.
    const LaidItem *totalA = findItem(*doc, QStringLiteral("Total Dr. A"));
    ASSERT_TRUE(totalA);
    EXPECT_EQ(totalA->band, QStringLiteral("groupfooter Doctor"));
    const LaidItem *sumA = nullptr;
    // The search is held to group footers because a running total in a detail row can show the
    // same amount. There is no break, so the last match is kept.
    for (const LaidItem &it : doc->pages[0].items)
        if (it.band.startsWith(QLatin1String("groupfooter")) &&
            it.text == QLatin1String("1,300.00"))
            sumA = &it;
    ASSERT_TRUE(sumA);
    EXPECT_EQ(sumA->y, totalA->y) << qs(sumA).toStdString();
    EXPECT_EQ(sumA->object, QStringLiteral("sum"));
    const LaidItem *sumB = findItem(*doc, QStringLiteral("1,234,568.00"));
    ASSERT_TRUE(sumB);
    EXPECT_EQ(sumB->band, QStringLiteral("groupfooter Doctor"));
    int counts = 0;
    // Each count is weighted by ten, so groups of 3 and 2 rows give 30 + 20 = 50.
    for (const LaidItem &it : doc->pages[0].items)
        if (it.object == QLatin1String("count"))
            counts += doc->itemText(it).toInt() * 10 + 0;
    EXPECT_EQ(counts, 50); // 3 and 2
    int grand = 0;
    // The grand total is the two group sums together: 1,300.00 + 1,234,568.00 = 1,235,868.00.
    for (const LaidItem &it : doc->pages[0].items)
        if (it.object == QLatin1String("sum") && doc->itemText(it) == QLatin1String("1,235,868.00"))
            ++grand;
    EXPECT_EQ(grand, 2); // the running total of the last row and the report footer

    // An empty patient name is suppressed; the other names print.
    int patients = 0;
    // The name column is known by its x alone, 0.5 margin + 1.5. The groups hold 3 + 2 = 5 rows,
    // and one empty name leaves 4 items.
    for (const LaidItem &it : doc->pages[0].items)
        if (it.object == QLatin1String("field") && it.x == 2000)
            ++patients;
    EXPECT_EQ(patients, 4);

    // The subreport's rows flow below the report footer's upper part, inset by its x.
    const LaidItem *noteHead = findItem(*doc, QStringLiteral("Notes for July"));
    const LaidItem *note1 = findItem(*doc, QStringLiteral("Two claims await the insurer."));
    const LaidItem *end = findItem(*doc, QStringLiteral("End of report"));
    ASSERT_TRUE(noteHead && note1 && end);
    EXPECT_EQ(note1->band, QStringLiteral("detail/Notes"));
    EXPECT_EQ(note1->x, 750);
    EXPECT_EQ(note1->y, noteHead->y + 200);
    // Strictly more than one 0.2 in row below the first note: the subreport's rows push the text
    // after them down instead of being printed over.
    EXPECT_GT(end->y, note1->y + 200);

    // The page footer sits at the bottom with the final page count.
    const LaidItem *footer = findItem(*doc, QStringLiteral("Page 1 of 1"));
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->y, 10200);

    golden::expectMatches(doc->dump(), QStringLiteral("platform/report/golden/grouped.txt"));
}

TEST(ReportLayout, long_reports_break_pages_repeat_headers_and_sum_per_page)
{
    // Amount is summed in the page footer without being printed in the detail, so the sum has to
    // come from the rows placed on that page and start again on the next.
    auto r = Report::fromText(QStringLiteral(R"(
page letter
margins 0.5
pageheader height=0.3
  text 0 0 2 0.2 "Heading"
detail height=0.2
  field 0 0 2 0.2 N
pagefooter height=0.3
  text 0 0 3 0.2 "Page {%PageNumber} of {%PageCount}"
  sum 4 0 2 0.2 Amount format="#########0.00"
)"),
                              QStringLiteral("Long.brt"));
    QVector<QVector<QVariant>> rows;
    // N starts at 1, so its text is the row's number. Four full pages take 4 x 47 = 188 rows and
    // the fifth gets the last 12.
    for (int i = 1; i <= 200; ++i)
        rows.push_back({i, 1.25});
    r->setData(db::ResultSet({QStringLiteral("N"), QStringLiteral("Amount")}, rows));
    const auto doc = r->document();
    // 11 - 0.5 - 0.5 - 0.3 - 0.3 leaves 9.4 in: 47 rows a page.
    ASSERT_EQ(doc->pageCount(), 5);
    int headings = 0;
    for (const Page &p : doc->pages)
        for (const LaidItem &it : p.items)
            headings += it.text == QLatin1String("Heading");
    EXPECT_EQ(headings, 5);
    int page = 0;
    // findItem also reports the page, counted from 1. Row 48 is the first that no longer fits on
    // page 1.
    ASSERT_TRUE(findItem(*doc, QStringLiteral("48"), &page));
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(findItem(*doc, QStringLiteral("Page 3 of 5")));
    EXPECT_TRUE(findItem(*doc, QStringLiteral("58.75"))); // 47 x 1.25 on a full page
    EXPECT_TRUE(findItem(*doc, QStringLiteral("15.00"))); // the 12 rows of the last page
    EXPECT_EQ(doc->rows.size(), 200);
}

TEST(ReportLayout, the_first_page_is_ready_before_the_last_is_laid_out)
{
    // 1000 rows of half an inch need 500 in of paper, far more than one short step lays out.
    auto r = Report::fromText(QStringLiteral("detail height=0.5\n  field 0 0 2 0.2 N\n"),
                              QStringLiteral("Slices.brt"));
    QVector<QVector<QVariant>> rows;
    for (int i = 0; i < 1000; ++i)
        rows.push_back({i});
    r->setData(db::ResultSet({QStringLiteral("N")}, rows));
    auto job = r->startLayout();
    // step() returns false while work remains, and the pages finished so far can already be read
    // from the job's document.
    EXPECT_FALSE(job->step(50));
    EXPECT_GE(job->document()->pageCount(), 2);
    EXPECT_FALSE(job->document()->complete);
    // The page count is not known yet; a cancelled layout ends incomplete.
    job->cancel();
    // A cancelled job counts as done although its document is not complete, so isDone() alone does
    // not tell that every page is there.
    EXPECT_TRUE(job->isDone());
    EXPECT_TRUE(job->document()->cancelled);
    EXPECT_FALSE(job->document()->complete);
}

TEST(ReportLayout, positioned_form_takes_values_by_position_several_values_and_formula_texts)
{
    auto r = fixtures::form();
    ParameterFields &p = r->parameterFields();
    // Positions count from 1. Only 1 to 5 are given values below; 6 and 7 stay empty.
    ASSERT_EQ(p.count(), 7);
    p.item(1).addCurrentValue(QStringLiteral("GENERAL HOSPITAL"));
    p.item(2).addCurrentValue(QStringLiteral("H-0042"));
    p.item(3).addCurrentValue(QStringLiteral("DELA CRUZ, JUAN"));
    p.item(4).addCurrentValue(QStringLiteral("J18.9"));
    // A second addCurrentValue on the same position keeps the first value; the two print as one
    // text joined by " / ".
    p.item(4).addCurrentValue(QStringLiteral("I10"));
    p.item(5).setCurrentValue(QStringLiteral("TRK-00017"));
    // A formula is looked up by its full name, braces and @ included, and name() returns it in the
    // same form.
    FormulaField *options = r->formulaFields().find(QStringLiteral("{@Options}"));
    ASSERT_TRUE(options);
    EXPECT_EQ(options->name(), QStringLiteral("{@Options}"));

    // Hidden while the formula says False.
    auto doc = r->document();
    // The tracking number has its value by now, so its absence comes from the formula and not from
    // an empty parameter.
    EXPECT_FALSE(findItem(*doc, QStringLiteral("TRK-00017")));
    const LaidItem *hosp = findItem(*doc, QStringLiteral("GENERAL HOSPITAL"));
    ASSERT_TRUE(hosp);
    EXPECT_EQ(hosp->x, 450);
    EXPECT_EQ(hosp->y, 450);
    EXPECT_EQ(hosp->font.size, 11);
    EXPECT_TRUE(hosp->font.bold);
    EXPECT_TRUE(findItem(*doc, QStringLiteral("J18.9 / I10")));
    EXPECT_EQ(doc->page.pageHeight(), 13000);

    // The program's formula text switches the tracking number on.
    options->setText(QStringLiteral("BooleanVar ShowTrackingNumber:= True as boolean"));
    // The layout already made reflects the old formula text; invalidate() has to stand between the
    // change and the next document() call.
    r->invalidate();
    // Items found earlier, such as hosp, point into the previous document and are not used after
    // this.
    doc = r->document();
    const LaidItem *bar = nullptr;
    for (const LaidItem &it : doc->pages[0].items)
        if (it.kind == LaidItem::Barcode)
            bar = &it;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->text, QStringLiteral("TRK-00017"));
    EXPECT_EQ(bar->symbology, QStringLiteral("code128"));
    EXPECT_EQ(bar->x, 5750);
    EXPECT_EQ(bar->y, 850);
    // The barcode and its readable text are separate items with the same text, so the kind is
    // needed to count only the readable one.
    int readable = 0;
    for (const LaidItem &it : doc->pages[0].items)
        readable += it.kind == LaidItem::Text && it.text == QLatin1String("TRK-00017");
    EXPECT_EQ(readable, 1);

    // setCurrentValue replaces what was added; an empty position is suppressed.
    p.item(4).setCurrentValue(QStringLiteral("A09"));
    r->invalidate();
    doc = r->document();
    EXPECT_TRUE(findItem(*doc, QStringLiteral("A09")));
    EXPECT_FALSE(findItem(*doc, QStringLiteral("J18.9 / I10")));
    // An empty value has no text to search for, so the check goes by the place where the sheet
    // number would stand.
    for (const LaidItem &it : doc->pages[0].items)
        EXPECT_FALSE(it.x == 7250 && it.y == 12450) << "an empty sheet number should not print";

    // The dump is taken in the last state, with the tracking number shown and A09 as the only
    // code.
    golden::expectMatches(doc->dump(), QStringLiteral("platform/report/golden/form.txt"));
}

// With no setData call the detail band is still printed, as if there were a single row.
TEST(ReportLayout, a_form_without_data_prints_its_bands_once)
{
    auto r = Report::fromText(QStringLiteral("detail height=1\n  text 0 0 2 0.2 \"Once\"\n"),
                              QStringLiteral("Once.brt"));
    const auto doc = r->document();
    ASSERT_EQ(doc->pageCount(), 1);
    EXPECT_EQ(doc->pages[0].items.size(), 1);
}
