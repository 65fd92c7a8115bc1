#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace db {
class Connection;
}

namespace reports {

// What the logbook, operating-room and date dialogs ask of the database: the logbooks' work
// rows of one clerk, the previous month's carry-over, the operating room's sections and the
// day's discharge list. Failures come as db::DbError.
class LogbookDialogsDb
{
public:
    explicit LogbookDialogsDb(db::Connection &conn)
        : m_conn(conn)
    {}

    enum class Logbook { Laboratory, Xray, OperatingRoom };

    // Replaces the clerk's work rows of the logbook with the period's (dates "mm/dd/yyyy").
    // The laboratory and x-ray logbooks are deleted first by their own procedures; the
    // operating room's fill clears the clerk's earlier rows itself.
    void prepareLogbook(Logbook logbook, const QString &start, const QString &end,
                        const QString &employeeCode);

    // The patients carried over into the month of the date, as a whole number ("0" when
    // the server has no answer).
    QString remainingPreviousMonth(const QDate &date);

    struct Section
    {
        QString id;
        QString name;
    };
    // The operating room's sections in the server's order.
    QVector<Section> operatingRoomSections();

    // Prepares the discharge list of the day (the daily discharges report reads it).
    void prepareDailyDischarges(const QDate &day);

private:
    db::Connection &m_conn;
};

} // namespace reports
