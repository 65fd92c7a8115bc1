#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

// Stores one confinement of a member in another hospital (member number, period, hospital
// name, room and board, drugs, others, OR fee, order number, physician, surgeon and
// anesthesiologist fee): afterwards exactly one row holds these values for the member and
// order number. An amount text is read as typed amounts are; an empty one is stored as null.
BENEVANT_PROCEDURE("Benevant..sp_VLDA_OtherHospital", 11)
{
    auto text = [&](int i) { return args.value(i).toString().trimmed(); };
    auto amount = [&](int i) -> QVariant {
        const QString t = text(i);
        if (t.isEmpty())
            return QVariant();
        const auto m = db::Money::parse(t);
        if (!m)
            throw db::DbError(source,
                              QStringLiteral("An amount of the confinement is not a number."));
        return m->toVariant();
    };
    const QString member = text(0);
    bool ok = false;
    const int order = args.value(7).toString().trimmed().toInt(&ok);
    if (member.isEmpty() || !ok || order < 1)
        throw db::DbError(
            source, QStringLiteral("A confinement needs a member number and an order number."));
    const db::Params v{text(1),   text(2).toUpper(), amount(3),  amount(4), amount(5), amount(6),
                       amount(8), amount(9),         amount(10), member,    order};
    db::Transaction tx(conn);
    if (conn.execute(
            QStringLiteral(
                "UPDATE Benevant.tbVLDAOtherHospital SET ConfinementPeriod = ?, HospitalName = ?, "
                "RoomAndBoard = ?, Drugs = ?, Others = ?, ORFee = ?, PhysicianFee = ?, "
                "SurgeonFee = ?, AnesFee = ? WHERE MemberNumber = ? AND OrderNum = ?"),
            v, source) == 0)
        conn.execute(
            QStringLiteral(
                "INSERT INTO Benevant.tbVLDAOtherHospital (ConfinementPeriod, HospitalName, "
                "RoomAndBoard, Drugs, Others, ORFee, PhysicianFee, SurgeonFee, AnesFee, "
                "MemberNumber, OrderNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            v, source);
    tx.commit();
    return {};
}
