#pragma once

#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace benchdb {

// A session on the same databases through the driver's own C API (sqlite3 / libpq), set up
// as the program's connection sets up its own (the seven files attached; the search path,
// date style and lock wait), for timing a path's statements with nothing of the program
// around them.
class RawSession
{
public:
    explicit RawSession(const db::ConnectionInfo &info);
    ~RawSession();
    RawSession(const RawSession &) = delete;
    RawSession &operator=(const RawSession &) = delete;

    // Sends each statement again as it was sent (the same text, the same values bound the
    // same way) and reads every value of every row it gives; of a cursor only the rows its
    // reader took. Returns the rows read. Throws std::runtime_error on a failed statement.
    qint64 replay(const std::vector<db::SentStatement> &statements);

    class Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

// The statements `path` sends, captured from every connection of the process; `path` runs
// once with the capture on.
std::vector<db::SentStatement> statementsOf(const std::function<void()> &path);

// One line per statement (its text and values), for a look at what a path sends.
QString describe(const std::vector<db::SentStatement> &statements);

} // namespace benchdb

namespace benchmark {
class State;
}

namespace benchdb {

// Times `path` (the program's way) and, in the same iterations, its statements (captured
// from one run before the clock starts) replayed through a RawSession on `info`. The
// benchmark's time is the program's; its counters: raw_ms (the statements alone), x_raw
// (the program beside them), statements (how many it sends) and rows (what `path` returns).
// `setUp`, when given, runs untimed before each run of the path and before its capture
// (what the path must start from), and `tearDown` after each.
struct Path
{
    QString name; // shown with its statements when BENEVANT_BENCH_SHOW is set
    std::function<qint64()> run;
    std::function<void()> setUp;
    std::function<void()> tearDown;
    // Work the goal adds to the statements (a password check), timed with the raw side.
    std::function<void()> besideRaw;
    // Seconds added to the raw side, measured apart (an empty window's building).
    double rawExtraSeconds = 0;
    // The same window opened and closed with nothing to load, timed in the same iterations
    // less its own statements replayed: shown as window_ms, and x_window is the program
    // beside the statements plus that window.
    std::function<void()> emptyWindow;
};
void compareWithRaw(benchmark::State &state, const db::ConnectionInfo &info, const Path &path);

} // namespace benchdb
