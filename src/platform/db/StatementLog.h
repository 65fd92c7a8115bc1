#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <utility>
#include <vector>

namespace db {

// One statement as a connection handed it to its driver: the text the server receives
// (translated; on PostgreSQL with its placeholders numbered $1..$n, as libpq gets it) and the
// values in their bound form (dates as ISO text, money as SQLite's double or PostgreSQL's
// decimal text, flags as 1/0), in the order the placeholders take them.
struct SentStatement
{
    QString text;
    QVariantList values;
    // SQLite's named values (":name"), after the positional ones in `values`: their names.
    QStringList names;
    bool rows = false;   // a read whose rows were asked for
    bool cursor = false; // read through a cursor
    // Of a cursor: the rows its reader took before it was closed (-1 while open).
    qint64 rowsTaken = -1;
    // Which connection sent it (the program may hold several); only compared.
    const void *connection = nullptr;
};

// A debug switch for the benchmarks and statement tests: while a log is set, every statement
// of every connection in the process (transaction control included) is appended to it, so a
// path's statements can be printed or sent again through the bare driver. Off by default;
// when off a statement costs one pointer test. Not for use across threads.
void setStatementLog(std::vector<SentStatement> *log);
std::vector<SentStatement> *statementLog();

// Sets a log for as long as it lives.
class StatementCapture
{
public:
    StatementCapture()
        : m_previous(statementLog())
    {
        setStatementLog(&m_log);
    }
    ~StatementCapture() { setStatementLog(m_previous); }
    StatementCapture(const StatementCapture &) = delete;
    StatementCapture &operator=(const StatementCapture &) = delete;
    const std::vector<SentStatement> &statements() const { return m_log; }
    std::vector<SentStatement> take() { return std::exchange(m_log, {}); }

private:
    std::vector<SentStatement> *m_previous;
    std::vector<SentStatement> m_log;
};

} // namespace db
