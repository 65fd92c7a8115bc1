#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The patient's other visits and confinements with an insurer benefit (hospital number,
// admission number), latest first: IDNum, Confinement ("mm/dd/yyyy - mm/dd/yyyy"), Room,
// Drugs, Others, OR (the insurer's shares), Days and Type ("OUT" or "IN").
BENEVANT_PROCEDURE("Benevant..Medic_GetBenefitsListOP", 2)
{
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT x.IDNum, x.AdmDate, x.DcrDate, a.MedRoomBoard, a.MedDrug, a.MedOthers, "
            "a.MedOR, x.Kind "
            "FROM (SELECT IDNum, HospNum, AdmDate, DcrDate, 'OUT' AS Kind FROM "
            "Patient_Data.tbOutPatient "
            "UNION ALL SELECT IDNum, HospNum, AdmDate, DcrDate, 'IN' AS Kind FROM "
            "Patient_Data.tbPatient) x "
            "JOIN Benevant.tbMedActual a ON a.IDNum = x.IDNum "
            "WHERE x.HospNum = ? AND x.IDNum <> ? "
            "AND COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
            "+ COALESCE(a.MedOR, 0) > 0 ORDER BY x.AdmDate DESC"),
        {args.value(0).toString().trimmed(), args.value(1).toString().trimmed()}, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows()) {
        const auto from = db::date::fromVariant(r[1]);
        const auto to = db::date::fromVariant(r[2]);
        const QString period = (from ? db::date::toMdy(*from) : QString()) + QStringLiteral(" - ") +
                               (to ? db::date::toMdy(*to) : QString());
        const QVariant days =
            from && to ? QVariant(qMax<qint64>(1, from->date().daysTo(to->date()))) : QVariant();
        rows.push_back({r[0], period, r[3], r[4], r[5], r[6], days, r[7]});
    }
    db::ProcResult out;
    out.rows =
        db::ResultSet({QStringLiteral("IDNum"), QStringLiteral("Confinement"),
                       QStringLiteral("Room"), QStringLiteral("Drugs"), QStringLiteral("Others"),
                       QStringLiteral("OR"), QStringLiteral("Days"), QStringLiteral("Type")},
                      rows);
    return out;
}
