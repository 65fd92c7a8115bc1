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

// The floor of a first page: the same statements, each read for its first `rows` rows only
// (a SELECT asked for them with LIMIT, anything else read through a cursor closed after
// them), as a page of that many rows needs no more.
std::vector<db::SentStatement> firstRowsOf(std::vector<db::SentStatement> statements, qint64 rows);

} // namespace benchdb

namespace benchmark {
class State;
}

namespace benchdb {

// Times `path` (the program's way) and, in the same iterations, its statements (captured
// from one run before the clock starts) replayed through a RawSession on `info`, and its
// floor: the least work that gives the same result. The benchmark's time is the program's;
// its counters: raw_ms (its own statements alone), x_raw (the program beside them),
// floor_ms, x_floor (the program beside its floor: what the goals are about), statements
// (how many it sends), floor_statements and rows (what `path` returns). `setUp`, when
// given, runs untimed before each run of the path, of its statements and of its floor, and
// before each capture (what they must start from), and `tearDown` after each.
struct Path
{
    QString name; // shown with its statements when BENEVANT_BENCH_SHOW is set
    std::function<qint64()> run;
    std::function<void()> setUp;
    std::function<void()> tearDown;
    // The floor. Without firstRows, floor or besideFloor it is the path's own statements.
    // A first page: its statements, each read for its first `firstRows` rows only.
    qint64 firstRows = -1;
    // Set-shaped work: statements written for the whole set at once, sent through the
    // program's connection once so that they are captured as it binds them, then replayed
    // bare like the path's own.
    std::function<void()> floor;
    // Work the floor adds to its statements (a password check, a bare window), timed with
    // them.
    std::function<void()> besideFloor;
    // What the path leaves behind, read after the program's run and after the floor's (both
    // before tearDown): a floor that leaves something else is refused as no floor.
    std::function<QString()> result;
    // The same window opened and closed with nothing to load, timed in the same iterations
    // less its own statements replayed: shown as window_ms, and x_window is the program
    // beside the statements plus that window (a window beside itself: shown, not a goal).
    std::function<void()> emptyWindow;
    // The second floor of a list or search (index_floor_ms): the rows its first page shows
    // read through the best index there is, by their keys (`byKeys`), sent through the
    // program's connection once to be captured, then replayed bare. The first floor keeps the
    // path's own statements, so it never asks whether they read everything before their first
    // row; a statement that does stands far above this one.
    std::function<void()> indexFloor;
};
void compareWithRaw(benchmark::State &state, const db::ConnectionInfo &info, const Path &path);

// An index floor (`Path::indexFloor`): each of `tables` read for the rows whose `key` is one
// of `keys`, one statement a table, through the key's index.
std::function<void()> byKeys(db::Connection &c, const QStringList &tables, const QString &key,
                             const QStringList &keys);

// The values of the column named `column` of the first `rows` rows of `rs`, blanks trimmed,
// each once: a page's keys for `byKeys`. A column the list lacks is named on stderr (and
// gives no keys, so the floor reads nothing and shows as 0).
QStringList keysOf(const db::ResultSet &rs, const QString &column, int rows = 100);

// A bare query timed on its own: the statements `call` sends through the program (captured
// from one run, untimed) replayed through a RawSession on `info` in every iteration, each
// read for its first `firstRows` rows when given. Counters: statements and rows.
void timeBare(benchmark::State &state, const db::ConnectionInfo &info,
              const std::function<void()> &call, qint64 firstRows = -1);

} // namespace benchdb
