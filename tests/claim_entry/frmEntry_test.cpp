// The standard-generation entry window: its opening, its field codes, the filed mark, Save
// and the print of claim form 2, driven offscreen and checked against the stored rows.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowStandIn.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmMedType.h"
#include "components/claims/clsBenevant.h"

#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"
#include "components/membercheck/clsMemberCheck.h"
#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using StandardEntryTest = EntryWindowTest;

// Runs a query for one claim and returns its column n. The name is fixed here, so each statement
// passed in must call its result n; it serves for COUNT(*) and equally for reading one stored
// flag.
int count(db::Connection &c, const QString &sql, const QString &id)
{
    return c.query(sql, {id}).integer(QStringLiteral("n"));
}

TEST_F(StandardEntryTest, the_main_window_opens_it_on_the_claim_in_work)
{
    const QString id = inPatient();
    uitest::PromptScript script;
    QString opened, shownId;
    // Runs while the window is open. Name and number are copied out, because the window is gone
    // once the dispatcher returns; closing it here is also what lets the call return.
    uitest::onNextWindow([&](QWidget *w) {
        opened = w->objectName();
        shownId = uitest::text(w, QStringLiteral("txtPatInfo(0)"));
        w->close();
    });
    // The close inside the hook asks its question, so the answer has to be in the script before
    // the window opens.
    script.expect(QStringLiteral("Are you sure to close this form?"), ui::Answer::Yes)
        .title(QStringLiteral("Benevant"))
        .icon(ui::Icon::Question)
        .buttons(ui::Buttons::YesNo);
    // As the main window's data-entry command does: the claim in work, then the window.
    app::State().CurrentIDNum = id;
    app::WindowRequest r;
    r.window = QStringLiteral("frmEntry");
    r.set(QStringLiteral("IDNum"), id);
    ASSERT_TRUE(app::WindowDispatch::open(r).opened);
    EXPECT_EQ(opened, QStringLiteral("frmEntry"));
    EXPECT_EQ(shownId, id);
    // No pending entry means that the expected question really came up.
    EXPECT_EQ(script.pending(), 0);
}

// The two modes swap commands: with tracking off the window offers "&Print Form 2", with tracking
// on the check command and the tracking number stand in its place. The tracking box opens ticked
// both ways, but can be changed only when the mode is off.
TEST_F(StandardEntryTest, opening_shows_the_standard_commands_and_the_tracking_number_mode)
{
    app::State().CurrentIDNum = inPatient();
    for (const bool tracking : {false, true}) {
        SCOPED_TRACE(tracking);
        app::Settings().ActivatePhase1_2 = tracking;
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Benevant Data Entry"));
        EXPECT_EQ(w.stMed->count(), 4);
        EXPECT_EQ(w.stMed->currentIndex(), 0);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdPrintClaim")),
                  QStringLiteral("&Print Form 2"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("cmdCharges")), QStringLiteral("Print &Charges"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("chkrefile")), QStringLiteral("Tag Refiled"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("chkFiled")), QStringLiteral("Already Filed"));
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("cmdPrintClaim")), !tracking);
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("cmdChkMDR")), tracking);
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("lblTrackingNumber")), tracking);
        EXPECT_TRUE(w.chkprintTrackingNumberForm2->isChecked());
        EXPECT_EQ(w.chkprintTrackingNumberForm2->isEnabled(), !tracking);
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraPrint")));
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraWait")));
        // The case-rate window's own controls are not part of this one.
        for (const char *name : {"geDx2", "txtICDFirst", "cmbPackage(1)", "optDisposition(0)"})
            EXPECT_EQ(w.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
        EXPECT_EQ(w.diagnosis.geDx->Cols(), 3);
        // A heading row and 29 diagnosis lines.
        EXPECT_EQ(w.diagnosis.geDx->Rows(), 30);
        script.expect(QStringLiteral("Are you sure to close this form?"), ui::Answer::No);
        // With No the window refuses to close, which close() reports as false.
        EXPECT_FALSE(w.close()) << "nothing saved yet: the clerk is asked, and No keeps it";
    }
}

// Works in both directions: the stored code must choose the right option, and the options must
// give the expected code back. An unknown value therefore need not come back as it was stored.
TEST_F(StandardEntryTest, stored_codes_choose_their_options_and_unknown_ones_choose_none)
{
    const QString id = inPatient();
    storeClaim(id);
    struct Case
    {
        // The codes as they are written to the claim before the window opens.
        const char *sex, *relationship, *condition, *caseType;
        bool female;
        int relationshipOption, conditionOption, caseOption; // -1: none chosen
        // The codes read back from the options. Sex other than "F" comes back as "M" and a
        // condition other than "D" as "E", small letters included; an unknown relationship or case
        // comes back empty.
        const char *sexCode, *relationshipCode, *conditionCode, *caseCode;
    } const cases[] = {
        {"F", "", "D", "O", true, 0, 0, 0, "F", "", "D", "O"},
        {"", "S", "", "I", false, 1, 1, 1, "M", "S", "E", "I"},
        {"M", "P", "E", "D", false, 3, 1, 3, "M", "P", "E", "D"},
        // Caption letters and codes not in the table choose nothing; stored again, the
        // relationship reads as Self and the case as none.
        {"f", "X", "d", "A", false, -1, 1, -1, "M", "", "E", ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.relationship);
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET Sex = ?, Relationship = ?, "
                                      "PatientCondition = ?, CaseType = ? WHERE IDNum = ?"),
                       {QString::fromLatin1(k.sex), QString::fromLatin1(k.relationship),
                        QString::fromLatin1(k.condition), QString::fromLatin1(k.caseType), id});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        // The window is not shown here: the fields are checked as the constructor leaves them.
        // Without a stored claim they would come from the patient's records and the codes written
        // above would prove nothing.
        ASSERT_TRUE(w.StoredClaimFound);
        EXPECT_EQ(w.patientFrame.optPatFemale->isChecked(), k.female);
        // Each option is compared, so the case with -1 also shows that no option at all is chosen.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.patientFrame.optRel[size_t(i)]->isChecked(), i == k.relationshipOption)
                << i;
        EXPECT_TRUE(w.patientFrame.optCondition[size_t(k.conditionOption)]->isChecked());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.patientFrame.optCase[size_t(i)]->isChecked(), i == k.caseOption) << i;
        EXPECT_EQ(w.patientFrame.GetSex(), QLatin1String(k.sexCode));
        EXPECT_EQ(w.patientFrame.GetRelationship(), QLatin1String(k.relationshipCode));
        EXPECT_EQ(w.patientFrame.GetCondition(), QLatin1String(k.conditionCode));
        EXPECT_EQ(w.patientFrame.GetCase(), QLatin1String(k.caseCode));
    }
}

// The computation's flag and the option run opposite ways: "N" chooses PTB Yes, while "Y" and an
// empty flag both choose PTB No.
TEST_F(StandardEntryTest, a_claim_from_the_records_opens_ptb_yes_for_the_computations_n)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    for (const char *isPtb : {"N", "Y", ""}) {
        SCOPED_TRACE(isPtb);
        // Leaves the admission computed but without a claim, which the check on StoredClaimFound
        // below relies on.
        entryrows::computedWithoutClaim(conn(), id, isPtb);
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        ASSERT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.patientFrame.optPTBYes->isChecked(),
                  QLatin1String(isPtb) == QLatin1String("N"));
        EXPECT_EQ(w.patientFrame.optPTBNo->isChecked(), QLatin1String(isPtb) != QLatin1String("N"));
        // The case type does not depend on the flag: the third option is chosen in each round.
        EXPECT_TRUE(w.patientFrame.optCase[2]->isChecked());
    }
}

// Keeps apart what the box shows, what the claim stores, and what the clerk does. The stored flag
// is read again after each step, so a write at the wrong moment shows at once.
TEST_F(StandardEntryTest, only_the_clerks_click_stores_the_filed_mark)
{
    const QString id = inPatient();
    storeClaim(id);
    // The header's filed flag says filed, its transmittal tag says not: the box shows the tag
    // and opening leaves the flag as stored.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 1, TagTransmittal = 0, "
                       "TagRefiled = 1 WHERE IDNum = ?"),
        {id});
    const QString filed =
        QStringLiteral("SELECT isFiled AS n FROM Benevant.tbMedPatient WHERE IDNum = ?");
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        // The flag is 1 and the transmittal tag 0; an unticked box proves that the tag is what it
        // shows.
        EXPECT_FALSE(w.patientFrame.chkFiled->isChecked());
        EXPECT_TRUE(w.charges.chkRefiled->isChecked());
        EXPECT_EQ(count(conn(), filed, id), 1);
        // The first click ticks the box and stores 1, which was there already. The second click
        // unticks it, and the change to 0 shows that the click itself writes, long before any
        // Save.
        uitest::click(&w, QStringLiteral("chkFiled"));
        EXPECT_EQ(count(conn(), filed, id), 1);
        uitest::click(&w, QStringLiteral("chkFiled"));
        EXPECT_EQ(count(conn(), filed, id), 0);
        // Closing without saving keeps the stored mark.
        script.expect(QStringLiteral("Are you sure to close this form?"), ui::Answer::Yes);
        EXPECT_TRUE(w.close());
    }
    // The window was closed with Yes and without a Save; the 0 from the second click is still
    // there, so the mark does not wait for the claim to be stored.
    EXPECT_EQ(count(conn(), filed, id), 0);

    // An admission without a saved claim has no mark to keep: the clerk is told.
    const QString fresh = dischargedInPatient();
    // Takes away a claim that may exist for this admission, so that the click finds no row to
    // mark.
    entryrows::forget(conn(), fresh);
    app::State().CurrentIDNum = fresh;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    EXPECT_FALSE(w.patientFrame.chkFiled->isChecked());
    // The script compares with a part of the message here, not with its whole text.
    script.expect(QStringLiteral("has no saved claim yet"), ui::Answer::Ok).containing();
    uitest::click(&w, QStringLiteral("chkFiled"));
    EXPECT_EQ(script.pending(), 0);
}

// The standard window has no controls for the case-rate codes, so a Save could easily wipe them.
// The test saves another package and many diagnoses, then checks the stored rows and a newly
// opened window.
TEST_F(StandardEntryTest, save_stores_the_claim_and_its_package_and_keeps_the_case_rate_codes)
{
    const QString id = inPatient();
    storeClaim(id);
    // Makes all packages active, so that the stored one and the one chosen later can both be
    // offered.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPackage SET Status = 1"));
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET PackageID = 2 WHERE IDNum = ?"),
                   {id});
    // 29 diagnosis lines, more than the claim object shows on claim form 2.
    entryrows::forget(conn(), id, {"tbMedDiagnosis"});
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        ASSERT_TRUE(w.StoredClaimFound);
        // The stored package is selected over the first case rate's.
        EXPECT_EQ(w.special.cmbPackageID[0]->currentText(), QStringLiteral("2"));
        // Fills the grid to its last line, row 29; row 0 is the heading.
        for (int r = 1; r <= 29; ++r)
            w.diagnosis.geDx->setTextMatrix(r, 1, QStringLiteral("DIAGNOSIS %1").arg(r));
        // Chosen by its name; the package number stored for it is 3.
        uitest::choose(&w, QStringLiteral("cmbPackage"), QStringLiteral("Caesarean Section"));
        w.diagnosis.txtIllnessCode->setText(QStringLiteral("  ILL-9 "));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        // An accepted result means the save went through and closed the dialog. Had it been
        // refused, the queries below would read the old rows.
        ASSERT_EQ(w.result(), QDialog::Accepted);
        EXPECT_TRUE(w.EntrySaved);
    }
    const db::ResultSet a = conn().query(
        QStringLiteral("SELECT PackageID, FirstICDRVS, SecondICDRVS FROM Benevant.tbMedActual "
                       "WHERE IDNum = ?"),
        {id});
    EXPECT_EQ(a.integer(QStringLiteral("PackageID")), 3);
    // A91 and J18.9 were stored before and were not shown in this window; they must come through
    // the Save unchanged although the package beside them changed from 2 to 3.
    EXPECT_EQ(a.text(QStringLiteral("FirstICDRVS")), QStringLiteral("A91"));
    EXPECT_EQ(a.text(QStringLiteral("SecondICDRVS")), QStringLiteral("J18.9"));
    const db::ResultSet p = conn().query(
        QStringLiteral(
            "SELECT IllnessCode, FirstICDRVS FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {id});
    // The blanks around "  ILL-9 " are dropped on the way to the table.
    EXPECT_EQ(p.text(QStringLiteral("IllnessCode")), QStringLiteral("ILL-9"));
    EXPECT_EQ(p.text(QStringLiteral("FirstICDRVS")), QStringLiteral("A91"));
    // The common beginning of the texts picks out the lines written here; 29 of them says that
    // none was cut off.
    EXPECT_EQ(
        count(conn(),
              QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDiagnosis WHERE IDNum = ? "
                             "AND Diagnosis LIKE 'DIAGNOSIS %'"),
              id),
        29);
    uitest::PromptScript script;
    frmEntry again;
    EXPECT_EQ(again.special.cmbPackageID[0]->currentText(), QStringLiteral("3"));
    EXPECT_EQ(again.diagnosis.txtIllnessCode->text(), QStringLiteral("ILL-9"));
    // Samples over the whole length: the first line, some from the middle and the last one the
    // grid can show. The text carries its row number, so a shifted line would be noticed too.
    for (int r : {1, 6, 20, 21, 29})
        EXPECT_EQ(again.diagnosis.geDx->TextMatrix(r, 1), QStringLiteral("DIAGNOSIS %1").arg(r))
            << r;
}

// Goes through the print frame twice in one window, first cancelled and then printed. The
// cancelled round must leave no request behind; the printed one must store the claim, add one log
// line and hand the request to the printer.
TEST_F(StandardEntryTest, print_form_2_stores_logs_and_prints_from_its_frame_and_stays_open)
{
    const QString id = inPatient();
    storeClaim(id);
    const QString logged =
        QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPrintLog WHERE IDNum = ?");
    // The claim may have been logged before, so the check is on one line more and not on a fixed
    // number.
    const int before = count(conn(), logged, id);
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    std::optional<app::WindowRequest> &printed = printer.seen;
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("fraPrint")));
    // The frame's Print and Cancel stand for the commands that opened it.
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdPrintClaim")));
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdCharges")));
    // This is the frame's Cancel: the frame goes, the commands come back, and nothing is printed.
    uitest::click(&w, QStringLiteral("Command3"));
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraPrint")));
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("cmdPrintClaim")));
    EXPECT_FALSE(printed);

    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    // Changed after the frame is open and not saved by hand. Finding the name in the table
    // afterwards shows that Print stores the claim as it stands.
    w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("PRINTED"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_TRUE(printed);
    // The defaults: printed paper, sheet #1, no maternity package (the printer's form 3).
    EXPECT_EQ(printed->property(QStringLiteral("PaperOption")).toInt(), 1);
    EXPECT_EQ(printed->property(QStringLiteral("VariantOption")).toInt(), 0);
    EXPECT_FALSE(printed->property(QStringLiteral("Maternity")).toBool());
    EXPECT_TRUE(printed->property(QStringLiteral("HideDoctor")).toBool());
    // The number goes to the printer without blanks.
    EXPECT_EQ(printed->property(QStringLiteral("IDNum")).toString(), id.trimmed());
    EXPECT_EQ(count(conn(), logged, id), before + 1);
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("LastName")),
        QStringLiteral("PRINTED"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraPrint")));
    // Storing for the print counts as a save, which is why the close that follows asks nothing.
    EXPECT_TRUE(w.EntrySaved);
    EXPECT_TRUE(w.close()) << "after a print the window closes without the question";
    // The script has noted no message from the opening to the close; a question would have been
    // listed here.
    EXPECT_TRUE(script.shownTexts().isEmpty())
        << script.shownTexts().join(QLatin1Char('\n')).toStdString();
}

// The print depends on the store: when the claim cannot be written, no request may reach the
// printer, and the entry must still count as unsaved.
TEST_F(StandardEntryTest, a_print_whose_store_is_refused_prints_nothing_and_keeps_asking_to_close)
{
    const QString id = inPatient();
    storeClaim(id);
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    std::optional<app::WindowRequest> &printed = printer.seen;
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    // A date performed that is no date (the save takes the typed diagnosis codes and the
    // age as they stand).
    entrytest::showEveryPage(w);
    // There is no month 13. The cell is column 7 of the first doctor's row, written directly so
    // that the save is the one to meet the text.
    w.doctors.geDoctors->setTextMatrix(1, 7, QStringLiteral("13/45/2020"));
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    // The message has to quote the refused text, so the clerk can find it among the rows.
    script.expect(QStringLiteral("\"13/45/2020\""), ui::Answer::Ok).containing();
    uitest::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(printed);
    EXPECT_FALSE(w.EntrySaved);
    // EntrySaved is still false, so the close asks again, and No keeps the window with its
    // entries.
    script.expect(QStringLiteral("Are you sure to close this form?"), ui::Answer::No);
    EXPECT_FALSE(w.close());
}

// The question depends on the claim's isForm2Printed flag. It starts at 0, the answer Yes sets it
// to 1, and the second print of the same claim then goes through without asking.
TEST_F(StandardEntryTest, for_xpb_a_print_asks_once_to_take_the_claim_off_the_unprinted_list)
{
    const QString id = inPatient();
    storeClaim(id);
    app::Settings().ClientName = QStringLiteral("XPB");
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isForm2Printed = 0 WHERE IDNum = ?"),
        {id});
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    std::optional<app::WindowRequest> &printed = printer.seen;
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    script
        .expect(QStringLiteral("Do you want to delete this patient to the Unprinted List"),
                ui::Answer::Yes)
        .title(QStringLiteral("OPTION"))
        .buttons(ui::Buttons::YesNo);
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(printed);
    EXPECT_EQ(count(conn(),
                    QStringLiteral(
                        "SELECT isForm2Printed AS n FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                    id),
              1);
    // Emptied between the two prints, so the second check needs a request of its own.
    printed.reset();
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    EXPECT_TRUE(printed);
    // One message in the whole run: the question of the first print and none for the second.
    EXPECT_TRUE(script.shownTexts().size() == 1)
        << script.shownTexts().join(QLatin1Char('\n')).toStdString();
}

} // namespace

namespace {

using StandardGridsTest = EntryWindowTest;

// The rule the cases trace: under PTB Yes the direct setting alone decides; under PTB No the entry
// setting decides, unless cash medicines are both allowed by the settings and ticked on the claim.
// The totals are added up either way.
TEST_F(StandardGridsTest, patient_shares_follow_the_settings_ptb_and_cash_meds_and_totals_always)
{
    app::State().CurrentIDNum = inPatient();
    struct Case
    {
        bool entryCompute, directCompute, allowCashMeds, cashMeds, ptbYes;
        // Whether the patient's share is expected to be worked out again or to stay as the clerk
        // left it.
        bool recomputed;
    } const cases[] = {
        {true, false, false, false, false, true},
        {false, true, false, false, false, false},
        {true, false, true, true, false, false}, // cash meds: the clerk's share stands
        {true, false, true, false, false, true},
        {false, true, true, true, true, true}, // PTB Yes: the direct setting alone
        {true, false, false, false, true, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.entryCompute << k.directCompute << k.allowCashMeds
                                        << k.cashMeds << k.ptbYes);
        app::Settings().isAllowEntryAutomaticCompute = k.entryCompute;
        app::Settings().isAllowDirectAutomaticCompute = k.directCompute;
        app::Settings().isAllowCashMeds = k.allowCashMeds;
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        w.patientFrame.chkCashMeds->setChecked(k.cashMeds);
        (k.ptbYes ? w.patientFrame.optPTBYes : w.patientFrame.optPTBNo)->setChecked(true);
        // Empties the amounts of rows 1 to 5, so the totals in row 6 come from the figures entered
        // here.
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 3; ++c)
                w.charges.geCharges->setTextMatrix(r, c, QString());
        // Stands for a share the clerk has given. Typing 1,000 and 400 gives 600.00 when the share
        // is worked out; otherwise this 7.00 must survive.
        w.charges.geCharges->setTextMatrix(2, 3, QStringLiteral("7.00"));
        // Written without typing, yet it has to count in the total: 1,000 and 100 make "1100.".
        w.charges.geCharges->setTextMatrix(5, 1, QStringLiteral("100"));
        uitest::typeInCell(w.charges.geCharges, 2, 1, QStringLiteral("1,000"));
        uitest::typeInCell(w.charges.geCharges, 2, 2, QStringLiteral("400"));
        EXPECT_EQ(w.charges.geCharges->TextMatrix(2, 3),
                  k.recomputed ? QStringLiteral("600.00") : QStringLiteral("7.00"));
        // The totals are shown with a point and no decimals when the sum is whole, the form that
        // the test of pointed amounts below covers.
        EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 1), QStringLiteral("1100."));
        EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 2), QStringLiteral("400."));
    }
}

// The share is actual less claim with no floor at zero: 350 less 400 shows as "-50.00". The Save
// must write the minus sign as well and must not refuse the claim because of it.
TEST_F(StandardGridsTest, a_claim_above_the_actual_charge_gives_a_negative_share_save_stores)
{
    const QString id = inPatient();
    storeClaim(id);
    // With PTB No, chosen below, this is the setting that makes the window work the share out.
    app::Settings().isAllowEntryAutomaticCompute = true;
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        (w.patientFrame.optPTBNo)->setChecked(true);
        uitest::typeInCell(w.charges.geCharges, 3, 1, QStringLiteral("350"));
        uitest::typeInCell(w.charges.geCharges, 3, 2, QStringLiteral("400"));
        EXPECT_EQ(w.charges.geCharges->TextMatrix(3, 3), QStringLiteral("-50.00"));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        // Nothing but the days is checked: the amounts go over as the grid holds them.
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    // Row 3 of the grid is stored in the XrayLabOthers columns: actual, claimed and patient's
    // share.
    const db::ResultSet c = conn().query(
        QStringLiteral("SELECT ActualXrayLabOthers, ClaimXrayLabOthers, PatientXrayLabOthers "
                       "FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"),
        {id});
    EXPECT_EQ(c.money(QStringLiteral("ActualXrayLabOthers")).toPlainText(), QStringLiteral("350"));
    EXPECT_EQ(c.money(QStringLiteral("ClaimXrayLabOthers")).toPlainText(), QStringLiteral("400"));
    EXPECT_EQ(c.money(QStringLiteral("PatientXrayLabOthers")).toPlainText(), QStringLiteral("-50"));
}

// A number followed by M or D is an age under a year and is stored as 0: "5 M" and "12D" both give
// "0". Text without such a number, like "ABC", is stored as typed.
TEST_F(StandardEntryTest, the_age_is_stored_as_typed_and_an_age_in_days_or_months_as_0)
{
    const QString id = inPatient();
    const struct
    {
        // When typed is null the box is not touched, and the stored value has to pass through
        // opening and saving unchanged.
        const char *stored, *typed, *kept;
    } cases[] = {
        // A stored age the box shows in small letters saves again as it stands.
        {"3 m", nullptr, "3 m"}, {"34", "5 M", "0"}, {"34", "12D", "0"},
        {"34", "ABC", "ABC"},    {"34", "61", "61"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(std::string(k.stored) + " / " + (k.typed ? k.typed : "-"));
        // Stored again for each case, because the Save of the case before has rewritten the claim.
        storeClaim(id);
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET Age = ? WHERE IDNum = ?"),
                       {QString::fromLatin1(k.stored), id});
        app::State().CurrentIDNum = id;
        {
            uitest::PromptScript script;
            frmEntry w;
            w.show();
            ASSERT_TRUE(w.StoredClaimFound);
            if (k.typed)
                w.patientFrame.txtPatInfo[7]->setText(QString::fromLatin1(k.typed));
            // Save refuses a claim without days; a value the claim already has is left alone.
            if (w.patientFrame.txtDays->text().trimmed().isEmpty())
                w.patientFrame.txtDays->setText(QStringLiteral("3"));
            uitest::click(&w, QStringLiteral("cmdSave"));
            ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
        }
        EXPECT_EQ(
            conn()
                .query(QStringLiteral("SELECT Age FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                       {id})
                .text(QStringLiteral("Age")),
            QLatin1String(k.kept));
    }
}

// The proposed share depends on the case type and the days, and it does not pass the actual fee: 3
// days give 1500.00 out of 2500, but 900 out of 900. It does not simply follow the days either, as
// 5 days give 2000.00.
TEST_F(StandardGridsTest, the_actual_fee_proposes_the_insurers_share_by_case_type_and_days)
{
    app::State().CurrentIDNum = inPatient();
    struct Case
    {
        int caseOption; // -1: none chosen, the D rate
        const char *days, *actual, *share;
    } const cases[] = {
        {0, "3", "2500", "1500.00"}, {0, "5", "2500", "2000.00"},   {0, "3", "900", "900.00"},
        {1, "2", "5000", "1200.00"}, {-1, "20", "9000", "8000.00"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.share);
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        QButtonGroup *group = w.patientFrame.optCase[0]->group();
        // An exclusive group does not let its ticked button be switched off. The rule is lifted
        // while the options are cleared and then put back, so that choosing one works as usual
        // again.
        group->setExclusive(false);
        for (QRadioButton *o : w.patientFrame.optCase)
            o->setChecked(false);
        group->setExclusive(true);
        if (k.caseOption >= 0)
            w.patientFrame.optCase[size_t(k.caseOption)]->setChecked(true);
        // Case type and days have to stand before the fee is typed, since typing the fee is what
        // proposes the share.
        w.patientFrame.txtDays->setText(QString::fromLatin1(k.days));
        w.stMed->setCurrentIndex(3);
        uitest::typeInCell(w.doctors.geDoctors, 6, 3, QString::fromLatin1(k.actual));
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(6, 4), QString::fromLatin1(k.share));
        // The clerk may replace the proposal, and the difference follows: 2500 less 600 leaves
        // 1900 in column 5, and 900 less 600 leaves 300.
        uitest::typeInCell(w.doctors.geDoctors, 6, 4, QStringLiteral("600"));
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(6, 5),
                  db::text::plain(ui::GridEntry::cellAmount(QString::fromLatin1(k.actual)) -
                                  ui::GridEntry::cellAmount(QStringLiteral("600"))));
    }
}

// The rows are used in a set order: a known code first, then an unknown one elsewhere, then the
// first row emptied. Each step needs what the one before has left behind.
TEST_F(StandardGridsTest, a_doctor_code_fills_its_row_an_unknown_one_keeps_it_an_empty_one_clears)
{
    app::State().CurrentIDNum = inPatient();
    const QStringList ids = doctorIds(2);
    ASSERT_EQ(ids.size(), 2);
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    w.stMed->setCurrentIndex(3);
    // Typed in small letters, the code is found all the same and shown as the master writes it.
    uitest::typeInCell(w.doctors.geDoctors, 6, 1, ids[0].toLower());
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(6, 1), ids[0]);
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(6, 2), doctorName(ids[0]));
    // An unknown code after a known one: the master still holds the first doctor, whose
    // identity must not pass to this row.
    uitest::typeInCell(w.doctors.geDoctors, 10, 1, QStringLiteral("NO-SUCH"));
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(10, 1), QStringLiteral("NO-SUCH"));
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(10, 2), QString());
    // Gives the row a fee and a text besides the doctor, so the clearing has something to remove
    // beyond code and name.
    w.doctors.geDoctors->setTextMatrix(6, 3, QStringLiteral("900.00"));
    w.doctors.geDoctors->setTextMatrix(6, 6, QStringLiteral("VISITS"));
    // An empty code empties the whole row, columns 1 to 7, and leaves the cursor in the code
    // column for the next entry.
    uitest::typeInCell(w.doctors.geDoctors, 6, 1, QString());
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(w.doctors.geDoctors->TextMatrix(6, c), QString()) << c;
    EXPECT_EQ(w.doctors.geDoctors->Col(), 1);
}

// The form used for the total row of the charges grid. A whole amount still ends in a point, a
// fraction has no zero before it, and so zero itself is a lone point. It needs no database, hence
// no fixture.
TEST(PointedAmounts, show_the_point_always_and_no_zero_before_it)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1234", "1234."}, {"1234.5", "1234.5"}, {"0", "."}, {"0.5", ".5"}, {"-50", "-50."}};
    for (auto [amount, shown] : cases)
        EXPECT_EQ(db::text::pointed(*db::Money::parse(QString::fromLatin1(amount))),
                  QString::fromLatin1(shown));
}

// An admission without a claim: the computation's doctors land on their role's rows, and a
// physician past the fourth is written over row 13.
TEST_F(StandardGridsTest, the_computations_doctors_take_their_roles_rows_a_fifth_physician_row_13)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    const QStringList docs = doctorIds(5);
    ASSERT_EQ(docs.size(), 5);
    struct Case
    {
        // The stored type may carry its own number, as "P2" for the second physician in row 5, or
        // be repeated: five times "P" takes 1, 5, 9 and 13, and the fifth goes to 13 again.
        std::vector<const char *> types;
        std::vector<int> rows; // the row of each listed doctor, in list order
    } const cases[] = {{{"P", "S", "A", "P2", "C"}, {1, 2, 4, 5, 3}},
                       {{"P", "P", "P", "P", "P"}, {1, 5, 9, 13, 13}},
                       {{"A", "A2", "A3", "A4"}, {4, 8, 12, 16}}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.types.size());
        // A stored claim would bring its own doctors; without it, the window turns to the
        // computation's.
        entryrows::forget(conn(), id, {"tbMedPatient", "tbMedDoctors"});
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"),
                       {id});
        for (size_t n = 0; n < k.types.size(); ++n)
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, "
                                          "SortOrder, DoctorID, DocType) VALUES (?, ?, ?, ?)"),
                           {id, int(n + 1), docs[qsizetype(n)], QString::fromLatin1(k.types[n])});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        entrytest::showEveryPage(w);
        // A later doctor on the same row writes over an earlier one.
        std::map<int, QString> expected;
        for (size_t n = 0; n < k.rows.size(); ++n)
            expected[k.rows[n]] = docs[qsizetype(n)];
        // Goes over all 16 rows, also those expected to be empty, so a doctor on a wrong row fails
        // twice: where he stands and where he is missing.
        for (int r = 1; r <= 16; ++r) {
            const auto e = expected.find(r);
            EXPECT_EQ(w.doctors.geDoctors->TextMatrix(r, 1),
                      e == expected.end() ? QString() : e->second)
                << "row " << r;
            if (e != expected.end()) {
                EXPECT_EQ(w.doctors.geDoctors->TextMatrix(r, 2), doctorName(e->second))
                    << "row " << r;
            }
        }
        // In the last case no physician is given and row 1 stays empty; there is then no remark to
        // look for.
        if (expected.count(1)) {
            EXPECT_TRUE(
                w.doctors.geDoctors->TextMatrix(1, 6).startsWith(QStringLiteral("DAILY VISIT ")));
        }
    }
    // The admission itself stays and other tests open it, so its computed doctors are taken out
    // again.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActualDoctor WHERE IDNum = ?"), {id});
}

} // namespace

namespace {

// The insurer's online service, answering as told; notes what the window showed meanwhile.
class AnsweringInsurer : public membercheck::Service
{
public:
    // Called while the window waits for the answer, so this is the moment to see whether the wait
    // frame is up. The message goes with each reply, even one that has a number.
    membercheck::Reply check(const membercheck::Request &) override
    {
        waitShown = window && uitest::isShown(window, QStringLiteral("fraWait"));
        membercheck::Reply r;
        r.available = true;
        r.trackingNumber = answer;
        r.message = QStringLiteral("No such member.");
        return r;
    }
    // The tracking number to return; empty stands for a member without one.
    QString answer;
    // Null until the test has its window; check asks about the frame only when this is set.
    QWidget *window = nullptr;
    bool waitShown = false;
};

class StandardMemberCheckTest : public EntryWindowTest
{
protected:
    void TearDownDb() override
    {
        // The insurer lives in the test body and is gone by now, so the pointer to it must not
        // stay installed.
        clsMemberCheck::installService(nullptr);
        EntryWindowTest::TearDownDb();
    }
};

// Both an empty answer and a number end the check the same way: the claim takes the answer, the
// check command goes, and the print command comes in its place.
TEST_F(StandardMemberCheckTest, the_answer_is_stored_as_it_comes_and_brings_print_form_2)
{
    const QString id = inPatient();
    storeClaim(id);
    app::Settings().ActivatePhase1_2 = true;
    AnsweringInsurer insurer;
    clsMemberCheck::installService(&insurer);
    const auto stored = [&] {
        // A missing value is read as '<null>', which keeps it apart from an empty text; the empty
        // answer must be stored as the latter.
        return first(QStringLiteral("SELECT COALESCE(TrackingNumber, '<null>') AS v FROM "
                                    "Benevant.tbMedPatient WHERE IDNum = '%1'")
                         .arg(id));
    };
    // An old number to write over. Without it, an empty column after the first round could mean
    // that nothing had been written.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TrackingNumber = 'OLD' WHERE IDNum = ?"),
        {id});
    // The answer is not inspected: no number is stored as none, and Print takes the place.
    for (const char *answer : {"", "TN-77"}) {
        SCOPED_TRACE(answer);
        insurer.answer = QString::fromLatin1(answer);
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        // Set for each round, because the window of the round before no longer exists.
        insurer.window = &w;
        EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("cmdChkMDR")));
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdPrintClaim")));
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdChkMDR"));
        EXPECT_EQ(script.pending(), 0);
        // The frame was up during the call; the check below that it is hidden shows that it was
        // also taken down after it.
        EXPECT_TRUE(insurer.waitShown);
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("cmdChkMDR")));
        EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("cmdPrintClaim")));
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraWait")));
        // The number is stored without its hyphen: "TN-77" becomes "TN77".
        EXPECT_EQ(stored(), *answer ? QStringLiteral("TN77") : QString());
        w.EntrySaved = true;
    }
}

} // namespace

namespace {

using StandardRoundTripTest = EntryWindowTest;

// The standard era's demo admissions, one for each way the window fills itself: opened,
// edited, saved and opened again, they show what was saved, and no stored line is lost.
TEST_F(StandardRoundTripTest, each_way_of_opening_saves_and_reopens_what_it_showed)
{
    struct Case
    {
        const char *id;
        bool stored;
        int shownLines; // diagnosis lines shown at opening; -1: not checked
        // 0 means that the type is not checked.
        int memberType; // stored member type after the save
    } const cases[] = {
        {"2900001", true, 29, 0},
        {"2900101B", true, 5, 9}, // lines 6 to 8 stay stored; type 9 is not in the list
        {"2900002", false, -1, 0},
        {"2900102B", false, -1, 0},
    };
    const QString lines =
        QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND "
                       "COALESCE(Diagnosis, '') <> ''");
    for (const Case &k : cases) {
        const QString id = QString::fromLatin1(k.id);
        SCOPED_TRACE(k.id);
        // Counted before the window opens, so that lines lost by the Save can be told from lines
        // that never were.
        const int storedBefore = count(conn(), lines, id);
        app::State().CurrentIDNum = id;
        QString shownName;
        {
            uitest::PromptScript script;
            frmEntry w;
            w.show();
            ASSERT_EQ(w.StoredClaimFound, k.stored);
            ASSERT_EQ(w.patientFrame.txtPatInfo[0]->text().trimmed(), id);
            if (k.shownLines >= 0) {
                int shown = 0;
                for (int r = 1; r < w.diagnosis.geDx->Rows(); ++r)
                    shown += w.diagnosis.geDx->TextMatrix(r, 1).isEmpty() ? 0 : 1;
                EXPECT_EQ(shown, k.shownLines);
            }
            // Type 9 has no entry in the list, so the box shows no choice. The Save must still
            // leave 9 in the claim instead of writing over it.
            if (k.memberType == 9) {
                EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), -1);
            }
            w.patientFrame.txtPatInfo[9]->setText(QStringLiteral("EDITED"));
            w.patientFrame.txtDays->setText(QStringLiteral("2"));
            // Read from the window and not from the table: for an admission without a claim, this
            // is where the name first appears.
            shownName = w.patientFrame.txtPatInfo[2]->text();
            uitest::click(&w, QStringLiteral("cmdSave"));
            ASSERT_EQ(w.result(), QDialog::Accepted)
                << script.shownTexts().join(QLatin1Char('\n')).toStdString();
        }
        // At least as many as before, since a claim made from the records may add lines. For
        // 2900101B the window shows five of eight, and the three unseen ones must outlive the
        // Save.
        EXPECT_GE(count(conn(), lines, id), storedBefore);
        const db::ResultSet p = conn().query(
            QStringLiteral("SELECT LastName, MiddleName, MemberType FROM Benevant.tbMedPatient "
                           "WHERE IDNum = ?"),
            {id});
        ASSERT_FALSE(p.isEmpty());
        EXPECT_EQ(p.text(QStringLiteral("MiddleName")), QStringLiteral("EDITED"));
        EXPECT_EQ(p.text(QStringLiteral("LastName")), shownName);
        if (k.memberType) {
            EXPECT_EQ(p.integer(QStringLiteral("MemberType")), k.memberType);
        }
        uitest::PromptScript script;
        frmEntry again;
        EXPECT_TRUE(again.StoredClaimFound);
        EXPECT_EQ(again.patientFrame.txtPatInfo[9]->text(), QStringLiteral("EDITED"));
        EXPECT_EQ(again.patientFrame.txtPatInfo[2]->text(), shownName);
    }
}

} // namespace

namespace {

using StandardChargesReportTest = EntryWindowTest;

TEST_F(StandardChargesReportTest,
       the_report_shows_the_bill_gathered_for_the_user_and_then_clears_it)
{
    for (const bool outPatientVisit : {false, true}) {
        SCOPED_TRACE(outPatientVisit);
        // The number ending in a letter is the outpatient visit, whose bill is kept in a table of
        // its own.
        const QString id = outPatientVisit ? QStringLiteral("2900101B") : QStringLiteral("2900001");
        const QString billTable = outPatientVisit ? QStringLiteral("Billing.tbBillOPDailyOut")
                                                  : QStringLiteral("Billing.tbBillDailyBill");
        // The report leaves out the lines with revenue code SS. COALESCE keeps lines without a
        // code in the count; a plain comparison with NULL would drop them.
        const int billed = count(conn(),
                                 QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE IDNum = ? AND "
                                                "COALESCE(RevenueID, '') <> 'SS'")
                                     .arg(billTable),
                                 id);
        // With nothing billed, zero lines gathered would pass as correct.
        ASSERT_GT(billed, 0) << "the demo bills the admission";
        const QString work = QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedChargesWork "
                                            "WHERE IDNum = ? AND UserID = '%1'")
                                 .arg(app::EmployeeCode());
        std::optional<app::WindowRequest> viewed;
        int linesWhileShown = -1;
        // Takes the place of the report window. It keeps the request and counts the gathered lines
        // at the moment the report would read them, then reports itself as opened.
        app::WindowDispatch::registerOpener(QStringLiteral("frmView"),
                                            [&](const app::WindowRequest &r) {
                                                viewed = r;
                                                linesWhileShown = count(conn(), work, id);
                                                return app::WindowResult{true, {}};
                                            });
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        uitest::click(&w, QStringLiteral("cmdCharges"));
        // The opener refers to locals of this round. It is taken out before the first ASSERT,
        // which could leave the test early and with the opener still registered.
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
        ASSERT_TRUE(viewed);
        EXPECT_EQ(viewed->property(QStringLiteral("WhatReport")).toInt(), 1);
        EXPECT_EQ(viewed->property(QStringLiteral("IDNum")).toString(), id);
        EXPECT_EQ(viewed->property(QStringLiteral("UserID")).toString(), app::EmployeeCode());
        EXPECT_EQ(linesWhileShown, billed);
        // Once the report is closed, the user's lines are gone and cannot mix with those of the
        // next report.
        EXPECT_EQ(count(conn(), work, id), 0);
        EXPECT_TRUE(uitest::text(&w, QStringLiteral("lblStatus")).isEmpty());
    }
}

} // namespace

namespace {

using StandardMemberFieldsTest = EntryWindowTest;

// A known number brings the member's own data. An unknown one empties the last name, unless the
// relationship is Self, and in both cases leaves the first name and the employer as they were.
TEST_F(StandardMemberFieldsTest,
       a_member_number_looks_the_member_up_and_an_unknown_one_clears_another)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    struct Case
    {
        const char *number;
        // True sets the relationship to Self, where the name in the member's boxes is the
        // patient's own and must survive a failed lookup.
        bool self;
        const char *lastName, *employer;
    } const cases[] = {
        {"TM-0001", false, "STORED", "ACME TRADING"},
        {"NO-SUCH", false, "", "OLD EMPLOYER"},
        {"NO-SUCH", true, "OLD NAME", "OLD EMPLOYER"}, // the patient is the member: kept
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.number << k.self);
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        (k.self ? w.patientFrame.optRel[0] : w.patientFrame.optRel[1])->setChecked(true);
        // Placed after the opening, so that each box holds something to lose or to be replaced.
        w.member.txtMember[0]->setText(QStringLiteral("OLD NAME"));
        w.member.txtMember[7]->setText(QStringLiteral("OLD FIRST"));
        w.member.txtMember[5]->setText(QStringLiteral("OLD EMPLOYER"));
        uitest::retype(&w, QStringLiteral("txtMemNumber"), QString::fromLatin1(k.number));
        uitest::key(&w, QStringLiteral("txtMemNumber"), Qt::Key_Return);
        EXPECT_EQ(w.member.txtMember[0]->text(), QString::fromLatin1(k.lastName));
        EXPECT_EQ(w.member.txtMember[5]->text(), QString::fromLatin1(k.employer));
        // For the known number the first name is replaced from the record, so it is compared for
        // the unknown one only.
        if (QLatin1String(k.number) == QLatin1String("NO-SUCH")) {
            EXPECT_EQ(w.member.txtMember[7]->text(), QStringLiteral("OLD FIRST"));
        }
    }
}

// The known number comes first and fills both boxes, which gives the unknown one something to
// empty. An empty number is a third case, covered with the focus marks: it changes neither box.
TEST_F(StandardMemberFieldsTest, an_employer_number_fills_name_and_address_an_unknown_one_empties)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    uitest::retype(&w, QStringLiteral("txtEmplrNumber"), QStringLiteral("TE-0001"));
    uitest::key(&w, QStringLiteral("txtEmplrNumber"), Qt::Key_Return);
    EXPECT_EQ(w.member.txtMember[5]->text(), QStringLiteral("ACME TRADING"));
    EXPECT_EQ(w.member.txtMember[6]->text(), QStringLiteral("PIER 4, CEBU"));
    uitest::retype(&w, QStringLiteral("txtEmplrNumber"), QStringLiteral("TE-NONE"));
    uitest::key(&w, QStringLiteral("txtEmplrNumber"), Qt::Key_Return);
    EXPECT_EQ(w.member.txtMember[5]->text(), QString());
    EXPECT_EQ(w.member.txtMember[6]->text(), QString());
}

// A visit without a claim: the member of the patient's record comes with the employer's name
// and address in both windows, and with the employer's number in the standard window only.
TEST_F(StandardMemberFieldsTest, a_visits_member_from_the_records_brings_the_employer_number)
{
    db::Connection &c = conn();
    const QString id = outPatient();
    ASSERT_FALSE(id.isEmpty());
    // Without its stored rows the visit opens from the records, which is the way of filling tested
    // here.
    entryrows::forget(c, id, {"tbMedPatient", "tbMedActual", "tbMedForm1"});
    const QString hospNum =
        c.query(
             QStringLiteral("SELECT HospNum AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
             {id})
            .text(QStringLiteral("v"));
    // The inserts below use fixed numbers; rows left by an earlier run are removed first so they
    // do not collide.
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedMember WHERE MemberNumber = 'TM-0702'"));
    c.execute(QStringLiteral("DELETE FROM Benevant.tbMedEmployer WHERE EmployerNum = 'TE-0702'"));
    c.execute(QStringLiteral(
        "INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName, MiddleName, "
        "MemberType, EmployerNum, Street, Barangay, ZipCode, TownProvince, BirthDate) VALUES "
        "('TM-0702', 'VISITOR', 'VERA', 'TRES', 1, 'TE-0702', '7 RIZAL AVE.', 'POBLACION', '', "
        "'DAVAO CITY', '1975-02-03 00:00:00')"));
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName, "
                             "Address) VALUES ('TE-0702', 'HARBOUR WORKS', 'WHARF 2, DAVAO')"));
    // Ties the chain together: the visit gives the hospital number, the patient's record under it
    // gives the member number, and the member gives the employer.
    c.execute(
        QStringLiteral("UPDATE Patient_Data.tbMaster SET SSSGSIS = 'TM-0702' WHERE HospNum = ?"),
        {hospNum});
    for (const bool standard : {true, false}) {
        SCOPED_TRACE(standard ? "frmEntry" : "frmEntryACR");
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        // Both windows derive from EntryWindow, so one pointer serves the two rounds and the
        // checks below are written once.
        std::unique_ptr<EntryWindow> w;
        if (standard)
            w = std::make_unique<frmEntry>();
        else
            w = std::make_unique<frmEntryACR>();
        w->show();
        EXPECT_FALSE(w->StoredClaimFound);
        EXPECT_EQ(uitest::text(w.get(), QStringLiteral("txtMemNumber")), QStringLiteral("TM-0702"));
        EXPECT_EQ(uitest::text(w.get(), QStringLiteral("txtMember(0)")), QStringLiteral("VISITOR"));
        EXPECT_EQ(uitest::text(w.get(), QStringLiteral("txtMember(5)")),
                  QStringLiteral("HARBOUR WORKS"));
        EXPECT_EQ(uitest::text(w.get(), QStringLiteral("txtMember(6)")),
                  QStringLiteral("WHARF 2, DAVAO"));
        // The one difference between the two windows: the case-rate window leaves this box empty
        // although it shows the same employer's name and address.
        EXPECT_EQ(uitest::text(w.get(), QStringLiteral("txtEmplrNumber")),
                  standard ? QStringLiteral("TE-0702") : QString());
    }
}

} // namespace

namespace {

using StandardDaysTest = EntryWindowTest;

// The box judges each key by what it already holds: from "1a2..5" the letter and the second full
// stop are dropped, which leaves "12.5".
TEST_F(StandardDaysTest, the_days_box_takes_digits_and_one_full_stop_and_saving_asks_for_days)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    w.patientFrame.txtDays->clear();
    uitest::type(&w, QStringLiteral("txtDays"), QStringLiteral("1a2..5"));
    EXPECT_EQ(w.patientFrame.txtDays->text(), QStringLiteral("12.5"));
    w.patientFrame.txtDays->clear();
    // An empty box turns its frame's caption red at once, before any Save.
    EXPECT_EQ(w.patientFrame.fraDays->palette().color(QPalette::WindowText), QColor(Qt::red));
    script
        .expect(QStringLiteral("Unable to save. Please check (Confinement Days)!"), ui::Answer::Ok)
        .title(QStringLiteral("MESSAGE"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(script.pending(), 0);
    // The refused save leaves the window open, so the same window can go on to the next attempt.
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.EntrySaved);
    // What the box admits is days enough: a lone full stop saves.
    uitest::type(&w, QStringLiteral("txtDays"), QStringLiteral("."));
    EXPECT_EQ(w.patientFrame.txtDays->text(), QStringLiteral("."));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    EXPECT_TRUE(w.EntrySaved);
}

// The expected target is measured, not named: two Tabs from the box show where it is, and Enter
// must then reach the same widget in one step.
TEST_F(StandardDaysTest, enter_in_the_days_box_moves_two_fields_on)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    QApplication::setActiveWindow(&w);
    w.patientFrame.txtDays->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.patientFrame.txtDays);
    // Two places on: where two Tabs take the focus.
    uitest::key(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget *one = QApplication::focusWidget();
    uitest::key(QApplication::focusWidget(), Qt::Key_Tab);
    const QWidget *two = QApplication::focusWidget();
    // Makes sure that Tab moves at all; if it did not, the final comparison would hold without
    // Enter doing anything.
    ASSERT_NE(one, two);
    w.patientFrame.txtDays->setFocus();
    uitest::key(w.patientFrame.txtDays, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), two);
}

// The status line as each message of the save is shown.
class StandardStatusAtPrompt : public uitest::PromptScript
{
public:
    // Null until the test sets it, so messages during the opening are not noted.
    QLabel *status = nullptr;
    QStringList seen;
    // Reads the label before the message is passed on, since the text may change as soon as the
    // message is answered.
    ui::Answer message(const ui::PromptRequest &request) override
    {
        if (status)
            seen << status->text();
        return PromptScript::message(request);
    }
};

// Two saves are refused at different points. The first stops at the missing days with the status
// line still blank; the second gets as far as storing and shows "Saving Entries..." when its
// message comes.
TEST_F(StandardDaysTest, save_says_it_is_saving_once_the_days_are_given)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    StandardStatusAtPrompt script;
    frmEntry w;
    w.show();
    script.status = w.lblStatus;
    // Without days the save stops before it stores anything, so before it says it saves.
    w.patientFrame.txtDays->clear();
    script.expect(QStringLiteral("Unable to save. Please check (Confinement Days)!"),
                  ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdSave"));
    // A date that is no date is refused while the claim is being stored.
    w.patientFrame.txtDays->setText(QStringLiteral("3"));
    // February has no 30th day: the text looks like a date but is none.
    w.doctors.geDoctors->setTextMatrix(1, 7, QStringLiteral("02/30/2024"));
    script.expect(QStringLiteral("02/30/2024"), ui::Answer::Ok).containing();
    uitest::click(&w, QStringLiteral("cmdSave"));
    // One entry for each message, in the order they came; the blank one belongs to the missing
    // days.
    EXPECT_EQ(script.seen, (QStringList{QString(), QStringLiteral("Saving Entries...")}));
    EXPECT_EQ(w.lblStatus->text(), QString()) << "a store that stopped is no longer saving";
}

TEST_F(StandardEntryTest, save_asks_for_no_name_and_stores_the_admitting_diagnosis_trimmed)
{
    // A number the records do not know opens as a new claim; its save asks only the days.
    const QString id = QStringLiteral("9999901");
    // This test saves the number itself, so a claim left by an earlier run has to go for it to
    // open as new.
    entryrows::forget(conn(), id, {"tbMedPatient", "tbMedActual"});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    ASSERT_FALSE(w.StoredClaimFound);
    // Fills the box by hand with the number under which the claim is loaded again below.
    w.patientFrame.txtPatInfo[0]->setText(id);
    w.patientFrame.txtDays->setText(QStringLiteral("2"));
    w.diagnosis.txtAdmDx->setText(QStringLiteral("  FEVER  "));
    // "Self" copies names and address, not the birth date the patient's record holds.
    const QString hospNum = first(QStringLiteral(
        "SELECT MIN(HospNum) AS v FROM Patient_Data.tbMaster WHERE BirthDate IS NOT NULL"));
    // Makes sure the chosen patient's record does hold a birth date; otherwise "not copied" could
    // not be told from "nothing to copy".
    ASSERT_FALSE(app::lookups::GetBirthDate(conn(), hospNum).isEmpty());
    w.patientFrame.txtPatInfo[1]->setText(hospNum);
    // A fixed starting date that the click on Self must leave as it is.
    w.member.dtpBday->setDate(db::date::sentinel1900());
    uitest::click(w.patientFrame.optRel[0]);
    EXPECT_EQ(w.member.dtpBday->date(), db::date::sentinel1900());
    uitest::click(&w, QStringLiteral("cmdSave"));
    ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    // Loaded back through the claim object and not by a query, so the check covers what other
    // users of the claim would see.
    clsBenevant b;
    ASSERT_TRUE(b.LoadClaim(conn(), id));
    // The patient's last name was never given, and the save accepted the claim without it.
    EXPECT_EQ(b.LastName.trimmed(), QString());
    EXPECT_EQ(b.Diagnosis.AdmittingDiagnosis, QStringLiteral("FEVER"));
}

// The first of the two frames stands outside the print frame, so it can be seen while that one is
// hidden; the second belongs to the first tab page. For another client both exist but stay hidden,
// which is why their places are checked in both rounds.
TEST_F(StandardEntryTest, for_zveo_the_pay_frames_show_beside_the_patient_and_on_the_member_page)
{
    const QString id = inPatient();
    storeClaim(id);
    app::Settings().ActivatePhase1_2 = true;
    for (const bool zveo : {true, false}) {
        SCOPED_TRACE(zveo);
        app::Settings().ClientName = zveo ? QStringLiteral("ZVEO") : QStringLiteral("YBAV");
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        EXPECT_FALSE(w.fraPrint->isVisible());
        EXPECT_EQ(w.ZVEO[0]->isVisible(), zveo);
        EXPECT_EQ(w.ZVEO[1]->isVisible(), zveo);
        EXPECT_FALSE(w.fraPrint->isAncestorOf(w.ZVEO[0]));
        EXPECT_TRUE(w.stMed->widget(0)->isAncestorOf(w.ZVEO[1]));
        // The tracking-number mode hides "&Print Form 2" and says nothing more.
        EXPECT_TRUE(w.cmdChkMDR->isVisible());
        EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblPrintNote")), nullptr);
    }
}

TEST_F(StandardEntryTest, its_frames_carry_their_names)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    // Visits each of the four pages and ends on the first, so the names are looked up after every
    // page has been in front.
    for (int page = 3; page >= 0; --page)
        w.stMed->setCurrentIndex(page);
    for (const char *name :
         {"fraPatInfo", "fraPatSex", "fraRelationship", "fraCondition", "fraCase", "fraPTB",
          "Frame3", "fraMember", "fraEmployer", "fraTrans", "Frame1", "fraDx", "fraCharges",
          "fraDoctors", "fraPrint", "Frame4", "fraWait"})
        EXPECT_NE(w.findChild<QGroupBox *>(QLatin1String(name)), nullptr) << name;
}

TEST_F(StandardEntryTest, save_stores_the_typed_codes_as_they_stand_and_refuses_none)
{
    // The grid looks a code up as it is typed; the save has the days as its only rule, so a
    // code the ICD-10 table lacks and a code in small letters are stored as they stand.
    const QString id = inPatient();
    storeClaim(id);
    // The stored lines are removed, so the two found afterwards are those written here.
    entryrows::forget(conn(), id, {"tbMedDiagnosis"});
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        // Written straight into the cells, which does not set off the lookup that typing does; the
        // grid therefore hands the codes to the Save exactly as given.
        w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("DENGUE FEVER"));
        w.diagnosis.geDx->setTextMatrix(1, 2, QStringLiteral("a91"));
        w.diagnosis.geDx->setTextMatrix(2, 1, QStringLiteral("OLD CODE"));
        w.diagnosis.geDx->setTextMatrix(2, 2, QStringLiteral("ZZ9.9"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    // Finds the code by the dinosis text beside it, so the order in which the lines are stored
    // does not matter.
    const auto codeOf = [&](const char *diagnosis) {
        return conn()
            .query(QStringLiteral("SELECT ICDCode AS v FROM Benevant.tbMedDiagnosis WHERE IDNum = "
                                  "? AND Diagnosis = ?"),
                   {id, QString::fromLatin1(diagnosis)})
            .text(QStringLiteral("v"));
    };
    EXPECT_EQ(codeOf("DENGUE FEVER"), QStringLiteral("a91"));
    EXPECT_EQ(codeOf("OLD CODE"), QStringLiteral("ZZ9.9"));
}

// Blanks before and after are dropped for both codes: "  ILL-9 " is stored as "ILL-9" and " 99213
// " as "99213".
TEST_F(StandardEntryTest, save_keeps_the_illness_and_rvs_codes_without_their_blanks)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntry w;
        w.show();
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        w.diagnosis.txtIllnessCode->setText(QStringLiteral("  ILL-9 "));
        w.diagnosis.txtRVS->setText(QStringLiteral(" 99213  "));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    }
    const db::ResultSet p = conn().query(
        QStringLiteral("SELECT IllnessCode, RVS FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
    EXPECT_EQ(p.text(QStringLiteral("IllnessCode")), QStringLiteral("ILL-9"));
    EXPECT_EQ(p.text(QStringLiteral("RVS")), QStringLiteral("99213"));
}

TEST_F(StandardEntryTest, the_admitting_member_type_is_written_at_once_without_a_sign_in)
{
    // Only Save and Print ask for the supervisor; "Update" writes at once.
    const QString id = dischargedInPatient();
    // The admission starts without a stored type, so the code found at the end was written by this
    // click.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
                   {id});
    // Verification is demanded and nobody has signed in yet, the state in which a sign-in would be
    // asked for if this command needed one.
    app::Settings().isAllowUserVerification = true;
    app::State().TransactionValidated = false;
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    script.expect(QStringLiteral("Membership updated."), ui::Answer::Ok)
        .title(QStringLiteral("MESSAGE"));
    frmEntry w;
    w.show();
    // Counted after the window is open; the same count after the click means that no further
    // window came up, a sign-in included.
    const int shown = ui::ModalHost::shownCount();
    // A sign-in window, were one shown, is refused.
    uitest::onNextWindow([](QWidget *win) { win->close(); });
    // Also shows how the code is cleaned: "ns " is stored as "NS", without the blank and in
    // capitals.
    w.member.txtMedCode->setText(QStringLiteral("ns "));
    uitest::click(&w, QStringLiteral("cmdUpdateBenevant"));
    // The hook was not used up, as no window opened; left in place it would close the next window
    // that does.
    ui::ModalHost::clearHooks();
    EXPECT_EQ(ui::ModalHost::shownCount(), shown);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT VLDACode AS v FROM Benevant.tbMedAdmBenevantType "
                                        "WHERE IDNum = ?"),
                         {id})
                  .text(QStringLiteral("v")),
              QStringLiteral("NS"));
    w.EntrySaved = true;
}

// Enter writes a code the table knows and opens the picker for anything else. The cancelled rounds
// come first, while nothing is stored, so a write made by mistake would show.
TEST_F(StandardEntryTest, enter_in_the_admitting_code_writes_a_known_code_else_opens_the_picker)
{
    const QString id = dischargedInPatient();
    const auto stored = [&] {
        return first(QStringLiteral("SELECT COALESCE(MAX(VLDACode), '<none>') AS v FROM "
                                    "Benevant.tbMedAdmBenevantType WHERE IDNum = '%1'")
                         .arg(id));
    };
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
                   {id});
    app::State().CurrentIDNum = id;
    uitest::PromptScript script;
    frmEntry w;
    w.show();
    // A code the table lacks, and no code, open the picker; a cancel writes nothing.
    for (const char *typed : {"", "ZZ9"}) {
        SCOPED_TRACE(typed);
        bool picked = false;
        // The picker is modal, so the way out has to be waiting before Enter is pressed; the flag
        // shows that the picker really came.
        uitest::onNextWindow<frmMedType>([&](frmMedType &p) {
            picked = true;
            uitest::click(&p, QStringLiteral("cmdCancel"));
        });
        w.member.txtMedCode->setText(QString::fromLatin1(typed));
        uitest::key(w.member.txtMedCode, Qt::Key_Return);
        uitest::processEvents();
        ui::ModalHost::clearHooks();
        EXPECT_TRUE(picked);
        EXPECT_EQ(stored(), QStringLiteral("<none>"));
        // After a cancel the typed text stays in the box, the unknown code included.
        EXPECT_EQ(w.member.txtMedCode->text(), QString::fromLatin1(typed));
    }
    // A code the table holds is written at once and read back.
    script.expect(QStringLiteral("Membership updated."), ui::Answer::Ok)
        .title(QStringLiteral("MESSAGE"))
        .icon(ui::Icon::Information);
    w.member.txtMedCode->setText(QStringLiteral("NS"));
    uitest::key(w.member.txtMedCode, Qt::Key_Return);
    uitest::processEvents();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(stored(), QStringLiteral("NS"));
    EXPECT_EQ(w.member.txtMedCode->text().trimmed(), QStringLiteral("NS"));
    // The description was not typed: it comes with the code when the stored type is read back.
    EXPECT_FALSE(w.member.txtMedDescription->text().isEmpty());
    w.EntrySaved = true;
}

// Inpatients and outpatients follow different rules. For an inpatient, date and time open together
// and for TQWN alone; for an outpatient the date is open for each client tried, and the time for
// TQWN and XPB.
TEST_F(StandardEntryTest, the_discharge_pickers_open_for_their_clients_only)
{
    // KWO edits the discharge in the case-rate window, not in this one. Stored claims of the
    // standard era: a claim from the records closes the discharge date whatever the client.
    const QString inId = QStringLiteral("2900001");
    const QString outId = QStringLiteral("2900101B");
    const struct
    {
        const char *client;
        bool inDischarge, outDischargeTime;
    } cases[] = {
        {"TQWN", true, true}, {"KWO", false, false}, {"XPB", false, true}, {"YBAV", false, false}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.client);
        app::Settings().ClientName = QString::fromLatin1(k.client);
        for (const QString &id : {inId, outId}) {
            app::State().CurrentIDNum = id;
            uitest::PromptScript script;
            frmEntry w;
            w.show();
            // A claim opened from the records would have its discharge date closed for another
            // reason, and the check on the client would mean nothing.
            ASSERT_TRUE(w.StoredClaimFound);
            if (id == inId) {
                EXPECT_EQ(w.patientFrame.dtpDcr->isEnabled(), k.inDischarge);
                EXPECT_EQ(w.patientFrame.dpDcrTime->isEnabled(), k.inDischarge);
            } else {
                EXPECT_TRUE(w.patientFrame.dtpDcr->isEnabled());
                EXPECT_EQ(w.patientFrame.dpDcrTime->isEnabled(), k.outDischargeTime);
            }
            w.EntrySaved = true;
        }
    }
}

// Compares the work rows left by the opening with those from the same procedures called directly.
// No amounts are written down here, so the test does not depend on the demo's charges.
TEST_F(StandardEntryTest, the_opening_prepares_the_work_data_also_for_a_claim_nobody_computed)
{
    // No computation: the claim's user is empty, and the work data is prepared under it.
    const auto workRows = [&](const QString &id) {
        // The rows of one claim as text, in category order and for the empty user alone, so two
        // states can be compared as lists.
        return entryrows::rowsOf(conn(), "Benevant.tbMedTempActual", id, QStringLiteral("Category"),
                                 QStringLiteral("UserID = ''"));
    };
    for (const QString &id : {inPatient(), outPatient()}) {
        SCOPED_TRACE(id.toStdString());
        ASSERT_FALSE(id.isEmpty());
        entryrows::forget(conn(), id, {"tbMedActual", "tbMedTempActual"});
        // A total left from an earlier opening goes.
        conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedTempActual (IDNum, UserID, "
                                      "Category, Amount) VALUES (?, '', '9', 999)"),
                       {id});
        app::State().CurrentIDNum = id;
        QStringList opened;
        {
            uitest::PromptScript script;
            frmEntry w;
            // Read while the window exists, and before the procedures below prepare the table a
            // second time.
            opened = workRows(id);
        }
        const QString noUser = QStringLiteral("");
        conn().call(QStringLiteral("Benevant..Medic_CreateTempTable"), {id, noUser});
        // The number's form decides the procedure: a purely numeric one is an inpatient, any other
        // takes the outpatient one.
        conn().call(db::isNumericIDNum(id) ? QStringLiteral("Benevant..Medic_AutoComputeCharges")
                                           : QStringLiteral("Benevant..Medic_AutoComputeChargesOP"),
                    {id, noUser});
        // Two empty lists would also be equal, so the opening must have left some rows.
        EXPECT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened, workRows(id));
        for (const QString &row : opened)
            EXPECT_FALSE(row.contains(QStringLiteral("Amount=999"))) << row.toStdString();
    }
}

} // namespace
