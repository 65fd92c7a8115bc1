/*
 * Exercises payments to doctors, petty cash entries and the purge of a claim against a test
 * database, reading the tables back after each call. The fixture seeds two claims that share a
 * doctor, so a write that reaches too far shows up on a neighbouring row. Whether a payment also
 * adds a ledger row depends on the client name in the shared settings, which tests set before they
 * pay. Failures are provoked by dropping a table that the operation needs, and the rows seen
 * afterwards must be as they were before the call.
 */
#include "support/TestDb.h"

#include "app/HospitalSettings.h"
#include "app/classes/AdditionalClass.h"

#include <memory>

namespace {

// Parses the decimal text into exact units, so "1250.75" becomes 12507500. Meant for literals that
// are valid amounts, since the parsed value is taken without a check.
db::Money money(const char *text)
{
    return db::Money::fromDecimalText(QString::fromLatin1(text)).value();
}

} // namespace

namespace {

// Owns the object under test and the small queries that the tests use to look at the tables behind
// it.
class AdditionalClassTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        // The client name lives in process-wide settings and the tests change it, so it is kept
        // here and put back in TearDownDb; otherwise it would leak into later tests.
        clientBefore = app::Settings().ClientName;
        // The callback supplies the current user for operations that take no user argument, such
        // as PurgeData.
        m_additional =
            std::make_unique<app::AdditionalClass>(&conn(), [] { return QStringLiteral("CLERK"); });
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES "
                                      "('P1', 'PAID'), ('P2', 'OTHER')"));
        // D1000 appears on both claims and P1 has two doctors. An update matched on the claim
        // alone or on the doctor alone would therefore change a row that the tests expect to stay
        // unpaid.
        conn().execute(QStringLiteral(
            "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, BenevantPF) "
            "VALUES ('P1', 'P', 1, 'D1000', 1500), ('P1', 'S', 1, 'D1001', 4000), "
            "('P2', 'P', 1, 'D1000', 900)"));
    }
    void TearDownDb() override { app::Settings().ClientName = clientBefore; }
    // The query must name its count "n", the column read here.
    int count(const QString &sql, const db::Params &p = {})
    {
        return conn().query(sql, p).integer(QStringLiteral("n"));
    }
    // Reads the payment columns of one doctor on one claim. They are null until a payment is
    // saved, which is how the tests recognise an unpaid row.
    db::ResultSet doctor(const QString &id, const QString &code)
    {
        return conn().query(
            QStringLiteral(
                "SELECT ORNumber, Payment, DatePaid, WTax, Net FROM Benevant.tbMedDoctors "
                "WHERE IDNum = ? AND DocCode = ?"),
            {id, code});
    }
    int ledgerRows()
    {
        return count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDoctorPFPayment"));
    }

    app::AdditionalClass &additional() { return *m_additional; }
    std::unique_ptr<app::AdditionalClass> m_additional;
    QString clientBefore;
};

} // namespace

// Pays the same doctor row three times under different clients. Each payment replaces the previous
// one on the doctor row, while ledger rows add up.
TEST_F(AdditionalClassTest, pays_the_doctor_row_and_only_the_two_clients_keep_a_ledger)
{
    struct Case
    {
        const char *client;
        int ledger;
    };
    // Gives each round its own receipt number, OR-1 to OR-3, so the row check cannot pass on what
    // an earlier round left behind.
    int paid = 0;
    for (const Case c : {Case{"YBAV", 0}, Case{"TQWN", 1}, Case{"GOTRA", 1}}) {
        SCOPED_TRACE(c.client);
        app::Settings().ClientName = QString::fromLatin1(c.client);
        // The ledger is not emptied between rounds, so the growth is compared: 0 to 0, then 0 to
        // 1, then 1 to 2.
        const int before = ledgerRows();
        ++paid;
        // The user is passed with spaces around it on purpose; the ledger is later expected to
        // hold it trimmed. The amounts agree as 4000 less 400 tax gives 3600 net.
        EXPECT_TRUE(additional().SavePaymentDoctor(
            QStringLiteral("P1"), QStringLiteral("OR-%1").arg(paid), QStringLiteral("D1001"),
            money("4000"), QStringLiteral("03/15/2012"), money("400"), money("3600"),
            QStringLiteral(" CLERK ")));
        const db::ResultSet row = doctor(QStringLiteral("P1"), QStringLiteral("D1001"));
        EXPECT_EQ(row.text(QStringLiteral("ORNumber")), QStringLiteral("OR-%1").arg(paid));
        EXPECT_EQ(row.money(QStringLiteral("Payment")),
                  db::Money::fromUnits(4000 * db::Money::Scale));
        // The date text is read month first: 03/15/2012 is 15 March 2012.
        EXPECT_EQ(row.date(QStringLiteral("DatePaid")), QDate(2012, 3, 15));
        EXPECT_EQ(row.money(QStringLiteral("WTax")), db::Money::fromUnits(400 * db::Money::Scale));
        EXPECT_EQ(row.money(QStringLiteral("Net")), db::Money::fromUnits(3600 * db::Money::Scale));
        EXPECT_EQ(ledgerRows() - before, c.ledger);
    }
    // Ordered by entry, so the values below come from the oldest ledger row. That is the second
    // payment, OR-2, because the first client wrote none.
    const db::ResultSet ledger =
        conn().query(QStringLiteral("SELECT IDNum, DocCode, UserID, Amount, ORNumber FROM "
                                    "Benevant.tbMedDoctorPFPayment ORDER BY EntryID"));
    ASSERT_EQ(ledger.rowCount(), 2);
    EXPECT_EQ(ledger.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
    EXPECT_EQ(ledger.text(QStringLiteral("ORNumber")), QStringLiteral("OR-2"));
    // The ledger carries the full 4000, not the 3600 left after tax.
    EXPECT_EQ(ledger.money(QStringLiteral("Amount")),
              db::Money::fromUnits(4000 * db::Money::Scale));
    // The other doctor of the claim and the same doctor on another claim are untouched.
    EXPECT_TRUE(
        doctor(QStringLiteral("P1"), QStringLiteral("D1000")).isNull(QStringLiteral("Payment")));
    EXPECT_TRUE(
        doctor(QStringLiteral("P2"), QStringLiteral("D1000")).isNull(QStringLiteral("Payment")));
}

// The claim and the doctor must match together: first a real claim with an unknown doctor, then a
// known doctor with an unknown claim. The client chosen is one that keeps a ledger, so the empty
// ledger shows that a refused payment leaves no entry there either.
TEST_F(AdditionalClassTest, a_doctor_not_on_the_claim_is_not_saved)
{
    app::Settings().ClientName = QStringLiteral("TQWN");
    EXPECT_FALSE(additional().SavePaymentDoctor(
        QStringLiteral("P1"), QStringLiteral("OR-9"), QStringLiteral("D9999"), money("100"),
        QStringLiteral("03/15/2012"), money("0"), money("100"), QStringLiteral("CLERK")));
    EXPECT_FALSE(additional().SavePaymentDoctor(
        QStringLiteral("NOCLAIM"), QStringLiteral("OR-9"), QStringLiteral("D1000"), money("100"),
        QStringLiteral("03/15/2012"), money("0"), money("100"), QStringLiteral("CLERK")));
    EXPECT_EQ(ledgerRows(), 0);
}

// The doctor row and the ledger row stand or fall together. With the ledger table gone, the call
// returns false instead of throwing, and the doctor row must not show a payment that the ledger
// lacks.
TEST_F(AdditionalClassTest, a_failing_ledger_leaves_the_doctor_row_unpaid)
{
    app::Settings().ClientName = QStringLiteral("GOTRA");
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedDoctorPFPayment"));
    EXPECT_FALSE(additional().SavePaymentDoctor(
        QStringLiteral("P1"), QStringLiteral("OR-7"), QStringLiteral("D1000"), money("1500"),
        QStringLiteral("03/15/2012"), money("150"), money("1350"), QStringLiteral("CLERK")));
    // No earlier step paid this doctor, so nulls here mean that nothing of the failed payment
    // remained.
    const db::ResultSet row = doctor(QStringLiteral("P1"), QStringLiteral("D1000"));
    EXPECT_TRUE(row.isNull(QStringLiteral("ORNumber")));
    EXPECT_TRUE(row.isNull(QStringLiteral("Payment")));
}

TEST_F(AdditionalClassTest, petty_cash_entry_is_stored_trimmed)
{
    // Every text argument carries stray spaces, the date included, so a field stored untrimmed
    // fails its comparison. The refund comes before the payments in the argument list; the two
    // different amounts would reveal a swap.
    additional().InsertPettycash(
        QStringLiteral(" P1 "), QStringLiteral(" OR-55 "), QStringLiteral("02/28/2013 "),
        QStringLiteral(" REFUND OF OVER PAYMENT "), QStringLiteral(" CHECK NO. 1 "),
        money("1250.75"), money("9000"), QStringLiteral(" PAID, JUAN "), QStringLiteral(" CLERK "));
    const db::ResultSet rs =
        conn().query(QStringLiteral("SELECT * FROM Benevant.tbMedPettyCash WHERE idnum = 'P1'"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("ORNumber")), QStringLiteral("OR-55"));
    EXPECT_EQ(rs.date(QStringLiteral("DatePaid")), QDate(2013, 2, 28));
    EXPECT_EQ(rs.text(QStringLiteral("paymentfor")), QStringLiteral("REFUND OF OVER PAYMENT"));
    EXPECT_EQ(rs.text(QStringLiteral("Entry")), QStringLiteral("CHECK NO. 1"));
    EXPECT_EQ(rs.money(QStringLiteral("Refund")), db::Money::fromUnits(12507500));
    EXPECT_EQ(rs.money(QStringLiteral("Payments")), db::Money::fromUnits(9000 * db::Money::Scale));
    EXPECT_EQ(rs.text(QStringLiteral("PatientName")), QStringLiteral("PAID, JUAN"));
    EXPECT_EQ(rs.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
}

// The four texts fail in different ways: a well-formed date for a day that does not exist, a real
// day in another format, an empty text and a word.
TEST_F(AdditionalClassTest, petty_cash_entry_with_a_date_that_is_not_one_writes_nothing)
{
    for (const char *bad : {"02/30/2013", "2013-02-28", "", "yesterday"}) {
        SCOPED_TRACE(bad);
        try {
            additional().InsertPettycash(QStringLiteral("P1"), QStringLiteral("OR-56"),
                                         QString::fromLatin1(bad), QStringLiteral("REFUND"),
                                         QString(), money("10"), money("10"),
                                         QStringLiteral("PAID, JUAN"), QStringLiteral("CLERK"));
            // Reached only when the call returns normally, which would mean the date was accepted.
            // An exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.source().contains(QStringLiteral("Medic_InsertPettyCash")));
            EXPECT_TRUE(e.message().contains(QStringLiteral("date paid")));
        }
    }
    // Checked once after all four attempts; the receipt number is used only by them, so a single
    // stored row would show.
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) AS n FROM Benevant.tbMedPettyCash WHERE ORNumber = 'OR-56'")),
              0);
}

TEST_F(AdditionalClassTest, purge_removes_the_claim_everywhere_and_records_the_user)
{
    // P2 gets a row as well, to show that the purge is limited to the claim it was given.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard) VALUES ('P1', 10), ('P2', 20)"));
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedPayment (IDNum, ORNumber, Amount) VALUES ('P1', 'OR1', 5)"));
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis) VALUES ('P1', 1, 'X')"));
    // No user is passed; the name expected in the purge log comes from the callback given in
    // SetUpDb.
    additional().PurgeData(QStringLiteral("P1"));
    for (const char *table :
         {"tbMedPatient", "tbMedActual", "tbMedPayment", "tbMedDiagnosis", "tbMedDoctors"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.%1 WHERE IDNum = 'P1'")
                            .arg(QLatin1String(table))),
                  0);
    }
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedActual WHERE IDNum = 'P2'")),
        1);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDoctors WHERE IDNum = 'P2'")),
        1);
    const db::ResultSet log =
        conn().query(QStringLiteral("SELECT IDNum, PurgedBy FROM Benevant.tbMedPurgeLog"));
    ASSERT_EQ(log.rowCount(), 1);
    EXPECT_EQ(log.text(QStringLiteral("IDNum")), QStringLiteral("P1"));
    EXPECT_EQ(log.text(QStringLiteral("PurgedBy")), QStringLiteral("CLERK"));
}

// The log table is dropped, so the purge cannot be recorded and must not happen. Here the error
// reaches the caller as an exception, whereas a failed payment is reported by a false result.
TEST_F(AdditionalClassTest, a_failing_purge_leaves_the_claim_whole)
{
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedPurgeLog"));
    EXPECT_THROW(additional().PurgeData(QStringLiteral("P1")), db::DbError);
    // Two doctors and one patient are what SetUpDb stored for P1, so these counts mean that no
    // deletion was kept.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDoctors WHERE IDNum = 'P1'")),
        2);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient WHERE IDNum = 'P1'")),
        1);
}
