#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

namespace master_files {

// The medicines the insurer compensates, read only, with a search that jumps to the first
// row beginning with the typed text.
class frmVwCompenseMed : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmVwCompenseMed(QWidget *parent = nullptr);
    ~frmVwCompenseMed() override;

    QLineEdit *txtSearch;
    QPushButton *cmdSearch, *cmdExit;
    ui::BoundGrid *grdCompenseMed;

protected:
private:
    void Form_Load();
    void Grid_Initialization();
    void search();

    app::LazyData<MasterFilesDb> data;
};

} // namespace master_files
