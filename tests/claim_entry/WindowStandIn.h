#pragma once

// Stands in for a window an entry window opens (a pick list, a printer, a viewer): counts
// the openings, keeps the last request and answers `value` under `result`.

#include "app/WindowDispatch.h"

#include <optional>

class ListStandIn
{
public:
    ListStandIn(const QString &window, const QString &result)
        : m_window(window)
        , m_previous(app::WindowDispatch::opener(window))
    {
        app::WindowDispatch::registerOpener(window, [this, result](const app::WindowRequest &r) {
            ++opened;
            seen = r;
            return app::WindowResult{true, {{result, value}}};
        });
    }
    ~ListStandIn()
    {
        if (m_previous)
            app::WindowDispatch::registerOpener(m_window, m_previous);
        else
            app::WindowDispatch::unregisterOpener(m_window);
    }
    ListStandIn(const ListStandIn &) = delete;
    ListStandIn &operator=(const ListStandIn &) = delete;

    QString input(const char *name) const
    {
        for (const auto &p : seen->properties)
            if (p.first == QLatin1String(name))
                return p.second.toString();
        return QStringLiteral("<none>");
    }

    QString value;
    int opened = 0;
    std::optional<app::WindowRequest> seen;

private:
    QString m_window;
    app::WindowOpener m_previous;
};
