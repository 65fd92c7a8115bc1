/*
 * Writes a laid-out report to a PDF, spreadsheet or rich text file. Each writer first calls
 * requireComplete, then works through the document's pages or table rows, asking the progress
 * callback between steps whether to go on. A refusal or failure leaves by an exception, and the
 * destructor of the local file object then drops the unfinished output, so the target is replaced
 * only at the end, by a commit or a move. The PDF draws pages through renderPage; the spreadsheet
 * takes typed values from the table rows, or for a positioned form from the page items; the rich
 * text turns page items into paragraphs and drawing objects.
 */
#include "platform/report/Export.h"

#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/report/Barcode.h"
#include "platform/report/Format.h"
#include "platform/report/Renderer.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>

namespace report {

namespace {

// Called first by the three file writers, before a file is opened, so a refused document leaves
// the target as it was.
void requireComplete(const Document &doc)
{
    if (!doc.complete || doc.cancelled)
        throw ReportError(
            QStringLiteral("The report %1 is not laid out completely; nothing was exported.")
                .arg(doc.name));
    requireBarcodes(doc);
}

// Leaves by throwing, so callers need no return after it. Unwinding destroys their QSaveFile, or
// Workbook and TempFile, which discards what was written so far.
[[noreturn]] void cancelled(const Document &doc)
{
    throw ReportCancelled(
        QStringLiteral("The export of the report %1 was cancelled; no file was written.")
            .arg(doc.name));
}

// An empty callback means nobody is watching and the export runs through; otherwise a false answer
// stops it. `done` and `total` count pages or table rows, depending on the caller.
bool goOn(const ProgressFn &progress, int done, int total)
{
    return !progress || progress(done, total);
}

QPageLayout pageLayoutOf(const PageDef &page)
{
    // Mils to inches: 8500 by 11000 becomes 8.5 by 11. ExactMatch keeps an unusual size from being
    // snapped to a standard one nearby.
    const QPageSize size(QSizeF(page.width / 1000.0, page.height / 1000.0), QPageSize::Inch,
                         QString(), QPageSize::ExactMatch);
    // QPageLayout swaps the sides for landscape itself, so the size is passed unturned. The
    // margins are zero because item positions count from the corner of the paper.
    return QPageLayout(size, page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QString failureText(const QString &file, const QString &why)
{
    // Both values go into one arg() call: with two calls, a file name containing "%2" would have
    // the reason inserted into it.
    return QStringLiteral("The report could not be exported to %1: %2")
        .arg(QDir::toNativeSeparators(file), why);
}

// What a file the program creates gets: read and write for all, less the process's umask.
QFileDevice::Permissions newFilePermissions()
{
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 the two write bits for group and others are left out, which gives 0644.
    QFileDevice::Permissions p;
    // clang-format off
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    // clang-format on
    for (const auto &[bit, perm] : bits)
        if (!(mask & bit))
            p |= perm;
    // Qt has separate flags for the owner and the current user; the user's flags follow the
    // owner's.
    if (p & QFileDevice::ReadOwner)
        p |= QFileDevice::ReadUser;
    if (p & QFileDevice::WriteOwner)
        p |= QFileDevice::WriteUser;
    return p;
}

} // namespace

void writePdf(const Document &doc, const QString &fileName, const ProgressFn &progress)
{
    requireComplete(doc);
    // Writes go to a temporary file that replaces the target in commit(). Each throw below ends
    // without a commit, so an existing file keeps its content.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        throw ReportError(failureText(fileName, out.errorString()));
    // Remembered rather than thrown inside the loop, so that the painter and the PDF writer are
    // finished in order before cancelled() throws.
    bool stopped = false;
    {
        QPdfWriter pdf(&out);
        pdf.setTitle(doc.title);
        pdf.setCreator(QStringLiteral("Benevant"));
        pdf.setResolution(600);
        // Title, resolution and layout are set before the painter begins, since the first page is
        // started with them.
        pdf.setPageLayout(pageLayoutOf(doc.page));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw ReportError(
                failureText(fileName, QStringLiteral("the PDF could not be started")));
        const int n = doc.pageCount();
        for (int i = 0; i < n; ++i) {
            // Asked before page i is drawn, so `done` is the number of pages finished. The call
            // after the loop reports n of n and is the last chance to cancel before the commit.
            if (!goOn(progress, i, n)) {
                stopped = true;
                break;
            }
            // Beginning the painter has already opened the first page; calling newPage for it too
            // would put a blank page in front.
            if (i > 0)
                pdf.newPage();
            // The page is scaled by the writer's own resolution, so the drawing keeps its size if
            // the number set above changes.
            renderPage(painter, doc, i, pdf.resolution());
        }
        // Ending the painter writes the rest of the PDF into `out`. This, and the end of the
        // writer's scope, must come before the commit.
        painter.end();
    }
    // Without a commit the save file drops what it wrote.
    if (stopped || !goOn(progress, doc.pageCount(), doc.pageCount()))
        cancelled(doc);
    if (!out.commit())
        throw ReportError(failureText(fileName, out.errorString()));
}

// ---------------------------------------------------------------------------------------
// Spreadsheet

QString spreadsheetFormat(const QString &pattern)
{
    // Number patterns are passed on unchanged; only date and time patterns are translated. An
    // empty pattern stays empty, which CellStyle takes as no number format.
    if (pattern.isEmpty() || isNumberPattern(pattern))
        return pattern;
    QString out;
    const int n = int(pattern.size());
    // Each turn consumes either a quoted literal or a run of one repeated character. For example
    // "MM/dd/yyyy hh:mm AP" becomes "mm/dd/yyyy hh:mm AM/PM".
    for (int i = 0; i < n;) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            // Two quotes are one quote; else a quoted literal, with two quotes inside for one.
            if (i + 1 < n && pattern[i + 1] == QLatin1Char('\'')) {
                out += QStringLiteral("\"'\"");
                i += 2;
                continue;
            }
            QString lit;
            int j = i + 1;
            // Collects up to the closing quote, taking two quotes as one: 'o''clock' gives
            // o'clock, which goes out in double quotes. Without a closing quote the literal runs
            // to the end of the pattern, and i then lands past n, which ends the loop.
            for (; j < n; ++j) {
                if (pattern[j] != QLatin1Char('\''))
                    lit += pattern[j];
                else if (j + 1 < n && pattern[j + 1] == QLatin1Char('\''))
                    lit += pattern[++j];
                else
                    break;
            }
            out += QLatin1Char('"') + lit + QLatin1Char('"');
            i = j + 1;
            continue;
        }
        // The length of the run chooses the form, so "d" and "dddd" stay different. Runs longer
        // than the longest known form are cut to it by the cases below.
        int run = 1;
        while (i + run < n && pattern[i + run] == c)
            ++run;
        const auto repeat = [](char ch, int count) { return QString(count, QLatin1Char(ch)); };
        switch (c.unicode()) {
        case 'd':
            out += repeat('d', std::min(run, 4));
            break;
        case 'M':
            // Months and minutes both become "m" in a spreadsheet, which tells them apart by a
            // neighbouring hour or second.
            out += repeat('m', std::min(run, 4));
            break;
        case 'y':
            // One or two letters give a two-digit year, three or more the four-digit one.
            out += repeat('y', run <= 2 ? 2 : 4);
            break;
        case 'h':
        case 'H':
            out += repeat('h', std::min(run, 2));
            break;
        case 'm':
            out += repeat('m', std::min(run, 2));
            break;
        case 's':
            out += repeat('s', std::min(run, 2));
            break;
        case 'z':
            // Milliseconds have three places whatever the length of the run; writeCell passes them
            // as a fraction of the seconds.
            out += QStringLiteral("000");
            break;
        case 't':
            break; // no time zones in a cell
        case 'A':
        case 'a':
            out += QStringLiteral("AM/PM");
            // The P of "AP" belongs to the same marker. Left in place, it would come round again
            // as a letter of its own and be printed after AM/PM.
            if (i + run < n &&
                (pattern[i + run] == QLatin1Char('P') || pattern[i + run] == QLatin1Char('p')))
                ++run;
            break;
        default:
            // Other letters, double quotes and backslashes could mean something in a cell format,
            // so each gets a backslash: "TT" becomes \T\T. Spaces, slashes, colons and other signs
            // pass through as they are.
            if (c.isLetter() || c == QLatin1Char('"') || c == QLatin1Char('\\'))
                for (int k = 0; k < run; ++k)
                    out += QLatin1Char('\\') + c;
            else
                out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

namespace {

// How a cell looks; one workbook format per distinct look.
struct CellStyle
{
    QString numFormat;
    bool bold = false, italic = false, underline = false;
    Align align = Align::Left;
    bool alignSet = false;
    int rotation = 0;
    QColor color, background;
    int border = 0;

    // `align` is left out because it has an effect only when alignSet is true. A field added to
    // the struct has to be added here and in key(), or cells that differ in it would share a
    // format.
    bool isPlain() const
    {
        return numFormat.isEmpty() && !bold && !italic && !underline && !alignSet &&
               rotation == 0 && !color.isValid() && !background.isValid() && border == 0;
    }
    // Identifies a look in Workbook's format map. An invalid colour gives an empty part, so "no
    // colour" and black get different keys.
    QString key() const
    {
        return QStringLiteral("%1|%2%3%4|%5%6|%7|%8|%9|%10")
            .arg(numFormat)
            .arg(int(bold))
            .arg(int(italic))
            .arg(int(underline))
            .arg(int(alignSet))
            .arg(int(align))
            .arg(rotation)
            .arg(color.isValid() ? color.name() : QString(),
                 background.isValid() ? background.name() : QString())
            .arg(border);
    }
};

// Red is the highest byte here: pure red is 255 << 16 = 16711680. shapeColor, for rich text, has
// the opposite order.
lxw_color_t rgbOf(const QColor &c)
{
    return lxw_color_t((c.red() << 16) | (c.green() << 8) | c.blue());
}

// Owns the library's workbook and the formats made in it. Format pointers belong to the workbook
// and are valid only until it is closed or freed.
class Workbook
{
public:
    explicit Workbook(const QString &file)
    {
        // Zero-initialised, so options not named here stay off.
        lxw_workbook_options opt{};
        // Rows go out as they are written, so a long report takes no more memory here.
        opt.constant_memory = LXW_TRUE;
        const QByteArray path = QFile::encodeName(file);
        m_wb = workbook_new_opt(path.constData(), &opt);
    }
    // Reached with a workbook only when close() was not called, as after an exception: the memory
    // is freed and the workbook is not assembled.
    ~Workbook()
    {
        if (m_wb)
            lxw_workbook_free(m_wb);
    }
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    bool ok() const { return m_wb != nullptr; }
    lxw_worksheet *addSheet(const QString &name = {})
    {
        const QByteArray n = name.toUtf8();
        // A null name lets the library number the sheet itself. `n` has to outlive the call, hence
        // the local variable.
        return workbook_add_worksheet(m_wb, name.isEmpty() ? nullptr : n.constData());
    }
    lxw_error close()
    {
        lxw_workbook *wb = m_wb;
        // workbook_close frees the workbook even when it reports an error, so the pointer is
        // cleared first and the destructor cannot free it again.
        m_wb = nullptr;
        return workbook_close(wb);
    }

    lxw_format *format(const CellStyle &s)
    {
        // A null format is the library's default look, so plain cells add nothing to the
        // workbook's formats.
        if (s.isPlain())
            return nullptr;
        const QString k = s.key();
        // Formats are reused by look: without the map, a long report would create one for nearly
        // every styled cell.
        auto it = m_formats.find(k);
        if (it != m_formats.end())
            return it->second;
        lxw_format *f = workbook_add_format(m_wb);
        if (!s.numFormat.isEmpty())
            format_set_num_format(f, s.numFormat.toUtf8().constData());
        if (s.bold)
            format_set_bold(f);
        if (s.italic)
            format_set_italic(f);
        if (s.underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (s.alignSet) {
            switch (s.align) {
            case Align::Left:
                format_set_align(f, LXW_ALIGN_LEFT);
                break;
            case Align::Center:
                format_set_align(f, LXW_ALIGN_CENTER);
                break;
            case Align::Right:
                format_set_align(f, LXW_ALIGN_RIGHT);
                break;
            case Align::Justify:
                format_set_align(f, LXW_ALIGN_JUSTIFY);
                break;
            }
        }
        // The report turns counter-clockwise by 0, 90 or 270; the library takes -90 to 90, so 270
        // becomes -90.
        if (s.rotation == 90)
            format_set_rotation(f, 90);
        else if (s.rotation == 270)
            format_set_rotation(f, -90);
        if (s.color.isValid())
            format_set_font_color(f, rgbOf(s.color));
        if (s.background.isValid()) {
            // A background colour shows only with a fill pattern, so the solid pattern is set
            // along with it.
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, rgbOf(s.background));
        }
        if (s.border & LaidItem::BorderTop)
            format_set_top(f, LXW_BORDER_THIN);
        if (s.border & LaidItem::BorderRight)
            format_set_right(f, LXW_BORDER_THIN);
        if (s.border & LaidItem::BorderBottom)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (s.border & LaidItem::BorderLeft)
            format_set_left(f, LXW_BORDER_THIN);
        m_formats[k] = f;
        return f;
    }

private:
    lxw_workbook *m_wb = nullptr;
    std::map<QString, lxw_format *> m_formats;
};

// A temporary file beside the target, removed unless it was moved into place.
class TempFile
{
public:
    TempFile(const QString &target)
    {
        // Created in the target's own folder, so the final rename stays within one directory and
        // needs no copy across file systems.
        QTemporaryFile tmp(
            QFileInfo(target).absoluteDir().filePath(QStringLiteral(".export-XXXXXX.xlsx")));
        // QTemporaryFile closes the file when the constructor ends. With auto-removal off it
        // remains on disk under its unique name, for the library to open by that name.
        tmp.setAutoRemove(false);
        if (tmp.open())
            m_name = tmp.fileName();
        else
            m_error = tmp.errorString();
    }
    // m_name is empty when creation failed or the file was moved, and there is then nothing to
    // remove.
    ~TempFile()
    {
        if (!m_name.isEmpty())
            QFile::remove(m_name);
    }
    const QString &name() const { return m_name; }
    const QString &error() const { return m_error; }
    // Gives the file a new file's permissions (a temporary file is the owner's alone) and
    // moves it over the target.
    bool moveTo(const QString &target, QString *why)
    {
        QFile::setPermissions(m_name, newFilePermissions());
        // QFile::rename does not overwrite, so an existing target has to be out of the way first.
        if (QFile::exists(target) && !QFile::remove(target)) {
            *why = QStringLiteral("the existing file cannot be replaced");
            return false;
        }
        if (!QFile::rename(m_name, target)) {
            *why = QStringLiteral("the file cannot be written");
            return false;
        }
        // The name now belongs to nobody: the destructor would otherwise look for a file that has
        // been moved. On the failure paths above it stays set, so the temporary file is removed.
        m_name.clear();
        return true;
    }

private:
    QString m_name;
    QString m_error;
};

// The spreadsheet library takes a number cell only as a double: an amount's exact decimal text
// is read as the nearest double here, at the very edge, to write the file.
double cellNumber(db::Money m) { return m.toDecimalText().toDouble(); }

// Text counts as a number only under a number pattern: "00123" without one stays text and keeps
// its zeros, while " 12.50 " with one is trimmed and becomes 12.5.
std::optional<double> numberOf(const QVariant &v, bool numericPattern)
{
    if (isNumericValue(v))
        return v.typeId() == qMetaTypeId<db::Money>() ? cellNumber(v.value<db::Money>())
                                                      : v.toDouble();
    if (numericPattern && v.typeId() == QMetaType::QString)
        if (auto m = db::Money::fromDecimalText(v.toString().trimmed()))
            return cellNumber(*m);
    return std::nullopt;
}

// A date the value is, or holds as text under a date format; nothing outside the years a
// spreadsheet's dates cover.
std::optional<QDateTime> dateOf(const QVariant &v, const QString &pattern)
{
    // Text is tried as a date only when the object has a pattern and it is not a number pattern,
    // so ordinary text that happens to look like a date is left alone.
    std::optional<QDateTime> d;
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        d = db::date::fromVariant(v);
    else if (!pattern.isEmpty() && !isNumberPattern(pattern) && v.typeId() == QMetaType::QString &&
             !v.toString().trimmed().isEmpty())
        d = db::date::fromVariant(v);
    // For a date outside these years writeCell falls through to text: 31 December 1899 is written
    // as a string, 1 January 1900 as a date.
    if (!d || !d->isValid() || d->date().year() < 1900 || d->date().year() > 9999)
        return std::nullopt;
    return d;
}

// Writes one value as a number, a date or a text, with the object's format.
void writeCell(Workbook &wb, lxw_worksheet *ws, lxw_row_t row, lxw_col_t col, const QVariant &v,
               const QString &pattern, CellStyle style)
{
    // No cell is written for a missing value, so it gets no look either.
    if (!v.isValid() || v.isNull())
        return;
    const bool numericPattern = isNumberPattern(pattern);
    // Tried in the order number, date, text; the first that fits decides the cell's type. A number
    // under a date pattern is still written as a number, without that pattern.
    if (const auto number = numberOf(v, numericPattern)) {
        if (numericPattern)
            style.numFormat = pattern;
        else if (v.typeId() == qMetaTypeId<db::Money>())
            style.numFormat = QStringLiteral("0.00");
        worksheet_write_number(ws, row, col, *number, wb.format(style));
        return;
    }
    if (const auto d = dateOf(v, pattern)) {
        QString p = pattern;
        // Without a pattern the time is shown only if there is one: a QDateTime at exactly
        // midnight gets the date alone.
        if (p.isEmpty())
            p = v.typeId() == QMetaType::QDateTime && d->time() != QTime(0, 0)
                    ? QStringLiteral("MM/dd/yyyy hh:mm AP")
                    : QStringLiteral("MM/dd/yyyy");
        style.numFormat = spreadsheetFormat(p);
        const QTime t = d->time();
        // Milliseconds join the seconds: 5 s and 250 ms are passed as 5.25.
        lxw_datetime dt{d->date().year(), d->date().month(), d->date().day(),
                        t.hour(),         t.minute(),        t.second() + t.msec() / 1000.0};
        worksheet_write_datetime(ws, row, col, &dt, wb.format(style));
        return;
    }
    const QString text = formatValue(v, pattern);
    if (!text.isEmpty())
        worksheet_write_string(ws, row, col, text.toUtf8().constData(), wb.format(style));
}

int pixelsOf(Mils m)
{
    // 1000 mils give 96 pixels and 500 give 48. The minimum of 1 keeps a very narrow column from
    // vanishing.
    return std::max(1, int(m * 96 / 1000.0 + 0.5)); // a sheet's pixels are 96 an inch
}

CellStyle styleOf(const LaidItem &it)
{
    CellStyle s;
    s.bold = it.font.bold;
    s.italic = it.font.italic;
    s.underline = it.font.underline;
    s.align = it.align;
    // Left is the items' default and is left unset, so the spreadsheet can align numbers and dates
    // its own way.
    s.alignSet = it.align != Align::Left;
    s.rotation = it.rotation;
    s.color = it.color;
    s.background = it.background;
    s.border = it.border;
    return s;
}

// Starts of the bands of positions: a position within `tolerance` of a band's first one
// falls into it.
QVector<Mils> bandsOf(QVector<Mils> positions, Mils tolerance)
{
    // Sorting comes first, as the loop compares only with the last start. With a tolerance of 50,
    // the positions 0, 40, 60, 120 give the starts 0, 60, 120: 60 is measured from 0, not from 40,
    // so close positions cannot chain into one wide band.
    std::sort(positions.begin(), positions.end());
    QVector<Mils> starts;
    for (Mils p : positions)
        if (starts.isEmpty() || p - starts.back() > tolerance)
            starts.push_back(p);
    return starts;
}

int bandIndex(const QVector<Mils> &starts, Mils p)
{
    // Finds the last start not greater than p: with starts 0, 60, 120, position 110 gives index 1.
    // `starts` must be sorted, as bandsOf returns it; a position before the first start falls into
    // band 0.
    const auto it = std::upper_bound(starts.begin(), starts.end(), p);
    return std::max(0, int(it - starts.begin()) - 1);
}

// One sheet with the captions in row 0 and the document's row r in sheet row r + 1. Rows must be
// written in ascending order, because the workbook runs in constant-memory mode and cannot return
// to an earlier row.
void writeTable(const Document &doc, Workbook &wb, const ProgressFn &progress)
{
    lxw_worksheet *ws = wb.addSheet();
    for (int c = 0; c < doc.columnWidths.size(); ++c)
        if (doc.columnWidths[c] > 0)
            worksheet_set_column_pixels(ws, lxw_col_t(c), lxw_col_t(c),
                                        lxw_col_t(pixelsOf(doc.columnWidths[c])), nullptr);
    CellStyle heading;
    heading.bold = true;
    for (int c = 0; c < doc.captions.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), doc.captions[c].toUtf8().constData(),
                               wb.format(heading));
    const int n = int(doc.rows.size());
    for (int r = 0; r < n; ++r) {
        // Asked at rows 0, 256, 512 and so on, which is also where RowStore moves to its next
        // chunk.
        if (r % 256 == 0 && !goOn(progress, r, n))
            cancelled(doc);
        const auto &row = doc.rows[r];
        CellStyle style;
        // Group header and footer rows stand out as on the page.
        style.bold = r < doc.rowKinds.size() && doc.rowKinds[r] != Document::RowKind::Detail;
        for (int c = 0; c < row.size(); ++c) {
            // A row may have more cells than there are formats; those are written without a
            // pattern.
            const QString pattern = c < doc.formats.size() ? doc.formats[c] : QString();
            writeCell(wb, ws, lxw_row_t(r + 1), lxw_col_t(c), row[c], pattern, style);
        }
    }
    if (!goOn(progress, n, n))
        cancelled(doc);
}

// A positioned form: each page a sheet whose columns start where the page's objects start
// and whose rows start where its lines start, so every object lands in the cell at its place.
void writePositioned(const Document &doc, Workbook &wb, const ProgressFn &progress)
{
    constexpr Mils tolerance = 50; // objects this close share a row or column
    const int n = doc.pageCount();
    for (int p = 0; p < n; ++p) {
        if (!goOn(progress, p, n))
            cancelled(doc);
        // The entries below point into this page. A reference from a PageStore holds until 16
        // other pages have been read, and this loop reads one page a turn.
        const Page &page = doc.pages[p];
        struct Entry
        {
            const LaidItem *item;
            QString text;
        };
        QVector<Entry> entries;
        QVector<Mils> xs, ys;
        for (const LaidItem &it : page.items) {
            // Only texts and barcodes can become cells; a barcode appears as its data. Lines,
            // boxes and pictures are left out.
            if (it.kind != LaidItem::Text && it.kind != LaidItem::Barcode)
                continue;
            const QString text = it.kind == LaidItem::Text ? doc.itemText(it) : it.text;
            if (text.trimmed().isEmpty())
                continue;
            entries.push_back({&it, text});
            xs.push_back(it.x);
            ys.push_back(it.y);
        }
        // Added even for a page without texts, so that sheet numbers keep matching page numbers.
        lxw_worksheet *ws = wb.addSheet(QStringLiteral("Page %1").arg(p + 1));
        if (entries.isEmpty())
            continue;
        const QVector<Mils> cols = bandsOf(xs, tolerance);
        const QVector<Mils> rows = bandsOf(ys, tolerance);
        QVector<Mils> colRight(cols.size(), 0);
        QVector<double> rowFont(rows.size(), 0);
        QVector<Mils> rowBottom(rows.size(), 0);
        // Cells in row order; two objects in one cell share it, left to right.
        std::map<std::pair<int, int>, QVector<const Entry *>> cells;
        // Runs only after `entries` is complete, since `cells` keeps pointers into it and further
        // growth would move the elements.
        for (const Entry &e : entries) {
            const int c = bandIndex(cols, e.item->x), r = bandIndex(rows, e.item->y);
            colRight[c] = std::max(colRight[c], e.item->x + e.item->w);
            rowBottom[r] = std::max(rowBottom[r], e.item->y + e.item->h);
            rowFont[r] = std::max(rowFont[r], e.item->font.size);
            cells[{r, c}].push_back(&e);
        }
        for (int c = 0; c < cols.size(); ++c) {
            // A column reaches to the start of the next. The last one has no next, so it reaches
            // to its objects' furthest right edge, but is at least 500 mils wide.
            const Mils w = c + 1 < cols.size() ? cols[c + 1] - cols[c]
                                               : std::max<Mils>(500, colRight[c] - cols[c]);
            worksheet_set_column_pixels(ws, lxw_col_t(c), lxw_col_t(c), lxw_col_t(pixelsOf(w)),
                                        nullptr);
        }
        // Row by row: the workbook writes a row out once the next one starts.
        auto cell = cells.begin();
        // The map is ordered by row, then column, so one iterator moves through it once while the
        // rows count up.
        for (int r = 0; r < rows.size(); ++r) {
            // Starts 250 mils apart give 18 points; a font size of 20 in that row asks for 25, and
            // the larger wins. The last row takes its lowest object's bottom edge instead of a
            // next start. 409 points is the greatest height a spreadsheet row can have.
            const Mils h = r + 1 < rows.size() ? rows[r + 1] - rows[r] : rowBottom[r] - rows[r];
            // Never lower than its text, which would cut the text off.
            const double points =
                std::clamp(std::max(h * 72 / 1000.0, rowFont[r] * 1.25), 1.0, 409.0);
            worksheet_set_row(ws, lxw_row_t(r), points, nullptr);
            for (; cell != cells.end() && cell->first.first == r; ++cell) {
                QVector<const Entry *> &list = cell->second;
                // Stable, so objects with the same left edge keep their order on the page.
                std::stable_sort(list.begin(), list.end(), [](const Entry *a, const Entry *b) {
                    return a->item->x < b->item->x;
                });
                const LaidItem &first = *list.first()->item;
                const auto col = lxw_col_t(cell->first.second);
                // Only a text alone in its cell can keep its typed value. Several objects in one
                // cell are joined with spaces as text, in the look of the leftmost.
                if (list.size() == 1 && first.kind == LaidItem::Text && first.value.isValid() &&
                    !first.value.isNull()) {
                    writeCell(wb, ws, lxw_row_t(r), col, first.value, first.format, styleOf(first));
                    continue;
                }
                QStringList texts;
                for (const Entry *e : list)
                    texts << e->text;
                worksheet_write_string(ws, lxw_row_t(r), col,
                                       texts.join(QLatin1Char(' ')).toUtf8().constData(),
                                       wb.format(styleOf(first)));
            }
        }
    }
    if (!goOn(progress, n, n))
        cancelled(doc);
}

} // namespace

void writeXlsx(const Document &doc, const QString &fileName, const ProgressFn &progress)
{
    requireComplete(doc);
    const QFileInfo target(fileName);
    if (!target.absoluteDir().exists())
        throw ReportError(failureText(fileName, QStringLiteral("the folder does not exist")));
    // Declared before the workbook, so on an exception the workbook is freed first and the
    // temporary file removed after it.
    TempFile tmp(fileName);
    if (tmp.name().isEmpty())
        throw ReportError(failureText(fileName, tmp.error()));
    Workbook wb(tmp.name());
    if (!wb.ok())
        throw ReportError(
            failureText(fileName, QStringLiteral("the spreadsheet could not be started")));
    if (doc.positioned)
        writePositioned(doc, wb, progress);
    else
        writeTable(doc, wb, progress);
    // Closing assembles the file on disk, so a full disk may show only here. The move must wait
    // for it, or an unfinished file would replace the target.
    const lxw_error rc = wb.close();
    if (rc != LXW_NO_ERROR)
        throw ReportError(failureText(fileName, QString::fromUtf8(lxw_strerror(rc))));
    QString why;
    if (!tmp.moveTo(fileName, &why))
        throw ReportError(failureText(fileName, why));
}

// ---------------------------------------------------------------------------------------
// Rich text

namespace {

// Turns text into plain ASCII for the file. Backslash and braces are the format's own syntax and
// get a backslash in front.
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
    // int() cuts towards zero, so the half takes the sign of the value: 8 mils are 11.52 and give
    // 12, and -8 give -12.
    return int(m * 1.44 + (m < 0 ? -0.5 : 0.5)); // 1440 twips an inch
}

QByteArray num(qint64 v) { return QByteArray::number(v); }

// One name and value pair of a drawing object, such as {\sp{\sn fLine}{\sv 1}}. The value is
// inserted unescaped, since pictures pass a whole group through it.
QByteArray prop(const char *name, const QByteArray &value)
{
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + value + "}}";
}

// A colour as the drawing objects write it: red, green and blue in one number, red lowest.
QByteArray shapeColor(const QColor &c)
{
    return num(c.red() | (c.green() << 8) | (c.blue() << 16));
}

QByteArray hexOf(const QByteArray &data)
{
    QByteArray out;
    // Two digits a byte plus a line break for each 64 bytes begun, so the loop appends without
    // growing the array.
    out.reserve(data.size() * 2 + data.size() / 64 + 1);
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) {
        out += '\n';
        out += hex.mid(i, 128);
    }
    return out;
}

// Builds the text of one document. Fonts, colours and the shape count collect in the members while
// the pages are written, so an object serves for one run of text().
class RtfWriter
{
public:
    explicit RtfWriter(const Document &doc)
        : m_doc(doc)
    {}

    QByteArray text(const ProgressFn &progress)
    {
        // The pages are written first, although they come last in the file: only then are the font
        // and colour tables known, and these have to stand in front of the body.
        QByteArray body;
        const int n = m_doc.pageCount();
        for (int p = 0; p < n; ++p) {
            if (!goOn(progress, p, n))
                cancelled(m_doc);
            if (p > 0)
                body += "\\page\n";
            body += page(m_doc.pages[p]);
        }
        QByteArray out;
        out += "{\\rtf1\\ansi\\deff0{\\fonttbl";
        // A report without texts has registered no font, but \deff0 and the \f0 of the paragraphs
        // still need an entry 0.
        if (m_fonts.isEmpty())
            fontIndex(QStringLiteral("DejaVu Sans"));
        for (int i = 0; i < m_fonts.size(); ++i)
            out += "{\\f" + num(i) + "\\fswiss\\fcharset0 " + rtfEscape(m_fonts[i]) + ";}";
        out += "}\n";
        if (!m_colors.isEmpty()) {
            // The semicolon right after the keyword is the empty entry 0, so the first colour
            // listed has index 1, as colorIndex counts.
            out += "{\\colortbl;";
            for (const QColor &c : m_colors)
                out += "\\red" + num(c.red()) + "\\green" + num(c.green()) + "\\blue" +
                       num(c.blue()) + ';';
            out += "}\n";
        }
        out += "\\paperw" + num(twips(m_doc.page.pageWidth())) + "\\paperh" +
               num(twips(m_doc.page.pageHeight()));
        // With no margins, tab stops and the space above paragraphs count from the paper's edge,
        // like the item positions.
        out += "\\margl0\\margr0\\margt0\\margb0\n";
        out += body;
        out += "}\n";
        return out;
    }

private:
    // Returns the family's place in the table and adds it when new. Indexes already written into
    // the body must stay valid, so entries are only ever appended.
    int fontIndex(const QString &family)
    {
        const QString f = family.isEmpty() ? QStringLiteral("DejaVu Sans") : family;
        const int i = int(m_fonts.indexOf(f));
        if (i >= 0)
            return i;
        m_fonts.push_back(f);
        return int(m_fonts.size()) - 1;
    }

    // 1-based: 0 is the reader's automatic colour.
    int colorIndex(const QColor &c)
    {
        const QRgb rgb = c.rgb();
        for (int i = 0; i < m_colors.size(); ++i)
            if (m_colors[i].rgb() == rgb)
                return i + 1;
        m_colors.push_back(c);
        return int(m_colors.size());
    }

    // The frame of a drawing object: its box on the page, in front of nothing, text over it.
    QByteArray shapeStart(Mils left, Mils top, Mils right, Mils bottom)
    {
        // The count serves as both stacking order and id, so objects written later lie above
        // earlier ones. Two groups are left open in the returned text, and the caller has to close
        // them.
        ++m_shapes;
        return "{\\shp{\\*\\shpinst\\shpleft" + num(twips(left)) + "\\shptop" + num(twips(top)) +
               "\\shpright" + num(twips(right)) + "\\shpbottom" + num(twips(bottom)) +
               "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfbl"
               "wtxt1\\shpz" +
               num(m_shapes) + "\\shplid" + num(1024 + m_shapes);
    }

    static QByteArray lineProps(double points, bool drawn)
    {
        QByteArray out = prop("fLine", drawn ? "1" : "0");
        if (drawn)
            out += prop("lineWidth", num(qint64(points * 12700 + 0.5))) + prop("lineColor", "0");
        return out;
    }

    QByteArray lineShape(const LaidItem &it)
    {
        const Mils x2 = it.x + it.w, y2 = it.y + it.h;
        // The frame keeps only the smaller and larger edges, so the slope would be lost. A line
        // from (100, 300) with w = 200 and h = -100 rises to (300, 200): the signs differ and it
        // is flipped. Level and upright lines have no slope to keep.
        const bool flip = it.w != 0 && it.h != 0 && ((it.w < 0) != (it.h < 0));
        QByteArray out = shapeStart(std::min(it.x, x2), std::min(it.y, y2), std::max(it.x, x2),
                                    std::max(it.y, y2));
        out += prop("shapeType", "20") + prop("fFlipH", "0") + prop("fFlipV", flip ? "1" : "0") +
               lineProps(it.lineWidth, true) + prop("fFilled", "0") + prop("fBehindDocument", "1") +
               '}';
        // Readers without drawing objects take the older form.
        const int w = twips(std::abs(it.w)), h = twips(std::abs(it.h));
        // Points here are relative to the frame, so the flip is done by swapping the two heights.
        // The closing braces end this fallback and the group opened by shapeStart.
        out += "{\\shprslt{\\*\\do\\dobxpage\\dobypage\\dodhgt" + num(8192 + m_shapes) +
               "\\dpline\\dpptx0\\dppty" + num(flip ? h : 0) + "\\dpptx" + num(w) + "\\dppty" +
               num(flip ? 0 : h) + "\\dpx" + num(twips(std::min(it.x, x2))) + "\\dpy" +
               num(twips(std::min(it.y, y2))) + "\\dpxsize" + num(w) + "\\dpysize" + num(h) +
               "\\dplinew" + num(twips(Mils(it.lineWidth * 1000 / 72))) +
               "\\dplinecor0\\dplinecog0\\dplinecob0}}}\n";
        return out;
    }

    QByteArray boxShape(const LaidItem &it)
    {
        QByteArray out = shapeStart(it.x, it.y, it.x + it.w, it.y + it.h);
        // A width of 0 means no outline and an invalid fill means see-through; both forms of the
        // box below follow the same two tests.
        out += prop("shapeType", "1") + lineProps(it.lineWidth, it.lineWidth > 0);
        out += prop("fFilled", it.fill.isValid() ? "1" : "0");
        if (it.fill.isValid())
            out += prop("fillColor", shapeColor(it.fill));
        out += prop("fBehindDocument", "1") + '}';
        out += "{\\shprslt{\\*\\do\\dobxpage\\dobypage\\dodhgt" + num(8192 + m_shapes) +
               "\\dprect\\dpx" + num(twips(it.x)) + "\\dpy" + num(twips(it.y)) + "\\dpxsize" +
               num(twips(it.w)) + "\\dpysize" + num(twips(it.h));
        if (it.lineWidth > 0)
            out += "\\dplinew" + num(twips(Mils(it.lineWidth * 1000 / 72))) +
                   "\\dplinecor0\\dplinecog0\\dplinecob0";
        else
            out += "\\dplinehollow";
        if (it.fill.isValid())
            out += "\\dpfillbgcr" + num(it.fill.red()) + "\\dpfillbgcg" + num(it.fill.green()) +
                   "\\dpfillbgcb" + num(it.fill.blue()) + "\\dpfillpat1";
        else
            out += "\\dpfillpat0";
        out += "}}}\n";
        return out;
    }

    // A picture where it sits on the page, in a picture frame.
    QByteArray pictureShape(const LaidItem &it, const QByteArray &png, QSize pixels)
    {
        QByteArray out = shapeStart(it.x, it.y, it.x + it.w, it.y + it.h);
        out += prop("shapeType", "75") + prop("fLine", "0");
        // The goal size is the item's box, so the picture is stretched to fill it whatever its
        // size in pixels.
        out += prop("pib", "{\\pict\\pngblip\\picw" + num(pixels.width()) + "\\pich" +
                               num(pixels.height()) + "\\picwgoal" + num(twips(it.w)) +
                               "\\pichgoal" + num(twips(it.h)) + hexOf(png) + '}');
        out += "}}\n";
        return out;
    }

    // The picture file as PNG: a PNG file as it is, any other kind the reader knows converted.
    static std::optional<std::pair<QByteArray, QSize>> pngOfFile(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray data = f.readAll();
        QImage img;
        // Even a PNG is decoded, to learn its size and to refuse a damaged file. Its own bytes are
        // then used, without encoding it again. On an empty result page() leaves the picture out.
        if (!img.loadFromData(data))
            return std::nullopt;
        if (data.startsWith("\x89PNG\r\n\x1a\n"))
            return std::make_pair(data, img.size());
        return std::make_pair(pngOf(img), img.size());
    }

    static QByteArray pngOf(const QImage &img)
    {
        QByteArray out;
        QBuffer buf(&out);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return out;
    }

    // A barcode drawn as the page draws it, at a resolution a printer keeps sharp.
    QImage barcodeImage(const LaidItem &it) const
    {
        constexpr double dpi = 600;
        // A barcode of 1500 by 500 mils gives 900 by 300 pixels. At least one pixel each way is
        // needed, since a painter cannot draw on an empty image.
        const QSize size(std::max(1, int(it.w * dpi / 1000 + 0.5)),
                         std::max(1, int(it.h * dpi / 1000 + 0.5)));
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        // renderPage draws a page of a document, so the barcode is put alone on a one-page
        // document, moved to the corner because the image is only as large as the barcode.
        Document one;
        one.page = m_doc.page;
        Page page;
        LaidItem at = it;
        at.x = 0;
        at.y = 0;
        page.items.push_back(at);
        one.pages.push_back(page);
        QPainter painter(&img);
        renderPage(painter, one, 0, dpi);
        // The painter must let go of the image before it is converted.
        painter.end();
        // One byte a pixel instead of four leaves less to encode into the file.
        return img.convertToFormat(QImage::Format_Grayscale8);
    }

    QByteArray page(const Page &pg)
    {
        QByteArray shapes;
        // Keyed by the exact top, so texts one mil apart get separate paragraphs; the map delivers
        // them from top to bottom.
        std::map<Mils, QVector<const LaidItem *>> lines;
        for (const LaidItem &it : pg.items) {
            switch (it.kind) {
            case LaidItem::Text:
                if (!m_doc.itemText(it).isEmpty())
                    lines[it.y].push_back(&it);
                break;
            case LaidItem::Line:
                shapes += lineShape(it);
                break;
            case LaidItem::Box:
                shapes += boxShape(it);
                break;
            case LaidItem::Picture:
                if (const auto png = pngOfFile(it.text))
                    shapes += pictureShape(it, png->first, png->second);
                break;
            case LaidItem::Barcode:
                if (!it.text.isEmpty() && it.w > 0 && it.h > 0) {
                    const QImage img = barcodeImage(it);
                    shapes += pictureShape(it, pngOf(img), img.size());
                }
                break;
            }
        }
        QByteArray out;
        // The paragraph is set in a one-point font (\fs counts half points), so it takes up hardly
        // any height.
        if (lines.empty()) {
            // The drawing objects are anchored in a paragraph of their page.
            out += "\\pard\\plain\\f0\\fs2 " + shapes + "\\par\n";
            return out;
        }
        // Texts on one line (same top) share a paragraph, placed by tab stops.
        Mils cursor = 0;
        bool first = true;
        for (auto &[y, items] : lines) {
            std::stable_sort(items.begin(), items.end(),
                             [](const LaidItem *a, const LaidItem *b) { return a->x < b->x; });
            Mils lineH = 0;
            double size = 0;
            for (const LaidItem *it : items) {
                lineH = std::max(lineH, it->h);
                size = std::max(size, it->font.size);
            }
            // Without a height the line gets 1.2 times its largest font size: 10 points come to
            // about 167 mils.
            if (lineH <= 0)
                lineH = Mils(size * 1000 / 72 * 1.2);
            out += "\\pard\\plain\\f0";
            // `cursor` is the bottom of the previous paragraph. Texts at 500, 200 high, then at
            // 800 give spaces of 720 and 144 twips. Where lines overlap the space is 0, as it
            // cannot be negative.
            out += "\\sb" + num(std::max(0, twips(y - cursor)));
            // A negative value means exactly this height, so a large font cannot push the
            // following lines down. Zero would mean automatic height, hence the minimum of 1.
            out += "\\sl-" + num(std::max(1, twips(lineH)));
            for (const LaidItem *it : items) {
                // The stop sits where the alignment takes hold. For a text at 1000 mils, 500 wide,
                // that is 2160 twips when right-aligned, 1800 when centred and 1440 otherwise;
                // justified text is placed like left-aligned.
                switch (it->align) {
                case Align::Right:
                    out += "\\tqr\\tx" + num(twips(it->x + it->w));
                    break;
                case Align::Center:
                    out += "\\tqc\\tx" + num(twips(it->x + it->w / 2));
                    break;
                default:
                    out += "\\tx" + num(twips(it->x));
                    break;
                }
            }
            out += ' ';
            // The page's drawing objects go in once, anchored in its first paragraph.
            if (first) {
                out += shapes;
                first = false;
            }
            for (const LaidItem *it : items) {
                // The braces confine font, style and colour to this one text. Sizes are in half
                // points, so 10.5 becomes 21.
                out += "\\tab{\\f" + num(fontIndex(it->font.family)) + "\\fs" +
                       num(int(it->font.size * 2 + 0.5));
                if (it->font.bold)
                    out += "\\b";
                if (it->font.italic)
                    out += "\\i";
                if (it->font.underline)
                    out += "\\ul";
                if (it->color.isValid())
                    out += "\\cf" + num(colorIndex(it->color));
                if (it->background.isValid())
                    out += "\\chcbpat" + num(colorIndex(it->background));
                out += ' ';
                out += rtfEscape(m_doc.itemText(*it));
                out += '}';
            }
            out += "\\par\n";
            // Set from the line's own position rather than added up, so rounding does not build up
            // down the page.
            cursor = y + lineH;
        }
        return out;
    }

    const Document &m_doc;
    QStringList m_fonts;
    QVector<QColor> m_colors;
    int m_shapes = 0;
};

} // namespace

// The whole report is held in memory as one array. A cancelled run throws, so a caller never gets
// part of a text.
QByteArray rtfText(const Document &doc, const ProgressFn &progress)
{
    return RtfWriter(doc).text(progress);
}

void writeRtf(const Document &doc, const QString &fileName, const ProgressFn &progress)
{
    requireComplete(doc);
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        throw ReportError(failureText(fileName, out.errorString()));
    // A cancel while the text is being built throws through here, and `out` is dropped without a
    // commit.
    out.write(rtfText(doc, progress));
    if (!goOn(progress, doc.pageCount(), doc.pageCount()))
        cancelled(doc);
    // QSaveFile remembers a failed write and refuses the commit, so errors from the write above
    // also surface here.
    if (!out.commit())
        throw ReportError(failureText(fileName, out.errorString()));
}

} // namespace report
