#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace master_files {

// The footnote printed at the foot of an admission's statement of account. The viewer sets
// IDNum, shows the window and reads Footer after it closed: the text confirmed with OK, or
// the stored footnote when the window was closed otherwise.
class frmMedSOAFooter : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(QString Footer READ Footer)
public:
    explicit frmMedSOAFooter(QWidget *parent = nullptr);
    ~frmMedSOAFooter() override;

    QString Footer() const { return m_footer; }

protected:
    void Form_Load();
    bool queryClose() override;

private:
    void GetLastRemarks(const QString &idNum);
    void cmdOK_Click();

    app::LazyData<MasterFilesDb> data;
    QString m_footer;

    QGroupBox *Frame1;
    QPlainTextEdit *txtFootNotes;
    QPushButton *cmdOK;
};

} // namespace master_files
