/*
 * Reaches the claim's stored deductions through one borrowed connection: a search fills in a
 * patient, a query reads the batch number, and a procedure redoes the deductions.
 */
#include "computation/RecomputeDb.h"

#include "platform/db/Connection.h"

namespace computation {

bool RecomputeDb::search(const QString &typed, RecomputePatient &found)
{
    db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_SearchRecomputePatient"), {typed});
    bool any = false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        any = true;
        found = {rs.text(QStringLiteral("IDNum")), rs.text(QStringLiteral("LastName")),
                 rs.text(QStringLiteral("MiddleName")), rs.text(QStringLiteral("FirstName"))};
    }
    return any;
}

QString RecomputeDb::transmittalNumber(const QString &idNum)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT TransmittalNum FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("recompute"));
    // A claim with no row and a claim with a blank batch number both come back as an empty string.
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("TransmittalNum")).trimmed();
}

void RecomputeDb::recompute(const QString &idNum, const QString &employeeCode)
{
    db::Transaction tx(m_c);
    // An empty user code is left out of the call, not sent as a blank second argument.
    if (employeeCode.isEmpty())
        m_c.call(QStringLiteral("Benevant..Medic_ReSlashing"), {idNum.trimmed()});
    else
        m_c.call(QStringLiteral("Benevant..Medic_ReSlashing"), {idNum.trimmed(), employeeCode});
    tx.commit();
}

} // namespace computation
