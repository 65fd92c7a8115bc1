/*
 * Checks the report expression language: what parsing accepts, what evaluation gives, and which
 * fields and summaries an expression names. eval parses a text and runs it against Row, a context
 * with one fixed row of data in the forms databases deliver. The first test compares a long table
 * of expressions with expected values, type included. The second reads the lists made by collect
 * and collectSummaries, which need no data. The last separates faults found by Expr::parse or
 * Report::fromText from those that come up during evaluation.
 */
#include "platform/db/Money.h"
#include "platform/report/Expression.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace report;

namespace {

db::Money money(const char *text) { return *db::Money::fromDecimalText(QString::fromLatin1(text)); }

// One row as the two databases deliver it: amounts as the server's decimal texts or as
// amounts, dates as dates or as the SQLite files' ISO texts. A summary answers with what
// it was asked, so the table shows the call.
class Row : public ExprContext
{
public:
    // Names are matched without regard to case, so new keys must be in lower case. An absent
    // column, such as {Missing} in the tests, gives an invalid QVariant, which stands for null.
    // amount and paid are texts with decimals and compare as numbers, 1250.50 over 250.00; nine
    // and ten are compared as texts, where 9 sorts after 10.
    QVariant field(const QString &column) const override
    {
        // clang-format off
        static const QHash<QString, QVariant> row{
            {QStringLiteral("amount"), QStringLiteral("1250.50")},
            {QStringLiteral("paid"), QStringLiteral("250.00")},
            {QStringLiteral("fee"), QVariant::fromValue(money("1234.5650"))},
            {QStringLiteral("edge"), QVariant::fromValue(db::Money::maxAmount())},
            {QStringLiteral("code"), QStringLiteral("000101")},
            {QStringLiteral("nine"), QStringLiteral("9")},
            {QStringLiteral("ten"), QStringLiteral("10")},
            {QStringLiteral("adm"), QDate(2024, 1, 31)},
            {QStringLiteral("admtext"), QStringLiteral("2024-01-31 00:00:00")},
            {QStringLiteral("out"), QDateTime(QDate(2024, 2, 1), QTime(0, 1))},
            {QStringLiteral("part"), QStringLiteral("fortnight")},
        };
        // clang-format on
        return row.value(column.toLower());
    }
    // The expressions evaluated against Row use no parameters, formulas or special fields, so null
    // answers will do.
    QVariant parameter(const QString &) const override { return QVariant(); }
    QVariant formula(const QString &) override { return QVariant(); }
    QVariant special(const QString &) const override { return QVariant(); }
    // Sum({Amount}) gives "sum|Amount|": the function name in lower case, the column as written,
    // and nothing after the last bar when there is no group.
    QVariant summary(const QString &function, const QString &column, const QString &group) override
    {
        return QStringList{function, column, group}.join(QLatin1Char('|'));
    }
};

QVariant eval(const char *text)
{
    Row row;
    return Expr::parse(QString::fromUtf8(text))->eval(row);
}

// n is the minute, as in the language's date part 'n'; without h and n the result is midnight.
QDateTime at(int y, int m, int d, int h = 0, int n = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, n));
}

} // namespace

// Amounts are worked out in decimals: {Fee} / 4 is 308.64125 and rounds to 308.6413 at the fourth
// decimal, and division by zero gives a zero amount, not an error. Rounding goes by the decimal
// digits too, so 2.675 becomes 2.68 although the nearest double lies slightly below it. Null input
// gives null in Round({Missing}, 2) and Day({Missing}).
TEST(ReportExpressions, functions_operators_and_summaries_give_the_language_s_results)
{
    // Date differences count boundaries passed, not time elapsed: 10:59 to 11:00 is one hour, and
    // December 31 to January 1 is one year. Weeks begin on Sunday unless the fourth argument says
    // otherwise, so Saturday, January 6 to Sunday, January 7, 2024 is one week; with 2, for
    // Monday, January 7 to 8 is one. Adding months stays within the target month: January 31 plus
    // one is February 29.
    struct Case
    {
        // Text positions count from 1, and a stretch reaching outside the text is cut to what
        // exists: Mid('ABC', 0, 2) asks for positions 0 and 1 and gets "A". Replace with a start
        // returns the text from that position on, so start 3 turns 'a-b-c' into "b+c". In a range,
        // To_ leaves out the upper end.
        const char *text;
        // The type is part of the expectation. Abs(-3) must give a double, Abs(-{Fee}) a Money; a
        // day added to the text {AdmText} gives a QDateTime, while {Adm} + 1 stays a QDate;
        // QString() is an empty text and QVariant() is null.
        QVariant expected;
    };
    // clang-format off
    const Case cases[] = {
        // Texts: positions count from 1; 0 when absent.
        {"Mid('ABCDEF', 2, 3)", QStringLiteral("BCD")},
        {"MID('ABCDEF', 4)", QStringLiteral("DEF")},
        {"Mid('ABC', 5)", QString()},
        {"Mid('ABC', 0, 2)", QStringLiteral("A")},
        {"InStr('ABCABC', 'C')", 3.0},
        {"InStr(4, 'ABCABC', 'C')", 6.0},
        {"InStr('ABC', 'x')", 0.0},
        {"InStr('abc', 'B')", 0.0},
        {"InStr('abc', 'B', 1)", 2.0},
        {"InStr({Amount}, '5', 1)", 3.0},
        {"Replace('a-b-c', '-', '/')", QStringLiteral("a/b/c")},
        {"Replace('a-b-c', '-', '', 1, 1)", QStringLiteral("ab-c")},
        {"Replace('a-b-c', '-', '+', 3)", QStringLiteral("b+c")},
        {"Space(3) & 'x'", QStringLiteral("   x")},
        {"ReplicateString('ab', 3)", QStringLiteral("ababab")},
        {"ReplicateString('ab', -1)", QString()},
        // Numbers: half away from zero on the decimal digits; truncation toward zero.
        {"Round(2.675, 2)", 2.68},
        {"Round(-2.5)", -3.0},
        {"Round(1234.5, -2)", 1200.0},
        {"Round({Amount})", 1251.0},
        {"Round({Fee}, 2)", QVariant::fromValue(money("1234.57"))},
        {"Round({Missing}, 2)", QVariant()},
        {"Truncate(2.679, 2)", 2.67},
        {"Truncate(2.67, 2)", 2.67},
        {"Truncate(-2.67)", -2.0},
        {"Abs(-3)", 3.0},
        {"Abs(-{Fee})", QVariant::fromValue(money("1234.565"))},
        // An amount's sums, differences and scalings stay exact amounts.
        {"{Fee} + 0.1 - {Fee}", QVariant::fromValue(money("0.1"))},
        {"{Edge} - {Fee} + {Fee}", QVariant::fromValue(money("999999999999.99"))},
        {"{Fee} * 0.3 + {Fee} * 0.7", QVariant::fromValue(money("1234.565"))},
        {"{Fee} / 4", QVariant::fromValue(money("308.6413"))},
        {"{Fee} / 0", QVariant::fromValue(db::Money())},
        {"if {Fee} - {Fee} then 'paid' else 'none'", QStringLiteral("none")},
        {"{Fee} * {Fee} > 1524150", true},
        // Dates: parts, construction, intervals as the language counts them.
        {"Year({Adm}) * 10000 + Month({Adm}) * 100 + Day({Adm})", 20240131.0},
        {"Year({AdmText})", 2024.0},
        {"Day({Missing})", QVariant()},
        {"Date(2024, 2, 29)", QDate(2024, 2, 29)},
        {"Date(2023, 2, 29)", QVariant()},
        {"Date({Out})", QDate(2024, 2, 1)},
        {"Date('03/15/2024')", QDate(2024, 3, 15)},
        {"DateAdd('m', 1, {Adm})", QDate(2024, 2, 29)},
        {"DateAdd('yyyy', -1, Date(2024, 2, 29))", QDate(2023, 2, 28)},
        {"DateAdd('ww', 2, {Adm})", QDate(2024, 2, 14)},
        {"DateAdd('d', 1, {AdmText})", at(2024, 2, 1)},
        {"DateAdd('h', 25, {Adm})", at(2024, 2, 1, 1)},
        {"DateAdd('n', -1, {Adm})", at(2024, 1, 30, 23, 59)},
        {"DateDiff('d', '01/31/2024 23:59', {Out})", 1.0},
        {"DateDiff('d', {Out}, {Adm})", -1.0},
        {"DateDiff('m', {Adm}, Date(2024, 3, 1))", 2.0},
        {"DateDiff('yyyy', Date(2023, 12, 31), Date(2024, 1, 1))", 1.0},
        {"DateDiff('ww', Date(2024, 1, 6), Date(2024, 1, 7))", 1.0},
        {"DateDiff('ww', Date(2024, 1, 7), Date(2024, 1, 13))", 0.0},
        {"DateDiff('ww', Date(2024, 1, 7), Date(2024, 1, 8), 2)", 1.0},
        {"DateDiff('h', '2024-01-31 10:59', '2024-01-31 11:00')", 1.0},
        {"DateDiff('n', {Adm}, {Out})", 1441.0},
        {"DateDiff('d', {Adm}, {Missing})", QVariant()},
        {"DateDiff('d', CurrentDate, CurrentDate + 3)", 3.0},
        {"{Adm} + 1", QDate(2024, 2, 1)},
        {"{AdmText} + 1", at(2024, 2, 1)},
        {"Date(2024, 3, 1) - {Adm}", 30.0},
        {"Date(2024, 3, 1) - 1", QDate(2024, 2, 29)},
        // ToText: numbers two decimals grouped unless told; dates by the known patterns.
        {"ToText(1234.5)", QStringLiteral("1,234.50")},
        {"ToText({Amount})", QStringLiteral("1,250.50")},
        {"Totext({Fee}, 2)", QStringLiteral("1,234.57")},
        {"ToText(1234.567, 0)", QStringLiteral("1,235")},
        {"ToText(1234, 0, '')", QStringLiteral("1234")},
        {"ToText(1234.5, 2, '.', ',')", QStringLiteral("1.234,50")},
        {"ToText(-0.001, 2)", QStringLiteral("0.00")},
        {"ToText({Amount}, '##,###,##0.00')", QStringLiteral("1,250.50")},
        {"ToText({Adm}, 'MMMM d, yyyy')", QStringLiteral("January 31, 2024")},
        {"TOTEXT({Out}, 'MM/dd/yyyy hh:mm tt')", QStringLiteral("02/01/2024 12:01 AM")},
        {"ToText({AdmText}, 'MM/dd/yyyy')", QStringLiteral("01/31/2024")},
        {"ToText({Adm})", QStringLiteral("01/31/2024")},
        {"ToText(true)", QStringLiteral("True")},
        // Choices: IIF evaluates only the branch it takes.
        {"IIF({Amount} > {Paid}, 'over', 'under')", QStringLiteral("over")},
        {"IIf(false, Space(1000000000), 'ok')", QStringLiteral("ok")},
        {"3 In [1, 2, 3]", true},
        {"'b' in ['a', 'c']", false},
        {"7 in [1 To 3, 6 To 9]", true},
        {"5 In 1 To 5", true},
        {"5 In 1 To_ 5", false},
        {"{Adm} In Date(2024, 1, 1) To Date(2024, 1, 31)", true},
        {"'ell' in 'hello'", true},
        {"not ({Code} in ['000101'])", false},
        {"Select {Code} Case '000101': 'first' Default: 'other'", QStringLiteral("first")},
        {"Select 7 Case 1 To 5: 'low' Case 6, 7: 'mid' Default: 'high'", QStringLiteral("mid")},
        {"Select 12 Case 1 To 5: 'low' Default: if true then 'high' else 'x'", QStringLiteral("high")},
        {"Select 12 Case 1: 'a'", QVariant()},
        // Amounts compare and add as numbers, dates as dates; codes stay texts.
        {"{Amount} > {Paid}", true},
        {"{Amount} = '1250.5'", true},
        {"{Amount} + {Paid}", 1500.5},
        {"'a' + 'b'", QStringLiteral("ab")},
        {"{Fee} > 1000", true},
        {"{Adm} = {AdmText}", true},
        {"{AdmText} < '02/01/2024'", true},
        {"{Out} > {Adm}", true},
        {"{Code} = '101'", false},
        {"{Nine} < {Ten}", false},
        // Summaries go to the context.
        {"Sum({Amount})", QStringLiteral("sum|Amount|")},
        {"sum({amount}, {Doctor})", QStringLiteral("sum|amount|Doctor")},
        {"DistinctCount({IDNum}, {Doctor})", QStringLiteral("distinctcount|IDNum|Doctor")},
        {"Count({IDNum})", QStringLiteral("count|IDNum|")},
        {"Min({Amount}) & Max({Amount})", QStringLiteral("min|Amount|max|Amount|")},
        {"Avg({Amount}, {Doctor})", QStringLiteral("avg|Amount|Doctor")},
    };
    // clang-format on
    for (const Case &c : cases) {
        QVariant v;
        // A case that throws is recorded with its text and skipped, so the rest of the table still
        // runs.
        try {
            v = eval(c.text);
        } catch (const ReportError &e) {
            ADD_FAILURE() << c.text << " failed: " << e.text().toStdString();
            continue;
        }
        // QVariant's == can call an int and a double equal, so the types are compared as well.
        EXPECT_TRUE(v.typeId() == c.expected.typeId() && v == c.expected)
            << c.text << " gave " << v.toString().toStdString() << " (" << v.typeName()
            << "), expected " << c.expected.toString().toStdString();
    }

    // The day may change between this line and the evaluation, so either the date before or the
    // date after is accepted.
    const QDate before = QDate::currentDate();
    const QVariant today = eval("CurrentDate");
    EXPECT_TRUE(today == QVariant(before) || today == QVariant(QDate::currentDate()))
        << today.toString().toStdString();
}

TEST(ReportExpressions, a_summary_s_fields_are_references_and_listed_for_the_layout)
{
    auto e = Expr::parse(QStringLiteral("Sum({Amount}, {Doctor}) / Count({IDNum}) + {Deduction}"));
    QVector<Reference> refs;
    // References are listed from left to right, and a summary gives its column first, then its
    // group. {Deduction} stands outside a summary, so it is in this list but not among the sums
    // below.
    e->collect(refs);
    QStringList names;
    for (const Reference &r : refs) {
        EXPECT_EQ(r.kind, Reference::Field);
        names << r.name;
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("Amount"), QStringLiteral("Doctor"),
                                  QStringLiteral("IDNum"), QStringLiteral("Deduction")}));
    QVector<SummaryCall> sums;
    e->collectSummaries(sums);
    EXPECT_EQ(sums, (QVector<SummaryCall>{
                        {QStringLiteral("sum"), QStringLiteral("Amount"), QStringLiteral("Doctor")},
                        {QStringLiteral("count"), QStringLiteral("IDNum"), QString()}}));

    // Outside the layout a summary has nothing to sum.
    class Bare : public ExprContext
    {
    public:
        QVariant field(const QString &) const override { return QVariant(); }
        QVariant parameter(const QString &) const override { return QVariant(); }
        QVariant formula(const QString &) override { return QVariant(); }
        QVariant special(const QString &) const override { return QVariant(); }
    } bare;
    // Bare does not override summary, so the call falls to ExprContext's own version and
    // evaluation ends in a ReportError.
    EXPECT_THROW(e->eval(bare), ReportError);
}

// Parsing alone must refuse the table's texts: names, argument counts, literal date parts and
// syntax are checked without data. A date part taken from a field, such as {Part}, can be judged
// only once a row is there, and Space(1000000000) is well formed but fails when run. The first
// test puts that same call in the untaken branch of IIF, which shows that the branch is skipped.
TEST(ReportExpressions, faults_are_refused_when_the_text_is_read)
{
    struct Case
    {
        const char *text;
        const char *message;
    };
    // clang-format off
    const Case cases[] = {
        {"Frobnicate(1)", "unknown function \"Frobnicate\""},
        {"Mid('a')", "Mid takes 2 or 3 arguments"},
        {"Trim('a', 'b')", "Trim takes 1 argument"},
        {"Date(2024, 1)", "Date takes 1 or 3 arguments"},
        {"DateAdd('x', 1, CurrentDate)", "\"x\" is not a date part"},
        {"DateDiff('dd', {A}, {B})", "\"dd\" is not a date part"},
        {"Sum(1)", "Sum takes a field of the data"},
        {"Avg({?P})", "Avg takes a field of the data"},
        {"Select 1 Default: 2", "Select has no Case"},
        {"Select 1 Case 1 'a'", "\":\" expected"},
        {"3 in [1, 2", "\"]\" expected"},
        {"ProperCase('a')", "unknown function \"ProperCase\""},
    };
    // clang-format on
    for (const Case &c : cases) {
        try {
            Expr::parse(QString::fromUtf8(c.text));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.message)))
                << c.text << "\n gave: " << e.text().toStdString();
        }
    }

    // In a template the fault names the file and line before anything runs.
    try {
        // The formula stands on the second line of the text, and the name passed as second
        // argument is what the message quotes as the file.
        Report::fromText(QStringLiteral("parameter P text\nformula F = Totxt({?P})\n"),
                         QStringLiteral("Bad.brt"));
        ADD_FAILURE() << "a template with an unknown function opened";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("Bad.brt, line 2")) &&
                    e.text().contains(QStringLiteral("\"Totxt\"")))
            << e.text().toStdString();
    }

    // What only the data can get wrong stops the report with the function's name.
    for (const char *text : {"DateAdd({Part}, 1, {Adm})", "Space(1000000000)"})
        EXPECT_THROW(eval(text), ReportError) << text;
}
