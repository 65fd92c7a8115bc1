// Demo rows of the first viewer's claim reports: the quality-objective steps of the claims
// discharged from 2023 on (received two days after discharge, transmitted on the
// transmittal's date) and the daily discharge list prepared for the demo's last discharge day.
#include "demo/Demo.h"

#include "platform/db/DateText.h"

BENEVANT_DEMO_STEP(1820, "report catalogue: quality-objective steps and a daily discharge list")
{
    db::Connection &c = ctx.conn;
    const db::ResultSet claims =
        c.query(QStringLiteral("SELECT IDNum, DischargeDate, TransDate FROM Benevant.tbMedPatient "
                               "WHERE DischargeDate >= ? ORDER BY IDNum"),
                {QDateTime(QDate(2023, 1, 1), QTime(0, 0))}, QStringLiteral("demo recent claims"));
    demo::Inserter step(c, QStringLiteral("Benevant.tbMedQualityObjective"),
                        {QStringLiteral("IDNum"), QStringLiteral("Step"),
                         QStringLiteral("UserName"), QStringLiteral("StepDate"),
                         QStringLiteral("DateRecorded")});
    for (const auto &row : claims.rows()) {
        const auto discharged = db::date::fromVariant(row[1]);
        if (!discharged)
            continue;
        const QDateTime received(discharged->date().addDays(2), QTime(10, 0));
        step.add(
            {row[0], QStringLiteral("RECEIVED"), QStringLiteral("ANA REYES"), received, received});
        if (const auto sent = db::date::fromVariant(row[2]))
            step.add(
                {row[0], QStringLiteral("TRANSMITTED"), QStringLiteral("JOSE CRUZ"), *sent, *sent});
    }
    const db::ResultSet last =
        c.query(QStringLiteral("SELECT MAX(DcrDate) FROM Patient_Data.tbPatient"), {},
                QStringLiteral("demo last discharge"));
    if (const auto day = db::date::fromVariant(last.rows().value(0).value(0)))
        c.call(QStringLiteral("Patient_Data..sp_Adm_DailyDischarges"),
               {db::date::toMdy(day->date())});
}

// The members' logbooks: every in-patient admission of a member, and the ones that came
// through the emergency room as its visits.
BENEVANT_DEMO_STEP(1821, "report catalogue: the members' admission and emergency-room logbooks")
{
    db::Connection &c = ctx.conn;
    for (const char *type : {"A", "E"})
        c.execute(
            QStringLiteral(
                "INSERT INTO REPORTS.tbVLDALogbook (LogType, IDNum, HospNum, PatientName, LogDate, "
                "MemberType, "
                "MemberNumber, ERNum, Diagnosis, AttendingDr) "
                "SELECT ?, a.IDNum, a.HospNum, TRIM(COALESCE(m.LastName, '') || ', ' || "
                "COALESCE(m.FirstName, '') || ' ' || COALESCE(m.MiddleName, '')), a.AdmDate, "
                "a.MemberType, "
                "p.MemberNumber, a.ERNum, a.AdmittingDiagnosis, a.AttendingDr "
                "FROM Patient_Data.tbPatient a "
                "JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                "LEFT JOIN Benevant.tbMedPatient p ON p.IDNum = a.IDNum "
                "WHERE COALESCE(a.IsVLDA, 0) <> 0 AND (? = 'A' OR COALESCE(a.ERNum, '') <> '')"),
            {QLatin1String(type), QLatin1String(type)}, QStringLiteral("demo members' logbooks"));
}
