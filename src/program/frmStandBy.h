#pragma once

#include <QDialog>

class QCloseEvent;
class QEvent;
class QShowEvent;
class QKeyEvent;
class QLabel;
class QPushButton;

// The lock window: covers every screen, and so every window of the program, until somebody
// logs in again; it has no frame (nothing to minimise) and undoes a minimise. It refuses
// every way of being closed but a successful login through a new login component.
class frmStandBy : public QDialog
{
    Q_OBJECT
public:
    explicit frmStandBy(QWidget *parent = nullptr);

    // Esc and every other close request are refused until a login succeeded.
    void reject() override;
    void done(int result) override;

    QLabel *vkLabel1;
    QLabel *vkLabel2;
    QPushButton *vkCmdOK;

    // What the lock covers: every screen.
    static QRect coverage();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void vkCmdOK_Click();

    bool m_unlocked = false;
};

namespace app {

// The main window's lock command: shows frmStandBy until somebody logs in, then takes over
// the new user's name, the server date and the build-file setting, and re-applies the
// rights through Hooks().reapplyUserRights. Whoever logs in becomes the current user.
void LockScreen(QWidget *parent = nullptr);

} // namespace app
