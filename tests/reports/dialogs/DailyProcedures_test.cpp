// The daily deductions preparations and their clean-up on the server, and the list of the
// program's users.
#include "support/TestDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <gtest/gtest.h>

namespace {

// Leaves content() as DbTest has it, so the tables may hold claims other than the four added here.
// That is why the lists compared claim by claim keep to ids that begin with P24.
class DailyProceduresTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        // clang-format off
        const std::pair<const char *, QDateTime> claims[] = {
            {"P240105", QDateTime(QDate(2024, 1, 5), QTime(10, 0))},
            {"P240110B", QDateTime(QDate(2024, 1, 10), QTime(15, 0))},
            {"P240131", QDateTime(QDate(2024, 1, 31), QTime(23, 59))},
            {"P240201B", QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
        };
        // clang-format on
        for (const auto &[id, when] : claims)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedPatient (IDNum, LastName, FirstName, MemberType, "
                    "DischargeDate) VALUES (?, 'REYES', 'LINA', 3, ?)"),
                {QString::fromLatin1(id), when});
        // One claim with the insurer's share of two items and a doctor's fee.
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedSOA (IDNum, BenevantAmount) VALUES ('P240105', 1200.50)"));
        // A second item for the same claim, so the hospital's share has to be a sum: 1200.50 +
        // 300.25 = 1500.75.
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedSOA (IDNum, BenevantAmount) VALUES ('P240105', 300.25)"));
        // With this fee the claim's total is 1500.75 + 800 = 2300.75.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                      "BenevantPF) VALUES ('P240105', 'P', 1, 800)"));
    }

    // The dates go to the server as text, month first, and are not checked here, so a bad one
    // comes back to the caller as the procedure's DbError.
    void fill(const char *procedure, const QString &start, const QString &end, const QString &user)
    {
        conn().call(QStringLiteral("Benevant..") + QString::fromLatin1(procedure),
                    {start, end, user});
    }

    // Joins id and kind, as in "P240105:I", so one comparison covers which claims were taken and
    // how each was classed. The order by id keeps the lists comparable.
    QStringList rows(const QString &user)
    {
        QStringList out;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT IDNum, PatientKind FROM Benevant.tbMedRepDailyBenevant WHERE "
                           "UserID = ? AND IDNum LIKE 'P24%' "
                           "ORDER BY IDNum"),
            {user});
        for (const auto &row : rs.rows())
            out << row[0].toString() + QLatin1Char(':') + row[1].toString();
        return out;
    }
};

TEST_F(DailyProceduresTest, EachFillTakesItsClaimsOfThePeriodForItsUserOnly)
{
    // The quote in the name checks that a user's id is handled as plain data from the call down to
    // the stored rows.
    const QString a = QStringLiteral("O'NEIL");
    const QString b = QStringLiteral("CLERK2");
    fill("MedicRep_DailyBenevantNew", QStringLiteral("01/01/2024"), QStringLiteral("01/31/2024"),
         a);
    fill("MedicRep_OPDailyBenevantNew", QStringLiteral("01/01/2024"), QStringLiteral("02/29/2024"),
         b);
    // The first fill takes both kinds but ends in January, so P240201B is missing. The second
    // takes the O claims alone and runs to the end of February.
    EXPECT_EQ(rows(a), (QStringList{"P240105:I", "P240110B:O", "P240131:I"}));
    EXPECT_EQ(rows(b), (QStringList{"P240110B:O", "P240201B:O"}));

    // A refill replaces the user's rows, whatever kind it takes.
    fill("MedicRep_IPDailyBenevantNew", QStringLiteral("01/01/2024"), QStringLiteral("01/31/2024"),
         a);
    EXPECT_EQ(rows(a), (QStringList{"P240105:I", "P240131:I"}));
    // Start and end on the same day cover that whole day, so the claim of 23:59 is found.
    fill("MedicRep_DailyBenevant", QStringLiteral("01/31/2024"), QStringLiteral("01/31/2024"), a);
    EXPECT_EQ(rows(a), (QStringList{"P240131:I"}));
    EXPECT_EQ(rows(b), (QStringList{"P240110B:O", "P240201B:O"}));

    fill("MedicRep_DailyBenevant", QStringLiteral("01/05/2024"), QStringLiteral("01/05/2024"), a);
    const db::ResultSet money =
        conn().query(QStringLiteral("SELECT HospitalShare, DoctorsShare, Total, PatientName, "
                                    "MemberType FROM Benevant.tbMedRepDailyBenevant "
                                    "WHERE UserID = ? AND IDNum = 'P240105'"),
                     {a});
    // Two items and one fee must still make one row. If they were joined line by line, the fee
    // would be counted twice, 1600 in place of 800.
    ASSERT_EQ(money.rowCount(), 1);
    EXPECT_EQ(db::Money::fromVariant(money.value(QStringLiteral("HospitalShare"))),
              *db::Money::fromDecimalText("1500.75"));
    EXPECT_EQ(db::Money::fromVariant(money.value(QStringLiteral("DoctorsShare"))),
              *db::Money::fromDecimalText("800"));
    EXPECT_EQ(db::Money::fromVariant(money.value(QStringLiteral("Total"))),
              *db::Money::fromDecimalText("2300.75"));
    // The claim was stored without a middle name, and the name must end cleanly after the first
    // name.
    EXPECT_EQ(money.text(QStringLiteral("PatientName")), QStringLiteral("REYES, LINA"));
}

TEST_F(DailyProceduresTest, DeleteClearsBothDailyListsOfTheUserOnly)
{
    const QString a = QStringLiteral("O'NEIL");
    const QString b = QStringLiteral("CLERK2");
    for (const QString &u : {a, b}) {
        fill("MedicRep_DailyBenevant", QStringLiteral("01/01/2024"), QStringLiteral("02/29/2024"),
             u);
        fill("MedicRep_DailyBenevantActual", QStringLiteral("01/01/2005"),
             QStringLiteral("12/31/2026"), u);
    }
    // Counts all rows of the user, not just the P24 ones, so the other user's figures are compared
    // with earlier readings and not with fixed numbers. The table's name is put into the text
    // because an identifier cannot be bound as a parameter.
    const auto count = [&](const char *table, const QString &u) {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.%1 WHERE UserID = ?")
                       .arg(QLatin1String(table)),
                   {u})
            .value(QStringLiteral("n"))
            .toInt();
    };
    // Without rows to begin with, the zero expected after the clean-up would prove nothing.
    ASSERT_GT(count("tbMedRepDailyActual", a), 0);
    const int actualB = count("tbMedRepDailyActual", b);
    const int dailyB = count("tbMedRepDailyBenevant", b);
    conn().call(QStringLiteral("Benevant..MedicRep_DeleteDailyBenevant"), {a});
    EXPECT_EQ(count("tbMedRepDailyBenevant", a), 0);
    EXPECT_EQ(count("tbMedRepDailyActual", a), 0);
    EXPECT_EQ(count("tbMedRepDailyBenevant", b), dailyB);
    EXPECT_EQ(rows(b), (QStringList{"P240105:I", "P240110B:O", "P240131:I", "P240201B:O"}));
    EXPECT_EQ(count("tbMedRepDailyActual", b), actualB);
}

TEST_F(DailyProceduresTest, ABadDateFailsAndLeavesTheEarlierRows)
{
    fill("MedicRep_DailyBenevantNew", QStringLiteral("01/01/2024"), QStringLiteral("01/31/2024"),
         QStringLiteral("CLERK2"));
    // There is no month 13. The call uses the same user as the good fill, so a procedure that
    // cleared the old rows before it failed would be caught by the count below.
    EXPECT_THROW(fill("MedicRep_DailyBenevantNew", QStringLiteral("13/01/2024"),
                      QStringLiteral("01/31/2024"), QStringLiteral("CLERK2")),
                 db::DbError);
    EXPECT_EQ(rows(QStringLiteral("CLERK2")).size(), 3);
}

TEST_F(DailyProceduresTest, UsersOfTheProgramByName)
{
    conn().execute(QStringLiteral(
        "INSERT INTO Password.tbpasswordmaster (EmployeeID, LastName, FirstName, MiddleName) "
        "VALUES ('E900', 'ZAMORA', 'ANA', 'BELEN'), ('E901', 'YAP', 'BEN', NULL)"));
    // E900 has two active menus and must still be listed once; E901's single setting has status 0,
    // which keeps him off the list.
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, Status) "
                       "VALUES ('E900', '1', 1), ('E900', '2', 1), ('E901', '1', 0)"));
    const db::ResultSet rs =
        conn().callQuery(QStringLiteral("Benevant..Medic_GetBenevantUser"), {});
    QStringList names;
    for (const auto &row : rs.rows())
        names << row[1].toString();
    // The middle name is cut to its initial, BELEN to "B.".
    EXPECT_EQ(names.count(QStringLiteral("ANA B. ZAMORA")), 1);
    EXPECT_FALSE(names.contains(QStringLiteral("BEN YAP")));
    // The whole list is compared with its sorted copy, so the order must follow the name as
    // displayed, first name first, and not the last name.
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(names, sorted);
}

} // namespace

// The report prints the claims the user's dialog prepared (here the in-patients only), and
// every claim of the period for a user who prepared none.
TEST_F(DailyProceduresTest, TheReportPrintsTheUsersPreparedClaims)
{
    // Leaves out P240110B on purpose: its absence from E1's report shows that the prepared rows
    // were used and not the period alone.
    fill("MedicRep_IPDailyBenevantNew", QStringLiteral("01/01/2024"), QStringLiteral("01/31/2024"),
         QStringLiteral("E1"));
    const auto printed = [&](const char *user) {
        QStringList out;
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..MedicRep_DailyBenevantPrinted"),
                             {QLatin1String(user), QString(), QStringLiteral("01/01/2024"),
                              QStringLiteral("01/31/2024"), QString(), QString()});
        for (const auto &row : rs.rows())
            if (row[0].toString().startsWith(QLatin1String("P24")))
                out << row[0].toString();
        return out;
    };
    EXPECT_EQ(printed("E1"), (QStringList{"P240105", "P240131"}));
    // E2 prepared nothing and gets all of January's claims, P240110B included; P240201B lies
    // outside the period.
    EXPECT_EQ(printed("E2"), (QStringList{"P240105", "P240110B", "P240131"}));
    // The summary counts the same prepared claims.
    const db::ResultSet summary = conn().callQuery(
        QStringLiteral("Benevant..MedicRep_DailyBenevantSummaryOf"),
        {QStringLiteral("E1"), QStringLiteral("01/01/2024"), QStringLiteral("01/31/2024")});
    // The summary spreads the claims over several rows or one, so the counts in its third column
    // are added up. Neither side is limited to the P24 ids, which keeps the two totals comparable.
    int claims = 0;
    for (const auto &row : summary.rows())
        claims += row[2].toInt();
    EXPECT_EQ(claims,
              conn()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) FROM Benevant.tbMedRepDailyBenevant WHERE UserID = 'E1'"))
                  .at(0, 0)
                  .toInt());
}
