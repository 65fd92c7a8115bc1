#include "platform/db/Procedures.h"

// Gives one listed doctor of an admission its role code and order (admission number,
// doctor code, role code, order). The list is read in SortOrder, so the order is kept there:
// order n takes the first free place from n * 100, ahead of n + 1 and behind n - 1; doctors
// the clerk gave the same order keep the sequence in which they were updated.
BENEVANT_PROCEDURE("Benevant..Medic_UpdateDoctorType", 4)
{
    const QString idNum = args.value(0).toString().trimmed();
    const QString code = args.value(1).toString().trimmed();
    const QString role = args.value(2).toString().trimmed();
    bool numeric = false;
    const int order = args.value(3).toString().trimmed().toInt(&numeric);
    db::Transaction tx(conn);
    db::ProcResult r;
    r.affected = conn.execute(QStringLiteral("UPDATE Benevant.tbMedActualDoctor SET DocType = ? "
                                             "WHERE IDNum = ? AND DoctorID = ?"),
                              {role, idNum, code}, source);
    if (numeric && order >= 1 && order <= 12 && r.affected > 0) {
        db::ResultSet taken =
            conn.query(QStringLiteral("SELECT SortOrder FROM Benevant.tbMedActualDoctor "
                                      "WHERE IDNum = ? AND SortOrder >= ? AND SortOrder < ? "
                                      "ORDER BY SortOrder"),
                       {idNum, order * 100, order * 100 + 100}, source);
        int place = order * 100;
        for (taken.moveFirst(); !taken.eof(); taken.moveNext())
            if (taken.integer(QStringLiteral("SortOrder")) == place)
                ++place;
        if (place < order * 100 + 100)
            conn.execute(
                QStringLiteral(
                    "UPDATE Benevant.tbMedActualDoctor SET SortOrder = ? "
                    "WHERE IDNum = ? AND DoctorID = ? AND (SortOrder < ? OR SortOrder >= ?)"),
                {place, idNum, code, order * 100, order * 100 + 100}, source);
    }
    tx.commit();
    return r;
}
