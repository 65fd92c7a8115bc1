#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The lists of the member and employer deletion window: (the typed text). The text, trimmed
// and in capitals, matches the beginning of the number or of a name (a member's last or first
// name, an employer's name); an empty text lists nobody. Each match is a range on an indexed
// column and at most db::search::kRowLimit rows come back, so a keystroke stays quick on a
// large master. Columns: number, name.
namespace {

db::ProcResult prefixList(db::Connection &conn, const QString &typed, const QString &select,
                          const QStringList &columns, const QString &order, const QString &source)
{
    db::ProcResult r;
    const QString key = db::search::searchKey(typed);
    if (key.isEmpty()) {
        r.rows = conn.query(select + QStringLiteral(" WHERE 1 = 0"), {}, source);
        return r;
    }
    QStringList parts;
    db::Params p;
    for (const QString &c : columns) {
        // Each match read in its column's index order, at most the limit of them.
        parts << QStringLiteral("SELECT * FROM (%1 WHERE %2 ORDER BY %3 LIMIT %4) m%5")
                     .arg(select, db::search::prefixRange(c), c)
                     .arg(db::search::kRowLimit)
                     .arg(parts.size());
        db::search::addPrefix(p, key);
    }
    r.rows = conn.query(QStringLiteral("SELECT * FROM (%1) m ORDER BY %2 LIMIT %3")
                            .arg(parts.join(QStringLiteral(" UNION ")), order)
                            .arg(db::search::kRowLimit),
                        p, source);
    return r;
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_MembersList", 1)
{
    return prefixList(conn, args.value(0).toString(),
                      QStringLiteral("SELECT MemberNumber AS \"Member #\", "
                                     "TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' ' || "
                                     "COALESCE(MiddleName, '')) AS \"Name of Member\" FROM Benevant.tbMedMember"),
                      {QStringLiteral("MemberNumber"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
                      QStringLiteral("2, 1"), QStringLiteral("Medic_MembersList"));
}

BENEVANT_PROCEDURE("Benevant..Medic_EmployersList", 1)
{
    return prefixList(conn, args.value(0).toString(),
                      QStringLiteral("SELECT EmployerNum AS \"Employer #\", EmployerName AS \"Name of Employer\" "
                                     "FROM Benevant.tbMedEmployer"),
                      {QStringLiteral("EmployerNum"), QStringLiteral("EmployerName")}, QStringLiteral("2, 1"),
                      QStringLiteral("Medic_EmployersList"));
}
