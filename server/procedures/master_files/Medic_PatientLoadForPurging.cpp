#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"
#include "platform/db/Text.h"

// The claims the purging window lists: (start, end "mm/dd/yyyy", kind, last-name text).
// Kinds 1 to 4 take the claims discharged in the period: 1 fully paid, 2 paid above the claim
// (refundable), 3 paid below it (under payment), 4 disapproved; kind 5 takes every claim
// tagged for purging, whatever its discharge. The last-name text, blanks trimmed, matches
// the beginning of the patient's last name in any case; empty matches everybody. Columns:
// Marked ("*" tagged), ADM #, Hosp #, Full Name, Confinement.
namespace {

const QString kOwedSql = procedures::computedClaimSql(QStringLiteral("p.IDNum"));
const QString kPaidSql = procedures::totalPaidSql(QStringLiteral("p.IDNum"));

} // namespace

BENEVANT_PROCEDURE("Benevant..Medic_PatientLoadForPurging", 4)
{
    bool ok = false;
    const int kind = args.value(2).toString().trimmed().toInt(&ok);
    if (!ok || kind < 1 || kind > 5)
        throw db::DbError(source, QStringLiteral("Unknown purge kind."));
    db::Params p;
    QString where;
    if (kind == 5) {
        where = QStringLiteral("p.ForPurging = '1'");
    } else {
        const QDate from =
            db::date::requireDate(args.value(0), source, QStringLiteral("the start date"));
        const QDate to =
            db::date::requireDate(args.value(1), source, QStringLiteral("the end date"));
        where = QStringLiteral("p.DischargeDate >= ? AND p.DischargeDate < ?");
        p.add(QDateTime(from, QTime(0, 0))).add(QDateTime(to.addDays(1), QTime(0, 0)));
        const QString &owed = kOwedSql, &paid = kPaidSql;
        switch (kind) {
        case 1:
            where += QStringLiteral(" AND %1 > 0 AND %1 = %2").arg(paid, owed);
            break;
        case 2:
            where += QStringLiteral(" AND %1 > %2").arg(paid, owed);
            break;
        case 3:
            where += QStringLiteral(" AND %1 > 0 AND %1 < %2").arg(paid, owed);
            break;
        default:
            where += QStringLiteral(" AND COALESCE(p.PaymentDenied, 0) = 1");
            break;
        }
    }
    const QString name = args.value(3).toString().trimmed().toUpper();
    if (!name.isEmpty()) {
        where += QStringLiteral(" AND SUBSTR(UPPER(COALESCE(p.LastName, '')), 1, ?) = ?");
        p.add(int(name.size())).add(name);
    }
    db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT p.ForPurging, p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, "
            "p.AdmissionDate, p.DischargeDate FROM Benevant.tbMedPatient p WHERE ") +
            where + QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum"),
        p, source);
    using db::search::Column;
    db::ProcResult r;
    r.rows = db::search::shape(
        std::move(rs),
        {Column{QStringLiteral("Marked"),
                [](const db::ResultSet &row) {
                    return row.text(QStringLiteral("ForPurging")).trimmed() == QLatin1String("1")
                               ? QStringLiteral("*")
                               : QString();
                }},
         Column{QStringLiteral("ADM #"),
                [](const db::ResultSet &row) { return row.value(QStringLiteral("IDNum")); }},
         Column{QStringLiteral("Hosp #"),
                [](const db::ResultSet &row) { return row.value(QStringLiteral("HospNum")); }},
         Column{QStringLiteral("Full Name"),
                [](const db::ResultSet &row) { return db::search::fullName(row); }},
         Column{QStringLiteral("Confinement"), [](const db::ResultSet &row) {
                    return db::text::mdyOf(row.value(QStringLiteral("AdmissionDate"))) +
                           QStringLiteral(" - ") +
                           db::text::mdyOf(row.value(QStringLiteral("DischargeDate")));
                }}});
    return r;
}

// Tags a claim for purging or takes the tag off: (flag '1'/'0', employee code, admission
// number). Returns the rows changed.
BENEVANT_SQL_PROCEDURE(
    "Benevant..Medic_TagForPurging", 3,
    "UPDATE Benevant.tbMedPatient SET ForPurging = ?, UpdateUserID = ? WHERE IDNum = ?");
