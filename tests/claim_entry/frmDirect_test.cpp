// The direct-filing window: opening "NEW", a stored claim, an admission and an unknown
// number; the number a new claim gets at its first store; Save, Print Form 2 with the
// TB-DOTS types and the waiver print, driven offscreen and checked against the stored rows.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowStandIn.h"
#include "claim_entry/frmDirect.h"

#include "app/WindowDispatch.h"
#include "app/lookups/GeneralLookups.h"
#include "claim_entry/record/ClaimRecordDb.h"
#include "components/claims/clsBenevant.h"
#include "components/patient/clsPatient.h"
#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <optional>

namespace {

using DirectEntryTest = EntryWindowTest;

// A new direct claim typed in and saved through the window; its number.
QString saveNewClaim(const QString &lastName, bool tbDots = false)
{
    // The claim has no number of its own while it is typed: the window works under NEW and draws
    // the number at the save, which is why the number is read from the window at the end.
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    // The boxes are addressed by index, and the indexes do not follow the order on screen: 2 is
    // the last name and 8 the first name.
    w.patientFrame.txtPatInfo[2]->setText(lastName);
    w.patientFrame.txtPatInfo[8]->setText(QStringLiteral("ANA"));
    w.patientFrame.optPatFemale->setChecked(true);
    // This case option is stored as case type I.
    w.patientFrame.optCase[1]->setChecked(true);
    if (tbDots)
        uitest::click(&w, QStringLiteral("optTBDotsYes"));
    // Row 1, column 1 is the actual room and board charge. The thousands separator is part of the
    // check made on the stored amount later.
    w.charges.geCharges->setTextMatrix(1, 1, QStringLiteral("1,250.00"));
    w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("PULMONARY TUBERCULOSIS"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    // EXPECT and not ASSERT, because a fatal googletest assertion can't be used in a function that
    // returns a value.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    return w.IDNum();
}

// Checks the state a blank claim opens in: number boxes, dates, tabs, grid sizes, hidden controls,
// and the two frames that take turns over the commands.
TEST_F(DirectEntryTest, opening_new_shows_a_blank_claim_with_its_own_sections)
{
    // A number already in work elsewhere in the program. It makes visible whether the window
    // touches the shared CurrentIDNum.
    const QString inWork = inPatient();
    app::State().CurrentIDNum = inWork;
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Benevant Data Entry"));
    // The boxes show NEW with a leading space, unlike the NEW passed to setIDNum.
    EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), QStringLiteral(" NEW"));
    EXPECT_EQ(w.patientFrame.txtPatInfo[1]->text(), QStringLiteral(" NEW"));
    EXPECT_EQ(w.patientFrame.dtpAdm->date(), QDate::currentDate());
    EXPECT_EQ(w.patientFrame.dtpDcr->date(), QDate::currentDate());
    // Up to a minute is allowed between the window's reading of the clock and this one.
    EXPECT_LE(std::abs(w.patientFrame.dpAdmTime->time().secsTo(QTime::currentTime())), 60);
    EXPECT_EQ(app::State().CurrentIDNum, inWork) << "the window keeps its own number";
    const QStringList tabs = {"&1. Member",  "&2. Diagnosis", "&3. Charges",
                              "&4. Doctors", "&5. TB DOTS",   "&6. Waiver"};
    ASSERT_EQ(w.stMed->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(w.stMed->tabText(i), tabs[i]);
    // The TB DOTS tab shows for a new claim; once an answer is stored, the tab is hidden.
    EXPECT_TRUE(w.stMed->isTabVisible(4));
    EXPECT_EQ(w.stMed->currentIndex(), 0);
    EXPECT_TRUE(w.optTBDotsNo->isChecked());
    EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), 0);
    EXPECT_EQ(w.lblMember0->text(), w.patientFrame.cmbType->currentText() + QStringLiteral(" #"));
    // Five diagnoses; ten doctor rows without cardiologists and no date column.
    EXPECT_EQ(w.diagnosis.geDx->Rows(), 6);
    // One heading row and ten doctors. The types are mixed in the grid: surgeon 1 stands in row 2,
    // physician 2 in row 4 and anesthesiologist 4 in row 10.
    EXPECT_EQ(w.doctors.geDoctors->Rows(), 11);
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(2, 0), QStringLiteral("Surgeon 1 "));
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(4, 0), QStringLiteral("Physician 2"));
    EXPECT_EQ(w.doctors.geDoctors->TextMatrix(10, 0), QStringLiteral("Anesthesiologist 4"));
    // A column of width 0 is hidden; the date column still exists under its index.
    EXPECT_EQ(w.doctors.geDoctors->ColWidth(7), 0);
    // Five charge rows come first, so the total stands in row 6.
    EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 0), QStringLiteral("TOTAL"));
    // The two frames in this list do exist, but stay hidden until their command is clicked, as the
    // clicks below show.
    for (const char *absent :
         {"cmdChkMDR", "chkFiled", "chkrefile", "fraPrint", "fraWaiver", "UpDownAge"})
        EXPECT_FALSE(uitest::isShown(&w, QLatin1String(absent))) << absent;
    for (const char *shown : {"cmdSave", "cmdPrintClaim", "cmdWaiver", "cmdCancel", "fraTBDots"})
        EXPECT_TRUE(uitest::isShown(&w, QLatin1String(shown))) << shown;
    // The two frames lie over the commands that show them, one at a time.
    uitest::click(&w, QStringLiteral("cmdWaiver"));
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("fraWaiver")));
    uitest::click(&w, QStringLiteral("cmdClose"));
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("fraPrint")));
    // Opening the print frame must leave the waiver frame closed, since both lie over the same
    // commands.
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraWaiver")));
    uitest::click(&w, QStringLiteral("Command3"));
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraPrint")));
    // The expected question and its answer are given before close() raises it. Answering No keeps
    // the window open, so close() returns false.
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::No)
        .icon(ui::Icon::Question)
        .buttons(ui::Buttons::YesNo);
    EXPECT_FALSE(w.close());
}

// Covers two rules of the keyboard: which pages are enabled and where the focus goes on a tab
// change, and that the member type can be chosen with the arrow keys but not by typing.
TEST_F(DirectEntryTest, tabs_5_and_6_disable_the_four_frames_and_the_member_type_takes_no_typing)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    w.activateWindow();
    // Qt reports a focus widget only within the active window, so the window is made active
    // explicitly.
    QApplication::setActiveWindow(&w);
    // Pending events are handled first, so that a focus change still in the queue counts. No focus
    // at all gives an empty name.
    const auto focused = [] {
        uitest::processEvents();
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    };
    w.stMed->setCurrentIndex(1); // the first change after opening moves no focus
    // The sequence enters tab index 4 from a frame's page and from 5, and 5 from 4, so the frames
    // have to stay disabled between the two tabs as well.
    for (int tab : {4, 5, 4}) {
        SCOPED_TRACE(tab);
        // The last name lies outside the tabs. If the tab change moved the focus, the name read at
        // the end of the pass would differ.
        w.patientFrame.txtPatInfo[2]->setFocus();
        w.stMed->setCurrentIndex(tab);
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(w.stMed->widget(i)->isEnabled()) << i;
        EXPECT_TRUE(w.stMed->widget(4)->isEnabled());
        EXPECT_TRUE(w.stMed->widget(5)->isEnabled());
        EXPECT_EQ(focused(), QStringLiteral("txtPatInfo(2)")) << "no field takes the focus";
    }
    // Back on a frame's tab: that frame alone, its first field focused; the fields lying on
    // tabs 5 and 6 stay as they are.
    w.stMed->setCurrentIndex(3);
    // Only page 3, the doctors, may be enabled again; coming back must not enable the four frames
    // together.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.stMed->widget(i)->isEnabled(), i == 3) << i;
    EXPECT_EQ(focused(), QStringLiteral("geDoctors"));
    EXPECT_TRUE(w.dtTransaction->isEnabled());
    EXPECT_TRUE(w.optTBDotsYes->isEnabled());

    // A typed character neither picks nor opens a member type; Enter moves on.
    ASSERT_GE(w.patientFrame.cmbType->count(), 2);
    // The text of the second entry supplies the letters to type: a combo box that searched by key
    // would jump to this entry.
    const QString second = w.patientFrame.cmbType->itemText(1);
    w.patientFrame.cmbType->setFocus();
    ASSERT_EQ(focused(), QStringLiteral("cmbType"));
    // Both letter cases try the search by key, and the space tries to open the list, which are the
    // usual reactions of a combo box.
    for (const QString &typed :
         {second.left(1), second.left(1).toLower(), QStringLiteral(" "), QStringLiteral("2")})
        uitest::type(w.patientFrame.cmbType, typed);
    EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), 0);
    EXPECT_FALSE(w.patientFrame.cmbType->view()->isVisible()) << "the list stays closed";
    uitest::key(w.patientFrame.cmbType, Qt::Key_Down);
    EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), 1) << "the arrows still choose";
    uitest::key(w.patientFrame.cmbType, Qt::Key_Return);
    EXPECT_NE(focused(), QStringLiteral("cmbType"));
    EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), 1);
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes);
    EXPECT_TRUE(w.close());
}

// Follows the number of a direct claim from drawing to storing: two claims get different numbers,
// their rows are written under them, and the counter skips a number that is already taken.
TEST_F(DirectEntryTest, each_new_claim_gets_its_own_number_and_every_write_uses_it)
{
    // With the days open to editing and none typed, PatientDays is expected as 0 below.
    app::Settings().IsAllowEditPatientDays = true;
    const QString first = saveNewClaim(QStringLiteral("DIRECT ONE"), true);
    const QString second = saveNewClaim(QStringLiteral("DIRECT TWO"));
    // Direct claims are recognised by the D at the end of the number.
    ASSERT_TRUE(first.endsWith(QLatin1Char('D'))) << first.toStdString();
    EXPECT_EQ(db::admissionKind(first), db::AdmissionKind::Direct);
    EXPECT_NE(first, second);
    const db::ResultSet p = conn().query(
        QStringLiteral("SELECT LastName, isTBDotsPatient, PatientDays FROM Benevant.tbMedPatient "
                       "WHERE IDNum = ?"),
        {first});
    EXPECT_EQ(p.text(QStringLiteral("LastName")), QStringLiteral("DIRECT ONE"));
    EXPECT_EQ(p.integer(QStringLiteral("isTBDotsPatient")), 1);
    EXPECT_EQ(p.integer(QStringLiteral("PatientDays")), 0);
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT CaseType FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {first})
            .text(QStringLiteral("CaseType")),
        QStringLiteral("I"));
    // The helper typed 1,250.00. Reading that stopped at the comma would store 1.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT ActualRoomBoard FROM Benevant.tbMedClaimCharges "
                                        "WHERE IDNum = ?"),
                         {first})
                  .money(QStringLiteral("ActualRoomBoard")),
              *db::Money::parse(QStringLiteral("1250")))
        << "a thousands separator is read, not cut at";
    // NEW is a placeholder of the window and must not reach the table as a claim number.
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient WHERE "
                                        "IDNum = 'NEW'"))
                  .integer(QStringLiteral("n")),
              0);

    // A number some claim already has is passed over, on any connection.
    const qlonglong last =
        conn()
            .query(QStringLiteral("SELECT LastNumber FROM Benevant.tbMedDirectNumber"))
            .integer(QStringLiteral("LastNumber"));
    // Builds the number the counter would give next, padded to six digits: a LastNumber of 41
    // makes 000042D.
    const QString taken = QString::number(last + 1).rightJustified(6, QLatin1Char('0')) + "D";
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum) VALUES (?)"), {taken});
    // The number is drawn over a second connection first and then over the test's own, so the two
    // draws have to differ across connections too.
    auto other = database().connect();
    const QString next = claim_record::nextDirectNumber(*other);
    EXPECT_NE(next, taken);
    EXPECT_NE(claim_record::nextDirectNumber(conn()), next);
}

// A second store has to update the row under the same number. The TB DOTS answer goes from yes to
// no along with the name, so both a text and a mark are seen to change.
TEST_F(DirectEntryTest, a_saved_claim_reopens_as_stored_and_a_second_store_updates_it)
{
    const QString id = saveNewClaim(QStringLiteral("REOPENED"), true);
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(id);
        w.show();
        ASSERT_TRUE(w.StoredClaimFound);
        EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), id);
        EXPECT_EQ(w.patientFrame.txtPatInfo[2]->text(), QStringLiteral("REOPENED"));
        EXPECT_TRUE(w.patientFrame.optPatFemale->isChecked());
        EXPECT_TRUE(w.patientFrame.optCase[1]->isChecked());
        EXPECT_TRUE(w.optTBDotsYes->isChecked());
        EXPECT_FALSE(w.stMed->isTabVisible(4)) << "a stored answer hides the TB DOTS tab";
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 1), QStringLiteral("PULMONARY TUBERCULOSIS"));
        // Compared as an amount, so the way the grid formats the stored value plays no part.
        EXPECT_EQ(w.charges.geCharges->amountAt(1, 1), *db::Money::parse(QStringLiteral("1250")));
        w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("CHANGED"));
        // The answer can still be changed although its tab is hidden for a stored claim.
        uitest::click(&w, QStringLiteral("optTBDotsNo"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
        // The number stays: only a claim opened as new draws one.
        EXPECT_EQ(w.IDNum(), id);
    }
    const db::ResultSet p = conn().query(
        QStringLiteral(
            "SELECT LastName, isTBDotsPatient FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {id});
    EXPECT_EQ(p.text(QStringLiteral("LastName")), QStringLiteral("CHANGED"));
    EXPECT_EQ(p.integer(QStringLiteral("isTBDotsPatient")), 0);
}

// The claim keeps its header but loses its charges, and gets a computed row instead. Amounts such
// as 1000 or 400 in the grid would mean that the window had fallen back on the computation.
TEST_F(DirectEntryTest, a_stored_claim_without_charges_shows_the_grid_as_set_up_not_the_computation)
{
    const QString id = QStringLiteral("800005D");
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"), {id});
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, ActualRoomBoard, "
                                  "MedRoomBoard, ActualDrugs, MedDrug) VALUES (?, 1000, 400, "
                                  "800, 300)"),
                   {id});
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(id);
    w.show();
    w.stMed->setCurrentIndex(2);
    ASSERT_TRUE(w.StoredClaimFound);
    // The five charge rows have to be empty text and not zeros; the total row, checked next, holds
    // computed zeros.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(w.charges.geCharges->TextMatrix(r, c), QString()) << r << " " << c;
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(w.charges.geCharges->amountAt(6, c), db::Money())
            << "the totals recomputed, col " << c;
}

// Two rules of the doctor grid: pressing Enter on an unchanged fee leaves all three fees alone,
// and emptying the doctor code empties the row.
TEST_F(DirectEntryTest,
       enter_in_a_doctors_fee_column_changes_nothing_and_an_emptied_code_clears_its_row)
{
    // Each fee column gets a window of its own, so nothing carries over from the column before.
    for (int col : {3, 4, 5}) {
        SCOPED_TRACE(col);
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(QStringLiteral("800001D"));
        w.show();
        w.stMed->setCurrentIndex(3);
        ui::GridEntry *g = w.doctors.geDoctors;
        ASSERT_FALSE(g->TextMatrix(1, 1).isEmpty());
        // The first fee, 7, is not the sum of 300 and 200. A recalculation of one column from the
        // others would therefore show.
        g->setTextMatrix(1, 3, QStringLiteral("7"));
        g->setTextMatrix(1, 4, QStringLiteral("300"));
        g->setTextMatrix(1, 5, QStringLiteral("200"));
        const QString typed[] = {QStringLiteral("7"), QStringLiteral("300"), QStringLiteral("200")};
        // Types the value the cell already holds. The array starts at 0 and the fee columns at 3,
        // so column 4 takes typed[1], which is 300.
        uitest::typeInCell(g, 1, col, typed[col - 3]);
        for (int c = 3; c <= 5; ++c)
            EXPECT_EQ(g->amountAt(1, c), *db::Money::parse(typed[c - 3])) << "column " << c;
    }
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("800001D"));
    w.show();
    w.stMed->setCurrentIndex(3);
    ui::GridEntry *g = w.doctors.geDoctors;
    // The name has to be there beforehand, or finding it empty afterwards would prove nothing.
    ASSERT_FALSE(g->TextMatrix(1, 2).isEmpty());
    // Column 1 is the code; the fields that depend on it, up to column 7, are expected to go with
    // it.
    uitest::typeInCell(g, 1, 1, QString());
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(g->TextMatrix(1, c), QString()) << "column " << c;
}

// Checks the self claim from opening to storing: the patient's data stand in for the absent
// member, survive the entry of an unknown member number, and are then written to the member table
// under that number.
TEST_F(DirectEntryTest, a_self_claim_without_a_member_shows_the_patient_as_the_member)
{
    // Stored with no relationship chosen (the member himself) and no member number.
    const QString id = saveNewClaim(QStringLiteral("SALAZAR"));
    conn().execute(
        QStringLiteral("DELETE FROM Benevant.tbMedMember WHERE MemberNumber = 'DM-0077'"));
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(id);
        w.show();
        // No relationship was chosen when the claim was saved, and it reopens as option 0, the
        // member himself.
        ASSERT_TRUE(uitest::find<QRadioButton>(&w, QStringLiteral("optRel(0)"))->isChecked());
        // Without a member the number and the employer are emptied. The member's last name
        // and address are not left empty under the first name "Self" copied: a member row
        // with a first name and no last name would be plainly wrong, so the patient who is
        // the member gives all three names and the address.
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtMemNumber")), QString());
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtEmplrNumber")), QString());
        // Boxes 5 and 6 are the employer's name and address, which the patient's data cannot
        // supply.
        for (int i : {5, 6})
            EXPECT_EQ(uitest::text(&w, QStringLiteral("txtMember(%1)").arg(i)), QString()) << i;
        // Member box 0 is the last name and box 7 the first name, a different numbering from the
        // patient's boxes 2 and 8.
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtMember(0)")), QStringLiteral("SALAZAR"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtMember(7)")), QStringLiteral("ANA"));
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtMember(1)")),
                  w.patientFrame.txtPatInfo[3]->text());
        // A number the member file lacks keeps them, and they are stored under it.
        uitest::retype(&w, QStringLiteral("txtMemNumber"), QStringLiteral("DM-0077"));
        uitest::key(&w, QStringLiteral("txtMemNumber"), Qt::Key_Return);
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const db::ResultSet m = conn().query(
        QStringLiteral("SELECT LastName, FirstName FROM Benevant.tbMedMember WHERE MemberNumber = "
                       "'DM-0077'"));
    // The row can only come from this save, since the number was removed from the table at the
    // start.
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.text(QStringLiteral("LastName")), QStringLiteral("SALAZAR"));
    EXPECT_EQ(m.text(QStringLiteral("FirstName")), QStringLiteral("ANA"));
}

// Each list is opened twice in effect: closed without a choice, where the typed fields must stay,
// and with a choice, where the window fills the fields that belong to it. The zip lists are tried
// with a choice alone.
TEST_F(DirectEntryTest, the_pick_lists_fill_their_boxes_and_a_list_closed_empty_changes_nothing)
{
    const auto [zip, place] = useZipCodes();
    storeClaim(inPatient()); // member TM-0001 of employer TE-0001
    ListStandIn members(QStringLiteral("clsMemberList"), QStringLiteral("MemberNumber"));
    ListStandIn employers(QStringLiteral("clsEmployerList"), QStringLiteral("EmployerNumber"));
    ListStandIn zips(QStringLiteral("clsZipCodeList"), QStringLiteral("ZipCode"));
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    ASSERT_GE(w.patientFrame.cmbType->count(), 2);
    w.patientFrame.cmbType->setCurrentIndex(1);

    // A marker text: it has to survive the list that returns nothing.
    w.member.txtMember[0]->setText(QStringLiteral("TYPED"));
    uitest::click(&w, QStringLiteral("cmdMemberList"));
    ASSERT_EQ(members.opened, 1);
    // The second entry of the member types has the id 2, so the list is asked by the id and not by
    // the index 1.
    EXPECT_EQ(members.input("TypeID"), QStringLiteral("2"));
    EXPECT_EQ(w.member.txtMember[0]->text(), QStringLiteral("TYPED"));
    uitest::click(&w, QStringLiteral("cmdEmployerList"));
    EXPECT_EQ(employers.opened, 1);
    EXPECT_EQ(w.member.txtEmplrNumber->text(), QString());

    members.value = QStringLiteral("TM-0001");
    uitest::click(&w, QStringLiteral("cmdMemberList"));
    EXPECT_EQ(w.member.txtMemNumber->text(), QStringLiteral("TM-0001"));
    EXPECT_EQ(w.member.txtMember[0]->text(), QStringLiteral("STORED"));
    EXPECT_EQ(w.member.txtMember[7]->text(), QStringLiteral("MARIO"));
    // Choosing the member brings the employer along, without a visit to the employer list.
    EXPECT_EQ(w.member.txtMember[5]->text(), QStringLiteral("ACME TRADING"));
    // Emptied so that the employer list, and not the member chosen before, is what fills them.
    w.member.txtEmplrNumber->clear();
    w.member.txtMember[6]->clear();
    employers.value = QStringLiteral("TE-0001");
    uitest::click(&w, QStringLiteral("cmdEmployerList"));
    EXPECT_EQ(w.member.txtEmplrNumber->text(), QStringLiteral("TE-0001"));
    EXPECT_EQ(w.member.txtMember[6]->text(), QStringLiteral("PIER 4, CEBU"));

    // The lists write the place themselves: here a typed code does not.
    w.patientFrame.txtPatInfo[5]->setText(QStringLiteral(" 6 "));
    w.patientFrame.txtPatInfo[6]->clear();
    zips.value = zip;
    uitest::click(&w, QStringLiteral("cmdFindZip"));
    // The blanks around the typed 6 are removed before it is handed over as the filter.
    EXPECT_EQ(zips.input("Filter"), QStringLiteral("6"));
    EXPECT_EQ(w.patientFrame.txtPatInfo[5]->text(), zip);
    EXPECT_EQ(w.patientFrame.txtPatInfo[6]->text(), place);
    w.member.txtMember[3]->setText(QStringLiteral("1"));
    w.member.txtMember[4]->clear();
    uitest::click(&w, QStringLiteral("cmdMemFindZip"));
    EXPECT_EQ(zips.input("Filter"), QString());
    EXPECT_EQ(w.member.txtMember[3]->text(), zip);
    EXPECT_EQ(w.member.txtMember[4]->text(), place);
}

// The place follows the zip code on Enter, not while typing. The same steps run on the patient's
// and on the member's pair of boxes.
TEST_F(DirectEntryTest, a_typed_zip_code_leaves_its_place_and_enter_or_self_fill_it)
{
    const auto [zip, place] = useZipCodes();
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    // Another relationship is chosen first, so that the click on optRel(0) further down is a real
    // change to Self.
    w.patientFrame.optRel[1]->setChecked(true);
    for (auto [box, placeBox] :
         {std::pair{w.patientFrame.txtPatInfo[5], w.patientFrame.txtPatInfo[6]},
          std::pair{w.member.txtMember[3], w.member.txtMember[4]}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        placeBox->setText(QStringLiteral("OWN PLACE"));
        // Retyping the code and then clearing it both have to leave the place alone; the lookup
        // comes with the Enter key below.
        uitest::retype(&w, box->objectName(), zip);
        EXPECT_EQ(placeBox->text(), QStringLiteral("OWN PLACE"));
        box->clear();
        EXPECT_EQ(placeBox->text(), QStringLiteral("OWN PLACE"));
        box->setText(zip);
        uitest::key(&w, box->objectName(), Qt::Key_Return);
        EXPECT_EQ(placeBox->text(), place);
    }
    // "Self" copies the patient's own place, not the one the zip code names.
    for (QLineEdit *m : w.member.txtMember)
        m->clear();
    // Differs from the place the zip code names, so the copied text shows which of the two sources
    // was used.
    w.patientFrame.txtPatInfo[6]->setText(QStringLiteral("OWN PLACE"));
    uitest::click(&w, QStringLiteral("optRel(0)"));
    EXPECT_EQ(w.member.txtMember[3]->text(), zip);
    EXPECT_EQ(w.member.txtMember[4]->text(), QStringLiteral("OWN PLACE"));
}

// Type 99 does not exist in the list, so the combo box can't show it. Saving without a choice has
// to keep 99, and saving after a choice has to replace it.
TEST_F(DirectEntryTest, a_member_type_the_list_lacks_is_told_and_kept)
{
    const QString id = saveNewClaim(QStringLiteral("UNLISTED"));
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET MemberType = 99 WHERE IDNum = ?"), {id});
    const QString stored =
        QStringLiteral("SELECT MemberType AS n FROM Benevant.tbMedPatient WHERE IDNum = ?");
    {
        uitest::PromptScript script;
        // containing() accepts the text as a part of the message, so the rest of its wording is
        // free.
        script
            .expect(QStringLiteral("member type 99 is not in the member-type list"), ui::Answer::Ok)
            .containing();
        frmDirect w;
        w.setIDNum(id);
        w.show();
        uitest::processEvents();
        // Index -1 means that nothing is selected. Falling back to the first entry would replace
        // the stored type at the save without the clerk's doing.
        EXPECT_EQ(w.patientFrame.cmbType->currentIndex(), -1);
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(conn().query(stored, {id}).integer(QStringLiteral("n")), 99);
    // The claim still holds 99 after the first save, so the message is expected a second time.
    uitest::PromptScript script;
    script.expect(QStringLiteral("member type 99"), ui::Answer::Ok).containing();
    frmDirect w;
    w.setIDNum(id);
    w.show();
    uitest::processEvents();
    w.patientFrame.cmbType->setCurrentIndex(1);
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(conn().query(stored, {id}).integer(QStringLiteral("n")), 2) << "the clerk's pick";
}

// Two ways to open a number without a stored claim: an admission fills the patient's data from its
// record, and a number nobody knows gives a blank claim.
TEST_F(DirectEntryTest, an_admission_and_an_unknown_number_open_from_what_is_known)
{
    const QString id = dischargedInPatient();
    ASSERT_FALSE(id.isEmpty());
    // Drops what the claim tables hold for this number, leaving the admission as its source.
    entryrows::forget(conn(), id);
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(id);
        // The window has not been shown yet: setIDNum alone has loaded the data.
        EXPECT_FALSE(w.StoredClaimFound);
        EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), id);
        EXPECT_FALSE(w.patientFrame.txtPatInfo[2]->text().isEmpty());
        EXPECT_TRUE(w.patientFrame.optCondition[0]->isChecked() ||
                    w.patientFrame.optCondition[1]->isChecked())
            << "the condition follows the record";
        EXPECT_TRUE(w.stMed->isTabVisible(4));
        EXPECT_TRUE(w.charges.geCharges->isEnabled());
    }
    uitest::PromptScript script;
    frmDirect w;
    // Lower-case "new" is a number like any other; nothing knows it.
    w.setIDNum(QStringLiteral("new"));
    // The window keeps the number as it was given, while the box shows the text of a blank claim.
    EXPECT_EQ(w.IDNum(), QStringLiteral("new"));
    EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), QStringLiteral(" NEW"));
    EXPECT_EQ(w.patientFrame.dtpAdm->date(), QDate::currentDate());
}

// Four passes over paper and TB DOTS. Each checks the request to the printer, one more entry in
// the print log, and the TB DOTS answer in the table, which shows that the claim was stored as
// part of the print.
TEST_F(DirectEntryTest, print_form_2_picks_its_type_by_paper_and_tb_dots_and_stores_first)
{
    const QString id = saveNewClaim(QStringLiteral("PRINTED"));
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    std::optional<app::WindowRequest> &printed = printer.seen;
    const QString logged =
        QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPrintLog WHERE IDNum = ?");
    struct Case
    {
        bool prePrinted, tbDots;
        // The type starts at 3, pre-printed paper adds 1 and TB DOTS adds 4: pre-printed with TB
        // DOTS gives 3 + 1 + 4 = 8.
        int formType;
    } const cases[] = {{false, false, 3}, {true, false, 4}, {false, true, 7}, {true, true, 8}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.formType);
        // Cleared so that the request of an earlier pass can't satisfy this one.
        printed.reset();
        // The log grows with each pass, so the count is taken anew and compared as before + 1.
        const int before = conn().query(logged, {id}).integer(QStringLiteral("n"));
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(id);
        w.show();
        (k.tbDots ? w.optTBDotsYes : w.optTBDotsNo)->setChecked(true);
        uitest::click(&w, QStringLiteral("cmdPrintClaim"));
        // Option 0 is the pre-printed paper and option 1 the plain one.
        w.OptPrint[k.prePrinted ? 0 : 1]->setChecked(true);
        w.dtTransaction->setDate(QDate(2020, 12, 28));
        // Enter moves the date from the picker to the list of dates. The two dates lie in
        // different years, yet the text carries the year of the last one alone.
        uitest::key(w.dtTransaction, Qt::Key_Return);
        w.dtTransaction->setDate(QDate(2021, 1, 4));
        uitest::key(w.dtTransaction, Qt::Key_Return);
        uitest::click(&w, QStringLiteral("cmdPrint"));
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->property(QStringLiteral("FormType")).toInt(), k.formType);
        EXPECT_EQ(printed->property(QStringLiteral("PrePrinted")).toBool(), k.prePrinted);
        EXPECT_EQ(printed->property(QStringLiteral("IDNum")).toString(), id);
        EXPECT_FALSE(printed->property(QStringLiteral("HideDoctor")).toBool());
        EXPECT_EQ(printed->property(QStringLiteral("PayToText")).toString(),
                  QStringLiteral("Pay to the Doctor"));
        EXPECT_EQ(printed->property(QStringLiteral("PFLabelText")).toString(),
                  QStringLiteral("Pay"));
        EXPECT_EQ(printed->property(QStringLiteral("TransactionDatesText")).toString(),
                  QStringLiteral("12/28 & 01/04/2021"));
        EXPECT_EQ(conn().query(logged, {id}).integer(QStringLiteral("n")), before + 1);
        EXPECT_EQ(
            conn()
                .query(QStringLiteral(
                           "SELECT isTBDotsPatient FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                       {id})
                .integer(QStringLiteral("isTBDotsPatient")),
            k.tbDots ? 1 : 0);
        EXPECT_TRUE(w.EntrySaved);
        // The print has stored the claim and set EntrySaved; no exit question is expected in this
        // script.
        EXPECT_TRUE(w.close()) << "after a print the window closes without the question";
    }
}

// Two failures in one window: an amount that can't be read, and a claim number that can't be
// drawn. After both, the entry is still in the window, no claim row has been added and closing
// still asks.
TEST_F(DirectEntryTest, a_store_that_cannot_go_through_writes_nothing_and_keeps_asking)
{
    // The whole table is counted, because a claim that gets no number can't be looked up by one.
    const int claims = conn()
                           .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient"))
                           .integer(QStringLiteral("n"));
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    std::optional<app::WindowRequest> &printed = printer.seen;
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("NEVER STORED"));
    // An amount that is no amount is refused, naming its cell.
    w.charges.geCharges->setTextMatrix(2, 3, QStringLiteral("12abc"));
    // The message is made of the column's heading and the row's label: column 3 is the patient
    // claim and row 2 the drugs.
    script.expect(QStringLiteral("The Patient Claim of \"b. Drugs & Medicines\" is not an amount."),
                  ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdSave"));
    // The window turns to the charges page, where the refused cell is.
    EXPECT_EQ(w.stMed->currentIndex(), 2);
    // The bad amount is taken out, so that the next failure can come only from the missing counter
    // row.
    w.charges.geCharges->setTextMatrix(2, 3, QString());
    // No counter row: the number cannot be drawn, so nothing of the claim is written.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDirectNumber"));
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    script.expect(QStringLiteral("tbMedDirectNumber"), ui::Answer::Ok).containing();
    uitest::click(&w, QStringLiteral("cmdPrint"));
    // Storing comes before printing, so a failed store must not reach the printer.
    EXPECT_FALSE(printed);
    EXPECT_FALSE(w.EntrySaved);
    EXPECT_EQ(w.patientFrame.txtPatInfo[2]->text(), QStringLiteral("NEVER STORED"));
    // The window still counts as a new claim, with no half-drawn number left in its box.
    EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), QStringLiteral(" NEW"));
    EXPECT_EQ(conn()
                  .query(QStringLiteral("SELECT COUNT(*) AS n FROM Benevant.tbMedPatient"))
                  .integer(QStringLiteral("n")),
              claims);
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes);
    EXPECT_TRUE(w.close());
}

// A direct claim is stored as typed: the missing name, the negative amounts and the blanks around
// the diagnosis raise no message and are not corrected.
TEST_F(DirectEntryTest, nothing_is_checked_before_a_direct_claim_is_stored)
{
    app::Settings().IsAllowEditPatientDays = false;
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    // No name, a negative charge and fee, an admitting diagnosis with its blanks: stored so.
    w.charges.geCharges->setTextMatrix(2, 1, QStringLiteral("-5"));
    w.doctors.geDoctors->setTextMatrix(1, 1, doctorIds(1).value(0));
    w.doctors.geDoctors->setTextMatrix(1, 3, QStringLiteral("-10"));
    w.diagnosis.txtAdmDx->setText(QStringLiteral("  FEVER  "));
    uitest::click(&w, QStringLiteral("cmdSave"));
    // On failure the texts of the prompts that appeared are printed, which tells what stopped the
    // save.
    ASSERT_EQ(w.result(), QDialog::Accepted) << script.shownTexts().join(' ').toStdString();
    const QString id = w.IDNum();
    ASSERT_TRUE(id.endsWith(QLatin1Char('D'))) << id.toStdString();
    // trimmed() lets a name stored as blanks pass as empty.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("LastName"))
            .trimmed(),
        QString());
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                             "SELECT ActualDrugs FROM Benevant.tbMedClaimCharges WHERE IDNum = ?"),
                         {id})
                  .money(QStringLiteral("ActualDrugs")),
              *db::Money::parse(QStringLiteral("-5")));
    // Read back through the claim object, which gives the diagnosis and the fee as the rest of the
    // program receives them.
    clsBenevant b;
    ASSERT_TRUE(b.LoadClaim(conn(), id));
    EXPECT_EQ(b.Diagnosis.AdmittingDiagnosis, QStringLiteral("  FEVER  "));
    // Item() counts from 1, so one physician has to be there before it is asked for.
    ASSERT_GE(b.Doctors.Physicians.Count(), 1);
    EXPECT_EQ(b.Doctors.Physicians.Item(1).ActualPF, *db::Money::parse(QStringLiteral("-10")));
}

// Self copies the last name but leaves the member's birth date alone, even for a patient whose
// record has one.
TEST_F(DirectEntryTest, choosing_self_copies_names_and_address_but_no_birth_date)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    // A patient whose record holds a birth date.
    const QString hospNum = first(QStringLiteral(
        "SELECT MIN(HospNum) AS v FROM Patient_Data.tbMaster WHERE BirthDate IS NOT NULL"));
    // Makes sure that a birth date could be found; otherwise an unchanged picker would prove
    // nothing.
    ASSERT_FALSE(app::lookups::GetBirthDate(conn(), hospNum).isEmpty());
    w.patientFrame.txtPatInfo[1]->setText(hospNum);
    w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("SANTOS"));
    // A known value for the picker, so that any copied date would show as a difference.
    w.member.dtpBday->setDate(db::date::sentinel1900());
    uitest::click(w.patientFrame.optRel[0]);
    EXPECT_EQ(w.member.txtMember[0]->text(), QStringLiteral("SANTOS"));
    EXPECT_EQ(w.member.dtpBday->date(), db::date::sentinel1900());
}

// Walks the chain of the Tab key and compares positions: the patient's boxes in their order, then
// the five date and time pickers, with the member's birth date at the very end.
TEST_F(DirectEntryTest, the_pickers_take_the_focus_after_every_other_field)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    // Every page built, as the clerk who has shown them all.
    for (int page = 3; page >= 0; --page)
        w.stMed->setCurrentIndex(page);
    const auto &p = w.patientFrame;
    // The expected order, by box index. The first and middle boxes 8 and 9 come between 2 and 3,
    // so the index order would be wrong here.
    const QList<QWidget *> patient = {p.txtPatInfo[0], p.txtPatInfo[1], p.txtPatInfo[2],
                                      p.txtPatInfo[8], p.txtPatInfo[9], p.txtPatInfo[3],
                                      p.txtPatInfo[4], p.txtPatInfo[5]};
    const QList<QWidget *> pickers = {p.dtpAdm, p.dtpDcr, p.dpAdmTime, p.dpDcrTime,
                                      w.member.dtpBday};
    QList<QWidget *> chain;
    // The focus chain of a window is a ring, so the walk ends when it is back at the window
    // itself.
    for (QWidget *c = w.nextInFocusChain(); c != &w; c = c->nextInFocusChain())
        // A date box's own line edit is part of its box.
        if ((c->focusPolicy() & Qt::TabFocus) && !c->isHidden() &&
            !qobject_cast<QAbstractSpinBox *>(c->parentWidget()))
            chain << c;
    // Position of the last widget checked. indexOf gives -1 for one that is not in the chain,
    // which fails the comparison as well.
    int at = -1;
    for (QWidget *c : patient) {
        const int i = int(chain.indexOf(c));
        EXPECT_GT(i, at) << c->objectName().toStdString();
        at = i;
    }
    // Goes on from the position of the last patient box, so the pickers have to follow the boxes
    // and each other.
    for (QWidget *c : pickers) {
        const int i = int(chain.indexOf(c));
        EXPECT_GT(i, at) << c->objectName().toStdString();
        at = i;
    }
    // At this point the position is that of the birth date picker, the last one checked in the
    // loop.
    EXPECT_GT(at, chain.indexOf(w.diagnosis.txtAdmDx.peek()));
    EXPECT_GT(at, chain.indexOf(w.member.txtMember[6]));
    EXPECT_GT(at, chain.indexOf(w.cmdSave));
    // The pickers are the last that take the focus, dtpBday last of all.
    EXPECT_EQ(chain.indexOf(w.member.dtpBday), chain.size() - 1)
        << chain.last()->objectName().toStdString();
}

// Looks the frames up by type and name. The pages are shown first so that their contents have been
// built, and hidden frames count as present.
TEST_F(DirectEntryTest, its_frames_carry_their_names)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    for (int page = 3; page >= 0; --page)
        w.stMed->setCurrentIndex(page);
    for (const char *name :
         {"fraPatInfo", "fraPatSex", "fraCondition", "fraTBDots", "fraMember", "fraEmployer",
          "fraTrans", "fraDx", "fraCharges", "fraDoctors", "fraPrint", "fraWaiver"})
        EXPECT_NE(w.findChild<QGroupBox *>(QLatin1String(name)), nullptr) << name;
}

// Copies a real out-patient visit to a number without the letter B, which no admission has, and
// expects the window to find the visit under it.
TEST_F(DirectEntryTest, a_number_the_admissions_lack_is_looked_for_among_the_visits)
{
    // A visit whose number has no "B": the records are asked in turn, not by its shape.
    const QString visit = outPatient();
    const db::ResultSet row = conn().query(
        QStringLiteral("SELECT * FROM Patient_Data.tbOutPatient WHERE IDNum = ?"), {visit});
    ASSERT_FALSE(row.isEmpty());
    const QString id = QStringLiteral("777001");
    QStringList marks;
    QVariantList values;
    // Copies the row column by column and replaces the number alone. The column name is compared
    // without regard to case, since PostgreSQL returns names in lower case.
    for (int i = 0; i < row.columnCount(); ++i) {
        marks << QStringLiteral("?");
        values << (row.columns().at(i).compare(QLatin1String("IDNum"), Qt::CaseInsensitive) == 0
                       ? QVariant(id)
                       : row.value(i));
    }
    conn().execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (%1) VALUES (%2)")
                       .arg(row.columns().join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                   db::Params(values));
    clsPatient &p = *app::State().patient;
    p.Admission().OpenAdmission(id);
    // Both conditions are confirmed first: no admission under 777001, but a visit. With an
    // admission there, the second lookup would not be tested.
    ASSERT_FALSE(p.Admission().Found);
    ASSERT_TRUE(p.OutPatient().OpenOutPatient(id));
    // Kept as a text of its own, because the patient object is shared through the application
    // state.
    const QString lastName = p.OutPatient().Patient.LastName;
    ASSERT_FALSE(lastName.isEmpty());
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(id);
    w.show();
    EXPECT_FALSE(w.StoredClaimFound);
    EXPECT_EQ(w.patientFrame.txtPatInfo[0]->text(), id);
    EXPECT_EQ(w.patientFrame.txtPatInfo[2]->text(), lastName);
}

// The client's name decides whether the two frames show. Both outcomes are run, so frames that
// were simply shown for everyone would fail.
TEST_F(DirectEntryTest, for_zveo_the_pay_frames_show_on_the_patient_column_and_the_member_page)
{
    for (const bool zveo : {true, false}) {
        SCOPED_TRACE(zveo);
        app::Settings().ClientName = zveo ? QStringLiteral("ZVEO") : QStringLiteral("YBAV");
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(QStringLiteral("NEW"));
        w.show();
        // Shown as the window opens, with no print frame open.
        EXPECT_FALSE(w.fraPrint->isVisible());
        EXPECT_EQ(w.ZVEO[0]->isVisible(), zveo);
        EXPECT_EQ(w.ZVEO[1]->isVisible(), zveo);
        // The first frame lies outside the print frame, so it can be seen while that one is
        // closed; the second belongs to the member page.
        EXPECT_FALSE(w.fraPrint->isAncestorOf(w.ZVEO[0]));
        EXPECT_TRUE(w.stMed->widget(0)->isAncestorOf(w.ZVEO[1]));
    }
}

// The type is stored through the procedure and has to arrive in its text box, although the frame
// around the box stays hidden on all the pages shown.
TEST_F(DirectEntryTest, the_admitting_member_type_is_read_into_a_frame_never_shown)
{
    const QString id = saveNewClaim(QStringLiteral("ADMITTING"));
    const QString code = conn()
                             .query(QStringLiteral("SELECT MIN(VLDACode) AS v FROM "
                                                   "Benevant.tbAdmVLDATable"))
                             .text(QStringLiteral("v"));
    ASSERT_FALSE(code.isEmpty());
    conn().call(QStringLiteral("Benevant..Medic_UpdateAdmBenevantType"), {id, code});
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(id);
    w.show();
    for (int page = 3; page >= 0; --page)
        w.stMed->setCurrentIndex(page);
    // findChild finds hidden widgets too, so the frame can be checked for being present but
    // invisible.
    auto *frame = w.findChild<QGroupBox *>(QStringLiteral("Frame1"));
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    // Trimmed, so blanks that pad the code do not matter.
    EXPECT_EQ(w.member.txtMedCode->text().trimmed(), code);
}

// The letters are sent as key strokes, since it is the typing that is expected to turn them into
// capitals.
TEST_F(DirectEntryTest, the_employer_number_takes_capitals_and_the_place_boxes_take_no_typing)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    uitest::type(&w, QStringLiteral("txtEmplrNumber"), QStringLiteral("ab-12c"));
    EXPECT_EQ(w.member.txtEmplrNumber->text(), QStringLiteral("AB-12C"));
    // The place boxes are disabled: their text comes from the zip code lookup or from the copy
    // made by Self.
    EXPECT_FALSE(w.patientFrame.txtPatInfo[6]->isEnabled());
    EXPECT_FALSE(w.member.txtMember[4]->isEnabled());
    EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("UpDownAge"))) << "the age is typed";
}

// A plain TEST without the window fixture, because the function is static and works on the dates
// alone.
TEST(DirectDates, join_with_the_year_on_the_last_only_in_list_order)
{
    // Commas separate the earlier dates, an ampersand stands before the last, and the year is that
    // of the last entry. The dates are not sorted: January 4, 2021 followed by December 28, 2020
    // gives 01/04 & 12/28/2020. No dates give an empty text.
    struct Case
    {
        QVector<QDate> dates;
        const char *joined;
    } const cases[] = {
        {{}, ""},
        {{QDate(2021, 3, 5)}, "03/05/2021"},
        {{QDate(2021, 3, 5), QDate(2021, 3, 12), QDate(2021, 3, 19)}, "03/05, 03/12 & 03/19/2021"},
        {{QDate(2020, 12, 28), QDate(2021, 1, 4)}, "12/28 & 01/04/2021"},
        {{QDate(2021, 1, 4), QDate(2020, 12, 28)}, "01/04 & 12/28/2020"},
    };
    for (const Case &k : cases)
        EXPECT_EQ(frmDirect::joinTransactionDates(k.dates), QLatin1String(k.joined));
}

// Takes the waiver from its prefilled fields through the key filter and the list of dates to the
// request for the report, first for option 2 and then for the confinement waiver, option 0.
TEST_F(DirectEntryTest, the_waiver_prefills_by_kind_filters_its_amount_and_prints_report_14)
{
    const QString id = saveNewClaim(QStringLiteral("WAIVED"));
    conn().execute(QStringLiteral("INSERT INTO Billing.tbCashORMaster (RefNum, IDNum, Amount) "
                                  "VALUES ('OR-1', ?, 1500), ('OR-2', ?, 250.50)"),
                   {id, id});
    ListStandIn stand(QStringLiteral("frmView3"), {});
    std::optional<app::WindowRequest> &viewer = stand.seen;
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(id);
    w.show();
    // The confinement waiver opens prefilled, without its dates.
    EXPECT_EQ(w.txtAmount->text(), QStringLiteral("1750.5"));
    // The amount adds up both receipts, 1500 + 250.50 = 1750.5, while the number box names one of
    // them.
    EXPECT_EQ(w.txtORNumber->text(), QStringLiteral("OR-2"));
    w.stMed->setCurrentIndex(5);
    EXPECT_FALSE(w.dtTransaction->isVisible());
    EXPECT_FALSE(w.txtExaminations->isVisible());
    uitest::click(&w, QStringLiteral("cmdWaiver"));
    // Option 3 shows both the dates and the examinations; option 2, chosen below, hides the
    // examinations again.
    uitest::click(&w, QStringLiteral("optWaiver(3)"));
    EXPECT_TRUE(w.dtTransaction->isVisible());
    EXPECT_TRUE(w.txtExaminations->isVisible());
    EXPECT_EQ(w.dtTransaction->date(), QDate::currentDate()) << "the confinement's day";
    uitest::click(&w, QStringLiteral("optWaiver(2)"));
    EXPECT_FALSE(w.txtExaminations->isVisible());

    // Digits and one point only.
    w.txtAmount->clear();
    // The keys 1 2 . 5 give 12.5; the second point, the letter and the comma are dropped and the 0
    // is taken, which leaves 12.50.
    for (const char *k : {"1", "2", ".", "5", ".", "0", "a", ","})
        uitest::type(w.txtAmount, QLatin1String(k));
    EXPECT_EQ(w.txtAmount->text(), QStringLiteral("12.50"));

    // The same date twice counts twice; ticked entries go.
    for (const QDate &d : {QDate(2021, 3, 5), QDate(2021, 3, 5), QDate(2021, 3, 12)}) {
        // Three dates are entered and none is merged, so March 5 stands in the list twice.
        w.dtTransaction->setDate(d);
        uitest::key(w.dtTransaction, Qt::Key_Return);
    }
    ASSERT_EQ(w.lstTransDates->count(), 3);
    // Ticking the first entry and deleting takes one of the two March 5 dates, which leaves 03/05
    // and 03/12.
    w.lstTransDates->item(0)->setCheckState(Qt::Checked);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    ASSERT_EQ(w.lstTransDates->count(), 2);
    // With this option the request says that it is not a single receipt, and the typed amount goes
    // along as AmountVariousOR.
    w.optSingle[1]->setChecked(true);
    uitest::click(&w, QStringLiteral("cmdPrintWaiver"));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->property(QStringLiteral("WhatReport")).toInt(), 14);
    // The report type is one more than the option: option 2 gives 3, and option 0 gives 1 further
    // down.
    EXPECT_EQ(viewer->property(QStringLiteral("ReportType")).toInt(), 3);
    EXPECT_EQ(viewer->property(QStringLiteral("WaiverType")).toString(), QStringLiteral("CA"));
    // The session count matches the two dates left in the list.
    EXPECT_EQ(viewer->property(QStringLiteral("Session")).toString(), QStringLiteral("2"));
    EXPECT_EQ(viewer->property(QStringLiteral("IDNum")).toString(), id);
    EXPECT_FALSE(viewer->property(QStringLiteral("isSingleOR")).toBool());
    EXPECT_EQ(viewer->property(QStringLiteral("AmountVariousOR")).value<db::Money>(),
              *db::Money::parse(QStringLiteral("12.50")));
    EXPECT_EQ(viewer->property(QStringLiteral("TransDate")).toString(),
              QStringLiteral("03/05 & 03/12/2021"));
    EXPECT_FALSE(w.EntrySaved) << "the waiver leaves the exit question";

    // "." is no amount and reads 0; the confinement waiver prints the confinement's dates.
    viewer.reset();
    w.txtAmount->setText(QStringLiteral("."));
    uitest::click(&w, QStringLiteral("optWaiver(0)"));
    uitest::click(&w, QStringLiteral("cmdPrintWaiver"));
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->property(QStringLiteral("ReportType")).toInt(), 1);
    // For option 0 the period runs from admission to discharge, joined by a dash; the dates in the
    // list are not used.
    EXPECT_EQ(viewer->property(QStringLiteral("TransDate")).toString(),
              w.patientFrame.dtpAdm->date().toString(QStringLiteral("MM/dd/yyyy")) + " - " +
                  w.patientFrame.dtpDcr->date().toString(QStringLiteral("MM/dd/yyyy")));
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes);
    EXPECT_TRUE(w.close());
}

// The amount is checked before anything is stored or shown: the report does not open, the row's
// version stays, and the typed text remains to be corrected.
TEST_F(DirectEntryTest, a_waiver_amount_past_the_range_is_refused_naming_it)
{
    const QString id = saveNewClaim(QStringLiteral("WAIVED"));
    // RowVersion serves as the sign of a store, so reading it before and after the click shows
    // whether the claim was written.
    const auto version = [&] {
        return conn()
            .query(QStringLiteral("SELECT RowVersion FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("RowVersion"));
    };
    const int before = version();
    ListStandIn stand(QStringLiteral("frmView3"), {});
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(id);
    w.show();
    w.stMed->setCurrentIndex(5);
    uitest::click(&w, QStringLiteral("cmdWaiver"));
    // One centavo above the highest amount allowed, 999,999,999,999.99.
    w.txtAmount->setText(QStringLiteral("1000000000000"));
    script.expect(QStringLiteral("The waiver's Amount 1000000000000 is too large: an amount can "
                                 "be at most 999,999,999,999.99."),
                  ui::Answer::Ok);
    uitest::click(&w, QStringLiteral("cmdPrintWaiver"));
    EXPECT_FALSE(stand.seen);
    EXPECT_EQ(version(), before) << "nothing is stored";
    EXPECT_EQ(w.txtAmount->text(), QStringLiteral("1000000000000"));
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes);
    w.close();
}

// Opens the window through the dispatcher, as the main window does, and checks that the number in
// the request reaches it while the shared number stays as it was.
TEST_F(DirectEntryTest, the_main_windows_opener_shows_it_on_the_number_it_was_given)
{
    const QString inWork = inPatient();
    app::State().CurrentIDNum = inWork;
    uitest::PromptScript script;
    QString opened, shownId;
    // Set up before the opening and run on the window once it appears. What it reads is kept
    // outside, because the window is closed when the checks are made.
    uitest::onNextWindow([&](QWidget *w) {
        opened = w->objectName();
        shownId = uitest::text(w, QStringLiteral("txtPatInfo(0)"));
        // Marked as saved so that closing raises no exit question.
        static_cast<frmDirect *>(w)->EntrySaved = true;
        w->close();
    });
    app::WindowRequest r;
    r.window = QStringLiteral("frmDirect");
    r.set(QStringLiteral("IDNum"), QStringLiteral("NEW"));
    ASSERT_TRUE(app::WindowDispatch::open(r).opened);
    EXPECT_EQ(opened, QStringLiteral("frmDirect"));
    EXPECT_EQ(shownId, QStringLiteral(" NEW"));
    EXPECT_EQ(app::State().CurrentIDNum, inWork);
}

} // namespace

namespace {

// Uses two of the demo's direct claims: 800001D with more diagnoses than the grid has rows and a
// full set of doctors, and 800005D with a receipt that has no amount.
TEST_F(DirectEntryTest, the_demo_direct_claims_reach_their_branches)
{
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(QStringLiteral("800001D"));
        w.show();
        ASSERT_TRUE(w.StoredClaimFound);
        EXPECT_TRUE(w.optTBDotsYes->isChecked());
        EXPECT_FALSE(w.stMed->isTabVisible(4));
        EXPECT_EQ(w.patientFrame.txtDays->text(), QStringLiteral("4"));
        // Row 5 is the last the grid has, while the claim holds seven diagnoses.
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(5, 1), QStringLiteral("CO-MORBIDITY 5"));
        EXPECT_EQ(w.diagnosis.geDx->Rows(), 6) << "five lines shown";
        EXPECT_FALSE(w.doctors.geDoctors->TextMatrix(10, 1).isEmpty()) << "anesthesiologist 4";
        EXPECT_EQ(w.txtAmount->text(), QStringLiteral("5250"));
        EXPECT_EQ(w.txtORNumber->text(), QStringLiteral("OR-D0012"));
        // Saving keeps the lines the grid does not show.
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // Once each, in their places: the lines past the fifth are not written twice.
    const db::ResultSet kept = conn().query(QStringLiteral(
        "SELECT DiagID, Diagnosis FROM Benevant.tbMedDiagnosis WHERE IDNum = '800001D' "
        "ORDER BY DiagID"));
    ASSERT_EQ(kept.rowCount(), 7);
    // Rows count from 0, so index 6 is the seventh line, still under its number 7.
    EXPECT_EQ(kept.at(6, 0).toInt(), 7);
    EXPECT_EQ(kept.at(6, 1).toString(), QStringLiteral("CO-MORBIDITY 7"));
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("800005D"));
    w.show();
    EXPECT_EQ(w.txtAmount->text(), QStringLiteral("0")) << "a null amount leaves the field";
    // With no amount to prefill from, choosing another waiver must leave this typed text in place.
    w.txtORNumber->setText(QStringLiteral("TYPED"));
    uitest::click(&w, QStringLiteral("cmdWaiver"));
    uitest::click(&w, QStringLiteral("optWaiver(1)"));
    EXPECT_EQ(w.txtORNumber->text(), QStringLiteral("TYPED"));
    EXPECT_EQ(w.dtTransaction->date(), QDate(2024, 6, 14)) << "the confinement's day";
    // The demo's highest direct number is 800005D, and opening or saving stored claims draws no
    // new one, so 800006D is next.
    EXPECT_EQ(claim_record::nextDirectNumber(conn()), QStringLiteral("800006D"));
    w.EntrySaved = true;
}

} // namespace

namespace {

// The choice made in the window differs from the stored category, so the table shows which command
// writes it: it still holds P after the waiver and E after the print.
TEST_F(DirectEntryTest, for_qrv_save_and_print_store_the_category_and_the_waiver_does_not)
{
    const QString id = saveNewClaim(QStringLiteral("CATEGORY"));
    // Set after the helper has saved the claim, so the claim itself was stored without this
    // client's rule.
    app::Settings().ClientName = QStringLiteral("QRV");
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    ListStandIn viewer(QStringLiteral("frmView3"), {});
    auto opened = [&] { return printer.opened + viewer.opened; };
    const QString category =
        QStringLiteral("SELECT TransMemberType FROM Benevant.tbMedPatient WHERE IDNum = ?");
    auto stored = [&] {
        return conn().query(category, {id}).text(QStringLiteral("TransMemberType"));
    };
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransMemberType = 'P' WHERE "
                                  "IDNum = ?"),
                   {id});
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(id);
    w.show();
    EXPECT_TRUE(w.member.fraTrans->isVisible()) << "shown after loading any stored number";
    // Option 1 stands for the stored P and option 0 for E.
    EXPECT_TRUE(w.member.optOptions[1]->isChecked());
    w.member.optOptions[0]->setChecked(true);
    uitest::click(&w, QStringLiteral("cmdWaiver"));
    uitest::click(&w, QStringLiteral("cmdPrintWaiver"));
    ASSERT_EQ(opened(), 1);
    // Option 0 is already chosen here, so an E in the table would mean that the waiver had stored
    // it.
    EXPECT_EQ(stored(), QStringLiteral("P")) << "the waiver leaves the category";
    uitest::click(&w, QStringLiteral("cmdClose"));
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_EQ(opened(), 2);
    EXPECT_EQ(stored(), QStringLiteral("E"));
}

} // namespace

namespace {

// Runs through the six tabs with no frame, with the print frame and with the waiver frame, and
// looks for Alt letters that two visible controls share. Hidden controls do not count, so the
// result depends on what is showing.
TEST_F(DirectEntryTest, no_access_key_is_shared_on_any_tab_with_either_frame_shown)
{
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(QStringLiteral("NEW"));
    w.show();
    for (int tab = 0; tab < w.stMed->count(); ++tab) {
        w.stMed->setCurrentIndex(tab);
        for (const char *command : {"", "cmdPrintClaim", "cmdWaiver"}) {
            SCOPED_TRACE(std::to_string(tab) + " " + command);
            // The empty name stands for the tab without a frame, so there is nothing to click.
            if (*command)
                uitest::click(&w, QLatin1String(command));
            uitest::processEvents();
            EXPECT_EQ(uitest::sharedAltLetters(&w, uitest::Controls::Shown), QStringList());
        }
        // Closes the waiver frame, the last one opened, so that the next tab starts without a
        // frame.
        uitest::click(&w, QStringLiteral("cmdClose"));
    }
    w.EntrySaved = true;
}

} // namespace

namespace {

// A print sets EntrySaved, but that holds only until something is changed: text typed afterwards
// has to bring the exit question back.
TEST_F(DirectEntryTest, after_a_print_changes_made_since_still_ask_before_closing)
{
    const QString id = saveNewClaim(QStringLiteral("PRINTED THEN CHANGED"));
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), {});
    uitest::PromptScript script;
    frmDirect w;
    w.setIDNum(id);
    w.show();
    uitest::click(&w, QStringLiteral("cmdPrintClaim"));
    uitest::click(&w, QStringLiteral("cmdPrint"));
    ASSERT_TRUE(printer.seen);
    // Without this mark the question below would be the ordinary one of an unsaved window.
    ASSERT_TRUE(w.EntrySaved);
    // Entered through the keyboard path and not by setting the text, as a clerk would change it.
    uitest::retype(&w, QStringLiteral("txtPatInfo(2)"), QStringLiteral("TYPED AFTER"));
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::No)
        .icon(ui::Icon::Question)
        .buttons(ui::Buttons::YesNo);
    EXPECT_FALSE(w.close());
    script.expect(QStringLiteral("Are you sure to exit?"), ui::Answer::Yes);
    EXPECT_TRUE(w.close());
    // After the answer Yes the table still holds the name that was printed; the later text is
    // given up.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT LastName FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("LastName")),
        QStringLiteral("PRINTED THEN CHANGED"));
}

// The two boxes take their text as it is. The age is stored as that text, while the days are
// turned into a number at the save.
TEST_F(DirectEntryTest, the_age_and_the_days_are_kept_as_typed)
{
    app::Settings().IsAllowEditPatientDays = true;
    QString id;
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(QStringLiteral("NEW"));
        w.show();
        w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("AS TYPED"));
        // Box 7 is the age, which may carry a unit and is therefore kept as text.
        uitest::retype(&w, QStringLiteral("txtPatInfo(7)"), QStringLiteral("3 D"));
        uitest::retype(&w, QStringLiteral("txtDays"), QStringLiteral("2a"));
        EXPECT_EQ(w.patientFrame.txtDays->text(), QStringLiteral("2a")) << "no key is dropped";
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
        id = w.IDNum();
    }
    const db::ResultSet p = conn().query(
        QStringLiteral("SELECT Age, PatientDays FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
    EXPECT_EQ(p.text(QStringLiteral("Age")), QStringLiteral("3 D"));
    // The box still reads 2a, but the stored number is its leading digits, 2.
    EXPECT_EQ(p.integer(QStringLiteral("PatientDays")), 2);
}

// The details of an operation have no place in this window's grid, so a save has to carry them
// over from the stored line, even when the diagnosis beside them is retyped.
TEST_F(DirectEntryTest, a_save_keeps_the_details_of_the_diagnoses_the_window_does_not_show)
{
    const QString id = QStringLiteral("800001D");
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedDiagnosis SET RVSCode = 'R-11', "
                                  "RelatedOperation = 'OPERATED', DateOfOperation = '01/02/2024', "
                                  "Laterality = 'L' WHERE IDNum = ? AND DiagID = 1"),
                   {id});
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(id);
        w.show();
        ASSERT_TRUE(w.StoredClaimFound);
        w.stMed->setCurrentIndex(1);
        // Only the diagnosis text changes. A save that wrote the line from the grid alone would
        // empty the four details set above.
        w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("RETYPED DIAGNOSIS"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    // Read by line number 1, so the details have to be on the same line as the retyped diagnosis
    // and not on a moved copy.
    const db::ResultSet d = conn().query(
        QStringLiteral("SELECT Diagnosis, RVSCode, RelatedOperation, DateOfOperation, Laterality "
                       "FROM Benevant.tbMedDiagnosis WHERE IDNum = ? AND DiagID = 1"),
        {id});
    EXPECT_EQ(d.text(QStringLiteral("Diagnosis")), QStringLiteral("RETYPED DIAGNOSIS"));
    EXPECT_EQ(d.text(QStringLiteral("RVSCode")), QStringLiteral("R-11"));
    EXPECT_EQ(d.text(QStringLiteral("RelatedOperation")), QStringLiteral("OPERATED"));
    EXPECT_EQ(d.text(QStringLiteral("DateOfOperation")), QStringLiteral("01/02/2024"));
    EXPECT_EQ(d.text(QStringLiteral("Laterality")), QStringLiteral("L"));
}

} // namespace
