#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The claims the insurer returned to the hospital (isTagRTH set), newest transmittal first.
// Columns: IDNum, PatientName, MemberNumber, ConfinementDate ("mm/dd/yyyy - mm/dd/yyyy"),
// Claims (the insurer's share of the hospital charges and the doctors' fees), Days (days
// since the claim was transmitted, as of the server's date).
BENEVANT_PROCEDURE("Benevant..Medic_CheckRTHClaims", 0)
{
    const db::ResultSet rs = conn.query(
        QStringLiteral(
            "SELECT p.IDNum, p.LastName, p.FirstName, p.MiddleName, r.MemberNumber, p.AdmissionDate, "
            "p.DischargeDate, p.TransDate, "
            "COALESCE(a.MedRoomBoard, 0) + COALESCE(a.MedDrug, 0) + COALESCE(a.MedOthers, 0) "
            "+ COALESCE(a.MedOR, 0) + COALESCE((SELECT SUM(d.BenevantPF) FROM Benevant.tbMedDoctors d "
            "WHERE d.IDNum = p.IDNum), 0) AS Claims "
            "FROM Benevant.tbMedPatient p "
            "LEFT JOIN Benevant.tbMedActual a ON a.IDNum = p.IDNum "
            "LEFT JOIN Benevant.tbMedRelationship r ON r.IDNum = p.IDNum "
            "WHERE p.istagrth = 1 ORDER BY p.TransDate DESC, p.IDNum"),
        {}, QStringLiteral("Medic_CheckRTHClaims"));
    const QDate today = conn.serverNow().date();
    QVector<QVector<QVariant>> rows;
    rows.reserve(rs.rowCount());
    for (const auto &row : rs.rows()) {
        const auto trans = db::date::fromVariant(row[7]);
        rows.push_back({row[0].toString(),
                        db::search::fullName(row[1].toString(), row[2].toString(), row[3].toString()),
                        row[4].toString(),
                        db::search::mdy(row[5]) + QStringLiteral(" - ") + db::search::mdy(row[6]),
                        db::Money::fromVariant(row[8]).format(QStringLiteral("##,###,##0.00")),
                        trans ? QVariant(int(trans->date().daysTo(today))) : QVariant()});
    }
    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("MemberNumber"),
                            QStringLiteral("ConfinementDate"), QStringLiteral("Claims"), QStringLiteral("Days")},
                           std::move(rows));
    return r;
}
