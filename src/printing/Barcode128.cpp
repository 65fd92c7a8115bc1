/*
 * Builds the text a barcode font draws from a tracking number, and takes the number back out of
 * such a text. Symbol values pass through font codes to Unicode characters, and the check
 * character computed for building is computed again for reading.
 */
#include "printing/Barcode128.h"

namespace printing {

namespace {

// Windows-1252 128..159 as Unicode; 0 where the code page has no character.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr int StartB = 154;
constexpr int Stop = 156;

} // namespace

QChar cp1252Char(int code)
{
    if (code >= 128 && code < 160 && kHigh[code - 128] != 0)
        return QChar(kHigh[code - 128]);
    return QChar(code);
}

// Searches the table first, as characters such as U+20AC lie above 0xFF; what the code page lacks
// becomes a question mark.
int cp1252Code(QChar c)
{
    const char16_t u = c.unicode();
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return 128 + i;
    return u <= 0xFF ? int(u) : int('?');
}

qint16 BarcodeValueToChar(qint16 value)
{
    if (value < 0)
        return 0;
    if (value == 0)
        return 128;
    if (value <= 94)
        return qint16(value + 32);
    return qint16(value + 50);
}

qint16 BarcodeCharToValue(qint16 code)
{
    if (code == 128)
        return 0;
    if (code >= 33 && code <= 126)
        return qint16(code - 32);
    if (code >= 127)
        return qint16(code - 50);
    return 0;
}

// The sum starts at 104, the value of Start B, and adds each value times its 1-based position. For
// "12": 104 + 1*17 + 2*18 = 157, 157 % 103 = 54, code 86, "V".
QString BarcodeCheckChar(const QString &text)
{
    qint64 sum = 104;
    for (int i = 0; i < text.size(); ++i)
        sum += qint64(i + 1) * BarcodeCharToValue(qint16(cp1252Code(text.at(i))));
    const QChar check = cp1252Char(BarcodeValueToChar(qint16(sum % 103)));
    if (check == QLatin1Char('\''))
        return QStringLiteral("''''");
    return QString(check);
}

QString BarcodeText(const QString &trackingNumber)
{
    return cp1252Char(StartB) + trackingNumber + BarcodeCheckChar(trackingNumber) +
           cp1252Char(Stop);
}

QString BarcodeData(const QString &barcodeText)
{
    const QString t = barcodeText;
    if (t.size() < 3 || t.front() != cp1252Char(StartB) || t.back() != cp1252Char(Stop))
        return QString();
    QString inner = t.mid(1, t.size() - 2); // data + check
    // Four closing apostrophes count as the check only if the text before them yields that check;
    // otherwise just the last character is removed.
    if (inner.endsWith(QLatin1String("''''")) &&
        BarcodeCheckChar(inner.left(inner.size() - 4)) == QLatin1String("''''"))
        return inner.left(inner.size() - 4);
    inner.chop(1);
    return inner;
}

} // namespace printing
