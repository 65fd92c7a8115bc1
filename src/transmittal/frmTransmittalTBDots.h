#pragma once

#include "app/LazyData.h"

#include "transmittal/TransmittalDb.h"

#include "platform/ui/TaskWindow.h"

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

namespace transmittal {

// The transmittal of TB-DOTS claims for a day: claims added by admission number, tagged and
// logged together and their letter printed.
class frmTransmittalTBDots : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmTransmittalTBDots(QWidget *parent = nullptr);
    ~frmTransmittalTBDots() override;

protected:
    bool queryClose() override;

private:
    void build();
    void LoadList(const QDate &date);
    void ClearGrid();
    int SearchFromList(const QString &IDNum) const;
    void AddPatientToGrid();
    QStringList listedIds() const;
    void currentRow();
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdGenerate_Click();

    app::LazyData<TransmittalDb> data;

    QGroupBox *Frame1, *Frame2, *Frame4;
    QLineEdit *txtAdmNum;
    QPushButton *cmdAdd, *cmdDelete, *cmdGenerate, *cmdClose;
    ui::BoundGrid *flexMSHEntry;
    QDateEdit *dpTransDate;
};

} // namespace transmittal
