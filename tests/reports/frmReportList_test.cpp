// The reports-and-logbooks window: each item opens its report or dialog through the window
// dispatch point with the inputs of its route, says so when that window is not in this
// build, Esc closes the window, and it opens whole on the screen.
#include "reports/ReportListMenu.h"
#include "reports/frmReportList.h"

#include "admin/UserSetting.h"
#include "rights/MenuIds.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "components/login/clsCurrentUser.h"

#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Inputs = std::vector<std::pair<QString, QVariant>>;

// The fixture swaps real windows for recorders: a test calls recordEveryTarget, triggers a menu
// action, then reads in requests what the window asked the dispatch point to open. The login, the
// settings, the server date, the returned-claims flag and the registered openers are global, so
// whatever a test changes in them must be put back on the way out, or the next test in the same
// process starts from it.
class ReportList : public DbTest
{
protected:
    // The session is built in a local and handed to the application state only once the login is
    // accepted. ASSERT_EQ returns from this method on failure, so a refused login leaves the
    // global session and settings as they were. The connection info has to be set before Login,
    // which is called straight after it.
    void SetUpDb() override
    {
        auto login = std::make_unique<clsCurrentUser>();
        login->setConnectionInfo(database().info());
        ASSERT_EQ(login->Login(QStringLiteral("ADMIN"), QStringLiteral("admin")),
                  clsCurrentUser::LoginResult::Accepted);
        app::State().login = std::move(login);
        // Assigning a fresh settings object also wipes the forms date and the client code, so this
        // line has to come before the one that sets FormsImplementationDate. After it no client
        // code from an earlier test can steer a route.
        app::Settings() = app::HospitalSettings{};
        // The clock stands at 09:00 on the very day the forms take effect at 00:00, so by default
        // a test runs on the first day of the new forms. Tests that need the day before move
        // ServerDate back themselves.
        app::State().ServerDate = QDateTime(QDate(2024, 6, 1), QTime(9, 0));
        app::Settings().FormsImplementationDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    }
    // Openers go back first, because the recorders hold a pointer to this fixture and must not be
    // callable once it is gone. An empty saved opener means the name had none before the test, so
    // it is unregistered rather than registered with an empty function.
    void TearDownDb() override
    {
        for (const auto &[name, opener] : m_saved) {
            if (opener)
                app::WindowDispatch::registerOpener(name, opener);
            else
                app::WindowDispatch::unregisterOpener(name);
        }
        // The session lives in global state, so it is released here with the test that created it,
        // and the next SetUpDb logs in anew.
        app::State().login.reset();
        app::Settings() = app::HospitalSettings{};
        app::State().IsRTHReport = false; // as start-up leaves it: the items set it
    }

    // Every window the menus name answers here, recording what was asked of it.
    void recordEveryTarget()
    {
        // The set removes duplicates because many entries share a window, such as frmReportOthers.
        // Registering a name twice would save the recorder itself as the second "previous" opener,
        // and TearDownDb, restoring in order, would end by putting back a recorder that points to
        // a destroyed fixture. For the same reason a test may call this method only once.
        QSet<QString> targets;
        for (const reports::ReportMenuEntry &e : reports::reportListMenu())
            for (const reports::ReportTarget *t : {&e.route.first, &e.route.second})
                if (!t->window.isEmpty())
                    targets.insert(t->window);
        for (const QString &name : targets) {
            // The previous opener is read before the next statement replaces it; in the other
            // order the recorder would be saved and the original lost.
            m_saved.emplace_back(name, app::WindowDispatch::opener(name));
            // The recorder copies the request, so a test can inspect it after the trigger has
            // returned. It captures this, which ties its life to the fixture. It reports success
            // without creating a window, so nothing waits for a dialog to be closed.
            app::WindowDispatch::registerOpener(name, [this](const app::WindowRequest &r) {
                requests.push_back(r);
                return app::WindowResult{true, {}};
            });
        }
    }

    // Requests stand here in the order they were made. Nothing empties the list between triggers,
    // so a test clears it before each one; otherwise the size checks would count the requests of
    // earlier items too.
    std::vector<app::WindowRequest> requests;

private:
    // Each pair holds a window name and the opener it had before the recorder, possibly empty. It
    // is private, so a test that replaces an opener by hand has to restore it by hand as well.
    std::vector<std::pair<QString, app::WindowOpener>> m_saved;
};

// Looks the action up by object name among all descendants of the window, so an item deep in a
// sub-menu is found like one on the bar, and a hidden or disabled one like any other. There is no
// return after the loop, so the function counts on uitest::fail not coming back; callers use the
// pointer without a null check.
QAction *item(frmReportList &w, const char *name)
{
    for (QAction *a : w.findChildren<QAction *>())
        if (a->objectName() == QLatin1String(name))
            return a;
    uitest::fail(QStringLiteral("no item %1").arg(QString::fromLatin1(name)));
}

} // namespace

// A short table with a sample of each kind of route: fixed inputs, client code, forms date, the
// returned-claims flag and an item that opens nothing. Inputs are compared as typed values one by
// one, where every_item_opens_its_route compares them as text.
TEST_F(ReportList, an_item_opens_its_target_with_the_inputs_of_its_route)
{
    recordEveryTarget();
    struct Case
    {
        const char *item;
        // An empty client stands for an installation with no code of its own and so takes the
        // general route.
        QString client;
        QDate serverDate;
        const char *window; // nullptr: nothing opens
        Inputs inputs;
        // Empty means the item must leave IsRTHReport alone. A value means the item must set the
        // flag to exactly that, so false and empty are different expectations.
        std::optional<bool> rth;
    };
    // This has to be the same day that SetUpDb writes to FormsImplementationDate. The rows for
    // mnuBFNF are placed relative to it: 31 May 2024 expects the printer, 1 June 2024 the viewer.
    const QDate formsDay(2024, 6, 1);
    // clang-format off
    const Case cases[] = {
        {"mnuDailyMedCensusIP", {}, formsDay, "frmReportDate", {{"ReportType", "D"}}, {}},
        {"mnuDedInpatient", {}, formsDay, "frmReportOthersNew", {{"DescriptionType", 20}, {"ReportType", 3}}, {}},
        // The client routes compare the code exactly.
        {"mnuPaymentSummaryVLDA", "KZV", formsDay, "frmReportOthersNew", {{"ReportType", 7}}, {}},
        {"mnuPaymentSummaryVLDA", "kzv", formsDay, "frmReportOthers", {{"DescriptionType", 27}, {"ReportType", 10}}, {}},
        {"mnuUnderPaid", "XPB", formsDay, "frmReportWPatienttype", {{"ReportType", "2"}, {"isUpdated", false}}, {}},
        {"mnuUnderpaidUpdated", "XPB", formsDay, "frmReport",
         {{"DescriptionType", 39}, {"ReportType", 1}, {"isUpdated", true}}, {}},
        // The flag for the returned-claims report is written before the dialog opens.
        {"mnuRTH", {}, formsDay, "frmReport",
         {{"DescriptionType", 84}, {"ReportType", 8}, {"Caption", "Returned to Hospital"}, {"chkViewAll.Enabled", true}}, true},
        {"mnuDenied", {}, formsDay, "frmReport",
         {{"DescriptionType", 84}, {"ReportType", 6}, {"Caption", "DENIED CLAIMS"}, {"chkViewAll.Enabled", true}}, false},
        // Blank claim form 2 by the forms date: the printer before it, the viewer from it on.
        {"mnuBFNF", {}, formsDay.addDays(-1), "PrintBlankForm", {{"FormNumber", 2}}, {}},
        {"mnuBFNF", {}, formsDay, "frmView2", {{"WhatReport", 2}}, {}},
        // The ledger type is set before the report number.
        {"mnuListChemo", {}, formsDay, "frmView", {{"ReportType", 3}, {"WhatReport", 40}}, {}},
        {"mnuMonthlyTransmittalList", {}, formsDay, "frmReportOthers",
         {{"Caption", "Reprint Transmittal"}, {"ReportType", 44}, {"fraType.Visible", false},
          {"frmMedType.Visible", true}, {"Caption", "Monthly Transmittal Report"}}, {}},
        {"mnuNewVLDAAdm", "QRV", formsDay, "frmReportLogQRV", {{"ReportType", 1}}, {}},
        {"mnuControlAndRefund", {}, formsDay, nullptr, {}, {}},
    };
    // clang-format on
    frmReportList w;
    // One window serves all the cases, while client and date change between them. The test
    // therefore also requires a route to be resolved when the item is triggered; a window that
    // fixed its routes when it was built would fail on the second mnuPaymentSummaryVLDA row, where
    // KZV becomes kzv.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.client.toStdString());
        app::Settings().ClientName = c.client;
        app::State().ServerDate = QDateTime(c.serverDate, QTime(9, 0));
        // The flag starts at the opposite of the expected value, so an item that forgets to write
        // it is caught. mnuRTH expects true and starts from false; mnuDenied expects false and
        // starts from true. Rows without an expectation start from true and must still find true
        // afterwards.
        app::State().IsRTHReport = !c.rth.value_or(false);
        const bool rthBefore = app::State().IsRTHReport;
        // Cleared just before the trigger, so that the count below belongs to this case alone.
        requests.clear();
        item(w, c.item)->trigger();
        // For an item that opens nothing the proof is an empty request list. The loop then moves
        // on, since requests[0] in the checks below would not exist.
        if (!c.window) {
            EXPECT_TRUE(requests.empty());
            continue;
        }
        // This has to be an ASSERT: the lines below index the first request, and an empty list
        // would be read out of bounds. A failure here ends the whole test, so later rows are not
        // run.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].window, QString::fromLatin1(c.window));
        // The report list itself has to be passed as parent of the window it opens, not null and
        // not its own parent.
        EXPECT_EQ(requests[0].parent, &w);
        // The sizes are compared before the loop indexes both lists with the same counter. The
        // comparison goes by position, so the order of the inputs counts, and a name may occur
        // twice: mnuMonthlyTransmittalList sets Caption first to "Reprint Transmittal" and last to
        // "Monthly Transmittal Report".
        ASSERT_EQ(requests[0].properties.size(), c.inputs.size());
        for (size_t i = 0; i < c.inputs.size(); ++i) {
            EXPECT_EQ(requests[0].properties[i].first, c.inputs[i].first);
            EXPECT_EQ(requests[0].properties[i].second, c.inputs[i].second)
                << c.inputs[i].first.toStdString();
        }
        EXPECT_EQ(app::State().IsRTHReport, c.rth.value_or(rthBefore));
    }
}

// Walks the menu definition itself instead of a table, so an entry added there is tested without a
// change here. It asks only that a choosable item makes one request; which window and which inputs
// are checked by every_item_opens_its_route.
TEST_F(ReportList, every_item_the_clerk_can_choose_asks_the_dispatch_point_for_its_window)
{
    recordEveryTarget();
    frmReportList w;
    int chosen = 0;
    for (const reports::ReportMenuEntry &e : reports::reportListMenu()) {
        using Kind = reports::ReportRoute::Kind;
        // Sub-menus and separators have no action of their own, and a route of kind Nothing makes
        // no request by design, so the check for one request would be wrong for these three.
        if (e.route.kind == Kind::SubMenu || e.route.kind == Kind::Separator ||
            e.route.kind == Kind::Nothing)
            continue;
        // The byte array from toLatin1 is a temporary that lives until the end of this full
        // expression, which is long enough for the lookup. Keeping its constData pointer in a
        // variable of its own would leave it dangling.
        QAction *a = item(w, e.item.toLatin1().constData());
        // The window is never shown here. That does not matter, because an action's visible flag
        // is a property of the action and not of the widget on screen.
        if (!a->isVisible() || !a->isEnabled())
            continue; // the installation or the rights keep it from the clerk
        requests.clear();
        a->trigger();
        EXPECT_EQ(requests.size(), 1u) << e.item.toStdString();
        ++chosen;
    }
    // Guards against an empty pass. If the rights or the design hid most items, the loop would
    // skip them without a failure; requiring more than 100 triggered items makes that show.
    EXPECT_GT(chosen, 100);
    // The design's hidden items stay out of sight.
    EXPECT_FALSE(item(w, "mnuARMTM")->isVisible());
    // The sub-menu's own entry is both hidden and disabled, so the two states are checked
    // separately. Its items are covered in the_design_states_stand.
    EXPECT_FALSE(item(w, "mnuAPerType")->isVisible());
    EXPECT_FALSE(item(w, "mnuAPerType")->isEnabled());
}

// With no opener registered for the target, the item has to tell the clerk which report is
// missing. The message names it by its path through the menus with the mnemonic marks removed:
// "&Reports", "Daily VLDA C&ensus" and "&Inpatient" become "Reports > Daily VLDA Census >
// Inpatient".
TEST_F(ReportList, a_report_not_in_this_build_is_named_plainly)
{
    // The opener is kept by hand because this test does not go through recordEveryTarget, so
    // TearDownDb knows nothing of the change. It has to be read before the name is unregistered.
    const app::WindowOpener before = app::WindowDispatch::opener(QStringLiteral("frmReportDate"));
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmReportDate"));
    frmReportList w;
    {
        // The expected prompt is scripted before the trigger, because the message comes up while
        // trigger is still running and nobody is there to press Ok. The inner block ends the
        // script's life before the opener is put back.
        uitest::PromptScript script;
        script
            .expect(
                QStringLiteral(
                    "\"Reports > Daily VLDA Census > Inpatient\" is not available in this build."),
                ui::Answer::Ok)
            .icon(ui::Icon::Information)
            .buttons(ui::Buttons::Ok);
        item(w, "mnuDailyMedCensusIP")->trigger();
    }
    // If there was no opener to begin with, the unregistered state is already the original one and
    // nothing has to be done.
    if (before)
        app::WindowDispatch::registerOpener(QStringLiteral("frmReportDate"), before);
}

// Opens the window through the dispatch point with its own registered opener, as the main window
// would, and not by constructing it. This way the placement done on opening is part of what is
// tested.
TEST_F(ReportList, opens_whole_on_the_screen_and_esc_closes_it)
{
    QWidget main;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The parent starts 100 pixels from the right edge and 80 from the bottom. On an available
    // area of 1920 by 1080 at the origin it stands at (1819, 999) and shows only a corner of 101
    // by 81 pixels. Its centre, (2019, 1149), is off the screen, so a window merely centred on it
    // would not fit and has to be moved inside.
    main.setGeometry(room.right() - 100, room.bottom() - 80, 400, 300); // mostly off the screen
    main.show();
    // Both results start as false and are set only inside the callback. If the window never
    // appears, the callback never runs and the two checks at the end fail instead of passing by
    // default.
    bool inside = false;
    bool closedByEsc = false;
    // The callback has to be in place before open is called, since it acts on the window that this
    // call brings up. It captures the two flags by reference, and they outlive it because they
    // belong to the test body.
    uitest::onNextWindow<frmReportList>([&](frmReportList &w) {
        // The frame geometry includes the title bar and borders, so a window whose title bar
        // sticks out above the screen counts as outside. The available geometry leaves out areas
        // reserved by the desktop, such as a task bar. The position is read before Esc, while the
        // window is still up.
        inside = w.screen()->availableGeometry().contains(w.frameGeometry());
        uitest::key(&w, QString(), Qt::Key_Escape);
        // Lets pending events run, so that a close that is carried out through the event queue has
        // happened before visibility is read.
        uitest::processEvents();
        closedByEsc = !w.isVisible();
        // A window that ignores Esc is closed here by force, so the test reports a plain failure
        // and does not stay behind an open window. The result has been stored already and is not
        // altered by this.
        if (!closedByEsc)
            w.close();
    });
    app::WindowDispatch::open(QStringLiteral("frmReportList"), &main);
    EXPECT_TRUE(inside);
    EXPECT_TRUE(closedByEsc);
}

namespace {

// "Name=value;..." of a request's inputs in the order set: texts quoted, numbers and flags bare.
QString inputsText(const app::WindowRequest &r)
{
    QStringList parts;
    for (const auto &[name, value] : r.properties) {
        QString v;
        // The type is asked of the variant because toString would make the text "2" and the number
        // 2 look alike. The quotes keep them apart: mnuUnderPaid passes ReportType="2" to
        // frmReportWPatienttype for client XPB but ReportType=1, a number, to frmReport for the
        // others.
        if (value.typeId() == QMetaType::QString)
            v = QLatin1Char('"') + value.toString() + QLatin1Char('"');
        else if (value.typeId() == QMetaType::Bool)
            v = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else
            v = value.toString();
        parts << name + QLatin1Char('=') + v;
    }
    return parts.join(QLatin1Char(';'));
}

} // namespace

// The three menus entry by entry, in order: the caption character for character, the menu it
// stands in, the separators as separators.
TEST_F(ReportList, the_menus_hold_every_entry_in_order)
{
    struct Entry
    {
        // Depth below the menu bar, with 0 for the bar itself. An entry belongs to the nearest
        // menu above it in the table that is one level higher, so the order of the rows is part of
        // the data and a row cannot be moved without changing its parent.
        int level;
        const char *item;
        // Ampersands and spaces count, including double and trailing ones, as in "&List of
        // Returned to  Hospital" and "Re&fundable Patients ". For separators the "-" only fills
        // the column and is not compared.
        const char *caption;
        enum Kind { Menu, Item, Separator } kind;
    };
    // clang-format off
    const Entry entries[] = {
        {0, "mnuReports", "&Reports", Entry::Menu},
        {1, "mnuDailyVLDACensus", "Daily VLDA C&ensus", Entry::Menu},
        {2, "mnuDailyMedCensusIP", "&Inpatient", Entry::Item},
        {2, "mnuDailyMedCensusOP", "&Outpatient", Entry::Item},
        {1, "mnuControlAndRefund", "&Control And Refund", Entry::Item},
        {1, "mnuMedDedClaims2", "&Benevant Deductions/Claims Report", Entry::Menu},
        {2, "mnuDetailed", "&Detailed", Entry::Menu},
        {3, "mnuDedInpatient", "&In-Patient", Entry::Item},
        {3, "mnuDedOutPatient", "&Out-Patient", Entry::Item},
        {3, "mnuMedDedClaims", "&All", Entry::Item},
        {2, "mnuDedSummary", "&Summary", Entry::Menu},
        {3, "mnuDedSummaryInPatient", "&In-Patient", Entry::Item},
        {3, "mnuDedSummaryOutPatient", "&Out-Patient", Entry::Item},
        {3, "mnuMedDedSummary", "&All", Entry::Item},
        {1, "mnuPaymentSummary", "&VLDA Summary of Payment", Entry::Menu},
        {2, "mnuPaymentSummaryVLDA", "&Summary of Payment", Entry::Item},
        {2, "mnuWithHoldingTax", "&Withholding Tax", Entry::Item},
        {2, "mnuDifferenceOnPackage", "&Difference On Package", Entry::Item},
        {2, "mnuPackagePayment", "&Package Payment", Entry::Item},
        {2, "mnuOverPayment", "&Over Payment (Package)", Entry::Item},
        {2, "mnuOverPackageRefnum", "Over Payment &by Refnum (Package)", Entry::Item},
        {1, "mnuPaySummary", "&Payment Summary Report", Entry::Menu},
        {2, "mnuPaymentSum", "&Payment Summary Report", Entry::Item},
        {2, "mnuPS", "&Summary Report", Entry::Item},
        {1, "mnuPaymentSumByOR", "Payment Summary By OR &Number", Entry::Item},
        {1, "mnuPaymentCollection", "Payment Collect&ion Received", Entry::Item},
        {1, "mnuPaymentRegister", "Payment Regis&ter", Entry::Item},
        {1, "mnuClaimsRegisterSummary", "Claims Register Summary", Entry::Item},
        {1, "mnuSkedperOR", "&Schedule Of Underpayment Per OR", Entry::Item},
        {1, "mnuDMD", "Daily Benevant Deductions", Entry::Item},
        {1, "mnuRS", "Receivable Status", Entry::Menu},
        {2, "mnuAS", "&Aging Support", Entry::Menu},
        {3, "mnuUnderPaid", "&Underpaid Claims", Entry::Item},
        {3, "mnuOverPaidClaims", "&Overpaid Claims", Entry::Item},
        {3, "mnuFullyPaid", "&Fullypaid Claims", Entry::Item},
        {3, "mnuUnpaid", "Un&paid Claims", Entry::Item},
        {3, "mnuUnpaidClaimsNewFormat", "Unpaid &Claims (New Format)", Entry::Item},
        {2, "mnuUpdate", "&Updated", Entry::Menu},
        {3, "mnuUnderpaidUpdated", "&Underpaid Claims", Entry::Item},
        {3, "mnuOverPaidUpdated", "&Overpaid Claims", Entry::Item},
        {3, "mnuFullyPaidUpdated", "&Fullypaid Claims", Entry::Item},
        {3, "mnuUpaidUpdated", "Un&paid Claims", Entry::Item},
        {2, "mnuPossibleMed", "&Possible Benevant Charges", Entry::Menu},
        {3, "mnuPMCUnpaid", "&Unpaid Claims", Entry::Item},
        {3, "mnuPMCUnpaidbyYear", "Unpaid &By Year", Entry::Item},
        {2, "mnuMedicPaymentAccount", "&Benevant Payment", Entry::Menu},
        {3, "mnuMedicpaymentUnpaid", "&Underpaid Claims", Entry::Item},
        {3, "mnuMedicpaymentOverpaid", "&Overpaid Claims", Entry::Item},
        {3, "mnuMedicpaymentFullypaid", "&Fullypaid Claims", Entry::Item},
        {2, "mnuMedicPaymentByPx", "&Med. Payment by Patient", Entry::Menu},
        {3, "mnuMedicPaymentByPxIndividual", "By &Indvidual", Entry::Menu},
        {4, "mnuMedicPaymentByPxIndividualUnderpaid", "&Underpaid Claims", Entry::Item},
        {4, "mnuMedicPaymentByPxIndividualOverpaid", "&Overpaid Claims", Entry::Item},
        {4, "mnuMedicPaymentByPxIndividualFullypaid", "&Fullypaid Claims", Entry::Item},
        {3, "mnuMedicPaymentByPxCompany", "By &Company", Entry::Menu},
        {4, "mnuMedicPaymentByPxCompanyUnderpaid", "&Underpaid Claims", Entry::Item},
        {4, "mnuMedicPaymentByPxCompanyOverpaid", "&Overpaid Claims", Entry::Item},
        {4, "mnuMedicPaymentByPxCompanyFullypaid", "&Fullypaid Claims", Entry::Item},
        {3, "mnuMedicPaymentByPxAll", "&Both", Entry::Menu},
        {4, "mnuMedicPaymentByPxUnpaid", "&Underpaid Claims", Entry::Item},
        {4, "mnuMedicPaymentByPxOverpaid", "&Overpaid Claims", Entry::Item},
        {4, "mnuMedicPaymentByPxFullypaid", "&Fullypaid Claims", Entry::Item},
        {2, "mnuMedicPaymentIndividualAccount", "Med. Payment by &Individual Account", Entry::Menu},
        {3, "mnuMedicpaymentbyIndividuaUnderpaid", "&Underpaid Claims", Entry::Item},
        {3, "mnuMedicpaymentbyIndividualOverpaid", "&Overpaid Claims", Entry::Item},
        {3, "mnuMedicpaymentbyIndividualFullypaid", "&Fullypaid Claims", Entry::Item},
        {2, "mnuMedicPaymentByCompany", "Med. Payment by &Company ", Entry::Menu},
        {3, "mnuMedicpaymentbyCompanyUnderpaid", "&Underpaid Claims", Entry::Item},
        {3, "mnuMedicpaymentbyCompanyOverpaid", "&Overpaid Claims", Entry::Item},
        {3, "mnuMedicpaymentbyCompanyFullypaid", "&Fullypaid Claims", Entry::Item},
        {1, "mnuAgingReport", "&Aging Report", Entry::Menu},
        {2, "mnuARMemberType", "&by Member Type", Entry::Menu},
        {3, "mnuARMTY", "&Yearly (NEW)", Entry::Item},
        {3, "mnuARMTYORIG", "Year&ly", Entry::Item},
        {3, "mnuARMTM", "&Monthly", Entry::Item},
        {2, "mnuARAll", "&All Patients", Entry::Menu},
        {3, "mnuARAPY", "&Yearly", Entry::Item},
        {3, "mnuARAPM", "&Monthly", Entry::Item},
        {3, "mnuYearlyGroupedAging", "Yearly (&Grouped)", Entry::Item},
        {3, "mnuYearlyAgingSummary", "Yearly (&Summary)", Entry::Item},
        {2, "mnuARTrasmittalDate", "By Transmittal &Date", Entry::Menu},
        {3, "mnuARTDMemberType", "&By MemberType (Yearly)", Entry::Item},
        {3, "mnuARTDAPYearly", "&All Patient (Yearly)", Entry::Item},
        {3, "mnuARTDAPYearlyGrouped", "All Patient (Yearly &Grouped)", Entry::Item},
        {3, "mnuARTDAPYearlySummary", "All &Patient (Yearly Summary)", Entry::Item},
        {1, "mnuVLDALansing", "VLDA Lapsing Sc&heduler", Entry::Menu},
        {2, "mnuVLDALapsingSummary", "&Summary", Entry::Item},
        {2, "mnuVLDALapsingDetailed", "&Detailed", Entry::Item},
        {1, "mnuDenied", "&Denied Claims", Entry::Item},
        {1, "mnuRTH", "&List of Returned to  Hospital", Entry::Item},
        {1, "mnuRefund", "&Refunded Claims", Entry::Item},
        {1, "mnuBlankForm2", "Blan&k Form", Entry::Menu},
        {2, "mnuBFNF", "&Form 2 New Format", Entry::Item},
        {2, "mnuBFOF", "Form &2 Old Format", Entry::Item},
        {2, "mnuHemoCF2", "Form 2 &Hemo Format", Entry::Item},
        {2, "mnuBlankForm4", "Form &IV", Entry::Item},
        {2, "mnuBlankForm1", "Form &1 New Format", Entry::Item},
        {1, "mnuRefundCompany", "Re&fundable Patients ", Entry::Item},
        {1, "mnuSummVLDAUnderpaid", "Summary &of VLDA Underpayment", Entry::Item},
        {1, "mnuMonthlyTransmittalRep", "&Monthly Transmittal Report", Entry::Menu},
        {2, "mnuDetailTransmittalRep", "&Details of Monthly Transmittal", Entry::Item},
        {2, "mnuSummaryTransmittalRep", "&Summary of Monthly Transmittal", Entry::Item},
        {2, "mnuMonthlyTransmittalList", "&Monthly Transmittal List", Entry::Item},
        {2, "mnuTransmittalDeleted", "&List of Transmittal Deleted", Entry::Item},
        {1, "mnuClassBenevantClaims", "Classification of Benevant Claims", Entry::Item},
        {1, "mnuDMC", "Daily Benevant Summary", Entry::Menu},
        {2, "mnuDMCIP", "&In-Patient", Entry::Item},
        {2, "mnuDMCOP", "&Out-Patient", Entry::Item},
        {1, "mnuDoctorsReceivable", "Doctors Receivable", Entry::Menu},
        {2, "mnuMachineFee", "&Machine Fee", Entry::Item},
        {2, "mnuPFPackage", "&Package", Entry::Item},
        {2, "mnuPackageRefnum", "Package &by Refnum", Entry::Item},
        {2, "mnuDocIn", "&In - Patient", Entry::Item},
        {2, "mnuDocOut", "&Out - Patient", Entry::Item},
        {2, "mnuPaymentSumDoc", "Payment Summary For &Doctors", Entry::Item},
        {2, "mnuDoctorsAll", "Payment Summary (SSS/OWWA/&GSIS)", Entry::Item},
        {1, "mnuNotYetTransmitted", "List of &Untransmitted Claims", Entry::Menu},
        {2, "mnuSortedbyDay", "Sorted by Last Day of Submission (Out Patient &and In-Patient)", Entry::Item},
        {2, "mnuSortedbyDayDirectFiler", "Sorted by Last &Day of Submission (Direct Filer)", Entry::Item},
        {2, "mnuSortedbyDoctor", "&Sorted by Doctor", Entry::Item},
        {2, "mnuUntransmittedbyDateRange", "&By Date Range", Entry::Item},
        {1, "mnuSummValdunia", " Monthly Summary Report - Valdunia", Entry::Item},
        {1, "mnuTotalRec", "Total Benevant Receivable", Entry::Item},
        {1, "mnuGeneralLedger", "&General Ledger", Entry::Item},
        {1, "mnuDOHYearly", "DOH &Yearly Report", Entry::Item},
        {1, "mnuVLDALicensing", "VLDA Licensing Report", Entry::Item},
        {1, "mnuDocPatientWithVlda", "Doctors Patient &With Valdunia", Entry::Item},
        {1, "mnuDocPatientWithVldaPerDoc", "Doctors Patient With Valdunia per Doctor", Entry::Item},
        {1, "mnuMonthlyVLDAReport", "Monthly VLDA Report", Entry::Item},
        {1, "mnuMonthlyPDPS", "Monthly VLDA Deduction and Payment Summary", Entry::Item},
        {1, "mnuQaulity", "&Quality Objective Report", Entry::Item},
        {1, "mnuClaimStatus", "Claim Status", Entry::Item},
        {1, "mnuCEWSPatientList", "CEWS Patient List", Entry::Item},
        {1, "mnuCF2Tracking", "Claim Form &2 Print Tracking", Entry::Item},
        {1, "mnuClaimsWithoutPayments", "Claims Without Payments", Entry::Item},
        {1, "mnuCreditMemo", "Credit Memo Report", Entry::Item},
        {1, "mnuSPO", "Summary of Patients with Operations", Entry::Item},
        {1, "mnuMembership", "Summary of VLDA Patients Based on Membership Category", Entry::Menu},
        {2, "mnuDetailsVLDA", "&Details and Summary", Entry::Item},
        {2, "mnuDetailsOnly", "Details &Only", Entry::Item},
        {2, "mnuSummaryVLDA", "&Summary", Entry::Item},
        {1, "mnuRPA", "Valdunia Ad&justment", Entry::Item},
        {1, "mnuPaymentAPVPosted", "Payments Per APV", Entry::Item},
        {1, "mnuServicePatientsList", "Cover Letter of Service Patients", Entry::Item},
        {1, "mnuServicePatients", "Service Patients", Entry::Item},
        {1, "mnuAPerType", "Availments Per Type", Entry::Menu},
        {2, "mnuACaseRate", "Case Rate", Entry::Item},
        {2, "mnuADirectFiler", "Direct Filer", Entry::Item},
        {2, "mnuAZBenefit", "Z-Benefit", Entry::Item},
        {2, "mnuAER", "ER", Entry::Item},
        {2, "mnuAHemo", "Hemo", Entry::Item},
        {0, "mnuLogBooks", "&Logbooks", Entry::Menu},
        {1, "mnuNewVLDA", "&NEW VLDA LogBook", Entry::Menu},
        {2, "mnuNewVLDAAdm", "&Admission Logbook", Entry::Item},
        {2, "mnuERLogbook", "&Emergency Room Logbook", Entry::Item},
        {1, "mnuBenevanLogBook", "&Benevant LogBook", Entry::Menu},
        {2, "mnuBenevantLogBook", "&Detailed", Entry::Item},
        {2, "mnuBenevantLogBookSum", "&Summary", Entry::Item},
        {1, "mnuLabLogbook", "&Laboratory Logbook", Entry::Item},
        {1, "mnuXrayLogBook", "&X-Ray LogBook", Entry::Item},
        {1, "mnuORLogbook", "&Operating Room Logbook", Entry::Item},
        {1, "ep13", "-", Entry::Separator},
        {1, "mnuDailyClaims", "&Patient With Benevant Claims (Daily Discharges)", Entry::Item},
        {1, "mnuDailyClaimsLogbook", "Patient &With Benevant Claims (LogBook)", Entry::Item},
        {1, "mnuHospConsultants", "List of Hospital &Consultants", Entry::Item},
        {1, "mnuSummary", "Monthly Summary of &Activities", Entry::Item},
        {1, "mnuMonthlyOR", "Monthly OR &Reports", Entry::Item},
        {1, "mnusep17", "-", Entry::Separator},
        {1, "mnulistledger", "List of Pati&ent Ledger", Entry::Menu},
        {2, "mnulistHemo", "&List of Hemodialysis Patient", Entry::Item},
        {2, "mnuListChemo", "List of &Chemotherapy Patient", Entry::Item},
        {2, "mnulistRadio", "List &of Radiotherapy Patient", Entry::Item},
        {1, "mnuFiledMedClaims", "&Filed Benevant Claims", Entry::Menu},
        {2, "mnuFiledMedClaimsIn", "&Inpatient", Entry::Item},
        {2, "mnuFiledMedClaimsOut", "&Outpatient", Entry::Item},
        {1, "mnuDailyDischarge", "&Discharge on the Day", Entry::Item},
        {1, "mnuMonitoring", "&Monitoring Report", Entry::Menu},
        {2, "mnuUntaggedClaims", "Untagged &VLDA Claims", Entry::Item},
        {2, "mnuUnprintedClaims", "Unprinted &Claims", Entry::Menu},
        {3, "mnuUnprintedClaimOut", "&Inpatient", Entry::Item},
        {3, "mnuUnprintedClaimIN", "&Outpatient", Entry::Item},
        {2, "mnuUntransmittedClaims", "&Unacted/Untransmitted  Claims", Entry::Menu},
        {3, "mnuUntransmittedClaimsIN", "&Inpatient", Entry::Item},
        {3, "mnuUntransmittedClaimsOP", "&Outpatient", Entry::Item},
        {2, "mnuUnReceivedClaims", "Unreceived Cl&aims", Entry::Item},
        {1, "mnuGenerateQO", "&Generate Quality Objective", Entry::Item},
        {1, "mnuMonthlyStatistical", "Monthly &Statistical Report", Entry::Item},
        {0, "mnuSpecialReports", "&Special Reports", Entry::Menu},
        {1, "mnuBackLog", "Claims &in Progress Report", Entry::Item},
        {1, "mnuClaimsPayment", "&Claims Payment Performance", Entry::Item},
        {1, "mnuUnpaidRep", "&Unpaid Report", Entry::Item},
        {1, "mnuUnderPaidRep", "Under Paid &Report", Entry::Item},
        {1, "mnuUnallocatedPayment", "Unallocated &Payment Report", Entry::Item},
        {1, "mnuUnclaimRefunds", "&VLDA Unclaimed Refunds", Entry::Item},
    };
    // clang-format on
    frmReportList w;
    // Works as a stack whose index is the level. After mnuReports and mnuDailyVLDACensus it holds
    // two menus, and the level 2 items below take their parent from open[1]. When
    // mnuControlAndRefund follows at level 1, its parent is open[0] again and the census menu is
    // dropped.
    QVector<QMenu *> open;    // the menu of each level above the entry being read
    // A menu that is not yet in the hash starts at 0, because operator[] inserts a zero for a new
    // key. Counting per menu lets the walk go down into a sub-menu and then carry on in the parent
    // where it left off.
    QHash<QMenu *, int> next; // position of the next entry in each menu
    int topMenus = 0;
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.item);
        // Uses the lookup of the user settings code and not the local item helper, so the test
        // also shows that this lookup finds each entry by name, the separators and sub-menus
        // included.
        QAction *a = admin::UserSetting::findItem(&w, QString::fromLatin1(e.item));
        ASSERT_NE(a, nullptr);
        if (e.kind == Entry::Separator)
            EXPECT_TRUE(a->isSeparator());
        else
            EXPECT_EQ(a->text(), QString::fromUtf8(e.caption));
        // Holds in both directions: an entry marked Menu must carry a sub-menu, and an item or
        // separator must not. The walk relies on it, because only entries marked Menu have their
        // menu pushed on the stack below.
        EXPECT_EQ(a->menu() != nullptr, e.kind == Entry::Menu);
        if (e.level == 0) {
            const QList<QAction *> bar = w.menuBar()->actions();
            // Stops before the index is used if the bar has fewer menus than the table.
            ASSERT_LT(topMenus, bar.size());
            EXPECT_EQ(bar[topMenus++], a);
        } else {
            // A level n entry needs n open menus above it. This stops the test before an index out
            // of range if a table row skips a level, for instance a level 3 row directly after a
            // level 1 menu.
            ASSERT_GE(open.size(), e.level);
            QMenu *parent = open[e.level - 1];
            const QList<QAction *> siblings = parent->actions();
            // The counter moves on even if a later check on this entry fails, so one wrong entry
            // does not by itself shift the positions expected of its siblings.
            const int at = next[parent]++;
            ASSERT_LT(at, siblings.size()) << "below " << parent->objectName().toStdString();
            // The pointers are compared, not the names, so the action found by name must be the
            // very one that stands at this position. A second action with the same name elsewhere
            // would not pass.
            EXPECT_EQ(siblings[at], a) << "below " << parent->objectName().toStdString();
            // Entries below the bar have no keyboard shortcut; the letters marked in the captions
            // work only while the menu is open.
            EXPECT_TRUE(a->shortcut().isEmpty());
        }
        // Drops the menus at this level and deeper, which ends the previous branch. It never
        // enlarges the vector, because the check above made sure that it already holds at least
        // e.level menus, so no null menu can slip in. If the entry is a menu, it then takes the
        // place at its own level.
        open.resize(e.level);
        if (e.kind == Entry::Menu)
            open.append(a->menu());
    }
    // The walk shows that the listed entries are present; this shows that no further menu follows
    // them on the bar.
    EXPECT_EQ(w.menuBar()->actions().size(), topMenus);
    // The same check for the end of each menu. If a menu holds six actions and the table reached
    // five of them, the counter stands at 5 and the difference is reported with the name of the
    // menu.
    for (auto it = next.cbegin(); it != next.cend(); ++it)
        EXPECT_EQ(it.key()->actions().size(), it.value()) << it.key()->objectName().toStdString();
}

// The rights tables name the window's items by these IDs; each must reach its item.
TEST_F(ReportList, every_menu_id_of_the_rights_tables_reaches_its_item)
{
    struct Id
    {
        // The key of the pair. IDs have gaps, such as 110 and 116, and two of them may name the
        // same item: 212 and 214 both lead to mnuPaymentAPVPosted. The lookup therefore has to run
        // from ID to item and not the other way round.
        const char *id;
        const char *item;
    };
    // clang-format off
    const Id ids[] = {
        {"38", "mnuMedDedClaims2"},
        {"39", "mnuDetailed"},
        {"40", "mnuDedInpatient"},
        {"41", "mnuDedOutPatient"},
        {"42", "mnuMedDedClaims"},
        {"43", "mnuDedSummary"},
        {"44", "mnuDedSummaryInPatient"},
        {"45", "mnuDedSummaryOutPatient"},
        {"46", "mnuMedDedSummary"},
        {"47", "mnuPaymentSummaryVLDA"},
        {"48", "mnuPS"},
        {"49", "mnuPaymentRegister"},
        {"50", "mnuSkedperOR"},
        {"51", "mnuDMD"},
        {"52", "mnuRS"},
        {"53", "mnuAS"},
        {"54", "mnuUnderPaid"},
        {"55", "mnuOverPaidClaims"},
        {"56", "mnuFullyPaid"},
        {"57", "mnuUnpaid"},
        {"58", "mnuUpdate"},
        {"59", "mnuUnderpaidUpdated"},
        {"60", "mnuOverPaidUpdated"},
        {"61", "mnuFullyPaidUpdated"},
        {"62", "mnuUpaidUpdated"},
        {"63", "mnuPossibleMed"},
        {"64", "mnuPMCUnpaid"},
        {"65", "mnuPMCUnpaidbyYear"},
        {"66", "mnuMedicPaymentAccount"},
        {"67", "mnuMedicpaymentUnpaid"},
        {"68", "mnuMedicpaymentOverpaid"},
        {"69", "mnuMedicpaymentFullypaid"},
        {"70", "mnuMedicPaymentByPx"},
        {"71", "mnuMedicPaymentByPxIndividual"},
        {"72", "mnuMedicPaymentByPxIndividualUnderpaid"},
        {"73", "mnuMedicPaymentByPxIndividualOverpaid"},
        {"74", "mnuMedicPaymentByPxIndividualFullypaid"},
        {"75", "mnuMedicPaymentByPxCompany"},
        {"76", "mnuMedicPaymentByPxCompanyUnderpaid"},
        {"77", "mnuMedicPaymentByPxCompanyOverpaid"},
        {"78", "mnuMedicPaymentByPxCompanyFullypaid"},
        {"79", "mnuMedicPaymentByPxAll"},
        {"80", "mnuMedicPaymentByPxUnpaid"},
        {"81", "mnuMedicPaymentByPxOverpaid"},
        {"82", "mnuMedicPaymentByPxFullypaid"},
        {"83", "mnuMedicPaymentIndividualAccount"},
        {"84", "mnuMedicpaymentbyIndividuaUnderpaid"},
        {"85", "mnuMedicpaymentbyIndividualOverpaid"},
        {"86", "mnuMedicpaymentbyIndividualFullypaid"},
        {"87", "mnuMedicPaymentByCompany"},
        {"88", "mnuMedicpaymentbyCompanyUnderpaid"},
        {"89", "mnuMedicpaymentbyCompanyOverpaid"},
        {"90", "mnuMedicpaymentbyCompanyFullypaid"},
        {"91", "mnuAgingReport"},
        {"92", "mnuARMemberType"},
        {"93", "mnuARMTY"},
        {"94", "mnuARAll"},
        {"95", "mnuARAPY"},
        {"96", "mnuYearlyGroupedAging"},
        {"97", "mnuYearlyAgingSummary"},
        {"98", "mnuARTrasmittalDate"},
        {"99", "mnuARTDMemberType"},
        {"100", "mnuARTDAPYearly"},
        {"101", "mnuARTDAPYearlyGrouped"},
        {"102", "mnuARTDAPYearlySummary"},
        {"103", "mnuVLDALansing"},
        {"104", "mnuDenied"},
        {"105", "mnuRefund"},
        {"106", "mnuBlankForm2"},
        {"107", "mnuBFNF"},
        {"108", "mnuBFOF"},
        {"109", "mnuBlankForm4"},
        {"111", "mnuSummVLDAUnderpaid"},
        {"112", "mnuMonthlyTransmittalRep"},
        {"113", "mnuDetailTransmittalRep"},
        {"114", "mnuSummaryTransmittalRep"},
        {"115", "mnuMonthlyTransmittalList"},
        {"117", "mnuDOHYearly"},
        {"118", "mnuVLDALicensing"},
        {"119", "mnuDocPatientWithVlda"},
        {"120", "mnuDocPatientWithVldaPerDoc"},
        {"121", "mnuQaulity"},
        {"122", "mnuClaimStatus"},
        {"130", "mnuLogBooks"},
        {"131", "mnuNewVLDA"},
        {"132", "mnuNewVLDAAdm"},
        {"133", "mnuERLogbook"},
        {"134", "mnuBenevanLogBook"},
        {"135", "mnuBenevantLogBook"},
        {"137", "mnuLabLogbook"},
        {"138", "mnuXrayLogBook"},
        {"139", "mnuORLogbook"},
        {"140", "mnuDailyClaims"},
        {"141", "mnuDailyClaimsLogbook"},
        {"142", "mnuHospConsultants"},
        {"143", "mnuSummary"},
        {"148", "mnulistledger"},
        {"149", "mnulistHemo"},
        {"150", "mnuListChemo"},
        {"151", "mnulistRadio"},
        {"152", "mnuFiledMedClaims"},
        {"153", "mnuFiledMedClaimsIn"},
        {"154", "mnuFiledMedClaimsOut"},
        {"155", "mnuDailyDischarge"},
        {"156", "mnuMonitoring"},
        {"157", "mnuUntaggedClaims"},
        {"158", "mnuUnprintedClaims"},
        {"159", "mnuUnprintedClaimOut"},
        {"160", "mnuUnprintedClaimIN"},
        {"161", "mnuUntransmittedClaims"},
        {"162", "mnuUntransmittedClaimsIN"},
        {"163", "mnuUntransmittedClaimsOP"},
        {"164", "mnuGenerateQO"},
        {"165", "mnuMonthlyStatistical"},
        {"166", "mnuRefundCompany"},
        {"168", "mnuPaymentSum"},
        {"169", "mnuDMC"},
        {"170", "mnuDMCIP"},
        {"171", "mnuDMCOP"},
        {"172", "mnuDoctorsReceivable"},
        {"173", "mnuDocIn"},
        {"174", "mnuDocOut"},
        {"175", "mnuPaymentSumDoc"},
        {"176", "mnuDoctorsAll"},
        {"178", "mnuTotalRec"},
        {"179", "mnuGeneralLedger"},
        {"180", "mnuMonthlyOR"},
        {"181", "mnuNotYetTransmitted"},
        {"182", "mnuSortedbyDay"},
        {"183", "mnuSortedbyDoctor"},
        {"184", "mnuClassBenevantClaims"},
        {"185", "mnuPaySummary"},
        {"186", "mnuSummValdunia"},
        {"188", "mnuReports"},
        {"189", "mnuDailyVLDACensus"},
        {"190", "mnuDailyMedCensusIP"},
        {"191", "mnuDailyMedCensusOP"},
        {"192", "mnuControlAndRefund"},
        {"193", "mnuBenevantLogBookSum"},
        {"194", "mnuMonthlyPDPS"},
        {"195", "mnuPaymentSumByOR"},
        {"197", "mnuBlankForm1"},
        {"198", "mnuUnReceivedClaims"},
        {"199", "mnuPaymentCollection"},
        {"200", "mnuSpecialReports"},
        {"201", "mnuBackLog"},
        {"202", "mnuClaimsPayment"},
        {"203", "mnuUnpaidRep"},
        {"204", "mnuUnderPaidRep"},
        {"205", "mnuUnallocatedPayment"},
        {"206", "mnuCEWSPatientList"},
        {"207", "mnuUnclaimRefunds"},
        {"212", "mnuPaymentAPVPosted"},
        {"213", "mnuPFPackage"},
        {"214", "mnuPaymentAPVPosted"},
        {"215", "mnuRPA"},
        {"216", "mnuMembership"},
        {"217", "mnuSPO"},
        {"218", "mnuCreditMemo"},
        {"219", "mnuClaimsWithoutPayments"},
        {"220", "mnuCF2Tracking"},
        {"224", "mnuServicePatients"},
        {"225", "mnuServicePatientsList"},
    };
    // clang-format on
    frmReportList w;
    QHash<QString, QString> known;
    for (const rights::MenuItemId &m : rights::kMenuItemIds)
        if (m.window == rights::RightsWindow::ReportList)
            known.insert(QString::fromLatin1(m.id), QString::fromLatin1(m.item));
    // Catches IDs that were added to the rights table but not listed here, which the loop below
    // would not notice. The hash holds one entry per ID, so this counts distinct IDs and not rows.
    EXPECT_EQ(known.size(), static_cast<qsizetype>(std::size(ids)));
    for (const Id &i : ids) {
        SCOPED_TRACE(i.id);
        // An ID missing from the rights table yields an empty string, which differs from the
        // expected item name and is reported under that ID.
        EXPECT_EQ(known.value(QString::fromLatin1(i.id)), QString::fromLatin1(i.item));
        // The name in the table is not enough: the window must really have an item so named, or
        // the right would have nothing to act on.
        EXPECT_NE(admin::UserSetting::findItem(&w, QString::fromLatin1(i.item)), nullptr) << i.item;
    }
}

// Every route, as the clerk chooses its item: the target and its inputs in the order set, the
// client routes by the exact code, the blank form by the forms date, the flag before opening.
TEST_F(ReportList, every_item_opens_its_route)
{
    recordEveryTarget();
    struct Route
    {
        const char *item;
        const char *client;
        // Days added to 1 June 2024. For mnuBFNF, -1 gives 31 May and expects PrintBlankForm,
        // while 0 and 1 expect frmView2, which places the change exactly on the forms date itself.
        int daysFromFormsDate; // ServerDate against FormsImplementationDate
        const char *window;    // nullptr: nothing opens
        // Written in the format of inputsText and compared as a whole, so order, quotes and
        // repeated names all matter.
        const char *inputs;
        // Only mnuRTH and mnuDenied carry a value. For the other rows the item has to leave the
        // flag as it found it.
        std::optional<bool> rth;
    };
    // clang-format off
    const Route routes[] = {
        {"mnuDailyMedCensusIP", "", 0, "frmReportDate", "ReportType=\"D\"", {}},
        {"mnuDailyMedCensusOP", "", 0, "frmReportDate", "ReportType=\"E\"", {}},
        {"mnuControlAndRefund", "", 0, nullptr, "", {}},
        {"mnuDedInpatient", "", 0, "frmReportOthersNew", "DescriptionType=20;ReportType=3", {}},
        {"mnuDedOutPatient", "", 0, "frmReportOthersNew", "DescriptionType=21;ReportType=4", {}},
        {"mnuMedDedClaims", "", 0, "frmReportOthersNew", "ReportType=1", {}},
        {"mnuDedSummaryInPatient", "", 0, "frmReportOthersNew", "DescriptionType=24;ReportType=5", {}},
        {"mnuDedSummaryOutPatient", "", 0, "frmReportOthersNew", "DescriptionType=25;ReportType=6", {}},
        {"mnuMedDedSummary", "", 0, "frmReportOthersNew", "ReportType=2", {}},
        {"mnuPaymentSummaryVLDA", "KZV", 0, "frmReportOthersNew", "ReportType=7", {}},
        {"mnuPaymentSummaryVLDA", "kzv", 0, "frmReportOthers", "DescriptionType=27;ReportType=10", {}},
        {"mnuPaymentSummaryVLDA", "", 0, "frmReportOthers", "DescriptionType=27;ReportType=10", {}},
        {"mnuWithHoldingTax", "", 0, "frmReport", "DescriptionType=174;ReportType=20", {}},
        {"mnuDifferenceOnPackage", "", 0, "frmReport", "DescriptionType=175;ReportType=19", {}},
        {"mnuPackagePayment", "", 0, "frmReport", "DescriptionType=176;ReportType=18", {}},
        {"mnuOverPayment", "", 0, "frmReport", "DescriptionType=177;ReportType=17", {}},
        {"mnuOverPackageRefnum", "", 0, "frmReportOthers", "frmRefnum.Visible=true;Caption=\"Over Payment Package by Refnum\";ReportType=49", {}},
        {"mnuPaymentSum", "", 0, "frmReportOthers", "DescriptionType=139;ReportType=21", {}},
        {"mnuPS", "QRV", 0, "frmReport", "ReportType=12", {}},
        {"mnuPS", "qrv", 0, "frmReportOthers", "ReportType=5", {}},
        {"mnuPS", "", 0, "frmReportOthers", "ReportType=5", {}},
        {"mnuPaymentSumByOR", "", 0, "frmOREntry", "ReportType=1", {}},
        {"mnuPaymentCollection", "", 0, "frmReport", "DescriptionType=164;ReportType=14", {}},
        {"mnuPaymentRegister", "", 0, "frmORList", "DescriptionType=29;ReportType=2", {}},
        {"mnuClaimsRegisterSummary", "", 0, "frmReportMonthMember", "", {}},
        {"mnuSkedperOR", "", 0, "frmORList", "DescriptionType=30;ReportType=3", {}},
        {"mnuDMD", "", 0, "frmReportOthers", "ReportType=4", {}},
        {"mnuUnderPaid", "XPB", 0, "frmReportWPatienttype", "ReportType=\"2\";isUpdated=false", {}},
        {"mnuUnderPaid", "xpb", 0, "frmReport", "DescriptionType=34;ReportType=1;isUpdated=false", {}},
        {"mnuUnderPaid", "", 0, "frmReport", "DescriptionType=34;ReportType=1;isUpdated=false", {}},
        {"mnuOverPaidClaims", "XPB", 0, "frmReportWPatienttype", "ReportType=\"4\";isUpdated=false", {}},
        {"mnuOverPaidClaims", "xpb", 0, "frmReport", "DescriptionType=35;ReportType=2;isUpdated=false", {}},
        {"mnuOverPaidClaims", "", 0, "frmReport", "DescriptionType=35;ReportType=2;isUpdated=false", {}},
        {"mnuFullyPaid", "XPB", 0, "frmReportWPatienttype", "ReportType=\"3\";isUpdated=false", {}},
        {"mnuFullyPaid", "xpb", 0, "frmReport", "DescriptionType=36;ReportType=3;isUpdated=false", {}},
        {"mnuFullyPaid", "", 0, "frmReport", "DescriptionType=36;ReportType=3;isUpdated=false", {}},
        {"mnuUnpaid", "XPB", 0, "frmReportWPatienttype", "ReportType=\"1\";isUpdated=false", {}},
        {"mnuUnpaid", "xpb", 0, "frmReport", "DescriptionType=37;ReportType=4;isUpdated=false", {}},
        {"mnuUnpaid", "", 0, "frmReport", "DescriptionType=37;ReportType=4;isUpdated=false", {}},
        {"mnuUnpaidClaimsNewFormat", "", 0, "frmReportOthersNew", "ReportType=14", {}},
        {"mnuUnderpaidUpdated", "", 0, "frmReport", "DescriptionType=39;ReportType=1;isUpdated=true", {}},
        {"mnuOverPaidUpdated", "", 0, "frmReport", "DescriptionType=40;ReportType=2;isUpdated=true", {}},
        {"mnuFullyPaidUpdated", "", 0, "frmReport", "DescriptionType=41;ReportType=3;isUpdated=true", {}},
        {"mnuUpaidUpdated", "", 0, "frmReport", "DescriptionType=42;ReportType=4;isUpdated=true", {}},
        {"mnuPMCUnpaid", "", 0, "frmReportNew", "", {}},
        {"mnuPMCUnpaidbyYear", "", 0, "frmReportByYearNew", "", {}},
        {"mnuMedicpaymentUnpaid", "", 0, "frmReportWPatienttype", "ReportType=\"5\";isUpdated=false", {}},
        {"mnuMedicpaymentOverpaid", "", 0, "frmReportWPatienttype", "ReportType=\"6\";isUpdated=false", {}},
        {"mnuMedicpaymentFullypaid", "", 0, "frmReportWPatienttype", "ReportType=\"7\";isUpdated=false", {}},
        {"mnuMedicPaymentByPxIndividualUnderpaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"4\";FromReport=false", {}},
        {"mnuMedicPaymentByPxIndividualOverpaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"5\";FromReport=false", {}},
        {"mnuMedicPaymentByPxIndividualFullypaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"6\";FromReport=false", {}},
        {"mnuMedicPaymentByPxCompanyUnderpaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"7\";FromReport=false", {}},
        {"mnuMedicPaymentByPxCompanyOverpaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"8\";FromReport=false", {}},
        {"mnuMedicPaymentByPxCompanyFullypaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"9\";FromReport=false", {}},
        {"mnuMedicPaymentByPxUnpaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"1\";FromReport=false", {}},
        {"mnuMedicPaymentByPxOverpaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"2\";FromReport=false", {}},
        {"mnuMedicPaymentByPxFullypaid", "", 0, "frmMedPaymentByPatient", "ReportType=\"3\";FromReport=false", {}},
        {"mnuMedicpaymentbyIndividuaUnderpaid", "", 0, "frmReportWPatienttype", "ReportType=\"8\";isUpdated=false", {}},
        {"mnuMedicpaymentbyIndividualOverpaid", "", 0, "frmReportWPatienttype", "ReportType=\"9\";isUpdated=false", {}},
        {"mnuMedicpaymentbyIndividualFullypaid", "", 0, "frmReportWPatienttype", "ReportType=\"10\";isUpdated=false", {}},
        {"mnuMedicpaymentbyCompanyUnderpaid", "", 0, "frmReportWPatienttype", "ReportType=\"11\";isUpdated=false", {}},
        {"mnuMedicpaymentbyCompanyOverpaid", "", 0, "frmReportWPatienttype", "ReportType=\"12\";isUpdated=false", {}},
        {"mnuMedicpaymentbyCompanyFullypaid", "", 0, "frmReportWPatienttype", "ReportType=\"13\";isUpdated=false", {}},
        {"mnuARMTY", "", 0, "frmReportOthersNew", "ReportType=15", {}},
        {"mnuARMTYORIG", "", 0, "frmReportByYear", "DescriptionType=73;ReportType=1", {}},
        {"mnuARMTM", "", 0, nullptr, "", {}},
        {"mnuARAPY", "", 0, "frmReportAllYear", "DescriptionType=75;ReportType=1", {}},
        {"mnuARAPM", "", 0, nullptr, "", {}},
        {"mnuYearlyGroupedAging", "", 0, "frmReportAllYear", "ReportType=3", {}},
        {"mnuYearlyAgingSummary", "", 0, "frmReportAllYear", "ReportType=4", {}},
        {"mnuARTDMemberType", "", 0, "frmReportByYear", "ReportType=2", {}},
        {"mnuARTDAPYearly", "", 0, "frmReportAllYear", "ReportType=5", {}},
        {"mnuARTDAPYearlyGrouped", "", 0, "frmReportAllYear", "ReportType=6", {}},
        {"mnuARTDAPYearlySummary", "", 0, "frmReportAllYear", "ReportType=7", {}},
        {"mnuVLDALapsingSummary", "", 0, "frmReportOthers", "ReportType=19", {}},
        {"mnuVLDALapsingDetailed", "", 0, "frmReportOthers", "ReportType=20", {}},
        {"mnuDenied", "", 0, "frmReport", "DescriptionType=84;ReportType=6;Caption=\"DENIED CLAIMS\";chkViewAll.Enabled=true", false},
        {"mnuRTH", "", 0, "frmReport", "DescriptionType=84;ReportType=8;Caption=\"Returned to Hospital\";chkViewAll.Enabled=true", true},
        {"mnuRefund", "", 0, "frmReport", "ReportType=7", {}},
        {"mnuBFNF", "", -1, "PrintBlankForm", "FormNumber=2", {}},
        {"mnuBFNF", "", 0, "frmView2", "WhatReport=2", {}},
        {"mnuBFNF", "", 1, "frmView2", "WhatReport=2", {}},
        {"mnuBFOF", "", 0, "PrintBlankForm", "FormNumber=1", {}},
        {"mnuHemoCF2", "", 0, "frmView3", "WhatReport=19", {}},
        {"mnuBlankForm4", "", 0, "PrintBlankForm", "FormNumber=3", {}},
        {"mnuBlankForm1", "", 0, "frmView2", "WhatReport=1", {}},
        {"mnuRefundCompany", "", 0, "frmReportOthers", "ReportType=46;fraType.Visible=false;optAll.Visible=false;optOptIn.Visible=false;optOut.Visible=false;Caption=\"Refundable Patient\"", {}},
        {"mnuSummVLDAUnderpaid", "", 0, "frmReportCompany", "ReportType=2", {}},
        {"mnuDetailTransmittalRep", "", 0, "frmReportByMonth", "DescriptionType=93;ReportType=1", {}},
        {"mnuSummaryTransmittalRep", "", 0, "frmReportByMonth", "DescriptionType=94;ReportType=2", {}},
        {"mnuMonthlyTransmittalList", "", 0, "frmReportOthers", "Caption=\"Reprint Transmittal\";ReportType=44;fraType.Visible=false;frmMedType.Visible=true;Caption=\"Monthly Transmittal Report\"", {}},
        {"mnuTransmittalDeleted", "", 0, "frmReportOthers", "ReportType=45;fraType.Visible=false;optAll.Visible=false;optOptIn.Visible=false;optOut.Visible=false;Caption=\"Transmittal Deleted\"", {}},
        {"mnuClassBenevantClaims", "", 0, "frmReportOthers", "DescriptionType=155;ReportType=26", {}},
        {"mnuDMCIP", "", 0, "frmReportDate", "DescriptionType=141;ReportType=\"D\"", {}},
        {"mnuDMCOP", "", 0, "frmReportDate", "DescriptionType=142;ReportType=\"E\"", {}},
        {"mnuMachineFee", "", 0, "frmReportOthers", "ReportType=42", {}},
        {"mnuPFPackage", "", 0, "frmReportOthers", "DescriptionType=178;ReportType=30", {}},
        {"mnuPackageRefnum", "", 0, "frmReportOthers", "frmRefnum.Visible=true;Caption=\"Package by Refnum\";ReportType=48", {}},
        {"mnuDocIn", "", 0, "frmReport", "DescriptionType=144;ReportType=11;PatientType=\"I\"", {}},
        {"mnuDocOut", "", 0, "frmReport", "DescriptionType=145;ReportType=11;PatientType=\"O\"", {}},
        {"mnuPaymentSumDoc", "", 0, "frmReportOthers", "ReportType=22", {}},
        {"mnuDoctorsAll", "", 0, "frmReportOthers", "ReportType=23", {}},
        {"mnuSortedbyDay", "", 0, "frmReportOthers", "DescriptionType=152;ReportType=24", {}},
        {"mnuSortedbyDayDirectFiler", "", 0, "frmReportOthers", "ReportType=32", {}},
        {"mnuSortedbyDoctor", "", 0, "frmReportOthers", "ReportType=25", {}},
        {"mnuUntransmittedbyDateRange", "", 0, "frmReportOthers", "frmRefnum.Visible=false;fraType.Visible=false;Caption=\"UnTransmitted Claims\";ReportType=50", {}},
        {"mnuSummValdunia", "", 0, "frmReport", "DescriptionType=157;ReportType=13", {}},
        {"mnuTotalRec", "", 0, "frmReport", "DescriptionType=149;ReportType=9", {}},
        {"mnuGeneralLedger", "", 0, "frmReport", "DescriptionType=150;ReportType=10", {}},
        {"mnuDOHYearly", "", 0, "frmReportAllYear", "DescriptionType=97;ReportType=2", {}},
        {"mnuVLDALicensing", "", 0, "frmReportOthers", "DescriptionType=98;ReportType=9", {}},
        {"mnuDocPatientWithVlda", "", 0, "frmReportOthers", "ReportType=8", {}},
        {"mnuDocPatientWithVldaPerDoc", "", 0, "frmReportRangeWithDoc", "DescriptionType=100;ReportType=1", {}},
        {"mnuMonthlyVLDAReport", "", 0, "frmReportOthers", "ReportType=27", {}},
        {"mnuMonthlyPDPS", "", 0, "frmReportByMonth", "ReportType=4", {}},
        {"mnuQaulity", "", 0, "frmReportOthers", "ReportType=11", {}},
        {"mnuClaimStatus", "", 0, "frmReportOthers", "ReportType=12", {}},
        {"mnuCEWSPatientList", "", 0, "frmReport", "ReportType=16", {}},
        {"mnuCF2Tracking", "", 0, "frmReportOthersNew", "ReportType=13", {}},
        {"mnuClaimsWithoutPayments", "", 0, "frmView2", "WhatReport=28", {}},
        {"mnuCreditMemo", "", 0, "frmReportOthers", "ReportType=34", {}},
        {"mnuSPO", "", 0, "frmReportOthers", "ReportType=37", {}},
        {"mnuDetailsVLDA", "", 0, "frmReportOthers", "ReportType=38", {}},
        {"mnuDetailsOnly", "", 0, "frmReportOthers", "ReportType=39", {}},
        {"mnuSummaryVLDA", "", 0, "frmReportOthers", "ReportType=40", {}},
        {"mnuRPA", "", 0, "frmReportOthers", "ReportType=36", {}},
        {"mnuPaymentAPVPosted", "", 0, "frmReportOthers", "ReportType=41", {}},
        {"mnuServicePatientsList", "", 0, "frmView3", "WhatReport=13", {}},
        {"mnuServicePatients", "", 0, "frmReportDate", "ReportType=\"F\"", {}},
        {"mnuACaseRate", "", 0, "frmReportOthers", "ReportType=43;PatientType=1", {}},
        {"mnuADirectFiler", "", 0, "frmReportOthers", "ReportType=43;PatientType=2", {}},
        {"mnuAZBenefit", "", 0, "frmReportOthers", "ReportType=43;PatientType=3", {}},
        {"mnuAER", "", 0, "frmReportOthers", "ReportType=43;PatientType=4", {}},
        {"mnuAHemo", "", 0, "frmReportOthers", "ReportType=43;PatientType=5", {}},
        {"mnuNewVLDAAdm", "QRV", 0, "frmReportLogQRV", "ReportType=1", {}},
        {"mnuNewVLDAAdm", "qrv", 0, "frmReportLogNew", "DescriptionType=103;ReportType=1", {}},
        {"mnuNewVLDAAdm", "", 0, "frmReportLogNew", "DescriptionType=103;ReportType=1", {}},
        {"mnuERLogbook", "", 0, "frmReportLogNew", "ReportType=2", {}},
        {"mnuBenevantLogBook", "", 0, "frmReportLogOthers", "ReportType=1", {}},
        {"mnuBenevantLogBookSum", "", 0, "frmReportLogOthers", "ReportType=2", {}},
        {"mnuLabLogbook", "QRV", 0, "frmReportLogQRV", "ReportType=2", {}},
        {"mnuLabLogbook", "qrv", 0, "frmReportLog", "ReportType=1", {}},
        {"mnuLabLogbook", "", 0, "frmReportLog", "ReportType=1", {}},
        {"mnuXrayLogBook", "", 0, "frmReportLog", "ReportType=2", {}},
        {"mnuORLogbook", "", 0, "frmReportLog", "ReportType=3", {}},
        {"mnuDailyClaims", "", 0, "frmReportOthers", "ReportType=6", {}},
        {"mnuDailyClaimsLogbook", "", 0, "frmReportOthers", "ReportType=7", {}},
        {"mnuHospConsultants", "", 0, "frmView", "WhatReport=30", {}},
        {"mnuSummary", "", 0, "frmMonthlySummary", "", {}},
        {"mnuMonthlyOR", "", 0, "frmReportOR", "ReportType=1", {}},
        {"mnulistHemo", "", 0, "frmView", "ReportType=1;WhatReport=40", {}},
        {"mnuListChemo", "", 0, "frmView", "ReportType=3;WhatReport=40", {}},
        {"mnulistRadio", "", 0, "frmView", "ReportType=2;WhatReport=40", {}},
        {"mnuFiledMedClaimsIn", "", 0, "frmReportDate", "ReportType=\"A\"", {}},
        {"mnuFiledMedClaimsOut", "", 0, "frmReportDate", "ReportType=\"B\"", {}},
        {"mnuDailyDischarge", "", 0, "frmReportDate", "DescriptionType=127;ReportType=\"C\"", {}},
        {"mnuUntaggedClaims", "", 0, "frmReportOthers", "ReportType=14", {}},
        {"mnuUnprintedClaimOut", "", 0, "frmReportOthers", "ReportType=15", {}},
        {"mnuUnprintedClaimIN", "", 0, "frmReportOthers", "ReportType=16", {}},
        {"mnuUntransmittedClaimsIN", "", 0, "frmReportOthers", "ReportType=13", {}},
        {"mnuUntransmittedClaimsOP", "", 0, "frmReportOthers", "ReportType=17", {}},
        {"mnuUnReceivedClaims", "", 0, "frmReportOthers", "ReportType=28", {}},
        {"mnuGenerateQO", "", 0, "frmGenerateQO", "", {}},
        {"mnuMonthlyStatistical", "", 0, "frmReportByMonth", "ReportType=3", {}},
        {"mnuBackLog", "", 0, "frmReport", "ReportType=15", {}},
        {"mnuClaimsPayment", "", 0, "frmReportOthersNew", "ReportType=8", {}},
        {"mnuUnpaidRep", "", 0, "frmReportOthersNew", "ReportType=9", {}},
        {"mnuUnderPaidRep", "", 0, "frmReportOthersNew", "ReportType=10", {}},
        {"mnuUnallocatedPayment", "", 0, "frmReportOthersNew", "ReportType=11", {}},
        {"mnuUnclaimRefunds", "", 0, "frmReportOthersNew", "DescriptionType=171;ReportType=12", {}},
    };
    // clang-format on
    const QDate formsDay(2024, 6, 1);
    frmReportList w;
    // Collects the item names met in the table; an item with several rows, such as mnuBFNF, counts
    // once.
    QSet<QString> covered;
    for (const Route &c : routes) {
        SCOPED_TRACE(std::string(c.item) + " client \"" + c.client + "\" " +
                     std::to_string(c.daysFromFormsDate));
        // Client and date are written for each row, also where the row does not depend on them, so
        // no row inherits the values of the one before.
        app::Settings().ClientName = QString::fromLatin1(c.client);
        app::State().ServerDate = QDateTime(formsDay.addDays(c.daysFromFormsDate), QTime(9, 0));
        // Without an expectation this gives true, so an item that wrongly resets the flag is
        // noticed. With one it gives the opposite of what the item has to write.
        const bool rthBefore = !c.rth.value_or(false);
        app::State().IsRTHReport = rthBefore;
        QAction *a = item(w, c.item);
        // A disabled action ignores trigger, as the_design_states_stand relies on, so without this
        // line the rows of the hidden sub-menu, from mnuACaseRate to mnuAHemo, would see no
        // request. The change is not undone, since the window belongs to this test alone.
        a->setEnabled(true); // the route, whatever the design or the rights say of the item
        requests.clear();
        a->trigger();
        covered.insert(QString::fromLatin1(c.item));
        // Checked before the rows without a window leave the loop, so an item that opens nothing
        // must not touch the flag either.
        EXPECT_EQ(app::State().IsRTHReport, c.rth.value_or(rthBefore));
        if (!c.window) {
            EXPECT_TRUE(requests.empty());
            continue;
        }
        // Exactly one request: a route that opened both of its targets in turn would fail here. As
        // an ASSERT it also protects the indexing below.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].window, QString::fromLatin1(c.window));
        EXPECT_EQ(inputsText(requests[0]), QString::fromUtf8(c.inputs));
        // Each target has to be requested as modal, so that the report list cannot be used while
        // the report's window is open.
        EXPECT_TRUE(requests[0].modal);
    }
    // No item with an action is left out of the table.
    for (const reports::ReportMenuEntry &e : reports::reportListMenu()) {
        using Kind = reports::ReportRoute::Kind;
        // Unlike the walk over the choosable items, this one does not leave out routes of kind
        // Nothing. An item that opens nothing still needs a row saying so, as mnuControlAndRefund
        // has. The opposite slip, a row for an item that does not exist, already fails in the
        // lookup.
        if (e.route.kind != Kind::SubMenu && e.route.kind != Kind::Separator) {
            EXPECT_TRUE(covered.contains(e.item)) << e.item.toStdString();
        }
    }
}

// Items no rights row governs keep their design state; the hidden sub-menu's items cannot
// be chosen.
TEST_F(ReportList, the_design_states_stand)
{
    recordEveryTarget();
    frmReportList w;
    // These two are checked for being hidden and for opening nothing when triggered, in agreement
    // with their rows without a window in the route table. Whether they are enabled is not asked.
    for (const char *hidden : {"mnuARMTM", "mnuARAPM"}) {
        EXPECT_FALSE(item(w, hidden)->isVisible()) << hidden;
        requests.clear();
        item(w, hidden)->trigger();
        EXPECT_TRUE(requests.empty()) << hidden;
    }
    // The first name is the sub-menu's entry and the other five are its items. Those five do have
    // routes, to frmReportOthers with ReportType 43, so here the silence comes from their being
    // disabled. That is why every_item_opens_its_route has to enable them first.
    for (const char *off :
         {"mnuAPerType", "mnuACaseRate", "mnuADirectFiler", "mnuAZBenefit", "mnuAER", "mnuAHemo"}) {
        EXPECT_FALSE(item(w, off)->isVisible()) << off;
        EXPECT_FALSE(item(w, off)->isEnabled()) << off;
        requests.clear();
        item(w, off)->trigger();
        EXPECT_TRUE(requests.empty()) << off;
    }
    // Separators carry names like any other entry, so they can be looked up; the check makes sure
    // that these two names did not end up on ordinary items.
    EXPECT_TRUE(item(w, "ep13")->isSeparator());
    EXPECT_TRUE(item(w, "mnusep17")->isSeparator());
}

// The consultants' list runs under the busy pointer, set before its inputs; the normal
// pointer follows whatever the viewer left.
TEST_F(ReportList, the_consultants_list_shows_the_busy_pointer_until_it_closes)
{
    const app::WindowOpener before = app::WindowDispatch::opener(QStringLiteral("frmView"));
    // Stays empty if no override pointer was set when the viewer opened, which is how the second
    // half of the test tells "no busy pointer" from a pointer of some other shape.
    std::optional<Qt::CursorShape> during;
    // The opener captures locals of this test by reference, so it must not stay registered after
    // the test returns. The lines at the end replace or remove it.
    app::WindowDispatch::registerOpener(QStringLiteral("frmView"), [&](const app::WindowRequest &) {
        // Qt returns null here when no override is active, so the pointer has to be tested before
        // its shape is read.
        if (const QCursor *c = QApplication::overrideCursor())
            during = c->shape();
        // Qt keeps override cursors on a stack. At this point the item's busy pointer and this one
        // are both on it, so a single restore after the viewer would still leave one behind.
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); // a viewer that forgets its own
        return app::WindowResult{true, {}};
    });
    frmReportList w;
    item(w, "mnuHospConsultants")->trigger();
    EXPECT_EQ(during, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    // Null means that the whole stack is empty, both the item's own override and the one left by
    // the viewer.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Forgets the shape seen in the first half; otherwise the value from the consultants' list
    // would make the next check fail.
    during.reset();
    // Both items go to frmView, the consultants' list with report 30 and this one with report 40,
    // so the difference lies in the item and not in the window. The empty stack confirmed above is
    // needed here, since a leftover override would be recorded as if this item had set it.
    item(w, "mnulistHemo")->trigger(); // the same viewer without the busy pointer
    EXPECT_FALSE(during.has_value());
    // The opener has pushed its wait cursor again in the second run, and nothing is assumed about
    // this item removing it. The loop empties the stack, so later tests do not start under a busy
    // pointer, and does nothing if it is empty already.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // frmView gets back the opener it had, or none if it had none, as TearDownDb does for the
    // names it knows. This test never called recordEveryTarget, so that method has nothing saved
    // to restore.
    if (before)
        app::WindowDispatch::registerOpener(QStringLiteral("frmView"), before);
    else
        app::WindowDispatch::unregisterOpener(QStringLiteral("frmView"));
}
