#include "platform/report/Export.h"

#include "platform/db/Money.h"
#include "platform/report/Format.h"
#include "platform/report/Renderer.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>

namespace report {

namespace {

void requireComplete(const Document &doc)
{
    if (!doc.complete || doc.cancelled)
        throw ReportError(QStringLiteral("The report %1 is not laid out completely; nothing was exported.").arg(doc.name));
}

QPageLayout pageLayoutOf(const PageDef &page)
{
    const QPageSize size(QSizeF(page.width / 1000.0, page.height / 1000.0), QPageSize::Inch, QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

QString failureText(const QString &file, const QString &why)
{
    return QStringLiteral("The report could not be exported to %1: %2").arg(QDir::toNativeSeparators(file), why);
}

} // namespace

void writePdf(const Document &doc, const QString &fileName)
{
    requireComplete(doc);
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        throw ReportError(failureText(fileName, out.errorString()));
    {
        QPdfWriter pdf(&out);
        pdf.setTitle(doc.title);
        pdf.setCreator(QStringLiteral("Benevant"));
        pdf.setResolution(600);
        pdf.setPageLayout(pageLayoutOf(doc.page));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw ReportError(failureText(fileName, QStringLiteral("the PDF could not be started")));
        for (int i = 0; i < doc.pageCount(); ++i) {
            if (i > 0)
                pdf.newPage();
            renderPage(painter, doc, i, pdf.resolution());
        }
        painter.end();
    }
    if (!out.commit())
        throw ReportError(failureText(fileName, out.errorString()));
}

void writeXlsx(const Document &doc, const QString &fileName)
{
    requireComplete(doc);
    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        throw ReportError(failureText(fileName, QStringLiteral("the folder does not exist")));
    QString tmpName;
    {
        QTemporaryFile tmp(target.absoluteDir().filePath(QStringLiteral(".export-XXXXXX.xlsx")));
        tmp.setAutoRemove(false);
        if (!tmp.open())
            throw ReportError(failureText(fileName, tmp.errorString()));
        tmpName = tmp.fileName();
    }
    const QByteArray tmpPath = QFile::encodeName(tmpName);
    lxw_workbook *wb = workbook_new(tmpPath.constData());
    if (!wb) {
        QFile::remove(tmpName);
        throw ReportError(failureText(fileName, QStringLiteral("the spreadsheet could not be started")));
    }
    lxw_worksheet *ws = workbook_add_worksheet(wb, nullptr);
    lxw_format *heading = workbook_add_format(wb);
    format_set_bold(heading);
    std::map<QString, lxw_format *> numberFormats;
    auto numberFormat = [&](const QString &pattern) -> lxw_format * {
        if (pattern.isEmpty())
            return nullptr;
        auto it = numberFormats.find(pattern);
        if (it != numberFormats.end())
            return it->second;
        lxw_format *f = workbook_add_format(wb);
        format_set_num_format(f, pattern.toUtf8().constData());
        numberFormats[pattern] = f;
        return f;
    };
    for (int c = 0; c < doc.captions.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), doc.captions[c].toUtf8().constData(), heading);
    for (int r = 0; r < doc.rows.size(); ++r) {
        const auto &row = doc.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            const QVariant &v = row[c];
            if (!v.isValid() || v.isNull())
                continue;
            const QString pattern = c < doc.formats.size() ? doc.formats[c] : QString();
            const bool numericPattern = isNumberPattern(pattern);
            std::optional<double> number;
            if (isNumericValue(v)) {
                number = v.typeId() == qMetaTypeId<db::Money>() ? v.value<db::Money>().toDouble() : v.toDouble();
            } else if (numericPattern && v.typeId() == QMetaType::QString) {
                if (auto m = db::Money::fromDecimalText(v.toString().trimmed()))
                    number = m->toDouble();
            }
            const auto row1 = lxw_row_t(r + 1);
            if (number) {
                worksheet_write_number(ws, row1, lxw_col_t(c), *number, numericPattern ? numberFormat(pattern) : nullptr);
            } else {
                const QString text = formatValue(v, pattern);
                worksheet_write_string(ws, row1, lxw_col_t(c), text.toUtf8().constData(), nullptr);
            }
        }
    }
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        QFile::remove(tmpName);
        throw ReportError(failureText(fileName, QString::fromUtf8(lxw_strerror(rc))));
    }
    if (QFile::exists(fileName) && !QFile::remove(fileName)) {
        QFile::remove(tmpName);
        throw ReportError(failureText(fileName, QStringLiteral("the existing file cannot be replaced")));
    }
    if (!QFile::rename(tmpName, fileName)) {
        QFile::remove(tmpName);
        throw ReportError(failureText(fileName, QStringLiteral("the file cannot be written")));
    }
}

namespace {

QByteArray rtfEscape(const QString &s)
{
    QByteArray out;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += '\\';
            out += char(u);
        } else if (c == QLatin1Char('\n')) {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return out;
}

int twips(Mils m)
{
    return int(m * 1.44 + 0.5); // 1440 twips an inch
}

} // namespace

QByteArray rtfText(const Document &doc)
{
    QByteArray out;
    out += "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss ";
    out += rtfEscape(doc.pages.isEmpty() || doc.pages.first().items.isEmpty()
                         ? QStringLiteral("DejaVu Sans") : doc.pages.first().items.first().font.family);
    out += ";}}\n";
    out += "\\paperw" + QByteArray::number(twips(doc.page.pageWidth())) + "\\paperh"
           + QByteArray::number(twips(doc.page.pageHeight()));
    out += "\\margl0\\margr0\\margt0\\margb0\n";
    for (int p = 0; p < doc.pageCount(); ++p) {
        if (p > 0)
            out += "\\page\n";
        // Texts on one line (same top) share a paragraph, placed by tab stops.
        std::map<Mils, QVector<const LaidItem *>> lines;
        for (const LaidItem &it : doc.pages[p].items)
            if (it.kind == LaidItem::Text && !doc.itemText(it).isEmpty())
                lines[it.y].push_back(&it);
        Mils cursor = 0;
        for (auto &[y, items] : lines) {
            std::stable_sort(items.begin(), items.end(), [](const LaidItem *a, const LaidItem *b) { return a->x < b->x; });
            Mils lineH = 0;
            double size = 0;
            for (const LaidItem *it : items) {
                lineH = std::max(lineH, it->h);
                size = std::max(size, it->font.size);
            }
            if (lineH <= 0)
                lineH = Mils(size * 1000 / 72 * 1.2);
            out += "\\pard\\plain\\f0";
            out += "\\sb" + QByteArray::number(std::max(0, twips(y - cursor)));
            out += "\\sl-" + QByteArray::number(std::max(1, twips(lineH)));
            for (const LaidItem *it : items) {
                switch (it->align) {
                case Align::Right: out += "\\tqr\\tx" + QByteArray::number(twips(it->x + it->w)); break;
                case Align::Center: out += "\\tqc\\tx" + QByteArray::number(twips(it->x + it->w / 2)); break;
                default: out += "\\tx" + QByteArray::number(twips(it->x)); break;
                }
            }
            out += ' ';
            for (const LaidItem *it : items) {
                out += "\\tab{\\fs" + QByteArray::number(int(it->font.size * 2 + 0.5));
                if (it->font.bold)
                    out += "\\b";
                if (it->font.italic)
                    out += "\\i";
                out += ' ';
                out += rtfEscape(doc.itemText(*it));
                out += '}';
            }
            out += "\\par\n";
            cursor = y + lineH;
        }
    }
    out += "}\n";
    return out;
}

void writeRtf(const Document &doc, const QString &fileName)
{
    requireComplete(doc);
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        throw ReportError(failureText(fileName, out.errorString()));
    out.write(rtfText(doc));
    if (!out.commit())
        throw ReportError(failureText(fileName, out.errorString()));
}

} // namespace report
