#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The calculator buttons start the system's calculator program without waiting for it.
class Calculator
{
public:
    // Starts the first calculator program found on PATH; when there is none, says so
    // through the prompt service. Returns whether one was started.
    static bool launch();
    // The programs looked for, in order.
    static QStringList candidates();
    // The program launch() would start ("" when none), searching `paths` (PATH when empty).
    static QString find(const QStringList &paths = {});

    static QString notFoundMessage()
    {
        return QStringLiteral("No calculator program was found on this computer.");
    }
};

} // namespace ui
