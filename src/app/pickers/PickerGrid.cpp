/*
 * Builds a copy of a result set with one more column in front, leaving the caller's rows
 * unchanged.
 */
#include "app/pickers/PickerGrid.h"

namespace app {

db::ResultSet withLeadingColumn(const db::ResultSet &rows, const QString &name)
{
    QStringList columns = rows.columns();
    columns.prepend(name);
    QVector<QVector<QVariant>> out;
    out.reserve(rows.rowCount());
    for (const QVector<QVariant> &r : rows.rows()) {
        QVector<QVariant> row;
        row.reserve(r.size() + 1);
        // The null value keeps each row as long as the widened column list.
        row.push_back(QVariant());
        row += r;
        out.push_back(std::move(row));
    }
    return db::ResultSet(std::move(columns), std::move(out));
}

} // namespace app
