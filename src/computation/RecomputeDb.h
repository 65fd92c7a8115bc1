#pragma once

#include <QString>

namespace db {
class Connection;
}

// The recomputation of a claim's stored deductions, shared by the recompute window and the
// computation windows' Recompute command: finding the claim, its transmittal batch, and
// the server's recomputation in one transaction. Every value is bound.
namespace computation {

struct RecomputePatient
{
    QString idNum, lastName, middleName, firstName;
};

class RecomputeDb
{
public:
    explicit RecomputeDb(db::Connection &c)
        : m_c(c)
    {}

    // The rows Medic_SearchRecomputePatient finds for the text as typed; the last row wins,
    // as the window shows them one after another. False when none came back.
    bool search(const QString &typed, RecomputePatient &found);
    // The batch that holds the claim; empty when it was not transmitted.
    QString transmittalNumber(const QString &idNum);
    // Reapplies the deductions (Medic_ReSlashing); the computation windows pass their user.
    // A claim in a transmittal batch leaves it.
    void recompute(const QString &idNum, const QString &employeeCode = QString());

private:
    db::Connection &m_c;
};

} // namespace computation
