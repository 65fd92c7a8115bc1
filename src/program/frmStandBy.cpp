#include "program/frmStandBy.h"

#include "app/AppState.h"
#include "app/SettingsLoaders.h"
#include "app/WindowDispatch.h"
#include "program/Startup.h"

#include "components/codesearch/clsCodeSearch.h"
#include "components/login/clsCurrentUser.h"
#include "components/service/clsZORVAN.h"

#include "platform/ui/Bind.h"
#include "platform/ui/ModalHost.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmStandBy::frmStandBy(QWidget *parent)
    // A window without a frame: no title bar, so no minimise, maximise or close button.
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmStandBy"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);

    vkLabel1 = new QLabel(QStringLiteral("STAND BY MODE"), this);
    vkLabel1->setObjectName(QStringLiteral("vkLabel1"));
    vkLabel2 = new QLabel(QStringLiteral("STAND BY MODE"), this);
    vkLabel2->setObjectName(QStringLiteral("vkLabel2"));
    for (QLabel *l : {vkLabel1, vkLabel2}) {
        QFont f = l->font();
        f.setPointSize(20);
        f.setBold(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
    }
    vkLabel2->setStyleSheet(QStringLiteral("color: #1F4E79"));
    auto *band1 = new QLabel(this);
    band1->setObjectName(QStringLiteral("lblBand1"));
    band1->setFixedHeight(8);
    band1->setStyleSheet(QStringLiteral("background: #1F4E79"));
    auto *band2 = new QLabel(this);
    band2->setObjectName(QStringLiteral("lblBand2"));
    band2->setFixedHeight(8);
    band2->setStyleSheet(QStringLiteral("background: #2E75B6"));
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);

    vkCmdOK = new QPushButton(QStringLiteral("&Unlock"), this);
    vkCmdOK->setObjectName(QStringLiteral("vkCmdOK"));
    vkCmdOK->setAutoDefault(false);

    // The lock covers every screen; its message stands in the middle.
    auto *outer = new QVBoxLayout(this);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("fraStandBy"));
    panel->setFrameShape(QFrame::StyledPanel);
    outer->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(panel);
    row->addStretch();
    outer->addLayout(row);
    outer->addStretch();
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(band1);
    layout->addWidget(vkLabel1);
    layout->addWidget(vkLabel2);
    layout->addWidget(band2);
    layout->addWidget(line);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(vkCmdOK);
    buttons->addStretch();
    layout->addLayout(buttons);
    setGeometry(coverage());

    ui::bind(vkCmdOK, &QPushButton::clicked, this, &frmStandBy::vkCmdOK_Click);
}

QRect frmStandBy::coverage()
{
    QRect all;
    for (const QScreen *s : QGuiApplication::screens())
        all = all.united(s->geometry());
    return all;
}

void frmStandBy::showEvent(QShowEvent *event)
{
    setGeometry(coverage());
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

void frmStandBy::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // A window manager's minimise (a key of its own) is undone: the lock stays over everything.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            setGeometry(coverage());
            show();
            raise();
        });
}

void frmStandBy::reject()
{
    // Only a successful login closes the lock window.
}

void frmStandBy::done(int result)
{
    if (m_unlocked)
        QDialog::done(result);
}

void frmStandBy::closeEvent(QCloseEvent *event)
{
    if (m_unlocked)
        event->accept();
    else
        event->ignore();
}

void frmStandBy::keyPressEvent(QKeyEvent *event)
{
    event->accept(); // no key closes or acts on the lock window
}

void frmStandBy::vkCmdOK_Click()
{
    app::AppState &s = app::State();
    // Let go of the current login component. The service component and the account search
    // keep what start-up gave them, so a component they still hold is kept alive for them.
    if (s.login) {
        const bool held = (s.service && s.service->ZorvanUser == s.login.get()) ||
                          (s.codeSearch && s.login->SQLConnection() &&
                           s.codeSearch->Connection() == s.login->SQLConnection());
        if (held)
            s.retiredLogins.push_back(std::move(s.login));
        s.login.reset();
    }
    s.login = std::make_unique<clsCurrentUser>();
    s.login->PasswordDeptCode = QStringLiteral("8");
    s.login->ShowMain();
    if (!s.login->Connected())
        return; // the lock stays; the next press starts again with another new component
    s.login->SQLConnection()->setDefaultDatabase(QStringLiteral("Benevant"));
    s.login->SQLConnection()->setCommandTimeout(120);
    m_unlocked = true;
    accept();
}

namespace app {

void LockScreen(QWidget *parent)
{
    frmStandBy lock(parent);
    ui::ModalHost::exec(lock);
    if (!State().login || !State().login->Connected())
        return; // not reached: the lock closes only on a successful login
    GetEmployeeName(EmployeeCode());
    LoadServerDate();
    LoadBuildFileSetting();
    if (Hooks().reapplyUserRights)
        Hooks().reapplyUserRights();
}

} // namespace app

namespace {

app::WindowResult openLock(const app::WindowRequest &request)
{
    request.checkInputs({});
    app::LockScreen(request.parent);
    return app::WindowResult{true, {}};
}

} // namespace

BENEVANT_WINDOW_OPENER("frmStandBy", &openLock);
