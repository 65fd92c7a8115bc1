/*
 * Draws the next transmittal number from the counters in Benevant.tbMedIndexNumber. TransNumber
 * locks the row, reads it, formats the number by the scheme and writes the advanced counter back,
 * all in one transaction that commits last. A counter that cannot be read as a number throws
 * before the commit, so no number is handed out.
 */
#include "transmittal/TransmittalNumbering.h"

#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <cmath>

namespace transmittal {

namespace {

const QString kSource = QStringLiteral("transmittal number");

[[noreturn]] void fail(const QString &why) { throw db::DbError(kSource, why); }

qlonglong requireCounter(const db::ResultSet &row, const QString &column)
{
    qlonglong v = 0;
    if (row.isNull(column) || !counterValue(row.text(column), &v))
        fail(QStringLiteral("The counter %1 of Benevant.tbMedIndexNumber is not a number.")
                 .arg(column));
    return v;
}

// A column name cannot be a bound parameter, so it is put into the SQL text. There is no WHERE
// clause: the table is treated as holding a single row.
void writeCounter(db::Connection &c, const QString &column, qlonglong value)
{
    // The column comes from the fixed names of this file only.
    c.execute(QStringLiteral("UPDATE Benevant.tbMedIndexNumber SET %1 = ?").arg(column),
              {QString::number(value)}, kSource);
}

// Any transType but 1 gets the case rate columns; TransNumber has already turned away values other
// than 1 and 2 for this scheme.
QString counterColumn(const NumberRequest &r)
{
    if (r.scheme == rules::Scheme::Zxot) {
        if (r.transType == 1)
            return r.refiled ? QStringLiteral("RefiledNumFFS") : QStringLiteral("TransNumFFS");
        return r.refiled ? QStringLiteral("RefiledNumCaseRate")
                         : QStringLiteral("TransNumCaseRate");
    }
    return r.refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransNum");
}

} // namespace

bool counterValue(const QString &text, qlonglong *value)
{
    // Takes an optional sign and plain decimals such as "12", "12." or ".5"; empty text and
    // exponents such as "1e5" are refused.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!number.match(t).hasMatch())
        return false;
    bool ok = false;
    const double d = t.toDouble(&ok);
    // Up to this bound a double holds whole numbers exactly, and the cast to qlonglong cannot
    // overflow.
    if (!ok || !std::isfinite(d) || std::fabs(d) > 9.0e15)
        return false;
    *value = qlonglong(std::trunc(d));
    return true;
}

QString TransNumber(db::Connection &c, const NumberRequest &r)
{
    // Leaves before the transaction starts, so no counter moves.
    if (r.scheme == rules::Scheme::Zxot && r.transType != 1 && r.transType != 2)
        return QString();

    db::Transaction tx(c);
    // Locks the row for this transaction (SQLite's writer already holds the database).
    const int rows =
        c.execute(QStringLiteral("UPDATE Benevant.tbMedIndexNumber SET Sequence = Sequence"), {},
                  QStringLiteral("transmittal number lock"));
    // Read only after the update above has taken the lock; otherwise two workstations could read
    // the same counter and draw the same number.
    const db::ResultSet row =
        c.query(QStringLiteral(
                    "SELECT Sequence, YearNow, TransNum, RefiledNum, TransNumFFS, RefiledNumFFS, "
                    "TransNumCaseRate, RefiledNumCaseRate FROM Benevant.tbMedIndexNumber"),
                {}, kSource);
    if (rows == 0 || row.isEmpty()) {
        if (r.scheme == rules::Scheme::Tqwn)
            return QString();
        fail(QStringLiteral("Benevant.tbMedIndexNumber holds no row."));
    }

    QString number;
    switch (r.scheme) {
    case rules::Scheme::Gotra: {
        // Sequence holds the last number used, so it is raised first: with 41 stored and the year
        // unchanged at 2024, the result is "2024-42" and 42 is stored.
        const qlonglong sequence = requireCounter(row, QStringLiteral("Sequence"));
        const qlonglong yearNow = requireCounter(row, QStringLiteral("YearNow"));
        qlonglong year = yearNow;
        if (yearNow != r.serverYear) {
            // The year moves to the server's; the number carries the year after the stored one.
            writeCounter(c, QStringLiteral("YearNow"), r.serverYear);
            year = yearNow + 1;
        }
        number = QStringLiteral("%1-%2").arg(year).arg(sequence + 1);
        writeCounter(c, QStringLiteral("Sequence"), sequence + 1);
        break;
    }
    case rules::Scheme::Tqwn: {
        const qlonglong sequence = requireCounter(row, QStringLiteral("Sequence"));
        // The year without its first digit, read as a number: 2024 gives 24, 2009 gives 9.
        const QString year = QString::number(r.serverYear).mid(1);
        number = QStringLiteral("%1-%2").arg(year.toLongLong()).arg(sequence + 1);
        writeCounter(c, QStringLiteral("Sequence"), sequence + 1);
        break;
    }
    case rules::Scheme::Zxot:
    case rules::Scheme::Default: {
        const QString column = counterColumn(r);
        // Here the column holds the next number to give out: the stored text itself is returned
        // and the value plus one is written. A stored "17" gives "17" and leaves 18.
        const qlonglong value = requireCounter(row, column);
        number = row.text(column).trimmed();
        writeCounter(c, column, value + 1);
        break;
    }
    }
    tx.commit();
    return number;
}

} // namespace transmittal
