#pragma once

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace master_files {

// The footnote printed at the foot of an admission's statement of account. The viewer sets
// IDNum, shows the window and reads Footer after it closed: the text confirmed with OK, or
// the stored footnote when the window was closed otherwise.
class frmMedSOAFooter : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
    Q_PROPERTY(QString Footer READ Footer)
public:
    explicit frmMedSOAFooter(QWidget *parent = nullptr);
    ~frmMedSOAFooter() override;

    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString &v) { m_idNum = v; }
    QString Footer() const { return m_footer; }

protected:
    void showEvent(QShowEvent *event) override;
    bool queryClose() override;

private:
    void GetLastRemarks(const QString &idNum);
    void cmdOK_Click();

    std::unique_ptr<MasterFilesDb> m_db;
    QString m_idNum, m_footer;
    bool m_loaded = false;

    QGroupBox *Frame1;
    QPlainTextEdit *txtFootNotes;
    QPushButton *cmdOK;
};

} // namespace master_files
