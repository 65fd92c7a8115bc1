#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The patient's other confinements with an insurer benefit (hospital number, admission
// number), latest first: IDNum, Confinement ("mm/dd/yyyy - mm/dd/yyyy"), Room, Drugs, Others,
// OR (the insurer's shares) and Days.
BENEVANT_PROCEDURE("Benevant..Medic_GetBenefitsList", 2)
{
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT p.IDNum, p.AdmDate, p.DcrDate, a.MedRoomBoard, a.MedDrug, a.MedOthers, a.MedOR "
            "FROM Patient_Data.tbPatient p JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
            "WHERE p.HospNum = ? AND p.IDNum <> ? "
            "AND COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
            "+ COALESCE(a.MedOR, 0) > 0 ORDER BY p.AdmDate DESC"),
        {args.value(0).toString().trimmed(), args.value(1).toString().trimmed()}, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows()) {
        const auto from = db::date::fromVariant(r[1]);
        const auto to = db::date::fromVariant(r[2]);
        const QString period = (from ? db::date::toMdy(*from) : QString()) + QStringLiteral(" - ") +
                               (to ? db::date::toMdy(*to) : QString());
        const QVariant days =
            from && to ? QVariant(qMax<qint64>(1, from->date().daysTo(to->date()))) : QVariant();
        rows.push_back({r[0], period, r[3], r[4], r[5], r[6], days});
    }
    db::ProcResult out;
    out.rows =
        db::ResultSet({QStringLiteral("IDNum"), QStringLiteral("Confinement"),
                       QStringLiteral("Room"), QStringLiteral("Drugs"), QStringLiteral("Others"),
                       QStringLiteral("OR"), QStringLiteral("Days")},
                      rows);
    return out;
}
