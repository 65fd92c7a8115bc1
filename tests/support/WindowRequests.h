#pragma once

// Standing in for the windows that a window under test opens through the dispatch, keeping
// what each request asked for.

#include "app/WindowDispatch.h"

#include <QString>
#include <QVariantMap>

namespace uitest {

// A request's properties by name.
inline QVariantMap propertiesOf(const app::WindowRequest &r)
{
    QVariantMap m;
    for (const auto &[name, value] : r.properties)
        m.insert(name, value);
    return m;
}

// From now on window `name` is stood in for and counts as opened: each request's properties
// are added to `into`, which outlives the opener (unregister it before `into` goes).
template <typename List> void recordRequests(const QString &name, List &into)
{
    app::WindowDispatch::registerOpener(name, [&into](const app::WindowRequest &r) {
        into.push_back(propertiesOf(r));
        return app::WindowResult{true, {}};
    });
}

} // namespace uitest
