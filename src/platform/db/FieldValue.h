#pragma once

#include "platform/db/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// How a read's values turn into the typed forms the program asks for, the same for a
// materialised result and a cursor: a null gives the fixed default.
namespace db::field {

QString text(const QVariant &v, const QString &ifNull = QString());
int integer(const QVariant &v, int ifNull = 0);
qint64 integer64(const QVariant &v, qint64 ifNull = 0);
double dbl(const QVariant &v, double ifNull = 0.0);
Money money(const QVariant &v);
// "true", "t", "y", "yes" and numbers other than 0 are true.
bool flag(const QVariant &v, bool ifNull = false);
// Null or unreadable gives the zero date 12/30/1899.
QDateTime dateTime(const QVariant &v);

} // namespace db::field
