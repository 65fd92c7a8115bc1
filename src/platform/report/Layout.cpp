// The banded layout: rows, groups, summaries, pages and subreports, one slice at a time.
#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/report/Barcode.h"
#include "platform/report/Document.h"
#include "platform/report/Expression.h"
#include "platform/report/Format.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/RowStream.h"
#include "platform/ui/OnFailure.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QTime>

#include <QVarLengthArray>
#include <optional>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace report {

namespace {

enum class Fn { Sum, Count, DistinctCount, Min, Max, Avg };

std::optional<Fn> fnOf(const QString &name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("sum"))
        return Fn::Sum;
    if (n == QLatin1String("count"))
        return Fn::Count;
    if (n == QLatin1String("distinctcount"))
        return Fn::DistinctCount;
    if (n == QLatin1String("min") || n == QLatin1String("minimum"))
        return Fn::Min;
    if (n == QLatin1String("max") || n == QLatin1String("maximum"))
        return Fn::Max;
    if (n == QLatin1String("avg") || n == QLatin1String("average"))
        return Fn::Avg;
    return std::nullopt;
}

Fn fnOf(ObjectKind k) { return *fnOf(summaryFunction(k)); }

bool isDateValue(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// A value no sum or average can add: a text that is no number, a date, a truth value.
bool isTextValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return false;
    if (isDateValue(v) || v.typeId() == QMetaType::Bool)
        return true;
    if (v.typeId() == QMetaType::QString)
        return !v.toString().trimmed().isEmpty() && !amountOf(v);
    return false;
}

// One summary's gathered values: sums exactly as amounts, the rest as the values come.
class Aggregate
{
public:
    Aggregate() = default;
    Aggregate(Fn fn, bool countRows)
        : m_fn(fn)
        , m_rows(countRows)
    {}

    void reset() { *this = Aggregate(m_fn, m_rows); }

    void add(const QVariant &v)
    {
        const bool null = !v.isValid() || v.isNull();
        switch (m_fn) {
        case Fn::Count:
            if (m_rows || !null)
                ++m_n;
            break;
        case Fn::DistinctCount:
            if (!null)
                m_distinct.insert(displayText(v));
            break;
        case Fn::Sum:
        case Fn::Avg: {
            const auto m = amountOf(v);
            if (!m)
                break;
            if (m->units() % db::Money::Scale != 0)
                m_integral = false;
            m_sum += *m;
            ++m_n;
            break;
        }
        case Fn::Min:
        case Fn::Max:
            if (null)
                break;
            if (!m_best.isValid() ||
                (m_fn == Fn::Min ? compareValues(v, m_best) < 0 : compareValues(v, m_best) > 0))
                m_best = v;
            break;
        }
    }

    QVariant value() const
    {
        switch (m_fn) {
        case Fn::Count:
            return QVariant(m_n);
        case Fn::DistinctCount:
            return QVariant(qint64(m_distinct.size()));
        case Fn::Sum:
            if (m_integral)
                return QVariant(qint64(m_sum.units() / db::Money::Scale));
            return QVariant::fromValue(m_sum);
        case Fn::Avg: {
            if (m_n == 0)
                return QVariant();
            if (m_integral) {
                const double avg = double(m_sum.units() / db::Money::Scale) / double(m_n);
                if (avg == std::floor(avg))
                    return QVariant(qint64(avg));
                return QVariant(avg);
            }
            return QVariant::fromValue(m_sum.times(db::Ratio(1, m_n)));
        }
        case Fn::Min:
        case Fn::Max:
            return m_best;
        }
        return QVariant();
    }

private:
    Fn m_fn = Fn::Sum;
    bool m_rows = false;
    db::Money m_sum;
    bool m_integral = true;
    qint64 m_n = 0;
    QVariant m_best;
    QSet<QString> m_distinct;
};

// Lines of a wrapped text and the height of one, in mils.
struct Wrapped
{
    QStringList lines;
    Mils lineHeight = 0;
};

// Wraps the can-grow texts of one layout. A field's values repeat down a report (the same
// diagnosis on many rows), and a font measured once keeps what it looked up: so each font
// is made once and each text wrapped once per width and font.
class TextWrapper
{
public:
    const Wrapped &wrap(const QString &text, const FontSpec &spec, Mils width)
    {
        const Key key{text, spec.family, spec.size, spec.bold, spec.italic, spec.underline, width};
        if (auto it = m_wrapped.find(key); it != m_wrapped.end())
            return it->second;
        if (m_wrapped.size() >= MaxTexts)
            m_wrapped.clear(); // a report of ever new texts keeps only the recent ones
        return m_wrapped.emplace(key, wrapText(text, spec, width)).first->second;
    }

private:
    static constexpr size_t MaxTexts = 2048;

    struct Key
    {
        QString text, family;
        double size;
        bool bold, italic, underline;
        Mils width;
        bool operator<(const Key &o) const
        {
            return std::tie(width, size, bold, italic, underline, family, text) <
                   std::tie(o.width, o.size, o.bold, o.italic, o.underline, o.family, o.text);
        }
    };

    struct Measured
    {
        QFont font;
        Mils lineHeight = 0;
    };

    const Measured &fontOf(const FontSpec &spec)
    {
        const Key key{QString(), spec.family, spec.size, spec.bold, spec.italic, spec.underline, 0};
        if (auto it = m_fonts.find(key); it != m_fonts.end())
            return it->second;
        // Measured at 1000 dots an inch: a pixel is a mil.
        Measured m;
        m.font = QFont(spec.family);
        m.font.setPixelSize(std::max(1, int(spec.size * 1000.0 / 72.0 + 0.5)));
        m.font.setBold(spec.bold);
        m.font.setItalic(spec.italic);
        m.font.setUnderline(spec.underline);
        m.lineHeight = Mils(std::ceil(QFontMetricsF(m.font).lineSpacing()));
        return m_fonts.emplace(key, std::move(m)).first->second;
    }

    Wrapped wrapText(const QString &text, const FontSpec &spec, Mils width)
    {
        Wrapped out;
        const QStringList paragraphs = text.split(QLatin1Char('\n'));
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            const Measured &m = fontOf(spec);
            out.lineHeight = m.lineHeight;
            for (const QString &para : paragraphs) {
                if (para.isEmpty()) {
                    out.lines << QString();
                    continue;
                }
                QTextLayout layout(para, m.font);
                QTextOption option;
                option.setWrapMode(QTextOption::WordWrap);
                layout.setTextOption(option);
                layout.beginLayout();
                while (true) {
                    QTextLine line = layout.createLine();
                    if (!line.isValid())
                        break;
                    line.setLineWidth(std::max<Mils>(1, width));
                    out.lines << para.mid(line.textStart(), line.textLength()).trimmed();
                }
                layout.endLayout();
            }
            return out;
        }
        // Without a window system: an average character is half the size wide.
        const double px = spec.size * 1000.0 / 72.0;
        out.lineHeight = Mils(std::ceil(px * 1.2));
        const int perLine = std::max(1, int(width / (px * 0.5)));
        for (const QString &para : paragraphs) {
            QString cur;
            for (const QString &word : para.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (!cur.isEmpty() && cur.size() + 1 + word.size() > perLine) {
                    out.lines << cur;
                    cur.clear();
                }
                cur += (cur.isEmpty() ? QString() : QStringLiteral(" ")) + word;
            }
            out.lines << cur;
        }
        return out;
    }

    std::map<Key, Measured> m_fonts;
    std::map<Key, Wrapped> m_wrapped;
};

bool sameGroupValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return false;
    return displayText(a) == displayText(b);
}

// The typed value a text object shows, for the exports: amounts and dates from their texts
// where the object's format says which they are. A date text with a time of day stays a
// text: its local date-time would cost a time-zone lookup on every row, and the exports read
// a text under a date format as the date-time it is.
QVariant typedValue(const QVariant &v, const QString &format)
{
    if (v.typeId() != QMetaType::QString || format.isEmpty())
        return v;
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return v;
    if (isNumberPattern(format)) {
        if (auto m = db::Money::fromDecimalText(s))
            return QVariant::fromValue(*m);
        return v;
    }
    if (auto d = db::date::partsOf(v); d && d->time == QTime(0, 0))
        return d->date;
    return v;
}

// A summary a formula or condition asks for, with where it is written.
struct SummaryUse
{
    Fn fn;
    QString column;
    QString group;
    QString file;
    int line = 0;
};

void summaryUses(const std::shared_ptr<Expr> &e, const QString &file, int line,
                 QVector<SummaryUse> &out)
{
    if (!e)
        return;
    QVector<SummaryCall> calls;
    e->collectSummaries(calls);
    for (const SummaryCall &c : calls)
        if (auto fn = fnOf(c.function))
            out.push_back({*fn, c.column, c.group, file, line});
}

QString stripBraces(const QString &s)
{
    QString t = s.trimmed();
    if (t.startsWith(QLatin1Char('{')) && t.endsWith(QLatin1Char('}')))
        t = t.mid(1, t.size() - 2).trimmed();
    return t;
}

} // namespace

// A band instance ready to place: its height and items relative to its top left.
struct LayoutChunk
{
    struct Grow
    {
        int item = 0;      // index into items
        QStringList lines; // the wrapped text, one entry a line
        Mils lineHeight = 0;
    };
    Mils height = 0;
    Mils baseHeight = -1; // before its texts grew; -1 = height
    QVector<LaidItem> items;
    QVector<Grow> grows;        // items that may continue on the next page
    bool breakBefore = false;   // new-page-before
    bool breakAfter = false;    // new-page-after
    bool resetPage = false;     // numbering starts again at 1 on a new page
    bool feedsPage = false;     // a data row: the page's summaries take `pageFeed`
    QVector<QVariant> pageFeed; // one value per page summary
    int keepGroup = 0;          // a subreport's kept-together group: its chunks share the number

    // Subreports that print beside one another (or one alone): each column's band
    // instances, laid out in parallel. Each column breaks to the next page at its own bands,
    // so a subreport that does not fit goes on on the next page; `height` is the block's
    // height unbroken, `frame` the drawn height it keeps at least.
    struct Column
    {
        Mils offset = 0; // below the block's top, where the subreport's frame starts
        std::vector<LayoutChunk> chunks;
    };
    std::vector<Column> columns;
    Mils frame = 0;

    bool hasContent() const { return height > 0 || !items.isEmpty() || !columns.empty(); }
};

class Runner : public ExprContext
{
public:
    Runner(Report &report, bool paged)
        : m_report(report)
        , m_def(*report.m_def)
        , m_paged(paged)
    {
        m_doc = std::make_shared<Document>();
        m_doc->page = m_def.page;
        m_doc->name = m_def.name;
        m_doc->title = report.title();
    }

    // Opens the data and checks every field the template names against it.
    void start(const QHash<QString, QVariant> &overrides = {})
    {
        m_openOverrides = overrides;
        // Subreports read per main row while the main rows are still being read: the main
        // cursor reads beside them, row by row, instead of being read ahead to its end.
        m_sharing = m_report.m_parent || m_def.subreports.isEmpty()
                        ? db::CursorSharing::Alone
                        : db::CursorSharing::BesideReads;
        m_stream = m_report.openRows(overrides, m_sharing);
        have(0);
        m_columns.clear();
        m_spellings.clear();
        const QStringList &cols = m_stream->columns();
        for (int i = 0; i < cols.size(); ++i)
            if (!m_columns.contains(cols[i].toLower()))
                m_columns.insert(cols[i].toLower(), i);
        checkFields();
        for (const QString &g : m_def.groups)
            m_groupCols.push_back(m_columns.value(g.toLower(), -1));
        m_groupStart.fill(0, int(m_def.groups.size()));
        m_groupEnd.fill(-1, int(m_def.groups.size()));
        setUpSummaries();
        if (!m_reportNeeds.empty() && m_stream->sizeHint() < 0)
            passFirst();
        m_doc->positioned = m_paged && m_def.data.kind == DataDef::None && !m_report.m_data;
        setUpTable();
        for (const BandDef &b : m_def.bands)
            m_runs = m_runs || b.resetPageNumber;
        if (m_paged) {
            Mils ph = 0;
            m_footerHeight = 0;
            for (const BandDef *b : bandsOf(BandKind::PageHeader))
                ph += b->height;
            for (const BandDef *b : bandsOf(BandKind::PageFooter))
                m_footerHeight += b->height;
            const Mils body =
                m_def.page.pageHeight() - m_def.page.top - m_def.page.bottom - m_footerHeight - ph;
            if (body <= 0)
                throw ReportError(
                    QStringLiteral(
                        "The report %1: the page header and footer leave no room on the page.")
                        .arg(m_def.name));
            m_bodyHeight = body;
            for (const BandDef &b : m_def.bands)
                if (b.kind != BandKind::PageHeader && b.kind != BandKind::PageFooter &&
                    b.height > body)
                    throw ReportError(
                        QStringLiteral(
                            "The report %1: band %2 (%3) is taller than the page leaves room for.")
                            .arg(m_def.name, b.label(), b.where()));
        }
        // Formulas that set variables take effect before anything prints.
        m_row = have(0) ? 0 : -1;
        for (const FormulaField &f : m_report.m_formulas)
            formula(f.def().name);
    }

    bool step(int maxRows)
    {
        if (m_done)
            return true;
        if (m_cancel) {
            m_doc->cancelled = true;
            m_done = true;
            return true;
        }
        if (!m_begun) {
            m_begun = true;
            m_row = have(0) ? 0 : -1;
            // Page 1 opens with the report header, the page header under it.
            if (m_paged) {
                newPage(false);
                emitBands(BandKind::ReportHeader);
                placePageHeader();
            } else {
                emitBands(BandKind::ReportHeader);
            }
        }
        int done = 0;
        while (done < maxRows && have(m_next)) {
            processRow(m_next);
            ++m_next;
            ++done;
            trim();
        }
        if (!have(m_next)) {
            m_row = m_next - 1;
            if (m_next > 0)
                closeGroups(0);
            m_breakPending = false; // a new-page-after leaves the report footer where it is
            if (!m_paged && !m_chunks.isEmpty())
                m_chunks.last().breakAfter = false;
            emitBands(BandKind::ReportFooter);
            if (m_paged) {
                finishPage();
                closeRun();
                for (int i : std::as_const(m_treePending))
                    m_doc->groupTree[i].page = pageIndex();
                m_treePending.clear();
            }
            m_doc->complete = true;
            m_done = true;
        }
        return m_done;
    }

    // A subreport: every band instance as a chunk, no pages.
    QVector<LayoutChunk> runUnpaged(const QHash<QString, QVariant> &overrides)
    {
        start(overrides);
        while (!step(1 << 30)) {
        }
        return std::move(m_chunks);
    }

    void cancel() { m_cancel = true; }
    bool done() const { return m_done; }
    int rowsDone() const { return int(m_next); }
    int rowCount() const { return m_stream ? m_stream->sizeHint() : -1; }
    std::shared_ptr<Document> document() const { return m_doc; }

    // ExprContext
    QVariant field(const QString &column) const override
    {
        const int c = columnOf(column);
        if (c < 0 || m_row < 0 || !held(m_row))
            return QVariant();
        const QVector<QVariant> &row = rowAt(m_row);
        return c < row.size() ? row[c] : QVariant();
    }

    QVariant parameter(const QString &ref) const override
    {
        if (const auto k = valueIndexOf(ref)) {
            const ParameterField *p = paramOf(k->first);
            return p ? p->currentValues().value(k->second) : QVariant();
        }
        const ParameterField *p = paramOf(ref);
        return p ? p->value() : QVariant();
    }

    // "#12:2": position 12 and the index of its value asked for (the second, 1); nothing for
    // a reference to the parameter as a whole.
    static std::optional<std::pair<QString, int>> valueIndexOf(const QString &ref)
    {
        const QString r = ref.trimmed();
        const int colon = int(r.indexOf(QLatin1Char(':')));
        if (!r.startsWith(QLatin1Char('#')) || colon < 0)
            return std::nullopt;
        return std::pair{r.left(colon), r.mid(colon + 1).toInt() - 1};
    }

    QVariant formula(const QString &name) override
    {
        const QString key = name.trimmed().toUpper();
        if (m_formulaRow == m_evalSerial) {
            auto it = m_formulaCache.constFind(key);
            if (it != m_formulaCache.constEnd())
                return it.value();
        } else {
            m_formulaCache.clear();
            m_formulaRow = m_evalSerial;
        }
        FormulaField *f = m_report.m_formulas.find(name.trimmed());
        if (!f) {
            for (FormulaField &ff : m_report.m_formulas)
                if (ff.def().name.toUpper() == key)
                    f = &ff;
        }
        if (!f)
            return QVariant();
        if (m_evaluating.contains(key))
            throw ReportError(QStringLiteral("The report %1: formula %2 refers to itself.")
                                  .arg(m_def.name, f->name()));
        auto expr = compiled(*f);
        m_evaluating.insert(key);
        QVariant v;
        {
            ui::OnFailure done([&] { m_evaluating.remove(key); });
            v = expr->eval(*this);
        }
        m_evaluating.remove(key);
        m_formulaCache.insert(key, v);
        return v;
    }

    QVariant special(const QString &name) const override
    {
        const QString n = name.toUpper();
        if (n == QLatin1String("PAGENUMBER"))
            return m_pageNumber;
        if (n == QLatin1String("PAGECOUNT"))
            return QString(Document::pageCountMark());
        if (n == QLatin1String("HOSPITALNAME"))
            return m_report.hospitalNameText();
        if (n == QLatin1String("HOSPITALADDRESS"))
            return m_report.hospitalAddressText();
        if (n == QLatin1String("PRINTDATE"))
            return QDate::currentDate();
        if (n == QLatin1String("PRINTTIME"))
            return db::text::clock(QTime::currentTime());
        if (n == QLatin1String("RECORDNUMBER"))
            return m_recordNumber;
        if (n == QLatin1String("GROUPNUMBER"))
            return m_groupNumber;
        if (n == QLatin1String("TITLE"))
            return m_report.title();
        if (n == QLatin1String("DATABASE"))
            return m_report.logonDatabase();
        return QVariant();
    }

    // A summary in a formula: over the current group's rows (all of them, read ahead where
    // the group is still open), or over the whole report.
    QVariant summary(const QString &function, const QString &column, const QString &group) override
    {
        const auto fn = fnOf(function);
        if (!fn)
            throw ReportError(
                QStringLiteral("The report %1: %2 is no summary.").arg(m_def.name, function));
        const QString col = stripBraces(column);
        const int c = col.isEmpty() ? -1 : m_columns.value(col.toLower(), -1);
        if (!col.isEmpty() && c < 0)
            throw ReportError(
                QStringLiteral("The report %1: %2({%3}) names no column of the report's data.")
                    .arg(m_def.name, function, col));
        const QString g = stripBraces(group);
        if (g.isEmpty())
            return reportSummary(*fn, c);
        const int level = groupLevel(g);
        if (level < 0)
            throw ReportError(
                QStringLiteral("The report %1: %2({%3}, {%4}) names no group of the report.")
                    .arg(m_def.name, function, col, g));
        return groupSummary(*fn, c, level);
    }

private:
    // --- rows ---------------------------------------------------------------------------

    // A column's index by the name as an object or formula spells it (remembered per
    // spelling, so no row lowers it again); -1 when the data has no such column.
    int columnOf(const QString &name) const
    {
        auto it = m_spellings.constFind(name);
        if (it == m_spellings.constEnd())
            it = m_spellings.insert(name, m_columns.value(name.trimmed().toLower(), -1));
        return it.value();
    }

    // Reads ahead until row `i` is in the buffer; false when the data ends before it.
    bool have(qint64 i)
    {
        while (i >= m_base + qint64(m_buf.size()) && !m_eof) {
            bool more = false;
            try {
                more = m_stream->next();
            } catch (const db::DbError &e) {
                throw ReportError(QStringLiteral("The report %1 could not read its data: %2")
                                      .arg(m_def.name, e.text()));
            }
            if (more)
                m_buf.push_back(m_stream->row());
            else
                m_eof = true;
        }
        return i >= m_base && i < m_base + qint64(m_buf.size());
    }

    bool held(qint64 i) const { return i >= m_base && i < m_base + qint64(m_buf.size()); }
    const QVector<QVariant> &rowAt(qint64 i) const { return m_buf[size_t(i - m_base)]; }
    QVariant cell(qint64 row, int c) const
    {
        if (c < 0 || !held(row))
            return QVariant();
        const QVector<QVariant> &r = rowAt(row);
        return c < r.size() ? r[c] : QVariant();
    }

    // Drops the rows behind: the previous row stays (a group footer shows it), and a group
    // whose summaries formulas ask for keeps its rows from its start.
    void trim()
    {
        qint64 keep = m_next - 1;
        if (m_retainLevel >= 0 && m_retainLevel < m_groupStart.size())
            keep = std::min(keep, m_groupStart[m_retainLevel]);
        while (m_base < keep && !m_buf.empty()) {
            m_buf.pop_front();
            ++m_base;
        }
    }

    // The row after the current group of that level (read ahead as far as it reaches).
    qint64 groupEnd(int level)
    {
        if (m_groupEnd[level] >= 0)
            return m_groupEnd[level];
        const qint64 start = m_groupStart[level];
        qint64 i = std::max(start, qint64(m_row)) + 1;
        while (have(i)) {
            bool same = true;
            for (int l = 0; l <= level && same; ++l)
                same = sameGroupValue(cell(start, m_groupCols[l]), cell(i, m_groupCols[l]));
            if (!same)
                break;
            ++i;
        }
        m_groupEnd[level] = i;
        return i;
    }

    QVariant groupSummary(Fn fn, int column, int level)
    {
        if (m_row < 0)
            return Aggregate(fn, column < 0).value();
        const qint64 start = m_groupStart[level];
        const QString key =
            QStringLiteral("%1|%2|%3|%4").arg(int(fn)).arg(column).arg(level).arg(start);
        if (auto it = m_groupSums.constFind(key); it != m_groupSums.constEnd())
            return it.value();
        const qint64 end = groupEnd(level);
        if (!held(start))
            throw ReportError(
                QStringLiteral(
                    "The report %1: the rows of group %2 are no longer at hand for its summary.")
                    .arg(m_def.name, m_def.groups[level]));
        Aggregate a(fn, column < 0);
        for (qint64 i = start; i < end; ++i)
            a.add(cell(i, column));
        const QVariant v = a.value();
        if (m_groupSums.size() > 4096)
            m_groupSums.clear();
        m_groupSums.insert(key, v);
        return v;
    }

    // Report-wide summaries come from a pass of their own over the data, so the rows need
    // not be held; every report-wide summary the template names is gathered in that pass.
    QVariant reportSummary(Fn fn, int column)
    {
        const QString key = QStringLiteral("%1|%2").arg(int(fn)).arg(column);
        if (auto it = m_reportSums.constFind(key); it != m_reportSums.constEnd())
            return it.value();
        QVector<std::pair<QString, std::pair<int, Aggregate>>> wanted;
        wanted.push_back({key, {column, Aggregate(fn, column < 0)}});
        for (const auto &[k, fc] : m_reportNeeds)
            if (k != key && !m_reportSums.contains(k))
                wanted.push_back({k, {fc.second, Aggregate(fc.first, fc.second < 0)}});
        std::unique_ptr<RowStream> pass = m_report.openRows(m_openOverrides);
        try {
            while (pass->next()) {
                const QVector<QVariant> &row = pass->row();
                for (auto &w : wanted)
                    w.second.second.add(w.second.first >= 0 && w.second.first < row.size()
                                            ? row[w.second.first]
                                            : QVariant());
            }
        } catch (const db::DbError &e) {
            throw ReportError(QStringLiteral("The report %1 could not read its data: %2")
                                  .arg(m_def.name, e.text()));
        }
        for (const auto &w : wanted)
            m_reportSums.insert(w.first, w.second.second.value());
        return m_reportSums.value(key);
    }

    // The report-wide summaries the template names, counted before the layout starts: the
    // statement first read is read to its end for them and then opened again for the layout.
    // So no other read on the connection comes while the layout's cursor is open (which would
    // make it read the rest of its rows into memory).
    void passFirst()
    {
        QVector<std::pair<QString, std::pair<int, Aggregate>>> wanted;
        for (const auto &[k, fc] : m_reportNeeds)
            wanted.push_back({k, {fc.second, Aggregate(fc.first, fc.second < 0)}});
        auto add = [&](const QVector<QVariant> &row) {
            for (auto &w : wanted)
                w.second.second.add(w.second.first >= 0 && w.second.first < row.size()
                                        ? row[w.second.first]
                                        : QVariant());
        };
        for (const QVector<QVariant> &row : m_buf)
            add(row);
        try {
            while (!m_eof && m_stream->next())
                add(m_stream->row());
        } catch (const db::DbError &e) {
            throw ReportError(QStringLiteral("The report %1 could not read its data: %2")
                                  .arg(m_def.name, e.text()));
        }
        for (const auto &w : wanted)
            m_reportSums.insert(w.first, w.second.second.value());
        m_stream.reset();
        m_stream = m_report.openRows(m_openOverrides, m_sharing);
        m_buf.clear();
        m_base = 0;
        m_eof = false;
        have(0);
    }

    // --- parameters, formulas, checks -----------------------------------------------------

    const ParameterField *paramOf(const QString &ref) const
    {
        const QString r = ref.trimmed();
        const QString key = r.toUpper();
        if (auto it = m_overrides.find(key); it != m_overrides.end())
            return &it->second;
        if (r.startsWith(QLatin1Char('#'))) {
            const int n = r.mid(1).toInt();
            if (n < 1 || n > m_report.m_params.count())
                return nullptr;
            return &m_report.m_params.item(n);
        }
        return m_report.m_params.find(r);
    }

    // Parsed when its template was read, and again whenever the program sets its text.
    std::shared_ptr<Expr> compiled(const FormulaField &f)
    {
        return f.def().expr ? f.def().expr : Expr::parse(f.text());
    }

    QString fileLine(const QString &file, int line) const
    {
        return QStringLiteral("%1, line %2")
            .arg(file.isEmpty() ? QFileInfo(m_def.fileName).fileName() : file)
            .arg(line);
    }

    static QString whereOf(const QString &file, int line)
    {
        return file.isEmpty() ? QStringLiteral("line %1").arg(line)
                              : QStringLiteral("%1, line %2").arg(file).arg(line);
    }

    // `where` names the place in the template; it is worked out only for the message, as
    // every report checks all of its objects each time it starts.
    template <typename Where>
    void requireColumn(const QString &column, const Where &where, const char *what)
    {
        if (!m_columns.contains(column.trimmed().toLower()))
            throw ReportError(
                QStringLiteral("The report %1: %2 %3 (%4) is not in the report's data.")
                    .arg(m_def.name, QLatin1String(what), column.trimmed(), where()));
    }

    template <typename Where> void checkRefs(const QVector<Reference> &refs, const Where &where)
    {
        for (const Reference &r : refs)
            if (r.kind == Reference::Field)
                requireColumn(r.name, where, "the field");
    }

    // A sum or average of a column whose values are texts or dates is a fault of the
    // template; the first row shows what the column holds.
    void checkAddable(Fn fn, const QString &column, const QString &file, int line)
    {
        if ((fn != Fn::Sum && fn != Fn::Avg) || column.isEmpty())
            return;
        const QVariant v =
            have(0) ? cell(0, m_columns.value(column.trimmed().toLower(), -1)) : QVariant();
        if (isTextValue(v))
            throw ReportError(
                QStringLiteral(
                    "%1: %2 of %3 cannot add up its values: the column holds %4, not numbers")
                    .arg(fileLine(file, line),
                         fn == Fn::Sum ? QStringLiteral("the sum") : QStringLiteral("the average"),
                         column.trimmed(),
                         isDateValue(v) ? QStringLiteral("dates") : QStringLiteral("texts")));
    }

    void checkFields()
    {
        for (const QString &g : m_def.groups) {
            requireColumn(
                g,
                [&] {
                    const BandDef *b = m_def.band(BandKind::GroupHeader, g);
                    if (!b)
                        b = m_def.band(BandKind::GroupFooter, g);
                    return b ? b->where() : QStringLiteral("line 0");
                },
                "the group field");
        }
        for (const FormulaField &f : m_report.m_formulas) {
            QVector<Reference> refs;
            compiled(f)->collect(refs);
            checkRefs(refs, [&] { return whereOf(f.def().file, f.def().line); });
        }
        for (const BandDef &b : m_def.bands) {
            QVector<Reference> refs;
            if (b.suppressIf)
                b.suppressIf->collect(refs);
            checkRefs(refs, [&] { return b.where(); });
            for (const ObjectDef &o : b.objects) {
                QVector<Reference> orefs;
                for (const auto &e : {o.suppressIf, o.colorIf, o.backgroundIf})
                    if (e)
                        e->collect(orefs);
                if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Barcode)
                    orefs += textRefs(o.source);
                const auto where = [&] { return o.where(); };
                if (o.kind == ObjectKind::Field || (isSummary(o.kind) && !o.source.isEmpty()))
                    requireColumn(o.source, where, "the field");
                for (const auto &[param, column] : o.links)
                    requireColumn(column, where, "the linked field");
                checkRefs(orefs, where);
                if (isSummary(o.kind))
                    checkAddable(fnOf(o.kind), o.source, o.file, o.line);
            }
        }
    }

    int groupLevel(const QString &g) const
    {
        for (int i = 0; i < m_def.groups.size(); ++i)
            if (m_def.groups[i].compare(g.trimmed(), Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // --- summaries -------------------------------------------------------------------------

    struct Acc
    {
        const ObjectDef *object = nullptr;
        BandKind band = BandKind::Detail;
        int groupLevel = -1; // footer of this group, or the reset group of a running total
        int column = -1;
        Aggregate agg;
    };

    void setUpSummaries()
    {
        for (const BandDef &b : m_def.bands) {
            for (const ObjectDef &o : b.objects) {
                m_objectBand.insert(&o, &b);
                if (!isSummary(o.kind))
                    continue;
                const int col =
                    o.source.isEmpty() ? -1 : m_columns.value(o.source.trimmed().toLower(), -1);
                if (b.kind == BandKind::GroupHeader) {
                    // Read ahead: the group's rows are all there when its header prints.
                    continue;
                }
                if (b.kind == BandKind::ReportHeader) {
                    m_reportNeeds[QStringLiteral("%1|%2").arg(int(fnOf(o.kind))).arg(col)] = {
                        fnOf(o.kind), col};
                    continue;
                }
                Acc a;
                a.object = &o;
                a.band = b.kind;
                a.column = col;
                a.agg = Aggregate(fnOf(o.kind), o.source.isEmpty());
                if (b.kind == BandKind::GroupFooter)
                    a.groupLevel = groupLevel(b.group);
                else if (b.kind == BandKind::Detail && !o.resetGroup.isEmpty())
                    a.groupLevel = groupLevel(o.resetGroup);
                if (b.kind == BandKind::PageFooter)
                    m_pageAccs.push_back(a);
                else
                    m_accs.push_back(a);
            }
        }
        // Summaries the formulas and conditions name: their columns and groups are checked
        // now, and a group's rows are held from its start so they can be counted.
        QVector<SummaryUse> uses;
        for (const FormulaField &f : m_report.m_formulas)
            summaryUses(compiled(f), f.def().file, f.def().line, uses);
        for (const BandDef &b : m_def.bands) {
            summaryUses(b.suppressIf, b.file, b.line, uses);
            for (const ObjectDef &o : b.objects)
                for (const auto &e : {o.suppressIf, o.colorIf, o.backgroundIf})
                    summaryUses(e, o.file, o.line, uses);
        }
        for (const SummaryUse &u : uses) {
            if (!u.column.isEmpty())
                requireColumn(
                    u.column, [&] { return whereOf(u.file, u.line); }, "the field");
            checkAddable(u.fn, u.column, u.file, u.line);
            const int col = m_columns.value(u.column.toLower(), -1);
            if (u.group.isEmpty()) {
                m_reportNeeds[QStringLiteral("%1|%2").arg(int(u.fn)).arg(col)] = {u.fn, col};
                continue;
            }
            const int level = groupLevel(u.group);
            if (level < 0)
                throw ReportError(
                    QStringLiteral("%1: the summary of %2 names %3, no group of the report")
                        .arg(fileLine(u.file, u.line), u.column, u.group));
            m_retainLevel = m_retainLevel < 0 ? level : std::min(m_retainLevel, level);
        }
    }

    Acc *accOf(const ObjectDef *o)
    {
        for (Acc &a : m_accs)
            if (a.object == o)
                return &a;
        for (Acc &a : m_pageAccs)
            if (a.object == o)
                return &a;
        return nullptr;
    }

    QVariant summaryValue(const ObjectDef &o)
    {
        const BandDef *b = m_objectBand.value(&o);
        const int col = o.source.isEmpty() ? -1 : m_columns.value(o.source.trimmed().toLower(), -1);
        if (b && b->kind == BandKind::GroupHeader)
            return groupSummary(fnOf(o.kind), col, groupLevel(b->group));
        if (b && b->kind == BandKind::ReportHeader)
            return reportSummary(fnOf(o.kind), col);
        Acc *a = accOf(&o);
        return a ? a->agg.value() : QVariant();
    }

    void accumulate()
    {
        for (Acc &a : m_accs)
            a.agg.add(field(a.column));
    }

    QVector<QVariant> pageFeed() const
    {
        QVector<QVariant> feed;
        feed.reserve(m_pageAccs.size());
        for (const Acc &a : m_pageAccs)
            feed.push_back(a.column >= 0 ? cell(m_row, a.column) : QVariant());
        return feed;
    }

    QVariant field(int column) const { return cell(m_row, column); }

    // --- the spreadsheet table -------------------------------------------------------------

    static bool valued(const ObjectDef &o)
    {
        return o.kind == ObjectKind::Field || o.kind == ObjectKind::Formula ||
               o.kind == ObjectKind::Parameter || isSummary(o.kind) ||
               (o.kind == ObjectKind::Text && !textRefs(o.source).isEmpty());
    }

    void setUpTable()
    {
        if (!m_paged || m_doc->positioned)
            return;
        for (const BandDef *d : bandsOf(BandKind::Detail))
            for (const ObjectDef &o : d->objects)
                if (valued(o))
                    m_tableObjects.push_back(&o);
        std::stable_sort(m_tableObjects.begin(), m_tableObjects.end(),
                         [](const ObjectDef *a, const ObjectDef *b) { return a->x < b->x; });
        for (const ObjectDef *o : m_tableObjects) {
            m_doc->captions << (o->caption.isEmpty() ? o->source : o->caption);
            m_doc->formats << o->format;
            m_doc->columnWidths << o->w;
        }
    }

    // The column a group band's object falls in: the one whose left edge is nearest.
    int columnAt(Mils x) const
    {
        int best = 0;
        for (int i = 1; i < m_tableObjects.size(); ++i)
            if (std::abs(m_tableObjects[i]->x - x) < std::abs(m_tableObjects[best]->x - x))
                best = i;
        return best;
    }

    void addGroupRow(const BandDef &b)
    {
        if (!m_paged || m_tableObjects.isEmpty())
            return;
        QVector<QVariant> row(m_tableObjects.size());
        bool any = false;
        for (const ObjectDef &o : b.objects) {
            if (!valued(o) && o.kind != ObjectKind::Text)
                continue;
            if (suppressed(o.suppressIf))
                continue;
            const QVariant v = rawValue(o);
            if (!v.isValid() || v.isNull() ||
                (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
                continue;
            QVariant &c = row[columnAt(o.x)];
            c = c.isValid() && !c.isNull()
                    ? QVariant(displayText(c) + QLatin1Char(' ') + displayText(v))
                    : v;
            any = true;
        }
        if (!any)
            return;
        m_doc->rows.push_back(std::move(row));
        m_doc->rowKinds.push_back(b.kind == BandKind::GroupHeader ? Document::RowKind::GroupHeader
                                                                  : Document::RowKind::GroupFooter);
    }

    QVariant rawValue(const ObjectDef &o)
    {
        switch (o.kind) {
        case ObjectKind::Field:
            return field(o.source);
        case ObjectKind::Formula:
            return formula(formulaName(o.source));
        case ObjectKind::Parameter:
            return parameter(o.source);
        case ObjectKind::Sum:
        case ObjectKind::Count:
        case ObjectKind::DistinctCount:
        case ObjectKind::Minimum:
        case ObjectKind::Maximum:
        case ObjectKind::Average:
            return summaryValue(o);
        default:
            return substitute(o.source);
        }
    }

    static QString formulaName(const QString &s)
    {
        QString n = s.trimmed();
        n.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        if (n.startsWith(QLatin1Char('@')))
            n = n.mid(1);
        return n;
    }

    QVariant refValue(const Reference &r)
    {
        switch (r.kind) {
        case Reference::Field:
            return field(r.name);
        case Reference::Parameter:
            return parameter(r.name);
        case Reference::Formula:
            return formula(r.name);
        case Reference::Special:
            return special(r.name);
        }
        return QVariant();
    }

    QString substitute(const QString &text)
    {
        if (!text.contains(QLatin1Char('{')))
            return text;
        QString out;
        int i = 0;
        while (i < text.size()) {
            const int a = int(text.indexOf(QLatin1Char('{'), i));
            if (a < 0) {
                out += text.mid(i);
                break;
            }
            const int b = int(text.indexOf(QLatin1Char('}'), a));
            if (b < 0) {
                out += text.mid(i);
                break;
            }
            out += text.mid(i, a - i);
            const Reference r = Reference::parse(text.mid(a + 1, b - a - 1));
            if (r.kind == Reference::Parameter)
                out += paramText(r.name, QStringLiteral(", "), QString());
            else
                out += displayText(refValue(r));
            i = b + 1;
        }
        return out;
    }

    QString paramText(const QString &ref, const QString &join, const QString &format,
                      bool withoutFlags = false) const
    {
        if (valueIndexOf(ref))
            return formatValue(parameter(ref), format);
        const ParameterField *p = paramOf(ref);
        if (!p)
            return QString();
        // A position two fillers share for a date and a flag prints the date alone.
        auto shown = [&](const QVariant &v) {
            return !withoutFlags || v.typeId() != QMetaType::Bool;
        };
        // One value prints as the statement binds it (an empty date takes its default).
        if (p->currentValues().size() <= 1)
            return p->currentValues().isEmpty() || shown(p->currentValues().first())
                       ? formatValue(p->value(), format)
                       : QString();
        QStringList parts;
        for (const QVariant &v : p->currentValues())
            if (shown(v))
                parts << formatValue(v, format);
        return parts.join(join);
    }

    bool suppressed(const std::shared_ptr<Expr> &cond)
    {
        return cond && truthOf(cond->eval(*this));
    }

    // The colour a condition gives; an empty text keeps the object's own.
    QColor colourIf(const std::shared_ptr<Expr> &e, const QColor &fallback, const ObjectDef &o,
                    const char *option)
    {
        if (!e)
            return fallback;
        const QString text = displayText(e->eval(*this)).trimmed();
        if (text.isEmpty())
            return fallback;
        const QColor c(text);
        if (!c.isValid())
            throw ReportError(QStringLiteral("%1: %2 gives \"%3\", which is not a colour")
                                  .arg(fileLine(o.file, o.line), QLatin1String(option), text));
        return c;
    }

    // --- rendering ------------------------------------------------------------------------

    // Builds the item of one object into `it`, a fresh item; false when it prints nothing. A
    // can-grow text that needs more lines than its height holds comes back taller, with its
    // lines in `grow`.
    bool render(const ObjectDef &o, const QString &bandLabel, Mils dx, Mils dy, LaidItem &it,
                LayoutChunk::Grow *grow)
    {
        if (suppressed(o.suppressIf))
            return false;
        it.band = bandLabel;
        it.x = o.x + dx;
        it.y = o.y + dy;
        it.w = o.w;
        it.h = o.h;
        it.font = o.font;
        if (it.font.family.isEmpty())
            it.font.family = m_def.font.family;
        if (it.font.size <= 0)
            it.font.size = m_def.font.size;
        it.align = o.align;
        it.valign = o.valign;
        it.lineWidth = o.lineWidth;
        it.fill = o.fill;
        it.color = colourIf(o.colorIf, o.color, o, "color-if");
        it.background = colourIf(o.backgroundIf, o.background, o, "background-if");
        it.border = o.border;
        it.borderWidth = o.borderWidth;
        it.rotation = o.rotation;
        it.format = o.format;
        switch (o.kind) {
        case ObjectKind::Text: {
            it.object = QStringLiteral("text");
            it.text = substitute(o.source);
            const QString src = o.source.trimmed();
            if (src.startsWith(QLatin1Char('{')) && src.endsWith(QLatin1Char('}')) &&
                src.count(QLatin1Char('{')) == 1) {
                const Reference ref = Reference::parse(src.mid(1, src.size() - 2));
                if (ref.kind != Reference::Parameter)
                    it.value = typedValue(refValue(ref), o.format);
            }
            break;
        }
        case ObjectKind::Field: {
            it.object = QStringLiteral("field");
            const QVariant v = field(o.source);
            it.text = formatValue(v, o.format);
            it.value = typedValue(v, o.format);
            break;
        }
        case ObjectKind::Formula: {
            it.object = QStringLiteral("formula");
            const QVariant v = formula(formulaName(o.source));
            it.text = formatValue(v, o.format);
            it.value = typedValue(v, o.format);
            break;
        }
        case ObjectKind::Parameter: {
            it.object = QStringLiteral("parameter");
            it.text = paramText(o.source, o.join, o.format, o.withoutFlags);
            const ParameterField *p = paramOf(o.source);
            if (p && p->currentValues().size() <= 1)
                it.value = typedValue(p->value(), o.format);
            break;
        }
        case ObjectKind::Sum:
        case ObjectKind::Count:
        case ObjectKind::DistinctCount:
        case ObjectKind::Minimum:
        case ObjectKind::Maximum:
        case ObjectKind::Average: {
            it.object = summaryFunction(o.kind);
            const QVariant v = summaryValue(o);
            it.text = formatValue(v, o.format);
            it.value = typedValue(v, o.format);
            break;
        }
        case ObjectKind::Line:
            it.object = QStringLiteral("line");
            it.kind = LaidItem::Line;
            it.format.clear();
            return true;
        case ObjectKind::Box:
            it.object = QStringLiteral("box");
            it.kind = LaidItem::Box;
            it.format.clear();
            return true;
        case ObjectKind::Picture: {
            it.object = QStringLiteral("picture");
            it.kind = LaidItem::Picture;
            it.text = QFileInfo(m_def.fileName).dir().filePath(o.source);
            return true;
        }
        case ObjectKind::Barcode:
            it.object = QStringLiteral("barcode");
            it.kind = LaidItem::Barcode;
            it.text = substitute(o.source);
            it.symbology = o.symbology;
            it.readable = o.humanReadable;
            if (o.suppressIfEmpty && it.text.trimmed().isEmpty())
                return false;
            // A symbol the data cannot make stops the report at its object.
            requireBarcode(it.text, it.symbology, o.file.isEmpty() ? m_def.fileName : o.file,
                           o.line);
            return true;
        case ObjectKind::Subreport:
            return false;
        }
        if (o.suppressIfEmpty && it.text.trimmed().isEmpty())
            return false;
        if (o.canGrow && grow && !it.text.isEmpty()) {
            const Wrapped &w = m_wrapper.wrap(m_doc->itemText(it), it.font, it.w);
            const Mils needed = Mils(w.lines.size()) * w.lineHeight;
            if (needed > it.h) {
                it.h = needed;
                grow->lines = w.lines;
                grow->lineHeight = w.lineHeight;
            }
        }
        return true;
    }

    // Objects of a band (or of a part of it between subreports) as one chunk; can-grow
    // objects lengthen it by the most any of them grew.
    LayoutChunk segment(const QVector<const ObjectDef *> &objects, const QString &label, Mils top,
                        Mils height, bool fixed)
    {
        LayoutChunk c;
        c.height = height;
        c.items.reserve(objects.size());
        Mils growth = 0;
        for (const ObjectDef *o : objects) {
            LaidItem it;
            LayoutChunk::Grow g;
            if (!render(*o, label, 0, -top, it, fixed ? nullptr : &g))
                continue;
            if (!g.lines.isEmpty()) {
                growth = std::max(growth, it.h - o->h);
                g.item = int(c.items.size());
                c.grows.push_back(std::move(g));
            }
            c.items.push_back(std::move(it));
        }
        c.baseHeight = c.height;
        c.height += growth;
        return c;
    }

    QVector<LayoutChunk> runSubreport(const ObjectDef &sub)
    {
        Report &subReport = m_report.openSubreport(sub.source);
        QHash<QString, QVariant> overrides;
        for (const auto &[param, column] : sub.links) {
            const ParameterField *p = subReport.m_params.find(param);
            if (p)
                overrides.insert(p->name().trimmed().toUpper(), field(column));
        }
        Runner inner(subReport, false);
        for (auto it = overrides.constBegin(); it != overrides.constEnd(); ++it) {
            ParameterField pf = *subReport.m_params.find(it.key());
            pf.setCurrentValue(it.value());
            inner.m_overrides.emplace(it.key(), pf);
        }
        QVector<LayoutChunk> rows = inner.runUnpaged(overrides);
        for (LayoutChunk &c : rows)
            for (LaidItem &it : c.items)
                it.x += sub.x;
        return rows;
    }

    // Subreports side by side (their frames overlap in height), or one alone, as one block
    // whose columns the page placement fills in parallel (placeBlock).
    LayoutChunk subreportBlock(const QVector<const ObjectDef *> &subs, Mils top, Mils frameHeight)
    {
        LayoutChunk block;
        block.frame = frameHeight;
        Mils natural = frameHeight;
        bool any = false;
        for (const ObjectDef *s : subs) {
            LayoutChunk::Column col;
            col.offset = s->y - top;
            Mils y = col.offset;
            for (LayoutChunk &c : runSubreport(*s)) {
                y += c.height;
                col.chunks.push_back(std::move(c));
            }
            natural = std::max(natural, y);
            any = any || !col.chunks.empty();
            block.columns.push_back(std::move(col));
        }
        block.height = natural;
        if (!any)
            block.columns.clear(); // no rows: the frame's height, as a band's
        return block;
    }

    // What a band is made of, worked out once: its label, its subreports (top to bottom) and
    // its other objects.
    struct BandPlan
    {
        QString label;
        QVector<const ObjectDef *> subs, others;
    };

    const BandPlan &planOf(const BandDef &b)
    {
        auto it = m_plans.find(&b);
        if (it != m_plans.end())
            return it->second;
        BandPlan p;
        p.label = m_paged ? b.label() : b.label() + QLatin1Char('/') + m_def.name;
        for (const ObjectDef &o : b.objects)
            (o.kind == ObjectKind::Subreport ? p.subs : p.others).push_back(&o);
        std::stable_sort(p.subs.begin(), p.subs.end(),
                         [](const ObjectDef *x, const ObjectDef *y) { return x->y < y->y; });
        return m_plans.emplace(&b, std::move(p)).first->second;
    }

    // One band instance as chunks. A band with subreports becomes its parts between them
    // and the subreports' blocks; in a page header or footer (`fixed`) the subreports print
    // inside the band's height and the band keeps it.
    QVector<LayoutChunk> chunksOf(const BandDef &b, bool fixed = false)
    {
        ++m_evalSerial;
        const BandPlan &plan = planOf(b);
        const QString &label = plan.label;
        const QVector<const ObjectDef *> &subs = plan.subs, &others = plan.others;
        if (subs.isEmpty())
            return {segment(others, label, 0, b.height, fixed)};
        if (fixed) {
            LayoutChunk c = segment(others, label, 0, b.height, true);
            for (const ObjectDef *s : subs) {
                Mils y = s->y;
                for (LayoutChunk &r : runSubreport(*s)) {
                    if (y + r.height > b.height)
                        break;
                    for (LaidItem it : r.items) {
                        it.y += y;
                        c.items.push_back(std::move(it));
                    }
                    y += r.height;
                }
            }
            return {c};
        }
        // Subreports whose frames overlap in height stand side by side.
        QVector<QVector<const ObjectDef *>> clusters;
        QVector<std::pair<Mils, Mils>> extents;
        for (const ObjectDef *s : subs) {
            if (!clusters.isEmpty() && s->y < extents.last().second) {
                clusters.last().push_back(s);
                extents.last().second = std::max(extents.last().second, s->y + s->h);
            } else {
                clusters.push_back({s});
                extents.push_back({s->y, s->y + s->h});
            }
        }
        QVector<LayoutChunk> out;
        Mils prev = 0;
        for (int k = 0; k < clusters.size(); ++k) {
            const auto [top, bottom] = extents[k];
            QVector<const ObjectDef *> part;
            for (const ObjectDef *o : others)
                if (o->y >= prev && o->y < bottom)
                    part.push_back(o);
            out.push_back(segment(part, label, prev, top - prev, false));
            out.push_back(subreportBlock(clusters[k], top, bottom - top));
            prev = bottom;
        }
        QVector<const ObjectDef *> tail;
        for (const ObjectDef *o : others)
            if (o->y >= prev)
                tail.push_back(o);
        out.push_back(segment(tail, label, prev, std::max<Mils>(0, b.height - prev), false));
        return out;
    }

    // Every band of that kind (and group), in file order.
    void emitBands(BandKind kind, const QString &group = {}, bool *printed = nullptr)
    {
        for (const BandDef *b : bandsOf(kind, group)) {
            ++m_evalSerial;
            if (suppressed(b->suppressIf))
                continue;
            QVector<LayoutChunk> chunks = chunksOf(*b);
            if (chunks.isEmpty())
                continue;
            chunks.first().breakBefore = b->newPageBefore;
            chunks.last().breakAfter = b->newPageAfter;
            if (printed)
                *printed = true;
            if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter)
                addGroupRow(*b);
            place(std::move(chunks));
        }
    }

    // The bands of a kind (and group) in file order, looked up once (the map keeps what it
    // hands out in place while it grows).
    const QVector<const BandDef *> &bandsOf(BandKind kind, const QString &group = {})
    {
        std::pair<int, QString> key{int(kind), group};
        auto it = m_bandCache.find(key);
        if (it == m_bandCache.end())
            it = m_bandCache.emplace(std::move(key), m_def.bandsOf(kind, group)).first;
        return it->second;
    }

    // --- pages ----------------------------------------------------------------------------

    void place(QVector<LayoutChunk> chunks)
    {
        for (LayoutChunk &c : chunks) {
            if (!m_paged) {
                // A subreport's bands: a kept-together group's chunks carry its number.
                if (m_keepLevel >= 0)
                    c.keepGroup = m_keepSerial;
                m_chunks.push_back(std::move(c));
                continue;
            }
            if (m_holding) {
                m_held.push_back(std::move(c));
                continue;
            }
            placeNow(std::move(c));
        }
    }

    Mils bodyBottom() const { return m_def.page.pageHeight() - m_def.page.bottom - m_footerHeight; }

    void placeNow(LayoutChunk c)
    {
        if (c.resetPage)
            startRun();
        if (c.hasContent()) {
            if ((c.breakBefore || m_breakPending) && m_hasBody)
                breakPage();
            m_breakPending = false;
            // A band that does not fit starts the next page; one whose texts grew keeps its
            // own height here when that fits, and its texts go on on the next page.
            // A block of subreports breaks within itself (placeBlock).
            const Mils base = c.baseHeight >= 0 && !c.grows.isEmpty() ? c.baseHeight : c.height;
            if (c.columns.empty() && m_y + base > bodyBottom() && m_hasBody)
                breakPage();
        }
        for (int i = 0; i < m_pageAccs.size() && c.feedsPage; ++i)
            m_pageAccs[i].agg.add(c.pageFeed.value(i));
        if (!c.hasContent()) {
            m_breakPending = m_breakPending || c.breakAfter;
            return;
        }
        for (int i : std::as_const(m_treePending))
            m_doc->groupTree[i].page = pageIndex();
        m_treePending.clear();
        if (!c.columns.empty()) {
            placeBlock(c);
            m_breakPending = c.breakAfter;
            return;
        }
        while (m_y + c.height > bodyBottom() && !c.grows.isEmpty()) {
            const Mils cut = bodyBottom() - m_y;
            if (cut <= 0)
                break;
            LayoutChunk rest = splitAt(c, cut);
            put(c);
            breakPage();
            c = std::move(rest);
        }
        put(c);
        m_breakPending = c.breakAfter;
    }

    // Keeps in `c` what lies above `cut` and returns the rest, moved up to the top.
    static LayoutChunk splitAt(LayoutChunk &c, Mils cut)
    {
        LayoutChunk rest;
        rest.height = c.height - cut;
        rest.breakAfter = c.breakAfter;
        QVector<LaidItem> keep;
        for (int i = 0; i < c.items.size(); ++i) {
            LaidItem &it = c.items[i];
            const LayoutChunk::Grow *g = nullptr;
            for (const LayoutChunk::Grow &gg : c.grows)
                if (gg.item == i)
                    g = &gg;
            if (it.y + it.h <= cut || (!g && it.y < cut)) {
                keep.push_back(it);
                continue;
            }
            if (!g || it.y >= cut) {
                LaidItem moved = it;
                moved.y = std::max<Mils>(0, it.y - cut);
                if (g) {
                    LayoutChunk::Grow ng = *g;
                    ng.item = int(rest.items.size());
                    rest.grows.push_back(ng);
                }
                rest.items.push_back(moved);
                continue;
            }
            // A growing text across the cut: the lines that fit stay, the others go on.
            const int fit = int((cut - it.y) / std::max<Mils>(1, g->lineHeight));
            if (fit > 0) {
                LaidItem first = it;
                first.text = g->lines.mid(0, fit).join(QLatin1Char('\n'));
                first.h = fit * g->lineHeight;
                keep.push_back(first);
            }
            LaidItem second = it;
            const QStringList restLines = g->lines.mid(fit);
            second.text = restLines.join(QLatin1Char('\n'));
            second.y = std::max<Mils>(0, it.y + fit * g->lineHeight - cut);
            second.h = Mils(restLines.size()) * g->lineHeight;
            LayoutChunk::Grow ng{int(rest.items.size()), restLines, g->lineHeight};
            rest.grows.push_back(ng);
            // The band's room below the text comes along under the rest of it.
            rest.height = std::max(rest.height, second.y + second.h + (c.height - (it.y + it.h)));
            rest.items.push_back(second);
        }
        c.items = keep;
        c.grows.clear();
        c.height = cut;
        c.breakAfter = false;
        return rest;
    }

    // The page being laid out. A report that numbers its pages by group keeps a run's pages
    // until the run ends and its page count is known.
    Page &page() { return m_runs ? m_runPages.back() : m_doc->pages.back(); }
    int pageIndex() const
    {
        return int(m_doc->pages.size()) + (m_runs ? int(m_runPages.size()) : 0) - 1;
    }

    // Moves the chunk's items onto the page at `y` (the chunk keeps its height and flags).
    void putAt(LayoutChunk &c, Mils y)
    {
        Page &page = this->page();
        for (LaidItem &it : c.items) {
            it.x += m_def.page.left;
            it.y += y;
            page.items.push_back(std::move(it));
        }
        c.items.clear();
        m_hasBody = true;
    }

    void put(LayoutChunk &c)
    {
        putAt(c, m_y);
        m_y += c.height;
    }

    // A block of subreports: every column takes its bands down the page as far as they fit;
    // one that does not fit, a band's new-page-before or -after and a kept-together group
    // that fits on a page but not on the rest of this one stop that column until the next
    // page, while the others go on. When every column has stopped or ended, the page breaks
    // and the stopped ones go on at the top of the next. A column that has placed nothing
    // on a fresh page takes its next band whatever its size, so the block always moves on.
    void placeBlock(LayoutChunk &block)
    {
        struct At
        {
            size_t next = 0;
            Mils y = 0;
            bool placed = false; // on this page
            bool carry = false;  // an empty band's new-page-after, for the next one
        };
        std::vector<At> at(block.columns.size());
        const Mils top = m_y;
        for (size_t i = 0; i < at.size(); ++i)
            at[i].y = top + block.columns[i].offset;
        bool broke = false;
        while (true) {
            const bool fresh = !m_hasBody;
            bool waiting = false;
            for (size_t i = 0; i < at.size(); ++i) {
                std::vector<LayoutChunk> &chunks = block.columns[i].chunks;
                At &a = at[i];
                while (a.next < chunks.size()) {
                    LayoutChunk &c = chunks[a.next];
                    if (!c.hasContent()) {
                        a.carry = a.carry || c.breakAfter;
                        ++a.next;
                        continue;
                    }
                    const bool forced = fresh && !a.placed;
                    const Mils room = bodyBottom() - a.y;
                    const Mils base =
                        c.baseHeight >= 0 && !c.grows.isEmpty() ? c.baseHeight : c.height;
                    bool stop = !forced && ((c.breakBefore || a.carry) && (a.placed || !fresh));
                    stop = stop || (!forced && base > room);
                    if (!stop && !forced && c.keepGroup != 0 &&
                        (a.next == 0 || chunks[a.next - 1].keepGroup != c.keepGroup)) {
                        Mils total = 0;
                        for (size_t j = a.next;
                             j < chunks.size() && chunks[j].keepGroup == c.keepGroup; ++j)
                            total += chunks[j].height;
                        stop = total > room && total <= m_bodyHeight;
                    }
                    if (stop) {
                        waiting = true;
                        break;
                    }
                    a.carry = false;
                    if (c.height > room && !c.grows.isEmpty() && room > 0) {
                        // Its grown text goes on at the top of the next page.
                        LayoutChunk rest = splitAt(c, room);
                        putAt(c, a.y);
                        a.placed = true;
                        c = std::move(rest);
                        waiting = true;
                        break;
                    }
                    putAt(c, a.y);
                    a.y += c.height;
                    a.placed = true;
                    ++a.next;
                    if (c.breakAfter && a.next < chunks.size()) {
                        waiting = true;
                        break;
                    }
                }
            }
            if (!waiting)
                break;
            breakPage();
            broke = true;
            for (At &a : at) {
                a.y = m_y;
                a.placed = false;
                a.carry = false;
            }
        }
        Mils end = broke ? m_y : top + block.frame;
        for (const At &a : at)
            end = std::max(end, a.y);
        m_y = end;
        m_hasBody = true;
    }

    void breakPage()
    {
        finishPage();
        newPage();
    }

    void newPage(bool withHeader = true)
    {
        // A page holds about what the one before held.
        Page fresh;
        fresh.items.reserve(m_itemsPerPage);
        if (m_runs)
            m_runPages.push_back(std::move(fresh));
        else
            m_doc->pages.push_back(std::move(fresh));
        ++m_pageNumber;
        m_y = m_def.page.top;
        m_hasBody = false;
        for (Acc &a : m_pageAccs)
            a.agg.reset();
        if (withHeader)
            placePageHeader();
    }

    // A group with reset-page-number: the pages so far get their own count, and the group
    // starts on a page numbered 1.
    void startRun()
    {
        m_breakPending = false;
        if (m_hasBody) {
            finishPage();
            closeRun();
            m_pageNumber = 0;
            newPage();
            return;
        }
        // A fresh page whose header still shows the old numbering: lay its header again.
        m_runPages.pop_back();
        closeRun();
        m_runPages.push_back(Page());
        m_pageNumber = 1;
        m_y = m_def.page.top;
        placePageHeader();
    }

    // The run's pages, their {%PageCount} filled with the run's count, join the document.
    // (Without reset-page-number the document's own count fills it when shown.)
    void closeRun()
    {
        if (!m_runs)
            return;
        const QString count = QString::number(m_runPages.size());
        for (Page &p : m_runPages) {
            for (LaidItem &it : p.items)
                if (it.text.contains(Document::pageCountMark()))
                    it.text.replace(Document::pageCountMark(), count);
            m_doc->pages.push_back(std::move(p));
        }
        m_runPages.clear();
    }

    void placePageHeader()
    {
        for (const BandDef *ph : bandsOf(BandKind::PageHeader)) {
            ++m_evalSerial;
            if (suppressed(ph->suppressIf))
                continue;
            for (LayoutChunk &c : chunksOf(*ph, true)) {
                for (LaidItem &it : c.items) {
                    it.x += m_def.page.left;
                    it.y += m_y;
                    page().items.push_back(std::move(it));
                }
            }
            m_y += ph->height;
        }
    }

    void finishPage()
    {
        Mils top = bodyBottom();
        m_itemsPerPage = std::max<qsizetype>(m_itemsPerPage, page().items.size() + 8);
        for (const BandDef *pf : bandsOf(BandKind::PageFooter)) {
            ++m_evalSerial;
            if (suppressed(pf->suppressIf))
                continue;
            for (LayoutChunk &c : chunksOf(*pf, true)) {
                for (LaidItem &it : c.items) {
                    it.x += m_def.page.left;
                    it.y += top;
                    page().items.push_back(std::move(it));
                }
            }
            top += pf->height;
        }
    }

    // --- groups and rows ------------------------------------------------------------------

    bool groupHas(int level, bool BandDef::*flag) const
    {
        for (const BandDef &b : m_def.bands)
            if (!b.group.isEmpty() &&
                b.group.compare(m_def.groups[level], Qt::CaseInsensitive) == 0 && b.*flag)
                return true;
        return false;
    }

    void openGroups(int from, qint64 row)
    {
        for (int level = from; level < m_def.groups.size(); ++level) {
            m_groupStart[level] = row;
            m_groupEnd[level] = -1;
            for (Acc &a : m_accs)
                if (a.groupLevel >= level)
                    a.agg.reset();
            ++m_groupNumber;
            if (m_paged && m_report.groupTree()) {
                m_treePending.push_back(int(m_doc->groupTree.size()));
                m_doc->groupTree.push_back(
                    {level, displayText(field(m_def.groups[level])), pageIndex()});
            }
            if (m_paged && row > 0 && groupHas(level, &BandDef::resetPageNumber)) {
                LayoutChunk mark;
                mark.resetPage = true;
                place({mark});
            }
            if (m_paged && !m_holding && groupHas(level, &BandDef::keepTogether)) {
                m_holding = true;
                m_holdLevel = level;
            } else if (!m_paged && m_keepLevel < 0 && groupHas(level, &BandDef::keepTogether)) {
                // A subreport's group: its chunks are kept together where they are placed.
                m_keepLevel = level;
                ++m_keepSerial;
            }
            emitBands(BandKind::GroupHeader, m_def.groups[level]);
        }
    }

    void closeGroups(int downTo)
    {
        for (int level = int(m_def.groups.size()) - 1; level >= downTo; --level) {
            emitBands(BandKind::GroupFooter, m_def.groups[level]);
            if (m_holding && m_holdLevel == level)
                releaseHeld();
            if (m_keepLevel == level)
                m_keepLevel = -1;
        }
    }

    // A kept-together group starts on the next page when it does not fit on the rest of
    // this one but fits on a page.
    void releaseHeld()
    {
        m_holding = false;
        QVector<LayoutChunk> chunks = std::move(m_held);
        m_held.clear();
        Mils total = 0;
        for (const LayoutChunk &c : chunks)
            total += c.height;
        if (m_hasBody && m_y + total > bodyBottom() && total <= m_bodyHeight)
            breakPage();
        for (LayoutChunk &c : chunks)
            placeNow(std::move(c));
    }

    void processRow(qint64 r)
    {
        if (r == 0) {
            m_row = 0;
            openGroups(0, 0);
        } else {
            int changed = -1;
            for (int level = 0; level < m_groupCols.size(); ++level) {
                const int c = m_groupCols[level];
                if (!sameGroupValue(cell(r - 1, c), cell(r, c))) {
                    changed = level;
                    break;
                }
            }
            if (changed >= 0) {
                m_row = r - 1;
                closeGroups(changed);
                m_row = r;
                openGroups(changed, r);
            }
        }
        m_row = r;
        ++m_recordNumber;
        accumulate();
        LayoutChunk feed;
        feed.feedsPage = !m_pageAccs.isEmpty();
        feed.pageFeed = pageFeed();
        bool fed = false;
        QVarLengthArray<const BandDef *, 4> printed;
        for (const BandDef *d : bandsOf(BandKind::Detail)) {
            ++m_evalSerial;
            if (suppressed(d->suppressIf))
                continue;
            QVector<LayoutChunk> chunks = chunksOf(*d);
            if (chunks.isEmpty())
                continue;
            printed.push_back(d);
            if (!fed) {
                chunks.first().feedsPage = feed.feedsPage;
                chunks.first().pageFeed = feed.pageFeed;
                fed = true;
            }
            chunks.first().breakBefore = d->newPageBefore;
            chunks.last().breakAfter = d->newPageAfter;
            place(std::move(chunks));
        }
        if (!fed && feed.feedsPage)
            place({feed});
        if (!printed.empty() && m_paged && !m_tableObjects.isEmpty()) {
            // The row's cells, each from its own section; empty where a section is left out.
            ++m_evalSerial;
            QVector<QVariant> row(m_tableObjects.size());
            for (int i = 0; i < m_tableObjects.size(); ++i) {
                const ObjectDef *o = m_tableObjects[i];
                if (printed.contains(m_objectBand.value(o)) && !suppressed(o->suppressIf))
                    row[i] = rawValue(*o);
            }
            m_doc->rows.push_back(std::move(row));
            m_doc->rowKinds.push_back(Document::RowKind::Detail);
        }
    }

    friend class report::LayoutJob;

    Report &m_report;
    const TemplateDef &m_def;
    bool m_paged;
    std::shared_ptr<Document> m_doc;
    std::unique_ptr<RowStream> m_stream;
    QHash<QString, QVariant> m_openOverrides;
    std::deque<QVector<QVariant>> m_buf;
    qint64 m_base = 0;
    bool m_eof = false;
    QHash<QString, int> m_columns;
    mutable QHash<QString, int> m_spellings;
    QVector<int> m_groupCols;
    QVector<qint64> m_groupStart;
    QVector<qint64> m_groupEnd;
    int m_retainLevel = -1;
    QVector<Acc> m_accs;
    QVector<Acc> m_pageAccs;
    QHash<const ObjectDef *, const BandDef *> m_objectBand;
    std::map<std::pair<int, QString>, QVector<const BandDef *>> m_bandCache;
    std::map<const BandDef *, BandPlan> m_plans;
    std::map<QString, std::pair<Fn, int>> m_reportNeeds;
    db::CursorSharing m_sharing = db::CursorSharing::Alone;
    QHash<QString, QVariant> m_reportSums;
    QHash<QString, QVariant> m_groupSums;
    QVector<const ObjectDef *> m_tableObjects;
    QVector<LayoutChunk> m_chunks;
    QVector<LayoutChunk> m_held;
    QVector<Page> m_runPages;
    QVector<int> m_treePending;
    std::map<QString, ParameterField> m_overrides;
    QHash<QString, QVariant> m_formulaCache;
    TextWrapper m_wrapper;
    QSet<QString> m_evaluating;
    qint64 m_evalSerial = 0;
    qint64 m_formulaRow = -1;
    qint64 m_row = -1;
    qint64 m_next = 0;
    int m_pageNumber = 0;
    int m_recordNumber = 0;
    int m_groupNumber = 0;
    int m_holdLevel = -1;
    int m_keepLevel = -1; // unpaged: the kept-together group being read
    int m_keepSerial = 0;
    Mils m_y = 0;
    qsizetype m_itemsPerPage = 64;
    Mils m_bodyHeight = 0;
    Mils m_footerHeight = 0;
    bool m_hasBody = false;
    bool m_holding = false;
    bool m_breakPending = false;
    bool m_runs = false;
    bool m_begun = false;
    bool m_done = false;
    bool m_cancel = false;
};

LayoutJob::LayoutJob(Report &report)
    : m_runner(std::make_unique<Runner>(report, true))
{
    m_runner->start();
}

LayoutJob::~LayoutJob() = default;

bool LayoutJob::step(int rows) { return m_runner->step(rows); }

bool LayoutJob::isDone() const { return m_runner->done(); }

void LayoutJob::cancel()
{
    m_runner->cancel();
    m_runner->step(0);
}

int LayoutJob::rowsDone() const { return m_runner->rowsDone(); }

int LayoutJob::rowCount() const { return m_runner->rowCount(); }

std::shared_ptr<Document> LayoutJob::document() const { return m_runner->document(); }

} // namespace report
