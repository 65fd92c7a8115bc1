#pragma once

#include "computation/RecomputeDb.h"

#include "platform/ui/TaskWindow.h"

class QLineEdit;
class QPushButton;

// "Recompute Patient": reapplies the stored deductions of any claim without its computation
// window. The clerk types an admission number, looks the claim up (Enter) and processes the
// claim shown. Only a user with the recompute right may, after the supervisor's sign-in when
// the hospital asks for one; a transmitted claim is recomputed only when the clerk confirms,
// and then leaves its batch.
class frmRecompute : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmRecompute(QWidget *parent = nullptr);

    QLineEdit *txtIdnum = nullptr, *txtAdmissionNum = nullptr, *txtLastName = nullptr,
              *txtMiddleName = nullptr, *txtFirstName = nullptr;
    QPushButton *cmdSearch = nullptr, *cmdProcess = nullptr, *cmdClose = nullptr;

private:
    void cmdSearch_Click();
    void txtIdnum_Enter();
    void cmdProcess_Click();

    computation::RecomputeDb m_db;
};
