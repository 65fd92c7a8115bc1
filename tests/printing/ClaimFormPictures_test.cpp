// Claim form 2 of each era, printed and pre-printed, as the paper shows it: the sheet of a
// demo claim written as PDF, rasterised and compared with a picture kept in tests/printing/
// golden. Beside the picture each test checks the words a clerk reads on it.
#include "ClaimFormSheets.h"
#include "platform/report/PictureGolden.h"

#include "support/Prompts.h"

namespace {

class ClaimFormPictures : public StandardClaimForm
{
protected:
    // The sheets the previews show from here on, laid out; each preview is then closed.
    void captureEverySheet()
    {
        ui::ModalHost::onNextShown([this](QWidget *w) {
            docs.push_back(printing::ClaimFormReport()->document());
            names.push_back(printing::ClaimFormReport()->name());
            static_cast<QDialog *>(w)->reject();
            captureEverySheet();
        });
    }
    // Part 1 as the Form II printing dialog prints it for a claim with several doctors a role.
    void printPart1(const QString &id, int formType)
    {
        ASSERT_TRUE(printing::PrintClaimFormII(id, formType, false));
        ASSERT_FALSE(dialog.isEmpty()) << "several doctors a role go to the dialog";
        printing::SheetRequest part1;
        part1.idNum = id;
        part1.formType = formType;
        part1.dialog = true;
        part1.part = 1;
        part1.prePrintedBox = formType == 4;
        captureEverySheet();
        printing::printSheet(part1, nullptr);
        ui::ModalHost::clearHooks();
    }
    void printDirect(const QString &id, int formType)
    {
        captureEverySheet();
        ASSERT_TRUE(printing::PrintClaimFormII(id, formType, false));
        ui::ModalHost::clearHooks();
        EXPECT_TRUE(dialog.isEmpty()) << "printed directly";
    }
    // The texts of the sheet's laid-out objects, in page order.
    QStringList texts(size_t sheet) const
    {
        QStringList out;
        for (const auto &page : docs.at(sheet)->pages)
            for (const report::LaidItem &it : page.items)
                out << it.text;
        return out;
    }
    void expectNoStrayMarks(size_t sheet)
    {
        const QStringList t = texts(sheet);
        EXPECT_FALSE(t.join(QLatin1Char('|')).contains(QLatin1String("1899")))
            << "a zero date prints as nothing";
        for (const char *word : {"True", "False"})
            EXPECT_FALSE(t.contains(QLatin1String(word))) << word << " printed as a word";
        EXPECT_FALSE(t.join(QLatin1Char('|')).contains(QLatin1String("( New )")));
        // The driver's "1" at position 94 is no text of the doctors' part.
        for (const report::LaidItem &it : docs.at(sheet)->pages.front().items)
            EXPECT_FALSE(it.text == QLatin1String("1") && it.y > 7900 && it.y < 10000)
                << "a stray 1 at " << it.x << "," << it.y;
    }
    bool shows(size_t sheet, const QString &text) const { return texts(sheet).contains(text); }
    std::vector<std::shared_ptr<const report::Document>> docs;
    QStringList names;
};

} // namespace

TEST_F(ClaimFormPictures, oldest_era_printed_form)
{
    uitest::PromptScript none;
    printPart1(QStringLiteral("2000006"), 3);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(names[0], QStringLiteral("NewClaimWithICD"));
    expectNoStrayMarks(0);
    golden::expectPictureMatches(*docs[0],
                                 QStringLiteral("printing/golden/NewClaimWithICD_2000006"));
}

TEST_F(ClaimFormPictures, oldest_era_pre_printed_form)
{
    uitest::PromptScript none;
    printPart1(QStringLiteral("2000006"), 4);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(names[0], QStringLiteral("NewClaimWithICD_PrePrinted"));
    expectNoStrayMarks(0);
    golden::expectPictureMatches(
        *docs[0], QStringLiteral("printing/golden/NewClaimWithICD_PrePrinted_2000006"));
}

TEST_F(ClaimFormPictures, standard_era_printed_form)
{
    uitest::PromptScript none;
    // The surgeon's date performed shown at 93, from a line never given one.
    app::Settings().IsAllowShowPerformedDate = true;
    ASSERT_NO_THROW(conn().execute(QStringLiteral(
        "UPDATE Benevant.tbMedDoctors SET DatePerformed = NULL WHERE IDNum = '2900101B'")));
    printDirect(QStringLiteral("2900101B"), 3);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(names[0], QStringLiteral("NewClaimForm2"));
    expectNoStrayMarks(0);
    golden::expectPictureMatches(*docs[0],
                                 QStringLiteral("printing/golden/NewClaimForm2_2900101B"));
}

TEST_F(ClaimFormPictures, standard_era_pre_printed_form)
{
    uitest::PromptScript none;
    printDirect(QStringLiteral("2900101B"), 4);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(names[0], QStringLiteral("NewClaimForm2_Preprinted"));
    expectNoStrayMarks(0);
    golden::expectPictureMatches(
        *docs[0], QStringLiteral("printing/golden/NewClaimForm2_Preprinted_2900101B"));
}

TEST_F(ClaimFormPictures, case_rate_era_printed_form)
{
    uitest::PromptScript none;
    printDirect(QStringLiteral("2000008"), 3);
    ASSERT_EQ(docs.size(), 1u) << "four diagnoses: one sheet";
    EXPECT_EQ(names[0], QStringLiteral("NewClaimForm2ACR"));
    expectNoStrayMarks(0);
    // The benefit lines 1,600.00 + 4,900.00 + 875.00 + 16,200.00 + 0.00 and their total.
    EXPECT_TRUE(shows(0, QStringLiteral("23,575.00")));
    EXPECT_FALSE(shows(0, QStringLiteral("0.00 / 23,575.00")));
    golden::expectPictureMatches(*docs[0],
                                 QStringLiteral("printing/golden/NewClaimForm2ACR_2000008"));
}

TEST_F(ClaimFormPictures, case_rate_era_pre_printed_form)
{
    uitest::PromptScript none;
    printDirect(QStringLiteral("2000008"), 4);
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(names[0], QStringLiteral("NewClaimForm2_Preprinted"));
    expectNoStrayMarks(0);
    golden::expectPictureMatches(
        *docs[0], QStringLiteral("printing/golden/NewClaimForm2_Preprinted_2000008"));
}
