// The receivables status fills and the underpaid companies' list: which claims each status
// and form takes, the rows they carry, each user's rows kept apart, a refill never doubling,
// arguments passing as given.
#include "support/Amounts.h"
#include "support/TestDb.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

// Seeds seven claims around March 2031 and gives the tests short calls to run a fill and read back
// one user's rows. Each claim sits on a different side of a rule: part paid, overpaid, exactly
// paid, unpaid, out of period, or paid without a date. Changing one amount or date here can move a
// claim between the expected sets below.
class ReceivablesProcedures : public DbTest
{
protected:
    // The expected sets and counts are exact, so the only claims wanted are the ones SetUpDb
    // inserts.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        // Discharged in March 2031 unless said; claims from the in-patient bill's 'SS' lines.
        patient("9100001", "DELA CRUZ", "JUAN", "P", 1, QDate(2031, 3, 2), QDate(2031, 3, 9), 1000);
        payment("9100001", 400, 0, QDate(2031, 3, 20));
        // Amount and tax count together: 400 + 590 + 10 meets the claim of 1000, while on 31 March
        // only 400 had been paid and 600 was open.
        payment("9100001", 590, 10, QDate(2031, 4, 5)); // after the period: fully paid since
        patient("9100002", "O'NEIL", "ANA", "", 1, QDate(2031, 3, 1), QDate(2031, 3, 4), 500);
        payment("9100002", 700, 0, QDate(2031, 3, 30));
        // Discharged at 15:00 and paid at 09:00 on the period's last day, so this claim is found
        // only if the end date covers that whole day and not just its midnight.
        patient("9100003", "SANTOS", "MARIA", "", 2, QDate(2031, 3, 10), QDate(2031, 3, 31), 800);
        payment("9100003", 800, 0, QDate(2031, 3, 31));
        patient("9100004", "REYES", "PEDRO", "", 1, QDate(2031, 3, 5), QDate(2031, 3, 6),
                300); // unpaid
        // Still 800 short, and its payment falls in March, yet no March list may hold it: the
        // discharge date picks the claims, not the payment date.
        patient("9100005", "LIM", "ROSA", "", 1, QDate(2031, 2, 1), QDate(2031, 2, 28),
                900); // February
        payment("9100005", 100, 0, QDate(2031, 3, 1));
        patient("9100006", "TAN", "LEO", "", 2, QDate(2031, 3, 1), QDate(2031, 3, 2), 600);
        payment("9100006", 200, 0, QDate(2031, 3, 3));
        patient("9100007", "UY", "SOL", "", 2, QDate(2031, 3, 3), QDate(2031, 3, 8), 400);
        // Written out rather than through payment(), which always sets DatePaid; this row has to
        // go in without one.
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedPayment (IDNum, Amount, Tax) VALUES ('9100007', 400, 0)"));
    }

    // Adds a patient and a single bill line holding the whole claim, in whole currency units. The
    // hospital and member numbers are the id with an H or M in front, which is how M9100001 comes
    // to be expected later.
    void patient(const char *id, const char *last, const char *first, const char *middle,
                 int memberType, const QDate &admitted, const QDate &discharged, int claim)
    {
        // Values are bound, not spliced into the text, so the apostrophe in O'NEIL needs no
        // doubling.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, "
                "MiddleName, MemberType, AdmissionDate, DischargeDate, MemberNumber) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {QString::fromLatin1(id), QStringLiteral("H") + QLatin1String(id),
             QString::fromLatin1(last), QString::fromLatin1(first), QString::fromLatin1(middle),
             memberType, QDateTime(admitted, QTime(8, 0)), QDateTime(discharged, QTime(15, 0)),
             QStringLiteral("M") + QLatin1String(id)});
        conn().execute(
            QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, "
                           "Amount) VALUES (?, 'SS', ?)"),
            {QString::fromLatin1(id), db::Money::fromUnits(claim * db::Money::Scale).toVariant()});
    }

    // Amount and tax are whole currency units stored in separate columns; multiplying by Scale
    // turns them into the units Money counts in.
    void payment(const char *id, int amount, int tax, const QDate &paid)
    {
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPayment (IDNum, Amount, Tax, "
                                      "DatePaid) VALUES (?, ?, ?, ?)"),
                       {QString::fromLatin1(id),
                        db::Money::fromUnits(amount * db::Money::Scale).toVariant(),
                        db::Money::fromUnits(tax * db::Money::Scale).toVariant(),
                        QDateTime(paid, QTime(9, 0))});
    }

    // Dates and member type travel as text, month first, so a test can also send values that the
    // procedure must refuse. The default period is the whole of March 2031.
    void fill(const QString &procedure, const QString &memberType, const QString &user,
              const QString &start = QStringLiteral("03/01/2031"),
              const QString &end = QStringLiteral("03/31/2031"))
    {
        conn().call(QStringLiteral("Benevant..") + procedure, {start, end, memberType, user});
    }

    // Gives the claims as a set, so row order doesn't matter. A set also hides duplicates, which
    // is why countOf exists beside it.
    QSet<QString> rowsOf(const QString &user)
    {
        QSet<QString> ids;
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT IDnum FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
            {user});
        for (const auto &row : rs.rows())
            ids.insert(row[0].toString());
        return ids;
    }

    // Counts rows rather than distinct claims, so a claim written twice for the user shows up here
    // though rowsOf would look right.
    int countOf(const QString &user)
    {
        return conn()
            .query(QStringLiteral(
                       "SELECT COUNT(*) FROM Benevant.Medic_Underpaid WHERE EmployeeCode = ?"),
                   {user})
            .value(0)
            .toInt();
    }
};

QSet<QString> ids(std::initializer_list<const char *> list)
{
    QSet<QString> out;
    for (const char *id : list)
        out.insert(QString::fromLatin1(id));
    return out;
}

} // namespace

TEST_F(ReceivablesProcedures, each_status_and_form_takes_its_claims)
{
    struct Case
    {
        const char *procedure;
        // Narrows the plain and Updated procedures only. The All forms take every type whatever is
        // passed: 9 matches no patient here, yet the overpaid claim of a type 1 member is still
        // expected.
        const char *memberType;
        QSet<QString> expected;
    };
    // clang-format off
    const Case cases[] = {
        // Paid by the period's end: 9100001 in part, 9100002 beyond, 9100003 exactly.
        {"MedicRep_GetUnderPaid", "1", ids({"9100001"})},
        {"MedicRep_GetUnderPaid", "2", ids({"9100006"})},
        {"MedicRep_GetUnderPaidAll", "2", ids({"9100001", "9100006"})},
        {"MedicRep_GetOverPaid", "1", ids({"9100002"})},
        {"MedicRep_GetOverPaidAll", "9", ids({"9100002"})},
        // A payment without a date counts as made by the period's end.
        {"MedicRep_GetFullyPaid", "2", ids({"9100003", "9100007"})},
        {"MedicRep_GetFullyPaidAll", "1", ids({"9100003", "9100007"})},
        // Every payment to date: 9100001's April payment settles it; the member type still counts.
        {"MedicRep_GetUnderPaidUpdated", "1", ids({})},
        {"MedicRep_GetUnderPaidUpdated", "2", ids({"9100006"})},
        {"MedicRep_GetFullyPaidUpdated", "1", ids({"9100001"})},
        {"MedicRep_GetOverPaidUpdated", "1", ids({"9100002"})},
    };
    // clang-format on
    for (const Case &c : cases) {
        // All cases share one assertion, so the trace is what tells which procedure and member
        // type failed.
        SCOPED_TRACE(std::string(c.procedure) + " " + c.memberType);
        // Every case runs as the same user, so each fill must also clear the one before. The empty
        // set expected from MedicRep_GetUnderPaidUpdated for type 1 comes right after a fill that
        // left two rows.
        fill(QString::fromLatin1(c.procedure), QString::fromLatin1(c.memberType),
             QStringLiteral("CLERK"));
        EXPECT_EQ(rowsOf(QStringLiteral("CLERK")), c.expected);
    }
}

TEST_F(ReceivablesProcedures, a_row_carries_the_claim_the_payments_and_the_balance)
{
    // Both fills run before either is read, under two users, so the second must not disturb the
    // first one's row.
    fill(QStringLiteral("MedicRep_GetUnderPaid"), QStringLiteral("1"), QStringLiteral("CLERK"));
    fill(QStringLiteral("MedicRep_GetOverPaid"), QStringLiteral("1"), QStringLiteral("OTHER"));
    const db::ResultSet under =
        conn().query(QStringLiteral("SELECT PatientName, HospitalClaim, Payments, Balance, "
                                    "Confinement, MemberNumber, MemberType "
                                    "FROM Benevant.Medic_Underpaid WHERE EmployeeCode = 'CLERK'"));
    // Stops the test here if the row is missing or doubled, since the checks below read values
    // from a single row.
    ASSERT_EQ(under.rows().size(), 1);
    EXPECT_EQ(under.value(QStringLiteral("PatientName")).toString(),
              QStringLiteral("DELA CRUZ, JUAN P"));
    EXPECT_EQ(db::Money::fromVariant(under.value(QStringLiteral("HospitalClaim"))), exact("1000"));
    EXPECT_EQ(db::Money::fromVariant(under.value(QStringLiteral("Payments"))), exact("400"));
    // The balance is claim less payments as of the period's end, 1000 - 400; the April payment
    // stays out of both figures.
    EXPECT_EQ(db::Money::fromVariant(under.value(QStringLiteral("Balance"))), exact("600"));
    EXPECT_EQ(under.value(QStringLiteral("Confinement")).toString(),
              QStringLiteral("03/02/2031-03/09/2031"));
    EXPECT_EQ(under.value(QStringLiteral("MemberNumber")).toString(), QStringLiteral("M9100001"));
    EXPECT_EQ(under.value(QStringLiteral("MemberType")).toInt(), 1);
    const db::ResultSet over = conn().query(QStringLiteral(
        "SELECT PatientName, Balance FROM Benevant.Medic_Underpaid WHERE EmployeeCode = 'OTHER'"));
    ASSERT_EQ(over.rows().size(), 1);
    // An empty middle name leaves no trailing space after the first name.
    EXPECT_EQ(over.value(QStringLiteral("PatientName")).toString(), QStringLiteral("O'NEIL, ANA"));
    // An overpaid claim keeps its sign: 500 - 700 gives -200, not 200.
    EXPECT_EQ(db::Money::fromVariant(over.value(QStringLiteral("Balance"))), exact("-200"));
}

// Two users' runs stay apart; a refill replaces the user's rows; a run that fails on its
// arguments leaves them as they were; a quote in the code is kept as given.
TEST_F(ReceivablesProcedures, each_user_keeps_their_own_rows)
{
    const QString quoted = QStringLiteral("O'CLERK");
    fill(QStringLiteral("MedicRep_GetUnderPaidAll"), QStringLiteral("1"), quoted);
    fill(QStringLiteral("MedicRep_GetOverPaid"), QStringLiteral("1"), QStringLiteral("OTHER"));
    EXPECT_EQ(rowsOf(quoted), ids({"9100001", "9100006"}));
    EXPECT_EQ(rowsOf(QStringLiteral("OTHER")), ids({"9100002"}));

    // Same procedure, arguments and user as the first fill, so the two claims must still make two
    // rows, not four.
    fill(QStringLiteral("MedicRep_GetUnderPaidAll"), QStringLiteral("1"), quoted);
    EXPECT_EQ(countOf(quoted), 2) << "a refill does not double";
    // Another status under the same user replaces the underpaid rows instead of joining them: the
    // rows belong to the user, not to the status.
    fill(QStringLiteral("MedicRep_GetFullyPaid"), QStringLiteral("2"), quoted);
    EXPECT_EQ(rowsOf(quoted), ids({"9100003", "9100007"}));
    EXPECT_EQ(rowsOf(QStringLiteral("OTHER")), ids({"9100002"}));

    // Month 13 doesn't exist, so the call must fail rather than read the text as 13 January.
    EXPECT_THROW(fill(QStringLiteral("MedicRep_GetUnderPaid"), QStringLiteral("1"), quoted,
                      QStringLiteral("13/01/2031")),
                 db::DbError);
    EXPECT_THROW(fill(QStringLiteral("MedicRep_GetUnderPaid"), QStringLiteral("x"), quoted),
                 db::DbError);
    // A blank user code is refused, as the rows would have no owner to keep them apart by.
    EXPECT_THROW(
        fill(QStringLiteral("MedicRep_GetUnderPaidAll"), QStringLiteral("1"), QStringLiteral(" ")),
        db::DbError);
    // The first two failed calls ran under this user, so a procedure that cleared the old rows
    // before checking its arguments would leave nothing here.
    EXPECT_EQ(rowsOf(quoted), ids({"9100003", "9100007"}));
}

TEST_F(ReceivablesProcedures, the_companies_list_names_and_accounts_of_underpaid_claims)
{
    // Gives a claim its company account and posted amounts. The claim is split into 100 for drugs
    // and the rest for room and board, so 1200 goes in as 1100 + 100; it must not be below 100, or
    // the room part turns negative.
    auto account = [&](const char *id, const char *accountNum, int claim) {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, AccountNum) "
                "VALUES (?, ?, ?, ?)"),
            {QString::fromLatin1(id), QStringLiteral("H") + QLatin1String(id),
             QDateTime(QDate(2031, 3, 1), QTime(8, 0)), QString::fromLatin1(accountNum)});
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug) VALUES (?, ?, ?)"),
            {QString::fromLatin1(id),
             db::Money::fromUnits((claim - 100) * db::Money::Scale).toVariant(),
             exact("100").toVariant()});
        // Posting comes last, once the patient and the amounts are in place. The list then goes by
        // these posted claims and not by the 'SS' lines: 9100002 is overpaid against its bill of
        // 500 but underpaid against 1000.
        conn().call(QStringLiteral("Benevant..Medic_PostHospitalClaim"),
                    {QString::fromLatin1(id), QStringLiteral("CLERK")});
    };
    // The doubled quote is SQL's way of writing one apostrophe, so the stored name is BRAVO'S
    // FOODS.
    conn().execute(QStringLiteral(
        "INSERT INTO Patient_Data.tbCompany (AccountNum, Company) VALUES "
        "('AC00000001', 'ACME TRADING'), ('AC02', 'BRAVO''S FOODS'), ('AC03', 'CLEAR CO')"));
    account("9100001", "AC00000001", 1200); // 1000 paid in all
    account("9100002", "AC02", 1000);       // 700 paid
    account("9100003", "AC03", 800);        // 800 paid: settled
    account("9100004", "AC03", 300);        // nothing paid: not underpaid
    // Keeps the rows in the order returned, so the comparisons below check the sorting as well as
    // the content.
    auto companies = [&](const char *start, const char *end) {
        QStringList out;
        const db::ResultSet rs =
            conn().callQuery(QStringLiteral("Benevant..Medic_GetBenevantCompanyWithVLDAUnderPaid"),
                             {QString::fromLatin1(start), QString::fromLatin1(end)});
        for (const auto &row : rs.rows())
            out << row[0].toString();
        return out;
    };
    // Each row is one fixed-width string: the name padded to 100 characters, then the account
    // number padded to 10. AC00000001 already fills its ten; AC02 needs six spaces.
    const QString acme =
        QStringLiteral("ACME TRADING").leftJustified(100) + QStringLiteral("AC00000001");
    const QString bravo = QStringLiteral("BRAVO'S FOODS").leftJustified(100) +
                          QStringLiteral("AC02").leftJustified(10);
    // Empty dates put no limit on the period. CLEAR CO stays out because one of its claims is
    // settled and the other has no payment at all.
    EXPECT_EQ(companies("", ""), (QStringList{acme, bravo}));
    EXPECT_EQ(companies("03/01/2031", "03/05/2031"), (QStringList{bravo}))
        << "9100001 left on the 9th";
    // The payment of 5 April falls in this range but brings nothing in, since both underpaid
    // claims were discharged in March.
    EXPECT_EQ(companies("04/01/2031", "04/30/2031"), QStringList{});
    EXPECT_THROW(companies("03/01/2031", "x"), db::DbError);
}
