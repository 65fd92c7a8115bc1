#pragma once

#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

// The monthly statistics windows' data: the mandatory report's gathering, its saved copies
// and the monthly summary. Dates travel to the procedures as "mm/dd/yyyy"; the windows hold
// no SQL.
namespace statistics {

// One row of the saved report as the window hands it over: the section's letter, the row's
// number in it, the item text as typed and the two counts.
struct SavedRow
{
    QString transType;
    int rowNo = 0;
    QString description;
    qint64 nhip = 0, nonNhip = 0;
};

class StatisticsDb
{
public:
    explicit StatisticsDb(db::Connection &c)
        : m_conn(c)
    {}

    // Whether the period (the exact pair of dates) has a saved copy: any row of section B.
    bool isSaved(const QDate &start, const QDate &end);

    // The gathering's reads, each with the period's two dates.
    db::ResultSet causesOfConfinement(const QDate &start, const QDate &end);
    db::ResultSet surgicalOutput(const QDate &start, const QDate &end);
    db::ResultSet mortalityCensus(const QDate &start, const QDate &end);
    db::ResultSet reportData(const QDate &start, const QDate &end);
    db::ResultSet newborns(const QDate &start, const QDate &end);
    // The nursery's newborn counts of the start date's calendar month.
    db::ResultSet newbornsOfMonth(const QDate &start);

    // Replaces the period's saved copy (every section) with `rows`, in one transaction: on a
    // failure the copy stays as it was and the error is thrown. Apostrophes of the texts are
    // stored as backquotes.
    void save(const QDate &start, const QDate &end, const QVector<SavedRow> &rows);

    // One section ("1" to "5") of the monthly summary of the date's month.
    db::ResultSet summarySection(const QDate &date, const QString &section);

private:
    db::ResultSet period(const QString &procedure, const QDate &start, const QDate &end);
    db::Connection &m_conn;
};

} // namespace statistics
