#include "platform/report/Renderer.h"

#include "platform/report/Barcode.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>

namespace report {

namespace {

// Below this resolution the device is a screen (the preview, up to its largest zoom); paper
// and PDF are drawn at 600 dots an inch or more.
constexpr double kPrintDpi = 300;

QFont fontOf(const FontSpec &f, double dotsPerInch, const QPaintDevice *device)
{
    QFont font(f.family);
    // Point sizes are set in device pixels so the text keeps its size on any resolution.
    font.setPixelSize(std::max(1, int(f.size * dotsPerInch / 72.0 + 0.5)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    Q_UNUSED(device);
    return font;
}

int alignmentOf(const LaidItem &it)
{
    int a = 0;
    switch (it.align) {
    case Align::Left:
        a |= Qt::AlignLeft;
        break;
    case Align::Center:
        a |= Qt::AlignHCenter;
        break;
    case Align::Right:
        a |= Qt::AlignRight;
        break;
    case Align::Justify:
        a |= Qt::AlignJustify;
        break;
    }
    switch (it.valign) {
    case VAlign::Top:
        a |= Qt::AlignTop;
        break;
    case VAlign::Middle:
        a |= Qt::AlignVCenter;
        break;
    case VAlign::Bottom:
        a |= Qt::AlignBottom;
        break;
    }
    return a;
}

// The sides of a text's box; each line centred on the box's edge, as a box's frame is.
void drawBorder(QPainter &p, const QRectF &r, int sides, double width)
{
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, width));
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    if (sides & LaidItem::BorderTop)
        p.drawLine(r.topLeft(), r.topRight());
    if (sides & LaidItem::BorderRight)
        p.drawLine(r.topRight(), r.bottomRight());
    if (sides & LaidItem::BorderBottom)
        p.drawLine(r.bottomLeft(), r.bottomRight());
    if (sides & LaidItem::BorderLeft)
        p.drawLine(r.topLeft(), r.bottomLeft());
}

} // namespace

void renderPage(QPainter &p, const Document &doc, int pageIndex, double dpi,
                const QString &highlight)
{
    if (pageIndex < 0 || pageIndex >= doc.pageCount())
        return;
    const double k = dpi / 1000.0; // device units per mil
    auto rect = [k](const LaidItem &it) { return QRectF(it.x * k, it.y * k, it.w * k, it.h * k); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const LaidItem &it : doc.pages[pageIndex].items) {
        switch (it.kind) {
        case LaidItem::Text: {
            const QString text = doc.itemText(it);
            const QRectF r = rect(it);
            if (!highlight.isEmpty() && text.contains(highlight, Qt::CaseInsensitive))
                p.fillRect(r, QColor(255, 235, 120));
            else if (it.background.isValid())
                p.fillRect(r, it.background);
            // A screen's few dots an inch round a font up to whole pixels and widen its
            // glyphs, so a heading that fits its box on paper would wrap there and lose its
            // last line: on a screen the text is set as the layout measured it (a mil a
            // pixel) and drawn scaled down.
            const bool screen = dpi < kPrintDpi;
            p.save();
            if (screen)
                p.scale(k, k);
            const QRectF box = screen ? QRectF(it.x, it.y, it.w, it.h) : r;
            p.setFont(fontOf(it.font, screen ? 1000.0 : dpi, p.device()));
            p.setPen(it.color.isValid() ? it.color : QColor(Qt::black));
            if (it.rotation == 90 || it.rotation == 270) {
                // Turned about the box's centre: the text runs along the box's height.
                p.translate(box.center());
                p.rotate(it.rotation == 90 ? -90 : 90);
                p.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()),
                           alignmentOf(it) | Qt::TextWordWrap, text);
            } else {
                p.drawText(box, alignmentOf(it) | Qt::TextWordWrap, text);
            }
            p.restore();
            if (it.border != 0)
                drawBorder(p, r, it.border, it.borderWidth * dpi / 72.0);
            break;
        }
        case LaidItem::Line: {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(1.0, it.lineWidth * dpi / 72.0));
            p.setPen(pen);
            p.drawLine(QPointF(it.x * k, it.y * k), QPointF((it.x + it.w) * k, (it.y + it.h) * k));
            break;
        }
        case LaidItem::Box: {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(1.0, it.lineWidth * dpi / 72.0));
            p.setPen(it.lineWidth > 0 ? pen : QPen(Qt::NoPen));
            p.setBrush(it.fill.isValid() ? QBrush(it.fill) : QBrush(Qt::NoBrush));
            p.drawRect(rect(it));
            p.setBrush(Qt::NoBrush);
            break;
        }
        case LaidItem::Picture: {
            const QImage img(it.text);
            if (!img.isNull())
                p.drawImage(rect(it), img);
            break;
        }
        case LaidItem::Barcode: {
            const BarcodeSymbol sym = encodeBarcode(it.text, it.symbology);
            if (sym.bars.isEmpty())
                break;
            QRectF area = rect(it);
            QRectF textArea;
            if (it.readable) {
                textArea = QRectF(area.left(), area.bottom() - area.height() * 0.25, area.width(),
                                  area.height() * 0.25);
                area.setBottom(textArea.top());
            }
            const double mw = area.width() / sym.width;
            for (const QRectF &b : sym.bars)
                p.fillRect(
                    QRectF(area.left() + b.x() * mw, area.top(), b.width() * mw, area.height()),
                    Qt::black);
            if (it.readable) {
                p.setFont(fontOf(it.font, dpi, p.device()));
                p.setPen(Qt::black);
                p.drawText(textArea, Qt::AlignHCenter | Qt::AlignTop, it.text);
            }
            break;
        }
        }
    }
    p.restore();
}

} // namespace report
