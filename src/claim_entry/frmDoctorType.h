#pragma once

// "Update Doctor Type": the clerk puts the listed doctors of one admission in order; the
// order number gives each doctor's role code (1 P, 2 S, 3 A, 4 P2 ... 12 A4). UPDATE stores
// role and order of every row and closes; Cancel closes and stores nothing. The caller
// reads the stored doctors back from the database.

#include "platform/ui/TaskWindow.h"

#include <QString>

class QLineEdit;
class QPushButton;

namespace ui {
class GridEntry;
}

class frmDoctorType : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmDoctorType(QWidget *parent = nullptr);

    // Header, rows and layout; the base runs it once on the first show.
    void Load();
    void LoadInfo();
    void Load_Grid();
    void Grid_Init();

    // Whether the last UPDATE stored the rows.
    bool Updated() const { return m_updated; }

    QLineEdit *txtPatientName;
    QLineEdit *txtIDNum;
    QLineEdit *txtAdmDate;
    QLineEdit *txtDcrDate;
    ui::GridEntry *grdOrder;
    QPushButton *cmdUpdate;
    QPushButton *cmdCancel;

    static constexpr int kOrderCol = 5;

private:
    void cmdUpdate_Click();

    bool m_updated = false;
};
