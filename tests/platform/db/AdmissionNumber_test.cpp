/*
 * Runs db::admissionKind and db::isNumericIDNum over sample numbers, pinning which spellings make
 * each kind.
 */
#include "platform/db/AdmissionNumber.h"

#include <gtest/gtest.h>

using db::AdmissionKind;

// The procedures and the program's lookups read the same kinds from this one rule.
TEST(AdmissionNumber, tells_the_kind_in_order_digits_then_B_then_D)
{
    // Blanks around the number are ignored but not inside it, the suffix letter must be a capital,
    // and a sign spoils the digits, so "-12" has no kind.
    const struct
    {
        const char *idNum;
        AdmissionKind kind;
    } cases[] = {
        {"12345", AdmissionKind::InPatient},   {" 12345 ", AdmissionKind::InPatient},
        {"12345B", AdmissionKind::OutPatient}, {"12345D", AdmissionKind::Direct},
        {"12345b", AdmissionKind::None},       {"12345d", AdmissionKind::None},
        {"NEW", AdmissionKind::None},          {"", AdmissionKind::None},
        {"   ", AdmissionKind::None},          {"12 345", AdmissionKind::None},
        {"-12", AdmissionKind::None},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::admissionKind(QString::fromLatin1(c.idNum)), c.kind) << '"' << c.idNum << '"';
    EXPECT_FALSE(db::isNumericIDNum(QStringLiteral("12345B")));
    EXPECT_FALSE(db::isNumericIDNum(QStringLiteral("1.5")));
}
