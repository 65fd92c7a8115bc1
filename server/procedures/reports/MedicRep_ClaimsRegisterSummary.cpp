#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/Text.h"
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ClaimProgressSql.h"
#include "procedures/reports/ReportPeriod.h"

#include <algorithm>

using namespace procedures::claim_progress;

// The claims register by month of discharge, for the months "mm/yyyy" from the first to the
// second (both whole), one member type or all (empty): per month the claims, what they ask
// for, what was paid and what is owed. Columns: MonthStart, MonthName, Claims, TotalClaim,
// Paid, Owed.
BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimsRegisterSummary", 3)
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
    QString sql = QStringLiteral("SELECT p.DischargeDate, ") + kClaimSql +
                  QStringLiteral(" AS TotalClaim, ") + kPaidSql +
                  QStringLiteral(" AS Paid FROM Benevant.tbMedPatient p WHERE p.DischargeDate >= ? "
                                 "AND p.DischargeDate < ?");
    db::Params params{QDateTime(first, QTime(0, 0)), QDateTime(last.addMonths(1), QTime(0, 0))};
    if (type) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    const db::ResultSet rs = conn.query(sql, params, source);
    struct Month
    {
        int claims = 0;
        db::Money claim, paid;
    };
    QMap<QDate, Month> months;
    for (const auto &row : rs.rows()) {
        const auto d = db::date::fromVariant(row[0]);
        if (!d)
            continue;
        Month &m = months[QDate(d->date().year(), d->date().month(), 1)];
        ++m.claims;
        m.claim += db::Money::fromVariant(row[1]);
        m.paid += db::Money::fromVariant(row[2]);
    }
    QVector<QVector<QVariant>> out;
    for (auto it = months.cbegin(); it != months.cend(); ++it)
        out << QVector<QVariant>{QDateTime(it.key(), QTime(0, 0)),
                                 db::text::monthYear(it.key()),
                                 it->claims,
                                 it->claim.toVariant(),
                                 it->paid.toVariant(),
                                 (it->claim - it->paid).toVariant()};
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("MonthStart"), QStringLiteral("MonthName"),
                            QStringLiteral("Claims"), QStringLiteral("TotalClaim"),
                            QStringLiteral("Paid"), QStringLiteral("Owed")},
                           out);
    return r;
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
