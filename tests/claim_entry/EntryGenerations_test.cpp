// The rules that differ between the four entry windows, one table row a rule and window,
// driven offscreen by control name and checked against the shown values and stored rows.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowStandIn.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDirect.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmEntryACR.h"
#include "claim_entry/frmOldEntry.h"

#include "platform/ui/ModalHost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <memory>

namespace {

// Chooses the dialog class that openOn constructs and the label genName gives a failing case. A
// new enumerator needs a branch in both switches: without one in openOn the pointer stays empty
// and the call to show would go through it.
enum class Gen { CaseRate, Standard, Oldest, Direct };

const char *genName(Gen g)
{
    switch (g) {
    case Gen::CaseRate:
        return "frmEntryACR";
    case Gen::Standard:
        return "frmEntry";
    case Gen::Oldest:
        return "frmOldEntry";
    case Gen::Direct:
        return "frmDirect";
    }
    // Reached only by a value outside the enumerators; it gives the function a return on every
    // path.
    return "";
}

// Each page in turn, as the clerk sees them before working (a page is built on its first
// showing), and back to the first.
void showEveryPage(QWidget *w)
{
    auto *tabs = uitest::find<QTabWidget>(w, QStringLiteral("stMed"));
    for (int page = 0; page < tabs->count(); ++page)
        tabs->setCurrentIndex(page);
    // Ends on the first page, so each test starts from the same place and picks its own page with
    // showPage.
    tabs->setCurrentIndex(0);
    uitest::processEvents();
}

// The window of the generation on the admission, as its opener shows it: the direct window
// is given its own number, the others read the claim in work.
std::unique_ptr<QDialog> openOn(Gen g, const QString &id)
{
    // These three windows read the number while they are constructed, so the shared state has to
    // hold it before make_unique runs. For the direct window the shared number is left as an
    // earlier case set it.
    if (g != Gen::Direct)
        app::State().CurrentIDNum = id; // read as the window is made
    std::unique_ptr<QDialog> w;
    switch (g) {
    case Gen::CaseRate:
        w = std::make_unique<frmEntryACR>();
        break;
    case Gen::Standard:
        w = std::make_unique<frmEntry>();
        break;
    case Gen::Oldest:
        w = std::make_unique<frmOldEntry>();
        break;
    case Gen::Direct:
        w = std::make_unique<frmDirect>();
        break;
    }
    // The pointer is a plain QDialog here, so the number goes in by property name, after
    // construction and before the window is shown.
    if (g == Gen::Direct)
        w->setProperty("IDNum", id);
    w->show();
    // With every page built, a later look-up by control name, such as geDoctors, has a control to
    // find even when the test never turns to that page.
    showEveryPage(w.get());
    return w;
}

// The tests address cells as (row, column) with the data starting at 1; row 0 is never read or
// written here.
ui::GridEntry *grid(QWidget *w, const char *name)
{
    return uitest::find<ui::GridEntry>(w, QLatin1String(name));
}

// Check boxes and radio buttons are both QAbstractButton, so one look-up serves chkFiled as well
// as optCase(0).
bool checked(QWidget *w, const QString &name)
{
    return uitest::find<QAbstractButton>(w, name)->isChecked();
}
// For fixed names; the QString form takes names built with arg, such as optRel(2).
bool checked(QWidget *w, const char *name) { return checked(w, QLatin1String(name)); }

// Page indexes count from 0: the tests use 1 for geDx, 2 for geCharges and 3 for geDoctors.
void showPage(QWidget *w, int page)
{
    uitest::find<QTabWidget>(w, QStringLiteral("stMed"))->setCurrentIndex(page);
    uitest::processEvents();
}

class EntryGenerationsTest : public EntryWindowTest
{
protected:
    // The admission's computed doctor list: (doctor, role code) in list order.
    void listDoctors(const QString &id, const QVector<std::pair<QString, QString>> &doctors)
    {
        // Earlier rows go first, so the list holds exactly the given doctors and the SortOrder
        // values from 1 meet no older ones.
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"),
                       {id});
        // SortOrder is the position plus one: the first pair is stored with 1, the second with 2.
        for (int i = 0; i < doctors.size(); ++i)
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, DoctorID, DocType) "
                    "VALUES (?, ?, ?, ?)"),
                {id, i + 1, doctors[i].first, doctors[i].second});
    }
    // The statement must name its result n and have one placeholder, which takes the admission
    // number.
    int count(const QString &sql, const QString &id)
    {
        return conn().query(sql, {id}).integer(QStringLiteral("n"));
    }
    // A placeholder can stand for a value but not for a column, so the name is put into the
    // statement text. Callers pass fixed column names.
    QString patientColumn(const QString &column, const QString &id)
    {
        return conn()
            .query(QStringLiteral("SELECT %1 AS v FROM Benevant.tbMedPatient WHERE IDNum = ?")
                       .arg(column),
                   {id})
            .text(QStringLiteral("v"));
    }
};

TEST_F(EntryGenerationsTest, the_date_pickers_are_enabled_by_each_windows_own_rule)
{
    const QString in = inPatient();
    storeClaim(in);
    const QString out = outPatient();
    // An empty number would open a window on no admission, and the out-patient row of the table
    // would then test nothing.
    ASSERT_FALSE(out.isEmpty());
    const QString admission = dischargedInPatient();
    entryrows::forget(conn(), admission);
    // The four flags are the expected enabled state of dtpAdm, dtpDcr, dpAdmTime and dpDcrTime, in
    // the order the checks below read them.
    struct Case
    {
        Gen gen;
        const char *client;
        QString id;
        bool adm, dcr, admTime, dcrTime;
    } const cases[] = {
        // Oldest: an in-patient's three pickers locked on every path; the discharge time
        // open only for two clients.
        {Gen::Oldest, "", in, false, false, false, false},
        {Gen::Oldest, "KZV", in, false, false, false, true},
        {Gen::Oldest, "RWYF", admission, false, false, false, true},
        // An out-patient's open, the records path then locks the discharge date.
        {Gen::Oldest, "", out, true, false, true, false},
        // Direct: a stored claim locks nothing; the records lock the discharge date only.
        {Gen::Direct, "", QStringLiteral("800001D"), true, true, true, true},
        {Gen::Direct, "", admission, true, false, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(genName(k.gen)) + " " + k.client + " " + k.id.toStdString());
        // The client is a setting shared by the whole program, so each row sets its own before its
        // window opens and no row depends on the one before it.
        app::Settings().ClientName = QLatin1String(k.client);
        // Matches the single out-patient row, so the call runs once, just before that window
        // opens.
        if (k.id == out)
            entryrows::forget(conn(), out);
        // Declared before the window and therefore destroyed after it, so the script is still in
        // place while the window is being torn down. The other tests keep the same order.
        uitest::PromptScript script;
        auto w = openOn(k.gen, k.id);
        EXPECT_EQ(uitest::isEnabled(w.get(), QStringLiteral("dtpAdm")), k.adm);
        EXPECT_EQ(uitest::isEnabled(w.get(), QStringLiteral("dtpDcr")), k.dcr);
        EXPECT_EQ(uitest::isEnabled(w.get(), QStringLiteral("dpAdmTime")), k.admTime);
        EXPECT_EQ(uitest::isEnabled(w.get(), QStringLiteral("dpDcrTime")), k.dcrTime);
    }
}

TEST_F(EntryGenerationsTest, an_admission_without_a_claim_loads_by_each_windows_own_rule)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    // The two letters come back in the oldest window below: N as optPTBNo and C as optCase(2). The
    // direct window ignores both and starts on optCase(0), so the same rows must give two
    // different results.
    entryrows::computedWithoutClaim(conn(), id, "N", "C");
    const QStringList docs = doctorIds(2);
    listDoctors(id, {{docs[0], QStringLiteral("P")}, {docs[1], QStringLiteral("A")}});
    entryrows::recordsDiagnoses(conn(), id, QStringLiteral("DENGUE FEVER"),
                                {QStringLiteral("A90")});

    // Direct: no diagnosis lines, charges or doctors; no relationship, no PTB; case A.
    {
        // The braces end the direct window before the oldest one opens on the same admission;
        // opening must leave the computed rows as the second half needs them.
        uitest::PromptScript script;
        auto w = openOn(Gen::Direct, id);
        EXPECT_EQ(uitest::text(w.get(), QStringLiteral("txtPatInfo(0)")), id);
        // Every line is checked, not just the first, so a value loaded into any of the five rows
        // of either grid fails with its row number.
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(grid(w.get(), "geDx")->TextMatrix(r, 1), QString()) << r;
            for (int c = 1; c <= 3; ++c)
                EXPECT_EQ(grid(w.get(), "geCharges")->TextMatrix(r, c), QString()) << r << c;
        }
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(grid(w.get(), "geDoctors")->TextMatrix(r, 1), QString()) << r;
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(checked(w.get(), QStringLiteral("optRel(%1)").arg(i)));
        // Both unticked is a state of its own: the window has no answer yet, which is not the same
        // as No.
        EXPECT_FALSE(checked(w.get(), "optPTBYes"));
        EXPECT_FALSE(checked(w.get(), "optPTBNo"));
        EXPECT_TRUE(checked(w.get(), "optCase(0)"));
    }
    // Oldest: the days to the discharge, the computation's PTB answer and case, its doctors.
    {
        uitest::PromptScript script;
        auto w = openOn(Gen::Oldest, id);
        // The expected days come from the dates the window itself shows, so the test holds for
        // whichever admission was picked. daysTo counts the difference: the 1st to the 4th gives
        // 3, and the same day gives 0.
        const QDate adm = uitest::find<QDateEdit>(w.get(), QStringLiteral("dtpAdm"))->date();
        const QDate dcr = uitest::find<QDateEdit>(w.get(), QStringLiteral("dtpDcr"))->date();
        EXPECT_EQ(uitest::text(w.get(), QStringLiteral("txtDays")),
                  QString::number(adm.daysTo(dcr)));
        EXPECT_TRUE(checked(w.get(), "optPTBNo"));
        EXPECT_TRUE(checked(w.get(), "optCase(2)"));
        // The first doctor listed above, with role P and SortOrder 1, lands in the first row.
        EXPECT_EQ(grid(w.get(), "geDoctors")->TextMatrix(1, 1), docs[0]);
    }
}

TEST_F(EntryGenerationsTest, the_charges_grid_derives_the_patients_share_but_not_in_direct)
{
    // Both settings are given explicitly, so the outcome does not hang on what an earlier test
    // left in them.
    app::Settings().isAllowEntryAutomaticCompute = true;
    app::Settings().isAllowCashMeds = false;
    const QString id = inPatient();
    storeClaim(id);
    struct Case
    {
        Gen gen;
        QString id;
        bool derived;
    } const cases[] = {{Gen::Standard, id, true},
                       {Gen::Oldest, id, true},
                       {Gen::Direct, QStringLiteral("800001D"), false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(genName(k.gen));
        uitest::PromptScript script;
        auto w = openOn(k.gen, k.id);
        // The same answer is clicked in each window, so the cases do not differ by what their
        // claims had stored for it.
        uitest::click(w.get(), QStringLiteral("optPTBNo"));
        showPage(w.get(), 2);
        ui::GridEntry *g = grid(w.get(), "geCharges");
        // The patient's share is typed first and on purpose wrong. Where the window derives it,
        // the later amounts replace it with 1000 - 400 = 600; in the direct window the 50 stays.
        // Typed last, it could hide a derivation that had already run.
        uitest::typeInCell(g, 2, 3, QStringLiteral("50"));
        uitest::typeInCell(g, 2, 1, QStringLiteral("1000"));
        uitest::typeInCell(g, 2, 2, QStringLiteral("400"));
        EXPECT_EQ(g->amountAt(2, 3), *db::Money::parse(QLatin1String(k.derived ? "600" : "50")));
        db::Money sum;
        // The expected total is added up from the cells, because the claims hold different
        // amounts. Rows 1 to 5 are the charges and row 6 their total, which has to match whether
        // or not the share is derived.
        for (int r = 1; r <= 5; ++r)
            sum = sum + g->amountAt(r, 1);
        EXPECT_EQ(g->amountAt(6, 1), sum) << "the total row always follows";
    }
}

TEST_F(EntryGenerationsTest, the_oldest_window_writes_its_totals_with_two_decimals)
{
    const QString id = inPatient();
    storeClaim(id);
    uitest::PromptScript script;
    auto w = openOn(Gen::Oldest, id);
    showPage(w.get(), 2);
    ui::GridEntry *g = grid(w.get(), "geCharges");
    // Compared as text, not with amountAt: 9350.5 and 9350.50 are the same amount, and only the
    // text shows the two decimals.
    EXPECT_EQ(g->TextMatrix(6, 1), QStringLiteral("9350.50"));
    EXPECT_EQ(g->TextMatrix(6, 2), QStringLiteral("7100.00"));
    // Rows 1 to 4 of the share column are emptied and row 5 is typed as 0, so the column adds up
    // to nothing. The total must then read 0.00 and not turn blank.
    for (int r = 1; r <= 4; ++r)
        g->setTextMatrix(r, 3, QString());
    uitest::typeInCell(g, 5, 3, QStringLiteral("0"));
    EXPECT_EQ(g->TextMatrix(6, 3), QStringLiteral("0.00"));
    // Rows 1 to 4 of the first column come to 9200.00, so with 1234.50 in row 5 the total is
    // 10434.50. A single typed decimal still gives two in the total.
    uitest::typeInCell(g, 5, 1, QStringLiteral("1234.5"));
    EXPECT_EQ(g->TextMatrix(6, 1), QStringLiteral("10434.50"));
}

TEST_F(EntryGenerationsTest, enter_in_a_doctors_fee_column_follows_each_windows_rule)
{
    app::Settings().ClientName = QStringLiteral("UVQ");
    const QString id = inPatient();
    storeClaim(id);
    // Both windows get the same entries; only the expected value of column 3 differs.
    struct Case
    {
        Gen gen;
        QString id;
        const char *actual; // after Enter in the patient's fee column
    } const cases[] = {{Gen::Oldest, id, "500.00"}, {Gen::Direct, QStringLiteral("800001D"), "7"}};
    for (const Case &k : cases) {
        SCOPED_TRACE(genName(k.gen));
        uitest::PromptScript script;
        auto w = openOn(k.gen, k.id);
        showPage(w.get(), 3);
        ui::GridEntry *g = grid(w.get(), "geDoctors");
        // The rule is tried on a row that names a doctor, so the claim must have brought one into
        // row 1.
        ASSERT_FALSE(g->TextMatrix(1, 1).isEmpty());
        // The 7 matches neither fee nor their sum, so it shows whether column 3 was rewritten. The
        // oldest window makes it 300 + 200 = 500 after the entry in column 5; the direct window
        // leaves the 7.
        g->setTextMatrix(1, 3, QStringLiteral("7"));
        g->setTextMatrix(1, 4, QStringLiteral("300"));
        uitest::typeInCell(g, 1, 5, QStringLiteral("200"));
        EXPECT_EQ(g->amountAt(1, 3), *db::Money::parse(QLatin1String(k.actual)));
        // Column 4 must keep its 300 in both windows: the entry may change the sum, not the other
        // part of it.
        EXPECT_EQ(g->amountAt(1, 4), *db::Money::parse(QStringLiteral("300")));
    }
}

TEST_F(EntryGenerationsTest, a_typed_icd_code_fills_its_description_but_not_in_direct)
{
    const QString id = inPatient();
    storeClaim(id);
    struct Case
    {
        Gen gen;
        QString id;
        bool filled;
    } const cases[] = {{Gen::Standard, id, true},
                       {Gen::Oldest, id, true},
                       {Gen::Direct, QStringLiteral("800001D"), false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(genName(k.gen));
        uitest::PromptScript script;
        auto w = openOn(k.gen, k.id);
        showPage(w.get(), 1);
        ui::GridEntry *g = grid(w.get(), "geDx");
        // Description and code are both emptied first, so a description found in row 3 afterwards
        // can only have come from the typed code.
        g->setTextMatrix(3, 1, QString());
        g->setTextMatrix(3, 2, QString());
        uitest::typeInCell(g, 3, 2, QStringLiteral("A91"));
        // Only whether the description is empty is compared, so its wording may change in the code
        // table without breaking the test.
        EXPECT_EQ(g->TextMatrix(3, 1).isEmpty(), !k.filled) << g->TextMatrix(3, 1).toStdString();
        EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("A91"));
    }
}

TEST_F(EntryGenerationsTest, the_medical_records_diagnosis_fills_the_grid_but_not_in_direct)
{
    // The client whose command takes the medical records' codes alone.
    app::Settings().ClientName = QStringLiteral("UVQ");
    // The claim and the records are stored once and serve both windows, as neither pass saves.
    const QString id = inPatient();
    storeClaim(id);
    entryrows::recordsDiagnoses(conn(), id, QStringLiteral("DENGUE FEVER;PNEUMONIA"),
                                {QStringLiteral("A90"), QStringLiteral("J18.9")});
    for (Gen gen : {Gen::Standard, Gen::Direct}) {
        SCOPED_TRACE(genName(gen));
        uitest::PromptScript script;
        auto w = openOn(gen, id);
        showPage(w.get(), 1);
        ui::GridEntry *g = grid(w.get(), "geDx");
        // Every data row is emptied, so a code found later was put there by the button and not by
        // the load.
        for (int r = 1; r < g->Rows(); ++r) {
            g->setTextMatrix(r, 1, QString());
            g->setTextMatrix(r, 2, QString());
        }
        // A mark to look for: the direct window must leave it alone, with no code beside it.
        g->setTextMatrix(1, 1, QStringLiteral("TYPED"));
        // The button is open in both windows, so the difference lies in what it does and not in
        // whether it can be pressed.
        ASSERT_TRUE(uitest::isEnabled(w.get(), QStringLiteral("cmdMedDiag")));
        // Registered before the click, because the window it closes appears while the click is
        // still being handled.
        uitest::onNextWindow<frmDiagnosis>(
            [](frmDiagnosis &d) { uitest::click(&d, QStringLiteral("cmdClose")); });
        uitest::click(w.get(), QStringLiteral("cmdMedDiag"));
        if (gen == Gen::Direct) {
            EXPECT_EQ(g->TextMatrix(1, 1), QStringLiteral("TYPED"));
            EXPECT_EQ(g->TextMatrix(1, 2), QString());
        } else {
            // The codes keep the order of the records: A90 in row 1, J18.9 in row 2.
            EXPECT_EQ(g->TextMatrix(1, 2), QStringLiteral("A90"));
            EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("J18.9"));
        }
    }
}

TEST_F(EntryGenerationsTest, the_filed_box_shows_the_tag_in_standard_and_the_flag_in_oldest)
{
    const QString id = inPatient();
    storeClaim(id);
    // The two columns always hold opposite values, so a window that reads the wrong one fails.
    // With isFiled 1 and TagTransmittal 0 the standard window stays unticked and the oldest is
    // ticked.
    struct Case
    {
        Gen gen;
        int isFiled, tag;
        bool ticked;
    } const cases[] = {{Gen::Standard, 1, 0, false},
                       {Gen::Standard, 0, 1, true},
                       {Gen::Oldest, 1, 0, true},
                       {Gen::Oldest, 0, 1, false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(genName(k.gen)) + " " + std::to_string(k.isFiled));
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = ?, "
                                      "TagTransmittal = ? WHERE IDNum = ?"),
                       {k.isFiled, k.tag, id});
        uitest::PromptScript script;
        auto w = openOn(k.gen, id);
        EXPECT_EQ(checked(w.get(), "chkFiled"), k.ticked);
        // The stored flag is read again while the window is open, to catch a load that writes back
        // what the box shows.
        EXPECT_EQ(patientColumn(QStringLiteral("isFiled"), id), QString::number(k.isFiled))
            << "opening stores nothing";
    }
}

TEST_F(EntryGenerationsTest, save_asks_the_supervisor_in_standard_only)
{
    app::Settings().isAllowUserVerification = true;
    const QString id = inPatient();
    struct Case
    {
        Gen gen;
        QString id;
        bool asks;
    } const cases[] = {{Gen::Standard, id, true},
                       {Gen::Oldest, id, false},
                       {Gen::Direct, QStringLiteral("800001D"), false}};
    for (const Case &k : cases) {
        SCOPED_TRACE(genName(k.gen));
        // Stored afresh for each case: a last name already saved as SIGNED by another case would
        // make the final comparison mean nothing. The direct case works on its own claim.
        if (k.gen != Gen::Direct)
            storeClaim(id);
        // The flag is shared by all windows, so it is cleared for each case and none starts with
        // an earlier approval.
        app::State().TransactionValidated = false;
        uitest::PromptScript script;
        auto w = openOn(k.gen, k.id);
        uitest::retype(w.get(), QStringLiteral("txtPatInfo(2)"), QStringLiteral("SIGNED"));
        // Counted after the window is open and filled in, so the difference below covers only what
        // Save brings up.
        const int shown = ui::ModalHost::shownCount();
        QString opened;
        // Closing the window without signing in stands for a refusal. Its class name is kept for
        // the failure message, to tell what came up when nothing should have.
        uitest::onNextWindow([&opened](QWidget *win) {
            opened = QString::fromLatin1(win->metaObject()->className());
            win->close(); // the sign-in refused
        });
        uitest::click(w.get(), QStringLiteral("cmdSave"));
        EXPECT_EQ(ui::ModalHost::shownCount() - shown, k.asks ? 1 : 0) << opened.toStdString();
        // Where nothing was asked, the hook is still waiting. It refers to this pass's local
        // string, so it must be gone before the pass ends.
        ui::ModalHost::clearHooks();
        // The left side is true when the new name reached the table. A refused sign-in must leave
        // the old name, and a window that does not ask must have saved SIGNED.
        EXPECT_EQ(patientColumn(QStringLiteral("LastName"), k.id) == QStringLiteral("SIGNED"),
                  !k.asks);
    }
}

TEST_F(EntryGenerationsTest, print_asks_the_supervisor_in_standard_only)
{
    app::Settings().isAllowUserVerification = true;
    // Stands in for the print window; seen holds a value once it has been called, which is how the
    // test knows that printing went ahead.
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    const QString id = inPatient();
    for (Gen gen : {Gen::Standard, Gen::Oldest}) {
        SCOPED_TRACE(genName(gen));
        storeClaim(id);
        // Emptied for each pass, or a print from one window would count for the next.
        printer.seen.reset();
        app::State().TransactionValidated = false;
        uitest::PromptScript script;
        auto w = openOn(gen, id);
        // Clicked before the count is taken, so whatever it brings up is not mistaken for the
        // supervisor's sign-in.
        uitest::click(w.get(), QStringLiteral("cmdPrintClaim"));
        const int shown = ui::ModalHost::shownCount();
        uitest::onNextWindow([](QWidget *win) { win->close(); });
        uitest::click(w.get(), QStringLiteral("cmdPrint"));
        const bool asks = gen == Gen::Standard;
        EXPECT_EQ(ui::ModalHost::shownCount() - shown, asks ? 1 : 0);
        ui::ModalHost::clearHooks();
        // Refused, the standard window must not reach the printer; the oldest goes straight to it.
        EXPECT_EQ(printer.seen.has_value(), !asks);
    }
}

TEST_F(EntryGenerationsTest, without_cash_meds_in_use_save_leaves_the_stored_mark)
{
    app::Settings().isAllowCashMeds = false;
    const QString id = inPatient();
    for (Gen gen : {Gen::Standard, Gen::Oldest}) {
        SCOPED_TRACE(genName(gen));
        storeClaim(id);
        // Set after the claim is stored again, so the row holds 1 when the window loads it and a
        // save that wrote 0 would show.
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET isCashMeds = 1 WHERE IDNum = ?"),
            {id});
        uitest::PromptScript script;
        auto w = openOn(gen, id);
        uitest::click(w.get(), QStringLiteral("cmdSave"));
        // Proves that the save went through; a refused save would leave the mark at 1 as well.
        EXPECT_EQ(w->result(), QDialog::Accepted);
        EXPECT_EQ(patientColumn(QStringLiteral("isCashMeds"), id), QStringLiteral("1"));
    }
}

TEST_F(EntryGenerationsTest, the_admitting_member_type_is_changed_in_standard_and_not_in_direct)
{
    const QString id = dischargedInPatient();
    entryrows::forget(conn(), id);
    const QString stored =
        QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?");
    // With no row to begin with, the count of 1 after the click can only come from the button.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
                   {id});
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Membership updated."), ui::Answer::Ok);
        auto w = openOn(Gen::Standard, id);
        EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("txtMedCode")));
        uitest::find<QLineEdit>(w.get(), QStringLiteral("txtMedCode"))
            ->setText(QStringLiteral("NS"));
        uitest::click(w.get(), QStringLiteral("cmdUpdateBenevant"));
        EXPECT_EQ(count(stored, id), 1);
    }
    // Removed again, so the count of 0 at the end speaks for the direct window alone.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
                   {id});
    uitest::PromptScript script;
    auto w = openOn(Gen::Direct, id);
    for (const char *hidden : {"txtMedCode", "cmdUpdateBenevant", "cmdHelp"})
        EXPECT_FALSE(uitest::isShown(w.get(), QLatin1String(hidden))) << hidden;
    // A hidden control still exists and can be found. Filling it and sending Return checks that no
    // key handler behind it stores the type either.
    auto *code = uitest::find<QLineEdit>(w.get(), QStringLiteral("txtMedCode"));
    code->setText(QStringLiteral("NS"));
    uitest::key(code, Qt::Key_Return);
    uitest::processEvents();
    EXPECT_EQ(count(stored, id), 0) << "nothing in the window writes it";
}

TEST_F(EntryGenerationsTest, the_direct_window_places_a_stored_claims_doctors_on_its_ten_rows)
{
    const QString id = QStringLiteral("800005D");
    // Seven different doctors, one for each line below, so a doctor's number in a cell tells
    // exactly which line was placed there.
    const QStringList docs = doctorIds(7);
    ASSERT_EQ(docs.size(), 7);
    // The claim's own lines are removed, so the rows come only from the seven lines below.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE IDNum = ?"), {id});
    const struct
    {
        const char *type;
        int line, doc, row; // row 0: not shown
    } lines[] = {{"P", 1, 0, 1}, {"S", 1, 1, 2}, {"A", 1, 2, 3}, {"P", 2, 3, 4},
                 {"S", 2, 4, 5}, {"A", 2, 5, 6}, {"P", 3, 6, 0}};
    for (const auto &l : lines)
        conn().execute(
            QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, "
                           "DocCode, DocName, ActualPF) VALUES (?, ?, ?, ?, ?, 100)"),
            {id, QString::fromLatin1(l.type), l.line, docs[l.doc], doctorName(docs[l.doc])});
    uitest::PromptScript script;
    auto w = openOn(Gen::Direct, id);
    ui::GridEntry *g = grid(w.get(), "geDoctors");
    // Ten rows for doctors and row 0 above them.
    ASSERT_EQ(g->Rows(), 11);
    for (const auto &l : lines) {
        // The line marked 0 has no cell to compare; the loop below checks that it is absent.
        if (l.row) {
            EXPECT_EQ(g->TextMatrix(l.row, 1), docs[l.doc]) << l.type << l.line;
        }
    }
    // Rows 1 to 6 are already matched to other doctors, so checking these four shows that the
    // seventh is nowhere in the grid. What else they hold is left open.
    for (int r = 7; r <= 10; ++r) {
        EXPECT_NE(g->TextMatrix(r, 1), docs[6]) << "a third physician has no row";
    }
}

} // namespace
