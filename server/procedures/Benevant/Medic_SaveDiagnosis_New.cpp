#include "platform/db/Procedures.h"

// Details of diagnosis lines 1 to 20 of a claim: the admission number, then the texts,
// ICD-10 codes, RVS codes, related procedures, dates of operation and lateralities of the
// twenty lines, field by field. Line n is kept under DiagID n.
BENEVANT_PROCEDURE("Benevant..Medic_SaveDiagnosis_New", 121)
{
    const QString idNum = args.value(0).toString().trimmed();
    auto field = [&](int f, int n) { return args.value(1 + 20 * f + (n - 1)).toString(); };
    for (int n = 1; n <= 20; ++n) {
        const db::Params values{field(2, n), field(3, n), field(4, n), field(5, n), idNum, n};
        const int updated = conn.execute(
            QStringLiteral("UPDATE Benevant.tbMedDiagnosis SET RVSCode = ?, RelatedOperation = ?, DateOfOperation = ?, "
                           "Laterality = ? WHERE IDNum = ? AND DiagID = ?"),
            values, QStringLiteral("Medic_SaveDiagnosis_New"));
        if (updated == 0)
            conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedDiagnosis (IDNum, DiagID, Diagnosis, ICDCode, RVSCode, "
                                        "RelatedOperation, DateOfOperation, Laterality) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                         {idNum, n, field(0, n), field(1, n), field(2, n), field(3, n), field(4, n), field(5, n)},
                         QStringLiteral("Medic_SaveDiagnosis_New"));
    }
    return {};
}
