// The manual allocation of a package amount, driven offscreen on a claim whose deduction rows
// the fixture writes: two centres of the clerk's items, one of another clerk's, room and board.

#include "ComputationWindowTest.h"
#include "support/WindowRequests.h"
#include "support/WriteFaults.h"

#include "computation/frmManualComputation.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"

#include <QTest>

#include <cstring>

namespace {

void clickCell(ui::BoundGrid *grid, int row, int col, bool twice = false)
{
    const QModelIndex cell = grid->model()->index(row - 1, col);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
    if (twice) // what the view tells of a double click on the cell
        Q_EMIT grid->doubleClicked(cell);
}

} // namespace

class ManualAllocation : public ComputationWindowTest
{
protected:
    void SetUpDb() override
    {
        ComputationWindowTest::SetUpDb();
        if (HasFatalFailure())
            return;
        app::State().TransactionValidated = true; // as after start-up
        id = newAdmission();
        user = app::EmployeeCode();
        for (const auto &[code, name, location] : {std::tuple{"ZPH", "A PHARMACY", "20"},
                                                   {"ZLB", "B LABORATORY", "30"},
                                                   {"ZXR", "C X-RAY", "40"},
                                                   {"RA", "ROOM AND BOARD", "10"}})
            conn().execute(QStringLiteral("INSERT INTO Build_File.tbcoRevenueCode (RevenueID, "
                                          "ItemName, LGRP, LocationID) "
                                          "VALUES (?, ?, 'X', ?)"),
                           {QLatin1String(code), QLatin1String(name), QLatin1String(location)});
        dump(user, "ZPH", "A1", "20", "4000.00");
        dump(user, "ZPH", "A2", "20", "1500.00");
        dump(user, "ZPH", "A3", "20", "700.00", 1); // tagged not compensable: not offered
        dump(user, "ZLB", "L1", "30", "2500.00");
        dump(QStringLiteral("OTHER"), "ZXR", "X1", "40", "900.00");
        dump(user, "RA", "R1", "10", "3000.00");
    }
    void dump(const QString &who, const char *revenue, const char *code, const char *location,
              const char *amount, int tagged = 0)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, RevenueID, Code, "
                "LocationID, Description, Amount, Position, isCompensable) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, '2', ?)"),
            {id, who, QLatin1String(revenue), QLatin1String(code), QLatin1String(location),
             QStringLiteral("ITEM ") + QLatin1String(code), QLatin1String(amount), tagged});
    }
    void stored(const char *revenue, const char *item, const char *location, const char *amount)
    {
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedSOA (IDNum, RevenueID, ItemID, LocationID, VLDAAmount, "
                "UserID) VALUES (?, ?, ?, ?, ?, 'EARLIER')"),
            {id, QLatin1String(revenue), QLatin1String(item), QLatin1String(location),
             QLatin1String(amount)});
    }
    // "ITEM:amount" of the claim's stored rows, by centre and item.
    QStringList storedRows()
    {
        QStringList out;
        db::ResultSet rs = conn().query(
            QStringLiteral("SELECT RevenueID, ItemID, VLDAAmount FROM Benevant.tbMedSOA "
                           "WHERE IDNum = ? ORDER BY RevenueID, ItemID"),
            {id});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << QStringLiteral("%1/%2:%3")
                       .arg(rs.text(QStringLiteral("RevenueID")), rs.text(QStringLiteral("ItemID")),
                            rs.money(QStringLiteral("VLDAAmount"))
                                .format(QStringLiteral("#########0.00")));
        return out;
    }
    void open(const QString &package, const QString &amount,
              std::function<void(frmManualComputation &)> action)
    {
        uitest::onNextWindow<frmManualComputation>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmManualComputation");
        r.set(QStringLiteral("PackageID"), package)
            .set(QStringLiteral("PackageAmount"), amount)
            .set(QStringLiteral("Package"), QStringLiteral("APPENDECTOMY"))
            .set(QStringLiteral("PatientType"), QStringLiteral("INPATIENT"))
            .set(QStringLiteral("IDNum"), id);
        EXPECT_TRUE(app::WindowDispatch::open(r).opened);
    }
    static void enter(frmManualComputation &w, int row, const QString &amount)
    {
        clickCell(w.grdManualAllocation, row, frmManualComputation::ColAllocation);
        ASSERT_TRUE(w.txtVLDAAmount->isOpen());
        w.txtVLDAAmount->selectAll();
        uitest::type(w.txtVLDAAmount, amount);
        uitest::key(w.txtVLDAAmount, Qt::Key_Return);
    }
    static QString cell(frmManualComputation &w, int row, int col)
    {
        return w.grdManualAllocation->TextMatrix(row, col);
    }

    QString id, user;
};

TEST_F(ManualAllocation, enter_stores_an_item_within_the_package_and_its_charge)
{
    stored("ZLB", "L1", "30", "3000.00");
    open(QStringLiteral("1"), QStringLiteral("5,000.00"), [&](frmManualComputation &w) {
        // The clerk's centres without room and board, the first one's compensable items.
        ASSERT_EQ(w.grdRevenueCenters->Rows(), 4);
        EXPECT_EQ(w.grdRevenueCenters->TextMatrix(1, 0), QStringLiteral("ZPH"));
        ASSERT_EQ(w.grdManualAllocation->Rows(), 3);
        EXPECT_EQ(cell(w, 1, 1), QStringLiteral("A1"));
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("0.00"));
        EXPECT_EQ(cell(w, 1, 4), QStringLiteral("20"));
        EXPECT_EQ(cell(w, 1, 5), QStringLiteral("4000.00"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPackageAmount")), QStringLiteral("5000"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblAllocatable")), QStringLiteral("2000.00"));

        // Over the package with what other items hold: refused, the stored amount back.
        {
            uitest::PromptScript script;
            script.expect(QStringLiteral("Insufficient allocatable amount!"), ui::Answer::Ok);
            enter(w, 1, QStringLiteral("2500"));
        }
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("0.00"));
        EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ZLB/L1:3000.00")});

        enter(w, 1, QStringLiteral("2000"));
        EXPECT_EQ(storedRows(), (QStringList{QStringLiteral("ZLB/L1:3000.00"),
                                             QStringLiteral("ZPH/A1:2000.00")}));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblAllocatable")), QStringLiteral("0.00"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal")), QStringLiteral("2000.00"));

        // Zero removes the item's row; above the charge stores the charge.
        enter(w, 1, QStringLiteral("0"));
        EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ZLB/L1:3000.00")});
        enter(w, 2, QStringLiteral("1800.5"));
        EXPECT_EQ(cell(w, 2, 3), QStringLiteral("1500.00"));
        EXPECT_EQ(storedRows(), (QStringList{QStringLiteral("ZLB/L1:3000.00"),
                                             QStringLiteral("ZPH/A2:1500.00")}));
        const db::ResultSet row =
            conn().query(QStringLiteral("SELECT LocationID, SOADate, UserID FROM Benevant.tbMedSOA "
                                        "WHERE IDNum = ? AND ItemID = 'A2'"),
                         {id});
        EXPECT_EQ(row.text(QStringLiteral("LocationID")), QStringLiteral("20"));
        EXPECT_EQ(row.text(QStringLiteral("SOADate")),
                  QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
        EXPECT_EQ(row.text(QStringLiteral("UserID")), user);

        // Every change of the editor reaches the cell as typed; what is no amount keeps the
        // window open with a word naming the column.
        clickCell(w.grdManualAllocation, 1, 3);
        w.txtVLDAAmount->selectAll();
        uitest::type(w.txtVLDAAmount, QStringLiteral("1x2.3.4"));
        EXPECT_EQ(w.txtVLDAAmount->text(), QStringLiteral("1x2.3.4"));
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("1x2.3.4"));
        {
            uitest::PromptScript script;
            script
                .expect(w.grdManualAllocation->TextMatrix(0, 3).trimmed() +
                            QStringLiteral(": \"1x2.3.4\" is not an amount"),
                        ui::Answer::Ok)
                .containing();
            uitest::click(&w, QStringLiteral("cmdExit"));
            EXPECT_TRUE(w.isVisible());
        }
        w.txtVLDAAmount->selectAll();
        uitest::type(w.txtVLDAAmount, QStringLiteral("12.34"));
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("12.34"));
        uitest::click(&w, QStringLiteral("cmdExit")); // stores the current item
    });
}

// An allocation typed past the cent reaches the cell as typed and is refused with a word,
// never cut: Enter names the column, Save the row, and nothing is stored until it is mended.
TEST_F(ManualAllocation, an_allocation_past_the_cent_is_refused_never_cut)
{
    open(QStringLiteral("1"), QStringLiteral("5,000.00"), [&](frmManualComputation &w) {
        enter(w, 1, QStringLiteral("10.25"));
        ASSERT_EQ(storedRows(), QStringList{QStringLiteral("ZPH/A1:10.25")});
        for (const char *typed : {"10.006", "10.005", "10.0049"}) {
            SCOPED_TRACE(typed);
            uitest::PromptScript script;
            script
                .expect(QStringLiteral(": %1 has more than 2 decimals.").arg(QLatin1String(typed)),
                        ui::Answer::Ok)
                .containing();
            enter(w, 1, QLatin1String(typed));
            EXPECT_EQ(cell(w, 1, 3), QLatin1String(typed));
            EXPECT_TRUE(w.txtVLDAAmount->isOpen());
            EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ZPH/A1:10.25")});
        }
        {
            uitest::PromptScript script;
            script.expect(QStringLiteral("Row 1, item A1: "), ui::Answer::Ok).containing();
            uitest::click(&w, QStringLiteral("cmdSave"));
        }
        EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ZPH/A1:10.25")});
        w.txtVLDAAmount->selectAll();
        uitest::type(w.txtVLDAAmount, QStringLiteral("10.01"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ZPH/A1:10.01")});
}

TEST_F(ManualAllocation, save_replaces_the_centre_and_counts_the_other_centres)
{
    stored("ZPH", "A1", "20", "500.00");
    stored("ZLB", "L1", "30", "1000.00");
    open(QStringLiteral("1"), QStringLiteral("3000"), [&](frmManualComputation &w) {
        uitest::click(&w, QStringLiteral("cmdAutoAllocate"));
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("4000.00"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal")), QStringLiteral("5500.00"));
        {
            uitest::PromptScript script;
            script.expect(QStringLiteral("Insufficient allocatable amount!"), ui::Answer::Ok);
            uitest::click(&w, QStringLiteral("cmdSave"));
        }
        EXPECT_EQ(storedRows(),
                  (QStringList{QStringLiteral("ZLB/L1:1000.00"), QStringLiteral("ZPH/A1:500.00")}));

        w.grdManualAllocation->setTextMatrix(1, 3, QStringLiteral("1200"));
        w.grdManualAllocation->setTextMatrix(2, 3, QStringLiteral("0"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // The centre's earlier row replaced, not added to; the other centre kept.
        EXPECT_EQ(storedRows(), (QStringList{QStringLiteral("ZLB/L1:1000.00"),
                                             QStringLiteral("ZPH/A1:1200.00")}));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblAllocatable")), QStringLiteral("800.00"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
}

// A store that fails part way leaves what was stored before: the centre is one transaction.
TEST_F(ManualAllocation, a_failed_save_of_the_centre_writes_nothing)
{
    stored("ZPH", "A1", "20", "500.00");
    testdb::refuseWrites(conn(), testdb::Write::Insert, QStringLiteral("Benevant"),
                         QStringLiteral("tbMedSOA"), QStringLiteral("item A2 refused"),
                         QStringLiteral("NEW.ItemID = 'A2'"));
    open(QStringLiteral("1"), QStringLiteral("9000"), [&](frmManualComputation &w) {
        w.grdManualAllocation->setTextMatrix(1, 3, QStringLiteral("1200"));
        w.grdManualAllocation->setTextMatrix(2, 3, QStringLiteral("100"));
        {
            uitest::PromptScript script;
            script.expect(QStringLiteral("item A2 refused"), ui::Answer::Ok).containing();
            uitest::click(&w, QStringLiteral("cmdSave"));
        }
        EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ZPH/A1:500.00")});
        w.done(QDialog::Rejected);
    });
}

TEST_F(ManualAllocation, senior_discount_toggles_and_unsaved_values_ask_before_closing)
{
    conn().execute(QStringLiteral("UPDATE Benevant.Medic_DumpCompensable SET Amount = 1000 WHERE "
                                  "IDNum = ? AND Code = 'A1'"),
                   {id});
    conn().execute(
        QStringLiteral(
            "INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, RevenueID, ItemID, Quantity, "
            "Amount, Discount) VALUES (?, ?, 'CF', 'SC', 1, -200, 0)"),
        {id, QDateTime(QDate(2014, 3, 1), QTime(9, 0))});
    open(QStringLiteral("1"), QStringLiteral("9000"), [&](frmManualComputation &w) {
        EXPECT_TRUE(w.lblSenior->isVisibleTo(&w));
        clickCell(w.grdManualAllocation, 1, 2, true);
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("800.00"));
        EXPECT_EQ(w.grdManualAllocation->cellPictureKind(1, 0), ui::CellPicture::Check);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblTotal")), QStringLiteral("800.00"));
        clickCell(w.grdManualAllocation, 1, 2, true);
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("1000.00"));
        EXPECT_EQ(w.grdManualAllocation->cellPictureKind(1, 0), ui::CellPicture::None);
        // Nothing was stored; Esc asks, No keeps the window.
        EXPECT_TRUE(storedRows().isEmpty());
        {
            uitest::PromptScript script;
            script.expect(
                QStringLiteral(
                    "Some allocations shown are not saved yet. Do you want to close this window?"),
                ui::Answer::No);
            uitest::key(&w, QString(), Qt::Key_Escape);
        }
        EXPECT_TRUE(w.isVisible());
        uitest::PromptScript script;
        script.expect(
            QStringLiteral(
                "Some allocations shown are not saved yet. Do you want to close this window?"),
            ui::Answer::Yes);
        uitest::key(&w, QString(), Qt::Key_Escape);
    });
}

TEST_F(ManualAllocation, captions_over_their_columns_and_an_empty_centre_shows_no_items)
{
    open(QStringLiteral("1"), QStringLiteral("9000"), [&](frmManualComputation &w) {
        EXPECT_EQ(w.grdManualAllocation->TextMatrix(0, 4).trimmed(), QStringLiteral("Location ID"));
        EXPECT_EQ(w.grdManualAllocation->TextMatrix(0, 5).trimmed(), QStringLiteral("Amount"));
        // Down and Up move the editor over the column; what was typed stays, not stored.
        clickCell(w.grdManualAllocation, 1, 3);
        w.txtVLDAAmount->selectAll();
        uitest::type(w.txtVLDAAmount, QStringLiteral("5"));
        uitest::key(w.txtVLDAAmount, Qt::Key_Down);
        EXPECT_EQ(w.txtVLDAAmount->row(), 2);
        uitest::key(w.txtVLDAAmount, Qt::Key_Down); // the last row stays
        EXPECT_EQ(w.txtVLDAAmount->row(), 2);
        uitest::key(w.txtVLDAAmount, Qt::Key_Up);
        EXPECT_EQ(w.txtVLDAAmount->row(), 1);
        EXPECT_EQ(cell(w, 1, 3), QStringLiteral("5"));
        EXPECT_TRUE(storedRows().isEmpty());
        // Another clerk's centre lists no items of this clerk: the grid empties, and Save
        // stores nothing under it.
        ASSERT_EQ(w.grdRevenueCenters->TextMatrix(3, 0), QStringLiteral("ZXR"));
        uitest::click(&w, QStringLiteral("cmdAutoAllocate"));
        clickCell(w.grdRevenueCenters, 3, 0);
        EXPECT_EQ(w.grdManualAllocation->Rows(), 1);
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(storedRows().isEmpty());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
}

TEST_F(ManualAllocation, changed_package_question_and_recompute_behind_the_sign_in)
{
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedActual (IDNum, PackageID, UserID) VALUES (?, 2, 'EARLIER')"),
        {id});
    const QString oldName =
        first(QStringLiteral("SELECT Package AS v FROM Benevant.tbMedPackage WHERE PackageID = 2"));
    stored("ZPH", "A1", "20", "500.00");
    app::Settings().isAllowUserVerification = true;
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("The type of package has been changed. Do you want to delete "
                                     "previous allocations?"),
                      ui::Answer::No);
        signInAccepts = false;
        open(QStringLiteral("1"), QStringLiteral("9000"), [&](frmManualComputation &w) {
            EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPackage")), oldName);
            uitest::click(&w, QStringLiteral("cmdRecompute"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(storedRows(), QStringList{QStringLiteral("ZPH/A1:500.00")});
            signInAccepts = true;
            uitest::click(&w, QStringLiteral("cmdRecompute")); // validated: clears and closes
        });
    }
    EXPECT_EQ(signIns, (QStringList{QStringLiteral("Computation - Recompute"),
                                    QStringLiteral("Computation - Recompute")}));
    EXPECT_TRUE(storedRows().isEmpty());
}

// What a computation window hands the allocation: the second case rate only when one is
// chosen, the names joined, and the smaller of the bill and the case rates.
TEST_F(ManualAllocation, opener_request_by_case_rates_and_endorsed_refusal)
{
    std::vector<QVariantMap> requests;
    uitest::recordRequests(QStringLiteral("frmManualComputation"), requests);
    struct Case
    {
        const char *second;
        const char *actual;
        QString package, amount;
        bool secondary;
    };
    const Case cases[] = {
        {"NONE", "9000", QStringLiteral("APPENDECTOMY"), QStringLiteral("6000.00"), false},
        {"CATARACT", "9000", QStringLiteral("APPENDECTOMY and CATARACT"), QStringLiteral("8500.00"),
         true},
        {"CATARACT", "7000.50", QStringLiteral("APPENDECTOMY and CATARACT"),
         QStringLiteral("7000.50"), true}};
    for (const Case &c : cases) {
        computation::ManualAllocationInput in{
            id,
            QStringLiteral("OUTPATIENT"),
            QStringLiteral("5"),
            QStringLiteral("7"),
            QStringLiteral("APPENDECTOMY"),
            QLatin1String(c.second),
            db::Money::parse(QLatin1String(c.actual)).value(),
            db::Money::parse(QStringLiteral("6000")).value(),
            db::Money::parse(QLatin1String(strcmp(c.second, "NONE") ? "2500" : "0")).value(),
            {},
            {}};
        ASSERT_TRUE(computation::openManualAllocation(in, nullptr));
        const QVariantMap &m = requests.back();
        EXPECT_EQ(m.value(QStringLiteral("Package")).toString(), c.package);
        EXPECT_EQ(m.value(QStringLiteral("PackageAmount"))
                      .value<db::Money>()
                      .format(QStringLiteral("#########0.00")),
                  c.amount);
        EXPECT_EQ(m.contains(QStringLiteral("PackageIDSecondary")), c.secondary);
        EXPECT_EQ(m.value(QStringLiteral("PackageID")).toString(), QStringLiteral("5"));
    }
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV1', "
                                  "isAdjust = 0 WHERE IDNum = ?"),
                   {id});
    {
        uitest::PromptScript script;
        script.expect(computation::kEndorsedMessage, ui::Answer::Ok);
        computation::ManualAllocationInput in;
        in.idNum = id;
        EXPECT_FALSE(computation::openManualAllocation(in, nullptr));
    }
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET isAdjust = 1 WHERE IDNum = ?"),
                   {id});
    computation::ManualAllocationInput in;
    in.idNum = id;
    EXPECT_TRUE(computation::openManualAllocation(in, nullptr));
    EXPECT_EQ(requests.size(), 4u);
    app::WindowDispatch::registerOpener(QStringLiteral("frmManualComputation"),
                                        app::propertyOpener<frmManualComputation>());
}
