#pragma once

#include <QString>

#include <stdexcept>

namespace db {

// The one error of the data layer. It names the statement or procedure and carries the
// driver's message; it never carries a parameter value, which may hold a secret.
class DbError : public std::runtime_error
{
public:
    DbError(const QString &source, const QString &message);

    // The statement failed because the key (primary or unique) it writes is taken already:
    // another workstation wrote that row first.
    bool isKeyClash() const { return m_keyClash; }
    DbError &markKeyClash()
    {
        m_keyClash = true;
        return *this;
    }

    const QString &source() const { return m_source; }
    const QString &message() const { return m_message; }
    // "source: message", what a window shows.
    QString text() const;

private:
    QString m_source;
    QString m_message;
    bool m_keyClash = false;
};

} // namespace db
