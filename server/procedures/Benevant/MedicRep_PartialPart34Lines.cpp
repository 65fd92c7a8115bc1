#include "platform/db/AdmissionNumber.h"
#include "platform/db/Money.h"
#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The lines of the tentative parts 3 and 4 of a claim: the hospital charges as the user's
// last tentative computation of the admission showed them (Benevant.Medic_DumpActual: actual
// charges, the insurer's share and the patient's share as the screen had it, which need not
// be the difference of the two), then the professional fees as the saved parts 3 and 4 print
// them. No dump of that user: no charge lines.
//
// Arguments: admission number, user (the employee code the dump was written under).
// Columns: those of Benevant..MedicRep_Part34Lines.
BENEVANT_PROCEDURE("Benevant..MedicRep_PartialPart34Lines", 2)
{
    const QString source = QStringLiteral("MedicRep_PartialPart34Lines");
    const QString idNum = args.value(0).toString().trimmed();
    const QString user = args.value(1).toString().trimmed();

    const QString admissions = db::isNumericIDNum(idNum) ? QStringLiteral("Patient_Data.tbPatient")
                                                         : QStringLiteral("Patient_Data.tbOutPatient");
    const db::ResultSet who = conn.query(
        QStringLiteral("SELECT a.HospNum, a.AdmDate, a.DcrDate, COALESCE(c.LastName, m.LastName) AS LastName, "
                       "COALESCE(c.FirstName, m.FirstName) AS FirstName, "
                       "COALESCE(c.MiddleName, m.MiddleName) AS MiddleName "
                       "FROM %1 a LEFT JOIN Patient_Data.tbMaster m ON m.HospNum = a.HospNum "
                       "LEFT JOIN Benevant.tbMedPatient c ON c.IDNum = a.IDNum WHERE a.IDNum = ?")
            .arg(admissions),
        {idNum}, source);
    QVariant hospNum, admitted, discharged;
    QString patient;
    if (!who.isEmpty()) {
        hospNum = who.value(QStringLiteral("HospNum"));
        admitted = who.value(QStringLiteral("AdmDate"));
        discharged = who.value(QStringLiteral("DcrDate"));
        patient = db::search::fullName(who.text(QStringLiteral("LastName")), who.text(QStringLiteral("FirstName")),
                                       who.text(QStringLiteral("MiddleName")));
    }

    QVector<QVector<QVariant>> rows;
    const db::ResultSet dump = conn.query(
        QStringLiteral("SELECT ActualRoomBoard, ActualDrugs, ActualXrayLabOthers, ActualOR, MedRoomBoard, MedDrug, "
                       "MedOthers, MedOR, PatientRoomBoard, PatientDrugs, PatientXrayLabOthers, PatientOR "
                       "FROM Benevant.Medic_DumpActual WHERE IDNum = ? AND UserID = ?"),
        {idNum, user}, source);
    if (!dump.isEmpty()) {
        static const char *const categories[4] = {"Room and Board", "Drugs and Medicines",
                                                  "X-Ray, Laboratory and Others", "Operating Room"};
        static const char *const columns[3][4] = {
            {"ActualRoomBoard", "ActualDrugs", "ActualXrayLabOthers", "ActualOR"},
            {"MedRoomBoard", "MedDrug", "MedOthers", "MedOR"},
            {"PatientRoomBoard", "PatientDrugs", "PatientXrayLabOthers", "PatientOR"}};
        for (int k = 0; k < 4; ++k)
            rows.push_back({idNum, patient, hospNum, admitted, discharged, QStringLiteral("1"), k + 1,
                            QString::fromLatin1(categories[k]), QVariant(),
                            QVariant::fromValue(dump.money(QLatin1String(columns[0][k]))),
                            QVariant::fromValue(dump.money(QLatin1String(columns[1][k]))),
                            QVariant::fromValue(dump.money(QLatin1String(columns[2][k])))});
    }

    // The fees: every named doctor of the claim, as the saved form lists them.
    const db::ResultSet saved = conn.callQuery(QStringLiteral("Benevant..MedicRep_Part34Lines"),
                                               {idNum, QString(), QString(), QString(), QString()});
    const int section = saved.columnIndex(QStringLiteral("Section"));
    for (const auto &row : saved.rows())
        if (row.value(section).toString() == QLatin1String("2"))
            rows.push_back(row);

    db::ProcResult r;
    r.rows = db::ResultSet({QStringLiteral("IDNum"), QStringLiteral("PatientName"), QStringLiteral("HospNum"),
                            QStringLiteral("AdmDate"), QStringLiteral("DcrDate"), QStringLiteral("Section"),
                            QStringLiteral("Line"), QStringLiteral("Description"), QStringLiteral("Accreditation"),
                            QStringLiteral("Actual"), QStringLiteral("Benevant"), QStringLiteral("Patient")},
                           rows);
    return r;
}
