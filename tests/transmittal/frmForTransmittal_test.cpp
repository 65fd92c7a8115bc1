/*
 * Drives the claim picker against a test database, together with the report window whose list
 * receives its picks. A pick travels from the picker's grid into that list at once, and reaches
 * the staging table when cmdExit is clicked, unless the batch is a refiled one. In the picker's
 * grid, column 1 holds the claim number and column 5 its state: "0" free, "1" picked, "2" already
 * in the window's list. Tests that need special claims write them before opening the windows,
 * since the lists are read from the database.
 */
#include "TransmittalWindowTest.h"

#include "transmittal/frmForTransmittal.h"
#include "transmittal/frmTransmittalReport.h"

#include "platform/db/RowFault.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ListPager.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QScrollBar>

using transmittal::frmForTransmittal;
using transmittal::frmTransmittalReport;

class PickerWindow : public TransmittalWindowTest
{
protected:
    // Returns 0 for a claim that is not listed. Row 0 is the header, so it can never be a match,
    // and callers check for a row above 0.
    static int rowOf(ui::BoundGrid *g, const QString &id)
    {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 1) == id)
                return r;
        return 0;
    }
    static void pick(ui::BoundGrid *g, int row)
    {
        // Emitting the signal does not move the current row by itself, so it is set first and
        // agrees with the row the signal carries.
        g->setRow(row);
        Q_EMIT g->Click(row, 1);
    }
    int staged(const QString &id)
    {
        // Counts the rows instead of testing for one, so a claim staged twice gives 2 and fails a
        // check for 1.
        return count(
            QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpTransmittal WHERE IDNum = ?"),
            {id});
    }
};

// A pick goes into the window's list at once, a second click takes it out again, a claim the
// list holds is marked and refused, and Close stages what is picked.
TEST_F(PickerWindow, picks_unpicks_and_stages_at_close)
{
    const QString id = freeClaim();
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 1, TagTransmittal = 1, "
                       "MemberNumber = 'M-0001' WHERE IDNum = ?"),
        {id});
    const QString listedBefore =
        one(QStringLiteral("SELECT IDNum FROM Benevant.Medic_DumpTransmittal WHERE "
                           "COALESCE(TrackingNumber, '') = '' AND MemberType = ?"),
            {demoType()});
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberNumber = 'M-0002' WHERE IDNum = ?"),
        {listedBefore});

    frmTransmittalReport w;
    w.show();
    // Member types count from 1 and combo box entries from 0, so type "3" selects index 2.
    uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(demoType().toInt() - 1);
    uitest::click(&w, QStringLiteral("optTransType(1)"));
    // Reads the grid afresh on every call, so it shows the list as it stands after each pick.
    auto window = [&] {
        QStringList ids;
        for (int r = 1; r < w.flexMSHEntry->Rows(); ++r)
            ids << w.flexMSHEntry->TextMatrix(r, 1);
        return ids;
    };
    ASSERT_TRUE(window().contains(listedBefore));

    bool shown = false;
    // Registered before the click that opens the picker. An ASSERT in here leaves only this
    // lambda, and none of its checks run if no picker opens; the shown flag catches that second
    // case.
    uitest::onNextWindow<frmForTransmittal>([&](frmForTransmittal &p) {
        shown = true;
        EXPECT_EQ(p.windowTitle(), "List of Patient For Transmittal");
        ui::BoundGrid *g = p.grdForTransmittal;
        const int r = rowOf(g, id);
        ASSERT_GT(r, 0);
        EXPECT_EQ(g->TextMatrix(r, 5), "0");
        const int already = rowOf(g, listedBefore);
        ASSERT_GT(already, 0);
        EXPECT_EQ(g->TextMatrix(already, 5), "2");

        pick(g, r);
        EXPECT_EQ(g->TextMatrix(r, 5), "1");
        EXPECT_TRUE(window().contains(id));
        EXPECT_EQ(staged(id), 0); // staged only at the Close
        pick(g, r);
        EXPECT_EQ(g->TextMatrix(r, 5), "0");
        EXPECT_FALSE(window().contains(id));
        // The third click leaves the claim picked (0, 1, 0, 1), so that Close has one claim to
        // stage.
        pick(g, r);
        {
            uitest::PromptScript script;
            script.expect(QStringLiteral("Patient already selected!"), ui::Answer::Ok)
                .icon(ui::Icon::None);
            pick(g, already);
        }
        uitest::click(&p, QStringLiteral("cmdExit"));
    });
    uitest::click(&w, QStringLiteral("cmdForTransmittal"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(staged(id), 1);
    EXPECT_TRUE(window().contains(id));
    EXPECT_FALSE(transmittal::Values().CaseRateListChosen);
}

// With "Refiled" ticked the picks stay in the window's list but nothing is staged.
TEST_F(PickerWindow, a_refiled_batch_stages_nothing_at_close)
{
    const QString id = one(QStringLiteral(
        "SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE TagRefiled = 1 AND istagrth = 1 "
        "AND RefiledDate IS NULL"));
    ASSERT_FALSE(id.isEmpty());
    store(id);
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberNumber = 'M-0003' WHERE IDNum = ?"),
        {id});
    // The claim was chosen by its refiling marks, not by member type, so the window has to follow
    // the claim's own type for the picker to list it.
    const QString type =
        one(QStringLiteral("SELECT MemberType FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});

    frmTransmittalReport w;
    w.show();
    uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(type.toInt() - 1);
    uitest::click(&w, QStringLiteral("chkRefiled"));
    uitest::onNextWindow<frmForTransmittal>([&](frmForTransmittal &p) {
        const int r = rowOf(p.grdForTransmittal, id);
        ASSERT_GT(r, 0);
        pick(p.grdForTransmittal, r);
        EXPECT_EQ(p.grdForTransmittal->TextMatrix(r, 5), "1");
        uitest::click(&p, QStringLiteral("cmdExit"));
    });
    uitest::click(&w, QStringLiteral("cmdForTransmittal"));
    EXPECT_EQ(staged(id), 0);
    // Finding nothing staged would also be the result if the pick had never happened; the claim's
    // line in the window's list shows that it did.
    EXPECT_GT(w.GetRow(id), 0);
}

// A period that ends after today or before it starts is refused and reset to today; a valid
// one lists the claims discharged in it.
TEST_F(PickerWindow, the_period_is_checked_before_it_lists)
{
    frmTransmittalReport w;
    w.show();
    uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(demoType().toInt() - 1);
    frmForTransmittal p;
    // This picker is created directly instead of through cmdForTransmittal, so the test supplies
    // the member type and the owning window itself, before load().
    p.MemberType = demoType();
    p.Transmittal = &w;
    p.load();
    p.show();
    uitest::choose(&p, QStringLiteral("cmbSearch"), QStringLiteral("Dcr. Date"));
    EXPECT_FALSE(uitest::isShown(&p, QStringLiteral("txtSearch")));
    auto *start = uitest::find<QDateEdit>(&p, QStringLiteral("dtpStartDate"));
    auto *end = uitest::find<QDateEdit>(&p, QStringLiteral("dtpEndDate"));
    EXPECT_EQ(start->date(), QDate(2009, 9, 3));
    {
        uitest::PromptScript script;
        script
            .expect(QStringLiteral(
                        "Invalid Date! End period must be higher or equal the start period."),
                    ui::Answer::Ok)
            .title("NOTIFICATION")
            .icon(ui::Icon::Critical);
        // Tomorrow is later than the start date, so it is the limit at today that refuses it.
        end->setDate(QDate::currentDate().addDays(1));
        // Setting a date from code does not emit editingFinished, which Qt sends when the user
        // leaves the field or presses Enter, so the test emits it.
        Q_EMIT end->editingFinished();
    }
    EXPECT_EQ(end->date(), QDate::currentDate());
    {
        uitest::PromptScript script;
        script
            .expect(
                QStringLiteral("Invalid Date, Start period must be lower or equal the end period."),
                ui::Answer::Ok)
            .title("NOTIFICATION");
        // The end date was just reset to today, so a start two days ahead lies after it.
        start->setDate(QDate::currentDate().addDays(2));
        Q_EMIT start->editingFinished();
    }
    EXPECT_EQ(start->date(), QDate::currentDate());
    start->setDate(QDate(2000, 1, 1));
    Q_EMIT start->editingFinished();
    // The count has no date limits, so it equals the list only while every ready claim was
    // discharged between 2000 and today.
    const int ready = count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE "
                                           "isFiled = 1 AND TransDate IS NULL "
                                           "AND MemberType = ? AND DischargeDate IS NOT NULL"),
                            {demoType().toInt()});
    int rows = 0;
    // A line without a claim number is not counted, so a blank line does not pass for a claim.
    for (int r = 1; r < p.grdForTransmittal->Rows(); ++r)
        rows += !p.grdForTransmittal->TextMatrix(r, 1).isEmpty();
    EXPECT_EQ(rows, ready);
}

// A list longer than a page: page one is shown while no later row can be read, a tick made on
// it stays while the clerk scrolls on, every ready claim is reached in name order, and a
// search by number finds a claim on a page not read yet.
TEST_F(PickerWindow, a_long_list_pages_and_keeps_its_ticks)
{
    // Enough claims to run past two full pages. The number is always even, which the name pairs
    // below depend on.
    constexpr int kOurs = 2 * ui::ListPager::PageRows + 30;
    {
        db::Transaction tx(conn());
        auto insert = conn().prepare(QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, HospNum, LastName, FirstName, MemberType, "
            "MemberNumber, TagTransmittal, isFiled, AdmissionDate, DischargeDate) "
            "VALUES (?, ?, ?, 'ANA', ?, ?, 1, 1, ?, ?)"));
        for (int i = 0; i < kOurs; ++i) {
            // Numbers fall while names rise, and two neighbours share a name. With 230 claims, i =
            // 0 and 1 give 880230 and 880229, both AAPICK0000, so name order and number order
            // cannot be confused.
            const QString id = QStringLiteral("88%1").arg(kOurs - i, 4, 10, QLatin1Char('0'));
            insert->execute({id, QStringLiteral("H") + id,
                             QStringLiteral("AAPICK%1").arg(i / 2, 4, 10, QLatin1Char('0')),
                             demoType().toInt(), QStringLiteral("M-") + id,
                             QDateTime(QDate(2026, 3, 1), QTime(8, 0)),
                             QDateTime(QDate(2026, 3, 4), QTime(9, 0))});
        }
        tx.commit();
    }
    // A claim that can be picked, first by name.
    const QString tickedId = freeClaim();
    // "AAA" sorts before "AAPICK", which puts this claim in row 1, on the first page.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 1, TagTransmittal = 1, "
                       "MemberNumber = 'M-0001', LastName = 'AAA' WHERE IDNum = ?"),
        {tickedId});
    frmTransmittalReport w;
    w.show();
    uitest::find<QComboBox>(&w, QStringLiteral("cmbType"))->setCurrentIndex(demoType().toInt() - 1);
    frmForTransmittal p;
    p.MemberType = demoType();
    p.Transmittal = &w;
    ui::BoundGrid *g = p.grdForTransmittal;
    int ticked = 0;
    {
        // Lives only in this block: the search and scrolling further down need the later rows to
        // be readable again.
        db::RowFaultPast fault(ui::ListPager::PageRows);
        p.load();
        p.show();
        uitest::processEvents();
        ASSERT_EQ(g->Rows(), ui::ListPager::PageRows + 1);
        ticked = rowOf(g, tickedId);
        ASSERT_EQ(ticked, 1);
        pick(g, ticked);
        ASSERT_EQ(g->TextMatrix(ticked, 5), "1");
    }
    // The search by number reads the rest: the first of our claims by number is our last.
    uitest::choose(&p, QStringLiteral("cmbSearch"), QStringLiteral("Adm #"));
    uitest::type(&p, QStringLiteral("txtSearch"), QStringLiteral("880001"));
    // Rows() includes the header, so a value above kOurs means at least kOurs claims were read.
    // 880001 belongs to the last name pair, far beyond page one.
    ASSERT_GT(g->Rows(), kOurs);
    EXPECT_EQ(g->TextMatrix(g->Row(), 1), "880001");
    QScrollBar *bar = g->verticalScrollBar();
    // Reading another page can raise the maximum, so the bar is moved until it stays at the end.
    // The kOurs limit stops the loop if it never does.
    for (int i = 0; i < kOurs && bar->value() < bar->maximum(); ++i) {
        bar->setValue(bar->maximum());
        uitest::processEvents();
    }
    // Later pages must be added below the rows already there, or the ticked claim would no longer
    // be in its row.
    EXPECT_EQ(g->TextMatrix(ticked, 1), tickedId);
    EXPECT_EQ(g->TextMatrix(ticked, 5), "1");
    QStringList ours, expected;
    for (int r = 1; r < g->Rows(); ++r) {
        // Picks out the inserted claims by their number prefix; a demo claim starting with 88
        // would upset the comparison below.
        if (g->TextMatrix(r, 1).startsWith(QLatin1String("88"))) {
            ours << g->TextMatrix(r, 1);
            if (r != ticked) {
                EXPECT_EQ(g->TextMatrix(r, 5), "0") << r;
            }
        }
    }
    // Within a shared name the lower number comes first. With 230 claims, i = 0 to 3 expect 229,
    // 230, 227, 228: an even i takes the number its odd partner was inserted with, and the
    // reverse.
    for (int i = 0; i < kOurs; ++i)
        expected << QStringLiteral("88%1").arg(i % 2 == 0 ? kOurs - i - 1 : kOurs - i + 1, 4, 10,
                                               QLatin1Char('0'));
    EXPECT_EQ(ours, expected);
    // Close stages the tick made on page one.
    uitest::click(&p, QStringLiteral("cmdExit"));
    EXPECT_EQ(staged(tickedId), 1);
}
