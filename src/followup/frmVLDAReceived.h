#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace followup {

// The date the insurer received one claim, or for a refiled claim the date it received the
// refiled one.
class frmVLDAReceived : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmVLDAReceived(QWidget *parent = nullptr);
    ~frmVLDAReceived() override;

protected:
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void cmdSave_Click();

    app::LazyData<FollowupDb> data;

    QGroupBox *fraPatient, *fraReceived;
    QLabel *lblPatInfo[6];
    QWidget *fraRefiled;
    QDateEdit *dtpDateReceived, *dtpRefiledDateReceived;
    QPushButton *cmdSave, *cmdExit;
};

} // namespace followup
