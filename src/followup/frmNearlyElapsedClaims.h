#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QComboBox;
class QPushButton;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace followup {

// The claims close to the insurer's filing deadline, by member type, and what the clerk does
// with one of them: parts 3 and 4, the direct-filing entry, the transmittal, the list print.
class frmNearlyElapsedClaims : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmNearlyElapsedClaims(QWidget *parent = nullptr);
    ~frmNearlyElapsedClaims() override;

    // The member-type code of the last load ("" when the clerk typed into the box).
    QString typeCode() const { return m_code; }

protected:
private:
    void build();
    void Form_Load();
    void loadList();
    void LoadGrid();
    void Grid_Init();
    QString highlighted() const;
    void cmdPart34_Click();
    void openViewer(int whatReport, const QString &strtype, bool withType);

    app::LazyData<FollowupDb> data;
    QString m_code;
    // The list, read a page at a time.
    ui::ListPager *m_pages = nullptr;
    void numberRows(int first, int last);
    bool m_typed = false;

    QComboBox *cmbType;
    ui::BoundGrid *grdElapsed;
    QPushButton *cmdPart34, *cmdDataEntry, *cmdTransmittal, *cmdPrint, *cmdPrintElapse, *cmdExit,
        *cmdClose;
};

} // namespace followup
