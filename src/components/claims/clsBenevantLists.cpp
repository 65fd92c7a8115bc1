// The claims component's list members and print log. The lists answer each keystroke of the
// main window's search boxes: a typed prefix becomes a range on an indexed column, rows come
// in an indexed order and at most a page of them is read.

#include "components/claims/clsBenevant.h"

#include "platform/db/DateText.h"

#include <QStringList>

#include <functional>

namespace {

constexpr int kPage = 500;

QString prefixEnd(const QString &prefix)
{
    QString end = prefix;
    if (!end.isEmpty())
        end[end.size() - 1] = QChar(char16_t(end.back().unicode() + 1));
    return end;
}

QString mdy(const QVariant &v)
{
    const auto d = db::date::fromVariant(v);
    return d ? db::date::toMdy(d->date()) : QString();
}

QString fullName(const db::ResultSet &s)
{
    QString name = s.text(QStringLiteral("LastName")).trimmed();
    const QString given = (s.text(QStringLiteral("FirstName")).trimmed() + QLatin1Char(' ')
                           + s.text(QStringLiteral("MiddleName")).trimmed()).trimmed();
    if (!given.isEmpty())
        name += QStringLiteral(", ") + given;
    return name;
}

bool startsWithDigit(const QString &key)
{
    return !key.isEmpty() && key[0].isDigit();
}

using Cell = std::function<QVariant(const db::ResultSet &)>;

db::ResultSet shape(db::ResultSet rs, const QStringList &names, const QVector<Cell> &cells)
{
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QVector<QVariant> row;
        for (const Cell &c : cells)
            row << c(rs);
        rows << row;
    }
    return db::ResultSet(names, rows);
}

void addSex(QString &sql, db::Params &params, int searchBy)
{
    if (searchBy == 2 || searchBy == 3) {
        sql += QStringLiteral(" AND m.Sex = ?");
        params.add(searchBy == 2 ? QStringLiteral("M") : QStringLiteral("F"));
    }
}

} // namespace

db::ResultSet clsBenevant::ListConfinedPatients(const QString &search)
{
    const QString key = search.trimmed().toUpper();
    QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, p.AdmDate, p.DcrDate, p.AccountNum, p.IDNum, "
        "CASE WHEN f.IDNum IS NULL THEN 0 ELSE 1 END AS HasForm1 "
        "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
        "LEFT JOIN Benevant.tbMedForm1 f ON f.IDNum = p.IDNum WHERE p.DcrDate IS NULL");
    db::Params params;
    if (!key.isEmpty()) {
        sql += startsWithDigit(key) ? QStringLiteral(" AND p.IDNum >= ? AND p.IDNum < ?")
                                    : QStringLiteral(" AND m.LastName >= ? AND m.LastName < ?");
        params.add(key).add(prefixEnd(key));
    }
    sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName LIMIT %1").arg(kPage);
    return shape(conn().query(sql, params, QStringLiteral("confined list")),
                 {QStringLiteral("Patient Name"), QStringLiteral("Admitted"), QStringLiteral("Discharged"),
                  QStringLiteral("Account #"), QStringLiteral("Admission #"), QStringLiteral("HasForm1")},
                 {[](const db::ResultSet &s) { return QVariant(fullName(s)); },
                  [](const db::ResultSet &s) { return QVariant(mdy(s.value(QStringLiteral("AdmDate")))); },
                  [](const db::ResultSet &s) { return QVariant(mdy(s.value(QStringLiteral("DcrDate")))); },
                  [](const db::ResultSet &s) { return QVariant(s.text(QStringLiteral("AccountNum"))); },
                  [](const db::ResultSet &s) { return s.value(QStringLiteral("IDNum")); },
                  [](const db::ResultSet &s) { return QVariant(s.integer(QStringLiteral("HasForm1"))); }});
}

db::ResultSet clsBenevant::ListOutPatients(const QString &search, int registration, int searchBy)
{
    const QString key = search.trimmed().toUpper();
    QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, o.IDNum, o.AccountNum, m.BirthDate "
        "FROM Patient_Data.tbOutPatient o JOIN Patient_Data.tbMaster m ON m.HospNum = o.HospNum WHERE 1 = 1");
    db::Params params;
    if (registration == 1)
        sql += QStringLiteral(" AND o.DcrDate IS NULL");
    else if (registration == 2)
        sql += QStringLiteral(" AND o.DcrDate IS NOT NULL");
    const bool byNumber = startsWithDigit(key);
    if (!key.isEmpty()) {
        sql += byNumber ? QStringLiteral(" AND o.IDNum >= ? AND o.IDNum < ?")
                        : QStringLiteral(" AND m.LastName >= ? AND m.LastName < ?");
        params.add(key).add(prefixEnd(key));
    }
    addSex(sql, params, searchBy);
    if (byNumber)
        sql += QStringLiteral(" ORDER BY o.IDNum");
    else if (!key.isEmpty() || registration == 1)
        sql += QStringLiteral(" ORDER BY m.LastName, m.FirstName");
    else
        sql += QStringLiteral(" ORDER BY o.AdmDate DESC");
    sql += QStringLiteral(" LIMIT %1").arg(kPage);
    return shape(conn().query(sql, params, QStringLiteral("out-patient list")),
                 {QStringLiteral("Patient Name"), QStringLiteral("OPD Number"), QStringLiteral("Account Number"),
                  QStringLiteral("Birth Date")},
                 {[](const db::ResultSet &s) { return QVariant(fullName(s)); },
                  [](const db::ResultSet &s) { return s.value(QStringLiteral("IDNum")); },
                  [](const db::ResultSet &s) { return QVariant(s.text(QStringLiteral("AccountNum"))); },
                  [](const db::ResultSet &s) { return QVariant(mdy(s.value(QStringLiteral("BirthDate")))); }});
}

db::ResultSet clsBenevant::ListDischargedPatients(const QString &search, int searchBy)
{
    const QString key = search.trimmed().toUpper();
    QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.HospNum, "
        "(SELECT MAX(p.IDNum) FROM Patient_Data.tbPatient p WHERE p.HospNum = m.HospNum "
        " AND p.DcrDate IS NOT NULL) AS LastIDNum "
        "FROM Patient_Data.tbMaster m WHERE EXISTS (SELECT 1 FROM Patient_Data.tbPatient p "
        "WHERE p.HospNum = m.HospNum AND p.DcrDate IS NOT NULL)");
    db::Params params;
    const bool byNumber = startsWithDigit(key);
    if (!key.isEmpty()) {
        sql += byNumber ? QStringLiteral(" AND m.HospNum >= ? AND m.HospNum < ?")
                        : QStringLiteral(" AND m.LastName >= ? AND m.LastName < ?");
        params.add(key).add(prefixEnd(key));
    }
    addSex(sql, params, searchBy);
    sql += byNumber ? QStringLiteral(" ORDER BY m.HospNum") : QStringLiteral(" ORDER BY m.LastName, m.FirstName");
    sql += QStringLiteral(" LIMIT %1").arg(kPage);
    return shape(conn().query(sql, params, QStringLiteral("discharged list")),
                 {QStringLiteral("Patient Name"), QStringLiteral("Birth Date"), QStringLiteral("Hospital Number"),
                  QStringLiteral("Admission Number")},
                 {[](const db::ResultSet &s) { return QVariant(fullName(s)); },
                  [](const db::ResultSet &s) { return QVariant(mdy(s.value(QStringLiteral("BirthDate")))); },
                  [](const db::ResultSet &s) { return s.value(QStringLiteral("HospNum")); },
                  [](const db::ResultSet &s) { return QVariant(s.text(QStringLiteral("LastIDNum"))); }});
}

db::ResultSet clsBenevant::ListSubReceivables(const QString &hospitalNumber)
{
    const QString sql = QStringLiteral(
        "SELECT m.LastName, m.FirstName, m.MiddleName, p.DcrDate, p.IDNum, p.AccountNum "
        "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
        "WHERE p.HospNum = ? AND p.DcrDate IS NOT NULL ORDER BY p.AdmDate DESC LIMIT %1").arg(kPage);
    return shape(conn().query(sql, {hospitalNumber.trimmed()}, QStringLiteral("confinements list")),
                 {QStringLiteral("Patient Name"), QStringLiteral("Discharged"), QStringLiteral("Admission #"),
                  QStringLiteral("Account#")},
                 {[](const db::ResultSet &s) { return QVariant(fullName(s)); },
                  [](const db::ResultSet &s) { return QVariant(mdy(s.value(QStringLiteral("DcrDate")))); },
                  [](const db::ResultSet &s) { return s.value(QStringLiteral("IDNum")); },
                  [](const db::ResultSet &s) { return QVariant(s.text(QStringLiteral("AccountNum"))); }});
}

void clsBenevant::SavePrintLog(const QString &idNum, const QString &employeeCode)
{
    conn().execute(QStringLiteral("INSERT INTO Benevant.tbMedPrintLog (IDNum, EmployeeCode, DatePrinted) "
                                  "VALUES (?, ?, {{NOW}})"),
                   {idNum.trimmed(), employeeCode.trimmed()}, QStringLiteral("print log"));
}

void clsBenevant::ResetTransmittal(const QString &employeeCode, const QString &transDate)
{
    const auto day = db::date::fromMdy(transDate.trimmed());
    if (!day)
        return;
    conn().execute(QStringLiteral("DELETE FROM Benevant.tbMedTransmittalStage WHERE EmployeeCode = ? "
                                  "AND TransDate >= ? AND TransDate < ?"),
                   {employeeCode.trimmed(), QDateTime(*day, QTime(0, 0)), QDateTime(day->addDays(1), QTime(0, 0))},
                   QStringLiteral("reset transmittal"));
}
