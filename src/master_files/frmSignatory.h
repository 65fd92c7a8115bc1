#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

class QPushButton;

namespace ui {
class BoundGrid;
}

namespace master_files {

// The report signatories: add, edit, delete, and the choice of the active one (a double-click
// in the status column, or Space), which the running program prints from then on.
class frmSignatory : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmSignatory(QWidget *parent = nullptr);
    ~frmSignatory() override;

    ui::BoundGrid *flexMSHList;
    QPushButton *cmdAdd, *cdmEdit, *cmdDelete, *Command1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SignatoryList();
    void activate();
    void cmdAdd_Click();
    void cdmEdit_Click();
    void cmdDelete_Click();
    QString cell(int col) const;

    app::LazyData<MasterFilesDb> data;
};

} // namespace master_files
