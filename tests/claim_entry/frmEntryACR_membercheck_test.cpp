// The online member check from the case-rate entry window: a number from the insurer's
// service (a fake behind the component's seam) is stored, and an installation without the
// service says so and stores nothing.
#include "claim_entry/EntryWindowTest.h"

#include "components/membercheck/clsMemberCheck.h"

#include "platform/config/AppConfig.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

namespace {

// Answers in the insurer's place from plain fields that a test may change between two clicks, and
// keeps what it was asked. It also looks back at the window from inside the call, since the
// waiting state is gone again by the time the click returns to the test.
class FakeInsurer : public membercheck::Service
{
public:
    membercheck::Reply check(const membercheck::Request &request) override
    {
        ++calls;
        last = request;
        // The snapshot needs a test to set window before the click. Without it the three flags
        // below keep their starting values and say nothing about the window.
        if (window) {
            waitShown = uitest::isShown(window, QStringLiteral("fraWait"));
            buttonEnabled = uitest::isEnabled(window, QStringLiteral("cmdChkMDR"));
            // Qt returns null here when no override cursor is set, so the pointer is tested before
            // its shape is read.
            busy = QApplication::overrideCursor() &&
                   QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        }
        membercheck::Reply r;
        r.available = available;
        r.trackingNumber = answer;
        r.message = message;
        return r;
    }
    QString answer = QStringLiteral("TN-2024-0042");
    bool available = true;
    QString message;
    int calls = 0;
    // Empty until the first call. The tests assert the call count before they read through it,
    // because reading an empty optional is undefined.
    std::optional<membercheck::Request> last;
    // What the window showed while the insurer was asked.
    QWidget *window = nullptr;
    // The starting values are the opposite of what a waiting window shows, so a test that expects
    // the wait fails if the snapshot was never taken.
    bool waitShown = false, buttonEnabled = true, busy = false;
};

class MemberCheckTest : public EntryWindowTest
{
protected:
    // Runs after the base fixture is ready and before a window exists. The settings file starts
    // without an address, so an answer can come only from a service that the test installs itself.
    void SetUpDb() override
    {
        EntryWindowTest::SetUpDb();
        ASSERT_TRUE(m_dir.isValid());
        useIni(QString());
        // Turns on the mode in which the check button stands where Print would be. The last test
        // switches it off again before it opens its window.
        app::Settings().ActivatePhase1_2 = true;
    }
    // The fake and the temporary directory are members of this fixture and go away with it, so the
    // pointer to the one and the path into the other are withdrawn first. The base is taken down
    // last, the reverse of the set-up.
    void TearDownDb() override
    {
        clsMemberCheck::installService(nullptr);
        config::setIniPathForTests(QString());
        EntryWindowTest::TearDownDb();
    }
    // The installation's settings file, with the service address or without one.
    void useIni(const QString &address)
    {
        const QString path = m_dir.filePath(QStringLiteral("benevant.ini"));
        // Truncating lets a test call this several times: the new address replaces the former one.
        // With an empty address the file exists but has no bytes in it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (!address.isEmpty())
            f.write(QStringLiteral("[MemberCheck]\nServiceAddress=%1\n").arg(address).toUtf8());
        // QFile buffers what is written, so the file is closed before its path is handed on.
        // Otherwise a reader could find it still empty.
        f.close();
        config::setIniPathForTests(path);
    }
    // A null number and an empty one both read as an empty text, so a comparison with QString()
    // covers a claim that never got a number.
    QString trackingNumber(const QString &id)
    {
        return first(
            QStringLiteral("SELECT COALESCE(TrackingNumber, '') AS v FROM Benevant.tbMedPatient "
                           "WHERE IDNum = '%1'")
                .arg(id));
    }
    // The entry window on a stored claim, with the confinement days and member number set.
    std::unique_ptr<frmEntryACR> open(const QString &id, const QString &days = QStringLiteral("3"))
    {
        // The window's constructor takes no claim number. It is passed through the shared state
        // and so must be set before the window is made.
        app::State().CurrentIDNum = id;
        auto w = std::make_unique<frmEntryACR>();
        w->show();
        w->patientFrame.txtDays->setText(days);
        // One text for several rules: blanks at both ends, a dash, a slash and an inner blank.
        // Trimmed and without the slash it is "12-3456789 0"; without the dash as well it is
        // "123456789 0".
        w->member.txtMemNumber->setText(QStringLiteral("  12-3456/789 0 "));
        return w;
    }

    // GoogleTest builds a new fixture for each test, so the call count starts at zero and no
    // answer changed by one test reaches the next.
    FakeInsurer fake;

private:
    QTemporaryDir m_dir;
};

TEST_F(MemberCheckTest,
       a_number_from_the_insurer_is_stored_without_dashes_and_print_takes_its_place)
{
    const StoredClaim s = storeClaim(inPatient());
    clsMemberCheck::installService(&fake);
    uitest::PromptScript script;
    auto w = open(s.id);
    EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("cmdChkMDR")));
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("cmdPrint")));
    // The window says why Print is not offered yet.
    EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("lblPrintNote")));
    // The number in the field gets blanks around it, yet the answer must still land on the row of
    // s.id, so the window may not use the field's text as it stands.
    w->patientFrame.txtPatInfo[0]->setText(QStringLiteral(" ") + s.id + QStringLiteral(" "));
    uitest::click(w.get(), QStringLiteral("cmdChkMDR"));

    // Stops the test here if the insurer was not asked, since the lines below read through
    // fake.last.
    ASSERT_EQ(fake.calls, 1);
    // The fake answers TN-2024-0042; the dashes are dropped before the number is stored.
    EXPECT_EQ(trackingNumber(s.id), QStringLiteral("TN20240042"));
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("cmdChkMDR")));
    EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("cmdPrint")));
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("lblPrintNote")));
    // What the window sent: slashes gone from both numbers, dashes only from the second,
    // inner blanks kept; the charges grid's totals; mode 1; the signed-in clerk.
    EXPECT_EQ(fake.last->memberNumberText, QStringLiteral("12-3456789 0"));
    EXPECT_EQ(fake.last->memberNumber, QStringLiteral("123456789 0"));
    EXPECT_EQ(fake.last->checkMode, 1);
    EXPECT_EQ(fake.last->totalActualCharges, w->charges.geCharges->amountAt(6, 1));
    EXPECT_EQ(fake.last->totalClaim, w->charges.geCharges->amountAt(6, 2));
    // Two totals of zero would satisfy the comparisons above without proving anything, so the
    // actual charges must be more than nothing.
    EXPECT_GT(fake.last->totalActualCharges, db::Money());
    EXPECT_EQ(fake.last->employeeCode, app::EmployeeCode());
    EXPECT_EQ(fake.last->hospitalCode, app::Settings().HospitalCode);
}

TEST_F(MemberCheckTest, a_refusal_an_empty_answer_or_a_time_out_store_nothing_and_say_why)
{
    const StoredClaim s = storeClaim(inPatient());
    clsMemberCheck::installService(&fake);
    // The insurer's own message is shown when there is one; otherwise the text depends on whether
    // the service was available. "--" is empty once its dashes are gone and counts as no number.
    // "TN-1" from a service that is not available is not stored either.
    const struct
    {
        const char *what;
        bool available;
        const char *answer;
        const char *message;
        const char *told;
    } cases[] = {
        {"refused", true, "", "No such member.", "No such member."},
        {"empty answer", true, "", "", "The insurer gave no tracking number for this member."},
        {"dashes only", true, "--", "", "The insurer gave no tracking number for this member."},
        {"time-out", false, "", "The insurer's online service did not answer in time.",
         "The insurer's online service did not answer in time."},
        {"time-out, no word", false, "TN-1", "",
         "The insurer's online service could not be reached."},
    };
    // The cases share one stored claim, so each relies on the one before it having left the
    // tracking number empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fake.available = c.available;
        fake.answer = QString::fromLatin1(c.answer);
        fake.message = QString::fromLatin1(c.message);
        uitest::PromptScript script;
        script.expect(QString::fromLatin1(c.told), ui::Answer::Ok)
            .title(QStringLiteral("MESSAGE"))
            .icon(ui::Icon::Information);
        auto w = open(s.id);
        // Set again in every pass, because the window of the pass before is destroyed at the end
        // of its loop body and the old pointer would dangle.
        fake.window = w.get();
        uitest::click(w.get(), QStringLiteral("cmdChkMDR"));
        EXPECT_EQ(trackingNumber(s.id), QString());
        EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("cmdChkMDR")));
        EXPECT_TRUE(uitest::isEnabled(w.get(), QStringLiteral("cmdChkMDR")));
        EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("cmdPrint")));
        EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("fraWait")));
        // Qt stacks override cursors, so null means that every one set during the check was taken
        // off again, on the failing paths too.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(MemberCheckTest, the_window_waits_painted_and_a_total_that_is_no_amount_reads_zero)
{
    const StoredClaim s = storeClaim(inPatient());
    clsMemberCheck::installService(&fake);
    uitest::PromptScript script;
    auto w = open(s.id);
    fake.window = w.get();
    // A recomputed zero total shows as the point alone.
    w->charges.geCharges->setTextMatrix(6, 1, QStringLiteral("."));
    w->charges.geCharges->setTextMatrix(6, 2, QStringLiteral("1,250.50"));
    // Shows that the wait frame was hidden before the click, so the fake's snapshot proves the
    // check itself brought it up.
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("fraWait")));
    uitest::click(w.get(), QStringLiteral("cmdChkMDR"));
    ASSERT_EQ(fake.calls, 1);
    EXPECT_TRUE(fake.waitShown);
    EXPECT_FALSE(fake.buttonEnabled);
    EXPECT_TRUE(fake.busy);
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("fraWait")));
    EXPECT_EQ(fake.last->totalActualCharges, db::Money());
    // The grid's text "1,250.50" has a thousands comma; the amount sent must equal the one parsed
    // from 1250.50.
    EXPECT_EQ(fake.last->totalClaim, *db::Money::parse(QStringLiteral("1250.50")));
    // A total that reads as zero does not stop the check: the insurer is asked and the number is
    // stored.
    EXPECT_EQ(trackingNumber(s.id), QStringLiteral("TN20240042"));
}

TEST_F(MemberCheckTest, without_the_insurers_service_the_clerk_is_told_and_nothing_is_stored)
{
    const StoredClaim s = storeClaim(inPatient());
    // No address; one that is not https; the demonstration's name, which answers no number
    // made up.
    for (const QString &address :
         {QString(), QStringLiteral("http://insurer.example/check"), QStringLiteral("demo")}) {
        // No fake is installed in this test, so the address in the settings file decides. It is
        // rewritten before the window of this pass is opened.
        useIni(address);
        uitest::PromptScript script;
        script
            .expect(QStringLiteral("The online member check is not available on this installation"),
                    ui::Answer::Ok)
            .containing()
            .title(QStringLiteral("MESSAGE"));
        auto w = open(s.id);
        uitest::click(w.get(), QStringLiteral("cmdChkMDR"));
        EXPECT_EQ(trackingNumber(s.id), QString()) << address.toStdString();
        EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("cmdChkMDR"))) << address.toStdString();
        EXPECT_TRUE(uitest::isEnabled(w.get(), QStringLiteral("cmdChkMDR")))
            << address.toStdString();
        EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("cmdPrint"))) << address.toStdString();
        // The shared instance is asked after the click, so this also shows that a failed check
        // leaves no number behind in it.
        EXPECT_FALSE(clsMemberCheck::instance().Available());
        EXPECT_EQ(clsMemberCheck::instance().TrackingNumber(), QString());
    }
}

TEST_F(MemberCheckTest, the_check_waits_for_the_confinement_days_and_for_a_stored_claim)
{
    clsMemberCheck::installService(&fake);
    {
        const StoredClaim s = storeClaim(inPatient());
        uitest::PromptScript script;
        script.expect(QStringLiteral("Please check (Confinement Days)!"), ui::Answer::Ok)
            .title(QStringLiteral("MESSAGE"));
        // Two blanks instead of days: a field of nothing but blanks counts as not filled in.
        auto w = open(s.id, QStringLiteral("  "));
        uitest::click(w.get(), QStringLiteral("cmdChkMDR"));
        // The days are looked at before the insurer is asked, so a refused check costs no call.
        // The same counter reaches one in the second half of the test.
        EXPECT_EQ(fake.calls, 0);
        EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("cmdChkMDR")));
    }
    // A claim never saved has no header to keep the number: the clerk is told, not misled.
    const QString id = dischargedInPatient();
    // With the header row gone, the insurer still answers but there is no row to take the number.
    // The message then names it without dashes, and Print stays hidden as after a refusal.
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedPatient WHERE IDNum = ?"), {id});
    uitest::PromptScript script;
    script
        .expect(QStringLiteral("The tracking number TN20240042 could not be stored"),
                ui::Answer::Ok)
        .containing();
    auto w = open(id);
    uitest::click(w.get(), QStringLiteral("cmdChkMDR"));
    EXPECT_EQ(fake.calls, 1);
    EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("cmdChkMDR")));
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("cmdPrint")));
}

TEST_F(MemberCheckTest, outside_tracking_number_mode_print_stands_and_the_check_is_hidden)
{
    // Overrides what the set-up switched on, and has to come before the window is made by open().
    app::Settings().ActivatePhase1_2 = false;
    uitest::PromptScript script;
    auto w = open(inPatient());
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("cmdChkMDR")));
    EXPECT_TRUE(uitest::isShown(w.get(), QStringLiteral("cmdPrint")));
    EXPECT_FALSE(uitest::isShown(w.get(), QStringLiteral("lblPrintNote")));
}

} // namespace
