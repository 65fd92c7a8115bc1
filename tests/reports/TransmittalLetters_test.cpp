/*
 * Loads the transmittal letters through their viewers and checks the template chosen, the
 * parameters filled and the jobs printed. Each case fills the viewer's public fields, calls load,
 * looks at the current report and lets it go with Set_Nothing. The client's name is read from the
 * program-wide settings, so it has to be set before load, and the fixture puts it back afterwards.
 */
#include "ReportsTest.h"

#include "reports/frmView.h"
#include "reports/frmView2.h"

#include "app/ClientRules.h"

#include <gtest/gtest.h>

class TransmittalLetters : public ReportsTest
{
protected:
    void SetUpDb() override
    {
        ReportsTest::SetUpDb();
        // Taken after the base set-up, which writes the name itself, so the value kept and later
        // restored is QRV.
        m_client = app::Settings().ClientName;
    }
    void TearDownDb() override
    {
        app::Settings().ClientName = m_client;
        ReportsTest::TearDownDb();
    }
    // Gives "<unset>" both for a parameter the template does not have and for one that has no
    // current value, so a case cannot tell the two apart.
    static QString param(report::Report *r, const char *name)
    {
        report::ParameterField *p = r->parameterFields().find(QString::fromLatin1(name));
        return p && !p->currentValues().isEmpty() ? p->value().toString()
                                                  : QStringLiteral("<unset>");
    }
    // The same inputs for each client, so that differences between the letters come from the
    // client's name and the flags a test sets. The date is written month first.
    void letter(frmView &w)
    {
        w.WhatReport = 3;
        w.DateSigned = QStringLiteral("11/24/2026");
        w.MedicType = QStringLiteral("GSIS");
        w.CaseTypeName = QStringLiteral("Surgical");
        w.PatientType = QStringLiteral("1");
        w.TransmittalNum = QStringLiteral("0012");
        w.UserID = QStringLiteral("CLERK");
        w.StartCount = QStringLiteral("2");
        w.TrackingNumber = QStringLiteral("True");
    }

private:
    QString m_client;
};

// Report 3's template: long paper for a direct-filing batch (printed at once), the refiled
// letter for one client's refiled batch, else the letter.
TEST_F(TransmittalLetters, report_3_chooses_its_template_and_prints_long_paper_at_once)
{
    struct Case
    {
        const char *client;
        bool direct, refiled;
        const char *name;
        int printed;
    };
    // Direct wins over Refiled: the fourth row sets both and gets the long paper. Refiled alone
    // counts for UVQ but not for YBAV, which keeps the plain letter in the second row.
    const Case cases[] = {{"YBAV", false, false, "Transmittal3", 0},
                          {"YBAV", false, true, "Transmittal3", 0},
                          {"UVQ", false, true, "Transmittal3Refiled", 0},
                          {"UVQ", true, true, "Transmittal3LongPaper", 1},
                          {"YBAV", true, false, "Transmittal3LongPaper", 1}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        app::Settings().ClientName = QString::fromLatin1(k.client);
        // Declared before the viewer and so destroyed after it: a box raised while the viewer is
        // being torn down still reaches the script.
        ScriptedPrompts prompts;
        frmView w;
        letter(w);
        w.Direct = k.direct;
        w.Refiled = k.refiled;
        // The count carries over from earlier rows, so only the difference shows whether this load
        // printed. By the fifth row one job is already counted.
        const int before = printJobs;
        w.load();
        EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join(QLatin1Char('\n')).toStdString();
        ASSERT_NE(w.currentReport(), nullptr);
        EXPECT_EQ(w.currentReport()->name(), QString::fromLatin1(k.name));
        EXPECT_EQ(w.windowTitle(), "TRANSMITTAL REPORT");
        EXPECT_EQ(printJobs - before, k.printed);
        w.Set_Nothing();
    }
}

// The parameters by client: one client's case-type heading in place of the member type, the
// patient type and tracking number of three, the number of four, the refiled flag by setting.
TEST_F(TransmittalLetters, report_3_fills_each_clients_parameters)
{
    // The texts are compared with what param returns, so "<unset>" is a demand too: that client's
    // letter must leave the parameter without a value. For ZVEO the case type "Surgical" is
    // expected as "FEE FOR SERVICE SURGICAL".
    struct Case
    {
        const char *client;
        QString medicType, caseTypeName, patientType, tracking, number;
    };
    // clang-format off
    const Case cases[] = {
        {"YBAV", "GSIS", "<unset>", "<unset>", "<unset>", "<unset>"},
        {"ZVEO", "<unset>", "FEE FOR SERVICE SURGICAL", "<unset>", "<unset>", "<unset>"},
        {"YJU", "GSIS", "<unset>", "1", "True", "<unset>"},
        {"KWO", "GSIS", "<unset>", "1", "<unset>", "<unset>"},
        {"TQWN", "GSIS", "<unset>", "<unset>", "<unset>", "0012"},
    };
    // clang-format on
    for (const Case &k : cases) {
        SCOPED_TRACE(k.client);
        app::Settings().ClientName = QString::fromLatin1(k.client);
        ScriptedPrompts prompts;
        frmView w;
        letter(w);
        w.Direct = false;
        w.load();
        report::Report *r = w.currentReport();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(param(r, "MEDICTYPE"), k.medicType);
        EXPECT_EQ(param(r, "CASETYPENAME"), k.caseTypeName);
        EXPECT_EQ(param(r, "PATIENTTYPE"), k.patientType);
        EXPECT_EQ(param(r, "TRACKINGNUMBER"), k.tracking);
        EXPECT_EQ(param(r, "TRANSMITTALNUM"), k.number);
        // The user and the count do not depend on the client, hence no column for them in the
        // table; the count is the viewer's StartCount.
        EXPECT_EQ(param(r, "@STRUSERID"), "CLERK");
        EXPECT_EQ(param(r, "PATIENTCOUNT"), "2");
        w.Set_Nothing();
    }
    // A letter's date that is no date fails the load with the viewer's message.
    ScriptedPrompts prompts;
    // The client is still TQWN here, left by the last round of the loop.
    frmView w;
    letter(w);
    // Read month first, this would be month 24.
    w.DateSigned = QStringLiteral("24/11/2026");
    w.load();
    // Stops the test when no box came up, since the next line reads the first text. No answer is
    // queued, so a box with other buttons than OK would fail the test as well.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_TRUE(prompts.shown[0].startsWith(QStringLiteral("Unable to open the report!")));
}

// Report 13: the TB-DOTS letter with its four parameters.
TEST_F(TransmittalLetters, report_13_is_the_tb_dots_letter)
{
    ScriptedPrompts prompts;
    // This letter belongs to the other viewer, which takes its inputs and is loaded in the same
    // way.
    frmView2 w;
    w.WhatReport = 13;
    w.Title = QStringLiteral("Transmittal Letter");
    w.UserID = QStringLiteral("CLERK");
    w.Signatory = QStringLiteral("MARIA L. SANTOS");
    w.OffCap = QStringLiteral("Billing Supervisor");
    w.Direct = false;
    w.load();
    EXPECT_TRUE(prompts.shown.isEmpty());
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_EQ(w.currentReport()->name(), "TransmittalTBDots");
    EXPECT_EQ(w.windowTitle(), "TRANSMITTAL REPORT");
    EXPECT_EQ(param(w.currentReport(), "@STRUSERID"), "CLERK");
    EXPECT_EQ(param(w.currentReport(), "SIGNATORY"), "MARIA L. SANTOS");
    w.Set_Nothing();
}
