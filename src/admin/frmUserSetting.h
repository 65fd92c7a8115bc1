#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>
#include <QVector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace ui {
class BoundGrid;
}

// The user rights editor ("User Rights"): choose an employee of the departments "00" and
// "8", grant or withdraw rights group by group, and save them all at once; then the
// logged-in user's own rights are applied to the menus again.
class frmUserSetting : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmUserSetting(QWidget *parent = nullptr);

    QString SelectedEmployeeID() const { return m_selectedEmployeeID; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Grid_Init();
    void LoadEmployees();
    void LoadMenus();
    void LoadGridImage();
    void gridLayout(int tab);
    void setRowStatus(QTableWidget *grid, int row, const QString &status);

    void txtSearch_Change(const QString &text);
    void txtSearch_Down();
    void chooseEmployee(int row);
    void rightsGrid_Click(int tab, int row, int col);
    void sstUserSetting_Click(int index);
    void tabMenu_Click(int index);
    void chkSelect_Click(bool checked);
    void cmdSave_Click();

    QPushButton *m_cmdSave;
    QPushButton *m_cmdClose;
    QTabWidget *m_sstUserSetting;
    QLineEdit *m_txtSearch;
    ui::BoundGrid *m_grdUsers;
    QLabel *m_lblName;
    QTabWidget *m_tabMenu;
    QVector<QTableWidget *> m_grids;
    QCheckBox *m_chkSelect;
    QLabel *m_imgCheck;
    QLabel *m_imgUncheck;

    QString m_selectedEmployeeID;
    QVector<bool> m_selectAllByTab;
    bool m_settingTabSelectable = false;
    int m_shownTab = 0;
};
