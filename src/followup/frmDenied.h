#pragma once

#include "app/LazyData.h"

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace followup {

// What became of a claim the insurer refused: the denial, the appeal, its outcome and the
// return to the hospital, with the denial and returned-to-hospital letters.
class frmDenied : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(QString PatientName READ PatientName WRITE setPatientName)
public:
    explicit frmDenied(QWidget *parent = nullptr);
    ~frmDenied() override;

    QString PatientName() const { return m_patientName; }
    void setPatientName(const QString &v) { m_patientName = v; }

    // What an empty date box reads.
    static QString emptyDate() { return QStringLiteral("  /  /    "); }

protected:
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void ClearAll();
    void LoadInfo();
    bool ValidDate(const QString &text);
    bool save();
    void printLetter(bool rth);
    QString admission() const;

    app::LazyData<FollowupDb> data;
    QString m_patientName;

    QLabel *lblPatInfo[2];
    QLineEdit *dtDenied, *dtAppeal, *dtApproved, *dtDeniedMan, *dtRTHDate;
    QLineEdit *txtReasonForDenial, *txtReasonDenied, *txtRTHRemarks;
    QGroupBox *fraOption;
    QRadioButton *optLetter[2];
    QPushButton *cmdPrintRTH, *cmdPrintDenied, *cmdSave, *cmdCancel, *Command1;
};

} // namespace followup
