#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"

#include <QStringList>

// What a direct claim's waiver starts from, for a waiver code ("CO" confinement, "CH"
// chemotherapy, "CA" CAPD, "OPD" other out-patient care with an operation): the total of the
// claim's official receipts (Amount) and the last of them (RefNum), for "OPD" the operation
// its surgeon performed (ExamName), and the day the confinement began (Confinement). One row
// for a claim that has a header, none for another code. A claim without receipts gives null
// Amount and RefNum.
BENEVANT_PROCEDURE("Benevant..MedicRep_Waiver", 2)
{
    const QString id = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString().trimmed();
    static const QStringList codes = {QStringLiteral("CO"), QStringLiteral("CH"),
                                      QStringLiteral("CA"), QStringLiteral("OPD")};
    db::ProcResult r;
    if (!codes.contains(code)) {
        r.rows = db::ResultSet({QStringLiteral("Amount"), QStringLiteral("ExamName"),
                                QStringLiteral("RefNum"), QStringLiteral("Confinement")},
                               {});
        return r;
    }
    const bool opd = code == QLatin1String("OPD");
    r.rows = conn.query(
        QStringLiteral(
            "SELECT (SELECT SUM(o.Amount) FROM Billing.tbCashORMaster o WHERE o.IDNum = p.IDNum) "
            "AS Amount, %1 AS ExamName, "
            "(SELECT MAX(o.RefNum) FROM Billing.tbCashORMaster o WHERE o.IDNum = p.IDNum) AS "
            "RefNum, p.AdmissionDate AS Confinement FROM Benevant.tbMedPatient p WHERE p.IDNum = ?")
            .arg(opd ? QStringLiteral(
                           "(SELECT MIN(d.ServicePerformed) FROM Benevant.tbMedDoctors d WHERE "
                           "d.IDNum = p.IDNum AND d.DocType = 'S' AND "
                           "COALESCE(d.ServicePerformed, '') <> '')")
                     : QStringLiteral("CAST(NULL AS VARCHAR(100))")),
        {id}, source);
    return r;
}
