#pragma once

#include "app/LazyData.h"

#include "transmittal/TransmittalDb.h"

#include "platform/ui/TaskWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class BoundGrid;
}

namespace transmittal {

// The transmittals of one day by batch (transmittal number): the claims of the ticked batch,
// their letter reprinted, a claim excluded, a batch's number given to the day's claims
// without one, and the day a batch was submitted.
class frmTransmittalByBatch : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmTransmittalByBatch(QWidget *parent = nullptr);
    ~frmTransmittalByBatch() override;

    int MemberTypeCode = 0;
    // The ticked batch's number ("" for the claims without one).
    QString currentBatch() const;

private:
    void build();
    void Form_Load();
    void reload();
    void LoadGrid();
    void LoadTransmittalList();
    void LoadTransmittalList2();
    void Init_Grid();
    void Grid_InitTransmittal();
    void Init_Grid2();
    void ClearGrid();
    void ClearGrid_Transnum();
    void lookUpCode(bool capitals);
    void tick(ui::BoundGrid *grid, int row, int column, bool on);
    bool ticked(ui::BoundGrid *grid, int row, int column) const;
    void grdBatch_Click(int row);
    void grdTransmittalList_Click(int row);
    void grdBatch2_Click(int row);
    void grdTransmittalList2_Click(int row);
    void cmdUpdate_Click();
    void chkSubmitDate_Click();
    void cmdSaveSubmit_Click();
    void cmdGenerate_Click();
    int batchKind() const;
    QDate day() const;
    QString caseCode() const;

    app::LazyData<TransmittalDb> data;

    QLabel *Label1, *Label2, *Label3;
    QComboBox *cmbType;
    QDateEdit *dpTransDate, *dtSubmitDate;
    QCheckBox *chkRefile, *chkEClaims, *chkHemo, *chkVoluntary, *chkSubmitDate;
    QRadioButton *OptCancer[5] = {};
    QRadioButton *optAll[4] = {};
    QButtonGroup *grpAll;
    QGroupBox *fraZVEO;
    QTabWidget *tabTransmittal;
    ui::BoundGrid *grdBatch, *grdTransmittalList, *grdBatch2, *grdTransmittalList2;
    QPushButton *cmdUpdate, *cmdSaveSubmit, *cmdGenerate, *cmdClose;
};

} // namespace transmittal
