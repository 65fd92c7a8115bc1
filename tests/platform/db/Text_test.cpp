/*
 * Pushes amounts, stored column values and date-times through the db::text functions and compares
 * the exact text that comes back. The cases sit in three tables whose rows pair a function pointer
 * with an input and its expected text, so a new case is one more row. The two tests walk these
 * tables inside underEach, which repeats the whole walk under three locales. The tables are built
 * before main runs and are not changed afterwards, so the passes share nothing but constants.
 */
#include "platform/db/DateText.h"
#include "platform/db/Text.h"
#include "support/ScopedLocale.h"

#include <gtest/gtest.h>

#include <QLocale>

using db::Money;
namespace text = db::text;

namespace {

// Goes through decimal text and not a double, so that "0.005" is precisely half a cent when a form
// rounds it. value() throws on text that Money refuses; the tables call this while static objects
// are being built, where such a throw would end the program before a test starts.
Money amount(const char *decimal)
{
    return Money::fromDecimalText(QString::fromLatin1(decimal)).value();
}

// Kept as text because it serves both as an input and, in the plain rows, as the expected output
// digit for digit.
const char *const kMax = "999999999999.99";

// Every case runs under the workstation's locale and under one that writes dates, month
// names, AM/PM and decimals its own way: no form may follow the locale.
class UnderLocales : public ::testing::Test
{
protected:
    // Takes a callable so that formatting happens inside the loop, while the scoped locale is
    // alive. Text formatted before the call would be tested under one locale three times.
    template <typename F> void underEach(F check)
    {
        // The list is built before the loop's first pass, so QLocale() here is the default in
        // force when the test starts and not one set by a ScopedLocale.
        for (const QLocale &l :
             {QLocale(), QLocale(QLocale::French, QLocale::France), uitest::dayFirstLocale()}) {
            // The expected texts are the same in the three passes, so a failure needs the locale's
            // name to be told apart.
            SCOPED_TRACE(l.name().toStdString());
            const uitest::ScopedLocale scoped(l);
            check();
        }
    }
};

// One amount and its text in one form. The rows fix the rounding as half away from zero: "0.005"
// gives 0.01 and "-0.005" gives -0.01, while "1.0049" stays 1.00.
struct AmountCase
{
    // Used in the failure trace alone; the function that runs is the pointer beside it, so the two
    // must be changed together.
    const char *form;
    QString (*format)(Money);
    const char *amount;
    // A negative amount that rounds to nothing loses its sign: "-0.004" shows 0.00 in plain, .00
    // in dotted and 0 in trimmed. Trimming drops zeros after the point and leaves those of the
    // whole part, so 100 stays "100".
    const char *shown;
};

// clang-format off
const AmountCase kAmounts[] = {
    {"plain",   text::plain,   "0",             "0.00"},
    {"plain",   text::plain,   "1234567.5",     "1234567.50"},
    {"plain",   text::plain,   "-0.5",          "-0.50"},
    {"plain",   text::plain,   kMax,            "999999999999.99"},
    {"plain",   text::plain,   "-999999999999.99", "-999999999999.99"},
    {"plain",   text::plain,   "0.005",         "0.01"},
    {"plain",   text::plain,   "-0.005",        "-0.01"},
    {"plain",   text::plain,   "1.0049",        "1.00"},
    {"plain",   text::plain,   "-0.004",        "0.00"},
    {"grouped", text::grouped, "0",             "0.00"},
    {"grouped", text::grouped, "1234567.5",     "1,234,567.50"},
    {"grouped", text::grouped, "-1000",         "-1,000.00"},
    {"grouped", text::grouped, "999.995",       "1,000.00"},
    {"grouped", text::grouped, "100",           "100.00"},
    {"grouped", text::grouped, kMax,            "999,999,999,999.99"},
    {"grouped", text::grouped, "-999999999999.99", "-999,999,999,999.99"},
    {"groupedOrBlankIfZero", text::groupedOrBlankIfZero, "0",       ""},
    {"groupedOrBlankIfZero", text::groupedOrBlankIfZero, "0.004",   "0.00"},
    {"groupedOrBlankIfZero", text::groupedOrBlankIfZero, "-1234.5", "-1,234.50"},
    {"groupedOrBlankIfZero", text::groupedOrBlankIfZero, kMax,      "999,999,999,999.99"},
    {"padded",  text::padded,  "0",             " 0.00"},
    {"padded",  text::padded,  "1234.5",        " 1234.50"},
    {"padded",  text::padded,  "-0.005",        " -0.01"},
    {"dotted",  text::dotted,  "0",             ".00"},
    {"dotted",  text::dotted,  "0.5",           ".50"},
    {"dotted",  text::dotted,  "-0.5",          "-.50"},
    {"dotted",  text::dotted,  "0.995",         "1.00"},
    {"dotted",  text::dotted,  "-0.004",        ".00"},
    {"dotted",  text::dotted,  "10.05",         "10.05"},
    {"dotted",  text::dotted,  kMax,            "999999999999.99"},
    {"dottedGrouped", text::dottedGrouped, "0",       ".00"},
    {"dottedGrouped", text::dottedGrouped, "0.5",     ".50"},
    {"dottedGrouped", text::dottedGrouped, "-0.5",    "-.50"},
    {"dottedGrouped", text::dottedGrouped, "1234.5",  "1,234.50"},
    {"dottedGrouped", text::dottedGrouped, kMax,      "999,999,999,999.99"},
    {"groupedTwoDigits", text::groupedTwoDigits, "0",      "00.00"},
    {"groupedTwoDigits", text::groupedTwoDigits, "5.5",    "05.50"},
    {"groupedTwoDigits", text::groupedTwoDigits, "-1",     "-01.00"},
    {"groupedTwoDigits", text::groupedTwoDigits, "12",     "12.00"},
    {"groupedTwoDigits", text::groupedTwoDigits, "1234.5", "1,234.50"},
    {"groupedTwoDigits", text::groupedTwoDigits, "9.995",  "10.00"},
    {"tenths",  text::tenths,  "0",             "0.0"},
    {"tenths",  text::tenths,  "1234.5",        "1234.5"},
    {"tenths",  text::tenths,  "1.25",          "1.3"},
    {"tenths",  text::tenths,  "-1.25",         "-1.3"},
    {"tenths",  text::tenths,  "-0.04",         "0.0"},
    {"tenths",  text::tenths,  "350",           "350.0"},
    {"trimmed", text::trimmed, "0",             "0"},
    {"trimmed", text::trimmed, "1250.5",        "1250.5"},
    {"trimmed", text::trimmed, "350",           "350"},
    {"trimmed", text::trimmed, "100",           "100"},
    {"trimmed", text::trimmed, "-0.25",         "-0.25"},
    {"trimmed", text::trimmed, "1.005",         "1.01"},
    {"trimmed", text::trimmed, "-0.004",        "0"},
    {"trimmed", text::trimmed, kMax,            "999999999999.99"},
};
// clang-format on

struct StoredCase
{
    // As in AmountCase, this labels the trace and does not choose the function.
    const char *form;
    QString (*format)(const QVariant &);
    // Holds what a column may hand over: nothing, a typed null, a number, decimal text or a Money.
    QVariant value;
    // A missing value and a stored zero must look different. plainOrNought shows "0" for the first
    // and "0.00" for the second; the two blank forms show nothing and "0.00".
    const char *shown;
};

// A variant that has a type but no value: isValid() is true and isNull() is true. A form that
// asked isValid() would take it for a number and show 0.00. It has to stand above kStored, which
// copies it while both are being initialised in order of definition.
const QVariant kNullNumber = QVariant(QMetaType(QMetaType::Double));

// clang-format off
const StoredCase kStored[] = {
    {"plainOrBlank",   text::plainOrBlank,   QVariant(),                         ""},
    {"plainOrBlank",   text::plainOrBlank,   kNullNumber,                        ""},
    {"plainOrBlank",   text::plainOrBlank,   QVariant(0),                        "0.00"},
    {"plainOrBlank",   text::plainOrBlank,   QVariant(QStringLiteral("-1250.5")), "-1250.50"},
    {"plainOrBlank",   text::plainOrBlank,   QVariant(QString::fromLatin1(kMax)), "999999999999.99"},
    {"plainOrNought",  text::plainOrNought,  QVariant(),                         "0"},
    {"plainOrNought",  text::plainOrNought,  kNullNumber,                        "0"},
    {"plainOrNought",  text::plainOrNought,  QVariant(0),                        "0.00"},
    {"plainOrNought",  text::plainOrNought,  QVariant(QStringLiteral("0.005")),  "0.01"},
    {"groupedOrBlank", text::groupedOrBlank, QVariant(),                         ""},
    {"groupedOrBlank", text::groupedOrBlank, kNullNumber,                        ""},
    {"groupedOrBlank", text::groupedOrBlank, QVariant(0),                        "0.00"},
    {"groupedOrBlank", text::groupedOrBlank, QVariant(QStringLiteral("1234567.891")), "1,234,567.89"},
    {"groupedOrBlank", text::groupedOrBlank, QVariant::fromValue(amount("-1000")), "-1,000.00"},
};
// clang-format on

const QDateTime kAfternoon(QDate(2009, 4, 5), QTime(14, 30, 7));
// Midnight separates the forms: general and generalClock leave the time out, mdyTime still writes
// 00:00:00.
const QDateTime kMidnight(QDate(2009, 4, 5), QTime(0, 0));
// Hour 0 must read as 12 on a twelve-hour clock, and the single-digit minute and second must keep
// their leading zero: 12:05:09 AM.
const QDateTime kJustAfterMidnight(QDate(2009, 12, 31), QTime(0, 5, 9));
// A valid date that has to be printed, 12/30/1899, in contrast to QDateTime(), which is invalid
// and shows nothing.
const QDateTime kEmptyDate = db::date::zeroDateTime();

struct DateTimeCase
{
    const char *form;
    QString (*format)(const QDateTime &);
    QDateTime value;
    const char *shown;
};

// mdy is also called with a QDate further down. This wrapper gives the table a function of exactly
// the pointer type it stores.
QString mdyOfDateTime(const QDateTime &d) { return text::mdy(d); }

// clang-format off
const DateTimeCase kDateTimes[] = {
    {"mdy",             mdyOfDateTime,         kAfternoon,         "04/05/2009"},
    {"mdy",             mdyOfDateTime,         kEmptyDate,         "12/30/1899"},
    {"mdy",             mdyOfDateTime,         QDateTime(),        ""},
    {"mdyTime",         text::mdyTime,         kAfternoon,         "04/05/2009 14:30:07"},
    {"mdyTime",         text::mdyTime,         kMidnight,          "04/05/2009 00:00:00"},
    {"mdyTime",         text::mdyTime,         QDateTime(),        ""},
    {"mdyClock",        text::mdyClock,        kAfternoon,         "04/05/2009 02:30 PM"},
    {"mdyClock",        text::mdyClock,        kJustAfterMidnight, "12/31/2009 12:05 AM"},
    {"mdyClock",        text::mdyClock,        QDateTime(),        ""},
    {"mdyClockLower",   text::mdyClockLower,   kAfternoon,         "04/05/2009 02:30 pm"},
    {"mdyClockLower",   text::mdyClockLower,   QDateTime(),        ""},
    {"mdyClockSeconds", text::mdyClockSeconds, kAfternoon,         "04/05/2009 02:30:07 PM"},
    {"mdyClockSeconds", text::mdyClockSeconds, kJustAfterMidnight, "12/31/2009 12:05:09 AM"},
    {"mdyClockSeconds", text::mdyClockSeconds, QDateTime(),        ""},
    {"general",         text::general,         kAfternoon,         "04/05/2009 2:30:07 PM"},
    {"general",         text::general,         kMidnight,          "04/05/2009"},
    {"general",         text::general,         kJustAfterMidnight, "12/31/2009 12:05:09 AM"},
    {"general",         text::general,         kEmptyDate,         "12/30/1899"},
    {"general",         text::general,         QDateTime(),        ""},
    {"generalClock",    text::generalClock,    kAfternoon,         "04/05/2009 02:30 PM"},
    {"generalClock",    text::generalClock,    kMidnight,          "04/05/2009"},
    {"generalClock",    text::generalClock,    QDateTime(),        ""},
};
// clang-format on

} // namespace

TEST_F(UnderLocales, every_amount_form_keeps_its_pattern_and_null_rule)
{
    underEach([] {
        for (const AmountCase &c : kAmounts) {
            SCOPED_TRACE(std::string(c.form) + "(" + c.amount + ")");
            // The blank of groupedOrBlankIfZero is decided before rounding: 0 gives no text, but
            // 0.004 is not zero and gives "0.00". EXPECT lets the remaining rows run after a
            // mismatch.
            EXPECT_EQ(c.format(amount(c.amount)), QString::fromLatin1(c.shown));
        }
        for (const StoredCase &c : kStored) {
            // The word null or set is added because the value's text alone does not say whether
            // the variant holds a value.
            SCOPED_TRACE(std::string(c.form) + "(" + c.value.toString().toStdString() + ", " +
                         (c.value.isNull() ? "null" : "set") + ")");
            EXPECT_EQ(c.format(c.value), QString::fromLatin1(c.shown));
        }
    });
}

TEST_F(UnderLocales, every_date_form_is_fixed_and_an_invalid_date_shows_nothing)
{
    underEach([] {
        for (const DateTimeCase &c : kDateTimes) {
            // An invalid date-time has an empty ISO text, so its row appears in the trace as the
            // form's name with empty brackets.
            SCOPED_TRACE(std::string(c.form) + "(" + c.value.toString(Qt::ISODate).toStdString() +
                         ")");
            EXPECT_EQ(c.format(c.value), QString::fromLatin1(c.shown));
        }
        EXPECT_EQ(text::mdy(QDate(2009, 4, 5)), QStringLiteral("04/05/2009"));
        EXPECT_EQ(text::mdy(QDate()), QString());
        // mdyOf takes the stored value itself, reads the date out of the text and drops the time.
        EXPECT_EQ(text::mdyOf(QStringLiteral("2009-04-05 14:30:07")), QStringLiteral("04/05/2009"));
        // The first day of 1900 is printed like other dates and not turned into a blank.
        EXPECT_EQ(text::mdyOf(QVariant(QDate(1900, 1, 1))), QStringLiteral("01/01/1900"));
        EXPECT_EQ(text::mdyOf(QVariant()), QString());
        EXPECT_EQ(text::mdyOf(QStringLiteral("")), QString());
        // An impossible day is refused; it must not roll over into March.
        EXPECT_EQ(text::mdyOf(QStringLiteral("2009-02-30")), QString());
        EXPECT_EQ(text::mdyOf(QStringLiteral("not a date")), QString());
        // The month name stays English under the French locale too, so it cannot come from the
        // default QLocale.
        EXPECT_EQ(text::monthYear(QDate(2009, 4, 5)), QStringLiteral("April 2009"));
        EXPECT_EQ(text::monthYear(QDate(2010, 12, 1)), QStringLiteral("December 2010"));
        EXPECT_EQ(text::monthYear(QDate()), QString());
        // The morning time has a one-digit hour and zero seconds, which shows the padding: time24
        // gives 09:05:00, clockSeconds gives 9:05:00 AM with the hour unpadded.
        const QTime afternoon(14, 30, 7), morning(9, 5, 0);
        EXPECT_EQ(text::time24(afternoon), QStringLiteral("14:30:07"));
        EXPECT_EQ(text::time24(morning), QStringLiteral("09:05:00"));
        EXPECT_EQ(text::clock(afternoon), QStringLiteral("02:30 PM"));
        // Noon is the other edge of the twelve-hour clock: 12 must not become 00, and it belongs
        // to PM.
        EXPECT_EQ(text::clock(QTime(12, 0)), QStringLiteral("12:00 PM"));
        EXPECT_EQ(text::clockSeconds(afternoon), QStringLiteral("2:30:07 PM"));
        EXPECT_EQ(text::clockSeconds(morning), QStringLiteral("9:05:00 AM"));
        // QTime() is invalid, unlike QTime(0, 0), which is midnight. The braces need three
        // functions of one type; an overload of one of them would stop this line from compiling.
        for (auto *timeForm : {text::time24, text::clock, text::clockSeconds})
            EXPECT_EQ(timeForm(QTime()), QString());
    });
}
