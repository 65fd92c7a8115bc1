#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>
#include <QVector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class clsBuildDepartment;

namespace ui {
class BoundGrid;
}

// "Benevant Build File Maintenance": the revenue items of thirteen lists, one a tab, and
// their insurer classification. A click on a mark column stores the item's new coverage,
// type or category at once (covered items through the build-file component, the others
// through their department's procedure) and logs what changed; there is nothing to save.
class frmBuildFilesNew : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmBuildFilesNew(QWidget *parent = nullptr);

    static constexpr int kTabs = 13;

    QTabWidget *sstabBF;
    QCheckBox *chkAutoLoad;
    QVector<QGroupBox *> fraSearch, fraList;
    QVector<QLineEdit *> txtSearch;
    QVector<QPushButton *> cmdSearch;
    QVector<ui::BoundGrid *> flexMSHList;

    // Loads the tab's list with its search text.
    void LoadList(int tab);

protected:
    void Form_Load();
    // The older window: last column "NC", only categories A to C, coverage clicks keep the
    // category marks, and for one hospital the other revenue's compensable flag.
    enum class Variant { New, Old };
    frmBuildFilesNew(Variant variant, QWidget *parent);

private:
    void build();
    void search(int tab);
    void tabChanged(int tab);
    void autoLoadToggled(bool on);
    void listClick(int tab, int row, int col);
    void setWidths(int tab);
    void InsertLogs(int tab, int row, const QString &value, const QString &coverage);
    QString GetOtherRevenueSection(const QString &code);
    bool CheckRevenueID(int tab);
    // The department a tab's covered items are stored through.
    const clsBuildDepartment &department(int tab) const;
    bool compensableFlagShown(int tab) const;

    Variant m_variant;
    bool m_revenueChecked = false; // the older window's revenue check
};

// The older classification window, opened while the hospital has not turned the new one on.
class frmBuildFiles : public frmBuildFilesNew
{
    Q_OBJECT
public:
    explicit frmBuildFiles(QWidget *parent = nullptr)
        : frmBuildFilesNew(Variant::Old, parent)
    {}
};
