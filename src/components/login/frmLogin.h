#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class clsCurrentUser;

// The login component's own dialog: employee ID and password.
class frmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit frmLogin(clsCurrentUser &user, QWidget *parent = nullptr);

private:
    void cmdOK_Click();

    clsCurrentUser &m_user;
    QLineEdit *txtUserID;
    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QLabel *lblMessage;
};
