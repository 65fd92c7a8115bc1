#pragma once

// Two workstations as two real program processes: this test program starts copies of itself,
// each running one child test against the parent's database, all starting their step at
// the same moment. A child test does nothing (it is skipped) unless started so.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace testproc {

// In a child run: the arguments its parent gave; nothing in an ordinary run.
std::optional<QStringList> childArguments();
// The parent's database, opened in a child run.
std::unique_ptr<db::Connection> childConnection();
// Waits in a child run until the moment every child starts its step.
void waitForTheStart();
// What a child tells its parent: one line of its output.
void report(const QString &line);

// Starts one copy of this program for each entry of `arguments`, each running the test
// `childTest` ("Suite.name") against `database`, waits for all, and gives each one's
// reported lines (in the order of `arguments`). A child that fails or hangs fails the test.
QList<QStringList> runChildren(const QString &childTest, const db::ConnectionInfo &database,
                               const QList<QStringList> &arguments);

} // namespace testproc
