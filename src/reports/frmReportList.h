#pragma once

#include <QMainWindow>

// The reports-and-logbooks window: its menus, which the installation's menu table and the
// user's rights govern. Each opening applies both tables again, to this window and to the
// main window.
class frmReportList : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmReportList(QWidget *parent = nullptr);
};
