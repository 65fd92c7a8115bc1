/*
 * Builds the frameless splash window, with all its set-up done in the constructor. The picture is
 * the one painted here unless the client rules ask for a start logo and that file loads. The bar,
 * the label and the EXIT button are left in their starting state: nothing in this class moves the
 * bar or shows the button, so the code that runs the start-up does both through the public
 * members. EXIT closes the window, which also deletes it.
 */
#include "program/frmSplash.h"

#include "app/ClientRules.h"

#include "platform/ui/Bind.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The built-in picture, drawn rather than shipped as a file.
QPixmap builtInPicture()
{
    QPixmap pm(420, 200);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, pm.height());
    g.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
    g.setColorAt(1, QColor(0x2E, 0x75, 0xB6));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(26);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pm.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("BENEVANT"));
    f.setPointSize(10);
    f.setBold(false);
    p.setFont(f);
    // The text above is centred in the top 160 rows, around y 80; this one in rows 80 to 200,
    // around y 140.
    p.drawText(pm.rect().adjusted(0, 80, 0, 0), Qt::AlignCenter,
               QStringLiteral("Valdunia claims desk"));
    return pm;
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Closing deletes the object, so it must be created on the heap, and a plain pointer kept to
    // it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    imgPicture = new QLabel(this);
    imgPicture->setObjectName(QStringLiteral("imgPicture"));
    imgPicture->setAlignment(Qt::AlignCenter);
    QPixmap picture = builtInPicture();
    if (app::clients::showsStartLogo()) {
        QPixmap logo(app::clients::startLogoPath());
        if (!logo.isNull()) { // a missing or unreadable file keeps the built-in picture
            picture = logo;
            m_startLogo = true;
        }
    }
    imgPicture->setPixmap(picture);

    pb = new QProgressBar(this);
    pb->setObjectName(QStringLiteral("pb"));
    pb->setRange(0, 12);
    pb->setValue(0);
    pb->setTextVisible(false);
    lblLoad = new QLabel(QStringLiteral("               Loading..."), this);
    lblLoad->setObjectName(QStringLiteral("lblLoad"));
    cmdExit = new QPushButton(QStringLiteral("EXIT"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(imgPicture);
    layout->addWidget(pb);
    layout->addWidget(lblLoad);
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ui::bind(cmdExit, &QPushButton::clicked, this, &frmSplash::cmdExit_Click);

    // Settle the size first: the move below centres the window by its current rect().
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::cmdExit_Click() { close(); }
