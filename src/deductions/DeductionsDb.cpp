/*
 * Keeps the slashing item rows in Medic_DumpCompensable and refreshes what is computed from them.
 * Lists come from stored procedures, itemsOf turns their rows into SlashItems, and the activation
 * methods send these back through insertItems in batches. One flow then rebuilds the charge dump
 * (activateWithDump, tagLine), the other refills Medic_Compensable for one user (activateThird,
 * tagUserLine). Writing allowances does neither, so the caller has to run the refresh that its
 * window needs. All methods share the connection m_c, and writes of several steps open a
 * transaction on it.
 */
#include "deductions/DeductionsDb.h"

#include "platform/db/AdmissionNumber.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace deductions {

namespace {

const QString kSource = QStringLiteral("deductions");

// The presence of a row is the whole answer, so callers select a constant with LIMIT 1 and its
// value is not read.
bool anyRow(db::Connection &c, const QString &sql, const db::Params &p)
{
    return !c.query(sql, p, kSource).isEmpty();
}

// A column past the end gives an empty string, as a null does, so lists of different widths can go
// through the same reader.
QString text(const db::ResultSet &rows, int row, int col)
{
    if (col >= rows.columnCount())
        return {};
    const QVariant &v = rows.at(row, col);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// Blanks around the word are ignored but case counts: " PHARMA " is the pharmacy, "pharma" falls
// to the billing.
Department departmentOf(const QString &text)
{
    return text.trimmed() == QLatin1String("PHARMA") ? Department::Pharmacy : Department::Billing;
}

// No value means that the claim has no saved row; an empty string means that the row is there with
// a blank UserID. Callers have to keep the two apart.
std::optional<QString> DeductionsDb::poster(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT UserID FROM Benevant.tbMedActual WHERE IDNum = ?"),
                  {idNum.trimmed()}, kSource);
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("UserID")).trimmed();
}

bool DeductionsDb::hasUserRows(const QString &idNum, const QString &user)
{
    return anyRow(m_c,
                  QStringLiteral("SELECT 1 AS x FROM Benevant.Medic_DumpCompensable WHERE IDNum = "
                                 "? AND UserID = ? LIMIT 1"),
                  {idNum.trimmed(), user});
}

bool DeductionsDb::hasAnyRows(const QString &idNum)
{
    return anyRow(
        m_c,
        QStringLiteral("SELECT 1 AS x FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? LIMIT 1"),
        {idNum.trimmed()});
}

bool DeductionsDb::hasDumpCharges(const QString &idNum, const QString &user)
{
    return anyRow(
        m_c,
        QStringLiteral(
            "SELECT 1 AS x FROM Benevant.Medic_DumpCharges WHERE IDNum = ? AND UserID = ? LIMIT 1"),
        {idNum.trimmed(), user});
}

void DeductionsDb::deleteDump(const QString &idNum)
{
    m_c.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ?"),
                {idNum.trimmed()}, kSource);
}

// Both statements take the same two values and differ only in the comparison. In SQL, NULL <> '20'
// is not true, so without COALESCE the billing's delete would leave rows that have no location.
void DeductionsDb::deleteDumpOfDepartment(const QString &idNum, Department department)
{
    // A row without a location is none of the pharmacy's.
    m_c.execute(
        department == Department::Pharmacy
            ? QStringLiteral(
                  "DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? AND LocationID = ?")
            : QStringLiteral("DELETE FROM Benevant.Medic_DumpCompensable WHERE IDNum = ? "
                             "AND COALESCE(LocationID, '') <> ?"),
        {idNum.trimmed(), pharmacyLocation()}, kSource);
}

db::ResultSet DeductionsDb::newItems(const QString &idNum, Department department)
{
    return m_c.callQuery(
        QStringLiteral("Benevant..Medic_GetNewCompensable"),
        {idNum, department == Department::Pharmacy ? QStringLiteral("2") : QStringLiteral("1")});
}

db::ResultSet DeductionsDb::currentItems(const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetCompensableNew"), {idNum});
}

db::ResultSet DeductionsDb::loadedItems(const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetLoadCompensable"), {idNum});
}

db::ResultSet DeductionsDb::searchItems(const QString &idNum, const QString &user,
                                        const QString &category)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetSearchCompensable"),
                         {idNum, user, category});
}

db::ResultSet DeductionsDb::userItems(const QString &idNum, const QString &user)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetCompensable"), {idNum, user});
}

// Calls the same procedure as loadedItems with the user added. Its 12 item columns end before
// index 13, which itemsOf reads only when asked for the line user.
db::ResultSet DeductionsDb::loadedUserItems(const QString &idNum, const QString &user)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_GetLoadCompensable"), {idNum, user});
}

// Flattens the items into one argument list, 13 values an item. Both insert procedures get the
// same layout, so a change to the order or number of values here has to be made in both of them.
void DeductionsDb::insertItems(const QString &procedure, const QString &idNum,
                               const QString &caseType, const QString &medType,
                               const QString &employee, bool drugsUnderLineUser,
                               const std::vector<SlashItem> &items,
                               const std::function<void(int)> &progress)
{
    // The insert takes any number of items a call: a few calls, not one a line.
    constexpr int kBatch = 250;
    QVariantList args;
    int done = 0;
    // Sends what has gathered and empties the list, so that no item goes out twice. Progress
    // reports the running total, not the batch size, and it is heard before the caller's
    // transaction commits: a reported count is not yet a stored one.
    auto flush = [&] {
        if (args.isEmpty())
            return;
        m_c.call(procedure, args);
        args.clear();
        if (progress)
            progress(done);
    };
    for (const SlashItem &item : items) {
        // All three conditions must hold for a line to keep its own user. With the flag on,
        // position "2" and line user " AB " it is stored under "AB"; with position "3" or a blank
        // line user it goes under the employee.
        const bool ownUser = drugsUnderLineUser && !item.lineUser.trimmed().isEmpty() &&
                             item.position.trimmed() == QLatin1String("2");
        QString description = item.description;
        description.remove(QLatin1Char('\'')); // the stored descriptions carry no apostrophes
        args << item.code << description << item.quantity.toVariant() << item.amount.toVariant()
             << item.revenueId << item.position << idNum
             << (ownUser ? item.lineUser.trimmed() : employee) << item.passThrough8
             << item.locationId << caseType.trimmed() << medType.trimmed() << item.refNum;
        ++done;
        // 600 items make calls after 250 and 500, and the flush below the loop sends the last 100.
        // With exactly 500 that last flush finds the list empty and makes no call.
        if (done % kBatch == 0)
            flush();
    }
    flush();
}

std::optional<DeductionsDb::PostedSums>
DeductionsDb::activateWithDump(const QString &idNum, const QString &caseType,
                               const QString &medType, const QString &employee,
                               const std::vector<SlashItem> &items, bool readPostingBefore,
                               const std::function<void(int)> &progress)
{
    db::Transaction tx(m_c);
    insertItems(QStringLiteral("Benevant..Medic_InsertCompensableNew"), idNum, caseType, medType,
                employee, true, items, progress);
    std::optional<PostedSums> sums;
    // The test asks for dump rows of this employee, while postedSum adds up those of every user.
    // No result means that the sums weren't wanted or the employee had no rows, which differs from
    // sums of zero.
    if (readPostingBefore && hasDumpCharges(idNum, employee))
        sums = PostedSums{postedSum(idNum, QStringLiteral("2")),
                          postedSum(idNum, QStringLiteral("3"))};
    // Must follow the reading of the sums, because the rebuild replaces the dump rows they are
    // taken from.
    m_c.call(QStringLiteral("Benevant..Medic_RebuildChargeDump"), {idNum});
    tx.commit();
    return sums;
}

void DeductionsDb::activateThird(const QString &idNum, const QString &caseType,
                                 const QString &medType, const QString &employee,
                                 const std::vector<SlashItem> &items,
                                 const std::function<void(int)> &progress)
{
    db::Transaction tx(m_c);
    // The false stores drugs lines under the employee too. The recompute below works from one
    // user's tags, so lines kept under another user would not be among them.
    insertItems(QStringLiteral("Benevant..Medic_InsertCompensable"), idNum, caseType, medType,
                employee, false, items, progress);
    recomputeCompensable(idNum, employee);
    tx.commit();
}

// The flag and the allowances change together. For a line of quantity 3 and amount 150.00, tagging
// sets the flag to 1 and both allowances to 0; untagging sets the flag to 0 and the allowances
// back to 3 and 150.00. Neither update names a user, which is how the rows of every user are
// reached.
void DeductionsDb::tagLine(const QString &idNum, const QString &code, const QString &revenueId,
                           const QString &refNum, bool tagged, const db::Money &quantity,
                           const db::Money &amount)
{
    db::Transaction tx(m_c);
    m_c.execute(QStringLiteral("UPDATE Benevant.Medic_DumpCompensable SET isCompensable = ? WHERE "
                               "IDNum = ? AND Code = ? "
                               "AND RevenueID = ? AND RefNum = ?"),
                {tagged ? 1 : 0, idNum, code, revenueId, refNum}, kSource);
    m_c.execute(QStringLiteral(
                    "UPDATE Benevant.Medic_DumpCompensable SET QtyAllowed = ?, AmountAllowed = ? "
                    "WHERE Code = ? AND RevenueID = ? AND IDNum = ? AND RefNum = ?"),
                {tagged ? QVariant(0) : quantity.toVariant(),
                 tagged ? QVariant(0) : amount.toVariant(), code.trimmed(), revenueId.trimmed(),
                 idNum, refNum},
                kSource);
    m_c.call(QStringLiteral("Benevant..Medic_RebuildChargeDump"), {idNum});
    tx.commit();
}

// Unlike tagLine, its own update changes the flag only and leaves the allowed quantity and amount
// alone. The recompute must come after it to see the new tag.
void DeductionsDb::tagUserLine(const QString &idNum, const QString &user, const QString &code,
                               const QString &revenueId, const QString &refNum, bool tagged)
{
    db::Transaction tx(m_c);
    m_c.execute(QStringLiteral("UPDATE Benevant.Medic_DumpCompensable SET isCompensable = ? WHERE "
                               "IDNum = ? AND UserID = ? "
                               "AND Code = ? AND RevenueID = ? AND RefNum = ?"),
                {tagged ? 1 : 0, idNum, user, code, revenueId, refNum}, kSource);
    recomputeCompensable(idNum, user);
    tx.commit();
}

// The delete takes the claim's rows whoever they were computed for, and the procedure then refills
// the table for the one user given. The transaction keeps a failed procedure from leaving the
// claim with no rows.
void DeductionsDb::recomputeCompensable(const QString &idNum, const QString &user)
{
    db::Transaction tx(m_c);
    m_c.execute(QStringLiteral("DELETE FROM Benevant.Medic_Compensable WHERE IDNum = ?"), {idNum},
                kSource);
    m_c.call(QStringLiteral("Benevant..Medic_AutoComputeCompensable"), {idNum, user});
    tx.commit();
}

void DeductionsDb::rebuildChargeDump(const QString &idNum)
{
    m_c.call(QStringLiteral("Benevant..Medic_RebuildChargeDump"), {idNum});
}

// SUM over no rows still returns one row, holding NULL, so the null test is what turns "nothing
// posted" into zero.
db::Money DeductionsDb::postedSum(const QString &idNum, const QString &position)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT SUM(VLDAAmount2) AS Total FROM Benevant.Medic_DumpCharges "
                                 "WHERE Position = ? AND IDNum = ?"),
                  {position, idNum}, kSource);
    return rs.isEmpty() || rs.isNull(QStringLiteral("Total")) ? db::Money()
                                                              : rs.money(QStringLiteral("Total"));
}

// The form of the number decides the table: a numeric one is looked up among admissions, any other
// among out-patient visits. The visit query joins the company, so a visit without a matching
// company gives an empty string, just as an unknown number does.
QString DeductionsDb::account(const QString &idNum)
{
    const QString id = idNum.trimmed();
    const db::ResultSet rs =
        db::isNumericIDNum(id)
            ? m_c.query(
                  QStringLiteral(
                      "SELECT AccountNum AS Account FROM Patient_Data.tbPatient WHERE IDNum = ?"),
                  {id}, kSource)
            : m_c.query(
                  QStringLiteral("SELECT c.Company AS Account FROM Patient_Data.tbOutPatient o "
                                 "JOIN Patient_Data.tbCompany c ON c.AccountNum = o.AccountNum "
                                 "WHERE o.IDNum = ?"),
                  {id}, kSource);
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("Account"));
}

std::optional<QString> DeductionsDb::patientCaseType(const QString &idNum)
{
    const db::ResultSet rs =
        m_c.callQuery(QStringLiteral("Benevant..Medic_GetPatientCaseType"), {idNum});
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("CaseType"));
}

// The case type is stored under idNum, but the rows are cleared under shownIdNum; the two are
// separate arguments and must not be swapped. Without refresh the pharmacy's work rows stay.
void DeductionsDb::startPharmacySlashing(const QString &idNum, const QString &letter,
                                         const QString &shownIdNum, bool refresh)
{
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_InsertUpdatePatientCase"), {idNum, letter});
    if (refresh)
        deleteDumpOfDepartment(shownIdNum, Department::Pharmacy);
    tx.commit();
}

db::ResultSet DeductionsDb::allowanceItems(const QString &idNum, const QString &user,
                                           const QString &category)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_LoadCompensable"),
                         {idNum, user, category});
}

db::ResultSet DeductionsDb::allowanceItems(const QString &idNum)
{
    return m_c.callQuery(QStringLiteral("Benevant..Medic_LoadCompensable"), {idNum});
}

namespace {

// The rows in list order with the last of each key kept: the statements run top to bottom, so
// a later row of the same item is the one that stands.
std::vector<DeductionsDb::Allowance> lastOfEachKey(const std::vector<DeductionsDb::Allowance> &rows,
                                                   bool byLocation)
{
    std::vector<DeductionsDb::Allowance> out;
    // Maps each key to its index in out, so that a repeated row replaces the earlier one where it
    // stands. Rows A, B, A give two rows: the second A, then B.
    QHash<QString, size_t> at;
    for (const DeductionsDb::Allowance &a : rows) {
        // The separator keeps different pairs apart: code "AB" with revenue "C" must not equal "A"
        // with "BC". The parts are trimmed because the updates bind them trimmed.
        const QString key = a.code.trimmed() + QChar(0x1f) + a.revenueId.trimmed() +
                            (byLocation ? QChar(0x1f) + a.locationId.trimmed() : QString());
        if (const auto it = at.constFind(key); it != at.constEnd()) {
            out[*it] = a;
            continue;
        }
        at.insert(key, out.size());
        out.push_back(a);
    }
    return out;
}

// A few hundred rows a statement, not one a row; fewer on the embedded database, which finds
// each bound value by a search through all of them.
size_t allowanceChunk(const db::Connection &c)
{
    return c.backend() == db::Backend::Sqlite ? 60 : 300;
}

} // namespace

void DeductionsDb::writeUserAllowances(const QString &idNum, const QString &user,
                                       const std::vector<Allowance> &rows)
{
    // Duplicates have to go first: when two source rows of an UPDATE with FROM match the same
    // target row, SQL doesn't settle which one is applied.
    const std::vector<Allowance> unique = lastOfEachKey(rows, false);
    // An empty VALUES list is not valid SQL, so nothing is sent without rows.
    if (unique.empty())
        return;
    db::Transaction tx(m_c);
    const size_t chunk = allowanceChunk(m_c);
    // With 700 rows and a chunk of 300 the statements cover rows 0 to 299, 300 to 599 and 600 to
    // 699, all inside the one transaction.
    for (size_t first = 0; first < unique.size(); first += chunk) {
        QStringList tuples;
        db::Params p;
        for (size_t i = first; i < std::min(unique.size(), first + chunk); ++i) {
            const Allowance &a = unique[i];
            // The numbers are bound as decimal text, and the casts make them numeric for the
            // update. The statement refers to these values as column1 to column4, so their order
            // here must match it.
            tuples << QStringLiteral("(CAST(? AS NUMERIC(14,2)), CAST(? AS NUMERIC(14,2)), ?, ?)");
            p.add(a.quantity.toDecimalText());
            p.add(a.amount.rounded(2).toDecimalText());
            p.add(a.code.trimmed());
            p.add(a.revenueId.trimmed());
        }
        // Bound after the tuples because their placeholders stand after the VALUES list. A full
        // chunk of 300 rows binds 300 x 4 + 2 = 1202 values, one of 60 binds 242.
        p.add(user);
        p.add(idNum);
        m_c.execute(QStringLiteral(
                        "UPDATE Benevant.Medic_DumpCompensable AS d SET QtyAllowed = v.column1, "
                        "AmountAllowed = v.column2 FROM (VALUES %1) AS v WHERE d.Code = v.column3 "
                        "AND d.RevenueID = v.column4 AND d.UserID = ? AND d.IDNum = ?")
                        .arg(tuples.join(QStringLiteral(", "))),
                    p, kSource);
    }
    tx.commit();
}

void DeductionsDb::writeAllowances(const QString &idNum, const std::vector<Allowance> &rows)
{
    // The location is part of the key here, so the same code and revenue at two locations stay two
    // rows with their own allowances.
    const std::vector<Allowance> unique = lastOfEachKey(rows, true);
    if (unique.empty())
        return;
    db::Transaction tx(m_c);
    const size_t chunk = allowanceChunk(m_c);
    for (size_t first = 0; first < unique.size(); first += chunk) {
        QStringList tuples;
        db::Params p;
        for (size_t i = first; i < std::min(unique.size(), first + chunk); ++i) {
            const Allowance &a = unique[i];
            tuples << QStringLiteral("(CAST(? AS NUMERIC(14,2)), CAST(? AS NUMERIC(14,2)), CAST(? "
                                     "AS INTEGER), ?, ?, ?)");
            p.add(a.quantity.toDecimalText());
            p.add(a.amount.rounded(2).toDecimalText());
            p.add(a.hmo ? 1 : 0);
            p.add(a.code.trimmed());
            p.add(a.revenueId.trimmed());
            // An empty location reaches the rows whose LocationID is NULL as well as the blank
            // ones, through the COALESCE in the statement; a plain comparison would skip the NULL
            // ones.
            p.add(a.locationId.trimmed());
        }
        p.add(idNum);
        m_c.execute(
            QStringLiteral("UPDATE Benevant.Medic_DumpCompensable AS d SET QtyAllowed = v.column1, "
                           "AmountAllowed = v.column2, isHMO = v.column3 FROM (VALUES %1) AS v "
                           "WHERE d.Code = v.column4 AND d.RevenueID = v.column5 "
                           "AND COALESCE(d.LocationID, '') = v.column6 AND d.IDNum = ?")
                .arg(tuples.join(QStringLiteral(", "))),
            p, kSource);
    }
    tx.commit();
}

// Reads by column position, so the procedures' column order is a contract. Column 0 is the grid's
// mark, and columns 7, 9 and 12 are not carried over.
std::vector<SlashItem> itemsOf(const db::ResultSet &rows, bool withLineUser)
{
    std::vector<SlashItem> items;
    items.reserve(size_t(rows.rowCount()));
    for (int r = 0; r < rows.rowCount(); ++r) {
        SlashItem i;
        i.code = text(rows, r, 1);
        i.description = text(rows, r, 2);
        i.amount = db::Money::fromVariant(rows.at(r, 3));
        i.revenueId = text(rows, r, 4);
        i.quantity = db::Money::fromVariant(rows.at(r, 5));
        i.position = text(rows, r, 6);
        // A date-time value is written in one fixed form without fractions of a second; a value of
        // another type passes as its own text.
        const QVariant &charged = rows.at(r, 8);
        i.passThrough8 = charged.metaType().id() == QMetaType::QDateTime
                             ? charged.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                             : text(rows, r, 8);
        i.locationId = text(rows, r, 10);
        i.refNum = text(rows, r, 11);
        // Only the wider lists have column 13. When it isn't read, lineUser stays empty and
        // insertItems stores the line under the employee.
        if (withLineUser)
            i.lineUser = text(rows, r, 13);
        items.push_back(std::move(i));
    }
    return items;
}

} // namespace deductions
