#pragma once

// "Procedures from Medical Records": the written procedures and the coded procedures that
// medical records hold for an admission. Read-only; nothing is read back.

#include "platform/ui/TaskWindow.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;

class frmProcedures : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmProcedures(QWidget *parent = nullptr);

    // Reads medical records for IDNum; the base runs it once on the first show.
    void Load();

    QPlainTextEdit *txtWrittenProcedure;
    QPlainTextEdit *txtICDProcedure;
    QPushButton *cmdClose;
};
