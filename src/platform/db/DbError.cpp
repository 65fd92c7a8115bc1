#include "platform/db/DbError.h"

namespace db {

DbError::DbError(const QString &source, const QString &message)
    : std::runtime_error((source + QStringLiteral(": ") + message).toStdString())
    , m_source(source)
    , m_message(message)
{}

QString DbError::text() const
{
    return m_source.isEmpty() ? m_message : m_source + QStringLiteral(": ") + m_message;
}

} // namespace db
