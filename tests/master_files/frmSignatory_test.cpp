/*
 * Tests the list of signatories and its entry window: adding, editing, activating and deleting,
 * plus the procedure that hands out the codes. The tests start from three stored signatories with
 * codes 1 to 3, of which code 1 is active. They act on the list window, answer the entry window
 * through a handler set beforehand, and then compare the table rows. The rule behind most of the
 * checks is that activating one signatory takes the status from the one before. Activation must
 * also reach the signatory held in the running program's state.
 */
#include "SettingsWindowsTest.h"

#include "master_files/frmEntrySignatory.h"
#include "master_files/frmSignatory.h"

#include "components/claims/clsBenevant.h"

#include <QCheckBox>
#include <QTest>

using master_files::frmEntrySignatory;
using master_files::frmSignatory;

namespace {

// Adds two readers to the base fixture and no rows of its own; the expected codes below depend on
// the three signatories already stored.
class Signatories : public SettingsWindowsTest
{
protected:
    // "code:name:status:transmittal" of every row, by code.
    QStringList rows()
    {
        // COALESCE makes a null mark read like an empty one, so an inactive signatory without the
        // transmittal mark ends in "::", as in "3:LIZA M. ALCANTARA::".
        QStringList out;
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT Code, SignatoryName, COALESCE(Status, ''), "
                                        "COALESCE(TransmittalSig, '') FROM Benevant.tbMedSignatory "
                                        "ORDER BY Code"));
        for (const auto &r : rs.rows())
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
        return out;
    }
    // Column 0 of the list holds the name. The result is a grid row counted from 1, and a name not
    // found gives -1 + 1 = 0, which the tests use to tell that a signatory is gone.
    static int rowOf(frmSignatory &w, const QString &name)
    {
        return int(column(w.flexMSHList, 0).indexOf(name)) + 1;
    }
};

// Adding takes the next code and starts inactive while another is active; editing with
// "Active" makes that one the only active signatory.
TEST_F(Signatories, adds_with_the_next_code_and_keeps_one_active)
{
    uitest::PromptScript prompts;
    frmSignatory w;
    open(w);
    ASSERT_EQ(column(w.flexMSHList, 3).size(), 3);
    // The handler has to be set before the click that opens the entry window, because it fills and
    // saves that window while it is open.
    uitest::onNextWindow<frmEntrySignatory>([](frmEntrySignatory &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Add Signatory"));
        // The code box shows "NEW" instead of a number, since the code is settled only when the
        // row is inserted.
        EXPECT_EQ(uitest::text(&e, QStringLiteral("txtSignatory(2)")), QStringLiteral("NEW"));
        // The blanks around the name are to be trimmed, and the apostrophe must reach the table
        // unchanged and do no harm to the statement.
        uitest::type(&e, QStringLiteral("txtSignatory(0)"), QStringLiteral(" JUAN O'BRIEN "));
        uitest::type(&e, QStringLiteral("txtSignatory(1)"), QStringLiteral("BILLING HEAD"));
        uitest::click(&e, QStringLiteral("chkTransmittalSig"));
        uitest::click(&e, QStringLiteral("cmdSave"));
    });
    uitest::click(&w, QStringLiteral("cmdAdd"));
    // The status between the colons is empty because code 1 is still active; the X at the end is
    // the transmittal mark ticked in the entry window.
    EXPECT_EQ(rows().last(), QStringLiteral("4:JUAN O'BRIEN::X"));
    EXPECT_GT(rowOf(w, QStringLiteral("JUAN O'BRIEN")), 0);

    w.flexMSHList->setRow(rowOf(w, QStringLiteral("JUAN O'BRIEN")));
    uitest::onNextWindow<frmEntrySignatory>([](frmEntrySignatory &e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Edit Signatory"));
        EXPECT_EQ(uitest::text(&e, QStringLiteral("txtSignatory(2)")), QStringLiteral("4"));
        EXPECT_TRUE(uitest::find<QCheckBox>(&e, QStringLiteral("chkTransmittalSig"))->isChecked());
        uitest::click(&e, QStringLiteral("chekStatus"));
        uitest::click(&e, QStringLiteral("cmdSave"));
    });
    uitest::click(&w, QStringLiteral("cdmEdit"));
    // Code 1 has lost its status to code 4. The transmittal mark follows no such rule: codes 2 and
    // 4 both keep theirs.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:DR. ROMEO M. ALCANTARA::"),
                                   QStringLiteral("2:CORAZON P. DIMAANO::X"),
                                   QStringLiteral("3:LIZA M. ALCANTARA::"),
                                   QStringLiteral("4:JUAN O'BRIEN:X:X")}));
    EXPECT_TRUE(signIns.isEmpty());
}

// An empty name or capacity is refused with nothing written; closing without saving leaves
// the list as it was.
TEST_F(Signatories, refuses_an_empty_name_or_capacity)
{
    uitest::PromptScript prompts;
    frmEntrySignatory e;
    e.setMode(1);
    open(e);
    // Both fields are empty here, yet only the name is asked for: the checks run in order and stop
    // at the first that fails. The capacity is reported once the name is filled.
    prompts.expect(QStringLiteral("Enter the signatory's name."), ui::Answer::Ok);
    uitest::click(&e, QStringLiteral("cmdSave"));
    uitest::type(&e, QStringLiteral("txtSignatory(0)"), QStringLiteral("ANA"));
    prompts.expect(QStringLiteral("Enter the signatory's official capacity."), ui::Answer::Ok);
    uitest::click(&e, QStringLiteral("cmdSave"));
    // Updated stays false after a refused save, and the row count confirms that nothing was
    // written.
    EXPECT_FALSE(e.Updated());
    EXPECT_EQ(rows().size(), 3);
    // The typed name was not saved, so the window still counts as changed; the mark is cleared
    // before the window goes away.
    e.setDirty(false);
}

// A double-click in the status column, or Space anywhere in the list, makes the row the
// active signatory and the one the running program prints; other columns do nothing.
TEST_F(Signatories, activation_by_the_status_column_or_space)
{
    uitest::PromptScript prompts;
    frmSignatory w;
    open(w);
    const int liza = rowOf(w, QStringLiteral("LIZA M. ALCANTARA"));
    // Row 0 would be the header, so the test stops here if the signatory is not listed.
    ASSERT_GT(liza, 0);
    w.flexMSHList->setRow(liza);
    // Column 0 is the name: a double-click there leaves code 1 active. The same row in column 2,
    // the status, makes code 3 active.
    Q_EMIT w.flexMSHList->DblClick(liza, 0);
    EXPECT_EQ(
        one(QStringLiteral("SELECT Code FROM Benevant.tbMedSignatory WHERE Status = 'X'")).toInt(),
        1);
    Q_EMIT w.flexMSHList->DblClick(liza, 2);
    EXPECT_EQ(
        one(QStringLiteral("SELECT Code FROM Benevant.tbMedSignatory WHERE Status = 'X'")).toInt(),
        3);
    // The name and capacity in the program's state must change together with the table, or
    // documents would go on showing the former signatory until a restart.
    EXPECT_EQ(app::State().claims->Signatory.SignatoryName, QStringLiteral("LIZA M. ALCANTARA"));
    EXPECT_EQ(app::State().claims->Signatory.OfficialCapacity, QStringLiteral("CHIEF ACCOUNTANT"));

    const int corazon = rowOf(w, QStringLiteral("CORAZON P. DIMAANO"));
    w.flexMSHList->setRow(corazon);
    // Space works on the selected row, whatever the column. The count of 1 shows that code 3 lost
    // its status when code 2 got it.
    QTest::keyClick(w.flexMSHList, Qt::Key_Space);
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedSignatory WHERE Status = 'X'")),
        1);
    EXPECT_EQ(
        one(QStringLiteral("SELECT Code FROM Benevant.tbMedSignatory WHERE Status = 'X'")).toInt(),
        2);
}

// Deleting signs in and asks; No keeps the row.
TEST_F(Signatories, delete_asks_after_the_sign_in)
{
    app::Settings().isAllowUserVerification = true;
    uitest::PromptScript prompts;
    frmSignatory w;
    open(w);
    w.flexMSHList->setRow(rowOf(w, QStringLiteral("LIZA M. ALCANTARA")));
    prompts.expect(QStringLiteral("Are you sure to delete?"), ui::Answer::No)
        .icon(ui::Icon::Question);
    // The sign-in succeeds and the question is answered No, so all three rows remain. The second
    // round with Yes removes one.
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_EQ(rows().size(), 3);
    prompts.expect(QStringLiteral("Are you sure to delete?"), ui::Answer::Yes);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(rowOf(w, QStringLiteral("LIZA M. ALCANTARA")), 0);
    // Two sign-ins for two clicks: the attempt answered No had signed in as well.
    EXPECT_EQ(signIns, QStringList(2, QStringLiteral("Delete Signatory")));
}

// The code is taken at the insert: two workstations that read the same highest code still
// get two codes, and the first signatory of an empty table gets 1 and starts active.
TEST_F(Signatories, codes_are_taken_at_the_insert)
{
    // Calls the procedure directly and returns the code it reports, not one worked out by the
    // caller.
    auto add = [&](const char *name) {
        return conn()
            .callQuery(QStringLiteral("Benevant..Medic_SignatoryAdd"),
                       {QLatin1String(name), QStringLiteral("CLERK"), QStringLiteral("4"),
                        QStringLiteral("0")})
            .integer(QStringLiteral("Code"));
    };
    // Both calls pass the same arguments except for the name, as two workstations with the same
    // view of the table would, and still get 4 and 5.
    EXPECT_EQ(add("FIRST"), 4);
    EXPECT_EQ(add("SECOND"), 5);
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedSignatory"));
    // An empty table starts again at 1 rather than going on with 6, so the code follows the rows
    // present and not a running counter. With nobody else active the new row gets the X at once.
    EXPECT_EQ(add("ONLY"), 1);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1:ONLY:X:")});
}

} // namespace
