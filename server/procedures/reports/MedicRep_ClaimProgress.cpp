// The follow-up lists of the second viewer: claims not yet received by the insurer, claims in
// progress, how long the insurer took to pay, receivables by discharge date, payments not yet
// split, the claims register by month, the tracking-number list and the doctors' fee
// collections. Each is one statement whatever the number of claims; amounts stay the
// server's exact decimals (the templates add them up exactly).
//
// What a claim asks of the insurer is its computed charges plus the doctors' fees; what the
// insurer paid is every payment's amount plus its tax.
#include "procedures/common/PaymentStatusSql.h"
#include "procedures/reports/ReportPeriod.h"

#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include <algorithm>

namespace {

const QString kClaimSql = procedures::computedClaimSql(QStringLiteral("p.IDNum"));
const QString kPaidSql = procedures::totalPaidSql(QStringLiteral("p.IDNum"));

// The columns every claim list carries, over the claim header `p` joined to its member type `t`.
QString claimColumns()
{
    return QStringLiteral(
               "p.IDNum, p.HospNum, %1 AS PatientName, p.MemberType, COALESCE(t.Name, '') AS "
               "MemberTypeName, "
               "p.AdmissionDate, p.DischargeDate, p.TransDate, p.TransmittalNum, p.VLDAReceived, "
               "COALESCE(p.TrackingNumber, '') AS TrackingNumber, %2 AS TotalClaim, %3 AS Paid")
        .arg(procedures::claimPatientName(QStringLiteral("p")), kClaimSql, kPaidSql);
}

const char *const kFromClaims =
    " FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType ";

// The member type as a number; nothing for an empty text (every type).
std::optional<int> memberTypeOf(const QVariant &v, const QString &source)
{
    const QString text = v.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int code = text.toInt(&ok);
    if (!ok)
        throw db::DbError(
            source, QStringLiteral("the member type \"%1\" is not a member-type code").arg(text));
    return code;
}

// Adds Balance (claim less paid) after the columns, and DaysOut from the date column `since`
// to `to` (0 when the date is empty), keeping the rows `keep` accepts.
template <typename Keep>
db::ProcResult withBalance(const db::ResultSet &rs, const QString &since, const QDate &to,
                           Keep keep)
{
    const int claimAt = rs.columnIndex(QStringLiteral("TotalClaim"));
    const int paidAt = rs.columnIndex(QStringLiteral("Paid"));
    const int sinceAt = since.isEmpty() ? -1 : rs.columnIndex(since);
    QStringList names = rs.columns();
    names << QStringLiteral("Balance") << QStringLiteral("DaysOut");
    QVector<QVector<QVariant>> kept;
    for (const auto &row : rs.rows()) {
        const db::Money claim = db::Money::fromVariant(row[claimAt]);
        const db::Money paid = db::Money::fromVariant(row[paidAt]);
        const db::Money balance = claim - paid;
        if (!keep(claim, paid, balance))
            continue;
        qint64 days = 0;
        if (sinceAt >= 0)
            if (const auto d = db::date::fromVariant(row[sinceAt]))
                days = std::max<qint64>(0, d->date().daysTo(to));
        QVector<QVariant> r = row;
        r << balance.toVariant() << days;
        kept << r;
    }
    db::ProcResult out;
    out.rows = db::ResultSet(names, kept);
    return out;
}

} // namespace

// Claims transmitted in the period whose receipt by the insurer is not recorded yet, aged from
// the transmittal to the period's end. Arguments: start, end.
BENEVANT_PROCEDURE("Benevant..MedicRep_UnreceivedClaims", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT ") + claimColumns() + QLatin1String(kFromClaims) +
            QStringLiteral("WHERE p.TransDate >= ? AND p.TransDate < ? AND p.VLDAReceived IS NULL "
                           "ORDER BY p.TransDate, p.IDNum"),
        {p.from, p.until}, source);
    return withBalance(
        rs, QStringLiteral("TransDate"), p.until.date().addDays(-1),
        [](const db::Money &, const db::Money &, const db::Money &) { return true; });
}

// Claims transmitted in the period that are neither denied nor returned and still owed,
// aged from the transmittal to the period's end. Arguments: start, end, member-type code,
// agency: the exact text "ALL" takes every member type, whatever the code.
BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimsInProgress", 4)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const bool all = args.value(3).toString() == QLatin1String("ALL");
    const std::optional<int> type = all ? std::nullopt : memberTypeOf(args.value(2), source);
    QString sql =
        QStringLiteral("SELECT ") + claimColumns() +
        QStringLiteral(", CASE WHEN p.VLDAReceived IS NULL THEN 'Not yet received' ELSE 'Received' "
                       "END AS Progress") +
        QLatin1String(kFromClaims) +
        QStringLiteral(
            "WHERE p.TransDate >= ? AND p.TransDate < ? AND COALESCE(p.PaymentDenied, 0) = 0 "
            "AND COALESCE(p.istagrth, 0) = 0");
    db::Params params{p.from, p.until};
    if (type) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(*type);
    }
    sql += QStringLiteral(" ORDER BY COALESCE(t.Name, ''), p.TransDate, p.IDNum");
    return withBalance(
        conn.query(sql, params, source), QStringLiteral("TransDate"), p.until.date().addDays(-1),
        [](const db::Money &, const db::Money &, const db::Money &b) { return b > db::Money(); });
}

// How long the insurer took: the claims whose first payment falls in the period, with the
// days from the transmittal to that payment. Arguments: start, end. DaysOut is that count.
BENEVANT_PROCEDURE("Benevant..MedicRep_PaymentAging", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT * FROM (SELECT ") + claimColumns() +
            QStringLiteral(", (SELECT MIN(f.DatePaid) FROM Benevant.tbMedPayment f WHERE f.IDNum = "
                           "p.IDNum) AS FirstPaid") +
            QLatin1String(kFromClaims) +
            QStringLiteral(
                ") x WHERE x.FirstPaid >= ? AND x.FirstPaid < ? ORDER BY x.FirstPaid, x.IDNum"),
        {p.from, p.until}, source);
    const int transAt = rs.columnIndex(QStringLiteral("TransDate"));
    const int paidAt = rs.columnIndex(QStringLiteral("FirstPaid"));
    QStringList names = rs.columns();
    names << QStringLiteral("DaysOut") << QStringLiteral("PaidWithin");
    QVector<QVector<QVariant>> out;
    for (const auto &row : rs.rows()) {
        const auto sent = db::date::fromVariant(row[transAt]);
        const auto paid = db::date::fromVariant(row[paidAt]);
        QVector<QVariant> r = row;
        if (sent && paid) {
            const qint64 days = std::max<qint64>(0, sent->date().daysTo(paid->date()));
            r << days
              << (days <= 60   ? QStringLiteral("Within 60 days")
                  : days <= 90 ? QStringLiteral("61 - 90 days")
                               : QStringLiteral("Over 90 days"));
        } else {
            r << QVariant() << QStringLiteral("Not transmitted");
        }
        out << r;
    }
    db::ProcResult result;
    result.rows = db::ResultSet(names, out);
    return result;
}

// Receivables by discharge date. Arguments: start, end, kind: UNPAID (discharged in the period,
// not denied, nothing paid yet) or UNDERPAID (paid in part, still owed). Aged from the
// discharge to the period's end.
BENEVANT_PROCEDURE("Benevant..MedicRep_ReceivablesByDischarge", 3)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString kind = args.value(2).toString().trimmed().toUpper();
    const bool unpaid = kind == QLatin1String("UNPAID");
    if (!unpaid && kind != QLatin1String("UNDERPAID"))
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kind));
    const db::ResultSet rs =
        conn.query(QStringLiteral("SELECT ") + claimColumns() + QLatin1String(kFromClaims) +
                       QStringLiteral("WHERE p.DischargeDate >= ? AND p.DischargeDate < ? AND "
                                      "COALESCE(p.PaymentDenied, 0) = 0 "
                                      "ORDER BY COALESCE(t.Name, ''), p.DischargeDate, p.IDNum"),
                   {p.from, p.until}, source);
    return withBalance(
        rs, QStringLiteral("DischargeDate"), p.until.date().addDays(-1),
        [unpaid](const db::Money &claim, const db::Money &paid, const db::Money &balance) {
            if (unpaid)
                return paid.isZero() && claim > db::Money();
            return !paid.isZero() && balance > db::Money();
        });
}

// Payments dated in the period that are not placed in full: the receipt's amount and tax
// against its split over room and board, drugs, others and operating room plus the doctors'
// fees paid on the claim under the same receipt. Arguments: start, end.
BENEVANT_PROCEDURE("Benevant..MedicRep_UnallocatedPayments", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT x.*, x.Received - x.Allocated AS Unallocated FROM (SELECT y.IDNum, y.ORNumber, "
            "y.DatePaid, y.PaymentID, "
            "%1 AS PatientName, "
            "COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0) AS Received, "
            "COALESCE(y.RoomBoardAmt, 0) + COALESCE(y.DrugAmt, 0) + COALESCE(y.OthersAmt, 0) + "
            "COALESCE(y.ORAmt, 0) + COALESCE((SELECT SUM(COALESCE(f.Payment, 0)) FROM "
            "Benevant.tbMedDoctors f "
            "WHERE f.IDNum = y.IDNum AND f.ORNumber = y.ORNumber), 0) AS Allocated "
            "FROM Benevant.tbMedPayment y LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
            "WHERE y.DatePaid >= ? AND y.DatePaid < ?) x WHERE x.Received <> x.Allocated "
            "ORDER BY x.DatePaid, x.ORNumber, x.IDNum, x.PaymentID")
            .arg(procedures::claimPatientName(QStringLiteral("p"))),
        {p.from, p.until}, source);
    return r;
}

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
                                 it.key().toString(QStringLiteral("MMMM yyyy")),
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
BENEVANT_PROCEDURE("Benevant..MedicRep_TrackingNumberList", 3)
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
    db::ProcResult r;
    r.rows = conn.query(sql, params, source);
    return r;
}

// The doctors' professional fees the insurer paid in the period, by doctor (the claim's name
// for the doctor, else the doctor master's), with the claim's case-rate package when it has
// one. Arguments: start, end.
BENEVANT_PROCEDURE("Benevant..MedicRep_PFCollection", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT COALESCE(d.DocCode, '') AS DocCode, "
            "COALESCE(NULLIF(TRIM(d.DocName), ''), TRIM(COALESCE(m.LastName, '') || ', ' || "
            "COALESCE(m.FirstName, '')), '') AS DocName, d.IDNum, "
            "%1 AS PatientName, d.ORNumber, d.DatePaid, COALESCE(d.BenevantPF, 0) AS BenevantPF, "
            "COALESCE(d.Payment, 0) AS Payment, COALESCE(d.WTax, 0) AS WTax, COALESCE(d.Net, 0) AS "
            "Net, "
            "CASE WHEN a.PackageID IS NULL THEN '' ELSE CAST(a.PackageID AS VARCHAR(20)) END AS "
            "Package "
            "FROM Benevant.tbMedDoctors d LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
            "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = d.IDNum "
            "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode "
            "WHERE d.DatePaid >= ? AND d.DatePaid < ? "
            "ORDER BY COALESCE(d.DocCode, ''), d.DatePaid, d.IDNum, d.DocType, d.LineNo")
            .arg(procedures::claimPatientName(QStringLiteral("p"))),
        {p.from, p.until}, source);
    return r;
}
