/*
 * Checks how modal windows behave under test: an action queued beforehand acts on the next window,
 * and the modal call returns once that window is closed. The action has to be queued before exec
 * or showModal, since the test's next statement waits for that call to return. Where the action is
 * absent, fails or leaves the window open, the call must still return and report one failure,
 * which EXPECT_NONFATAL_FAILURE catches.
 */
#include "support/Widgets.h"

#include "platform/ui/ModalHost.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A small dialog: a text box and an OK button that accepts.
class NameDialog : public QDialog
{
public:
    NameDialog()
    {
        // The object names matter: the actions find controls by them and the expected failure
        // texts quote them.
        setObjectName("frmName");
        auto *l = new QVBoxLayout(this);
        name = new QLineEdit(this);
        name->setObjectName("txtName");
        auto *ok = new QPushButton("OK", this);
        ok->setObjectName("cmdOK");
        l->addWidget(name);
        l->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QLineEdit *name;
};

} // namespace

TEST(ModalHost, runs_the_queued_action_while_the_window_is_open)
{
    NameDialog dlg;
    bool wasVisible = false;
    uitest::onNextWindow([&](QWidget *w) {
        wasVisible = w->isVisible() && w == &dlg;
        uitest::type(w, "txtName", "DELA CRUZ");
        uitest::click(w, "cmdOK");
    });
    EXPECT_EQ(ui::ModalHost::exec(dlg), QDialog::Accepted);
    EXPECT_TRUE(wasVisible);
    EXPECT_EQ(dlg.name->text(), "DELA CRUZ");
    EXPECT_EQ(ui::ModalHost::pendingHooks(), 0);
}

TEST(ModalHost, nested_windows_take_the_queued_actions_in_order)
{
    NameDialog outer, inner;
    QStringList order;
    // Queued first, so it meets outer. Its own exec of inner takes the second action and returns
    // before this one goes on, which gives the order outer, inner, outer again.
    uitest::onNextWindow([&](QWidget *w) {
        order << "outer";
        EXPECT_EQ(ui::ModalHost::exec(inner), QDialog::Rejected);
        order << "outer again";
        uitest::click(w, "cmdOK");
    });
    uitest::onNextWindow([&](QWidget *w) {
        order << "inner";
        EXPECT_TRUE(outer.isVisible());
        w->close();
    });
    EXPECT_EQ(ui::ModalHost::exec(outer), QDialog::Accepted);
    EXPECT_EQ(order, QStringList({"outer", "inner", "outer again"}));
}

TEST(ModalHost, timers_keep_running_while_a_modal_window_is_open)
{
    NameDialog dlg;
    int ticks = 0;
    QTimer blink;
    blink.setInterval(10);
    QObject::connect(&blink, &QTimer::timeout, [&] { ++ticks; });
    blink.start();
    uitest::onNextWindow([&](QWidget *w) {
        // The macro runs the event loop while it polls, so the 10 ms timer can fire; three ticks
        // need about 30 ms of the 2000 allowed.
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 2000);
        w->close();
    });
    ui::ModalHost::exec(dlg);
    EXPECT_GE(ticks, 3);
}

TEST(ModalHost, a_window_left_open_by_the_action_is_reported_and_closed)
{
    NameDialog dlg;
    // Neither Accepted (1) nor Rejected (0), so the check below proves that exec returned a
    // result.
    int result = -1;
    EXPECT_NONFATAL_FAILURE(
        {
            uitest::onNextWindow([](QWidget *) {});
            result = ui::ModalHost::exec(dlg);
        },
        "frmName \"\" was left open by the test action");
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ModalHost, a_window_with_no_queued_action_is_reported_without_blocking)
{
    NameDialog dlg;
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = ui::ModalHost::exec(dlg), "with no test action queued");
    EXPECT_EQ(result, QDialog::Rejected);
}

TEST(ModalHost, a_missing_control_in_the_action_fails_and_still_closes_the_window)
{
    NameDialog dlg;
    // The expected list names cmdOK before txtName although the dialog creates txtName first, so
    // the report does not follow creation order.
    EXPECT_NONFATAL_FAILURE(
        {
            uitest::onNextWindow([](QWidget *w) { uitest::click(w, "cmdNoSuch"); });
            ui::ModalHost::exec(dlg);
        },
        "has no control named \"cmdNoSuch\"; its controls: cmdOK, txtName");
    EXPECT_FALSE(dlg.isVisible());
}

TEST(ModalHost, shows_a_plain_widget_modally_until_it_closes)
{
    QWidget w;
    w.setObjectName("frmLock");
    bool modal = false;
    uitest::onNextWindow([&](QWidget *shown) {
        modal = shown->isModal();
        shown->close();
    });
    ui::ModalHost::showModal(w);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(w.isVisible());
}

TEST(ModalHost, typed_action_checks_the_window_class)
{
    NameDialog dlg;
    // NameDialog has no Q_OBJECT, so its meta-object, and with it the expected text, says QDialog.
    EXPECT_NONFATAL_FAILURE(
        {
            uitest::onNextWindow<QPushButton>([](QPushButton &) {});
            ui::ModalHost::exec(dlg);
        },
        "the next window was QDialog, not QPushButton");
}
