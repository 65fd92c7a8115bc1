#pragma once

#include "app/LazyData.h"

#include "platform/ui/TaskWindow.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace deductions {
class DeductionsDb;
}

// "Pharmacy's Slashing ": the pharmacy confirms an admission's case type and member type,
// stores the case type, may clear its earlier slashing of the admission, and opens the
// slashing window for the pharmacy as often as it likes.
class frmSlashingInfo : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmSlashingInfo(QWidget *parent = nullptr);
    ~frmSlashingInfo() override;

    void LoadInfo();
    void LoadCaseType();

    QLabel *lblPatInfo[5] = {};
    QRadioButton *optOrdinary = nullptr;
    QRadioButton *optIntensive = nullptr;
    QRadioButton *optCatastrophic = nullptr;
    QRadioButton *optD = nullptr;
    QComboBox *cmbType = nullptr;
    QCheckBox *ChkRecompute = nullptr;
    QPushButton *cmdSlashing = nullptr;
    QPushButton *cmdExit = nullptr;

protected:
private:
    void Form_Load();
    QString caseLetter() const;
    void cmdSlashing_Click();

    app::LazyData<deductions::DeductionsDb> data;
};
