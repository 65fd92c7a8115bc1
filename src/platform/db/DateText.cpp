/*
 * Converts dates between the stored ISO text, the mm/dd/yyyy form and Qt's date types. Values of
 * unknown type go through partsOf(), which takes typed dates as they are and tries text first by
 * fixed positions, then by regular expressions. mdyOf() has a shorter way for text in exactly the
 * stored form and falls back to partsOf() for the rest, so the two must agree on which texts hold
 * a date. Unreadable input gives an empty result, except in requireDate(), which throws.
 */
#include "platform/db/DateText.h"

#include "platform/db/DbError.h"

#include <QRegularExpression>

namespace db::date {

QDate zeroDate() { return QDate(1899, 12, 30); }
QDateTime zeroDateTime() { return QDateTime(zeroDate(), QTime(0, 0)); }
QDate sentinel1900() { return QDate(1900, 1, 1); }

namespace {

// Digits put by hand: the lists format a date per cell, and QDate::toString goes through
// the locale machinery each time.
void putDigits(QChar *out, int value, int width)
{
    // Filled from the right with leading zeros: 7 in width 2 gives "07". Digits beyond the width
    // are lost, so the caller keeps the value in range.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QChar(u'0' + value % 10);
        value /= 10;
    }
}

// Returns -1 when a character is not an ASCII digit, which no parsed number can equal. The caller
// must have checked that the text reaches from + count.
int digitsAt(const QString &s, int from, int count)
{
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = s[i];
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// "yyyy-MM-dd[ HH:mm[:ss[.fff]]]", the stored form, read without a regular expression.
// Returns false when the text is not in that form at all.
bool readIso(const QString &s, std::optional<Parts> &out)
{
    // The length is tested first because the fixed positions after it are read unchecked.
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-')
        return false;
    const int y = digitsAt(s, 0, 4), mo = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
    if (y < 0 || mo < 0 || d < 0)
        return false;
    int h = 0, mi = 0, sec = 0;
    if (s.size() > 10) {
        if ((s[10] != u' ' && s[10] != u'T') || s.size() < 16 || s[13] != u':')
            return false;
        h = digitsAt(s, 11, 2);
        mi = digitsAt(s, 14, 2);
        if (h < 0 || mi < 0)
            return false;
        if (s.size() > 16) {
            if (s[16] != u':' || s.size() < 19 || (sec = digitsAt(s, 17, 2)) < 0)
                return false;
            // A fraction is accepted but neither checked nor kept: "2024-03-05 14:07:09.5" reads
            // as 14:07:09.
            if (s.size() > 19 && s[19] != u'.')
                return false;
        }
    }
    const QDate date(y, mo, d);
    const QTime time(h, mi, sec);
    // Right form but impossible value, such as "2024-02-30" or an hour of 25: the result is true
    // with `out` empty, which tells partsOf() to stop instead of trying the other forms.
    out = date.isValid() && time.isValid() ? std::optional<Parts>(Parts{date, time}) : std::nullopt;
    return true;
}

} // namespace

QString toMdy(const QDate &d)
{
    if (!d.isValid())
        return QString();
    int year = 0, month = 0, day = 0;
    d.getDate(&year, &month, &day); // one calendar conversion, not one per part
    // Only years of one to four digits fit the ten characters laid out below, where the slashes at
    // positions 2 and 5 are left from the fill.
    if (year < 1 || year > 9999)
        return d.toString(QStringLiteral("MM/dd/yyyy"));
    QString out(10, u'/');
    putDigits(out.data(), month, 2);
    putDigits(out.data() + 3, day, 2);
    putDigits(out.data() + 6, year, 4);
    return out;
}

QString toMdy(const QDateTime &d) { return toMdy(d.date()); }

std::optional<QDate> fromMdy(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // QDate takes year, month, day, hence the order 3, 1, 2. "13/5/2024" matches the pattern but
    // has no month 13, so it is refused here.
    const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

// Stricter than partsOf(): text must be mm/dd/yyyy without a time, so "2024-03-05" throws, as do
// an empty text and an invalid typed date.
QDate requireDate(const QVariant &value, const QString &source, const QString &what)
{
    const int type = value.metaType().id();
    if (type == QMetaType::QDate || type == QMetaType::QDateTime) {
        const QDate d = type == QMetaType::QDate ? value.toDate() : value.toDateTime().date();
        if (d.isValid())
            return d;
    } else if (const auto d = fromMdy(value.toString())) {
        return *d;
    }
    throw DbError(source, QStringLiteral("the %1 is not a date (mm/dd/yyyy)").arg(what));
}

std::optional<QDateTime> fromMdyTime(const QString &text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/"
                       "(\\d{4})(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?\\s*([AaPp][Mm])?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!d.isValid())
        return std::nullopt;
    int h = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const QString ampm = m.captured(7).toUpper();
    // 12:30 AM becomes 0:30, 12:30 PM stays 12:30 and 1:05 PM becomes 13:05. Without a suffix the
    // hour counts from 0 to 23.
    if (ampm == QLatin1String("PM") && h < 12)
        h += 12;
    if (ampm == QLatin1String("AM") && h == 12)
        h = 0;
    const QTime t(h, m.captured(5).isEmpty() ? 0 : m.captured(5).toInt(),
                  m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
    if (!t.isValid())
        return std::nullopt;
    return QDateTime(d, t);
}

std::optional<Parts> partsOf(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid())
            return std::nullopt;
        return Parts{dt.date(), dt.time()};
    }
    case QMetaType::QDate:
        return Parts{v.toDate(), QTime(0, 0)};
    default:
        break;
    }
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return std::nullopt;
    std::optional<Parts> fast;
    // A true result is final even when it holds no date.
    if (readIso(s, fast))
        return fast;
    // Has no end anchor, so it takes what readIso() turns down for its tail: "2024-03-05
    // 14:07:09+02" reads as 14:07:09 with the offset ignored. Groups that did not match convert to
    // 0, which makes a date alone midnight.
    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?"));
    const auto m = iso.match(s);
    if (m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (d.isValid() && t.isValid())
            return Parts{d, t};
        return std::nullopt;
    }
    if (const auto dt = fromMdyTime(s))
        return Parts{dt->date(), dt->time()};
    return std::nullopt;
}

namespace {

// How a text in exactly the stored form ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss", as SQLite
// keeps dates) reads: Other for any other text (read the long way), None for one that holds
// no date (as partsOf reads it), Date when its date is good.
enum class StoredForm { Other, None, Date };

// The length test guards the fixed positions. "2024-02-30" is None, while "2024-03-05 14:07" with
// its 16 characters is Other and left to partsOf(). None must be given only where partsOf() would
// find no date either, because mdyOf() then returns empty without asking it.
StoredForm storedForm(const QString &s)
{
    const qsizetype n = s.size();
    if (!(n == 10 ||
          (n == 19 && (s[10] == u' ' || s[10] == u'T') && s[13] == u':' && s[16] == u':')) ||
        s[4] != u'-' || s[7] != u'-')
        return StoredForm::Other;
    const int y = digitsAt(s, 0, 4), mo = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
    if (y < 0 || mo < 0 || d < 0)
        return StoredForm::Other;
    const int h = n == 19 ? digitsAt(s, 11, 2) : 0, mi = n == 19 ? digitsAt(s, 14, 2) : 0;
    const int sec = n == 19 ? digitsAt(s, 17, 2) : 0;
    if (h < 0 || mi < 0 || sec < 0)
        return StoredForm::Other;
    return QDate::isValid(y, mo, d) && QTime::isValid(h, mi, sec) ? StoredForm::Date
                                                                  : StoredForm::None;
}

// "MM/dd/yyyy" from the stored form's digits into `out` (ten characters).
void storedToMdy(const QChar *in, QChar *out)
{
    // "2024-03-05 14:07:09" becomes "03/05/2024". Nothing is checked here; storedForm() must have
    // answered Date first.
    out[0] = in[5], out[1] = in[6], out[2] = u'/', out[3] = in[8], out[4] = in[9], out[5] = u'/';
    out[6] = in[0], out[7] = in[1], out[8] = in[2], out[9] = in[3];
}

} // namespace

QString mdyOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        // The type test above makes this cast valid; it reads the string in place without copying
        // it. Text with blanks around it has another length, so it takes the long way, where it is
        // trimmed.
        const QString &s = *static_cast<const QString *>(v.constData());
        switch (storedForm(s)) {
        case StoredForm::None:
            return QString();
        case StoredForm::Date: {
            QString out(10, u'/');
            storedToMdy(s.constData(), out.data());
            return out;
        }
        case StoredForm::Other:
            break;
        }
    }
    const auto p = partsOf(v);
    return p ? toMdy(p->date) : QString();
}

std::optional<QDateTime> fromVariant(const QVariant &v)
{
    const auto p = partsOf(v);
    if (!p)
        return std::nullopt;
    // The result is in local time, Qt's default for a date and time without a zone.
    return QDateTime(p->date, p->time);
}

QString toIso(const QDateTime &d)
{
    // Milliseconds are cut off, not rounded.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

QString toIso(const QDate &d)
{
    // The midnight time gives both overloads the same 19-character form for four-digit years, so
    // the texts sort together by date and time.
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00")
                       : QString();
}

} // namespace db::date
