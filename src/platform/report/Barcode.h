#pragma once

#include <QRectF>
#include <QString>
#include <QVector>

namespace report {

class Document;

// A 1-D symbol as bars in module units: x and width in modules from the left, all bars
// the full height. Encoded by libzint, so the symbol is what a scanner reads.
struct BarcodeSymbol
{
    QVector<QRectF> bars; // y 0, height 1 (the painter scales)
    double width = 0;     // modules, quiet zones excluded
    QString error;        // why the data could not be encoded, empty when it could
};

// `symbology` is "code128" or "code39". Empty data gives an empty symbol and no error.
// Code 128 takes any Latin-1 text; the library picks set A, B or C (and switches between
// them) as the data needs. Code 39 takes capitals, digits, space and "-.$/+%": a small
// letter is refused, since the symbol would read as the capital. Anything the library
// warns about is refused too, so a symbol that is made is one that reads as its data.
BarcodeSymbol encodeBarcode(const QString &data, const QString &symbology);

// The symbol, or a ReportError "<file>, line <n>: …" saying why the data cannot be
// encoded: what the layout calls for each barcode it places, so a bad symbol stops the
// report at its object instead of printing blank or wrong bars.
BarcodeSymbol requireBarcode(const QString &data, const QString &symbology,
                             const QString &templateFile, int line);

// Throws ReportError naming the report and the data of the first barcode on the pages
// that cannot be encoded: the last guard of the printer and the exports.
void requireBarcodes(const Document &doc);

} // namespace report
