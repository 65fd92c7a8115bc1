// Every window of the program on a 1366x768 screen: it can be made to fit (its minimum size
// does), every button lies inside it at that size (or in a part that scrolls), and no two
// controls shown together share an Alt letter. One test over all windows: the windows the
// dispatch point opens, opened through it, and the others made here; it lists what fails.
#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "app/WindowDispatch.h"
#include "app/pickers/frmListOtherHospital.h"
#include "app/pickers/frmListPatients.h"
#include "app/pickers/frmSearch.h"
#include "app/pickers/frmSearcher.h"
#include "claim_entry/frmDiagnosis.h"
#include "claim_entry/frmDoctorServices.h"
#include "claim_entry/frmDoctorType.h"
#include "claim_entry/frmICDSearch.h"
#include "claim_entry/frmMedType.h"
#include "claim_entry/frmProcedures.h"
#include "components/claims/clsBenevant.h"
#include "components/login/clsCurrentUser.h"
#include "components/login/frmLogin.h"
#include "main_window/frmBenevant.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmPayment.h"
#include "payments/frmSearchOR.h"
#include "program/frmSplash.h"
#include "program/frmStandBy.h"

#include "platform/report/Printing.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

// The screen the clerk has: 1366x768, less a title bar.
const QSize kScreen(1366, 768 - 30);

// Answers every box the windows show while they open (no data for them is set up here).
class AnswerAll : public ui::PromptService
{
public:
    AnswerAll() { m_before = ui::Prompt::install(this); }
    ~AnswerAll() override { ui::Prompt::install(m_before); }
    ui::Answer message(const ui::PromptRequest &r) override { return ui::safeAnswer(r.buttons); }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }

private:
    ui::PromptService *m_before = nullptr;
};

// The letter after a single "&" of a caption, or none.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

class WindowCheck
{
public:
    explicit WindowCheck(QStringList &failures) : m_failures(failures) {}

    void check(QWidget *w, const QString &name)
    {
        m_name = name;
        uitest::processEvents();
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (minimum.width() > kScreen.width() || minimum.height() > kScreen.height())
            fail(QStringLiteral("its minimum size %1x%2 exceeds the screen").arg(minimum.width()).arg(minimum.height()));
        w->resize(w->size().boundedTo(kScreen).expandedTo(minimum.boundedTo(kScreen)));
        uitest::processEvents();
        // Each page of each tab control in turn, the others as they stand.
        checkShown(w);
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            if (!tabs->isVisibleTo(w))
                continue;
            const int before = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == before || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                uitest::processEvents();
                checkShown(w);
            }
            tabs->setCurrentIndex(before);
        }
    }

private:
    void fail(const QString &what)
    {
        const QString line = m_name + QStringLiteral(": ") + what;
        if (!m_failures.contains(line))
            m_failures << line;
    }

    static QString describe(const QWidget *c)
    {
        return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
    }

    // A part of the window the clerk scrolls to.
    static const QWidget *scrolledPart(const QWidget *c, const QWidget *w)
    {
        for (const QWidget *p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (auto *area = qobject_cast<const QScrollArea *>(p))
                return area;
        return nullptr;
    }

    void checkShown(QWidget *w)
    {
        const QRect window = w->rect();
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            if (!b->isVisibleTo(w) || b->window() != w)
                continue;
            const QWidget *at = scrolledPart(b, w);
            const QWidget *placed = at ? at : b;
            const QRect r(placed->mapTo(w, QPoint(0, 0)), placed->size());
            if (!window.contains(r))
                fail(QStringLiteral("%1 lies outside the window (%2,%3 %4x%5 in %6x%7)")
                         .arg(describe(b))
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(window.width())
                         .arg(window.height()));
        }
        // The Alt letters active together.
        QMap<QChar, QStringList> letters;
        auto add = [&](const QString &text, const QString &owner) {
            const QChar m = mnemonic(text);
            if (!m.isNull())
                letters[m] << owner + QStringLiteral(" \"") + text + QLatin1Char('"');
        };
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(w) && b->window() == w && !qobject_cast<QTabBar *>(b->parentWidget()))
                add(b->text(), describe(b));
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisibleTo(w) && l->window() == w && l->buddy())
                add(l->text(), describe(l));
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            if (g->isVisibleTo(w) && g->window() == w)
                add(g->title(), describe(g));
        for (QTabBar *t : w->findChildren<QTabBar *>())
            if (t->isVisibleTo(w) && t->window() == w)
                for (int i = 0; i < t->count(); ++i)
                    add(t->tabText(i), describe(t));
        for (QMenuBar *bar : w->findChildren<QMenuBar *>())
            if (bar->isVisibleTo(w) && bar->window() == w)
                for (QAction *a : bar->actions())
                    if (a->isVisible())
                        add(a->text(), QStringLiteral("menu"));
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            if (it->size() > 1)
                fail(QStringLiteral("Alt+%1 is %2").arg(it.key().toUpper(), it->join(QStringLiteral(", "))));
    }

    QStringList &m_failures;
    QString m_name;
};

class WindowFit : public DbTest
{
protected:
    void SetUpDb() override
    {
        testdb::startProgram(database(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
        if (HasFatalFailure())
            return;
        app::State().MenuRightFlags.fill(true);
        report::setReportsFolder(QStringLiteral(BENEVANT_SOURCE_DIR "/Reports"));
    }
    void TearDownDb() override
    {
        ui::ModalHost::clearHooks();
        report::setReportsFolder(QString());
        app::State().claims.reset();
        app::State().login.reset();
        app::State().MenuRightFlags.fill(false);
    }
};

} // namespace

TEST_F(WindowFit, every_window_fits_a_1366x768_screen_with_one_alt_letter_per_control)
{
    AnswerAll answers;
    QStringList failures;
    WindowCheck fit(failures);

    // Opened through the dispatch point as the commands open them. The lock window is made
    // below: opening it swaps the login.
    QStringList checked;
    for (const QString &name : app::WindowDispatch::registeredWindows()) {
        if (name == QLatin1String("frmStandBy"))
            continue;
        bool shown = false;
        ui::ModalHost::onNextShown([&](QWidget *w) {
            shown = true;
            fit.check(w, name);
            // Past the window's own closing question (some always ask, and the answers here say No).
            if (auto *d = qobject_cast<QDialog *>(w))
                d->done(QDialog::Rejected);
            else
                w->close();
        });
        app::WindowDispatch::open(name);
        if (!shown) {
            ui::ModalHost::clearHooks(); // an opener that shows no window (a print)
            continue;
        }
        checked << name;
        uitest::processEvents();
    }
    EXPECT_TRUE(checked.contains(QStringLiteral("frmEntryACR")));
    EXPECT_TRUE(checked.contains(QStringLiteral("frmReportList")));
    for (const char *name : {"frmMaternity", "frmManualComputation", "frmRecompute", "frmDiagnosis", "frmProcedures",
                             "frmListOtherHospital"})
        EXPECT_TRUE(checked.contains(QLatin1String(name))) << name;

    // The windows opened from within other windows, and the program's own.
    using Make = std::function<QWidget *()>;
    clsCurrentUser loginUser;
    const std::pair<const char *, Make> others[] = {
        {"frmBenevant", [] { return new frmBenevant; }},
        {"frmSplash", [] { return new frmSplash; }},
        {"frmStandBy", [] { return new frmStandBy; }},
        {"frmLogin", [&] { return new frmLogin(loginUser); }},
        {"frmListPatients", [] { return new app::frmListPatients; }},
        {"frmSearch", [] { return new app::frmSearch; }},
        {"frmSearcher", [] { return new app::frmSearcher; }},
        {"frmListOtherHospital", [] { return new app::frmListOtherHospital; }},
        {"frmDiagnosis", [] { return new frmDiagnosis; }},
        {"frmDoctorServices", [] { return new frmDoctorServices; }},
        {"frmDoctorType", [] { return new frmDoctorType; }},
        {"frmICDSearch", [] { return new frmICDSearch; }},
        {"frmMedType", [] { return new frmMedType; }},
        {"frmProcedures", [] { return new frmProcedures; }},
        {"frmPayment", [] { return new payments::frmPayment; }},
        {"frmSearchOR", [] { return new payments::frmSearchOR; }},
        {"frmDoctorListPatient", [] { return new payments::frmDoctorListPatient; }},
    };
    for (const auto &[name, make] : others) {
        std::unique_ptr<QWidget> w(make());
        w->show();
        fit.check(w.get(), QString::fromLatin1(name));
        w->hide();
    }

    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}
