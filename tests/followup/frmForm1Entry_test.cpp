/*
 * Drives the form 1 entry window through its own widgets, then checks what it shows and what the
 * Benevant tables hold. A save needs a patient picked in the search, because opening on an
 * admission number loads the data but leaves cmdCheckMDR disabled; the save tests therefore open
 * an empty window, call pickPatient and then fillForm. A click on cmdCheckMDR saves, and with
 * ActivatePhase1 set it goes on to the online member check. The window, app::State() and the
 * installed check service are shared, so tests that install a service, an opener or pick lists
 * take them out again before they end.
 */
#include "Form1Test.h"

#include "components/common/ComponentPickList.h"
#include "components/membercheck/clsMemberCheck.h"
#include "components/members/clsEmployerList.h"
#include "components/members/clsMemberList.h"
#include "components/membertypes/clsBenevantType.h"
#include "components/zipcodes/clsZipCodeList.h"
#include "platform/ui/BoundGrid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "app/WindowDispatch.h"
#include "app/pickers/frmSearch.h"

namespace {

// Answers the member check without a network: check() keeps a copy of the request and returns the
// reply the test has prepared. Set reply before the click that saves, and read last after it.
class FakeCheck : public membercheck::Service
{
public:
    // Stays empty until the first call, so has_value() shows that the form asked at all; a later
    // call overwrites it.
    std::optional<membercheck::Request> last;
    membercheck::Reply reply;
    membercheck::Reply check(const membercheck::Request &r) override
    {
        last = r;
        return reply;
    }
};

} // namespace

TEST_F(Form1Test, opening_without_a_patient_shows_an_empty_form)
{
    frmForm1Entry *w = openWith(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VLDA Form 1"));
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->txtPatInfo[0]->text().isEmpty());
    EXPECT_TRUE(w->txtMemNumber->text().isEmpty());
    // An empty combo box has index -1 in Qt, so index 0 together with a count above 1 means the
    // types were loaded and the first one is chosen.
    EXPECT_EQ(w->cmbType->currentIndex(), 0);
    EXPECT_GT(w->cmbType->count(), 1);
    EXPECT_EQ(w->dtpReceived->date(), QDate::currentDate());
    EXPECT_EQ(w->txtMember[15]->text(), clerkName());
    EXPECT_FALSE(w->fraMemberInfo->isEnabled());
    EXPECT_FALSE(w->fraEmployer->isEnabled());
    EXPECT_FALSE(w->cmdCheckMDR->isEnabled());
    EXPECT_EQ(w->geList->Rows(), 2); // one blank row
    // The command again only brings the one window to the front.
    w->txtMember[12]->setText(QStringLiteral("TYPED"));
    // This call passes an admission number, yet it returns the same window with the typed text
    // kept and no patient loaded: an open form is not reloaded, which would lose the clerk's
    // entries.
    EXPECT_EQ(openWith(id), w);
    EXPECT_EQ(w->txtMember[12]->text(), QStringLiteral("TYPED"));
    EXPECT_TRUE(w->txtPatInfo[0]->text().isEmpty());
}

TEST_F(Form1Test, opening_a_stored_claim_form_fills_member_employer_and_lists)
{
    storeForm1(2);
    frmForm1Entry *w = openWith(id);
    EXPECT_EQ(w->txtPatInfo[0]->text(), id);
    EXPECT_EQ(w->txtPatInfo[1]->text(), hosp);
    EXPECT_EQ(w->txtPatInfo[2]->text(), QStringLiteral("301"));
    // The txtMember array mixes several parts. 7 is the patient's name and 3 the confinement
    // period; 12, 5 and 8 are the member's last, first and middle name; 11, 10 and 9 the address
    // with the zip code last; 14 and 13 the employer's name and address; 15 the clerk.
    EXPECT_EQ(w->txtMember[7]->text(), QStringLiteral("DELA CRUZ, ANA REYES"));
    EXPECT_EQ(w->txtMember[3]->text(), QStringLiteral("12/01/2026 - 12/05/2026"));
    // The age agrees with a birthday of 10 May 1980 and an admission on 1 December 2026: 2026 -
    // 1980 = 46, the birthday having passed.
    EXPECT_EQ(w->txtAge->text(), QStringLiteral("46"));
    EXPECT_EQ(w->txtMemNumber->text(), QStringLiteral("01-234/5678"));
    EXPECT_EQ(w->cmbType->currentIndex(), 1);
    EXPECT_EQ(w->txtMember[12]->text(), QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(w->txtMember[5]->text(), QStringLiteral("JUAN"));
    // This is the member's birthday. The patient's own is 10 May 1980, so a mix-up of the two
    // people would show here.
    EXPECT_EQ(w->dtpBday->date(), QDate(1975, 3, 4));
    EXPECT_EQ(w->txtEmplrNumber->text(), QStringLiteral("E-1"));
    EXPECT_EQ(w->txtMember[14]->text(), QStringLiteral("ACME CORP"));
    EXPECT_EQ(w->txtMember[13]->text(), QStringLiteral("MAKATI"));
    // The stored date of receipt replaces the current date that an empty form starts with.
    EXPECT_EQ(w->dtpReceived->date(), QDate(2026, 12, 2));
    EXPECT_EQ(w->txtMember[15]->text(), clerkName());
    EXPECT_TRUE(w->optRelative[1]->isChecked()); // stored "S"
    EXPECT_TRUE(w->fraMemberInfo->isEnabled());
    EXPECT_FALSE(w->cmdCheckMDR->isEnabled()); // saving takes a pick in the search
    // Rows() counts the heading as row 0, so the two stored confinements give 3 rows and the
    // second one is row 2.
    ASSERT_EQ(w->geList->Rows(), 3);
    EXPECT_EQ(w->geList->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(w->geList->TextMatrix(2, 2), QStringLiteral("HOSPITAL 2"));
    EXPECT_EQ(w->geList->TextMatrix(2, 3), QStringLiteral("100.00"));
    EXPECT_EQ(w->geList->TextMatrix(2, 11), QStringLiteral("2"));
    ASSERT_EQ(w->grdListConsultation->Rows(), 2);
    EXPECT_EQ(w->grdListConsultation->TextMatrix(1, 1), id);
    EXPECT_EQ(w->grdListConsultation->TextMatrix(1, 2), QStringLiteral("12/01/2026"));
    EXPECT_EQ(w->grdListConsultation->TextMatrix(0, 0).trimmed(), QStringLiteral("Hospital #"));
}

TEST_F(Form1Test, a_failure_while_loading_is_shown)
{
    run("DROP TABLE Benevant.tbMedForm1");
    PromptScript prompts;
    // The answer is scripted before openWith because the message comes up while the window loads.
    // Only the name of the failing procedure is given, hence containing().
    prompts.expect(QStringLiteral("Medic_GetForm1"), ui::Answer::Ok).containing();
    frmForm1Entry *w = openWith(id);
    // What loaded before the failure stays.
    EXPECT_EQ(w->txtPatInfo[0]->text(), id);
    // The patient part is loaded before the form 1 part, so the admission number is there while
    // the member number is still blank.
    EXPECT_TRUE(w->txtMemNumber->text().isEmpty());
}

TEST_F(Form1Test, search_clears_the_member_part_then_loads_the_picked_patient)
{
    frmForm1Entry *w = openWith(QString());
    // Something is put into each part first. On a fresh form the boxes are blank anyway, and the
    // checks below would pass even if the search cleared nothing.
    w->txtMemNumber->setText(QStringLiteral("OLD-1"));
    w->txtMember[12]->setText(QStringLiteral("OLD"));
    w->txtMember[14]->setText(QStringLiteral("OLD CO"));
    w->txtMedCode->setText(vldaCode);
    w->optRelative[2]->setChecked(true);
    w->geList->setTextMatrix(1, 2, QStringLiteral("TYPED"));
    pickPatient(w, hosp);
    // The two numbers differ after a pick: Form1IDNum holds the hospital number and Form1LookupNum
    // the admission number, which is also what txtPatInfo[0] shows. Swapping them would look up
    // the wrong key.
    EXPECT_EQ(app::State().Form1IDNum, hosp);
    EXPECT_EQ(app::State().Form1LookupNum, id);
    EXPECT_TRUE(w->cmdCheckMDR->isEnabled());
    EXPECT_TRUE(w->fraMemberInfo->isEnabled());
    EXPECT_EQ(w->txtPatInfo[0]->text(), id);
    EXPECT_EQ(w->txtMember[7]->text(), QStringLiteral("DELA CRUZ, ANA REYES"));
    // The patient has no claim form 1: the member part stays as the clearing left it.
    EXPECT_TRUE(w->txtMemNumber->text().isEmpty());
    EXPECT_TRUE(w->txtMember[12]->text().isEmpty());
    EXPECT_TRUE(w->txtMember[14]->text().isEmpty());
    EXPECT_TRUE(w->txtMedCode->text().isEmpty());
    // Cleared means that no button is checked, not even SELF. Qt keeps one button of an
    // auto-exclusive group checked, so a plain setChecked(false) on the checked one has no effect
    // and would fail here.
    for (QRadioButton *o : w->optRelative)
        EXPECT_FALSE(o->isChecked());
    // The list never shrinks to its heading: one blank row stays for typing, and the hospital
    // typed into it must be gone.
    EXPECT_EQ(w->geList->Rows(), 2);
    EXPECT_TRUE(w->geList->TextMatrix(1, 2).isEmpty());
    EXPECT_EQ(w->grdListConsultation->TextMatrix(1, 1), id);
    EXPECT_EQ(w->grdMemberAccountList->Rows(), 2);
    EXPECT_EQ(w->grdMemberAccountList->TextMatrix(0, 4).trimmed(),
              QStringLiteral("Room and Board"));
}

TEST_F(Form1Test, self_copies_the_patient_but_not_number_place_or_employer)
{
    frmForm1Entry *w = openWith(id);
    // Typed first, so that a box SELF leaves alone can be told from one it clears or fills.
    w->txtEmplrNumber->setText(QStringLiteral("E-9"));
    uitest::click(w->optRelative[0]);
    EXPECT_EQ(w->txtMember[12]->text(), QStringLiteral("DELA CRUZ"));
    EXPECT_EQ(w->txtMember[5]->text(), QStringLiteral("ANA"));
    EXPECT_EQ(w->txtMember[8]->text(), QStringLiteral("REYES"));
    EXPECT_EQ(w->txtMember[11]->text(), QStringLiteral("12 RIZAL ST"));
    EXPECT_EQ(w->txtMember[10]->text(), QStringLiteral("POBLACION"));
    EXPECT_EQ(w->txtMember[9]->text(), QStringLiteral("1100"));
    // The birthday comes from the patient's record, like the name and address. The member number
    // has no source there and stays empty for the clerk to type.
    EXPECT_EQ(w->dtpBday->date(), QDate(1980, 5, 10));
    EXPECT_TRUE(w->txtMemNumber->text().isEmpty());
    EXPECT_EQ(w->txtEmplrNumber->text(), QStringLiteral("E-9"));
    // SPOUSE with no member number empties the member; with one, nothing changes.
    uitest::click(w->optRelative[1]);
    EXPECT_TRUE(w->txtMember[12]->text().isEmpty());
    w->txtMemNumber->setText(QStringLiteral("X1"));
    w->txtMember[12]->setText(QStringLiteral("KEPT"));
    uitest::click(w->optRelative[2]);
    EXPECT_EQ(w->txtMember[12]->text(), QStringLiteral("KEPT"));
}

// The patient's older admission was a spouse's claim; this one the entry stored for the
// member himself: form 1 opens on SELF, the claim's own answer.
TEST_F(Form1Test, a_claim_stored_for_the_member_himself_opens_on_self)
{
    // A form that took the relationship from the patient's earlier admission would find the "S"
    // stored here and open on SPOUSE.
    run("INSERT INTO Patient_Data.tbPatient (IDNum, HospNum, AdmDate, DcrDate) VALUES "
        "('9900000', '990001', '2025-06-01 08:00:00', '2025-06-03 10:00:00')");
    run("INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName) VALUES "
        "('01-234/5678', 'DELA CRUZ', 'JUAN')");
    run("INSERT INTO Benevant.tbMedRelationship (IDNum, MemberNumber, Relationship) VALUES "
        "('9900000', '01-234/5678', 'S')");
    clsBenevant &claim = *app::State().claims;
    ASSERT_FALSE(claim.LoadClaim(conn(), id)); // the header row is there, no claim yet
    claim.IDNum = id;
    claim.HospitalNumber = hosp;
    claim.Member.MemberNumber = QStringLiteral("01-234/5678");
    // SELF has no letter of its own, so a claim stored for the member himself looks much like one
    // without an answer. The form must tell a saved claim with an empty relationship from no claim
    // at all before it falls back on the older admission.
    claim.Relationship = QString(); // "Self"
    claim.SaveClaim(conn());

    // The clerk finds the patient: no form 1 yet, the relationship is looked up.
    frmForm1Entry *w = openWith(QString());
    // Two admissions now share the hospital number, so the pick also names the admission it wants.
    pickPatient(w, hosp, id);
    ASSERT_EQ(w->txtPatInfo[0]->text(), id);
    EXPECT_TRUE(w->optRelative[0]->isChecked());
    EXPECT_FALSE(w->optRelative[1]->isChecked());
    EXPECT_EQ(w->optRelative[0]->text(), QStringLiteral("SELF"));
}

// Fills the picked patient's form as a clerk does: admitting member type, member, employer,
// relationship.
static void fillForm(frmForm1Entry *w, const QString &code)
{
    // The code may be empty; save_refusals_write_nothing uses that to leave the admitting type
    // out.
    w->txtMedCode->setText(code);
    uitest::retype(w, QStringLiteral("txtMemNumber"), QStringLiteral("02-555/1234"));
    // Typed in small letters so that the save test can see the box turn them into capitals.
    uitest::retype(w, QStringLiteral("txtMember(12)"), QStringLiteral("santos"));
    uitest::retype(w, QStringLiteral("txtMember(5)"), QStringLiteral("pedro"));
    w->dtpBday->setDate(QDate(1970, 1, 2));
    uitest::retype(w, QStringLiteral("txtEmplrNumber"), QStringLiteral("E-7"));
    uitest::retype(w, QStringLiteral("txtMember(14)"), QStringLiteral("BIG CO"));
    // Clicked last on purpose. With a member number in its box, a relationship other than SELF
    // leaves the member as typed; with the number still empty the click would wipe the name
    // entered above. This button is stored as "P".
    uitest::click(w->optRelative[3]);
}

TEST_F(Form1Test, save_stores_every_part_and_closes)
{
    frmForm1Entry *w = openWith(QString());
    pickPatient(w, hosp);
    EXPECT_EQ(w->txtMedDescription->text(), QString());
    fillForm(w, vldaCode);
    // The description was empty after the pick and follows from the code alone; nothing but
    // txtMedCode was set for it.
    EXPECT_EQ(w->txtMedDescription->text(), vldaDescription);
    EXPECT_EQ(w->txtMember[12]->text(), QStringLiteral("SANTOS")); // capitals
    // Row 1 is the blank row under the heading. Column 1 takes the period and column 2 the
    // hospital, which the procedure further down returns as ConfinementPeriod and HospitalName.
    w->geList->setTextMatrix(1, 1, QStringLiteral("01/02/2025-01/05/2025"));
    w->geList->setTextMatrix(1, 2, QStringLiteral("ST. LUKE"));
    w->geList->setTextMatrix(1, 3, QStringLiteral("1500.00"));
    PromptScript prompts;
    prompts.expect(QStringLiteral("Form 1 entry has been successfully saved.."), ui::Answer::Ok)
        .title(QStringLiteral("Benevant"));
    // A successful save may delete the window, after which w would dangle. QPointer turns null on
    // deletion, so a deleted window and a hidden one both count as closed.
    QPointer<frmForm1Entry> alive(w);
    uitest::click(w->cmdCheckMDR);
    uitest::processEvents();
    EXPECT_TRUE(!alive || !alive->isVisible());
    const db::ResultSet f = conn().query(
        QStringLiteral("SELECT MemberNumber, UserID FROM Benevant.tbMedForm1 WHERE IDNum = ?"),
        {id});
    ASSERT_FALSE(f.isEmpty());
    EXPECT_EQ(f.text(QStringLiteral("MemberNumber")), QStringLiteral("02-555/1234"));
    // The form row keeps the employee code; the clerk's name goes elsewhere, as
    // client_xpb_records_the_quality_objective shows.
    EXPECT_EQ(f.text(QStringLiteral("UserID")), app::EmployeeCode());
    const db::ResultSet m =
        conn().query(QStringLiteral("SELECT LastName, FirstName, EmployerNum, MemberType, "
                                    "BirthDate FROM Benevant.tbMedMember WHERE MemberNumber = ?"),
                     {QStringLiteral("02-555/1234")});
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.text(QStringLiteral("LastName")), QStringLiteral("SANTOS"));
    // fillForm does not touch cmbType, so this is the type that was selected without any choice by
    // the clerk.
    EXPECT_EQ(m.value(QStringLiteral("MemberType")).toInt(), 1);
    EXPECT_EQ(m.text(QStringLiteral("EmployerNum")), QStringLiteral("E-7"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedEmployer WHERE EmployerNum "
                                   "= 'E-7' AND EmployerName = 'BIG CO'")),
              1);
    // This column ties the admission to its member. Without it the claim would have a form but no
    // member number of its own.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT MemberNumber FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("MemberNumber")),
        QStringLiteral("02-555/1234"));
    EXPECT_EQ(conn()
                  .query(QStringLiteral(
                             "SELECT Relationship FROM Benevant.tbMedRelationship WHERE IDNum = ?"),
                         {id})
                  .text(QStringLiteral("Relationship")),
              QStringLiteral("P"));
    // The claim keeps the same answer, so the entry window reopens with it.
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT Relationship FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("Relationship")),
        QStringLiteral("P"));
    // What the computation windows' list of other confinements reads is what was typed here.
    const db::ResultSet other =
        conn().callQuery(QStringLiteral("Benevant..Medic_ConfinementinOtherHospital"), {id});
    ASSERT_EQ(other.rowCount(), 1);
    EXPECT_EQ(other.text(QStringLiteral("ConfinementPeriod")),
              QStringLiteral("01/02/2025-01/05/2025"));
    EXPECT_EQ(other.text(QStringLiteral("HospitalName")), QStringLiteral("ST. LUKE"));
    // ClientName is left as the fixture has it, and then no quality objective may be recorded; the
    // XPB test covers the other case.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedQualityObjective WHERE IDNum = ?"),
              {id}),
        0);
}

TEST_F(Form1Test, save_refusals_write_nothing)
{
    frmForm1Entry *w = openWith(QString());
    pickPatient(w, hosp);
    fillForm(w, QString());
    {
        PromptScript prompts;
        prompts.expect(QStringLiteral("Please fill out the Admitting benevant type to proceed."),
                       ui::Answer::Ok);
        uitest::click(w->cmdCheckMDR);
    }
    // From here each step mends the gap before it and opens one new one, so every click has a
    // single reason to be refused: first no admitting type, then no member number, then the
    // sign-in flag.
    w->txtMedCode->setText(vldaCode);
    w->txtMemNumber->clear();
    uitest::click(w->cmdCheckMDR); // no message: the focus goes to the member number
    EXPECT_TRUE(w->isVisible());
    // A refused sign-in elsewhere stops the save too.
    w->txtMemNumber->setText(QStringLiteral("02-555/1234"));
    app::State().TransactionValidated = false;
    uitest::click(w->cmdCheckMDR);
    EXPECT_TRUE(w->isVisible());
    // Counted once at the end, which covers all three refusals: a row written by any of the clicks
    // would still be there.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedForm1 WHERE IDNum = ?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedMember WHERE MemberNumber = '02-555/1234'")),
              0);
}

TEST_F(Form1Test, a_failing_step_leaves_nothing_of_the_save)
{
    frmForm1Entry *w = openWith(QString());
    pickPatient(w, hosp);
    fillForm(w, vldaCode);
    w->geList->setTextMatrix(1, 2, QStringLiteral("ST. LUKE"));
    // By the time this step fails, the form, the member, the confinement and the patient link have
    // been written. The counts below reach 0 only if all steps share one transaction that is
    // rolled back; separate commits would leave a form without its relationship.
    run("DROP TABLE Benevant.tbMedRelationship"); // the last step fails
    PromptScript prompts;
    prompts.expect(QStringLiteral("Medic_SaveMemberRelationship"), ui::Answer::Ok).containing();
    uitest::click(w->cmdCheckMDR);
    // The window stays open after the failure, so the clerk keeps the entries and can try again.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedForm1 WHERE IDNum = ?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral(
                  "SELECT COUNT(*) FROM Benevant.tbMedMember WHERE MemberNumber = '02-555/1234'")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbVLDAOtherHospital WHERE "
                                   "MemberNumber = '02-555/1234'")),
              0);
    // A patient row without a member number does not count against the save; only a number left
    // behind in it would.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatient WHERE MemberNumber "
                                   "IS NOT NULL AND IDNum = ?"),
                    {id}),
              0);
}

TEST_F(Form1Test, client_xpb_records_the_quality_objective)
{
    // Set before the window opens, so the test does not depend on whether the client is read at
    // opening or at the save.
    app::Settings().ClientName = QStringLiteral("XPB");
    frmForm1Entry *w = openWith(QString());
    pickPatient(w, hosp);
    fillForm(w, vldaCode);
    PromptScript prompts;
    prompts.expect(QStringLiteral("Form 1 entry has been successfully saved.."), ui::Answer::Ok);
    uitest::click(w->cmdCheckMDR);
    const db::ResultSet q = conn().query(
        QStringLiteral("SELECT Step, UserName FROM Benevant.tbMedQualityObjective WHERE IDNum = ?"),
        {id});
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.text(QStringLiteral("Step")), QStringLiteral("FORM1"));
    // Here the clerk's name is stored, not the employee code that tbMedForm1 keeps in UserID.
    EXPECT_EQ(q.text(QStringLiteral("UserName")), clerkName());
}

TEST_F(Form1Test, online_check_runs_after_the_save_with_the_user_identity_only)
{
    // Without this setting the save ends with its message and closes the window, as in
    // save_stores_every_part_and_closes. With it, the check follows and the window stays.
    app::Settings().ActivatePhase1 = true;
    FakeCheck fake;
    // installService hands back the service used so far. It is installed again at the end because
    // fake is a local object, and the pointer to it must not outlive this test.
    membercheck::Service *before = clsMemberCheck::installService(&fake);
    frmForm1Entry *w = openWith(QString());
    pickPatient(w, hosp);
    fillForm(w, vldaCode);
    // The extra hyphen makes the two forms of the number in the request differ in a way the checks
    // can see.
    uitest::retype(w, QStringLiteral("txtMemNumber"), QStringLiteral("02-555/12-34"));
    fake.reply.available = true;
    fake.reply.trackingNumber = QStringLiteral("T-1");
    uitest::click(w->cmdCheckMDR); // no saved message; the window stays
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->cmdCheckMDR->isEnabled());
    // The waiting panel must be gone and the button usable again once the answer is in, or the
    // clerk could not repeat the check.
    EXPECT_FALSE(w->fraWait->isVisible());
    ASSERT_TRUE(fake.last.has_value());
    EXPECT_EQ(fake.last->admissionNumber, id);
    // Only the slash is dropped from the text form, so 02-555/12-34 becomes 02-55512-34. The plain
    // number loses the hyphens too and becomes 025551234.
    EXPECT_EQ(fake.last->memberNumberText, QStringLiteral("02-55512-34"));
    EXPECT_EQ(fake.last->memberNumber, QStringLiteral("025551234"));
    EXPECT_EQ(fake.last->hospitalCode, QStringLiteral("H0001"));
    EXPECT_EQ(fake.last->checkMode, 0);
    EXPECT_EQ(fake.last->employeeCode, app::EmployeeCode());
    EXPECT_EQ(fake.last->userName, app::State().login->EmployeeName());
    // The form was committed before the insurer was asked.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedForm1 WHERE IDNum = ?"), {id}), 1);
    // A check that cannot reach the service says why.
    fake.reply = {};
    fake.reply.message = QStringLiteral("The insurer's service did not answer in time.");
    {
        PromptScript prompts;
        prompts.expect(QStringLiteral("The insurer's service did not answer in time."),
                       ui::Answer::Ok);
        uitest::click(w->cmdCheckMDR);
    }
    clsMemberCheck::installService(before);
}

TEST_F(Form1Test, refresh_deletes_the_form_only_when_confirmed)
{
    // One confinement is stored under the member, which is why the last count expects 1.
    storeForm1(1);
    frmForm1Entry *w = openWith(id);
    {
        // The block ends this script before the next one is made, so the No and the Yes cannot be
        // mixed up.
        PromptScript prompts;
        prompts.expect(QStringLiteral("Are you sure?"), ui::Answer::No)
            .title(QStringLiteral("WARNING"));
        uitest::click(w->btnRefresh);
    }
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedForm1 WHERE IDNum = ?"), {id}), 1);
    PromptScript prompts;
    prompts.expect(QStringLiteral("Are you sure?"), ui::Answer::Yes);
    // As after a save, the window may be deleted when it closes, so it is watched through a
    // QPointer.
    QPointer<frmForm1Entry> alive(w);
    uitest::click(w->btnRefresh);
    uitest::processEvents();
    EXPECT_TRUE(!alive || !alive->isVisible());
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedForm1 WHERE IDNum = ?"), {id}), 0);
    // The relationship belongs to the admission and goes with the form; left behind, it would
    // preset the next form 1 of the same claim.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedRelationship WHERE IDNum = ?"),
              {id}),
        0);
    // The member's confinements elsewhere belong to the member, not to this claim.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbVLDAOtherHospital WHERE "
                                   "MemberNumber = '01-234/5678'")),
              1);
}

TEST_F(Form1Test, closing_with_changes_asks)
{
    frmForm1Entry *w = openWith(id);
    uitest::retype(w, QStringLiteral("txtMember(12)"), QStringLiteral("X"));
    EXPECT_TRUE(w->isDirty());
    {
        PromptScript prompts;
        // Answering No must cancel the closing and keep the typed entry on screen.
        prompts.expect(
            QStringLiteral("The claim form 1 entries are not saved. Close and lose them?"),
            ui::Answer::No);
        uitest::click(w->cmdClose);
    }
    EXPECT_TRUE(w->isVisible());
}

// Reached by name as the main window's F1 opens it; fits the clerks' screen, every page's
// controls with letters of their own.
TEST_F(Form1Test, opens_by_name_modeless_and_fits_with_one_alt_letter_per_control)
{
    // The request carries only the window's name and that it is modeless. The admission travels
    // through the shared state, so both numbers have to be set before open().
    app::State().Form1IDNum = id;
    app::State().Form1LookupNum = id;
    app::WindowRequest r;
    r.window = QStringLiteral("frmForm1Entry");
    r.modal = false;
    ASSERT_TRUE(app::WindowDispatch::open(r).opened);
    frmForm1Entry *w = frmForm1Entry::current();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(app::WindowDispatch::openModelessWindows().contains(w));
    EXPECT_EQ(w->txtPatInfo[0]->text(), id);
    // A window can shrink no further than the larger of its layout's minimum and its own set
    // minimum, so the two are joined in each direction before comparing.
    const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
    EXPECT_LE(minimum.width(), 1366);
    // The limit comes to 738 pixels, 30 less than the full 768.
    EXPECT_LE(minimum.height(), 768 - 30);
    EXPECT_EQ(uitest::sharedAltLetters(w, uitest::Controls::All), QStringList());
}

// Enter in the member and employer numbers copies a known record and moves on; an unknown
// number leaves the boxes for typing.
TEST_F(Form1Test, member_and_employer_numbers_look_up_their_records)
{
    storeForm1(1);
    // Only the form is removed; the member, the employer and the confinement stay. The window
    // therefore opens with an empty member number while there are still records to look up.
    run("DELETE FROM Benevant.tbMedForm1");
    frmForm1Entry *w = openWith(id);
    ASSERT_TRUE(w->txtMemNumber->text().isEmpty());
    uitest::retype(w, QStringLiteral("txtMemNumber"), QStringLiteral("01-234/5678"));
    uitest::key(w->txtMemNumber, Qt::Key_Return);
    EXPECT_EQ(w->txtMember[5]->text(), QStringLiteral("JUAN"));
    EXPECT_EQ(w->txtMember[11]->text(), QStringLiteral("5 MABINI"));
    EXPECT_EQ(w->dtpBday->date(), QDate(1975, 3, 4));
    EXPECT_EQ(w->txtMember[14]->text(), QStringLiteral("ACME CORP"));
    // A known member needs no more typing, so the focus goes on to the employer number. NOBODY
    // below stops at the birthday instead and leaves JUAN in place.
    EXPECT_EQ(w->focusWidget(), w->txtEmplrNumber);
    EXPECT_EQ(w->geList->TextMatrix(1, 2), QStringLiteral("HOSPITAL 1")); // the member's own list
    uitest::retype(w, QStringLiteral("txtMemNumber"), QStringLiteral("NOBODY"));
    uitest::key(w->txtMemNumber, Qt::Key_Return);
    EXPECT_EQ(w->txtMember[5]->text(), QStringLiteral("JUAN"));
    EXPECT_EQ(w->focusWidget(), w->dtpBday);

    // An unknown employer is treated differently from an unknown member: the old name and address
    // are emptied, so ACME CORP cannot stay beside a number that is not its own, and the focus
    // waits in the name.
    uitest::retype(w, QStringLiteral("txtEmplrNumber"), QStringLiteral("E-404"));
    uitest::key(w->txtEmplrNumber, Qt::Key_Return);
    EXPECT_TRUE(w->txtMember[14]->text().isEmpty());
    EXPECT_TRUE(w->txtMember[13]->text().isEmpty());
    EXPECT_EQ(w->focusWidget(), w->txtMember[14]);
    uitest::retype(w, QStringLiteral("txtEmplrNumber"), QStringLiteral("E-1"));
    uitest::key(w->txtEmplrNumber, Qt::Key_Return);
    EXPECT_EQ(w->txtMember[13]->text(), QStringLiteral("MAKATI"));
    EXPECT_EQ(w->focusWidget(), w->txtMember[13]);
}

// "Update" stores the admission's admitting member type at once; the picker's choice does too.
TEST_F(Form1Test, admitting_member_type_is_stored_by_update_and_by_the_picker)
{
    frmForm1Entry *w = openWith(id);
    // Queries the table anew at each call, so the same lambda serves before and after the picker's
    // change.
    auto stored = [&] {
        return conn()
            .query(QStringLiteral(
                       "SELECT VLDACode FROM Benevant.tbMedAdmBenevantType WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("VLDACode"));
    };
    // Small letters on purpose: the stored code must be in capitals, and the description must
    // still be found.
    w->txtMedCode->setText(vldaCode.toLower());
    {
        PromptScript prompts;
        prompts.expect(QStringLiteral("Membership updated."), ui::Answer::Ok)
            .title(QStringLiteral("MESSAGE"));
        uitest::click(w->cmdUpdateBenevant);
    }
    EXPECT_EQ(stored(), vldaCode.toUpper());
    EXPECT_EQ(w->txtMedDescription->text(), vldaDescription);
    // Takes a code that differs from the present one, otherwise the picker's change could not be
    // seen. The ordering makes the choice the same on each run.
    const db::ResultSet other =
        conn().query(QStringLiteral("SELECT VLDACode, VLDADescription FROM Benevant.tbAdmVLDATable "
                                    "WHERE VLDACode <> ? ORDER BY VLDACode LIMIT 1"),
                     {vldaCode});
    ASSERT_FALSE(other.isEmpty());
    // Takes the picker's place and answers at once as if the clerk had chosen the other code. The
    // lambda refers to the local variable other, so it must be unregistered before the test
    // returns.
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmMedType"), [&](const app::WindowRequest &) {
            app::WindowResult r;
            r.opened = true;
            r.values.insert(QStringLiteral("VLDACode"), other.text(QStringLiteral("VLDACode")));
            r.values.insert(QStringLiteral("VLDADescription"),
                            other.text(QStringLiteral("VLDADescription")));
            return r;
        });
    {
        // No click on Update follows the pick, yet the same message appears: the choice is stored
        // by the picker button itself.
        PromptScript prompts;
        prompts.expect(QStringLiteral("Membership updated."), ui::Answer::Ok);
        uitest::click(w->cmdHelp);
    }
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmMedType"));
    EXPECT_EQ(stored(), other.text(QStringLiteral("VLDACode")));
    EXPECT_EQ(w->txtMedDescription->text(), other.text(QStringLiteral("VLDADescription")));
}

// The demonstration service answers a tracking number, a refusal or a time-out; the last two
// are told, the form stays stored.
TEST_F(Form1Test, demo_member_check_answers_refuses_or_times_out)
{
    app::Settings().ActivatePhase1 = true;
    membercheck::DemoService demo;
    membercheck::Service *before = clsMemberCheck::installService(&demo);
    frmForm1Entry *w = openWith(QString());
    pickPatient(w, hosp);
    fillForm(w, vldaCode);
    // The members differ only in their last digit: 4 gets a tracking number, 0 is refused and 9
    // times out. A null told marks the case that shows no message.
    const struct
    {
        const char *member;
        const char *told;
    } cases[] = {
        {"02-555/1234", nullptr},
        {"02-555/1230", "The insurer found no member of that number."},
        {"02-555/1239", "The insurer's online service did not answer in time."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        uitest::retype(w, QStringLiteral("txtMemNumber"), QString::fromLatin1(c.member));
        PromptScript prompts;
        if (c.told)
            prompts.expect(QString::fromLatin1(c.told), ui::Answer::Ok);
        uitest::click(w->cmdCheckMDR);
        // Each round saves the same admission under another member number. A count of 1 for the
        // new number shows that the save held even when the insurer refused or did not answer.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedForm1 WHERE IDNum = ? "
                                       "AND MemberNumber = ?"),
                        {id, QString::fromLatin1(c.member)}),
                  1);
    }
    clsMemberCheck::installService(before);
}

// The search box types capitals and turns an apostrophe into a blank; Enter opens the search
// with its text. The page buttons choose the pages and mark the pressed one.
TEST_F(Form1Test, search_box_keys_and_page_buttons)
{
    frmForm1Entry *w = openWith(QString());
    w->TextSearch->clear();
    uitest::type(w, QStringLiteral("TextSearch"), QStringLiteral("dela'c"));
    EXPECT_EQ(w->TextSearch->text(), QStringLiteral("DELA C"));
    QString searched;
    // Registered before the key press because the search opens while that key is handled. reject()
    // closes it without a pick.
    uitest::onNextWindow<app::frmSearch>([&](app::frmSearch &s) {
        searched = s.txtSearch0->text();
        s.reject();
    });
    uitest::key(w->TextSearch, Qt::Key_Return);
    EXPECT_EQ(searched, QStringLiteral("DELA C"));
    EXPECT_TRUE(w->txtPatInfo[0]->text().isEmpty()); // no pick, no patient before: nothing loads

    const struct
    {
        int button;
        int page;
    } pages[] = {{2, 2}, {3, 3}, {1, 1}, {0, 0}};
    // Each click asks for a page other than the one before, so a button that does nothing is
    // noticed. The inner loop wants the dark colour on the pressed button and on none of the other
    // three.
    for (const auto &p : pages) {
        uitest::click(w->vkCommand[size_t(p.button)]);
        EXPECT_EQ(w->SSTab1->currentIndex(), p.page);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(
                w->vkCommand[size_t(b)]->styleSheet().contains(QStringLiteral("rgb(0, 0, 64)")),
                b == p.button)
                << b;
    }
}

// The member, employer and zip-code pick lists fill the member part with what was picked.
TEST_F(Form1Test, pick_lists_fill_member_employer_and_zip_code)
{
    run("INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName, Address) VALUES ('E-PICK', "
        "'PICKED EMPLOYER', "
        "'1 PICK ST')");
    // The type stays NULL for now, since the type chosen in the window is known only after the
    // window is open.
    run("INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName, MiddleName, "
        "MemberType, EmployerNum) "
        "VALUES ('PICK-77', 'PICKERING', 'PAZ', 'Q', NULL, 'E-PICK')");
    QString cs = conn().connectionString();
    app::AppState &s = app::State();
    s.memberList = std::make_unique<clsMemberList>();
    s.employerList = std::make_unique<clsEmployerList>();
    s.zipCodeList = std::make_unique<clsZipCodeList>();
    ASSERT_TRUE(s.memberList->InitConnection(cs));
    ASSERT_TRUE(s.employerList->InitConnection(cs));
    ASSERT_TRUE(s.zipCodeList->InitConnection(cs));

    frmForm1Entry *w = openWith(QString());
    pickPatient(w, hosp);
    // The list holds the members of the type chosen in the window.
    const int type = s.memberTypes->MemberTypes().Item(w->cmbType->currentIndex() + 1).TypeID;
    conn().execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedMember SET MemberType = ? WHERE MemberNumber = 'PICK-77'"),
        {type});
    uitest::onNextWindow<ComponentPickList>([](ComponentPickList &p) {
        uitest::type(p.txtSearch, QStringLiteral("pickering"));
        uitest::click(&p, QStringLiteral("cmdSelect"));
    });
    uitest::click(w->cmdMemberList);
    EXPECT_EQ(w->txtMemNumber->text(), QStringLiteral("PICK-77"));
    EXPECT_EQ(w->txtEmplrNumber->text(), QStringLiteral("E-PICK"));

    // The member pick has already filled in E-PICK. Emptying the box makes the next check prove
    // the employer list's own pick.
    w->txtEmplrNumber->clear();
    uitest::onNextWindow<ComponentPickList>([](ComponentPickList &p) {
        uitest::type(p.txtSearch, QStringLiteral("picked"));
        uitest::click(&p, QStringLiteral("cmdSelect"));
    });
    uitest::click(w->cmdEmployerList);
    EXPECT_EQ(w->txtEmplrNumber->text(), QStringLiteral("E-PICK"));
    EXPECT_EQ(w->txtMember[14]->text(), QStringLiteral("PICKED EMPLOYER"));

    uitest::onNextWindow<ComponentPickList>([](ComponentPickList &p) {
        uitest::type(p.txtSearch, QStringLiteral("3000"));
        uitest::click(&p, QStringLiteral("cmdSelect"));
    });
    uitest::click(w->cmdMemFindZip);
    EXPECT_EQ(w->txtMember[9]->text(), QStringLiteral("3000"));

    // The lists were put into the shared state for this test alone; left there, later tests would
    // find pick lists they did not set up.
    s.memberList.reset();
    s.employerList.reset();
    s.zipCodeList.reset();
}
