#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace report {

// A 1-D symbol as bars in module units: x and width in modules from the left, all bars
// the full height. Encoded by libzint, so the symbol is what a scanner reads.
struct BarcodeSymbol
{
    QVector<QRectF> bars; // y 0, height 1 (the painter scales)
    double width = 0;     // modules, quiet zones excluded
    QString error;        // why the data could not be encoded, empty when it could
};

// `symbology` is "code128" or "code39". Empty data gives an empty symbol.
BarcodeSymbol encodeBarcode(const QString &data, const QString &symbology);

} // namespace report
