// Claim form 2 of the demo hospital's standard-era claims as an entry window's print frame
// asks for it ("Printed", "#1"), laid out and compared with golden files: the out-patient
// claim prints its one sheet directly, the claim with several doctors in each role goes to
// the Form II printing dialog, whose first part is laid out.
#include "ClaimFormSheets.h"

#include "support/Prompts.h"

TEST_F(StandardClaimForm, a_claim_with_one_doctor_a_role_prints_form_type_3_directly)
{
    uitest::PromptScript none;
    captureNextSheet();
    printFromEntry(QStringLiteral("2900101B"));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].first, QStringLiteral("NewClaimForm2"));
    EXPECT_TRUE(dialog.isEmpty());
    EXPECT_FALSE(printing::WorkData().PrintFromEntry);
    EXPECT_FALSE(printing::WorkData().PrePrintedChosen);
    golden::expectMatches(sheets[0].second,
                          QStringLiteral("printing/golden/NewClaimForm2_2900101B.txt"));
}

TEST_F(StandardClaimForm, a_claim_with_several_doctors_a_role_prints_part_1_from_the_dialog)
{
    uitest::PromptScript none;
    printFromEntry(QStringLiteral("2900001"));
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_EQ(dialog.value(QStringLiteral("FormCount")).toInt(), 5) << "five surgeons";
    EXPECT_FALSE(dialog.value(QStringLiteral("Preprinted")).toBool());
    EXPECT_TRUE(dialog.value(QStringLiteral("HideDoctor")).toBool());

    printing::SheetRequest part1;
    part1.idNum = QStringLiteral("2900001");
    part1.dialog = true;
    part1.part = 1;
    part1.hideDoctor = true;
    captureNextSheet();
    printing::printSheet(part1, nullptr);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].first, QStringLiteral("NewClaimForm2"));
    golden::expectMatches(sheets[0].second,
                          QStringLiteral("printing/golden/NewClaimForm2_2900001_part1.txt"));
}
