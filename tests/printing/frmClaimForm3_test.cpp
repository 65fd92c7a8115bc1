// Claim form 3's two buttons: the front, then the back, of the admission shown in the heading.
#include "ViewerRequests.h"

#include "printing/frmClaimForm3.h"

#include <QAbstractButton>
#include <QLabel>

using namespace printing;

using ClaimForm3 = ViewerRequests;

TEST_F(ClaimForm3, prints_the_front_then_the_back_of_the_trimmed_admission)
{
    // The values are static and set before the window is built, since the labels are read right
    // after construction. The blanks around the number are there to be trimmed later.
    frmClaimForm3::setIDNum(QStringLiteral(" 990500 "));
    frmClaimForm3::setPatientName(QStringLiteral("DELA CRUZ, JUAN"));
    frmClaimForm3::setDCRDate(QStringLiteral("03/04/2020"));
    frmClaimForm3 w;
    // The heading puts one blank before the untrimmed value, so " 990500 " shows with two blanks
    // in front.
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblHeading(4)"))->text(),
              QStringLiteral("  990500 "));
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblHeading(5)"))->text(),
              QStringLiteral(" DELA CRUZ, JUAN"));
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint(0)"))->click();
    w.findChild<QAbstractButton *>(QStringLiteral("cmdPrint(1)"))->click();
    // Stops the test here on a wrong count, because indexing a shorter vector below would be
    // undefined.
    ASSERT_EQ(viewer.size(), 2u);
    EXPECT_EQ(viewer[0].value(QStringLiteral("ReportType")).toInt(), 1);
    EXPECT_EQ(viewer[1].value(QStringLiteral("ReportType")).toInt(), 2);
    EXPECT_EQ(viewer[1].value(QStringLiteral("WhatReport")).toInt(), 64);
    EXPECT_EQ(viewer[1].value(QStringLiteral("IDNum")).toString(), QStringLiteral("990500"));
}
