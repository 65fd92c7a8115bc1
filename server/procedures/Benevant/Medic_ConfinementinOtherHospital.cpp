#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The claim's confinements in other hospitals, in line order. Columns: MemberNumber,
// ConfinementPeriod ("mm/dd/yyyy - mm/dd/yyyy"), HospitalName, RoomBoard, Drugs, Others,
// ORFee.
BENEVANT_PROCEDURE("Benevant..Medic_ConfinementinOtherHospital", 1)
{
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT MemberNumber, DateFrom, DateTo, HospitalName, RoomBoard, Drugs, Others, ORFee "
                       "FROM Benevant.tbMedOtherHospital WHERE IDNum = ? ORDER BY LineNo"),
        {args.value(0).toString().trimmed()}, QStringLiteral("Medic_ConfinementinOtherHospital"));
    auto day = [](const QVariant &v) {
        const auto d = db::date::fromVariant(v);
        return d ? db::date::toMdy(*d) : QString();
    };
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows())
        rows.push_back({r[0], day(r[1]) + QStringLiteral(" - ") + day(r[2]), r[3], r[4], r[5], r[6], r[7]});
    db::ProcResult out;
    out.rows = db::ResultSet({QStringLiteral("MemberNumber"), QStringLiteral("ConfinementPeriod"),
                              QStringLiteral("HospitalName"), QStringLiteral("RoomBoard"), QStringLiteral("Drugs"),
                              QStringLiteral("Others"), QStringLiteral("ORFee")},
                             rows);
    return out;
}
