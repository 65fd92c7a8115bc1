#pragma once

#include "platform/db/Money.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// A materialised read: every row is fetched when the statement runs, so the connection is
// free again at once. A cursor walks it, row by row.
class ResultSet
{
public:
    ResultSet() = default;
    ResultSet(QStringList columns, QVector<QVector<QVariant>> rows);

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_columns.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList &columns() const { return m_columns; }
    // Index of a column by name, case-insensitive; -1 when absent.
    int columnIndex(const QString &name) const;
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    // Cursor.
    bool eof() const { return m_pos >= rowCount(); }
    bool bof() const { return m_pos < 0 || rowCount() == 0; }
    void moveFirst() { m_pos = 0; }
    void moveNext() { ++m_pos; }
    void move(int row) { m_pos = row; }
    int position() const { return m_pos; }

    // Fields of the current row by column name (case-insensitive) or index. A column that
    // does not exist throws a DbError naming it; reading past the end throws too.
    QVariant value(const QString &column) const;
    QVariant value(int column) const;
    bool isNull(const QString &column) const;

    // Typed getters: a null gives the fixed default ("" , 0, false, the zero date).
    QString text(const QString &column, const QString &ifNull = QString()) const;
    int integer(const QString &column, int ifNull = 0) const;
    qint64 integer64(const QString &column, qint64 ifNull = 0) const;
    double dbl(const QString &column, double ifNull = 0.0) const;
    Money money(const QString &column) const;
    bool flag(const QString &column, bool ifNull = false) const;
    // Null or unreadable gives the zero date 12/30/1899.
    QDateTime dateTime(const QString &column) const;
    QDate date(const QString &column) const { return dateTime(column).date(); }

    // Whole-table access for grids and reports.
    const QVariant &at(int row, int column) const { return m_rows[row][column]; }
    const QVector<QVector<QVariant>> &rows() const { return m_rows; }
    // A list read a page at a time: the next page's rows, of the same columns, after these.
    void append(const QVector<QVector<QVariant>> &rows) { m_rows += rows; }

private:
    const QVariant &field(int column) const;
    int requireColumn(const QString &name) const;

    QStringList m_columns;
    mutable QHash<QString, int> m_index; // lower-cased name -> first column of that name
    mutable QHash<QString, int> m_asked; // names as callers spell them -> column, or -1
    QVector<QVector<QVariant>> m_rows;
    int m_pos = 0;
};

} // namespace db
