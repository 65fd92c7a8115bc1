// The main window's "Expiring VLDA Licenses" notice and the report it opens agree: the same
// doctors, the same count, and the report's date line is the notice's day.
#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/WindowDispatch.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "main_window/ClaimSignals.h"
#include "main_window/frmBenevant.h"
#include "reports/frmView2.h"

#include "platform/db/DateText.h"
#include "platform/report/Document.h"
#include "platform/report/Printing.h"
#include "platform/report/ReportPreview.h"

#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QLabel>
#include <QLocale>
#include <QTest>

namespace {

class ExpiryNotice : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("CLERK"), QStringLiteral("clerk"));
        if (HasFatalFailure())
            return;
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    }
    void TearDownDb() override
    {
        m_window.reset();
        report::setReportsFolder(QString());
        app::State().claims.reset();
        app::State().login.reset();
    }

    // The report the viewer shows for the next request: its rows and its printed texts.
    struct Shown
    {
        int rows = -1;
        QString dump;
    };
    Shown showReport(const std::function<void()> &request)
    {
        Shown shown;
        uitest::onNextWindow<frmView2>([&](frmView2 &v) {
            if (auto doc = v.viewer()->finishLayout()) {
                shown.rows = int(doc->rows.size());
                shown.dump = doc->dump();
            }
            v.close();
        });
        request();
        return shown;
    }

    std::unique_ptr<frmBenevant> m_window;
};

QString longDate(const QDate &d)
{
    return QLocale::c().toString(d, QStringLiteral("MMMM d, yyyy"));
}

} // namespace

TEST_F(ExpiryNotice, the_report_lists_the_doctors_the_notice_counted_for_its_day)
{
    const QDate due = conn().serverNow().date().addDays(60);
    conn().execute(
        QStringLiteral("UPDATE Build_File.tbcoDoctor SET AccreditationExpiry = NULL, Deleted = 0"));
    const db::ResultSet docs = conn().query(
        QStringLiteral("SELECT DoctorID FROM Build_File.tbcoDoctor ORDER BY DoctorID"));
    ASSERT_GE(docs.rowCount(), 4);
    // On the day: two, one of them late in the day; a deleted one on the day; one a day later.
    const struct
    {
        QDateTime expiry;
        int deleted;
    } rows[] = {{QDateTime(due, QTime(0, 0)), 0},
                {QDateTime(due, QTime(16, 45)), 0},
                {QDateTime(due, QTime(0, 0)), 1},
                {QDateTime(due.addDays(1), QTime(0, 0)), 0}};
    for (int i = 0; i < 4; ++i)
        conn().execute(QStringLiteral("UPDATE Build_File.tbcoDoctor SET AccreditationExpiry = ?, "
                                      "Deleted = ? WHERE DoctorID = ?"),
                       {rows[i].expiry, rows[i].deleted, docs.at(i, 0)});

    m_window = std::make_unique<frmBenevant>();
    m_window->show();
    main_window::ClaimSignals &signal = m_window->claimSignals();
    ASSERT_TRUE(m_window->isToolbarWidgetShown(m_window->Picture2));
    EXPECT_EQ(signal.expiringCount(), 2);

    // Another report left an end date behind; the notice still shows its own day.
    frmView2::instance().EndDate = QStringLiteral("01/15/2020");
    const Shown fromNotice =
        showReport([&] { QTest::mouseClick(m_window->lblExpire, Qt::LeftButton); });
    EXPECT_EQ(fromNotice.rows, signal.expiringCount());
    EXPECT_TRUE(fromNotice.dump.contains(QLatin1Char('"') + longDate(due) + QLatin1Char('"')))
        << fromNotice.dump.toStdString();
    EXPECT_TRUE(fromNotice.dump.contains(QStringLiteral("\"2\""))); // the count line

    // Asked for with no date at all, the report takes the notice's day and prints it.
    frmView2::instance().EndDate.clear();
    const Shown undated = showReport([&] {
        app::WindowRequest r;
        r.window = QStringLiteral("frmView2");
        r.set(QStringLiteral("WhatReport"), 40);
        app::WindowDispatch::open(r);
    });
    EXPECT_TRUE(undated.dump.contains(QLatin1Char('"') + longDate(due) + QLatin1Char('"')))
        << undated.dump.toStdString();
    EXPECT_EQ(undated.rows, 2);
}
