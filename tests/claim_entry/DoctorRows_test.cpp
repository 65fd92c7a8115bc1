#include "claim_entry/record/DoctorRows.h"

#include <gtest/gtest.h>

using namespace claim_record;

namespace {

struct Case
{
    const char *code;
    int counter;
    int row;
}; // row 0: no row

TEST(DoctorRows, in_patient_list_codes_land_on_their_role_rows_or_nowhere)
{
    // clang-format off
    const Case cases[] = {
        {"P", 1, 1}, {"P", 2, 5}, {"P", 4, 13}, {"P", 5, 0}, {"X", 1, 1}, {"", 3, 9},
        {"P2", 2, 5}, {"P2", 1, 0}, {"P3", 3, 9}, {"P4", 4, 13},
        {"S", 1, 2}, {"S", 4, 14}, {"S", 2, 0}, {"S2", 2, 6}, {"S2", 3, 10}, {"S3", 3, 10}, {"S3", 1, 0},
        {"S4", 4, 14}, {"S", 5, 0},
        {"A", 1, 4}, {"A", 4, 16}, {"A2", 2, 8}, {"A3", 3, 12}, {"A4", 4, 16}, {"A2", 1, 0},
        {"C", 1, 3}, {"C2", 2, 7}, {"C3", 3, 11}, {"C4", 4, 15}, {"C", 2, 0}, {"C", 5, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        const auto row = listedDoctorRow(QString::fromLatin1(c.code), c.counter);
        SCOPED_TRACE(std::string(c.code) + " counter " + std::to_string(c.counter));
        // A record no rule places never takes the header row or another doctor's row.
        EXPECT_EQ(row.value_or(0), c.row);
    }
}

TEST(DoctorRows, out_patient_counts_numbered_codes_as_physicians)
{
    EXPECT_EQ(outPatientRoleOfCode(QStringLiteral("S2")), DoctorRole::Physician);
    EXPECT_EQ(listedOutPatientDoctorRow(QStringLiteral("S"), 2).value_or(0), 6);
    EXPECT_EQ(listedOutPatientDoctorRow(QStringLiteral("S2"), 1).value_or(0), 1);
    EXPECT_EQ(listedOutPatientDoctorRow(QStringLiteral("C"), 5).value_or(0), 0);
    EXPECT_EQ(listedOutPatientDoctorRow(QStringLiteral("P"), 5).value_or(0), 0);
}

TEST(DoctorRows, cardiologists_from_the_list_take_only_their_own_rows)
{
    EXPECT_EQ(listedCardiologistRow(QStringLiteral("C"), 1).value_or(0), 3);
    EXPECT_EQ(listedCardiologistRow(QStringLiteral("C2"), 2).value_or(0), 7);
    EXPECT_EQ(listedCardiologistRow(QStringLiteral("C2"), 1).value_or(0), 0);
    EXPECT_EQ(listedCardiologistRow(QStringLiteral("C"), 3).value_or(0), 0);
    EXPECT_EQ(listedCardiologistRow(QStringLiteral("C4"), 4).value_or(0), 15);
    EXPECT_EQ(listedCardiologistRow(QStringLiteral("P"), 1).value_or(0), 0);
}

} // namespace
