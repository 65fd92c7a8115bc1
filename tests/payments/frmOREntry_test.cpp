/*
 * Drives the receipt dialog from an empty box to the viewer request it makes.
 */
#include "ReceiptsTest.h"

#include "payments/frmOREntry.h"

using payments::frmOREntry;

TEST_F(ReceiptReports, receipt_dialog_shows_one_receipts_summary)
{
    frmOREntry w;
    w.setProperty("ReportType", 1);
    w.show();
    // The button stays disabled for an empty box and for one holding only spaces.
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdOptions(0)")));
    uitest::type(&w, QStringLiteral("txtORNumber"), QStringLiteral("   "));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdOptions(0)")));
    // The surrounding spaces are typed on purpose: the viewer must get "ORX100", trimmed, with
    // report 15 for ReportType 1.
    uitest::retype(&w, QStringLiteral("txtORNumber"), QStringLiteral(" ORX100 "));
    uitest::click(&w, QStringLiteral("cmdOptions(0)"));
    ASSERT_EQ(openedOf(QStringLiteral("frmView2")).size(), 1u);
    EXPECT_EQ(openedOf(QStringLiteral("frmView2"))[0]
                  .properties.value(QStringLiteral("WhatReport"))
                  .toInt(),
              15);
    EXPECT_EQ(openedOf(QStringLiteral("frmView2"))[0]
                  .properties.value(QStringLiteral("ORNumber"))
                  .toString(),
              QStringLiteral("ORX100"));
}
