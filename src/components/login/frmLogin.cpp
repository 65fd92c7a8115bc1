/*
 * Shows the login dialog and passes what was typed to clsCurrentUser, which checks the account and
 * keeps the result. The constructor builds the fields and binds the buttons; cmdOK_Click then
 * makes one attempt per click. Only an accepted login closes the dialog through accept, while a
 * failed one shows its reason and leaves it open for another try.
 */
#include "components/login/frmLogin.h"

#include "components/login/clsCurrentUser.h"

#include "platform/ui/Bind.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLogin::frmLogin(clsCurrentUser &user, QWidget *parent)
    : QDialog(parent)
    , m_user(user)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setModal(true);

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    // The line edit cuts off longer input, typed or pasted, so Login gets at most 20 characters
    // here and 50 for the password.
    txtUserID->setMaxLength(20);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setMaxLength(50);
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setStyleSheet(QStringLiteral("color: #C00000"));
    // The message can carry the database's own error text, which may be much longer than the
    // fields are wide.
    lblMessage->setWordWrap(true);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Employee ID:"), txtUserID);
    form->addRow(QStringLiteral("Password:"), txtPassword);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);

    ui::bind(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    ui::bind(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::bind(txtUserID, &QLineEdit::returnPressed, this, [this] { txtPassword->setFocus(); });
}

void frmLogin::cmdOK_Click()
{
    // The text has to be copied before the field is cleared, as the copy is what Login receives
    // below.
    const QString password = txtPassword->text();
    txtPassword->clear(); // the typed password does not outlive the attempt
    // The program names its department before the dialog; without one no account is admitted.
    if (m_user.PasswordDeptCode.trimmed().isEmpty()) {
        // The check belongs here because Login, given no department, leaves that condition out of
        // its query and would admit an account of any department.
        lblMessage->setText(QStringLiteral("Login failed: no department is set for this program."));
        txtPassword->setFocus();
        return;
    }
    // The employee ID goes in as typed, since Login trims it; the password is compared with its
    // blanks.
    switch (m_user.Login(txtUserID->text(), password)) {
    case clsCurrentUser::LoginResult::Accepted:
        accept();
        return;
    case clsCurrentUser::LoginResult::Refused:
        // One message covers an unknown ID, a wrong password, another department's account and an
        // empty field, so the user is not told which it was.
        lblMessage->setText(
            QStringLiteral("Login failed: the employee ID or password is not correct."));
        break;
    // Login also gives this result when the connection is open but reading the account fails.
    case clsCurrentUser::LoginResult::NoConnection:
        lblMessage->setText(QStringLiteral("Login failed: the database could not be reached.\n") +
                            m_user.LastConnectionError());
        break;
    }
    // Both failures end here with the employee ID kept, so only the password has to be typed
    // again.
    txtPassword->setFocus();
}
