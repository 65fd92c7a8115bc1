#include "platform/db/DateText.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/Text.h"

// The admission row the summarized statement of accounts heads its page with (IDNum): an
// in-patient admission, or an out-patient visit for a number ending in "B". Columns:
// AccountNum, Age, PatientName, Address, Company, HospNum, AdmDate, DCRDate ("mm/dd/yyyy"),
// Room and RoomID (the room), RoomRate (the daily rate last billed, "1500.00"), AdmTIME, DcrTIME
// ("hh:mm AM"), Remarks, doctorID1 (the attending doctor's code), Doctor (the name), creditlimit. A
// value the admission lacks is null. No row when there is no such admission.
BENEVANT_PROCEDURE("Patient_Data..sp_adm_loadoutpatient_vlda", 1)
{
    const QString id = args.value(0).toString().trimmed();
    const bool visit = id.endsWith(QLatin1Char('B'));
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT a.AccountNum, m.BirthDate, TRIM(COALESCE(m.LastName, '') || ', ' || "
            "COALESCE(m.FirstName, '') || ' ' || "
            "COALESCE(m.MiddleName, '')) AS PatientName, m.Address, c.EmployerName, a.HospNum, "
            "a.AdmDate, a.DcrDate, "
            "%1 AS RoomID, a.AttendingDr, "
            "NULLIF(TRIM(COALESCE(d.LastName, '') || ', ' || COALESCE(d.FirstName, '')), ',') AS "
            "Doctor, %3 AS RoomRate "
            "FROM %2 a JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
            "LEFT JOIN Benevant.tbMedPatient c ON c.IDNum = a.IDNum "
            "LEFT JOIN Build_File.tbcoDoctor d ON d.DoctorID = a.AttendingDr WHERE a.IDNum = ?")
            .arg(visit ? QStringLiteral("NULL") : QStringLiteral("a.RoomID"),
                 visit ? QStringLiteral("Patient_Data.tbOutPatient")
                       : QStringLiteral("Patient_Data.tbPatient"),
                 // The room's daily rate as last billed: the latest room-and-board line's
                 // amount per day.
                 visit ? QStringLiteral("NULL")
                       : QStringLiteral(
                             "(SELECT b.Amount * 1.0 / b.Quantity FROM Billing.tbBillDailyBill b "
                             "WHERE b.IDNum = a.IDNum AND b.RevenueID = 'RB' AND b.Quantity > 0 "
                             "ORDER BY b.TransDate DESC, b.LineID DESC LIMIT 1)")),
        {id}, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &row : rs.rows()) {
        const auto born = db::date::fromVariant(row[1]);
        const auto admitted = db::date::fromVariant(row[6]);
        const auto discharged = db::date::fromVariant(row[7]);
        QVariant age;
        if (born && admitted) {
            int years = admitted->date().year() - born->date().year();
            if (admitted->date() < born->date().addYears(years))
                --years;
            age = QString::number(years);
        }
        auto day = [](const std::optional<QDateTime> &d) {
            return d ? QVariant(db::date::toMdy(*d)) : QVariant();
        };
        auto time = [](const std::optional<QDateTime> &d) {
            return d ? QVariant(db::text::clock(d->time())) : QVariant();
        };
        const QVariant rate = row[11].isNull()
                                  ? QVariant()
                                  : QVariant(db::text::plain(db::Money::fromVariant(row[11])));
        rows.push_back({row[0], age, row[2], row[3], row[4], row[5], day(admitted), day(discharged),
                        row[8], row[8], rate, time(admitted), time(discharged), QVariant(), row[9],
                        row[10], QVariant()});
    }
    db::ProcResult r;
    r.rows = db::ResultSet(
        {QStringLiteral("AccountNum"), QStringLiteral("Age"), QStringLiteral("PatientName"),
         QStringLiteral("Address"), QStringLiteral("Company"), QStringLiteral("HospNum"),
         QStringLiteral("AdmDate"), QStringLiteral("DCRDate"), QStringLiteral("Room"),
         QStringLiteral("RoomID"), QStringLiteral("RoomRate"), QStringLiteral("AdmTIME"),
         QStringLiteral("DcrTIME"), QStringLiteral("Remarks"), QStringLiteral("doctorID1"),
         QStringLiteral("Doctor"), QStringLiteral("creditlimit")},
        std::move(rows));
    return r;
}
