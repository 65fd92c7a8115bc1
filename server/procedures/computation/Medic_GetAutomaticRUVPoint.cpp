#include "platform/db/Procedures.h"

// The relative value scale code of the admission's first coded procedure and its unit value
// (the new unit where the scale has one). Columns code and Unit, both texts; Unit is null
// for a code the scale does not know. No row without a coded procedure.
BENEVANT_PROCEDURE("Benevant..Medic_GetAutomaticRUVPoint", 1)
{
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT p.ProcedureCode, COALESCE(r.NewUnit, r.Unit) AS Unit "
                       "FROM Patient_Data.tbPatientICDProcedure p "
                       "LEFT JOIN Benevant.tbMedRVS r ON r.Node_Key = p.ProcedureCode "
                       "WHERE p.IDNum = ? AND COALESCE(p.ProcedureCode, '') <> '' ORDER BY p.Seq"),
        {args.value(0).toString().trimmed()}, source);
    QVector<QVector<QVariant>> rows;
    for (const auto &r : rs.rows()) {
        QVariant unit;
        if (!r[1].isNull()) {
            QString t = db::Money::fromVariant(r[1]).toDecimalText();
            while (t.contains(QLatin1Char('.')) &&
                   (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
                t.chop(1);
            unit = t;
        }
        rows.push_back({r[0], unit});
    }
    db::ProcResult out;
    out.rows = db::ResultSet({QStringLiteral("code"), QStringLiteral("Unit")}, rows);
    return out;
}
