#pragma once

#include <QString>

// The tracking number of claim form 2 as the text a Code 128 font draws (set B): the
// symbols sit on Windows-1252 character codes, value 0 on 128, 1 to 94 on 33 to 126, 95 to
// 106 on 145 to 156. The form templates read the text back and draw the symbol from it.
namespace printing {

qint16 BarcodeValueToChar(qint16 value);
qint16 BarcodeCharToValue(qint16 code);
// The check character in the font's encoding; an apostrophe comes back as four of them.
QString BarcodeCheckChar(const QString &text);
// Start B, the number unchanged, its check character, Stop.
QString BarcodeText(const QString &trackingNumber);

// The tracking number a barcode text carries: what lies between the start character and
// the check character (four apostrophes count as one). Empty for a text that is no
// barcode text.
QString BarcodeData(const QString &barcodeText);

// A character of the font's code page and back (Windows-1252).
QChar cp1252Char(int code);
int cp1252Code(QChar c);

} // namespace printing
