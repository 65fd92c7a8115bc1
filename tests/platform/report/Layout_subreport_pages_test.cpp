#include "Fixtures.h"

#include "platform/report/Report.h"

#include <gtest/gtest.h>

using namespace report;

// Letter paper, 0.5 in margins, a 0.3 in page header and footer: the body runs from 0.8 in
// to 10.2 in, 47 bands of 0.2 in.

namespace {

const Mils kBodyTop = 800;
const Mils kBodyBottom = 10200;

// "page:y" of the one text item showing `text`; "missing" or "twice" otherwise.
std::string whereIs(const Document &doc, const QString &text)
{
    std::string out = "missing";
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const LaidItem &it : doc.pages[p].items)
            if (it.kind == LaidItem::Text && doc.itemText(it) == text)
                out =
                    out == "missing" ? std::to_string(p + 1) + ":" + std::to_string(it.y) : "twice";
    return out;
}

// Every item of the pages' bodies lies between the page header and the page footer.
void expectWithinBodies(const Document &doc)
{
    for (int p = 0; p < doc.pageCount(); ++p)
        for (const LaidItem &it : doc.pages[p].items)
            if (!it.band.startsWith(QLatin1String("page"))) {
                EXPECT_TRUE(it.y >= kBodyTop && it.y + it.h <= kBodyBottom)
                    << "page " << p + 1 << ": " << it.band.toStdString() << " \""
                    << doc.itemText(it).toStdString() << "\" at " << it.y << "+" << it.h;
            }
}

// Rows of a group column G and a number N: {"A", 3} gives A 1, A 2, A 3.
db::ResultSet groupRows(const QVector<std::pair<QString, int>> &groups)
{
    QVector<QVector<QVariant>> rows;
    int n = 0;
    for (const auto &[g, count] : groups)
        for (int i = 0; i < count; ++i)
            rows.push_back({g, ++n});
    return db::ResultSet({QStringLiteral("G"), QStringLiteral("N")}, rows);
}

const char *kPageBands = R"(
page letter portrait
margins 0.5
pageheader height=0.3
  text 0 0 2 0.2 "Head"
pagefooter height=0.3
  text 0 0 3 0.2 "Page {%PageNumber} of {%PageCount}"
)";

} // namespace

TEST(ReportSubreportPages,
     a_subreport_that_does_not_fit_goes_on_on_the_next_page_and_breaks_where_its_bands_say)
{
    auto r = Report::fromText(QString::fromLatin1(kPageBands) + QStringLiteral(R"(
reportfooter height=0.6
  text 0 0 2 0.2 "Before"
  subreport 0 0.2 7 0.2 Items
  text 0 0.4 2 0.2 "After"

subreport Items
  groupheader G height=0.2
    field 0 0 2 0.2 G
  detail height=0.2
    field 0.5 0 2 0.2 N
  detail height=0.2 new-page-before suppress-if="{N} <> 65"
    text 0.5 0 2 0.2 "note {N}"
  groupfooter G height=0.2 new-page-after
    text 0 0 2 0.2 "end {G}"
  reportfooter height=0.2
    text 0 0 2 0.2 "End of items"
end
)"),
                              QStringLiteral("Flowing.brt"));
    r->openSubreport(QStringLiteral("Items"))
        .setData(groupRows(
            {{QStringLiteral("A"), 60}, {QStringLiteral("B"), 3}, {QStringLiteral("C"), 2}}));
    const auto doc = r->document();
    ASSERT_EQ(doc->pageCount(), 5) << doc->dump().toStdString();
    expectWithinBodies(*doc);

    // Page 1 holds A's header and 45 rows down to the footer; row 46 opens page 2 under the
    // page header; A's footer breaks to page 3 (B) and B's to page 4 (C); the note of row 65
    // starts page 5, where the subreport ends with its own footer (its last new-page-after
    // does not move it) and the main band's text below the subreport follows.
    EXPECT_EQ(whereIs(*doc, QStringLiteral("Before")), "1:800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("A")), "1:1000");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("45")), "1:10000");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("46")), "2:800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("end A")), "2:3800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("B")), "3:800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("C")), "4:800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("65")), "4:1200");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("note 65")), "5:800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("end C")), "5:1000");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("End of items")), "5:1200");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("After")), "5:1400");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("Page 5 of 5")), "5:10200");
    for (int n = 1; n <= 65; ++n)
        EXPECT_NE(whereIs(*doc, QString::number(n)).substr(0, 1), "m") << n;
}

TEST(ReportSubreportPages, subreports_side_by_side_each_break_at_their_own_bands)
{
    // Rows of 0.25 in beside rows of 0.2 in meet at a band boundary only every inch; each
    // column fills its page by its own rows. Right's second group keeps together: it does
    // not fit under the first on page 1 but fits on a page, so it starts page 2 while Left
    // still fills page 1.
    auto r = Report::fromText(QString::fromLatin1(kPageBands) + QStringLiteral(R"(
reportfooter height=0.7
  text 0 0 2 0.2 "Before"
  subreport 0 0.2 3 0.2 Left
  subreport 4 0.2 3 0.3 Right
  text 0 0.5 2 0.2 "After"

subreport Left
  detail height=0.25
    text 0 0 3 0.2 "L{N}"
end
subreport Right
  groupheader G height=0.2 keep-together
    field 0 0 3 0.2 G
  detail height=0.2
    text 0 0 3 0.2 "R{N}"
end
)"),
                              QStringLiteral("Beside.brt"));
    r->openSubreport(QStringLiteral("Left")).setData(groupRows({{QStringLiteral("L"), 60}}));
    r->openSubreport(QStringLiteral("Right"))
        .setData(groupRows({{QStringLiteral("X"), 30}, {QStringLiteral("Y"), 20}}));
    const auto doc = r->document();
    ASSERT_EQ(doc->pageCount(), 2) << doc->dump().toStdString();
    expectWithinBodies(*doc);

    EXPECT_EQ(whereIs(*doc, QStringLiteral("L1")), "1:1000");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("L36")), "1:9750");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("L37")), "2:800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("L60")), "2:6550");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("X")), "1:1000");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("R30")), "1:7000");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("Y")), "2:800");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("R50")), "2:4800");
    // The text below the subreports waits for the longer of them.
    EXPECT_EQ(whereIs(*doc, QStringLiteral("After")), "2:6800");
    // Each column keeps its place across the page.
    for (int p = 0; p < doc->pageCount(); ++p)
        for (const LaidItem &it : doc->pages[p].items)
            if (it.band.endsWith(QLatin1String("/Right"))) {
                EXPECT_EQ(it.x, 4500) << doc->itemText(it).toStdString();
            }
}

TEST(ReportSubreportPages, a_growing_text_of_a_subreport_goes_on_at_the_top_of_the_next_page)
{
    auto r = Report::fromText(QString::fromLatin1(kPageBands) + QStringLiteral(R"(
reportfooter height=0.2
  subreport 0 0 7 0.2 Notes

subreport Notes
  detail height=0.2
    field 0 0 1 0.2 N
    field 1 0 3 0.2 G can-grow
end
)"),
                              QStringLiteral("GrowingNotes.brt"));
    const QString longNote =
        QStringLiteral("a long note about the stay that needs many lines of its own ")
            .repeated(6)
            .trimmed();
    QVector<QVector<QVariant>> rows;
    for (int n = 1; n <= 47; ++n)
        rows.push_back({n == 46 ? longNote : QStringLiteral("short"), n});
    r->openSubreport(QStringLiteral("Notes"))
        .setData(db::ResultSet({QStringLiteral("G"), QStringLiteral("N")}, rows));
    const auto doc = r->document();
    ASSERT_EQ(doc->pageCount(), 2) << doc->dump().toStdString();
    expectWithinBodies(*doc);

    // Row 46 starts under row 45 at the foot of page 1; its text goes on at the top of page 2
    // and row 47 follows it there.
    EXPECT_EQ(whereIs(*doc, QStringLiteral("45")), "1:9600");
    EXPECT_EQ(whereIs(*doc, QStringLiteral("46")), "1:9800");
    QStringList parts, texts;
    Mils restEnd = 0;
    for (int p = 0; p < doc->pageCount(); ++p)
        for (const LaidItem &it : doc->pages[p].items)
            if (it.x == 1500 && it.text.size() > 10) {
                parts << QStringLiteral("%1:%2").arg(p + 1).arg(it.y);
                texts << it.text;
                restEnd = it.y + it.h;
            }
    ASSERT_EQ(parts, (QStringList{QStringLiteral("1:9800"), QStringLiteral("2:800")}));
    EXPECT_EQ(texts.join(QLatin1Char(' ')).simplified(), longNote); // not a word lost
    const std::string after = whereIs(*doc, QStringLiteral("47"));
    EXPECT_EQ(after, "2:" + std::to_string(restEnd));
}
