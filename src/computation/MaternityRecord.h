#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>
#include <stdexcept>

namespace db {
class Connection;
class ResultSet;
} // namespace db

// The maternity care package record of an admission as it travels: 31 texts after the
// admission number (Medic_SaveMaternity's order), lists of boxes joined by ";" and check
// boxes as one "1"/"0" character each. No widgets: the forms are tested on their own.
namespace computation::maternity {

inline constexpr QChar kSeparator = QLatin1Char(';');
inline constexpr int kFieldCount = 31;

// The texts joined with ";", no separator before the first or after the last.
QString joinList(const QStringList &items);
// Splits a stored list over n boxes from the left, the last box taking the rest. A list with
// fewer separators than that fails (std::runtime_error) naming the field.
QStringList splitList(const QString &stored, int n, const QString &field);
// One character per box, "1" ticked.
QString joinFlags(const QVector<bool> &ticked);
// Box i takes character i + 1; a string shorter than n fails naming the field.
QVector<bool> splitFlags(const QString &stored, int n, const QString &field);

// A date box and a time box as one "MM/dd/yyyy HH:mm:ss" (24-hour clock), as the save
// sends them.
QString dateTimeText(const QDate &d, const QTime &t);

// Reading and writing the record (the two procedures, every value bound).
class MaternityDb
{
public:
    explicit MaternityDb(db::Connection &c)
        : m_c(c)
    {}
    // The record's row, or nothing when the admission has none.
    std::optional<db::ResultSet> load(const QString &idNum);
    // The admission number as the window holds it, then the 31 texts.
    void save(const QString &idNum, const QStringList &fields);

private:
    db::Connection &m_c;
};

} // namespace computation::maternity
