// The recompute window on a demo claim whose deduction rows the fixture writes.

#include "ComputationWindowTest.h"
#include "support/WriteFaults.h"

#include "computation/frmRecompute.h"

#include <QLineEdit>

// Gives each test two claims, one outside any transmittal batch and one in a batch, both without
// compensable items and with three new dump rows. A test passes its steps to open() as a function,
// works the window through search(), and reads the outcome from the database with compensable()
// and batch().
class Recompute : public ComputationWindowTest
{
protected:
    void SetUpDb() override
    {
        ComputationWindowTest::SetUpDb();
        // A failed ASSERT in the base set-up returns from that function only, so this one has to
        // stop by itself.
        if (HasFatalFailure())
            return;
        app::State().TransactionValidated = true; // as after start-up
        // Null and blank both count as not transmitted, and the sort makes the pick repeatable on
        // the same data.
        id = first(QStringLiteral(
            "SELECT IDNum AS v FROM Benevant.tbMedPatient WHERE COALESCE(TransmittalNum, '') = '' "
            "ORDER BY IDNum"));
        transmitted =
            first(QStringLiteral("SELECT IDNum AS v FROM Benevant.tbMedPatient "
                                 "WHERE COALESCE(TransmittalNum, '') <> '' ORDER BY IDNum"));
        ASSERT_FALSE(id.isEmpty());
        ASSERT_FALSE(transmitted.isEmpty());
        // Old items are deleted first, so an empty compensable() later on means that nothing was
        // recomputed.
        for (const QString &claim : {id, transmitted}) {
            conn().execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"),
                           {claim});
            conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"),
                           {claim});
            conn().execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedActual (IDNum, UserID) VALUES (?, 'SAVER')"),
                {claim});
            // SAVER is also the UserID just put into tbMedActual, so a recompute for that clerk
            // yields I1:1 and I2:0, while one for OTHER yields I3:1. The first entry spells out
            // std::tuple so that the type of the list can be deduced from it.
            for (const auto &[who, code, tagged] :
                 {std::tuple{"SAVER", "I1", 1}, {"SAVER", "I2", 0}, {"OTHER", "I3", 1}})
                conn().execute(
                    QStringLiteral(
                        "INSERT INTO Benevant.Medic_DumpCompensable (IDNum, UserID, Code, "
                        "RevenueID, "
                        "Amount, Position, isCompensable) VALUES (?, ?, ?, 'PH', 100, '2', ?)"),
                    {claim, QLatin1String(who), QLatin1String(code), tagged});
        }
        grantRecompute(true);
    }
    // Deletes the row before adding it, so granting twice still leaves one row. A withdrawn right
    // is a missing row, not one with Status 0.
    void grantRecompute(bool on)
    {
        conn().execute(
            QStringLiteral(
                "DELETE FROM Benevant.tbMedUserSetting WHERE EmployeeID = ? AND MenuID = '211'"),
            {app::EmployeeCode()});
        if (on)
            conn().execute(
                QStringLiteral("INSERT INTO Benevant.tbMedUserSetting (EmployeeID, MenuID, Status) "
                               "VALUES (?, '211', 1)"),
                {app::EmployeeCode()});
    }
    // "code:tag" of the claim's compensable items.
    QStringList compensable(const QString &claim)
    {
        QStringList out;
        // The sort by ItemID lets the tests compare whole lists without depending on the order of
        // storage.
        db::ResultSet rs = conn().query(
            QStringLiteral("SELECT ItemID, isCompensable FROM Benevant.Medic_Compensable "
                           "WHERE IDNum = ? ORDER BY ItemID"),
            {claim});
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(QStringLiteral("ItemID")) + QLatin1Char(':') +
                       rs.text(QStringLiteral("isCompensable"));
        return out;
    }
    // Turns a null batch into an empty string, so a claim taken out of its batch compares equal to
    // QString() whether the column holds null or a blank.
    QString batch(const QString &claim)
    {
        return first(QStringLiteral("SELECT COALESCE(TransmittalNum, '') AS v FROM "
                                    "Benevant.tbMedPatient WHERE IDNum = ?"),
                     {claim});
    }
    // The action is registered first because it works on the window while the open call is still
    // running; the tests check the database as soon as this returns.
    void open(std::function<void(frmRecompute &)> action)
    {
        uitest::onNextWindow<frmRecompute>(std::move(action));
        EXPECT_TRUE(app::WindowDispatch::open(QStringLiteral("frmRecompute")).opened);
    }
    static void search(frmRecompute &w, const QString &typed)
    {
        uitest::retype(&w, QStringLiteral("txtIdnum"), typed);
        uitest::key(&w, QStringLiteral("txtIdnum"), Qt::Key_Return);
    }

    QString id, transmitted;
};

TEST_F(Recompute, enter_finds_the_claim_and_process_recomputes_the_one_shown)
{
    const QStringList rebuilt{QStringLiteral("I1:1"), QStringLiteral("I2:0")};
    open([&](frmRecompute &w) {
        EXPECT_FALSE(w.cmdProcess->isEnabled());
        EXPECT_FALSE(w.txtAdmissionNum->isEnabled());
        // The search button alone does not enable Process; Enter does.
        uitest::type(&w, QStringLiteral("txtIdnum"), QStringLiteral(" ") + id);
        uitest::click(&w, QStringLiteral("cmdSearch"));
        // The number was typed with a leading space and still has to find the claim, shown here
        // without the space.
        EXPECT_EQ(w.txtAdmissionNum->text(), id);
        EXPECT_FALSE(w.cmdProcess->isEnabled());
        EXPECT_EQ(
            w.txtLastName->text(),
            first(QStringLiteral("SELECT LastName AS v FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                  {id}));
        // A number not found leaves the claim shown; Process takes that one. The text is a
        // value of the search, never part of its statement.
        search(w, QStringLiteral("x' OR '1'='1"));
        // Return enables Process even when the search finds nothing, so Process has to go by the
        // claim shown and not by the text typed last.
        EXPECT_TRUE(w.cmdProcess->isEnabled());
        EXPECT_EQ(w.txtAdmissionNum->text(), id);
        uitest::PromptScript script;
        script.expect(QStringLiteral("Successfully Recompute...!"), ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdProcess"));
    });
    // The saver's rows, tags as stored; another clerk's row not.
    EXPECT_EQ(compensable(id), rebuilt);
}

TEST_F(Recompute, needs_the_right_a_number_and_the_sign_in)
{
    open([&](frmRecompute &w) {
        {
            uitest::PromptScript script;
            script.expect(QStringLiteral("Please Enter Valid Admission number...!"),
                          ui::Answer::Ok);
            search(w, QStringLiteral("NO-SUCH")); // nothing found: nothing to recompute
            uitest::click(&w, QStringLiteral("cmdProcess"));
        }
        search(w, id);
        // The right is withdrawn with the window already open and a claim found, so it has to be
        // checked when Process is pressed.
        grantRecompute(false);
        {
            uitest::PromptScript script;
            script.expect(QStringLiteral("You have no right to recompute a patient's deductions."),
                          ui::Answer::Ok);
            uitest::click(&w, QStringLiteral("cmdProcess"));
        }
        grantRecompute(true);
        app::Settings().isAllowUserVerification = true;
        signInAccepts = false;
        uitest::click(&w, QStringLiteral("cmdProcess"));
        // Checked after both the press without the right and the refused sign-in; neither may
        // write an item for this claim.
        EXPECT_TRUE(compensable(id).isEmpty());
        EXPECT_EQ(signIns, QStringList{QStringLiteral("Computation - Recompute")});
        uitest::click(&w, QStringLiteral("cmdClose"));
    });
}

TEST_F(Recompute, a_transmitted_claim_asks_and_leaves_its_batch)
{
    // Read beforehand because a successful recompute clears the batch, while its message still has
    // to name the old number.
    const QString number = batch(transmitted);
    open([&](frmRecompute &w) {
        search(w, transmitted);
        {
            uitest::PromptScript script;
            script.expect(
                QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
                ui::Answer::No);
            uitest::click(&w, QStringLiteral("cmdProcess"));
        }
        EXPECT_EQ(batch(transmitted), number);
        // SetUpDb left the claim without items, so even one row here would mean that answering No
        // still recomputed.
        EXPECT_TRUE(compensable(transmitted).isEmpty());
        uitest::PromptScript script;
        script.expect(
            QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
            ui::Answer::Yes);
        script.expect(
            QStringLiteral("Patient has been remove from transmittal batch no: %1.").arg(number),
            ui::Answer::Ok);
        script.expect(QStringLiteral("Successfully Recompute...!"), ui::Answer::Ok);
        uitest::click(&w, QStringLiteral("cmdProcess"));
    });
    EXPECT_EQ(batch(transmitted), QString());
    EXPECT_EQ(compensable(transmitted).size(), 2);
}

// A recompute that fails tells no success: the claim stays in its batch with its items.
TEST_F(Recompute, a_failed_recompute_tells_no_success_and_writes_nothing)
{
    const QString number = batch(transmitted);
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.Medic_Compensable (IDNum, ItemID, Amount, Position, "
                       "isCompensable) VALUES (?, 'OLD', 50, '2', 0)"),
        {transmitted});
    // Set up after the OLD row is in, since from here on inserts into this table fail.
    testdb::refuseInserts(conn(), QStringLiteral("Benevant"), QStringLiteral("Medic_Compensable"),
                          QStringLiteral("compensable items are refused"));
    open([&](frmRecompute &w) {
        search(w, transmitted);
        uitest::PromptScript script;
        script.expect(
            QStringLiteral("Patient have been already transmitted, Do you want to Recompute?"),
            ui::Answer::Yes);
        script.expect(QStringLiteral("compensable items are refused"), ui::Answer::Ok)
            .containing()
            .title(QStringLiteral("Error"));
        uitest::click(&w, QStringLiteral("cmdProcess"));
        EXPECT_EQ(script.pending(), 0);
        // The question and the error make two, so neither the batch message nor the success
        // message came up.
        EXPECT_EQ(script.shownTexts().size(), 2);
        EXPECT_TRUE(w.isVisible());
        uitest::click(&w, QStringLiteral("cmdClose"));
    });
    // The batch number is unchanged and OLD is still there, so nothing that the recompute did
    // before the failed insert may remain.
    EXPECT_EQ(batch(transmitted), number);
    EXPECT_EQ(compensable(transmitted), QStringList{QStringLiteral("OLD:0")});
}

// The computation windows pass their clerk: that clerk's rows count.
TEST_F(Recompute, the_procedure_takes_the_clerk_it_is_given)
{
    // Goes past the window and names the clerk itself: SAVER's two rows are left out and OTHER's
    // I3 is taken.
    computation::RecomputeDb(conn()).recompute(id, QStringLiteral("OTHER"));
    EXPECT_EQ(compensable(id), QStringList{QStringLiteral("I3:1")});
    // A third argument makes the call fail; it is not quietly dropped.
    EXPECT_THROW(conn().call(QStringLiteral("Benevant..Medic_ReSlashing"),
                             {id, QStringLiteral("A"), QStringLiteral("B")}),
                 db::DbError);
}
