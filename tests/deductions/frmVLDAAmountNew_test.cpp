/*
 * Opens the amount window through the window dispatcher, plays the clerk in a callback, and then
 * checks the database, the prompts and the reports asked for. Each test starts from a claim seeded
 * into the test database by the fixture, scripts the answers to the prompts before opening the
 * window, and reads the saved rows back once it is closed. The program-wide settings, state and
 * window openers are shared with other tests, so the fixture swaps them before each test and puts
 * the settings and openers back afterwards. A test that needs another client or sign-in rule
 * changes the settings before it opens the window.
 */
#include "deductions/frmVLDAAmountNew.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "support/SignedInClerk.h"
#include "support/TestDb.h"
#include "support/Widgets.h"
#include "support/WindowRequests.h"
#include "support/WriteFaults.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"

#include <QLabel>
#include <QTest>
#include <QVariantMap>

namespace {
const QString kExit = QStringLiteral("Successfully saved! Do you want to exit?");
const QString kLeft =
    QStringLiteral("Unable to save succesfully! Please distribute the remaining amount left!");
const QString kLose =
    QStringLiteral("The amounts have changes that are not saved. Close this window and lose them?");
} // namespace

// A claim with a saved computation giving the insurer 1,000.00 of drugs and 100.00 of
// x-ray/lab/others, and its compensable items: four drugs, two others, a room-and-board item
// and a drug tagged non-compensable.
class VldaWindowTest : public DbTest
{
protected:
    // Order matters here: the settings are copied before anything changes them, the clerk is
    // signed in before claim() stamps rows with the employee code, and the old openers are fetched
    // before the recording ones replace them.
    void SetUpDb() override
    {
        m_settings = app::Settings();
        testdb::signInClerk(database(), testdb::Patient);
        // A fatal assertion inside signInClerk only returns from that helper, so the set-up has to
        // look for it and stop by itself.
        if (HasFatalFailure())
            return;
        app::Settings().isAllowUserVerification = false;
        // As the settings' load leaves it: no sign-in refused yet.
        app::State().TransactionValidated = true;
        app::Settings().isAllowDistributeSlashing = true;
        app::Settings().ClientName = QStringLiteral("YBAV");
        // Both openers must be read before the registrations below; read later, they would be the
        // test's own recorders and TearDownDb would put those back.
        m_viewer = app::WindowDispatch::opener(QStringLiteral("frmView"));
        m_signIn = app::WindowDispatch::opener(QStringLiteral("frmTransaction_UserValidation"));
        uitest::recordRequests(QStringLiteral("frmView"), reports);
        // Stands in for the sign-in window. It returns the same result whether it accepts or
        // refuses; the verdict travels only through TransactionValidated. The lambda holds this,
        // not a copy of the flag, so a test may change signInAccepts after the set-up has run.
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmTransaction_UserValidation"), [this](const app::WindowRequest &r) {
                signIns << r.property(QStringLiteral("Remarks")).toString();
                app::State().TransactionValidated = signInAccepts;
                return app::WindowResult{true, {}};
            });
        id = claim(0);
    }
    void TearDownDb() override
    {
        restore(QStringLiteral("frmView"), m_viewer);
        restore(QStringLiteral("frmTransaction_UserValidation"), m_signIn);
        testdb::signOutClerk();
        app::Settings() = m_settings;
    }
    // An empty opener means that nothing was registered under the name before the test, so the
    // name is removed rather than bound to an empty function.
    static void restore(const QString &name, const app::WindowOpener &opener)
    {
        if (opener)
            app::WindowDispatch::registerOpener(name, opener);
        else
            app::WindowDispatch::unregisterOpener(name);
    }

    // The statement must name its result column v, the only column read.
    QString first(const QString &sql, const db::Params &p = {})
    {
        return conn().query(sql, p).text(QStringLiteral("v"));
    }
    // Turns an existing patient into the seeded claim and returns the IDNum. Patients are taken in
    // ascending IDNum, so claim(0) and claim(1) are two different ones. Rows left for that patient
    // in the three tables are deleted first, which makes the totals in the tests depend on the
    // lines below alone.
    QString claim(int skip)
    {
        db::ResultSet rs = conn().query(
            QStringLiteral("SELECT IDNum AS v FROM Patient_Data.tbPatient ORDER BY IDNum"));
        rs.move(skip);
        const QString claimId = rs.text(QStringLiteral("v"));
        for (const char *table :
             {"Benevant.Medic_Compensable", "Benevant.tbMedActual", "Benevant.tbMedSOA"})
            conn().execute(
                QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)),
                {claimId});
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedActual (IDNum, MedDrug, MedOthers, MedOR, UserID) "
                "VALUES (?, 1000, 100, 0, ?)"),
            {claimId, app::EmployeeCode()});
        // The amounts exceed both pools on purpose of the arithmetic: the untagged drugs come to
        // 1,400.00 against 1,000.00, the two LB items to 130.00 against 100.00, so each pool runs
        // out partway through an item. B1 is inserted seventh but has position 1, so a grid that
        // lists it first cannot be following the order of insertion.
        struct Line
        {
            const char *ref, *code, *revenue, *position, *amount;
            int tagged;
        } lines[] = {{"R1", "D1", "PH", "2", "400.00", 0}, {"R2", "D2", "PH", "2", "500.00", 0},
                     {"R3", "D3", "PH", "2", "300.00", 0}, {"R4", "D4", "PH", "2", "200.00", 0},
                     {"R5", "L1", "LB", "3", "80.00", 0},  {"R6", "L2", "LB", "3", "50.00", 0},
                     {"R7", "B1", "RB", "1", "700.00", 0}, {"R8", "D5", "PH", "2", "90.00", 1}};
        // Each line starts undistributed, with isDistribute 0 and no VLDAAmount, which item()
        // reads back as "0.00/0". The line with isCompensable 1 is the one the grid leaves out; it
        // is also the only one with a null LocationID.
        for (const Line &l : lines)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, RevenueID, "
                    "Description, "
                    "Amount, Position, isCompensable, isDistribute, UserID, RefNum, LocationID, "
                    "Quantity) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, 1)"),
                {claimId, QLatin1String(l.code), QLatin1String(l.revenue),
                 QStringLiteral("ITEM %1").arg(QLatin1String(l.code)), QLatin1String(l.amount),
                 QLatin1String(l.position), l.tagged, app::EmployeeCode(), QLatin1String(l.ref),
                 l.tagged ? QVariant() : QVariant(QStringLiteral("10"))});
        return claimId;
    }
    // VLDAAmount and isDistribute of the claim's item `code`, as "400.00/1".
    QString item(const QString &code)
    {
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT VLDAAmount, isDistribute FROM Benevant.Medic_Compensable "
                           "WHERE IDNum = ? AND ItemID = ?"),
            {id, code});
        return rs.money(QStringLiteral("VLDAAmount")).format(QStringLiteral("0.00")) +
               QLatin1Char('/') + QString::number(rs.integer(QStringLiteral("isDistribute")));
    }
    // Runs a statement whose one parameter is the claim's IDNum and whose result column is v. The
    // amount comes back as text with two decimals, so the comparisons are exact.
    QString soa(const QString &sql)
    {
        return conn().query(sql, {id}).money(QStringLiteral("v")).format(QStringLiteral("0.00"));
    }
    // The action has to be queued before the request is dispatched, since it is run on the next
    // frmVLDAAmountNew to appear. Each action in these tests ends by closing the window, through a
    // save answered with Yes or through cmdCancel.
    app::WindowResult open(std::function<void(frmVLDAAmountNew &)> action)
    {
        uitest::onNextWindow<frmVLDAAmountNew>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmVLDAAmountNew");
        r.set(QStringLiteral("IDNum"), id);
        return app::WindowDispatch::open(r);
    }
    static ui::BoundGrid *grid(frmVLDAAmountNew &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("grdVLDAAmount"));
    }
    // Starts at row 1 because row 0 holds the headings; an empty grid gives an empty vector.
    static std::vector<QString> column(frmVLDAAmountNew &w, int col)
    {
        std::vector<QString> out;
        for (int r = 1; r < grid(w)->Rows(); ++r)
            out.push_back(grid(w)->TextMatrix(r, col));
        return out;
    }
    // The clerk clicks an amount cell, types and presses Enter.
    static void typeAmount(frmVLDAAmountNew &w, int row, const QString &text)
    {
        ui::BoundGrid *g = grid(w);
        // The row argument counts the heading as row 0 while the model does not, hence row - 1:
        // grid row 2 is model row 1. Scrolling comes first because the click needs a cell
        // rectangle that lies within the viewport.
        g->scrollTo(g->model()->index(row - 1, frmVLDAAmountNew::ColVlda));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->cellRect(row, frmVLDAAmountNew::ColVlda).center());
        auto *box = uitest::find<ui::CellEditor>(&w, QStringLiteral("txtEntry"));
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->row(), row);
        // Selecting the old amount makes the typed text replace it instead of being added to it.
        box->selectAll();
        uitest::type(box, text);
        uitest::key(box, Qt::Key_Return);
    }
    static QString label(frmVLDAAmountNew &w, const char *name)
    {
        return uitest::text(&w, QString::fromLatin1(name));
    }

    QString id;
    // One property map for each request to open frmView, in the order of the requests.
    std::vector<QVariantMap> reports;
    // The Remarks of each sign-in request; an empty list means that no sign-in was asked for.
    QStringList signIns;
    // Read at the moment of each sign-in, so it must be set before the click that leads to a save.
    bool signInAccepts = true;

private:
    // What SetUpDb found, kept for TearDownDb to put back.
    app::HospitalSettings m_settings;
    app::WindowOpener m_viewer, m_signIn;
};

// The whole path for client YBAV: open, distribute, save, answer Yes. The seeded items have
// isDistribute 0, which is why Distribute starts enabled while Save and Part 3/4 start disabled;
// the Part 3/4 test opens a claim already flagged and finds Distribute and Save the other way
// round.
TEST_F(VldaWindowTest, distributes_greedily_and_saves_the_items_with_their_statement)
{
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes)
        .title(QStringLiteral("MESSAGE"))
        .buttons(ui::Buttons::YesNo);
    open([&](frmVLDAAmountNew &w) {
        EXPECT_FALSE(label(w, "lblPatientName").trimmed().isEmpty());
        EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdDistribute")));
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdSave")));
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdPart34")));
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("OptSearch(0)")));
        // The tagged drug is no compensable item; the rows come by category.
        EXPECT_EQ(column(w, frmVLDAAmountNew::ColCode),
                  (std::vector<QString>{"B1", "D1", "D2", "D3", "D4", "L1", "L2"}));
        EXPECT_EQ(column(w, frmVLDAAmountNew::ColType),
                  (std::vector<QString>{"", "DRUGS", "DRUGS", "DRUGS", "DRUGS", "XLO", "XLO"}));
        EXPECT_EQ(column(w, frmVLDAAmountNew::ColNumber),
                  (std::vector<QString>{"1", "2", "3", "4", "5", "6", "7"}));
        uitest::click(&w, QStringLiteral("cmdDistribute"));
        // Each pool is handed out in row order until it is used up. Drugs: 1,000.00 gives 400.00
        // and 500.00 in full, D3 gets the remaining 100.00 of its 300.00, and D4 gets nothing. The
        // others: 100.00 gives 80.00 in full and 20.00 of L2's 50.00.
        EXPECT_EQ(
            column(w, frmVLDAAmountNew::ColVlda),
            (std::vector<QString>{"0.00", "400.00", "500.00", "100.00", "0.00", "80.00", "20.00"}));
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdDistribute")));
        EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdPart34")));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_FALSE(w.isVisible());
    });
    // Zero pending answers proves that the exit question was really asked and not skipped.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(item(QStringLiteral("D1")), QStringLiteral("400.00/1"));
    EXPECT_EQ(item(QStringLiteral("D3")), QStringLiteral("100.00/1"));
    EXPECT_EQ(item(QStringLiteral("D4")), QStringLiteral("0.00/1"));
    EXPECT_EQ(item(QStringLiteral("L2")), QStringLiteral("20.00/1"));
    // The room-and-board item takes no part in the distribution but is written all the same;
    // the tagged drug is not touched.
    EXPECT_EQ(item(QStringLiteral("B1")), QStringLiteral("0.00/1"));
    EXPECT_EQ(item(QStringLiteral("D5")), QStringLiteral("0.00/0"));
    // 400.00 + 500.00 + 100.00 + 80.00 + 20.00 gives 1,100.00, the two pools together.
    EXPECT_EQ(soa(QStringLiteral(
                  "SELECT SUM(BenevantAmount) AS v FROM Benevant.tbMedSOA WHERE IDNum = ?")),
              QStringLiteral("1100.00"));
    EXPECT_EQ(
        soa(QStringLiteral(
            "SELECT BenevantAmount AS v FROM Benevant.tbMedSOA WHERE IDNum = ? AND ItemID = 'D2'")),
        QStringLiteral("500.00"));
}

// Runs the same clicks for two clients. YBAV refuses to save while the amounts differ from the
// pool; TQWN saves them as they stand.
TEST_F(VldaWindowTest, a_typed_amount_is_read_whole_and_an_amount_left_refuses_the_save)
{
    // The order of the clients matters, as both use the one seeded claim. YBAV's save is refused
    // and leaves the rows undistributed, so TQWN still finds Distribute enabled; after TQWN's save
    // the rows would carry isDistribute 1.
    for (const QString &client : {QStringLiteral("YBAV"), QStringLiteral("TQWN")}) {
        SCOPED_TRACE(client.toStdString());
        app::Settings().ClientName = client;
        const bool tqwn = client == QLatin1String("TQWN");
        uitest::PromptScript script;
        script.expect(QStringLiteral("VLDA: \"abc\" is not an amount."), ui::Answer::Ok)
            .containing();
        // Answering No to the exit question keeps the window open after a successful save, so both
        // clients reach the cmdCancel click below. TQWN has nothing unsaved by then and gets no
        // further question.
        if (tqwn)
            script.expect(kExit, ui::Answer::No);
        else
            script.expect(kLeft, ui::Answer::Ok)
                .title(QStringLiteral("MESSAGE"))
                .icon(ui::Icon::Information);
        // Only the refused save leaves amounts that closing throws away.
        if (!tqwn)
            script.expect(kLose, ui::Answer::Yes).buttons(ui::Buttons::YesNo);
        open([&](frmVLDAAmountNew &w) {
            EXPECT_EQ(uitest::isEnabled(&w, QStringLiteral("OptSearch(0)")), tqwn);
            EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("lblAmountLeft")));
            uitest::click(&w, QStringLiteral("cmdDistribute"));
            // Row 2 is D1, since B1 takes row 1. The comma must be accepted as a thousands
            // separator; a reader that stopped at it would store 1.
            typeAmount(w, 2, QStringLiteral("1,250.75"));
            EXPECT_EQ(grid(w)->TextMatrix(2, frmVLDAAmountNew::ColVlda), QStringLiteral("1250.75"));
            // The box moved on to the next item and shows its category's figures.
            EXPECT_EQ(uitest::find<ui::CellEditor>(&w, QStringLiteral("txtEntry"))->row(), 3);
            EXPECT_EQ(label(w, "lblVLDAAmount"), QStringLiteral("1000.00"));
            // The figures cover the drugs alone: 1,250.75 + 500.00 + 100.00 + 0.00 is 1,850.75,
            // and 1,000.00 less that leaves -850.75. The x-ray and laboratory amounts do not
            // enter.
            EXPECT_EQ(label(w, "lblTotalCompensable"), QStringLiteral("1850.75"));
            EXPECT_EQ(label(w, "lblAmountLeft"), QStringLiteral("-850.75"));
            // A text that is no amount is answered by the scripted message and the cell keeps its
            // distributed 500.00.
            typeAmount(w, 3, QStringLiteral("abc"));
            EXPECT_EQ(grid(w)->TextMatrix(3, frmVLDAAmountNew::ColVlda), QStringLiteral("500.00"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(w.isVisible());
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
        EXPECT_EQ(script.pending(), 0);
        EXPECT_EQ(item(QStringLiteral("D1")),
                  tqwn ? QStringLiteral("1250.75/1") : QStringLiteral("0.00/0"));
    }
}

// With the filter on, a save concerns only the rows shown. The 100.00 of the other pool is not
// distributed, yet YBAV's save goes through, and L1 and B1 keep isDistribute 0, whereas the
// unfiltered save flags B1 as well.
TEST_F(VldaWindowTest, the_drugs_filter_distributes_the_drugs_pool_only)
{
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open([&](frmVLDAAmountNew &w) {
        uitest::click(&w, QStringLiteral("OptSearch(1)"));
        EXPECT_EQ(column(w, frmVLDAAmountNew::ColCode),
                  (std::vector<QString>{"D1", "D2", "D3", "D4"}));
        uitest::click(&w, QStringLiteral("cmdDistribute"));
        EXPECT_EQ(column(w, frmVLDAAmountNew::ColVlda),
                  (std::vector<QString>{"400.00", "500.00", "100.00", "0.00"}));
        // Once another category is chosen there is no way back to "All" for this client.
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("OptSearch(0)")));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_EQ(item(QStringLiteral("D2")), QStringLiteral("500.00/1"));
    EXPECT_EQ(item(QStringLiteral("L1")), QStringLiteral("0.00/0"));
    EXPECT_EQ(item(QStringLiteral("B1")), QStringLiteral("0.00/0"));
}

// Checks that the item rows and the statement are saved together or not at all: the refusal hits
// the statement, and the item rows must come out unchanged too. The window has to keep both its
// amounts and an enabled Save, so that the clerk can try again.
TEST_F(VldaWindowTest, a_save_that_fails_on_the_server_writes_nothing_and_keeps_the_grid)
{
    // The statement rebuild after the item rows is refused.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedSOA"),
                          QStringLiteral("statement lines are refused"));
    uitest::PromptScript script;
    script.expect(QStringLiteral("statement lines are refused"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    // One answer for each of the two cmdCancel clicks, in this order: the first keeps the window,
    // the second closes it.
    script.expect(kLose, ui::Answer::No);
    script.expect(kLose, ui::Answer::Yes);
    open([&](frmVLDAAmountNew &w) {
        uitest::click(&w, QStringLiteral("cmdDistribute"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(grid(w)->TextMatrix(2, frmVLDAAmountNew::ColVlda), QStringLiteral("400.00"));
        EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdSave")));
        uitest::click(&w, QStringLiteral("cmdCancel")); // No: the distributed amounts stay
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(item(QStringLiteral("D1")), QStringLiteral("0.00/0"));
    // Counts over all the claim's items, so that a flag left on an item other than D1 would be
    // noticed as well.
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                             "SELECT COUNT(*) AS v FROM Benevant.Medic_Compensable WHERE IDNum = ? "
                             "AND isDistribute = 1"),
                         {id})
                  .integer(QStringLiteral("v")),
              0);
}

TEST_F(VldaWindowTest, part34_prints_after_yes_closed_the_window_by_its_own_claim)
{
    // The claim was distributed before; the program's current claim is another one whose
    // first case rate is "4": TQWN's choice reads the window's own claim, not that one.
    conn().execute(
        QStringLiteral("UPDATE Benevant.Medic_Compensable SET isDistribute = 1 WHERE IDNum = ?"),
        {id});
    // Seeds a second claim without changing id, so open() still asks for the first one.
    const QString other = claim(1);
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET FirstICDRVS = '4' WHERE IDNum = ?"),
        {other});
    app::State().CurrentIDNum = other;
    // Brings the deductions to 1,000.00 + 100.00 + 250.50, the 1,350.50 expected in the report.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET MedRoomBoard = 250.5 WHERE IDNum = ?"),
        {id});
    app::Settings().ClientName = QStringLiteral("TQWN");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    QString shownName;
    open([&](frmVLDAAmountNew &w) {
        EXPECT_FALSE(uitest::isEnabled(&w, QStringLiteral("cmdDistribute")));
        EXPECT_TRUE(uitest::isEnabled(&w, QStringLiteral("cmdSave")));
        // The name is read from the window before the click, because the Yes answer closes the
        // window and the report is compared with it afterwards.
        shownName = label(w, "lblPatientName").trimmed();
        uitest::click(&w, QStringLiteral("cmdPart34"));
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(script.pending(), 0);
    // Fatal on purpose, since front() on an empty vector is undefined.
    ASSERT_EQ(reports.size(), 1u);
    const QVariantMap &r = reports.front();
    EXPECT_EQ(r.value(QStringLiteral("WhatReport")).toInt(), 61);
    EXPECT_FALSE(r.contains(QStringLiteral("ReportType")));
    EXPECT_EQ(r.value(QStringLiteral("IDNum")).toString(), id);
    EXPECT_EQ(r.value(QStringLiteral("PatientName")).toString(), shownName);
    EXPECT_EQ(r.value(QStringLiteral("TotalDeduction")).toString(), QStringLiteral("1,350.50"));
    // An absent property would also read as an empty string here, so this line accepts either.
    EXPECT_EQ(r.value(QStringLiteral("TotalPF")).toString(), QString());
    EXPECT_EQ(r.value(QStringLiteral("UserID")).toString(), app::EmployeeCode());
}

// The Part 3/4 button tries to save first, and here the sign-in turns that save down. No exit
// question follows, the amounts remain unsaved, and closing therefore asks whether to lose them;
// the report is requested all the same.
TEST_F(VldaWindowTest, a_refused_sign_in_saves_nothing_and_part34_still_prints)
{
    app::Settings().isAllowUserVerification = true;
    signInAccepts = false;
    uitest::PromptScript script;
    script.expect(kLose, ui::Answer::Yes);
    open([&](frmVLDAAmountNew &w) {
        uitest::click(&w, QStringLiteral("cmdDistribute"));
        uitest::click(&w, QStringLiteral("cmdPart34"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(signIns, QStringList{QStringLiteral("Save VLDA Amount")});
    EXPECT_EQ(item(QStringLiteral("D1")), QStringLiteral("0.00/0"));
    ASSERT_EQ(reports.size(), 1u);
    // YBAV gets report 2 where TQWN's claim in the test above gets 61.
    EXPECT_EQ(reports.front().value(QStringLiteral("WhatReport")).toInt(), 2);
}

// Replaces the seeded claim by an out-patient visit, so the window must find its patient and dates
// without an in-patient record chosen by claim().
TEST_F(VldaWindowTest, an_out_patient_visit_shows_its_visit_date_as_both_dates)
{
    // MIN over an empty table gives one row with null, so the check that follows stops the test if
    // there is no visit to open.
    id = first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Patient_Data.tbOutPatient"));
    ASSERT_FALSE(id.isEmpty());
    for (const char *table : {"Benevant.Medic_Compensable", "Benevant.tbMedActual"})
        conn().execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(QLatin1String(table)),
                       {id});
    open([&](frmVLDAAmountNew &w) {
        EXPECT_EQ(label(w, "lblIDNum"), id);
        EXPECT_FALSE(label(w, "lblPatientName").trimmed().isEmpty());
        EXPECT_FALSE(label(w, "lblAdmissionDate").trimmed().isEmpty());
        EXPECT_EQ(label(w, "lblDischargeDate"), label(w, "lblAdmissionDate"));
        // No computation and no items: the pools stay empty and the grid keeps its headings.
        EXPECT_EQ(grid(w)->Rows(), 1);
        // No answers are scripted in this test: nothing was changed, so closing is expected to ask
        // nothing.
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}
