// The transmittal letter as the paper shows it: the demo clerk's letter in work, laid out by
// the report engine, written as PDF, rasterised and compared with a picture kept in
// tests/transmittal/golden; and its sentence, which counts the claims in the singular or the
// plural as the window's count says.
#include "platform/report/PictureGolden.h"
#include "support/TestDb.h"

#include "platform/report/Document.h"
#include "platform/report/Printing.h"
#include "platform/report/Report.h"

namespace {

class TransmittalLetterPicture : public DbTest
{
protected:
    // Every row laid out, so none may move with the day the test runs.
    testdb::Content content() const override { return testdb::Content::DemoOnItsDay; }
    void SetUpDb() override
    {
        report::Report::setDefaultConnection(&conn());
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    }
    void TearDownDb() override
    {
        report::Report::setDefaultConnection(nullptr);
        report::setReportsFolder(QString());
    }
    // The letter as the window fills it for the demo clerk's batch of two claims.
    std::shared_ptr<const report::Document> letter(const QString &count, bool refiled = false)
    {
        auto r = report::Report::open(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports/Transmittal3") +
                                      report::Report::extension());
        r->setHospitalNameText(QStringLiteral("SAN ROQUE GENERAL HOSPITAL"));
        r->setHospitalAddressText(QStringLiteral("12 Rizal Avenue, Valdora City"));
        const std::pair<const char *, QVariant> values[] = {
            {"@STRUSERID", QStringLiteral("ADMIN")},
            {"USERID", QStringLiteral("ADMIN")},
            {"TITLE", QStringLiteral("Transmittal Letter (GSIS Members)")},
            {"MEDICTYPE", QStringLiteral("GSIS")},
            {"ADDRESS1", QStringLiteral("Valdunia Regional Office III")},
            {"ADDRESS2", QStringLiteral("Diosdado Macapagal Center, San Fernando")},
            {"DATESIGNED", QStringLiteral("11/24/2026")},
            {"PATIENTCOUNT", count},
            {"TRANSMITTALNUM", QStringLiteral("0012")},
            {"SIGNATORY", QStringLiteral("MARIA L. SANTOS")},
            {"OFFICIALCAPACITY", QStringLiteral("Billing Supervisor")},
            {"TRACKINGNUMBER", QStringLiteral("False")},
            {"REFILED", refiled}};
        for (const auto &[name, value] : values)
            r->parameterFields().find(QString::fromLatin1(name))->addCurrentValue(value);
        return r->document();
    }
    static QString sentence(const report::Document &doc)
    {
        for (const report::LaidItem &it : doc.pages.front().items)
            if (it.text.startsWith(QLatin1String("We are transmitting")))
                return it.text;
        return {};
    }
};

} // namespace

TEST_F(TransmittalLetterPicture, the_letter_reads_one_claim_or_several_as_the_count_says)
{
    struct Case
    {
        const char *count;
        bool refiled;
        const char *words;
    };
    const Case cases[] = {{"1", false, "herewith 1 claim of GSIS"},
                          {"2", false, "herewith 2 claims of GSIS"},
                          {"0", false, "herewith 0 claims of GSIS"},
                          {"1", true, "herewith 1 refiled claim of GSIS"},
                          {"12", true, "herewith 12 refiled claims of GSIS"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_TRUE(sentence(*letter(QString::fromLatin1(c.count), c.refiled))
                        .contains(QLatin1String(c.words)))
            << sentence(*letter(QString::fromLatin1(c.count), c.refiled)).toStdString();
    }
}

TEST_F(TransmittalLetterPicture, the_letter_prints_each_member_line_whole)
{
    const auto doc = letter(QStringLiteral("2"));
    // A member's name and number that wrap in their column keep both lines.
    int members = 0;
    for (const report::LaidItem &it : doc->pages.front().items) {
        // The member column starts 3.2 in into the band, 3.7 in on the page.
        if (!it.band.startsWith(QLatin1String("detail")) || it.x != 3700)
            continue;
        ++members;
        EXPECT_GT(it.h, 200) << it.text.toStdString() << " keeps its second line";
    }
    EXPECT_EQ(members, 2);
    golden::expectPictureMatches(*doc, QStringLiteral("transmittal/golden/Transmittal3_ADMIN"));
}
