#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The start-up splash: the picture, the twelve-step progress bar and, once start-up has
// failed, the EXIT button. No caption, no control box, fixed size, centred on the screen.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    QProgressBar *pb;
    QLabel *lblLoad;
    QPushButton *cmdExit;

    // True when the picture shown is STARTLOGO.JPG rather than the built-in one.
    bool showsStartLogo() const { return m_startLogo; }

private:
    void cmdExit_Click();

    QLabel *imgPicture;
    bool m_startLogo = false;
};
