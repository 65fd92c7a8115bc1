#pragma once

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace followup {

// Marks a transmitted claim as returned to the hospital by the insurer, changes the date and
// remarks of the return, or removes the mark.
class frmDeferredClaims : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
public:
    explicit frmDeferredClaims(QWidget *parent = nullptr);
    ~frmDeferredClaims() override;

    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString &v) { m_idNum = v; }

protected:
    void showEvent(QShowEvent *event) override;
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void LoadInfo();
    bool CheckRTH();
    void UpdateRTH(bool mark);

    FollowupDb &data();
    std::unique_ptr<FollowupDb> m_db;
    QString m_idNum;
    bool m_loaded = false;

    QLabel *lblName, *lblIDNum, *lblAdmDate, *lblDcrDate;
    QDateEdit *dtpRTH;
    QPlainTextEdit *txtRTHRemarks;
    QPushButton *cmdUntaggedRTH, *cmdSave, *cmdClose;
};

} // namespace followup
