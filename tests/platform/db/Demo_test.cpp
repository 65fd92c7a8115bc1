#include "support/TestDb.h"

#include "demo/Demo.h"
#include "platform/db/Money.h"
#include "procedures/common/ChargeCategory.h"
#include "procedures/common/PaymentStatusSql.h"
#include "schema/SchemaManager.h"

#include <iterator>
#include <utility>

class Demo : public DbTest
{
protected:
    testdb::Content content() const override { return testdb::Content::SchemaOnly; }

    QString fingerprint(db::Connection &c)
    {
        db::ResultSet r =
            c.query(QStringLiteral("SELECT IDNum, HospNum, AdmDate, DcrDate, AttendingDr FROM "
                                   "Patient_Data.tbPatient ORDER BY IDNum"));
        QStringList rows;
        for (r.moveFirst(); !r.eof(); r.moveNext())
            rows << r.text(QStringLiteral("IDNum")) + r.text(QStringLiteral("HospNum")) +
                        r.dateTime(QStringLiteral("AdmDate")).toString(Qt::ISODate) +
                        r.dateTime(QStringLiteral("DcrDate")).toString(Qt::ISODate) +
                        r.text(QStringLiteral("AttendingDr"));
        return rows.join(QLatin1Char('\n'));
    }
};

TEST_F(Demo, is_deterministic_and_covers_the_three_eras)
{
    demo::generate(conn(), 200, 7);
    testdb::FreshDatabase other(testdb::Content::SchemaOnly);
    auto c2 = other.connect();
    demo::generate(*c2, 200, 7);
    EXPECT_EQ(fingerprint(conn()), fingerprint(*c2));

    const auto count = [&](const QString &where, const QVariantList &args) {
        return conn()
            .query(QStringLiteral("SELECT COUNT(*) AS N FROM Patient_Data.tbPatient WHERE ") +
                       where,
                   db::Params(args))
            .integer(QStringLiteral("N"));
    };
    // The size's admissions, besides those of the claims stored as the entry window stores them,
    // the monthly statistics' own three months of stays (admission numbers 9726....), the
    // claim's road (3100...) and the standard and oldest entries' admissions (29000..,
    // 28000..).
    EXPECT_EQ(
        count(QStringLiteral(
                  "IDNum NOT IN (SELECT IDNum FROM Benevant.tbMedPatient WHERE isClaimStored = 1) "
                  "AND IDNum NOT LIKE '9726____' AND IDNum NOT LIKE '3100___' "
                  "AND IDNum NOT LIKE '29000__' AND IDNum NOT LIKE '28000__'"),
              {}),
        200);
    EXPECT_GT(count(QStringLiteral("1 = 1"), {}), 200);
    EXPECT_GT(count(QStringLiteral("AdmDate < ?"), {QDate(2009, 4, 5)}), 0);
    EXPECT_GT(count(QStringLiteral("AdmDate >= ? AND AdmDate < ?"),
                    {QDate(2009, 4, 5), QDate(2011, 9, 1)}),
              0);
    EXPECT_GT(count(QStringLiteral("AdmDate >= ?"), {QDate(2011, 9, 1)}), 0);
    EXPECT_GT(count(QStringLiteral("DcrDate IS NULL"), {}), 0);
    EXPECT_GT(conn()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) AS N FROM Patient_Data.tbOutPatient WHERE DcrDate IS NULL"))
                  .integer(QStringLiteral("N")),
              0);
}

// The smallest hospital the tool makes: every step copes with what it does not find.
TEST_F(Demo, builds_a_hospital_of_one_admission)
{
    ASSERT_NO_THROW(demo::generate(conn(), 1, 7));
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                      "SELECT COUNT(*) AS N FROM Patient_Data.tbPatient WHERE IDNum NOT IN "
                      "(SELECT IDNum FROM Benevant.tbMedPatient WHERE isClaimStored = 1) "
                      "AND IDNum NOT LIKE '9726____' AND IDNum NOT LIKE '3100___' "
                      "AND IDNum NOT LIKE '29000__' AND IDNum NOT LIKE '28000__'"))
                  .integer(QStringLiteral("N")),
              1);
}

// The late steps' statements are planned for the tables the earlier steps filled, not for
// the tables as the server last sampled them (often empty, right after a bulk load).
TEST_F(Demo, leaves_the_planner_the_row_counts_of_the_tables_it_filled)
{
    if (conn().backend() != db::Backend::Postgres)
        GTEST_SKIP() << "the embedded database plans without stored statistics";
    demo::generate(conn(), 600, 7);
    // clang-format off
    const char *const tables[][2] = {{"billing", "tbbilldailybill"},
                                     {"billing", "tbbillopdailyout"},
                                     {"benevant", "tbmedpatient"},
                                     {"benevant", "tbmedpayment"}};
    // clang-format on
    for (const auto &t : tables) {
        const db::ResultSet r = conn().query(
            QStringLiteral("SELECT CAST(c.reltuples AS INTEGER) AS sampled, "
                           "(SELECT COUNT(*) FROM %1.%2) AS n FROM pg_class c JOIN pg_namespace s "
                           "ON s.oid = c.relnamespace WHERE s.nspname = ? AND c.relname = ?")
                .arg(QLatin1String(t[0]), QLatin1String(t[1])),
            {QString::fromLatin1(t[0]), QString::fromLatin1(t[1])});
        const int n = r.integer(QStringLiteral("n"));
        ASSERT_GE(n, 100) << t[1];
        EXPECT_GE(r.integer(QStringLiteral("sampled")), n * 8 / 10) << t[1];
    }
}

// The demo hospital's road: a case-rate patient at each step, each step's rows what the step
// before left and the next one's added.
class DemoRoad : public DbTest
{
};

TEST_F(DemoRoad, has_a_case_rate_patient_at_every_step_of_the_claims_road)
{
    const QString claim = procedures::hospitalClaimSql(QStringLiteral("p.IDNum"));
    const QString paid = procedures::totalPaidSql(QStringLiteral("p.IDNum"));
    const db::ResultSet rs = conn().query(
        QStringLiteral(
            "SELECT p.IDNum, p.DcrDate, p.AdmDate, "
            "(SELECT COUNT(*) FROM Benevant.tbMedActual a WHERE a.IDNum = p.IDNum) AS Computed, "
            "COALESCE(c.isClaimStored, 0) AS Stored, COALESCE(c.isForm2Printed, 0) AS Printed, "
            "COALESCE(c.TransmittalNum, '') AS Transmittal, c.VLDAReceived AS Received, "
            "COALESCE(c.istagrth, 0) AS Returned, COALESCE(c.MemberNumber, '') AS Member, "
            "%1 AS Claim, %2 AS Paid, %3 AS Status FROM Patient_Data.tbPatient p "
            "LEFT JOIN Benevant.tbMedPatient c ON c.IDNum = p.IDNum "
            "WHERE p.IDNum LIKE '31000__' ORDER BY p.IDNum")
            .arg(claim, paid, procedures::statusSql(claim, paid)));
    struct Step
    {
        const char *name;
        bool discharged;
        int computed, stored, printed;
        const char *transmittal;
        bool received, returned;
        const char *status;
    };
    // clang-format off
    const Step steps[] = {
        {"confined", false, 0, 0, 0, "", false, false, "Fully paid"},
        {"discharged", true, 0, 0, 0, "", false, false, "Fully paid"},
        {"computed", true, 1, 0, 0, "", false, false, "Under paid"},
        {"entered", true, 1, 1, 0, "", false, false, "Under paid"},
        {"printed", true, 1, 1, 1, "", false, false, "Under paid"},
        {"transmitted", true, 1, 1, 1, "0011", false, false, "Under paid"},
        {"received", true, 1, 1, 1, "0011", true, false, "Under paid"},
        {"paid", true, 1, 1, 1, "0011", true, false, "Fully paid"},
        {"paid beyond the claim", true, 1, 1, 1, "0011", true, false, "Over paid"},
        {"returned", true, 1, 1, 1, "0011", true, true, "Under paid"},
    };
    // clang-format on
    ASSERT_EQ(rs.rowCount(), int(std::size(steps)));
    for (int i = 0; i < rs.rowCount(); ++i) {
        const Step &s = steps[i];
        SCOPED_TRACE(s.name);
        EXPECT_GE(rs.at(i, 2).toDateTime().date(), QDate(2011, 9, 1)) << "the case-rate era";
        EXPECT_EQ(!rs.at(i, 1).isNull(), s.discharged);
        EXPECT_EQ(rs.at(i, 3).toInt(), s.computed);
        EXPECT_EQ(rs.at(i, 4).toInt(), s.stored);
        EXPECT_EQ(rs.at(i, 5).toInt(), s.printed);
        EXPECT_EQ(rs.at(i, 6).toString(), QLatin1String(s.transmittal));
        EXPECT_EQ(!rs.at(i, 7).isNull(), s.received);
        EXPECT_EQ(rs.at(i, 8).toInt(), s.returned ? 1 : 0);
        EXPECT_EQ(rs.at(i, 12).toString(), QLatin1String(s.status));
        if (s.computed) {
            EXPECT_EQ(db::Money::fromVariant(rs.at(i, 10)),
                      *db::Money::parse(QStringLiteral("8235.50")))
                << "the hospital claim is the computed share";
        }
        if (s.stored) {
            EXPECT_FALSE(rs.at(i, 9).toString().isEmpty()) << "the claim names its member";
        }
    }
}

// Every demo doctor can be typed wherever a doctor code is taken: the direct window's code
// cell, the narrowest, takes four characters.
TEST_F(DemoRoad, every_doctor_code_fits_the_narrowest_code_cell)
{
    const db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM Build_File.tbcoDoctor) AS Doctors, "
        "(SELECT MAX(LENGTH(DoctorID)) FROM Build_File.tbcoDoctor) AS MostMaster, "
        "(SELECT MAX(LENGTH(TRIM(DocCode))) FROM Benevant.tbMedDoctors) AS MostLines"));
    EXPECT_GT(rs.integer(QStringLiteral("Doctors")), 20);
    EXPECT_EQ(rs.integer(QStringLiteral("MostMaster")), 4);
    EXPECT_LE(rs.integer(QStringLiteral("MostLines")), 4);
}

// The insurer pays claims the hospital computed, filed and transmitted: a claim a clerk first
// computes carries no payment. Only the two report fixtures paid outside that road keep theirs
// (a refunded claim of an admission without a computation, a hemodialysis session).
TEST_F(DemoRoad, payments_are_on_claims_computed_filed_and_transmitted)
{
    const db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT DISTINCT y.IDNum, y.ORNumber FROM Benevant.tbMedPayment y "
        "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
        "WHERE p.IDNum IS NULL OR COALESCE(p.isFiled, 0) = 0 OR p.TransDate IS NULL "
        "OR (NOT EXISTS (SELECT 1 FROM Benevant.tbMedActual a WHERE a.IDNum = y.IDNum) "
        "AND SUBSTR(y.IDNum, LENGTH(y.IDNum), 1) <> 'D') ORDER BY y.IDNum"));
    EXPECT_LE(rs.rowCount(), 2);
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString receipt = rs.at(r, 1).toString();
        EXPECT_TRUE(receipt == QLatin1String("ORH001") || receipt.startsWith(QLatin1String("OR9")))
            << rs.at(r, 0).toString().toStdString() << " " << receipt.toStdString();
    }
    EXPECT_GT(conn()
                  .query(QStringLiteral("SELECT COUNT(DISTINCT IDNum) FROM Benevant.tbMedPayment"))
                  .value(0)
                  .toInt(),
              10); // the rule leaves the paid claims the payment windows show
}

// A doctor line is a doctor of the claim: like the claims component, the demo stores no line
// without a doctor, so no form, report or electronic claim shows a blank doctor row.
TEST_F(DemoRoad, every_stored_doctor_line_names_a_doctor)
{
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT IDNum, DocType, LineNo FROM Benevant.tbMedDoctors "
                       "WHERE TRIM(COALESCE(DocCode, '')) = '' ORDER BY IDNum, DocType, LineNo"));
    EXPECT_EQ(rs.rowCount(), 0) << rs.text(QStringLiteral("IDNum")).toStdString() << " "
                                << rs.text(QStringLiteral("DocType")).toStdString();
    EXPECT_GT(
        conn().query(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDoctors")).value(0).toInt(),
        10);
}

// Every stay a clerk can pick to compute (a discharged admission, a closed visit, of every
// era) has a bill the computation reads, each line described as the deductions list it.
TEST_F(DemoRoad, every_stay_a_clerk_computes_has_a_described_bill)
{
    const QString category = procedures::chargeCategoryExpression(QStringLiteral("b.RevenueID"));
    for (const auto &[stays, bill] :
         {std::pair{"Patient_Data.tbPatient", "Billing.tbBillDailyBill"},
          std::pair{"Patient_Data.tbOutPatient", "Billing.tbBillOPDailyOut"}}) {
        SCOPED_TRACE(stays);
        const db::ResultSet rs = conn().query(
            QStringLiteral(
                "SELECT p.IDNum, p.AdmDate, (SELECT COUNT(*) FROM %2 b WHERE b.IDNum = p.IDNum "
                "AND %3 <> '') AS Lines, (SELECT COUNT(*) FROM %2 b WHERE b.IDNum = p.IDNum "
                "AND %3 <> '' AND COALESCE(b.Description, '') = '') AS Undescribed FROM %1 p "
                "WHERE p.DcrDate IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                "Benevant.tbMedActual a WHERE a.IDNum = p.IDNum) ORDER BY p.IDNum")
                .arg(QLatin1String(stays), QLatin1String(bill), category));
        int eras[3] = {0, 0, 0};
        for (const auto &row : rs.rows()) {
            const QString id = row[0].toString();
            EXPECT_GE(row[2].toInt(), 2) << id.toStdString() << " has no bill to compute";
            EXPECT_EQ(row[3].toInt(), 0) << id.toStdString() << " has undescribed lines";
            const QDate admitted = row[1].toDateTime().date();
            ++eras[admitted < QDate(2007, 1, 1) ? 0 : admitted < QDate(2011, 9, 1) ? 1 : 2];
        }
        for (int e = 0; e < 3; ++e)
            EXPECT_GT(eras[e], 0) << "era " << e << " has no stay to compute";
    }
}

// Every admission and visit names a member a claim can be transmitted under: the patient's
// record carries the member number (the entry window's source for a new claim), the member is
// on file, and the relationship fits the birth dates (the patient himself for "Self"; a child
// at least 18 years younger than the member, a parent as much older, a spouse near in age).
TEST_F(DemoRoad, every_stay_names_a_member_its_relationship_fits)
{
    const db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT x.IDNum, m.SSSGSIS, r.MemberNumber, COALESCE(r.Relationship, ''), "
        "m.LastName, m.FirstName, m.BirthDate, mm.LastName, mm.FirstName, mm.BirthDate, "
        "CASE WHEN r.IDNum IS NULL THEN 0 ELSE 1 END FROM (SELECT IDNum, HospNum FROM "
        "Patient_Data.tbPatient UNION ALL SELECT IDNum, HospNum FROM Patient_Data.tbOutPatient) x "
        "JOIN Patient_Data.tbMaster m ON m.HospNum = x.HospNum "
        "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = x.IDNum "
        "LEFT JOIN Benevant.tbMedMember mm ON mm.MemberNumber = r.MemberNumber ORDER BY x.IDNum"));
    ASSERT_GT(rs.rowCount(), 50);
    int dependants = 0;
    for (const auto &row : rs.rows()) {
        const std::string id = row[0].toString().toStdString();
        ASSERT_EQ(row[10].toInt(), 1) << id << " names no member";
        EXPECT_FALSE(row[1].toString().isEmpty()) << id << ": the patient's record has no number";
        ASSERT_FALSE(row[9].isNull()) << id << ": the member is not on file";
        const QString relationship = row[3].toString();
        const QDate patient = row[6].toDateTime().date(), member = row[9].toDateTime().date();
        const qint64 older = member.daysTo(patient) / 365;
        if (relationship.isEmpty()) {
            EXPECT_EQ(row[7].toString() + row[8].toString(), row[4].toString() + row[5].toString())
                << id << ": \"Self\" names someone else";
            EXPECT_EQ(member, patient) << id;
            continue;
        }
        ++dependants;
        if (relationship == QLatin1String("C"))
            EXPECT_TRUE(older >= 18 && older <= 45) << id << " a child " << older;
        else if (relationship == QLatin1String("P"))
            EXPECT_TRUE(older <= -18 && older >= -45) << id << " a parent " << older;
        else
            EXPECT_TRUE(relationship == QLatin1String("S") && older >= -15 && older <= 15)
                << id << " " << relationship.toStdString() << " " << older;
    }
    EXPECT_GT(dependants, 5);
}

// The hospital is one hospital: the electronic claims' address, mail and login are its own.
TEST_F(DemoRoad, the_hospital_is_the_same_in_every_table)
{
    const db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT h.AccreditationNo, h.AddressLine3, h.AddressLine5, s.HospitalMailingAddress, "
        "s.HospitalEmail, s.InsurerUserName FROM Benevant.tbMedHospital h, "
        "Benevant.tbMedEClaimsSetting s"));
    ASSERT_EQ(rs.rowCount(), 1);
    const QString mailing = rs.text(QStringLiteral("HospitalMailingAddress")).toUpper();
    EXPECT_TRUE(mailing.contains(rs.text(QStringLiteral("AddressLine3")))) << mailing.toStdString();
    EXPECT_TRUE(mailing.contains(rs.text(QStringLiteral("AddressLine5")))) << mailing.toStdString();
    EXPECT_EQ(rs.text(QStringLiteral("HospitalEmail")),
              QStringLiteral("claims@sanisidrogeneral.example"));
    EXPECT_TRUE(rs.text(QStringLiteral("InsurerUserName"))
                    .startsWith(rs.text(QStringLiteral("AccreditationNo")) + QLatin1Char('-')));
}

// Insurer receipts a clerk can post a new claim's payment on: booked under the insurer's
// account (or the hospital's) as the payment windows look them up, found by the batch entry's
// check, and used by no payment yet.
TEST_F(DemoRoad, fresh_insurer_receipts_are_there_to_post_payments_on)
{
    const db::ResultSet rs = conn().query(QStringLiteral(
        "SELECT o.RefNum, o.Amount FROM Billing.tbCashORMaster o WHERE o.RevenueID = 'CP' "
        "AND (o.IDNum = 'VLDA' OR o.IDNum = (SELECT AccountNum FROM Benevant.tbMedHospital)) "
        "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedPayment y WHERE y.ORNumber = o.RefNum) "
        "AND NOT EXISTS (SELECT 1 FROM Benevant.tbMedDoctors d WHERE d.ORNumber = o.RefNum) "
        "ORDER BY o.RefNum"));
    ASSERT_GE(rs.rowCount(), 10);
    for (const auto &row : rs.rows()) {
        const QString receipt = row[0].toString();
        EXPECT_GT(db::Money::fromVariant(row[1]), db::Money()) << receipt.toStdString();
        const db::ResultSet found =
            conn().callQuery(QStringLiteral("BENEVANT..Medic_ValidateORPayment"), {receipt});
        EXPECT_EQ(found.rowCount(), 1) << receipt.toStdString();
    }
}
