// The demo hospital's menu table and the rights of its accounts: the administrator may use
// everything, the billing head payments and reports, the supervisor data entry, logbooks
// and the transmittal's Delete, the clerk a claim's whole road (README.md's account table);
// LEGACY has no rights rows.
#include "demo/Demo.h"

#include "rights/MenuIds.h"

#include <QHash>
#include <QSet>

namespace {

struct MenuRow
{
    QString id;
    QString description;
    QString group;
    QString level;
};

QString plainCaption(const char *caption)
{
    return QString::fromLatin1(caption).remove(QLatin1Char('&')).simplified();
}

// The editor's groups follow each item's top menu: File (data entry), Reports, Options,
// Logbooks; the menus of the menu bar form the first tab.
QList<MenuRow> menuRows()
{
    QHash<QString, const rights::MenuItemId *> byItem[2];
    for (const rights::MenuItemId &e : rights::menuItemIds())
        byItem[int(e.window)].insert(QString::fromLatin1(e.item), &e);
    const auto topOf = [&](const rights::MenuItemId &e) {
        const rights::MenuItemId *cur = &e;
        while (const rights::MenuItemId *up =
                   byItem[int(e.window)].value(QString::fromLatin1(cur->under)))
            cur = up;
        return QString::fromLatin1(cur->under[0] ? cur->under : cur->item);
    };
    QList<MenuRow> rows;
    for (const rights::MenuItemId &e : rights::menuItemIds()) {
        MenuRow r{QString::fromLatin1(e.id), plainCaption(e.caption), QString(),
                  QStringLiteral("2")};
        if (!e.under[0]) {
            r.level = QStringLiteral("1");
        } else {
            const QString top = topOf(e);
            if (e.window == rights::RightsWindow::Main)
                r.group = top == QLatin1String("mnuDataEntry") ? QStringLiteral("A")
                          : top == QLatin1String("mnuOptions") ? QStringLiteral("C")
                                                               : QStringLiteral("B");
            else
                r.group =
                    top == QLatin1String("mnuLogBooks") ? QStringLiteral("D") : QStringLiteral("B");
        }
        if (e.window == rights::RightsWindow::ReportList && r.level == QLatin1String("1") &&
            r.id == QLatin1String("188"))
            r.description = QStringLiteral("Reports (Reports And Logbooks)");
        rows << r;
    }
    rows << MenuRow{QStringLiteral("211"), QStringLiteral("Recompute Patient"), QStringLiteral("E"),
                    QStringLiteral("2")};
    rows << MenuRow{QString::fromLatin1(rights::kFlagOnlyMenuId),
                    QStringLiteral("Delete Claim in Transmittal"), QStringLiteral("E"),
                    QStringLiteral("2")};
    return rows;
}

QSet<QString> ids(std::initializer_list<int> list)
{
    QSet<QString> s;
    for (int i : list)
        s.insert(QString::number(i));
    return s;
}

QSet<QString> range(int from, int to)
{
    QSet<QString> s;
    for (int i = from; i <= to; ++i)
        s.insert(QString::number(i));
    return s;
}

} // namespace

BENEVANT_DEMO_STEP(700, "menu table and user rights")
{
    const QList<MenuRow> rows = menuRows();
    // Items this installation does not use.
    const QSet<QString> hidden = ids({5, 24});
    demo::Inserter menu(ctx.conn, QStringLiteral("Benevant.tbMedMenu"),
                        {QStringLiteral("MenuID"), QStringLiteral("Status"),
                         QStringLiteral("Description"), QStringLiteral("MenuGroup"),
                         QStringLiteral("MenuLevel")});
    for (const MenuRow &r : rows)
        menu.add({r.id, hidden.contains(r.id) ? 0 : 1, r.description, r.group, r.level});

    QSet<QString> all;
    for (const MenuRow &r : rows)
        all.insert(r.id);
    // Billing head: payments, reprinting and every report; no options, no data entry.
    const QSet<QString> head =
        ids({1, 12, 13, 14, 15, 16, 17, 19}) + range(20, 37) + ids({110, 116, 144, 145, 146, 147}) +
        range(38, 122) + range(166, 225).subtract(ids({167, 196, 211, 221})) + range(130, 165);
    // Supervisor: data entry, logbooks, the transmittal's Delete and recompute.
    const QSet<QString> super =
        range(1, 19) +
        ids({20, 25, 26, 27, 28, 29, 30, 37, 116, 130, 187, 196, 210, 211, 221, 226}) +
        range(131, 165);
    // Clerk: a claim's road. Computation, entry (direct filing, claim form 1), claim form 2 and
    // parts 3 and 4, the transmittal report (its letter and electronic claims), the received
    // dates, returned claims, payments, the transmitted claims; and the reports and logbooks
    // that list claims: deductions, receivable status, denied claims, claim status, filed and
    // untransmitted claims, the monitoring lists, claims without payments.
    const QSet<QString> clerk =
        ids({1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 17, 20, 25, 26, 27, 28, 29, 30, 37, 116}) +
        range(38, 46) + range(52, 57) + ids({104, 122, 181, 182, 183, 188, 219}) +
        ids({130, 152, 153, 154}) + range(156, 163) + ids({198});

    demo::Inserter rights(
        ctx.conn, QStringLiteral("Benevant.tbMedUserSetting"),
        {QStringLiteral("EmployeeID"), QStringLiteral("MenuID"), QStringLiteral("Status")});
    const auto grant = [&](const QString &employee, const QSet<QString> &granted) {
        for (const MenuRow &r : rows)
            rights.add({employee, r.id, granted.contains(r.id) ? 1 : 0});
    };
    grant(QStringLiteral("ADMIN"), all);
    grant(QStringLiteral("BHEAD"), head);
    grant(QStringLiteral("SUPER"), super);
    grant(QStringLiteral("CLERK"), clerk);
}
