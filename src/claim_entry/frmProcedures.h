#pragma once

// "Procedures from Medical Records": the written procedures and the coded procedures that
// medical records hold for an admission. Read-only; nothing is read back.

#include "platform/ui/TaskWindow.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;

class frmProcedures : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmProcedures(QWidget *parent = nullptr);

    QString IDNum;

    // Reads medical records for IDNum; on the first show when not called before.
    void Load();

    QPlainTextEdit *txtWrittenProcedure;
    QPlainTextEdit *txtICDProcedure;
    QPushButton *cmdClose;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_loaded = false;
};
