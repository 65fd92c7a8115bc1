/*
 * Runs a one-attempt supervisor sign-in and reports the outcome through
 * app::State().TransactionValidated. Enter in the password field or a click on OK leads to
 * validate(), which checks the account, writes the sign-in log and only then sets the flag and
 * accepts. A failure at either step closes the dialog with the flag false. m_done marks the
 * attempt as settled, and showEvent clears it so that the same window can serve again.
 */
#include "admin/frmTransaction_UserValidation.h"

#include "admin/SignInLog.h"

#include "app/AppState.h"

#include "components/login/AccountVerifier.h"

#include "platform/db/DbError.h"
#include "platform/ui/Bind.h"
#include "platform/ui/FormLayout.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Prompt.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setWindowTitle(QStringLiteral("Access Code Entry"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    auto *heading =
        ui::named<QLabel>(this, QStringLiteral("lblHeading"), QStringLiteral("Access Code Entry"));
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);
    outer->addWidget(heading);
    outer->addWidget(ui::named<QLabel>(this, QStringLiteral("lblSignIn"),
                                       QStringLiteral("Please sign in to validate user...")));

    auto *form = new QWidget(this);
    ui::FormLayout rows(form);
    m_txtUserID =
        rows.add<QLineEdit>(QStringLiteral("User Code / ID"), QStringLiteral("txtUserID"));
    m_txtAccessCode =
        rows.add<QLineEdit>(QStringLiteral("User Password"), QStringLiteral("txtAccessCode"));
    m_txtAccessCode->setEchoMode(QLineEdit::Password);
    m_txtAccessCode->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // The admission number the caller logs; shown so the supervisor sees what is signed for.
    m_txtIdnum = rows.add<QLineEdit>(QStringLiteral("Admission No."), QStringLiteral("txtIdnum"));
    // For reading only: validate() passes this number to the log, so the person signing in must
    // not change it.
    m_txtIdnum->setReadOnly(true);
    m_txtIdnum->setFocusPolicy(Qt::NoFocus);
    outer->addWidget(form);

    m_cmdOK = ui::named<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    // Enter in the two fields is handled by eventFilter, not by a default button.
    m_cmdOK->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    outer->addLayout(buttons);

    setTabOrder(m_txtUserID, m_txtAccessCode);
    setTabOrder(m_txtAccessCode, m_cmdOK);
    m_txtUserID->installEventFilter(this);
    m_txtAccessCode->installEventFilter(this);
    ui::bind(m_cmdOK, &QPushButton::clicked, this, &frmTransaction_UserValidation::cmdOK_Click);
    m_txtUserID->setFocus();
}

bool frmTransaction_UserValidation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_txtUserID)
                m_txtAccessCode->setFocus(Qt::TabFocusReason);
            else if (watched == m_txtAccessCode)
                validate();
            // The key stops here, so neither the field nor the dialog acts on it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmTransaction_UserValidation::showEvent(QShowEvent *event)
{
    // Every showing is one fresh attempt, also when a caller shows the same window again.
    if (!event->spontaneous()) {
        // The admission number is not cleared, because the caller fills it in before showing the
        // window. A spontaneous event, such as a restore by the window system, keeps what was
        // typed.
        m_done = false;
        m_txtUserID->clear();
        m_txtAccessCode->clear();
        m_txtUserID->setFocus();
    }
    QDialog::showEvent(event);
}

void frmTransaction_UserValidation::cmdOK_Click() { validate(); }

void frmTransaction_UserValidation::validate()
{
    if (m_done)
        return;
    app::AppState &state = app::State();
    // Cleared before any check, so a leftover true from an earlier action cannot pass for this
    // one.
    state.TransactionValidated = false;
    // As typed: a blank before or after belongs to what was typed.
    const QString userId = m_txtUserID->text();
    const QString password = m_txtAccessCode->text();
    std::optional<QString> accepted;
    // The result tells a failed lookup from one that found no match: false ends the attempt at
    // once, true with accepted empty brings the unauthorized message.
    const bool ran = ui::runGuarded(
        [&] {
            accepted = login::verifyAccount(app::Db(), userId, password,
                                            {{QStringLiteral("8"), QStringLiteral("00")}});
        },
        this);
    if (!ran) {
        m_done = true;
        QDialog::reject();
        return;
    }
    if (!accepted) {
        // Settled before the message opens, so a further call of validate() while it is up returns
        // at once.
        m_done = true;
        ui::Prompt::show(QStringLiteral("Unauthorized User on this department"),
                         QStringLiteral("Message"), ui::Icon::Information, ui::Buttons::Ok,
                         std::nullopt, this);
        QDialog::reject();
        return;
    }
    // The action may go on only once its sign-in is on record.
    try {
        admin::writeSignInLog(app::Db(), userId, Remarks, m_txtIdnum->text());
    } catch (const db::DbError &e) {
        m_done = true;
        ui::Prompt::show(
            QStringLiteral(
                "The sign-in could not be recorded, so the action was not allowed.\n\n%1")
                .arg(ui::errorText(e)),
            ui::errorTitle(), ui::Icon::Critical, ui::Buttons::Ok, std::nullopt, this);
        QDialog::reject();
        return;
    }
    m_done = true;
    // Set before accept(), because the caller reads the flag once the modal call returns.
    state.TransactionValidated = true;
    accept();
}

void frmTransaction_UserValidation::reject()
{
    // After a settled attempt the flag stays as validate() left it, so a late close cannot
    // withdraw a granted sign-in.
    if (!m_done)
        app::State().TransactionValidated = false;
    m_done = true;
    QDialog::reject();
}
