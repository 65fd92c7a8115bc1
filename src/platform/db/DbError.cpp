#include "platform/db/DbError.h"

namespace db {

namespace {

QString joined(const QString &source, const QString &message)
{
    return source.isEmpty() ? message : source + QStringLiteral(": ") + message;
}

} // namespace

// what() is the same text, as UTF-8.
DbError::DbError(const QString &source, const QString &message)
    : std::runtime_error(joined(source, message).toStdString())
    , m_source(source)
    , m_message(message)
{}

QString DbError::text() const { return joined(m_source, m_message); }

} // namespace db
