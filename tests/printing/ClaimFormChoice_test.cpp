// The claim form 2 an entry window's print frame asks for, by paper, variant and the
// maternity care package.
#include "printing/ClaimFormChoice.h"

#include <gtest/gtest.h>

using printing::chooseClaimForm;

TEST(ClaimFormChoice, paper_variant_and_maternity_choose_the_form_type)
{
    constexpr int PrePrinted = 0, Printed = 1;
    struct Case
    {
        int paper, variant;
        bool maternity;
        int formType;
        bool prePrinted;
        std::optional<bool> fromEntry;
    };
    // clang-format off
    const Case cases[] = {
        {Printed,    0, false, 3,  false, false},
        {PrePrinted, 0, false, 4,  true,  false},
        {Printed,    0, true,  5,  false, true},
        {PrePrinted, 0, true,  6,  true,  true},
        {PrePrinted, 1, false, 9,  true,  std::nullopt},
        {PrePrinted, 1, true,  9,  true,  std::nullopt},
        {Printed,    1, true,  10, false, std::nullopt},
        {PrePrinted, 2, true,  11, true,  std::nullopt},
        {Printed,    2, false, 12, false, std::nullopt},
        // Any other paper counts as "Printed", any other variant as "#3".
        {-1,         0, false, 3,  false, false},
        {2,          1, false, 10, false, std::nullopt},
        {PrePrinted, 3, true,  11, true,  std::nullopt},
        {Printed,    -1, false, 12, false, std::nullopt},
    };
    // clang-format on
    for (const Case &c : cases) {
        const auto got = chooseClaimForm({c.paper, c.variant, c.maternity});
        SCOPED_TRACE(testing::Message() << "paper " << c.paper << " variant " << c.variant
                                        << " maternity " << c.maternity);
        EXPECT_EQ(got.formType, c.formType);
        EXPECT_EQ(got.prePrintedForm, c.prePrinted);
        EXPECT_EQ(got.printFromEntry, c.fromEntry);
    }
}
