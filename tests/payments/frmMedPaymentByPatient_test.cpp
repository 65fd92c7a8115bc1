/*
 * Checks the window that lists claims by how they were paid, at three levels: the static choice of
 * stored procedure, the window driven by clicks, and the window opened with its inputs already
 * set. The window tests share the ReceiptReports fixture: they seed claims, payments or work-table
 * rows, set properties before show(), then read the grid. Printing is observed through openedOf,
 * which gives the viewer requests made so far. One test also sends a table of other windows
 * through app::WindowDispatch.
 */
#include "ReceiptsTest.h"

#include "payments/frmMedPaymentByPatient.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

using payments::frmMedPaymentByPatient;

TEST(PaymentsByPatientProcedure, follows_the_report_type_and_the_all_tick)
{
    // The report type is a string and the tick is the second argument. Without the tick "1" gives
    // the plain under-paid procedure, while "9" with it gives a name containing "All".
    EXPECT_EQ(frmMedPaymentByPatient::procedureFor(QStringLiteral("1"), false),
              QStringLiteral("MedicRep_GetPaymentUnderPaid"));
    EXPECT_EQ(frmMedPaymentByPatient::procedureFor(QStringLiteral("5"), false),
              QStringLiteral("MedicRep_GetPaymentOverPaidByIndividual"));
    EXPECT_EQ(frmMedPaymentByPatient::procedureFor(QStringLiteral("9"), true),
              QStringLiteral("MedicRep_GetPaymentFullyPaidAllByCompany"));
    // A type with no procedure of its own yields an empty name.
    EXPECT_EQ(frmMedPaymentByPatient::procedureFor(QStringLiteral("10"), true), QString());
}

// The search fills the user's own rows of the work table; ticked rows print one report each,
// and a search that selects nothing empties the list.
TEST_F(ReceiptReports, payments_by_patient_lists_and_prints_the_users_claims)
{
    // Another user's rows stay out of this user's list.
    run(QStringLiteral("INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName) "
                       "VALUES ('OTHER', 'X1', 'X')"));
    // A period of its own: an under-paid claim and an over-paid one discharged in it.
    const QString under = QStringLiteral("800020"), over = QStringLiteral("800021");
    // Both dates lie inside the searched period of May 2031, so only the paid amounts can keep one
    // of the two claims out of the list.
    addClaim(under, QStringLiteral("UY"), QStringLiteral("LEA"), 1, QDate(2031, 5, 20));
    addClaim(over, QStringLiteral("VEGA"), QStringLiteral("LUZ"), 1, QDate(2031, 5, 21));
    // One statement bills both claims, the placeholders taking the list in order: 5000 for the
    // under-paid claim, 100 for the over-paid one.
    run(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, RevenueID, Amount) VALUES (?, "
                       "'SS', 5000), (?, 'SS', 100)"),
        {under, over});
    // 2950 + 50 settles 3000 of the 5000 billed and leaves 2000 open; the other claim has 150 paid
    // on a bill of 100.
    addPayment(under, QStringLiteral("ORY1"), 2950, 50, 1);
    addPayment(over, QStringLiteral("ORY1"), 150, 0, 1);
    frmMedPaymentByPatient w;
    w.setProperty("ReportType", QStringLiteral("1"));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Underpaid Claims"));
    auto *start = uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"));
    // QDateEdit keeps its date within its maximum, so the limit has to be raised before a date in
    // 2031 can be set.
    start->setMaximumDate(QDate(2100, 1, 1));
    start->setDate(QDate(2031, 5, 1));
    uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->setMaximumDate(QDate(2100, 1, 1));
    uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->setDate(QDate(2031, 5, 31));
    uitest::click(&w, QStringLiteral("chkViewAll"));
    uitest::click(&w, QStringLiteral("cmdSearch"));
    ui::BoundGrid *g = grid(w, "grdMedPayment");
    // Row 0 is the header, so two rows mean one claim.
    ASSERT_EQ(g->Rows(), 2) << "the under-paid claim only";
    EXPECT_EQ(g->TextMatrix(1, 1), under);
    EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("5000.00"));
    // The balance counts both parts of the payment: 5000 - 2950 - 50 = 2000.00.
    EXPECT_EQ(g->TextMatrix(1, 5), QStringLiteral("2000.00"));
    // This column shows a day five days before the 05/20/2031 given to addClaim.
    EXPECT_EQ(g->TextMatrix(1, 6), QStringLiteral("05/15/2031"));
    EXPECT_EQ(g->cellPictureKind(1, 0), ui::CellPicture::Empty);
    // Each click on a row flips its tick, so two clicks bring it back to unticked and Print has
    // nothing to open.
    Q_EMIT g->Click(1, 1);
    Q_EMIT g->Click(1, 1);
    uitest::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(openedOf(QStringLiteral("frmView")).empty()) << "clicked twice: not ticked";
    // The third click leaves the row ticked, and the next print opens exactly one viewer, carrying
    // that claim's number.
    Q_EMIT g->Click(1, 1);
    EXPECT_EQ(g->cellPictureKind(1, 0), ui::CellPicture::Check);
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(openedOf(QStringLiteral("frmView")).size(), 1u);
    EXPECT_EQ(
        openedOf(QStringLiteral("frmView"))[0].properties.value(QStringLiteral("IDNum")).toString(),
        under);
    EXPECT_EQ(openedOf(QStringLiteral("frmView"))[0]
                  .properties.value(QStringLiteral("WhatReport"))
                  .toInt(),
              55);

    // The period is now May 1 to May 2, before both claims' dates. The search must clear the
    // user's earlier row, yet leave the row of 'OTHER' in the same table.
    uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->setDate(QDate(2031, 5, 2));
    uitest::click(&w, QStringLiteral("cmdSearch"));
    EXPECT_EQ(g->Rows(), 1) << "nothing selected: nothing of the earlier search to print";
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.Medic_Underpaid WHERE EmployeeCode = 'OTHER'")),
              1);
}

// The main window's and the report menu's requests reach these windows with their inputs.
TEST_F(ReceiptReports, the_menus_requests_open_the_windows)
{
    // One request to try: the window's name, the properties it is opened with, and the title it
    // must then show.
    struct Case
    {
        const char *window;
        std::vector<std::pair<QString, QVariant>> inputs;
        const char *caption;
    };
    // clang-format off
    const Case cases[] = {
        {"frmPaymentList", {{QStringLiteral("IDNum"), kInPatient}}, "Payment List"},
        {"frmPaymentBatchEntry", {}, "Benevant Payment Entry"},
        {"frmPettyCash", {}, "Over Payment Entry"},
        {"frmOREntry", {{QStringLiteral("ReportType"), 1}}, "OR Number"},
        {"frmORList",
         {{QStringLiteral("DescriptionType"), 29}, {QStringLiteral("ReportType"), 2}},
         "Payment Register"},
        {"frmMedPaymentByPatient",
         {{QStringLiteral("ReportType"), QStringLiteral("8")},
          {QStringLiteral("FromReport"), false}},
         "Overpaid Claims"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        // The request is built from the same inputs that are compared inside the window below, so
        // a table row is the only place to edit when a window changes.
        app::WindowRequest r;
        r.window = QString::fromLatin1(c.window);
        for (const auto &[name, value] : c.inputs)
            r.set(name, value);
        QString shown;
        // The callback is registered before open() because it has to act while the window is up:
        // it reads the title, checks the inputs and closes the dialog.
        uitest::onNextWindow([&](QWidget *w) {
            shown = w->windowTitle();
            for (const auto &[name, value] : c.inputs)
                EXPECT_EQ(w->property(name.toLatin1().constData()), value) << name.toStdString();
            // The cast is unchecked, so every window named in the table must be a QDialog.
            static_cast<QDialog *>(w)->done(QDialog::Rejected);
        });
        EXPECT_TRUE(app::WindowDispatch::open(r).opened);
        // The title starts empty and is filled only by the callback, so this also fails if no
        // window appeared.
        EXPECT_EQ(shown, QString::fromLatin1(c.caption));
    }
}

// Opened by the receivables dialog right after its own selection: the rows show at once, with
// the dialog's period, types and tick, and the pickers go no later than that period.
TEST_F(ReceiptReports, payments_by_patient_from_a_report_shows_the_rows_at_once)
{
    // The row goes straight into the work table for 'CLERK', the user whose rows this window
    // lists; no search is run in this test.
    run(QStringLiteral(
        "INSERT INTO Benevant.Medic_Underpaid (EmployeeCode, IDnum, PatientName, HospitalClaim, "
        "Payments, "
        "Balance, Confinement, MemberNumber) VALUES ('CLERK', 'Z9', 'ZAMORA, LIA', 100, 40, 60, "
        "'03/01/2031-03/04/2031', 'M9')"));
    frmMedPaymentByPatient w;
    w.setProperty("ReportType", QStringLiteral("4"));
    // With this set, show() alone has to bring up the rows; the test never clicks cmdSearch.
    w.setProperty("FromReport", true);
    w.setProperty("StartDate", QDate(2031, 3, 1));
    w.setProperty("EndDate", QDate(2031, 3, 31));
    w.setProperty("MedType", QStringLiteral("1"));
    w.setProperty("PatientType", QStringLiteral("2"));
    w.setProperty("ViewAll", true);
    w.show();
    ui::BoundGrid *g = grid(w, "grdMedPayment");
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("Z9"));
    // The last column takes the end of the Confinement text, the part after the dash in
    // '03/01/2031-03/04/2031'.
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("03/04/2031"));
    // The types arrive as strings: MedType "1" selects index 1, and PatientType "2" reads
    // OUTPATIENT.
    EXPECT_EQ(uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->currentIndex(), 1);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("cmbPatientType")), QStringLiteral("OUTPATIENT"));
    EXPECT_TRUE(uitest::find<QCheckBox>(&w, QStringLiteral("chkViewAll"))->isChecked());
    // The start picker's upper limit is the dialog's start date itself, so the clerk can move it
    // earlier but not later.
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dpStart"))->maximumDate(),
              QDate(2031, 3, 1));
    EXPECT_EQ(uitest::find<QDateEdit>(&w, QStringLiteral("dpEnd"))->date(), QDate(2031, 3, 31));
}
