#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// Prepares the daily discharge list of one day: replaces that day's rows of
// tbAdmDailyDischarges with the in-patients discharged on it. Argument: the day
// ("mm/dd/yyyy").
BENEVANT_PROCEDURE("Patient_Data..sp_Adm_DailyDischarges", 1)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("day"));
    const QDateTime from(day, QTime(0, 0)), until(day.addDays(1), QTime(0, 0));
    conn.execute(
        QStringLiteral("DELETE FROM Patient_Data.tbAdmDailyDischarges WHERE ReportDate = ?"),
        {from}, source);
    conn.execute(
        QStringLiteral(
            "INSERT INTO Patient_Data.tbAdmDailyDischarges (ReportDate, IDNum, HospNum, "
            "PatientName, "
            "RoomID, AdmDate, DcrDate, AttendingDr, IsVLDA) "
            "SELECT ?, p.IDNum, p.HospNum, TRIM(COALESCE(m.LastName, '') || ', ' || "
            "COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')), p.RoomID, p.AdmDate, "
            "p.DcrDate, p.AttendingDr, p.IsVLDA FROM Patient_Data.tbPatient p "
            "LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = p.HospNum "
            "WHERE p.DcrDate >= ? AND p.DcrDate < ?"),
        {from, from, until}, source);
    return db::ProcResult();
}

// The day's prepared discharges, for the daily discharge list. Argument: the day.
BENEVANT_ROWS_PROCEDURE("Patient_Data..sp_Adm_DailyDischargesList", 1)
{
    const QDate day = db::date::requireDate(args.value(0), source, QStringLiteral("day"));
    return db::RowQuery::of(
        QStringLiteral(
            "SELECT IDNum, HospNum, COALESCE(PatientName, '') AS PatientName, "
            "COALESCE(RoomID, '') AS RoomID, AdmDate, DcrDate, COALESCE(AttendingDr, '') AS "
            "AttendingDr, "
            "CASE WHEN COALESCE(IsVLDA, 0) <> 0 THEN 'YES' ELSE 'NO' END AS Member "
            "FROM Patient_Data.tbAdmDailyDischarges WHERE ReportDate = ? ORDER BY DcrDate, IDNum"),
        {QDateTime(day, QTime(0, 0))});
}
