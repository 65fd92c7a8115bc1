/*
 * Answers the windows' reads and replaces a period's saved report, all through one database
 * connection. Direct SQL binds each date as a QDateTime at midnight, while the procedures take
 * dates as text, so both forms of one period occur here. save deletes by the same pair of
 * midnights that isSaved looks for, which lets a saved period be found and replaced later.
 */
#include "statistics/StatisticsDb.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Text.h"

namespace statistics {

namespace {

QDateTime midnight(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

bool StatisticsDb::isSaved(const QDate &start, const QDate &end)
{
    // Section B stands for the whole copy: the window's save writes ten B rows each time, blank
    // ones included. Both dates must match exactly, so a copy for 1 to 31 March is not found when
    // asking for 1 to 30 March.
    const db::ResultSet rs = m_conn.query(
        QStringLiteral("SELECT 1 FROM Benevant.tbMedStatisticsReport "
                       "WHERE StartDate = ? AND EndDate = ? AND TransType = 'B' LIMIT 1"),
        {midnight(start), midnight(end)}, QStringLiteral("saved monthly report"));
    return !rs.isEmpty();
}

db::ResultSet StatisticsDb::period(const QString &procedure, const QDate &start, const QDate &end)
{
    return m_conn.callQuery(procedure, {db::date::toMdy(start), db::date::toMdy(end)});
}

db::ResultSet StatisticsDb::causesOfConfinement(const QDate &start, const QDate &end)
{
    return period(QStringLiteral("Medic_GetCausesOfConfinement"), start, end);
}

db::ResultSet StatisticsDb::surgicalOutput(const QDate &start, const QDate &end)
{
    return period(QStringLiteral("Medic_GetSurgicalOutput"), start, end);
}

db::ResultSet StatisticsDb::mortalityCensus(const QDate &start, const QDate &end)
{
    return period(QStringLiteral("Medic_GetMortalityCensus"), start, end);
}

db::ResultSet StatisticsDb::reportData(const QDate &start, const QDate &end)
{
    return period(QStringLiteral("Medic_GetMandatoryReportData"), start, end);
}

db::ResultSet StatisticsDb::newborns(const QDate &start, const QDate &end)
{
    return period(QStringLiteral("Medic_GetMandatoryNewBorn"), start, end);
}

db::ResultSet StatisticsDb::newbornsOfMonth(const QDate &start)
{
    // The range is half open: a start of 15 March reads from 1 March up to, but not including, 1
    // April, so a time late on 31 March still counts.
    const QDate first(start.year(), start.month(), 1);
    return m_conn.query(
        QStringLiteral("SELECT ReportMonth, NHIP, NONNHIP FROM Benevant.Medic_NewBornMandatory "
                       "WHERE ReportMonth >= ? AND ReportMonth < ? ORDER BY ReportMonth"),
        {midnight(first), midnight(first.addMonths(1))}, QStringLiteral("newborns of the month"));
}

void StatisticsDb::save(const QDate &start, const QDate &end, const QVector<SavedRow> &rows)
{
    const QString from = db::date::toMdy(start), to = db::date::toMdy(end);
    db::Transaction tx(m_conn);
    m_conn.execute(
        QStringLiteral(
            "DELETE FROM Benevant.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ?"),
        {midnight(start), midnight(end)}, QStringLiteral("saved monthly report"));
    for (const SavedRow &r : rows) {
        // Works on a copy, since the caller's rows are const and keep their apostrophes.
        QString text = r.description;
        text.replace(QLatin1Char('\''), QLatin1Char('`'));
        m_conn.call(QStringLiteral("Medic_SaveMandatoryData"),
                    {from, to, r.transType, text, r.nhip, r.nonNhip, r.rowNo});
    }
    tx.commit();
}

db::ResultSet StatisticsDb::summarySection(const QDate &date, const QString &section)
{
    return m_conn.callQuery(QStringLiteral("Benevant..MedicRep_MonthlySummaryActivity"),
                            {db::text::mdy(date), section});
}

} // namespace statistics
