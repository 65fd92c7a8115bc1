/*
 * Builds one name expression and runs it against the table that the admission number's kind calls
 * for: the patient master joined through the admission, or the direct claim's own row.
 */
#include "platform/db/Procedures.h"

#include "platform/db/AdmissionNumber.h"

// The patient's full name of an admission, "LAST, FIRST MIDDLE", from the patient master
// (a direct filer's claim carries the name itself). Column: PatientName.
BENEVANT_PROCEDURE("Benevant..funcGetFullName", 1)
{
    const QString idNum = args.value(0).toString().trimmed();
    // Both queries must alias their name table as m. Null parts become empty text: Cruz, Ana and
    // no middle name give "Cruz, Ana", while a row with no names at all gives ",".
    static const QString name =
        QStringLiteral("TRIM(COALESCE(m.LastName, '') || ', ' || COALESCE(m.FirstName, '') || "
                       "CASE WHEN COALESCE(m.MiddleName, '') = '' THEN '' ELSE ' ' || m.MiddleName "
                       "END) AS PatientName");
    db::ProcResult r;
    switch (db::admissionKind(idNum)) {
    case db::AdmissionKind::InPatient:
    case db::AdmissionKind::OutPatient: {
        const QString table = db::admissionKind(idNum) == db::AdmissionKind::InPatient
                                  ? QStringLiteral("Patient_Data.tbPatient")
                                  : QStringLiteral("Patient_Data.tbOutPatient");
        // The inner join yields no row when the admission's HospNum has no master record.
        r.rows = conn.query(
            QStringLiteral(
                "SELECT %1 FROM %2 a JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                "WHERE a.IDNum = ?")
                .arg(name, table),
            {idNum}, source);
        break;
    }
    case db::AdmissionKind::Direct:
        r.rows = conn.query(
            QStringLiteral("SELECT %1 FROM Benevant.tbMedPatient m WHERE m.IDNum = ?").arg(name),
            {idNum}, source);
        break;
    case db::AdmissionKind::None:
        break;
    }
    return r;
}
