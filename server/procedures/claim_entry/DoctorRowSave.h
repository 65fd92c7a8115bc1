#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

namespace procedures {

// One doctor row of the entry window stored beside the claim: admission number, code,
// services, date "mm/dd/yyyy", actual, insurer's and patient's fee, grid row. The row is
// kept under its grid row as its line number; the doctor master gives name and numbers
// (empty for a blank or unknown code). One statement: the row is written over when it is
// there, with what the insurer paid on it kept.
inline void saveDoctorRow(db::Connection &conn, const QString &docType, const QVariantList &args,
                          const QString &name)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString();
    const int row = args.value(7).toInt();
    const QDateTime date(
        db::date::fromMdy(args.value(3).toString()).value_or(db::date::sentinel1900()),
        QTime(0, 0));
    conn.execute(
        QStringLiteral(
            "INSERT INTO Benevant.tbMedDoctors (IDNum, DocType, LineNo, GridRow, DocCode, DocName, "
            "ServicePerformed, "
            "DatePerformed, TinNumber, VLDANumber, ActualPF, BenevantPF, PatientPF) "
            "VALUES (?, ?, ?, ?, ?, "
            "COALESCE((SELECT TRIM(COALESCE(LastName, '') || ', ' || COALESCE(FirstName, '') || ' "
            "' || "
            "COALESCE(MiddleName, '')) FROM Build_File.tbcoDoctor WHERE DoctorID = ?), ''), ?, ?, "
            "COALESCE((SELECT TIN FROM Build_File.tbcoDoctor WHERE DoctorID = ?), ''), "
            "COALESCE((SELECT VLDAAccreditationNo FROM Build_File.tbcoDoctor WHERE DoctorID = ?), "
            "''), ?, ?, ?) "
            "ON CONFLICT (IDNum, DocType, LineNo) DO UPDATE SET GridRow = excluded.GridRow, "
            "DocCode = excluded.DocCode, "
            "DocName = excluded.DocName, ServicePerformed = excluded.ServicePerformed, "
            "DatePerformed = excluded.DatePerformed, TinNumber = excluded.TinNumber, VLDANumber = "
            "excluded.VLDANumber, "
            "ActualPF = excluded.ActualPF, BenevantPF = excluded.BenevantPF, PatientPF = "
            "excluded.PatientPF"),
        {idNum, docType, row, row, code, code.trimmed(), args.value(2).toString(), date,
         code.trimmed(), code.trimmed(), db::toBindValue(args.value(4)),
         db::toBindValue(args.value(5)), db::toBindValue(args.value(6))},
        name);
}

} // namespace procedures
