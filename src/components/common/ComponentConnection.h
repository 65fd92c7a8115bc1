#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace components {

// How an in-house component connects itself from the connection string the login hands
// it: a connection of its own, after checking that the tables it reads are there.
//
// Returns nullptr (the component refuses) when the database set cannot be reached or one of
// `tables` is missing. Throws db::DbError when the text is no connection string at all, and
// when `probe` (a read of the columns the component relies on, run once) fails on tables
// that do exist: both are faults the start-up reports as the component's error.
std::unique_ptr<db::Connection> connectOwn(const QString &connectionString,
                                           const QStringList &tables,
                                           const QString &probe = QString());

} // namespace components
