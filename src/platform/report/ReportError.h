#pragma once

#include <QString>

#include <stdexcept>

namespace report {

// The one error of the report engine: a template that cannot be read or run, a data
// failure, an export that could not be written. `text()` is what a window shows.
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    const QString &text() const { return m_message; }

private:
    QString m_message;
};

} // namespace report
