#include "platform/db/Procedures.h"

// A doctor's actual fee on the computed claim (admission number, doctor code, actual fee,
// employee code), on that doctor's last line: the one Medic_SaveDoctorPF has just stored, so
// an earlier line of the same doctor keeps its own fee.
BENEVANT_PROCEDURE("Benevant..Medic_SaveActualDoctorPF", 4)
{
    const QString id = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString().trimmed();
    db::ProcResult r;
    r.affected = conn.execute(
        QStringLiteral("UPDATE Benevant.tbMedActualDoctor SET ActualPF = ?, UserID = ? WHERE "
                       "IDNum = ? AND DoctorID = ? AND SortOrder = (SELECT MAX(d.SortOrder) "
                       "FROM Benevant.tbMedActualDoctor d WHERE d.IDNum = ? AND d.DoctorID = ?)"),
        {QVariant::fromValue(db::Money::fromVariant(args.value(2))),
         args.value(3).toString().trimmed(), id, code, id, code},
        source);
    return r;
}
