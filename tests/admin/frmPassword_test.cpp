/*
 * Drives two password prompts with simulated keys, frmPassword for the billing head and
 * frmDeletePassword for the supervisors, and also calls the account check beneath them directly. A
 * test first queues the expected messages and a driver for the next window, and only then opens
 * the prompt, because that call returns only once the window has closed. The driver types while
 * the prompt is open; afterwards the test reads the return value, OKCharge and VerifyID, or the
 * stored password. Helpers in the fixture rewrite the password column, so an account can hold
 * either a hash or the older scrambled form.
 */
#include "RightsFixture.h"

#include "admin/frmDeletePassword.h"
#include "admin/frmPassword.h"
#include "app/SupervisorGuard.h"

#include "components/login/AccountVerifier.h"

#include "platform/security/PasswordHash.h"

#include "support/WriteFaults.h"

#include <QLineEdit>

namespace {

// Types ID and password and presses Enter, as the clerk does.
void attempt(QWidget *w, const QString &id, const QString &password)
{
    // Replaces the text instead of adding to it, since a repeated attempt in the same window may
    // find the earlier ID still in the box.
    uitest::retype(w, QStringLiteral("txtUserID"), id);
    uitest::key(w, QStringLiteral("txtUserID"), Qt::Key_Return);
    uitest::retype(w, QStringLiteral("txtPassword"), password);
    // This key submits the attempt. The window may be hidden when the call returns, either
    // accepted or closed after the last failure, so callers check isVisible before sending more
    // keys.
    uitest::key(w, QStringLiteral("txtPassword"), Qt::Key_Return);
}

} // namespace

class PasswordPrompts : public RightsTest
{
protected:
    // Writes the value exactly as given, so the caller decides whether it is a hash or a scrambled
    // text. An ID without an account changes no row.
    void store(const QString &id, const QString &value)
    {
        conn().execute(
            QStringLiteral("UPDATE Password.tbPasswordMain SET Password = ? WHERE EmployeeID = ?"),
            {value, id});
    }
    // Reads the raw column, which lets a test tell whether a sign-in has rewritten the value.
    QString stored(const QString &id)
    {
        return conn()
            .query(
                QStringLiteral("SELECT Password FROM Password.tbPasswordMain WHERE EmployeeID = ?"),
                {id})
            .text(QStringLiteral("Password"));
    }
    // Stores `password` of `id` in the older scrambled form; returns the stored value.
    QString storeLegacy(const QString &id, const QString &password)
    {
        // The scrambled value is read back from the table, so later comparisons are made with what
        // the column returns. The account check can read it only while the scrambler settings hold
        // the same demo key.
        store(id, EncryptDecryptText(QStringLiteral("E"), demo::kDemoScrambleKey, password));
        return stored(id);
    }
    // Shows the prompt of the billing head or of the supervisors and signs `id` in.
    bool ask(bool billingHead, const QString &id, const QString &password)
    {
        // Must be queued before the prompt opens. Capturing by reference works because the driver
        // runs inside the call below, while the arguments still exist.
        uitest::onNextWindow([&](QWidget *w) { attempt(w, id, password); });
        return billingHead ? app::AskBillingHeadPassword() : app::AskSupervisorPassword();
    }
};

// Each case makes one attempt in a new prompt. IDs match in either letter case, while passwords do
// not: bhead with head is accepted, BHEAD with HEAD is refused.
TEST_F(PasswordPrompts, each_prompt_accepts_only_its_departments_accounts)
{
    struct Case
    {
        bool billingHead; // frmPassword, else frmDeletePassword
        QString id;
        QString password;
        bool accepted;
    };
    // clang-format off
    const QList<Case> cases = {
        {true, QStringLiteral(" BHEAD "), QStringLiteral(" head "), true}, // blanks at both ends removed
        {true, QStringLiteral("bhead"), QStringLiteral("head"), true},
        {true, QStringLiteral("SUPER"), QStringLiteral("super"), false},   // department 8
        {true, QStringLiteral("BHEAD"), QStringLiteral("HEAD"), false},
        {false, QStringLiteral("SUPER"), QStringLiteral("super"), true},
        {false, QStringLiteral("ADMIN"), QStringLiteral("admin"), true},   // department 8
        {false, QStringLiteral("BHEAD"), QStringLiteral("head"), false},   // department 46
        {false, QStringLiteral("CLERK"), QStringLiteral("clerk"), false},  // right codes U/U
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.id.toStdString() + (c.billingHead ? " frmPassword" : " frmDeletePassword"));
        // Each case has its own script, and an accepted case lists no message.
        uitest::PromptScript script;
        if (!c.accepted)
            script.expect(QStringLiteral("Password not valid!"), ui::Answer::Ok)
                .icon(ui::Icon::Information)
                .title(ui::Prompt::programTitle());
        // The prompt counts from 0, so -1 left here would show that the driver did not run.
        int failures = -1;
        uitest::onNextWindow([&](QWidget *w) {
            attempt(w, c.id, c.password);
            auto *prompt = qobject_cast<admin::PasswordPrompt *>(w);
            // Read while the prompt is still open to the driver, as the call that shows it does
            // not hand the window back.
            failures = prompt->failureCount();
            // One failure is below the limit of four, so a refused prompt stays open and needs
            // Esc, or the modal call would not return. An accepted prompt is already hidden.
            if (w->isVisible())
                uitest::key(w, QStringLiteral("txtPassword"), Qt::Key_Escape);
        });
        // Starts with a text that is not empty, so a refusal has to be seen clearing it.
        QString verified = QStringLiteral("unchanged");
        const bool ok = c.billingHead ? app::AskBillingHeadPassword(nullptr, &verified)
                                      : app::AskSupervisorPassword(nullptr, &verified);
        EXPECT_EQ(ok, c.accepted);
        // The caller gets the ID as typed, without the outer blanks: " BHEAD " gives BHEAD, but
        // bhead stays in small letters. The account check itself returns the stored spelling
        // instead.
        EXPECT_EQ(verified, c.accepted ? c.id.trimmed() : QString());
        EXPECT_EQ(failures, c.accepted ? 0 : 1);
    }
}

// Checks both sides of the limit, once in each prompt. With three failures counted, a right fourth
// attempt is still accepted, while a wrong fourth one closes the window.
TEST_F(PasswordPrompts, four_attempts_per_showing)
{
    // Three wrong, the fourth right: accepted.
    {
        uitest::PromptScript script;
        for (int i = 0; i < 3; ++i)
            script.expect(QStringLiteral("Password not valid!"), ui::Answer::Ok);
        uitest::onNextWindow<frmDeletePassword>([](frmDeletePassword &w) {
            for (int i = 0; i < 3; ++i)
                attempt(&w, QStringLiteral("SUPER"), QStringLiteral("wrong"));
            EXPECT_TRUE(w.isVisible());
            // Focus is back in the password box after a refusal, ready for the next attempt.
            EXPECT_TRUE(uitest::find<QLineEdit>(&w, QStringLiteral("txtPassword"))->hasFocus());
            attempt(&w, QStringLiteral("SUPER"), QStringLiteral("super"));
        });
        EXPECT_TRUE(app::AskSupervisorPassword());
    }
    // Four wrong: the window closes after the fourth message.
    {
        uitest::PromptScript script;
        for (int i = 0; i < 4; ++i)
            script.expect(QStringLiteral("Password not valid!"), ui::Answer::Ok);
        uitest::onNextWindow<frmPassword>([](frmPassword &w) {
            for (int i = 0; i < 3; ++i)
                attempt(&w, QStringLiteral("BHEAD"), QStringLiteral("wrong"));
            EXPECT_TRUE(w.isVisible());
            attempt(&w, QStringLiteral("BHEAD"), QStringLiteral("wrong"));
            // The fourth failure hides the window by itself, so this driver sends no Esc.
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_FALSE(app::AskBillingHeadPassword());
    }
}

// Shows one and the same object twice, so whatever the first showing leaves behind would be
// visible in the second.
TEST_F(PasswordPrompts, a_window_shown_again_starts_with_four_attempts_and_empty_boxes)
{
    frmDeletePassword prompt;
    {
        uitest::PromptScript script;
        for (int i = 0; i < 4; ++i)
            script.expect(QStringLiteral("Password not valid!"), ui::Answer::Ok);
        uitest::onNextWindow<frmDeletePassword>([](frmDeletePassword &w) {
            for (int i = 0; i < 4; ++i)
                attempt(&w, QStringLiteral("SUPER"), QStringLiteral("wrong"));
        });
        // Shown directly and not through AskSupervisorPassword, because the test must keep the
        // object for a second showing.
        ui::ModalHost::exec(prompt);
        EXPECT_FALSE(prompt.OKCharge);
    }
    uitest::PromptScript script;
    script.expect(QStringLiteral("Password not valid!"), ui::Answer::Ok);
    uitest::onNextWindow<frmDeletePassword>([](frmDeletePassword &w) {
        EXPECT_EQ(uitest::text(&w, QStringLiteral("txtUserID")), QString());
        EXPECT_EQ(uitest::find<QLineEdit>(&w, QStringLiteral("txtPassword"))->text(), QString());
        // Checked before anything is typed. If the count of 4 were carried over, the next wrong
        // attempt would end the showing at once.
        EXPECT_EQ(w.failureCount(), 0);
        attempt(&w, QStringLiteral("SUPER"), QStringLiteral("wrong"));
        EXPECT_TRUE(w.isVisible());
        attempt(&w, QStringLiteral("SUPER"), QStringLiteral("super"));
    });
    ui::ModalHost::exec(prompt);
    EXPECT_TRUE(prompt.OKCharge);
    // OKCharge and VerifyID describe the latest showing, so the acceptance replaces the refusal
    // left by the first one.
    EXPECT_EQ(prompt.VerifyID, QStringLiteral("SUPER"));
}

TEST_F(PasswordPrompts, esc_after_two_wrong_attempts_refuses)
{
    uitest::PromptScript script;
    script.expect(QStringLiteral("Password not valid!"), ui::Answer::Ok);
    script.expect(QStringLiteral("Password not valid!"), ui::Answer::Ok);
    frmPassword prompt;
    uitest::onNextWindow<frmPassword>([](frmPassword &w) {
        attempt(&w, QStringLiteral("BHEAD"), QStringLiteral("x"));
        attempt(&w, QStringLiteral("BHEAD"), QStringLiteral("y"));
        // The right password is typed but not entered, so the refusal below comes from Esc and not
        // from a failed check.
        uitest::type(&w, QStringLiteral("txtPassword"), QStringLiteral("head"));
        uitest::key(&w, QStringLiteral("txtPassword"), Qt::Key_Escape);
    });
    ui::ModalHost::exec(prompt);
    EXPECT_FALSE(prompt.OKCharge);
    EXPECT_EQ(prompt.VerifyID, QString());
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Password"));
}

TEST_F(PasswordPrompts, the_enter_button_validates_and_a_new_showing_starts_refused)
{
    frmPassword prompt;
    // Plays the part of an acceptance left from an earlier showing. The driver must already find
    // it false, which means it is cleared before the user can type.
    prompt.OKCharge = true;
    uitest::onNextWindow<frmPassword>([](frmPassword &w) {
        EXPECT_FALSE(w.OKCharge);
        uitest::type(&w, QStringLiteral("txtUserID"), QStringLiteral("BHEAD"));
        uitest::type(&w, QStringLiteral("txtPassword"), QStringLiteral("head"));
        // The button takes the same path as Return in the password box, and here neither box has
        // received a Return before it.
        uitest::click(&w, QStringLiteral("cmdEnter"));
    });
    ui::ModalHost::exec(prompt);
    EXPECT_TRUE(prompt.OKCharge);
    EXPECT_EQ(prompt.VerifyID, QStringLiteral("BHEAD"));
}

// The verifier behind every prompt: hashes, the older scrambled form, bound values.
TEST_F(PasswordPrompts, verifier_takes_hashes_legacy_scrambled_values_and_apostrophes)
{
    // An account passes if its department is one of these two. The update below moves SUPER from 8
    // to 00, so the accepted calls that follow depend on the second entry.
    const login::AccountRule supervisors{{QStringLiteral("8"), QStringLiteral("00")}};
    // The supervisors' other department.
    conn().execute(QStringLiteral(
        "UPDATE Password.tbPasswordMain SET DepartmentID = '00' WHERE EmployeeID = 'SUPER'"));
    const QString legacy = storeLegacy(QStringLiteral("SUPER"), QStringLiteral("old"));
    // Letter case counts in the scrambled form too: the stored password is old, so OLD is refused.
    EXPECT_FALSE(
        login::verifyAccount(conn(), QStringLiteral("SUPER"), QStringLiteral("OLD"), supervisors));
    EXPECT_EQ(stored(QStringLiteral("SUPER")), legacy); // a refusal writes nothing
    // Without scrambler settings the older form cannot be checked, so even the right password is
    // refused. The settings are put back before the next call, which needs them.
    security::setScramblerSettings({});
    EXPECT_FALSE(
        login::verifyAccount(conn(), QStringLiteral("SUPER"), QStringLiteral("old"), supervisors));
    security::setScramblerSettings({demo::kDemoScrambleKey, demo::kDemoScrambleStart});
    // The ID is typed in small letters, and the result carries the spelling of the account's row.
    EXPECT_EQ(
        login::verifyAccount(conn(), QStringLiteral("super"), QStringLiteral("old"), supervisors),
        std::optional<QString>(QStringLiteral("SUPER")));
    // Accepted once in the older form, it is a hash from then on.
    EXPECT_TRUE(security::verifyPassword(stored(QStringLiteral("SUPER")), QStringLiteral("old")));
    // The same password works again, this time against the hash written by the sign-in before.
    EXPECT_TRUE(
        login::verifyAccount(conn(), QStringLiteral("SUPER"), QStringLiteral("old"), supervisors));

    store(QStringLiteral("SUPER"), security::hashPassword(QStringLiteral("o'neil")));
    EXPECT_TRUE(login::verifyAccount(conn(), QStringLiteral("SUPER"), QStringLiteral("o'neil"),
                                     supervisors));
    // The whole text is compared with the ID column as a single value, so it matches no account
    // even though the password is right.
    EXPECT_FALSE(login::verifyAccount(conn(), QStringLiteral("SUPER' OR '1'='1"),
                                      QStringLiteral("o'neil"), supervisors));
    EXPECT_FALSE(login::verifyAccount(conn(), QStringLiteral("SUPER"), QString(), supervisors));
    // The right codes: A and S both.
    conn().execute(QStringLiteral(
        "UPDATE Password.tbPasswordMain SET Right_Code2 = 'U' WHERE EmployeeID = 'SUPER'"));
    // The same ID and password were accepted above. With one code changed to U they are refused,
    // so a right department alone is not enough.
    EXPECT_FALSE(login::verifyAccount(conn(), QStringLiteral("SUPER"), QStringLiteral("o'neil"),
                                      supervisors));
}

TEST_F(PasswordPrompts, each_prompt_restores_a_legacy_account_as_a_hash)
{
    // Each prompt gets an account of its own department, as neither accepts the other's.
    for (const auto &[billingHead, id] :
         {std::pair{true, QStringLiteral("BHEAD")}, std::pair{false, QStringLiteral("SUPER")}}) {
        SCOPED_TRACE(id.toStdString());
        storeLegacy(id, QStringLiteral("old"));
        EXPECT_TRUE(ask(billingHead, id, QStringLiteral("old")));
        EXPECT_TRUE(security::verifyPassword(stored(id), QStringLiteral("old")));
    }
}

TEST_F(PasswordPrompts, a_prompt_whose_restore_fails_still_accepts_and_logs_no_secret)
{
    const QString legacy = storeLegacy(QStringLiteral("SUPER"), QStringLiteral("old-pass"));
    // Has to come after storeLegacy, which updates the password column itself.
    testdb::refusePasswordUpdates(conn());
    uitest::MessageLog log;
    EXPECT_TRUE(ask(false, QStringLiteral("SUPER"), QStringLiteral("old-pass")));
    EXPECT_EQ(stored(QStringLiteral("SUPER")), legacy);
    const QStringList lines = log.warnings(QStringLiteral("benevant.login"));
    // Stops the test here if there is no line, because lines[0] is read next.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("SUPER"))) << lines[0].toStdString();
    // Searches all the warnings and not only those of the login category. The scrambled text
    // counts as a secret just like the password.
    uitest::expectNoSecret(log.warnings(), {QStringLiteral("old-pass"), legacy});
}
