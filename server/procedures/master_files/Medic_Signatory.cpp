#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"

// The report signatories. One signatory at most is active (Status 'X'): making one active
// clears the others in the same transaction. Flags arrive as "1"/"0".
namespace {

QString mark(const QVariant &flag)
{
    return flag.toString().trimmed() == QLatin1String("1") ? QStringLiteral("X") : QString();
}

int code(const QVariant &v, const QString &source)
{
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw db::DbError(source, QStringLiteral("The signatory code is not a number."));
    return n;
}

void activate(db::Connection &conn, int code, const QString &source)
{
    conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedSignatory SET Status = '' WHERE Code <> ? AND Status = 'X'"),
        {code}, source);
    conn.execute(QStringLiteral("UPDATE Benevant.tbMedSignatory SET Status = 'X' WHERE Code = ?"),
                 {code}, source);
}

} // namespace

// Name, official capacity, status, code, transmittal signatory: the grid's column order.
BENEVANT_SQL_PROCEDURE("Benevant..Medic_SignatoryList", 0, R"SQL(
SELECT SignatoryName AS Name, OfficialCapacity, COALESCE(Status, '') AS Status, Code,
       COALESCE(TransmittalSig, '') AS TransmittalSig
FROM Benevant.tbMedSignatory
ORDER BY SignatoryName, Code
)SQL");

// (name, official capacity, code the window read, transmittal flag). The code is taken at the
// insert: the highest plus one (1 for the first), so two workstations adding at once never
// share one; the code taken comes back as the row's "Code". A new signatory is active only
// when no other is.
BENEVANT_PROCEDURE("Benevant..Medic_SignatoryAdd", 4)
{
    for (int attempt = 0;; ++attempt) {
        bool full = false;
        try {
            db::Transaction tx(conn);
            const db::ResultSet next =
                conn.query(QStringLiteral("SELECT COALESCE(MAX(Code), 0) + 1 AS Code, "
                                          "COUNT(CASE WHEN Status = 'X' THEN 1 END) AS Active FROM "
                                          "Benevant.tbMedSignatory"),
                           {}, source);
            const int taken = next.at(0, 0).toInt();
            full = taken > 32767;
            if (full)
                throw db::DbError(source, QStringLiteral("No signatory code is left."));
            const bool active = next.at(0, 1).toInt() == 0;
            conn.execute(
                QStringLiteral(
                    "INSERT INTO Benevant.tbMedSignatory (Code, SignatoryName, OfficialCapacity, "
                    "Status, TransmittalSig) VALUES (?, ?, ?, ?, ?)"),
                {taken, args.value(0).toString().trimmed(), args.value(1).toString().trimmed(),
                 active ? QStringLiteral("X") : QString(), mark(args.value(3))},
                source);
            tx.commit();
            db::ProcResult r;
            r.affected = 1;
            r.rows = conn.query(
                QStringLiteral("SELECT Code FROM Benevant.tbMedSignatory WHERE Code = ?"), {taken},
                source);
            return r;
        } catch (const db::DbError &) {
            // Another workstation took the same code between the read and the insert.
            if (full || attempt >= 4 || conn.transactionDepth() > 0)
                throw;
        }
    }
}

// (name, official capacity, code, active flag, transmittal flag).
BENEVANT_PROCEDURE("Benevant..Medic_SignatoryEdit", 5)
{
    const int c = code(args.value(2), source);
    db::Transaction tx(conn);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedSignatory SET SignatoryName = ?, OfficialCapacity = ?, "
            "Status = ?, TransmittalSig = ? WHERE Code = ?"),
        {args.value(0).toString().trimmed(), args.value(1).toString().trimmed(), QString(),
         mark(args.value(4)), c},
        source);
    if (mark(args.value(3)) == QLatin1String("X"))
        activate(conn, c, source);
    tx.commit();
    return r;
}

// (code).
BENEVANT_PROCEDURE("Benevant..Medic_SignatoryDelete", 1)
{
    db::ProcResult r;
    r.affected = conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedSignatory WHERE Code = ?"),
                              {code(args.value(0), source)}, source);
    return r;
}

// (code): makes that signatory the active one.
BENEVANT_PROCEDURE("Benevant..Medic_SignatoryUpdate", 1)
{
    const int c = code(args.value(0), source);
    db::Transaction tx(conn);
    activate(conn, c, source);
    tx.commit();
    return {};
}
