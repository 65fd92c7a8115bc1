#include "platform/db/Procedures.h"

// The doctors of a claim with their fee and the payment recorded on them: admission, list
// kind ("1": every doctor of the claim), search text (a prefix of the doctor's name, empty
// for all). Columns DoctorID, Doctor, Amount (the doctor's actual fee), Payment, WTax, NET.
BENEVANT_PROCEDURE("Benevant..Medic_DoctorList_Patient", 3)
{
    const QString search = args.value(2).toString().trimmed();
    QString sql = QStringLiteral(
        "SELECT d.DocCode AS DoctorID, COALESCE(NULLIF(d.DocName, ''), TRIM(m.LastName || ', ' || "
        "m.FirstName)) AS Doctor, "
        "d.ActualPF AS Amount, d.Payment, d.WTax, d.Net AS NET FROM Benevant.tbMedDoctors d "
        "LEFT JOIN Build_File.tbcoDoctor m ON m.DoctorID = d.DocCode WHERE d.IDNum = ? AND "
        "d.DocCode IS NOT NULL "
        "AND d.DocCode <> ''");
    db::Params params{args.value(0).toString().trimmed()};
    if (!search.isEmpty()) {
        sql += QStringLiteral(" AND UPPER(COALESCE(d.DocName, '')) LIKE ?");
        params.add(search.toUpper() + QLatin1Char('%'));
    }
    sql += QStringLiteral(" ORDER BY d.DocType, d.LineNo");
    db::ProcResult r;
    r.rows = conn.query(sql, params, source);
    return r;
}
