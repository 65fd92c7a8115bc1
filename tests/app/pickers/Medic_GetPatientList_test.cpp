/*
 * Calls the pick-list procedures directly on 620 patients and checks which rows a page holds and
 * in what order. The fixture writes a master row, an admission and a claim for each patient, with
 * names running against numbers, so a list sorted by the wrong one starts at the wrong end. Both
 * procedures take an offset and a row count as their last arguments, and the tests move these over
 * the matches up to and past the last one.
 */
#include "PickerTest.h"

#include "platform/db/SearchText.h"

// The lists answer every keystroke: each call reads at most one page, in index order.
class PickListProcedures : public PickerTest
{
protected:
    void SetUpDb() override
    {
        PickerTest::SetUpDb();
        if (HasFatalFailure())
            return;
        // The 1,860 inserts share one transaction and three prepared statements; the tests see the
        // rows as stored once commit has run.
        db::Transaction tx(conn());
        auto master = conn().prepare(QStringLiteral(
            "INSERT INTO Patient_Data.tbMaster (HospNum, LastName, FirstName) VALUES (?, ?, ?)"));
        auto adm = conn().prepare(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, "
                                                 "HospNum, AdmDate, DcrDate) VALUES (?, ?, ?, ?)"));
        auto claimRow =
            conn().prepare(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, "
                                          "FirstName, AdmissionDate, DischargeDate) "
                                          "VALUES (?, ?, ?, ?, ?)"));
        const QDateTime admitted(QDate(2012, 5, 1), QTime(8, 0)),
            discharged(QDate(2012, 5, 4), QTime(9, 0));
        for (int i = 0; i < 620; ++i) {
            // The first pass makes admission 100000 with the name LIM999, the last one 100619 with
            // LIM380.
            const QString hosp = QString::number(400000 + i), id = QString::number(100000 + i);
            // Numbered so that the name order is the reverse of the number order.
            const QString last = QStringLiteral("LIM%1").arg(999 - i, 3, 10, QLatin1Char('0'));
            master->execute({hosp, last, QStringLiteral("ANA")});
            adm->execute({id, hosp, admitted, discharged});
            claimRow->execute({id, last, QStringLiteral("ANA"), admitted, discharged});
        }
        tx.commit();
    }
};

TEST_F(PickListProcedures, a_wide_prefix_reads_one_page_in_name_order)
{
    // The last two arguments are the rows to skip and the most rows to return.
    const auto page = [&](qint64 offset, qint64 count) {
        return conn().callQuery(QStringLiteral("Benevant..Medic_GetPatientList"),
                                {QStringLiteral("LIM"), QStringLiteral("8"), offset, count});
    };
    const db::ResultSet first = page(0, 100);
    ASSERT_EQ(first.rowCount(), 100);
    EXPECT_EQ(first.at(0, 1).toString(), QStringLiteral("LIM380, ANA"));
    // Names start at LIM380, so the hundredth row is LIM479.
    EXPECT_EQ(first.at(99, 1).toString(), QStringLiteral("LIM479, ANA"));
    // Past the 500 the list once stopped at, to the last match.
    const db::ResultSet last = page(500, 200);
    // 620 matches less the 500 skipped leave 120, fewer than the 200 asked for.
    ASSERT_EQ(last.rowCount(), 120);
    EXPECT_EQ(last.at(0, 1).toString(), QStringLiteral("LIM880, ANA"));
    EXPECT_EQ(last.at(119, 1).toString(), QStringLiteral("LIM999, ANA"));
    // An offset equal to the number of matches gives an empty page, not an error.
    EXPECT_EQ(page(620, 100).rowCount(), 0);

    const auto discharges = [&](qint64 offset, qint64 count) {
        return conn().callQuery(QStringLiteral("Benevant..Medic_ListPatients_ByDischarges"),
                                {QStringLiteral("LIM"), QStringLiteral("05/01/2012"),
                                 QStringLiteral("05/31/2012"), 0, offset, count});
    };
    ASSERT_EQ(discharges(0, 100).rowCount(), 100);
    // Admission 100619 bears LIM380, the first name, and 100000 bears LIM999, the last, so this
    // list begins and ends as the name order does.
    EXPECT_EQ(discharges(0, 100).text(QStringLiteral("IDNum")), QStringLiteral("100619"));
    const db::ResultSet end = discharges(600, 100);
    ASSERT_EQ(end.rowCount(), 20);
    EXPECT_EQ(end.at(19, 0).toString(), QStringLiteral("100000"));
}

TEST_F(PickListProcedures, a_prefix_range_holds_exactly_the_names_beginning_with_it)
{
    struct Case
    {
        const char *text;
        int rows;
    };
    // The names run from LIM380 to LIM999, so LIM99 finds 990 to 999, ten rows, and LIN lies just
    // past them all. The count of 1000 is above the 620 rows, so no result is cut short by the
    // page.
    for (const Case c : {Case{"LIM99", 10}, Case{"LIM999", 1}, Case{"LIN", 0}, Case{"LI", 620},
                         Case{"LIM38", 10}, Case{"LIM380", 1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(conn()
                      .callQuery(QStringLiteral("Benevant..Medic_GetPatientList"),
                                 {QString::fromLatin1(c.text), QStringLiteral("7"), 0, 1000})
                      .rowCount(),
                  c.rows);
    }
    // The end of a prefix range is the prefix with its last character raised by one: names from
    // SAN up to but not including SAO. The apostrophe is followed by the opening bracket in the
    // character table.
    EXPECT_EQ(db::search::prefixEnd(QStringLiteral("SAN")), QStringLiteral("SAO"));
    EXPECT_EQ(db::search::prefixEnd(QStringLiteral("O'")), QStringLiteral("O("));
    // By admission number, in number order.
    const db::ResultSet byId =
        conn().callQuery(QStringLiteral("Benevant..Medic_GetPatientList"),
                         {QStringLiteral("10061"), QStringLiteral("5"), 0, 100});
    // 10061 matches 100610 to 100619. By name 100619 would come first, so 100610 in the first row
    // shows the number order.
    EXPECT_EQ(byId.rowCount(), 10);
    EXPECT_EQ(byId.text(QStringLiteral("IDNum")), QStringLiteral("100610"));
    // Search kind 0 with a null text must reach the caller as an exception, not as an empty list.
    EXPECT_THROW(conn().callQuery(QStringLiteral("Benevant..Medic_GetPatientList"),
                                  {QString(), QStringLiteral("0"), 0, 100}),
                 db::DbError);
}
