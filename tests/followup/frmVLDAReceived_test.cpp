#include "FollowupTest.h"

#include "followup/frmVLDAReceived.h"

#include "support/ScopedLocale.h"

#include <QDateEdit>

using followup::frmVLDAReceived;

class VLDAReceived : public FollowupTest
{
protected:
    QDateEdit *picker(QWidget &w, const char *name)
    {
        return uitest::find<QDateEdit>(&w, QString::fromLatin1(name));
    }
    void open(frmVLDAReceived &w, const QString &id)
    {
        w.IDNum = id;
        w.show();
        uitest::processEvents();
    }
    const QDate today = QDate::currentDate();
    const QDate before = QDate::currentDate().addDays(-9);
};

// Which picker shows what at opening, and which column the save writes, for a first filing
// (received or not) and a refiled claim (with its first date, without, with its refiled one).
TEST_F(VLDAReceived, opens_with_the_dates_and_saves_the_column_of_the_filing)
{
    add({.id = "V1", .last = "ALPHA", .first = "A", .sent = before});
    add({.id = "V2", .last = "BRAVO", .first = "B", .sent = before, .received = before});
    add({.id = "V3",
         .last = "CRUZ",
         .first = "C",
         .sent = before,
         .received = before,
         .refiled = true});
    add({.id = "V4", .last = "DIAZ", .first = "D", .sent = before, .refiled = true});
    add({.id = "V5",
         .last = "ESTE",
         .first = "E",
         .sent = before,
         .received = before.addDays(-5),
         .refiledReceived = before,
         .refiled = true});
    struct Case
    {
        const char *id;
        bool refiled;
        QDate shownReceived, shownRefiled;
    };
    // clang-format off
    const Case cases[] = {
        {"V1", false, today, {}},
        {"V2", false, today, {}}, // a stored date is not shown: the save replaces it
        {"V3", true, before, today},
        {"V4", true, today, today},
        {"V5", true, before.addDays(-5), before},
    };
    // clang-format on
    const QDate chosen = today.addDays(-1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        const QString firstBefore = dateOf("VLDAReceived", id);
        frmVLDAReceived w;
        open(w, id);
        EXPECT_EQ(uitest::isShown(&w, QStringLiteral("dtpRefiledDateReceived")), c.refiled);
        EXPECT_EQ(picker(w, "dtpDateReceived")->date(), c.shownReceived);
        if (c.refiled) {
            EXPECT_EQ(picker(w, "dtpRefiledDateReceived")->date(), c.shownRefiled);
        }
        picker(w, "dtpDateReceived")->setDate(chosen.addDays(-1));
        picker(w, "dtpRefiledDateReceived")->setDate(chosen);
        uitest::click(&w, QStringLiteral("cmdSave"));
        if (c.refiled) {
            EXPECT_EQ(dateOf("VLDARefiledReceived", id), db::date::toMdy(chosen));
            EXPECT_EQ(dateOf("VLDAReceived", id), firstBefore);
        } else {
            EXPECT_EQ(dateOf("VLDAReceived", id), db::date::toMdy(chosen.addDays(-1)));
            EXPECT_EQ(dateOf("VLDARefiledReceived", id), "");
        }
        EXPECT_TRUE(w.isVisible());
    }
    EXPECT_TRUE(signIns.isEmpty());
}

// The labels come from the stored claim; the confinement is "admitted-discharged", both as
// dates without their times of day, the date of the claim "MM/dd/yyyy" also where the
// workstation's locale writes dates day first.
TEST_F(VLDAReceived, shows_the_stored_claim)
{
    const uitest::ScopedLocale dayFirst(uitest::dayFirstLocale());
    const QString id = one(QStringLiteral("SELECT MIN(IDNum) FROM Benevant.tbMedPatient WHERE "
                                          "isClaimStored = 1 AND MemberNumber IS NOT NULL"));
    if (id.isEmpty())
        GTEST_SKIP() << "the demo has no stored claim";
    // A confinement whose admission and discharge both carry a time of day.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET AdmissionDate = ?, "
                                  "DischargeDate = ? WHERE IDNum = ?"),
                   {QDateTime(QDate(2026, 3, 2), QTime(8, 30)),
                    QDateTime(QDate(2026, 3, 5), QTime(10, 15)), id});
    clsBenevant &claims = *app::State().claims;
    QString key = id;
    ASSERT_TRUE(claims.Load(key));
    frmVLDAReceived w;
    open(w, id);
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(0)")),
              QStringLiteral(" ") + claims.PatientName());
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(2)")),
              QStringLiteral(" 03/02/2026-03/05/2026"));
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(4)")),
              QStringLiteral(" ") + claims.Member.MemberNumber);
    EXPECT_FALSE(uitest::text(&w, QStringLiteral("lblPatInfo(2)")).contains(QStringLiteral(" - ")));
    const QDate claimed = claims.DateOfClaim();
    ASSERT_TRUE(claimed.isValid());
    EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(5)")),
              QStringLiteral(" %1/%2/%3")
                  .arg(claimed.month(), 2, 10, QLatin1Char('0'))
                  .arg(claimed.day(), 2, 10, QLatin1Char('0'))
                  .arg(claimed.year()));
}

// With verification on, the save asks for the supervisor; a refusal writes nothing and the
// window stays.
TEST_F(VLDAReceived, a_refused_sign_in_writes_nothing)
{
    add({.id = "G1", .last = "ALPHA", .first = "A", .sent = before});
    app::Settings().isAllowUserVerification = true;
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted);
        signInSucceeds = accepted;
        signIns.clear();
        frmVLDAReceived w;
        open(w, QStringLiteral("G1"));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_EQ(signIns, QStringList{QStringLiteral("Save VLDA Received")});
        EXPECT_EQ(dateOf("VLDAReceived", "G1"), accepted ? db::date::toMdy(today) : QString());
        EXPECT_TRUE(w.isVisible());
    }
}

// Exit asks only while a date was changed and not saved; "No" keeps the window.
TEST_F(VLDAReceived, exit_asks_while_a_date_is_unsaved)
{
    add({.id = "G2", .last = "ALPHA", .first = "A", .sent = before});
    frmVLDAReceived w;
    open(w, QStringLiteral("G2"));
    picker(w, "dtpDateReceived")->setDate(before);
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Close without saving the changes?"), ui::Answer::No)
            .title("MESSAGE");
        uitest::click(&w, QStringLiteral("cmdExit"));
    }
    EXPECT_TRUE(w.isVisible());
    uitest::click(&w, QStringLiteral("cmdSave"));
    uitest::click(&w, QStringLiteral("cmdExit")); // saved: no question
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(dateOf("VLDAReceived", "G2"), db::date::toMdy(before));
}

// A claim no transmittal holds (never sent, or refiled and not yet sent again) asks before
// its date is recorded: No writes nothing and keeps the window, Yes writes the date.
TEST_F(VLDAReceived, a_claim_no_transmittal_holds_asks_first)
{
    add({.id = "U1", .last = "ALPHA", .first = "A", .discharged = before});
    add({.id = "U2",
         .last = "BRAVO",
         .first = "B",
         .sent = before.addDays(-20),
         .received = before,
         .refiled = true});
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET RefiledDate = NULL WHERE IDNum = 'U2'"));
    struct Case
    {
        const char *id, *question, *column;
    };
    // clang-format off
    const Case cases[] = {
        {"U1",
         "No transmittal holds this claim, so the insurer cannot have received it. Record the date received "
         "anyway?",
         "VLDAReceived"},
        {"U2",
         "No transmittal holds the refiling of this claim, so the insurer cannot have received it. Record the "
         "re-filed date received anyway?",
         "VLDARefiledReceived"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        const QString firstBefore = dateOf("VLDAReceived", id);
        frmVLDAReceived w;
        open(w, id);
        picker(w, "dtpDateReceived")->setDate(before.addDays(2));
        picker(w, "dtpRefiledDateReceived")->setDate(before.addDays(2));
        for (const ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            uitest::PromptScript script;
            script.expect(QString::fromLatin1(c.question), answer)
                .title("MESSAGE")
                .buttons(ui::Buttons::YesNo)
                .icon(ui::Icon::Question);
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(w.isVisible());
            if (answer == ui::Answer::No) {
                EXPECT_EQ(dateOf(c.column, id),
                          QLatin1String(c.column) == QLatin1String("VLDAReceived") ? firstBefore
                                                                                   : QString());
                EXPECT_TRUE(w.isDirty()) << "the date shown is still unsaved";
            } else {
                EXPECT_EQ(dateOf(c.column, id), db::date::toMdy(before.addDays(2)));
            }
        }
        EXPECT_EQ(dateOf("VLDAReceived", id),
                  QLatin1String(c.column) == QLatin1String("VLDAReceived")
                      ? db::date::toMdy(before.addDays(2))
                      : firstBefore);
    }
}
