/*
 * Sorts the trimmed admission number into a kind, which picks the one table to read; a number
 * missing from that table is not looked for in the others.
 */
#include "platform/db/Procedures.h"

#include "platform/db/AdmissionNumber.h"

// The member-type code of an admission, from the table that holds it. Column: MemberType.
BENEVANT_PROCEDURE("Benevant..Medic_GetMemberType", 1)
{
    const QString idNum = args.value(0).toString().trimmed();
    db::ProcResult r;
    QString table;
    switch (db::admissionKind(idNum)) {
    case db::AdmissionKind::InPatient:
        table = QStringLiteral("Patient_Data.tbPatient");
        break;
    case db::AdmissionKind::OutPatient:
        table = QStringLiteral("Patient_Data.tbOutPatient");
        break;
    case db::AdmissionKind::Direct:
        table = QStringLiteral("Benevant.tbMedPatient");
        break;
    case db::AdmissionKind::None:
        return r;
    }
    // Only the fixed table names above reach %1; the admission number is bound to the placeholder.
    r.rows = conn.query(QStringLiteral("SELECT MemberType FROM %1 WHERE IDNum = ?").arg(table),
                        {idNum}, source);
    return r;
}
