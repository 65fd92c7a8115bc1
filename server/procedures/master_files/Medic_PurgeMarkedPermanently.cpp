#include "platform/db/Procedures.h"

#include <QStringList>

// Removes a claim for good: its rows in every claims table keyed by the admission number,
// the claim header last, and records who purged it. One transaction: a failure leaves the
// claim whole.
BENEVANT_PROCEDURE("Benevant..Medic_PurgeMarkedPermanently", 2)
{
    const QString idNum = args.value(0).toString().trimmed();
    // clang-format off
    static const QStringList satellites = {
        QStringLiteral("Benevant.tbMedActual"),        QStringLiteral("Benevant.tbMedActual_Package"),
        QStringLiteral("Benevant.tbMedActualDoctor"),  QStringLiteral("Benevant.tbMedDoctors"),
        QStringLiteral("Benevant.tbMedDiagnosis"),     QStringLiteral("Benevant.tbMedSOA"),
        QStringLiteral("Benevant.tbMedPayment"),       QStringLiteral("Benevant.tbMedCM"),
        QStringLiteral("Benevant.tbMedClaim"),         QStringLiteral("Benevant.tbMedForm"),
        QStringLiteral("Benevant.tbMedPettyCash"),     QStringLiteral("Benevant.tbMedDoctorPFPayment"),
        QStringLiteral("Benevant.tbMedLetterOfUnderpaid"),
        QStringLiteral("Benevant.tbMedPatient"),
    };
    // clang-format on
    db::Transaction tx(conn);
    db::ProcResult r;
    for (const QString &table : satellites) {
        if (!conn.tableExists(table))
            continue;
        // The key is spelt IDNum, Idnum or idnum; tables of other areas may still lack it.
        const db::ResultSet shape =
            conn.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table), {}, source);
        if (!shape.hasColumn(QStringLiteral("IDNum")))
            continue;
        r.affected += conn.execute(QStringLiteral("DELETE FROM %1 WHERE IDNum = ?").arg(table),
                                   {idNum}, source);
    }
    conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedPurgeLog (IDNum, PurgedBy, DatePurged) "
                                "VALUES (?, ?, {{NOW}})"),
                 {idNum, args.value(1).toString().trimmed()}, source);
    tx.commit();
    return r;
}
