/*
 * Tests the receipt list in two steps: how the search text and the All tick fill the receipt grid
 * and its details grid, and which viewer request the Generate button then makes. The details
 * depend on the receipt found, so both grids are checked after a search. The requests are read
 * back through openedOf as property maps.
 */
#include "ReceiptsTest.h"
#include "support/Amounts.h"

#include "payments/frmORList.h"

#include <QDateEdit>
#include <QLocale>

using payments::frmORList;

// The receipts of the member type, filtered as typed; a search that matches nothing empties
// both lists and leaves nothing to print.
TEST_F(ReceiptReports, receipt_list_follows_the_search_and_member_type)
{
    frmORList w;
    w.setProperty("ReportType", 2);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Payment Register"));
    ui::BoundGrid *receipts = grid(w, "flexMSHORList");
    ui::BoundGrid *details = grid(w, "flexMSHORDetails");
    EXPECT_GE(receipts->Rows(), 2) << "the demo's receipts";
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("orx"));
    ASSERT_GE(receipts->Rows(), 2);
    // Lower-case "orx" finds "ORX100", so the search ignores case.
    EXPECT_EQ(receipts->TextMatrix(1, 0), QStringLiteral("ORX100"));
    EXPECT_EQ(details->TextMatrix(1, 0), kInPatient) << "only member type 1's claims";
    // A header and one claim; with All ticked the same receipt shows a second claim, hence three
    // rows further down.
    EXPECT_EQ(details->Rows(), 2);
    uitest::click(&w, QStringLiteral("chkAll"));
    EXPECT_NE(receipts->TextMatrix(1, 0), QStringLiteral("ORX100"))
        << "ticking All lists without the search text";
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("1"));
    EXPECT_EQ(receipts->TextMatrix(1, 0), QStringLiteral("ORX100"));
    EXPECT_EQ(details->Rows(), 3) << "every member type";
    uitest::retype(&w, QStringLiteral("txtSearch"), QStringLiteral("orx2"));
    EXPECT_EQ(receipts->TextMatrix(1, 0), QStringLiteral("ORX200"));
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("9"));
    // Only the header is left in each grid, and Generate is disabled because no receipt remains to
    // ask for.
    EXPECT_EQ(receipts->Rows(), 1);
    EXPECT_EQ(details->Rows(), 1) << "no stale details";
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdGenerate")));
}

// The register is asked for one receipt or for a period ("MM/dd/yyyy"); "All" asks for type 4.
TEST_F(ReceiptReports, receipt_list_asks_for_the_register)
{
    // German dates are written with dots by default, so "11/02/2026" below proves that the
    // request's format does not follow the locale. The default is put back once both requests are
    // made.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmORList w;
    w.setProperty("ReportType", 3);
    w.show();
    uitest::type(&w, QStringLiteral("txtSearch"), QStringLiteral("ORX"));
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    uitest::click(&w, QStringLiteral("OptByDate"));
    uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->setDate(QDate(2026, 11, 2));
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    QLocale::setDefault(QLocale::c());
    const auto views = openedOf(QStringLiteral("frmView"));
    ASSERT_EQ(views.size(), 2u);
    // The two requests exclude each other: the first carries a receipt number and no start date,
    // the second a start date and no receipt number.
    const QVariantMap byOR = views[0].properties, byDate = views[1].properties;
    EXPECT_EQ(byOR.value(QStringLiteral("WhatReport")).toInt(), 24);
    EXPECT_EQ(byOR.value(QStringLiteral("ReportType")).toInt(), 3);
    EXPECT_EQ(byOR.value(QStringLiteral("ORNumber")).toString(), QStringLiteral("ORX100"));
    EXPECT_FALSE(byOR.value(QStringLiteral("PaymentRegisterByDate")).toBool());
    EXPECT_FALSE(byOR.contains(QStringLiteral("StartDate")));
    EXPECT_EQ(byDate.value(QStringLiteral("StartDate")).toString(), QStringLiteral("11/02/2026"));
    EXPECT_TRUE(byDate.value(QStringLiteral("PaymentRegisterByDate")).toBool());
    EXPECT_FALSE(byDate.contains(QStringLiteral("ORNumber")));
    EXPECT_EQ(byDate.value(QStringLiteral("MedicType")).toString(), QStringLiteral("1"));

    // For this client the request goes to frmView3 as report 16. The number asked for is still
    // "ORX100", while the total equals the 3700 booked here under "ORX100N".
    setClient(QStringLiteral("ZVEO"));
    addReceipt(QStringLiteral("ORX100N"), 3700);
    frmORList z;
    z.show();
    uitest::type(&z, QStringLiteral("txtSearch"), QStringLiteral("ORX"));
    uitest::click(&z, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(openedOf(QStringLiteral("frmView3")).size(), 1u);
    const QVariantMap v3 = openedOf(QStringLiteral("frmView3"))[0].properties;
    EXPECT_EQ(v3.value(QStringLiteral("WhatReport")).toInt(), 16);
    EXPECT_EQ(v3.value(QStringLiteral("ORNumber")).toString(), QStringLiteral("ORX100"));
    EXPECT_EQ(v3.value(QStringLiteral("TotalORAmount")).value<db::Money>(), exact("3700"));
}
