/*
 * Holds the process's one observer in a plain global pointer and turns a statement's repeated
 * reports of its waiting time into waitBegins, spaced stillWaiting calls and waitEnds.
 */
#include "platform/db/LockWait.h"

#include "platform/db/Driver.h"

#include <utility>

namespace db {

namespace {

LockWaitObserver *g_observer = nullptr;

} // namespace

LockWaitObserver *setLockWaitObserver(LockWaitObserver *observer)
{
    return std::exchange(g_observer, observer);
}

LockWaitObserver *lockWaitObserver() { return g_observer; }

namespace detail {

void LockWaitWatch::waiting(qint64 waitedMs)
{
    if (!m_told) {
        if (waitedMs < kShowAfterMs || !g_observer)
            return;
        // The observer told first is kept, so replacing the global one mid-wait still sends the
        // end to it.
        m_told = g_observer;
        m_sinceTick.start();
        m_told->waitBegins();
        return;
    }
    if (m_sinceTick.elapsed() >= kTickMs) {
        m_sinceTick.start();
        m_told->stillWaiting();
    }
}

void LockWaitWatch::end()
{
    if (LockWaitObserver *told = std::exchange(m_told, nullptr))
        told->waitEnds();
}

} // namespace detail
} // namespace db
