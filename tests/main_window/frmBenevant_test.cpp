#include "app/WindowDispatch.h"
#include "main_window/ClaimSignals.h"
#include "main_window/ClaimStatusPanel.h"
#include "main_window/MainCommands.h"
#include "main_window/PatientLists.h"
#include "main_window/frmBenevant.h"

#include "admin/UserSetting.h"
#include "admin/frmPassword.h"
#include "reports/frmReportList.h"
#include "rights/MenuIds.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"

#include "platform/db/DateText.h"
#include "platform/db/LockWait.h"
#include "platform/ui/BoundGrid.h"

#include "support/Prompts.h"
#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace main_window;

namespace {

const QColor kLightRed(0xFF, 0xC0, 0xC0);
const QColor kLightYellow(0xFF, 0xFF, 0x80);
const QColor kPaleBlue(0xCA, 0xD7, 0xF9);

// The program as start-up leaves it: a clerk logged in, the claims component connected and
// the hospital settings loaded; the main window is created by each test.
class MainWindowTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        app::State().MenuRightFlags.fill(true);
    }
    void TearDownDb() override
    {
        m_window.reset();
        app::State().claims.reset();
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
    }
    frmBenevant &window()
    {
        if (!m_window) {
            m_window = std::make_unique<frmBenevant>();
            m_window->show();
        }
        return *m_window;
    }
    ui::BoundGrid *grid(int tab) { return window().lists().list(tab); }

    std::unique_ptr<frmBenevant> m_window;
};

} // namespace

TEST_F(MainWindowTest, each_list_fills_from_the_demo_and_gives_the_admission_of_its_row)
{
    frmBenevant &w = window();
    w.lists().chkRecent->setChecked(false);
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        w.showTab(tab);
        w.lists().LoadLists(tab);
        ASSERT_GT(grid(tab)->Rows(), 1);
        EXPECT_FALSE(grid(tab)->TextMatrix(1, 0).isEmpty());
        grid(tab)->setRow(1);
        if (tab == 2) {
            EXPECT_EQ(w.GetIDNUM(), QString()); // the discharged list leaves it to the sub-list
            EXPECT_GT(w.lists().subList()->Rows(), 1);
        }
        // The number is an admission of the patient the row names, whatever column holds it.
        const QString id = w.GetRowIDNum().trimmed();
        ASSERT_FALSE(id.isEmpty());
        const QString name = w.lists().selectedValue(tab == 2 ? PatientLists::kConfinements : tab,
                                                     PatientLists::PatientName);
        const db::ResultSet rs = conn().query(
            QStringLiteral("SELECT m.LastName FROM Patient_Data.tbMaster m WHERE m.HospNum IN "
                           "(SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ? "
                           " UNION SELECT HospNum FROM Patient_Data.tbOutPatient WHERE IDNum = ?)"),
            {id, id});
        ASSERT_EQ(rs.rowCount(), 1) << id.toStdString();
        EXPECT_TRUE(name.startsWith(rs.text(QStringLiteral("LastName")))) << name.toStdString();
    }
    EXPECT_EQ(w.progressText(), QString());
}

TEST_F(MainWindowTest, search_narrows_by_last_name_and_by_number)
{
    frmBenevant &w = window();
    w.lists().LoadLists(0);
    const QString name = grid(0)->TextMatrix(1, 0);
    const QString prefix = name.left(3);
    uitest::type(w.lists().searchBox(0), prefix.toLower());
    EXPECT_EQ(w.lists().searchBox(0)->text(), prefix); // typed letters come out in capitals
    EXPECT_TRUE(w.lists().searchButton(0)->isEnabled());
    uitest::click(w.lists().searchButton(0));
    EXPECT_FALSE(w.lists().searchButton(0)->isEnabled());
    for (int r = 1; r < grid(0)->Rows(); ++r)
        EXPECT_TRUE(grid(0)->TextMatrix(r, 0).startsWith(prefix))
            << grid(0)->TextMatrix(r, 0).toStdString();

    // A number that matches nothing gives the empty list: blank row, empty key.
    w.lists().searchBox(0)->setText(QStringLiteral("0000000"));
    w.lists().LoadLists(0);
    EXPECT_EQ(grid(0)->Rows(), 2);
    EXPECT_EQ(w.GetIDNUM(), QString());
    EXPECT_TRUE(grid(0)->TextMatrix(0, 0).startsWith(QStringLiteral("Patient Name")));

    EXPECT_EQ(outPatientSearchText(QStringLiteral("12345")), QStringLiteral("12345B"));
    EXPECT_EQ(outPatientSearchText(QStringLiteral("SANTOS")), QStringLiteral("SANTOS"));
    EXPECT_EQ(listProcedure(3, QStringLiteral(" 1")),
              QStringLiteral("Benevant..Medic_PatientComputedListInOutByID"));
    EXPECT_EQ(listProcedure(4, QStringLiteral("S")),
              QStringLiteral("Benevant..Medic_PatientPostedIPList"));
}

TEST_F(MainWindowTest, filters_choose_the_rows)
{
    frmBenevant &w = window();
    w.showTab(4);
    uitest::click(&w, QStringLiteral("optPT(2)"));
    EXPECT_TRUE(w.lists().searchButton(4)->isEnabled());
    w.lists().LoadLists(4);
    ASSERT_GT(grid(4)->Rows(), 1);
    for (int r = 1; r < grid(4)->Rows(); ++r)
        EXPECT_TRUE(grid(4)->TextMatrix(r, 4).endsWith(QLatin1Char('D')));
    w.showTab(3);
    w.lists().chkRecent->setChecked(false);
    uitest::click(&w, QStringLiteral("optInOut(1)"));
    w.lists().LoadLists(3);
    ASSERT_GT(grid(3)->Rows(), 1);
    for (int r = 1; r < grid(3)->Rows(); ++r)
        EXPECT_TRUE(grid(3)->TextMatrix(r, 1).endsWith(QLatin1Char('B')));
    // "Show patients computed today" keeps the one claim the demo computed today.
    uitest::click(&w, QStringLiteral("optInOut(0)"));
    w.lists().chkRecent->setChecked(true);
    w.lists().LoadLists(3);
    EXPECT_EQ(grid(3)->Rows(), 2);
    EXPECT_FALSE(grid(3)->TextMatrix(1, 1).isEmpty());
}

// Without Auto Search no list loads by itself: the computed list, "Show patients computed
// today" ticked as it opens, is first loaded by the search, and a tab change shows the rows
// last loaded on it. Ticking or clearing the box reloads nothing; the next search takes it.
TEST_F(MainWindowTest, computed_today_lists_the_days_patients_at_the_search)
{
    const QDate today = conn().serverNow().date();
    const db::ResultSet computed = conn().query(
        QStringLiteral("SELECT a.IDNum FROM Benevant.tbMedActual a JOIN Patient_Data.tbPatient p "
                       "ON p.IDNum = a.IDNum WHERE a.DateComputed >= ? AND a.DateComputed < ?"),
        {QDateTime(today, QTime(0, 0)), QDateTime(today.addDays(1), QTime(0, 0))});
    ASSERT_EQ(computed.rowCount(), 1);
    const QString id = computed.at(0, 0).toString();

    frmBenevant &w = window();
    ASSERT_TRUE(w.lists().chkRecent->isChecked());
    ASSERT_FALSE(w.lists().autoSearch());
    w.showTab(3);
    EXPECT_EQ(grid(3)->TextMatrix(1, 1).trimmed(), QString()) << "no list loads on a tab change";
    uitest::key(w.lists().searchBox(3), Qt::Key_Return);
    ASSERT_EQ(grid(3)->Rows(), 2);
    EXPECT_EQ(grid(3)->TextMatrix(1, 1).trimmed(), id);

    for (bool autoSearch : {false, true}) {
        w.lists().setAutoSearch(autoSearch);
        uitest::click(w.lists().chkRecent);
        EXPECT_FALSE(w.lists().chkRecent->isChecked());
        EXPECT_EQ(grid(3)->Rows(), 2) << "clearing the box reloads nothing";
        uitest::click(w.lists().chkRecent);
        EXPECT_EQ(grid(3)->Rows(), 2) << "ticking the box reloads nothing";
    }
    w.lists().setAutoSearch(false);
    uitest::click(w.lists().chkRecent);
    ASSERT_TRUE(w.lists().searchButton(3)->isEnabled());
    uitest::click(w.lists().searchButton(3));
    ASSERT_GT(grid(3)->Rows(), 2) << "the search lists every computed patient";
    const int every = grid(3)->Rows();
    // Back on the list with the box ticked again: the rows the last search gave stay.
    uitest::click(w.lists().chkRecent);
    w.showTab(0);
    w.showTab(3);
    EXPECT_EQ(grid(3)->Rows(), every) << "a tab change shows the rows last loaded";
    uitest::key(w.lists().searchBox(3), Qt::Key_Return); // the search again, by Enter
    ASSERT_EQ(grid(3)->Rows(), 2);
    EXPECT_EQ(grid(3)->TextMatrix(1, 1).trimmed(), id);
}

// The payment list opens on the filed list's claim, and its closing reloads no list: the
// filed list shows what changed meanwhile (here the transmittal number another desk gave the
// claim) once the clerk refreshes it.
TEST_F(MainWindowTest, the_filed_list_shows_a_payments_changes_after_a_refresh)
{
    frmBenevant &w = window();
    w.showTab(4);
    w.lists().LoadLists(4);
    ASSERT_GT(grid(4)->Rows(), 3);
    grid(4)->setRow(2);
    const QString id = grid(4)->TextMatrix(2, 4).trimmed();
    ASSERT_FALSE(id.endsWith(QLatin1Char('D')));
    const QString before = grid(4)->TextMatrix(2, 5);
    ASSERT_NE(before, QStringLiteral("T-NEW-1"));
    QString opened;
    app::WindowDispatch::registerOpener(
        QStringLiteral("frmPaymentList"), [&](const app::WindowRequest &r) {
            opened = r.property(QStringLiteral("IDNum")).toString();
            conn().execute(
                QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = 'T-NEW-1' "
                               "WHERE IDNum = ?"),
                {opened});
            return app::WindowResult{true, {}};
        });
    w.commands().mnuPaymentEntry_Click();
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmPaymentList"));
    EXPECT_EQ(opened, id);
    EXPECT_EQ(grid(4)->Row(), 2);
    EXPECT_EQ(grid(4)->TextMatrix(2, 5), before) << "the window's closing reloads no list";
    w.menuAction(QStringLiteral("mnuRefresh"))->trigger();
    bool shown = false;
    for (int r = 1; r < grid(4)->Rows(); ++r)
        if (grid(4)->TextMatrix(r, 4).trimmed() == id)
            shown = grid(4)->TextMatrix(r, 5) == QLatin1String("T-NEW-1");
    EXPECT_TRUE(shown);
}

// Every load of the rights (here the one the reports-and-logbooks window makes as it opens)
// lays the list rule over what the rights rows enabled: on the filed list "Automatic
// Computation" stays off for a clerk who holds it, and on the confined list it is on.
TEST_F(MainWindowTest, the_list_rule_holds_after_the_rights_are_loaded_again)
{
    frmBenevant &w = window();
    admin::UserSetting &rights = admin::UserSetting::instance();
    rights.attach(rights::RightsWindow::Main, &w);
    ASSERT_EQ(conn()
                  .query(QStringLiteral("SELECT Status FROM Benevant.tbMedUserSetting WHERE "
                                        "EmployeeID = 'CLERK' AND MenuID = '4'"))
                  .value(0)
                  .toInt(),
              1);
    for (int tab : {4, 0}) {
        SCOPED_TRACE(tab);
        w.showTab(tab);
        {
            frmReportList reportsWindow;
        }
        EXPECT_EQ(w.toolbarButton(4)->isEnabled(), tab != 4);
        EXPECT_EQ(w.menuAction(QStringLiteral("mnuAutomaticComputation"))->isEnabled(), tab != 4);
        EXPECT_EQ(w.toolbarButton(7)->isEnabled(), tab == 4); // payment entry, right 13
        // The unlock's reload alone (no list rule of its own).
        rights.Load_UserSetting();
        EXPECT_EQ(w.toolbarButton(4)->isEnabled(), tab != 4);
    }
    rights.attach(rights::RightsWindow::Main, nullptr);
    rights.attach(rights::RightsWindow::ReportList, nullptr);
}

// Each shown column of the filed list holds its own value of the claim's row.
TEST_F(MainWindowTest, filed_list_shows_each_claim_column_in_its_place)
{
    frmBenevant &w = window();
    w.lists().LoadLists(4);
    ASSERT_GT(grid(4)->Rows(), 1);
    int members = 0, discharged = 0;
    for (int r = 1; r < grid(4)->Rows(); ++r) {
        const QString id = grid(4)->TextMatrix(r, 4);
        const db::ResultSet c = conn().query(
            QStringLiteral(
                "SELECT c.LastName, c.FirstName, c.MiddleName, r.MemberNumber, c.AdmissionDate, "
                "c.DischargeDate, c.TransmittalNum, COALESCE(c.isRefiled, 0) AS Refiled "
                "FROM Benevant.tbMedPatient c LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = "
                "c.IDNum "
                "WHERE c.IDNum = ?"),
            {id});
        ASSERT_FALSE(c.isEmpty()) << id.toStdString();
        SCOPED_TRACE(id.toStdString());
        const QString first = c.text(QStringLiteral("FirstName")).trimmed();
        const QString middle = c.text(QStringLiteral("MiddleName")).trimmed();
        QString name = c.text(QStringLiteral("LastName")).trimmed();
        if (!first.isEmpty() || !middle.isEmpty())
            name += QStringLiteral(", ") + (first.isEmpty() || middle.isEmpty()
                                                ? first + middle
                                                : first + QLatin1Char(' ') + middle);
        EXPECT_EQ(grid(4)->TextMatrix(r, 0), name);
        EXPECT_EQ(grid(4)->TextMatrix(r, 1), c.text(QStringLiteral("MemberNumber")));
        const auto mdy = [&c](const char *column) {
            return c.isNull(QLatin1String(column))
                       ? QString()
                       : db::date::toMdy(c.dateTime(QLatin1String(column)));
        };
        EXPECT_EQ(grid(4)->TextMatrix(r, 2), mdy("AdmissionDate"));
        EXPECT_EQ(grid(4)->TextMatrix(r, 3), mdy("DischargeDate"));
        EXPECT_EQ(grid(4)->TextMatrix(r, 5), c.text(QStringLiteral("TransmittalNum")));
        EXPECT_EQ(grid(4)->TextMatrix(r, 6), c.integer(QStringLiteral("Refiled")) != 0
                                                 ? QStringLiteral("Refiled")
                                                 : QString());
        members += !c.text(QStringLiteral("MemberNumber")).isEmpty();
        discharged += !c.isNull(QStringLiteral("DischargeDate"));
    }
    // The demo's claims give the columns values to compare.
    EXPECT_GT(members, 0);
    EXPECT_GT(discharged, 0);
}

TEST_F(MainWindowTest, rows_are_painted_from_the_joined_flags)
{
    frmBenevant &w = window();
    w.lists().LoadLists(4);
    int red = 0;
    for (int r = 1; r < grid(4)->Rows(); ++r) {
        const QString id = grid(4)->TextMatrix(r, 4);
        const db::ResultSet rs =
            conn().query(QStringLiteral("SELECT TransDate, COALESCE(isFiled, 0) AS F FROM "
                                        "Benevant.tbMedPatient WHERE IDNum = ?"),
                         {id});
        const QColor expected = !rs.isNull(QStringLiteral("TransDate")) ? kLightRed
                                : rs.integer(QStringLiteral("F"))       ? kLightYellow
                                                                        : QColor();
        EXPECT_EQ(grid(4)->rowBackColor(r), expected) << id.toStdString();
        red += expected == kLightRed;
    }
    EXPECT_GT(red, 0);
    w.lists().LoadLists(0);
    int pale = 0;
    for (int r = 1; r < grid(0)->Rows(); ++r) {
        const bool form1 =
            !conn()
                 .query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedForm1 WHERE IDNum = ?"),
                        {grid(0)->TextMatrix(r, 4)})
                 .isEmpty();
        EXPECT_EQ(grid(0)->rowBackColor(r) == kPaleBlue, form1);
        pale += form1;
    }
    EXPECT_EQ(pale, 2);
}

TEST_F(MainWindowTest, browsing_never_writes_the_treatment_flags_a_click_does)
{
    frmBenevant &w = window();
    w.lists().LoadLists(0);
    grid(0)->setRow(1);
    const QString id = grid(0)->TextMatrix(1, 4);
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET IsChemo = 1 WHERE IDNum = ?"),
                   {id});
    w.statusPanel().focusStep();
    EXPECT_TRUE(w.chkChemo->isChecked());
    EXPECT_EQ(w.SelectedIDNum, id);
    // Another workstation clears it; showing the row again or changing tabs stores nothing.
    conn().execute(QStringLiteral("UPDATE Patient_Data.tbPatient SET IsChemo = 0 WHERE IDNum = ?"),
                   {id});
    w.chkChemo->setChecked(true);
    w.showTab(1);
    EXPECT_FALSE(w.chkChemo->isChecked());
    auto chemo = [&] {
        return conn()
            .query(QStringLiteral("SELECT IsChemo FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                   {id})
            .integer(QStringLiteral("IsChemo"));
    };
    EXPECT_EQ(chemo(), 0);
    w.showTab(0);
    w.statusPanel().focusStep();
    uitest::click(w.chkChemo);
    EXPECT_EQ(chemo(), 1);
}

TEST_F(MainWindowTest, close_asks_and_no_keeps_the_window)
{
    frmBenevant &w = window();
    w.show();
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("Are you sure to close the Benevant program?"), ui::Answer::No)
            .title(QStringLiteral("MESSAGE"))
            .buttons(ui::Buttons::YesNo)
            .icon(ui::Icon::Question);
        w.close();
        EXPECT_TRUE(w.isVisible());
    }
    uitest::PromptScript script;
    script.expect(QStringLiteral("Are you sure to close the Benevant program?"), ui::Answer::Yes);
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, signals_show_returned_nearly_elapsed_and_expiring)
{
    app::Settings().isAllowShowRTHClaims = true;
    app::Settings().isAllowShowElapsedClaims = true;
    frmBenevant &w = window();
    ClaimSignals &s = w.claimSignals();
    EXPECT_TRUE(s.TimerRTH->isActive());
    EXPECT_EQ(s.TimerRTH->interval(), 55000);
    EXPECT_FALSE(w.isToolbarWidgetShown(w.btnRTH)); // first shown at the first tick
    s.checkReturnedClaims();
    EXPECT_TRUE(w.isToolbarWidgetShown(w.btnRTH));
    EXPECT_TRUE(s.TimerImg2->isActive());
    EXPECT_TRUE(w.isToolbarWidgetShown(w.btnNotification));
    EXPECT_TRUE(s.timerImg->isActive());
    EXPECT_TRUE(w.isToolbarWidgetShown(w.Picture2));
    // Blinking: the RTH button alternates its first two pictures of three.
    QList<int> frames;
    for (int i = 0; i < 4; ++i) {
        s.blinkReturned();
        frames << w.btnRTH->property("blinkFrame").toInt();
    }
    EXPECT_EQ(frames, (QList<int>{1, 2, 1, 2}));
    // No returned claim any more: the button goes at the next tick.
    conn().execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET istagrth = 0"));
    s.checkReturnedClaims();
    EXPECT_FALSE(w.isToolbarWidgetShown(w.btnRTH));
    EXPECT_FALSE(s.TimerImg2->isActive());
}

TEST_F(MainWindowTest, commands_wait_for_their_window_and_say_so)
{
    frmBenevant &w = window();
    w.showTab(4);
    w.lists().LoadLists(4);
    grid(4)->setRow(1);
    ASSERT_FALSE(grid(4)->TextMatrix(1, 4).endsWith(QLatin1Char('D')));
    {
        uitest::PromptScript script;
        script.expect(app::WindowDispatch::notAvailableText(QStringLiteral("frmPaymentList")),
                      ui::Answer::Ok);
        w.commands().mnuPaymentEntry_Click();
    }
    // A registered opener gets the number and its properties.
    app::WindowRequest seen;
    app::WindowDispatch::registerOpener(QStringLiteral("frmPaymentList"),
                                        [&](const app::WindowRequest &r) {
                                            seen = r;
                                            return app::WindowResult{true, {}};
                                        });
    w.commands().mnuPaymentEntry_Click();
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmPaymentList"));
    EXPECT_EQ(seen.property(QStringLiteral("IDNum")).toString(),
              grid(4)->TextMatrix(1, 4).trimmed());
}

TEST_F(MainWindowTest, list_rule_follows_the_tab_and_the_rights)
{
    frmBenevant &w = window();
    app::State().MenuRightFlags.fill(false);
    app::State().setMenuRight(13, true);
    for (int tab = 0; tab < 5; ++tab) {
        w.showTab(tab);
        EXPECT_EQ(w.toolbarButton(7)->isEnabled(), tab == 4);
        EXPECT_EQ(w.menuAction(QStringLiteral("mnuPaymentEntry"))->isEnabled(), tab == 4);
        EXPECT_FALSE(w.toolbarButton(5)->isEnabled());
        EXPECT_FALSE(w.menuAction(QStringLiteral("mnuReason"))->isEnabled());
    }
    // The rights change (an unlock): the rule follows at once.
    app::State().setMenuRight(13, false);
    w.applyListRule();
    EXPECT_FALSE(w.toolbarButton(7)->isEnabled());
}

TEST_F(MainWindowTest, saved_computation_takes_the_row_out)
{
    frmBenevant &w = window();
    w.lists().LoadLists(0);
    const int rows = grid(0)->Rows();
    ASSERT_GT(rows, 2);
    grid(0)->setRow(1);
    const QString id = grid(0)->TextMatrix(1, 4);
    QString opened;
    for (const char *name : {"frmMedComputation", "frmMedComputationNew", "frmMedComputationACR"})
        app::WindowDispatch::registerOpener(
            QString::fromLatin1(name), [&, name](const app::WindowRequest &r) {
                opened = QString::fromLatin1(name) + QLatin1Char(':') +
                         r.property(QStringLiteral("IDNum")).toString();
                return app::WindowResult{true, {{QStringLiteral("SavedEntry"), true}}};
            });
    w.commands().mnuAutomaticComputation_Click();
    for (const char *name : {"frmMedComputation", "frmMedComputationNew", "frmMedComputationACR"})
        app::WindowDispatch::unregisterOpener(QString::fromLatin1(name));
    EXPECT_TRUE(opened.endsWith(QLatin1Char(':') + id)) << opened.toStdString();
    EXPECT_EQ(grid(0)->Rows(), rows - 1);
}

namespace {

// Stands in for a window of a later area for one test; the opener it replaces comes back.
class ScopedOpener
{
public:
    ScopedOpener(const QString &window, app::WindowOpener opener)
        : m_window(window)
        , m_previous(app::WindowDispatch::opener(window))
    {
        app::WindowDispatch::registerOpener(window, std::move(opener));
    }
    ~ScopedOpener()
    {
        if (m_previous)
            app::WindowDispatch::registerOpener(m_window, m_previous);
        else
            app::WindowDispatch::unregisterOpener(m_window);
    }

private:
    QString m_window;
    app::WindowOpener m_previous;
};

int printLogCount(db::Connection &c, const QString &id)
{
    return c
        .query(QStringLiteral("SELECT COUNT(*) AS N FROM Benevant.tbMedPrintLog WHERE IDNum = ? "
                              "AND EmployeeCode = ?"),
               {id.trimmed(), app::EmployeeCode()})
        .integer(QStringLiteral("N"));
}

} // namespace

TEST_F(MainWindowTest, the_commands_of_every_list_take_the_admission_of_its_selected_row)
{
    frmBenevant &w = window();
    w.lists().chkRecent->setChecked(false);
    // A discharged patient whose last confinement is of the case-rate era heads the
    // discharged list, so its computation must choose the case-rate window.
    const db::ResultSet discharged = conn().query(
        QStringLiteral(
            "SELECT p.HospNum, p.IDNum FROM Patient_Data.tbPatient p WHERE p.DcrDate IS NOT NULL "
            "AND p.AdmDate >= ? AND p.AdmDate = (SELECT MAX(q.AdmDate) FROM Patient_Data.tbPatient "
            "q "
            "WHERE q.HospNum = p.HospNum AND q.DcrDate IS NOT NULL) ORDER BY p.HospNum LIMIT 1"),
        {app::Settings().ACRFormsImplementationDate});
    ASSERT_EQ(discharged.rowCount(), 1);
    w.lists().searchBox(2)->setText(discharged.text(QStringLiteral("HospNum")));

    std::map<QString, QString> opened; // window: the IDNum it was given
    std::vector<std::unique_ptr<ScopedOpener>> openers;
    for (const char *name :
         {"frmMedComputation", "frmMedComputationNew", "frmMedComputationACR",
          "frmMedComputationOP", "frmMedComputationOPNew", "frmMedComputationOPACR", "frmEntry",
          "frmEntryACR", "frmOldEntry", "frmDirect", "frmMaternity", "frmSlashingInfo",
          "frmPaymentList", "frmVLDAReceived", "frmReason", "frmView"}) {
        const QString window = QString::fromLatin1(name);
        openers.push_back(
            std::make_unique<ScopedOpener>(window, [&opened, window](const app::WindowRequest &r) {
                opened[window] = r.property(QStringLiteral("IDNum")).toString();
                return app::WindowResult{true, {}};
            }));
    }
    MainCommands &c = w.commands();
    struct Command
    {
        const char *what;
        std::function<void()> run;
        std::array<const char *, 5> window; // by tab: the window it opens there, nullptr for none
    };
    const char *anyComputation = "computation";
    const char *anyEntry = "entry";
    // clang-format off
    const Command commands[] = {
        {"automatic computation", [&] { c.mnuAutomaticComputation_Click(); },
         {anyComputation, anyComputation, "frmMedComputationACR", anyComputation, nullptr}},
        {"data entry", [&] { c.mnuBenevantDataEntry_Click(); }, {nullptr, nullptr, nullptr, anyEntry, anyEntry}},
        // The filed list opens a new direct filing.
        {"direct filing", [&] { c.mnuDirect_Click(); }, {"frmDirect", "frmDirect", "frmDirect", "frmDirect", "frmDirect"}},
        {"maternity", [&] { c.mnuMaternityEntry_Click(); }, {nullptr, nullptr, nullptr, "frmMaternity", "frmMaternity"}},
        {"slashing", [&] { c.mnuSlashing_Click(); },
         {"frmSlashingInfo", "frmSlashingInfo", "frmSlashingInfo", "frmSlashingInfo", "frmSlashingInfo"}},
        {"statement of account", [&] { c.statementOfAccount(58, 1); },
         {"frmView", "frmView", "frmView", "frmView", "frmView"}},
        {"individual tagging", [&] { c.mnuVLDAReceived_Click(); }, {nullptr, nullptr, nullptr, nullptr, "frmVLDAReceived"}},
        {"payment entry", [&] { c.mnuPaymentEntry_Click(); }, {nullptr, nullptr, nullptr, nullptr, "frmPaymentList"}},
    };
    // clang-format on
    for (int tab = 0; tab < 5; ++tab) {
        w.showTab(tab);
        w.lists().LoadLists(tab);
        ASSERT_GT(grid(tab)->Rows(), 1) << tab;
        grid(tab)->setRow(1);
        // The admission the row names, read from the database by what else the row shows.
        QString expected;
        switch (tab) {
        case 2:
            expected = discharged.text(QStringLiteral("IDNum"));
            break;
        case 0:
        case 1: {
            const QString account = w.lists().selectedValue(
                tab, tab == 0 ? QStringLiteral("Account #") : QStringLiteral("Account Number"));
            expected =
                conn()
                    .query(QStringLiteral("SELECT IDNum FROM Patient_Data.%1 WHERE AccountNum = ?")
                               .arg(tab == 0 ? QStringLiteral("tbPatient")
                                             : QStringLiteral("tbOutPatient")),
                           {account.trimmed()})
                    .text(QStringLiteral("IDNum"));
            break;
        }
        default:
            expected = grid(tab)->resultSet().text(QStringLiteral("Admission #"));
            break;
        }
        ASSERT_FALSE(expected.isEmpty()) << tab;
        for (const Command &command : commands) {
            SCOPED_TRACE(QStringLiteral("tab %1, %2")
                             .arg(tab)
                             .arg(QLatin1String(command.what))
                             .toStdString());
            opened.clear();
            command.run();
            const char *want = command.window[size_t(tab)];
            if (!want) {
                EXPECT_TRUE(opened.empty()) << opened.begin()->first.toStdString();
                continue;
            }
            ASSERT_EQ(opened.size(), 1u);
            const auto &[window, id] = *opened.begin();
            if (want == anyComputation)
                EXPECT_TRUE(window.startsWith(QStringLiteral("frmMedComputation")))
                    << window.toStdString();
            else if (want == anyEntry)
                EXPECT_TRUE(window.contains(QStringLiteral("Entry"))) << window.toStdString();
            else
                EXPECT_EQ(window.toStdString(), want);
            const bool fresh = tab == 4 && window == QLatin1String("frmDirect");
            EXPECT_EQ(id.trimmed().toStdString(), fresh ? "NEW" : expected.trimmed().toStdString());
        }
    }
}

TEST_F(MainWindowTest, claim_form_2_commands_load_the_claim_pad_its_diagnoses_print_and_log)
{
    frmBenevant &w = window();
    w.showTab(4);
    w.lists().LoadLists(4);
    grid(4)->setRow(1);
    const QString id = grid(4)->TextMatrix(1, 4);
    ASSERT_FALSE(id.trimmed().isEmpty());
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 1 WHERE IDNum = ?"),
        {id.trimmed()});
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedDiagnosis WHERE IDNum = ?"),
                   {id.trimmed()});
    conn().execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode) VALUES "
            "(?, 1, 'PNEUMONIA', 'J18.9'), (?, 2, 'ANEMIA', 'D64.9')"),
        {id.trimmed(), id.trimmed()});

    struct Case
    {
        const char *item;
        int toolbar;
        int formType;
        const char *progress;
    };
    // clang-format off
    const Case cases[] = {
        {"mnuPPFNew", 0, 4, "Generating Form II (Pre-printed)..."},
        {"mnuSFNew", 0, 3, "Generating Form II..."},
        {"mnuMaternity", 0, 5, "Generating Form II (Pre-printed)..."},
        {"mnuPPFormOld", 0, 2, "Generating Form II..."},
        {"mnuStandardForm2", 0, 1, "Generating Form II..."},
        {"toolbar 11", 11, 4, "Generating Form II (Pre-printed)..."},
    };
    // clang-format on
    int logs = printLogCount(conn(), id);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        app::WindowRequest seen;
        QString progressWhilePrinting;
        QStringList diagnoses;
        ScopedOpener printer(QStringLiteral("PrintClaimFormII"), [&](const app::WindowRequest &r) {
            seen = r;
            progressWhilePrinting = w.progressText();
            const colFinalDiagnoses &dx = app::State().claims->Diagnosis.FinalDiagnoses;
            for (int i = 1; i <= dx.Count(); ++i)
                diagnoses << dx.Item(i).Diagnosis;
            return app::WindowResult{true, {}};
        });
        if (c.toolbar)
            w.toolbarButton(c.toolbar)->trigger();
        else
            w.menuAction(QString::fromLatin1(c.item))->trigger();
        EXPECT_EQ(seen.property(QStringLiteral("IDNum")).toString(), id.trimmed());
        EXPECT_EQ(seen.property(QStringLiteral("FormType")).toInt(), c.formType);
        EXPECT_FALSE(seen.property(QStringLiteral("HideDoctor")).toBool());
        EXPECT_EQ(progressWhilePrinting, QString::fromLatin1(c.progress));
        EXPECT_EQ(diagnoses, (QStringList{QStringLiteral("PNEUMONIA"), QStringLiteral("ANEMIA"),
                                          QString(), QString(), QString()}));
        EXPECT_EQ(w.progressText(), QString());
        EXPECT_EQ(printLogCount(conn(), id), ++logs);
    }

    // Without a printer the clerk is told which window is missing, and nothing is logged.
    {
        uitest::PromptScript script;
        script.expect(
            QStringLiteral(
                "The window \"Benevant Claim (Form II)\" is not available in this build."),
            ui::Answer::Ok);
        w.menuAction(QStringLiteral("mnuPPFNew"))->trigger();
    }
    EXPECT_EQ(printLogCount(conn(), id), logs);

    // A claim the component cannot load: nothing printed, shown or logged.
    conn().execute(
        QStringLiteral("UPDATE Benevant.tbMedPatient SET isClaimStored = 0 WHERE IDNum = ?"),
        {id.trimmed()});
    bool printed = false;
    ScopedOpener printer(QStringLiteral("PrintClaimFormII"), [&](const app::WindowRequest &) {
        printed = true;
        return app::WindowResult{true, {}};
    });
    {
        uitest::PromptScript none;
        w.menuAction(QStringLiteral("mnuPPFNew"))->trigger();
    }
    EXPECT_FALSE(printed);
    EXPECT_EQ(w.progressText(), QString());
    EXPECT_EQ(printLogCount(conn(), id), logs);
}

TEST_F(MainWindowTest, part_4_and_5_passes_the_current_signatory)
{
    frmBenevant &w = window();
    app::State().claims->Signatory.SignatoryName = QStringLiteral("Maria Santos");
    app::State().claims->Signatory.OfficialCapacity = QStringLiteral("Medical Director");
    app::State().CurrentIDNum.clear();
    app::WindowRequest seen;
    ScopedOpener viewer(QStringLiteral("frmView"), [&](const app::WindowRequest &r) {
        seen = r;
        return app::WindowResult{true, {}};
    });
    w.menuAction(QStringLiteral("mnuPart4and5"))->trigger();
    EXPECT_EQ(seen.property(QStringLiteral("MedicType")).toString(), QStringLiteral("5"));
    EXPECT_EQ(seen.property(QStringLiteral("IDNum")).toString(), QString());
    EXPECT_EQ(seen.property(QStringLiteral("Signatory")).toString(),
              QStringLiteral("MARIA SANTOS"));
    EXPECT_EQ(seen.property(QStringLiteral("OffCap")).toString(),
              QStringLiteral("Medical Director"));
    ASSERT_FALSE(seen.properties.empty());
    EXPECT_EQ(seen.properties.back().first,
              QStringLiteral("WhatReport")); // set last, as the viewer loads by it
    EXPECT_EQ(seen.properties.back().second.toInt(), 37);
}

TEST_F(MainWindowTest, first_show_gives_the_tab_items_the_rule_of_the_first_list)
{
    struct Case
    {
        bool right6;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.right6);
        m_window.reset();
        app::State().MenuRightFlags.fill(true);
        app::State().setMenuRight(6, c.right6);
        frmBenevant &w = window();
        ASSERT_EQ(w.currentTab(), 0);
        // Rights 9 and 19 are held, but tab 0 allows neither item.
        EXPECT_FALSE(w.menuAction(QStringLiteral("mnuVLDAReceived"))->isEnabled());
        EXPECT_FALSE(w.menuAction(QStringLiteral("mnuReason"))->isEnabled());
        EXPECT_EQ(w.menuAction(QStringLiteral("mnuForm1"))->isEnabled(), c.right6);
        w.showTab(4);
        EXPECT_TRUE(w.menuAction(QStringLiteral("mnuVLDAReceived"))->isEnabled());
        EXPECT_TRUE(w.menuAction(QStringLiteral("mnuReason"))->isEnabled());
    }
}

TEST_F(MainWindowTest,
       exam_results_take_the_row_and_its_hospital_number_and_name_the_missing_window)
{
    frmBenevant &w = window();
    w.lists().LoadLists(0);
    grid(0)->setRow(1);
    const QString id = grid(0)->TextMatrix(1, 4);
    const QString hosp =
        conn()
            .query(QStringLiteral("SELECT HospNum FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                   {id.trimmed()})
            .text(QStringLiteral("HospNum"));
    ASSERT_FALSE(hosp.isEmpty());
    {
        app::WindowRequest seen;
        ScopedOpener results(QStringLiteral("clsPatientResults"), [&](const app::WindowRequest &r) {
            seen = r;
            return app::WindowResult{true, {}};
        });
        w.menuAction(QStringLiteral("mnuViewResults"))->trigger();
        EXPECT_EQ(w.SelectedIDNum, id);
        EXPECT_EQ(seen.property(QStringLiteral("mvarIDNum")).toString(), id);
        EXPECT_EQ(seen.property(QStringLiteral("mvarHospNum")).toString(), hosp);
    }
    uitest::PromptScript script;
    script.expect(QStringLiteral("The window \"Exam Results\" is not available in this build."),
                  ui::Answer::Ok);
    w.menuAction(QStringLiteral("mnuViewResults"))->trigger();
}

TEST_F(MainWindowTest, a_database_error_in_a_list_search_is_shown_and_the_list_draws_again)
{
    frmBenevant &w = window();
    w.lists().LoadLists(0);
    const int rows = grid(0)->Rows();
    const QString first = grid(0)->TextMatrix(1, 0);
    const QString heading = grid(0)->TextMatrix(0, 0);
    ASSERT_GT(rows, 2);
    conn().execute(QStringLiteral("DROP TABLE Benevant.tbMedForm1")); // the confined list reads it
    uitest::type(w.lists().searchBox(0), QStringLiteral("A"));
    {
        uitest::PromptScript script;
        script.expect(QString(), ui::Answer::Ok)
            .containing()
            .title(QStringLiteral("Error"))
            .icon(ui::Icon::Critical);
        uitest::click(
            w.lists().searchButton(0)); // the error ends in the box, not in the event loop
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_TRUE(
            script.shown()[0].text.contains(QStringLiteral("tbmedform1"), Qt::CaseInsensitive))
            << script.shown()[0].text.toStdString();
    }
    // The list keeps what it showed and draws again; the status panel no longer says it loads.
    EXPECT_EQ(w.progressText(), QString());
    EXPECT_TRUE(grid(0)->updatesEnabled());
    EXPECT_EQ(grid(0)->Rows(), rows);
    EXPECT_EQ(grid(0)->TextMatrix(1, 0), first);
    EXPECT_EQ(grid(0)->TextMatrix(0, 0), heading);
    EXPECT_TRUE(w.lists().searchButton(0)->isEnabled()); // the clerk may search again
    // The program goes on: another list loads.
    w.showTab(1);
    w.lists().LoadLists(1);
    EXPECT_GT(grid(1)->Rows(), 1);
    EXPECT_EQ(w.progressText(), QString());
}

TEST_F(MainWindowTest, a_failing_signal_check_leaves_the_rest_of_the_load_to_run)
{
    app::Settings().isAllowShowRTHClaims = true;
    app::Settings().isAllowShowElapsedClaims = true;
    conn().execute(
        QStringLiteral("DROP TABLE Build_File.tbcoDoctor")); // the accreditation check reads it
    uitest::PromptScript script;
    script.expect(QString(), ui::Answer::Ok).containing().title(QStringLiteral("Error"));
    frmBenevant &w = window();
    EXPECT_EQ(script.pending(), 0);
    // The nearly-elapsed check, the returned-claims timer and the steps after them ran.
    EXPECT_TRUE(w.claimSignals().timerImg->isActive());
    EXPECT_TRUE(w.claimSignals().TimerRTH->isActive());
    EXPECT_FALSE(w.menuAction(QStringLiteral("mnuReason"))->isEnabled());
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("ZORVAN Valdunia v.")))
        << w.windowTitle().toStdString();
    EXPECT_FALSE(w.lists().cmdPrintCM->isVisibleTo(&w)); // not ZVEO
    EXPECT_FALSE(w.isToolbarWidgetShown(w.Picture2));    // the failed check shows no notice
}

TEST_F(MainWindowTest, lists_size_their_columns_to_their_contents_within_the_grid)
{
    for (const int width : {1366, 760}) {
        SCOPED_TRACE(width);
        frmBenevant &w = window();
        w.resize(width, 700);
        uitest::processEvents();
        w.lists().LoadLists(0);
        uitest::processEvents();
        ui::BoundGrid *g = grid(0);
        const QFontMetrics cells(g->font());
        int total = 0;
        int shown = 0;
        for (int c = 0; c < g->Cols(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            ++shown;
            total += g->columnWidth(c);
            if (width == 1366) {
                // Room enough: no heading and no name is cut.
                EXPECT_GE(g->columnWidth(c), g->horizontalHeader()->fontMetrics().horizontalAdvance(
                                                 g->TextMatrix(0, c).trimmed()));
                for (int r = 1; r < g->Rows(); ++r)
                    EXPECT_GE(g->columnWidth(c), cells.horizontalAdvance(g->TextMatrix(r, c)))
                        << r << "," << c;
            }
        }
        EXPECT_EQ(shown, 5);                      // the papers flag stays hidden
        EXPECT_EQ(total, g->viewport()->width()); // the grid is filled, and nothing runs past it
    }
}

TEST_F(MainWindowTest, cmbType_takes_no_typing_but_lets_tab_and_the_arrows_through)
{
    frmBenevant &w = window();
    w.showTab(4);
    QComboBox *type = w.lists().typeBox();
    w.lists().searchButton(4)->setEnabled(false);
    type->setFocus();
    ASSERT_EQ(type->currentIndex(), 0);
    uitest::key(type, Qt::Key_G);
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_FALSE(w.lists().searchButton(4)->isEnabled());
    uitest::key(type, Qt::Key_Down); // the clerk's choice by arrow
    EXPECT_EQ(type->currentIndex(), 1);
    EXPECT_TRUE(w.lists().searchButton(4)->isEnabled());
    uitest::key(type, Qt::Key_Up);
    EXPECT_EQ(type->currentIndex(), 0);
    uitest::key(type, Qt::Key_Tab);
    EXPECT_FALSE(type->hasFocus());
}

TEST_F(MainWindowTest, emptying_a_list_clears_its_cells_and_colours)
{
    frmBenevant &w = window();
    w.showTab(4);
    w.lists().LoadLists(4);
    ASSERT_GT(grid(4)->Rows(), 2);
    auto blank = [&](ui::BoundGrid *g) {
        EXPECT_EQ(g->Rows(), 2);
        EXPECT_FALSE(g->rowBackColor(1).isValid());
        QAbstractItemModel *m = g->model();
        for (int c = 0; c < g->Cols(); ++c) {
            EXPECT_EQ(g->TextMatrix(1, c), QString()) << c;
            EXPECT_EQ(m->data(m->index(0, c)).toString(), QString()) << c;
        }
    };
    w.lists().searchBox(4)->setText(QStringLiteral("ZZZZZZ"));
    w.lists().LoadLists(4);
    blank(grid(4));
    // A saved computation that takes the last row out empties the list too, under the
    // captions of a list that came back empty.
    w.showTab(0);
    w.lists().searchBox(0)->setText(QStringLiteral("ZZZZZZ"));
    w.lists().LoadLists(0);
    QStringList emptyHeadings;
    for (int c = 0; c < grid(0)->Cols(); ++c)
        emptyHeadings << grid(0)->TextMatrix(0, c);
    ASSERT_EQ(emptyHeadings.first().trimmed(), QStringLiteral("Patient Name"));
    w.lists().searchBox(0)->setText(QString());
    w.lists().LoadLists(0);
    const QString id = grid(0)->TextMatrix(1, 4);
    w.lists().searchBox(0)->setText(id);
    w.lists().LoadLists(0);
    ASSERT_EQ(grid(0)->Rows(), 2);
    ASSERT_EQ(grid(0)->TextMatrix(1, 4), id);
    w.lists().removeCurrentRow(grid(0));
    blank(grid(0));
    QStringList headings;
    for (int c = 0; c < grid(0)->Cols(); ++c)
        headings << grid(0)->TextMatrix(0, c);
    EXPECT_EQ(headings, emptyHeadings);
    // The discharge tab's list of confinements the same, row by row to its last.
    ui::BoundGrid *confinements = w.lists().subList();
    w.lists().LoadSubReceivableList(QStringLiteral("no such hospital number"));
    QStringList emptyConfinements;
    for (int c = 0; c < confinements->Cols(); ++c)
        emptyConfinements << confinements->TextMatrix(0, c);
    ASSERT_EQ(emptyConfinements.first().trimmed(), QStringLiteral("Patient Name"));
    const QString hospitalNumber =
        conn()
            .query(QStringLiteral(
                "SELECT MIN(HospNum) AS v FROM Patient_Data.tbPatient WHERE DcrDate IS NOT NULL"))
            .text(QStringLiteral("v"));
    w.lists().LoadSubReceivableList(hospitalNumber);
    ASSERT_GT(confinements->Rows(), 1);
    ASSERT_FALSE(confinements->TextMatrix(1, 0).trimmed().isEmpty());
    for (int guard = 0; confinements->Rows() > 2 && guard < 100; ++guard) {
        confinements->setRow(1);
        w.lists().removeCurrentRow(confinements);
    }
    confinements->setRow(1);
    w.lists().removeCurrentRow(confinements);
    blank(confinements);
    QStringList confinementHeadings;
    for (int c = 0; c < confinements->Cols(); ++c)
        confinementHeadings << confinements->TextMatrix(0, c);
    EXPECT_EQ(confinementHeadings, emptyConfinements);
}

TEST_F(MainWindowTest, the_expiring_notice_is_red_on_the_highlight_colour_and_counts_the_doctors)
{
    const QDate due = conn().serverNow().date().addDays(60);
    conn().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET AccreditationExpiry = NULL"));
    const db::ResultSet docs = conn().query(
        QStringLiteral("SELECT DoctorID FROM Build_File.tbcoDoctor ORDER BY DoctorID"));
    ASSERT_GE(docs.rowCount(), 3);
    // Two on the day (one of them in the afternoon), one a day early.
    const QDateTime expiries[] = {QDateTime(due, QTime(0, 0)), QDateTime(due, QTime(15, 30)),
                                  QDateTime(due.addDays(-1), QTime(0, 0))};
    for (int i = 0; i < 3; ++i)
        conn().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET AccreditationExpiry = ?, "
                                      "Deleted = 0 WHERE DoctorID = ?"),
                       {expiries[i], docs.at(i, 0)});
    frmBenevant &w = window();
    EXPECT_TRUE(w.isToolbarWidgetShown(w.Picture2));
    EXPECT_EQ(w.claimSignals().expiringCount(), 2);
    EXPECT_EQ(w.claimSignals().expiringDay(), due);
    EXPECT_TRUE(w.lblExpire->toolTip().startsWith(QStringLiteral("2 doctors'")))
        << w.lblExpire->toolTip().toStdString();

    // What the clerk sees: red letters on the highlight colour, also where the style paints a
    // toolbar's widgets with the button roles.
    w.findChild<QToolBar *>(QStringLiteral("tbBenevant"))->setBackgroundRole(QPalette::Button);
    const QImage shot = w.lblExpire->grab().toImage();
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    EXPECT_EQ(QColor(shot.pixel(1, 1)), highlight);
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            red += QColor(shot.pixel(x, y)) == QColor(255, 0, 0);
    EXPECT_GT(red, 10);

    // A click opens report 40 for the notice's day.
    app::WindowRequest seen;
    ScopedOpener viewer(QStringLiteral("frmView2"), [&](const app::WindowRequest &r) {
        seen = r;
        return app::WindowResult{true, {}};
    });
    QTest::mouseClick(w.lblExpire, Qt::LeftButton);
    EXPECT_EQ(seen.property(QStringLiteral("WhatReport")).toInt(), 40);
    EXPECT_EQ(seen.property(QStringLiteral("EndDate")).toString(), db::date::toMdy(due));
}

TEST_F(MainWindowTest, no_timer_reads_the_database_while_nobody_is_logged_in)
{
    app::Settings().isAllowShowRTHClaims = true;
    frmBenevant &w = window();
    QTimer *timer = w.claimSignals().TimerRTH;
    // A cancelled unlock: the old login was let go and the new one never connected.
    app::State().login = std::make_unique<clsCurrentUser>();
    timer->setInterval(5);
    timer->start();
    {
        uitest::PromptScript none; // an "Error" box every tick would fail here
        uitest::processEvents(60);
    }
    EXPECT_TRUE(timer->isActive());
}

// The program's connection waits for a row that another workstation holds.
TEST_F(MainWindowTest, a_save_waiting_for_another_workstation_says_so_in_the_status_bar)
{
    frmBenevant &w = window();
    w.setProgressText(QStringLiteral("Saving Benevant Computations..."));
    db::LockWaitObserver *indicator = db::lockWaitObserver();
    ASSERT_NE(indicator, nullptr) << "the main window shows no lock wait";

    // Passes the data layer's calls on and looks at the status bar inside the wait.
    struct Look : db::LockWaitObserver
    {
        db::LockWaitObserver &shown;
        std::function<void()> inside;
        explicit Look(db::LockWaitObserver &s)
            : shown(s)
        {}
        void waitBegins() override { shown.waitBegins(); }
        void stillWaiting() override
        {
            shown.stillWaiting();
            if (inside)
                std::exchange(inside, {})();
        }
        void waitEnds() override { shown.waitEnds(); }
    } look(*indicator);
    db::setLockWaitObserver(&look);

    const QString update =
        QStringLiteral("UPDATE Benevant.tbMedPatient SET MiddleName = ? WHERE IDNum = ?");
    const QString id =
        conn()
            .query(QStringLiteral("SELECT MIN(IDNum) AS id FROM Benevant.tbMedPatient"))
            .text(QStringLiteral("id"));
    ASSERT_FALSE(id.isEmpty());
    auto holding = std::make_unique<db::Transaction>(conn());
    conn().execute(update, {QStringLiteral("HOLDER"), id});
    QString during;
    bool busyPointer = false;
    look.inside = [&] {
        during = w.progressText();
        busyPointer = QApplication::overrideCursor() &&
                      QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        holding->commit();
    };
    app::Db().execute(update, {QStringLiteral("SAVED"), id});
    db::setLockWaitObserver(indicator);

    EXPECT_EQ(during, QStringLiteral("Waiting for another workstation..."));
    EXPECT_TRUE(busyPointer);
    EXPECT_EQ(w.progressText(), QStringLiteral("Saving Benevant Computations..."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(
        conn()
            .query(QStringLiteral("SELECT MiddleName FROM Benevant.tbMedPatient WHERE IDNum = ?"),
                   {id})
            .text(QStringLiteral("MiddleName")),
        QStringLiteral("SAVED"));
    m_window.reset();
    EXPECT_EQ(db::lockWaitObserver(), nullptr);
}

// The "User Setting" command by client code: four hospitals ask the billing head's password
// first, every other one checks the clerk's own rights.
TEST_F(MainWindowTest, user_setting_asks_the_billing_head_or_the_clerks_rights_by_client)
{
    struct ClientBack
    {
        QString code = app::Settings().ClientName;
        ~ClientBack() { app::Settings().ClientName = code; }
    } back;
    // The demo clerk has no user-settings right, so the rights path refuses with its own
    // message; the password path refuses a closed password window with the other.
    ASSERT_TRUE(app::State().login);
    ASSERT_FALSE(app::State().login->CheckUserSettings() &&
                 app::State().login->Have_Rights(QStringLiteral("A")));
    struct Row
    {
        const char *client;
        bool billingHead;
    };
    const Row rows[] = {
        {"WYQ", true},  {"VTLORB", true},  {"TQWN", true},  {"ZVEO", true},  {"QRV", false},
        {"XPB", false}, {"FYRADE", false}, {"KZV", false},  {"YJU", false},  {"GOTRA", false},
        {"UVQ", false}, {"ZXOT", false},   {"RWYF", false}, {"JOQA", false}, {"EXBNT", false},
        {"KWO", false}, {"QX", false},     {"OQRV", false}, {"ZUKE", false}, {"YBAV", false},
        {"wyq", false}, {"ZVEO ", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.client);
        app::Settings().ClientName = QString::fromLatin1(r.client);
        uitest::PromptScript script;
        if (r.billingHead)
            uitest::onNextWindow<frmPassword>([](frmPassword &w) { w.close(); });
        script
            .expect(r.billingHead ? QStringLiteral("Access Denied")
                                  : QStringLiteral("Access Denied!"),
                    ui::Answer::Ok)
            .title(QStringLiteral("Message"));
        window().menuAction(QStringLiteral("mnuUserSetting"))->trigger();
    }
}
