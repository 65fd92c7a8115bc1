#pragma once

// The computed claim as the computation windows store it in Benevant.tbMedActual, where the
// claim component's computation, HasActualRecord and GetClaimUserID read it back.

#include "platform/db/Connection.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"

namespace procedures {

// Creates or replaces the computation of the admission in args[0] (hospital number in
// args[1], the twelve amounts in args[2..13]: actual, insurer and patient shares of room and
// board, drugs, x-ray/laboratory/others and the operating room; the employee code in
// args[14]) with the RUV and RVS code in args[ruvArg] and args[ruvArg + 1]. The patient's
// share is not kept: it is what the insurer leaves of the bill. `hospitalClaim` (the filing
// code, 1 or 2) is written only when it is valid. Amounts are read as numbers or as their
// plain decimal text.
inline db::ProcResult saveActualComputation(db::Connection &conn, const db::ProcArgs &args,
                                            const QVariant &hospitalClaim, int ruvArg,
                                            const QString &source)
{
    const QString id = args.value(0).toString().trimmed();
    auto money = [&](int i) { return QVariant::fromValue(db::Money::fromVariant(args.value(i))); };
    db::Transaction tx(conn);
    if (conn.query(QStringLiteral("SELECT 1 AS Found FROM Benevant.tbMedActual WHERE IDNum = ?"),
                   {id}, source)
            .isEmpty())
        conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum) VALUES (?)"), {id},
                     source);
    db::Params p;
    for (int i = 2; i < 10; ++i)
        p.add(money(i));
    p.add(args.value(1).toString().trimmed())
        .add(args.value(14).toString().trimmed())
        .add(conn.serverNow())
        .add(money(ruvArg))
        .add(args.value(ruvArg + 1).toString().trimmed());
    QString claimColumn;
    if (hospitalClaim.isValid()) {
        claimColumn = QStringLiteral(", HospitalClaim = ?");
        p.add(hospitalClaim);
    }
    p.add(id);
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedActual SET ActualRoomBoard = ?, ActualDrugs = ?, "
                       "ActualXrayLabOthers = ?, ActualOR = ?, MedRoomBoard = ?, MedDrug = ?, "
                       "MedOthers = ?, MedOR = ?, HospNum = ?, UserID = ?, DateComputed = ?, "
                       "RUV = ?, RVSCode = ?%1 WHERE IDNum = ?")
            .arg(claimColumn),
        p, source);
    tx.commit();
    return r;
}

// The money amount of a relative unit value given as text (leading blanks allowed): the
// units times the hospital's PCF, to the cent (halves away from zero), the units read
// exactly. Column Amount; no row for a text that is no number of units.
inline db::ProcResult rvuAmount(db::Connection &conn, const QVariant &units, const QString &source)
{
    const QString text = units.toString().trimmed();
    db::ProcResult out;
    const auto ratio = db::Ratio::fromDecimalText(text);
    if (text.isEmpty() || !ratio)
        return out;
    const db::ResultSet h = conn.query(
        QStringLiteral("SELECT PCF FROM Benevant.tbMedHospital ORDER BY HospitalID LIMIT 1"), {},
        source);
    const db::Money pcf = h.isEmpty() ? db::Money() : h.money(QStringLiteral("PCF"));
    out.rows =
        db::ResultSet({QStringLiteral("Amount")}, {{QVariant::fromValue(pcf.times(*ratio, 2))}});
    return out;
}

} // namespace procedures
