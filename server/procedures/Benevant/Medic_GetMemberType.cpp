#include "platform/db/Procedures.h"

#include "procedures/Benevant/AdmissionKind.h"

// The member-type code of an admission, from the table that holds it. Column: MemberType.
BENEVANT_PROCEDURE("Benevant..Medic_GetMemberType", 1)
{
    const QString idNum = args.value(0).toString().trimmed();
    db::ProcResult r;
    QString table;
    switch (procedures::admissionKind(idNum)) {
    case procedures::AdmissionKind::InPatient: table = QStringLiteral("Patient_Data.tbPatient"); break;
    case procedures::AdmissionKind::OutPatient: table = QStringLiteral("Patient_Data.tbOutPatient"); break;
    case procedures::AdmissionKind::Direct: table = QStringLiteral("Benevant.tbMedPatient"); break;
    case procedures::AdmissionKind::None: return r;
    }
    r.rows = conn.query(QStringLiteral("SELECT MemberType FROM %1 WHERE IDNum = ?").arg(table), {idNum},
                        QStringLiteral("Medic_GetMemberType"));
    return r;
}
