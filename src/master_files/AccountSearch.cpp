/*
 * Turns a search text into one chosen company account and asks the user only when the text does
 * not settle it. SearchListing probes for a match, keeps a lone one in m_record, and otherwise
 * passes the same query and text to the modal pick list.
 */
#include "master_files/AccountSearch.h"

#include "app/AppState.h"
#include "app/pickers/SearcherDb.h"
#include "app/pickers/frmSearcher.h"

#include "platform/db/Connection.h"
#include "platform/ui/ModalHost.h"

namespace master_files {

bool AccountSearch::SearchListing(int kind, const QString &criterion, QWidget *parent)
{
    if (kind != 3)
        return false;
    db::Connection &c = app::Db();
    const QString query = QStringLiteral("Patient_Data..sp_Adm_SearchCompany ##");
    if (!criterion.trimmed().isEmpty()) {
        // Two rows tell one match from several.
        const db::ResultSet rows = app::SearcherDb(c).rows(query, criterion, 0, 2);
        if (rows.isEmpty())
            return false;
        if (rows.rowCount() == 1) {
            m_record = {rows.text(QStringLiteral("code")),
                        rows.text(QStringLiteral("Description"))};
            return true;
        }
    }
    app::frmSearcher w(parent);
    w.setConnection(&c);
    w.SearchCaption = QStringLiteral("Company Accounts");
    w.Criteria = criterion;
    w.Query = query;
    w.Load();
    ui::ModalHost::exec(w);
    // On this false, as on the earlier ones, m_record keeps the previous choice, so read
    // CompanyRecord only after true.
    if (!w.Valid())
        return false;
    m_record = {w.code(), w.Description()};
    return true;
}

} // namespace master_files
