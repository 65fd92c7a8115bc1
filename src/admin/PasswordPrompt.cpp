/*
 * Runs a modal ID and password dialog that its caller reads through OKCharge and VerifyID. Each
 * showing clears both results; Enter moves from the ID to the password and then submits, as the
 * button does. A submission goes through GetPassword to login::verifyAccount with the department
 * rule set in the constructor. An accepted account fills the results and closes the dialog, and a
 * refused one counts towards the limit that closes it with OKCharge still false.
 */
#include "admin/PasswordPrompt.h"

#include "app/AppState.h"

#include "platform/ui/Bind.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace admin {

namespace {
constexpr int kAttempts = 4;
}

PasswordPrompt::PasswordPrompt(const QStringList &departments, QWidget *parent)
    : QDialog(parent)
{
    m_rule.departments = departments;
    setWindowTitle(QStringLiteral("Password"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    auto *form = new QWidget(this);
    ui::FormLayout rows(form);
    m_txtUserID = rows.add<QLineEdit>(QStringLiteral("ID"), QStringLiteral("txtUserID"));
    m_txtPassword = rows.add<QLineEdit>(QString(), QStringLiteral("txtPassword"));
    m_txtPassword->setEchoMode(QLineEdit::Password);
    // A bullet for every character typed.
    m_txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 8226"));
    outer->addWidget(form);
    m_cmdEnter = ui::named<QPushButton>(this, QStringLiteral("cmdEnter"), QStringLiteral("&Enter"));
    // In a QDialog a push button is an auto-default button and would take the Enter key; the event
    // filter handles that key instead.
    m_cmdEnter->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdEnter);
    outer->addLayout(buttons);

    m_txtUserID->installEventFilter(this);
    m_txtPassword->installEventFilter(this);
    ui::bind(m_cmdEnter, &QPushButton::clicked, this, &PasswordPrompt::cmdEnter_Click);
}

void PasswordPrompt::showEvent(QShowEvent *event)
{
    OKCharge = false;
    VerifyID.clear();
    // Every showing starts as a fresh window: empty boxes and four attempts, even when the
    // caller shows the same instance again.
    if (!event->spontaneous()) {
        // A spontaneous show event comes from the window system, as when a minimised window is
        // restored. It must not hand out four new attempts or wipe what has been typed.
        m_failures = 0;
        m_txtUserID->clear();
        m_txtPassword->clear();
    }
    m_txtUserID->setFocus();
    QDialog::showEvent(event);
}

bool PasswordPrompt::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_txtUserID)
                m_txtPassword->setFocus(Qt::TabFocusReason);
            else if (watched == m_txtPassword)
                cmdEnter_Click();
            // Consumed, so that QDialog does not also act on the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool PasswordPrompt::GetPassword(const QString &employeeId, const QString &password)
{
    return login::verifyAccount(app::Db(), employeeId.trimmed(), password.trimmed(), m_rule)
        .has_value();
}

void PasswordPrompt::cmdEnter_Click()
{
    bool accepted = false;
    // A check that could not be completed, such as one stopped by a database error, leaves the
    // dialog open and does not use up an attempt.
    if (!ui::runGuarded([&] { accepted = GetPassword(m_txtUserID->text(), m_txtPassword->text()); },
                        this))
        return;
    if (accepted) {
        OKCharge = true;
        VerifyID = m_txtUserID->text().trimmed();
        accept();
        return;
    }
    ui::Prompt::show(QStringLiteral("Password not valid!"), QString(), ui::Icon::Information,
                     ui::Buttons::Ok, std::nullopt, this);
    m_txtPassword->setFocus();
    // Refusals one to three leave the dialog open for another try; the fourth makes m_failures 4
    // and closes it.
    if (++m_failures >= kAttempts)
        reject();
}

} // namespace admin
