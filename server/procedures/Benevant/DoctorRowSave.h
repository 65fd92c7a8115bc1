#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

namespace procedures {

// One doctor row of the entry window stored beside the claim: admission number, code,
// services, date "mm/dd/yyyy", actual, insurer's and patient's fee, grid row. The row is
// kept under its grid row as its line number; the doctor master gives name and numbers.
inline void saveDoctorRow(db::Connection &conn, const QString &docType, const QVariantList &args,
                          const QString &name)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString();
    const int row = args.value(7).toInt();
    const db::ResultSet doc = conn.query(
        QStringLiteral("SELECT LastName, FirstName, MiddleName, TIN, VLDAAccreditationNo FROM Build_File.tbcoDoctor "
                       "WHERE DoctorID = ?"),
        {code.trimmed()}, name);
    QString docName, tin, vlda;
    if (!doc.isEmpty()) {
        docName = (doc.text(QStringLiteral("LastName")) + QStringLiteral(", ") + doc.text(QStringLiteral("FirstName"))
                   + QLatin1Char(' ') + doc.text(QStringLiteral("MiddleName"))).trimmed();
        tin = doc.text(QStringLiteral("TIN"));
        vlda = doc.text(QStringLiteral("VLDAAccreditationNo"));
    }
    const QDateTime date(db::date::fromMdy(args.value(3).toString()).value_or(db::date::sentinel1900()), QTime(0, 0));
    conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE IDNum = ? AND DocType = ? AND LineNo = ?"),
                 {idNum, docType, row}, name);
    conn.execute(QStringLiteral("INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, GridRow, DocCode, DocName, "
                                "ServicePerformed, DatePerformed, TinNumber, VLDANumber, ActualPF, BenevantPF, PatientPF) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {idNum, docType, row, row, code, docName, args.value(2).toString(), date, tin, vlda,
                  db::toBindValue(args.value(4)), db::toBindValue(args.value(5)), db::toBindValue(args.value(6))},
                 name);
}

} // namespace procedures
