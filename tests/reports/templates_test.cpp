#include "ReportsTest.h"
#include "platform/report/Golden.h"

#include "platform/report/Report.h"

#include <gtest/gtest.h>

// One golden test per template: the laid-out pages as text, on both databases.
class Templates : public ReportsTest
{
protected:
    std::unique_ptr<report::Report> open(const QString &name)
    {
        auto r = report::Report::open(report::Report::templatePath(report::reportsFolder(), name));
        r->setHospitalNameText(app::Settings().Company);
        r->setHospitalAddressText(app::Settings().Address1);
        return r;
    }
};

TEST_F(Templates, ListOfDoctorsforExpiry)
{
    auto r = open(QStringLiteral("ListOfDoctorsforExpiry.rpt"));
    report::bindByName(r->parameterFields(), {{QStringLiteral("@ENDDATE"), QStringLiteral("07/31/2024")}});
    const auto doc = r->document();
    // Expired and expiring doctors up to the date, soonest first; the deleted one is left out.
    ASSERT_EQ(doc->rows.size(), 3);
    EXPECT_EQ(doc->rows[0][0].toString(), QStringLiteral("D002"));
    EXPECT_EQ(doc->rows[2][0].toString(), QStringLiteral("D004"));
    golden::expectMatches(doc->dump(), QStringLiteral("reports/golden/ListOfDoctorsforExpiry.txt"));
}

TEST_F(Templates, BlankForm2)
{
    auto r = open(QStringLiteral("BlankForm2"));
    const QStringList header{QStringLiteral("H-12345"), QStringLiteral("Tertiary"), QStringLiteral("SAN ROQUE GENERAL HOSPITAL"),
                             QStringLiteral("12 Rizal Avenue"), QStringLiteral("Valdora City"), QString(), QString(), QString()};
    for (int i = 0; i < header.size(); ++i)
        r->parameterFields().item(i + 1).addCurrentValue(header[i]);
    golden::expectMatches(r->document()->dump(), QStringLiteral("reports/golden/BlankForm2.txt"));
}
