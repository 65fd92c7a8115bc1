#pragma once

#include "app/LazyData.h"

#include "master_files/MasterFilesDb.h"

#include "platform/ui/TaskWindow.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace master_files {

// The letter that tells the insurer why it paid less (or more) than the hospital claimed for
// one confinement: the claim's amounts and status, the letter formats, one letter per claim,
// printed as report 23.
class frmReason : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmReason(QWidget *parent = nullptr);
    ~frmReason() override;

    QLabel *lblPatInfo[6];
    QLabel *lblDetails[3];
    QLabel *Label1_6;
    QRadioButton *optUnder, *optFull, *optOver;
    QComboBox *cboFormat;
    QPushButton *cmdNewFormat;
    QPlainTextEdit *magText;
    QPushButton *cmdNew, *cmdClose;

protected:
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

    app::LazyData<MasterFilesDb> data;
};

} // namespace master_files
