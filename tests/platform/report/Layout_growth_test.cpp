/*
 * Runs small report templates over rows held in memory and compares the laid-out documents with
 * positions worked out by hand, in thousandths of an inch. The usual path is to parse a template,
 * give the report its rows, parameters and switches, and then ask for the document; whatever
 * should show has to be set before that call. Shared helpers turn a document into short lists,
 * either of places or of bands with their texts, so one comparison checks content, order and count
 * together. The include test also reads a file of the source tree and writes its templates to a
 * temporary directory.
 */
#include "Fixtures.h"

#include "platform/db/Money.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace report;

namespace {

// Top left corner of a laid item, measured from the paper's edge with the margin included: with
// 0.5 in margins, an object at 4 0 in the first band of page 1 is {1, 4500, 500}.
struct At
{
    int page; // 1-based
    Mils x, y;
    // Lets EXPECT_EQ compare whole vectors of places, so a missing or extra item fails as well as
    // a moved one.
    bool operator==(const At &) const = default;
};

// Google Test finds this through argument-dependent lookup and prints p1@500,1100 in a failure
// instead of raw bytes, so it has to stay in the same namespace as At.
std::ostream &operator<<(std::ostream &os, const At &a)
{
    return os << "p" << a.page << "@" << a.x << "," << a.y;
}

// Where every text item showing `text` lies, in page order.
std::vector<At> placesOf(const Document &doc, const QString &text)
{
    // The whole shown text has to be equal: "1" does not find "001". A text that was not laid out
    // gives an empty vector, on which a caller's at(0) throws.
    std::vector<At> out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const LaidItem &it : doc.pages[p].items)
            if (it.kind == LaidItem::Text && doc.itemText(it) == text)
                out.push_back({p + 1, it.x, it.y});
    return out;
}

// "band: text" of every text item, in the order laid out.
QStringList sequence(const Document &doc)
{
    // A band with several sections carries a letter in its name, as in "detail a: 001" and "detail
    // b: first"; a band with one section has none.
    QStringList out;
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const LaidItem &it : doc.pages[p].items)
            if (it.kind == LaidItem::Text)
                out << QStringLiteral("%1: %2").arg(it.band, doc.itemText(it));
    return out;
}

// The rows serve the conditions tested below: the doctor changes after two rows, 002 has an empty
// note, and the amounts lie on both sides of 100.
db::ResultSet doctorRows()
{
    return db::ResultSet(
        {QStringLiteral("Doctor"), QStringLiteral("IDNum"), QStringLiteral("Note"),
         QStringLiteral("Amount")},
        {{QStringLiteral("Dr. A"), QStringLiteral("001"), QStringLiteral("first"), 150.0},
         {QStringLiteral("Dr. A"), QStringLiteral("002"), QString(), 20.0},
         {QStringLiteral("Dr. B"), QStringLiteral("003"), QStringLiteral("third"), 99.0}});
}

// N rows of one group value each from `groups` in turn: {"A", 3} gives A, A, A.
db::ResultSet groupedRows(const QVector<std::pair<QString, int>> &groups)
{
    // N runs on across the groups, so each number names one row of the whole report: {"A", 3},
    // {"B", 2} gives N 1 to 5, and B's first row is 4.
    QVector<QVector<QVariant>> rows;
    int n = 0;
    for (const auto &[g, count] : groups)
        for (int i = 0; i < count; ++i)
            rows.push_back({g, ++n});
    return db::ResultSet({QStringLiteral("G"), QStringLiteral("N")}, rows);
}

} // namespace

TEST(ReportLayoutGrowth, subreports_print_side_by_side_one_under_another_and_in_every_band_kind)
{
    // Left is declared 0.2 in high but has three rows of that height, so where its band can
    // lengthen it grows by 0.4 in and pushes down the objects below it. Right is linked only in
    // the group bands.
    auto r = Report::fromText(QStringLiteral(R"(
page letter portrait
margins 0.5
reportheader height=0.4
  subreport 0 0 3 0.2 Left
  subreport 4 0 3 0.2 Right
  text 0 0.2 2 0.2 "Below both"
pageheader height=0.5
  text 0 0 2 0.2 "Head"
  subreport 3 0.1 3 0.4 Left
groupheader Doctor height=0.2
  subreport 0 0 3 0.2 Right link=@WHO:Doctor
detail height=0.2
  field 0 0 1 0.2 IDNum
groupfooter Doctor height=0.2
  subreport 4 0 3 0.2 Right link=@WHO:IDNum
pagefooter height=0.3
  subreport 0 0 3 0.3 Right
reportfooter height=0.6
  subreport 0 0 3 0.2 Left
  text 0 0.2 2 0.2 "Between"
  subreport 0 0.4 3 0.2 Right

subreport Left
  detail height=0.2
    field 0 0 3 0.2 Note
end
subreport Right
  parameter @WHO text
  detail height=0.2
    text 0 0 3 0.2 "Right {?@WHO}"
end
)"),
                              QStringLiteral("Subs.brt"));
    r->setData(doctorRows());
    // A subreport has rows of its own, set before document() runs it. These same three serve Left
    // in the report header, page header and report footer.
    r->openSubreport(QStringLiteral("Left"))
        .setData(db::ResultSet(
            {QStringLiteral("Note")},
            {{QStringLiteral("L1")}, {QStringLiteral("L2")}, {QStringLiteral("L3")}}));
    // The single row makes Right's detail print once in each place; its column X is not shown,
    // only the parameter is.
    r->openSubreport(QStringLiteral("Right")).setData(db::ResultSet({QStringLiteral("X")}, {{1}}));
    const auto doc = r->document();
    ASSERT_EQ(doc->pageCount(), 1) << doc->dump().toStdString();

    // Report header: Left's three rows beside Right's one; the text below waits for both.
    // Page header (0.5 in high): Left prints what fits in it, two rows from 0.1 in down.
    // Report footer: Left, the text between, then Right, one under another.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("L1")),
              (std::vector<At>{{1, 500, 500}, {1, 3500, 1400}, {1, 500, 3200}}));
    EXPECT_EQ(placesOf(*doc, QStringLiteral("L2")),
              (std::vector<At>{{1, 500, 700}, {1, 3500, 1600}, {1, 500, 3400}}));
    // The page header runs from 1300 to 1800. L3 would end at 2000 there, so it is left out and
    // has two places where L1 and L2 have three.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("L3")),
              (std::vector<At>{{1, 500, 900}, {1, 500, 3600}}));
    // 500 of margin, 200 for its place in the band and 400 of growth give 1100. The report header
    // therefore ends at 1300, where the page header begins.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Below both")), (std::vector<At>{{1, 500, 1100}}));
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Head")), (std::vector<At>{{1, 500, 1300}}));
    // The report footer starts at 3200. The text is declared 200 into it and moves by Left's
    // growth of 400; Right, declared at 400, comes to 4000 in the same way.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Between")), (std::vector<At>{{1, 500, 3800}}));
    // Group headers and footers run theirs with the linked value; the page footer's
    // prints at the page's foot; the unlinked ones print with no value.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Right Dr. A")), (std::vector<At>{{1, 500, 1800}}));
    // A group footer takes its link from the last row of the group, so Dr. A's footer passes 002
    // and not 001.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Right 002")), (std::vector<At>{{1, 4500, 2400}}));
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Right Dr. B")), (std::vector<At>{{1, 500, 2600}}));
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Right 003")), (std::vector<At>{{1, 4500, 3000}}));
    // A parameter without a value shows as empty text, hence the trailing space searched for. The
    // last place is the page footer: 11000 - 500 - 300 = 10200.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Right ")),
              (std::vector<At>{{1, 4500, 500}, {1, 500, 4000}, {1, 500, 10200}}));
    EXPECT_EQ(placesOf(*doc, QStringLiteral("002")), (std::vector<At>{{1, 500, 2200}}));
}

TEST(ReportLayoutGrowth, sections_of_one_band_print_in_file_order_each_with_its_own_condition)
{
    // Row 001 passes both conditions and prints three detail sections. Row 002 prints one, having
    // no note and an amount of 20. Row 003 prints two, since 99 is still below 100.
    auto r = Report::fromText(QStringLiteral(R"(
groupheader Doctor height=0.2
  field 0 0 2 0.2 Doctor
detail height=0.2
  field 0 0 1 0.2 IDNum
detail height=0.2 suppress-if="Trim({Note}) = ''"
  field 0.5 0 3 0.2 Note
detail height=0.2 suppress-if="{Amount} < 100"
  text 0.5 0 3 0.2 "large {Amount}"
groupfooter Doctor height=0.2
  count 0 0 1 0.2
groupfooter Doctor height=0.2 suppress-if="{Doctor} = 'Dr. B'"
  text 0 0 3 0.2 "second footer of {Doctor}"
)"),
                              QStringLiteral("Sections.brt"));
    auto rows = doctorRows();
    r->setData(rows);
    const auto doc = r->document();
    // clang-format off
    EXPECT_EQ(sequence(*doc), (QStringList{
        QStringLiteral("groupheader Doctor: Dr. A"),
        QStringLiteral("detail a: 001"), QStringLiteral("detail b: first"), QStringLiteral("detail c: large 150"),
        QStringLiteral("detail a: 002"),
        QStringLiteral("groupfooter Doctor a: 2"), QStringLiteral("groupfooter Doctor b: second footer of Dr. A"),
        QStringLiteral("groupheader Doctor: Dr. B"),
        QStringLiteral("detail a: 003"), QStringLiteral("detail b: third"),
        QStringLiteral("groupfooter Doctor a: 1")}));
    // clang-format on
    // Each printed section takes its own height: the second row follows three sections.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("002")).at(0).y,
              placesOf(*doc, QStringLiteral("001")).at(0).y + 600);
}

TEST(ReportLayoutGrowth, a_can_grow_text_wraps_lengthens_its_band_and_goes_on_across_a_page_break)
{
    // Amount sits 0.1 in below the top of Note, the one object that may grow, so it would show if
    // growth moved an object beside the growing text.
    auto r = Report::fromText(QStringLiteral(R"(
page letter portrait
margins 0.5
detail height=0.3
  field 0 0 1 0.2 IDNum
  field 1 0 2 0.2 Note can-grow
  field 5 0.1 1 0.2 Amount
)"),
                              QStringLiteral("Grow.brt"));
    const QString longNote =
        QStringLiteral("the patient was seen by the attending doctor and sent home ")
            .repeated(6)
            .trimmed();
    const QString veryLong =
        QStringLiteral("a long account of the stay that will not fit in what is left of the page ")
            .repeated(20)
            .trimmed();
    QVector<QVector<QVariant>> rows{{QStringLiteral("001"), longNote, 1},
                                    {QStringLiteral("002"), QStringLiteral("short"), 2}};
    // The fillers bring the very long text low on page 1: twenty rows of 300 from 500 end at 6500
    // plus the first note's growth, which leaves less than 4000 above the lower margin at 10500.
    for (int i = 3; i <= 20; ++i)
        rows.push_back(
            {QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("filler"), i});
    rows.push_back({QStringLiteral("031"), veryLong, 31});
    rows.push_back({QStringLiteral("032"), QStringLiteral("after"), 32});
    r->setData(db::ResultSet(
        {QStringLiteral("IDNum"), QStringLiteral("Note"), QStringLiteral("Amount")}, rows));
    const auto doc = r->document();

    const LaidItem *note = fixtures::findItem(*doc, longNote);
    ASSERT_TRUE(note) << doc->dump().toStdString();
    EXPECT_GT(note->h, 200);
    // Taken from the result, because the number of wrapped lines depends on the machine's font
    // metrics; 200 is the declared height.
    const Mils growth = note->h - 200;
    // The row's other objects keep their places; the next row starts below the grown band.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("001")), (std::vector<At>{{1, 500, 500}}));
    EXPECT_EQ(placesOf(*doc, QStringLiteral("1")), (std::vector<At>{{1, 5500, 600}}));
    // 500 + 300 + growth: the band lengthens by exactly what the text gained, so the 100 left
    // under the text in the template is kept.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("002")), (std::vector<At>{{1, 500, 800 + growth}}));
    const LaidItem *shortNote = fixtures::findItem(*doc, QStringLiteral("short"));
    ASSERT_TRUE(shortNote);
    EXPECT_EQ(shortNote->h, 200); // a text that fits does not shrink or grow

    // The very long text starts on page 1 below row 020 and goes on at the top of page 2;
    // not a word is lost between the two parts.
    ASSERT_EQ(doc->pageCount(), 2);
    // These point into doc's pages and hold only while doc lives unchanged. x == 1500 is Note's
    // column, 500 of margin plus 1000. The length test drops "short", "filler" and "after", and
    // the contains() test drops the first row's long note.
    std::vector<const LaidItem *> parts;
    for (int p = 0; p < 2; ++p)
        for (const LaidItem &it : doc->pages[p].items)
            if (it.x == 1500 && it.text.size() > 20 && veryLong.contains(it.text.simplified()))
                parts.push_back(&it);
    ASSERT_EQ(parts.size(), 2u) << doc->dump().toStdString();
    EXPECT_EQ(placesOf(*doc, QStringLiteral("031")).at(0).page, 1);
    // The page is 11000 high and has no page footer here, so the body runs down to the margin at
    // 10500.
    EXPECT_LE(parts[0]->y + parts[0]->h, 10500);
    EXPECT_EQ(parts[1]->y, 500);
    // The cut may fall on a space or a line break, so one space is put between the parts and both
    // sides are reduced to single spaces before they are compared.
    EXPECT_EQ((parts[0]->text + QLatin1Char(' ') + parts[1]->text).simplified(),
              veryLong.simplified());
    const auto after = placesOf(*doc, QStringLiteral("032"));
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].page, 2);
    // The next row has to wait for the end of the continued text, not just for the top of the new
    // page.
    EXPECT_GE(after[0].y, parts[1]->y + parts[1]->h);
}

TEST(ReportLayoutGrowth, groups_break_pages_keep_together_and_number_their_own_pages)
{
    // 11 in letter, 0.5 in margins, a 0.3 in page footer: 48 bands of 0.2 in a page.
    const QString footer = QStringLiteral(
        "pagefooter height=0.3\n  text 0 0 3 0.2 \"Page {%PageNumber} of {%PageCount}\"\n");
    // The expected pages follow from the band counts. In the first case A takes 5 bands and
    // breaks, B takes 52 and so two pages, and C starts page 4. In the second A takes 41, B's 11
    // do not fit in the 7 left, and C's 61 would fit on no page, so it follows B. In the third A's
    // 61 leave room on page 2 for B's 11, yet the number reset also starts a new page, page 3.
    struct Case
    {
        const char *name;
        // Set between the page settings and the footer text, so it has to end with a newline.
        QString bands;
        QVector<std::pair<QString, int>> groups;
        QStringList firstRowPages; // "group:page" where each group's first row lands
        // One entry for each page in order, which makes its size the expected page count too.
        QStringList footers;
    };
    // clang-format off
    const Case cases[] = {
        {"new-page-after: each group on its own pages, the report footer with the last",
         QStringLiteral("groupheader G height=0.2\n  field 0 0 1 0.2 G\ndetail height=0.2\n  field 1 0 1 0.2 N\n"
                        "groupfooter G height=0.2 new-page-after\n  text 0 0 1 0.2 \"end {G}\"\n"
                        "reportfooter height=0.2\n  text 0 0 1 0.2 \"The end\"\n"),
         {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 50}, {QStringLiteral("C"), 2}},
         {QStringLiteral("A:1"), QStringLiteral("B:2"), QStringLiteral("C:4")},
         {QStringLiteral("Page 1 of 4"), QStringLiteral("Page 2 of 4"), QStringLiteral("Page 3 of 4"), QStringLiteral("Page 4 of 4")}},
        {"keep-together: a group that does not fit on the rest of the page starts the next",
         QStringLiteral("groupheader G height=0.2 keep-together\n  field 0 0 1 0.2 G\ndetail height=0.2\n  field 1 0 1 0.2 N\n"),
         {{QStringLiteral("A"), 40}, {QStringLiteral("B"), 10}, {QStringLiteral("C"), 60}},
         {QStringLiteral("A:1"), QStringLiteral("B:2"), QStringLiteral("C:2")}, // C is taller than a page: it just follows
         {QStringLiteral("Page 1 of 3"), QStringLiteral("Page 2 of 3"), QStringLiteral("Page 3 of 3")}},
        {"reset-page-number: each group counts its own pages",
         QStringLiteral("groupheader G height=0.2 reset-page-number\n  field 0 0 1 0.2 G\ndetail height=0.2\n  field 1 0 1 0.2 N\n"),
         {{QStringLiteral("A"), 60}, {QStringLiteral("B"), 10}, {QStringLiteral("C"), 100}},
         {QStringLiteral("A:1"), QStringLiteral("B:3"), QStringLiteral("C:4")},
         {QStringLiteral("Page 1 of 2"), QStringLiteral("Page 2 of 2"), QStringLiteral("Page 1 of 1"),
          QStringLiteral("Page 1 of 3"), QStringLiteral("Page 2 of 3"), QStringLiteral("Page 3 of 3")}},
    };
    // clang-format on
    for (const Case &c : cases) {
        // The checks below are shared by all cases; the trace tells which one failed.
        SCOPED_TRACE(c.name);
        auto r = Report::fromText(QStringLiteral("page letter\nmargins 0.5\n") + c.bands + footer,
                                  QStringLiteral("Flow.brt"));
        r->setData(groupedRows(c.groups));
        const auto doc = r->document();
        QStringList firsts;
        int n = 0;
        for (const auto &[g, count] : c.groups) {
            // n counts the rows of the groups before this one, so n + 1 is the number shown by the
            // group's first row: 4 for B in the first case. A row that was not laid out is listed
            // as page 0 instead of being indexed.
            const auto at = placesOf(*doc, QString::number(n + 1));
            firsts << QStringLiteral("%1:%2").arg(g).arg(at.empty() ? 0 : at[0].page);
            n += count;
        }
        EXPECT_EQ(firsts, c.firstRowPages);
        // The prefix "pagefooter: " is 12 characters long, and mid(12) leaves the footer's own
        // text.
        QStringList footers;
        for (const QString &t : sequence(*doc))
            if (t.startsWith(QLatin1String("pagefooter: ")))
                footers << t.mid(12);
        EXPECT_EQ(footers, c.footers);
        EXPECT_EQ(doc->pageCount(), c.footers.size());
    }
    // The report footer stays with the last group despite its new-page-after.
    auto r =
        Report::fromText(QStringLiteral("page letter\nmargins 0.5\n") + cases[0].bands + footer,
                         QStringLiteral("Flow.brt"));
    // C's header, two rows and footer end on page 4 with new-page-after set; obeying that break
    // would put the report footer alone on page 5.
    r->setData(groupedRows(cases[0].groups));
    EXPECT_EQ(placesOf(*r->document(), QStringLiteral("The end")).at(0).page, 4);
}

TEST(ReportLayoutGrowth, the_group_tree_lists_every_group_value_with_its_page_when_the_viewer_asks)
{
    // Each row has its own N and so forms a group of its own at the second level. The first G
    // group starts on the first page, with no blank page before it.
    auto r = Report::fromText(QStringLiteral(R"(
groupheader G height=0.2 new-page-before
  field 0 0 1 0.2 G
groupheader N height=0.2
  field 0.5 0 1 0.2 N
detail height=4.7
)"),
                              QStringLiteral("Tree.brt"));
    r->setData(groupedRows({{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3}}));
    EXPECT_TRUE(r->document()->groupTree.isEmpty()); // off until the viewer switches it on

    // The switch acts on the next document(), so the document is asked for again.
    r->setGroupTree(true);
    const auto doc = r->document();
    // GroupEntry::page counts from 0, unlike At::page. Level 1 is indented by two spaces. A's
    // header and two rows with their headers take 0.2 + 2 * (0.2 + 4.7) = 10.0 in; B's third row
    // would need 4.9 more and goes to p2.
    QStringList tree;
    for (const Document::GroupEntry &e : doc->groupTree)
        tree << QStringLiteral("%1%2 p%3")
                    .arg(QString(e.level * 2, QLatin1Char(' ')), e.text)
                    .arg(e.page);
    // Two rows (with their headers) fill a page; B starts a page of its own.
    EXPECT_EQ(tree, (QStringList{QStringLiteral("A p0"), QStringLiteral("  1 p0"),
                                 QStringLiteral("  2 p0"), QStringLiteral("B p1"),
                                 QStringLiteral("  3 p1"), QStringLiteral("  4 p1"),
                                 QStringLiteral("  5 p2")}));
}

TEST(ReportLayoutGrowth, colours_borders_rotation_and_the_shown_value_reach_the_laid_items)
{
    auto r = Report::fromText(QStringLiteral(R"(
detail height=0.4
  field 0 0 1 0.2 Amount format="##,###,##0.00" color=#0000ff background=#ffff00 color-if="if {Amount} < 0 then '#c00000' else ''" border=top,bottom border-width=1
  field 1 0 0.2 0.4 IDNum rotate=90 border=all
  field 2 0 1 0.2 Admitted format="MM/dd/yyyy"
  text 3 0 1 0.2 "{Amount}"
  text 4 0 1 0.2 "No. {IDNum}"
)"),
                              QStringLiteral("Colour.brt"));
    // Amounts and dates each come once as text and once as a typed value, to check what the laid
    // item keeps of either.
    r->setData(db::ResultSet(
        {QStringLiteral("IDNum"), QStringLiteral("Amount"), QStringLiteral("Admitted")},
        {{QStringLiteral("001"), QStringLiteral("-5.50"), QDate(2024, 7, 3)},
         {QStringLiteral("002"), 12.5, QStringLiteral("07/04/2024")}}));
    const auto doc = r->document();
    const LaidItem *negative = fixtures::findItem(*doc, QStringLiteral("-5.50"));
    const LaidItem *positive = fixtures::findItem(*doc, QStringLiteral("12.50"));
    ASSERT_TRUE(negative && positive) << doc->dump().toStdString();
    // A colour given by color-if replaces color=. For 12.5 the condition gives an empty text,
    // which is no error and leaves the template's #0000ff in place.
    EXPECT_EQ(negative->color, QColor(QStringLiteral("#c00000")));
    EXPECT_EQ(positive->color, QColor(QStringLiteral("#0000ff")));
    EXPECT_EQ(positive->background, QColor(QStringLiteral("#ffff00")));
    EXPECT_EQ(positive->border, LaidItem::BorderTop | LaidItem::BorderBottom);
    EXPECT_EQ(positive->borderWidth, 1.0);
    // The amount text of the server comes as an amount; the number stays a number.
    EXPECT_EQ(negative->value.value<db::Money>(), db::Money::fromUnits(-55000));
    EXPECT_EQ(positive->value.toDouble(), 12.5);
    EXPECT_EQ(positive->format, QStringLiteral("##,###,##0.00"));

    const LaidItem *id = fixtures::findItem(*doc, QStringLiteral("001"));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->rotation, 90);
    // The border is a bit mask, and "all" sets its four sides: 1 + 2 + 4 + 8.
    EXPECT_EQ(id->border, 15);
    // An object with neither color nor color-if has an invalid colour, not black, so code that
    // draws it can tell that none was set.
    EXPECT_FALSE(id->color.isValid());

    const LaidItem *date1 = fixtures::findItem(*doc, QStringLiteral("07/03/2024"));
    const LaidItem *date2 = fixtures::findItem(*doc, QStringLiteral("07/04/2024"));
    ASSERT_TRUE(date1 && date2);
    EXPECT_EQ(date1->value.toDate(), QDate(2024, 7, 3));
    EXPECT_EQ(date2->value.toDate(), QDate(2024, 7, 4)); // a date text with a date format
    // A text of one reference shows its value; a text with more has none.
    const LaidItem *whole = fixtures::findItem(*doc, QStringLiteral("12.5"));
    // The text object has no format and shows "12.5", which tells it from the formatted field
    // showing "12.50" for the same row.
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->value.toDouble(), 12.5);
    EXPECT_FALSE(fixtures::findItem(*doc, QStringLiteral("No. 001"))->value.isValid());

    // A colour condition that gives no colour is the template's fault, named with its line.
    auto bad = Report::fromText(
        QStringLiteral(
            "detail height=0.2\n  field 0 0 1 0.2 IDNum color-if=\"'no such colour'\"\n"),
        QStringLiteral("BadColour.brt"));
    bad->setData(db::ResultSet({QStringLiteral("IDNum")}, {{1}}));
    // Only document() stands in the try: the template parses, and the error comes when color-if is
    // worked out during layout.
    try {
        bad->document();
        ADD_FAILURE() << "an invalid colour printed";
    } catch (const ReportError &e) {
        // The field stands on the second line of the template text, and the message gives the name
        // passed to fromText with that line.
        EXPECT_TRUE(e.text().contains(
            QStringLiteral("BadColour.brt, line 2: color-if gives \"no such colour\"")))
            << e.text().toStdString();
    }
}

TEST(ReportLayoutGrowth, the_table_holds_group_rows_and_column_widths_and_a_form_is_positioned)
{
    auto r = fixtures::grouped();
    const auto doc = r->document();
    using K = Document::RowKind;
    // One group of three rows and one of two, each between its header and footer; the order must
    // match doc->rows index by index.
    const QVector<K> kinds{K::GroupHeader, K::Detail, K::Detail, K::Detail,     K::GroupFooter,
                           K::GroupHeader, K::Detail, K::Detail, K::GroupFooter};
    EXPECT_EQ(doc->rowKinds, kinds);
    // Stops the test on a wrong size, because rows 0 and 4 are indexed below.
    ASSERT_EQ(doc->rows.size(), kinds.size());
    EXPECT_EQ(doc->columnWidths, (QVector<Mils>{1300, 2000, 1500, 1000}));
    EXPECT_FALSE(doc->positioned);
    // A group row's values stand in the columns nearest their places: the doctor under the
    // admission number, the footer's text under the patient, its sum and count under the
    // amount and the running total.
    EXPECT_EQ(doc->rows[0],
              (QVector<QVariant>{QStringLiteral("Dr. A"), QVariant(), QVariant(), QVariant()}));
    // Dr. A's footer, after the header at 0 and the details at 1 to 3.
    const QVector<QVariant> &foot = doc->rows[4];
    EXPECT_EQ(foot[0], QVariant());
    EXPECT_EQ(foot[1].toString(), QStringLiteral("Total Dr. A"));
    // Money units are ten-thousandths, so 13000000 is 1300.00.
    EXPECT_EQ(foot[2].value<db::Money>(), db::Money::fromUnits(13000000));
    EXPECT_EQ(foot[3].toLongLong(), 3);

    auto form = fixtures::form();
    const auto formDoc = form->document();
    // A form is known by its places alone: it gives no table rows, so code that reads the table
    // finds nothing in it.
    EXPECT_TRUE(formDoc->positioned);
    EXPECT_EQ(formDoc->rows.size(), 0);
}

TEST(ReportLayoutGrowth,
     an_include_brings_bands_objects_parameters_and_formulas_from_beside_the_template)
{
    // The includes below give bare file names, so every file has to lie beside the template. The
    // directory is deleted when dir goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports/HospitalHeader.brti"),
                            dir.filePath(QStringLiteral("HospitalHeader.brti"))));
    auto write = [&](const QString &name, const QString &text) {
        // f closes at the end of the lambda, which flushes the text to disk before Report::open
        // reads it.
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    };
    write(QStringLiteral("Signature.brti"),
          QStringLiteral("parameter @PREPAREDBY text\n"
                         "formula Prepared = \"Prepared by \" & {?@PREPAREDBY}\n"
                         "pagefooter height=0.3\n  formula 0 0 * 0.2 Prepared align=right\n"));
    // The indented include adds its objects to the report header. The one at the start of a line
    // adds whole parts of a template: a parameter, a formula and a page footer.
    write(QStringLiteral("Wide.brt"),
          QStringLiteral("page letter landscape\nmargins 0.5\n"
                         "reportheader height=0.7\n  include \"HospitalHeader.brti\"\n"
                         "  text 0 0.5 * 0.2 \"Wide Report\" align=center\n"
                         "include \"Signature.brti\"\n"));
    auto r = Report::open(dir.filePath(QStringLiteral("Wide.brt")));
    r->setHospitalNameText(QStringLiteral("SAN ROQUE GENERAL HOSPITAL"));
    r->setHospitalAddressText(QStringLiteral("12 Rizal Avenue"));
    // The parameter is declared only in Signature.brti, so finding it here already depends on the
    // include having been read.
    r->parameterFields()
        .find(QStringLiteral("@PREPAREDBY"))
        ->setCurrentValue(QStringLiteral("M. SANTOS"));
    const auto doc = r->document();
    // The header runs the landscape band's whole 10 in, the title under it.
    const LaidItem *name = fixtures::findItem(*doc, QStringLiteral("SAN ROQUE GENERAL HOSPITAL"));
    const LaidItem *address = fixtures::findItem(*doc, QStringLiteral("12 Rizal Avenue"));
    ASSERT_TRUE(name && address) << doc->dump().toStdString();
    EXPECT_EQ(name->w, 10000);
    EXPECT_TRUE(name->font.bold);
    EXPECT_EQ(address->y, 750);
    // Alignment does not move a laid item: the centred title keeps its object's x of 500, and so
    // does the right-aligned footer below, whose y is 8500 - 500 - 300 = 7700.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Wide Report")), (std::vector<At>{{1, 500, 1000}}));
    // The included page footer, parameter and formula work as the template's own.
    EXPECT_EQ(placesOf(*doc, QStringLiteral("Prepared by M. SANTOS")),
              (std::vector<At>{{1, 500, 7700}}));
}

// A text wrapped once is wrapped again for another width or font: the same note in three
// can-grow objects, on every row, is as tall in each as it is in a report of that object alone.
TEST(ReportLayoutGrowth, the_same_text_grows_by_its_own_width_and_font_in_every_object)
{
    const QString note =
        QStringLiteral("the patient was seen by the attending doctor and sent home ").repeated(4);
    // The first two differ only in width and place, the first and third only in font and place, so
    // a height reused across either difference would show.
    const QStringList objects{QStringLiteral("field 0 0 2 0.2 Note can-grow"),
                              QStringLiteral("field 2 0 4 0.2 Note can-grow"),
                              QStringLiteral("field 6 0 2 0.2 Note can-grow font=bold,12")};
    // Lays the given objects out as one detail band over three equal rows. No other band prints,
    // so x alone tells the objects apart: 500, 2500 and 6500.
    const auto heightsIn = [&](const QStringList &detail) {
        auto r = Report::fromText(
            QStringLiteral("page legal landscape\nmargins 0.5\ndetail height=0.3\n  ") +
                detail.join(QStringLiteral("\n  ")) + QLatin1Char('\n'),
            QStringLiteral("Same.brt"));
        r->setData(db::ResultSet({QStringLiteral("Note")}, {{note}, {note}, {note}}));
        const auto doc = r->document();
        std::map<Mils, std::vector<Mils>> byColumn; // x -> the heights, row by row
        for (int p = 0; p < doc->pageCount(); ++p)
            for (const LaidItem &it : doc->pages[p].items)
                byColumn[it.x].push_back(it.h);
        return byColumn;
    };
    const auto together = heightsIn(objects);
    ASSERT_EQ(together.size(), 3u);
    std::set<Mils> distinct;
    for (const QString &o : objects) {
        // The object's line is the same as before, so it keeps its x and its heights can be looked
        // up under that key in the joint layout.
        const auto alone = heightsIn({o});
        ASSERT_EQ(alone.size(), 1u);
        const auto &[x, heights] = *alone.begin();
        // Compares the heights of all three rows, so a repeat of the note that came out
        // differently from its first use would fail too.
        EXPECT_EQ(together.at(x), heights) << o.toStdString();
        EXPECT_GT(heights.front(), 200) << o.toStdString();
        distinct.insert(heights.front());
    }
    EXPECT_EQ(distinct.size(), 3u); // each object wraps the note to its own height
}
