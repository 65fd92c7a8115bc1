#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

namespace reports {

// Enter in the watched control presses the button (the dialog's default button), ahead of
// the task windows' Enter-as-Tab.
class EnterPresses : public QObject
{
public:
    EnterPresses(QObject *control, QAbstractButton *button)
        : QObject(control)
        , m_button(button)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_button &&
                m_button->isEnabled()) {
                m_button->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_button;
};

} // namespace reports
