/*
 * Tests the window that denies old unpaid or underpaid claims in one batch, by clicking its
 * controls and reading both the grid and the claim table. Set-up adds five claims, of which three
 * belong to one kind of list each and two must never be denied. A test picks a kind and searches,
 * ticks rows by double-click or with the select-all box, and sends the batch. The helpers hide the
 * grid's row and column numbers, while `denial` shows what was stored for a claim.
 */
#include "FollowupTest.h"

#include "followup/frmBatchUpdateDeniedClaims.h"

#include "platform/db/Money.h"
#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellPictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTest>

using followup::frmBatchUpdateDeniedClaims;

class BatchDenial : public FollowupTest
{
protected:
    void SetUpDb() override
    {
        FollowupTest::SetUpDb();
        if (HasFatalFailure())
            return;
        // Three years back lies within the window's range, which ends two years before the current
        // year; B5, sent today, lies outside it.
        const QDate old = QDate::currentDate().addYears(-3);
        // id, paid, paid to room and board (0: paid in one sum), transmitted
        // clang-format off
        const std::tuple<const char *, int, int, QDate> claims[] = {
            {"B1", 0, 0, old},                  // unpaid
            {"B2", 400, 400, old},              // underpaid, broken down
            {"B3", 300, 0, old},                // underpaid in one sum
            {"B4", 1000, 1000, old},            // paid in full
            {"B5", 0, 0, QDate::currentDate()}, // unpaid, too recent
        };
        // clang-format on
        for (const auto &[id, paid, room, sent] : claims) {
            // The claim number is part of the last name too, so B1 is listed as patient OLDB1.
            add({.id = id, .last = QStringLiteral("OLD") + id, .first = "A", .sent = sent});
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, "
                    "MedOR) VALUES (?, 1000, 0, 0, 0)"),
                {QString::fromLatin1(id)});
            // What the claim asks is its hospital claim, as the computation's save posts it.
            conn().call(QStringLiteral("Benevant..Medic_PostHospitalClaim"),
                        {QString::fromLatin1(id), app::EmployeeCode()});
            // A claim with nothing paid gets no payment row at all. Each claim asks 1000, so 400
            // and 300 are underpayments and 1000 settles B4. A room amount of 0 beside a payment
            // marks B3 as paid in one sum.
            if (paid > 0)
                conn().execute(
                    QStringLiteral(
                        "INSERT INTO Benevant.tbMedPayment (IDNum, Amount, RoomBoardAmt, DrugAmt, "
                        "OthersAmt, ORAmt, PaymentOrder) VALUES (?, ?, ?, 0, 0, 0, 1)"),
                    {QString::fromLatin1(id), paid, room});
        }
        // A doctor's fee is no part of the hospital claim: B4 stays paid in full.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                                      "BenevantPF) VALUES ('B4', 'P', 1, 500)"));
    }
    ui::BoundGrid *grid(QWidget &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdClaims"));
    }
    // Claim numbers in the order shown, read from column 4. Row 0 holds the headings, so the rows
    // start at 1.
    QStringList listed(QWidget &w)
    {
        QStringList out;
        for (int r = 1; r < grid(w)->Rows(); ++r)
            out << grid(w)->TextMatrix(r, 4);
        return out;
    }
    // Grid row of a claim, or 0 when it is not listed: `indexOf` then gives -1. Row 0 is the
    // heading, so callers check for more than 0 before relying on the row.
    int rowOf(QWidget &w, const QString &id) { return int(listed(w).indexOf(id)) + 1; }
    // `type` counts for underpaid claims only; unpaid ones are searched without it, and the tests
    // pass -1.
    void search(QWidget &w, bool unpaid, int type)
    {
        uitest::click(uitest::find<QRadioButton>(&w, unpaid ? QStringLiteral("optUnderPaid(1)")
                                                            : QStringLiteral("optUnderPaid(0)")));
        if (!unpaid) {
            auto *box = uitest::find<QComboBox>(&w, QStringLiteral("cmbType"));
            box->setCurrentIndex(type);
            // Setting the index in code does not send `activated`, which Qt keeps for a choice by
            // the user, so it is sent by hand.
            Q_EMIT box->activated(type);
        }
        uitest::click(&w, QStringLiteral("cmdSearch"));
    }
    void doubleClick(QWidget &w, int row)
    {
        // The row may lie below the visible part, where a click would miss it. Events are
        // processed after scrolling so that the cell position is read from the settled view.
        grid(w)->scrollTo(grid(w)->model()->index(row - 1, 1));
        uitest::processEvents();
        ASSERT_TRUE(grid(w)->viewport()->rect().contains(grid(w)->cellRect(row, 1).center()))
            << row << " " << grid(w)->Rows();
        // The view takes a double-click on the cell it was pressed on.
        const QPoint at = grid(w)->cellRect(row, 1).center();
        QTest::mouseClick(grid(w)->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid(w)->viewport(), Qt::LeftButton, {}, at);
    }
    // Packs the denial into one text: denied, remark, user, breakdown. An untouched claim reads
    // "0/-/-/-1". The replacements for null are needed because joining a null would make the whole
    // text null.
    QString denial(const QString &id)
    {
        return one(
            QStringLiteral("SELECT COALESCE(PaymentDenied, 0) || '/' || COALESCE(DeniedRemarks, "
                           "'-') || '/' || "
                           "COALESCE(DeniedUserID, '-') || '/' || COALESCE(DeniedBreakDown, -1) "
                           "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
            {id});
    }
    // The caption expected on the window's frame, which is also the remark stored with a denial.
    // In 2026 it is "2024 Downwards".
    const QString remark =
        QString::number(QDate::currentDate().year() - 2) + QStringLiteral(" Downwards");
};

// Each kind lists its own claims; a ticked claim is denied through the kind's procedure with
// the frame's caption as remark, and leaves the list.
TEST_F(BatchDenial, each_kind_lists_and_denies_its_claims)
{
    struct Case
    {
        bool unpaid;
        int type;
        const char *id;
        int brokenDown; // which procedure recorded it
    };
    const Case cases[] = {{true, -1, "B1", 1}, {false, 0, "B2", 1}, {false, 1, "B3", 0}};
    // The demo data may have claims of the same kind in the list, so the comparison looks at these
    // five alone.
    const QStringList mine = {"B1", "B2", "B3", "B4", "B5"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        // A new window for each kind, so no choice or tick is carried over from the one before.
        frmBatchUpdateDeniedClaims w;
        w.show();
        EXPECT_EQ(uitest::find<QGroupBox>(&w, QStringLiteral("Frame1"))->title(), remark);
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("frmTotal")));
        search(w, c.unpaid, c.type);
        QStringList found;
        for (const QString &id : listed(w))
            if (mine.contains(id))
                found << id;
        EXPECT_EQ(found, QStringList{QString::fromLatin1(c.id)});
        EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("frmTotal")));
        // The count covers the whole list, claims of the demo data included.
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblRemaining")),
                  QString::number(listed(w).size()));
        // The totals are the listed claims' and payments' sums.
        db::Money claims, payments;
        // Columns 6 and 7 hold the amounts as shown. Reading them back and adding them up checks
        // the totals against what the clerk sees.
        for (int r = 1; r < grid(w)->Rows(); ++r) {
            claims += db::Money::parse(grid(w)->TextMatrix(r, 6)).value();
            payments += db::Money::parse(grid(w)->TextMatrix(r, 7)).value();
        }
        // Without this, an empty list with totals of zero would pass as well.
        EXPECT_GT(claims, db::Money());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblClaim")), db::text::grouped(claims));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPayment")), db::text::grouped(payments));
        const int row = rowOf(w, QString::fromLatin1(c.id));
        ASSERT_GT(row, 0);
        doubleClick(w, row);
        // Column 13 keeps the tick as text and column 0 shows it as a picture; the two have to
        // agree.
        EXPECT_EQ(grid(w)->TextMatrix(row, 13), "1");
        EXPECT_EQ(grid(w)->cellPictureKind(row, 0), ui::CellPicture::Check);
        uitest::click(&w, QStringLiteral("cmdBatchUpdate"));
        // Remark and user are filled in together, so nothing inside the remark can be taken for a
        // placeholder.
        EXPECT_EQ(denial(QString::fromLatin1(c.id)),
                  QStringLiteral("1/%1/%2/%3").arg(remark, app::EmployeeCode()).arg(c.brokenDown));
        EXPECT_FALSE(listed(w).contains(QString::fromLatin1(c.id)));
    }
    // Paid in full and too recent: neither may have been touched by any of the three batches.
    EXPECT_EQ(denial("B4"), "0/-/-/-1");
    EXPECT_EQ(denial("B5"), "0/-/-/-1");
}

// Before a search nothing can be denied; underpaid claims need a type before "Search".
TEST_F(BatchDenial, nothing_is_sent_before_a_search)
{
    frmBatchUpdateDeniedClaims w;
    w.show();
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdSearch")));
    // Unpaid claims have no type, so Search is ready at once and the type box is closed. Going
    // back to underpaid has to close Search again until a type is chosen.
    uitest::click(uitest::find<QRadioButton>(&w, QStringLiteral("optUnderPaid(1)")));
    EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdSearch")));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmbType")));
    uitest::click(uitest::find<QRadioButton>(&w, QStringLiteral("optUnderPaid(0)")));
    EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdSearch")));
    // The list is still empty, so ticking everything and sending the batch must leave the table as
    // it was.
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    uitest::click(&w, QStringLiteral("cmdBatchUpdate"));
    EXPECT_EQ(one(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE DeniedUserID IS NOT NULL")),
              "0");
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("frmTotal")));
}

// "Select All" ticks every claim; a claim refused by the server keeps every other one of
// the batch undenied. After a batch the reloaded list is unticked, the box still ticked.
TEST_F(BatchDenial, a_batch_is_all_or_nothing_and_reloads_unticked)
{
    // The refusal has to come from the database itself, in the middle of the batch. SQLite takes
    // the whole trigger in one statement, PostgreSQL needs a function first. Both raise the same
    // text, which the prompt is checked for further down.
    if (conn().backend() == db::Backend::Sqlite) {
        conn().execute(QStringLiteral(
            "CREATE TRIGGER Benevant.test_refuse_b1 BEFORE UPDATE OF PaymentDenied ON tbMedPatient "
            "WHEN NEW.IDNum = 'B1' BEGIN SELECT RAISE(ABORT, 'claim B1 is locked'); END"));
    } else {
        conn().execute(QStringLiteral("CREATE FUNCTION Benevant.test_refuse_b1() RETURNS trigger "
                                      "LANGUAGE plpgsql AS $fn$ BEGIN "
                                      "IF NEW.IDNum = 'B1' THEN RAISE EXCEPTION 'claim B1 is "
                                      "locked'; END IF; RETURN NEW; END $fn$"));
        conn().execute(
            QStringLiteral("CREATE TRIGGER test_refuse_b1 BEFORE UPDATE ON Benevant.tbMedPatient "
                           "FOR EACH ROW EXECUTE FUNCTION Benevant.test_refuse_b1()"));
    }
    frmBatchUpdateDeniedClaims w;
    w.show();
    search(w, true, -1);
    // The refusal depends on B1 being in the batch; if it were not listed, the test would prove
    // nothing.
    ASSERT_GT(rowOf(w, "B1"), 0);
    uitest::click(&w, QStringLiteral("chkSelectAll"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("chkSelectAll")), "Unselect All");
    for (int r = 1; r < grid(w)->Rows(); ++r)
        EXPECT_EQ(grid(w)->TextMatrix(r, 13), "1") << r;
    const int before = int(listed(w).size());
    {
        // The script stands in its own block so that it covers this one click and is finished
        // before the batch is sent again.
        uitest::PromptScript script;
        script.expect(QStringLiteral("claim B1 is locked"), ui::Answer::Ok).containing();
        uitest::click(&w, QStringLiteral("cmdBatchUpdate"));
    }
    // Other ticked claims may have been updated before B1 was refused; a count of 0 shows that
    // those updates were taken back.
    EXPECT_EQ(one(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE DeniedUserID IS NOT NULL")),
              "0");

    // Without the refusal the batch goes through; B1 stays listed only when ticked off.
    if (conn().backend() == db::Backend::Sqlite)
        conn().execute(QStringLiteral("DROP TRIGGER Benevant.test_refuse_b1"));
    else
        conn().execute(QStringLiteral("DROP TRIGGER test_refuse_b1 ON Benevant.tbMedPatient"));
    // The rows are still ticked after the failed batch, so this double-click takes the tick off B1
    // and leaves the others on.
    doubleClick(w, rowOf(w, "B1"));
    uitest::click(&w, QStringLiteral("cmdBatchUpdate"));
    EXPECT_EQ(listed(w), QStringList{"B1"});
    EXPECT_EQ(grid(w)->TextMatrix(1, 13), "0");
    EXPECT_EQ(uitest::text(&w, QStringLiteral("chkSelectAll")), "Unselect All");
    // `before` counted B1 too, so one claim fewer than that has been denied.
    EXPECT_EQ(one(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE DeniedUserID IS NOT NULL")),
              QString::number(before - 1));
}
