/*
 * Turns amounts, dates and times into display text, keeping no state between calls. Most amount
 * forms start from plain() or grouped(), which hand a picture to Money::format, and then edit the
 * finished string, so rounding is over before a zero is cut or added. Forms that join a date and a
 * time go through withTime(), which adds a C-locale time to date::toMdy. The forms taking a
 * QVariant settle the null case first and convert to Money only after it.
 */
#include "platform/db/Text.h"

#include "platform/db/DateText.h"

#include <QLocale>

namespace db::text {

namespace {

const QString kPlain = QStringLiteral("#########0.00");
const QString kGrouped = QStringLiteral("##,###,##0.00");

bool isNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

// Drops the 0 before the point of "0.50" / "-0.50".
QString withoutLeadingZero(QString s)
{
    // The point is part of the test, so "10.50" and "0.50" are told apart; in the second case the
    // removal starts at 1 to keep the minus sign.
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s;
}

// The C locale: English names and AM/PM on every workstation.
QString timeIn(const QTime &t, const QString &pattern)
{
    return t.isValid() ? QLocale::c().toString(t, pattern) : QString();
}

QString withTime(const QDateTime &d, const QString &timePattern)
{
    return d.isValid() ? date::toMdy(d.date()) + QLatin1Char(' ') + timeIn(d.time(), timePattern)
                       : QString();
}

} // namespace

QString plain(Money m) { return m.format(kPlain); }

QString grouped(Money m) { return m.format(kGrouped); }

QString exact(Money m) { return m.toPlainText(); }

QString tenths(Money m) { return m.format(QStringLiteral("#########0.0")); }

QString plainOrBlank(const QVariant &v)
{
    return isNull(v) ? QString() : plain(Money::fromVariant(v));
}

QString plainOrNought(const QVariant &v)
{
    return isNull(v) ? QStringLiteral("0") : plain(Money::fromVariant(v));
}

QString groupedOrBlank(const QVariant &v)
{
    return isNull(v) ? QString() : grouped(Money::fromVariant(v));
}

QString groupedOrBlankIfZero(Money m) { return m.isZero() ? QString() : grouped(m); }

QString padded(Money m) { return QLatin1Char(' ') + plain(m); }

QString dotted(Money m) { return withoutLeadingZero(plain(m)); }

QString dottedGrouped(Money m) { return withoutLeadingZero(grouped(m)); }

QString groupedTwoDigits(Money m)
{
    QString out = grouped(m);
    const int start = out.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Counts the digits before the point without the sign: in "-1.00" the point is at 2 and start
    // is 1, so a 0 goes in at 1 and gives "-01.00". "12.00" counts two and stays.
    if (out.indexOf(QLatin1Char('.')) - start == 1)
        out.insert(start, QLatin1Char('0'));
    return out;
}

QString trimmed(Money m)
{
    QString t = plain(m);
    // plain() ends in a point and two decimals, so the loop stops at the point at the latest:
    // "350.00" becomes "350." and keeps the zero of 350.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

QString pointed(Money m)
{
    QString t = plain(m);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    // The trailing zeros go first, then the leading one: "0.00" becomes "0." and then ".".
    return withoutLeadingZero(t);
}

QString mdy(const QDate &d) { return date::toMdy(d); }

QString mdy(const QDateTime &d) { return d.isValid() ? date::toMdy(d.date()) : QString(); }

QString mdyOf(const QVariant &v) { return date::mdyOf(v); }

QString mdyTime(const QDateTime &d) { return withTime(d, QStringLiteral("HH:mm:ss")); }

QString mdyClock(const QDateTime &d) { return withTime(d, QStringLiteral("hh:mm AP")); }

QString mdyClockLower(const QDateTime &d) { return withTime(d, QStringLiteral("hh:mm ap")); }

QString mdyClockSeconds(const QDateTime &d) { return withTime(d, QStringLiteral("hh:mm:ss AP")); }

QString general(const QDateTime &d)
{
    // An invalid date-time fails this test and goes on to withTime(), which returns the empty
    // text.
    return d.isValid() && d.time() == QTime(0, 0) ? date::toMdy(d.date())
                                                  : withTime(d, QStringLiteral("h:mm:ss AP"));
}

QString generalClock(const QDateTime &d)
{
    return d.isValid() && d.time() == QTime(0, 0) ? date::toMdy(d.date()) : mdyClock(d);
}

QString monthYear(const QDate &d)
{
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("MMMM yyyy")) : QString();
}

QString time24(const QTime &t) { return timeIn(t, QStringLiteral("HH:mm:ss")); }

QString clock(const QTime &t) { return timeIn(t, QStringLiteral("hh:mm AP")); }

QString clockSeconds(const QTime &t) { return timeIn(t, QStringLiteral("h:mm:ss AP")); }

} // namespace db::text
