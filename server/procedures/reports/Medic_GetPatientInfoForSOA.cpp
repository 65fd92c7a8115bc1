#include "platform/db/Connection.h"
#include "platform/db/Procedures.h"
#include "platform/db/Text.h"

// The ledger header of an admission's statement of account (IDNum): the admission row of the
// summarized statement (sp_adm_loadoutpatient_vlda) with the hospital's address (HospAdd) and
// the moment the ledger is billed (BillingDate "mm/dd/yyyy", BillingTime "hh:mm AM"). No row
// when there is no such admission; a value the admission lacks is null.
BENEVANT_PROCEDURE("Benevant..Medic_GetPatientInfoForSOA", 1)
{
    const db::ResultSet admission =
        conn.callQuery(QStringLiteral("Patient_Data..sp_adm_loadoutpatient_vlda"), {args.value(0)});
    db::ProcResult r;
    QStringList columns = admission.columns();
    columns << QStringLiteral("HospAdd") << QStringLiteral("BillingDate")
            << QStringLiteral("BillingTime");
    QVector<QVector<QVariant>> rows;
    if (!admission.isEmpty()) {
        const db::ResultSet h = conn.query(
            QStringLiteral(
                "SELECT Address1 FROM Patient_Data.tbHospitalInfo ORDER BY HospitalID LIMIT 1"),
            {}, source);
        const QDateTime now = conn.serverNow();
        QVector<QVariant> row = admission.rows().first();
        row << (h.isEmpty() ? QVariant() : h.at(0, 0)) << db::text::mdy(now.date())
            << db::text::clock(now.time());
        rows << row;
    }
    r.rows = db::ResultSet(columns, rows);
    return r;
}
