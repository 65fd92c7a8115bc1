#pragma once

#include "components/login/AccountVerifier.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace admin {

// What frmPassword and frmDeletePassword share: an employee ID and password checked against
// the accounts of the window's departments (right codes "A" and "S"), four attempts per
// showing. Nothing is written but the re-store of an accepted legacy password as a hash.
class PasswordPrompt : public QDialog
{
    Q_OBJECT
public:
    // True once the last showing accepted an account; False from the moment it is shown.
    bool OKCharge = false;
    // The accepted employee ID, blanks removed at both ends.
    QString VerifyID;

    // The account test: ID and password with blanks at both ends removed.
    bool GetPassword(const QString &employeeId, const QString &password);

    int failureCount() const { return m_failures; }

protected:
    PasswordPrompt(const QStringList &departments, QWidget *parent);
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdEnter_Click();

    login::AccountRule m_rule;
    QLineEdit *m_txtUserID;
    QLineEdit *m_txtPassword;
    QPushButton *m_cmdEnter;
    int m_failures = 0;
};

} // namespace admin
