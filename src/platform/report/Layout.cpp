// The banded layout: rows, groups, sums, pages and subreports, one slice at a time.
#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"
#include "platform/report/Document.h"
#include "platform/report/Expression.h"
#include "platform/report/Format.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTime>

#include <QSet>

#include <algorithm>
#include <map>

namespace report {

// A band instance ready to place: its height and items relative to its top left.
struct LayoutChunk
{
    Mils height = 0;
    QVector<LaidItem> items;
    bool isDetail = false;
};

struct LayoutAccumulator
{
    const ObjectDef *object = nullptr;
    BandKind band = BandKind::Detail;
    int groupLevel = -1; // footer of this group, or the reset group of a running total
    db::Money sum;
    qint64 count = 0;
    bool integral = true;
    bool isCount = false;

    void reset() { sum = db::Money(); count = 0; integral = true; }
    QVariant value() const
    {
        if (isCount)
            return QVariant(count);
        if (integral)
            return QVariant(qint64(sum.units() / db::Money::Scale));
        return QVariant::fromValue(sum);
    }
};

static bool sameGroupValue(const QVariant &a, const QVariant &b)
{
    if (a.isNull() != b.isNull())
        return false;
    return displayText(a) == displayText(b);
}

class Runner : public ExprContext
{
public:
    Runner(Report &report, bool paged) : m_report(report), m_def(*report.m_def), m_paged(paged)
    {
        m_doc = std::make_shared<Document>();
        m_doc->page = m_def.page;
        m_doc->name = m_def.name;
        m_doc->title = report.title();
    }

    // Reads the data and checks every field the template names against it.
    void start(const QHash<QString, QVariant> &overrides = {})
    {
        m_rows = m_report.fetch(overrides);
        m_columns.clear();
        for (int i = 0; i < m_rows.columnCount(); ++i)
            m_columns.insert(m_rows.columns()[i].toLower(), i);
        checkFields();
        for (const QString &g : m_def.groups)
            m_groupCols.push_back(m_columns.value(g.toLower(), -1));
        setUpLayoutAccumulators();
        setUpTable();
        m_bodyTop = m_def.page.top;
        if (m_paged) {
            const BandDef *ph = m_def.band(BandKind::PageHeader);
            const BandDef *pf = m_def.band(BandKind::PageFooter);
            m_footerHeight = pf ? pf->height : 0;
            const Mils body = m_def.page.pageHeight() - m_def.page.top - m_def.page.bottom - m_footerHeight - (ph ? ph->height : 0);
            if (body <= 0)
                throw ReportError(QStringLiteral("The report %1: the page header and footer leave no room on the page.").arg(m_def.name));
            for (const BandDef &b : m_def.bands)
                if (b.kind != BandKind::PageHeader && b.kind != BandKind::PageFooter && b.height > body)
                    throw ReportError(QStringLiteral("The report %1: band %2 (line %3) is taller than the page leaves room for.")
                                          .arg(m_def.name, b.label()).arg(b.line));
        }
        // Formulas that set variables take effect before anything prints.
        m_row = m_rows.rowCount() > 0 ? 0 : -1;
        for (const FormulaField &f : m_report.m_formulas)
            formula(f.def().name);
        m_started = true;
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
            m_row = m_rows.rowCount() > 0 ? 0 : -1;
            // Page 1 opens with the report header, the page header under it.
            if (m_paged) {
                newPage(false);
                emitBand(BandKind::ReportHeader);
                placePageHeader();
            } else {
                emitBand(BandKind::ReportHeader);
            }
        }
        const int n = m_rows.rowCount();
        int done = 0;
        while (m_next < n && done < maxRows) {
            processRow(m_next);
            ++m_next;
            ++done;
        }
        if (m_next >= n) {
            m_row = n - 1;
            if (n > 0)
                closeGroups(0);
            emitBand(BandKind::ReportFooter);
            if (m_paged)
                finishPage();
            m_doc->complete = true;
            m_done = true;
        }
        return m_done;
    }

    // A subreport: every band instance as a chunk, no pages.
    QVector<LayoutChunk> runUnpaged(const QHash<QString, QVariant> &overrides)
    {
        start(overrides);
        while (!step(1 << 30)) {}
        return std::move(m_chunks);
    }

    void cancel() { m_cancel = true; }
    bool done() const { return m_done; }
    int rowsDone() const { return m_next; }
    int rowCount() const { return m_rows.rowCount(); }
    std::shared_ptr<Document> document() const { return m_doc; }

    // ExprContext
    QVariant field(const QString &column) const override
    {
        const int c = m_columns.value(column.trimmed().toLower(), -1);
        if (c < 0 || m_row < 0 || m_row >= m_rows.rowCount())
            return QVariant();
        return m_rows.at(m_row, c);
    }

    QVariant parameter(const QString &ref) const override
    {
        const ParameterField *p = paramOf(ref);
        return p ? p->value() : QVariant();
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
            throw ReportError(QStringLiteral("The report %1: formula %2 refers to itself.").arg(m_def.name, f->name()));
        auto expr = compiled(*f);
        m_evaluating.insert(key);
        QVariant v;
        try {
            v = expr->eval(*this);
        } catch (...) {
            m_evaluating.remove(key);
            throw;
        }
        m_evaluating.remove(key);
        m_formulaCache.insert(key, v);
        return v;
    }

    QVariant special(const QString &name) const override
    {
        const QString n = name.toUpper();
        if (n == QLatin1String("PAGENUMBER")) return m_pageNumber;
        if (n == QLatin1String("PAGECOUNT")) return QString(Document::pageCountMark());
        if (n == QLatin1String("HOSPITALNAME")) return m_report.hospitalNameText();
        if (n == QLatin1String("HOSPITALADDRESS")) return m_report.hospitalAddressText();
        if (n == QLatin1String("PRINTDATE")) return QDate::currentDate();
        if (n == QLatin1String("PRINTTIME")) return QLocale::c().toString(QTime::currentTime(), QStringLiteral("hh:mm AP"));
        if (n == QLatin1String("RECORDNUMBER")) return m_recordNumber;
        if (n == QLatin1String("GROUPNUMBER")) return m_groupNumber;
        if (n == QLatin1String("TITLE")) return m_report.title();
        if (n == QLatin1String("DATABASE")) return m_report.logonDatabase();
        return QVariant();
    }

private:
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

    std::shared_ptr<Expr> compiled(const FormulaField &f)
    {
        auto it = m_compiled.find(f.def().name);
        if (it != m_compiled.end() && it->second.first == f.text())
            return it->second.second;
        auto e = Expr::parse(f.text());
        m_compiled[f.def().name] = {f.text(), e};
        return e;
    }

    void requireColumn(const QString &column, int line, const QString &what)
    {
        if (!m_columns.contains(column.trimmed().toLower()))
            throw ReportError(QStringLiteral("The report %1: %2 %3 (line %4) is not in the report's data.")
                                  .arg(m_def.name, what, column.trimmed()).arg(line));
    }

    void checkRefs(const QVector<Reference> &refs, int line)
    {
        for (const Reference &r : refs)
            if (r.kind == Reference::Field)
                requireColumn(r.name, line, QStringLiteral("the field"));
    }

    void checkFields()
    {
        for (const QString &g : m_def.groups) {
            const BandDef *b = m_def.band(BandKind::GroupHeader, g);
            if (!b)
                b = m_def.band(BandKind::GroupFooter, g);
            requireColumn(g, b ? b->line : 0, QStringLiteral("the group field"));
        }
        for (const FormulaField &f : m_report.m_formulas) {
            QVector<Reference> refs;
            Expr::parse(f.text())->collect(refs);
            checkRefs(refs, f.def().line);
        }
        for (const BandDef &b : m_def.bands) {
            QVector<Reference> refs;
            if (b.suppressIf)
                b.suppressIf->collect(refs);
            checkRefs(refs, b.line);
            for (const ObjectDef &o : b.objects) {
                QVector<Reference> orefs;
                if (o.suppressIf)
                    o.suppressIf->collect(orefs);
                if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Barcode)
                    orefs += textRefs(o.source);
                if (o.kind == ObjectKind::Field || o.kind == ObjectKind::Sum
                    || (o.kind == ObjectKind::Count && !o.source.isEmpty()))
                    requireColumn(o.source, o.line, QStringLiteral("the field"));
                for (const auto &[param, column] : o.links)
                    requireColumn(column, o.line, QStringLiteral("the linked field"));
                checkRefs(orefs, o.line);
            }
        }
    }

    int groupLevel(const QString &g) const
    {
        for (int i = 0; i < m_def.groups.size(); ++i)
            if (m_def.groups[i].compare(g, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    void setUpLayoutAccumulators()
    {
        for (const BandDef &b : m_def.bands) {
            for (const ObjectDef &o : b.objects) {
                if (o.kind != ObjectKind::Sum && o.kind != ObjectKind::Count)
                    continue;
                LayoutAccumulator a;
                a.object = &o;
                a.band = b.kind;
                a.isCount = o.kind == ObjectKind::Count;
                if (b.kind == BandKind::GroupFooter)
                    a.groupLevel = groupLevel(b.group);
                else if (b.kind == BandKind::Detail && !o.resetGroup.isEmpty())
                    a.groupLevel = groupLevel(o.resetGroup);
                m_accs.push_back(a);
            }
        }
    }

    LayoutAccumulator *accumulatorOf(const ObjectDef *o)
    {
        for (LayoutAccumulator &a : m_accs)
            if (a.object == o)
                return &a;
        return nullptr;
    }

    void accumulate()
    {
        for (LayoutAccumulator &a : m_accs) {
            const ObjectDef &o = *a.object;
            if (a.isCount) {
                if (o.source.isEmpty() || !field(o.source).isNull())
                    ++a.count;
                continue;
            }
            const QVariant v = field(o.source);
            if (v.isNull() || !v.isValid())
                continue;
            db::Money m;
            if (v.typeId() == QMetaType::QString) {
                auto parsed = db::Money::fromDecimalText(v.toString().trimmed());
                if (!parsed)
                    parsed = db::Money::parse(v.toString());
                if (!parsed)
                    continue;
                m = *parsed;
            } else {
                m = db::Money::fromVariant(v);
            }
            if (m.units() % db::Money::Scale != 0)
                a.integral = false;
            a.sum += m;
        }
    }

    void setUpTable()
    {
        const BandDef *d = m_def.band(BandKind::Detail);
        if (!d || !m_paged)
            return;
        for (const ObjectDef &o : d->objects) {
            const bool valued = o.kind == ObjectKind::Field || o.kind == ObjectKind::Formula
                                || o.kind == ObjectKind::Parameter || o.kind == ObjectKind::Sum
                                || o.kind == ObjectKind::Count
                                || (o.kind == ObjectKind::Text && !textRefs(o.source).isEmpty());
            if (valued)
                m_tableObjects.push_back(&o);
        }
        std::stable_sort(m_tableObjects.begin(), m_tableObjects.end(),
                         [](const ObjectDef *a, const ObjectDef *b) { return a->x < b->x; });
        for (const ObjectDef *o : m_tableObjects) {
            m_doc->captions << (o->caption.isEmpty() ? o->source : o->caption);
            m_doc->formats << o->format;
        }
    }

    QVariant rawValue(const ObjectDef &o)
    {
        switch (o.kind) {
        case ObjectKind::Field: return field(o.source);
        case ObjectKind::Formula: return formula(formulaName(o.source));
        case ObjectKind::Parameter: return parameter(o.source);
        case ObjectKind::Sum:
        case ObjectKind::Count: {
            LayoutAccumulator *a = accumulatorOf(&o);
            return a ? a->value() : QVariant();
        }
        default: return substitute(o.source);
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
            switch (r.kind) {
            case Reference::Field: out += displayText(field(r.name)); break;
            case Reference::Parameter: out += paramText(r.name, QStringLiteral(", "), QString()); break;
            case Reference::Formula: out += displayText(formula(r.name)); break;
            case Reference::Special: out += displayText(special(r.name)); break;
            }
            i = b + 1;
        }
        return out;
    }

    QString paramText(const QString &ref, const QString &join, const QString &format) const
    {
        const ParameterField *p = paramOf(ref);
        if (!p)
            return QString();
        QStringList parts;
        if (p->hasCurrentValue()) {
            for (const QVariant &v : p->currentValues())
                parts << formatValue(v, format);
        } else {
            parts << formatValue(p->value(), format);
        }
        return parts.join(join);
    }

    bool suppressed(const std::shared_ptr<Expr> &cond)
    {
        return cond && truthOf(cond->eval(*this));
    }

    // Builds the items of one object; false when it prints nothing.
    bool render(const ObjectDef &o, const QString &bandLabel, Mils dx, Mils dy, LaidItem &it)
    {
        if (suppressed(o.suppressIf))
            return false;
        it = LaidItem();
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
        switch (o.kind) {
        case ObjectKind::Text: it.object = QStringLiteral("text"); it.text = substitute(o.source); break;
        case ObjectKind::Field: it.object = QStringLiteral("field"); it.text = formatValue(field(o.source), o.format); break;
        case ObjectKind::Formula: it.object = QStringLiteral("formula"); it.text = formatValue(formula(formulaName(o.source)), o.format); break;
        case ObjectKind::Parameter: it.object = QStringLiteral("parameter"); it.text = paramText(o.source, o.join, o.format); break;
        case ObjectKind::Sum:
        case ObjectKind::Count: {
            it.object = o.kind == ObjectKind::Sum ? QStringLiteral("sum") : QStringLiteral("count");
            LayoutAccumulator *a = accumulatorOf(&o);
            it.text = a ? formatValue(a->value(), o.format) : QString();
            break;
        }
        case ObjectKind::Line: it.object = QStringLiteral("line"); it.kind = LaidItem::Line; return true;
        case ObjectKind::Box: it.object = QStringLiteral("box"); it.kind = LaidItem::Box; return true;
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
            return true;
        case ObjectKind::Subreport:
            return false;
        }
        if (o.suppressIfEmpty && it.text.trimmed().isEmpty())
            return false;
        return true;
    }

    // One band instance as chunks: a band with a subreport becomes the part above it, the
    // subreport's rows, and the part below it.
    QVector<LayoutChunk> chunksOf(const BandDef &b)
    {
        ++m_evalSerial;
        QVector<LayoutChunk> out;
        const ObjectDef *sub = nullptr;
        for (const ObjectDef &o : b.objects)
            if (o.kind == ObjectKind::Subreport)
                sub = &o;
        const QString label = m_paged ? b.label() : b.label() + QLatin1Char('/') + m_def.name;
        if (!sub) {
            LayoutChunk c;
            c.height = b.height;
            c.isDetail = b.kind == BandKind::Detail;
            for (const ObjectDef &o : b.objects) {
                LaidItem it;
                if (render(o, label, 0, 0, it))
                    c.items.push_back(it);
            }
            out.push_back(c);
            return out;
        }
        const Mils subBottom = sub->y + sub->h;
        LayoutChunk head;
        head.height = sub->y;
        LayoutChunk tail;
        tail.height = std::max<Mils>(0, b.height - subBottom);
        for (const ObjectDef &o : b.objects) {
            if (&o == sub)
                continue;
            LaidItem it;
            if (o.y >= subBottom) {
                if (render(o, label, 0, -subBottom, it))
                    tail.items.push_back(it);
            } else if (render(o, label, 0, 0, it)) {
                head.items.push_back(it);
            }
        }
        out.push_back(head);
        Report &subReport = m_report.openSubreport(sub->source);
        QHash<QString, QVariant> overrides;
        for (const auto &[param, column] : sub->links) {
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
        Mils used = 0;
        for (LayoutChunk &c : rows) {
            for (LaidItem &it : c.items)
                it.x += sub->x;
            used += c.height;
            out.push_back(std::move(c));
        }
        // The subreport's frame keeps at least its drawn height.
        if (used < sub->h) {
            LayoutChunk pad;
            pad.height = sub->h - used;
            out.push_back(pad);
        }
        out.push_back(tail);
        return out;
    }

    void emitBand(BandKind kind, const QString &group = {})
    {
        const BandDef *b = m_def.band(kind, group);
        if (!b)
            return;
        ++m_evalSerial;
        if (suppressed(b->suppressIf))
            return;
        if (m_paged && b->newPageBefore && m_hasBody)
            breakPage();
        place(chunksOf(*b));
    }

    void place(const QVector<LayoutChunk> &chunks)
    {
        for (const LayoutChunk &c : chunks) {
            if (!m_paged) {
                m_chunks.push_back(c);
                continue;
            }
            if (c.height == 0 && c.items.isEmpty())
                continue;
            ensureRoom(c.height);
            Page &page = m_doc->pages.last();
            for (LaidItem it : c.items) {
                it.x += m_def.page.left;
                it.y += m_y;
                page.items.push_back(std::move(it));
            }
            m_y += c.height;
            m_hasBody = true;
        }
    }

    Mils bodyBottom() const { return m_def.page.pageHeight() - m_def.page.bottom - m_footerHeight; }

    void ensureRoom(Mils h)
    {
        if (m_y + h > bodyBottom() && m_hasBody)
            breakPage();
    }

    void breakPage()
    {
        finishPage();
        newPage();
    }

    void newPage(bool withHeader = true)
    {
        m_doc->pages.push_back(Page());
        m_pageNumber = int(m_doc->pages.size());
        m_y = m_def.page.top;
        m_hasBody = false;
        for (LayoutAccumulator &a : m_accs)
            if (a.band == BandKind::PageFooter)
                a.reset();
        if (withHeader)
            placePageHeader();
    }

    void placePageHeader()
    {
        if (const BandDef *ph = m_def.band(BandKind::PageHeader)) {
            ++m_evalSerial;
            if (!suppressed(ph->suppressIf)) {
                for (const LayoutChunk &c : chunksOf(*ph)) {
                    for (LaidItem it : c.items) {
                        it.x += m_def.page.left;
                        it.y += m_y;
                        m_doc->pages.last().items.push_back(std::move(it));
                    }
                }
            }
            m_y += ph->height;
        }
    }

    void finishPage()
    {
        if (const BandDef *pf = m_def.band(BandKind::PageFooter)) {
            ++m_evalSerial;
            if (!suppressed(pf->suppressIf)) {
                const Mils top = bodyBottom();
                for (const LayoutChunk &c : chunksOf(*pf)) {
                    for (LaidItem it : c.items) {
                        it.x += m_def.page.left;
                        it.y += top;
                        m_doc->pages.last().items.push_back(std::move(it));
                    }
                }
            }
        }
    }

    void openGroups(int from)
    {
        for (int level = from; level < m_def.groups.size(); ++level) {
            for (LayoutAccumulator &a : m_accs)
                if (a.groupLevel >= level)
                    a.reset();
            ++m_groupNumber;
            emitBand(BandKind::GroupHeader, m_def.groups[level]);
        }
    }

    void closeGroups(int downTo)
    {
        for (int level = int(m_def.groups.size()) - 1; level >= downTo; --level)
            emitBand(BandKind::GroupFooter, m_def.groups[level]);
    }

    void processRow(int r)
    {
        if (r == 0) {
            m_row = 0;
            openGroups(0);
        } else {
            int changed = -1;
            for (int level = 0; level < m_groupCols.size(); ++level) {
                const int c = m_groupCols[level];
                if (!sameGroupValue(m_rows.at(r - 1, c), m_rows.at(r, c))) {
                    changed = level;
                    break;
                }
            }
            if (changed >= 0) {
                m_row = r - 1;
                closeGroups(changed);
                m_row = r;
                openGroups(changed);
            }
        }
        m_row = r;
        ++m_recordNumber;
        const BandDef *d = m_def.band(BandKind::Detail);
        if (!d) {
            accumulate();
            return;
        }
        ++m_evalSerial;
        if (suppressed(d->suppressIf)) {
            accumulate();
            return;
        }
        if (m_paged)
            ensureRoom(d->height);
        accumulate();
        if (m_paged && !m_tableObjects.isEmpty()) {
            QVector<QVariant> row;
            row.reserve(m_tableObjects.size());
            for (const ObjectDef *o : m_tableObjects)
                row.push_back(suppressed(o->suppressIf) ? QVariant() : rawValue(*o));
            m_doc->rows.push_back(std::move(row));
        }
        place(chunksOf(*d));
    }

    friend class report::LayoutJob;

    Report &m_report;
    const TemplateDef &m_def;
    bool m_paged;
    std::shared_ptr<Document> m_doc;
    db::ResultSet m_rows;
    QHash<QString, int> m_columns;
    QVector<int> m_groupCols;
    QVector<LayoutAccumulator> m_accs;
    QVector<const ObjectDef *> m_tableObjects;
    QVector<LayoutChunk> m_chunks;
    std::map<QString, ParameterField> m_overrides;
    QHash<QString, QVariant> m_formulaCache;
    std::map<QString, std::pair<QString, std::shared_ptr<Expr>>> m_compiled;
    QSet<QString> m_evaluating;
    qint64 m_evalSerial = 0;
    qint64 m_formulaRow = -1;
    int m_row = -1;
    int m_next = 0;
    int m_pageNumber = 0;
    int m_recordNumber = 0;
    int m_groupNumber = 0;
    Mils m_y = 0;
    Mils m_bodyTop = 0;
    Mils m_footerHeight = 0;
    bool m_hasBody = false;
    bool m_started = false;
    bool m_begun = false;
    bool m_done = false;
    bool m_cancel = false;
};

LayoutJob::LayoutJob(Report &report) : m_runner(std::make_unique<Runner>(report, true))
{
    m_runner->start();
}

LayoutJob::~LayoutJob() = default;

bool LayoutJob::step(int rows)
{
    return m_runner->step(rows);
}

bool LayoutJob::isDone() const
{
    return m_runner->done();
}

void LayoutJob::cancel()
{
    m_runner->cancel();
    m_runner->step(0);
}

int LayoutJob::rowsDone() const
{
    return m_runner->rowsDone();
}

int LayoutJob::rowCount() const
{
    return m_runner->rowCount();
}

std::shared_ptr<Document> LayoutJob::document() const
{
    return m_runner->document();
}

} // namespace report
