// The receivables reports' rows: the insurer's claims of a period (or of a year) with what the
// hospital claimed, what the insurer paid and what is still owed, chosen by kind. One
// statement per call, whatever the number of claims. An empty member type means every type.
//
//   MedicRep_ClaimReceivables(start, end, memberType, kind)     dates "mm/dd/yyyy"
//   MedicRep_ClaimReceivablesByYear(year, memberType, kind)
//
// Kinds: AGING (transmitted in the period, still owed, aged from the transmittal to the
// period's end), LEDGER (transmitted in the period), RECEIVABLE (transmitted in the period, still
// owed), DENIED (denied, discharged in the period), DENIEDALL (denied or returned to the hospital),
// RTH (returned to the hospital), REFUND (refunded in the period), YEAR (discharged in the year,
// still owed, aged to the year's end), TRANSYEAR (the same by the transmittal's year), DISCHARGED
// (every claim discharged in the period).
#include "procedures/common/PaymentStatusSql.h"

#include "platform/db/DateText.h"
#include "platform/db/DbError.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

#include <algorithm>
#include <cmath>

namespace {

// The insurer's share the claim asked for: the hospital claim and the doctors' fees.
const QString kClaimSql = procedures::hospitalClaimSql(QStringLiteral("p.IDNum"));
const QString kFeeSql = procedures::doctorsFeesSql(QStringLiteral("p.IDNum"));
const QString kPaidSql = procedures::totalPaidSql(QStringLiteral("p.IDNum"));

QString agingRange(qint64 days)
{
    if (days <= 30)
        return QStringLiteral("0 - 30 days");
    if (days <= 60)
        return QStringLiteral("31 - 60 days");
    if (days <= 90)
        return QStringLiteral("61 - 90 days");
    if (days <= 180)
        return QStringLiteral("91 - 180 days");
    return QStringLiteral("Over 180 days");
}

db::ProcResult rows(db::Connection &conn, const QString &source, const QDate &from, const QDate &to,
                    const QString &memberType, const QString &kindText,
                    const QString &account = QString(), const QString &hospNum = QString())
{
    const QString kind = kindText.trimmed().toUpper();
    QString dateColumn = QStringLiteral("p.DischargeDate");
    QString condition;
    bool owedOnly = false;
    bool overOnly = false;
    QDate agedTo = to;
    if (kind == QLatin1String("AGING") || kind == QLatin1String("RECEIVABLE") ||
        kind == QLatin1String("TRANSYEAR")) {
        dateColumn = QStringLiteral("p.TransDate");
        owedOnly = true;
    } else if (kind == QLatin1String("DISCHARGED")) {
    } else if (kind == QLatin1String("UNDERPAID")) {
        owedOnly = true;
        condition = QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Benevant.tbMedPayment e WHERE e.IDNum = p.IDNum)");
    } else if (kind == QLatin1String("REFUNDABLE")) {
        overOnly = true;
        condition = QStringLiteral(" AND COALESCE(p.isRefunded, 0) = 0");
    } else if (kind == QLatin1String("REFUNDED")) {
        dateColumn = QStringLiteral("p.RefundDate");
        condition = QStringLiteral(" AND COALESCE(p.isRefunded, 0) = 1");
    } else if (kind == QLatin1String("LEDGER")) {
        dateColumn = QStringLiteral("p.TransDate");
    } else if (kind == QLatin1String("YEAR")) {
        owedOnly = true;
    } else if (kind == QLatin1String("DENIED")) {
        condition = QStringLiteral(" AND COALESCE(p.PaymentDenied, 0) = 1");
    } else if (kind == QLatin1String("DENIEDALL")) {
        condition = QStringLiteral(
            " AND (COALESCE(p.PaymentDenied, 0) = 1 OR COALESCE(p.istagrth, 0) = 1)");
    } else if (kind == QLatin1String("RTH")) {
        condition = QStringLiteral(" AND COALESCE(p.istagrth, 0) = 1");
    } else if (kind == QLatin1String("REFUND")) {
        dateColumn = QStringLiteral("p.RefundDate");
        condition = QStringLiteral(" AND COALESCE(p.isRefunded, 0) = 1");
    } else {
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kindText));
    }
    QString sql =
        QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.LastName, p.FirstName, p.MiddleName, p.MemberType, "
            "COALESCE(t.Name, '') AS MemberTypeName, p.AdmissionDate, p.DischargeDate, "
            "p.TransDate, "
            "p.TransmittalNum, p.RefundDate, COALESCE(p.TotalRefunded, 0) AS TotalRefunded, "
            "COALESCE(p.PaymentDenied, 0) AS PaymentDenied, COALESCE(p.istagrth, 0) AS istagrth, "
            "%1 AS HospitalClaim, %2 AS ProfessionalFee, %3 AS Paid "
            "FROM Benevant.tbMedPatient p LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType "
            "WHERE %4 >= ? AND %4 < ?%5")
            .arg(kClaimSql, kFeeSql, kPaidSql, dateColumn, condition);
    db::Params params{QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
    if (!memberType.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND p.MemberType = ?");
        params.add(memberType.trimmed().toInt());
    }
    if (!account.trimmed().isEmpty()) {
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Patient_Data.tbPatient ac WHERE ac.IDNum = p.IDNum "
            "AND ac.AccountNum = ?)");
        params.add(account.trimmed());
    }
    if (!hospNum.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND p.HospNum = ?");
        params.add(hospNum.trimmed());
    }
    sql += QStringLiteral(" ORDER BY COALESCE(t.Name, ''), p.LastName, p.FirstName, p.IDNum");
    const db::ResultSet rs = conn.query(sql, params, source);

    db::ProcResult out;
    QStringList names = rs.columns();
    names << QStringLiteral("PatientName") << QStringLiteral("TotalClaim")
          << QStringLiteral("Balance") << QStringLiteral("DaysOut") << QStringLiteral("AgingRange")
          << QStringLiteral("Status");
    QVector<QVector<QVariant>> kept;
    for (const auto &row : rs.rows()) {
        // Sums in the money type; the rows carry them as numbers, as the templates format them.
        const db::Money hospital = db::Money::fromVariant(row[15]).rounded();
        const db::Money doctors = db::Money::fromVariant(row[16]).rounded();
        const db::Money paid = db::Money::fromVariant(row[17]).rounded();
        const db::Money claim = hospital + doctors;
        const db::Money balance = claim - paid;
        if ((owedOnly && balance <= db::Money()) || (overOnly && balance >= db::Money()))
            continue;
        QVector<QVariant> r = row;
        QString name =
            row[2].toString().trimmed() + QStringLiteral(", ") + row[3].toString().trimmed();
        if (!row[4].toString().trimmed().isEmpty())
            name += QLatin1Char(' ') + row[4].toString().trimmed();
        const auto since =
            db::date::fromVariant(dateColumn == QLatin1String("p.TransDate") ? row[9] : row[8]);
        const qint64 days = since ? std::max<qint64>(0, since->date().daysTo(agedTo)) : 0;
        const QString status = row[13].toInt() == 1    ? QStringLiteral("Denied")
                               : row[14].toInt() == 1  ? QStringLiteral("Returned to hospital")
                               : balance > db::Money() ? QStringLiteral("Under paid")
                               : balance < db::Money() ? QStringLiteral("Over paid")
                                                       : QStringLiteral("Fully paid");
        r[15] = QVariant::fromValue(hospital);
        r[16] = QVariant::fromValue(doctors);
        r[17] = QVariant::fromValue(paid);
        r << name << QVariant::fromValue(claim) << QVariant::fromValue(balance) << days
          << agingRange(days) << status;
        kept << r;
    }
    out.rows = db::ResultSet(names, kept);
    return out;
}

QDate requireMdy(const QVariant &v, const QString &source, const QString &what)
{
    return db::date::requireDate(v, source, what);
}

} // namespace

BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimReceivables", 4)
{
    const QDate from = requireMdy(args.value(0), source, QStringLiteral("start date"));
    const QDate to = requireMdy(args.value(1), source, QStringLiteral("end date"));
    return rows(conn, source, from, to, args.value(2).toString(), args.value(3).toString());
}

// The company's or the patient's lists: (start, end, account number, hospital number, kind)
// with the kinds REFUNDABLE (over paid, not refunded yet, discharged in the period),
// REFUNDED (refunded in the period) and UNDERPAID (paid, still owed, discharged in the
// period); an empty account or hospital number means every one.
BENEVANT_PROCEDURE("Benevant..MedicRep_AccountReceivables", 5)
{
    const QDate from = requireMdy(args.value(0), source, QStringLiteral("start date"));
    const QDate to = requireMdy(args.value(1), source, QStringLiteral("end date"));
    const QString kind = args.value(4).toString().trimmed().toUpper();
    if (kind != QLatin1String("REFUNDABLE") && kind != QLatin1String("REFUNDED") &&
        kind != QLatin1String("UNDERPAID"))
        throw db::DbError(source, QStringLiteral("Unknown kind of list: %1").arg(kind));
    return rows(conn, source, from, to, QString(), kind, args.value(2).toString(),
                args.value(3).toString());
}

BENEVANT_PROCEDURE("Benevant..MedicRep_ClaimReceivablesByYear", 3)
{
    bool ok = false;
    const int year = args.value(0).toString().trimmed().toInt(&ok);
    if (!ok || year < 1900 || year > 9999)
        throw db::DbError(source, QStringLiteral("The year is not a year."));
    return rows(conn, source, QDate(year, 1, 1), QDate(year, 12, 31), args.value(1).toString(),
                args.value(2).toString());
}

namespace {

db::Params periodParams(const db::ProcArgs &args, const QString &source)
{
    const QDate from = requireMdy(args.value(0), source, QStringLiteral("start date"));
    const QDate to = requireMdy(args.value(1), source, QStringLiteral("end date"));
    return db::Params{QDateTime(from, QTime(0, 0)), QDateTime(to.addDays(1), QTime(0, 0))};
}

// 1 or empty: every claim; 2 in-patients; 3 out-patient visits; 4 direct filers.
QString patientTypeCondition(const QString &type)
{
    switch (type.trimmed().toInt()) {
    case 2:
        return QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) NOT IN ('B', 'D')");
    case 3:
        return QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'B'");
    case 4:
        return QStringLiteral(" AND SUBSTR(p.IDNum, LENGTH(p.IDNum), 1) = 'D'");
    default:
        return QString();
    }
}

void memberTypeCondition(QString &sql, db::Params &params, const QVariant &memberType)
{
    const QString t = memberType.toString().trimmed();
    if (t.isEmpty())
        return;
    sql += QStringLiteral(" AND p.MemberType = ?");
    params.add(t.toInt());
}

} // namespace

// The doctors' fees the insurer still owes on the claims transmitted in a period, doctor by
// doctor: (start, end, member type, patient type).
BENEVANT_PROCEDURE("Benevant..MedicRep_DoctorsReceivable", 4)
{
    db::Params params = periodParams(args, source);
    QString sql = QStringLiteral(
        "SELECT d.DocCode, COALESCE(NULLIF(TRIM(COALESCE(r.LastName, '') || ', ' || "
        "COALESCE(r.FirstName, '')), ','), "
        "d.DocName, d.DocCode) AS DoctorName, p.IDNum, "
        "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '')) AS PatientName, "
        "p.DischargeDate, "
        "p.TransDate, COALESCE(d.BenevantPF, 0) AS BenevantPF, COALESCE(d.Payment, 0) AS Payment, "
        "COALESCE(d.BenevantPF, 0) - COALESCE(d.Payment, 0) AS Balance "
        "FROM Benevant.tbMedDoctors d JOIN Benevant.tbMedPatient p ON p.IDNum = d.IDNum "
        "LEFT JOIN Build_File.tbcoDoctor r ON r.DoctorID = d.DocCode "
        "WHERE p.TransDate >= ? AND p.TransDate < ? AND COALESCE(d.BenevantPF, 0) - "
        "COALESCE(d.Payment, 0) > 0");
    memberTypeCondition(sql, params, args.value(2));
    sql += patientTypeCondition(args.value(3).toString());
    sql += QStringLiteral(" ORDER BY 2, d.DocCode, p.IDNum");
    db::ProcResult out;
    out.rows = conn.query(sql, params, source);
    return out;
}

// The insurer's payments of a period, one line per payment: (start, end, member type).
BENEVANT_PROCEDURE("Benevant..MedicRep_PaymentLines", 3)
{
    db::Params params = periodParams(args, source);
    QString sql = QStringLiteral(
        "SELECT y.DatePaid, y.ORNumber, p.IDNum, "
        "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '')) AS PatientName, "
        "COALESCE(t.Name, '') AS MemberTypeName, COALESCE(y.Amount, 0) AS Amount, COALESCE(y.Tax, "
        "0) AS Tax, "
        "COALESCE(y.RoomBoardAmt, 0) AS RoomBoardAmt, COALESCE(y.DrugAmt, 0) AS DrugAmt, "
        "COALESCE(y.OthersAmt, 0) AS OthersAmt, COALESCE(y.ORAmt, 0) AS ORAmt "
        "FROM Benevant.tbMedPayment y JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
        "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType WHERE y.DatePaid >= ? AND "
        "y.DatePaid < ?");
    memberTypeCondition(sql, params, args.value(2));
    sql += QStringLiteral(" ORDER BY y.DatePaid, y.ORNumber, p.IDNum, y.PaymentOrder");
    db::ProcResult out;
    out.rows = conn.query(sql, params, source);
    return out;
}

// Month by month of a period: the claims transmitted and what they asked, the payments and
// what they brought: (start, end, member type).
BENEVANT_PROCEDURE("Benevant..MedicRep_MonthlySummary", 3)
{
    db::Params params = periodParams(args, source);
    db::Params params2 = params;
    QString claims =
        QStringLiteral(
            "SELECT SUBSTR(CAST(p.TransDate AS VARCHAR(30)), 1, 7) AS Period, COUNT(*) AS Claims, "
            "SUM(%1 + %2) AS Claimed, 0 AS Payments, 0 AS Paid FROM Benevant.tbMedPatient p "
            "WHERE p.TransDate >= ? AND p.TransDate < ?")
            .arg(kClaimSql, kFeeSql);
    memberTypeCondition(claims, params, args.value(2));
    claims += QStringLiteral(" GROUP BY SUBSTR(CAST(p.TransDate AS VARCHAR(30)), 1, 7)");
    QString paid = QStringLiteral("SELECT SUBSTR(CAST(y.DatePaid AS VARCHAR(30)), 1, 7) AS Period, "
                                  "0 AS Claims, 0 AS Claimed, COUNT(*) AS "
                                  "Payments, SUM(COALESCE(y.Amount, 0) + COALESCE(y.Tax, 0)) AS "
                                  "Paid FROM Benevant.tbMedPayment y "
                                  "JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum WHERE "
                                  "y.DatePaid >= ? AND y.DatePaid < ?");
    memberTypeCondition(paid, params2, args.value(2));
    paid += QStringLiteral(" GROUP BY SUBSTR(CAST(y.DatePaid AS VARCHAR(30)), 1, 7)");
    for (const QVariant &v : params2.positional())
        params.add(v);
    const QString sql =
        QStringLiteral("SELECT Period, SUM(Claims) AS Claims, SUM(Claimed) AS Claimed, "
                       "SUM(Payments) AS Payments, SUM(Paid) AS Paid FROM (%1 UNION ALL %2) m "
                       "GROUP BY Period ORDER BY Period")
            .arg(claims, paid);
    db::ProcResult out;
    out.rows = conn.query(sql, params, source);
    return out;
}

// A department's logbook of a period: every line billed under the revenue code (laboratory
// "LB", x-ray "XR", operating room "OR") with its patient, in billing order:
// (start, end, revenue code).
BENEVANT_PROCEDURE("Benevant..MedicRep_DepartmentLogBook", 3)
{
    db::Params params = periodParams(args, source);
    params.add(args.value(2).toString().trimmed().toUpper());
    const QString sql = QStringLiteral(
        "SELECT b.TransDate, b.IDNum, COALESCE(a.HospNum, o.HospNum, '') AS HospNum, "
        "TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || ' ' || "
        "COALESCE(m.MiddleName, '')) "
        "AS PatientName, COALESCE(b.Description, b.ItemID, '') AS Examination, "
        "COALESCE(b.Quantity, 0) AS Quantity, "
        "COALESCE(b.Amount, 0) AS Amount, COALESCE(b.RefNum, '') AS RefNum "
        "FROM Billing.tbBillDailyBill b LEFT JOIN Patient_Data.tbPatient a ON a.IDNum = b.IDNum "
        "LEFT JOIN Patient_Data.tbOutPatient o ON o.IDNum = b.IDNum "
        "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = COALESCE(a.HospNum, o.HospNum) "
        "WHERE b.TransDate >= ? AND b.TransDate < ? AND UPPER(b.RevenueID) = ? "
        "ORDER BY b.TransDate, b.IDNum, b.LineID");
    db::ProcResult out;
    out.rows = conn.query(sql, params, source);
    return out;
}

// The payment register's lines: (receipt number, start, end, member type, kind). Kinds: BYOR
// (the payments of one receipt), BYDATE (the payments of a period), REFUNDABLE (the
// receipt's claims paid beyond what they asked), UNDERPAID (the receipt's claims still
// owed). An empty member type means every type.
BENEVANT_PROCEDURE("Benevant..MedicRep_PaymentRegister", 5)
{
    const QString kind = args.value(4).toString().trimmed().toUpper();
    db::Params params;
    QString where;
    if (kind == QLatin1String("BYDATE")) {
        params = periodParams(QVariantList{args.value(1), args.value(2)}, source);
        where = QStringLiteral("y.DatePaid >= ? AND y.DatePaid < ?");
    } else if (kind == QLatin1String("BYOR") || kind == QLatin1String("REFUNDABLE") ||
               kind == QLatin1String("UNDERPAID")) {
        params.add(args.value(0).toString().trimmed());
        where = QStringLiteral("y.ORNumber = ?");
    } else {
        throw db::DbError(source, QStringLiteral("Unknown kind of register: %1").arg(kind));
    }
    if (kind == QLatin1String("REFUNDABLE") || kind == QLatin1String("UNDERPAID"))
        where += QStringLiteral(" AND %3 %4 %1 + %2")
                     .arg(kClaimSql, kFeeSql, kPaidSql,
                          kind == QLatin1String("REFUNDABLE") ? QStringLiteral(">")
                                                              : QStringLiteral("<"));
    QString sql =
        QStringLiteral(
            "SELECT y.DatePaid, y.ORNumber, p.IDNum, "
            "TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, '')) AS PatientName, "
            "COALESCE(t.Name, '') AS MemberTypeName, p.DischargeDate, COALESCE(y.Amount, 0) AS "
            "Amount, "
            "COALESCE(y.Tax, 0) AS Tax, COALESCE(y.RoomBoardAmt, 0) AS RoomBoardAmt, "
            "COALESCE(y.DrugAmt, 0) AS DrugAmt, COALESCE(y.OthersAmt, 0) AS OthersAmt, "
            "COALESCE(y.ORAmt, 0) AS ORAmt, %1 + %2 AS TotalClaim, %3 AS TotalPaid, "
            "%1 + %2 - %3 AS Balance "
            "FROM Benevant.tbMedPayment y JOIN Benevant.tbMedPatient p ON p.IDNum = y.IDNum "
            "LEFT JOIN Benevant.tbMedType t ON t.code = p.MemberType WHERE ")
            .arg(kClaimSql, kFeeSql, kPaidSql) +
        where;
    memberTypeCondition(sql, params, args.value(3));
    sql += QStringLiteral(" ORDER BY y.ORNumber, COALESCE(t.Name, ''), p.LastName, p.FirstName, "
                          "p.IDNum, y.PaymentOrder");
    db::ProcResult out;
    out.rows = conn.query(sql, params, source);
    return out;
}

// Prepares one user's daily deductions list: replaces that user's rows of
// tbMedRepDailyActual with the claims computed in the period. Arguments: start and end dates
// ("mm/dd/yyyy"), the user's employee code.
BENEVANT_PROCEDURE("Benevant..MedicRep_DailyBenevantActual", 3)
{
    db::Params params = periodParams(args, source);
    const QString user = args.value(2).toString().trimmed();
    db::Transaction tx(conn);
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedRepDailyActual WHERE UserID = ?"),
                 {user}, source);
    db::Params insert{user};
    for (const QVariant &v : params.positional())
        insert.add(v);
    const int n = conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedRepDailyActual (UserID, IDNum, PatientName, MemberType, "
            "DateComputed, "
            "RoomBoard, Drugs, Others, OperatingRoom, ProfessionalFee) "
            "SELECT ?, a.IDNum, TRIM(COALESCE(p.LastName, '') || ', ' || COALESCE(p.FirstName, "
            "'')), "
            "p.MemberType, a.DateComputed, COALESCE(a.MedRoomBoard, 0), COALESCE(a.MedDrug, 0), "
            "COALESCE(a.MedOthers, 0), COALESCE(a.MedOR, 0), "
            "COALESCE((SELECT SUM(COALESCE(d.BenevantPF, 0)) FROM Benevant.tbMedDoctors d "
            "WHERE d.IDNum = a.IDNum), 0) "
            "FROM Benevant.tbMedActual a JOIN Benevant.tbMedPatient p ON p.IDNum = a.IDNum "
            "WHERE a.DateComputed >= ? AND a.DateComputed < ?"),
        insert, source);
    tx.commit();
    db::ProcResult out;
    out.affected = n;
    return out;
}
