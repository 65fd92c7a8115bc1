#pragma once

#include "platform/db/ResultSet.h"

namespace payments {

// The rows with an empty column in front: the grids whose column 0 is a fixed row-header or
// picture column bind the procedure's columns from column 1.
inline db::ResultSet withLeadingColumn(const db::ResultSet &rs, const QString &heading = QString())
{
    QStringList columns{heading};
    columns << rs.columns();
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        QVector<QVariant> r{QString()};
        r << row;
        rows.push_back(std::move(r));
    }
    return db::ResultSet(columns, rows);
}

} // namespace payments
