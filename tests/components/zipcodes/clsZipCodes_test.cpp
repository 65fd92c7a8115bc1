// The town and province of a zip code; "" for an empty or unknown code.
#include "components/zipcodes/clsZipCodes.h"

#include "support/TestDb.h"

namespace {

class ZipCodes : public DbTest
{
protected:
    void SetUpDb() override
    {
        // Beside the demo codes: one without a town, one with neither town nor province.
        conn().execute(
            QStringLiteral("INSERT INTO Patient_Data.tbZipCode (ZipCode, Town, Province) "
                           "VALUES ('3990', NULL, ' BULACAN '), ('3991', NULL, NULL)"));
        QString cs = conn().connectionString();
        ASSERT_TRUE(zips.InitConnection(cs));
    }
    clsZipCodes zips;
};

} // namespace

TEST_F(ZipCodes, location_is_town_and_province_of_a_known_code_only)
{
    struct Case
    {
        const char *zip;
        const char *location;
    };
    // clang-format off
    const Case cases[] = {
        {"3000", "MALOLOS, BULACAN"},
        {" 3007 ", "SAN ISIDRO, BULACAN"},
        {"3008", "STA. MARIA, BULACAN"},
        {"3990", "BULACAN"},
        {"3991", ""},
        {"", ""},
        {"   ", ""},
        {"9999", ""},
        {"300", ""},
        {"300_", ""},
        {"30%", ""},
        {"3000' OR '1'='1", ""},
    };
    // clang-format on
    for (const Case &c : cases)
        EXPECT_EQ(zips.Location(QString::fromLatin1(c.zip)), QString::fromLatin1(c.location))
            << c.zip;
}
