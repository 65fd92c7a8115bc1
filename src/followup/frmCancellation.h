/*
 * A task window whose double click, keys and OK button all act on the current grid row, with the
 * dirty state spanning the two steps of a cancellation.
 */
#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace followup {

// Cancels a member's claim form 1 with a reason, or takes the cancellation back.
class frmCancellation : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmCancellation(QWidget *parent = nullptr);
    ~frmCancellation() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void LoadGridInfo(const QString &text);
    void layoutGrid();
    void ChkHideShow_Click();
    // Both row numbers are included, and the range may reach past the end of the grid.
    void hideCancelled(int first, int last);
    void grdCancel_DblClick();
    void cmdOK_Click();
    // The parameter goes unused; the search reads the box itself.
    void txtSearch_Change(const QString &text);

    app::LazyData<FollowupDb> data;

    QComboBox *cmbSearch;
    QLineEdit *txtSearch, *txtRemarks;
    QPushButton *cmdSearch, *cmdOK, *cmdClose;
    QCheckBox *ChkHideShow;
    // The reason panel, shown only while a cancellation waits to be confirmed.
    QWidget *pc1;
    ui::BoundGrid *grdCancel;
    ui::ListPager *m_pager;
};

} // namespace followup
