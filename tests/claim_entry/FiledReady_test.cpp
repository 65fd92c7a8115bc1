// A claim the clerk has finished is ready for its transmittal in every era: ticked "Already
// Filed" in the windows that have the box, saved in those that have none; it leaves the ready
// list when it is transmitted.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/frmDirect.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmEntryACR.h"
#include "claim_entry/frmOldEntry.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

class FiledReadyTest : public EntryWindowTest
{
protected:
    QString mark(const char *column, const QString &id)
    {
        return conn()
            .query(QStringLiteral("SELECT COALESCE(%1, 0) AS v FROM Benevant.tbMedPatient "
                                  "WHERE IDNum = ?")
                       .arg(QLatin1String(column)),
                   {id})
            .text(QStringLiteral("v"));
    }
    // The picker's first-filing list of the claim's member type lists the claim.
    bool ready(const QString &id)
    {
        const QString type = conn()
                                 .query(QStringLiteral("SELECT COALESCE(MemberType, 1) AS v FROM "
                                                       "Benevant.tbMedPatient WHERE IDNum = ?"),
                                        {id})
                                 .text(QStringLiteral("v"));
        const db::ResultSet rs = conn()
                                     .call(QStringLiteral("Benevant..Medic_GetForTransmittal"),
                                           {type, QString(), 0, 1000000})
                                     .rows;
        for (const auto &row : rs.rows())
            if (row[1].toString() == id)
                return true;
        return false;
    }
    // The box clicked in an open window; closing keeps what the click stored.
    template <typename Window> bool clickFiled(const QString &id)
    {
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        Window w;
        w.show();
        const bool shown = w.patientFrame.chkFiled->isChecked();
        uitest::click(&w, QStringLiteral("chkFiled"));
        // Each window's own close question.
        script.expect(QStringLiteral("Are you sure to "), ui::Answer::Yes).containing();
        EXPECT_TRUE(w.close());
        return shown;
    }
};

TEST_F(FiledReadyTest, the_filed_box_of_either_window_files_the_claim_for_every_reader)
{
    const QString id = inPatient();
    storeClaim(id);
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 0, "
                                  "TagTransmittal = 0, TransDate = NULL WHERE IDNum = ?"),
                   {id});
    ASSERT_FALSE(ready(id));

    // Ticked in the standard window: ready, and the oldest window opens it ticked.
    EXPECT_FALSE(clickFiled<frmEntry>(id));
    EXPECT_EQ(mark("isFiled", id), "1");
    EXPECT_EQ(mark("TagTransmittal", id), "1");
    EXPECT_TRUE(ready(id));
    // Cleared in the oldest window: off the list, and the standard window opens it clear.
    EXPECT_TRUE(clickFiled<frmOldEntry>(id));
    EXPECT_EQ(mark("isFiled", id), "0");
    EXPECT_EQ(mark("TagTransmittal", id), "0");
    EXPECT_FALSE(ready(id));
    // Ticked in the oldest window, seen ticked by the standard one.
    EXPECT_FALSE(clickFiled<frmOldEntry>(id));
    EXPECT_TRUE(ready(id));
    EXPECT_TRUE(clickFiled<frmEntry>(id));
    EXPECT_FALSE(ready(id));
}

TEST_F(FiledReadyTest, a_transmitted_claim_leaves_the_ready_list_and_its_deletion_brings_it_back)
{
    const QString id = inPatient();
    storeClaim(id);
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET isFiled = 0, "
                                  "TagTransmittal = 0, TransDate = NULL WHERE IDNum = ?"),
                   {id});
    clickFiled<frmEntry>(id);
    ASSERT_TRUE(ready(id));
    conn().call(
        QStringLiteral("Benevant..Medic_UpdateTransmittal"),
        {id, QStringLiteral("E1"), QStringLiteral("12/02/2026"), false, 1, QStringLiteral("O")});
    EXPECT_FALSE(ready(id));
    conn().call(QStringLiteral("Benevant..Medic_DeleteTransmittal"), {id, 0});
    EXPECT_TRUE(ready(id));
}

// The case-rate window has no box: its save files the claim and leaves the transmittal tag 0
// (the staged case-rate list takes the claims whose tag is 0).
TEST_F(FiledReadyTest, the_case_rate_save_files_the_claim_and_leaves_its_tag)
{
    const QString id = dischargedInPatient();
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedActual WHERE IDNum = ?"), {id});
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, ActualRoomBoard, "
                                  "MedRoomBoard) VALUES (?, 3000, 2000)"),
                   {id});
    app::State().CurrentIDNum = id;
    {
        uitest::PromptScript script;
        frmEntryACR w;
        w.show();
        EXPECT_EQ(w.findChild<QCheckBox *>(QStringLiteral("chkFiled")), nullptr);
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(mark("isFiled", id), "1");
    EXPECT_EQ(mark("TagTransmittal", id), "0");
    EXPECT_TRUE(ready(id));
}

TEST_F(FiledReadyTest, the_direct_save_files_the_claim)
{
    QString id;
    {
        uitest::PromptScript script;
        frmDirect w;
        w.setIDNum(QStringLiteral("NEW"));
        w.show();
        w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("FILEDREADY"));
        w.patientFrame.txtPatInfo[8]->setText(QStringLiteral("ANA"));
        w.patientFrame.optPatFemale->setChecked(true);
        w.patientFrame.optCase[1]->setChecked(true);
        w.charges.geCharges->setTextMatrix(1, 1, QStringLiteral("1,250.00"));
        w.diagnosis.geDx->setTextMatrix(1, 1, QStringLiteral("PULMONARY TUBERCULOSIS"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        ASSERT_EQ(w.result(), QDialog::Accepted);
        id = w.IDNum();
    }
    EXPECT_EQ(mark("isFiled", id), "1");
    EXPECT_EQ(mark("TagTransmittal", id), "0");
    EXPECT_TRUE(ready(id));
}

} // namespace
