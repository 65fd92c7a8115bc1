#pragma once

// Shared fixture of the report dialog tests: the demo hospital with the clerk signed in (the
// member types connected), a fixed workstation clock, and a recorder standing in for the
// viewers and the other windows a dialog opens.

#include "support/Prompts.h"
#include "support/SignedInClerk.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include "reports/dialogs/ReportDialog.h"

#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/WindowDispatch.h"

#include <QApplication>
#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

namespace dialogtest {

// What a dialog asked a window for: its name and the inputs in the order written.
struct Opened
{
    QString window;
    std::vector<std::pair<QString, QVariant>> inputs;
    bool busy = false; // the hourglass was up while it was open

    bool has(const QString &name) const
    {
        for (const auto &[n, v] : inputs)
            if (n == name)
                return true;
        return false;
    }
    // The last value written to the input (invalid when none was).
    QVariant value(const QString &name) const
    {
        QVariant out;
        for (const auto &[n, v] : inputs)
            if (n == name)
                out = v;
        return out;
    }
    QString text(const QString &name) const { return value(name).toString(); }
    QStringList names() const
    {
        QStringList out;
        for (const auto &[n, v] : inputs)
            out << n;
        return out;
    }
};

// Takes the place of the named windows' openers for as long as it lives.
class WindowRecorder
{
public:
    explicit WindowRecorder(QStringList windows = {QStringLiteral("frmView"),
                                                   QStringLiteral("frmView2"),
                                                   QStringLiteral("frmView3"),
                                                   QStringLiteral("frmStatusofClaims")})
        : m_windows(std::move(windows))
    {
        for (const QString &w : m_windows) {
            m_before.push_back(app::WindowDispatch::opener(w));
            app::WindowDispatch::registerOpener(w, [this](const app::WindowRequest &r) {
                Opened o;
                o.window = r.window;
                o.inputs = r.properties;
                o.busy = QApplication::overrideCursor() != nullptr;
                opened.push_back(o);
                if (whileOpen)
                    whileOpen(r);
                app::WindowResult result;
                result.opened = true;
                return result;
            });
        }
    }
    ~WindowRecorder()
    {
        for (qsizetype i = 0; i < m_windows.size(); ++i) {
            if (m_before[size_t(i)])
                app::WindowDispatch::registerOpener(m_windows[i], m_before[size_t(i)]);
            else
                app::WindowDispatch::unregisterOpener(m_windows[i]);
        }
    }
    WindowRecorder(const WindowRecorder &) = delete;
    WindowRecorder &operator=(const WindowRecorder &) = delete;

    std::vector<Opened> opened;
    // Runs while a recorded window is "open" (a throw stands for a window that fails).
    std::function<void(const app::WindowRequest &)> whileOpen;

private:
    QStringList m_windows;
    std::vector<app::WindowOpener> m_before;
};

// 15 March 2024, 10:30 on the workstation.
inline QDateTime fixedNow() { return QDateTime(QDate(2024, 3, 15), QTime(10, 30)); }

class DialogTest : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::signInClerk(database(), testdb::MemberTypes);
        m_allow = app::Settings().isAllowShowReportDescription;
        app::Settings().isAllowShowReportDescription = true;
        reports::ReportDialog::setClock([] { return fixedNow(); });
    }
    void TearDownDb() override
    {
        reports::ReportDialog::setClock({});
        app::Settings().isAllowShowReportDescription = m_allow;
        ui::ModalHost::clearHooks();
        testdb::signOutClerk();
    }

    // Opens the dialog as the reports-and-logbooks window does (inputs in order through the
    // dispatch), runs `action` on its window while it is open and closes it afterwards when
    // the action left it open.
    void openThrough(const QString &window, std::vector<std::pair<QString, QVariant>> inputs,
                     std::function<void(QWidget &)> action)
    {
        uitest::onNextWindow([action](QWidget *w) {
            action(*w);
            if (w->isVisible())
                w->close();
        });
        app::WindowRequest r;
        r.window = window;
        r.properties = std::move(inputs);
        ASSERT_TRUE(app::WindowDispatch::open(r).opened) << window.toStdString();
    }

    QString user() const { return app::EmployeeCode(); }

private:
    bool m_allow = false;
};

} // namespace dialogtest
