#pragma once

#include "platform/report/Template.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QVector>

#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>

namespace report {

// One thing drawn on a laid-out page. Geometry in mils on the page (0,0 = top left of the
// paper); a line runs from (x, y) to (x + w, y + h).
struct LaidItem
{
    enum Kind { Text, Line, Box, Picture, Barcode };
    Kind kind = Text;
    QString band;   // band label, "detail", "groupfooter Doctor", "detail/Doctors" in a subreport
    QString object; // the template's word: text, field, formula, parameter, sum, ...
    Mils x = 0, y = 0, w = 0, h = 0;
    QString text; // printed text; a barcode's data; a picture's file
    FontSpec font;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    double lineWidth = 0.5;
    QColor fill;
    QString symbology;
    bool readable = false;
    QColor color;      // text colour; invalid = black
    QColor background; // filled behind a text; invalid = none
    int border = 0;    // sides drawn around a text object: BorderTop | BorderRight | ...
    double borderWidth = 0.5;
    int rotation = 0; // text turned by 0, 90 or 270 degrees (counter-clockwise)
    QVariant value;   // the typed value a text shows (date, amount, number), for exports
    QString format;   // the object's format, for exports

    enum BorderSide { BorderTop = 1, BorderRight = 2, BorderBottom = 4, BorderLeft = 8 };
};

struct Page
{
    QVector<LaidItem> items;
};

namespace detail {
class SpillFile;
}

// A list that keeps only a few of its entries in memory, so a long report's memory stays
// flat: the entries are filled in chunks of `Chunk`; the chunk being filled and the
// `Resident` chunks read last stay in memory, the others go, written compactly, to a
// temporary file of their own and come back when read. Indexing is as for a QVector; an
// entry changed through the non-const operator[] is written again when its chunk leaves
// memory. A reference to an entry other than the last holds until `Resident` other chunks
// have been read. Not for use from two threads.
template <typename T, int Chunk, int Resident> class SpillList
{
public:
    SpillList();
    ~SpillList();
    SpillList(const SpillList &other);
    SpillList &operator=(const SpillList &other);
    SpillList(SpillList &&other) noexcept;
    SpillList &operator=(SpillList &&other) noexcept;
    SpillList(std::initializer_list<T> values);
    SpillList &operator=(std::initializer_list<T> values);

    int size() const { return m_count; }
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    bool empty() const { return m_count == 0; }
    // Throws ReportError when a written chunk cannot be read back.
    const T &operator[](int i) const;
    T &operator[](int i);
    const T &at(int i) const { return (*this)[i]; }
    const T &first() const { return (*this)[0]; }
    const T &front() const { return (*this)[0]; }
    T &last() { return m_open.last(); }
    const T &last() const { return m_open.last(); }
    T &back() { return m_open.last(); }
    const T &back() const { return m_open.last(); }
    void push_back(T value);
    void append(T value) { push_back(std::move(value)); }
    void clear();
    // Entries held in memory now; what the tests of the bound read.
    int residentCount() const;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = int;
        using pointer = const T *;
        using reference = const T &;
        const_iterator(const SpillList *list, int i)
            : m_list(list)
            , m_i(i)
        {}
        const T &operator*() const { return (*m_list)[m_i]; }
        const T *operator->() const { return &(*m_list)[m_i]; }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_i;
            return before;
        }
        bool operator==(const const_iterator &o) const { return m_i == o.m_i; }
        bool operator!=(const const_iterator &o) const { return m_i != o.m_i; }

    private:
        const SpillList *m_list;
        int m_i;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_count); }

private:
    struct Written
    {
        qint64 offset = -1; // -1: not in the file yet
        int length = 0;
    };
    struct Cached
    {
        int chunk;
        std::unique_ptr<QVector<T>> entries;
    };
    const QVector<T> &chunk(int c) const;
    void keep(int c, std::unique_ptr<QVector<T>> entries) const;

    mutable std::shared_ptr<detail::SpillFile>
        m_file;                         // shared by copies: written chunks never change
    mutable QVector<Written> m_written; // per full chunk
    mutable std::list<Cached> m_cache;  // full chunks in memory, last read first
    QVector<T> m_open;                  // the chunk being filled
    int m_count = 0;
};

// The laid-out pages: the page being laid out and the 16 read last in memory.
using PageStore = SpillList<Page, 1, 16>;
// The table's rows, in chunks of 256.
using RowStore = SpillList<QVector<QVariant>, 256, 4>;

// The laid-out report: what the preview, the printer and the exports draw from.
class Document
{
public:
    PageDef page;
    QString name;
    QString title;
    PageStore pages;
    bool complete = false; // every page laid out
    bool cancelled = false;

    // The detail rows as a table, for spreadsheet export: one column per value object of the
    // detail band, left to right.
    QStringList captions;
    QStringList formats;
    RowStore rows;
    // What each row of `rows` is (empty: every row a detail row); group rows hold the
    // group band's values in the same columns.
    enum class RowKind { Detail, GroupHeader, GroupFooter };
    QVector<RowKind> rowKinds;
    QVector<Mils> columnWidths; // of the table's columns, from the detail band's objects
    // A positioned form: one tall band and no detail rows; exported object by object.
    bool positioned = false;

    // The group tree the viewer shows beside the pages: one entry per group value, in
    // report order, with its nesting level (0 = outermost) and the page it starts on.
    struct GroupEntry
    {
        int level = 0;
        QString text;
        int page = 0; // 0-based
    };
    QVector<GroupEntry> groupTree;

    int pageCount() const { return int(pages.size()); }
    // The item's text with the page count filled in (known once the layout is complete).
    QString itemText(const LaidItem &item) const;

    // Text form of the layout, one line per item, for golden tests:
    // "<band> <object> x=… y=… w=… h=… "text"" under a "--- page N" line per page.
    QString dump() const;

    // Placeholder left in a text for {%PageCount} until the count is known.
    static QChar pageCountMark() { return QChar(0xE000); }
};

} // namespace report

// Every part of an item and a page moves as its bytes: a page of items grows without copies.
Q_DECLARE_TYPEINFO(report::LaidItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(report::Page, Q_RELOCATABLE_TYPE);
