/*
 * Runs the stored procedures behind the monthly statistics against the demo hospital and compares
 * what they return with fixed expectations. Periods go in as month-first date texts, and most
 * results are flattened to "text|nhip|others" strings so that content and order are compared in
 * one step. The tests share the connection and savedRows of the StatisticsTest fixture. Those
 * about gathered figures read the demo stays from September to November 2026, while the storing
 * test writes into January 2030, where there are no stays to disturb.
 */
#include "StatisticsTest.h"

#include "platform/db/Procedures.h"

namespace {

// "text|nhip|others" of each row, in the order returned.
QStringList rowsOf(const db::ResultSet &rs, const char *textColumn, const char *nhip,
                   const char *others)
{
    QStringList out;
    // Walking the rows moves a cursor, which a const result set does not allow, so the walk runs
    // on a copy.
    db::ResultSet r = rs;
    // A null reads as empty text here, so a null count would show as "text||1" and differ from a
    // real zero, "text|0|1".
    for (r.moveFirst(); !r.eof(); r.moveNext())
        out << r.value(QString::fromLatin1(textColumn)).toString() + QLatin1Char('|') +
                   r.value(QString::fromLatin1(nhip)).toString() + QLatin1Char('|') +
                   r.value(QString::fromLatin1(others)).toString();
    return out;
}

} // namespace

using StatisticsProcedures = StatisticsTest;

// October's discharges ranked: principal diagnoses only (the secondary ones are not
// counted), members and others apart, ties by their text, at most ten; the deaths' five;
// every operation once per admission.
TEST_F(StatisticsProcedures, rank_the_periods_diagnoses_operations_and_deaths)
{
    const QVariantList oct{QStringLiteral("10/01/2026"), QStringLiteral("10/31/2026")};
    // The rank follows the sum of both counts: pneumonia has 2 + 1 = 3, the next three have 1 + 1
    // = 2, the last six have 1. Within a sum only the text decides, so "Intracranial injury" with
    // 0|1 comes after "Delivery by caesarean section" with 1|0.
    EXPECT_EQ(
        rowsOf(conn().callQuery(QStringLiteral("Medic_GetCausesOfConfinement"), oct),
               "ICDDiagnosis", "VLDA", "NONVLDA"),
        (QStringList{"Pneumonia, unspecified|2|1", "Acute appendicitis, other and unspecified|1|1",
                     "Dengue fever [classical dengue]|1|1", "Singleton, born in hospital|1|1",
                     "Acute myocardial infarction, unspecified|1|0",
                     "Calculus of gallbladder without cholecystitis|1|0",
                     "Chronic obstructive pulmonary disease, unspecified|1|0",
                     "Delivery by caesarean section, unspecified|1|0",
                     "Intracranial injury, unspecified|0|1",
                     "Malignant neoplasm: Bronchus or lung, unspecified|0|1"}));
    // All five deaths have a sum of 1, so this list is purely alphabetical and tests the tie rule
    // by itself.
    EXPECT_EQ(rowsOf(conn().callQuery(QStringLiteral("Medic_GetMortalityCensus"), oct),
                     "ICDDiagnosis", "VLDA", "NONVLDA"),
              (QStringList{"Acute myocardial infarction, unspecified|1|0",
                           "Chronic obstructive pulmonary disease, unspecified|1|0",
                           "Malignant neoplasm: Bronchus or lung, unspecified|0|1",
                           "Sepsis, unspecified|1|0",
                           "Stroke, not specified as haemorrhage or infarction|0|1"}));
    // Three operations reach 1 + 1 = 2 and lead in alphabetical order; the seven with a sum of 1
    // follow, again by text, whichever of the two columns holds the 1.
    EXPECT_EQ(
        rowsOf(conn().callQuery(QStringLiteral("Medic_GetSurgicalOutput"), oct), "SurgicalDesc",
               "VLDA", "NONVLDA"),
        (QStringList{"APPENDECTOMY|1|1", "DEBRIDEMENT|1|1", "LOW TRANSVERSE CESAREAN SECTION|1|1",
                     "BILATERAL TUBAL LIGATION|1|0", "BRONCHOSCOPY|0|1", "CHOLECYSTECTOMY|1|0",
                     "CRANIOTOMY|0|1", "DILATATION AND CURETTAGE|1|0", "EPISIOTOMY AND REPAIR|0|1",
                     "HERNIORRHAPHY|1|0"}));
    // A discharge on the period's last day counts; one the day after does not.
    EXPECT_EQ(rowsOf(conn().callQuery(QStringLiteral("Medic_GetMortalityCensus"),
                                      {QStringLiteral("10/27/2026"), QStringLiteral("10/27/2026")}),
                     "ICDDiagnosis", "VLDA", "NONVLDA"),
              QStringList{"Malignant neoplasm: Bronchus or lung, unspecified|0|1"});
}

// The newborns of a period, always one row; and a period without stays gives whole zeros.
TEST_F(StatisticsProcedures, count_the_periods_newborns_in_one_row)
{
    struct Case
    {
        const char *start, *end, *expected;
    };
    // The third period cuts into October. November alone has 1|1, so 1|3 leaves 0|2 for 11 to 31
    // October; against the whole month's 1|2, the one member newborn falls before the 11th. The
    // 2030 period must still give a row of zeros, not an empty result or nulls.
    const Case cases[] = {{"09/01/2026", "09/30/2026", "0|1"},
                          {"10/01/2026", "10/31/2026", "1|2"},
                          {"10/11/2026", "11/30/2026", "1|3"},
                          {"01/01/2030", "01/31/2030", "0|0"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start);
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Medic_GetMandatoryNewBorn"),
                             {QString::fromLatin1(c.start), QString::fromLatin1(c.end)});
        // Fatal on purpose: the next check reads row 0, which must exist.
        ASSERT_EQ(rs.rowCount(), 1);
        EXPECT_EQ(rs.at(0, 0).toString() + QLatin1Char('|') + rs.at(0, 1).toString(),
                  QString::fromLatin1(c.expected));
    }
    // The nursery's month rows agree with the counts of the same months.
    const db::ResultSet months = conn().query(QStringLiteral(
        "SELECT NHIP, NONNHIP FROM Benevant.Medic_NewBornMandatory ORDER BY ReportMonth"));
    QStringList perMonth;
    for (const auto &r : months.rows())
        perMonth << r[0].toString() + QLatin1Char('|') + r[1].toString();
    // September and October repeat the first two cases above, and the last entry is November's own
    // 1|1.
    EXPECT_EQ(perMonth, (QStringList{"0|1", "1|2", "1|1"}));
}

// The saved copy is found by its exact pair of dates only, section by section in row order.
TEST_F(StatisticsProcedures, give_a_saved_period_back_by_its_exact_dates)
{
    const auto data = [this](const char *a, const char *b) {
        return conn().callQuery(QStringLiteral("Medic_GetMandatoryReportData"),
                                {QString::fromLatin1(a), QString::fromLatin1(b)});
    };
    // Not const, because the loop below moves its cursor.
    db::ResultSet saved = data("10/01/2026", "10/31/2026");
    // 39 is the full set of report rows: ten each for A and B, five each for E, F and G, two each
    // for H and I.
    ASSERT_EQ(saved.rowCount(), 39);
    QString letters;
    QStringList order;
    for (saved.moveFirst(); !saved.eof(); saved.moveNext()) {
        letters += saved.value(QStringLiteral("TransType")).toString();
        order << saved.value(QStringLiteral("RowNo")).toString();
        // Rows left blank in the report are stored with empty text and zero counts, so none of
        // these columns may come back null.
        for (const char *c : {"Description", "NHIP", "NONNHIP"})
            EXPECT_FALSE(saved.isNull(QString::fromLatin1(c)));
    }
    // One letter per row, in the order returned, so this checks both the size of each section and
    // that the sections are not mixed.
    EXPECT_EQ(letters, QStringLiteral("AAAAAAAAAABBBBBBBBBBEEEEEFFFFFGGGGGHHII"));
    // Row numbers must sort as numbers; sorted as text they would run 1,10,2.
    EXPECT_EQ(order.mid(0, 10).join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    // Each of the two periods misses the saved one by a single day, first at the end and then at
    // the start, so a match by overlap or by one date alone would show up here.
    EXPECT_EQ(data("10/01/2026", "10/30/2026").rowCount(), 0);
    EXPECT_EQ(data("10/02/2026", "10/31/2026").rowCount(), 0);
}

// The save's procedure stores one row and refuses what is not a row of the report.
TEST_F(StatisticsProcedures, store_one_row_and_refuse_what_is_not_one)
{
    const QString a = QStringLiteral("01/01/2030"), b = QStringLiteral("01/31/2030");
    // The arguments are start, end, section letter, text, NHIP count, NONNHIP count and, last, the
    // row number: 3, 0 and 5 come back as "G5|...|3|0". The backquote is stored as given.
    conn().call(QStringLiteral("Medic_SaveMandatoryData"),
                {a, b, "G", "PATIENT`S REQUEST", 3, qint64(0), 5});
    EXPECT_EQ(savedRows(QDate(2030, 1, 1), QDate(2030, 1, 31)),
              QStringList{"G5|PATIENT`S REQUEST|3|0"});
    // Each set breaks one argument of an otherwise valid call: an impossible day, a section of two
    // letters, a negative count, a count that is not a number, and row number 0, since rows count
    // from 1.
    const QVariantList bad[] = {{"1/32/2030", b, "G", "", 0, 0, 1},
                                {a, b, "GG", "", 0, 0, 1},
                                {a, b, "G", "", -1, 0, 1},
                                {a, b, "G", "", 0, "x", 1},
                                {a, b, "G", "", 0, 0, 0}};
    for (const QVariantList &args : bad) {
        SCOPED_TRACE(args.value(2).toString().toStdString());
        EXPECT_THROW(conn().call(QStringLiteral("Medic_SaveMandatoryData"), args), db::DbError);
    }
    // Still the one row stored above, so the refused calls left nothing behind in this period.
    EXPECT_EQ(savedRows(QDate(2030, 1, 1), QDate(2030, 1, 31)).size(), 1);
}

// The summary's five sections agree: what remains at a month's end is what was carried over,
// plus the admitted, less both kinds of discharges, and it is what the next month carries
// over. The members' rows end with the month's total.
TEST_F(StatisticsProcedures, summary_sections_agree_month_after_month)
{
    // Runs the procedure for one section and reads one figure from its single row. The name is
    // given here with database and owner and elsewhere in the test without them; both forms must
    // work. The row check is an EXPECT because a fatal ASSERT cannot be used in a lambda that
    // returns a value.
    const auto count = [this](const QDate &d, const char *section, const char *column) {
        db::ResultSet rs = conn().callQuery(
            QStringLiteral("Benevant.dbo.MedicRep_MonthlySummaryActivity"),
            {d.toString(QStringLiteral("MM/dd/yyyy")), QString::fromLatin1(section)});
        EXPECT_EQ(rs.rowCount(), 1) << section;
        rs.moveFirst();
        const QString text = rs.value(QString::fromLatin1(column)).toString();
        // A count sent as "3.0" would turn into 0 in toLongLong without any error, so the decimal
        // point is looked for first.
        EXPECT_FALSE(text.contains(QLatin1Char('.'))) << text.toStdString();
        return text.toLongLong();
    };
    // Minus one means that no month has been seen yet; a real carry-over is zero or more.
    qint64 carried = -1;
    // A middle, a first and a last day of a month: whichever day is passed, the figures must be
    // those of its whole month, or the chain from month to month would break.
    for (const QDate &day : {QDate(2026, 9, 17), QDate(2026, 10, 1), QDate(2026, 11, 30)}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        db::ResultSet members =
            conn().callQuery(QStringLiteral("MedicRep_MonthlySummaryActivity"),
                             {day.toString(QStringLiteral("MM/dd/yyyy")), QStringLiteral("1")});
        ASSERT_GT(members.rowCount(), 0);
        // last is overwritten on every row and so ends with the last row's VLDABenefit, which must
        // equal the Discharges added up over all rows.
        qint64 sum = 0, last = 0;
        for (members.moveFirst(); !members.eof(); members.moveNext()) {
            sum += members.value(QStringLiteral("Discharges")).toLongLong();
            last = members.value(QStringLiteral("VLDABenefit")).toLongLong();
        }
        EXPECT_EQ(last, sum);
        const qint64 previous = count(day, "5", "No. PrevMonth");
        const qint64 admitted = count(day, "2", "No. Admitted");
        const qint64 others = count(day, "3", "No. Discharge");
        const qint64 remaining = count(day, "4", "No. Remaining");
        EXPECT_GT(admitted, 0);
        // For example, 2 carried over plus 10 admitted, less 5 members and 4 others discharged,
        // must leave 3.
        EXPECT_EQ(remaining, previous + admitted - last - others);
        // September has no earlier month in the loop to compare with, so the link is checked from
        // October on.
        if (carried >= 0) {
            EXPECT_EQ(previous, carried);
        }
        carried = remaining;
    }
    // December is asked for its carry-over alone, which must be what remained at the end of
    // November.
    EXPECT_EQ(carried, count(QDate(2026, 12, 5), "5", "No. PrevMonth"));
    // Unlike the newborn count, the members' section gives no row at all for a month without
    // stays.
    EXPECT_EQ(conn()
                  .callQuery(QStringLiteral("MedicRep_MonthlySummaryActivity"), {"01/15/2030", "1"})
                  .rowCount(),
              0);
    // The sections used above run from 1 to 5; a 6 must raise an error and not pass as an empty
    // result.
    EXPECT_THROW(
        conn().callQuery(QStringLiteral("MedicRep_MonthlySummaryActivity"), {"01/15/2030", "6"}),
        db::DbError);
}
