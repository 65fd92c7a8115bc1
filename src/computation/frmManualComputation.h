#pragma once

#include "computation/ManualAllocationDb.h"

#include "platform/db/Money.h"
#include "platform/ui/TaskWindow.h"

#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;
namespace ui {
class BoundGrid;
class CellEditor;
} // namespace ui

// "Manual Computation": the clerk decides by hand how much of a package's insurer amount goes
// to each charge item of a claim, one revenue centre at a time, never above the package
// amount, with a 20 % senior citizen discount per item. The four computation windows open it
// modally after their own checks with IDNum, PackageID, Package, PackageAmount, PatientType
// and, with a second case rate, PackageIDSecondary; nothing is read back.
class frmManualComputation : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(QString PatientType MEMBER PatientType)
    Q_PROPERTY(QString PackageID MEMBER PackageID)
    Q_PROPERTY(QString Package MEMBER Package)
    Q_PROPERTY(QString PackageIDSecondary MEMBER PackageIDSecondary)
    // An amount: Money, or an amount text ("5,000.00"); never a double.
    Q_PROPERTY(QVariant PackageAmount READ packageAmountValue WRITE setPackageAmount)
public:
    explicit frmManualComputation(QWidget *parent = nullptr);

    QString PatientType, PackageID = QStringLiteral("1"), Package, PackageIDSecondary;
    db::Money PackageAmount;
    QVariant packageAmountValue() const { return QVariant::fromValue(PackageAmount); }
    void setPackageAmount(const QVariant &value);

    // Item grid columns.
    enum Column {
        ColMarker,
        ColItem,
        ColDescription,
        ColAllocation,
        ColLocation,
        ColCharged,
        ColBase,
        ColTemp,
        ColSenior,
        ColInitialSenior,
        ColumnCount
    };

    QLabel *lblPackage = nullptr, *lblPackageAmount = nullptr, *lblAllocatable = nullptr,
           *lblTotal = nullptr, *lblSenior = nullptr;
    ui::BoundGrid *grdRevenueCenters = nullptr;
    ui::BoundGrid *grdManualAllocation = nullptr;
    ui::CellEditor *txtVLDAAmount = nullptr;
    QPushButton *cmdRecompute = nullptr, *cmdAutoAllocate = nullptr, *cmdSave = nullptr;
    QToolButton *cmdExit = nullptr;

protected:
    bool queryClose() override;

private:
    void Form_Load();
    void InitGrids();
    void CheckPackageChanged();
    void RefreshAllocatableAmount();
    db::Money GetAllocatedTotal() const;
    void showTotal();
    void LoadRevenueItems(int centreRow);
    QString selectedCentre() const;
    void grdManualAllocation_Cell(int row, int col);
    void ShowAmountEditor(int row);
    void hideEditor();
    // Tells, naming the row, when its allocation is no amount the editor takes.
    bool allocationTaken(int row);
    void leaveRow(int row);
    void txtVLDAAmount_Move(int key);
    void txtVLDAAmount_Enter(int row);
    bool SaveItemAllocation(int row);
    void capToCharge(int row);
    void cmdSave_Click();
    void cmdAutoAllocate_Click();
    void grdManualAllocation_DblClick(int row);
    void cmdRecompute_Click();
    void cmdExit_Click();
    db::Money allocation(int row) const;
    bool isItemRow(int row) const;

    computation::ManualAllocationDb m_db;
    QSet<int> m_unsaved; // item rows whose shown allocation is not stored
    bool m_closing = false;
};

namespace computation {

// What a computation window hands the manual allocation, as the out-patient and in-patient
// case-rate windows gather it: the first case rate's package, the second's when one is
// chosen (its name not "NONE"), the names joined by " and ", and the amount to allocate, the
// smaller of the bill's total and the two case rates' totals.
struct ManualAllocationInput
{
    QString idNum, patientType;
    QString packageId, packageIdSecondary;
    QString firstName, secondName;
    db::Money totalActual, firstTotal, secondTotal;
    // Run once the account is found open to adjustment, before the window shows: a caller
    // readies its own package fields here and may name the amount to allocate itself.
    std::function<void(ManualAllocationInput &)> beforeOpening;
    std::optional<db::Money> amount;
};
// Opens frmManualComputation (through the window dispatch) unless billing endorsed the
// account, which is told instead. True when the window was shown.
bool openManualAllocation(const ManualAllocationInput &input, QWidget *parent);

} // namespace computation
