#pragma once

#include "platform/db/Connection.h"

#include <QStringList>
#include <QVariant>

namespace testdb {

// More rows beginning with "ZQ" in the member, employer and zip-code files than a page of a
// list, and than the 500 the lists once stopped at: kMatchesByCode found by their number (whose
// names match too, so they must not come again), kMatchesByName by their name only, two a
// name with numbers that sort against the order they were put in. The members add ten found
// by first name only and one without a last name.
constexpr int kMatchesByCode = 260;
constexpr int kMatchesByName = 270;

inline QString matchCode(const char *head, int n)
{
    return QStringLiteral("%1%2").arg(QLatin1String(head)).arg(n, 4, 10, QLatin1Char('0'));
}

inline void addPrefixMatches(db::Connection &c)
{
    db::Transaction tx(c);
    auto member = c.prepare(QStringLiteral(
        "INSERT INTO Benevant.tbMedMember (MemberNumber, LastName, FirstName) VALUES (?, ?, ?)"));
    auto employer = c.prepare(QStringLiteral(
        "INSERT INTO Benevant.tbMedEmployer (EmployerNum, EmployerName) VALUES (?, ?)"));
    auto zip = c.prepare(
        QStringLiteral("INSERT INTO Patient_Data.tbZipCode (ZipCode, Town) VALUES (?, ?)"));
    for (int i = 0; i < kMatchesByCode; ++i) {
        const QVariantList row{matchCode("ZQ", 1000 - i), matchCode("ZQN", i)};
        member->execute({row[0], row[1], QStringLiteral("ANA")});
        employer->execute(db::Params(row));
        zip->execute(db::Params(row));
    }
    for (int i = 0; i < kMatchesByName; ++i) {
        const QVariantList row{matchCode("QZ", 1000 - i), matchCode("ZQL", i / 2)};
        // Within a last name the first name orders the members: ANA before BEN.
        member->execute(
            {row[0], row[1], i % 2 == 0 ? QStringLiteral("ANA") : QStringLiteral("BEN")});
        employer->execute(db::Params(row));
        zip->execute(db::Params(row));
    }
    for (int i = 0; i < 10; ++i)
        member->execute({matchCode("QY", 10 - i), QStringLiteral("AAA"), QStringLiteral("ZQF")});
    member->execute({QStringLiteral("QX0001"), QVariant(), QStringLiteral("ZQG")});
    tx.commit();
}

// The numbers (codes) as a list of members (or of employers or zip codes) must show them for
// "ZQ": by number, then by name (the members by last and first name), then the members by
// first name.
inline QStringList prefixMatchOrder(bool members)
{
    QStringList out;
    for (int n = 1000 - kMatchesByCode + 1; n <= 1000; ++n)
        out << matchCode("ZQ", n);
    for (int k = 0; k < kMatchesByName / 2; ++k) {
        // The pair of a name: the members by first name, the others by code.
        const QString ana = matchCode("QZ", 1000 - 2 * k), ben = matchCode("QZ", 999 - 2 * k);
        out << (members ? ana : ben) << (members ? ben : ana);
    }
    if (members) {
        for (int n = 1; n <= 10; ++n)
            out << matchCode("QY", n);
        out << QStringLiteral("QX0001");
    }
    return out;
}

} // namespace testdb
