// The claims component's list members and print log. The lists answer each keystroke of the
// main window's search boxes: a typed prefix becomes a range on an indexed column, rows come
// in an indexed order that a unique key ends, and a page of them is read at a time.

#include "components/claims/clsBenevant.h"

#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

namespace {

using db::search::Column;

// Tells a number from a name by the first character alone: "12A" counts as a number, "A12" as a
// name, and an empty key as neither. Two of the lists use the same test to pick their ORDER BY, so
// filter and order stay on the same column.
bool startsWithDigit(const QString &key) { return !key.isEmpty() && key[0].isDigit(); }

// The prefix range on the number column when the key begins with a digit, else on the last name.
void addKey(QString &sql, db::Params &params, const QString &key, const QString &numberColumn)
{
    // An empty search adds no condition and binds nothing, which leaves the list unfiltered.
    if (key.isEmpty())
        return;
    // The fragment starts with AND, so the caller's statement must already have a WHERE clause.
    sql +=
        QStringLiteral(" AND ") +
        db::search::prefixRange(startsWithDigit(key) ? numberColumn : QStringLiteral("m.LastName"));
    // Placeholders are matched by position, so the key's values are bound right after the text
    // that needs them and before any later filter adds its own.
    db::search::addPrefix(params, key);
}

void addSex(QString &sql, db::Params &params, int searchBy)
{
    // Any code other than 2 or 3 adds no condition, so 1 lists both sexes.
    if (searchBy == 2 || searchBy == 3) {
        sql += QStringLiteral(" AND m.Sex = ?");
        params.add(searchBy == 2 ? QStringLiteral("M") : QStringLiteral("F"));
    }
}

// The page's bounds, bound after the filters' values.
void addPage(QString &sql, db::Params &params, int offset, int count)
{
    // LIMIT stands before OFFSET in the text, so count is bound before offset: count 50 with
    // offset 100 gives rows 101 to 150.
    sql += QStringLiteral(" LIMIT ? OFFSET ?");
    // Negative arguments become 0. SQLite would take a negative LIMIT as no limit at all and
    // return the whole list.
    params.add(qint64(qMax(0, count))).add(qint64(qMax(0, offset)));
}

// Built from the whole row instead of one named column, so every query shaped with it selects the
// last, first and middle name.
Column nameColumn()
{
    return {QStringLiteral("Patient Name"),
            [](const db::ResultSet &s) { return QVariant(db::search::fullName(s)); }};
}

// The lambda captures the column name by value because it runs later, while the result is being
// shaped, when the reference parameter may be gone.
Column dateColumn(const QString &caption, const QString &column)
{
    return {caption, [column](const db::ResultSet &s) {
                return QVariant(db::text::mdyOf(s.value(column)));
            }};
}

Column textColumn(const QString &caption, const QString &column)
{
    return {caption, [column](const db::ResultSet &s) { return QVariant(s.text(column)); }};
}

// Passes the database value on with its own type and null state, where textColumn turns it into
// text.
Column valueColumn(const QString &caption, const QString &column)
{
    return {caption, [column](const db::ResultSet &s) { return s.value(column); }};
}

} // namespace

// Lists the admissions without a discharge date. The LEFT JOIN keeps patients who have no
// tbMedForm1 row, and the CASE turns that absence into HasForm1 = 0.
db::ResultSet clsBenevant::ListConfinedPatients(const QString &search, int offset, int count)
{
    const QString key = db::search::searchKey(search);
    QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, p.AdmDate, p.DcrDate, p.AccountNum, "
        "p.IDNum, "
        "CASE WHEN f.IDNum IS NULL THEN 0 ELSE 1 END AS HasForm1 "
        "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
        "LEFT JOIN Benevant.tbMedForm1 f ON f.IDNum = p.IDNum WHERE p.DcrDate IS NULL");
    db::Params params;
    addKey(sql, params, key, QStringLiteral("p.IDNum"));
    // The order stays by name even when a number was typed; p.IDNum at the end separates patients
    // of the same name, so a row cannot slip between two pages.
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, p.IDNum");
    addPage(sql, params, offset, count);
    return db::search::shape(conn().query(sql, params, QStringLiteral("confined list")),
                             {nameColumn(),
                              dateColumn(QStringLiteral("Admitted"), QStringLiteral("AdmDate")),
                              dateColumn(QStringLiteral("Discharged"), QStringLiteral("DcrDate")),
                              textColumn(QStringLiteral("Account #"), QStringLiteral("AccountNum")),
                              valueColumn(QStringLiteral("Admission #"), QStringLiteral("IDNum")),
                              {QStringLiteral("HasForm1"), [](const db::ResultSet &s) {
                                   return QVariant(s.integer(QStringLiteral("HasForm1")));
                               }}});
}

db::ResultSet clsBenevant::ListOutPatients(const QString &search, int registration, int searchBy,
                                           int offset, int count)
{
    const QString key = db::search::searchKey(search);
    // WHERE 1 = 1 gives the optional filters below something to attach their AND to, whichever of
    // them apply.
    QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, o.IDNum, o.AccountNum, m.BirthDate "
        "FROM Patient_Data.tbOutPatient o JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum "
        "WHERE 1 = 1");
    db::Params params;
    // Any other registration value adds no condition and lists current and past visits together.
    if (registration == 1)
        sql += QStringLiteral(" AND o.DcrDate IS NULL");
    else if (registration == 2)
        sql += QStringLiteral(" AND o.DcrDate IS NOT NULL");
    const bool byNumber = startsWithDigit(key);
    addKey(sql, params, key, QStringLiteral("o.IDNum"));
    addSex(sql, params, searchBy);
    // Three orders: a key such as "12" sorts by visit number; a name key, or the current visits
    // without a key, by name; otherwise the newest admission comes first. Each ends in o.IDNum,
    // which keeps the pages stable.
    if (byNumber)
        sql += QStringLiteral(" ORDER BY o.IDNum");
    else if (!key.isEmpty() || registration == 1)
        sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName, o.IDNum");
    else
        sql += QStringLiteral(" ORDER BY o.AdmDate DESC, o.IDNum DESC");
    // Comes last because LIMIT must follow ORDER BY and its two values must follow those of the
    // filters.
    addPage(sql, params, offset, count);
    return db::search::shape(
        conn().query(sql, params, QStringLiteral("out-patient list")),
        {nameColumn(), valueColumn(QStringLiteral("OPD Number"), QStringLiteral("IDNum")),
         textColumn(QStringLiteral("Account Number"), QStringLiteral("AccountNum")),
         dateColumn(QStringLiteral("Birth Date"), QStringLiteral("BirthDate"))});
}

// Gives one row per patient, not per confinement, because EXISTS only tests for a discharged stay.
// LastIDNum is the highest number among those stays: discharged admissions 1001 and 1005 show the
// patient once, with 1005. A stay still open does not count.
db::ResultSet clsBenevant::ListDischargedPatients(const QString &search, int searchBy, int offset,
                                                  int count)
{
    const QString key = db::search::searchKey(search);
    QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.HospNum, "
        "(SELECT MAX(p.IDNum) FROM Patient_Data.tbPatient p WHERE p.HospNum = m.HospNum "
        " AND p.DcrDate IS NOT NULL) AS LastIDNum "
        "FROM Patient_Data.tbMaster m WHERE EXISTS (SELECT 1 FROM Patient_Data.tbPatient p "
        "WHERE p.HospNum = m.HospNum AND p.DcrDate IS NOT NULL)");
    db::Params params;
    const bool byNumber = startsWithDigit(key);
    // A number typed here is matched against the hospital number, not an admission number as in
    // the other two searchable lists.
    addKey(sql, params, key, QStringLiteral("m.HospNum"));
    addSex(sql, params, searchBy);
    sql += byNumber ? QStringLiteral(" ORDER BY m.HospNum")
                    : QStringLiteral(" ORDER BY m.LastName, m.FirstName, m.HospNum");
    addPage(sql, params, offset, count);
    return db::search::shape(
        conn().query(sql, params, QStringLiteral("discharged list")),
        {nameColumn(), dateColumn(QStringLiteral("Birth Date"), QStringLiteral("BirthDate")),
         valueColumn(QStringLiteral("Hospital Number"), QStringLiteral("HospNum")),
         textColumn(QStringLiteral("Admission Number"), QStringLiteral("LastIDNum"))});
}

// Takes the hospital number as an exact match, not a prefix, and puts the latest admission first;
// p.IDNum settles equal admission dates.
db::ResultSet clsBenevant::ListSubReceivables(const QString &hospitalNumber, int offset, int count)
{
    QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, p.DcrDate, p.IDNum, p.AccountNum "
        "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
        "WHERE p.HospNum = ? AND p.DcrDate IS NOT NULL ORDER BY p.AdmDate DESC, p.IDNum DESC");
    db::Params params;
    // The number's placeholder precedes LIMIT and OFFSET in the text, so it is bound before
    // addPage runs.
    params.add(hospitalNumber.trimmed());
    addPage(sql, params, offset, count);
    return db::search::shape(
        conn().query(sql, params, QStringLiteral("confinements list")),
        {nameColumn(), dateColumn(QStringLiteral("Discharged"), QStringLiteral("DcrDate")),
         valueColumn(QStringLiteral("Admission #"), QStringLiteral("IDNum")),
         textColumn(QStringLiteral("Account#"), QStringLiteral("AccountNum"))});
}

void clsBenevant::SavePrintLog(const QString &idNum, const QString &employeeCode)
{
    SavePrintLog(conn(), idNum, employeeCode);
}

// Adds a row on every call, so printing a form twice leaves two entries. The insert runs on the
// given connection, so it is rolled back with the caller's transaction. The print time is written
// into the statement as a token, which leaves two values to bind.
void clsBenevant::SavePrintLog(db::Connection &c, const QString &idNum, const QString &employeeCode)
{
    c.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedPrintLog (IDNum, EmployeeCode, DatePrinted) "
                       "VALUES (?, ?, {{NOW}})"),
        {idNum.trimmed(), employeeCode.trimmed()}, QStringLiteral("print log"));
}

void clsBenevant::ResetTransmittal(const QString &employeeCode, const QString &transDate)
{
    // A clerk has one letter in work at a time: every row of the employee goes, whatever its
    // date, so a letter left by a program that ended while it showed never joins the next.
    Q_UNUSED(transDate);
    conn().execute(
        QStringLiteral("DELETE FROM Benevant.tbMedTransmittalLetter WHERE EmployeeCode = ?"),
        {employeeCode.trimmed()}, QStringLiteral("reset transmittal"));
}
