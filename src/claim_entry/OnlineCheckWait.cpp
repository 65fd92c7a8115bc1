#include "claim_entry/OnlineCheckWait.h"

#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QGroupBox *OnlineCheckWait::frame(QWidget *window)
{
    if (auto *f =
            window->findChild<QGroupBox *>(QStringLiteral("fraWait"), Qt::FindDirectChildrenOnly))
        return f;
    auto *f = new QGroupBox(window);
    f->setObjectName(QStringLiteral("fraWait"));
    auto *layout = new QVBoxLayout(f);
    auto *label = new QLabel(QStringLiteral("Please Wait... Connecting to internet database."), f);
    label->setObjectName(QStringLiteral("lblWait"));
    layout->addWidget(label);
    f->adjustSize();
    f->move(ui::twipsToPixels(2730, window), ui::twipsToPixels(2940, window));
    f->hide();
    return f;
}

OnlineCheckWait::OnlineCheckWait(QWidget *window, QPushButton *button)
    : m_frame(frame(window))
    , m_button(button)
{
    m_frame->show();
    m_frame->raise();
    if (m_button)
        m_button->setEnabled(false);
    // Painted now, straight from the widgets: no event loop runs during the check, so no
    // click of the clerk's reaches a handler meanwhile.
    window->repaint();
}

OnlineCheckWait::~OnlineCheckWait()
{
    m_frame->hide();
    if (m_button)
        m_button->setEnabled(true);
}
