/*
 * Exercises a task window from opening to closing, along with its keyboard rules and its
 * unsaved-changes flag. frmSample supplies the fields and bound buttons; frmOpening runs a guarded
 * step by hand, and frmLoading registers one for the first show, each taking the step from the
 * test so that it can throw. Errors surface as prompts, so a PromptScript must be alive when a
 * failing step runs. Inputs builds a window with one of each watched input for the flag's tests.
 * The Q_OBJECT classes live in this source file, which is why it ends by including its moc output.
 */
#include "support/Widgets.h"

#include "platform/db/DbError.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/KeyConventions.h"
#include "platform/ui/TaskWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

using ui::Answer;
using uitest::PromptScript;

namespace {

// A task window as the program's windows are built: captioned fields, buttons bound with
// bind(), a close question.
class frmSample : public ui::TaskWindow
{
    Q_OBJECT
public:
    frmSample()
    {
        setObjectName("frmSample");
        ui::FormLayout form(this);
        // The tests for Enter walk the fields in the order they are added here, so moving one
        // changes what they expect.
        form.add<QLineEdit>("Member #", "txtMember(0)")->setMaxLength(12);
        form.add<QLineEdit>("Name", "txtMember(1)")->setMaxLength(40);
        form.add<ui::AmountEdit>("Amount", "txtAmount");
        form.add<QComboBox>("Type", "cmbType");
        form.add<QLineEdit>("Remarks", "txtRemarks");
        notes = form.add<QPlainTextEdit>("Notes", "txtNotes");
        cmdSave = form.add<QPushButton>(QString(), "cmdSave", "&Save");
        // A QDialog presses its default button on Enter, so a missed Enter rule would show up as a
        // save.
        cmdSave->setDefault(true);
        cmdPrint = form.add<QPushButton>(QString(), "cmdPrint34", "&Part 3 and 4");
        bind(cmdSave, &QPushButton::clicked, &frmSample::cmdSave_Click);
        bind(cmdPrint, &QPushButton::clicked, &frmSample::cmdPrint34_Click);
        mapFunctionKey(Qt::Key_F1, cmdPrint);
        mapFunctionKey(Qt::Key_F2, cmdSave);
    }

    QPlainTextEdit *notes;
    QPushButton *cmdSave;
    QPushButton *cmdPrint;
    int saves = 0;
    int prints = 0;
    bool askOnClose = false;
    // Lets a test make the save handler throw; saves is raised before the call, so a failed save
    // still counts.
    std::function<void()> onSave;

protected:
    bool queryClose() override
    {
        // The question comes up just when the test asked for it and there are unsaved changes;
        // otherwise closing is agreed to at once.
        if (!askOnClose || !isDirty())
            return true;
        return ask("Are you sure to close this form?", "Benevant") == Answer::Yes;
    }

private:
    void cmdSave_Click()
    {
        ++saves;
        if (onSave)
            onSave();
    }
    void cmdPrint34_Click() { ++prints; }
};

// Waits for activation because the key tests read QApplication::focusWidget(), which is null while
// no window of the program is active.
void show(QWidget &w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

// A window with an opening step, run before it shows or as it shows.
class frmOpening : public frmSample
{
    Q_OBJECT
public:
    // The title is quoted in kNotOpened, so the two must agree.
    frmOpening() { setWindowTitle("Sample"); }
    bool load(const std::function<void()> &step) { return openGuarded(step); }
    std::function<void()> onShow;

protected:
    void showEvent(QShowEvent *event) override
    {
        frmSample::showEvent(event);
        // Emptied before it runs, so showing the window again does not repeat the step.
        if (onShow)
            load(std::exchange(onShow, nullptr));
    }
};

// A window whose load the base runs on the first show, as the program's windows register it.
class frmLoading : public frmSample
{
    Q_OBJECT
public:
    // Registering does not run the load. By default a failed load is told and the window stays,
    // and what the load marked as changed stays marked.
    explicit frmLoading(LoadFailure failure = LoadFailure::Told, bool clean = false)
    {
        setWindowTitle("Sample");
        if (clean)
            cleanAfterLoad();
        loadOnFirstShow(&frmLoading::Form_Load, failure);
    }
    std::function<void()> step;
    int loads = 0;
    int afterLoads = 0;
    bool loadedWhileLoading = false;

protected:
    void afterLoad() override { ++afterLoads; }

private:
    void Form_Load()
    {
        // Counted before the step, so a load that throws still counts as one.
        ++loads;
        // Read from inside the load, where the window is expected to count as loaded already.
        loadedWhileLoading = isLoaded();
        if (step)
            step();
    }
};

// The error's two parts joined by a colon, then the sentence with the window's title. The first
// line must match what readOnly throws.
const QString kNotOpened =
    "Benevant..Medic_AutoComputeCharges: attempt to write a readonly database\n\n"
    "The window \"Sample\" could not be opened and is closed.";

void readOnly()
{
    throw db::DbError("Benevant..Medic_AutoComputeCharges", "attempt to write a readonly database");
}

} // namespace

TEST(TaskWindow, an_opening_that_fails_says_what_failed_and_the_window_never_shows)
{
    frmOpening w;
    {
        PromptScript script;
        // The script ends with this block, so a second prompt later in the test would not be
        // answered by it.
        script.expect(kNotOpened, Answer::Ok).title("Error").icon(ui::Icon::Critical);
        EXPECT_FALSE(w.load(readOnly));
    }
    EXPECT_TRUE(w.openFailed());
    // No test action is queued: a window that did show would fail the test here.
    EXPECT_EQ(w.showModal(), QDialog::Rejected);
    {
        // Were it shown, its loop would run: this ends it with a result of its own.
        QTimer stop;
        stop.setSingleShot(true);
        // 7 is neither Accepted nor Rejected, so the check on exec can tell this way out from a
        // refusal to show.
        QObject::connect(&stop, &QTimer::timeout, &w, [&w] { w.done(7); });
        stop.start(0);
        EXPECT_EQ(w.exec(), QDialog::Rejected);
    }
    w.show();
    EXPECT_FALSE(w.isVisible());
    // Nothing half loaded can be saved or marked as work to keep.
    EXPECT_FALSE(w.cmdSave->isEnabled());
    // F2 is mapped to the save button; saves staying at 0 shows that the key does not get round
    // the disabled button.
    QTest::keyClick(&w, Qt::Key_F2);
    w.setDirty();
    EXPECT_FALSE(w.isDirty());
    EXPECT_EQ(w.saves, 0);
}

TEST(TaskWindow, an_opening_that_fails_as_the_window_shows_closes_it_before_the_clerk_reaches_it)
{
    frmOpening w;
    w.onShow = readOnly;
    PromptScript script;
    script.expect(kNotOpened, Answer::Ok).title("Error");
    // Starts true, so expecting false proves two things: the hook ran, and the window was no
    // longer visible when it did.
    bool shownToTheAction = true;
    ui::ModalHost::onNextShown([&](QWidget *shown) {
        shownToTheAction = shown->isVisible();
        w.cmdSave->click();
    });
    EXPECT_EQ(w.showModal(), QDialog::Rejected);
    // Delivers what is still posted, so a late show or save would be caught by the checks below.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_FALSE(shownToTheAction);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.saves, 0);
}

TEST(TaskWindow, an_opening_that_succeeds_leaves_the_window_as_it_was)
{
    frmOpening w;
    int loads = 0;
    // The counterpart of the failing case: the step runs once, the call returns true and the
    // button stays usable.
    EXPECT_TRUE(w.load([&] { ++loads; }));
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(w.openFailed());
    EXPECT_TRUE(w.cmdSave->isEnabled());
    show(w);
    EXPECT_TRUE(w.isVisible());
    uitest::click(&w, "cmdSave");
    EXPECT_EQ(w.saves, 1);
}

TEST(TaskWindow, the_registered_load_runs_once_on_the_first_show_and_never_before)
{
    frmLoading w;
    EXPECT_EQ(w.loads, 0);
    show(w);
    EXPECT_EQ(w.loads, 1);
    EXPECT_TRUE(w.loadedWhileLoading);
    EXPECT_EQ(w.afterLoads, 1);
    // Hiding and showing again must leave both counts at 1, so the load belongs to the first show
    // and not to each one.
    w.hide();
    show(w);
    EXPECT_EQ(w.loads, 1);
    EXPECT_EQ(w.afterLoads, 1);
}

TEST(TaskWindow, a_load_that_fails_is_told_and_the_window_stays_with_what_it_loaded)
{
    frmLoading w;
    // Fills a field before it throws, so the test can tell that a failed load keeps what it had
    // set.
    w.step = [&w] {
        w.findChild<QLineEdit *>("txtMember(0)")->setText("0001");
        readOnly();
    };
    {
        PromptScript script;
        script
            .expect("Benevant..Medic_AutoComputeCharges: attempt to write a readonly database",
                    Answer::Ok)
            .title("Error")
            .icon(ui::Icon::Critical);
        show(w);
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.openFailed());
    EXPECT_EQ(uitest::text(&w, "txtMember(0)"), "0001");
    // The follow-up step is skipped after a failed load, even though the window stays open.
    EXPECT_EQ(w.afterLoads, 0);
    uitest::click(&w, "cmdSave");
    EXPECT_EQ(w.saves, 1);
}

TEST(TaskWindow, a_load_that_opens_the_window_closes_it_when_it_fails)
{
    // The same failing load under the other policy: the message now says the window is closed, and
    // openFailed turns true.
    frmLoading w(frmLoading::LoadFailure::Closes);
    w.step = readOnly;
    PromptScript script;
    script.expect(kNotOpened, Answer::Ok).title("Error");
    ui::ModalHost::onNextShown([&](QWidget *) { w.cmdSave->click(); });
    EXPECT_EQ(w.showModal(), QDialog::Rejected);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_TRUE(w.openFailed());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.saves, 0);
    EXPECT_EQ(w.afterLoads, 0);
}

TEST(TaskWindow, a_window_clean_after_its_load_forgets_what_the_load_marked_even_when_it_failed)
{
    // Without the clean flag the load's mark stays; with it the mark is gone, whether the load
    // finished or threw.
    const struct
    {
        bool clean, fails, dirtyAfter;
    } cases[] = {
        {false, false, true},
        {true, false, false},
        {true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "clean " << c.clean << ", fails " << c.fails);
        frmLoading w(frmLoading::LoadFailure::Told, c.clean);
        w.step = [&w, fails = c.fails] {
            // Marked before the throw, so the failing case has a mark to forget.
            w.setDirty();
            if (fails)
                readOnly();
        };
        PromptScript script;
        if (c.fails)
            script.expect(
                "Benevant..Medic_AutoComputeCharges: attempt to write a readonly database",
                Answer::Ok);
        show(w);
        EXPECT_EQ(w.isDirty(), c.dirtyAfter);
    }
}

TEST(Layout, every_control_carries_its_name_exactly_and_the_caption_reaches_it)
{
    frmSample w;
    for (const char *name : {"txtMember(0)", "txtMember(1)", "txtAmount", "cmbType", "txtNotes",
                             "cmdSave", "cmdPrint34"})
        EXPECT_NO_THROW(uitest::find(&w, name)) << name;
    auto *member = uitest::find<QLineEdit>(&w, "txtMember(0)");
    EXPECT_EQ(member->maxLength(), 12);
    EXPECT_EQ(ui::arrayName("optAll", 2), "optAll(2)");
    // Many labels may sit in the window; one with the right text whose buddy is the field is
    // enough.
    bool captioned = false;
    for (auto *l : w.findChildren<QLabel *>())
        captioned |= l->text() == "Member #" && l->buddy() == member;
    EXPECT_TRUE(captioned);
}

// The field keeps what is typed, past its length too; leaving it with what is no amount is
// told, naming the field, and the text stays.
TEST(Layout, amount_field_keeps_what_is_typed_and_refuses_what_is_no_amount_on_leaving)
{
    frmSample w;
    show(w);
    uitest::type(&w, "txtAmount", "1,250.5x0");
    EXPECT_EQ(uitest::text(&w, "txtAmount"), "1,250.5x0");
    uitest::PromptScript script;
    script.expect("Amount: \"1,250.5x0\" is not an amount", ui::Answer::Ok).containing();
    // Return tries to leave the field, which is when the text is judged: the x in 1,250.5x0 makes
    // it no amount.
    uitest::key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(uitest::text(&w, "txtAmount"), "1,250.5x0");
    // A valid amount with commas and all its digits, so the next Return moves on to cmbType and
    // the text is kept as typed.
    uitest::retype(&w, "txtAmount", "999,999,999,999.99");
    uitest::key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), uitest::find(&w, "cmbType"));
    EXPECT_EQ(uitest::text(&w, "txtAmount"), "999,999,999,999.99");
}

TEST(KeyConventions, enter_in_a_text_box_moves_to_the_next_field_and_presses_no_button)
{
    frmSample w;
    show(w);
    uitest::find(&w, "txtMember(0)")->setFocus();
    uitest::key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), uitest::find(&w, "txtMember(1)"));
    // Key_Enter is the keypad's key and Key_Return the main one; both have to move the focus.
    uitest::key(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), uitest::find(&w, "txtAmount"));
    uitest::key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), uitest::find(&w, "cmbType"));
    uitest::key(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), uitest::find(&w, "txtRemarks"));
    EXPECT_EQ(w.saves, 0); // the default button was not pressed
    EXPECT_TRUE(w.isVisible());
}

TEST(KeyConventions, enter_keeps_its_own_meaning_in_a_multi_line_box_and_on_a_button)
{
    frmSample w;
    show(w);
    uitest::type(&w, "txtNotes", "line one");
    // Here Return belongs to the box: it adds a line break and the focus stays.
    uitest::key(w.notes, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w.notes);
    EXPECT_EQ(w.notes->toPlainText(), "line one\n");
    // On a focused button Return presses it, so saves goes to 1.
    uitest::key(w.cmdSave, Qt::Key_Return);
    EXPECT_EQ(w.saves, 1);
}

TEST(KeyConventions, function_keys_press_their_buttons_only_while_enabled)
{
    frmSample w;
    show(w);
    uitest::find(&w, "txtRemarks")->setFocus();
    uitest::key(QApplication::focusWidget(), Qt::Key_F1);
    uitest::key(QApplication::focusWidget(), Qt::Key_F2);
    EXPECT_EQ(w.prints, 1);
    EXPECT_EQ(w.saves, 1);
    // With the button disabled F1 must do nothing, so prints stays at 1.
    w.cmdPrint->setEnabled(false);
    uitest::key(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(w.prints, 1);
    uitest::key(QApplication::focusWidget(), Qt::Key_F3); // not mapped
    EXPECT_EQ(w.saves, 1);
}

TEST(KeyConventions, esc_closes_after_the_window_agrees)
{
    frmSample w;
    // queryClose needs both this and the dirty mark before it asks.
    w.askOnClose = true;
    w.setDirty();
    show(w);
    {
        PromptScript script;
        script.expect("Are you sure to close this form?", Answer::No).title("Benevant");
        // Answering No keeps the window open, so the same window can be closed with Yes below.
        uitest::key(uitest::find(&w, "txtRemarks"), Qt::Key_Escape);
    }
    EXPECT_TRUE(w.isVisible());
    {
        PromptScript script;
        script.expect("Are you sure to close this form?", Answer::Yes);
        w.close(); // the close box asks the same
    }
    EXPECT_FALSE(w.isVisible());
}

TEST(KeyConventions, esc_closes_a_main_window_through_its_close)
{
    QMainWindow main;
    // A QMainWindow has no Esc handling of its own, unlike a QDialog, so the rule has to be
    // installed on it.
    ui::EscCloses::install(&main);
    auto *edit = new QLineEdit(&main);
    main.setCentralWidget(edit);
    show(main);
    uitest::key(edit, Qt::Key_Escape);
    EXPECT_FALSE(main.isVisible());
}

TEST(TaskWindow, a_database_error_in_a_handler_is_shown_once_and_the_window_stays)
{
    frmSample w;
    show(w);
    w.onSave = [] { throw db::DbError("Benevant..Medic_SaveClaim", "no such table: tbX"); };
    {
        PromptScript script;
        script.expect("Benevant..Medic_SaveClaim: no such table: tbX", Answer::Ok)
            .title("Error")
            .icon(ui::Icon::Critical);
        uitest::click(&w, "cmdSave");
    }
    // An exception that is no DbError takes the same way, and its prompt is just the what() text.
    w.onSave = [] { throw std::runtime_error("disk full"); };
    {
        PromptScript script;
        script.expect("disk full", Answer::Ok).title("Error");
        // Fails by function key this time instead of by click, so both ways into the handler are
        // covered.
        uitest::key(w.cmdSave, Qt::Key_F2);
    }
    EXPECT_EQ(w.saves, 2);
    EXPECT_TRUE(w.isVisible());
}

TEST(TaskWindow, dirty_flag_reports_each_change_once)
{
    frmSample w;
    int signals_ = 0;
    QObject::connect(&w, &ui::TaskWindow::dirtyChanged, [&](bool) { ++signals_; });
    EXPECT_FALSE(w.isDirty());
    w.setDirty();
    w.setDirty();
    EXPECT_TRUE(w.isDirty());
    w.setDirty(false);
    // Two signals for three calls: clean to dirty, dirty again without a signal, then dirty to
    // clean.
    EXPECT_EQ(signals_, 2);
}

namespace {

// A window of every kind of input, each watched for unsaved changes.
struct Inputs
{
    explicit Inputs(ui::TaskWindow::ChangesBy by)
    {
        auto *l = new QVBoxLayout(&w);
        for (QWidget *c : std::initializer_list<QWidget *>{line, notes, check, combo, date, grid})
            l->addWidget(c);
        line->setObjectName("txtCode");
        notes->setObjectName("txtNotes");
        check->setObjectName("chkPTB");
        combo->setObjectName("cmbType");
        // Adding items to an empty list selects the first, so this stands before the watching
        // starts and cannot mark the window.
        combo->addItems({"OWWA", "GSIS"});
        date->setObjectName("dtpAdmit");
        grid->setObjectName("geDx");
        grid->setRows(2);
        grid->setCols(2);
        grid->setEditable(true);
        w.markDirtyOnChange({line, notes, check, combo, date, grid}, by);
        show(w);
    }
    // Declared first, because the initialisers below pass it as parent; as their parent it also
    // deletes them.
    ui::TaskWindow w;
    QLineEdit *line = new QLineEdit(&w);
    QPlainTextEdit *notes = new QPlainTextEdit(&w);
    QCheckBox *check = new QCheckBox("PTB", &w);
    QComboBox *combo = new QComboBox(&w);
    QDateEdit *date = new QDateEdit(QDate(2024, 1, 1), &w);
    ui::GridEntry *grid = new ui::GridEntry(&w);
};

} // namespace

TEST(TaskWindow, each_kind_of_input_marks_the_window_dirty_on_the_clerks_change_alone)
{
    Inputs in(ui::TaskWindow::ChangesBy::Clerk);
    // What code sets into the boxes that have a clerk's signal is no change.
    in.line->setText("A");
    in.check->setChecked(true);
    // Moves to GSIS, so that choosing OWWA further down is a real change.
    in.combo->setCurrentIndex(1);
    EXPECT_FALSE(in.w.isDirty());

    const std::vector<std::pair<const char *, std::function<void()>>> edits = {
        {"typed into a line", [&] { uitest::type(&in.w, "txtCode", "b"); }},
        {"typed into a text box", [&] { uitest::type(&in.w, "txtNotes", "x"); }},
        {"a check box clicked", [&] { uitest::click(&in.w, "chkPTB"); }},
        {"chosen from a list", [&] { uitest::choose(&in.w, "cmbType", "OWWA"); }},
        {"a date stepped", [&] { uitest::key(&in.w, "dtpAdmit", Qt::Key_Up); }},
        {"a cell typed", [&] { uitest::typeInCell(in.grid, 1, 1, "J18"); }},
    };
    for (const auto &[what, edit] : edits) {
        // Cleared before each edit, so each kind of input has to set the mark by itself.
        in.w.setDirty(false);
        edit();
        EXPECT_TRUE(in.w.isDirty()) << what;
    }
}

TEST(TaskWindow, watched_for_anyones_change_a_value_code_sets_marks_it_too_but_not_while_filling)
{
    Inputs in(ui::TaskWindow::ChangesBy::Anyone);
    {
        // Holds marking off until the end of its block; even the explicit setDirty below is
        // ignored.
        const ui::TaskWindow::Filling filling(&in.w);
        in.line->setText("A");
        in.check->setChecked(true);
        in.w.setDirty();
        EXPECT_FALSE(in.w.isDirty()); // a load's writes
    }
    in.combo->setCurrentIndex(1);
    EXPECT_TRUE(in.w.isDirty());
    in.w.setDirty(false);
    // The box was checked during the filling, so unchecking it is a real change and sends a
    // signal.
    in.check->setChecked(false);
    EXPECT_TRUE(in.w.isDirty());

    // Clearing works while filling; a filling that ends by an error leaves marking on.
    try {
        const ui::TaskWindow::Filling filling(&in.w);
        in.w.setDirty(false);
        EXPECT_FALSE(in.w.isDirty());
        // Leaves the block by an exception, so marking comes back through the guard's destructor.
        throw std::runtime_error("load failed");
    } catch (const std::runtime_error &) {
    }
    // The text was A, so B is a change; setting A again would send no signal and prove nothing.
    in.line->setText("B");
    EXPECT_TRUE(in.w.isDirty());
}

TEST(KeyConventions, a_capitals_box_makes_each_typed_letter_a_capital_where_the_cursor_is)
{
    QDialog w;
    auto *box = new QLineEdit(&w);
    box->setObjectName("txtAdmNum");
    ui::typeInCapitals(box);
    show(w);
    // A change handler reading the box sees the capitals.
    QStringList read;
    QObject::connect(box, &QLineEdit::textChanged, [&] { read << box->text(); });
    uitest::type(&w, "txtAdmNum", "in-0012");
    EXPECT_EQ(box->text(), "IN-0012");
    // Between IN and the dash: the typed x must land there as X and leave the cursor at 3, not at
    // the end of the text.
    box->setCursorPosition(2);
    QTest::keyClicks(box, "x");
    EXPECT_EQ(box->text(), "INX-0012");
    EXPECT_EQ(box->cursorPosition(), 3);
    EXPECT_EQ(read.last(), "INX-0012");
    // Capitals are for typing alone; text set by code keeps its case.
    box->setText("code sets lower case");
    EXPECT_EQ(box->text(), "code sets lower case");
}

TEST(TaskWindow, shown_modally_through_the_host_a_test_acts_on_it)
{
    frmSample w;
    uitest::onNextWindow<frmSample>([](frmSample &shown) {
        uitest::type(&shown, "txtMember(0)", "0001");
        // askOnClose is off, so Esc closes without a question and the modal call returns Rejected.
        uitest::key(&shown, "txtMember(0)", Qt::Key_Escape);
    });
    EXPECT_EQ(w.showModal(), QDialog::Rejected);
    // The window belongs to the test and outlives the modal call, so its fields can still be read.
    EXPECT_EQ(uitest::text(&w, "txtMember(0)"), "0001");
}

#include "TaskWindow_test.moc"
