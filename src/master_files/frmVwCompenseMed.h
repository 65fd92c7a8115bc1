#pragma once

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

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
    void showEvent(QShowEvent *event) override;

private:
    void Form_Load();
    void Grid_Initialization();
    void search();

    std::unique_ptr<MasterFilesDb> m_db;
    bool m_loaded = false;
};

} // namespace master_files
