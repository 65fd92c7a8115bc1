#pragma once

#include <QMainWindow>

namespace reports {
struct ReportMenuEntry;
}

// The reports-and-logbooks window: the menus "Reports", "&Logbooks" and "Special Reports",
// which the installation's menu table and the user's rights govern (each opening applies
// both tables again, to this window and to the main window). Each item opens its report or
// parameter dialog through the window dispatch point; until that window is in the program
// the clerk is told so. Esc closes it; it opens on the screen of the window that opened it.
class frmReportList : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmReportList(QWidget *parent = nullptr);

    // Runs the item's route (the menu item's own action).
    void choose(const reports::ReportMenuEntry &entry);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildMenus();
    void placeOnScreen();

    bool m_placed = false;
};
