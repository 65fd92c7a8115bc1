/*
 * Tests the sign-in that stands before a supervisor's action: RequireSupervisor shows
 * frmTransaction_UserValidation, and an accepted sign-in is written to Benevant.tbMedLogs and sets
 * the shared flag TransactionValidated. The fixture's guarded helper queues a driver for the
 * window and then makes the call, after which a test compares the return value, the flag and the
 * log rows. The flag outlives the window, and when the sign-in is switched off it alone decides
 * whether an action may go on. For that reason a refusal has to clear it, and several tests set it
 * first to see that happen.
 */
#include "RightsFixture.h"

#include "admin/frmTransaction_UserValidation.h"
#include "app/SupervisorGuard.h"

#include "platform/security/PasswordHash.h"

#include "support/WriteFaults.h"

#include <QLineEdit>

namespace {

// Types without clearing first, so it expects empty boxes, as in a window just shown. Each showing
// takes a single attempt: the last Return ends it, accepted or refused.
void signIn(QWidget *w, const QString &id, const QString &password)
{
    uitest::type(w, QStringLiteral("txtUserID"), id);
    uitest::key(w, QStringLiteral("txtUserID"), Qt::Key_Return);
    uitest::type(w, QStringLiteral("txtAccessCode"), password);
    uitest::key(w, QStringLiteral("txtAccessCode"), Qt::Key_Return);
}

} // namespace

class SupervisorSignIn : public RightsTest
{
protected:
    // Ordering by LogID gives the rows in the order they were written. The result already stands
    // on its first row, so one moveNext reaches the second.
    db::ResultSet logs()
    {
        return conn().query(QStringLiteral(
            "SELECT UserID, Remarks, LogDate, IDNum FROM Benevant.tbMedLogs ORDER BY LogID"));
    }
    // Runs one guarded action whose sign-in window is driven by `drive`.
    bool guarded(const QString &remark, const QString &idnum, std::function<void(QWidget *)> drive,
                 app::SignIn when = app::SignIn::WhenVerificationOn)
    {
        // The driver waits here until the call below opens the window. A call that opens no window
        // must not go through this helper, as its driver would be left waiting.
        uitest::onNextWindow(std::move(drive));
        return app::RequireSupervisor(remark, idnum, when);
    }
};

// Makes two accepted sign-ins, one without and one with an ID number, and then compares both log
// rows field by field.
TEST_F(SupervisorSignIn, an_accepted_sign_in_is_logged_before_the_action_goes_on)
{
    // A password with an apostrophe: every value is bound, so it is an ordinary character.
    const QString secret = QStringLiteral("Xy'9secret");
    conn().execute(
        QStringLiteral(
            "UPDATE Password.tbPasswordMain SET Password = ? WHERE EmployeeID = 'SUPER'"),
        {security::hashPassword(secret)});
    // Taken from the database server before the first sign-in, as the reference for LogDate. The
    // check below allows a minute either way.
    const QDateTime before = conn().serverNow();
    EXPECT_TRUE(guarded(QStringLiteral("Save CF2"), QString(),
                        [secret](QWidget *w) { signIn(w, QStringLiteral("SUPER"), secret); }));
    EXPECT_TRUE(app::State().TransactionValidated);
    EXPECT_TRUE(guarded(
        QStringLiteral("Delete patient for transmittal"), QStringLiteral("1000123"),
        [](QWidget *w) { signIn(w, QStringLiteral("admin"), QStringLiteral("admin")); },
        app::SignIn::Always));
    db::ResultSet rows = logs();
    // The second row is read after moveNext, so the test stops here if it is absent.
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.text(QStringLiteral("UserID")), QStringLiteral("SUPER"));
    EXPECT_EQ(rows.text(QStringLiteral("Remarks")), QStringLiteral("Save CF2"));
    // An action without an ID number is logged with an empty IDNum.
    EXPECT_EQ(rows.text(QStringLiteral("IDNum")), QString());
    EXPECT_LE(qAbs(rows.dateTime(QStringLiteral("LogDate")).secsTo(before)), 60);
    rows.moveNext();
    EXPECT_EQ(rows.text(QStringLiteral("UserID")), QStringLiteral("admin")); // as typed
    EXPECT_EQ(rows.text(QStringLiteral("Remarks")),
              QStringLiteral("Delete patient for transmittal"));
    EXPECT_EQ(rows.text(QStringLiteral("IDNum")), QStringLiteral("1000123"));
    // No password goes to the log.
    const db::ResultSet everything =
        conn().query(QStringLiteral("SELECT * FROM Benevant.tbMedLogs"));
    // Goes through every column of every row, so columns not named above are covered as well. The
    // search is for the last part of the password, which would be found even if the apostrophe had
    // been changed on the way.
    for (int r = 0; r < everything.rowCount(); ++r)
        for (int c = 0; c < everything.columnCount(); ++c)
            EXPECT_FALSE(everything.at(r, c).toString().contains(QStringLiteral("secret")));
}

// Here blanks count: " SUPER" and "super " are refused, whereas the password prompts for the
// billing head and the supervisors remove them at both ends.
TEST_F(SupervisorSignIn, a_refused_sign_in_says_so_and_stops_the_action)
{
    // clang-format off
    const QList<QPair<QString, QString>> refused = {
        {QStringLiteral("SUPER"), QStringLiteral("wrong")},
        {QStringLiteral(" SUPER"), QStringLiteral("super")},  // nothing typed is removed
        {QStringLiteral("SUPER"), QStringLiteral("super ")},
        {QStringLiteral("BHEAD"), QStringLiteral("head")},    // department 46
        {QStringLiteral("CLERK"), QStringLiteral("clerk")},   // right codes U/U
        {QStringLiteral("NOBODY"), QStringLiteral("x'y")},
    };
    // clang-format on
    for (const auto &[id, password] : refused) {
        SCOPED_TRACE(id.toStdString() + "/" + password.toStdString());
        // Set to true before each case, so the false found afterwards is the work of this refusal
        // and not a leftover of the one before.
        app::State().TransactionValidated = true;
        uitest::PromptScript script;
        script.expect(QStringLiteral("Unauthorized User on this department"), ui::Answer::Ok)
            .title(QStringLiteral("Message"))
            .icon(ui::Icon::Information);
        // No Esc is sent: the window closes after the one refused attempt, otherwise this call
        // would not return.
        EXPECT_FALSE(guarded(QStringLiteral("Save Payment"), QString(),
                             [id, password](QWidget *w) { signIn(w, id, password); }));
        EXPECT_FALSE(app::State().TransactionValidated);
    }
    // Six refusals leave no row, so the log holds accepted sign-ins only.
    EXPECT_EQ(logs().rowCount(), 0);
}

// Follows the flag through a chain of calls: accepted, refused by Esc, read without a window,
// accepted again, and read once more.
TEST_F(SupervisorSignIn, esc_refuses_without_a_message_and_holds_back_the_next_unasked_action)
{
    EXPECT_TRUE(guarded(QStringLiteral("Save CF2"), QString(), [](QWidget *w) {
        signIn(w, QStringLiteral("SUPER"), QStringLiteral("super"));
    }));
    // Esc clears the flag that the sign-in above had set, and adds no row to the log.
    EXPECT_FALSE(guarded(
        QStringLiteral("Delete patient for transmittal"), QString(),
        [](QWidget *w) {
            uitest::type(w, QStringLiteral("txtUserID"), QStringLiteral("SUPER"));
            uitest::key(w, QStringLiteral("txtUserID"), Qt::Key_Escape);
        },
        app::SignIn::Always));
    EXPECT_EQ(logs().rowCount(), 1);

    // With the sign-in switched off no window opens and the flag decides.
    app::Settings().isAllowUserVerification = false;
    const int shown = ui::ModalHost::shownCount();
    // Refused without asking, because the flag is still false from the Esc above.
    EXPECT_FALSE(app::RequireSupervisor(QStringLiteral("Save CF2")));
    // SignIn::Always opens the window even with the setting off. Its acceptance sets the flag that
    // the next unasked call relies on.
    EXPECT_TRUE(guarded(
        QStringLiteral("Delete patient for transmittal"), QString(),
        [](QWidget *w) { signIn(w, QStringLiteral("SUPER"), QStringLiteral("super")); },
        app::SignIn::Always));
    EXPECT_TRUE(app::RequireSupervisor(QStringLiteral("Save CF2")));
    // Of the three calls since the count was taken, only the one with SignIn::Always showed a
    // window.
    EXPECT_EQ(ui::ModalHost::shownCount(), shown + 1);
    // One row from the first sign-in and one from the last. The unasked call that was allowed adds
    // none.
    EXPECT_EQ(logs().rowCount(), 2);
}

TEST_F(SupervisorSignIn, enter_in_the_id_box_only_moves_on_and_every_control_is_reachable)
{
    // Shown directly, without RequireSupervisor, so the test has to supply the remark that goes to
    // the log.
    frmTransaction_UserValidation w;
    w.Remarks = QStringLiteral("Print Letter");
    uitest::onNextWindow<frmTransaction_UserValidation>([](frmTransaction_UserValidation &win) {
        EXPECT_TRUE(uitest::isShown(&win, QStringLiteral("cmdOK")));
        EXPECT_TRUE(uitest::isShown(&win, QStringLiteral("txtIdnum")));
        EXPECT_EQ(uitest::find<QLineEdit>(&win, QStringLiteral("txtAccessCode"))->echoMode(),
                  QLineEdit::Password);
        uitest::type(&win, QStringLiteral("txtUserID"), QStringLiteral("SUPER"));
        uitest::key(&win, QStringLiteral("txtUserID"), Qt::Key_Return);
        // Return in the ID box must not submit, since the password has not been typed yet.
        EXPECT_TRUE(win.isVisible());
        EXPECT_TRUE(uitest::find<QLineEdit>(&win, QStringLiteral("txtAccessCode"))->hasFocus());
        EXPECT_EQ(uitest::text(&win, QStringLiteral("txtUserID")), QStringLiteral("SUPER"));
        uitest::type(&win, QStringLiteral("txtAccessCode"), QStringLiteral("super"));
        // The button submits as Return in the password box does.
        uitest::click(&win, QStringLiteral("cmdOK"));
    });
    ui::ModalHost::exec(w);
    EXPECT_TRUE(app::State().TransactionValidated);
    EXPECT_EQ(logs().text(QStringLiteral("Remarks")), QStringLiteral("Print Letter"));
}

TEST_F(SupervisorSignIn, when_the_log_cannot_be_written_the_action_is_refused)
{
    // The ID and password typed below are right, so the refusal can come only from the log row
    // that cannot be written.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedLogs"));
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("The sign-in could not be recorded, so the action was not allowed."),
                ui::Answer::Ok)
        .containing()
        .title(QStringLiteral("Error"));
    EXPECT_FALSE(guarded(QStringLiteral("Save CF2"), QString(), [](QWidget *w) {
        signIn(w, QStringLiteral("SUPER"), QStringLiteral("super"));
    }));
    // The flag stays false as well, otherwise a later unasked action would be let through on a
    // sign-in that was not recorded.
    EXPECT_FALSE(app::State().TransactionValidated);
}

TEST_F(SupervisorSignIn, a_legacy_supervisor_is_restored_as_a_hash_even_after_a_failed_restore)
{
    // Runs the query anew at each call, so it shows the column before and after each sign-in.
    const auto stored = [&] {
        return conn()
            .query(QStringLiteral(
                "SELECT Password FROM Password.tbPasswordMain WHERE EmployeeID = 'SUPER'"))
            .text(QStringLiteral("Password"));
    };
    const auto signInOld = [](QWidget *w) {
        signIn(w, QStringLiteral("SUPER"), QStringLiteral("old-pass"));
    };
    // The scrambled value has to be stored before updates of the password are refused further
    // down.
    conn().execute(
        QStringLiteral(
            "UPDATE Password.tbPasswordMain SET Password = ? WHERE EmployeeID = 'SUPER'"),
        {EncryptDecryptText(QStringLiteral("E"), demo::kDemoScrambleKey,
                            QStringLiteral("old-pass"))});
    const QString legacy = stored();
    // The server refuses the re-store: the sign-in still goes on and is recorded.
    testdb::refusePasswordUpdates(conn());
    {
        uitest::MessageLog log;
        EXPECT_TRUE(guarded(QStringLiteral("Save CF2"), QString(), signInOld));
        EXPECT_TRUE(app::State().TransactionValidated);
        // The old value is left whole, which is what lets the next sign-in check it and try the
        // restore again.
        EXPECT_EQ(stored(), legacy);
        const QStringList lines = log.warnings(QStringLiteral("benevant.login"));
        // A failed restore gives one warning that names the account, and the test stops here if
        // there is none to read.
        ASSERT_EQ(lines.size(), 1);
        EXPECT_TRUE(lines[0].contains(QStringLiteral("SUPER"))) << lines[0].toStdString();
        uitest::expectNoSecret(log.warnings(), {QStringLiteral("old-pass"), legacy});
    }
    // The next sign-in tries again.
    testdb::allowPasswordUpdates(conn());
    EXPECT_TRUE(guarded(QStringLiteral("Save CF2"), QString(), signInOld));
    EXPECT_TRUE(security::verifyPassword(stored(), QStringLiteral("old-pass")));
    // Both sign-ins are logged, the one with the failed restore included.
    EXPECT_EQ(logs().rowCount(), 2);
}

// Shows one object three times: accepted, refused, accepted. Each showing must set the flag by its
// own outcome.
TEST_F(SupervisorSignIn, a_window_shown_again_is_a_fresh_attempt)
{
    frmTransaction_UserValidation w;
    w.Remarks = QStringLiteral("Save CF2");
    uitest::onNextWindow(
        [](QWidget *win) { signIn(win, QStringLiteral("SUPER"), QStringLiteral("super")); });
    ui::ModalHost::exec(w);
    ASSERT_TRUE(app::State().TransactionValidated);

    // Esc on the second showing refuses, though the first was accepted.
    uitest::onNextWindow([](QWidget *win) {
        // Looked at before any key is sent, so the boxes must have been emptied by the showing
        // itself.
        EXPECT_EQ(uitest::text(win, QStringLiteral("txtUserID")), QString());
        EXPECT_EQ(uitest::find<QLineEdit>(win, QStringLiteral("txtAccessCode"))->text(), QString());
        uitest::key(win, QStringLiteral("txtUserID"), Qt::Key_Escape);
    });
    ui::ModalHost::exec(w);
    EXPECT_FALSE(app::State().TransactionValidated);

    // And a third showing can be accepted again.
    uitest::onNextWindow(
        [](QWidget *win) { signIn(win, QStringLiteral("SUPER"), QStringLiteral("super")); });
    ui::ModalHost::exec(w);
    EXPECT_TRUE(app::State().TransactionValidated);
    // Two of the three showings were accepted, and the Esc between them left no row.
    EXPECT_EQ(logs().rowCount(), 2);
}
