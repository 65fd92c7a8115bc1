/*
 * Runs two modal pickers over a privately held connection that is opened on first need and then
 * kept. ShowList hands the choice straight back, while SearchPackage keeps it in the object, to be
 * read through code() and Description() after a true result. The windows borrow the connection by
 * pointer and live only inside the call, so the object outlasts them.
 */
#include "app/classes/ListPatients.h"

#include "app/AppState.h"
#include "app/pickers/frmListPatients.h"
#include "app/pickers/frmSearcher.h"

#include "components/login/clsCurrentUser.h"

#include "platform/db/Connection.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

namespace app {

ListPatients::ListPatients(const QString &connectionString)
    : m_connectionString(connectionString)
{}

ListPatients::~ListPatients() = default;

ListPatients &ListPatients::shared()
{
    // The connection string is taken once, at the first call, and kept for the life of the
    // program. That call must therefore come after State().login is set; otherwise the string
    // stays empty.
    static ListPatients s(State().login ? State().login->ConnectionString() : QString());
    return s;
}

db::Connection &ListPatients::connection()
{
    // The pointer is assigned only after open() returns, so a failed opening leaves it null and
    // the next call tries again.
    if (!m_conn)
        m_conn = db::Connection::open(db::ConnectionInfo::fromConnectionString(m_connectionString));
    return *m_conn;
}

QString ListPatients::ShowList(const QString &search, const QString &option)
{
    try {
        frmListPatients w;
        // Connection and criteria must be in place before Load(), and exec() comes last because it
        // blocks until the window closes.
        w.setConnection(&connection());
        w.Search = search.trimmed();
        w.ListOptions = option.trimmed();
        w.Load();
        ui::ModalHost::exec(w);
        return w.MemberNumber();
    } catch (const db::DbError &e) {
        throw db::DbError(QStringLiteral("ListMembers.ShowList"), e.message());
    }
}

bool ListPatients::SearchPackage(const QString &code)
{
    db::Connection &c = connection();
    // Two rows tell one match from several.
    const db::ResultSet rows =
        c.callQuery(QStringLiteral("Patient_Data..sp_Adm_SearchPackage"), {code, 0, 2});
    // A single match needs no window. Its values are stored only here, so the other outcomes leave
    // the previous package in place.
    if (rows.rowCount() == 1) {
        m_code = rows.text(QStringLiteral("code"));
        m_description = rows.text(QStringLiteral("Description"));
        return true;
    }
    if (rows.isEmpty()) {
        ui::Prompt::show(QStringLiteral("Invalid Code!"), QString(), ui::Icon::Critical);
        return false;
    }
    // Reached with two rows, which may stand for many more; the searcher runs its own query from
    // the typed code instead of reusing these rows.
    frmSearcher w;
    w.setConnection(&c);
    w.SearchCaption = QStringLiteral("Type of Package");
    w.Criteria = code;
    w.Query = QStringLiteral("Patient_Data..sp_Adm_SearchPackage ##");
    w.Load();
    ui::ModalHost::exec(w);
    // Closing without a valid choice returns before the assignments, so code() and Description()
    // still give the earlier package.
    if (!w.Valid())
        return false;
    m_code = w.code();
    m_description = w.Description();
    return true;
}

} // namespace app
