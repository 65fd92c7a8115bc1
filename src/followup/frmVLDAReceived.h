#pragma once

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace followup {

// The date the insurer received one claim, or for a refiled claim the date it received the
// refiled one.
class frmVLDAReceived : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
public:
    explicit frmVLDAReceived(QWidget *parent = nullptr);
    ~frmVLDAReceived() override;

    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString &v) { m_idNum = v; }

protected:
    void showEvent(QShowEvent *event) override;
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void cmdSave_Click();

    FollowupDb &data();
    std::unique_ptr<FollowupDb> m_db;
    QString m_idNum;
    bool m_loaded = false;

    QGroupBox *fraPatient, *fraReceived;
    QLabel *lblPatInfo[6];
    QWidget *fraRefiled;
    QDateEdit *dtpDateReceived, *dtpRefiledDateReceived;
    QPushButton *cmdSave, *cmdExit;
};

} // namespace followup
