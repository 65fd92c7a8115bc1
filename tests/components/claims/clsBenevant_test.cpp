// What the claims component gives beyond the claim's own fields: its read-only values, the
// hospital's header and signatory, and the actual charges of an admission's bills.
#include "components/claims/clsBenevant.h"
#include "support/Amounts.h"

#include "support/TestDb.h"

namespace {

class ClaimContract : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    ClaimObject stored(const QString &id)
    {
        ClaimObject b;
        b.IDNum = id;
        b.LastName = QStringLiteral("DELA CRUZ");
        b.FirstName = QStringLiteral("JUAN");
        b.MiddleName = QStringLiteral("REYES");
        b.AdmissionDate = QDateTime(QDate(2024, 3, 1), QTime(8, 0));
        b.SaveClaim(conn());
        return b;
    }
    QDateTime header(const QString &id, const char *column)
    {
        return conn()
            .query(QStringLiteral("SELECT %1 AS v FROM Benevant.tbMedPatient WHERE IDNum = ?")
                       .arg(QLatin1String(column)),
                   {id})
            .dateTime(QStringLiteral("v"));
    }
};

TEST_F(ClaimContract, the_claims_read_only_values_are_those_stored)
{
    stored(QStringLiteral("900001"));
    ClaimObject b;
    ASSERT_TRUE(b.LoadClaim(conn(), QStringLiteral(" 900001 "))) << "the number is trimmed";
    EXPECT_EQ(b.PatientName(), QStringLiteral("DELA CRUZ, JUAN REYES"));
    EXPECT_EQ(b.DateOfClaim(), conn().serverNow().date()) << "the day it was first stored";
    EXPECT_FALSE(b.IsDenied());
    EXPECT_FALSE(b.IsRefunded());
    EXPECT_FALSE(b.RefundDate().isValid());
    EXPECT_EQ(b.AdmissionTime, QStringLiteral("08:00:00"));

    // Denied, refunded, claimed on an earlier day: a later save keeps the day of the claim.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET PaymentDenied = 1, isRefunded = 1, "
                       "RefundDate = ?, DateOfClaim = ? WHERE IDNum = '900001'"),
        {QDateTime(QDate(2024, 5, 2), QTime(0, 0)), QDateTime(QDate(2024, 3, 6), QTime(9, 0))});
    ASSERT_TRUE(b.LoadClaim(conn(), QStringLiteral("900001")));
    b.MiddleName.clear();
    b.SaveClaim(conn());
    ASSERT_TRUE(b.LoadClaim(conn(), QStringLiteral("900001")));
    EXPECT_EQ(b.PatientName(), QStringLiteral("DELA CRUZ, JUAN"));
    EXPECT_TRUE(b.IsDenied());
    EXPECT_TRUE(b.IsRefunded());
    EXPECT_EQ(b.RefundDate(), QDate(2024, 5, 2));
    EXPECT_EQ(b.DateOfClaim(), QDate(2024, 3, 6));
}

TEST_F(ClaimContract, the_admission_time_is_stored_on_the_admission_day)
{
    ClaimObject b = stored(QStringLiteral("900002"));
    b.AdmissionTime = QStringLiteral("14:30:00");
    b.SaveClaim(conn());
    EXPECT_EQ(header(QStringLiteral("900002"), "AdmissionDate"),
              QDateTime(QDate(2024, 3, 1), QTime(14, 30)));
    // Without a time of its own the admission is stored as it is.
    b.AdmissionTime.clear();
    b.AdmissionDate = QDateTime(QDate(2024, 3, 2), QTime(7, 5));
    b.SaveClaim(conn());
    EXPECT_EQ(header(QStringLiteral("900002"), "AdmissionDate"),
              QDateTime(QDate(2024, 3, 2), QTime(7, 5)));
}

TEST_F(ClaimContract, actual_charges_are_the_bill_of_the_patient_type_by_category)
{
    // Room, drugs and supplies (one line discounted), a laboratory and an x-ray line, the
    // operating room; doctors' fees and the insurer's credit count in no category.
    conn().execute(
        QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, ItemID, Quantity, "
                       "Amount, Discount) VALUES "
                       "('100', 'RB', 'R1', 3, 4500, 0), ('100', 'PH', 'M1', 10, 1200.50, 200), "
                       "('100', 'MS', 'C1', 1, 300, NULL), "
                       "('100', 'LB', 'L100', 1, 800, 0), ('100', 'XR', 'X1', 1, 650.25, 0), "
                       "('100', 'OR', 'O1', 1, 9000, 0), "
                       "('100', 'MD', 'D1000', 1, 5000, 0), ('100', 'CF', NULL, 1, -7000, 0)"));
    conn().execute(QStringLiteral(
        "INSERT INTO Billing.tbBillOPDailyOut (IDNum, RevenueID, ItemID, Quantity, Amount, "
        "Discount) "
        "VALUES ('200B', 'PH', 'M2', 2, 350, 50), ('200B', 'LB', 'L101', 1, 400, 0)"));
    struct Case
    {
        const char *what, *prepared, *computed;
        int type;
        bool found;
        const char *roomBoard, *drugs, *others, *operatingRoom;
    } const cases[] = {
        {"in-patient bill", "100", " 100 ", 1, true, "4500", "1300.5", "1450.25", "9000"},
        {"out-patient bill", "200B", "200B", 2, true, "0", "300", "400", "0"},
        {"in-patient number read as an out-patient", "100", "100", 2, false, "0", "0", "0", "0"},
        {"another admission than prepared", "200B", "100", 1, false, "0", "0", "0", "0"},
        {"no bill at all", "300", "300", 1, false, "0", "0", "0", "0"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        clsActualCharges a;
        a.Amounts[0] = exact("99"); // what an earlier admission left
        a.Prepare(QString::fromLatin1(k.prepared), QStringLiteral("CLERK"));
        EXPECT_EQ(
            a.Compute(conn(), QString::fromLatin1(k.computed), QStringLiteral("CLERK"), k.type),
            k.found);
        EXPECT_EQ(a.Amounts[0], exact(k.roomBoard));
        EXPECT_EQ(a.Amounts[1], exact(k.drugs));
        EXPECT_EQ(a.Amounts[2], exact(k.others));
        EXPECT_EQ(a.Amounts[3], exact(k.operatingRoom));
    }
    clsActualCharges unprepared;
    EXPECT_FALSE(unprepared.Compute(conn(), QStringLiteral("100"), QStringLiteral("CLERK"), 1));
    // Nothing is written: the user's work table stays as it was.
    EXPECT_TRUE(
        conn().query(QStringLiteral("SELECT 1 AS v FROM Benevant.tbMedTempActual")).isEmpty());
}

// The component connected on the demo hospital gives its header and signatory at once.
class ComponentHeader : public DbTest
{
protected:
    bool connect(clsBenevant &b)
    {
        QString cs = database().info().toConnectionString();
        return b.InitConnection(cs);
    }
};

TEST_F(ComponentHeader, the_hospitals_header_and_signatory_come_with_the_connection)
{
    clsBenevant b;
    ASSERT_TRUE(connect(b));
    const clsHospitalInfo &h = b.HospitalInfo;
    EXPECT_EQ(h.HospitalName, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_EQ(h.Address, QStringLiteral("123 MABINI STREET, SAN ISIDRO"));
    EXPECT_EQ(h.AccreditationNo, QStringLiteral("H0301234"));
    EXPECT_EQ(h.Beds, QStringLiteral("150"));
    EXPECT_EQ(h.Category, QStringLiteral("2"));
    EXPECT_EQ((QStringList{h.AddressLine1, h.AddressLine2, h.AddressLine3, h.AddressLine4,
                           h.AddressLine5}),
              (QStringList{QStringLiteral("123 MABINI STREET"), QStringLiteral("POBLACION"),
                           QStringLiteral("SAN ISIDRO"), QStringLiteral("BULACAN"),
                           QStringLiteral("3007")}));
    EXPECT_EQ(b.Signatory.SignatoryName, QStringLiteral("DR. ROMEO M. ALCANTARA"));
    EXPECT_EQ(b.Signatory.OfficialCapacity, QStringLiteral("MEDICAL DIRECTOR"));

    // A claim loaded and one not found leave the header in place.
    QString none = QStringLiteral("NOSUCH");
    EXPECT_FALSE(b.Load(none));
    EXPECT_EQ(b.HospitalInfo.HospitalName, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_EQ(b.Signatory.SignatoryName, QStringLiteral("DR. ROMEO M. ALCANTARA"));

    // The active report signatory signs; without one, the hospital's administrator.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedHospital SET Administrator = 'DR. ADMIN "
                                  "ONLY', AdminTitle = 'ADMINISTRATOR'"));
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedSignatory SET Status = CASE WHEN Code = 3 THEN 'X' ELSE '' END"));
    {
        clsBenevant active;
        ASSERT_TRUE(connect(active));
        EXPECT_EQ(active.Signatory.SignatoryName, QStringLiteral("LIZA M. ALCANTARA"));
        EXPECT_EQ(active.Signatory.OfficialCapacity, QStringLiteral("CHIEF ACCOUNTANT"));
    }
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedSignatory SET Status = ''"));
    {
        clsBenevant noActive;
        ASSERT_TRUE(connect(noActive));
        EXPECT_EQ(noActive.Signatory.SignatoryName, QStringLiteral("DR. ADMIN ONLY"));
        EXPECT_EQ(noActive.Signatory.OfficialCapacity, QStringLiteral("ADMINISTRATOR"));
    }

    // A hospital that has not filled its name and address prints those of its own record.
    conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedHospital SET HospitalName = NULL, HospitalAddress = ''"));
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbHospitalInfo SET Company = 'ST. LUKE "
                                  "CLINIC', Address1 = 'MALOLOS'"));
    clsBenevant again;
    ASSERT_TRUE(connect(again));
    EXPECT_EQ(again.HospitalInfo.HospitalName, QStringLiteral("ST. LUKE CLINIC"));
    EXPECT_EQ(again.HospitalInfo.Address, QStringLiteral("MALOLOS"));
}

} // namespace
