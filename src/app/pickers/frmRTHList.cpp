/*
 * Shows a numbered claims list a page at a time and keeps one window of it between openings. fill
 * gives the pager a function that reads one page, and fetchMore has the pager go on from there.
 * openKept holds the window in a function static, so later calls find it again.
 */
#include "app/pickers/frmRTHList.h"

#include "platform/db/Connection.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/ModalHost.h"

#include <QPointer>

namespace app {

namespace {

// Seven headings, matched by position with the seven widths in fill; the last width is 0, so Days
// takes no room.
const QString kFormat =
    QStringLiteral("<#|<Adm. #|<Patient Name|^Member #|^Confinement Date|>Claims|^Days");

} // namespace

frmRTHList::frmRTHList(QWidget *parent)
    : ReadOnlyList(parent, QStringLiteral("frmRTHList"), QStringLiteral("Returned To Hospital"),
                   QStringLiteral("grdRTH"), 760)
{
    grdRTH = grid();
    m_pager = new ui::ListPager(grdRTH);
}

void frmRTHList::fill(db::Connection &c)
{
    // Each page comes numbered on from the rows before it.
    const bool any = m_pager->start([&c](int offset, int count) {
        const db::ResultSet page =
            c.callQuery(QStringLiteral("Benevant..Medic_CheckRTHClaimsPage"), {offset, count});
        QVector<QVector<QVariant>> rows;
        rows.reserve(page.rowCount());
        for (const QVector<QVariant> &r : page.rows()) {
            QVector<QVariant> row;
            row.reserve(r.size() + 1);
            // rows.size() is read before this row is added: at offset 100 the first row gets 101,
            // the second 102.
            row.push_back(QString::number(offset + int(rows.size()) + 1));
            row += r;
            rows.push_back(std::move(row));
        }
        return db::ResultSet(QStringList{QString()} + page.columns(), std::move(rows));
    });
    if (!any)
        grdRTH->Clear();
    grdRTH->setEnabled(any);
    showRows(db::ResultSet(), kFormat, {275, 800, 2500, 1600, 2400, 1000, 0});
}

bool frmRTHList::fetchMore() { return m_pager->fetchMore(); }

WindowResult frmRTHList::openKept(const WindowRequest &request)
{
    request.checkInputs({});
    WindowResult r;
    r.opened = true;
    // Without a window to belong to, a kept one would outlive the program's windows.
    if (!request.parent)
        return propertyOpener<frmRTHList>()(request);
    static QPointer<frmRTHList> kept;
    // The parent is fixed when the window is built, so another parent needs a new window. Deleting
    // it turns the QPointer null, which leads into the building branch below.
    if (kept && kept->parentWidget() != request.parent)
        delete kept.data();
    if (!kept) {
        kept = new frmRTHList(request.parent);
        // Done only when the window is built, so showing it again does not register it twice.
        if (!request.modal)
            WindowDispatch::trackModeless(kept);
    } else if (kept->isVisible()) {
        // Opened again while it shows: read again in place.
        kept->guard([] { kept->Load(); });
        kept->raise();
        kept->activateWindow();
        return r;
    } else {
        kept->reloadWhenShown();
    }
    if (request.modal)
        ui::ModalHost::exec(*kept);
    else
        kept->show();
    return r;
}

} // namespace app
