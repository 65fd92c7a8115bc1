#include "platform/db/Procedures.h"

// A doctor's actual fee on the computed claim (admission number, doctor code, actual fee,
// employee code).
BENEVANT_PROCEDURE("Benevant..Medic_SaveActualDoctorPF", 4)
{
    db::ProcResult r;
    r.affected =
        conn.execute(QStringLiteral("UPDATE Benevant.tbMedActualDoctor SET ActualPF = ?, UserID = "
                                    "? WHERE IDNum = ? AND DoctorID = ?"),
                     {QVariant::fromValue(db::Money::fromVariant(args.value(2))),
                      args.value(3).toString().trimmed(), args.value(0).toString().trimmed(),
                      args.value(1).toString().trimmed()},
                     source);
    return r;
}
