/*
 * Drives the claim status dialog against the test database and checks both its grid and what its
 * print button asks for. The fixture puts a recorder in place of the "frmView" window, so a click
 * on cmdPrint lands in a list of parameter maps instead of opening a report. Each test sets the
 * period, shows the dialog, reads the grid, then prints.
 */
#include "FollowupTest.h"
#include "support/WindowRequests.h"

#include "followup/frmStatusofClaims.h"

#include "platform/ui/BoundGrid.h"

using followup::frmStatusofClaims;

class StatusOfClaims : public FollowupTest
{
protected:
    void SetUpDb() override
    {
        FollowupTest::SetUpDb();
        uitest::recordRequests(QStringLiteral("frmView"), opened);
    }
    void TearDownDb() override
    {
        // The recorder writes into this fixture's own list, so it must be gone before the fixture
        // is destroyed.
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        FollowupTest::TearDownDb();
    }
    QList<QVariantMap> opened;
};

// A period's claims with their follow-up dates and denial reason; the report takes the
// period exactly as the dialog wrote it.
TEST_F(StatusOfClaims, lists_the_period_and_prints_it)
{
    const QDate day(2031, 2, 3);
    add({.id = "S1", .last = "A", .first = "A", .sent = day, .received = day.addDays(5)});
    add({.id = "S2",
         .last = "B",
         .first = "B",
         .sent = day,
         .received = day.addDays(1),
         .refiledReceived = day.addDays(9),
         .refiled = true});
    // Sent on 03/05/2031, after the period ends, so it must not be listed.
    add({.id = "S3", .last = "C", .first = "C", .sent = day.addDays(30)});
    conn().execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedDenied (IDNum, ReasonDenied) VALUES ('S1', 'late')"));
    frmStatusofClaims w;
    w.setStartDate(QStringLiteral("02/01/2031"));
    w.setEndDate(QStringLiteral("02/28/2031"));
    w.show();
    uitest::processEvents();
    auto *g = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdClaimStatus"));
    // Rows() counts the header as row 0: the header plus S1 and S2.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(0, 3), "VLDA Received Date");
    EXPECT_EQ(g->TextMatrix(1, 0), "S1");
    EXPECT_EQ(g->TextMatrix(1, 1), "02/03/2031");
    EXPECT_EQ(g->TextMatrix(1, 3), "02/08/2031");
    EXPECT_EQ(g->TextMatrix(1, 4), "late");
    EXPECT_EQ(g->TextMatrix(2, 3), "02/12/2031"); // refiled: the refiled received date
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("WhatReport").toInt(), 41);
    EXPECT_EQ(opened[0].value("StartDate").toString(), "02/01/2031");
    EXPECT_EQ(opened[0].value("EndDate").toString(), "02/28/2031");
}

TEST_F(StatusOfClaims, an_empty_period_shows_the_headers_only)
{
    frmStatusofClaims w;
    w.setStartDate(QStringLiteral("01/01/2040"));
    w.setEndDate(QStringLiteral("01/31/2040"));
    w.show();
    uitest::processEvents();
    auto *g = uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdClaimStatus"));
    // An empty result still leaves one blank row under the header, so a row count of 2 alone does
    // not prove a claim was found.
    EXPECT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 0), "");
    EXPECT_EQ(g->TextMatrix(0, 4), "Reason Denied");
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value("StartDate").toString(), "01/01/2040");
}
