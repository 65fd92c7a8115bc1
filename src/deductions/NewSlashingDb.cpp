/*
 * Reads and writes one user's work rows of a claim in Medic_DumpCompensable, and runs the list
 * procedures that fill the window's grid. activate makes the rows, save later updates tag,
 * quantity and amount on rows that already exist, and discard deletes them, so a save changes
 * nothing where no rows were made. Both writers send their items in chunks inside one transaction,
 * which bounds the values a single call binds. Apart from the connection no state is kept, so the
 * claim is passed to each method.
 */
#include "deductions/NewSlashingDb.h"

#include "platform/db/Connection.h"

#include <QStringList>

namespace deductions {

namespace {
const QString kSource = QStringLiteral("NewSlashingDb");
const QString kDateForm = QStringLiteral("yyyy-MM-dd hh:mm:ss");
// Items per call of an activation (each call a step of the progress bar).
constexpr std::size_t kChunk = 200;
// Rows per statement of a save: thousands of items go in a few statements. SQLite finds a
// bound value by searching all of a statement's values, so its statements carry fewer.
std::size_t saveChunk(const db::Connection &c)
{
    // A row binds 6 values and the statement 2 more, so 60 rows make 362 values and 300 rows make
    // 1802. Widening the row in save raises both counts.
    return c.backend() == db::Backend::Sqlite ? 60 : 300;
}
} // namespace

std::optional<QString> NewSlashingDb::poster(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT UserID FROM Benevant.tbMedActual WHERE IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("UserID"));
}

std::optional<QString> NewSlashingDb::slashedDateText(const QString &idNum, const QString &user)
{
    // The aggregate query gives one row even when nothing matches, so the count, not an empty
    // result, tells a claim without work rows from rows without a date.
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT MIN(SlashedDate) AS SlashedDate, COUNT(*) AS n "
                       "FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
        {idNum.trimmed(), user.trimmed()}, kSource);
    if (rs.integer(QStringLiteral("n")) == 0)
        return std::nullopt;
    // MIN skips nulls, so the server's clock is used only when not one row carries a date.
    const QDateTime when = rs.isNull(QStringLiteral("SlashedDate"))
                               ? m_c.serverNow()
                               : rs.dateTime(QStringLiteral("SlashedDate"));
    return when.toString(kDateForm);
}

bool NewSlashingDb::hasSlashedItems(const QString &idNum, const QString &user)
{
    return !m_c.query(QStringLiteral("SELECT 1 AS x FROM Benevant.Medic_DumpCompensable WHERE "
                                     "IDNum = ? AND UserID = ? "
                                     "LIMIT 1"),
                      {idNum.trimmed(), user.trimmed()}, kSource)
                .isEmpty();
}

db::ResultSet NewSlashingDb::items(const QString &idNum, const QString &user)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetCompensable"), {idNum, user});
}

db::ResultSet NewSlashingDb::loadItems(const QString &idNum, const QString &user)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetLoadCompensable"), {idNum, user});
}

db::ResultSet NewSlashingDb::search(const QString &idNum, const QString &user,
                                    const QString &category)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_SearchCompensable"),
                         {idNum.trimmed(), user.trimmed(), category.trimmed()});
}

db::ResultSet NewSlashingDb::lateCharges(const QString &idNum, const QString &postedBy,
                                         const QString &slashedDateText)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetLateCompensable"),
                         {idNum.trimmed(), postedBy.trimmed(), slashedDateText.trimmed()});
}

// Walks the items in chunks: 450 items make three calls, and progress hears 200, 400 and 450.
// Progress runs before the commit, so its last number does not yet mean the rows are stored. An
// empty list makes no call and reports nothing.
void NewSlashingDb::activate(const QString &idNum, const QString &user, const QString &caseType,
                             const QString &medType, const std::vector<Item> &items,
                             const std::function<void(int)> &progress)
{
    // The insert takes any number of items a call: a few calls, each a step of the progress.
    db::Transaction tx(m_c);
    int done = 0;
    for (std::size_t from = 0; from < items.size(); from += kChunk) {
        const std::size_t to = std::min(items.size(), from + kChunk);
        // Each item adds 13 values in a fixed order, so a full chunk passes 2600.
        QVariantList args;
        for (std::size_t i = from; i < to; ++i) {
            const Item &item = items[i];
            QString description = item.description;
            // Apostrophes are dropped from the stored text only; the item keeps its own
            // description, as this is a copy.
            description.remove(QLatin1Char('\''));
            args << item.code << description << item.quantity.toVariant() << item.amount.toVariant()
                 << item.revenueId << item.position << idNum << user << item.passThrough8
                 << item.passThrough10 << caseType.trimmed() << medType.trimmed() << item.refNum;
        }
        m_c.call(QStringLiteral("Benevant..Medic_InsertCompensable"), args);
        done = int(to);
        if (progress)
            progress(done);
    }
    tx.commit();
}

// Joins a list of values against the work rows, so one statement updates a whole chunk. An item
// with no matching row changes nothing, and one item updates each row that shares its key.
void NewSlashingDb::save(const QString &idNum, const QString &user, const std::vector<Item> &items)
{
    db::Transaction tx(m_c);
    // Tag, quantity and amount go together under one key: the trimmed code and revenue and
    // the charge line's reference (a missing one matching an empty one).
    const QString match =
        QStringLiteral("v.Code = TRIM(Medic_DumpCompensable.Code) "
                       "AND v.RevenueID = TRIM(Medic_DumpCompensable.RevenueID) "
                       "AND v.RefNum = COALESCE(Medic_DumpCompensable.RefNum, '')");
    const std::size_t chunk = saveChunk(m_c);
    for (std::size_t from = 0; from < items.size(); from += chunk) {
        const std::size_t to = std::min(items.size(), from + chunk);
        QStringList rows;
        db::Params params;
        for (std::size_t i = from; i < to; ++i) {
            const Item &item = items[i];
            // Only the exact text "0" keeps the quantity and amount; any other tag, a blank one
            // included, is written as 1 with zeros. A quantity of 2 and an amount of 150.00 tagged
            // "1" are therefore stored as 0 and 0.
            const bool compensable = item.tag == QLatin1String("0");
            // The casts give the bound values their types, as a VALUES list has no table columns
            // to take them from.
            rows << QStringLiteral("(?, ?, ?, CAST(? AS SMALLINT), CAST(? AS NUMERIC(14,2)), "
                                   "CAST(? AS NUMERIC(14,2)))");
            params.add(item.code.trimmed())
                .add(item.revenueId.trimmed())
                .add(item.refNum.trimmed())
                .add(compensable ? 0 : 1)
                .add(compensable ? item.quantity.rounded(2).toVariant() : db::Money().toVariant())
                .add(compensable ? item.amount.rounded(2).toVariant() : db::Money().toVariant());
        }
        // These two stand after the VALUES list in the statement, so they must be added after the
        // rows' values.
        params.add(idNum.trimmed()).add(user.trimmed());
        // isCompensable takes the tag as it is: 0 marks a compensable row, 1 a non-compensable
        // one.
        m_c.execute(
            QStringLiteral("WITH v(Code, RevenueID, RefNum, Tag, Qty, Amt) AS (VALUES %1) "
                           "UPDATE Benevant.Medic_DumpCompensable SET isCompensable = v.Tag, "
                           "QtyAllowed = v.Qty, "
                           "AmountAllowed = v.Amt FROM v WHERE Medic_DumpCompensable.IDNum = ? "
                           "AND Medic_DumpCompensable.UserID = ? AND %2")
                .arg(rows.join(QStringLiteral(", ")), match),
            params, kSource);
    }
    tx.commit();
}

void NewSlashingDb::discard(const QString &idNum, const QString &user)
{
    m_c.execute(
        QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? AND UserID = ?"),
        {idNum.trimmed(), user.trimmed()}, kSource);
}

} // namespace deductions
