/*
 * A task window built around one grid, where the kind fixed by a search governs the list, the
 * totals and the batch update that follow.
 */
#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace followup {

// Gives up old unpaid or underpaid claims as denied, their balance falling to the patient.
class frmBatchUpdateDeniedClaims : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmBatchUpdateDeniedClaims(QWidget *parent = nullptr);
    ~frmBatchUpdateDeniedClaims() override;

    // Empty before the first search, then "0", "1" or "2".
    QString strtype() const { return m_strtype; }

private:
    void build();
    void InitGrid();
    void ClearSelection();
    void GetList();
    void LoadInfo();
    // The one method that changes a mark; it keeps the text and the picture in step.
    void setMark(int row, bool on);
    void cmdSearch_Click();
    void cmdBatchUpdate_Click();
    void chkSelectAll_Click();

    app::LazyData<FollowupDb> data;
    QString m_strtype;

    QGroupBox *Frame1, *frmTotal;
    // Index 0 is underpaid claims, which also need cmbType; index 1 is unpaid claims.
    QRadioButton *optUnderPaid[2];
    QComboBox *cmbType;
    ui::BoundGrid *grdClaims;
    ui::ListPager *m_pager;
    QCheckBox *chkSelectAll;
    QPushButton *cmdBatchUpdate, *Command1, *cmdSearch;
    QLabel *lblClaim, *lblPayment, *lblBalance, *lblRemaining;
};

} // namespace followup
