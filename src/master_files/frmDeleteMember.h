#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace master_files {

// Deletes a wrong member (DeleteType true) or employer (false) found by a few typed letters
// of the number or name; the list reads a page at a time as the clerk scrolls.
class frmDeleteMember : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(bool DeleteType READ DeleteType WRITE setDeleteType)
public:
    explicit frmDeleteMember(QWidget *parent = nullptr);
    ~frmDeleteMember() override;

    bool DeleteType() const { return m_members; }
    void setDeleteType(bool v) { m_members = v; }

    QGroupBox *Frame1, *Frame2;
    QLineEdit *txtSearch;
    ui::BoundGrid *flexMSHList;
    QPushButton *cmdDelete, *cmdClose;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void txtSearch_Change();
    void cmdDelete_Click();
    void showHeadings();

    app::LazyData<MasterFilesDb> data;
    ui::ListPager *m_pager;
    bool m_members = true;
};

} // namespace master_files
