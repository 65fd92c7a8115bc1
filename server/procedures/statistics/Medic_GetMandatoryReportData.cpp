#include "platform/db/Procedures.h"
#include "procedures/reports/ReportPeriod.h"

namespace {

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

} // namespace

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
