/*
 * Looks up report names and runs the procedures behind the daily rows, each method handing its
 * arguments straight to a borrowed connection that must outlive this object.
 */
#include "reports/dialogs/ReportDialogsDb.h"

#include "app/lookups/GeneralLookups.h"
#include "platform/db/Connection.h"

#include <QVariant>

namespace reports {

QString ReportDialogsDb::reportDescription(int reportId) const
{
    return app::lookups::GetReportDescription(m_conn, QString::number(reportId));
}

void ReportDialogsDb::prepareDaily(const QString &procedure, const QString &start,
                                   const QString &end, const QString &user) const
{
    m_conn.call(procedure, {start, end, user});
}

void ReportDialogsDb::clearDaily(const QString &user) const
{
    m_conn.call(QStringLiteral("Benevant..MedicRep_DeleteDailyBenevant"), {user});
}

} // namespace reports
