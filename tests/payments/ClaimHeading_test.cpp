/*
 * Tests the function that turns a loaded claim into the six texts of a payment window's heading.
 * Each case fills a claim in memory, without a database, and compares the texts by position. The
 * cases vary the discharge date and the member's name, the two parts that may be incomplete.
 */
#include "payments/ClaimHeading.h"

#include "components/claims/clsBenevant.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

// The labels the payment windows fill from a loaded claim: name, number, confinement as
// "admission-discharge" in mm/dd/yyyy, the member's name, the member number and the date of
// claim.
TEST(ClaimHeading, shows_the_confinement_and_the_member_as_the_labels_read)
{
    // One case: the discharge text and name parts that go in, then the confinement and member
    // texts expected from them.
    struct Case
    {
        const char *what, *discharge, *memberLast, *memberFirst, *memberMiddle;
        const char *confinement, *member;
    };
    // clang-format off
    const Case cases[] = {
        {"discharged with a time",  "04/10/2009 10:30:00", "DELA CRUZ", "JUAN", "P",
         "04/05/2009-04/10/2009", "DELA CRUZ, JUAN P"},
        {"no middle name",          "04/10/2009",          " SANTOS ",  "ANA",  "",
         "04/05/2009-04/10/2009", "SANTOS, ANA"},
        {"no discharge date",       "",                    "REYES",     "LUZ",  "M",
         "04/05/2009-",           "REYES, LUZ M"},
        {"a discharge text that is no date", "PENDING",    "REYES",     "LUZ",  "M",
         "04/05/2009-",           "REYES, LUZ M"},
        {"no member name",          "04/10/2009",          "",          "",     "",
         "04/05/2009-04/10/2009", ""},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        clsBenevant c;
        c.LastName = QStringLiteral("GARCIA");
        c.FirstName = QStringLiteral("MARIA");
        // The admission carries a time, 08:15, that must not show in the confinement.
        c.AdmissionDate = QDateTime(QDate(2009, 4, 5), QTime(8, 15));
        // The discharge is plain text, so it can hold a time, nothing or a word such as "PENDING".
        // What is no date leaves the part after the dash empty, and the dash stays: "04/05/2009-".
        c.DischargeDate = QString::fromLatin1(k.discharge);
        c.Member.LastName = QString::fromLatin1(k.memberLast);
        c.Member.FirstName = QString::fromLatin1(k.memberFirst);
        c.Member.MiddleName = QString::fromLatin1(k.memberMiddle);
        c.Member.MemberNumber = QStringLiteral("190512345678");
        const QStringList texts = payments::claimHeading(c, QStringLiteral("H-0042"));
        // Stops the case if the size is wrong, since the lines below read the list by index.
        ASSERT_EQ(texts.size(), 6);
        EXPECT_EQ(texts[0], QStringLiteral("GARCIA, MARIA"));
        EXPECT_EQ(texts[1], QStringLiteral("H-0042"));
        EXPECT_EQ(texts[2], QString::fromLatin1(k.confinement));
        // Blanks around a part are dropped, a missing middle name leaves no blank at the end, and
        // a member without any name gives an empty text instead of a lone comma.
        EXPECT_EQ(texts[3], QString::fromLatin1(k.member));
        EXPECT_EQ(texts[4], QStringLiteral("190512345678"));
        EXPECT_EQ(texts[5], QString()); // no date of claim read
    }
}
