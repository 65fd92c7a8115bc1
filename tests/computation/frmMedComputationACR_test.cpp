// The in-patient case-rate computation window, driven offscreen on the demo hospital.

#include "ComputationWindowTest.h"
#include "support/StoredRows.h"
#include "support/WriteFaults.h"

#include "computation/frmRVS.h"
#include "deductions/frmVLDAAmountNew.h"

#include <QLabel>
#include <QTreeWidget>

#include "platform/db/Text.h"
#include "platform/ui/BoundGrid.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMap>

#include <tuple>

using db::Money;

namespace {

// Asked when the window is closed without a save during that opening, even if a stored claim was
// reopened and left untouched. Tests that end with cmdCancel script a Yes for it.
const QString kExit = QStringLiteral("Are you sure to exit this window?");

// The text has to be a well-formed amount, because the parsed result is used without a test.
// Comparing as Money makes "9000.00" and "9000" equal where comparing text would not.
Money amount(const QString &t) { return *Money::parse(t); }

// Picks a case rate the way a clerk does: search, click the first match, type the repetition count
// and accept. Index 0 fills the first case rate and 1 the second. The handler is registered before
// the button is clicked, because the picker is already running by the time that click returns.
void pickWithCount(frmMedComputationACR &w, int index, const QString &search, const QString &count)
{
    uitest::onNextWindow<frmLookUp>([search, count](frmLookUp &p) {
        uitest::type(&p, QStringLiteral("txtSearch"), search);
        auto *grid = uitest::find<ui::BoundGrid>(&p, QStringLiteral("flxPackage"));
        // Row 1 is the first match under the heading row, so the search text must bring the wanted
        // case rate to the top. The signal is emitted directly in place of a mouse click on the
        // cell.
        Q_EMIT grid->Click(1, 1);
        uitest::retype(&p, QStringLiteral("txtRepitition"), count);
        uitest::click(&p, QStringLiteral("cmdOptions(1)"));
    });
    uitest::click(&w, QStringLiteral("cmdLookPackage(%1)").arg(index));
}

} // namespace

// Follows one claim through the whole cycle: pick, spread over the charge rows, save, then reopen.
// The sum of the insurer's shares is taken from the screen and compared with the stored columns
// and with the reopened grid.
TEST_F(ComputationWindowTest, new_claim_picks_a_case_rate_saves_and_reopens_with_the_same_share)
{
    const QString id = newAdmission();
    Money spread;
    Money charges;
    const app::WindowResult saved = open(id, [&](frmMedComputationACR &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (In-Patient)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(3)")).trimmed(), id);
        EXPECT_EQ(w.firstMultiplier(), 0); // a fresh window
        pickWithCount(w, 0, QStringLiteral("Urinary"), QStringLiteral("2"));
        EXPECT_EQ(w.firstMultiplier(), 2);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(0)")),
                  QStringLiteral("Urinary Tract Infection"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtIcdCode1")), QStringLiteral("N39.0"));
        // The two amounts are 70 % and 30 % of 16,000.00: 11,200.00 for the hospital charges and
        // 4,800.00 for the professional fee.
        EXPECT_EQ(w.txtTotalPackageAmount[0]->currentText(), QStringLiteral("11200"));
        EXPECT_EQ(w.txtPF[0]->currentText(), QStringLiteral("4800"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPF")), QStringLiteral("4,800.00"));
        EXPECT_TRUE(w.optD->isChecked());
        // Rows 1 to 4 are the charge categories and row 5 their total. Column 1 holds the charges
        // and column 2 the insurer's share, which may not exceed the charge in its own row.
        for (int r = 1; r <= 4; ++r) {
            spread += amount(cell(w, r, 2));
            charges += amount(cell(w, r, 1));
            EXPECT_LE(amount(cell(w, r, 2)), amount(cell(w, r, 1)));
        }
        // Without charges the spread would be zero on both sides of the next comparison, and that
        // check would prove nothing.
        ASSERT_FALSE(charges.isZero());
        // The package is paid out only as far as there are charges to cover: charges of 9,000.00
        // would take 9,000.00 of the 11,200.00, and charges of 15,000.00 would take all of it.
        EXPECT_EQ(spread, std::min(amount(QStringLiteral("11200")), charges));
        EXPECT_EQ(amount(cell(w, 5, 2)), spread);
        // A successful save closes the window by itself, so no cancel click follows and no exit
        // question is scripted.
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    EXPECT_TRUE(saved.flag(QStringLiteral("SavedEntry")));

    const db::ResultSet row = conn().query(
        QStringLiteral(
            "SELECT FirstMultiplier, FirstICDRVS, PackageID, CaseType, UserID, MedRoomBoard, "
            "MedDrug, "
            "MedOthers, MedOR, FirstICDRVSAmount FROM Benevant.tbMedActual WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.integer(QStringLiteral("FirstMultiplier")), 2);
    EXPECT_EQ(row.text(QStringLiteral("FirstICDRVS")), QStringLiteral("N39.0"));
    EXPECT_EQ(row.integer(QStringLiteral("PackageID")), 14);
    EXPECT_EQ(row.text(QStringLiteral("CaseType")), QStringLiteral("D"));
    EXPECT_EQ(row.text(QStringLiteral("UserID")), app::EmployeeCode());
    // The four columns are compared by their sum, as the test fixes the total paid and not how it
    // falls over the categories.
    EXPECT_EQ(row.money(QStringLiteral("MedRoomBoard")) + row.money(QStringLiteral("MedDrug")) +
                  row.money(QStringLiteral("MedOthers")) + row.money(QStringLiteral("MedOR")),
              spread);
    // This column keeps the full package amount, even where the charges were too small to use it
    // up. The spread is what the four category columns hold.
    EXPECT_EQ(row.money(QStringLiteral("FirstICDRVSAmount")), amount(QStringLiteral("11200")));
    EXPECT_EQ(
        first(QStringLiteral("SELECT Remarks AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
              {id}),
        QStringLiteral("Computed!"));

    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    // Everything checked here comes from the stored row, as this is a new window. The shares are
    // summed again to show that loading does not spread the package differently.
    open(id, [&](frmMedComputationACR &w) {
        EXPECT_EQ(w.firstMultiplier(), 2);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(0)")),
                  QStringLiteral("Urinary Tract Infection"));
        EXPECT_EQ(w.txtTotalPackageAmount[0]->currentText(), QStringLiteral("11200"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPackageAmount")),
                  QStringLiteral("11,200.00"));
        Money shown;
        for (int r = 1; r <= 4; ++r)
            shown += amount(cell(w, r, 2));
        EXPECT_EQ(shown, spread);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Two admissions are opened one after the other in the same process. The first leaves a count of 3
// behind in a cancelled window, so anything kept between openings would show up in the second.
TEST_F(ComputationWindowTest,
       each_opening_starts_fresh_and_a_second_claim_keeps_nothing_of_the_first)
{
    const QString a = newAdmission(0);
    const QString b = newAdmission(1);
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(a, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Acute"), QStringLiteral("3"));
        EXPECT_EQ(w.firstMultiplier(), 3);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    open(b, [&](frmMedComputationACR &w) {
        // 0 stands for "no case rate picked" in the window. A 3 here would be the first claim's
        // count carried over.
        EXPECT_EQ(w.firstMultiplier(), 0);
        EXPECT_EQ(w.secondMultiplier(), 0);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(0)")), QStringLiteral("NONE"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    // Saving without a pick stores a multiplier of 1, although the window reported 0. A reader of
    // the table therefore cannot tell from this column alone whether a case rate was picked.
    EXPECT_EQ(first(QStringLiteral(
                        "SELECT FirstMultiplier AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
                    {b}),
              QStringLiteral("1"));
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {a}),
        QStringLiteral("0"));
}

// Tries three refusals in one picker session. The script lists the prompts in the order they must
// come; the third refusal has no entry because it shows no message.
TEST_F(ComputationWindowTest, picker_refuses_a_duplicate_a_bad_count_and_an_empty_pick)
{
    const QString id = newAdmission();
    uitest::PromptScript script;
    script.expect(QStringLiteral("Already pick as first Case Rate!"), ui::Answer::Ok)
        .icon(ui::Icon::Warning);
    script.expect(computation::kRepetitionRefusal, ui::Answer::Ok);
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Acute"), QStringLiteral("1"));
        ASSERT_TRUE(w.cmdLookPackage[1]->isEnabled());
        // The shared helper accepts once and expects the picker to close. This handler is written
        // out because the picker has to stay open after each refusal, which is checked every time.
        uitest::onNextWindow<frmLookUp>([](frmLookUp &p) {
            uitest::type(&p, QStringLiteral("txtSearch"), QStringLiteral("Acute"));
            // OK is clicked without choosing a row, so the top match is taken. It is the case rate
            // already in the first slot, which is what triggers the warning.
            uitest::click(&p, QStringLiteral("cmdOptions(1)")); // the same name as the first
            EXPECT_TRUE(p.isVisible());
            uitest::retype(&p, QStringLiteral("txtSearch"), QStringLiteral("Urinary"));
            auto *grid = uitest::find<ui::BoundGrid>(&p, QStringLiteral("flxPackage"));
            Q_EMIT grid->Click(1, 1);
            uitest::retype(&p, QStringLiteral("txtRepitition"), QStringLiteral("0"));
            uitest::click(&p, QStringLiteral("cmdOptions(1)")); // a count of 0
            EXPECT_TRUE(p.isVisible());
            // A search without matches disables the grid. OK must then do nothing, and in
            // particular must not take the row that was chosen under the earlier search.
            uitest::retype(&p, QStringLiteral("txtSearch"), QStringLiteral("no such case rate"));
            EXPECT_FALSE(grid->isEnabled());
            uitest::click(&p, QStringLiteral("cmdOptions(1)")); // nothing to pick
            EXPECT_TRUE(p.isVisible());
            // Option 0 leaves the picker without a choice, so the second slot must still read NONE
            // with a count of 0.
            uitest::click(&p, QStringLiteral("cmdOptions(0)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(1)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(1)")), QStringLiteral("NONE"));
        EXPECT_EQ(w.secondMultiplier(), 0);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Saves once, makes the next save fail halfway, and checks both sides: the stored claim is still
// the first one, and the window still shows what was entered for the second.
TEST_F(ComputationWindowTest, a_failing_save_keeps_the_earlier_computation_and_the_entries)
{
    const QString id = newAdmission();
    open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Acute"), QStringLiteral("1"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    const QString before = first(
        QStringLiteral("SELECT MedDrug AS v FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
    // A code that exists in the doctor table is used, so the refused insert is the fault that
    // stops the save and not an unknown doctor.
    const QString doctor =
        first(QStringLiteral("SELECT MIN(DoctorID) AS v FROM Build_File.tbcoDoctor"));
    // Doctor lines can no longer be stored: the save fails after the amounts were written.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("tbMedActualDoctor"),
                          QStringLiteral("doctor lines are refused"));
    uitest::PromptScript script;
    // Only part of the message is compared, since the database's error text may carry more around
    // the refusal.
    script.expect(QStringLiteral("doctor lines are refused"), ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult result = open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Urinary"), QStringLiteral("2"));
        // The doctor line matters: it is what makes the save write to the refused table. With an
        // empty grid this save could go through.
        w.geDoctor->setTextMatrix(1, 0, doctor);
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR TEST"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // After the failure the clerk can correct and save again: the window stays open with the
        // case rate and the doctor line as entered.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(0)")),
                  QStringLiteral("Urinary Tract Infection"));
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 0), doctor);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(result.flag(QStringLiteral("SavedEntry")));
    // The amounts had already been written when the doctor line failed, so an unchanged MedDrug
    // shows they were rolled back. The case rate code below must likewise still be A09 from the
    // first save, not N39.0 from the second.
    EXPECT_EQ(first(QStringLiteral("SELECT MedDrug AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
                    {id}),
              before);
    EXPECT_EQ(
        first(QStringLiteral("SELECT FirstICDRVS AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("A09"));
    // The log row written before the save's transaction stays.
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
              {id}),
        QStringLiteral("2"));
}

// A tentative print writes the grid as it stands on screen to the dump tables and then asks for
// report 44. It is done twice to show that a second dump replaces the first and does not add to
// it.
TEST_F(ComputationWindowTest, tentative_dump_takes_the_screen_and_opens_report_44)
{
    const QString id = newAdmission();
    app::Settings().ClientName = QStringLiteral("QRV");
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        w.optIntensive->setChecked(true);
        // The cells are set by hand so that the expected figures cannot come from a computation or
        // a stored claim. If the dump recomputed the shares, 1,234.50 would be lost.
        w.geCompute->setTextMatrix(2, 2, QStringLiteral("1,234.50"));
        w.geCompute->setTextMatrix(3, 3, QString()); // an emptied cell counts 0
        // Both labels carry a leading blank, and the dump treats them differently: the RVS code is
        // stored as text with its blank, while the RUV is read as the number 90.
        w.lblRVS->setText(QStringLiteral(" 44950"));
        w.lblRUV->setText(QStringLiteral(" 90"));
        // The grid's fees go with the dump: named lines only, in the grid's order.
        w.geDoctor->setRows(4);
        // Each line holds code, name, actual fee, insurer fee and tag. The second has fees but no
        // doctor and must be left out; the third has no insurer fee, which counts as 0.
        const char *doctors[3][5] = {{"D1", "DR 1", "9,000.00", "4,500.00", "S"},
                                     {"", "", "100.00", "100.00", "A"},
                                     {"D3", "DR 3", "2000", "", "P"}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 5; ++c)
                w.geDoctor->setTextMatrix(r, c, QLatin1String(doctors[r - 1][c]));
        w.cmdTentative->show();
        uitest::click(&w, QStringLiteral("cmdTentative"));
        // A second tentative print replaces the first one's fees.
        w.geDoctor->setTextMatrix(1, 3, QStringLiteral("4,000.00"));
        uitest::click(&w, QStringLiteral("cmdTentative"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // Two prints of two named lines must leave two rows. Four would mean the first dump's fees
    // were kept beside the second's.
    const db::ResultSet fees =
        conn().query(QStringLiteral("SELECT UserID, LineNo, DocCode, DocTag, ActualPF, BenevantPF "
                                    "FROM Benevant.Medic_DumpDoctorPF "
                                    "WHERE IDNum = ? ORDER BY LineNo"),
                     {id});
    ASSERT_EQ(fees.rowCount(), 2);
    const std::tuple<int, const char *, const char *, const char *, const char *> expectedFees[] = {
        {1, "D1", "S", "9000.00", "4000.00"}, {2, "D3", "P", "2000.00", "0.00"}};
    for (int i = 0; i < 2; ++i) {
        const auto &[lineNo, code, tag, actualPf, insurerPf] = expectedFees[i];
        const auto &row = fees.rows()[i];
        EXPECT_EQ(row[0].toString(), app::EmployeeCode());
        EXPECT_EQ(row[1].toInt(), lineNo);
        EXPECT_EQ(row[2].toString(), QLatin1String(code));
        EXPECT_EQ(row[3].toString(), QLatin1String(tag));
        // Compared as amounts because the grid text varies, with "9,000.00" and "2000" both typed
        // above.
        EXPECT_EQ(Money::fromVariant(row[4]), amount(QLatin1String(actualPf))) << i;
        EXPECT_EQ(Money::fromVariant(row[5]), amount(QLatin1String(insurerPf))) << i;
    }
    const db::ResultSet dump =
        conn().query(QStringLiteral("SELECT UserID, HospNum, MedDrug, PatientXrayLabOthers, "
                                    "CaseType, RVSCode, RUV, MemberType, "
                                    "isMaximize FROM Benevant.Medic_DumpActual WHERE IDNum = ?"),
                     {id});
    ASSERT_EQ(dump.rowCount(), 1);
    EXPECT_EQ(dump.text(QStringLiteral("UserID")), app::EmployeeCode());
    EXPECT_EQ(dump.text(QStringLiteral("HospNum")), hospNum(id));
    EXPECT_EQ(dump.money(QStringLiteral("MedDrug")), amount(QStringLiteral("1234.50")));
    EXPECT_EQ(dump.money(QStringLiteral("PatientXrayLabOthers")), Money());
    EXPECT_EQ(dump.text(QStringLiteral("CaseType")), QStringLiteral("I"));
    // The RVS label as shown, its leading blank included.
    EXPECT_EQ(dump.rows()[0][5].toString(), QStringLiteral(" 44950"));
    EXPECT_EQ(dump.money(QStringLiteral("RUV")), amount(QStringLiteral("90")));
    EXPECT_EQ(dump.integer(QStringLiteral("isMaximize")), 0);
    EXPECT_FALSE(dump.text(QStringLiteral("MemberType")).isEmpty());
    // Each click sends its own request, so the two can be compared: the first keeps the totals of
    // its moment although its dump rows have since been replaced.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(reports[1].value(QStringLiteral("WhatReport")).toInt(), 44);
    EXPECT_EQ(reports[0].value(QStringLiteral("IDNum")).toString(), id);
    EXPECT_EQ(reports[0].value(QStringLiteral("HospNum")).toString(), hospNum(id));
    // The totals line is the screen's, as the lines are: the second dump's fees, not the first's
    // nor the saved claim's.
    EXPECT_EQ(reports[0].value(QStringLiteral("TotalPF")).toString(), QStringLiteral("4,500.00"));
    // The total covers named doctors only: 4,000.00 for D1 and nothing for D3. Counting the
    // nameless line would have given 4,100.00.
    EXPECT_EQ(reports[1].value(QStringLiteral("TotalPF")).toString(), QStringLiteral("4,000.00"));
    const db::ResultSet charged =
        conn().query(QStringLiteral("SELECT MedRoomBoard, MedDrug, MedOthers, MedOR FROM "
                                    "Benevant.Medic_DumpActual WHERE IDNum = ?"),
                     {id});
    // The expected deduction is added up from the dumped columns, so the total on the report must
    // agree with the rows the report reads. A zero total is passed as empty text and not as 0.00.
    const Money dumped =
        charged.money(QStringLiteral("MedRoomBoard")) + charged.money(QStringLiteral("MedDrug")) +
        charged.money(QStringLiteral("MedOthers")) + charged.money(QStringLiteral("MedOR"));
    EXPECT_EQ(reports[1].value(QStringLiteral("TotalDeduction")).toString(),
              dumped.isZero() ? QString() : db::text::grouped(dumped));
}

// Save and print each ask for their own sign-in. The first half refuses both and expects no trace
// of either; the second half accepts, and shows that a print also saves the claim.
TEST_F(ComputationWindowTest, save_and_print_go_on_by_their_own_sign_in)
{
    const QString id = newAdmission();
    app::Settings().isAllowUserVerification = true;
    // The flag from an earlier sign-in is set on purpose. If the window relied on it, the refused
    // save and print would go ahead.
    app::State().TransactionValidated = true; // an earlier sign-in elsewhere
    signInAccepts = false;
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        uitest::click(&w, QStringLiteral("cmdSave"));
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(signIns, QStringList({QStringLiteral("IP Computation - Save"),
                                    QStringLiteral("IP Computation - Print Part 3 and 4")}));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));

    // The noted captions are cleared so that the second comparison covers the second opening
    // alone.
    signIns.clear();
    signInAccepts = true;
    open(id, [&](frmMedComputationACR &w) {
        uitest::click(&w, QStringLiteral("cmdPrint34"));
        // The script's single exit question was used up by the first opening. None is expected
        // here because printing has saved the claim.
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // The order shows the path: the print's sign-in comes first, then the save it sets off asks
    // under its own caption, and the report opens after both.
    EXPECT_EQ(signIns, QStringList({QStringLiteral("IP Computation - Print Part 3 and 4"),
                                    QStringLiteral("IP Computation - Save")}));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].value(QStringLiteral("WhatReport")).toInt(), 2);
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("1"));
}

// An endorsed account must not be computed again. The refusal comes from the save itself, after
// the log row has been written, so the log shows an attempt for which no claim exists.
TEST_F(ComputationWindowTest, an_endorsed_account_is_refused_after_its_log_row)
{
    const QString id = newAdmission();
    // An invoice number together with isAdjust at 0 is what makes the account count as endorsed
    // here.
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET InvoiceNumber = 'INV-9', "
                                  "isAdjust = 0 WHERE IDNum = ?"),
                   {id});
    uitest::PromptScript script;
    script.expect(computation::kEndorsedMessage, ui::Answer::Ok).title(QStringLiteral("MESSAGE"));
    // The refused save leaves the window open and the claim unsaved, so cancelling still asks the
    // exit question.
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = open(id, [&](frmMedComputationACR &w) {
        uitest::click(&w, QStringLiteral("cmdSave"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
    EXPECT_EQ(
        first(QStringLiteral("SELECT Remarks AS v FROM Benevant.tbMedComputedLog WHERE IDNum = ?"),
              {id}),
        QStringLiteral("Computed!"));
}

// A second benefit this year that is later than this admission leaves the day procedure
// without a row: that counts as 0 days, so the banner shows.
TEST_F(ComputationWindowTest, previous_confinement_banner_without_an_earlier_benefit_counts_0_days)
{
    const QString id = newAdmission(0);
    const QDateTime admitted =
        conn()
            .query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                   {id})
            .dateTime(QStringLiteral("AdmDate"));
    const QString later = QStringLiteral("990010");
    // The other stay begins ten days after this admission, so the patient has a second benefit but
    // no earlier one.
    conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, "
                                  "DcrDate) VALUES (?, ?, ?, ?)"),
                   {later, hospNum(id), admitted.addDays(10), admitted.addDays(13)});
    for (const QString &benefit : {later, id})
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, "
                                      "MedDrug, MedOthers, MedOR) VALUES (?, 100, 0, 0, 0)"),
                       {benefit});
    // Checks the condition the test depends on: the procedure really returns no row. If it
    // returned one, the banner could show for an ordinary day count and the empty case would go
    // untested.
    ASSERT_TRUE(
        conn()
            .callQuery(QStringLiteral("Benevant..Medic_GetConfinedDaysDiffer"), {hospNum(id), id})
            .isEmpty());
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        EXPECT_TRUE(w.Picture1->isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Tests both sides of the limit. Each pass sets up an earlier stay exactly that many days before
// the present admission and gives both stays a benefit row.
TEST_F(ComputationWindowTest, previous_confinement_banner_at_90_days_not_at_91)
{
    for (const int days : {90, 91}) {
        SCOPED_TRACE(days);
        // Each pass takes a different admission, so the stay inserted for 90 days is not counted
        // when 91 is tried.
        const QString id = newAdmission(days == 90 ? 0 : 1);
        const QDateTime admitted =
            conn()
                .query(QStringLiteral("SELECT AdmDate FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                       {id})
                .dateTime(QStringLiteral("AdmDate"));
        const QString earlier = QStringLiteral("T%1").arg(days);
        // The distance runs from admission to admission. With 91 the earlier stay ends 88 days
        // before this one, so counting from the discharge would wrongly show the banner.
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, "
                                      "AdmDate, DcrDate) VALUES (?, ?, ?, ?)"),
                       {QStringLiteral("99000%1").arg(days), hospNum(id), admitted.addDays(-days),
                        admitted.addDays(-days + 3)});
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                "VALUES (?, 100, 0, 0, 0)"),
            {QStringLiteral("99000%1").arg(days)});
        Q_UNUSED(earlier);
        // The current admission has a benefit too, so the patient has two in the window.
        conn().execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbMedActual (IDNum, MedRoomBoard, MedDrug, MedOthers, MedOR) "
                "VALUES (?, 50, 0, 0, 0)"),
            {id});
        uitest::PromptScript script;
        script.expect(kExit, ui::Answer::Yes);
        open(id, [&](frmMedComputationACR &w) {
            EXPECT_EQ(w.Picture1->isVisible(), days == 90);
            if (days == 90) {
                // The details list must name the earlier admission in its first row, which shows
                // that the banner and the list speak of the same stay.
                uitest::click(&w, QStringLiteral("cmdDetails"));
                EXPECT_TRUE(w.fraBenefitsLeft->isVisible());
                EXPECT_EQ(w.grdBenefits->TextMatrix(1, 0), QStringLiteral("99000%1").arg(days));
            }
            uitest::click(&w, QStringLiteral("cmdCancel"));
        });
    }
}

// Covers two separate things on one screen: leaving the RVS picker without OK must not disturb the
// labels, and the amount from those labels is then shared among three surgeons in line order.
TEST_F(ComputationWindowTest,
       surgeons_share_the_pool_and_an_rvs_picker_closed_without_ok_changes_no_label)
{
    const QString id = newAdmission();
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        w.geDoctor->setRows(4);
        // The three tags mark the first, second and third surgeon. The first two fees are the same
        // amount written differently, and the third line is billed nothing.
        const char *tags[] = {"S", "S2", "S3"};
        const char *actual[] = {"9,000.00", "9000.00", ""};
        for (int r = 1; r <= 3; ++r) {
            w.geDoctor->setTextMatrix(r, 0, QStringLiteral("D%1").arg(r));
            w.geDoctor->setTextMatrix(r, 1, QStringLiteral("DR %1").arg(r));
            w.geDoctor->setTextMatrix(r, 2, QLatin1String(actual[r - 1]));
            w.geDoctor->setTextMatrix(r, 4, QLatin1String(tags[r - 1]));
        }
        // RUV 66.67 at the demo's PCF of 150.00 is 10,000.50.
        w.lblRVS->setText(QStringLiteral(" 99999"));
        w.lblRUV->setText(QStringLiteral(" 66.67"));
        uitest::onNextWindow<frmRVS>(
            [](frmRVS &p) { uitest::click(&p, QStringLiteral("cmdExit")); });
        uitest::click(&w, QStringLiteral("cmdRUV")); // closed without OK
        // The values 66.67 and 99999 were set by hand, so they would be gone if closing the picker
        // had written an empty or default choice back.
        EXPECT_EQ(w.lblRUV->text(), QStringLiteral(" 66.67"));
        EXPECT_EQ(w.lblRVS->text(), QStringLiteral(" 99999"));
        w.geDoctor->setRow(1);
        QAction *surgeon = w.findChild<QAction *>(QStringLiteral("mnuPhysician"));
        ASSERT_NE(surgeon, nullptr);
        w.geDoctor->setTextMatrix(1, 4, QStringLiteral("S"));
        // The menu action works on the current row, so row 3 has to be made current before the
        // third surgeon's entry is triggered.
        w.geDoctor->setRow(3);
        w.findChild<QAction *>(QStringLiteral("mnuSurgeon3"))->trigger();
        // Fees below the amount are copied as shown and paid whole, overdrawing the pool; the
        // third, billed nothing, gets nothing of it rather than a share below zero.
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QStringLiteral("9,000.00"));
        EXPECT_EQ(w.geDoctor->TextMatrix(2, 3), QStringLiteral("9000.00"));
        // After two fees of 9,000.00 the pool of 10,000.50 stands at -7,999.50. The third share is
        // held at zero and does not take that negative rest.
        EXPECT_EQ(w.geDoctor->TextMatrix(3, 3), QStringLiteral("0.00"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Each package list has parallel lists for the ID and the Z benefit flag, so a pick must be looked
// up by its place in the list it came from.
TEST_F(ComputationWindowTest, a_pick_in_the_second_package_list_takes_its_own_z_benefit_flag)
{
    const QString id = newAdmission();
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        const int second = w.cmbPackage[1]->findText(QStringLiteral("Cerebral Infarction"));
        ASSERT_GE(second, 0);
        // The same name must stand at different places in the two lists. At equal places, a lookup
        // in the wrong list would give the right answer by chance and the test would pass.
        ASSERT_NE(w.cmbPackage[0]->findText(QStringLiteral("Cerebral Infarction")), second);
        // The signal is emitted by hand because finding the entry's place does not select it or
        // tell the window anything.
        Q_EMIT w.cmbPackage[1]->activated(second);
        EXPECT_EQ(w.cmbPackageID[1]->currentText(), QStringLiteral("16"));
        EXPECT_EQ(w.cmbzbenefit->currentText(), QStringLiteral("1"));
        // A pick in the first list then sets the shared flag back to 0, so the flag follows the
        // latest pick and not a particular list.
        const int first = w.cmbPackage[0]->findText(QStringLiteral("Urinary Tract Infection"));
        Q_EMIT w.cmbPackage[0]->activated(first);
        EXPECT_EQ(w.cmbzbenefit->currentText(), QStringLiteral("0"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

TEST_F(ComputationWindowTest, fits_the_clerks_screen_with_one_alt_letter_per_control)
{
    const QString id = newAdmission();
    // Both settings are switched on so that any controls they bring count towards the size and the
    // letters as well.
    app::Settings().isAllowSlashing = true;
    app::Settings().isAllowDistributeSlashing = true;
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        // The minimum size hint is the smallest the layout can be made, so a larger one could not
        // be shrunk to fit the screen.
        const QSize hint = w.minimumSizeHint();
        EXPECT_LE(hint.width(), 1366);
        EXPECT_LE(hint.height(), 738);
        QMap<QChar, QString> letters;
        // Returns the letter after the ampersand in lower case: "&Save" gives s. Text without an
        // ampersand, or with one at its very end, gives a null character, which the caller skips.
        auto mnemonic = [](const QString &text) {
            const qsizetype i = text.indexOf(QLatin1Char('&'));
            return i >= 0 && i + 1 < text.size() ? text[i + 1].toLower() : QChar();
        };
        // Controls hidden in this window are skipped, so two that do not show may share a letter.
        // For a clash the message names both controls, the earlier one from the map.
        auto note = [&](QWidget *c, const QString &text) {
            const QChar m = mnemonic(text);
            if (m.isNull() || !c->isVisibleTo(&w))
                return;
            EXPECT_FALSE(letters.contains(m))
                << qPrintable(c->objectName()) << " and " << qPrintable(letters.value(m))
                << " share Alt+" << m.toLatin1();
            letters.insert(m, c->objectName());
        };
        for (QAbstractButton *b : w.findChildren<QAbstractButton *>())
            note(b, b->text());
        // Group boxes go into the same map as the buttons, because a title's letter and a button's
        // letter compete for the same Alt key.
        for (QGroupBox *g : w.findChildren<QGroupBox *>())
            note(g, g->title());
        // Guards against a pass with an empty map: had no control been read at all, no clash could
        // have been found either.
        EXPECT_TRUE(letters.contains(QLatin1Char('s')));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// The same window serves emergency visits. Only the number passed in tells them apart, here one
// found in the out-patient table, and the caption must follow from it.
TEST_F(ComputationWindowTest, an_er_visit_is_computed_under_its_own_caption)
{
    const QString visit =
        first(QStringLiteral("SELECT MIN(IDNum) AS v FROM Patient_Data.tbOutPatient"));
    ASSERT_FALSE(visit.isEmpty());
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(visit, [&](frmMedComputationACR &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Automatic Computation (ER-Patient)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(3)")).trimmed(), visit);
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

TEST_F(ComputationWindowTest, a_bill_closed_before_today_asks_for_late_submission)
{
    const QString id = newAdmission();
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbPatient SET BillingDate = ? WHERE IDNum = ?"),
        {QDateTime(QDate(2026, 11, 2), QTime(8, 0)), id});
    uitest::PromptScript script;
    script
        .expect(
            QStringLiteral(
                "Patient's bill was closed last 11/02/2026. Please make sure that LATE SUBMISSION "
                "option is checked."),
            ui::Answer::Ok)
        .icon(ui::Icon::Warning);
    script.expect(kExit, ui::Answer::Yes);
    // One exit question for each of the two openings, queued together because both windows close
    // without a save.
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        // The window ticks the box itself while the message asks the clerk to make sure of it, so
        // the message alone is not enough to pass.
        EXPECT_TRUE(w.chkLate->isChecked());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    // An open bill asks nothing and leaves the box unticked.
    openBill(id);
    open(id, [&](frmMedComputationACR &w) {
        EXPECT_FALSE(w.chkLate->isChecked());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Compares the charge column with the discounted amounts, worked out here from the same loaded
// charges the window used.
TEST_F(ComputationWindowTest, a_senior_sees_the_charges_net_of_the_discount)
{
    const QString id = newAdmission();
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbMaster SET BirthDate = ? WHERE HospNum = ?"),
        {QDateTime(QDate(1950, 1, 1), QTime(0, 0)), hospNum(id)});
    app::Settings().isAlloSeniorDiscountVlda = true;
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        // Confirms that the window sees the patient as a senior before any figure is compared; a
        // birth date in 1950 puts the age well past 60.
        ASSERT_GE(uitest::text(&w, QStringLiteral("lblPatInfo(5)")).trimmed().toInt(), 60);
        const clsActualCharges &a = app::State().claims->ActualCharges;
        Money sum;
        for (int r = 1; r <= 4; ++r) {
            // The discount is taken category by category and the total is the sum of those nets.
            // Array places 0 to 3 match grid rows 1 to 4.
            const Money net = computation::seniorNet(a.Amounts[size_t(r - 1)]);
            EXPECT_EQ(cell(w, r, 1), db::text::plain(net));
            sum += net;
        }
        EXPECT_EQ(cell(w, 5, 1), sum.toPlainText());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

TEST_F(ComputationWindowTest, an_rvs_pick_gives_the_labels_and_the_fees_their_amount)
{
    const QString id = newAdmission();
    uitest::PromptScript script;
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        // The line is tagged A and has no fee yet, so the amount found in column 3 afterwards must
        // come from the pick.
        w.geDoctor->setTextMatrix(1, 0, QStringLiteral("D1"));
        w.geDoctor->setTextMatrix(1, 1, QStringLiteral("DR ONE"));
        w.geDoctor->setTextMatrix(1, 4, QStringLiteral("A"));
        uitest::onNextWindow<frmRVS>([](frmRVS &p) {
            // The procedure sits below other nodes of the tree, so the search goes through all
            // levels. Exactly one match is required before the first is used.
            auto *tree = uitest::find<QTreeWidget>(&p, QStringLiteral("tvRVS"));
            const auto found = tree->findItems(QStringLiteral("APPENDECTOMY"),
                                               Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            tree->setCurrentItem(found[0]);
            // Setting the current item does not count as a click, so the signal is sent as well;
            // the code and unit labels are checked before OK is pressed.
            Q_EMIT tree->itemClicked(found[0], 0);
            EXPECT_EQ(uitest::text(&p, QStringLiteral("lblRVSCode")), QStringLiteral("44950"));
            EXPECT_EQ(uitest::text(&p, QStringLiteral("lblRUV")), QStringLiteral("90"));
            uitest::click(&p, QStringLiteral("cmdOK"));
        });
        uitest::click(&w, QStringLiteral("cmdRUV"));
        EXPECT_EQ(w.lblRVS->text(), QStringLiteral(" 44950"));
        EXPECT_EQ(w.lblRUV->text(), QStringLiteral(" 90"));
        // 90 units at the PCF of 150.00: 13,500.00, of which an anesthesiologist gets 0.3.
        EXPECT_EQ(w.geDoctor->TextMatrix(1, 3), QStringLiteral("4050.00"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

// Tests the yearly limit at 44 and 45 days. At 44 the window opens as usual; at 45 it warns, and a
// No closes it without asking again.
TEST_F(ComputationWindowTest,
       forty_five_days_in_the_year_warn_and_no_closes_without_the_exit_question)
{
    const QString warning =
        QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for "
                       "Valdunia.\r\nDo you wish to continue?");
    for (const int days : {44, 45}) {
        SCOPED_TRACE(days);
        const QString id = newAdmission(days == 44 ? 0 : 1);
        const int year = QDate::currentDate().year();
        conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, "
                                      "AdmDate, DcrDate) VALUES (?, ?, ?, ?)"),
                       {QStringLiteral("98000%1").arg(days), hospNum(id),
                        QDateTime(QDate(year, 1, 5), QTime(8, 0)),
                        QDateTime(QDate(year, 1, 5).addDays(days), QTime(8, 0))});
        uitest::PromptScript script;
        // Each pass scripts the one prompt it should meet, so a warning at 44 days or an exit
        // question at 45 would have no answer waiting.
        if (days == 45)
            script.expect(warning, ui::Answer::No).title(QStringLiteral("Warning"));
        else
            script.expect(kExit, ui::Answer::Yes);
        // Starts as true and is cleared only if the window is still showing, in which case the
        // test closes it itself.
        bool closedByWarning = true;
        const app::WindowResult r = open(id, [&](frmMedComputationACR &w) {
            // Pending events are run first, so that a close already requested by the warning takes
            // effect before visibility is tested.
            uitest::processEvents();
            if (w.isVisible()) {
                closedByWarning = false;
                uitest::click(&w, QStringLiteral("cmdCancel"));
            }
        });
        EXPECT_EQ(closedByWarning, days == 45);
        EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    }
}

// A credit memo takes the insurer's part off the claim and stores it separately. The shares are
// summed before the box is ticked, since the grid no longer shows them afterwards.
TEST_F(ComputationWindowTest,
       a_credit_memo_moves_the_insurers_share_out_and_reloads_with_its_number)
{
    const QString id = newAdmission();
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("Are you sure to issue CREDIT MEMO for this patient?"),
                ui::Answer::Yes)
        .title(QStringLiteral("MESSAGE"));
    Money claimed;
    open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Acute"), QStringLiteral("1"));
        for (int r = 1; r <= 4; ++r)
            claimed += amount(cell(w, r, 2));
        ASSERT_FALSE(claimed.isZero());
        uitest::click(&w, QStringLiteral("chkCM"));
        // With the shares at zero the patient's column must equal the full charge in each row, so
        // nothing is lost between the columns.
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(cell(w, r, 2), QStringLiteral("0.00"));
            EXPECT_EQ(cell(w, r, 3), cell(w, r, 1));
        }
        uitest::type(&w, QStringLiteral("txtCM"), QStringLiteral("CM-0042"));
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    const db::ResultSet cm =
        conn().query(QStringLiteral("SELECT RoomBoard, Drugs, Others, ORAmt, CMNumber FROM "
                                    "Benevant.tbMedCM WHERE IDNum = ?"),
                     {id});
    ASSERT_EQ(cm.rowCount(), 1);
    EXPECT_EQ(cm.text(QStringLiteral("CMNumber")), QStringLiteral("CM-0042"));
    // The memo's four columns together must hold exactly what the claim showed before the move.
    EXPECT_EQ(cm.money(QStringLiteral("RoomBoard")) + cm.money(QStringLiteral("Drugs")) +
                  cm.money(QStringLiteral("Others")) + cm.money(QStringLiteral("ORAmt")),
              claimed);
    // Only the exit question is added for the reopening. The box is ticked again from the stored
    // memo, and that must not bring back the question about issuing one.
    script.expect(kExit, ui::Answer::Yes);
    open(id, [&](frmMedComputationACR &w) {
        EXPECT_TRUE(w.chkCM->isChecked());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtCM")), QStringLiteral("CM-0042"));
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
}

TEST_F(ComputationWindowTest, a_second_case_rate_adds_its_percentage_shares_and_is_saved)
{
    const QString id = newAdmission();
    open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Acute"), QStringLiteral("1"));
        // No row is clicked and no count typed, unlike in the shared helper: OK then takes the top
        // match with a count of 1.
        uitest::onNextWindow<frmLookUp>([](frmLookUp &p) {
            uitest::type(&p, QStringLiteral("txtSearch"), QStringLiteral("Cerebral"));
            uitest::click(&p, QStringLiteral("cmdOptions(1)"));
        });
        uitest::click(&w, QStringLiteral("cmdLookPackage(1)"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblCaseRates(1)")),
                  QStringLiteral("Cerebral Infarction"));
        EXPECT_EQ(w.secondMultiplier(), 1);
        // 70 % and 30 % of 28,000.00 beside the first case rate's 4,200.00 and 1,800.00.
        EXPECT_EQ(w.txtTotalPackageAmount[1]->currentText(), QStringLiteral("19600"));
        // Both case rates are added up: 4,200.00 and 19,600.00 make 23,800.00 for the hospital,
        // and 1,800.00 and 8,400.00 make 10,200.00 for the fees.
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPackageAmount")),
                  QStringLiteral("23,800.00"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPF")), QStringLiteral("10,200.00"));
        // With a second case rate in place the first can no longer be changed from its own picker.
        EXPECT_FALSE(w.cmdLookPackage[0]->isEnabled());
        uitest::click(&w, QStringLiteral("cmdSave"));
    });
    const db::ResultSet row = conn().query(
        QStringLiteral(
            "SELECT SecondICDRVS, PackageIDSecondary, SecondMultiplier, SecondICDRVSAmount FROM "
            "Benevant.tbMedActual WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(row.isEmpty());
    EXPECT_EQ(row.text(QStringLiteral("SecondICDRVS")), QStringLiteral("I63.9"));
    EXPECT_EQ(row.integer(QStringLiteral("PackageIDSecondary")), 16);
    EXPECT_EQ(row.integer(QStringLiteral("SecondMultiplier")), 1);
    EXPECT_EQ(row.money(QStringLiteral("SecondICDRVSAmount")), amount(QStringLiteral("19600")));
}

// Distribute stores the computation before the distribution reads it and keeps the window
// open; the stored claim then closes without the exit question.
TEST_F(ComputationWindowTest, distribute_saves_first_and_the_saved_window_closes_unasked)
{
    const QString id = newAdmission();
    app::Settings().isAllowDistributeSlashing = true;
    const app::WindowResult shown = open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Urinary"), QStringLiteral("1"));
        QString distributed;
        // Starts at -1 so that a distribution window that did not open is told apart from one that
        // found no stored claim, which would give 0.
        int storedFirst = -1;
        // The count is read at the moment the distribution window appears. Reading it after the
        // click would not show whether the save came before or after the opening.
        uitest::onNextWindow<frmVLDAAmountNew>([&](frmVLDAAmountNew &d) {
            distributed = d.IDNum;
            storedFirst = conn()
                              .query(QStringLiteral("SELECT COUNT(*) AS n FROM "
                                                    "Benevant.tbMedActual WHERE IDNum = ?"),
                                     {id})
                              .integer(QStringLiteral("n"));
            d.close();
        });
        w.cmdDistribute->setEnabled(true);
        uitest::click(&w, QStringLiteral("cmdDistribute"));
        EXPECT_EQ(distributed, id);
        EXPECT_EQ(storedFirst, 1);
        EXPECT_TRUE(w.isVisible());
        // No exit question is scripted: one shown here fails the test.
        uitest::click(&w, QStringLiteral("cmdCancel"));
        EXPECT_FALSE(w.isVisible());
    });
    // The flag was set by the save behind Distribute and must survive the closing by Cancel, so
    // the caller learns that the claim was stored.
    EXPECT_TRUE(shown.flag(QStringLiteral("SavedEntry")));
}

// Two drug lines at the columns' largest amount bill more than an amount column holds: the
// opening, which sums the bill into the charge work table, names the sum before it writes,
// on both databases, and the window stays closed with nothing stored.
TEST_F(ComputationWindowTest, a_bill_sum_past_the_amount_range_is_named_and_not_written)
{
    const QString id = newAdmission();
    // Twice 999,999,999,999.99 is 1,999,999,999,999.98; with the fixture's 2,500.50 that makes the
    // 2,000,000,002,500.48 in the message. Each line alone still fits its column.
    for (const char *item : {"X2", "X3"})
        conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, "
                                      "RevenueID, ItemID, Quantity, Amount, Discount) VALUES "
                                      "(?, ?, 'PH', ?, 1, 999999999999.99, 0)"),
                       {id, QDateTime(QDate(2014, 3, 1), QTime(10, 0)), QString::fromLatin1(item)});
    // Collects the admission's full rows from the work table, the claim table and the log.
    // Comparing contents finds a changed row as well as an added one, which a count would miss.
    const auto stored = [&] {
        QStringList rows;
        for (const char *table : {"tbMedTempActual", "tbMedActual", "tbMedComputedLog"})
            rows << testdb::storedRows(conn(),
                                       QStringLiteral("SELECT * FROM Benevant.%1 WHERE IDNum = ?")
                                           .arg(QString::fromLatin1(table)),
                                       {id});
        return rows;
    };
    const QStringList before = stored();
    uitest::PromptScript script;
    // The fixture's drugs (2,500.50) and the two lines.
    script
        .expect(QStringLiteral("The sum of the bill's Drugs charges comes to "
                               "2,000,000,002,500.48, which is too large: an amount can be at "
                               "most 999,999,999,999.99"),
                ui::Answer::Ok)
        .containing();
    // Stays false if the action is not run at all, so it covers both a window that was not shown
    // and one that reports a failed opening.
    bool shown = false;
    const app::WindowResult r =
        open(id, [&](frmMedComputationACR &w) { shown = w.isVisible() && !w.openFailed(); });
    // Nothing left in the script means the message really appeared; without this check a silent
    // refusal would look the same.
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(stored(), before);
}

// Drugs and laboratory each within an amount column's range but their total past it: the
// save names the total and stores nothing.
TEST_F(ComputationWindowTest, a_total_past_the_amount_range_is_named_and_not_saved)
{
    const QString id = newAdmission();
    // Each category gets 600,000,000,000.00, which fits a column, but the two together pass the
    // largest amount of 999,999,999,999.99. This bill can therefore be opened, and it is the save
    // that must refuse.
    for (const char *revenue : {"PH", "LB"})
        conn().execute(
            QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, "
                           "RevenueID, ItemID, Quantity, Amount, Discount) VALUES "
                           "(?, ?, ?, 'X9', 1, 600000000000.00, 0)"),
            {id, QDateTime(QDate(2014, 3, 1), QTime(10, 0)), QString::fromLatin1(revenue)});
    uitest::PromptScript script;
    // The patient's total is the first of the grid's totals past the range.
    script.expect(QStringLiteral("The total Patient comes to 1,200,000,000,"), ui::Answer::Ok)
        .containing();
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Urinary"), QStringLiteral("2"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // The refusal leaves the window open and nothing saved, so the cancel that follows asks
        // the exit question.
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
}

// A credit line larger than the drugs billed makes the drugs' charges negative: no insurer
// share is below zero, so the save names the category and stores nothing.
TEST_F(ComputationWindowTest, a_negative_category_is_named_and_its_share_is_not_saved)
{
    const QString id = newAdmission();
    // The fixture bills 2,500.50 in drugs, so a credit of 7,500.50 brings the category to
    // -5,000.00.
    conn().execute(QStringLiteral("INSERT INTO Billing.tbBillDailyBill (IDNum, TransDate, "
                                  "RevenueID, ItemID, Quantity, Amount, Discount) VALUES "
                                  "(?, ?, 'PH', 'X2', 1, -7500.50, 0)"),
                   {id, QDateTime(QDate(2014, 3, 1), QTime(10, 0))});
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("No insurer share can be less than zero. The charges of this "
                               "category are negative:\nDrugs: charges -5,000.00"),
                ui::Answer::Ok)
        .containing();
    script.expect(kExit, ui::Answer::Yes);
    const app::WindowResult r = open(id, [&](frmMedComputationACR &w) {
        pickWithCount(w, 0, QStringLiteral("Urinary"), QStringLiteral("2"));
        // Row 2 is the drugs category. The test stops here if the credit did not arrive as
        // expected, because the checks below all rest on that figure.
        ASSERT_EQ(amount(cell(w, 2, 1)), amount(QStringLiteral("-5000")));
        // The window names the category as soon as the shares show.
        const auto *notice = w.findChild<QLabel *>(QStringLiteral("lblNegativeShares"));
        ASSERT_TRUE(notice);
        // The notice must already show before Save is clicked, so the clerk is told of the
        // negative category without having to try a save first.
        EXPECT_TRUE(notice->isVisibleTo(&w));
        EXPECT_TRUE(notice->text().contains(QStringLiteral("Drugs: charges -5,000.00")))
            << notice->text().toStdString();
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdCancel"));
    });
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(r.flag(QStringLiteral("SavedEntry")));
    EXPECT_EQ(
        first(QStringLiteral("SELECT COUNT(*) AS v FROM Benevant.tbMedActual WHERE IDNum = ?"),
              {id}),
        QStringLiteral("0"));
}
