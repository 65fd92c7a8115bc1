#include "platform/report/Barcode.h"

#include <zint.h>

#include <algorithm>
#include <memory>

namespace report {

BarcodeSymbol encodeBarcode(const QString &data, const QString &symbology)
{
    BarcodeSymbol out;
    if (data.isEmpty())
        return out;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol *)> sym(ZBarcode_Create(), &ZBarcode_Delete);
    if (!sym) {
        out.error = QStringLiteral("the barcode library is not available");
        return out;
    }
    sym->symbology = symbology == QLatin1String("code39") ? BARCODE_CODE39 : BARCODE_CODE128;
    sym->show_hrt = 0;
    sym->height = 50;
    sym->whitespace_width = 0;
    sym->scale = 1;
    const QByteArray bytes = data.toLatin1();
    const int rc = ZBarcode_Encode_and_Buffer_Vector(sym.get(), reinterpret_cast<const unsigned char *>(bytes.constData()),
                                                     int(bytes.size()), 0);
    if (rc >= ZINT_ERROR) {
        out.error = QString::fromLatin1(sym->errtxt);
        return out;
    }
    if (!sym->vector)
        return out;
    // Bring the vector output back to modules: the bars span the symbol's width.
    double minX = 1e9, maxX = 0;
    for (zint_vector_rect *r = sym->vector->rectangles; r; r = r->next) {
        minX = std::min<double>(minX, r->x);
        maxX = std::max<double>(maxX, r->x + r->width);
    }
    if (maxX <= minX)
        return out;
    const double perModule = sym->width > 0 ? (maxX - minX) / sym->width : 1.0;
    for (zint_vector_rect *r = sym->vector->rectangles; r; r = r->next)
        out.bars.push_back(QRectF((r->x - minX) / perModule, 0, r->width / perModule, 1));
    out.width = (maxX - minX) / perModule;
    return out;
}

} // namespace report
