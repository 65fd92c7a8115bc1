#pragma once

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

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
    void showEvent(QShowEvent *event) override;

private:
    void build();
    void Form_Load();
    void loadList();
    void LoadGrid();
    void Grid_Init();
    QString highlighted() const;
    void cmdPart34_Click();
    void openViewer(int whatReport, const QString &strtype, bool withType);

    FollowupDb &data();
    std::unique_ptr<FollowupDb> m_db;
    QString m_code;
    // The list, read a page at a time.
    ui::ListPager *m_pages = nullptr;
    void numberRows(int first, int last);
    bool m_loaded = false;
    bool m_typed = false;

    QComboBox *cmbType;
    ui::BoundGrid *grdElapsed;
    QPushButton *cmdPart34, *cmdDataEntry, *cmdTransmittal, *cmdPrint, *cmdPrintElapse, *cmdExit,
        *cmdClose;
};

} // namespace followup
