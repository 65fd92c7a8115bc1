#include "procedures/common/TransmittalSql.h"
#include "procedures/eclaims/EClaimsSql.h"

// Stages for the employee every transmittal of a day (mode 1) or of a day and member type
// (mode 2): transmittal date "mm/dd/yyyy", EmployeeCode, member-type code (or ""), mode. A
// transmittal already staged for that employee is not staged again.
BENEVANT_PROCEDURE("Benevant..Medic_InsertXMLTransmittal", 4)
{
    const QString employee = transmittalsql::text(args.value(1));
    db::Params params;
    params.add(employee);
    transmittalsql::addDay(params, args.value(0), source);
    QString sql = QStringLiteral(
        "INSERT INTO Benevant.tbmed_dumpXMLTransmittal (TransmittalNum, UserID) "
        "SELECT DISTINCT p.TransmittalNum, CAST(? AS VARCHAR(20)) FROM Benevant.tbMedPatient p "
        "WHERE p.TransDate >= ? AND p.TransDate < ? "
        "AND p.TransmittalNum IS NOT NULL AND p.TransmittalNum <> ''");
    if (args.value(3).toInt() == 2) {
        sql += QStringLiteral(" AND COALESCE(p.MemberType, 1) = ?");
        params.add(transmittalsql::text(args.value(2)).toInt());
    }
    sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM Benevant.tbmed_dumpXMLTransmittal s "
                          "WHERE s.UserID = ? AND s.TransmittalNum = p.TransmittalNum)");
    params.add(employee);
    db::ProcResult r;
    r.affected = conn.execute(sql, params, source);
    return r;
}
