#include "SettingsWindowsTest.h"

#include "master_files/frmGenerateQO.h"

#include <QDateEdit>
#include <QProgressBar>

using master_files::frmGenerateQO;

namespace {

class GenerateQO : public SettingsWindowsTest
{
protected:
    QStringList months()
    {
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT DISTINCT QOMonth FROM Benevant.tbmedQO ORDER BY QOMonth"));
        for (const auto &r : rs.rows())
            out << db::date::toMdy(db::date::fromVariant(r[0])->date());
        return out;
    }
    void generate(frmGenerateQO &w, const QDate &start, const QDate &end)
    {
        w.dtpStartDate->setDate(start);
        w.dtpEndDate->setDate(end);
        uitest::click(&w, QStringLiteral("cmdGenerate"));
    }
};

// The months from the start's to the end's, the days playing no part; across a year end each
// month in its own year; an end month before the start's gives none.
TEST(QualityObjectiveMonths, from_the_start_month_to_the_end_month)
{
    struct Case
    {
        QDate start, end;
        QStringList months;
    };
    // clang-format off
    const Case cases[] = {
        {QDate(2026, 3, 15), QDate(2026, 6, 2), {"03/01/2026", "04/01/2026", "05/01/2026", "06/01/2026"}},
        {QDate(2026, 5, 31), QDate(2026, 5, 1), {"05/01/2026"}},
        {QDate(2026, 6, 1), QDate(2026, 5, 31), {}},
        {QDate(2025, 11, 20), QDate(2026, 2, 3), {"11/01/2025", "12/01/2025", "01/01/2026", "02/01/2026"}},
    };
    // clang-format on
    for (const Case &c : cases) {
        QStringList got;
        for (const QDate &m : frmGenerateQO::monthsBetween(c.start, c.end))
            got << m.toString(QStringLiteral("MM/dd/yyyy"));
        EXPECT_EQ(got, c.months) << c.start.toString().toStdString();
    }
}

// A generation empties the table and fills the months asked, each claim under the month of its
// first transmittal; PRINT asks for report 51.
TEST_F(GenerateQO, empties_the_table_and_fills_the_months)
{
    EXPECT_EQ(months(), (QStringList{QStringLiteral("10/01/2026"), QStringLiteral("11/01/2026")}));
    const int october =
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedQO WHERE QOMonth = ?"),
              {QDateTime(QDate(2026, 10, 1), QTime(0, 0))});
    ASSERT_GT(october, 0);
    frmGenerateQO w;
    open(w);
    generate(w, QDate(2026, 10, 20), QDate(2026, 10, 5));
    EXPECT_EQ(months(), QStringList{QStringLiteral("10/01/2026")});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedQO")), october);
    EXPECT_FALSE(w.pb1->isVisible());
    generate(w, QDate(2026, 11, 1), QDate(2026, 10, 31));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedQO")), 0);
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 51);
}

// A failing month undoes the whole run: the table keeps the months generated before, and the
// clerk is told.
TEST_F(GenerateQO, a_failure_keeps_the_previous_table)
{
    const int before = count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedQO"));
    ASSERT_GT(before, 0);
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedQualityObjective"));
    uitest::PromptScript prompts;
    prompts
        .expect(
            QStringLiteral(
                "The quality objective was not generated; the months generated before are kept."),
            ui::Answer::Ok)
        .containing();
    frmGenerateQO w;
    open(w);
    generate(w, QDate(2026, 1, 1), QDate(2026, 3, 1));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbmedQO")), before);
    EXPECT_EQ(months(), (QStringList{QStringLiteral("10/01/2026"), QStringLiteral("11/01/2026")}));
}

// A claim counts in the month of its first transmittal step only, with the last name that
// stepped it; a later step in the next month does not count it again.
TEST_F(GenerateQO, each_claim_counts_in_the_month_of_its_first_transmittal_step)
{
    const db::ResultSet ids = conn().query(
        QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient ORDER BY IDNum LIMIT 2"));
    ASSERT_EQ(ids.rowCount(), 2);
    const QString a = ids.at(0, 0).toString(), b = ids.at(1, 0).toString();
    conn().execute(
        QStringLiteral("DELETE FROM Benevant.tbMedQualityObjective WHERE IDNum IN (?, ?)"), {a, b});
    const auto step = [&](const QString &id, const char *kind, const char *user,
                          const QDateTime &at) {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedQualityObjective (IDNum, Step, UserName, StepDate, "
                "DateRecorded) VALUES (?, ?, ?, ?, ?)"),
            {id, QString::fromLatin1(kind), QString::fromLatin1(user), at, at});
    };
    step(a, "TRANSMITTAL", "ANA", QDateTime(QDate(2031, 3, 31), QTime(23, 0)));
    step(a, "TRANSMITTED", "ZED", QDateTime(QDate(2031, 4, 1), QTime(8, 0)));
    step(a, "RECEIVED", "ROSE", QDateTime(QDate(2031, 3, 20), QTime(9, 0)));
    step(b, "TRANSMITTED", "BEN", QDateTime(QDate(2031, 4, 30), QTime(23, 59, 59)));
    step(b, "TRANSMITTAL", "CARL", QDateTime(QDate(2031, 5, 1), QTime(0, 0)));
    frmGenerateQO w;
    open(w);
    generate(w, QDate(2031, 3, 1), QDate(2031, 5, 31));
    QStringList rows;
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT QOMonth, IDNum, TransmittalDate, ReceivedDate, UserName "
                       "FROM Benevant.tbmedQO ORDER BY QOMonth, IDNum"));
    for (const auto &r : rs.rows()) {
        QStringList cells{db::date::toMdy(db::date::fromVariant(r[0])->date()), r[1].toString(),
                          db::date::toIso(*db::date::fromVariant(r[2]))};
        const auto received = db::date::fromVariant(r[3]);
        cells << (received ? db::date::toMdy(received->date()) : QString()) << r[4].toString();
        rows << cells.join(QLatin1Char('|'));
    }
    EXPECT_EQ(rows, (QStringList{
                        QStringLiteral("03/01/2031|%1|2031-03-31 23:00:00|03/20/2031|ZED").arg(a),
                        QStringLiteral("04/01/2031|%1|2031-04-30 23:59:59||CARL").arg(b)}));
}

} // namespace
