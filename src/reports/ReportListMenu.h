#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

#include <utility>
#include <vector>

namespace reports {

// What an item of the reports-and-logbooks window opens: a window by its class name and the
// inputs set on it, in the order set.
struct ReportTarget
{
    QString window;
    std::vector<std::pair<QString, QVariant>> inputs;
};

// How an item is shown at first, before the rights step touches it.
enum class Shown { Normal, Hidden, HiddenAndDisabled };

// The item's route: a sub-menu, a separator, nothing, or one target (the first); the client
// and date routes choose between the first and the second target.
struct ReportRoute
{
    enum class Kind { SubMenu, Separator, Nothing, Open, ByClient, BeforeFormsDate };
    Kind kind = Kind::Nothing;
    ReportTarget first;
    ReportTarget second;
    QString client; // ByClient: exact, case-sensitive client code of the first target
    enum class RthFlag {
        Untouched,
        Set,
        Clear
    } rth = RthFlag::Untouched; // IsRTHReport before opening
    bool busyPointer = false;   // the busy pointer while the target is open
    Shown shown = Shown::Normal;
};

// One entry of the window's menus, in menu order: level 0 is a menu of the menu bar, level n
// an entry of the nearest entry of level n - 1 above it.
struct ReportMenuEntry
{
    int level;
    QString item;    // the control name, by which the rights step finds it
    QString caption; // as shown, "&" marking the access key
    ReportRoute route;
};

// The three menus "Reports", "&Logbooks" and "Special Reports".
const QVector<ReportMenuEntry> &reportListMenu();

} // namespace reports
