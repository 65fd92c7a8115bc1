#include "platform/db/Procedures.h"
#include "procedures/reports/ReportPeriod.h"
#include "procedures/statistics/MandatoryReportSql.h"

using namespace procedures::mandatory;

namespace {

// Admissions in the hospital at a moment: not discharged before it (read along the
// discharge dates, the few after the moment and the confined), admitted before it. The
// admission date is wrapped so that no engine reads its index instead, which would run
// through every admission before the moment.
const QString kInHospital =
    QStringLiteral("(p.DcrDate >= ? OR p.DcrDate IS NULL) AND COALESCE(p.AdmDate, p.AdmDate) < ?");

qint64 inHospitalAt(db::Connection &conn, const QDateTime &moment, const QString &source)
{
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient p WHERE %1").arg(kInHospital),
        {moment, moment}, source);
    return rs.at(0, 0).toLongLong();
}

db::ResultSet oneCount(const QString &column, qint64 n)
{
    return db::ResultSet({column}, {{QVariant(n)}});
}

} // namespace

// One section of the monthly summary of activities for the month of the given date (any day
// of it, "mm/dd/yyyy"). Sections: "1" the insurer's members discharged in the month, one row
// per member type with the running total in VLDABenefit (the last row holds the month's
// total); "2" "No. Admitted"; "3" "No. Discharge", the others discharged; "4" "No.
// Remaining", in the hospital when the month ends; "5" "No. PrevMonth", in the hospital when
// it began. So remaining = carried over + admitted - discharged (both kinds).
BENEVANT_PROCEDURE("Benevant..MedicRep_MonthlySummaryActivity", 2)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("date"));
    const QDateTime first(QDate(day.year(), day.month(), 1), QTime(0, 0));
    const QDateTime next = first.addMonths(1);
    const QString section = args.value(1).toString().trimmed();
    db::ProcResult r;
    if (section == QLatin1String("1")) {
        const db::ResultSet byType = conn.query(
            QStringLiteral(
                "SELECT COALESCE(t.Name, 'UNCLASSIFIED') AS MemberType, COUNT(*) AS Discharges "
                "FROM Patient_Data.tbPatient p LEFT JOIN Benevant.tbMedType t ON t.code = "
                "p.MemberType "
                "WHERE p.DcrDate >= ? AND p.DcrDate < ? AND COALESCE(p.IsVLDA, 0) <> 0 "
                "GROUP BY COALESCE(t.Name, 'UNCLASSIFIED') ORDER BY 1"),
            {first, next}, source);
        QVector<QVector<QVariant>> rows;
        qint64 running = 0;
        for (const auto &row : byType.rows()) {
            running += row[1].toLongLong();
            rows.push_back({row[0], row[1], QVariant(running)});
        }
        r.rows = db::ResultSet({QStringLiteral("MemberType"), QStringLiteral("Discharges"),
                                QStringLiteral("VLDABenefit")},
                               rows);
    } else if (section == QLatin1String("2")) {
        const db::ResultSet rs =
            conn.query(QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient p WHERE "
                                      "p.AdmDate >= ? AND p.AdmDate < ?"),
                       {first, next}, source);
        r.rows = oneCount(QStringLiteral("No. Admitted"), rs.at(0, 0).toLongLong());
    } else if (section == QLatin1String("3")) {
        const db::ResultSet rs = conn.query(
            QStringLiteral("SELECT COUNT(*) FROM Patient_Data.tbPatient p "
                           "WHERE p.DcrDate >= ? AND p.DcrDate < ? AND COALESCE(p.IsVLDA, 0) = 0"),
            {first, next}, source);
        r.rows = oneCount(QStringLiteral("No. Discharge"), rs.at(0, 0).toLongLong());
    } else if (section == QLatin1String("4")) {
        r.rows = oneCount(QStringLiteral("No. Remaining"), inHospitalAt(conn, next, source));
    } else if (section == QLatin1String("5")) {
        r.rows = oneCount(QStringLiteral("No. PrevMonth"), inHospitalAt(conn, first, source));
    } else {
        throw db::DbError(source,
                          QStringLiteral("Unknown section of the summary: %1").arg(section));
    }
    return r;
}

// The census of a period for the printed front portion, NHIP and NONNHIP: in the hospital
// when it began, admitted, discharged (deaths included), died, newborns, in the hospital
// when it ended. Arguments: start, end. Columns: Seq, Description, NHIP, NONNHIP, Total.
BENEVANT_PROCEDURE("Benevant..MedicRep_MandatoryCensus", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    const QString split =
        QStringLiteral("COALESCE(SUM(%1), 0) AS NHIP, COALESCE(SUM(1 - %1), 0) AS NONNHIP ")
            .arg(kMember);
    struct Line
    {
        const char *caption;
        QString where;
        db::Params params;
        QString from = QStringLiteral("Patient_Data.tbPatient p");
    };
    // clang-format off
    const Line lines[] = {
        {"Patients in the hospital at the start", kInHospital, {p.from, p.from}},
        {"Admissions", QStringLiteral("p.AdmDate >= ? AND p.AdmDate < ?"), {p.from, p.until}},
        {"Discharges (deaths included)", QStringLiteral("p.DcrDate >= ? AND p.DcrDate < ?"), {p.from, p.until}},
        {"Deaths", QStringLiteral("p.DcrDate >= ? AND p.DcrDate < ? AND COALESCE(p.DischargeCondition, '') = '4'"),
         {p.from, p.until}},
        {"Newborns", QStringLiteral("p.AdmDate >= ? AND p.AdmDate < ? AND m.BirthDate >= ? AND m.BirthDate < ?"),
         {p.from, p.until, p.from, p.until},
         QStringLiteral("Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum")},
        {"Patients in the hospital at the end", kInHospital, {p.until, p.until}},
    };
    // clang-format on
    QVector<QVector<QVariant>> rows;
    int seq = 0;
    for (const Line &l : lines) {
        const db::ResultSet rs =
            conn.query(QStringLiteral("SELECT %1FROM %2 WHERE %3").arg(split, l.from, l.where),
                       l.params, source);
        const qint64 nhip = rs.at(0, 0).toLongLong(), others = rs.at(0, 1).toLongLong();
        rows.push_back({++seq, QString::fromLatin1(l.caption), nhip, others, nhip + others});
    }
    db::ProcResult r;
    r.rows =
        db::ResultSet({QStringLiteral("Seq"), QStringLiteral("Description"), QStringLiteral("NHIP"),
                       QStringLiteral("NONNHIP"), QStringLiteral("Total")},
                      rows);
    return r;
}
