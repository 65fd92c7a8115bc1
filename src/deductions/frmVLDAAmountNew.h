#pragma once

#include "app/LazyData.h"

#include "deductions/VldaDistribution.h"

#include "platform/ui/TaskWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class BoundGrid;
class CellEditor;
} // namespace ui

namespace deductions {
class VldaAmountDb;
}

// "Distribution of VLDA Amount": spreads the insurer's amount of each charge category of a
// saved computation over the category's items, lets the clerk correct single items, saves
// them and prints Parts 3 and 4. Opened by the computation windows' Distribute command.
class frmVLDAAmountNew : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmVLDAAmountNew(QWidget *parent = nullptr);
    ~frmVLDAAmountNew() override;

    // Grid columns.
    enum Col {
        ColNumber = 0,
        ColRevenue = 1,
        ColCode = 2,
        ColDescription = 3,
        ColQuantity = 4,
        ColAmount = 5,
        ColRefNum = 6,
        ColCategory = 7,
        ColVlda = 8,
        ColType = 9,
        ColLocation = 10,
        ColCount = 11
    };

protected:
    bool queryClose() override;

private:
    void build();

    void Form_Load();
    void Reload();
    void LoadInfo();
    void LoadMedActual();
    void LoadGrid();
    void Grid_Init();
    void setCommands(bool distribute, bool save, bool part34);

    void cmdDistribute_Click();
    void cmdSave_Click();
    void cmdPart34_Click();
    void grdVLDAAmount_EnterCell(int row, int col);
    void txtEntry_Enter(int row, int col, const QString &text);
    void txtEntry_Move(int key);
    void ComputeAmount(int row);
    void MoveToNextAmountCell();

    std::vector<deductions::vlda::Item> gridItems() const;
    int selectedOption() const;

    QLabel *lblPatientName = nullptr, *lblIDNum = nullptr, *lblAdmissionDate = nullptr,
           *lblDischargeDate = nullptr;
    QLabel *lblVLDAAmountCaption = nullptr, *lblVLDAAmount = nullptr,
           *lblTotalCompensableCaption = nullptr, *lblTotalCompensable = nullptr,
           *lblAmountLeftCaption = nullptr, *lblAmountLeft = nullptr;
    QGroupBox *fraSearch = nullptr;
    QRadioButton *OptSearch[4] = {};
    QComboBox *cmbSearch = nullptr;
    ui::BoundGrid *grdVLDAAmount = nullptr;
    ui::CellEditor *txtEntry = nullptr;
    QPushButton *cmdDistribute = nullptr, *cmdSave = nullptr, *cmdPart34 = nullptr,
                *cmdCancel = nullptr;

    app::LazyData<deductions::VldaAmountDb> data;
    deductions::vlda::Pools m_pools;     // what Distribute has left to hand out
    deductions::vlda::Pools m_poolTexts; // as read, for the figures
    bool m_poolsRead = false;
    bool m_reloading = false;
};
