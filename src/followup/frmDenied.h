#pragma once

#include "followup/FollowupDb.h"

#include "platform/ui/TaskWindow.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace followup {

// What became of a claim the insurer refused: the denial, the appeal, its outcome and the
// return to the hospital, with the denial and returned-to-hospital letters.
class frmDenied : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
    Q_PROPERTY(QString PatientName READ PatientName WRITE setPatientName)
public:
    explicit frmDenied(QWidget *parent = nullptr);
    ~frmDenied() override;

    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString &v) { m_idNum = v; }
    QString PatientName() const { return m_patientName; }
    void setPatientName(const QString &v) { m_patientName = v; }

    // What an empty date box reads.
    static QString emptyDate() { return QStringLiteral("  /  /    "); }

protected:
    void showEvent(QShowEvent *event) override;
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

    FollowupDb &data();
    std::unique_ptr<FollowupDb> m_db;
    QString m_idNum, m_patientName;
    bool m_loaded = false;

    QLabel *lblPatInfo[2];
    QLineEdit *dtDenied, *dtAppeal, *dtApproved, *dtDeniedMan, *dtRTHDate;
    QLineEdit *txtReasonForDenial, *txtReasonDenied, *txtRTHRemarks;
    QGroupBox *fraOption;
    QRadioButton *optLetter[2];
    QPushButton *cmdPrintRTH, *cmdPrintDenied, *cmdSave, *cmdCancel, *Command1;
};

} // namespace followup
