#include "platform/ui/TaskWindow.h"

namespace ui {

TaskWindow::TaskWindow(QWidget *parent)
    : QDialog(parent)
    , m_fkeys(new FunctionKeys(this))
{
    setEnterMovesToNextField(true);
}

void TaskWindow::setDirty(bool dirty)
{
    if (m_dirty == dirty)
        return;
    m_dirty = dirty;
    Q_EMIT dirtyChanged(dirty);
}

void TaskWindow::setEnterMovesToNextField(bool on)
{
    if (on && !m_enterAsTab) {
        m_enterAsTab = EnterAsTab::install(this);
    } else if (!on && m_enterAsTab) {
        removeEventFilter(m_enterAsTab);
        delete m_enterAsTab;
        m_enterAsTab = nullptr;
    }
}

void TaskWindow::reject()
{
    bool close = false;
    guard([&] { close = queryClose(); });
    if (close)
        QDialog::reject();
}

} // namespace ui
