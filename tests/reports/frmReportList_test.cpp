// The reports-and-logbooks window: each item opens its report or dialog through the window
// dispatch point with the inputs of its route, says so when that window is not in this
// build, Esc closes the window, and it opens whole on the screen.
#include "reports/ReportListMenu.h"
#include "reports/frmReportList.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"
#include "components/login/clsCurrentUser.h"

#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using Inputs = std::vector<std::pair<QString, QVariant>>;

class ReportList : public DbTest
{
protected:
    void SetUpDb() override
    {
        auto login = std::make_unique<clsCurrentUser>();
        login->setConnectionInfo(database().info());
        ASSERT_EQ(login->Login(QStringLiteral("ADMIN"), QStringLiteral("admin")), clsCurrentUser::LoginResult::Accepted);
        app::State().login = std::move(login);
        app::Settings() = app::HospitalSettings{};
        app::State().ServerDate = QDateTime(QDate(2024, 6, 1), QTime(9, 0));
        app::Settings().FormsImplementationDate = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    }
    void TearDownDb() override
    {
        for (const auto &[name, opener] : m_saved) {
            if (opener)
                app::WindowDispatch::registerOpener(name, opener);
            else
                app::WindowDispatch::unregisterOpener(name);
        }
        app::State().login.reset();
        app::Settings() = app::HospitalSettings{};
    }

    // Every window the menus name answers here, recording what was asked of it.
    void recordEveryTarget()
    {
        QSet<QString> targets;
        for (const reports::ReportMenuEntry &e : reports::reportListMenu())
            for (const reports::ReportTarget *t : {&e.route.first, &e.route.second})
                if (!t->window.isEmpty())
                    targets.insert(t->window);
        for (const QString &name : targets) {
            m_saved.emplace_back(name, app::WindowDispatch::opener(name));
            app::WindowDispatch::registerOpener(name, [this](const app::WindowRequest &r) {
                requests.push_back(r);
                return app::WindowResult{true, {}};
            });
        }
    }

    std::vector<app::WindowRequest> requests;

private:
    std::vector<std::pair<QString, app::WindowOpener>> m_saved;
};

QAction *item(frmReportList &w, const char *name)
{
    for (QAction *a : w.findChildren<QAction *>())
        if (a->objectName() == QLatin1String(name))
            return a;
    uitest::fail(QStringLiteral("no item %1").arg(QString::fromLatin1(name)));
}

} // namespace

TEST_F(ReportList, an_item_opens_its_target_with_the_inputs_of_its_route)
{
    recordEveryTarget();
    struct Case
    {
        const char *item;
        QString client;
        QDate serverDate;
        const char *window; // nullptr: nothing opens
        Inputs inputs;
        std::optional<bool> rth;
    };
    const QDate formsDay(2024, 6, 1);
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
    frmReportList w;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.client.toStdString());
        app::Settings().ClientName = c.client;
        app::State().ServerDate = QDateTime(c.serverDate, QTime(9, 0));
        app::State().IsRTHReport = !c.rth.value_or(false);
        const bool rthBefore = app::State().IsRTHReport;
        requests.clear();
        item(w, c.item)->trigger();
        if (!c.window) {
            EXPECT_TRUE(requests.empty());
            continue;
        }
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].window, QString::fromLatin1(c.window));
        EXPECT_EQ(requests[0].parent, &w);
        ASSERT_EQ(requests[0].properties.size(), c.inputs.size());
        for (size_t i = 0; i < c.inputs.size(); ++i) {
            EXPECT_EQ(requests[0].properties[i].first, c.inputs[i].first);
            EXPECT_EQ(requests[0].properties[i].second, c.inputs[i].second) << c.inputs[i].first.toStdString();
        }
        EXPECT_EQ(app::State().IsRTHReport, c.rth.value_or(rthBefore));
    }
}

TEST_F(ReportList, every_item_the_clerk_can_choose_asks_the_dispatch_point_for_its_window)
{
    recordEveryTarget();
    frmReportList w;
    int chosen = 0;
    for (const reports::ReportMenuEntry &e : reports::reportListMenu()) {
        using Kind = reports::ReportRoute::Kind;
        if (e.route.kind == Kind::SubMenu || e.route.kind == Kind::Separator || e.route.kind == Kind::Nothing)
            continue;
        QAction *a = item(w, e.item.toLatin1().constData());
        if (!a->isVisible() || !a->isEnabled())
            continue; // the installation or the rights keep it from the clerk
        requests.clear();
        a->trigger();
        EXPECT_EQ(requests.size(), 1u) << e.item.toStdString();
        ++chosen;
    }
    EXPECT_GT(chosen, 100);
    // The design's hidden items stay out of sight.
    EXPECT_FALSE(item(w, "mnuARMTM")->isVisible());
    EXPECT_FALSE(item(w, "mnuAPerType")->isVisible());
    EXPECT_FALSE(item(w, "mnuAPerType")->isEnabled());
}

TEST_F(ReportList, a_report_not_in_this_build_is_named_plainly)
{
    const app::WindowOpener before = app::WindowDispatch::opener(QStringLiteral("frmReportDate"));
    app::WindowDispatch::unregisterOpener(QStringLiteral("frmReportDate"));
    frmReportList w;
    {
        uitest::PromptScript script;
        script.expect(QStringLiteral("\"Reports > Daily VLDA Census > Inpatient\" is not available in this build."),
                      ui::Answer::Ok)
            .icon(ui::Icon::Information)
            .buttons(ui::Buttons::Ok);
        item(w, "mnuDailyMedCensusIP")->trigger();
    }
    if (before)
        app::WindowDispatch::registerOpener(QStringLiteral("frmReportDate"), before);
}

TEST_F(ReportList, opens_whole_on_the_screen_and_esc_closes_it)
{
    QWidget main;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    main.setGeometry(room.right() - 100, room.bottom() - 80, 400, 300); // mostly off the screen
    main.show();
    bool inside = false;
    bool closedByEsc = false;
    uitest::onNextWindow<frmReportList>([&](frmReportList &w) {
        inside = w.screen()->availableGeometry().contains(w.frameGeometry());
        uitest::key(&w, QString(), Qt::Key_Escape);
        uitest::processEvents();
        closedByEsc = !w.isVisible();
        if (!closedByEsc)
            w.close();
    });
    app::WindowDispatch::open(QStringLiteral("frmReportList"), &main);
    EXPECT_TRUE(inside);
    EXPECT_TRUE(closedByEsc);
}
