#pragma once

// The doctors' dates of service of an admission. The caller sets IDNum and hands over its
// doctors grid (GrdDoctors), which is only read: the doctors with a code are listed, and
// for the chosen doctor the clerk adds or removes the dates on which the doctor served.
// Each date is stored at once; nothing is read back.

#include "platform/ui/TaskWindow.h"

#include <QPointer>
#include <QString>

class QDateEdit;
class QListWidget;
class QPushButton;

namespace ui {
class BoundGrid;
class GridEntry;
} // namespace ui

class frmDoctorServices : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmDoctorServices(QWidget *parent = nullptr);

    QString IDNum;
    QPointer<ui::GridEntry> GrdDoctors;

    // Lists the doctors of GrdDoctors and the first doctor's dates; on the first show when
    // not called before.
    void Load();

    // The code of the doctor whose dates are shown; empty when the list has none.
    QString CurrentDoctor() const;

    ui::BoundGrid *grdDoctors;
    QListWidget *lstDates;
    QDateEdit *dtpService;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QPushButton *cmdClose;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void LoadDates();
    void cmdAdd_Click();
    void cmdRemove_Click();

    bool m_loaded = false;
};
