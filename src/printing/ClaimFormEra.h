#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>

// The three eras of claim form 2 by admission date: before the claim-form implementation
// date, from it, and from the case-rate implementation date (a date equal to one belongs to
// the newer era).
namespace printing {

enum class Era { Old, Forms, CaseRate };

Era eraOf(const QDate &admitted);

// A print that cannot go on, with what the clerk is told.
class PrintStopped : public std::runtime_error
{
public:
    explicit PrintStopped(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The admission date of the claim (GetAdmissionDate); nothing when it has none.
std::optional<QDate> admissionDateOf(const QString &idNum);
// The same, or PrintStopped naming the admission when it has none.
QDate requireAdmissionDate(const QString &idNum);
Era eraOfAdmission(const QString &idNum);

} // namespace printing
