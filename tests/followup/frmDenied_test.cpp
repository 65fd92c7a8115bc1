/*
 * Drives the window that records a denied or returned claim, and checks what it writes to
 * Benevant.tbMedDenied and to the marks in Benevant.tbMedPatient. Tests set the stored marks, open
 * the window on a claim, type into its boxes and save, then read the tables or open a second
 * window. The letter viewer is replaced by an opener that collects each request in a shared list,
 * together with the printed flags as they stood at that moment. Sign-ins go through the base
 * fixture's switches.
 */
#include "FollowupTest.h"

#include "followup/frmDenied.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using followup::frmDenied;

class Denied : public FollowupTest
{
protected:
    void SetUpDb() override
    {
        FollowupTest::SetUpDb();
        // Takes the place of the letter viewer. The flags are queried inside the opener, not after
        // the click, so the value shows whether they were written before the viewer was asked for.
        app::WindowDispatch::registerOpener(
            QStringLiteral("frmView2"), [this](const app::WindowRequest &r) {
                QVariantMap m;
                for (const auto &[k, v] : r.properties)
                    m.insert(k, v);
                // Packs both flags into one number, the tens for isLetterPrinted and the units for
                // isLetterPrintedRTH: 10 means the first alone is set, 11 both.
                m.insert(QStringLiteral("printedFlag"),
                         one(QStringLiteral("SELECT COALESCE(isLetterPrinted, 0) * 10 + "
                                            "COALESCE(isLetterPrintedRTH, 0) "
                                            "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                             {r.property(QStringLiteral("IDNum"))}));
                letters << m;
                return app::WindowResult{true, {}};
            });
    }
    void TearDownDb() override
    {
        // The opener holds a pointer to this fixture, so it must not stay registered once the test
        // is over.
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView2"));
        FollowupTest::TearDownDb();
    }
    void open(frmDenied &w, const QString &id)
    {
        w.IDNum = id;
        w.setPatientName(QStringLiteral("ALPHA, ANA"));
        w.show();
        uitest::processEvents();
    }
    QRadioButton *option(QWidget &w, int i)
    {
        return uitest::find<QRadioButton>(&w, QStringLiteral("optLetter(%1)").arg(i));
    }
    QString box(QWidget &w, const char *name)
    {
        // displayText() keeps the blanks of an input mask, which text() drops, so an unfilled date
        // can be compared with emptyDate().
        return uitest::find<QLineEdit>(&w, QString::fromLatin1(name))->displayText();
    }
    void setBox(QWidget &w, const char *name, const QString &text)
    {
        auto *e = uitest::find<QLineEdit>(&w, QString::fromLatin1(name));
        // Clears the box and types with real key events, so that the box's own input handling
        // takes part: "03042026" ends up as 03/04/2026.
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    QString marks(const QString &id)
    {
        // The date brings its own slashes, so a returned claim reads like "0/1/03/10/2026/no
        // signature". '-' is NULL, while an empty string leaves nothing between the slashes.
        return one(
            QStringLiteral(
                "SELECT COALESCE(PaymentDenied, 0) || '/' || COALESCE(istagrth, 0) || '/' || "
                "COALESCE(RTHDate, '-') || '/' || COALESCE(RTHRemarks, '-') "
                "FROM Benevant.tbMedPatient WHERE IDNum = ?"),
            {id});
    }
    // Writes past the window, so a test can start from any pair of marks. An invalid QVariant
    // stores NULL.
    void setMarks(const QString &id, int denied, int rth, const QVariant &date,
                  const QVariant &remarks)
    {
        conn().execute(
            QStringLiteral(
                "UPDATE Benevant.tbMedPatient SET PaymentDenied = ?, istagrth = ?, RTHDate = ?, "
                "RTHRemarks = ? WHERE IDNum = ?"),
            {denied, rth, date, remarks, id});
    }
    QList<QVariantMap> letters;
    const QDate sent = QDate::currentDate().addDays(-40);
};

// The letter type shown at opening follows the stored marks: RTH wins over denied, a record
// with neither shows no choice, and no record at all shows RTH. Saving unchanged writes the
// marks of the choice; without RTH the return's date and reason stay.
TEST_F(Denied, letter_type_follows_the_marks_and_saving_writes_them_back)
{
    struct Case
    {
        const char *id;
        // Whether a tbMedDenied row exists before the window opens; the choice shown depends on
        // this as well as on the marks.
        bool record;
        int denied, rth;
        bool rthShown, deniedShown;
        const char *after; // PaymentDenied/istagrth/RTHDate/RTHRemarks once saved unchanged
    };
    // clang-format off
    const Case cases[] = {
        {"D0", false, 0, 0, true, false, "0/1//"},
        {"D1", true, 1, 1, true, false, "0/1//"},
        {"D2", true, 1, 0, false, true, "1/0/12/01/2026/OLD"},
        {"D3", true, 0, 0, false, false, "0/0/12/01/2026/OLD"},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        add({.id = id, .last = "ALPHA", .first = "ANA", .sent = sent});
        if (c.record)
            conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedDenied (IDNum) VALUES (?)"),
                           {id});
        // Claims without the return mark start with an old date and reason, to show whether saving
        // touches them. D2 and D3 keep both. D0 opens as RTH for want of a record, so saving
        // replaces them with empty strings and gives "0/1//". D1 starts from NULLs and ends the
        // same way.
        setMarks(id, c.denied, c.rth, c.rth ? QVariant() : QVariant(QStringLiteral("12/01/2026")),
                 c.rth ? QVariant() : QVariant(QStringLiteral("OLD")));
        frmDenied w;
        open(w, id);
        EXPECT_EQ(uitest::text(&w, QStringLiteral("lblPatInfo(1)")), id);
        EXPECT_EQ(option(w, 0)->isChecked(), c.rthShown);
        EXPECT_EQ(option(w, 1)->isChecked(), c.deniedShown);
        EXPECT_EQ(box(w, "dtDenied"), frmDenied::emptyDate());
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(marks(id), QString::fromLatin1(c.after));
        // Exactly one row: saving creates it for D0 and does not add a second for the others. A
        // blank date is stored as NULL, not as the empty mask.
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDenied WHERE IDNum = ? "
                                     "AND DateDenied IS NULL "
                                     "AND COALESCE(ReasonDenied, '') = ''"),
                      {id}),
                  "1");
    }
}

// The record as typed is stored and shown again; a returned claim changed to "Denied" loses
// its mark but keeps its date and reason.
TEST_F(Denied, saves_the_record_and_shows_it_again)
{
    add({.id = "D4", .last = "ALPHA", .first = "ANA", .sent = sent});
    {
        frmDenied w;
        open(w, QStringLiteral("D4"));
        EXPECT_TRUE(option(w, 0)->isChecked()); // no denial record yet: RTH
        setBox(w, "dtDenied", QStringLiteral("03042026"));
        setBox(w, "txtReasonForDenial", QStringLiteral("late filing"));
        // The earliest date the window has to accept; the refusal test below tries the day before
        // it.
        setBox(w, "dtApproved", QStringLiteral("01011995"));
        setBox(w, "dtRTHDate", QStringLiteral("03102026"));
        setBox(w, "txtRTHRemarks", QStringLiteral("  no signature  "));
        uitest::click(&w, QStringLiteral("cmdSave"));
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_EQ(marks("D4"), "0/1/03/10/2026/no signature");
    // The save closed the first window, so all this one shows has come from the tables.
    frmDenied w;
    open(w, QStringLiteral("D4"));
    EXPECT_EQ(box(w, "dtDenied"), "03/04/2026");
    EXPECT_EQ(box(w, "dtApproved"), "01/01/1995");
    EXPECT_EQ(box(w, "dtAppeal"), frmDenied::emptyDate());
    EXPECT_EQ(uitest::text(&w, QStringLiteral("txtReasonForDenial")), "late filing");
    EXPECT_EQ(box(w, "dtRTHDate"), "03/10/2026");
    // Changing the choice alone swaps the two marks, 0/1 to 1/0, while the date and reason in the
    // boxes are left as loaded.
    uitest::click(option(w, 1));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(marks("D4"), "1/0/03/10/2026/no signature");
}

// A date before 1995 or no date at all is refused in every box; nothing is written and the
// window stays with the focus in the box.
TEST_F(Denied, refuses_dates_before_1995_and_writes_nothing)
{
    add({.id = "D5", .last = "ALPHA", .first = "ANA", .sent = sent});
    for (const char *name : {"dtDenied", "dtAppeal", "dtApproved", "dtDeniedMan", "dtRTHDate"}) {
        // An early date, the last day before the limit, and digits that form no date at all (month
        // 13, day 45). With five boxes that makes fifteen windows.
        for (const char *typed : {"01011900", "12311994", "13452020"}) {
            SCOPED_TRACE(std::string(name) + " " + typed);
            frmDenied w;
            open(w, QStringLiteral("D5"));
            setBox(w, name, QString::fromLatin1(typed));
            uitest::PromptScript script;
            // Both prompts are listed in the order they come: the refusal from Save, then the
            // question from Cancel at the end of the pass, because the typed date is still
            // unsaved.
            script.expect(QStringLiteral("Invalid date!"), ui::Answer::Ok).icon(ui::Icon::Warning);
            script.expect(QStringLiteral("Close without saving the changes?"), ui::Answer::Yes);
            uitest::click(&w, QStringLiteral("cmdSave"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(QApplication::focusWidget(),
                      uitest::find<QLineEdit>(&w, QString::fromLatin1(name)));
            EXPECT_EQ(
                one(QStringLiteral("SELECT COUNT(*) FROM Benevant.tbMedDenied WHERE IDNum = 'D5'")),
                "0");
            EXPECT_EQ(marks("D5"), "0/0/-/-");
            uitest::click(&w, QStringLiteral("cmdCancel"));
        }
    }
}

// A letter marks itself printed before the viewer opens, asks for no sign-in and saves
// nothing; with verification on, a refused sign-in keeps the save from writing.
TEST_F(Denied, letters_mark_printed_and_a_refused_sign_in_saves_nothing)
{
    add({.id = "D6", .last = "ALPHA", .first = "ANA", .sent = sent});
    app::Settings().isAllowUserVerification = true;
    signInSucceeds = false;
    frmDenied w;
    open(w, QStringLiteral("D6"));
    // The order of the clicks matters to the flags: the first letter gives 10, and the second adds
    // its own without clearing the other, giving 11.
    uitest::click(&w, QStringLiteral("cmdPrintDenied"));
    uitest::click(&w, QStringLiteral("cmdPrintRTH"));
    ASSERT_EQ(letters.size(), 2);
    EXPECT_EQ(letters[0].value("ReportType").toInt(), 2);
    EXPECT_EQ(letters[0].value("WhatReport").toInt(), 29);
    EXPECT_EQ(letters[0].value("IDNum").toString(), "D6");
    EXPECT_EQ(letters[0].value("printedFlag").toString(), "10");
    EXPECT_EQ(letters[1].value("ReportType").toInt(), 1);
    EXPECT_EQ(letters[1].value("printedFlag").toString(), "11");
    // Has to be checked before the save below, which adds a sign-in of its own.
    EXPECT_TRUE(signIns.isEmpty());

    // Gives the save something to write, so that unchanged marks mean something, and gives Cancel
    // a change to ask about.
    setBox(w, "txtRTHRemarks", QStringLiteral("unsaved"));
    uitest::click(&w, QStringLiteral("cmdSave"));
    EXPECT_EQ(signIns, QStringList{QStringLiteral("Print Letter - RTH")});
    // Unlike the deferred-claims window, this one stays open after a refused sign-in and has to be
    // closed with Cancel.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(marks("D6"), "0/0/-/-");
    uitest::PromptScript script;
    script.expect(QStringLiteral("Close without saving the changes?"), ui::Answer::Yes);
    uitest::click(&w, QStringLiteral("cmdCancel"));
    EXPECT_FALSE(w.isVisible());
}
