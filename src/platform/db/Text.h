#pragma once

#include "platform/db/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

// The texts the program shows and prints for amounts and dates, one function a form. Each
// says what it gives for no value (a null, a zero amount, an invalid date); a call site picks
// the form whose rule is its own. Amounts round to the cent with halves away from zero
// (1.005 -> "1.01", -1.005 -> "-1.01"), so a result that rounds to zero carries no sign.
// Texts only: what a clerk types is read by db::Money::parse and ui::AmountEdit.
namespace db::text {

// ---- amounts ------------------------------------------------------------------------------

// "#########0.00": "1234567.50", "-0.50"; zero "0.00".
QString plain(Money m);
// "##,###,##0.00": "1,234,567.50", "-1,000.00"; zero "0.00".
QString grouped(Money m);
// plain() of a stored value; a null (or invalid) value gives "".
QString plainOrBlank(const QVariant &v);
// plain() of a stored value; a null (or invalid) value gives "0", without decimals.
QString plainOrNought(const QVariant &v);
// grouped() of a stored value; a null (or invalid) value gives "".
QString groupedOrBlank(const QVariant &v);
// grouped(), except that an amount of exactly zero gives "" (a tenth of a cent still shows
// "0.00": the amount is tested as it is kept, before rounding).
QString groupedOrBlankIfZero(Money m);
// " " + plain(): the payment windows' figures (" 1234.50"); zero " 0.00".
QString padded(Money m);
// "#######.00": plain() without the 0 before the point below one (".50", "-.50",
// "1234.50"); zero ".00".
QString dotted(Money m);
// "##,###.00": grouped() the same way (".50", "1,234.50"); zero ".00".
QString dottedGrouped(Money m);
// "###,###,#00.00": grouped() with at least two digits before the point ("05.50",
// "-01.00", "1,234.50"); zero "00.00".
QString groupedTwoDigits(Money m);
// "#########0.0": to the tenth, "1234.5", "-0.5"; zero "0.0" (1.25 -> "1.3").
QString tenths(Money m);
// To the cent, then without trailing zeros or a bare point: "1250.5", "350", "-0.25";
// zero "0".
QString trimmed(Money m);
// The amount as kept (up to four decimals), without trailing zeros or a bare point:
// "1250.5", "1.255", "350"; zero "0". For quantities and rates that are not cents.
QString exact(Money m);
// "#######.##": to the cent without trailing zeros, the point always shown and no 0 before
// it: "1234.5", "1234.", ".5"; zero ".".
QString pointed(Money m);

// ---- dates and times ----------------------------------------------------------------------
// Month names and AM/PM are English whatever the workstation's locale. An invalid date,
// date-time or time gives "" in every form; the empty date 12/30/1899 is a date like any.

// "MM/dd/yyyy": "04/05/2009".
QString mdy(const QDate &d);
QString mdy(const QDateTime &d);
// mdy() of a stored value (QDate, QDateTime, ISO or "mm/dd/yyyy" text); null, empty or
// unreadable gives "".
QString mdyOf(const QVariant &v);
// "MM/dd/yyyy HH:mm:ss", 24-hour clock: "04/05/2009 14:30:00".
QString mdyTime(const QDateTime &d);
// "MM/dd/yyyy hh:mm AP": "04/05/2009 02:30 PM".
QString mdyClock(const QDateTime &d);
// "MM/dd/yyyy hh:mm ap": "04/05/2009 02:30 pm".
QString mdyClockLower(const QDateTime &d);
// "MM/dd/yyyy hh:mm:ss AP": "04/05/2009 02:30:00 PM".
QString mdyClockSeconds(const QDateTime &d);
// The general form: mdy() alone at midnight, else "MM/dd/yyyy h:mm:ss AP"
// ("04/05/2009 2:30:00 PM").
QString general(const QDateTime &d);
// mdy() alone at midnight, else mdyClock() ("04/05/2009 02:30 PM").
QString generalClock(const QDateTime &d);
// "MMMM yyyy": "April 2009".
QString monthYear(const QDate &d);
// "HH:mm:ss", 24-hour clock: "14:30:00".
QString time24(const QTime &t);
// "hh:mm AP": "02:30 PM".
QString clock(const QTime &t);
// "h:mm:ss AP": "2:30:00 PM".
QString clockSeconds(const QTime &t);

} // namespace db::text
