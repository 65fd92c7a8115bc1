#include "platform/db/Procedures.h"

// The money amount of a relative unit value: the units times the hospital's PCF, to the
// cent (halves away from zero), the units read exactly. Column Amount; no row for a text that is no
// number of units.
BENEVANT_PROCEDURE("Benevant..Medic_GetNewRVUPts", 1)
{
    const QString text = args.value(0).toString().trimmed();
    db::ProcResult out;
    const auto units = db::Ratio::fromDecimalText(text);
    if (text.isEmpty() || !units)
        return out;
    const db::ResultSet h = conn.query(
        QStringLiteral("SELECT PCF FROM Benevant.tbMedHospital ORDER BY HospitalID LIMIT 1"), {},
        source);
    const db::Money pcf = h.isEmpty() ? db::Money() : h.money(QStringLiteral("PCF"));
    const db::Money amount = pcf.times(*units, 2);
    out.rows = db::ResultSet({QStringLiteral("Amount")}, {{QVariant::fromValue(amount)}});
    return out;
}
