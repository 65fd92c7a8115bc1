#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The packages a typed code may mean, after the first `offset` rows, at most `count`: the
// package of exactly that code when there is one, else those whose code or name (in any
// case) begins with the text (every package for an empty text), in name and code order.
// Columns: Description, code.
BENEVANT_PROCEDURE("Patient_Data..sp_Adm_SearchPackage", 3)
{
    const QString text = args.value(0).toString().trimmed();
    const qint64 offset = qMax<qint64>(0, args.value(1).toLongLong());
    const qint64 count = qMax<qint64>(0, args.value(2).toLongLong());
    const QString select =
        QStringLiteral("SELECT Package AS Description, CAST(PackageID AS VARCHAR(20)) AS code "
                       "FROM Benevant.tbMedPackage WHERE ");
    db::ProcResult r;
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    if (isNumber) {
        r.rows = conn.query(select + QStringLiteral("PackageID = ?"), {id}, source);
        if (!r.rows.isEmpty()) {
            // The one package is the whole list: a later page holds nothing.
            if (offset > 0)
                r.rows = db::ResultSet(r.rows.columns(), {});
            return r;
        }
    }
    const QString pattern = db::search::likePrefix(text);
    r.rows = conn.query(select + QStringLiteral("UPPER(COALESCE(Package, '')) LIKE ? ESCAPE '\\' "
                                                "OR CAST(PackageID AS VARCHAR(20)) LIKE ? "
                                                "ESCAPE '\\' ORDER BY Package, PackageID "
                                                "LIMIT ? OFFSET ?"),
                        {pattern, pattern, count, offset}, source);
    return r;
}
