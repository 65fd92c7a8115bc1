// The behaviour every report parameter dialog shares, on a small dialog of the test's own.
#include "DialogsTest.h"

#include "platform/db/Connection.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Checks the behaviour report dialogs share by opening a four-widget dialog under its window name
// and acting on it in a callback while it is open. The dialog object outlives its windows, so
// tests set its fields before an opening and read them afterwards, and the fixture resets the ones
// that steer a run. A click on the button goes through generate(), which runs the test's own work
// and then asks for a viewer. A WindowRecorder keeps those requests for the checks that follow.
class frmTestReportDialog : public reports::ReportDialog
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER ReportType)
public:
    static frmTestReportDialog &instance() { return programWide<frmTestReportDialog>(); }

    int ReportType = 0;
    // Stays -1 until a load step has run, so a window that did not load cannot pass for one that
    // saw type 0.
    int seenAtLoad = -1;
    // Runs inside generate() before the viewer is requested. A test makes it throw to play a
    // failed preparation.
    std::function<void()> work;
    Failures failures = Failures::Shown;
    bool lastGenerate = false;

protected:
    // The two numbers are the window's heights in twips, 3165 with the report-name frame and 1905
    // without it.
    frmTestReportDialog()
        : ReportDialog(QStringLiteral("frmTestReportDialog"), QStringLiteral("Test Design"), 3165,
                       1905)
    {}
    void buildDesign(QWidget &body) override
    {
        auto *l = new QVBoxLayout(&body);
        l->addWidget(dpStart = datePicker(QStringLiteral("dpStart"), &body, true));
        cmbType = new QComboBox(&body);
        cmbType->setObjectName(QStringLiteral("cmbType"));
        chooseOnly(cmbType);
        l->addWidget(cmbType);
        auto *generateButton = new QPushButton(QStringLiteral("&Generate Report"), &body);
        generateButton->setObjectName(QStringLiteral("cmdGenerate"));
        l->addWidget(generateButton);
        l->addWidget(animation(&body));
        bind(generateButton, &QPushButton::clicked, [this] {
            // The click handler has no way to return the outcome, so it is kept in a field for the
            // test to read.
            lastGenerate = generate(
                [this] {
                    // Calling an empty std::function throws, which would turn a run with nothing
                    // to prepare into a failure.
                    if (work)
                        work();
                    app::WindowRequest r;
                    r.window = QStringLiteral("frmView");
                    r.set(QStringLiteral("WhatReport"), 12)
                        .set(QStringLiteral("MedicType"), memberTypeCode(cmbType));
                    openViewer(r);
                },
                Pointer::Busy, failures);
        });
    }
    void loadStep() override
    {
        // Records the type at load time, which tells a test whether the ReportType input was
        // written before or after the window loaded.
        seenAtLoad = ReportType;
        fillMemberTypes(cmbType);
        if (ReportType == 5)
            window().setWindowTitle(QStringLiteral("Type Five"));
    }
    friend ReportDialog;

private:
    // The widgets die with the window while this object lives on; a QPointer then turns null
    // instead of dangling.
    QPointer<QDateEdit> dpStart;
    QPointer<QComboBox> cmbType;
};

BENEVANT_WINDOW_OPENER("frmTestReportDialog", reports::dialogOpener<frmTestReportDialog>());

const QString kDialog = QStringLiteral("frmTestReportDialog");

class ReportDialogTest : public dialogtest::DialogTest
{
protected:
    void SetUpDb() override
    {
        DialogTest::SetUpDb();
        // The same object serves all the tests, so a type, failure mode or throwing work left by
        // one would decide the next.
        frmTestReportDialog &d = frmTestReportDialog::instance();
        d.ReportType = 0;
        d.work = nullptr;
        d.failures = reports::ReportDialog::Failures::Shown;
    }
};

struct NameCase
{
    const char *what;
    bool settingOn;
    // A list of pairs and not a map, because inputs take effect in the order written.
    std::vector<std::pair<QString, QVariant>> inputs;
    bool frameShown;
    QString caption;
    QString text;
};

// The row's description and name act as one text joined by a dash and cut at the first dash.
// 'Year-end figures' and 'Totals - All' give "Year-end figures-Totals - All": "Year" goes to the
// text box and "end figures-Totals - All" becomes the frame's caption.
TEST_F(ReportDialogTest, ReportNameFrameFollowsSettingAndSplitsAtFirstDash)
{
    conn().execute(
        QStringLiteral("INSERT INTO Benevant.tbReportsDescription (ReportID, Description, Name) "
                       "VALUES ('9001', 'Year-end figures', 'Totals - All')"));
    // clang-format off
    const std::vector<NameCase> cases = {
        {"setting off", false, {{"DescriptionType", 171}}, false, "Report Name", ""},
        {"demo row", true, {{"DescriptionType", 171}},
         true, "VLDA Unclaimed Refunds", "Refunds due to members that nobody has claimed"},
        {"dash inside the description", true, {{"DescriptionType", 9001}}, true, "end figures-Totals - All", "Year"},
        {"no row gives 0", true, {{"DescriptionType", 4242}}, true, "0", ""},
        {"opener writes none", true, {{"ReportType", 1}}, true, "Report Name", ""},
    };
    // clang-format on
    for (const NameCase &c : cases) {
        SCOPED_TRACE(c.what);
        app::Settings().isAllowShowReportDescription = c.settingOn;
        // An earlier opening with a report name, so a later one could only show it wrongly.
        openThrough(kDialog, {{"DescriptionType", 171}}, [](QWidget &) {});
        // Zero matches neither expected height, so a callback that did not run fails the check
        // below.
        int height = 0;
        openThrough(kDialog, c.inputs, [&](QWidget &w) {
            EXPECT_EQ(uitest::isShown(&w, "frmDescription"), c.frameShown);
            EXPECT_EQ(uitest::text(&w, "frmDescription"), c.caption);
            EXPECT_EQ(uitest::text(&w, "txtDescription"), c.text);
            height = frmTestReportDialog::instance().openedHeightTwips();
        });
        // The setting alone decides the height: even a number without a row opens at 3165 when it
        // is on.
        EXPECT_EQ(height, c.settingOn ? 3165 : 1905);
    }
}

TEST_F(ReportDialogTest, SettingOffNeverReadsTheNames)
{
    // Without the table a read of the names would fail, so a normal opening proves that none was
    // tried.
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbReportsDescription"));
    app::Settings().isAllowShowReportDescription = false;
    bool opened = false;
    openThrough(kDialog, {{"DescriptionType", 171}}, [&](QWidget &) { opened = true; });
    EXPECT_TRUE(opened);
}

TEST_F(ReportDialogTest, InputsOutliveTheWindowAdjustmentsLastOneOpening)
{
    // The object keeps its type across windows, while title, visibility and enabling belong to one
    // window and go with it.
    frmTestReportDialog &d = frmTestReportDialog::instance();
    d.ReportType = 3;
    // The caption touches the window first: its load step still sees type 3.
    openThrough(kDialog,
                {{"Caption", QStringLiteral("Asked For")},
                 {"ReportType", 5},
                 {"cmbType.Visible", false},
                 {"cmdGenerate.Enabled", false}},
                [&](QWidget &w) {
                    EXPECT_EQ(w.windowTitle(), QStringLiteral("Asked For"));
                    EXPECT_FALSE(uitest::isShown(&w, "cmbType"));
                    EXPECT_FALSE(uitest::isEnabled(&w, "cmdGenerate"));
                });
    // Still 3 although the type is now 5: writing ReportType to a loaded window does not run the
    // load step again.
    EXPECT_EQ(d.seenAtLoad, 3);
    EXPECT_EQ(d.ReportType, 5);
    EXPECT_FALSE(d.hasWindow());
    // Nothing written: type 5 still holds; the window starts from its design again.
    openThrough(kDialog, {}, [&](QWidget &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Type Five"));
        EXPECT_TRUE(uitest::isShown(&w, "cmbType"));
        EXPECT_TRUE(uitest::isEnabled(&w, "cmdGenerate"));
    });
    EXPECT_EQ(d.seenAtLoad, 5);
}

TEST_F(ReportDialogTest, DatesFromTheWorkstationClockMemberTypesInOrder)
{
    const colMemberTypes &types = app::State().memberTypes->MemberTypes();
    // The test picks Item(3), so fewer than three member types would make it meaningless.
    ASSERT_GE(types.Count(), 3);
    dialogtest::WindowRecorder viewers;
    openThrough(kDialog, {}, [&](QWidget &w) {
        auto *dp = uitest::find<QDateEdit>(&w, "dpStart");
        EXPECT_EQ(dp->date(), QDate(2024, 3, 15));
        EXPECT_EQ(dp->maximumDate(), QDate(2024, 3, 15));
        auto *list = uitest::find<QComboBox>(&w, "cmbType");
        ASSERT_EQ(list->count(), types.Count());
        // The collection counts from 1 and the list from 0, so list entry 0 is Item(1) and the
        // last entry is Item(Count()).
        EXPECT_EQ(list->itemText(0), types.Item(1).Description);
        EXPECT_EQ(list->itemText(types.Count() - 1), types.Item(types.Count()).Description);
        EXPECT_EQ(list->currentIndex(), 0);
        uitest::choose(&w, "cmbType", types.Item(3).Description);
        uitest::click(&w, "cmdGenerate");
        // Still open with the clerk's choice; a second report at once.
        EXPECT_TRUE(w.isVisible());
        // Item(3) sits at index 2, and generating a report must not reset the choice before the
        // second click.
        EXPECT_EQ(list->currentIndex(), 2);
        uitest::click(&w, "cmdGenerate");
    });
    ASSERT_EQ(viewers.opened.size(), 2u);
    EXPECT_EQ(viewers.opened[0].text("MedicType"), QStringLiteral("3"));
    EXPECT_EQ(viewers.opened[1].text("MedicType"), QStringLiteral("3"));
}

TEST_F(ReportDialogTest, HourglassWhileTheViewerIsOpenRestoredInEveryOutcome)
{
    frmTestReportDialog &d = frmTestReportDialog::instance();
    dialogtest::WindowRecorder viewers;
    struct Case
    {
        const char *what;
        bool fails;
        reports::ReportDialog::Failures failures;
        int prompts;
    };
    // clang-format off
    const Case cases[] = {
        {"success", false, reports::ReportDialog::Failures::Shown, 0},
        {"failure shown", true, reports::ReportDialog::Failures::Shown, 1},
        {"failure silent", true, reports::ReportDialog::Failures::Silent, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by the three cases, so requests of the case before must go first.
        viewers.opened.clear();
        d.failures = c.failures;
        // The throw comes before openViewer() is reached, which is why the failing cases expect no
        // request at all.
        d.work = c.fails
                     ? std::function<void()>([] { throw std::runtime_error("preparation failed"); })
                     : std::function<void()>();
        uitest::PromptScript prompts;
        if (c.prompts)
            prompts.expect(QStringLiteral("preparation failed"), ui::Answer::Ok);
        openThrough(kDialog, {}, [&](QWidget &w) {
            uitest::click(&w, "cmdGenerate");
            // A null override cursor means the hourglass was taken off again, whether the run
            // succeeded, was reported or failed silently.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(w.isVisible());
        });
        EXPECT_EQ(d.lastGenerate, !c.fails);
        ASSERT_EQ(viewers.opened.size(), c.fails ? 0u : 1u);
        if (!c.fails) {
            // Noted when the viewer was requested, so it shows that the hourglass was on at that
            // moment.
            EXPECT_TRUE(viewers.opened[0].busy);
        }
    }
}

TEST_F(ReportDialogTest, AChooseOnlyListIgnoresKeysButEscClosesTheDialog)
{
    bool closed = false;
    openThrough(kDialog, {}, [&](QWidget &w) {
        auto *list = uitest::find<QComboBox>(&w, "cmbType");
        // With a single entry the keys would have nowhere to move and the test would pass for
        // nothing.
        ASSERT_GE(list->count(), 2);
        uitest::key(&w, "cmbType", Qt::Key_Down);
        uitest::key(&w, "cmbType", Qt::Key_End);
        // Typing an entry's first letter selects it in an ordinary combo box; here the choice must
        // stay at index 0.
        uitest::type(&w, "cmbType", list->itemText(1).left(1));
        EXPECT_EQ(list->currentIndex(), 0);
        uitest::key(&w, "cmbType", Qt::Key_Escape);
        // Read inside the callback, while the window is sure to exist.
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
}

TEST_F(ReportDialogTest, BusyAnimationIsOurOwnClip)
{
    openThrough(kDialog, {}, [&](QWidget &w) {
        auto *label = uitest::find<QLabel>(&w, "Animation1");
        ASSERT_NE(label->movie(), nullptr);
        EXPECT_TRUE(label->movie()->isValid());
        // The frame count ties the label to one particular clip, where isValid() would accept any
        // readable one.
        EXPECT_EQ(label->movie()->frameCount(), 8);
        EXPECT_EQ(label->movie()->state(), QMovie::Running);
    });
}

} // namespace

#include "ReportDialog_test.moc"
