/*
 * Pins down how a report takes its parameters, evaluates its formulas and formats its values. The
 * parameter tests go from a small template held in a string, through binding, to the laid out
 * document. The formula tests evaluate parsed text against a tiny context with fixed answers, and
 * the format test calls formatValue() directly. The tables set each input beside its exact result,
 * so a changed rule shows up as a failing row.
 */
#include "Fixtures.h"

#include "platform/db/Money.h"
#include "platform/report/Expression.h"
#include "platform/report/Format.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Gives four parameters, at positions 1 to 4, that differ in spelling: the first has outer blanks
// and small letters, the second and fourth differ only in case. The report header names the first
// one in capitals, so printing it relies on names being matched without regard to case or outer
// blanks.
std::unique_ptr<Report> withParameters()
{
    return Report::fromText(QStringLiteral(R"(
parameter " @startdate " date
parameter @ENDDATE date
parameter UNLISTED text
parameter "@enddate" text
reportheader height=1
  parameter 0 0 2 0.2 " @STARTDATE " format="MM/dd/yyyy"
)"),
                            QStringLiteral("Params.brt"));
}

} // namespace

TEST(ReportParameters, bound_by_trimmed_upper_case_name_first_listed_match_wins)
{
    auto r = withParameters();
    // One listed name may fill several parameters, and of two entries for the same name the
    // earlier counts. Position 1 therefore gets 07/01/2024 and not the 1999 date.
    const int set = bindByName(r->parameterFields(),
                               {{QStringLiteral("@ENDDATE"), QStringLiteral("07/31/2024")},
                                {QStringLiteral("@STARTDATE"), QStringLiteral("07/01/2024")},
                                {QStringLiteral("@STARTDATE"), QStringLiteral("01/01/1999")}});
    ParameterFields &p = r->parameterFields();
    EXPECT_EQ(set, 3); // start, end, and the second parameter that is also named @ENDDATE
    EXPECT_EQ(p.item(1).value().toString(), QStringLiteral("07/01/2024"));
    EXPECT_EQ(p.item(2).value().toString(), QStringLiteral("07/31/2024"));
    // A parameter the list does not mention has no current value at all, which is different from
    // holding an empty one.
    EXPECT_FALSE(p.item(3).hasCurrentValue());
    EXPECT_EQ(p.item(4).value().toString(), QStringLiteral("07/31/2024"));
    // find() takes the first parameter of that name, in the template's order.
    EXPECT_EQ(p.find(QStringLiteral(" @EndDate"))->position(), 2);
    // The search ignores the outer blanks, but name() still returns the template's own spelling
    // with them.
    EXPECT_EQ(p.find(QStringLiteral("@startdate"))->name(), QStringLiteral(" @startdate "));
    EXPECT_EQ(p.find(QStringLiteral("NOSUCH")), nullptr);
    // A name given in small letters by the caller is no match: the caller lists capitals.
    auto r2 = withParameters();
    EXPECT_EQ(
        bindByName(r2->parameterFields(), {{QStringLiteral("@startdate"), QStringLiteral("x")}}),
        0);
}

TEST(ReportParameters, positions_and_several_values)
{
    auto r = withParameters();
    ParameterFields &p = r->parameterFields();
    p.item(3).addCurrentValue(QStringLiteral("a"));
    p.item(3).addCurrentValue(QStringLiteral("b"));
    EXPECT_EQ(p.item(3).currentValues().size(), 2);
    // With several values present, value() gives the one added last. setCurrentValue() below
    // replaces the whole list with its single value.
    EXPECT_EQ(p.item(3).value().toString(), QStringLiteral("b"));
    p.item(3).setCurrentValue(QStringLiteral("c"));
    EXPECT_EQ(p.item(3).currentValues(), QVariantList{QStringLiteral("c")});
    // Positions count from 1, so 0 and 5 are the nearest misses on either side of the four, and
    // 196 is a far one.
    for (int bad : {0, 5, 196}) {
        try {
            p.item(bad);
            // The other checks sit in the catch block, so without this line a call that returned
            // normally would let the test pass.
            ADD_FAILURE() << "position " << bad << " should not exist";
        } catch (const ReportError &e) {
            EXPECT_TRUE(e.text().contains(QStringLiteral("has 4 parameter(s)")))
                << e.text().toStdString();
        }
    }
}

// A position two fillers share: a reference may take one of its values, and a parameter
// object may leave its true/false values out.
TEST(ReportParameters, one_value_of_several_and_values_without_flags)
{
    // {?#1:2} means the second value of the parameter at position 1. First finds "I"; Third asks
    // for a third value where only two exist, gets null, and prints "none" by way of IsNull().
    auto r = Report::fromText(
        QStringLiteral("parameter A text\nparameter B text\n"
                       "formula First = if IsNull({?#1:1}) then \"none\" else {?#1:1}\n"
                       "formula Third = if IsNull({?#1:3}) then \"none\" else {?#1:3}\n"
                       "reportheader height=1\n"
                       "  formula 0 0 2 0.2 First\n"
                       "  formula 0 0.2 2 0.2 Third\n"
                       "  text 0 0.4 2 0.2 \"<{?#1:2}>\"\n"
                       "  parameter 0 0.6 2 0.2 #2 join=\" / \" without-flags\n"),
        QStringLiteral("Shared.brt"));
    r->parameterFields().item(1).addCurrentValue(QStringLiteral("I"));
    r->parameterFields().item(1).addCurrentValue(QStringLiteral("900.00"));
    r->parameterFields().item(2).addCurrentValue(QStringLiteral("03/05/2024"));
    // This is the value that without-flags drops, which leaves the date as the only thing the
    // parameter object prints.
    r->parameterFields().item(2).addCurrentValue(true);
    auto doc = r->document();
    for (const char *shown : {"I", "none", "<900.00>", "03/05/2024"})
        EXPECT_TRUE(fixtures::findItem(*doc, QString::fromLatin1(shown))) << shown;
    // Value numbers start at 1 as positions do, and a 0 is refused as the template is read, before
    // any layout.
    EXPECT_THROW(Report::fromText(
                     QStringLiteral(
                         "parameter A text\nreportheader height=1\n  text 0 0 2 0.2 \"{?#1:0}\"\n"),
                     QStringLiteral("Bad.brt")),
                 ReportError);
}

TEST(ReportParameters, a_date_parameter_prints_in_its_format_and_rejects_a_non_date)
{
    auto r = withParameters();
    // A real date goes through the format of the object in the report header: year 2024, month 7,
    // day 3 comes out as 07/03/2024.
    r->parameterFields().item(1).setCurrentValue(QDate(2024, 7, 3));
    auto doc = r->document();
    EXPECT_TRUE(fixtures::findItem(*doc, QStringLiteral("07/03/2024")));

    // An empty text prints the default the statement binds, not a blank.
    auto d = Report::fromText(
        QStringLiteral("parameter @D date default=today+60\nreportheader height=1\n"
                       "  parameter 0 0 2 0.2 @D format=\"MM/dd/yyyy\"\n"),
        QStringLiteral("EmptyDate.brt"));
    // A lone blank counts as empty, so default=today+60 takes over.
    d->parameterFields().item(1).setCurrentValue(QStringLiteral(" "));
    EXPECT_TRUE(fixtures::findItem(
        *d->document(), QDate::currentDate().addDays(60).toString(QStringLiteral("MM/dd/yyyy"))));

    // A date parameter bound into the statement must read as a date.
    auto q = Report::fromText(
        QStringLiteral(
            "parameter @D date\ndata sql SELECT 1 AS X WHERE {?@D} IS NULL\ndetail height=0.2\n"),
        QStringLiteral("BadDate.brt"));
    q->parameterFields().item(1).setCurrentValue(QStringLiteral("not a date"));
    try {
        // No connection is set on this report, so the refusal has to come from checking the value
        // before the statement is run.
        q->fetch();
        ADD_FAILURE() << "a text that is no date should be refused";
    } catch (const ReportError &e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("is not a date"))) << e.text().toStdString();
    }
}

namespace {

// A minimal context for evaluating formulas: Amount is 1250.5 in any letter case, other fields are
// null, every parameter is "P" and every formula is 2.0. The expected results in the table below
// depend on these answers.
class Row : public ExprContext
{
public:
    QVariant field(const QString &c) const override
    {
        return c.compare(QLatin1String("Amount"), Qt::CaseInsensitive) == 0 ? QVariant(1250.5)
                                                                            : QVariant();
    }
    QVariant parameter(const QString &) const override { return QStringLiteral("P"); }
    QVariant formula(const QString &) override { return 2.0; }
    QVariant special(const QString &) const override { return QVariant(); }
};

} // namespace

// Some results are not obvious: dividing by zero gives 0 and no error, an assignment yields the
// value assigned, and & writes a whole number without decimals, so {?X} & {@F} is "P2".
TEST(ReportFormulas, the_forms_the_program_and_templates_write_evaluate)
{
    struct Case
    {
        const char *text;
        QVariant expected;
    };
    // clang-format off
    const Case cases[] = {
        {"BooleanVar ShowTrackingNumber:= True as boolean", true},
        {"BooleanVar ShowTrackingNumber:=false", false},
        {"BooleanVar ShowTrackingNumber:=true", true},
        {"1 + 2 * 3", 7.0},
        {"(1 + 2) * 3 / 0", 0.0},
        {"'a' & \"b\" & 3", QStringLiteral("ab3")},
        {"if {Amount} > 1000 then 'big' else 'small'", QStringLiteral("big")},
        {"ToText({Amount}, '##,###,##0.00')", QStringLiteral("1,250.50")},
        {"not (1 = 2) and 3 >= 3", true},
        {"IsNull({Missing}) or false", true},
        {"{?X} & {@F}", QStringLiteral("P2")},
        {"UpperCase(Trim('  ab '))", QStringLiteral("AB")},
        {"NumberVar n := 2; n * 5", 10.0},
    };
    // clang-format on
    for (const Case &c : cases) {
        // A fresh context for each case keeps a variable set by one text from reaching the next.
        Row row;
        const QVariant v = Expr::parse(QString::fromUtf8(c.text))->eval(row);
        EXPECT_EQ(v, c.expected) << c.text << " gave " << v.toString().toStdString();
    }
    Row row;
    Expr::parse(QStringLiteral("BooleanVar ShowTrackingNumber:= True as boolean"))->eval(row);
    // Variables are stored under their upper-case name, whatever the spelling in the formula.
    EXPECT_EQ(row.variables().value(QStringLiteral("SHOWTRACKINGNUMBER")), QVariant(true));

    // parse() itself refuses these, before any evaluation: a missing operand, a missing branch, an
    // unknown function, an open string and an open field name.
    for (const char *bad : {"1 +", "if 1 then", "Frobnicate(1)", "'open", "{Amount"}) {
        EXPECT_THROW(Expr::parse(QString::fromUtf8(bad)), ReportError) << bad;
    }
    // A formula text the program sets is checked, and the old text stays on a fault.
    auto r = fixtures::form();
    FormulaField *f = r->formulaFields().find(QStringLiteral("{@Options}"));
    EXPECT_THROW(f->setText(QStringLiteral("BooleanVar X :=")), ReportError);
    EXPECT_EQ(f->text(), QStringLiteral("BooleanVar ShowTrackingNumber := false"));
}

// Text is converted to suit the pattern: 1250.005 rounds up to 1,250.01, and 07/04/2024 is read
// month first and becomes 04-07-24. Text that is no number passes through a number pattern
// unchanged, and null prints as nothing. 12345 money units print as 1.23, a unit being a
// ten-thousandth. With an empty pattern the value appears in its plain form, "True" or "2".
TEST(ReportFormats, amounts_dates_and_plain_values)
{
    struct Case
    {
        QVariant value;
        const char *pattern;
        // The result is made a std::string before the comparison, so this pointer is compared by
        // its text and not by its address.
        const char *expected;
    };
    // clang-format off
    const Case cases[] = {
        {1234567.891, "##,###,##0.00", "1,234,567.89"},
        {QStringLiteral("1250.005"), "##,###,##0.00", "1,250.01"},
        {-0.5, "##,###,##0.00", "-0.50"},
        {1234567.891, "#########0.00", "1234567.89"},
        {0, "#########0.00", "0.00"},
        {QVariant::fromValue(db::Money::fromUnits(12345)), "##,###,##0.00", "1.23"},
        {1234567, "#,##0", "1,234,567"},
        {QDate(2024, 7, 3), "MM/dd/yyyy", "07/03/2024"},
        {QStringLiteral("2024-07-03 10:30:00"), "MM/dd/yyyy", "07/03/2024"},
        {QStringLiteral("2024-07-03 10:30:00"), "MM/dd/yyyy hh:mm AP", "07/03/2024 10:30 AM"},
        // The wall clock as the data holds it, also an hour a change to summer time skips.
        {QStringLiteral("2024-03-10 02:30:00"), "MMMM d, yyyy HH:mm", "March 10, 2024 02:30"},
        {QDateTime(QDate(2024, 7, 3), QTime(22, 5)), "MM/dd/yyyy hh:mm AP", "07/03/2024 10:05 PM"},
        {QStringLiteral("07/04/2024"), "dd-MM-yy", "04-07-24"},
        {QStringLiteral("not a number"), "##,###,##0.00", "not a number"},
        {QVariant(), "##,###,##0.00", ""},
        {true, "", "True"},
        {2.0, "", "2"},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromUtf8(c.pattern)).toStdString(), c.expected)
            << c.value.toString().toStdString() << " with " << c.pattern;
}
