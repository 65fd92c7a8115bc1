// One doctor of the doctor master: code as stored, "LAST, FIRST MIDDLE", tax and accreditation
// numbers; an unknown code leaves the last doctor's fields alone.
#include "components/doctors/clsDoctorMaster.h"

#include "support/TestDb.h"

namespace {

class DoctorMaster : public DbTest
{
protected:
    void SetUpDb() override
    {
        // Beside the demo doctors: one with padded names, one with only a last name.
        conn().execute(QStringLiteral(
            "INSERT INTO Build_File.tbcoDoctor (DoctorID, LastName, FirstName, MiddleName, TIN, "
            "VLDAAccreditationNo) VALUES ('DZ01', ' DELA CRUZ ', ' JUAN ', ' SANTOS ', "
            "'123-456-789', "
            "'1-2345-6789012'), ('DZ02', 'REYES', NULL, NULL, NULL, NULL)"));
        QString cs = conn().connectionString();
        ASSERT_TRUE(doctors.InitConnection(cs));
    }
    clsDoctorMaster doctors;
};

} // namespace

TEST_F(DoctorMaster, loads_a_doctor_whatever_the_case_and_blanks_of_the_code)
{
    const db::ResultSet demo =
        conn().query(QStringLiteral("SELECT LastName, FirstName, MiddleName, TIN, "
                                    "VLDAAccreditationNo FROM Build_File.tbcoDoctor "
                                    "WHERE DoctorID = 'D000'"));
    ASSERT_EQ(demo.rowCount(), 1);
    const QString demoName = demo.text(QStringLiteral("LastName")) + QStringLiteral(", ") +
                             demo.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
                             demo.text(QStringLiteral("MiddleName"));

    struct Case
    {
        QString typed, code, name, tin, vlda;
    };
    // clang-format off
    const Case cases[] = {
        {QStringLiteral("D000"), QStringLiteral("D000"), demoName, demo.text(QStringLiteral("TIN")),
         demo.text(QStringLiteral("VLDAAccreditationNo"))},
        {QStringLiteral(" dz01 "), QStringLiteral("DZ01"), QStringLiteral("DELA CRUZ, JUAN SANTOS"),
         QStringLiteral("123-456-789"), QStringLiteral("1-2345-6789012")},
        // Null columns read as empty texts; no stray comma after a lone last name.
        {QStringLiteral("DZ02"), QStringLiteral("DZ02"), QStringLiteral("REYES"), QString(), QString()},
    };
    // clang-format on
    for (const Case &c : cases) {
        QString typed = c.typed;
        ASSERT_TRUE(doctors.Load(typed)) << c.typed.toStdString();
        EXPECT_EQ(doctors.DocCode, c.code) << c.typed.toStdString();
        EXPECT_EQ(doctors.DocName, c.name) << c.typed.toStdString();
        EXPECT_EQ(doctors.TinNumber, c.tin) << c.typed.toStdString();
        EXPECT_EQ(doctors.VLDANumber, c.vlda) << c.typed.toStdString();
    }
}

TEST_F(DoctorMaster, an_unknown_code_is_not_found_and_keeps_the_last_doctor)
{
    QString known = QStringLiteral("DZ01");
    ASSERT_TRUE(doctors.Load(known));
    for (const char *unknown : {"", "D9999", "DZ0", "DZ0_", "D%", "DZ01' OR '1'='1"}) {
        QString typed = QString::fromLatin1(unknown);
        EXPECT_FALSE(doctors.Load(typed)) << unknown;
        EXPECT_EQ(doctors.DocCode, QStringLiteral("DZ01")) << unknown;
        EXPECT_EQ(doctors.DocName, QStringLiteral("DELA CRUZ, JUAN SANTOS")) << unknown;
        EXPECT_EQ(doctors.TinNumber, QStringLiteral("123-456-789")) << unknown;
        EXPECT_EQ(doctors.VLDANumber, QStringLiteral("1-2345-6789012")) << unknown;
    }
}

TEST_F(DoctorMaster, several_doctors_come_in_one_read_by_code_as_typed)
{
    db::Connection &own = *doctors.Connection();
    own.resetStatementCount();
    const auto found = doctors.LoadMany(
        {QStringLiteral(" dz01 "), QString(), QStringLiteral("DZ02"), QStringLiteral("D9999"),
         QStringLiteral("  "), QStringLiteral("DZ01"), QStringLiteral("D%")});
    EXPECT_EQ(own.statementCount(), 1u);
    EXPECT_EQ(found.size(), 2);
    ASSERT_TRUE(found.contains(QStringLiteral("DZ01")));
    EXPECT_EQ(found[QStringLiteral("DZ01")].DocCode, QStringLiteral("DZ01"));
    EXPECT_EQ(found[QStringLiteral("DZ01")].DocName, QStringLiteral("DELA CRUZ, JUAN SANTOS"));
    EXPECT_EQ(found[QStringLiteral("DZ01")].TinNumber, QStringLiteral("123-456-789"));
    EXPECT_EQ(found[QStringLiteral("DZ01")].VLDANumber, QStringLiteral("1-2345-6789012"));
    EXPECT_EQ(found[QStringLiteral("DZ02")].DocName, QStringLiteral("REYES"));
    // Blank rows ask for nothing.
    own.resetStatementCount();
    EXPECT_TRUE(doctors.LoadMany({QString(), QStringLiteral(" ")}).isEmpty());
    EXPECT_EQ(own.statementCount(), 0u);
}
