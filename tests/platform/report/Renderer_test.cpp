#include "Laid.h"

#include "platform/report/Printing.h"
#include "platform/report/Progress.h"
#include "platform/report/Renderer.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

using namespace report;

namespace {

constexpr double dpi = 100; // a mil is a tenth of a pixel

QImage draw(const Document &doc)
{
    QImage img(850, 1100, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    renderPage(p, doc, 0, dpi);
    p.end();
    return img;
}

bool isRed(QColor c) { return c.red() > 120 && c.green() < 90 && c.blue() < 90; }

bool isInk(QColor c) { return qGray(c.rgb()) < 160; }

// The bounding box of the ink inside an item's box, in pixels.
QRect inkIn(const QImage &img, const LaidItem &it)
{
    QRect box;
    for (int y = int(it.y / 10) + 2; y < int((it.y + it.h) / 10) - 2; ++y)
        for (int x = int(it.x / 10) + 2; x < int((it.x + it.w) / 10) - 2; ++x)
            if (isInk(img.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

TEST(ReportRenderer, text_colour_background_and_border_sides_are_drawn)
{
    Document doc = laid::document(1);
    LaidItem boxed = laid::text(1000, 1000, 2000, 500, QStringLiteral("XXXXXXXX"));
    boxed.font.size = 14;
    boxed.align = Align::Right;
    boxed.valign = VAlign::Bottom;
    boxed.color = QColor(0xc0, 0, 0);
    boxed.background = QColor(0xff, 0xff, 0);
    boxed.border =
        LaidItem::BorderTop | LaidItem::BorderRight | LaidItem::BorderBottom | LaidItem::BorderLeft;
    boxed.borderWidth = 1.5;
    LaidItem ruled = laid::text(1000, 3000, 2000, 500, QStringLiteral("ruled"));
    ruled.border = LaidItem::BorderTop | LaidItem::BorderBottom;
    doc.pages[0].items = {boxed, ruled};
    const QImage img = draw(doc);

    // The background fills the box; the text is in its colour, none of it black.
    EXPECT_EQ(img.pixelColor(110, 110), QColor(0xff, 0xff, 0));
    int red = 0, black = 0;
    for (int y = 103; y < 148; ++y)
        for (int x = 103; x < 298; ++x) {
            const QColor c = img.pixelColor(x, y);
            red += isRed(c);
            black += qGray(c.rgb()) < 60;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(black, 0);
    // Every side of the first box; only the top and bottom of the second.
    for (QPoint side : {QPoint(200, 100), QPoint(300, 125), QPoint(200, 150), QPoint(100, 125)})
        EXPECT_LT(qGray(img.pixel(side)), 60) << side.x() << "," << side.y();
    EXPECT_LT(qGray(img.pixel(200, 300)), 60);
    EXPECT_LT(qGray(img.pixel(200, 350)), 60);
    EXPECT_EQ(img.pixelColor(100, 325), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(300, 325), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(150, 310), QColor(Qt::white)); // no background asked for
}

// Turned text runs along the height of a narrow box: 90 degrees reads upwards, so its start
// is at the bottom; 270 reads downwards from the top.
TEST(ReportRenderer, rotated_text_runs_up_or_down_its_box)
{
    struct Case
    {
        int rotation;
        bool tall;       // ink taller than wide
        bool nearBottom; // where the text starts (left-aligned)
    };
    for (const Case c : {Case{90, true, true}, Case{270, true, false}}) {
        SCOPED_TRACE(c.rotation);
        Document doc = laid::document(1);
        LaidItem it = laid::text(4000, 1000, 400, 4000, QStringLiteral("WWWWWW"));
        it.font.size = 12;
        it.rotation = c.rotation;
        doc.pages[0].items = {it};
        const QRect ink = inkIn(draw(doc), it);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.height(), 3 * ink.width());
        const int middle = (it.y + it.h / 2) / 10;
        if (c.nearBottom)
            EXPECT_GT(ink.top(), middle);
        else
            EXPECT_LT(ink.bottom(), middle);
    }
    Document flat = laid::document(1);
    flat.pages[0].items = {laid::text(1000, 1000, 4000, 400, QStringLiteral("WWWWWW"))};
    flat.pages[0].items[0].font.size = 12;
    const QRect ink = inkIn(draw(flat), flat.pages[0].items[0]);
    EXPECT_GT(ink.width(), 3 * ink.height());
}

// A heading that fits its box on paper keeps its one line in the preview at every zoom
// (a screen rounds the font up to whole pixels and widens its glyphs), and one of two lines
// keeps both where its box holds two.
TEST(ReportRenderer, a_text_wraps_on_screen_as_it_does_on_paper)
{
    // Measured as the layout measures: a mil a pixel.
    QFont paper(QStringLiteral("DejaVu Sans"));
    paper.setPixelSize(int(8 * 1000.0 / 72 + 0.5));
    paper.setBold(true);
    const QFontMetricsF m(paper);
    const QString oneLine = QStringLiteral("Benevant PF");
    const Mils fits = Mils(std::ceil(m.horizontalAdvance(oneLine) * 1.02));
    const Mils line = Mils(std::ceil(m.lineSpacing()));
    ASSERT_EQ(m.boundingRect(QRectF(0, 0, fits, 1e6), Qt::TextWordWrap, oneLine).height(),
              m.boundingRect(oneLine).height())
        << "the box is not wide enough for one line on paper";
    const QString twoLines = QStringLiteral("Due from Patient");
    const Mils narrow = Mils(std::ceil(m.horizontalAdvance(QStringLiteral("Due from")) * 1.1));
    for (const int zoom : {50, 75, 100, 125, 150, 200, 300}) {
        SCOPED_TRACE(zoom);
        const double screen = 96.0 * zoom / 100;
        Document doc = laid::document(1);
        LaidItem single = laid::text(500, 500, fits, line + 20, oneLine);
        LaidItem twice = laid::text(500, 1500, narrow, 2 * line + 20, twoLines);
        for (LaidItem *it : {&single, &twice}) {
            it->font.size = 8;
            it->font.bold = true;
        }
        doc.pages[0].items = {single, twice};
        QImage img(int(8500 * screen / 1000), int(11000 * screen / 1000), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        renderPage(p, doc, 0, screen);
        p.end();
        // The ink's rows and columns inside a box, in pixels of the screen.
        auto ink = [&](const LaidItem &it) {
            QRect box;
            const double k = screen / 1000;
            for (int y = int(it.y * k); y < int((it.y + it.h) * k) + 1; ++y)
                for (int x = int(it.x * k); x < int((it.x + it.w) * k) + 1; ++x)
                    if (isInk(img.pixelColor(x, y)))
                        box |= QRect(x, y, 1, 1);
            return box;
        };
        const double lineOnScreen = line * screen / 1000;
        // The whole heading on one line: its ink as wide as the text (a wrapped one shows
        // "Benevant" alone).
        const QRect one = ink(single);
        EXPECT_GT(one.width(), 0.9 * m.horizontalAdvance(oneLine) * screen / 1000);
        EXPECT_LT(one.height(), 1.2 * lineOnScreen);
        // Both lines of the other.
        const QRect two = ink(twice);
        EXPECT_GT(two.height(), 1.5 * lineOnScreen);
    }
}

TEST(ReportPrinting, pages_are_printed_with_progress_and_a_cancel_drops_the_job)
{
    Document doc = laid::document(3, QStringLiteral("Logbook"));
    for (int p = 0; p < 3; ++p)
        doc.pages[p].items.push_back(
            laid::text(500, 500, 2000, 200, QStringLiteral("Page %1").arg(p + 1)));
    QTemporaryDir dir;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        QVector<std::pair<int, int>> heard;
        EXPECT_TRUE(Printing::printTo(doc, printer, [&](int done, int total) {
            heard.push_back({done, total});
            return true;
        }));
        const QVector<std::pair<int, int>> expected = {{0, 3}, {1, 3}, {2, 3}, {3, 3}};
        EXPECT_EQ(heard, expected);
    }
    const auto pagesOf = [](const QString &file) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {file});
        info.waitForFinished(30000);
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    EXPECT_EQ(pagesOf(dir.filePath(QStringLiteral("printed.pdf"))), 3);

    // Cancelled after the first page: nothing more goes to the printer (a printer that
    // cannot take a job back keeps what it was sent).
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("cancelled.pdf")));
        int calls = 0;
        EXPECT_FALSE(Printing::printTo(doc, printer, [&](int, int) { return ++calls < 2; }));
        EXPECT_EQ(calls, 2);
    }
    EXPECT_LE(pagesOf(dir.filePath(QStringLiteral("cancelled.pdf"))), 1);

    // On a screenless run the progress window is never made and never cancels.
    const ProgressFn window = progressWindow(QStringLiteral("Printing"));
    EXPECT_TRUE(window(1, 10));
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("dlgReportProgress"));
}
