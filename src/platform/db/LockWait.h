#pragma once

namespace db {

// Told when a statement waits for a lock that another workstation holds (a row lock on the
// server, the write lock of the embedded files), from the moment the wait has lasted a
// fraction of a second, and when it ends: the statement ran on, failed, or gave up after
// LockWaitSeconds. A statement that is only slow tells nothing. The data layer knows no
// widgets: the program installs what shows the wait to the clerk.
//
// The calls come from inside the waiting statement, on its thread. The observer must not
// use the database (its connection is busy) nor run the clerk's handlers.
class LockWaitObserver
{
public:
    virtual ~LockWaitObserver() = default;
    virtual void waitBegins() = 0;
    // Every tenth of a second or so while the wait lasts: the moment to repaint.
    virtual void stillWaiting() {}
    virtual void waitEnds() = 0;
};

// The one observer of the process (null: nobody is told); returns the one it replaces.
LockWaitObserver *setLockWaitObserver(LockWaitObserver *observer);
LockWaitObserver *lockWaitObserver();

} // namespace db
