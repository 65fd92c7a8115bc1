#include "PaymentsTest.h"
#include "support/Amounts.h"

#include "payments/frmPayment.h"
#include "payments/frmPaymentList.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/LockWait.h"

#include <QDateEdit>
#include <QTreeWidget>

#include <memory>
#include <utility>

using payments::frmPayment;
using payments::frmPaymentList;

class PaymentEntry : public PaymentsTest
{
protected:
    void SetUpDb() override
    {
        PaymentsTest::SetUpDb();
        if (HasFatalFailure())
            return;
        addReceipt(QStringLiteral("OR5001"), 5000);
        // A computed claim the payments here stay within.
        run(QStringLiteral(
                "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                "VALUES (?, 100000, 0, 0, 0)"),
            {kInPatient});
    }
    // New on the claim's list; `entry` acts on the payment entry while it is open.
    void newPayment(const std::function<void(frmPayment &)> &entry)
    {
        frmPaymentList list;
        list.IDNum = kInPatient;
        list.show();
        uitest::onNextWindow<frmPayment>(entry);
        uitest::click(&list, QStringLiteral("cmdNew"));
    }
    static void typeSplit(frmPayment &w, const QString &orNumber, const QStringList &split)
    {
        uitest::type(&w, QStringLiteral("txtPayment"), orNumber);
        uitest::key(&w, QStringLiteral("txtPayment"), Qt::Key_Return);
        const char *boxes[] = {"txtRoomBoard", "txtDrugs", "txtOthers", "txtORAmt"};
        for (int i = 0; i < 4; ++i)
            uitest::retype(&w, QString::fromLatin1(boxes[i]), split.value(i));
        uitest::key(&w, QStringLiteral("txtORAmt"), Qt::Key_Return); // computes the tax
    }
    QString dateQuestion(const QString &orNumber, const QDate &date = QDate::currentDate()) const
    {
        return QStringLiteral("Do you want to update all payments with date %1 to OR # %2")
            .arg(db::date::toMdy(date), orNumber);
    }
};

// The split less the 2 % tax is the payment; the client without tax pays the whole split.
// The payment, its tax and split land on one row under the claim's next payment order.
TEST_F(PaymentEntry, records_the_split_less_the_tax)
{
    struct Case
    {
        const char *client, *tax, *payment;
    };
    int order = 0;
    for (const Case &c : {Case{"YBAV", "35.00", "1715.00"}, Case{"ZXOT", "0.00", "1750.00"}}) {
        SCOPED_TRACE(c.client);
        setClient(QString::fromLatin1(c.client));
        ++order;
        uitest::PromptScript script;
        if (order == 2) // the first case's payment is on the claim under this receipt
            script.expect(QStringLiteral("OR # already exists. Do you want to insert the new "
                                         "payment with the same OR #"),
                          ui::Answer::Yes);
        script.expect(dateQuestion(QStringLiteral("OR5001")), ui::Answer::No).title("MESSAGE");
        newPayment([&](frmPayment &w) {
            typeSplit(w, QStringLiteral("OR5001"),
                      {QStringLiteral("1000"), QStringLiteral("500"), QStringLiteral("250"),
                       QStringLiteral("0")});
            EXPECT_EQ(uitest::text(&w, QStringLiteral("txtTax")), QString::fromLatin1(c.tax));
            EXPECT_EQ(uitest::text(&w, QStringLiteral("txtEntry")), QString::fromLatin1(c.payment));
            EXPECT_EQ(uitest::isShown(&w, QStringLiteral("txtTax")), order == 1);
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_FALSE(w.isVisible()) << "the entry closes after the save";
        });
        const db::ResultSet row =
            conn().query(QStringLiteral("SELECT Amount, Tax, RoomBoardAmt, DrugAmt, OthersAmt, "
                                        "ORAmt, UserID FROM Benevant.tbMedPayment "
                                        "WHERE IDNum = ? AND PaymentOrder = ?"),
                         {kInPatient, order});
        ASSERT_FALSE(row.isEmpty());
        EXPECT_EQ(row.money(QStringLiteral("Amount")),
                  *db::Money::fromDecimalText(QString::fromLatin1(c.payment)));
        EXPECT_EQ(row.money(QStringLiteral("Tax")),
                  *db::Money::fromDecimalText(QString::fromLatin1(c.tax)));
        EXPECT_EQ(row.money(QStringLiteral("RoomBoardAmt")), exact("1000"));
        EXPECT_EQ(row.money(QStringLiteral("OthersAmt")), exact("250"));
        EXPECT_EQ(row.text(QStringLiteral("UserID")), QStringLiteral("CLERK"));
    }
}

// The receipt's part already applied by other claims is left out of "OR Amount"; an edit
// leaves its own payment out as well, so it may keep its amount.
TEST_F(PaymentEntry, shows_what_is_left_of_the_receipt)
{
    addClaim(QStringLiteral("800002"), QStringLiteral("REYES"), QStringLiteral("ANA"));
    addPayment(QStringLiteral("800002"), QStringLiteral("OR5001"), 3100, 100, 1); // 3000 net
    addPayment(kInPatient, QStringLiteral("OR5001"), 1200, 0, 1);
    run(QStringLiteral(
        "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, DocCode, ORNumber, Payment) "
        "VALUES ('800002', 'P', 1, 'D1', 'OR5001', 500)"));
    // New: the claim's own payment counts as applied: 5000 - 3000 - 500 - 1200.
    uitest::PromptScript script;
    script.expect(
        QStringLiteral(
            "OR # already exists. Do you want to insert the new payment with the same OR #"),
        ui::Answer::Yes);
    newPayment([&](frmPayment &w) {
        uitest::type(&w, QStringLiteral("txtPayment"), QStringLiteral("OR5001"));
        uitest::key(&w, QStringLiteral("txtPayment"), Qt::Key_Return);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtORAmount")), QStringLiteral("300.00"));
        uitest::retype(&w, QStringLiteral("txtRoomBoard"), QStringLiteral("400"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtORAmount")), QStringLiteral("-100.00"))
            << "a payment above what is left is accepted, the rest shows negative";
        w.setDirty(false);
        w.reject();
    });
    // Edit: this claim's own payment is available again.
    frmPayment edit;
    edit.setEntryMode(2);
    edit.IDNum = kInPatient;
    edit.setPayment(db::Money::fromUnits(1200 * db::Money::Scale));
    edit.setORNumber(QStringLiteral("OR5001"));
    edit.setPaymentOrder(QStringLiteral("1"));
    edit.show();
    EXPECT_EQ(uitest::text(&edit, QStringLiteral("txtORAmount")), QStringLiteral("1500.00"));
}

// A repeated receipt the clerk does not confirm records nothing and posts no split.
TEST_F(PaymentEntry, a_repeated_receipt_not_confirmed_writes_nothing)
{
    addPayment(kInPatient, QStringLiteral("OR5001"), 1000, 0, 1);
    run(QStringLiteral("UPDATE Benevant.tbMedPayment SET RoomBoardAmt = 777 WHERE IDNum = ?"),
        {kInPatient});
    uitest::PromptScript script;
    script.expect(
        QStringLiteral(
            "OR # already exists. Do you want to insert the new payment with the same OR #"),
        ui::Answer::No);
    script.expect(dateQuestion(QStringLiteral("OR5001")), ui::Answer::No);
    newPayment([&](frmPayment &w) {
        typeSplit(w, QStringLiteral("OR5001"),
                  {QStringLiteral("1000"), QString(), QString(), QString()});
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtRoomBoard")), QStringLiteral("1000"));
        w.setDirty(false);
        w.reject();
    });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              1);
    EXPECT_EQ(
        money(QStringLiteral("SELECT RoomBoardAmt FROM Benevant.tbMedPayment WHERE IDNum = ?"),
              {kInPatient}),
        exact("777"))
        << "the existing payment's split is left alone";
}

// The split boxes take an amount whole: the range's edge is posted as typed, past it or a minus
// is refused naming the box and nothing is posted. A payment past what the claim still asks of
// the insurer is asked about first; No posts nothing and keeps the entries.
TEST_F(PaymentEntry, posts_an_amount_as_typed_and_asks_before_paying_past_the_balance)
{
    const auto payments = [&] {
        return count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                     {kInPatient});
    };
    {
        // Each is told on leaving the box and again by the save.
        uitest::PromptScript script;
        for (int i = 0; i < 2; ++i)
            script.expect(QStringLiteral("Room and Board: -100 is negative"), ui::Answer::Ok)
                .containing();
        for (int i = 0; i < 2; ++i)
            script
                .expect(QStringLiteral("Room and Board: 1,000,000,000,000 is too large"),
                        ui::Answer::Ok)
                .containing();
        newPayment([&](frmPayment &w) {
            typeSplit(w, QStringLiteral("OR5001"), {QString(), QStringLiteral("500")});
            for (const QString &typed :
                 {QStringLiteral("-100"), QStringLiteral("1,000,000,000,000")}) {
                uitest::retype(&w, QStringLiteral("txtRoomBoard"), typed);
                EXPECT_EQ(uitest::text(&w, QStringLiteral("txtRoomBoard")), typed);
                uitest::key(&w, QStringLiteral("txtRoomBoard"), Qt::Key_Return);
                uitest::click(&w, QStringLiteral("cmdSave"));
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(uitest::text(&w, QStringLiteral("txtRoomBoard")), typed);
            }
            w.setDirty(false);
            w.reject();
        });
        EXPECT_EQ(script.pending(), 0);
    }
    EXPECT_EQ(payments(), 0);

    const QString over =
        QStringLiteral("The payment of 999,999,999,999.99 is more than the claim's "
                       "balance of 100,000.00. Do you want to save the payment?");
    setClient(QStringLiteral("ZXOT")); // no tax: the payment is the split
    {
        uitest::PromptScript script;
        script.expect(over, ui::Answer::No).title("MESSAGE").buttons(ui::Buttons::YesNo);
        newPayment([&](frmPayment &w) {
            typeSplit(w, QStringLiteral("OR5001"), {QStringLiteral("999,999,999,999.99")});
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(uitest::text(&w, QStringLiteral("txtRoomBoard")),
                      QStringLiteral("999,999,999,999.99"));
            w.setDirty(false);
            w.reject();
        });
    }
    EXPECT_EQ(payments(), 0);
    {
        uitest::PromptScript script;
        script.expect(over, ui::Answer::Yes);
        script.expect(dateQuestion(QStringLiteral("OR5001")), ui::Answer::No);
        newPayment([&](frmPayment &w) {
            typeSplit(w, QStringLiteral("OR5001"), {QStringLiteral("999999999999.99")});
            uitest::click(&w, QStringLiteral("cmdSave"));
        });
    }
    EXPECT_EQ(
        money(QStringLiteral("SELECT RoomBoardAmt FROM Benevant.tbMedPayment WHERE IDNum = ?"),
              {kInPatient}),
        db::Money::maxAmount());
}

// The split posting is the save's last write: when it fails, the payment recorded before it
// is gone too, the clerk sees why and the entries stay for another try.
TEST_F(PaymentEntry, a_failed_split_posting_leaves_no_payment)
{
    run(QStringLiteral("ALTER TABLE Benevant.tbMedPayment RENAME COLUMN APVNum TO APVNumber"));
    uitest::PromptScript script;
    script.expect(dateQuestion(QStringLiteral("OR5001")), ui::Answer::Yes);
    script.expect(QStringLiteral("Medic_UpdatePaymentRoomDrugOthers"), ui::Answer::Ok)
        .title("Error")
        .containing();
    newPayment([&](frmPayment &w) {
        typeSplit(w, QStringLiteral("OR5001"),
                  {QStringLiteral("1000"), QString(), QString(), QString()});
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtRoomBoard")), QStringLiteral("1000"));
        w.setDirty(false);
        w.reject();
    });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              0);
}

// Editing names the payment by claim and order: of two equal payments the one clicked is
// changed, and its split is the edit's.
TEST_F(PaymentEntry, an_edit_changes_the_row_clicked)
{
    addReceipt(QStringLiteral("OR6001"), 9000);
    addPayment(kInPatient, QStringLiteral("OR5001"), 1000, 0, 1);
    addPayment(kInPatient, QStringLiteral("OR6001"), 1000, 0, 2);
    frmPaymentList list;
    list.IDNum = kInPatient;
    list.show();
    auto *lv = uitest::find<QTreeWidget>(&list, QStringLiteral("lvPayment"));
    ASSERT_EQ(lv->topLevelItemCount(), 2);
    lv->setCurrentItem(lv->topLevelItem(1));
    uitest::PromptScript script;
    script.expect(dateQuestion(QStringLiteral("OR6001"), QDate(2026, 11, 25)), ui::Answer::No);
    uitest::onNextWindow<frmPayment>([&](frmPayment &w) {
        EXPECT_EQ(w.PaymentOrder(), QStringLiteral("2"));
        uitest::retype(&w, QStringLiteral("txtRoomBoard"), QStringLiteral("1200"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    uitest::click(&list, QStringLiteral("cmdEdit"));
    EXPECT_EQ(
        money(QStringLiteral(
                  "SELECT Amount FROM Benevant.tbMedPayment WHERE IDNum = ? AND PaymentOrder = 2"),
              {kInPatient}),
        exact("1200"));
    EXPECT_EQ(
        money(QStringLiteral(
                  "SELECT Amount FROM Benevant.tbMedPayment WHERE IDNum = ? AND PaymentOrder = 1"),
              {kInPatient}),
        exact("1000"));
    EXPECT_EQ(lv->topLevelItem(1)->text(2), QStringLiteral("1200.00"))
        << "the list reloads after the entry";
}

// The automatic split takes the claim's computed insurer share less 2 %; it is offered for a new
// payment, not for editing a claim's later payment. One client's receipt numbers end in "N".
TEST_F(PaymentEntry, offers_the_computed_split)
{
    run(QStringLiteral("UPDATE Benevant.tbMedActual SET MedRoomBoard = 1000, MedDrug = 500, "
                       "MedOthers = 250, MedOR = 0 WHERE IDNum = ?"),
        {kInPatient});
    newPayment([&](frmPayment &w) {
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPayment(0)")), QStringLiteral(" 1750.00"))
            << "the saved computation's insurer share";
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdAutoAllocate")));
        uitest::type(&w, QStringLiteral("txtPayment"), QStringLiteral("OR5001"));
        uitest::key(&w, QStringLiteral("txtPayment"), Qt::Key_Return);
        uitest::click(&w, QStringLiteral("cmdAutoAllocate"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtRoomBoard")), QStringLiteral("1000"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtTax")), QStringLiteral("35.00"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtEntry")), QStringLiteral("1715.00"));
        w.setDirty(false);
        w.reject();
    });

    addPayment(kInPatient, QStringLiteral("OR5001"), 100, 0, 1);
    addPayment(kInPatient, QStringLiteral("OR5001"), 200, 0, 2);
    frmPayment edit;
    edit.setEntryMode(2);
    edit.IDNum = kInPatient;
    edit.setPayment(db::Money::fromUnits(200 * db::Money::Scale));
    edit.setORNumber(QStringLiteral("OR5001"));
    edit.setPaymentOrder(QStringLiteral("2"));
    edit.show();
    {
        uitest::PromptScript script;
        script.expect(
            QStringLiteral(
                "OR # already exists. Do you want to insert the new payment with the same OR #"),
            ui::Answer::No);
        uitest::key(&edit, QStringLiteral("txtPayment"), Qt::Key_Return);
    }
    EXPECT_FALSE(uitest::isEnabled(&edit, QStringLiteral("cmdAutoAllocate")))
        << "a later payment is edited";

    setClient(QStringLiteral("ZVEO"));
    uitest::PromptScript script;
    script.expect(
        QStringLiteral(
            "OR # already exists. Do you want to insert the new payment with the same OR #"),
        ui::Answer::No);
    run(QStringLiteral("UPDATE Benevant.tbMedPayment SET ORNumber = 'Z1' WHERE IDNum = ?"),
        {kInPatient});
    newPayment([&](frmPayment &w) {
        uitest::type(&w, QStringLiteral("txtPayment"), QStringLiteral("z1"));
        uitest::key(&w, QStringLiteral("txtPayment"), Qt::Key_Return);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtPayment")), QStringLiteral("ORZ1N"));
        w.reject();
    });
}

// A direct claim (the client that posts payments for direct filers) has no computation: the
// entry's hospital claim is what its own window stored, and its payment to the cent is within
// the balance.
TEST_F(PaymentEntry, a_direct_claim_asks_what_its_window_stored)
{
    app::Settings().ClientName = QStringLiteral("QRV");
    const QString id = QStringLiteral("800099D");
    run(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, LastName, isFiled, "
                       "isClaimStored) VALUES (?, 'DIRECT', 1, 1)"),
        {id});
    run(QStringLiteral("INSERT INTO Benevant.tbMedClaimCharges (IDNum, ClaimRoomBoard, ClaimDrugs, "
                       "ClaimXrayLabOthers, ClaimOR) VALUES (?, 1200, 1500, 800, 0)"),
        {id});
    uitest::PromptScript script;
    frmPaymentList list;
    list.IDNum = id;
    list.show();
    uitest::onNextWindow<frmPayment>([&](frmPayment &w) {
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPayment(0)")), QStringLiteral(" 3500.00"));
        typeSplit(w, QStringLiteral("OR5001"), {"1200", "1500", "800", "0"});
        script.expect(dateQuestion(QStringLiteral("OR5001")), ui::Answer::No);
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    uitest::click(&list, QStringLiteral("cmdNew"));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                  {id}),
              QStringLiteral("1"));
}

// The split boxes each hold an amount, but their sum may not: a payment past what the amount
// columns hold is refused naming it, before the balance question, and nothing is written.
TEST_F(PaymentEntry, a_payment_whose_sum_is_past_the_columns_writes_nothing)
{
    setClient(QStringLiteral("ZXOT")); // no tax: the payment is the split
    const QString edge = QStringLiteral("999,999,999,999.99");
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("The payment (the split less the tax) comes to "
                               "3,999,999,999,999.96, which is too large"),
                ui::Answer::Ok)
        .containing();
    newPayment([&](frmPayment &w) {
        typeSplit(w, QStringLiteral("OR5001"), {edge, edge, edge, edge});
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtDrugs")), edge);
        w.setDirty(false);
        w.reject();
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPayment WHERE IDNum = ?"),
                    {kInPatient}),
              0);
}

namespace {

// Another workstation's save, holding its transaction until this one's save waits for it.
class OtherWorkstation : public db::LockWaitObserver
{
public:
    explicit OtherWorkstation(db::Connection &c)
        : m_tx(std::make_unique<db::Transaction>(c))
        , m_before(db::setLockWaitObserver(this))
    {}
    ~OtherWorkstation() override { db::setLockWaitObserver(m_before); }
    void waitBegins() override
    {
        waited = true;
        if (m_tx)
            std::exchange(m_tx, {})->commit();
    }
    void waitEnds() override {}
    bool waited = false;

private:
    std::unique_ptr<db::Transaction> m_tx;
    db::LockWaitObserver *m_before;
};

} // namespace

// Two workstations post to one claim at once. The other one's payment is in its transaction
// when this save starts: the save waits for it, then sees its receipt (and asks) or draws the
// order after it; the clerk never sees the server's words.
TEST_F(PaymentEntry, a_payment_posted_meanwhile_by_another_workstation_is_seen_by_the_save)
{
    addReceipt(QStringLiteral("OR6001"), 9000);
    setClient(QStringLiteral("ZXOT"));
    const struct
    {
        const char *what, *receipt;
        ui::Answer sameReceipt; // Cancel: not asked
        int payments;
    } cases[] = {
        {"the same receipt, not confirmed", "OR5001", ui::Answer::No, 1},
        {"the same receipt, confirmed", "OR5001", ui::Answer::Yes, 2},
        {"another receipt", "OR6001", ui::Answer::Cancel, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        run(QStringLiteral("DELETE FROM Benevant.tbMedPayment"));
        const QString receipt = QString::fromLatin1(c.receipt);
        uitest::PromptScript script;
        script.expect(dateQuestion(receipt), ui::Answer::No);
        if (c.sameReceipt != ui::Answer::Cancel)
            script.expect(QStringLiteral("OR # already exists. Do you want to insert the new "
                                         "payment with the same OR #"),
                          c.sameReceipt);
        newPayment([&](frmPayment &w) {
            typeSplit(w, receipt, {QStringLiteral("1000")});
            OtherWorkstation other(conn());
            conn().call(QStringLiteral("Benevant..Medic_InsertPayment"),
                        {kInPatient, QStringLiteral("700"), QStringLiteral("11/25/2026"),
                         QStringLiteral("OR5001"), QStringLiteral("OTHER"), QVariant()});
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(other.waited);
            EXPECT_EQ(w.isVisible(), c.payments == 1);
            if (w.isVisible()) {
                w.setDirty(false);
                w.reject();
            }
        });
        EXPECT_EQ(script.pending(), 0);
        const db::ResultSet rows = conn().query(
            QStringLiteral("SELECT ORNumber, Amount, PaymentOrder FROM Benevant.tbMedPayment "
                           "WHERE IDNum = ? ORDER BY PaymentOrder"),
            {kInPatient});
        ASSERT_EQ(rows.rowCount(), c.payments);
        EXPECT_EQ(rows.rows()[0][0].toString(), QStringLiteral("OR5001"));
        EXPECT_EQ(db::Money::fromVariant(rows.rows()[0][1]), exact("700"));
        if (c.payments == 2) {
            EXPECT_EQ(rows.rows()[1][0].toString(), receipt);
            EXPECT_EQ(db::Money::fromVariant(rows.rows()[1][1]), exact("1000"));
            EXPECT_EQ(rows.rows()[1][2].toInt(), 2);
        }
    }
}
