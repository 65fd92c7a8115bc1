#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The hospital system's company accounts a typed text may mean: the account of exactly that
// code when there is one, else those whose code or name begins with the text (the whole
// list, in name order, for an empty text). Columns: Description (the company), code (the
// account code).
BENEVANT_PROCEDURE("Patient_Data..sp_Adm_SearchCompany", 1)
{
    const QString text = args.value(0).toString().trimmed();
    const QString select = QStringLiteral(
        "SELECT Company AS Description, AccountNum AS code FROM Patient_Data.tbCompany WHERE ");
    db::ProcResult r;
    if (!text.isEmpty()) {
        r.rows = conn.query(select + QStringLiteral("AccountNum = ?"), {text}, source);
        if (!r.rows.isEmpty())
            return r;
    }
    const QString key = db::search::searchKey(text);
    db::Params p;
    QString where = QStringLiteral("1 = 1");
    if (!key.isEmpty()) {
        where = QStringLiteral("(%1) OR (%2)")
                    .arg(db::search::prefixRange(QStringLiteral("AccountNum")),
                         db::search::prefixRange(QStringLiteral("UPPER(Company)")));
        db::search::addPrefix(p, key);
        db::search::addPrefix(p, key);
    }
    r.rows = conn.query(
        select + where +
            QStringLiteral(" ORDER BY Company, AccountNum LIMIT %1").arg(db::search::kRowLimit),
        p, source);
    return r;
}
