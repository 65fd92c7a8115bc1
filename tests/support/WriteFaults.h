#pragma once

// Making a write fail on the test database, and reading what the program logged meanwhile.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

namespace testdb {

// From now on every UPDATE of Password.tbPasswordMain fails on the server (a trigger on the
// fresh test database). On PostgreSQL the server's message carries the row's new Password,
// so a test also sees whether that value reaches what the program shows or logs.
void refusePasswordUpdates(db::Connection &c);
// Takes that trigger away again.
void allowPasswordUpdates(db::Connection &c);
enum class Write { Insert, Update };
// From now on every `write` of a row of `schema`.`table` fails on the server with `message`
// (a trigger on the fresh test database); with `when`, a condition on the row's NEW or OLD
// columns, only the rows it holds for.
void refuseWrites(db::Connection &c, Write write, const QString &schema, const QString &table,
                  const QString &message, const QString &when = {});
// Takes that trigger away again.
void allowWrites(db::Connection &c, Write write, const QString &schema, const QString &table);
// From now on every INSERT into `schema`.`table` fails on the server with `message`.
void refuseInserts(db::Connection &c, const QString &schema, const QString &table,
                   const QString &message);

} // namespace testdb

namespace uitest {

// Collects every message of Qt's message handlers while it lives (and still passes each on
// to the handler before it).
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // The warnings, each "category: text"; with a category, only that category's.
    QStringList warnings(const QString &category = {}) const;

private:
    QtMessageHandler m_previous = nullptr;
};

// Fails the test for each line holding one of `secrets` or any argon2id hash.
void expectNoSecret(const QStringList &lines, const QStringList &secrets);

} // namespace uitest
