#include "platform/db/Procedures.h"

// The RVS codes a search text finds for the RVS picker's list: codes that begin with it or
// descriptions that contain it (any case). Columns: the text shown ("code - description") and
// the code.
BENEVANT_PROCEDURE("Benevant..Medic_ListRVS", 1)
{
    QString text = args.value(0).toString().trimmed().toUpper();
    QString escaped;
    for (QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    db::ProcResult r;
    r.rows = conn.query(
        QStringLiteral(
            "SELECT Node_Key || ' - ' || COALESCE(Description, '') AS RVSDescription, "
            "Node_Key AS RVS FROM Benevant.tbMedRVS "
            "WHERE UPPER(Node_Key) LIKE ? ESCAPE '\\' OR UPPER(Description) LIKE ? ESCAPE '\\' "
            "ORDER BY Node_Key"),
        {escaped + QLatin1Char('%'), QLatin1Char('%') + escaped + QLatin1Char('%')}, source);
    return r;
}
