#pragma once

#include "app/LazyData.h"

#include "platform/db/Money.h"
#include "platform/db/ResultSet.h"
#include "platform/ui/TaskWindow.h"

#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class BoundGrid;
class CellEditor;
} // namespace ui

namespace deductions {

class DeductionsDb;

// The allowed amount of a line whose allowed quantity is cut below the quantity charged:
// allowed × (amount ÷ quantity), to two decimals with halves away from zero, worked on the
// decimal values (0.285 gives 0.29).
db::Money proportionalAmount(const db::Money &amount, const db::Money &quantity,
                             const db::Money &allowed);

// The two allowed-quantity windows: the clerk caps, item by item, the quantity the insurer
// allows and the amount that goes with it, in the claim's work rows. frmOverMedicationNew
// works on one user's rows and lists one category at a time; frmOverMedication on every
// user's rows of the opening department, with the HMO mark.
class OverMedicationWindow : public ui::IDNumWindow
{
    Q_OBJECT
public:
    ~OverMedicationWindow() override;
    enum Col {
        ColNumber = 0,
        ColRevenue = 1,
        ColItem = 2,
        ColDescription = 3,
        ColQuantity = 4,
        ColAmount = 5,
        ColType = 6,
        ColQtyAllowed = 7,
        ColAmountAllowed = 8,
        ColLocation = 9,
        ColHmo = 10
    };

    QLabel *lblName = nullptr;
    QLabel *lblIDNum = nullptr;
    QLabel *lblAdmDate = nullptr;
    QLabel *lblDcrDate = nullptr;
    ui::BoundGrid *grdMedication = nullptr;
    ui::CellEditor *txtEntry = nullptr;
    QPushButton *cmdUpdate = nullptr;
    QPushButton *cmdCancel = nullptr;

protected:
    OverMedicationWindow(QWidget *parent, const QString &objectName, const QString &caption,
                         bool withHmo);

    void Form_Load();
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool queryClose() override;

    app::LazyData<DeductionsDb> data;

    // The rows of the list procedure; the window adds the row numbers.
    virtual db::ResultSet loadRows() = 0;
    // Rows hidden after loading (the opening department's filter).
    virtual bool rowHidden(int row) const;
    void loadList();
    // Whether the editor may sit on the cell.
    bool editable(int row, int col) const;
    // Rows whose texts differ from what was loaded: their allowed values as typed.
    db::Money cellNumber(int row, int col) const;
    bool askSignIn(const QString &remark);

    bool m_withHmo;

private:
    void build();
    void loadHeader();
    void enterCell(int row, int col);
    void editorEnter(int row, int col, const QString &text);
    void editorMove(int key);
    void recomputeRow(int row);
};

} // namespace deductions

// "Update Over Medication": one user's work rows of the claim, by category.
class frmOverMedicationNew : public deductions::OverMedicationWindow
{
    Q_OBJECT
    Q_PROPERTY(QString UserID MEMBER UserID)
public:
    explicit frmOverMedicationNew(QWidget *parent = nullptr);
    QString UserID;

    QRadioButton *optSearch[5] = {};
    QPushButton *cmdSave = nullptr;

protected:
    db::ResultSet loadRows() override;

private:
    QString categoryCode() const;
    void write(bool changedOnly);
};

// "Updates Over Medication": every user's work rows of the opening department, with the HMO mark.
class frmOverMedication : public deductions::OverMedicationWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Department MEMBER Department)
public:
    explicit frmOverMedication(QWidget *parent = nullptr);
    QString Department;

    // Space in the list or a double-click on the HM column.
    void toggleHmo(int row);

protected:
    db::ResultSet loadRows() override;
    bool rowHidden(int row) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write();
};
