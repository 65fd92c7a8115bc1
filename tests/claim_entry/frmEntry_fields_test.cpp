// The standard entry window's patient, member and employer fields as the clerk types and
// picks: capitals and digits, the pick lists, the zip codes' places, the focus marks, the age
// arrows, the tab strip, the ICD-10 search and medical records' diagnoses by client, the
// tracking-number choice of the print and the package the opening selects.
#include "claim_entry/EntryTestRows.h"
#include "claim_entry/EntryWindowTest.h"
#include "claim_entry/WindowStandIn.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmEntry.h"
#include "claim_entry/frmICDSearch.h"

#include "app/WindowDispatch.h"
#include "components/membercheck/clsMemberCheck.h"
#include "components/zipcodes/clsZipCodes.h"
#include "platform/ui/UserSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <optional>
#include <tuple>

namespace {

// Fixture for the field tests, and base of the medical-records and print-choice tests further
// down. It adds to EntryWindowTest a zip code known to the database with its place, and two
// helpers: open brings a window up ready for the keyboard, focused tells where the focus ended.
class StandardFieldsTest : public EntryWindowTest
{
protected:
    void SetUpDb() override
    {
        EntryWindowTest::SetUpDb();
        // The call returns the code and the place as a pair; tie puts them in the two members,
        // which the tests then type and compare.
        std::tie(zip, place) = useZipCodes();
        // A fatal failure during set-up keeps googletest from running the test body, so no test
        // goes on with an empty code, for which "shows its place" and "was cleared" would look the
        // same.
        ASSERT_FALSE(zip.isEmpty());
    }
    // The window on a stored claim, shown and active so that the focus moves as it would.
    void open(frmEntry &w)
    {
        w.show();
        w.activateWindow();
        // Qt reports a focus widget only while one of the application's windows is active. The
        // offscreen run has no window manager to activate it, so the window is named directly;
        // without this, focused() could return an empty name although setFocus was called.
        QApplication::setActiveWindow(&w);
        uitest::processEvents();
    }
    // Name of the widget holding the focus, or an empty string when none does. Pending events are
    // worked off first, because a handler may move the focus on through the event queue; an
    // earlier reading could catch a station on the way instead of the end.
    QString focused() const
    {
        uitest::processEvents();
        QWidget *f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }

    // A stored zip code and the place the table gives for it, both filled by SetUpDb.
    QString zip, place;
};

// One window serves every row of the table: each box is emptied, typed into key by key, and read
// back. Keystrokes matter here, since setText would pass by any filter that sits on the keys.
TEST_F(StandardFieldsTest, boxes_take_capitals_the_members_zip_digits_and_the_employer_as_typed)
{
    // The window takes no argument; it opens on the claim named in the shared state, so the number
    // has to be there before frmEntry is constructed.
    app::State().CurrentIDNum = inPatient();
    storeClaim(app::State().CurrentIDNum);
    // Declared before the window, so it is destroyed after it. A message that came up while the
    // window goes down would still meet the script.
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    const struct
    {
        const char *box, *typed, *shown;
    } cases[] = {
        {"txtMemNumber", "tm-01x", "TM-01X"}, {"txtPatInfo(2)", "dela cruz", "DELA CRUZ"},
        {"txtPatInfo(5)", "6000a", "6000A"}, // the patient's zip code has no digit filter
        {"txtMember(0)", "santos", "SANTOS"}, {"txtMember(6)", "pier 4", "PIER 4"},
        {"txtMember(3)", "60a0b0", "6000"},   {"txtEmplrNumber", "te-9x", "te-9x"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.box);
        const QString box = QString::fromLatin1(k.box);
        // The stored claim may have filled the box; emptied, it shows the typed text alone.
        uitest::find<QLineEdit>(&w, box)->clear();
        uitest::type(&w, box, QString::fromLatin1(k.typed));
        EXPECT_EQ(uitest::text(&w, box), QString::fromLatin1(k.shown));
    }
    // The loop left "6000" in this box, its letter a having been dropped from "60a0b0". Backspace
    // is no digit, yet the digit filter must let it through, which leaves "600".
    uitest::key(&w, QStringLiteral("txtMember(3)"), Qt::Key_Backspace);
    EXPECT_EQ(w.member.txtMember[3]->text(), QStringLiteral("600"));

    // Entering a box, also by a click, selects its whole text.
    QTest::mouseClick(w.member.txtMember[0], Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    uitest::processEvents();
    EXPECT_EQ(w.member.txtMember[0]->selectedText(), QStringLiteral("SANTOS"));
}

TEST_F(StandardFieldsTest, the_pick_lists_fill_their_boxes_and_a_list_closed_empty_changes_nothing)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    ListStandIn members(QStringLiteral("clsMemberList"), QStringLiteral("MemberNumber"));
    ListStandIn employers(QStringLiteral("clsEmployerList"), QStringLiteral("EmployerNumber"));
    ListStandIn zips(QStringLiteral("clsZipCodeList"), QStringLiteral("ZipCode"));
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    // A name other than the stored "STORED", so that a refill from the member record could not go
    // unnoticed.
    w.member.txtMember[0]->setText(QStringLiteral("OTHER"));
    w.member.txtEmplrNumber->clear();
    w.member.txtMember[5]->clear();

    // Nothing chosen: the boxes stay, the focus goes back to the button.
    uitest::click(&w, QStringLiteral("cmdMemberList"));
    ASSERT_EQ(members.opened, 1);
    EXPECT_EQ(members.input("Filter"), QString());
    // The list is asked by the place in the type box counted from one: the first entry, index 0,
    // asks for type 1.
    EXPECT_EQ(members.input("TypeID"), QString::number(w.patientFrame.cmbType->currentIndex() + 1));
    EXPECT_EQ(w.member.txtMember[0]->text(), QStringLiteral("OTHER"));
    EXPECT_EQ(focused(), QStringLiteral("cmdMemberList"));
    uitest::click(&w, QStringLiteral("cmdEmployerList"));
    EXPECT_EQ(employers.opened, 1);
    EXPECT_EQ(focused(), QStringLiteral("cmdEmployerList"));

    members.value = QStringLiteral("TM-0001");
    uitest::click(&w, QStringLiteral("cmdMemberList"));
    EXPECT_EQ(w.member.txtMemNumber->text(), QStringLiteral("TM-0001"));
    EXPECT_EQ(w.member.txtMember[0]->text(), QStringLiteral("STORED"));
    EXPECT_EQ(w.member.txtMember[7]->text(), QStringLiteral("MARIO"));
    EXPECT_EQ(w.member.txtEmplrNumber->text(), QStringLiteral("TE-0001"));
    EXPECT_EQ(w.member.txtMember[5]->text(), QStringLiteral("ACME TRADING"));
    // Unlike Enter in the member number box, which does set this mark; the test of Enter and the
    // marks further down shows that side.
    EXPECT_FALSE(w.ReturnToEmplrNumber) << "a member picked from the list sets no mark";

    // The member's pick has just filled these boxes. They are emptied again so that what they show
    // next can come from the employer's pick alone.
    w.member.txtEmplrNumber->clear();
    w.member.txtMember[5]->clear();
    w.member.txtMember[6]->clear();
    employers.value = QStringLiteral("TE-0001");
    uitest::click(&w, QStringLiteral("cmdEmployerList"));
    EXPECT_EQ(w.member.txtEmplrNumber->text(), QStringLiteral("TE-0001"));
    EXPECT_EQ(w.member.txtMember[6]->text(), QStringLiteral("PIER 4, CEBU"));

    // The patient's list is filtered by the box's text; the member's list is not.
    w.patientFrame.txtPatInfo[5]->setText(QStringLiteral("  60 "));
    zips.value = zip;
    uitest::click(&w, QStringLiteral("cmdFindZip"));
    // The filter goes over without its blanks: "  60 " asks for "60".
    EXPECT_EQ(zips.input("Filter"), QStringLiteral("60"));
    EXPECT_EQ(w.patientFrame.txtPatInfo[5]->text(), zip);
    EXPECT_EQ(w.patientFrame.txtPatInfo[6]->text(), place);
    // Were this "1" passed on, the filter checked below would hold it; an empty filter shows that
    // the member's button ignores the box.
    w.member.txtMember[3]->setText(QStringLiteral("1"));
    uitest::click(&w, QStringLiteral("cmdMemFindZip"));
    EXPECT_EQ(zips.input("Filter"), QString());
    EXPECT_EQ(w.member.txtMember[3]->text(), zip);
    EXPECT_EQ(w.member.txtMember[4]->text(), place);
    // Back to a list closed without a choice; the code picked just before must stay in the box.
    zips.value.clear();
    uitest::click(&w, QStringLiteral("cmdMemFindZip"));
    EXPECT_EQ(w.member.txtMember[3]->text(), zip);
}

// The text is set by the program and not typed, so the test also holds the rule that the place
// follows the box's text however it changes.
TEST_F(StandardFieldsTest, a_zip_code_shows_its_place_an_unknown_one_keeps_it_and_clearing_empties)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    // The patient's and the member's pair of boxes go through the same steps, each box followed by
    // its place box.
    for (auto [box, placeBox] :
         {std::pair{w.patientFrame.txtPatInfo[5], w.patientFrame.txtPatInfo[6]},
          std::pair{w.member.txtMember[3], w.member.txtMember[4]}}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText(zip);
        EXPECT_EQ(placeBox->text(), place);
        // The order of the steps carries the meaning: the known code before has put the place
        // there, so finding it still there after an unknown code proves that nothing was written.
        // Clearing comes last, because it is the step that empties it.
        box->setText(QStringLiteral("99999"));
        EXPECT_EQ(placeBox->text(), place);
        box->clear();
        EXPECT_EQ(placeBox->text(), QString());
    }
}

// Follows the focus through one window, so each step starts from what the steps before left: the
// filled boxes, the open page and the mark ReturnToEmplrNumber. Steps moved or put in between can
// change what a later one finds.
TEST_F(StandardFieldsTest, enter_moves_on_and_the_marks_send_the_clerk_back_to_the_employer)
{
    const QString id = inPatient();
    storeClaim(id);
    app::State().CurrentIDNum = id;
    ListStandIn employers(QStringLiteral("clsEmployerList"), QStringLiteral("EmployerNumber"));
    uitest::PromptScript script;
    frmEntry w;
    open(w);

    // Enter in an option moves on as Tab does.
    w.patientFrame.optCase[0]->setFocus();
    uitest::key(w.patientFrame.optCase[0], Qt::Key_Return);
    EXPECT_NE(focused(), QStringLiteral("optCase(0)"));

    // An empty employer number changes nothing but sends the next visit of the address box
    // to the name box.
    w.member.txtEmplrNumber->clear();
    w.member.txtMember[5]->setText(QStringLiteral("KEPT"));
    // Enter on the emptied number must leave the name "KEPT", where an unknown number would empty
    // it; it leaves a mark behind instead, which the next visit to the address box uses up.
    uitest::key(&w, QStringLiteral("txtEmplrNumber"), Qt::Key_Return);
    EXPECT_EQ(w.member.txtMember[5]->text(), QStringLiteral("KEPT"));
    // The focus comes with the reason a Tab key would give, the way a clerk arrives by keyboard.
    // The first visit is turned back to the name box, the second one stays.
    w.member.txtMember[6]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focused(), QStringLiteral("txtMember(5)"));
    w.member.txtMember[6]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focused(), QStringLiteral("txtMember(6)")) << "the mark is cleared once used";

    // Before a member is found, Tab from the employer number reaches the list button.
    w.member.txtEmplrNumber->setFocus(Qt::TabFocusReason);
    uitest::key(w.member.txtEmplrNumber, Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("cmdEmployerList"));

    // A found member lands in the employer number, and the list button sends Tab back there.
    uitest::retype(&w, QStringLiteral("txtMemNumber"), QStringLiteral("TM-0001"));
    uitest::key(&w, QStringLiteral("txtMemNumber"), Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtEmplrNumber"));
    // The mark is what makes the difference to the Tab before: then it rested on the list button,
    // now the button hands the focus back to the employer number.
    EXPECT_TRUE(w.ReturnToEmplrNumber);
    uitest::key(w.member.txtEmplrNumber, Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("txtEmplrNumber"));
    // A mouse click on the button still opens the list.
    uitest::click(&w, QStringLiteral("cmdEmployerList"));
    // A count of one says two things: the click opened the list, and the earlier visits by Tab,
    // which merely put the focus on the button, did not.
    EXPECT_EQ(employers.opened, 1);

    // Enter in a known patient zip code fills the place and passes the list button.
    w.patientFrame.txtPatInfo[5]->clear();
    w.patientFrame.txtPatInfo[6]->clear();
    uitest::type(&w, QStringLiteral("txtPatInfo(5)"), zip);
    uitest::key(&w, QStringLiteral("txtPatInfo(5)"), Qt::Key_Return);
    EXPECT_EQ(w.patientFrame.txtPatInfo[6]->text(), place);
    // Read once and kept, because two names are ruled out for it: the focus must have left the zip
    // box and must not have stopped at the list button beside it.
    const QString two = focused();
    EXPECT_NE(two, QStringLiteral("txtPatInfo(5)"));
    EXPECT_NE(two, QStringLiteral("cmdFindZip"));

    // Enter in the member's zip code goes to the employer number whatever the code.
    ListStandIn zips(QStringLiteral("clsZipCodeList"), QStringLiteral("ZipCode"));
    // The member's fields are on the first page, which is brought to the front before its zip box
    // is typed into.
    w.stMed->setCurrentIndex(0);
    uitest::retype(&w, QStringLiteral("txtMember(3)"), QStringLiteral("99999"));
    uitest::key(&w, QStringLiteral("txtMember(3)"), Qt::Key_Return);
    EXPECT_EQ(zips.opened, 1) << "an unknown code opens the list";
    EXPECT_EQ(focused(), QStringLiteral("txtEmplrNumber"));

    // Enter in the employer's address shows the diagnosis tab.
    w.member.txtMember[6]->setFocus();
    uitest::key(w.member.txtMember[6], Qt::Key_Return);
    EXPECT_EQ(w.stMed->currentIndex(), 1);
}

// Patient boxes 2, 8, 3 and 5 answer to member boxes 0, 7, 1 and 3. Three of these member boxes
// are empty and take the patient's text; box 7 holds text of its own and shows that a filled box
// is left alone.
TEST_F(StandardFieldsTest, self_copies_the_patient_into_empty_member_boxes_only)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    // Starts from another relationship, so that the click on the first option is a real change.
    w.patientFrame.optRel[1]->setChecked(true);
    for (QLineEdit *m : w.member.txtMember)
        m->clear();
    w.patientFrame.txtPatInfo[2]->setText(QStringLiteral("REYES"));
    w.patientFrame.txtPatInfo[8]->setText(QStringLiteral("ANA"));
    w.patientFrame.txtPatInfo[3]->setText(QStringLiteral("5 RIZAL ST."));
    w.patientFrame.txtPatInfo[5]->setText(zip);
    w.member.txtMember[7]->setText(QStringLiteral("MEMBER'S OWN"));
    uitest::click(&w, QStringLiteral("optRel(0)"));
    EXPECT_EQ(w.member.txtMember[0]->text(), QStringLiteral("REYES"));
    EXPECT_EQ(w.member.txtMember[1]->text(), QStringLiteral("5 RIZAL ST."));
    EXPECT_EQ(w.member.txtMember[3]->text(), zip);
    EXPECT_EQ(w.member.txtMember[4]->text(), place);
    EXPECT_EQ(w.member.txtMember[7]->text(), QStringLiteral("MEMBER'S OWN"));
    // Another relationship copies nothing and empties nothing.
    w.patientFrame.optRel[2]->setChecked(true);
    // Emptied so that a copy made by the next click would show as "REYES"; the street kept in box
    // 1 shows that the click empties nothing either.
    w.member.txtMember[0]->clear();
    uitest::click(&w, QStringLiteral("optRel(3)"));
    EXPECT_EQ(w.member.txtMember[0]->text(), QString());
    EXPECT_EQ(w.member.txtMember[1]->text(), QStringLiteral("5 RIZAL ST."));
}

// The digits at the start of the text count and the rest is dropped: "5Y" up gives "6". Text
// without leading digits counts as zero, so "M" up gives "1". Down from "0" stays "0", while down
// from an empty box leaves it empty and writes no zero.
TEST_F(StandardFieldsTest, the_age_arrows_step_the_leading_number_and_stop_at_zero)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    const struct
    {
        const char *age;
        bool up;
        const char *after;
    } cases[] = {{"34", false, "33"}, {"34", true, "35"}, {"0", false, "0"}, {"", true, "1"},
                 {"M", true, "1"},    {"5Y", true, "6"},  {"1", false, "0"}, {"", false, ""}};
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << k.age << (k.up ? " up" : " down"));
        // Each step starts from the box and not from where the arrows stood last: after "34" went
        // down to "33", the box is set to "34" again and up gives "35".
        w.patientFrame.txtPatInfo[7]->setText(QString::fromLatin1(k.age));
        if (k.up)
            w.patientFrame.UpDownAge->stepUp();
        else
            w.patientFrame.UpDownAge->stepDown();
        EXPECT_EQ(w.patientFrame.txtPatInfo[7]->text(), QString::fromLatin1(k.after));
    }
}

// Runs through the pages in a fixed order, because the first change after the opening behaves
// differently from the later ones.
TEST_F(StandardFieldsTest, a_tab_enables_its_page_only_and_gives_its_first_field_the_focus)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    // Parks the focus outside the tab pages, so that a page taking it can be told from one leaving
    // it.
    w.patientFrame.txtPatInfo[2]->setFocus();
    // The first change after opening only clears the mark.
    w.stMed->setCurrentIndex(2);
    EXPECT_FALSE(w.SkipTabFocus);
    EXPECT_EQ(focused(), QStringLiteral("txtPatInfo(2)"));
    w.stMed->setCurrentIndex(1);
    EXPECT_EQ(focused(), QStringLiteral("txtAdmDx"));
    w.stMed->setCurrentIndex(2);
    EXPECT_EQ(focused(), QStringLiteral("geCharges"));
    // The third page is in front, so index 2 alone may be enabled; the other pages must be
    // switched off and not merely covered.
    for (int i = 0; i < w.stMed->count(); ++i)
        EXPECT_EQ(w.stMed->widget(i)->isEnabled(), i == 2) << i;
    w.stMed->setCurrentIndex(0);
    EXPECT_EQ(focused(), QStringLiteral("txtMemNumber"));
    // Enter in the admission diagnosis goes to the diagnosis grid.
    w.stMed->setCurrentIndex(1);
    uitest::key(w.diagnosis.txtAdmDx, Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("geDx"));
}

TEST_F(StandardFieldsTest, for_qrv_the_member_type_captions_the_transmittal_category)
{
    app::Settings().ClientName = QStringLiteral("QRV");
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    for (const char *type : {"SSS", "GSIS"}) {
        const int i = w.patientFrame.cmbType->findText(QString::fromLatin1(type));
        // A list that lacks the type gives -1; its checks are passed over instead of choosing no
        // entry at all.
        if (i < 0)
            continue;
        w.patientFrame.cmbType->setCurrentIndex(i);
        EXPECT_TRUE(uitest::isShown(&w, QStringLiteral("fraTrans")));
        EXPECT_EQ(w.member.fraTrans->title(),
                  QString::fromLatin1(type) + QStringLiteral(" - Transmittal Category"));
        // The same third option carries two captions: "Self Employed" under SSS and "Indigent"
        // under GSIS.
        EXPECT_EQ(w.member.optOptions[2]->text(), QLatin1String(type) == QLatin1String("SSS")
                                                      ? QStringLiteral("Self Employed")
                                                      : QStringLiteral("Indigent"));
    }
    for (int i = 0; i < w.patientFrame.cmbType->count(); ++i) {
        const QString t = w.patientFrame.cmbType->itemText(i).trimmed();
        if (t == QLatin1String("SSS") || t == QLatin1String("GSIS"))
            continue;
        w.patientFrame.cmbType->setCurrentIndex(i);
        EXPECT_FALSE(uitest::isShown(&w, QStringLiteral("fraTrans"))) << t.toStdString();
        // The first type that is neither SSS nor GSIS is enough to show that the frame goes away
        // again.
        break;
    }
}

TEST_F(StandardFieldsTest, the_icd_search_writes_the_stored_title_on_the_cursors_row_then_row_5)
{
    app::State().CurrentIDNum = inPatient();
    uitest::PromptScript script;
    frmEntry w;
    open(w);
    w.stMed->setCurrentIndex(1);
    // The search has no row of its own to ask for: it writes where the grid's cursor stands, so
    // the cursor is placed first.
    w.diagnosis.geDx->setRow(2);
    // Has to be registered before the click. The search window is modal, so the click does not
    // return until the window closes, and these steps are what closes it: type the code, go down
    // into the result grid, take the row with Enter.
    uitest::onNextWindow<frmICDSearch>([](frmICDSearch &s) {
        uitest::type(&s, QStringLiteral("txtSearch"), QStringLiteral("A90"));
        uitest::key(&s, QStringLiteral("txtSearch"), Qt::Key_Down);
        uitest::key(&s, QStringLiteral("grdICD"), Qt::Key_Return);
    });
    uitest::click(&w, QStringLiteral("cmdICDSearch"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 2), QStringLiteral("A90"));
    EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 1),
              QStringLiteral("Dengue fever [classical dengue]"));
    // The cursor stood on row 2 and ends on row 5, not on the row just below.
    EXPECT_EQ(w.diagnosis.geDx->Row(), 5);
}

// Column 2 holds the code, column 1 the diagnosis. Enter on "a91" with an empty diagnosis gives
// "A91" and the description; leaving by Tab gives the description but keeps "a91"; with "KEPT" in
// place neither cell is changed by the lookup.
TEST_F(StandardFieldsTest, a_typed_icd_code_fills_an_empty_diagnosis_enter_also_capitalises_it)
{
    const QString id = inPatient();
    storeClaim(id);
    const struct
    {
        const char *what;
        const char *before; // the row's diagnosis text
        bool byEnter;       // else the clerk leaves the cell with Tab
        // A null text stands for "some description, whatever its wording"; it is told apart by
        // isNull, so a case expecting a given text must not leave it null.
        QString text, code;
    } cases[] = {
        {"enter", "", true, QString(), QStringLiteral("A91")},
        {"leaving", "", false, QString(), QStringLiteral("a91")},
        {"typed text kept", "KEPT", true, QStringLiteral("KEPT"), QStringLiteral("a91")},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        open(w);
        w.stMed->setCurrentIndex(1);
        ui::GridEntry *g = w.diagnosis.geDx;
        g->setTextMatrix(3, 1, QString::fromLatin1(k.before));
        g->setTextMatrix(3, 2, QString());
        if (k.byEnter) {
            uitest::typeInCell(g, 3, 2, QStringLiteral("a91"));
        } else {
            g->setFocus();
            g->setRow(3);
            g->setCol(2);
            // The first key, sent to the grid, opens the cell's editor, which takes the focus. The
            // remaining digits and the Tab must go to that editor, so it is asked for after the
            // first key.
            QTest::keyClicks(g, QStringLiteral("a"));
            QWidget *editor = QApplication::focusWidget();
            QTest::keyClicks(editor, QStringLiteral("91"));
            QTest::keyClick(editor, Qt::Key_Tab);
        }
        uitest::processEvents();
        if (k.text.isNull())
            EXPECT_FALSE(g->TextMatrix(3, 1).trimmed().isEmpty()) << "the code's description";
        else
            EXPECT_EQ(g->TextMatrix(3, 1), k.text);
        EXPECT_EQ(g->TextMatrix(3, 2), k.code);
        // Marks the entry as stored, the state in which closing the window asks no question.
        w.EntrySaved = true;
    }
}

using StandardMedicalRecordsTest = StandardFieldsTest;

// The records hold one text with three parts and two separate codes, and the client decides how
// they are joined. For XPB "DENGUE (A91)" is split into "DENGUE" and "A91"; for YBAV and FYRADE
// the text stays whole and the codes go beside it by position, A90 then J18.9; UVQ takes the codes
// without text.
TEST_F(StandardMedicalRecordsTest, medical_records_diagnoses_follow_the_client)
{
    const QString id = inPatient();
    storeClaim(id); // the command reads the claim's stored lines
    entryrows::recordsDiagnoses(conn(), id, QStringLiteral("DENGUE (A91); PNEUMONIA; SEPSIS"),
                                {QStringLiteral("A90"), QStringLiteral("J18.9")});
    const struct
    {
        const char *client;
        const char *row1, *code1, *row2, *code2;
        int rows;
    } cases[] = {
        {"UVQ", "", "A90", "", "J18.9", 30},                      // the codes only
        {"XPB", "DENGUE", "A91", "PNEUMONIA", "", 6},             // codes from the text
        {"YBAV", "DENGUE (A91)", "A90", "PNEUMONIA", "J18.9", 6}, // text, then the codes
        {"FYRADE", "DENGUE (A91)", "A90", "PNEUMONIA", "J18.9", 6},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.client);
        app::Settings().ClientName = QString::fromLatin1(k.client);
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        open(w);
        // The stored claim has filled the grid. Diagnosis and code are emptied below the heading
        // row, so that what is read later was brought by the command.
        for (int r = 1; r < w.diagnosis.geDx->Rows(); ++r)
            for (int c : {1, 2})
                w.diagnosis.geDx->setTextMatrix(r, c, QString());
        w.stMed->setCurrentIndex(1);
        // A click on a disabled button does nothing, and the hook for the diagnosis window would
        // then be left waiting.
        ASSERT_TRUE(w.diagnosis.cmdMedDiag->isEnabled());
        uitest::onNextWindow<frmDiagnosis>(
            [](frmDiagnosis &d) { uitest::click(&d, QStringLiteral("cmdClose")); });
        uitest::click(&w, QStringLiteral("cmdMedDiag"));
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 1).trimmed(), QString::fromLatin1(k.row1));
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(1, 2), QString::fromLatin1(k.code1));
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 1), QString::fromLatin1(k.row2));
        EXPECT_EQ(w.diagnosis.geDx->TextMatrix(2, 2), QString::fromLatin1(k.code2));
        // Thirty rows, a heading and 29 lines, is the size the grid opens with; the clients that
        // take the text end with six.
        EXPECT_EQ(w.diagnosis.geDx->Rows(), k.rows);
        w.EntrySaved = true;
    }
}

// The insurer's online service giving every claim a tracking number.
class NumberingInsurer : public membercheck::Service
{
public:
    // Does not look at the request: each check is answered as available and with the same number,
    // so the window gets past the check and offers the print.
    membercheck::Reply check(const membercheck::Request &) override
    {
        membercheck::Reply r;
        r.available = true;
        r.trackingNumber = QStringLiteral("TN-1");
        return r;
    }
};

class StandardPrintChoiceTest : public StandardFieldsTest
{
protected:
    void TearDownDb() override
    {
        // The service is held by pointer, and the insurer is a local of the test body, already
        // destroyed when the tear-down runs. Taking it out here keeps a later check from calling a
        // dead object.
        clsMemberCheck::installService(nullptr);
        StandardFieldsTest::TearDownDb();
    }
};

// In the first round the box can be changed and is switched off, so "0" is kept. In the second,
// the tracking-number mode, the box is ticked and locked, so the print has to write "1" over the
// "0" of the round before.
TEST_F(StandardPrintChoiceTest, the_tracking_number_choice_is_kept_for_the_next_print)
{
    const QString id = inPatient();
    storeClaim(id);
    NumberingInsurer insurer;
    clsMemberCheck::installService(&insurer);
    ListStandIn printer(QStringLiteral("PrintClaimFormII"), QStringLiteral("Printed"));
    for (const bool tracking : {false, true}) {
        SCOPED_TRACE(tracking);
        app::Settings().ActivatePhase1_2 = tracking;
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        open(w);
        // Printing stores the claim, and the store asks for the confinement days.
        w.patientFrame.txtDays->setText(QStringLiteral("3"));
        if (tracking) // the print is offered once the online check gave the number
            uitest::click(&w, QStringLiteral("cmdChkMDR"));
        uitest::click(&w, QStringLiteral("cmdPrintClaim"));
        if (tracking) {
            EXPECT_FALSE(w.chkprintTrackingNumberForm2->isEnabled());
        } else {
            uitest::click(&w, QStringLiteral("chkprintTrackingNumberForm2"));
        }
        EXPECT_EQ(w.chkprintTrackingNumberForm2->isChecked(), tracking);
        uitest::click(&w, QStringLiteral("cmdPrint"));
        ASSERT_TRUE(printer.seen);
        EXPECT_EQ(ui::UserSettings::printTrackingNumberForm2Text(),
                  tracking ? QStringLiteral("1") : QStringLiteral("0"));
        // Forgets the request of this round; otherwise the next round's check could pass on the
        // old one.
        printer.seen.reset();
    }
}

TEST_F(StandardPrintChoiceTest, opening_selects_the_stored_package_else_the_first_case_rates)
{
    const QString id = inPatient();
    storeClaim(id);
    // The lowest active package that is not "1". It is read from the table, so the test does not
    // depend on which packages the database holds.
    const QString other = first(QStringLiteral(
        "SELECT MIN(PackageID) AS v FROM Benevant.tbMedPackage WHERE Status = 1 AND PackageID "
        "<> '1'"));
    ASSERT_FALSE(other.isEmpty());
    const struct
    {
        const char *stored; // null: no package stored
        // Null stands for the other package, whose number is known only at run time; an empty
        // string is an empty code in the claim.
        const char *firstCaseRate;
        QString shown;
    } cases[] = {
        {nullptr, "", QStringLiteral("1")},
        {nullptr, nullptr, other},
        {"1", nullptr, QStringLiteral("1")},
    };
    for (const auto &k : cases) {
        const QString firstCaseRate =
            k.firstCaseRate ? QString::fromLatin1(k.firstCaseRate) : other;
        SCOPED_TRACE(testing::Message()
                     << (k.stored ? k.stored : "null") << "/" << firstCaseRate.toStdString());
        // An empty QVariant is written as NULL, which is how a claim without a package is made; a
        // number goes over as an integer.
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET PackageID = ?, "
                                      "FirstICDRVS = ? WHERE IDNum = ?"),
                       {k.stored ? QVariant(QString::fromLatin1(k.stored).toInt()) : QVariant(),
                        firstCaseRate, id});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        open(w);
        EXPECT_EQ(w.special.cmbPackageID[0]->currentText(), k.shown);
        w.EntrySaved = true;
    }
}

// Two rules in one window: the caption of the charges' total row, settled at the opening by client
// and package, and the lock on the case type, settled at each choice of a package by the admission
// date.
TEST_F(StandardPrintChoiceTest,
       a_package_names_the_total_row_and_past_the_benefits_date_locks_the_case)
{
    const QString id = inPatient();
    storeClaim(id);
    const QString other = first(QStringLiteral(
        "SELECT MIN(PackageID) AS v FROM Benevant.tbMedPackage WHERE Status = 1 AND PackageID "
        "<> '1'"));
    ASSERT_FALSE(other.isEmpty());
    const struct
    {
        const char *client;
        bool otherPackage;
        const char *caption;
    } cases[] = {
        {"QRV", true, "Benefit Package"},
        {"EXBNT", true, "Benefit Package"},
        {"QRV", false, "TOTAL"},
        {"TQWN", true, "TOTAL"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(testing::Message() << k.client << " " << k.otherPackage);
        app::Settings().ClientName = QString::fromLatin1(k.client);
        // With no stored package, the opening takes the first case rate's: the other package when
        // the code is filled, "1" when it is empty. That is how each case chooses its package
        // before the window exists.
        conn().execute(QStringLiteral("UPDATE Benevant.tbMedActual SET PackageID = NULL, "
                                      "FirstICDRVS = ? WHERE IDNum = ?"),
                       {k.otherPackage ? other : QString(), id});
        app::State().CurrentIDNum = id;
        uitest::PromptScript script;
        frmEntry w;
        open(w);
        EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 0), QString::fromLatin1(k.caption));
        // The numbers and the names of the packages stand in two lists that run in step, so a
        // place found among the numbers can be chosen among the names.
        const int otherAt = w.special.cmbPackageID[0]->findText(other);
        const int oneAt = w.special.cmbPackageID[0]->findText(QStringLiteral("1"));
        ASSERT_GE(otherAt, 0);
        ASSERT_GE(oneAt, 0);
        // Qt sends activated for a choice made by the user, not for setCurrentIndex. The signal is
        // sent by hand after the index is set, so that the window handles it as a clerk's pick.
        const auto choose = [&](int at) {
            w.special.cmbPackage[0]->setCurrentIndex(at);
            Q_EMIT w.special.cmbPackage[0]->activated(at);
        };
        const QDate admitted = w.patientFrame.dtpAdm->date();
        // After the benefits date a package other than "1" closes the case type; on that day
        // itself the frame stays as it is. The caption is written once, at the opening.
        app::Settings().BenefitsImplementationDate = QDateTime(admitted.addDays(-1), QTime());
        choose(otherAt);
        EXPECT_EQ(w.special.cmbPackageID[0]->currentText(), other);
        EXPECT_FALSE(w.patientFrame.fraCase->isEnabled());
        choose(oneAt);
        EXPECT_TRUE(w.patientFrame.fraCase->isEnabled());
        app::Settings().BenefitsImplementationDate = QDateTime(admitted, QTime());
        choose(otherAt);
        EXPECT_TRUE(w.patientFrame.fraCase->isEnabled());
        EXPECT_EQ(w.charges.geCharges->TextMatrix(6, 0), QString::fromLatin1(k.caption));
        w.EntrySaved = true;
    }
}

} // namespace
