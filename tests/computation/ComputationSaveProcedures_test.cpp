// The procedures the computation windows save through, read back by the claim component and
// the lookups that reopen a claim, on both backends.

#include "app/lookups/ClaimLookups.h"
#include "app/lookups/GeneralLookups.h"
#include "components/claims/ClaimTree.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"

#include "support/TestDb.h"

using db::Money;

namespace {

// Each test puts a few rows into an otherwise empty schema, calls a procedure that saves or
// computes, and reads the result back through the claim component, the lookups or plain SQL. The
// fixture seeds one hospital rate, two in-patients and one out-patient, and the expected amounts
// follow from those rows and the ones a test adds. Several calls pass padded numbers or repeat a
// save, since a claim must stay one row under its trimmed number.
Money m(const char *t) { return *Money::parse(QString::fromLatin1(t)); }

class SaveProcedures : public DbTest
{
protected:
    // Without demo data, sums and row counts depend on nothing but the inserts in this file.
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    void SetUpDb() override
    {
        // The rate of 40 is what the RVU test multiplies by.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedHospital (HospitalID, PCF) VALUES (1, 40)"));
        // Admission 101 has no account number, which the billing test expects to read as empty
        // text.
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, AccountNum) "
            "VALUES ('100', 'H1', '2024-03-01 09:30:00', '20001'), "
            "('101', 'H2', '2024-03-01 09:30:00', NULL)"));
        conn().execute(QStringLiteral(
            "INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, AccountNum) "
            "VALUES ('200B', 'H1', '2024-03-01 09:30:00', 'CO-1')"));
    }

    // Builds the leading arguments in the procedure's order: admission, hospital number with a
    // trailing blank, the amounts, then the user. Callers append whatever follows the user.
    QVariantList args(const QString &id, const QStringList &amounts, const QString &user)
    {
        QVariantList a{id, QStringLiteral("H1 ")};
        for (const QString &t : amounts)
            a << t;
        a << user;
        return a;
    }

    QVariant column(const QString &sql, const QString &id)
    {
        const db::ResultSet rs = conn().query(sql, {id});
        // The mark for a missing row converts to the integer 0, so it fails the checks that expect
        // 1 or 2.
        return rs.isEmpty() ? QVariant(QStringLiteral("<none>")) : rs.rows().front().value(0);
    }
};

} // namespace

TEST_F(SaveProcedures, a_hospital_claim_and_a_later_save_read_back_as_the_claims_computation)
{
    // Text amounts as the hospital-claim save passes them, under a padded number.
    const QStringList first{
        QStringLiteral("3000"),   QStringLiteral("1234.5"), QStringLiteral("800"),
        QStringLiteral("0"),      QStringLiteral("2400"),   QStringLiteral("1000.25"),
        QStringLiteral("800"),    QStringLiteral("0"),      QStringLiteral("600"),
        QStringLiteral("234.25"), QStringLiteral("0"),      QStringLiteral("0")};
    // The twelve amounts are three groups of four: actual, claimed and the patient's own. Room and
    // board comes first and drugs second in each, so for drugs 1234.50 less 1000.25 leaves 234.25.
    QVariantList a = args(QStringLiteral("100 "), first, QStringLiteral("CLERK"));
    // After the user come the filing code 2, a further flag, the RUV and the padded RVS code.
    a << QStringLiteral("2") << QStringLiteral("1") << QStringLiteral("12.5")
      << QStringLiteral(" 47562 ");
    conn().call(QStringLiteral("Benevant..Medic_SaveActualComputation_New"), a);

    clsComputation c;
    // The save used "100 " and the load uses "100", so this succeeds only if the number was stored
    // without its padding.
    ASSERT_TRUE(c.Load(conn(), QStringLiteral("100")));
    EXPECT_EQ(c.ActualDrugs, m("1234.50"));
    EXPECT_EQ(c.ClaimRoomBoard, m("2400"));
    EXPECT_EQ(c.ClaimDrugs, m("1000.25"));
    EXPECT_EQ(c.PatientDrugs, m("234.25"));
    EXPECT_EQ(c.RUV, m("12.5"));
    EXPECT_EQ(c.RVSCode, QStringLiteral("47562"));
    EXPECT_TRUE(app::lookups::HasActualRecord(conn(), QStringLiteral("100")));
    EXPECT_EQ(app::lookups::GetClaimUserID(conn(), QStringLiteral("100")), QStringLiteral("CLERK"));
    const QString filing =
        QStringLiteral("SELECT HospitalClaim FROM Benevant.tbMedActual WHERE IDNum = ?");
    EXPECT_EQ(column(filing, QStringLiteral("100")).toInt(), 2);

    // Not a hospital claim: numbers, another user; the one row is replaced, the filing code
    // stays.
    QVariantList b{QStringLiteral("100"), QStringLiteral("H1")};
    // Again three groups of four: 500 actual, of which 100 is claimed and 400 is the patient's.
    for (int i = 0; i < 12; ++i)
        b << QVariant::fromValue(i < 4 ? m("500") : i < 8 ? m("100") : m("400"));
    // This call carries no filing code, so the procedure has nothing to replace the stored one
    // with. The blank RVS code must read back as empty.
    b << QStringLiteral("ADMIN") << QVariant::fromValue(m("0")) << QStringLiteral(" ");
    conn().call(QStringLiteral("Benevant..Medic_SaveActualComputationNew"), b);
    // The same object is loaded again, so the RUV and RVS code of the first save must be
    // overwritten and not linger.
    ASSERT_TRUE(c.Load(conn(), QStringLiteral("100")));
    EXPECT_EQ(c.ActualOR, m("500"));
    EXPECT_EQ(c.ClaimOR, m("100"));
    EXPECT_EQ(c.RUV, Money());
    EXPECT_EQ(c.RVSCode, QString());
    EXPECT_EQ(app::lookups::GetClaimUserID(conn(), QStringLiteral("100")), QStringLiteral("ADMIN"));
    EXPECT_EQ(column(filing, QStringLiteral("100")).toInt(), 2);
    EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedActual WHERE IDNum = ?"),
                     QStringLiteral("100"))
                  .toInt(),
              1);
}

TEST_F(SaveProcedures, the_billing_account_owes_its_charges_less_discounts_and_receipts)
{
    // The null discount on the 500 line has to count as zero; otherwise that charge would drop out
    // of the sum.
    conn().execute(QStringLiteral(
        "INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount, Discount) VALUES "
        "('100', 'RB', 1000, 100), ('100', 'PH', 500, NULL), ('100', 'SS', 700, 0), "
        "('101', 'PH', 300, 0)"));
    conn().execute(QStringLiteral(
        "INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, Amount, Discount) VALUES "
        "('200B', 'LB', 250, 0)"));
    conn().execute(QStringLiteral(
        "INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, RevenueID, Amount) VALUES "
        "('OR1', '100', 'CP', 400), ('OR2', '101', 'CP', 300)"));
    struct Case
    {
        const char *id, *amount, *account;
    };
    // clang-format off
    const Case cases[] = {
        {"100",  "1000.00", "20001"},  // 900 + 500, the claim's line no charge, 400 paid
        {"101",  "0.00",    ""},       // paid in full, no account number
        {"200B", "250.00",  "CO-1"},   // the visit's own bill
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.id);
        const db::ResultSet rs = conn().callQuery(QStringLiteral("Benevant..Medic_ComputeAccounts"),
                                                  {QString::fromLatin1(k.id)});
        // Admission 101 is paid in full and still gets a row, with 0.00.
        ASSERT_FALSE(rs.isEmpty());
        EXPECT_EQ(rs.money(QStringLiteral("Amount")).toDecimalText(), m(k.amount).toDecimalText());
        EXPECT_EQ(rs.text(QStringLiteral("AccountNum")), QString::fromLatin1(k.account));
    }
    // An unknown admission gives no row, which sets it apart from a balance of zero.
    EXPECT_TRUE(
        conn()
            .callQuery(QStringLiteral("Benevant..Medic_ComputeAccounts"), {QStringLiteral("999")})
            .isEmpty());
}

TEST_F(SaveProcedures, the_rvu_amount_binds_the_caption_as_shown)
{
    for (const char *proc : {"Benevant..Medic_GetRVUPts", "Benevant..Medic_GetNewRVUPts"}) {
        SCOPED_TRACE(proc);
        auto amount = [&](const QString &caption) {
            const db::ResultSet rs = conn().callQuery(QString::fromLatin1(proc), {caption});
            return rs.isEmpty() ? QStringLiteral("<none>")
                                : rs.money(QStringLiteral("Amount")).toDecimalText();
        };
        // The leading blank belongs to the caption and is ignored: 12.5 units at 40 make 500.
        EXPECT_EQ(amount(QStringLiteral(" 12.5")), m("500").toDecimalText());
        EXPECT_EQ(amount(QStringLiteral(" ")), QStringLiteral("<none>"));
        // The caption is bound as one value, quotes included, and as it is not a number it yields
        // no row.
        EXPECT_EQ(amount(QStringLiteral(" 1' OR '1'='1")), QStringLiteral("<none>"));
    }
}

TEST_F(SaveProcedures, a_package_admission_takes_its_saved_shares_into_billing)
{
    const QString proc = QStringLiteral("Billing..sp_TOLV_LoadSOA_PackageVLDA");
    const QString row = QStringLiteral(
        "SELECT HospitalShare, ProfessionalFee, UserID FROM Billing.tbBillVLDAComputation "
        "WHERE IDNum = ?");
    // With no saved computation yet, the call succeeds and writes nothing.
    conn().call(proc, {QStringLiteral("100")});
    EXPECT_TRUE(conn().query(row, {QStringLiteral("100")}).isEmpty());

    // The null share counts as zero: 2400 + 1000.25 + 0 + 600 = 4000.25.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR, "
        "UserID) VALUES ('100', 2400, 1000.25, NULL, 600, 'CLERK')"));
    // Only this admission's doctors add up, 1200 + 300.50 = 1500.50; the 999 belongs to admission
    // 101.
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, DoctorID, BenevantPF) VALUES "
        "('100', 1, 'D1', 1200), ('100', 2, 'D2', 300.5), ('101', 1, 'D1', 999)"));
    conn().call(proc, {QStringLiteral("100 ")});
    // The second call must replace the row and not add another, and the padded number before it
    // must reach the same row.
    conn().call(proc, {QStringLiteral("100")});
    const db::ResultSet rs = conn().query(row, {QStringLiteral("100")});
    ASSERT_EQ(rs.rows().size(), 1);
    EXPECT_EQ(rs.money(QStringLiteral("HospitalShare")), m("4000.25"));
    EXPECT_EQ(rs.money(QStringLiteral("ProfessionalFee")), m("1500.50"));
    EXPECT_EQ(rs.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
}

// Shares each at the columns' largest amount add up to sums no amount column holds: the
// procedure names the sum and writes nothing, the earlier row kept.
TEST_F(SaveProcedures, a_package_share_sum_past_the_amount_range_is_named_and_nothing_is_written)
{
    const QString proc = QStringLiteral("Billing..sp_TOLV_LoadSOA_PackageVLDA");
    const QString row = QStringLiteral(
        "SELECT HospitalShare, ProfessionalFee FROM Billing.tbBillVLDAComputation WHERE IDNum = ?");
    const QString id = QStringLiteral("100");
    const struct
    {
        const char *actual, *doctors, *sum;
    } cases[] = {
        {"999999999999.99, 999999999999.99, 0, 0", "1",
         "The insurer's share of the hospital "
         "charges comes to 1,999,999,999,999.98"},
        {"1, 1, 1, 1", "999999999999.99",
         "The insurer's share of the doctors' fees comes to 1,000,000,000,000.99"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sum);
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual"));
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor"));
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, UserID) VALUES "
                                      "('100', 'CLERK')"));
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, "
                                      "DoctorID, BenevantPF) VALUES ('100', 1, 'D1', 1)"));
        // Run while the sums still fit, this writes the earlier row: a hospital share of 0 from
        // the null amounts and a fee of 1.
        conn().call(proc, {id});
        // The amounts are a list of four values, so they go into the statement text and cannot be
        // bound as one parameter.
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET (MedRoomBoard, MedDrug, "
                                      "MedOthers, MedOR) = (%1) WHERE IDNum = '100'")
                           .arg(QLatin1String(c.actual)));
        // The second doctor joins the first one's fee of 1, so the second case reaches
        // 999,999,999,999.99 + 1 = 1,000,000,000,000.99.
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, DoctorID, "
                           "BenevantPF) VALUES ('100', 2, 'D2', %1)")
                .arg(QLatin1String(c.doctors)));
        try {
            conn().call(proc, {id});
            // Records the failure without leaving the test, so the stored row is still checked.
            ADD_FAILURE() << "the sum was written";
        } catch (const db::DbError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.sum)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("Nothing was saved.")));
        }
        const db::ResultSet after = conn().query(row, {id});
        ASSERT_EQ(after.rowCount(), 1);
        // In each case one of the two sums would fit, a fee of 2 in the first and a hospital share
        // of 4 in the second. Finding 0 and 1 shows that the fitting half was not written either.
        EXPECT_EQ(after.money(QStringLiteral("HospitalShare")), Money());
        EXPECT_EQ(after.money(QStringLiteral("ProfessionalFee")), m("1"));
    }
}
