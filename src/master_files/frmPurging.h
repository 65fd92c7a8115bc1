#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

namespace master_files {

// Purging settled claims: list one kind for a period, tag claims, then delete the tagged
// ones for good, one or all listed.
class frmPurging : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(int PurgeType READ PurgeType)
public:
    explicit frmPurging(QWidget *parent = nullptr);
    ~frmPurging() override;

    int PurgeType() const { return m_purgeType; }

    QDateEdit *DTstart, *DTend;
    QLineEdit *txtName;
    QComboBox *cmbPurging;
    QGroupBox *fraList;
    ui::BoundGrid *gridPurging;
    QPushButton *cmdSearch, *cmdTag, *cmdDelete, *cmdDeleteAll, *cmdReport, *cmdClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void cmdSearch_Click();
    void cmdTag_Click();
    void cmdDelete_Click();
    void cmdDeleteAll_Click();
    void cmdReport_Click();
    void layHeaders();
    QString cell(int row, int col) const;
    QString employeeCode() const;

    app::LazyData<MasterFilesDb> data;
    int m_purgeType = 5;
};

} // namespace master_files
