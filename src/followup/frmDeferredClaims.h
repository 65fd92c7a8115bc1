#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace followup {

// Marks a transmitted claim as returned to the hospital by the insurer, changes the date and
// remarks of the return, or removes the mark.
class frmDeferredClaims : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmDeferredClaims(QWidget *parent = nullptr);
    ~frmDeferredClaims() override;

protected:
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void LoadInfo();
    bool CheckRTH();
    void UpdateRTH(bool mark);

    app::LazyData<FollowupDb> data;

    QLabel *lblName, *lblIDNum, *lblAdmDate, *lblDcrDate;
    QDateEdit *dtpRTH;
    QPlainTextEdit *txtRTHRemarks;
    QPushButton *cmdUntaggedRTH, *cmdSave, *cmdClose;
};

} // namespace followup
