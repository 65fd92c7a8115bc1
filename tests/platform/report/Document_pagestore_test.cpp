#include "platform/db/Money.h"
#include "platform/report/Document.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace report;

namespace {

// An item with every part set, different per page and item so that a mix-up shows.
LaidItem item(int page, int i)
{
    LaidItem it;
    it.kind = LaidItem::Kind(i % 5);
    it.band = i % 2 ? QStringLiteral("detail") : QStringLiteral("groupfooter Doctor");
    it.object = QStringLiteral("field");
    it.x = page * 7 + i;
    it.y = -i;
    it.w = 1500;
    it.h = 200 + page;
    it.text = QStringLiteral("page %1 item %2 \u00d1").arg(page).arg(i);
    it.font = {QStringLiteral("DejaVu Sans"), 9.5, i % 2 == 0, i % 3 == 0, i % 4 == 0};
    it.align = Align(i % 4);
    it.valign = VAlign(i % 3);
    if (i % 3 == 0) {
        it.lineWidth = 1.25;
        it.fill = QColor(0xee, 0xee, 0xee);
        it.symbology = QStringLiteral("code39");
        it.readable = true;
        it.color = QColor(0xc0, 0, 0);
        it.background = QColor(0xff, 0xff, 0);
        it.border = LaidItem::BorderTop | LaidItem::BorderLeft;
        it.borderWidth = 2;
        it.rotation = 90;
        it.format = QStringLiteral("##,###,##0.00");
    }
    switch (i % 4) {
    case 0:
        it.value = QVariant::fromValue(db::Money::fromUnits(qint64(page) * 10000 + i));
        break;
    case 1:
        it.value = QDate(2024, 7, 1 + i % 28);
        break;
    case 2:
        it.value = QVariant(QMetaType(QMetaType::QString));
        break; // a typed null
    default:
        break; // none
    }
    return it;
}

Page page(int p)
{
    Page pg;
    for (int i = 0; i < 12; ++i)
        pg.items.push_back(item(p, i));
    return pg;
}

void expectSame(const LaidItem &a, const LaidItem &b, int page, int i)
{
    SCOPED_TRACE(::testing::Message() << "page " << page << " item " << i);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.band, b.band);
    EXPECT_EQ(a.object, b.object);
    EXPECT_EQ(std::tie(a.x, a.y, a.w, a.h), std::tie(b.x, b.y, b.w, b.h));
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.font.family, b.font.family);
    EXPECT_EQ(a.font.size, b.font.size);
    EXPECT_EQ(std::tie(a.font.bold, a.font.italic, a.font.underline),
              std::tie(b.font.bold, b.font.italic, b.font.underline));
    EXPECT_EQ(a.align, b.align);
    EXPECT_EQ(a.valign, b.valign);
    EXPECT_EQ(a.lineWidth, b.lineWidth);
    EXPECT_EQ(a.fill, b.fill);
    EXPECT_EQ(a.symbology, b.symbology);
    EXPECT_EQ(a.readable, b.readable);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.background, b.background);
    EXPECT_EQ(a.border, b.border);
    EXPECT_EQ(a.borderWidth, b.borderWidth);
    EXPECT_EQ(a.rotation, b.rotation);
    EXPECT_EQ(a.value.metaType(), b.value.metaType());
    EXPECT_EQ(a.value.isNull(), b.value.isNull());
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.format, b.format);
}

} // namespace

// A long report holds the page being laid out and a few read last; every other page comes
// back from the spill file exactly as it was laid out, in any order of reading.
TEST(PageStore, keeps_few_pages_in_memory_and_reads_each_back_unchanged)
{
    PageStore pages;
    for (int p = 0; p < 300; ++p) {
        pages.push_back(Page());
        pages.last() = page(p); // filled after it was added, as the layout does
        ASSERT_LE(pages.residentCount(), 17);
    }
    ASSERT_EQ(pages.size(), 300);
    for (int p : {0, 299, 150, 1, 298, 17, 0}) {
        const Page &got = pages[p];
        const Page want = page(p);
        ASSERT_EQ(got.items.size(), want.items.size()) << p;
        for (int i = 0; i < want.items.size(); ++i)
            expectSame(got.items[i], want.items[i], p, i);
    }
    int seen = 0;
    for (const Page &pg : pages)
        seen += pg.items.first().x == (seen * 7) ? 1 : 0;
    EXPECT_EQ(seen, 300);
    EXPECT_LE(pages.residentCount(), 17);
}

// A page changed after it left memory (a page count filled in at the end of a run) keeps the
// change when it leaves memory again; a copy of the pages is a list of its own.
TEST(PageStore, a_page_changed_later_keeps_its_change_and_a_copy_stays_apart)
{
    PageStore pages;
    for (int p = 0; p < 60; ++p)
        pages.push_back(page(p));
    const PageStore before = pages;
    pages[3].items[0].text = QStringLiteral("changed");
    pages[3].items.push_back(item(3, 99));
    for (int p = 10; p < 60; ++p) // page 3 leaves memory again
        (void)pages[p];
    ASSERT_EQ(pages[3].items.size(), 13);
    EXPECT_EQ(pages[3].items[0].text, QStringLiteral("changed"));
    expectSame(pages[3].items[12], item(3, 99), 3, 12);
    EXPECT_EQ(before[3].items.size(), 12);
    EXPECT_EQ(before[3].items[0].text, page(3).items[0].text);

    PageStore moved = std::move(pages);
    EXPECT_EQ(moved.size(), 60);
    moved.clear();
    EXPECT_TRUE(moved.isEmpty());
}

// The table for the spreadsheet keeps its values' types (amounts, dates, typed nulls) through
// the spill file.
TEST(PageStore, table_rows_come_back_with_their_types)
{
    const auto row = [](int r) {
        return QVector<QVariant>{r,
                                 QStringLiteral("%1").arg(r, 6, 10, QLatin1Char('0')),
                                 QVariant::fromValue(db::Money::fromUnits(qint64(r) * 12345)),
                                 QDate(2024, 1, 1).addDays(r),
                                 QDateTime(QDate(2024, 1, 1), QTime(8, 30)).addSecs(r),
                                 r * 0.5,
                                 QVariant(QMetaType(QMetaType::QDate)),
                                 QVariant()};
    };
    RowStore rows;
    for (int r = 0; r < 5000; ++r)
        rows.push_back(row(r));
    EXPECT_LE(rows.residentCount(), 5 * 256);
    for (int r : {0, 4999, 2500, 255, 256, 1})
        for (int c = 0; c < 8; ++c) {
            const QVariant want = row(r)[c];
            const QVariant &got = rows[r][c];
            EXPECT_EQ(got.metaType(), want.metaType()) << r << "," << c;
            EXPECT_EQ(got.isNull(), want.isNull()) << r << "," << c;
            EXPECT_EQ(got, want) << r << "," << c;
        }
    rows.last()[0] = -1;
    EXPECT_EQ(rows[4999][0].toInt(), -1);
    const RowStore listed = {{1, 2}, {3}};
    EXPECT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[1][0].toInt(), 3);
}
