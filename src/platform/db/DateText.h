#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace db {

// Dates travel as text "mm/dd/yyyy". The stored empty date is 12/30/1899; a date column
// that means "none yet" holds the sentinel 01/01/1900.
namespace date {

QDate zeroDate(); // 12/30/1899
QDateTime zeroDateTime();
QDate sentinel1900(); // 01/01/1900
inline QString sentinelText() { return QStringLiteral("01/01/1900"); }

// "MM/dd/yyyy"; an invalid date gives "". For values bound to a statement or passed to a
// report only: a date shown to the clerk goes through a db::text form (db::text::mdy).
QString toMdy(const QDate &d);
QString toMdy(const QDateTime &d);
// Strict "m/d/yyyy" (one or two digits for month and day); nothing for any other text.
std::optional<QDate> fromMdy(const QString &text);
// A date argument that must be given: "mm/dd/yyyy" or a QDate/QDateTime. Anything else
// throws a DbError from `source` saying that `what` is not a date, so nothing is written.
QDate requireDate(const QVariant &value, const QString &source, const QString &what);
// Like fromMdy, but also takes "h:mm:ss" or "hh:mm" after the date.
std::optional<QDateTime> fromMdyTime(const QString &text);

// Reads what a driver returns for a date column: QDate, QDateTime, ISO text ("2009-04-05",
// "2009-04-05 10:30:00", "2009-04-05T10:30:00") or "mm/dd/yyyy". Null or unreadable gives
// nothing.
std::optional<QDateTime> fromVariant(const QVariant &v);

// The same value as its wall-clock date and time, without making a local date-time (which
// looks up the time zone): for code that only prints or compares what the data holds.
struct Parts
{
    QDate date;
    QTime time;
};
std::optional<Parts> partsOf(const QVariant &v);
// "MM/dd/yyyy" of the date partsOf reads from `v`; "" when it reads none. The stored text
// forms are turned round by their digits, without a date made in between.
QString mdyOf(const QVariant &v);

// The ISO text the layer stores and binds ("yyyy-MM-dd HH:mm:ss").
QString toIso(const QDateTime &d);
QString toIso(const QDate &d);

} // namespace date
} // namespace db
