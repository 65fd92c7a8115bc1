#include "TransmittalWindowTest.h"

#include "transmittal/frmTransmittalTBDots.h"

#include "platform/ui/BoundGrid.h"

#include <QDateEdit>

using transmittal::frmTransmittalTBDots;

class TBDotsWindow : public TransmittalWindowTest
{
protected:
    void SetUpDb() override
    {
        TransmittalWindowTest::SetUpDb();
        // The demo's direct filer under TB-DOTS, stored by the claim entry with its member.
        conn().execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedPatient SET isClaimStored = 1, MemberNumber = '0412-5567-01' "
                "WHERE IDNum = ?"),
            {kPatient});
    }
    ui::BoundGrid *grid(frmTransmittalTBDots &w)
    {
        return uitest::find<ui::BoundGrid>(&w, QStringLiteral("flexMSHEntry"));
    }
    void add(frmTransmittalTBDots &w, const QString &id)
    {
        uitest::retype(&w, QStringLiteral("txtAdmNum"), id);
        uitest::key(&w, QStringLiteral("txtAdmNum"), Qt::Key_Return);
    }
    const QString kPatient = QStringLiteral("900001D");
};

// Only a stored TB-DOTS claim with its member not yet transmitted joins the list; each
// refusal says why.
TEST_F(TBDotsWindow, refuses_what_is_no_tb_dots_claim_ready_to_send)
{
    const QString transmitted = one(
        QStringLiteral("SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE TransDate IS NOT NULL"));
    const QString other = freeClaim();
    const QString unstored = QStringLiteral("900002D");
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPatient (IDNum, MemberType, "
                                  "isTBDotsPatient) VALUES (?, 2, 1)"),
                   {unstored});
    const QString noMember = QStringLiteral("900003D");
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedPatient (IDNum, MemberType, isTBDotsPatient, isClaimStored) "
            "VALUES (?, 2, 1, 1)"),
        {noMember});
    const QString day = db::date::toMdy(
        db::date::fromVariant(
            conn()
                .query(
                    QStringLiteral("SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                    {transmitted})
                .value(QStringLiteral("TransDate")))
            ->date());

    frmTransmittalTBDots w;
    w.show();
    // clang-format off
    const std::vector<std::pair<QString, QString>> cases = {
        {transmitted, QStringLiteral("Patients already transmitted.! ") + day},
        {other, QStringLiteral("Record does not belong to TBDots Patient! ")},
        {unstored, QStringLiteral("Record not found!")},
        {noMember, QStringLiteral("You have not yet entered data for member.")},
    };
    // clang-format on
    for (const auto &[id, message] : cases) {
        SCOPED_TRACE(id.toStdString());
        uitest::PromptScript script;
        script.expect(message, ui::Answer::Ok).title("MESSAGE");
        add(w, id);
        EXPECT_EQ(grid(w)->Rows(), 2);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtAdmNum")), "");
    }
    add(w, kPatient);
    EXPECT_EQ(grid(w)->TextMatrix(1, 1), kPatient);
    EXPECT_EQ(grid(w)->Rows(), 3);
    uitest::PromptScript script;
    script.expect(QStringLiteral("%1 is already in line number 1.").arg(kPatient), ui::Answer::Ok);
    add(w, kPatient);
}

// Generation tags every listed claim as a first filing of kind 1 and category "O", logs it
// and shows the TB-DOTS letter of exactly those claims; nothing is numbered.
TEST_F(TBDotsWindow, generates_tags_logs_and_prints_the_tb_dots_letter)
{
    const QString counter = one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber"));
    frmTransmittalTBDots w;
    w.show();
    add(w, kPatient);
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(letters[0].window, "frmView2");
    EXPECT_EQ(letters[0].properties.value("WhatReport").toInt(), 13);
    EXPECT_EQ(letters[0].properties.value("Title").toString(), "Transmittal Letter");
    EXPECT_EQ(letters[0].properties.value("UserID").toString(), "CLERK");
    EXPECT_EQ(letters[0].lines, QStringList{kPatient});
    const db::ResultSet rs = conn().query(
        QStringLiteral("SELECT TransDate, TransBatch, BatchType, TransmittalNum, TransUserID "
                       "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {kPatient});
    EXPECT_EQ(rs.date(QStringLiteral("TransDate")), QDate::currentDate());
    EXPECT_EQ(rs.integer(QStringLiteral("TransBatch")), 1);
    EXPECT_EQ(rs.text(QStringLiteral("BatchType")), "O");
    EXPECT_EQ(rs.text(QStringLiteral("TransmittalNum")), "");
    EXPECT_EQ(rs.text(QStringLiteral("TransUserID")), "CLERK");
    EXPECT_EQ(
        count(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
              {kPatient}),
        1);
    EXPECT_EQ(one(QStringLiteral("SELECT TransNum FROM Benevant.tbMedIndexNumber")), counter);
    // The list stays; the day's list now holds the claim.
    EXPECT_EQ(grid(w)->TextMatrix(1, 1), kPatient);
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("There are not entries."), ui::Answer::Ok).title("MESSAGE");
        uitest::find<QDateEdit>(&w, QStringLiteral("dpTransDate"))
            ->setDate(QDate::currentDate().addDays(-1));
        uitest::click(&w, QStringLiteral("cmdGenerate"));
    }
    uitest::find<QDateEdit>(&w, QStringLiteral("dpTransDate"))->setDate(QDate::currentDate());
    EXPECT_EQ(grid(w)->TextMatrix(1, 1), kPatient);
}

// Deletion asks the sign-in only while verification is on, then untags the claim of the
// current row; its log rows stay.
TEST_F(TBDotsWindow, deletes_with_the_sign_in_only_while_verification_is_on)
{
    for (bool verification : {true, false}) {
        SCOPED_TRACE(verification ? "verification on" : "verification off");
        app::Settings().isAllowUserVerification = verification;
        conn().execute(
            QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = NULL WHERE IDNum = ?"),
            {kPatient});
        frmTransmittalTBDots w;
        w.show();
        add(w, kPatient);
        uitest::click(&w, QStringLiteral("cmdGenerate"));
        grid(w)->setRow(1);
        signIns.clear();
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure to delete?"), ui::Answer::Yes)
            .title("MESSAGE")
            .icon(ui::Icon::Question);
        uitest::click(&w, QStringLiteral("cmdDelete"));
        if (verification) {
            ASSERT_EQ(signIns.size(), 1u);
            EXPECT_EQ(signIns[0].remarks, "Deleted TBDots Patient for transmittal");
            EXPECT_EQ(signIns[0].idnum, "");
        } else {
            EXPECT_TRUE(signIns.empty());
        }
        EXPECT_TRUE(conn()
                        .query(QStringLiteral(
                                   "SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                               {kPatient})
                        .isNull(QStringLiteral("TransDate")));
        EXPECT_GE(count(QStringLiteral(
                            "SELECT COUNT(*) FROM Benevant.tbMedTransmittalLog WHERE IDNum = ?"),
                        {kPatient}),
                  1);
        EXPECT_EQ(grid(w)->TextMatrix(1, 1), "");
    }
    // A refused sign-in deletes nothing.
    app::Settings().isAllowUserVerification = true;
    signInSucceeds = false;
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET TransDate = NULL WHERE IDNum = ?"),
        {kPatient});
    frmTransmittalTBDots w;
    w.show();
    add(w, kPatient);
    uitest::click(&w, QStringLiteral("cmdGenerate"));
    grid(w)->setRow(1);
    uitest::click(&w, QStringLiteral("cmdDelete"));
    EXPECT_FALSE(
        conn()
            .query(QStringLiteral("SELECT TransDate FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {kPatient})
            .isNull(QStringLiteral("TransDate")));
}
