#pragma once

// The patient's earlier benefits that the computation windows' notices read, written once for
// the in-patient and the out-patient procedures. Each passes its own statement, never an
// argument's text. Arguments of all four: hospital number, admission number.

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

namespace procedures {

// Whether a benefits list tells each confinement's kind, in- or out-patient.
enum class WithType { No, Yes };

// The benefits list from `sql`, bound to the arguments and reading IDNum, AdmDate, DcrDate,
// the four insurer shares and, with the type, the confinement's kind, latest first: IDNum,
// Confinement ("mm/dd/yyyy - mm/dd/yyyy"), Room, Drugs, Others, OR, Days (at least 1, null
// without both dates) and, with the type, Type.
inline db::ProcResult benefitsList(db::Connection &conn, const db::ProcArgs &args,
                                   const QString &sql, WithType type, const QString &source)
{
    const bool withType = type == WithType::Yes;
    const db::ResultSet rs = conn.query(
        sql, {args.value(0).toString().trimmed(), args.value(1).toString().trimmed()}, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows()) {
        const auto from = db::date::fromVariant(r[1]);
        const auto to = db::date::fromVariant(r[2]);
        const QString period = (from ? db::date::toMdy(*from) : QString()) + QStringLiteral(" - ") +
                               (to ? db::date::toMdy(*to) : QString());
        const QVariant days =
            from && to ? QVariant(qMax<qint64>(1, from->date().daysTo(to->date()))) : QVariant();
        QVector<QVariant> row{r[0], period, r[3], r[4], r[5], r[6], days};
        if (withType)
            row << r[7];
        rows.push_back(row);
    }
    QStringList columns{QStringLiteral("IDNum"),  QStringLiteral("Confinement"),
                        QStringLiteral("Room"),   QStringLiteral("Drugs"),
                        QStringLiteral("Others"), QStringLiteral("OR"),
                        QStringLiteral("Days")};
    if (withType)
        columns << QStringLiteral("Type");
    db::ProcResult out;
    out.rows = db::ResultSet(columns, rows);
    return out;
}

// Days from the patient's latest earlier benefit to this admission, which is looked for in
// `admissionTables` in their order; `earlierSql` reads the latest AdmDate of the earlier
// benefits, bound to hospital number, admission number and this admission's date. Column
// DaysDiffer; no row when either is not found.
inline db::ProcResult daysSinceEarlierBenefit(db::Connection &conn, const db::ProcArgs &args,
                                              const QStringList &admissionTables,
                                              const QString &earlierSql, const QString &source)
{
    const QString hospNum = args.value(0).toString().trimmed();
    const QString id = args.value(1).toString().trimmed();
    db::ProcResult out;
    QStringList reads;
    QVariantList ids;
    for (const QString &table : admissionTables) {
        reads << QStringLiteral("SELECT AdmDate FROM %1 WHERE IDNum = ?").arg(table);
        ids << id;
    }
    const db::ResultSet current =
        conn.query(reads.join(QStringLiteral(" UNION ALL ")), db::Params(ids), source);
    if (current.isEmpty())
        return out;
    const QDateTime admitted = current.dateTime(QStringLiteral("AdmDate"));
    const db::ResultSet earlier = conn.query(earlierSql, {hospNum, id, admitted}, source);
    if (earlier.isEmpty() || earlier.isNull(QStringLiteral("AdmDate")))
        return out;
    const qint64 days = earlier.dateTime(QStringLiteral("AdmDate")).date().daysTo(admitted.date());
    out.rows = db::ResultSet({QStringLiteral("DaysDiffer")}, {{days}});
    return out;
}

} // namespace procedures
