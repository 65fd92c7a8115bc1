#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The packages a typed code may mean: the package of exactly that code when there is one,
// else those whose code or name begins with the text (every package for an empty text).
// Columns: Description, code. The package list is short; it is read in name order.
BENEVANT_PROCEDURE("Patient_Data..sp_Adm_SearchPackage", 1)
{
    const QString text = args.value(0).toString().trimmed();
    db::ProcResult r;
    bool isNumber = false;
    const int id = text.toInt(&isNumber);
    if (isNumber) {
        r.rows = conn.query(
            QStringLiteral("SELECT Package AS Description, CAST(PackageID AS VARCHAR(20)) AS code "
                           "FROM Benevant.tbMedPackage WHERE PackageID = ?"),
            {id}, source);
        if (!r.rows.isEmpty())
            return r;
    }
    QString pattern = text.toUpper();
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    pattern += QLatin1Char('%');
    r.rows = conn.query(
        QStringLiteral("SELECT Package AS Description, CAST(PackageID AS VARCHAR(20)) AS code "
                       "FROM Benevant.tbMedPackage "
                       "WHERE UPPER(COALESCE(Package, '')) LIKE ? ESCAPE '\\' "
                       "OR CAST(PackageID AS VARCHAR(20)) LIKE ? ESCAPE '\\' "
                       "ORDER BY Package, PackageID LIMIT %1")
            .arg(db::search::kRowLimit),
        {pattern, pattern}, source);
    return r;
}
