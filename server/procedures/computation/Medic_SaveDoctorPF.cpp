#include "platform/db/Procedures.h"

// One doctor line of the computed claim (admission number, doctor code, insurer's fee,
// employee code, role code, actual fee), after the claim's last line. A doctor named on two
// lines of the grid keeps both: the save clears the claim's lines before it stores them.
BENEVANT_PROCEDURE("Benevant..Medic_SaveDoctorPF", 6)
{
    const QString id = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString().trimmed();
    const QVariant insurer = QVariant::fromValue(db::Money::fromVariant(args.value(2)));
    const QVariant actual = QVariant::fromValue(db::Money::fromVariant(args.value(5)));
    const QString user = args.value(3).toString().trimmed();
    const QString role = args.value(4).toString().trimmed();
    db::Transaction tx(conn);
    db::ProcResult r;
    const db::ResultSet last =
        conn.query(QStringLiteral("SELECT MAX(SortOrder) AS SortOrder FROM "
                                  "Benevant.tbMedActualDoctor WHERE IDNum = ?"),
                   {id}, source);
    const int next = last.integer(QStringLiteral("SortOrder")) + 1;
    r.affected = conn.execute(
        QStringLiteral("INSERT INTO Benevant.tbMedActualDoctor (IDNum, SortOrder, DoctorID, "
                       "DocType, ActualPF, BenevantPF, UserID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
        {id, next, code, role, actual, insurer, user}, source);
    tx.commit();
    return r;
}
