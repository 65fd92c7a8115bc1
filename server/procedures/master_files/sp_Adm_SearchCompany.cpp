#include "platform/db/Procedures.h"
#include "platform/db/SearchText.h"

// The hospital system's company accounts a typed text may mean, after the first `offset`
// rows, at most `count`: the account of exactly that code when there is one, else those
// whose code begins with the text (in code order), then those whose name does (in name and
// code order); the whole list in name and code order for an empty text. Columns: Description
// (the company), code (the account code).
BENEVANT_PROCEDURE("Patient_Data..sp_Adm_SearchCompany", 3)
{
    const QString text = args.value(0).toString().trimmed();
    const qint64 offset = qMax<qint64>(0, args.value(1).toLongLong());
    const qint64 count = qMax<qint64>(0, args.value(2).toLongLong());
    const QString columns = QStringLiteral("Company AS Description, AccountNum AS code");
    const QString table = QStringLiteral("Patient_Data.tbCompany");
    db::ProcResult r;
    if (!text.isEmpty()) {
        r.rows =
            conn.query(QStringLiteral("SELECT %1 FROM %2 WHERE AccountNum = ?").arg(columns, table),
                       {text}, source);
        if (!r.rows.isEmpty()) {
            // The one account is the whole list: a later page holds nothing.
            if (offset > 0)
                r.rows = db::ResultSet(r.rows.columns(), {});
            return r;
        }
    }
    if (db::search::searchKey(text).isEmpty()) {
        r.rows = conn.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY UPPER(Company), AccountNum "
                                           "LIMIT ? OFFSET ?")
                                .arg(columns, table),
                            {count, offset}, source);
        return r;
    }
    db::search::PrefixList list;
    list.columns = columns;
    list.table = table;
    list.matches = {
        {QStringLiteral("AccountNum"), QStringLiteral("AccountNum")},
        {QStringLiteral("UPPER(Company)"), QStringLiteral("UPPER(Company), AccountNum")}};
    r.rows = db::search::prefixPage(conn, list, text, offset, count, source);
    return r;
}
