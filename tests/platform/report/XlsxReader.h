/*
 * Unpacks a spreadsheet with the external unzip program and turns its XML parts into Sheet values
 * that tests query by cell reference. Styles, shared strings and sheet names are read before the
 * worksheets, because cells point to styles and strings by index and a sheet's name gives its
 * part's number by position. Values stay as stored: a date remains a day number, to be compared
 * with serialOf(), and keys for the cells map can be built with ref().
 */
#pragma once

#include <QDate>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

// Reads back what a spreadsheet holds, from the package's XML parts (unzip), for the tests.
namespace xlsx {

// A cell that has a style but no content keeps number false and text empty.
struct Cell
{
    bool number = false; // a numeric cell (numbers and dates)
    double value = 0;
    QString text;      // a text cell's text
    QString numFormat; // the cell's number format code, empty for General
    bool bold = false;
};

// The size maps count from 0 while lastRow and the cell references count from 1: the height of the
// row holding "B3" is under key 2. Columns and rows for which the file states no size have no
// entry.
struct Sheet
{
    QString name;
    QMap<QString, Cell> cells;    // by reference, "B3"
    QMap<int, double> colWidths;  // 0-based column -> width in characters
    QMap<int, double> rowHeights; // 0-based row -> height in points
    int lastRow = 0;              // 1-based, 0 when no row
};

// Blocks for up to 30 seconds while unzip -p writes the part's bytes to its output. An absent part
// gives empty bytes, on which the XML loops in read() end at once, so a workbook without shared
// strings can still be read.
inline QByteArray part(const QString &file, const QString &name, bool *found = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, name});
    p.waitForFinished(30000);
    if (found)
        *found = p.exitCode() == 0;
    return p.readAllStandardOutput();
}

// Column letters have no zero digit, hence the c - 1 in both steps. For ref(2, 27), c is 28 and
// gives B, then 1 and gives A: "AB3".
inline QString ref(int row, int col) // 0-based
{
    QString letters;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar('A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// The days after 12/30/1899, as a date cell holds a date.
inline double serialOf(const QDate &d) { return double(QDate(1899, 12, 30).daysTo(d)); }

inline QVector<Sheet> read(const QString &file)
{
    // Styles: each cell style's number format and boldness.
    QMap<int, QString> formats = {{14, QStringLiteral("m/d/yyyy")}};
    // Indexed by fontId, the font's position in the styles part.
    QVector<bool> boldFonts;
    // Indexed by a cell's s attribute.
    QVector<QPair<int, int>> xfs; // numFmtId, fontId
    {
        QXmlStreamReader x(part(file, QStringLiteral("xl/styles.xml")));
        // The styles part also has xf elements outside cellXfs, which cells do not index; counting
        // them would shift every style.
        bool inXfs = false, inFont = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                const auto n = x.name();
                if (n == QLatin1String("numFmt"))
                    formats[x.attributes().value(QLatin1String("numFmtId")).toInt()] =
                        x.attributes().value(QLatin1String("formatCode")).toString();
                else if (n == QLatin1String("cellXfs"))
                    inXfs = true;
                else if (n == QLatin1String("xf") && inXfs)
                    xfs.push_back({x.attributes().value(QLatin1String("numFmtId")).toInt(),
                                   x.attributes().value(QLatin1String("fontId")).toInt()});
                else if (n == QLatin1String("font")) {
                    inFont = true;
                    // A font that is not bold takes a slot too, or later fontIds would point at
                    // the wrong font.
                    boldFonts.push_back(false);
                } else if (n == QLatin1String("b") && inFont)
                    boldFonts.back() = true;
            } else if (x.isEndElement()) {
                if (x.name() == QLatin1String("cellXfs"))
                    inXfs = false;
                else if (x.name() == QLatin1String("font"))
                    inFont = false;
            }
        }
    }
    // One entry for each si element, even an empty one, to keep the indexes right. Text in several
    // formatted runs is joined: "Ab" and "cd" become "Abcd".
    QStringList shared;
    {
        QXmlStreamReader x(part(file, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si"))
                shared << QString();
            else if (x.isStartElement() && x.name() == QLatin1String("t") && !shared.isEmpty())
                shared.back() += x.readElementText();
        }
    }
    QStringList names;
    {
        QXmlStreamReader x(part(file, QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet"))
                names << x.attributes().value(QLatin1String("name")).toString();
        }
    }
    QVector<Sheet> sheets;
    for (int i = 0; i < names.size(); ++i) {
        Sheet s;
        s.name = names[i];
        // Relies on the worksheet parts being numbered in the order of the workbook's sheet list.
        QXmlStreamReader x(part(file, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1)));
        QString cellRef, type;
        Cell cell;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                const auto n = x.name();
                const auto a = x.attributes();
                if (n == QLatin1String("col")) {
                    // One col element can cover a range of columns counted from 1: min 2 and max 4
                    // set keys 1, 2 and 3.
                    for (int c = a.value(QLatin1String("min")).toInt();
                         c <= a.value(QLatin1String("max")).toInt(); ++c)
                        s.colWidths[c - 1] = a.value(QLatin1String("width")).toDouble();
                } else if (n == QLatin1String("row")) {
                    const int r = a.value(QLatin1String("r")).toInt();
                    s.lastRow = std::max(s.lastRow, r);
                    if (a.hasAttribute(QLatin1String("ht")))
                        s.rowHeights[r - 1] = a.value(QLatin1String("ht")).toDouble();
                } else if (n == QLatin1String("c")) {
                    cellRef = a.value(QLatin1String("r")).toString();
                    type = a.value(QLatin1String("t")).toString();
                    // Starts afresh, because inline text is appended and would otherwise follow
                    // the previous cell's.
                    cell = Cell();
                    // A missing s attribute converts to 0, the first cell style.
                    const int style = a.value(QLatin1String("s")).toInt();
                    if (style >= 0 && style < xfs.size()) {
                        const int fmt = xfs[style].first;
                        // An id without a known code stays visible as its number, such as "#9".
                        cell.numFormat = fmt == 0
                                             ? QString()
                                             : formats.value(fmt, QStringLiteral("#%1").arg(fmt));
                        const int font = xfs[style].second;
                        cell.bold = font >= 0 && font < boldFonts.size() && boldFonts[font];
                    }
                } else if (n == QLatin1String("v")) {
                    const QString v = x.readElementText();
                    if (type == QLatin1String("s")) {
                        // Here v is an index into the shared strings; one out of range gives an
                        // empty text.
                        cell.text = shared.value(v.toInt());
                    } else if (type.isEmpty() || type == QLatin1String("n")) {
                        cell.number = true;
                        cell.value = v.toDouble();
                    } else {
                        // Other types, such as a formula's text result or a boolean, keep their
                        // stored text.
                        cell.text = v;
                    }
                } else if (n == QLatin1String("t")) { // an inline string
                    cell.text += x.readElementText();
                }
            } else if (x.isEndElement() && x.name() == QLatin1String("c")) {
                // Stored at the closing tag, when the value or inline text has been collected.
                s.cells[cellRef] = cell;
            }
        }
        sheets.push_back(s);
    }
    return sheets;
}

} // namespace xlsx
