/*
 * Drives the pharmacy's entry window from a dispatched request through to the slashing window it
 * opens, and checks both the controls and the rows left in the database. The fixture clears the
 * claim's stored case type, sets member type 1 and adds one work row at the pharmacy's location
 * and one elsewhere. Each test hands open() a handler that is armed before the request goes out; a
 * handler for the slashing window is armed inside it, before SLASHING is clicked. What a test
 * needs after a window closes is copied out by its handler.
 */
#include "deductions/frmSlashingInfo.h"
#include "deductions/frmSlashingNew.h"

#include "SlashingTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "platform/ui/BoundGrid.h"

class PharmacyEntryTest : public SlashingTest
{
protected:
    // The base set-up must run first, because the statements after it adjust the claim it
    // provides. Without the delete, a case type left in the table would decide the option instead
    // of the default "A".
    void SetUpDb() override
    {
        SlashingTest::SetUpDb();
        conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatientCase WHERE IDNum = ?"),
                       {id});
        conn().execute(
            QStringLiteral("UPDATE Patient_Data.tbPatient SET MemberType = 1 WHERE IDNum = ?"),
            {id});
        // One row at the pharmacy's location "20" and one at "LB" let a test tell a refresh that
        // clears the pharmacy's rows from one that clears the whole claim.
        for (const char *location : {"20", "LB"})
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, RevenueID, "
                    "RefNum, LocationID) VALUES (?, ?, 'X', 'PH', 'R', ?)"),
                {id, me, QLatin1String(location)});
    }
    // A claim without a row reads as an empty string, which the member type test uses to show that
    // nothing was stored.
    QString storedCase()
    {
        return value(
            QStringLiteral("SELECT CaseType FROM Benevant.tbMedPatientCase WHERE IDNum = ?"), {id});
    }
    // Counts the rows of every user at the location, since the query does not filter on UserID.
    int rows(const char *location)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Benevant.Medic_DumpCompensable WHERE "
                                    "IDNum = ? AND LocationID = ?"),
                     {id, QLatin1String(location)});
    }
    // Opens the entry on the admission; `action` drives it.
    void open(std::function<void(frmSlashingInfo &)> action)
    {
        // The handler has to be armed before the request is dispatched. It runs before open()
        // returns, so handlers may capture the test's locals by reference and the test can check
        // the results right after the call.
        uitest::onNextWindow<frmSlashingInfo>(std::move(action));
        app::WindowRequest r;
        r.window = QStringLiteral("frmSlashingInfo");
        r.set(QStringLiteral("IDNum"), id);
        app::WindowDispatch::open(r);
    }
};

// No stored case type selects "A", SLASHING stores and passes "O", the refresh clears only the
// pharmacy's rows, the slashing window opens for the pharmacy, and the entry stays open for
// another SLASHING.
TEST_F(PharmacyEntryTest, SlashingStoresTheCaseTypeAndOpensThePharmacysWindow)
{
    // Holds copies of the slashing window's values, one map per SLASHING, so they can be compared
    // after both windows are closed.
    std::vector<QVariantMap> slashings;
    open([&](frmSlashingInfo &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Pharmacy's Slashing "));
        EXPECT_TRUE(w.optOrdinary->isChecked());
        EXPECT_EQ(w.lblPatInfo[3]->text(), QLatin1Char(' ') + id);
        // Member type 1 is the first list entry, index 0, and reaches the slashing window as
        // MedType "1": the number passed is the index plus one.
        EXPECT_EQ(w.cmbType->currentIndex(), 0);
        auto record = [&](frmSlashingNew &s) {
            // Rows() includes the header row, so one is taken off to get the number of listed
            // items.
            slashings.push_back({{QStringLiteral("IDNum"), s.IDNum},
                                 {QStringLiteral("CaseType"), s.CaseType},
                                 {QStringLiteral("MedType"), s.MedType},
                                 {QStringLiteral("Department"), s.Department},
                                 {QStringLiteral("Listed"), s.grdCompensable->Rows() - 1}});
            EXPECT_FALSE(s.cmdActivate->isHidden());
            // The handler must close the slashing window itself, so that control returns to the
            // entry for the next SLASHING.
            uitest::click(&s, QStringLiteral("cmdExit"));
        };
        w.ChkRecompute->setChecked(true);
        uitest::onNextWindow<frmSlashingNew>(record);
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        EXPECT_EQ(storedCase(), QStringLiteral("O"));
        // With ChkRecompute ticked, the row at "20" is gone while the one at "LB" stays, so the
        // delete is limited by location.
        EXPECT_EQ(rows("20"), 0);
        EXPECT_EQ(rows("LB"), 1);

        w.ChkRecompute->setChecked(false);
        uitest::click(&w, QStringLiteral("optCatastrophic"));
        // Armed again for the second click, since a handler serves just the next window.
        uitest::onNextWindow<frmSlashingNew>(record);
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        EXPECT_EQ(storedCase(), QStringLiteral("C"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    // ASSERT stops the test here if a window did not open, because the lines below index the
    // vector.
    ASSERT_EQ(slashings.size(), 2u);
    EXPECT_EQ(slashings[0].value(QStringLiteral("IDNum")).toString(), id);
    EXPECT_EQ(slashings[0].value(QStringLiteral("CaseType")).toString(), QStringLiteral("O"));
    EXPECT_EQ(slashings[0].value(QStringLiteral("MedType")).toString(), QStringLiteral("1"));
    EXPECT_EQ(slashings[0].value(QStringLiteral("Department")).toString(),
              QStringLiteral("PHARMA"));
    // Refreshed, the items come fresh from the pharmacy's bill lines; else as they stand, all.
    EXPECT_EQ(slashings[0].value(QStringLiteral("Listed")).toInt(), 2);
    // The second SLASHING passes the newly chosen "C", so the case type is read at each click and
    // not kept from the opening.
    EXPECT_EQ(slashings[1].value(QStringLiteral("CaseType")).toString(), QStringLiteral("C"));
    EXPECT_EQ(slashings[1].value(QStringLiteral("Listed")).toInt(), 7);
}

// The stored letter chooses the option exactly: "I" is B, anything unknown (a small letter) is A.
TEST_F(PharmacyEntryTest, StoredCaseTypeChoosesTheOption)
{
    // The first element spells out std::pair and so settles the element type for the plain braces
    // after it. The small "c" matters: a capital "C" is the catastrophic type, so a comparison
    // that ignored case would choose the wrong option.
    for (const auto &[letter, option] :
         {std::pair{"I", "optIntensive"}, {"D", "optD"}, {"c", "optOrdinary"}}) {
        conn().call(QStringLiteral("Benevant..Medic_InsertUpdatePatientCase"),
                    {id, QLatin1String(letter)});
        open([&](frmSlashingInfo &w) {
            EXPECT_TRUE(uitest::find<QRadioButton>(&w, QLatin1String(option))->isChecked())
                << letter;
            uitest::click(&w, QStringLiteral("cmdExit"));
        });
    }
    // Three calls for the same claim leave one row, so the procedure replaces the stored letter
    // instead of adding a row for each call.
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedPatientCase WHERE IDNum = ?"),
              {id}),
        1);
}

// A member type past the list selects none; SLASHING asks for one instead of passing "0".
TEST_F(PharmacyEntryTest, MemberTypeBeyondTheListIsAskedFor)
{
    conn().execute(
        QStringLiteral("UPDATE Patient_Data.tbPatient SET MemberType = 99 WHERE IDNum = ?"), {id});
    PromptScript prompts;
    open([&](frmSlashingInfo &w) {
        // Index -1 plus one would give member type "0", which is why an empty selection has to be
        // caught before SLASHING goes on.
        EXPECT_EQ(w.cmbType->currentIndex(), -1);
        prompts.expect(QStringLiteral("Please select the member type."), ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        // The refusal comes before the case type is stored, so cancelling here leaves the claim as
        // it was.
        EXPECT_EQ(storedCase(), QString());
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    // Zero pending proves that the message really appeared; an expected prompt that never comes
    // would otherwise go unnoticed.
    EXPECT_EQ(prompts.pending(), 0);
}

// The pharmacy clerk sees only its own lines, may search only PHARMACY, and its Close touches
// no computation window.
TEST_F(PharmacyEntryTest, PharmacyClerkWorksOnItsOwnLines)
{
    // Removes the fixture's work rows, so the two lines counted below come from the activation and
    // not from earlier rows.
    conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                   {id});
    PromptScript prompts;
    open([&](frmSlashingInfo &w) {
        uitest::onNextWindow<frmSlashingNew>([&](frmSlashingNew &s) {
            uitest::click(&s, QStringLiteral("cmdActivate"));
            EXPECT_TRUE(s.cmdPrint->isVisible());
            int shownRows = 0;
            // The grid keeps other departments' lines as hidden rows, so Rows() alone would count
            // too many. The loop starts at 1 to leave out the header.
            for (int r = 1; r < s.grdCompensable->Rows(); ++r)
                shownRows += s.grdCompensable->isGridRowHidden(r) ? 0 : 1;
            EXPECT_EQ(shownRows, 2);
            prompts.expect(QStringLiteral("Sorry you cannot search this option!"), ui::Answer::Ok);
            uitest::choose(&s, QStringLiteral("cmbSearch"), QStringLiteral("ALL"));
            uitest::click(&s, QStringLiteral("cmdPrint"));
            uitest::click(&s, QStringLiteral("cmdExit"));
        });
        uitest::click(&w, QStringLiteral("cmdSlashing"));
        uitest::click(&w, QStringLiteral("cmdExit"));
    });
    EXPECT_EQ(prompts.pending(), 0);
    // The print command's request is recorded in opened. The entry and slashing windows open for
    // real and add nothing there, so exactly one request is expected.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, QStringLiteral("frmView"));
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("WhatReport")).toInt(), 60);
    EXPECT_EQ(opened[0].properties.value(QStringLiteral("IDNum")).toString(), id);
}
