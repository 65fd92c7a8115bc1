#pragma once

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace master_files {

// The letter that tells the insurer why it paid less (or more) than the hospital claimed for
// one confinement: the claim's amounts and status, the letter formats, one letter per claim,
// printed as report 23.
class frmReason : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
public:
    explicit frmReason(QWidget *parent = nullptr);
    ~frmReason() override;

    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString &v) { m_idNum = v; }

    QLabel *lblPatInfo[6];
    QLabel *lblDetails[3];
    QLabel *Label1_6;
    QRadioButton *optUnder, *optFull, *optOver;
    QComboBox *cboFormat;
    QPushButton *cmdNewFormat;
    QPlainTextEdit *magText;
    QPushButton *cmdNew, *cmdClose;

protected:
    void showEvent(QShowEvent *event) override;
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void LoadList();
    void LoadCombo();
    bool LoadSavedDocument();
    void LoadDefaultDocument();
    void setDetail(int index, const QString &text);
    void cmdNew_Click();
    void cmdNewFormat_Click();
    QString formatCode() const;

    std::unique_ptr<MasterFilesDb> m_db;
    QString m_idNum;
    bool m_loaded = false;
};

} // namespace master_files
