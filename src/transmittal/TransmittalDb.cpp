/*
 * Runs the SQL and stored procedures that take insurance claims from staging to a numbered, logged
 * transmittal. Claims wait in Medic_DumpTransmittal through stage; generate then checks that none
 * was taken meanwhile, numbers and tags them in tbMedPatient, rewrites the employee's letter rows
 * and removes the staging rows. A refiled flag runs through most of this and selects a separate
 * set of columns from a first filing. Work made of several writes sits in one db::Transaction that
 * takes effect only at commit, so an early return or an exception undoes it. writeLetter opens
 * none and relies on its caller's.
 */
#include "transmittal/TransmittalDb.h"

#include "app/AppState.h"
#include "components/claims/clsBenevant.h"

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"
#include "platform/db/KeyList.h"

#include <QHash>
#include <QSet>

namespace transmittal {

// Turns a missing component into a DbError, so callers can use the reference without a null test.
// The object stays owned elsewhere.
clsBenevant &claims()
{
    clsBenevant *c = app::State().claims;
    if (!c)
        throw db::DbError(QStringLiteral("claims component"), QStringLiteral("not connected"));
    return *c;
}

namespace {

// Medic_UpdateTransmittal and Medic_InsertTransmittal are given the refiled flag as this text; the
// delete and reprint procedures further down are given 1 or 0.
QString word(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

// The result is spliced into SQL as a column name, which cannot be bound as a parameter, so it
// must stay one of these two fixed names.
QString numberColumn(bool refiled)
{
    return refiled ? QStringLiteral("RefiledNum") : QStringLiteral("TransmittalNum");
}

// Compared texts never bind as NULL (an empty text would match nothing).
QString text(const QString &t) { return t.isNull() ? QStringLiteral("") : t; }

// Binds a half-open day: for 31 March the bounds are 31 March 00:00 and 1 April 00:00, so any time
// of day on the 31st matches. The statement needs its ">= ?" and "< ?" next to each other, in that
// order.
void addDay(db::Params &p, const QDate &day)
{
    p.add(QDateTime(day, QTime(0, 0))).add(QDateTime(day.addDays(1), QTime(0, 0)));
}

// Whether the claim of alias p has an operating-room record or charges.
const char *kHasOperation =
    "(EXISTS (SELECT 1 FROM Station.tbORMasterFile o WHERE o.IdNum = p.IDNum) OR "
    "EXISTS (SELECT 1 FROM Benevant.tbMedClaim c WHERE c.IDNum = p.IDNum AND c.ActualOR > 0))";
// Gives the package as text, with '1' standing for no package: a PackageID of 7 yields '7', while
// 1, 0, NULL or a missing tbMedActual row yields '1'. Like kHasOperation it refers to alias p, so
// the surrounding query must name tbMedPatient p.
const char *kPackage =
    "COALESCE((SELECT CASE WHEN d.PackageID > 1 THEN CAST(d.PackageID AS VARCHAR(20)) ELSE '1' END "
    "FROM Benevant.tbMedActual d WHERE d.IDNum = p.IDNum), '1')";

} // namespace

// Each filter that is set appends its condition and, where it has a question mark, adds its value
// in the same step. Text and parameters must keep growing in the same order, since binding goes by
// position.
db::ResultSet TransmittalDb::stagedList(const StagedQuery &q)
{
    QString sql = QStringLiteral(
        "SELECT A.IDNum AS \"Adm. #\", A.PatientName AS \"Patient Name\", A.MemberName AS \"Member "
        "Name\", "
        "A.PackageID, A.TrackingNumber, A.isRefiled, A.MemberType FROM "
        "Benevant.Medic_DumpTransmittal A "
        "LEFT OUTER JOIN Benevant.tbMedPatient B ON B.IDNum = A.IDNum WHERE A.MemberType = ?");
    db::Params p;
    p.add(text(q.code));
    if (q.package == StagedQuery::Package::None)
        sql += QStringLiteral(" AND COALESCE(A.PackageID, '1') = '1'");
    else if (q.package == StagedQuery::Package::Some)
        sql += QStringLiteral(" AND COALESCE(A.PackageID, '1') <> '1'");
    if (q.tracking == StagedQuery::Tracking::Tracked)
        sql += QStringLiteral(" AND COALESCE(A.TrackingNumber, '') <> ''");
    else if (q.tracking == StagedQuery::Tracking::Untracked)
        sql += QStringLiteral(" AND COALESCE(A.TrackingNumber, '') = ''");
    if (q.refiled) {
        sql += QStringLiteral(" AND A.isRefiled = ?");
        p.add(*q.refiled ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // Because of the outer join, a staged row without a tbMedPatient row has NULL here and drops
    // out of the list, as does one whose tag is NULL.
    if (q.unfiledOnly)
        sql += QStringLiteral(" AND B.TagTransmittal = 0");
    // Rows staged without a hemo mark hold NULL and match neither true nor false; they show up
    // only when this filter is left unset.
    if (q.hemo) {
        sql += QStringLiteral(" AND A.ishemo = ?");
        p.add(*q.hemo);
    }
    if (q.alphabetical)
        sql += QStringLiteral(" ORDER BY A.PatientName");
    // Zero or a negative limit means the whole list.
    if (q.limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(q.limit);
    return m_c.query(sql, p, QStringLiteral("staged list"));
}

// Nothing means the claim is not staged at all, which callers must tell apart from false, staged
// as a first filing.
std::optional<bool> TransmittalDb::stagedRefiled(const QString &idNum)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT isRefiled FROM Benevant.Medic_DumpTransmittal WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("staged claim"));
    if (rs.isEmpty())
        return std::nullopt;
    return rs.text(QStringLiteral("isRefiled")).trimmed() == QLatin1String("1");
}

ClaimMarks TransmittalDb::claimMarks(const QString &idNum)
{
    // The outer join keeps claims that have no tbMedActual row; their NULL package fails "> 1" and
    // falls to '1'. A missing member type reads as 1.
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT COALESCE(a.TrackingNumber, '') AS TrackingNumber, "
                                 "COALESCE(a.MemberType, 1) AS MemberType, "
                                 "CASE WHEN b.PackageID > 1 THEN CAST(b.PackageID AS VARCHAR(20)) "
                                 "ELSE '1' END AS PackageID "
                                 "FROM Benevant.tbMedPatient a LEFT OUTER JOIN "
                                 "Benevant.tbMedActual b ON b.IDNum = a.IDNum "
                                 "WHERE a.IDNum = ?"),
                  {idNum.trimmed()}, QStringLiteral("claim marks"));
    ClaimMarks m;
    if (rs.isEmpty()) {
        // No claim row: no package, no tracking number (the caller lists it as a case-rate claim).
        m.packageId.clear();
        return m;
    }
    // Separates a claim with blank marks from one that has no row; in the latter case the package
    // is empty text, not '1'.
    m.hasRow = true;
    m.trackingNumber = rs.text(QStringLiteral("TrackingNumber"));
    m.memberType = rs.text(QStringLiteral("MemberType"));
    m.packageId = rs.text(QStringLiteral("PackageID"));
    return m;
}

// A number made up of blanks counts as none, and so does a claim without a row.
bool TransmittalDb::isNumbered(const QString &idNum, bool refiled)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral("SELECT COALESCE(%1, '') AS n FROM Benevant.tbMedPatient WHERE IDNum = ?")
            .arg(numberColumn(refiled)),
        {idNum.trimmed()}, QStringLiteral("stale number"));
    return !rs.isEmpty() && !rs.text(QStringLiteral("n")).trimmed().isEmpty();
}

// A number left over from an earlier filing of the same kind is cleared in the same transaction as
// the insert. The other kind's number is not touched: staging for refiling clears RefiledNum and
// leaves TransmittalNum.
bool TransmittalDb::stage(const StagedClaim &row)
{
    db::Transaction tx(m_c);
    if (isNumbered(row.idNum, row.refiled))
        m_c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET %1 = NULL WHERE IDNum = ?")
                        .arg(numberColumn(row.refiled)),
                    {row.idNum.trimmed()}, QStringLiteral("stale number"));
    // The check and the insert in one step: the staging rows' key refuses a second first
    // filing; a claim staged only for refiling may be staged for refiling again.
    const int added = m_c.execute(
        QStringLiteral("INSERT INTO Benevant.Medic_DumpTransmittal (IDNum, PatientName, "
                       "MemberName, PackageID, "
                       "TrackingNumber, isRefiled, MemberType, ishemo, isMemberType5, "
                       "EmployeeCode, TransDate) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "ON CONFLICT (IDNum) WHERE isRefiled = '0' DO NOTHING"),
        {row.idNum.trimmed(), row.patientName, row.memberName, row.packageId, row.trackingNumber,
         row.refiled ? QStringLiteral("1") : QStringLiteral("0"), row.memberType,
         row.hemo ? QVariant(*row.hemo) : QVariant(),
         row.memberType5 ? QVariant(*row.memberType5) : QVariant(), row.stagedBy,
         QDateTime(row.stagedOn, QTime(0, 0))},
        QStringLiteral("staging"));
    tx.commit();
    // The conflict clause makes a refused insert report 0 rows instead of raising an error, so
    // false tells the caller that the claim was already staged as a first filing.
    return added > 0;
}

QStringList TransmittalDb::caseTypes()
{
    QStringList names;
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT Code, Name FROM Benevant.tbCaseType ORDER BY Code"), {},
                  QStringLiteral("case types"));
    // Only the names are returned, so a name's position in the list follows the order of Code.
    for (const auto &row : rs.rows())
        names << row[1].toString();
    return names;
}

// Code 1 is a claim without an operation, 2 an operation outside the special case, and any other
// code the special case itself: an operation for member type 5 without a package. A type 5 claim
// with an operation and package 7 thus belongs to 2, and without the package to the last group. A
// claim with neither an operating-room record nor a tbMedClaim row belongs to none of them.
bool TransmittalDb::belongsToCaseType(const QString &code, const QString &idNum)
{
    const QString c = code.trimmed();
    QString sql =
        QStringLiteral("SELECT p.IDNum FROM Benevant.tbMedPatient p WHERE p.IDNum = ? AND ");
    const QString type5 = QStringLiteral("CAST(p.MemberType AS VARCHAR(5)) = '5'");
    if (c == QLatin1String("1"))
        sql += QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM Station.tbORMasterFile o WHERE o.IdNum = p.IDNum) AND "
            "EXISTS (SELECT 1 FROM Benevant.tbMedClaim c WHERE c.IDNum = p.IDNum AND c.ActualOR = "
            "0)");
    else if (c == QLatin1String("2"))
        sql += QStringLiteral("%1 AND (NOT (%2) OR %3 <> '1')")
                   .arg(QLatin1String(kHasOperation), type5, QLatin1String(kPackage));
    else
        sql += QStringLiteral("%1 AND %2 = '1' AND %3")
                   .arg(QLatin1String(kHasOperation), QLatin1String(kPackage), type5);
    return !m_c.query(sql, {idNum.trimmed()}, QStringLiteral("case type")).isEmpty();
}

// A claim without a row and one whose flag is NULL both answer false.
bool TransmittalDb::isTBDotsPatient(const QString &idNum)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT COALESCE(isTBDotsPatient, 0) AS f FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("TB-DOTS flag"));
    return !rs.isEmpty() && rs.integer(QStringLiteral("f")) != 0;
}

db::ResultSet TransmittalDb::list(const QString &procedure, const QVariantList &args)
{
    return m_c.callQuery(procedure, args);
}

// Counts distinct numbers, not claims: 40 claims spread over 3 numbers give 3. Claims without a
// number are left out; a missing batch counts as 1 and a missing batch type as 'O'. The optional
// filters come last, so their values follow the four fixed ones.
int TransmittalDb::countNumbers(const NumberCount &q)
{
    const QString date =
        q.refiled ? QStringLiteral("p.RefiledDate") : QStringLiteral("p.TransDate");
    const QString batch =
        q.refiled ? QStringLiteral("p.RefiledBatch") : QStringLiteral("p.TransBatch");
    const QString tag =
        q.refiled ? QStringLiteral("p.TagRefiled") : QStringLiteral("p.TagTransmittal");
    QString sql =
        QStringLiteral(
            "SELECT COUNT(DISTINCT p.TransmittalNum) AS n FROM Benevant.tbMedPatient p "
            "WHERE %1 >= ? AND %1 < ? AND COALESCE(%2, 1) = ? AND COALESCE(p.BatchType, 'O') = ? "
            "AND %3 = 1 AND COALESCE(p.TransmittalNum, '') <> ''")
            .arg(date, batch, tag);
    db::Params p;
    addDay(p, q.date);
    p.add(q.batchKind).add(text(q.letter.left(1)));
    if (q.memberType) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        p.add(q.memberType->toInt());
    }
    if (q.subType) {
        sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
        p.add(text(*q.subType));
    }
    if (q.caseTypeIndex) {
        const QString type5 = QStringLiteral("CAST(p.MemberType AS VARCHAR(5)) = '5'");
        // The same three groups as in belongsToCaseType, but one lower: index 0 corresponds to
        // code 1, index 1 to code 2 and index 2 to the last group. A change to one method's
        // conditions has to be made in the other too. An index outside 1 and 2 falls to the group
        // without an operation.
        if (*q.caseTypeIndex == 1)
            sql += QStringLiteral(" AND %1 AND (NOT (%2) OR %3 <> '1')")
                       .arg(QLatin1String(kHasOperation), type5, QLatin1String(kPackage));
        else if (*q.caseTypeIndex == 2)
            sql += QStringLiteral(" AND %1 AND %2 AND %3 = '1'")
                       .arg(QLatin1String(kHasOperation), type5, QLatin1String(kPackage));
        else
            sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Station.tbORMasterFile o WHERE "
                                  "o.IdNum = p.IDNum) AND "
                                  "EXISTS (SELECT 1 FROM Benevant.tbMedClaim c WHERE c.IDNum = "
                                  "p.IDNum AND c.ActualOR = 0)");
    }
    // A COUNT without GROUP BY returns one row even when nothing matches, so the value can be read
    // without an empty check.
    return m_c.query(sql, p, QStringLiteral("count of transmittal numbers"))
        .integer(QStringLiteral("n"));
}

// Empty text covers both an unknown claim and one without a number; indexNumber below answers the
// same way.
QString TransmittalDb::transmittalNumber(const QString &idNum)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT COALESCE(TransmittalNum, '') AS n FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("transmittal number of a claim"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("n")).trimmed();
}

QString TransmittalDb::indexNumber(const QString &idNum)
{
    const db::ResultSet rs = m_c.query(
        QStringLiteral(
            "SELECT COALESCE(IndexNumber, '') AS n FROM Benevant.tbMedPatient WHERE IDNum = ?"),
        {idNum.trimmed()}, QStringLiteral("index number of a claim"));
    return rs.isEmpty() ? QString() : rs.text(QStringLiteral("n")).trimmed();
}

// Opens no transaction of its own, whereas generate calls TransNumber inside the one that also
// writes the number to the claims.
QString TransmittalDb::drawNumber(const NumberRequest &r) { return TransNumber(m_c, r); }

// Each employee has one current letter, and writing a new one replaces it. The delete and the
// insert must share the caller's transaction, or a failed insert would leave the employee with no
// letter. LineNo follows the order of ids, and letterLines reads the rows back by it.
void TransmittalDb::writeLetter(const QString &employee, const QStringList &ids, const QDate &date,
                                bool refiled)
{
    m_c.execute(
        QStringLiteral("DELETE FROM Benevant.tbMedTransmittalLetter WHERE EmployeeCode = ?"),
        {employee}, QStringLiteral("transmittal letter"));
    // The key list is bound last because its table stands in the FROM clause, after the question
    // marks of the select list.
    m_c.execute(QStringLiteral("INSERT INTO Benevant.tbMedTransmittalLetter (EmployeeCode, LineNo, "
                               "IDNum, TransDate, isRefiled) SELECT ?, t.pos + 1, t.k, ?, ? "
                               "FROM %1 t ORDER BY t.pos")
                    .arg(db::keyTable(m_c.dialect())),
                {employee, QDateTime(date, QTime(0, 0)), refiled ? 1 : 0, db::keyList(ids)},
                QStringLiteral("transmittal letter"));
}

// Reads the whole list in one query. A claim without a number maps to empty text, while an id
// without a row is absent from the hash; generate depends on that difference.
QHash<QString, QString> TransmittalDb::transmittalNumbers(const QStringList &ids)
{
    QHash<QString, QString> numbers;
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT IDNum, COALESCE(TransmittalNum, '') AS n FROM "
                                 "Benevant.tbMedPatient WHERE IDNum IN (SELECT t.k FROM %1 t)")
                      .arg(db::keyTable(m_c.dialect())),
                  {db::keyList(ids)}, QStringLiteral("transmittal numbers of claims"));
    for (const auto &row : rs.rows())
        numbers.insert(row[0].toString(), row[1].toString().trimmed());
    return numbers;
}

// Must be called inside the transaction that goes on to tag the claims. Outside one, the row locks
// on PostgreSQL would end with their own statement, and another generation could take the claims
// between this check and the tagging.
QStringList TransmittalDb::takenMeanwhile(const QStringList &ids, bool refiled)
{
    // Lock the claims first: on PostgreSQL another generation over any of them waits here
    // until this transaction ends and then reads what it wrote; on SQLite the write
    // transaction holds the database already.
    m_c.query(QStringLiteral("SELECT IDNum FROM Benevant.tbMedPatient WHERE IDNum IN (SELECT t.k "
                             "FROM %1 t) {{FOR_UPDATE}}")
                  .arg(db::keyTable(m_c.dialect())),
              {db::keyList(ids)}, QStringLiteral("claims of the batch"));
    // Read apart from the lock: on PostgreSQL a locked row is read again as committed, but
    // not what the staging rows became meanwhile; the next statement sees both.
    // A first filing takes only claims without a transmittal date. A refiled claim may carry
    // the date of an earlier refiling: it counts as taken once dated and no longer staged.
    const QString dated = refiled ? QStringLiteral("RefiledDate") : QStringLiteral("TransDate");
    QString sql = QStringLiteral("SELECT p.IDNum FROM Benevant.tbMedPatient p WHERE p.IDNum IN "
                                 "(SELECT t.k FROM %1 t) AND p.%2 IS NOT NULL")
                      .arg(db::keyTable(m_c.dialect()), dated);
    if (refiled)
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Benevant.Medic_DumpTransmittal d "
                              "WHERE d.IDNum = p.IDNum AND d.isRefiled = '1')");
    const db::ResultSet rs = m_c.query(sql, {db::keyList(ids)}, QStringLiteral("claims taken"));
    QSet<QString> gone;
    for (const auto &row : rs.rows())
        gone.insert(row[0].toString().trimmed());
    // Going through ids instead of the set keeps the caller's order and reports a repeated id
    // once: for A, B, A with only A taken, the answer is A.
    QStringList taken;
    for (const QString &id : ids)
        if (gone.contains(id) && !taken.contains(id))
            taken << id;
    return taken;
}

// The steps depend on their order: check the claims, draw the numbers, tag the claims, log them,
// write the letter, clear the staging rows. Nothing lasts until the commit at the end, so a
// failure at any step leaves the claims staged as they were.
GenerationResult TransmittalDb::generate(const GenerationPlan &plan)
{
    GenerationResult r;
    r.lastNumber = plan.lastNumber;
    r.indexNumber = plan.indexNumber;
    const QString day = db::date::toMdy(plan.date);
    const QString column = numberColumn(plan.refiled);

    db::Transaction tx(m_c);
    // Only a new batch is checked. Claims already dated by an earlier run would come back as
    // taken, and a batch could not be generated again.
    if (plan.newBatch && !plan.ids.isEmpty()) {
        r.taken = takenMeanwhile(plan.ids, plan.refiled);
        if (!r.taken.isEmpty())
            return r; // rolled back: nothing drawn, tagged or logged
    }
    if (plan.drawNumber)
        r.number = TransNumber(m_c, plan.numberRequest);
    // An index number is looked for in three places: the plan, then the first claim of the list,
    // and only if both are empty the procedure that supplies one.
    if (plan.indexNumbers && r.indexNumber.isEmpty()) {
        if (!plan.ids.isEmpty())
            r.indexNumber = indexNumber(plan.ids.first());
        if (r.indexNumber.isEmpty())
            r.indexNumber = m_c.callQuery(QStringLiteral("Benevant..Medic_GetIndexNumber"), {day})
                                .text(QStringLiteral("IndexNumber"))
                                .trimmed();
    }
    // Without the number step, or with an empty list, the procedure does the tagging, no log call
    // is made here and letterNumber keeps its default.
    if (!plan.numberStep || plan.ids.isEmpty()) {
        m_c.call(QStringLiteral("Benevant..Medic_UpdateTransmittal"),
                 {plan.ids, plan.employee, day, word(plan.refiled), plan.batchKind, plan.letter});
    } else {
        // The tags Medic_UpdateTransmittal writes, and the numbers, in one statement: on
        // PostgreSQL every UPDATE of a claim writes a new version of its row and an entry in
        // each of the claim table's indexes, so a claim written twice costs twice.
        QString sets = plan.refiled ? QStringLiteral("RefiledDate = ?, RefiledBatch = ?, ")
                                    : QStringLiteral("TransDate = ?, TransBatch = ?, ");
        sets += QStringLiteral("BatchType = ?, TransUserID = ?");
        // Values are bound by position, so they must be added in the order in which sets names its
        // columns: date, batch, letter, employee, then the index number if there is one. A column
        // added to sets needs its value at the same place here.
        db::Params p;
        p.add(QDateTime(plan.date, QTime(0, 0)))
            .add(plan.batchKind)
            .add(plan.letter.trimmed().left(1))
            .add(plan.employee.trimmed());
        if (plan.indexNumbers) {
            sets += QStringLiteral(", IndexNumber = ?");
            p.add(r.indexNumber);
        }
        const QString key = QStringLiteral("transmittal number");
        QString used;
        if (plan.reloadedWithNumbers) {
            // The claims keep their numbers; the others take the last number listed before
            // them, those before the first numbered claim that claim's. Worked out on the
            // numbers read once, as each claim's own number would read in list order (a claim
            // listed again reads what its first listing wrote).
            QHash<QString, QString> own = transmittalNumbers(plan.ids);
            // The number of the first numbered claim, for the claims listed ahead of it. Take A, B
            // with 5, C, D with 7, E: A and C receive 5, E receives 7, and both lastNumber and
            // letterNumber end as 7. If no claim has a number this stays empty, and lastNumber
            // keeps the plan's value.
            QString listNumber;
            for (const QString &id : plan.ids) {
                listNumber = own.value(id);
                if (!listNumber.isEmpty())
                    break;
            }
            bool found = false;
            QStringList order;
            QSet<QString> listed;
            QHash<QString, QString> written;
            for (const QString &id : plan.ids) {
                // An UPDATE joined to a list with the same key twice leaves open which of the two
                // values is written, so an id enters the list only at its first place.
                if (!listed.contains(id)) {
                    listed.insert(id);
                    order << id;
                }
                const QString mine = own.value(id);
                if (!mine.isEmpty()) {
                    r.lastNumber = mine;
                    found = true;
                    used = mine;
                    continue;
                }
                used = found ? r.lastNumber : listNumber;
                // text() matters here: a NULL in the list means "keep the number" to the COALESCE
                // below, so an empty number has to go in as empty text.
                written.insert(id, text(used));
                // Lets a second listing of the claim see the number just assigned. own holds
                // TransmittalNum, which a refiled run does not write, and a claim without a row
                // would not be updated at all, so neither gets an entry.
                if (!plan.refiled && own.contains(id))
                    own.insert(id, used.trimmed());
            }
            // Each claim once; a claim that keeps its number has none (NULL) in the list.
            std::vector<QStringList> rows;
            for (const QString &id : order)
                rows.push_back({id, written.value(id)});
            // Added after the values for sets, because the row list stands in the FROM clause
            // behind them.
            p.add(db::rowList(rows));
            m_c.execute(
                QStringLiteral("UPDATE Benevant.tbMedPatient SET %1, %2 = COALESCE(t.v, "
                               "%2) FROM %3 t WHERE tbMedPatient.IDNum = t.k")
                    .arg(sets, column,
                         db::rowTable(m_c.dialect(), {QStringLiteral("k"), QStringLiteral("v")})),
                p, key);
        } else {
            used = r.number;
            // Without a newly drawn number the column is left out of the statement, so the claims
            // keep what they have and letterNumber ends up empty.
            if (plan.drawNumber) {
                sets += QStringLiteral(", %1 = ?").arg(column);
                p.add(text(used));
            }
            p.add(db::keyList(plan.ids));
            m_c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET %1 WHERE IDNum IN "
                                       "(SELECT t.k FROM %2 t)")
                            .arg(sets, db::keyTable(m_c.dialect())),
                        p, key);
        }
        // The new number, or for a reloaded batch the number that applied to the last claim
        // listed.
        r.letterNumber = used;
        m_c.call(QStringLiteral("Benevant..Medic_InsertTransmittal"),
                 {plan.ids, plan.employee, day, word(plan.refiled), plan.batchKind});
    }
    writeLetter(plan.employee, plan.ids, plan.date, plan.refiled);
    // Only staging rows of the same filing kind go, so a claim also staged for the other kind
    // stays there. takenMeanwhile relies on this delete: a refiled claim counts as taken once it
    // is dated and its staging row is gone.
    m_c.execute(QStringLiteral("DELETE FROM Benevant.Medic_DumpTransmittal WHERE isRefiled = ? AND "
                               "IDNum IN (SELECT t.k FROM %1 t)")
                    .arg(db::keyTable(m_c.dialect())),
                {plan.refiled ? QStringLiteral("1") : QStringLiteral("0"), db::keyList(plan.ids)},
                QStringLiteral("staged claim"));
    tx.commit();
    return r;
}

// Tags, logs and writes the letter as a generation does, but draws no number, makes no check for
// claims taken meanwhile and issues no delete on the staging rows.
void TransmittalDb::tagTentative(const GenerationPlan &plan)
{
    const QString day = db::date::toMdy(plan.date);
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_UpdateTransmittal"),
             {plan.ids, plan.employee, day, word(plan.refiled), plan.batchKind, plan.letter});
    m_c.call(QStringLiteral("Benevant..Medic_InsertTransmittal"),
             {plan.ids, plan.employee, day, word(plan.refiled), plan.batchKind});
    writeLetter(plan.employee, plan.ids, plan.date, plan.refiled);
    tx.commit();
}

// Takes back the tags of a whole list in one call; the letter rows are not rewritten here.
void TransmittalDb::untagTentative(const QStringList &ids, bool refiled)
{
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_DeleteTransmittal"), {ids, refiled ? 1 : 0});
    tx.commit();
}

// The tags and the log entries are removed in one transaction, so a claim cannot lose one and keep
// the other.
void TransmittalDb::removeFromTransmittal(const QString &idNum, const QString &employee,
                                          bool refiled)
{
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_DeleteTransmittal"),
             {idNum.trimmed(), refiled ? 1 : 0});
    m_c.call(QStringLiteral("Benevant..Medic_DeleteTransmittalLogs"),
             {idNum.trimmed(), employee.trimmed(), refiled ? 1 : 0});
    tx.commit();
}

// The 0 is the refiled flag, so this asks for the first filing's tags only. Unlike
// removeFromTransmittal it makes no call for the logs.
void TransmittalDb::untag(const QString &idNum)
{
    m_c.call(QStringLiteral("Benevant..Medic_DeleteTransmittal"), {idNum.trimmed(), 0});
}

void TransmittalDb::recordQualityObjective(const QStringList &ids, const QString &userName,
                                           const QDate &date)
{
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..sp_Medic_UpdateQOTransmittal"),
             {ids, userName, db::date::toMdy(date)});
    tx.commit();
}

// The letter is rewritten along with the log entry, so letterLines afterwards returns the
// reprinted claims in the order given, in place of the employee's previous letter.
void TransmittalDb::recordReprint(const QStringList &ids, const QString &employee,
                                  const QDate &date, bool refiled, int batchKind)
{
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_InsertTransmittal_Reprint"),
             {ids, employee, db::date::toMdy(date), refiled ? 1 : 0, batchKind});
    writeLetter(employee, ids, date, refiled);
    tx.commit();
}

// A generation with fixed choices: first filing, batch kind 1 and letter "O", the same values
// countNumbers assumes where a claim has none. No transmittal number is drawn.
void TransmittalDb::generateTBDots(const QStringList &ids, const QString &employee,
                                   const QDate &date)
{
    const QString day = db::date::toMdy(date);
    db::Transaction tx(m_c);
    m_c.call(QStringLiteral("Benevant..Medic_UpdateTransmittal"),
             {ids, employee, day, word(false), 1, QStringLiteral("O")});
    m_c.call(QStringLiteral("Benevant..Medic_InsertTransmittal"),
             {ids, employee, day, word(false), 1});
    writeLetter(employee, ids, date, false);
    tx.commit();
}

std::vector<LetterLine> TransmittalDb::letterLines(const QString &employee)
{
    std::vector<LetterLine> out;
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT IDNum, TransDate FROM Benevant.tbMedTransmittalLetter "
                                 "WHERE EmployeeCode = ? ORDER BY LineNo"),
                  {employee}, QStringLiteral("transmittal letter"));
    // A date that is missing or cannot be read becomes an invalid QDate; the line is still
    // returned, so the letter keeps all its claims.
    for (const auto &row : rs.rows()) {
        const auto d = db::date::fromVariant(row[1]);
        out.push_back({row[0].toString(), d ? d->date() : QDate()});
    }
    return out;
}

// Claims without a number fall into one group and appear as a single row with an empty number.
// ORDER BY 2 sorts on the number column.
db::ResultSet TransmittalDb::batchNumbers(const QDate &day, int memberTypeCode, bool refiledList)
{
    const QString sql =
        refiledList ? QStringLiteral("SELECT '' AS Mark, COALESCE(TransmittalNum, '') AS "
                                     "TransmittalNum FROM Benevant.tbMedPatient "
                                     "WHERE RefiledDate >= ? AND RefiledDate < ? AND MemberType = "
                                     "? AND TagRefiled = 1 "
                                     "GROUP BY COALESCE(TransmittalNum, '') ORDER BY 2")
                    : QStringLiteral("SELECT '' AS Mark, COALESCE(TransmittalNum, '') AS "
                                     "TransmittalNum FROM Benevant.tbMedPatient "
                                     "WHERE TransDate >= ? AND TransDate < ? AND MemberType = ? "
                                     "GROUP BY COALESCE(TransmittalNum, '') ORDER BY 2");
    db::Params p;
    addDay(p, day);
    p.add(memberTypeCode);
    return m_c.query(sql, p, QStringLiteral("batch list"));
}

// Unlike batchNumbers, this leaves out claims without a number. The package test compares kPackage
// with '1', and only its operator changes with withPackage. An unset subType applies no filter,
// while an empty one selects the claims that have no sub type.
db::ResultSet TransmittalDb::numberedBatches(const QDate &day, const QString &memberType,
                                             bool withPackage,
                                             const std::optional<QString> &subType)
{
    QString sql =
        QStringLiteral(
            "SELECT '' AS Mark, COALESCE(p.TransmittalNum, '') AS TransmittalNum FROM "
            "Benevant.tbMedPatient p "
            "WHERE p.TransDate >= ? AND p.TransDate < ? AND COALESCE(p.MemberType, 1) = ? "
            "AND COALESCE(p.TransmittalNum, '') <> '' AND %1 %2 '1'")
            .arg(QLatin1String(kPackage), withPackage ? QStringLiteral("<>") : QStringLiteral("="));
    db::Params p;
    addDay(p, day);
    p.add(memberType.toInt());
    if (subType) {
        sql += QStringLiteral(" AND COALESCE(p.TransMemberType, '') = ?");
        p.add(text(*subType));
    }
    sql += QStringLiteral(" GROUP BY COALESCE(p.TransmittalNum, '') ORDER BY 2");
    return m_c.query(sql, p, QStringLiteral("batch list"));
}

// Overwrites whatever number the listed claims had, in one statement for all of them. An empty
// number is stored as empty text, which the queries here treat as not numbered.
void TransmittalDb::allocate(const QString &number, const QStringList &ids)
{
    QStringList keys;
    for (const QString &id : ids)
        keys << id.trimmed();
    db::Transaction tx(m_c);
    m_c.execute(QStringLiteral("UPDATE Benevant.tbMedPatient SET TransmittalNum = ? WHERE IDNum IN "
                               "(SELECT t.k FROM %1 t)")
                    .arg(db::keyTable(m_c.dialect())),
                {text(number.trimmed()), db::keyList(keys)},
                QStringLiteral("allocation of a transmittal number"));
    tx.commit();
}

// There are three answers: nothing when no claim has the number, the 1900 sentinel when the claim
// found has no date, and otherwise its date. One claim, the lowest IDNum, speaks for the batch,
// since saveSubmissionDate writes the same date to all claims of a number.
std::optional<QDateTime> TransmittalDb::submissionDate(const QString &number)
{
    const db::ResultSet rs =
        m_c.query(QStringLiteral("SELECT SubmissionDate FROM Benevant.tbMedPatient "
                                 "WHERE TransmittalNum = ? ORDER BY IDNum LIMIT 1"),
                  {number.trimmed()}, QStringLiteral("submission date"));
    if (rs.isEmpty())
        return std::nullopt;
    const auto d = db::date::fromVariant(rs.value(QStringLiteral("SubmissionDate")));
    return d ? *d : QDateTime(db::date::sentinel1900(), QTime(0, 0));
}

// Returns how many claims were dated; 0 means that no claim carries the number.
int TransmittalDb::saveSubmissionDate(const QString &number, const QDate &date)
{
    db::Transaction tx(m_c);
    const int n = m_c.execute(
        QStringLiteral(
            "UPDATE Benevant.tbMedPatient SET SubmissionDate = ? WHERE TransmittalNum = ?"),
        {QDateTime(date, QTime(0, 0)), number.trimmed()}, QStringLiteral("submission date"));
    tx.commit();
    return n;
}

} // namespace transmittal
