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

class frmDoctorServices : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmDoctorServices(QWidget *parent = nullptr);

    QPointer<ui::GridEntry> GrdDoctors;

    // Lists the doctors of GrdDoctors and the first doctor's dates; the base runs it once on
    // the first show.
    void Load();

    // The code of the doctor whose dates are shown; empty when the list has none.
    QString CurrentDoctor() const;

    ui::BoundGrid *grdDoctors;
    QListWidget *lstDates;
    QDateEdit *dtpService;
    QPushButton *cmdAdd;
    QPushButton *cmdRemove;
    QPushButton *cmdClose;

private:
    void LoadDates();
    void cmdAdd_Click();
    void cmdRemove_Click();
};
