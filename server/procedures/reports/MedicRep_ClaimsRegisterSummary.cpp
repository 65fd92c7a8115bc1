#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/Text.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimProgressSql.h"
#include "procedures/reports/ReportPeriod.h"

using namespace procedures::claim_progress;

// The claims register by month of discharge, for the months "mm/yyyy" from the first to the
// second (both whole), one member type or all (empty): per month the claims, what they ask
// for, what was paid and what is owed. Columns: MonthStart, MonthName, Claims, TotalClaim,
// Paid, Owed.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_ClaimsRegisterSummary", 3)
{
    auto month = [&](const QVariant &v, const char *what) {
        const QDate d = QDate::fromString(QStringLiteral("01/") + v.toString().trimmed(),
                                          QStringLiteral("dd/M/yyyy"));
        if (!d.isValid())
            throw db::DbError(
                source, QStringLiteral("the %1 is not a month (mm/yyyy)").arg(QLatin1String(what)));
        return d;
    };
    const QDate first = month(args.value(0), "first month");
    const QDate last = month(args.value(1), "last month");
    const std::optional<int> type = memberTypeOf(args.value(2), source);
    QString claims = QStringLiteral("SELECT SUBSTR(CAST(p.DischargeDate AS VARCHAR(30)), 1, 7) AS "
                                    "Month, p.DischargeDate, ") +
                     kClaimSql + QStringLiteral(" AS TotalClaim, ") + kPaidSql +
                     QStringLiteral(" AS Paid FROM Benevant.tbMedPatient p WHERE p.DischargeDate "
                                    ">= ? AND p.DischargeDate < ?");
    db::Params params{QDateTime(first, QTime(0, 0)), QDateTime(last.addMonths(1), QTime(0, 0))};
    if (type) {
        claims += QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    // Counted and summed by month in the statement: one row a month read.
    db::RowQuery q = db::RowQuery::of(
        QStringLiteral("SELECT MIN(c.DischargeDate) AS DischargeDate, COUNT(*) AS Claims, "
                       "SUM(c.TotalClaim) AS TotalClaim, SUM(c.Paid) AS Paid FROM (%1) c "
                       "GROUP BY c.Month ORDER BY c.Month")
            .arg(claims),
        params);
    q.columns = QStringList{QStringLiteral("MonthStart"), QStringLiteral("MonthName"),
                            QStringLiteral("Claims"),     QStringLiteral("TotalClaim"),
                            QStringLiteral("Paid"),       QStringLiteral("Owed")};
    q.shape = [](QVector<QVariant> &row) {
        const auto d = db::date::fromVariant(row[0]);
        if (!d)
            return false;
        const QDate start(d->date().year(), d->date().month(), 1);
        const db::Money claim = db::Money::fromVariant(row[2]);
        const db::Money paid = db::Money::fromVariant(row[3]);
        row = QVector<QVariant>{QDateTime(start, QTime(0, 0)),
                                db::text::monthYear(start),
                                row[1].toInt(),
                                claim.toVariant(),
                                paid.toVariant(),
                                (claim - paid).toVariant()};
        return true;
    };
    return q;
}

// The patients discharged in the period of one member type (empty: every type), with their
// claims' tracking numbers. Arguments: start, end, member-type code.
BENEVANT_ROWS_PROCEDURE("Benevant..MedicRep_TrackingNumberList", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const std::optional<int> type = memberTypeOf(args.value(2), source);
    QString sql =
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, %1 AS PatientName, p.MemberNumber, p.AdmissionDate, "
            "p.DischargeDate, COALESCE(p.TrackingNumber, '') AS TrackingNumber "
            "FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? AND p.DischargeDate < ?")
            .arg(procedures::claimPatientName(QStringLiteral("p")));
    db::Params params{p.from, p.until};
    if (type) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    sql += QStringLiteral(" ORDER BY p.LastName, p.FirstName, p.IDNum");
    return db::RowQuery::of(sql, params);
}
