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
        {"P", 1, 1}, {"P", 2, 5}, {"P", 4, 13}, {"X", 1, 1}, {"", 3, 9},
        // Any higher count of a physician goes over the fourth in row 13.
        {"P", 5, 13}, {"X", 6, 13}, {"P2", 5, 0},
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
    EXPECT_EQ(listedOutPatientDoctorRow(QStringLiteral("S"), 5).value_or(0), 0);
    // A physician above the fourth takes row 13, a numbered code counting as one.
    EXPECT_EQ(listedOutPatientDoctorRow(QStringLiteral("P"), 5).value_or(0), 13);
    EXPECT_EQ(listedOutPatientDoctorRow(QStringLiteral("A3"), 6).value_or(0), 13);
}

// Each window places a doctor list by its own grid: the role whose counter a code raises
// and the row that counter picks.
TEST(DoctorRows, each_window_places_a_listed_doctor_by_its_own_grid)
{
    using G = DoctorGrid;
    using R = DoctorRole;
    const struct
    {
        G grid;
        bool outPatient;
        const char *code;
        int counter;
        R role;
        int row; // 0: no row
    } cases[] = {
        // The standard grid, for comparison.
        {G::WithCardiologists, false, "A2", 2, R::Anesthesiologist, 8},
        {G::WithCardiologists, false, "C", 1, R::Cardiologist, 3},
        {G::WithCardiologists, true, "S2", 2, R::Physician, 5},
        // The direct window's ten rows: physicians 1, 4; surgeons 2, 5, 7, 9;
        // anesthesiologists 3, 6, 8, 10.
        {G::Direct, false, "P", 1, R::Physician, 1},
        {G::Direct, false, "P2", 2, R::Physician, 4},
        {G::Direct, false, "P3", 3, R::Physician, 0},
        {G::Direct, false, "S", 1, R::Surgeon, 2},
        {G::Direct, false, "S3", 3, R::Surgeon, 7},
        {G::Direct, false, "A", 1, R::Anesthesiologist, 3},
        {G::Direct, false, "A2", 2, R::Anesthesiologist, 6},
        {G::Direct, false, "A4", 4, R::Anesthesiologist, 10},
        {G::Direct, false, "A", 5, R::Anesthesiologist, 0},
        {G::Direct, false, "C", 1, R::Cardiologist, 0},
        {G::Direct, true, "A2", 1, R::Physician, 1},
        {G::Direct, true, "A", 2, R::Anesthesiologist, 6},
        // The oldest window: three roles, "C" a physician, fifths in rows 13-15.
        {G::ThreeRoles, false, "C", 1, R::Physician, 1},
        {G::ThreeRoles, false, "S5", 5, R::Surgeon, 14},
        {G::ThreeRoles, false, "A5", 5, R::Anesthesiologist, 15},
        {G::ThreeRoles, false, "P", 6, R::Physician, 13},
        {G::ThreeRoles, false, "A", 4, R::Anesthesiologist, 12},
        {G::ThreeRoles, true, "C", 5, R::Physician, 10},
        {G::ThreeRoles, true, "S", 5, R::Surgeon, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(int(c.grid)) + (c.outPatient ? " out " : " in ") + c.code +
                     " counter " + std::to_string(c.counter));
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(listedRole(c.grid, c.outPatient, code), c.role);
        EXPECT_EQ(listedRow(c.grid, c.outPatient, code, c.counter).value_or(0), c.row);
    }
    // A role the grid has no row for is no row, never another role's.
    EXPECT_EQ(doctorRow(R::Cardiologist, 1, G::ThreeRoles), 0);
    EXPECT_EQ(doctorRow(R::Cardiologist, 1, G::Direct), 0);
    EXPECT_EQ(doctorRow(R::Physician, 3, G::Direct), 0);
    EXPECT_EQ(doctorRow(R::Anesthesiologist, 2, G::Direct), 6);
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
