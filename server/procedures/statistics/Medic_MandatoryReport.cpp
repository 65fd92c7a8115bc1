#include "procedures/reports/ReportPeriod.h"

#include "platform/db/Procedures.h"

// The mandatory monthly hospital report and the monthly summary of activities, counted from
// the hospital's in-patient admissions (Patient_Data.tbPatient) and medical records' coded
// diagnoses and procedures. A patient is NHIP when the admission is under the insurer's
// programme (IsVLDA set), NONNHIP otherwise. A period's admissions are found through the
// indexes on their admission and discharge dates; counts come back as whole numbers and
// no column a window reads is ever null (docs/monthly-statistics.md).

namespace {

const QString kMember = QStringLiteral("CASE WHEN COALESCE(p.IsVLDA, 0) <> 0 THEN 1 ELSE 0 END");

// The principal (first coded) diagnosis of each admission discharged in the period, with
// `only` narrowing the admissions; ranked by admissions, then by the diagnosis text.
QString rankedDiagnoses(const QString &only, int limit)
{
    return QStringLiteral(
               "SELECT t.ICDDiagnosis, SUM(t.Member) AS VLDA, SUM(1 - t.Member) AS NONVLDA FROM ("
               "SELECT p.IDNum, TRIM(COALESCE(NULLIF(TRIM(i.Description), ''), d.ICDCode)) AS "
               "ICDDiagnosis, "
               "%1 AS Member "
               "FROM Patient_Data.tbPatient p "
               "JOIN Patient_Data.tbPatientICDDiagnosis d ON d.IDNum = p.IDNum AND d.Seq = "
               "(SELECT MIN(x.Seq) FROM Patient_Data.tbPatientICDDiagnosis x WHERE x.IDNum = "
               "p.IDNum) "
               "LEFT JOIN Benevant.tbMedICD10 i ON i.ICDCode = d.ICDCode "
               "WHERE p.DcrDate >= ? AND p.DcrDate < ?%2) t "
               "WHERE COALESCE(t.ICDDiagnosis, '') <> '' "
               "GROUP BY t.ICDDiagnosis ORDER BY COUNT(*) DESC, t.ICDDiagnosis LIMIT %3")
        .arg(kMember, only)
        .arg(limit);
}

db::ProcResult ranked(db::Connection &conn, const db::ProcArgs &args, const QString &source,
                      const QString &only, int limit)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(rankedDiagnoses(only, limit), {p.from, p.until}, source);
    return r;
}

// A saved period: the exact pair of its first and last day, at midnight.
db::Params savedPeriod(const db::ProcArgs &args, const QString &source)
{
    const QDate a = db::date::requireDate(args.value(0), source, QStringLiteral("start date"));
    const QDate b = db::date::requireDate(args.value(1), source, QStringLiteral("end date"));
    return {QDateTime(a, QTime(0, 0)), QDateTime(b, QTime(0, 0))};
}

qint64 wholeCount(const QVariant &v, const QString &source, const QString &what)
{
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < 0 || n > 999999999)
        throw db::DbError(source, QStringLiteral("The %1 is not a count.").arg(what));
    return n;
}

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

// The ten commonest principal diagnoses of the admissions discharged in the period.
// Arguments: start, end ("mm/dd/yyyy"). Columns: ICDDiagnosis, VLDA, NONVLDA.
BENEVANT_PROCEDURE("Benevant..Medic_GetCausesOfConfinement", 2)
{
    return ranked(conn, args, source, QString(), 10);
}

// The five commonest principal diagnoses of the patients who died (discharge condition
// "4") among the admissions discharged in the period. Columns as the causes of confinement.
BENEVANT_PROCEDURE("Benevant..Medic_GetMortalityCensus", 2)
{
    return ranked(conn, args, source,
                  QStringLiteral(" AND COALESCE(p.DischargeCondition, '') = '4'"), 5);
}

// The ten commonest procedures done on the admissions discharged in the period, each
// admission counted once per procedure. Columns: SurgicalDesc, VLDA, NONVLDA.
BENEVANT_PROCEDURE("Benevant..Medic_GetSurgicalOutput", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT t.SurgicalDesc, SUM(t.Member) AS VLDA, SUM(1 - t.Member) AS NONVLDA FROM ("
            "SELECT DISTINCT p.IDNum, "
            "TRIM(COALESCE(NULLIF(TRIM(s.Description), ''), s.ProcedureCode)) AS SurgicalDesc, "
            "%1 AS Member "
            "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbPatientICDProcedure s ON s.IDNum = "
            "p.IDNum "
            "WHERE p.DcrDate >= ? AND p.DcrDate < ?) t "
            "WHERE COALESCE(t.SurgicalDesc, '') <> '' "
            "GROUP BY t.SurgicalDesc ORDER BY COUNT(*) DESC, t.SurgicalDesc LIMIT 10")
            .arg(kMember),
        {p.from, p.until}, source);
    return r;
}

// The newborns of the period: patients born in it and admitted in it. One row, always.
// Columns: NHIP, NONNHIP.
BENEVANT_PROCEDURE("Benevant..Medic_GetMandatoryNewBorn", 2)
{
    const procedures::Period p = procedures::periodOf(args.value(0), args.value(1), source);
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT COALESCE(SUM(%1), 0) AS NHIP, COALESCE(SUM(1 - %1), 0) AS NONNHIP "
            "FROM Patient_Data.tbPatient p JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "WHERE p.AdmDate >= ? AND p.AdmDate < ? AND m.BirthDate >= ? AND m.BirthDate < ?")
            .arg(kMember),
        {p.from, p.until, p.from, p.until}, source);
    return r;
}

// The rows saved for the period (the exact pair of dates), every section, each section in
// its row order; nothing for a period never saved. Columns: TransType, Description, NHIP,
// NONNHIP, RowNo.
BENEVANT_PROCEDURE("Benevant..Medic_GetMandatoryReportData", 2)
{
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT TransType, Description, NHIP, NONNHIP, RowNo "
                       "FROM Benevant.tbMedStatisticsReport WHERE StartDate = ? AND EndDate = ? "
                       "ORDER BY TransType, RowNo"),
        savedPeriod(args, source), source);
    return r;
}

// Stores one row of a saved period. Arguments: start, end, section letter, item text, NHIP
// count, NONNHIP count, row number.
BENEVANT_PROCEDURE("Benevant..Medic_SaveMandatoryData", 7)
{
    db::Params params = savedPeriod(args, source);
    const QString letter = args.value(2).toString();
    if (letter.size() != 1)
        throw db::DbError(source, QStringLiteral("The section is not one letter."));
    bool ok = false;
    const int row = args.value(6).toString().trimmed().toInt(&ok);
    if (!ok || row < 1 || row > 99)
        throw db::DbError(source, QStringLiteral("The row number is not a row number."));
    // An empty item is stored as the empty text, never as a null.
    QString text = args.value(3).toString();
    if (text.isNull())
        text = QLatin1String("");
    params.add(letter)
        .add(row)
        .add(text)
        .add(wholeCount(args.value(4), source, QStringLiteral("NHIP count")))
        .add(wholeCount(args.value(5), source, QStringLiteral("NONNHIP count")));
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedStatisticsReport "
                       "(StartDate, EndDate, TransType, RowNo, Description, NHIP, NONNHIP) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?)"),
        params, source);
    return r;
}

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

// One section of a saved period exactly as saved, for the printed back portion. Arguments:
// start, end, section letter. Columns: RowNo, Description, NHIP, NONNHIP, Total.
BENEVANT_PROCEDURE("Benevant..MedicRep_MandatorySection", 3)
{
    db::Params params = savedPeriod(args, source);
    params.add(args.value(2).toString().trimmed());
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral("SELECT RowNo, Description, NHIP, NONNHIP, NHIP + NONNHIP AS Total "
                       "FROM Benevant.tbMedStatisticsReport "
                       "WHERE StartDate = ? AND EndDate = ? AND TransType = ? ORDER BY RowNo"),
        params, source);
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
