/*
 * Calls stored procedures over a connection it borrows, either to prepare rows on the server for a
 * later report or to fetch small results into Qt types. The preparing methods return nothing, so a
 * caller has to run them before it opens the viewer that reads those rows.
 */
#include "reports/dialogs/LogbookDialogsDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"

#include <cmath>

namespace reports {

void LogbookDialogsDb::prepareLogbook(Logbook logbook, const QString &start, const QString &end,
                                      const QString &employeeCode)
{
    switch (logbook) {
    case Logbook::Laboratory:
        // The delete has to come before the fill: both work under the same employee code, and the
        // clerk's rows from an earlier run would otherwise stay among the new period's.
        m_conn.call(QStringLiteral("Benevant..MedicRep_DeleteLabLogBook"), {employeeCode});
        m_conn.call(QStringLiteral("Benevant..MedicRep_LabLogBook"), {start, end, employeeCode});
        break;
    case Logbook::Xray:
        m_conn.call(QStringLiteral("Benevant..MedicRep_DeleteXrayLogBook"), {employeeCode});
        m_conn.call(QStringLiteral("Benevant..MedicRep_XrayLogBook"), {start, end, employeeCode});
        break;
    case Logbook::OperatingRoom:
        m_conn.call(QStringLiteral("Benevant.dbo.MedicRep_OrLogBook"), {start, end, employeeCode});
        break;
    }
}

QString LogbookDialogsDb::remainingPreviousMonth(const QDate &date)
{
    db::ResultSet rs = m_conn.callQuery(QStringLiteral("Benevant..Medic_GetRemainingPreviousMonth"),
                                        {db::text::mdy(date)});
    // An empty result becomes "0"; a value of 12.5 becomes "13".
    if (rs.isEmpty())
        return QStringLiteral("0");
    // "#####0": a whole number, halves away from zero, no separators.
    return QString::number(qint64(std::llround(rs.dbl(QStringLiteral("No. PrevMonth")))));
}

QVector<LogbookDialogsDb::Section> LogbookDialogsDb::operatingRoomSections()
{
    const db::ResultSet rs =
        m_conn.callQuery(QStringLiteral("Build_File..Medic_GetSections"), {QStringLiteral("OR")});
    QVector<Section> out;
    // Columns are read by position, 0 for the id and 1 for the name, so the procedure's column
    // order matters. No rows gives an empty list.
    for (const auto &row : rs.rows())
        out.push_back({row.value(0).toString(), row.value(1).toString()});
    return out;
}

void LogbookDialogsDb::prepareDailyDischarges(const QDate &day)
{
    m_conn.call(QStringLiteral("Patient_Data..sp_Adm_DailyDischarges"), {db::date::toMdy(day)});
}

} // namespace reports
