/*
 * Looks for a calculator by trying a fixed list of program names in order, and starts the first
 * one present as a detached process, which keeps running after this program ends.
 */
#include "platform/ui/Calculator.h"

#include "platform/ui/Prompt.h"

#include <QProcess>
#include <QStandardPaths>

namespace ui {

QStringList Calculator::candidates()
{
    return {QStringLiteral("gnome-calculator"),
            QStringLiteral("kcalc"),
            QStringLiteral("mate-calc"),
            QStringLiteral("galculator"),
            QStringLiteral("qalculate-gtk"),
            QStringLiteral("speedcrunch"),
            QStringLiteral("xcalc")};
}

// Empty `paths` make findExecutable search PATH, which is how launch() calls it.
QString Calculator::find(const QStringList &paths)
{
    for (const QString &name : candidates()) {
        const QString found = QStandardPaths::findExecutable(name, paths);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool Calculator::launch()
{
    const QString program = find();
    if (program.isEmpty() || !QProcess::startDetached(program, {})) {
        Prompt::information(notFoundMessage());
        return false;
    }
    return true;
}

} // namespace ui
