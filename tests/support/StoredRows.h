#pragma once

#include "platform/db/Connection.h"
#include "platform/db/StatementLog.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace testdb {

// The rows a statement reads, one line each with its values joined by "|", alike on both
// backends: NULL as "<null>", times as "yyyy-MM-dd hh:mm", decimals without trailing zeros. For
// comparing every stored row of a table after a command with the rows it stored before.
inline QStringList storedRows(db::Connection &c, const QString &sql, const db::Params &p = {})
{
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+\\.\\d+$"));
    static const QRegularExpression isoTime(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?)?$"));
    QStringList lines;
    const db::ResultSet rs = c.query(sql, p);
    for (const auto &row : rs.rows()) {
        QStringList cells;
        for (const QVariant &v : row) {
            if (v.isNull()) {
                cells << QStringLiteral("<null>");
            } else if (v.metaType().id() == QMetaType::QDateTime) {
                cells << v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"));
            } else if (v.metaType().id() == QMetaType::QDate) {
                cells << v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00"));
            } else {
                const QString t = v.toString();
                if (isoTime.match(t).hasMatch()) {
                    QDateTime d = QDateTime::fromString(
                        t.left(19).replace(QLatin1Char(' '), QLatin1Char('T')), Qt::ISODate);
                    if (!d.isValid())
                        d = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime(0, 0));
                    cells << d.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
                } else if (decimal.match(t).hasMatch()) {
                    QString n = t;
                    while (n.endsWith(QLatin1Char('0')))
                        n.chop(1);
                    if (n.endsWith(QLatin1Char('.')))
                        n.chop(1);
                    cells << n;
                } else {
                    cells << t;
                }
            }
        }
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// Statements a command sends, from every connection (transaction control included).
inline int statementsOf(const std::function<void()> &command)
{
    db::StatementCapture capture;
    command();
    return int(capture.statements().size());
}

} // namespace testdb
