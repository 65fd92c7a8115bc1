#pragma once

#include "platform/db/Connection.h"
#include "platform/db/DateText.h"

namespace procedures {

// One doctor row of the entry window stored beside the claim, as the procedures take it:
// admission number, code, services, date "mm/dd/yyyy", actual, insurer's and patient's fee,
// grid row.
struct DoctorRowArgs
{
    QString idNum, code, services;
    QDateTime datePerformed; // 01/01/1900 when none is given
    QVariant actualPF, insurerPF, patientPF;
    int gridRow = 0;

    static DoctorRowArgs from(const QVariantList &args)
    {
        DoctorRowArgs a;
        a.idNum = args.value(0).toString().trimmed();
        a.code = args.value(1).toString();
        a.services = args.value(2).toString();
        a.datePerformed = QDateTime(
            db::date::fromMdy(args.value(3).toString()).value_or(db::date::sentinel1900()),
            QTime(0, 0));
        a.actualPF = args.value(4);
        a.insurerPF = args.value(5);
        a.patientPF = args.value(6);
        a.gridRow = args.value(7).toInt();
        return a;
    }
};

// The row is kept under its grid row as its line number; the doctor master gives name and
// numbers (empty for an unknown code). One statement: the row is written over when it
// is there, with what the insurer paid on it kept.
inline void saveDoctorRow(db::Connection &conn, const QString &docType, const QVariantList &args,
                          const QString &name)
{
    const DoctorRowArgs a = DoctorRowArgs::from(args);
    const QString code = a.code.trimmed();
    // A row without a doctor is no doctor of the claim: an emptied row's line goes.
    if (code.isEmpty()) {
        conn.execute(QStringLiteral("DELETE FROM Benevant.tbMedDoctors WHERE IDNum = ? AND "
                                    "DocType = ? AND LineNo = ?"),
                     {a.idNum, docType, a.gridRow}, name);
        return;
    }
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
        {a.idNum, docType, a.gridRow, a.gridRow, a.code, code, a.services, a.datePerformed, code,
         code, db::toBindValue(a.actualPF), db::toBindValue(a.insurerPF),
         db::toBindValue(a.patientPF)},
        name);
}

} // namespace procedures
