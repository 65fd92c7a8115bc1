#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The supervisor sign-in before a guarded action. The caller sets Remarks (and, for a
// claim, the admission number in txtIdnum), shows it modally and then goes on only while
// app::State().TransactionValidated is True. Most callers use app::RequireSupervisor.
class frmTransaction_UserValidation : public QDialog
{
    Q_OBJECT
public:
    explicit frmTransaction_UserValidation(QWidget *parent = nullptr);

    // The guarded action's name, written to the audit row.
    QString Remarks;
    QLineEdit *txtIdnum() const { return m_txtIdnum; }

    // Esc or the window's close: refused, no message.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void cmdOK_Click();
    void validate();

    QLineEdit *m_txtUserID;
    QLineEdit *m_txtAccessCode;
    QPushButton *m_cmdOK;
    QLineEdit *m_txtIdnum;
    bool m_done = false;
};
