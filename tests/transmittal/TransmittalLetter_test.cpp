// The transmittal letter's viewer request, built alike for the batch window and the
// transmittal window.

#include "TransmittalWindowTest.h"

#include "transmittal/TransmittalLetter.h"

using transmittal::LetterInputs;

namespace {

class LetterRequest : public TransmittalWindowTest
{
protected:
    QVariantMap sent(const LetterInputs &in)
    {
        QVariantMap out;
        for (const auto &[k, v] : transmittal::letterRequest(in).properties)
            out.insert(k, v);
        return out;
    }
};

} // namespace

// A case-type list's text is sent as the type's name, without the blanks around it; the
// member-type clients send the loaded member type instead.
TEST_F(LetterRequest, sends_the_case_type_trimmed_or_the_member_type)
{
    ASSERT_TRUE(app::State().memberTypes->Load(demoType()));
    const QString memberType = app::State().memberTypes->Description.trimmed();
    LetterInputs in;
    in.count = 4;
    in.caseTypeName = QStringLiteral("  SURGICAL  ");
    in.voluntary = true;
    in.caption = QStringLiteral("OUTPATIENT");
    in.userId = QStringLiteral("CLERK");
    in.signedOn = QDate(2026, 11, 24);
    // clang-format off
    const struct
    {
        const char *client;
        bool caseType;
    } cases[] = {
        {"ZVEO", true},
        {"YJU",  true},
        {"XPB",  false},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.client);
        app::Settings().ClientName = QLatin1String(c.client);
        const QVariantMap p = sent(in);
        EXPECT_EQ(p.value("WhatReport").toInt(), 3);
        EXPECT_EQ(p.value("StartCount").toString(), "4");
        EXPECT_EQ(p.value("CaptionName").toString(), "OUTPATIENT");
        EXPECT_EQ(p.value("UserID").toString(), "CLERK");
        EXPECT_EQ(p.value("DateSigned").toString(), "11/24/2026");
        EXPECT_FALSE(p.contains("ReportOption"));
        if (c.caseType) {
            EXPECT_EQ(p.value("CaseTypeName").toString(), "SURGICAL");
            EXPECT_TRUE(p.value("isVoluntary").toBool());
            EXPECT_FALSE(p.value("isHemo").toBool());
            EXPECT_FALSE(p.contains("MedicType"));
            EXPECT_FALSE(p.contains("Title"));
        } else {
            EXPECT_FALSE(p.contains("CaseTypeName"));
            EXPECT_EQ(p.value("MedicType").toString(), memberType);
            EXPECT_EQ(p.value("Title").toString(),
                      QStringLiteral("Transmittal Letter (%1 Members)").arg(memberType));
        }
    }
}

// Where the letter names the cancer treatment, the ticked button names it over the member
// type.
TEST_F(LetterRequest, names_the_ticked_cancer_treatment)
{
    app::Settings().ClientName = QStringLiteral("GOTRA");
    ASSERT_TRUE(app::State().memberTypes->Load(demoType()));
    const QString memberType = app::State().memberTypes->Description.trimmed();
    // clang-format off
    const struct
    {
        bool hemodialysis, chemotherapy;
        QString medicType;
    } cases[] = {
        {true,  false, QStringLiteral("HEMODIALYSIS")},
        {false, true,  QStringLiteral("CHEMOTHERAPY")},
        {false, false, memberType},
    };
    // clang-format on
    for (const auto &c : cases) {
        SCOPED_TRACE(c.medicType.toStdString());
        LetterInputs in;
        in.hemodialysis = c.hemodialysis;
        in.chemotherapy = c.chemotherapy;
        EXPECT_EQ(sent(in).value("MedicType").toString(), c.medicType);
    }
}
