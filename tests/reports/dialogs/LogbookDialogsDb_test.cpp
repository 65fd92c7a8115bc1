// The logbooks' work rows on the server: each fill replaces its clerk's rows of its logbook
// only, numbers them in date order, and the deletes and the operating room's refill leave
// nothing doubled; the previous month's carry-over and the operating-room sections.
#include "support/TestDb.h"

#include "reports/dialogs/LogbookDialogsDb.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace {

using Logbook = reports::LogbookDialogsDb::Logbook;

// Runs the logbook fills against a server holding the schema alone, so every row in an expectation
// can be traced to an insert in this code. The set-up creates one in-patient, one outpatient and
// their billing lines; a test then fills a logbook for a clerk through LogbookDialogsDb or a
// direct procedure call and reads the stored rows back with rows(). Clerk code and logbook type
// together decide which rows belong to a fill. Periods are passed as month/day/year text, and the
// lines are placed around the turn of January 2030 to test their limits.
class LogbookProcedures : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        // The expected patient texts are built from these parts: last name, comma, first name,
        // middle name, as in "SANTOS, ANA B.".
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName, MiddleName) "
            "VALUES ('H1', 'SANTOS', 'ANA', 'B.'), ('H2', 'REYES', 'JUAN', 'C.')"));
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate) "
                           "VALUES ('1001', 'H1', '2030-01-02 08:00:00')"));
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate) "
                           "VALUES ('2001B', 'H2', '2030-01-10 08:00:00')"));
        // Laboratory lines of January and February, an x-ray line, operating-room lines.
        line("Billing.tbBillDailyBill", "1001", "2030-01-03 09:00:00", "LB", "CBC", 150);
        // Half an hour before midnight on the last day: it drops out if the end date is taken as
        // the day's first moment.
        line("Billing.tbBillDailyBill", "1001", "2030-01-31 23:30:00", "LB", "URINALYSIS", 80);
        // Outpatient lines live in a table of their own, so a fill has to merge two sources before
        // it numbers them.
        line("Billing.tbBillOPDailyOut", "2001B", "2030-01-10 10:00:00", "LB", "FBS", 120);
        // The first instant after January, which a January fill must leave out and a February fill
        // must take in.
        line("Billing.tbBillDailyBill", "1001", "2030-02-01 00:00:00", "LB", "LIPID PROFILE", 600);
        line("Billing.tbBillDailyBill", "1001", "2030-01-05 09:00:00", "XR", "CHEST PA", 350);
        line("Billing.tbBillDailyBill", "1001", "2030-01-06 09:00:00", "OR", "APPENDECTOMY", 9000);
        line("Billing.tbBillOPDailyOut", "2001B", "2030-01-20 09:00:00", "OR", "EXCISION", 2500);
    }

    // One call adds one line with quantity 1. The same text goes in as item and as description, so
    // the examination shown in a logbook identifies its line.
    void line(const char *table, const char *id, const char *when, const char *revenue,
              const char *what, int amount)
    {
        // The table name is put into the statement text because a placeholder can stand for a
        // value but not for a table; the values themselves are bound.
        conn().execute(
            QStringLiteral(
                "INSERT INTO %1 (IDNum, TransDate, RevenueID, ItemID, Description, Quantity, "
                "Amount) VALUES (?, ?, ?, ?, ?, 1, ?)")
                .arg(QLatin1String(table)),
            {QLatin1String(id), QLatin1String(when), QLatin1String(revenue), QLatin1String(what),
             QLatin1String(what), amount});
    }

    // The clerk's rows of a logbook: "seq:examination:patient" in logbook order.
    QStringList rows(const QString &user, const char *logType)
    {
        // The result is read by column position below, so the tests depend on the order of the
        // procedure's columns: 0 is the number, 4 the patient and 5 the examination.
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..MedicRep_DepartmentLogBookRows"),
                             {user, QLatin1String(logType)});
        QStringList out;
        for (const auto &r : rs.rows())
            out << QStringLiteral("%1:%2:%3")
                       .arg(r[0].toInt())
                       .arg(r[5].toString(), r[4].toString());
        return out;
    }

    // Makes a new object on the shared connection at each call. What one fill leaves for the next
    // is therefore the rows on the server.
    reports::LogbookDialogsDb data() { return reports::LogbookDialogsDb(conn()); }
};

TEST_F(LogbookProcedures, a_fill_numbers_the_periods_lines_of_both_patient_kinds_in_date_order)
{
    data().prepareLogbook(Logbook::Laboratory, QStringLiteral("01/01/2030"),
                          QStringLiteral("01/31/2030"), QStringLiteral("E1"));
    // The end day counts whole; the first of February does not.
    EXPECT_EQ(
        rows(QStringLiteral("E1"), "LB"),
        (QStringList{QStringLiteral("1:CBC:SANTOS, ANA B."), QStringLiteral("2:FBS:REYES, JUAN C."),
                     QStringLiteral("3:URINALYSIS:SANTOS, ANA B.")}));
    // The period does hold an x-ray line; filling the laboratory's logbook must not write it.
    EXPECT_TRUE(rows(QStringLiteral("E1"), "XR").isEmpty());
}

TEST_F(LogbookProcedures, each_clerk_and_logbook_keeps_its_own_rows_through_refills_and_deletes)
{
    auto db = data();
    // This first fill gives E1 three rows, which the later, shorter period has to remove.
    db.prepareLogbook(Logbook::Laboratory, QStringLiteral("01/01/2030"),
                      QStringLiteral("01/31/2030"), QStringLiteral("E1"));
    db.prepareLogbook(Logbook::Xray, QStringLiteral("01/01/2030"), QStringLiteral("01/31/2030"),
                      QStringLiteral("E1"));
    db.prepareLogbook(Logbook::Laboratory, QStringLiteral("02/01/2030"),
                      QStringLiteral("02/28/2030"), QStringLiteral("E2"));
    // E1 asks again for another period: replaced, not added to.
    db.prepareLogbook(Logbook::Laboratory, QStringLiteral("01/01/2030"),
                      QStringLiteral("01/05/2030"), QStringLiteral("E1"));
    // Of the three January rows one is left, and the numbering starts at 1 again.
    EXPECT_EQ(rows(QStringLiteral("E1"), "LB"),
              QStringList{QStringLiteral("1:CBC:SANTOS, ANA B.")});
    EXPECT_EQ(rows(QStringLiteral("E1"), "XR"),
              QStringList{QStringLiteral("1:CHEST PA:SANTOS, ANA B.")});
    // The line of 1 February at 00:00 counts for February, and E1's refill did not touch the rows
    // of E2.
    EXPECT_EQ(rows(QStringLiteral("E2"), "LB"),
              QStringList{QStringLiteral("1:LIPID PROFILE:SANTOS, ANA B.")});

    // The delete procedure gets nothing but the clerk's code; the logbook is fixed by the
    // procedure itself. E1's x-ray row and E2's laboratory row must survive it.
    conn().call(QStringLiteral("Benevant..MedicRep_DeleteLabLogBook"), {QStringLiteral("E1")});
    EXPECT_TRUE(rows(QStringLiteral("E1"), "LB").isEmpty());
    EXPECT_EQ(rows(QStringLiteral("E1"), "XR").size(), 1);
    EXPECT_EQ(rows(QStringLiteral("E2"), "LB").size(), 1);
    conn().call(QStringLiteral("Benevant..MedicRep_DeleteXrayLogBook"), {QStringLiteral("E1")});
    EXPECT_TRUE(rows(QStringLiteral("E1"), "XR").isEmpty());
}

TEST_F(LogbookProcedures, the_operating_rooms_fill_run_twice_holds_the_period_once)
{
    // Called directly, without prepareLogbook, so the procedure itself must clear the earlier
    // rows: two runs give 2 rows, not 4.
    for (int i = 0; i < 2; ++i)
        conn().call(
            QStringLiteral("Benevant.dbo.MedicRep_OrLogBook"),
            {QStringLiteral("01/01/2030"), QStringLiteral("01/31/2030"), QStringLiteral("E1")});
    EXPECT_EQ(rows(QStringLiteral("E1"), "OR"),
              (QStringList{QStringLiteral("1:APPENDECTOMY:SANTOS, ANA B."),
                           QStringLiteral("2:EXCISION:REYES, JUAN C.")}));
}

TEST_F(LogbookProcedures, a_quote_in_the_employee_code_is_a_plain_character)
{
    // Were this code pasted into a statement, its first quote would end the text after the O and
    // the dashes would start a comment. The rows have to be found under the full code and none
    // under "O".
    const QString user = QStringLiteral("O'NEIL' --");
    data().prepareLogbook(Logbook::Xray, QStringLiteral("01/01/2030"), QStringLiteral("01/31/2030"),
                          user);
    EXPECT_EQ(rows(user, "XR").size(), 1);
    EXPECT_TRUE(rows(QStringLiteral("O"), "XR").isEmpty());
}

TEST_F(LogbookProcedures, a_start_after_the_end_fills_nothing_and_a_non_date_writes_nothing)
{
    auto db = data();
    // Three rows are written first, so that the empty logbook after the reversed period shows that
    // they were removed, not that there never were any.
    db.prepareLogbook(Logbook::Laboratory, QStringLiteral("01/01/2030"),
                      QStringLiteral("01/31/2030"), QStringLiteral("E1"));
    db.prepareLogbook(Logbook::Laboratory, QStringLiteral("01/31/2030"),
                      QStringLiteral("01/01/2030"), QStringLiteral("E1"));
    EXPECT_TRUE(rows(QStringLiteral("E1"), "LB").isEmpty());
    db.prepareLogbook(Logbook::OperatingRoom, QStringLiteral("01/01/2030"),
                      QStringLiteral("01/31/2030"), QStringLiteral("E1"));
    // There is no month 13, so the server refuses the date and the call throws. The two rows of
    // the fill before it must still be there afterwards.
    EXPECT_THROW(db.prepareLogbook(Logbook::OperatingRoom, QStringLiteral("13/45/2030"),
                                   QStringLiteral("01/31/2030"), QStringLiteral("E1")),
                 db::DbError);
    EXPECT_EQ(rows(QStringLiteral("E1"), "OR").size(), 2);
}

TEST_F(LogbookProcedures, the_carry_over_counts_the_patients_still_in_when_the_month_began)
{
    // In on 1 February: admitted in January and discharged in February or not yet.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPatient (IDNum, AdmissionDate, DischargeDate) VALUES "
        "('A', '2024-01-20 08:00:00', '2024-02-05 10:00:00'), ('B', '2024-01-25 08:00:00', NULL), "
        "('C', '2024-01-10 08:00:00', '2024-01-31 23:00:00'), ('D', '2024-02-01 00:00:00', NULL), "
        "('E', '2024-01-31 23:59:00', '2024-02-01 00:00:00')"));
    auto db = data();
    // A, B and E count: admitted before 1 February 00:00 and not discharged before it. C left on
    // 31 January, and D came in exactly at the start. E's discharge at that very moment still
    // counts as being in.
    EXPECT_EQ(db.remainingPreviousMonth(QDate(2024, 2, 15)), QStringLiteral("3"));
    // Any day of a month stands for its beginning, so the 1st and the 15th give the same answer.
    EXPECT_EQ(db.remainingPreviousMonth(QDate(2024, 2, 1)), QStringLiteral("3"));
    // Measured from 1 January, before the first of the admissions.
    EXPECT_EQ(db.remainingPreviousMonth(QDate(2024, 1, 31)), QStringLiteral("0"));
    // By 1 March A and E have left, which leaves B and D.
    const db::ResultSet rs =
        conn().callQuery(QStringLiteral("Benevant..Medic_GetRemainingPreviousMonth"),
                         {QStringLiteral("03/01/2024")});
    EXPECT_EQ(rs.integer(QStringLiteral("No. PrevMonth")), 2);
}

TEST_F(LogbookProcedures,
       the_operating_rooms_sections_come_in_the_servers_order_without_other_departments)
{
    // Code 01 exists in two departments and must come back as GENERAL, not DELIVERY; section 02
    // has no name at all.
    conn().execute(QStringLiteral(
        "INSERT INTO Build_File.tbCoSection (SectionID, SectionName, RevenueID) VALUES "
        "('01', 'GENERAL', 'OR'), ('01', 'DELIVERY', 'DR'), ('02', NULL, 'OR')"));
    const auto sections = data().operatingRoomSections();
    ASSERT_EQ(sections.size(), 2);
    QStringList ids{sections[0].id, sections[1].id};
    // Sorted because the test does not rely on the order in which the server returns the sections.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("01"), QStringLiteral("02")}));
    // A NULL name arrives as an empty text, and the section is still listed.
    for (const auto &s : sections)
        EXPECT_EQ(s.name, s.id == QLatin1String("01") ? QStringLiteral("GENERAL") : QString());
}

} // namespace

// The logbook templates print the clerk's prepared rows, not the period's lines again; a
// clerk who prepared nothing gets the period's lines.
TEST_F(LogbookProcedures, the_templates_read_the_clerks_prepared_rows_first)
{
    // The prepared period ends on 5 January, shorter than the one asked for below, so the two
    // sources give different lists.
    data().prepareLogbook(Logbook::Laboratory, QStringLiteral("01/01/2030"),
                          QStringLiteral("01/05/2030"), QStringLiteral("E1"));
    // Asks for January and February whoever the clerk is, so a difference in the result comes from
    // the prepared rows alone.
    const auto printed = [&](const char *user) {
        db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..MedicRep_DepartmentLogBookOf"),
                             {QLatin1String(user), QStringLiteral("01/01/2030"),
                              QStringLiteral("02/28/2030"), QStringLiteral("LB")});
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("Examination"));
        return out;
    };
    // Although the request reaches to 28 February, E1 gets the one prepared line.
    EXPECT_EQ(printed("E1"), QStringList{QStringLiteral("CBC")});
    // E2 has prepared nothing and gets lines of the whole period, in date order from 3 January to
    // 1 February.
    EXPECT_EQ(printed("E2"), (QStringList{QStringLiteral("CBC"), QStringLiteral("URINALYSIS"),
                                          QStringLiteral("LIPID PROFILE")}));
}
