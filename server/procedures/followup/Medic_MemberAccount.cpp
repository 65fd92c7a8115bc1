#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The confinement accounts of a member (by member number) or of a patient (by hospital
// number): the searches that find the person (text, mode code) and the confinements counted
// from a start date, admitted on or after it, in admission order. PERIOD is the number of
// days of the confinement.

namespace {

QString money(const QVariant &v) { return db::text::grouped(db::Money::fromVariant(v)); }

QString period(const QVariant &admitted, const QVariant &discharged)
{
    const auto a = db::date::fromVariant(admitted);
    const auto d = db::date::fromVariant(discharged);
    return a && d ? QString::number(qMax<qint64>(1, a->date().daysTo(d->date()))) : QString();
}

db::ResultSet accountRows(db::Connection &conn, const QString &keyColumn, const db::ProcArgs &args,
                          bool withStart, const QString &source)
{
    QString sql =
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.AdmissionDate, "
            "p.DischargeDate, "
            "p.AdmittingDiagnosis, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR, "
            "c.ActualOutside "
            "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
            "LEFT JOIN Benevant.tbMedClaim c ON c.IDNum = p.IDNum WHERE p.%1 = ?")
            .arg(keyColumn);
    db::Params params{args.value(0).toString().trimmed()};
    if (withStart) {
        sql += QStringLiteral(" AND p.AdmissionDate >= ?");
        params.add(QDateTime(
            db::date::requireDate(args.value(1), source, QStringLiteral("the start date")),
            QTime(0, 0)));
    }
    sql += QStringLiteral(" ORDER BY p.AdmissionDate, p.IDNum");
    return conn.query(sql, params, source);
}

db::ResultSet searchPeople(db::Connection &conn, const db::ProcArgs &args, bool members,
                           const QString &source)
{
    if (args.size() != 2 && args.size() != 4)
        throw db::DbError(source,
                          QStringLiteral("expects a text and a mode, and a page after them"));
    const QString text = db::search::searchKey(args.value(0).toString());
    const QString mode = args.value(1).toString().trimmed();
    const QString key = members ? QStringLiteral("MemberNumber") : QStringLiteral("HospNum");
    const QString last = members ? QStringLiteral("MemberLastName") : QStringLiteral("LastName");
    const QString first = members ? QStringLiteral("MemberFirstName") : QStringLiteral("FirstName");
    const QString middle =
        members ? QStringLiteral("MemberMiddleName") : QStringLiteral("MiddleName");
    // A last name or number typed is a range on its index (names are kept in capitals).
    QString where;
    db::Params params;
    if (mode == QLatin1String("2")) {
        where = QStringLiteral("IDNum = ?");
        params.add(text);
    } else if (text.isEmpty()) {
        where = QStringLiteral("1 = 1"); // nothing typed: everyone
    } else {
        where = db::search::prefixRange(mode == QLatin1String("1") ? last : key);
        db::search::addPrefix(params, text);
    }
    QString sql = QStringLiteral("SELECT %1, MAX(%2), MAX(%3), MAX(%4) FROM Benevant.tbMedPatient "
                                 "WHERE %5 AND %1 IS NOT NULL "
                                 "AND %1 <> '' GROUP BY %1 ORDER BY MAX(%2), MAX(%3), %1")
                      .arg(key, last, first, middle, where);
    // A page of the people found: the rows to skip and the rows to read.
    if (args.size() == 4) {
        sql += QStringLiteral(" LIMIT ? OFFSET ?");
        params.add(qMax(0, args.value(3).toInt())).add(qMax(0, args.value(2).toInt()));
    }
    const db::ResultSet rs = conn.query(sql, params, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows())
        rows.push_back({db::search::fullName(r[1].toString(), r[2].toString(), r[3].toString()) +
                            QStringLiteral(" (") + r[0].toString() + QStringLiteral(")"),
                        r[0].toString()});
    return db::ResultSet({QStringLiteral("Name"), key}, std::move(rows));
}

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_SearchMemberAccount", -1)
{
    db::ProcResult r;
    r.rows = searchPeople(conn, args, true, source);
    return r;
}

BENEVANT_PROCEDURE("Benevant..Medic_SearchPatientAccount", -1)
{
    db::ProcResult r;
    r.rows = searchPeople(conn, args, false, source);
    return r;
}

// (member number[, start date]): with a start date the eleven columns of the member window,
// without one the nine of claim form 1 (every confinement of the member).
BENEVANT_PROCEDURE("Benevant..Medic_GetMemberAccount", -1)
{
    const bool withStart = args.size() >= 2;
    const db::ResultSet rs =
        accountRows(conn, QStringLiteral("MemberNumber"), args, withStart, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows()) {
        const QString name =
            db::search::fullName(r[2].toString(), r[3].toString(), r[4].toString());
        if (withStart)
            rows.push_back({r[0].toString(), r[1].toString(), name, db::text::mdyOf(r[5]),
                            db::text::mdyOf(r[6]), period(r[5], r[6]), money(r[8]), money(r[9]),
                            money(r[10]), money(r[11]), money(r[12])});
        else
            rows.push_back({r[0].toString(), name, db::text::mdyOf(r[5]), db::text::mdyOf(r[6]),
                            money(r[8]), money(r[9]), money(r[10]), money(r[11]), money(r[12])});
    }
    // clang-format off
    QStringList columns = {
        QStringLiteral("IDNum"),     QStringLiteral("HospNum"),   QStringLiteral("PatientName"),
        QStringLiteral("AdmDate"),   QStringLiteral("DcrDate"),   QStringLiteral("Period"),
        QStringLiteral("RoomBoard"), QStringLiteral("Drugs"),     QStringLiteral("Others"),
        QStringLiteral("OR"),        QStringLiteral("OutsideMed")};
    // clang-format on
    if (!withStart) {
        columns.removeAt(5);
        columns.removeAt(1);
    }
    db::ProcResult result;
    result.rows = db::ResultSet(columns, std::move(rows));
    return result;
}

// (hospital number, start date): the eleven columns of the patient window.
BENEVANT_PROCEDURE("Benevant..Medic_GetPatientAccount", 2)
{
    const db::ResultSet rs = accountRows(conn, QStringLiteral("HospNum"), args, true, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows())
        rows.push_back({r[0].toString(), r[1].toString(), db::text::mdyOf(r[5]),
                        db::text::mdyOf(r[6]), period(r[5], r[6]), r[7].toString(), money(r[8]),
                        money(r[9]), money(r[10]), money(r[11]), money(r[12])});
    db::ProcResult result;
    result.rows = db::ResultSet(
        {QStringLiteral("IDNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate"),
         QStringLiteral("DcrDate"), QStringLiteral("Period"), QStringLiteral("Diagnosis"),
         QStringLiteral("RoomBoard"), QStringLiteral("Drugs"), QStringLiteral("Others"),
         QStringLiteral("OR"), QStringLiteral("OutsideMed")},
        std::move(rows));
    return result;
}
