#pragma once

// A procedure's rows as the report procedure tests compare them.

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/ResultSet.h"

#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

namespace procrows {

// The rows read through the procedure's cursor, as a report reads them.
inline db::ResultSet streamed(db::Connection &c, const char *procedure, const QVariantList &args)
{
    auto read = c.openCall(QLatin1String(procedure), args);
    EXPECT_NE(read->cursor(), nullptr) << procedure;
    QVector<QVector<QVariant>> all;
    while (read->next())
        all << read->row();
    return db::ResultSet(read->columns(), all);
}

// Every value of every row as text, amounts in their decimal form; the column names first
// when asked.
enum class Headings { No, Yes };
inline QStringList texts(const db::ResultSet &rs, Headings headings = Headings::No)
{
    QStringList out;
    if (headings == Headings::Yes)
        out << rs.columns().join(QLatin1Char('|'));
    for (const auto &row : rs.rows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << (v.metaType() == QMetaType::fromType<db::Money>()
                          ? v.value<db::Money>().toDecimalText()
                          : v.toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace procrows
