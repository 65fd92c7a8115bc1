#pragma once

#include "platform/ui/TaskWindow.h"

#include <QVector>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui {
class BoundGrid;
}

// "Build File Logs": the classification changes of one department a tab, by the day they
// were made or by the employee who made them. It only reads.
class frmBuildFileLogs : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmBuildFileLogs(QWidget *parent = nullptr);

    static constexpr int kTabs = 11;

    QTabWidget *sstabBF;
    QVector<QGroupBox *> fraDate, fraSearch, fraList;
    QVector<QDateEdit *> dtpDate;
    QVector<QPushButton *> cmdDate, cmdSearch;
    QVector<QCheckBox *> chkDate, chkEmp;
    QVector<QLineEdit *> txtSearch;
    QVector<ui::BoundGrid *> flexMSHList;

    void LoadLogs(int tab);
    void Grid_Init(int tab);

protected:
    // Esc does nothing here; the window closes by its close box.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void search(int tab);
};
