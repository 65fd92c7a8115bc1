#pragma once

#include "app/AppState.h"

#include <memory>

namespace app {

// A window's data class, made on the window's first use of it with the program's connection
// (a window built while nobody is logged in reads nothing until it is used). `data().x()`
// reads as a call of the window's own.
template <typename T> class LazyData
{
public:
    T &operator()()
    {
        if (!m_data)
            m_data = std::make_unique<T>(Db());
        return *m_data;
    }

private:
    std::unique_ptr<T> m_data;
};

} // namespace app
