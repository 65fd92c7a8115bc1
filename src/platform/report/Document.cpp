/*
 * Holds a report's pages and value rows in lists that keep only a few chunks in memory, and
 * renders a report as plain text. SpillList gathers new entries in an open chunk, moves full
 * chunks into a small cache ordered by last use, and sends those that fall out of it through
 * writeEntries() to a SpillFile. Reading an index brings its chunk back through readEntries() and
 * puts it at the front of the cache. The write and read functions are pairs that must name the
 * same fields in the same order, since the bytes carry no field names. Repeated texts are stored
 * as ids that mean something only together with the SpillFile that gave them.
 */
#include "platform/report/Document.h"

#include "platform/db/Money.h"
#include "platform/report/ReportError.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <algorithm>
#include <cstring>
#include <utility>

namespace report {

// ---- the spill file ------------------------------------------------------------------------

namespace detail {

// Where a store's chunks go once they leave memory, and the texts its pages repeat on every
// item (band, object, font, format), each kept once. Chunks gather in memory and go to the
// file a megabyte at a time; when no file can be written they stay in memory, compact.
class SpillFile
{
public:
    // Only the name pattern is set here; the file itself is created by the first flush(), so a
    // store that stays under FlushSize never touches the disk.
    SpillFile()
        : m_file(QDir(QDir::tempPath()).filePath(QStringLiteral("benevant-report-XXXXXX.pages")))
    {}

    // Appends; returns where the bytes are.
    qint64 append(const QByteArray &bytes)
    {
        // Offsets count through the file and the pending bytes as one stream, so an offset handed
        // out now stays right after its bytes have moved from m_pending to the file.
        const qint64 offset = m_end;
        m_pending += bytes;
        m_end += bytes.size();
        if (m_pending.size() >= FlushSize)
            flush();
        return offset;
    }

    QByteArray read(qint64 offset, int length)
    {
        // flush() moves all pending bytes at once, so an appended block lies wholly on one side of
        // m_flushed. With m_flushed at 1100000, offset 1100500 is found 500 bytes into m_pending.
        if (offset >= m_flushed)
            return m_pending.mid(offset - m_flushed, length);
        QByteArray bytes;
        if (m_file.seek(offset))
            bytes = m_file.read(length);
        // A failed seek leaves bytes empty and a failed read leaves it short, so this one test
        // catches both.
        if (bytes.size() != length)
            throw ReportError(QStringLiteral("The report's pages could not be read back from %1.")
                                  .arg(QDir::toNativeSeparators(m_file.fileName())));
        return bytes;
    }

    quint32 intern(const QString &text)
    {
        // The same shared text again (the usual case) is found by its address; the texts
        // kept here hold it, so the address cannot come to mean another text.
        const auto same = m_byAddress.constFind(text.constData());
        // The size is compared too, because strings of different lengths can begin at the same
        // address.
        if (same != m_byAddress.cend() && m_texts[*same].size() == text.size())
            return *same;
        auto it = m_ids.constFind(text);
        if (it == m_ids.cend()) {
            it = m_ids.insert(text, quint32(m_texts.size()));
            m_texts.push_back(text);
            // The address is taken from the copy in m_texts, which shares its characters with the
            // caller's string. When m_texts grows it moves the QString objects but not their
            // characters, so the addresses stay good.
            m_byAddress.insert(m_texts.back().constData(), *it);
        }
        return *it;
    }

    QString text(quint32 id) const
    {
        return id < quint32(m_texts.size()) ? m_texts[id] : QString();
    }

private:
    static constexpr qsizetype FlushSize = 1 << 20;

    void flush()
    {
        // Opening is tried once; after a failure each later flush() returns at once.
        if (!m_tried) {
            m_tried = true;
            m_ok = m_file.open();
        }
        // On failure m_flushed and m_pending are left as they were. Even if some bytes reached the
        // file, read() still finds everything from m_flushed onwards in memory, at the offsets
        // already given out.
        if (!m_ok || !m_file.seek(m_flushed) || m_file.write(m_pending) != m_pending.size()) {
            m_ok = false; // kept in memory from here on
            return;
        }
        m_flushed = m_end;
        m_pending.clear();
    }

    QTemporaryFile m_file;
    bool m_tried = false;
    bool m_ok = false;
    qint64 m_flushed = 0; // bytes in the file; the rest is in m_pending
    qint64 m_end = 0;
    QByteArray m_pending;
    QHash<QString, quint32> m_ids;
    QHash<const QChar *, quint32> m_byAddress;
    QVector<QString> m_texts;
};

} // namespace detail

namespace {

// Chunks are written and read by this process only, so values go in its own byte order.
// The bytes go into room taken ahead (a page is some thousand small values); the array has
// its right size once the writer is gone.
class Writer
{
public:
    // Writing starts after what the array already holds. Until the destructor runs, the array's
    // size includes the spare room, so the caller must not use it before then.
    explicit Writer(QByteArray &out)
        : m_out(out)
        , m_used(out.size())
    {}
    ~Writer() { m_out.truncate(m_used); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    template <typename T> void raw(T v) { put(&v, sizeof v); }
    void u8(quint8 v) { put(&v, 1); }
    void text(const QString &s)
    {
        // Null text gets a length no real text has, so null and empty text come back as two
        // different things.
        if (s.isNull()) {
            raw(quint32(NullText));
            return;
        }
        raw(quint32(s.size()));
        put(s.constData(), s.size() * qsizetype(sizeof(QChar)));
    }
    void blob(const QByteArray &b)
    {
        raw(quint32(b.size()));
        put(b.constData(), b.size());
    }
    template <typename T> void streamed(const T &v)
    {
        // Goes through an array of its own so that its length stands before it, which lets the
        // reader check that all of it is there before decoding. Writer and Reader must set the
        // same stream version.
        QByteArray b;
        QDataStream out(&b, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << v;
        blob(b);
    }

    static constexpr quint32 NullText = 0xffffffffu;

private:
    void put(const void *bytes, qsizetype n)
    {
        // Doubling keeps the number of reallocations low, and the added 4096 gives a small array a
        // start: the first 4 bytes put into an empty one make room for 4100.
        if (m_used + n > m_out.size())
            m_out.resize(std::max<qsizetype>(2 * m_out.size(), m_used + n + 4096));
        std::memcpy(m_out.data() + m_used, bytes, size_t(n));
        m_used += n;
    }

    QByteArray &m_out;
    qsizetype m_used;
};

// Walks the bytes by pointer and does not hold the array, so the array must outlive the reader
// unchanged. A read past the end gives a zero or empty value instead of failing; the caller asks
// whole() once at the end.
class Reader
{
public:
    explicit Reader(const QByteArray &in)
        : m_p(in.constData())
        , m_end(in.constData() + in.size())
    {}

    template <typename T> T raw()
    {
        T v{};
        if (take(sizeof v)) {
            std::memcpy(&v, m_p, sizeof v);
            m_p += sizeof v;
        }
        return v;
    }
    quint8 u8() { return raw<quint8>(); }
    QString text()
    {
        const quint32 n = raw<quint32>();
        // The null mark is tested before take(), which would otherwise see a huge length and
        // report the data as cut short.
        if (n == Writer::NullText || !take(qsizetype(n) * qsizetype(sizeof(QChar))))
            return QString();
        QString s(reinterpret_cast<const QChar *>(m_p), qsizetype(n));
        m_p += qsizetype(n) * qsizetype(sizeof(QChar));
        return s;
    }
    QByteArray blob()
    {
        const quint32 n = raw<quint32>();
        if (!take(n))
            return QByteArray();
        QByteArray b(m_p, qsizetype(n));
        m_p += n;
        return b;
    }
    template <typename T> T streamed()
    {
        const QByteArray b = blob();
        QDataStream in(b);
        in.setVersion(QDataStream::Qt_6_0);
        T v;
        in >> v;
        return v;
    }
    // Nothing was cut short.
    bool whole() const { return !m_short; }

private:
    // Checks the room but does not advance; the caller moves m_p after copying. When the room is
    // short, m_p goes to the end, so later reads of one byte or more fail too instead of picking
    // up bytes from the middle of a value.
    bool take(qsizetype n)
    {
        if (m_end - m_p >= n)
            return true;
        m_short = true;
        m_p = m_end;
        return false;
    }

    const char *m_p;
    const char *m_end;
    bool m_short = false;
};

// The values the layout leaves, each by its own few bytes; others as Qt streams them.
enum ValueTag : quint8 {
    NoValue,
    NullValue,
    MoneyValue,
    TextValue,
    IntValue,
    LongValue,
    DoubleValue,
    DateValue,
    DateTimeValue,
    BoolValue,
    StreamedValue
};

// Writes a tag byte and then the value; readValue() must have a case for each tag that reads the
// same widths in the same order.
void writeValue(Writer &out, const QVariant &v)
{
    // Tested before isNull(), which is true for an invalid value as well, so that no value and a
    // null of a known type stay apart.
    if (!v.isValid()) {
        out.u8(NoValue);
        return;
    }
    if (v.isNull()) {
        out.u8(NullValue);
        // The type id is kept so that the null comes back with its type. Ids of registered types
        // are given out at run time, which is enough for bytes read in the same process.
        out.raw(qint32(v.metaType().id()));
        return;
    }
    // Money's type id is not a compile-time constant and cannot be a case label, so it is compared
    // ahead of the switch. Its integer units are stored, which avoids any rounding.
    if (v.metaType() == QMetaType::fromType<db::Money>()) {
        out.u8(MoneyValue);
        out.raw(qint64(v.value<db::Money>().units()));
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::QString:
        out.u8(TextValue);
        out.text(v.toString());
        return;
    case QMetaType::Int:
        out.u8(IntValue);
        out.raw(qint32(v.toInt()));
        return;
    case QMetaType::LongLong:
        out.u8(LongValue);
        out.raw(qint64(v.toLongLong()));
        return;
    case QMetaType::Double:
        out.u8(DoubleValue);
        out.raw(v.toDouble());
        return;
    case QMetaType::Bool:
        out.u8(BoolValue);
        out.u8(v.toBool() ? 1 : 0);
        return;
    case QMetaType::QDate:
        out.u8(DateValue);
        out.raw(qint64(v.toDate().toJulianDay()));
        return;
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Date-times that are invalid, or tied to an offset or a time zone, need more than the one
        // flag byte and fall through to the streamed form.
        if (dt.isValid() && (dt.timeSpec() == Qt::LocalTime || dt.timeSpec() == Qt::UTC)) {
            out.u8(DateTimeValue);
            out.raw(qint64(dt.date().toJulianDay()));
            out.raw(qint32(dt.time().msecsSinceStartOfDay()));
            out.u8(dt.timeSpec() == Qt::UTC ? 1 : 0);
            return;
        }
        break;
    }
    default:
        break;
    }
    out.u8(StreamedValue);
    out.streamed(v);
}

QVariant readValue(Reader &in)
{
    switch (in.u8()) {
    case NullValue:
        return QVariant(QMetaType(in.raw<qint32>()));
    case MoneyValue:
        return QVariant::fromValue(db::Money::fromUnits(in.raw<qint64>()));
    case TextValue:
        return in.text();
    case IntValue:
        return in.raw<qint32>();
    case LongValue:
        return qlonglong(in.raw<qint64>());
    case DoubleValue:
        return in.raw<double>();
    case BoolValue:
        return in.u8() != 0;
    case DateValue:
        return QDate::fromJulianDay(in.raw<qint64>());
    case DateTimeValue: {
        // Date and time are read into locals first because C++ does not fix the order in which
        // arguments are evaluated; inside the constructor call only one read is left.
        const QDate d = QDate::fromJulianDay(in.raw<qint64>());
        const QTime t = QTime::fromMSecsSinceStartOfDay(in.raw<qint32>());
        return QDateTime(d, t, in.u8() ? Qt::UTC : Qt::LocalTime);
    }
    case StreamedValue:
        return in.streamed<QVariant>();
    // NoValue ends up here, and so does a tag read past the end, which comes back as 0.
    default:
        return QVariant();
    }
}

// A colour as it was made (its spec and 16-bit parts): plain RGB in eight bytes.
void writeColor(Writer &out, const QColor &c)
{
    // Other specs are streamed whole, as turning them into RGB would lose the form in which they
    // were made.
    if (c.spec() == QColor::Rgb) {
        out.u8(0);
        out.raw(quint64(c.rgba64()));
    } else {
        out.u8(1);
        out.streamed(c);
    }
}

QColor readColor(Reader &in)
{
    if (in.u8() == 0)
        return QColor::fromRgba64(QRgba64::fromRgba64(in.raw<quint64>()));
    return in.streamed<QColor>();
}

// What an item has besides its kind, place, band and font: most items have few of these.
namespace part {
// A Has bit says that the field's bytes follow. IsReadable, Bold, Italic and Underline are
// themselves the value and have no bytes after them.
enum : quint32 {
    HasText = 1 << 0,
    HasLineWidth = 1 << 1,
    HasFill = 1 << 2,
    HasSymbology = 1 << 3,
    IsReadable = 1 << 4,
    HasColor = 1 << 5,
    HasBackground = 1 << 6,
    HasBorder = 1 << 7,
    HasBorderWidth = 1 << 8,
    HasRotation = 1 << 9,
    HasValue = 1 << 10,
    HasFormat = 1 << 11,
    Bold = 1 << 12,
    Italic = 1 << 13,
    Underline = 1 << 14,
};
} // namespace part
using namespace part;

quint32 when(bool on, quint32 bit) { return on ? bit : 0; }

// The writer leaves out a line or border width equal to this item's, and the reader leaves the
// field of its new item alone, so both sides must start from the same defaults.
const LaidItem &defaultItem()
{
    static const LaidItem item;
    return item;
}

void writeEntries(Writer &out, detail::SpillFile &file, const QVector<Page> &pages)
{
    const LaidItem &d = defaultItem();
    out.raw(quint32(pages.size()));
    for (const Page &page : pages) {
        out.raw(quint32(page.items.size()));
        for (const LaidItem &it : page.items) {
            quint32 has = 0;
            has |= when(!it.text.isEmpty(), HasText);
            has |= when(it.lineWidth != d.lineWidth, HasLineWidth);
            has |= when(it.fill.isValid(), HasFill);
            has |= when(!it.symbology.isEmpty(), HasSymbology);
            has |= when(it.readable, IsReadable);
            has |= when(it.color.isValid(), HasColor);
            has |= when(it.background.isValid(), HasBackground);
            has |= when(it.border != 0, HasBorder);
            has |= when(it.borderWidth != d.borderWidth, HasBorderWidth);
            has |= when(it.rotation != 0, HasRotation);
            has |= when(it.value.isValid(), HasValue);
            has |= when(!it.format.isEmpty(), HasFormat);
            has |= when(it.font.bold, Bold);
            has |= when(it.font.italic, Italic);
            has |= when(it.font.underline, Underline);
            out.raw(has);
            out.u8(quint8(it.kind));
            // Interned, so a band name repeated on a thousand items costs four bytes on each. The
            // item's own text is written out in full below.
            out.raw(file.intern(it.band));
            out.raw(file.intern(it.object));
            out.raw(qint32(it.x));
            out.raw(qint32(it.y));
            out.raw(qint32(it.w));
            out.raw(qint32(it.h));
            out.raw(file.intern(it.font.family));
            out.raw(it.font.size);
            out.u8(quint8(it.align));
            out.u8(quint8(it.valign));
            if (has & HasText)
                out.text(it.text);
            if (has & HasLineWidth)
                out.raw(it.lineWidth);
            if (has & HasFill)
                writeColor(out, it.fill);
            if (has & HasSymbology)
                out.raw(file.intern(it.symbology));
            if (has & HasColor)
                writeColor(out, it.color);
            if (has & HasBackground)
                writeColor(out, it.background);
            if (has & HasBorder)
                out.raw(qint32(it.border));
            if (has & HasBorderWidth)
                out.raw(it.borderWidth);
            if (has & HasRotation)
                out.raw(qint32(it.rotation));
            if (has & HasValue)
                writeValue(out, it.value);
            if (has & HasFormat)
                out.raw(file.intern(it.format));
        }
    }
}

void readEntries(Reader &in, const detail::SpillFile &file, QVector<Page> &pages)
{
    // The vector must arrive empty, as chunk() passes it: fields whose bit is not set are mostly
    // left untouched and rely on resize() having made new items.
    pages.resize(int(in.raw<quint32>()));
    for (Page &page : pages) {
        page.items.resize(int(in.raw<quint32>()));
        for (LaidItem &it : page.items) {
            const quint32 has = in.raw<quint32>();
            it.kind = LaidItem::Kind(in.u8());
            it.band = file.text(in.raw<quint32>());
            it.object = file.text(in.raw<quint32>());
            it.x = in.raw<qint32>();
            it.y = in.raw<qint32>();
            it.w = in.raw<qint32>();
            it.h = in.raw<qint32>();
            it.font.family = file.text(in.raw<quint32>());
            it.font.size = in.raw<double>();
            it.align = Align(in.u8());
            it.valign = VAlign(in.u8());
            it.font.bold = has & Bold;
            it.font.italic = has & Italic;
            it.font.underline = has & Underline;
            it.readable = has & IsReadable;
            if (has & HasText)
                it.text = in.text();
            if (has & HasLineWidth)
                it.lineWidth = in.raw<double>();
            if (has & HasFill)
                it.fill = readColor(in);
            // Set in both cases, because the missing bit means an empty symbology and not the
            // default of LaidItem.
            it.symbology = has & HasSymbology ? file.text(in.raw<quint32>()) : QString();
            if (has & HasColor)
                it.color = readColor(in);
            if (has & HasBackground)
                it.background = readColor(in);
            if (has & HasBorder)
                it.border = in.raw<qint32>();
            if (has & HasBorderWidth)
                it.borderWidth = in.raw<double>();
            if (has & HasRotation)
                it.rotation = in.raw<qint32>();
            if (has & HasValue)
                it.value = readValue(in);
            if (has & HasFormat)
                it.format = file.text(in.raw<quint32>());
        }
    }
}

// Each row carries its own length, so rows may differ in width. The file is not needed for values;
// the parameter gives both overloads one shape, and SpillList picks between them by entry type.
void writeEntries(Writer &out, detail::SpillFile &, const QVector<QVector<QVariant>> &rows)
{
    out.raw(quint32(rows.size()));
    for (const QVector<QVariant> &row : rows) {
        out.raw(quint32(row.size()));
        for (const QVariant &v : row)
            writeValue(out, v);
    }
}

void readEntries(Reader &in, const detail::SpillFile &, QVector<QVector<QVariant>> &rows)
{
    rows.resize(int(in.raw<quint32>()));
    for (QVector<QVariant> &row : rows) {
        row.resize(int(in.raw<quint32>()));
        for (QVariant &v : row)
            v = readValue(in);
    }
}

} // namespace

// ---- SpillList -----------------------------------------------------------------------------

template <typename T, int Chunk, int Resident> SpillList<T, Chunk, Resident>::SpillList() = default;

template <typename T, int Chunk, int Resident>
SpillList<T, Chunk, Resident>::~SpillList() = default;

// The copies share one spill file. That works because the file is only appended to: when one copy
// changes a chunk it is written at a new offset, and the other's offsets still hold. Cached chunks
// are copied in full, since the non-const operator[] changes them in place.
template <typename T, int Chunk, int Resident>
SpillList<T, Chunk, Resident>::SpillList(const SpillList &other)
    : m_file(other.m_file)
    , m_written(other.m_written)
    , m_open(other.m_open)
    , m_count(other.m_count)
{
    for (const Cached &c : other.m_cache)
        m_cache.push_back({c.chunk, std::make_unique<QVector<T>>(*c.entries)});
}

template <typename T, int Chunk, int Resident>
SpillList<T, Chunk, Resident> &SpillList<T, Chunk, Resident>::operator=(const SpillList &other)
{
    if (this != &other) {
        // The copy is finished before anything here is replaced, so if copying throws this list
        // stays as it was.
        SpillList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

template <typename T, int Chunk, int Resident>
SpillList<T, Chunk, Resident>::SpillList(SpillList &&other) noexcept
    : m_file(std::move(other.m_file))
    , m_written(std::move(other.m_written))
    , m_cache(std::move(other.m_cache))
    , m_open(std::move(other.m_open))
    , m_count(std::exchange(other.m_count, 0))
{}

template <typename T, int Chunk, int Resident>
SpillList<T, Chunk, Resident> &SpillList<T, Chunk, Resident>::operator=(SpillList &&other) noexcept
{
    m_file = std::move(other.m_file);
    m_written = std::move(other.m_written);
    m_cache = std::move(other.m_cache);
    m_open = std::move(other.m_open);
    m_count = std::exchange(other.m_count, 0);
    return *this;
}

template <typename T, int Chunk, int Resident>
SpillList<T, Chunk, Resident>::SpillList(std::initializer_list<T> values)
{
    for (const T &v : values)
        push_back(v);
}

template <typename T, int Chunk, int Resident>
SpillList<T, Chunk, Resident> &
SpillList<T, Chunk, Resident>::operator=(std::initializer_list<T> values)
{
    *this = SpillList(values);
    return *this;
}

// The reference holds only while the entry's chunk stays in memory; reading enough other chunks
// pushes it out. With chunks of 256 and two of them full, index 300 is entry 44 of chunk 1, and
// index 700 is entry 188 of the open chunk.
template <typename T, int Chunk, int Resident>
const T &SpillList<T, Chunk, Resident>::operator[](int i) const
{
    Q_ASSERT(i >= 0 && i < m_count);
    const int full = int(m_written.size());
    const int c = i / Chunk;
    if (c >= full)
        return m_open[i - full * Chunk];
    return chunk(c)[i % Chunk];
}

template <typename T, int Chunk, int Resident> T &SpillList<T, Chunk, Resident>::operator[](int i)
{
    Q_ASSERT(i >= 0 && i < m_count);
    const int full = int(m_written.size());
    const int c = i / Chunk;
    if (c >= full)
        return m_open[i - full * Chunk];
    // chunk() comes before the mark is cleared, because it may need the old offset to read the
    // entries back. Taking a reference this way counts as a change even if the caller only reads,
    // and costs a new write later. A change through the reference must be made before the chunk
    // can leave memory.
    auto &entries = const_cast<QVector<T> &>(chunk(c));
    m_written[c] = Written(); // changed: written again when it leaves memory
    return entries[i % Chunk];
}

template <typename T, int Chunk, int Resident>
void SpillList<T, Chunk, Resident>::push_back(T value)
{
    // A full chunk stays open until the next entry arrives, so the newest entries are reached
    // without the cache.
    if (m_open.size() == Chunk) {
        // The slot must exist before keep() runs, as it looks chunks up in m_written by number. A
        // new slot has no offset yet, which marks the chunk as not written.
        m_written.push_back(Written());
        keep(int(m_written.size()) - 1, std::make_unique<QVector<T>>(std::move(m_open)));
        m_open = QVector<T>();
        m_open.reserve(Chunk);
    }
    m_open.push_back(std::move(value));
    ++m_count;
}

template <typename T, int Chunk, int Resident> void SpillList<T, Chunk, Resident>::clear()
{
    *this = SpillList();
}

// Counts entries and not chunks. For pages that is at most 17: sixteen cached and the open one.
template <typename T, int Chunk, int Resident>
int SpillList<T, Chunk, Resident>::residentCount() const
{
    int n = int(m_open.size());
    for (const Cached &c : m_cache)
        n += int(c.entries->size());
    return n;
}

// Although const, this reorders and fills the cache, so one list must not be read from two threads
// at once.
template <typename T, int Chunk, int Resident>
const QVector<T> &SpillList<T, Chunk, Resident>::chunk(int c) const
{
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->chunk == c) {
            // splice() relinks the node without copying it, so references to its entries stay
            // good.
            m_cache.splice(m_cache.begin(), m_cache, it);
            return *m_cache.front().entries;
        }
    }
    const Written &w = m_written[c];
    Q_ASSERT(m_file && w.offset >= 0); // a chunk leaves memory only once written
    const QByteArray bytes = m_file->read(w.offset, w.length);
    Reader in(bytes);
    auto entries = std::make_unique<QVector<T>>();
    readEntries(in, *m_file, *entries);
    // Checked before keep(), so a chunk that was cut short never enters the cache.
    if (!in.whole())
        throw ReportError(QStringLiteral("The report's pages could not be read back."));
    keep(c, std::move(entries));
    return *m_cache.front().entries;
}

template <typename T, int Chunk, int Resident>
void SpillList<T, Chunk, Resident>::keep(int c, std::unique_ptr<QVector<T>> entries) const
{
    m_cache.push_front({c, std::move(entries)});
    // The chunks read longest ago leave, written first if they never were.
    auto it = m_cache.end();
    // The front chunk never leaves, as callers go on to use it. When rows are only appended, the
    // 1281st caches a fifth chunk and sends out the first; for pages it is the 18th that sends out
    // the first.
    while (int(m_cache.size()) > Resident && it != std::next(m_cache.begin())) {
        --it;
        Written &w = m_written[it->chunk];
        // A chunk that was read back and not changed still has its offset and is simply dropped.
        if (w.offset < 0) {
            if (!m_file)
                m_file = std::make_shared<detail::SpillFile>();
            QByteArray bytes;
            {
                // The inner block ends the writer before the bytes are appended, since its
                // destructor cuts the array to its real length.
                Writer out(bytes);
                writeEntries(out, *m_file, *it->entries);
            }
            w.offset = m_file->append(bytes);
            w.length = int(bytes.size());
        }
        it = m_cache.erase(it);
    }
}

// The templates are defined in this source file, so other files can use just the two lists
// instantiated here. A new entry type needs its own writeEntries() and readEntries() as well as a
// line here.
template class SpillList<Page, 1, 16>;
template class SpillList<QVector<QVariant>, 256, 4>;

// ---- Document ------------------------------------------------------------------------------

QString Document::itemText(const LaidItem &item) const
{
    // The mark is replaced when the text is asked for, not in the stored item, because the number
    // of pages is not final until the document is complete.
    if (!item.text.contains(pageCountMark()))
        return item.text;
    QString t = item.text;
    return t.replace(pageCountMark(),
                     complete ? QString::number(pageCount()) : QStringLiteral("?"));
}

// Three decimals show each thousandth, so no position is rounded: 8500 gives "8.500".
static QString mils(Mils v) { return QString::number(v / 1000.0, 'f', 3); }

QString Document::dump() const
{
    QString out;
    out += QStringLiteral("report %1\n").arg(name);
    out += QStringLiteral("page %1 x %2 in, %3 page(s)\n")
               .arg(mils(page.pageWidth()), mils(page.pageHeight()))
               .arg(pageCount());
    for (int p = 0; p < pages.size(); ++p) {
        out += QStringLiteral("--- page %1\n").arg(p + 1);
        // In this const method pages[p] is the const operator[], so going through all pages does
        // not mark their chunks as changed.
        for (const LaidItem &it : pages[p].items) {
            // The texts are passed in one arg() call, which fills all places in a single pass; a
            // "%1" inside a band or object name is therefore left alone.
            out += QStringLiteral("%1 %2 x=%3 y=%4 w=%5 h=%6")
                       .arg(it.band, it.object, mils(it.x), mils(it.y), mils(it.w), mils(it.h));
            switch (it.kind) {
            case LaidItem::Text: {
                QString t = itemText(it);
                // Backslashes are doubled first; the other way round, the backslash of a newly
                // made "\n" would be doubled too. Each item thus stays on one line, and a real
                // line break can be told from a typed "\n".
                t.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                    .replace(QLatin1Char('\n'), QLatin1String("\\n"));
                out += QStringLiteral(" \"%1\"").arg(t);
                break;
            }
            case LaidItem::Barcode:
                out += QStringLiteral(" %1 \"%2\"").arg(it.symbology, it.text);
                break;
            case LaidItem::Picture:
                // Only the file name is shown, so the dump does not depend on the folder the
                // picture lies in.
                out += QStringLiteral(" file=%1").arg(QFileInfo(it.text).fileName());
                break;
            case LaidItem::Line:
            case LaidItem::Box:
                break;
            }
            out += QLatin1Char('\n');
        }
    }
    return out;
}

} // namespace report
