#pragma once

#include <QMainWindow>

// The program's main window. Start-up creates it hidden (its load runs before any right is
// applied), then calls EnableDisableOptions for the first list and shows it.
class frmBenevant : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmBenevant(QWidget *parent = nullptr);

    // The program-wide instance, created on first use.
    static frmBenevant &instance();
    static bool exists();

    // Enables the commands of list `list` (0 confined, 1 out-patients, 2 discharged,
    // 3 computed, 4 filed) for the user's rights.
    void EnableDisableOptions(int list);
};
