#pragma once

// What the transmittal procedures share: the day of a "mm/dd/yyyy" argument as a range of
// times, the names shown in their lists, the boolean words of their callers and the
// case-type tests of two clients.

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

#include <QString>
#include <QVariant>

namespace transmittalsql {

// The day as `date(column)` gives it on both databases ("yyyy-MM-dd"; a date value would be
// bound with its time on SQLite).
inline QString dayText(const QDate &day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// A day's claims by `date(column) = ?`, which the day's indexes lead with (the transmittal's
// or the refiling's, then the list's order), so a day's page is read in its order. Alone:
// beside the time's range PostgreSQL takes the two for independent and expects a few rows,
// which it then sorts. Its value: `addDayOf`.
inline QString dayOf(const QString &column) { return QStringLiteral("date(%1) = ?").arg(column); }
inline void addDayOf(db::Params &params, const QVariant &dateText, const QString &source)
{
    params.add(
        dayText(db::date::requireDate(dateText, source, QStringLiteral("the transmittal date"))));
}

// `COALESCE(column, whenNull) = value` written as the column's own test, which PostgreSQL
// estimates from the column's statistics (a COALESCE it takes for one row in 200).
inline QString equalsOrNull(const QString &column, const QVariant &value, const QVariant &whenNull,
                            db::Params &params)
{
    params.add(value);
    return value == whenNull ? QStringLiteral("(%1 = ? OR %1 IS NULL)").arg(column)
                             : QStringLiteral("%1 = ?").arg(column);
}

// Start of the day and of the next day, for `column >= ? AND column < ?`.
inline void addDay(db::Params &params, const QVariant &dateText, const QString &source)
{
    const QDate day =
        db::date::requireDate(dateText, source, QStringLiteral("the transmittal date"));
    params.add(QDateTime(day, QTime(0, 0))).add(QDateTime(day.addDays(1), QTime(0, 0)));
}

// A text argument as a value to compare with: never NULL (an empty text binds as NULL
// otherwise, and matches nothing).
inline QString text(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    return t.isNull() ? QStringLiteral("") : t;
}

// True/False as words, 1/0 as digits.
inline bool flag(const QVariant &v)
{
    const QString t = v.toString().trimmed();
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t.toInt() != 0;
}

inline QString patientName(const QString &a)
{
    return QStringLiteral(
               "COALESCE(%1.LastName, '') || ', ' || COALESCE(%1.FirstName, '') || ' ' || "
               "COALESCE(%1.MiddleName, '')")
        .arg(a);
}

inline QString memberName(const QString &a)
{
    return QStringLiteral(
               "CASE WHEN COALESCE(%1.MemberLastName, '') = '' THEN '' ELSE %1.MemberLastName || "
               "', ' || "
               "COALESCE(%1.MemberFirstName, '') || ' ' || COALESCE(%1.MemberMiddleName, '') END")
        .arg(a);
}

// "1" for a claim without package (fee for service: none, or 1 and below), else its package.
inline QString packageOf(const QString &a)
{
    return QStringLiteral("COALESCE((SELECT CASE WHEN d.PackageID > 1 THEN CAST(d.PackageID AS "
                          "VARCHAR(20)) ELSE '1' END "
                          "FROM Benevant.tbMedActual d WHERE d.IDNum = %1.IDNum), '1')")
        .arg(a);
}

// The same test as packageOf's, on the claim's computation joined as `d` (LEFT JOIN
// Benevant.tbMedActual d ON d.IDNum = ..., one row at most: its key): a look-up in the WHERE
// hides from PostgreSQL how many claims pass, so it sorted every candidate to show a page.
inline QString joinedPackageTest(bool feeService)
{
    return feeService ? QStringLiteral("(d.PackageID IS NULL OR d.PackageID <= 1)")
                      : QStringLiteral("d.PackageID > 1");
}

// Whether the claim of alias `a` has an operating-room record or operating-room charges.
inline QString hasOperation(const QString &a)
{
    return QStringLiteral(
               "(EXISTS (SELECT 1 FROM Station.tbORMasterFile o WHERE o.IdNum = %1.IDNum) OR "
               "EXISTS (SELECT 1 FROM Benevant.tbMedClaim c WHERE c.IDNum = %1.IDNum AND "
               "c.ActualOR > 0))")
        .arg(a);
}

// The case type a claim of alias `a` belongs to, by the type's code: 1 medical (no operation),
// 2 surgical (but the fee-for-service claims of member type 5), any other the fee-for-service
// claims of member type 5 with an operation.
inline QString caseTypeCondition(const QString &a, const QString &code)
{
    const QString package = packageOf(a);
    const QString type5 = QStringLiteral("CAST(%1.MemberType AS VARCHAR(5)) = '5'").arg(a);
    if (code.trimmed() == QLatin1String("1"))
        return QStringLiteral("(NOT EXISTS (SELECT 1 FROM Station.tbORMasterFile o WHERE o.IdNum = "
                              "%1.IDNum) AND "
                              "EXISTS (SELECT 1 FROM Benevant.tbMedClaim c WHERE c.IDNum = "
                              "%1.IDNum AND c.ActualOR = 0))")
            .arg(a);
    if (code.trimmed() == QLatin1String("2"))
        return QStringLiteral("(%1 AND (NOT (%2) OR %3 <> '1'))")
            .arg(hasOperation(a), type5, package);
    return QStringLiteral("(%1 AND %2 = '1' AND %3)").arg(hasOperation(a), package, type5);
}

inline db::ProcResult rows(db::Connection &conn, const QString &sql, const db::Params &params,
                           const QString &name)
{
    db::ProcResult r;
    r.rows = conn.query(sql, params, name);
    return r;
}

} // namespace transmittalsql
