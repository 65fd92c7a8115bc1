// The client rules of the shared layer, asked through what they change: for every client code
// of the system, which cashier's record a typed receipt number finds and whether a doctor's
// payment also goes to the doctors' fee ledger. A code dropped from or added to a rule, or a
// rule that starts trimming or folding the code, shows as a wrong row.
#include "app/lookups/LookupFixture.h"
#include "support/Amounts.h"

#include "app/classes/AdditionalClass.h"
#include "app/lookups/BillingLookups.h"

#include <memory>

namespace {

class ClientRules : public LookupTest
{
protected:
    void SetUpDb() override
    {
        LookupTest::SetUpDb();
        if (HasFatalFailure())
            return;
        app::Settings().AccountNum = QStringLiteral("HOSP-01");
        // One record per source, each with its own amount, so the amount found names the
        // source that was read.
        run(QStringLiteral(
            "INSERT INTO Billing.tbCashLumpSum (RefNum, Amount) VALUES ('OR12345', 1)"));
        run(QStringLiteral(
            "INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, Amount, CheckAmount) "
            "VALUES ('OR12345', 'CASH', 'MU', 2, NULL), ('OR12345', 'P12', 'CP', 3, NULL), "
            "('OR12345N', 'ANY', 'ZZ', 10, 4), ('OR12345', 'VLDA', 'CP', 5, NULL), "
            "('12345', 'VLDA', 'CP', 6, NULL)"));
        run(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName) VALUES "
                           "('P1', 'PAID')"));
        run(QStringLiteral(
            "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, BenevantPF) "
            "VALUES ('P1', 'P', 1, 'D1000', 1500)"));
        m_additional =
            std::make_unique<app::AdditionalClass>(&conn(), [] { return QStringLiteral("CLERK"); });
    }

    // The amount of the receipt the clerk typed as "12345".
    QString receiptFound()
    {
        return app::lookups::GetORAmount(conn(), QStringLiteral("12345"))
                   ? app::lookups::Results().ORAmountText
                   : QStringLiteral("not found");
    }

    // Whether paying the claim's doctor wrote a ledger row.
    bool paymentInLedger()
    {
        const auto rows = [&] {
            return conn()
                .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDoctorPFPayment"))
                .integer(QStringLiteral("n"));
        };
        const int before = rows();
        EXPECT_TRUE(m_additional->SavePaymentDoctor(
            QStringLiteral("P1"), QStringLiteral("OR-1"), QStringLiteral("D1000"), exact("1500"),
            QStringLiteral("03/15/2012"), exact("0"), exact("1500"), QStringLiteral("CLERK")));
        return rows() > before;
    }

    std::unique_ptr<app::AdditionalClass> m_additional;
};

} // namespace

TEST_F(ClientRules, every_client_code_by_what_it_changes)
{
    // The lump-sum record (1.00) for YJU and GOTRA; the cash lines MU or PM of "CASH" (2.00)
    // for KZV; the "CP" line of "P12" (3.00) for VTLORB; the check amount of the number with
    // "N" added (4.00) for ZVEO; TQWN reads the number as typed, without "OR" (6.00); every
    // other client the insurer's "CP" line (5.00). Only TQWN and GOTRA keep the ledger.
    struct Row
    {
        const char *client;
        const char *receipt;
        bool ledger;
    };
    const Row rows[] = {
        {"QRV", "5.00", false},
        {"ZVEO", "4.00", false},
        {"XPB", "5.00", false},
        {"TQWN", "6.00", true},
        {"FYRADE", "5.00", false},
        {"KZV", "2.00", false},
        {"YJU", "1.00", false},
        {"GOTRA", "1.00", true},
        {"UVQ", "5.00", false},
        {"ZXOT", "5.00", false},
        {"RWYF", "5.00", false},
        {"JOQA", "5.00", false},
        {"EXBNT", "5.00", false},
        {"KWO", "5.00", false},
        {"QX", "5.00", false},
        {"VTLORB", "3.00", false},
        {"WYQ", "5.00", false},
        {"OQRV", "5.00", false},
        {"ZUKE", "5.00", false},
        {"YBAV", "5.00", false},
        // Codes are compared exactly, as stored: a near code is every other client.
        {"tqwn", "5.00", false},
        {"ZVEO ", "5.00", false},
        {" GOTRA", "5.00", false},
        {"", "5.00", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.client);
        app::Settings().ClientName = QString::fromLatin1(r.client);
        EXPECT_EQ(receiptFound(), QString::fromLatin1(r.receipt));
        EXPECT_EQ(paymentInLedger(), r.ledger);
    }
}
