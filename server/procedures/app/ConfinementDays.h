#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

#include <QDate>

#include <algorithm>

namespace procedures {

// The days of confinement used in the calendar year of `dateText` ("mm/dd/yyyy"; empty:
// the server's current year) by the in-patient admissions that `fromWhere` selects (a
// FROM/WHERE text over Patient_Data.tbPatient aliased p, with its own "?" values). A stay
// counts its calendar days from admission to discharge (today while confined), at least
// one, clipped to the year. One row, column CountPeriod.
inline db::ProcResult countConfinementDays(db::Connection &conn, const QString &fromWhere,
                                           const db::Params &params, const QString &dateText,
                                           const QString &source)
{
    const QDate today = conn.serverNow().date();
    const auto given = db::date::fromMdy(dateText.trimmed());
    const int year = given ? given->year() : today.year();
    const QDate first(year, 1, 1), last(year, 12, 31);

    QVariantList values = params.positional();
    values << db::date::toIso(QDateTime(last, QTime(23, 59, 59)))
           << db::date::toIso(QDateTime(first, QTime(0, 0)));
    const db::ResultSet rs =
        conn.query(QStringLiteral("SELECT p.AdmDate, p.DcrDate %1 AND p.AdmDate <= ? AND "
                                  "(p.DcrDate IS NULL OR p.DcrDate >= ?)")
                       .arg(fromWhere),
                   db::Params(values), source);
    qint64 days = 0;
    for (const auto &row : rs.rows()) {
        const auto adm = db::date::fromVariant(row[0]);
        if (!adm)
            continue;
        const auto dcr = db::date::fromVariant(row[1]);
        const QDate from = std::max(adm->date(), first);
        const QDate to = std::min(dcr ? dcr->date() : today, last);
        days += std::max<qint64>(1, from.daysTo(to));
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("CountPeriod")}, {{QVariant(days)}});
    return r;
}

} // namespace procedures
