/*
 * Looks a patient up by hospital number and returns either the master record or the admissions, as
 * the mode text decides. The record goes out as the query returns it. The admissions are reshaped
 * row by row: the two helpers turn the dates into text and work out the age from the birth date,
 * which itself is not sent in that mode.
 */
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

namespace {

QString day(const QVariant &v)
{
    const auto d = db::date::fromVariant(v);
    return d ? db::date::toMdy(*d) : QString();
}

// Whole years between the two dates: the difference of the years, less one while that year's
// birthday is still ahead. Born 20 May 1990, 19 May 2020 gives 30 - 1 = 29, and the next day gives
// 30. Without either date the age is empty text.
QString ageAt(const QVariant &born, const QVariant &at)
{
    const auto b = db::date::fromVariant(born);
    const auto a = db::date::fromVariant(at);
    if (!b || !a)
        return QString();
    int years = a->date().year() - b->date().year();
    if (a->date().month() < b->date().month() ||
        (a->date().month() == b->date().month() && a->date().day() < b->date().day()))
        --years;
    // A date before the birth would count below zero and shows as 0.
    return QString::number(qMax(0, years));
}

} // namespace

// The patient search of the bar-code desk (hospital number, mode). Mode "10": the patient's
// confinements and consultations, newest first: hospital number, admission number, admission
// and discharge dates, age at admission, address, account number. Mode "11": the patient's
// record ("Last Name", "First Name", "Middle Name", "HouseStreet", "Barangay", "ZipCode",
// "Birth Date"). Any other mode gives no row.
BENEVANT_PROCEDURE("Patient_Data..proc_Bar_Search_Patient", 2)
{
    const QString hospNum = args.value(0).toString().trimmed();
    const QString mode = args.value(1).toString().trimmed();
    db::ProcResult out;
    if (mode == QLatin1String("11")) {
        out.rows = conn.query(
            QStringLiteral(
                "SELECT LastName AS \"Last Name\", FirstName AS \"First Name\", "
                "MiddleName AS \"Middle Name\", Address AS HouseStreet, Barangay, ZipCode, "
                "BirthDate AS \"Birth Date\" FROM Patient_Data.tbMaster WHERE HospNum = ?"),
            {hospNum}, source);
        return out;
    }
    const QStringList columns{QStringLiteral("HospNum"),   QStringLiteral("IDNum"),
                              QStringLiteral("AdmDate"),   QStringLiteral("DcrDate"),
                              QStringLiteral("Age"),       QStringLiteral("Address"),
                              QStringLiteral("AccountNum")};
    if (mode != QLatin1String("10")) {
        out.rows = db::ResultSet(columns, {});
        return out;
    }
    // The ORDER BY sorts both halves together and names columns by position: 3 is AdmDate, 2 is
    // IDNum. The left joins keep an admission without a master record, which then has no age or
    // address.
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT a.HospNum, a.IDNum, a.AdmDate, a.DcrDate, m.BirthDate, m.Address, a.AccountNum "
            "FROM Patient_Data.tbPatient a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = "
            "a.HospNum "
            "WHERE a.HospNum = ? "
            "UNION ALL "
            "SELECT a.HospNum, a.IDNum, a.AdmDate, a.DcrDate, m.BirthDate, m.Address, a.AccountNum "
            "FROM Patient_Data.tbOutPatient a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = "
            "a.HospNum "
            "WHERE a.HospNum = ? "
            "ORDER BY 3 DESC, 2"),
        {hospNum, hospNum}, source);
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &r : rs.rows())
        rows.push_back({r[0], r[1], day(r[2]), day(r[3]), ageAt(r[4], r[2]), r[5], r[6]});
    out.rows = db::ResultSet(columns, rows);
    return out;
}
