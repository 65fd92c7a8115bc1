#include "platform/ui/Guard.h"

#include "platform/db/DbError.h"
#include "platform/ui/Prompt.h"

#include <exception>

namespace ui {

bool runGuarded(const std::function<void()> &handler, QWidget *parent)
{
    try {
        handler();
        return true;
    } catch (const db::DbError &e) {
        Prompt::critical(e.text(), errorTitle(), parent);
    } catch (const std::exception &e) {
        Prompt::critical(QString::fromUtf8(e.what()), errorTitle(), parent);
    }
    return false;
}

} // namespace ui
