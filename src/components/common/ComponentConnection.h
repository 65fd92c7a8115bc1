#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace components {

// The in-house components of one database set share one connection: the login component's
// when it offered it, otherwise the one the first component opened. A connection lives as
// long as a component (or the login) still holds it.
using SharedConnection = std::shared_ptr<db::Connection>;

// Offers `conn` to the components connected later with its connection string; it replaces
// whatever connection was offered for that string before.
void shareConnection(const SharedConnection &conn);

// How an in-house component connects itself from the connection string the login hands
// it: the shared connection of that database set (opened here when none is alive), after
// checking that the tables it reads are there.
//
// Returns nullptr (the component refuses) when the database set cannot be reached or one of
// `tables` is missing. Throws db::DbError when the text is no connection string at all, and
// when `probe` (a read of the columns the component relies on) fails on tables that do
// exist: both are faults the start-up reports as the component's error.
//
// What the checks read is read once per connection: the names of the tables of the seven
// databases in one statement, and each probe text once.
SharedConnection connectShared(const QString &connectionString, const QStringList &tables,
                               const QString &probe = QString());

} // namespace components
