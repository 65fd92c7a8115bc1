/*
 * Checks the rich text export by reading its output back. A document is built in memory and passed
 * to rtfText; shapesOf then cuts the drawing objects out of the result, and pictureOf turns an
 * embedded picture into an image again. Barcode pictures go on through the Code 128 reader, so
 * they are judged by what they scan as and not by their bytes. Fonts and colours are checked in
 * the text itself.
 */
#include "Code128.h"
#include "Laid.h"

#include "platform/report/Export.h"

#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// A drawing object of the rich text: its frame in twips, its properties, its page.
struct Shape
{
    int page = 0; // 0-based
    int left = 0, top = 0, right = 0, bottom = 0;
    QMap<QString, QByteArray> props;
};

// The group that opens at `from` ("{"), to its closing brace.
QByteArray groupAt(const QByteArray &rtf, qsizetype from)
{
    // Braces are counted from the one at `from`, so the result includes nested groups and both
    // outer braces.
    int depth = 0;
    for (qsizetype i = from; i < rtf.size(); ++i) {
        // The character after a backslash is skipped, so an escaped "\{" or "\}" in a text does
        // not upset the depth.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        if (rtf[i] == '{')
            ++depth;
        else if (rtf[i] == '}' && --depth == 0)
            return rtf.mid(from, i - from + 1);
    }
    // A group that never closes comes back empty.
    return {};
}

// Shapes come out in the order they stand in the file, which the tests rely on when they pick one
// by index.
QVector<Shape> shapesOf(const QByteArray &rtf)
{
    QVector<Shape> out;
    for (qsizetype at = rtf.indexOf("{\\shp{"); at >= 0; at = rtf.indexOf("{\\shp{", at + 1)) {
        const QByteArray g = groupAt(rtf, at);
        Shape s;
        // The page is the number of page breaks before the shape, so a shape ahead of the first
        // break is on page 0.
        s.page = int(rtf.left(at).count("\\page\n"));
        const auto number = [&g](const char *word) {
            // The sign is optional because a position can be negative. A word that is absent reads
            // as 0.
            const QRegularExpression re(QStringLiteral("\\\\%1(-?\\d+)").arg(QLatin1String(word)));
            return re.match(QString::fromLatin1(g)).captured(1).toInt();
        };
        s.left = number("shpleft");
        s.top = number("shptop");
        s.right = number("shpright");
        s.bottom = number("shpbottom");
        for (qsizetype p = g.indexOf("{\\sp{\\sn "); p >= 0; p = g.indexOf("{\\sp{\\sn ", p + 1)) {
            const qsizetype nameEnd = g.indexOf('}', p);
            const QByteArray name = g.mid(p + 9, nameEnd - p - 9);
            // The value group must follow the name's closing brace directly. From "{\sp{\sn
            // fLine}{\sv 0}}" the name is "fLine"; cutting the five characters of "{\sv " and the
            // last brace leaves "0".
            const QByteArray sv = groupAt(g, nameEnd + 1); // "{\sv …}"
            s.props[QString::fromLatin1(name)] = sv.mid(5, sv.size() - 6);
        }
        out.push_back(s);
    }
    return out;
}

// The PNG of a picture property "{\pict\pngblip … HEX}".
QImage pictureOf(const QByteArray &pib, QSize *declared = nullptr)
{
    const QRegularExpression re(QStringLiteral("\\\\picw(\\d+)\\\\pich(\\d+)"));
    const auto m = re.match(QString::fromLatin1(pib));
    if (declared)
        *declared = QSize(m.captured(1).toInt(), m.captured(2).toInt());
    // The picture data starts on the line after the last "goal" word. Hex digits contain no "g",
    // so the search from the end cannot stop inside the data.
    QByteArray hex = pib.mid(pib.lastIndexOf("goal"));
    hex = hex.mid(hex.indexOf('\n')).replace('\n', "").replace('}', "");
    QImage img;
    img.loadFromData(QByteArray::fromHex(hex), "PNG");
    return img;
}

} // namespace

// Covers each kind of drawing object once, plus a page that has nothing else. Positions are in
// thousandths of an inch in the items and in twips in the rich text, a factor of 1.44.
TEST(ReportRichText, lines_boxes_pictures_and_barcodes_are_drawn_where_the_page_has_them)
{
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("logo.png"));
    {
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(QColor(200, 0, 0));
        ASSERT_TRUE(logo.save(png));
    }
    Document doc = laid::document(2, QStringLiteral("Statement"));
    LaidItem title = laid::text(500, 500, 3000, 250, QStringLiteral("Statement of Account"));
    title.font = {QStringLiteral("DejaVu Serif"), 12, true};
    LaidItem rule = laid::shape(LaidItem::Line, 500, 800, 7500, 0);
    rule.lineWidth = 1;
    LaidItem box = laid::shape(LaidItem::Box, 500, 4000, 3000, 1000);
    box.lineWidth = 0;
    box.fill = QColor(0xee, 0xdd, 0xcc);
    LaidItem picture = laid::shape(LaidItem::Picture, 500, 6000, 2000, 1000);
    picture.text = png;
    LaidItem barcode = laid::shape(LaidItem::Barcode, 4000, 6000, 3000, 600);
    barcode.text = QStringLiteral("ABC123");
    barcode.symbology = QStringLiteral("code128");
    // The two texts give no shape. The other five keep this order, so they are shapes 0 to 4, and
    // the box on the second page is shape 5.
    doc.pages[0].items = {title,  laid::text(500, 900, 3000, 200, QStringLiteral("Plain line")),
                          rule,   laid::shape(LaidItem::Line, 1000, 3000, 1000, -500),
                          box,    picture,
                          barcode};
    doc.pages[1].items = {
        laid::shape(LaidItem::Box, 1000, 1000, 1000, 1000)}; // no text on the page

    const QByteArray rtf = rtfText(doc);
    const QVector<Shape> shapes = shapesOf(rtf);
    // The checks below index up to shapes[5], so a wrong count has to end the test here.
    ASSERT_EQ(shapes.size(), 6) << rtf.left(3000).toStdString();

    // A horizontal rule of one point, in twips from the page's corner.
    const Shape &line = shapes[0];
    EXPECT_EQ(line.props.value(QStringLiteral("shapeType")), "20");
    // 500 * 1.44 = 720, 800 * 1.44 = 1152 and 7500 * 1.44 = 10800.
    EXPECT_EQ(QRect(line.left, line.top, line.right - line.left, line.bottom - line.top),
              QRect(720, 1152, 10800, 0));
    // Line widths are in EMU, 12700 to the point.
    EXPECT_EQ(line.props.value(QStringLiteral("lineWidth")), "12700");
    // A line going up to the right is its box flipped.
    const Shape &rising = shapes[1];
    // The item starts at y 3000 with height -500, so its top is 2500 * 1.44 = 3600. The frame
    // keeps a positive height of 720, and only the flip tells which way the line runs.
    EXPECT_EQ(
        QRect(rising.left, rising.top, rising.right - rising.left, rising.bottom - rising.top),
        QRect(1440, 3600, 1440, 720));
    EXPECT_EQ(rising.props.value(QStringLiteral("fFlipV")), "1");
    // A filled box without a frame.
    const Shape &filled = shapes[2];
    EXPECT_EQ(filled.props.value(QStringLiteral("shapeType")), "1");
    EXPECT_EQ(filled.props.value(QStringLiteral("fFilled")), "1");
    // The colour number has blue in the high byte and red in the low one, the reverse of the usual
    // RRGGBB.
    EXPECT_EQ(filled.props.value(QStringLiteral("fillColor")),
              QByteArray::number(0xcc << 16 | 0xdd << 8 | 0xee));
    EXPECT_EQ(filled.props.value(QStringLiteral("fLine")), "0");
    // The picture file, as it is, in a picture frame the item's size.
    const Shape &pic = shapes[3];
    EXPECT_EQ(pic.props.value(QStringLiteral("shapeType")), "75");
    EXPECT_EQ(QRect(pic.left, pic.top, pic.right - pic.left, pic.bottom - pic.top),
              QRect(720, 8640, 2880, 1440));
    QSize declared;
    const QImage logo = pictureOf(pic.props.value(QStringLiteral("pib")), &declared);
    ASSERT_FALSE(logo.isNull());
    // The picture keeps its own 40 by 20 pixels, and the header must declare the same; only the
    // frame carries the size on the page.
    EXPECT_EQ(logo.size(), QSize(40, 20));
    EXPECT_EQ(declared, QSize(40, 20));
    EXPECT_EQ(logo.pixelColor(10, 10), QColor(200, 0, 0));
    // The barcode as a picture that scans as its data.
    const Shape &bars = shapes[4];
    EXPECT_EQ(bars.props.value(QStringLiteral("shapeType")), "75");
    const QImage symbol = pictureOf(bars.props.value(QStringLiteral("pib")));
    ASSERT_FALSE(symbol.isNull());
    // One row through the middle is enough, as the bars run vertically. The reader scales each
    // character, so the picture's resolution does not matter.
    const code128::Decoded read =
        code128::decode(code128::runsOfImageRow(symbol, symbol.height() / 2));
    EXPECT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.text, QStringLiteral("ABC123"));
    // A page without texts still carries its drawing objects.
    EXPECT_EQ(shapes[5].page, 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shapes[i].page, 0);
}

// Each text must carry its own font, size, style and colour. The expected strings also fix the
// order of the control words directly before the text.
TEST(ReportRichText, texts_keep_their_fonts_and_bold)
{
    Document doc = laid::document(1);
    LaidItem title = laid::text(500, 500, 3000, 250, QStringLiteral("Statement of Account"));
    title.font = {QStringLiteral("DejaVu Serif"), 12, true};
    LaidItem note = laid::text(500, 900, 3000, 200, QStringLiteral("Plain line"));
    note.font = {QStringLiteral("DejaVu Sans Mono"), 8, false, true};
    note.color = QColor(0xc0, 0, 0);
    doc.pages[0].items = {title, note};
    const QString rtf = QString::fromLatin1(rtfText(doc));
    // Font numbers are looked up in the file's own font table, so the test does not depend on how
    // the export numbers them.
    QMap<QString, QString> fonts; // family -> \fN
    const QRegularExpression entry(
        QStringLiteral("\\{\\\\f(\\d+)\\\\fswiss\\\\fcharset0 ([^;]+);\\}"));
    for (auto it = entry.globalMatch(rtf); it.hasNext();) {
        const auto m = it.next();
        fonts[m.captured(2)] = QStringLiteral("\\f") + m.captured(1);
    }
    // Both families must be present before the lookups below: operator[] on a missing key gives an
    // empty string, and the search would then match with any font number.
    ASSERT_TRUE(fonts.contains(QStringLiteral("DejaVu Serif"))) << rtf.toStdString();
    ASSERT_TRUE(fonts.contains(QStringLiteral("DejaVu Sans Mono")));
    // \fs counts half points, so 12 points is \fs24 and the note's 8 points is \fs16.
    EXPECT_TRUE(rtf.contains(fonts[QStringLiteral("DejaVu Serif")] +
                             QStringLiteral("\\fs24\\b Statement of Account")))
        << rtf.toStdString();
    // The empty entry before the first ";" is colour 0, the default, so the note's red (0xc0 =
    // 192) is \cf1.
    EXPECT_TRUE(rtf.contains(QStringLiteral("\\colortbl;\\red192\\green0\\blue0;")));
    EXPECT_TRUE(rtf.contains(fonts[QStringLiteral("DejaVu Sans Mono")] +
                             QStringLiteral("\\fs16\\i\\cf1 Plain line")));
}
