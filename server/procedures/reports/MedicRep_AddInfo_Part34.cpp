#include "platform/db/AdmissionNumber.h"
#include "platform/db/DateText.h"
#include "platform/db/Procedures.h"

// The admission's details that some hospitals print on parts 3 and 4 of the claim: the days
// of confinement (Confinement, as text: the days from admission to discharge, at least 1;
// empty while not discharged), the account number, and the admission and discharge date and
// time. Argument: the admission number (an in-patient's of digits, else an out-patient
// visit's). No row for an admission the hospital's records do not hold.
BENEVANT_PROCEDURE("Benevant..MedicRep_AddInfo_Part34", 1)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString table = db::isNumericIDNum(idNum) ? QStringLiteral("Patient_Data.tbPatient")
                                                    : QStringLiteral("Patient_Data.tbOutPatient");
    const db::ResultSet rs = conn.query(
        QStringLiteral("SELECT AccountNum, AdmDate, DcrDate FROM %1 WHERE IDNum = ?").arg(table),
        {idNum}, source);
    db::ProcResult r;
    QVector<QVector<QVariant>> rows;
    for (const auto &row : rs.rows()) {
        const auto admitted = db::date::fromVariant(row[1]);
        const auto discharged = db::date::fromVariant(row[2]);
        QString days;
        if (admitted && discharged)
            days =
                QString::number(std::max<qint64>(1, admitted->date().daysTo(discharged->date())));
        rows.push_back({days, row[0], row[1], row[2]});
    }
    r.rows = db::ResultSet({QStringLiteral("Confinement"), QStringLiteral("AccountNumber"),
                            QStringLiteral("AdmDate"), QStringLiteral("DCRDate")},
                           rows);
    return r;
}
