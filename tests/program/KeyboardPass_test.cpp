// Every window with a grid or a list walked by keyboard alone, opened as the every-window
// walk opens it: from its first control Tab reaches each grid named, leaves it (an entry
// grid by Ctrl+Tab, its way out from any cell; a list by Tab), and reaches the window's main
// command, which Space then runs. What the command does is checked: a box shown, a window
// opened, the window closed.
#include "EveryWindow.h"

#include "platform/ui/GridEntry.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include "support/Widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMap>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Answers every box safely and counts them.
class CountedAnswers : public ui::PromptService
{
public:
    CountedAnswers() { m_before = ui::Prompt::install(this); }
    ~CountedAnswers() override { ui::Prompt::install(m_before); }
    ui::Answer message(const ui::PromptRequest &r) override
    {
        ++shown;
        return ui::safeAnswer(r.buttons);
    }
    std::optional<QString> input(const ui::InputRequest &) override
    {
        ++shown;
        return std::nullopt;
    }
    int shown = 0;

private:
    ui::PromptService *m_before = nullptr;
};

// What the main command does with the window as it opens (nothing picked, nothing typed).
enum class Does {
    Asks,   // a box: what is missing, or a question
    Opens,  // another window
    Closes, // the window itself
    // Save with what the window holds: it tells what is missing, or stores and closes.
    Saves,
};

struct Pass
{
    const char *window;
    const char *page; // the tab page's Alt letter the clerk presses first, or none
    QStringList grids;
    const char *command;
    Does does;
    // A command Tab must pass on the way (Save, Select), where the one pressed is another.
    const char *passes = nullptr;
};

// clang-format off
const Pass kPasses[] = {
    // The pick lists: the search box, the list, then the pick.
    {"clsEmployerList", nullptr, {"grdList"}, "cmdCancel", Does::Closes, "cmdSelect"},
    {"clsMemberList", nullptr, {"grdList"}, "cmdCancel", Does::Closes, "cmdSelect"},
    {"clsZipCodeList", nullptr, {"grdList"}, "cmdCancel", Does::Closes, "cmdSelect"},
    {"frmMedType", nullptr, {"GridMedType"}, "cmdSelect", Does::Closes},
    {"frmICDSearch", nullptr, {"grdICD"}, "cmdSelect", Does::Closes},
    {"frmDoctorList", nullptr, {"lstDoctors"}, "cmdOK", Does::Closes},
    {"frmSearcher", nullptr, {"grdDispWindow"}, "cmdCancel", Does::Closes},
    {"frmDiagnosis", nullptr, {"grdICD"}, "cmdClose", Does::Closes},
    // Windows that store or print what their lists hold.
    {"frmManualComputation", nullptr, {"grdRevenueCenters", "grdManualAllocation"}, "cmdExit", Does::Closes, "cmdSave"},
    {"frmOverMedicationNew", nullptr, {"grdMedication"}, "cmdCancel", Does::Closes, "cmdSave"},
    {"frmOverMedication", nullptr, {"grdMedication"}, "cmdCancel", Does::Closes, "cmdUpdate"},
    {"frmBatchUpdateDeniedClaims", nullptr, {"grdClaims"}, "Command1", Does::Closes, "cmdBatchUpdate"},
    {"frmVLDAAmountNew", nullptr, {"grdVLDAAmount"}, "cmdCancel", Does::Closes, "cmdDistribute"},
    {"frmXML", nullptr, {"grdBatch", "grdPatient"}, "cmdGenerateXML", Does::Asks},
    {"frmTransmittalByBatch", nullptr, {"grdBatch"}, "cmdGenerate", Does::Opens},
    {"frmTransmittalTBDots", nullptr, {"flexMSHEntry"}, "cmdGenerate", Does::Asks},
    {"frmTransmittalReport", nullptr, {"flexMSHEntry"}, "cmdGenerate", Does::Asks},
    {"frmPaymentBatchEntry", nullptr, {"flexMSHList"}, "cmdCancel", Does::Closes},
    {"frmContinuousPrint", nullptr, {"grdPrint"}, "cmdExit", Does::Closes, "cmdPrint"},
    {"frmFiledClaimsPrint", nullptr, {"grdPrint"}, "cmdExit", Does::Closes, "cmdPrint"},
    {"frmMedPaymentByPatient", nullptr, {"grdMedPayment"}, "cmdClose", Does::Closes},
    {"frmPurging", nullptr, {"gridPurging"}, "cmdClose", Does::Closes},
    {"frmNearlyElapsedClaims", nullptr, {"grdElapsed"}, "cmdClose", Does::Closes},
    {"frmStatusofClaims", nullptr, {"grdClaimStatus"}, "cmdExit", Does::Closes},
    {"frmCancellation", nullptr, {"grdCancel"}, "cmdClose", Does::Closes},
    {"frmORList", nullptr, {"flexMSHORList", "flexMSHORDetails"}, "cmdClose", Does::Closes},
    {"frmSignatory", nullptr, {"flexMSHList"}, "cmdAdd", Does::Opens},
    {"frmBuildCaseRate", nullptr, {"flxPackage"}, "cmdClose", Does::Closes},
    {"frmDeleteMember", nullptr, {"flexMSHList"}, "cmdClose", Does::Closes},
    {"frmVwCompenseMed", nullptr, {"grdCompenseMed"}, "cmdExit", Does::Closes},
    {"frmRTHList", nullptr, {"grdRTH"}, "cmdExit", Does::Closes},
    {"frmUserSetting", nullptr, {"grdUsers"}, "cmdClose", Does::Closes},
    {"frmDoctorServices", nullptr, {"grdDoctors"}, "cmdClose", Does::Closes},
    {"frmMandatory", nullptr, {"geConfinement", "geSurgical", "geSterilization", "geObstetrical",
                               "geCeasarian", "geNewborn", "geMortality", "geReferrals"},
     "cmdClose", Does::Closes},
    // The computation windows open without a claim: Save waits for one, Close is the command
    // (it asks first where the window asks before closing).
    {"frmMedComputation", nullptr, {"geCompute", "geDoctor"}, "cmdCancel", Does::Asks},
    {"frmMedComputationACR", nullptr, {"geCompute", "geDoctor"}, "cmdCancel", Does::Closes},
    {"frmMedComputationNew", nullptr, {"geCompute", "geDoctor"}, "cmdCancel", Does::Asks},
    {"frmMedComputationOP", nullptr, {"geCompute", "geDoctor"}, "cmdCancel", Does::Asks},
    {"frmMedComputationOPNew", nullptr, {"geCompute", "geDoctor"}, "cmdCancel", Does::Asks},
    // The entry windows: the page chosen by its Alt letter, its grid, then Save.
    {"frmEntry", "3", {"geCharges"}, "cmdSave", Does::Saves},
    {"frmEntry", "4", {"geDoctors"}, "cmdSave", Does::Saves},
    {"frmOldEntry", "3", {"geCharges"}, "cmdSave", Does::Saves},
    {"frmOldEntry", "4", {"geDoctors"}, "cmdSave", Does::Saves},
    {"frmEntryACR", "2", {"geDx"}, "cmdSave", Does::Saves},
    {"frmEntryACR", "3", {"geCharges"}, "cmdSave", Does::Saves},
    {"frmEntryACR", "4", {"geDoctors"}, "cmdSave", Does::Saves},
    {"frmDirect", "3", {"geCharges"}, "cmdSave", Does::Saves},
    {"frmDirect", "4", {"geDoctors"}, "cmdSave", Does::Saves},
};
// clang-format on

QString describe(const QWidget *c)
{
    if (!c)
        return QStringLiteral("(none)");
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                     : c->objectName();
}

bool takesTab(const QWidget *c, const QWidget *w)
{
    return c->window() == w && (c->focusPolicy() & Qt::TabFocus) && c->isVisibleTo(w) &&
           c->isEnabled();
}

// The control, or the grid holding it.
QWidget *standing(QWidget *focus, QWidget *w)
{
    for (QWidget *p = focus; p && p != w; p = p->parentWidget())
        if (qobject_cast<QTableView *>(p))
            return p;
    return focus;
}

class KeyWalk
{
public:
    KeyWalk(QWidget *w, const Pass &p, QStringList &failures)
        : m_w(w)
        , m_pass(p)
        , m_failures(failures)
    {}

    void run()
    {
        QApplication::setActiveWindow(m_w);
        uitest::processEvents();
        if (m_pass.page) {
            // The page by its Alt letter, as the clerk picks it; then its first control.
            QTest::keyClick(m_w, m_pass.page[0], Qt::AltModifier);
            uitest::processEvents();
        }
        QWidget *first = firstControl();
        if (!first) {
            fail(QStringLiteral("has no control that Tab reaches"));
            return;
        }
        first->setFocus(Qt::TabFocusReason);
        uitest::processEvents();
        QMap<QString, bool> reached, left;
        QWidget *command = nullptr;
        QWidget *was = nullptr;
        bool passed = false;
        int stay = 0;
        // Round the window once: back at the first control, or at the command.
        for (int i = 0; i < 400 && !command; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->window() != m_w) {
                fail(QStringLiteral("Tab took the focus out of the window after %1")
                         .arg(describe(was)));
                return;
            }
            QWidget *at = standing(focus, m_w);
            if (at != was && was && m_pass.grids.contains(was->objectName()))
                left[was->objectName()] = true;
            if (m_pass.grids.contains(at->objectName()))
                reached[at->objectName()] = true;
            if (m_pass.passes && at->objectName() == QLatin1String(m_pass.passes))
                passed = true;
            if (at->objectName() == QLatin1String(m_pass.command)) {
                command = at;
                break;
            }
            if (at == was && ++stay > 12) {
                fail(QStringLiteral("Tab stays in %1").arg(describe(at)));
                return;
            }
            if (at != was)
                stay = 0;
            if (i > 0 && at == first && was != first)
                break;
            was = at;
            const bool entryGrid = qobject_cast<ui::GridEntry *>(at) != nullptr;
            QTest::keyClick(focus, Qt::Key_Tab, entryGrid ? Qt::ControlModifier : Qt::NoModifier);
            uitest::processEvents();
        }
        for (const QString &g : m_pass.grids) {
            if (!reached.value(g))
                fail(QStringLiteral("Tab never reaches %1").arg(g));
            else if (!left.value(g))
                fail(QStringLiteral("Tab never leaves %1").arg(g));
        }
        if (m_pass.passes && !passed)
            fail(QStringLiteral("Tab never reaches %1").arg(QLatin1String(m_pass.passes)));
        if (!command) {
            fail(QStringLiteral("Tab never reaches %1").arg(QLatin1String(m_pass.command)));
            return;
        }
        press(qobject_cast<QAbstractButton *>(command));
    }

private:
    QWidget *firstControl() const
    {
        // The current page's controls come first when a page was chosen.
        QWidget *within = m_w;
        if (m_pass.page)
            if (auto *tabs = m_w->findChild<QTabWidget *>(QStringLiteral("stMed")))
                within = tabs->currentWidget();
        for (QWidget *c = within->nextInFocusChain(); c != within; c = c->nextInFocusChain())
            if (takesTab(c, m_w) && within->isAncestorOf(c))
                return c;
        return nullptr;
    }

    void press(QAbstractButton *command)
    {
        if (!command) {
            fail(QStringLiteral("%1 is no button").arg(QLatin1String(m_pass.command)));
            return;
        }
        CountedAnswers answers;
        bool opened = false;
        const int pending = ui::ModalHost::pendingHooks();
        ui::ModalHost::onNextShown([&](QWidget *other) {
            opened = true;
            other->close();
        });
        QPointer<QWidget> w(m_w);
        // The command may close the window through the walk's own hook: it is watched by its
        // visibility.
        bool hidden = false;
        struct Watch : QObject
        {
            bool *hidden;
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Hide)
                    *hidden = true;
                return false;
            }
        } watch;
        watch.hidden = &hidden;
        m_w->installEventFilter(&watch);
        QTest::keyClick(command, Qt::Key_Space);
        uitest::processEvents();
        if (w)
            w->removeEventFilter(&watch);
        // The hook left unused is taken back, so that the walk's own closing gets its own.
        if (!opened && ui::ModalHost::pendingHooks() > pending) {
            ui::ModalHost::clearHooks();
        }
        const bool closed = !w || hidden || !w->isVisible();
        const bool asked = answers.shown > 0;
        const bool ok = m_pass.does == Does::Asks    ? asked
                        : m_pass.does == Does::Opens ? opened
                        : m_pass.does == Does::Saves ? asked || closed
                                                     : closed;
        if (!ok)
            fail(QStringLiteral("Space on %1 did not %2 (box %3, window %4, closed %5)")
                     .arg(QLatin1String(m_pass.command),
                          m_pass.does == Does::Asks    ? QStringLiteral("ask")
                          : m_pass.does == Does::Saves ? QStringLiteral("ask or close")
                          : m_pass.does == Does::Opens ? QStringLiteral("open a window")
                                                       : QStringLiteral("close the window"))
                     .arg(answers.shown)
                     .arg(opened)
                     .arg(closed));
    }

    void fail(const QString &what)
    {
        QString line = QString::fromLatin1(m_pass.window);
        if (m_pass.page)
            line += QStringLiteral(" page ") + QLatin1String(m_pass.page);
        m_failures << line + QStringLiteral(": ") + what;
    }

    QWidget *m_w;
    const Pass &m_pass;
    QStringList &m_failures;
};

using KeyboardPass = programtest::EveryWindowTest;

} // namespace

TEST_F(KeyboardPass, every_window_with_a_grid_reaches_it_leaves_it_and_runs_its_command_by_keys)
{
    CountedAnswers answers;
    QStringList failures;
    QMap<QString, int> walked;
    // Each window is opened once per pass it has: a pass's command may close it.
    QMap<QString, int> passesOf;
    for (const Pass &p : kPasses)
        ++passesOf[QString::fromLatin1(p.window)];
    const int rounds = *std::max_element(passesOf.cbegin(), passesOf.cend());
    for (int round = 0; round < rounds; ++round) {
        programtest::openEveryWindow([&](QWidget *w, const QString &name) {
            int seen = 0;
            for (const Pass &p : kPasses) {
                if (name != QLatin1String(p.window) || seen++ != round)
                    continue;
                KeyWalk(w, p, failures).run();
                ++walked[name];
                break;
            }
        });
        if (HasFatalFailure())
            return;
    }
    for (auto it = passesOf.cbegin(); it != passesOf.cend(); ++it)
        // Some windows are opened twice by the walk (by the dispatch point and by their own).
        EXPECT_GE(walked.value(it.key()), it.value())
            << it.key().toStdString() << " was not opened";
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}
