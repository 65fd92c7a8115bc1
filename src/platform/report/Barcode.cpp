#include "platform/report/Barcode.h"

#include "platform/report/Document.h"
#include "platform/report/ReportError.h"

#include <QFileInfo>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace report {

namespace {

bool isCode39(const QString &symbology) { return symbology == QLatin1String("code39"); }

// Set B only: what a form's barcode font prints, so a scanner reads the same characters in
// the same set as the font text beside it.
bool isCode128B(const QString &symbology) { return symbology == QLatin1String("code128b"); }

QString symbologyName(const QString &symbology)
{
    if (isCode39(symbology))
        return QStringLiteral("Code 39");
    return isCode128B(symbology) ? QStringLiteral("Code 128 set B") : QStringLiteral("Code 128");
}

} // namespace

BarcodeSymbol encodeBarcode(const QString &data, const QString &symbology)
{
    BarcodeSymbol out;
    if (data.isEmpty())
        return out;
    // The library upper-cases Code 39 data on its own: the bars would read otherwise than
    // the text printed under them.
    if (isCode39(symbology)) {
        for (const QChar c : data) {
            if (c.isLower()) {
                out.error = QStringLiteral("Code 39 has no small letters (\"%1\")").arg(c);
                return out;
            }
        }
    }
    // The library only keeps set C out; what set B lacks would switch sets, so it is refused.
    if (isCode128B(symbology)) {
        for (const QChar c : data) {
            if (c.unicode() < 32 || c.unicode() > 127) {
                out.error =
                    QStringLiteral("Code 128 set B has no character %1").arg(int(c.unicode()));
                return out;
            }
        }
    }
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    if (!sym) {
        out.error = QStringLiteral("the barcode library is not available");
        return out;
    }
    sym->symbology = isCode39(symbology)     ? BARCODE_CODE39
                     : isCode128B(symbology) ? BARCODE_CODE128B
                                             : BARCODE_CODE128;
    // UTF-8 in, so a character outside Latin-1 is refused by the library instead of being
    // narrowed to "?" here.
    sym->input_mode = UNICODE_MODE;
    sym->warn_level = WARN_FAIL_ALL;
    sym->show_hrt = 0;
    sym->height = 50;
    sym->whitespace_width = 0;
    sym->scale = 1;
    const QByteArray bytes = data.toUtf8();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(
        sym.get(), reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()),
        0);
    if (rc != 0) {
        out.error = QString::fromLatin1(sym->errtxt);
        if (out.error.isEmpty())
            out.error = QStringLiteral("the barcode library refused the data (code %1)").arg(rc);
        return out;
    }
    if (!sym->vector || sym->width <= 0) {
        out.error = QStringLiteral("the barcode library made no symbol");
        return out;
    }
    // Bring the vector output back to modules: the bars span the symbol's width.
    double minX = 1e9, maxX = 0;
    for (zint_vector_rect *r = sym->vector->rectangles; r; r = r->next) {
        minX = std::min<double>(minX, r->x);
        maxX = std::max<double>(maxX, r->x + r->width);
    }
    if (maxX <= minX) {
        out.error = QStringLiteral("the barcode library made no symbol");
        return out;
    }
    const double perModule = (maxX - minX) / sym->width;
    for (zint_vector_rect *r = sym->vector->rectangles; r; r = r->next)
        out.bars.push_back(QRectF((r->x - minX) / perModule, 0, r->width / perModule, 1));
    std::sort(out.bars.begin(), out.bars.end(),
              [](const QRectF &a, const QRectF &b) { return a.x() < b.x(); });
    out.width = sym->width;
    return out;
}

BarcodeSymbol requireBarcode(const QString &data, const QString &symbology,
                             const QString &templateFile, int line)
{
    BarcodeSymbol sym = encodeBarcode(data, symbology);
    if (!sym.error.isEmpty())
        throw ReportError(
            QStringLiteral("%1, line %2: the barcode \"%3\" cannot be printed as %4: %5")
                .arg(QFileInfo(templateFile).fileName())
                .arg(line)
                .arg(data, symbologyName(symbology), sym.error));
    return sym;
}

void requireBarcodes(const Document &doc)
{
    for (int p = 0; p < doc.pageCount(); ++p) {
        for (const LaidItem &it : doc.pages[p].items) {
            if (it.kind != LaidItem::Barcode)
                continue;
            const BarcodeSymbol sym = encodeBarcode(it.text, it.symbology);
            if (!sym.error.isEmpty())
                throw ReportError(
                    QStringLiteral(
                        "The report %1, page %2: the barcode \"%3\" cannot be printed as %4: %5")
                        .arg(doc.name)
                        .arg(p + 1)
                        .arg(it.text, symbologyName(it.symbology), sym.error));
        }
    }
}

} // namespace report
