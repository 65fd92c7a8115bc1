/*
 * Runs the search window registered for the program and turns the code it returns into relative
 * value points, read over the connection that InitConnection set up. A missing connection does not
 * stop a pick: the code is still accepted, with 0 points.
 */
#include "components/rvs/clsRVS.h"

#include "components/common/ComponentConnection.h"

clsRVS::clsRVS() = default;
clsRVS::~clsRVS() = default;

bool clsRVS::InitConnection(QString &connectionString)
{
    m_conn = components::connectShared(
        connectionString, {QStringLiteral("Benevant.tbMedRVS")},
        QStringLiteral(
            "SELECT Node_Key, Description, Unit, NewUnit FROM Benevant.tbMedRVS LIMIT 1"));
    return m_conn != nullptr;
}

bool clsRVS::ShowSearch(QWidget *parent)
{
    if (!searchWindow())
        return false;
    const QString code = searchWindow()(parent).trimmed();
    if (code.isEmpty())
        return false;
    db::Ratio points;
    if (m_conn) {
        const db::ResultSet rs = m_conn->query(
            QStringLiteral("SELECT CASE WHEN NewUnit IS NULL THEN Unit ELSE NewUnit END AS Units "
                           "FROM Benevant.tbMedRVS WHERE Node_Key = ?"),
            {code}, QStringLiteral("clsRVS.ShowSearch"));
        // No row, or a row with both units null, leaves the points at 0; a null NewUnit with Unit
        // 80 gives 80.
        if (!rs.isEmpty() && !rs.isNull(QStringLiteral("Units")))
            points =
                db::Ratio::fromVariant(rs.value(QStringLiteral("Units"))).value_or(db::Ratio());
    }
    // Assigned together after the query, so an exception there leaves the previous pair intact.
    RVSCode = code;
    RVSPoints = points;
    return true;
}
