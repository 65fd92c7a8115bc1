#pragma once

// "Final Diagnosis from Medical Records": shows the admission diagnosis, the written final
// diagnosis and the coded diagnoses that medical records hold for an admission. Read-only;
// the codes of the first five coded diagnoses and the written final diagnosis stay readable
// after it has closed.

#include "platform/ui/TaskWindow.h"

#include <QString>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

class frmDiagnosis : public ui::IDNumWindow
{
    Q_OBJECT
public:
    explicit frmDiagnosis(QWidget *parent = nullptr);

    // Read after closing: ICD(1) .. ICD(5) and Diag1; empty where medical records have none.
    QString ICD(int n) const { return n >= 1 && n <= 5 ? m_icd[size_t(n - 1)] : QString(); }
    QString ICD1() const { return ICD(1); }
    QString ICD2() const { return ICD(2); }
    QString ICD3() const { return ICD(3); }
    QString ICD4() const { return ICD(4); }
    QString ICD5() const { return ICD(5); }
    QString Diag1() const { return m_diag1; }

    // Reads medical records for IDNum; the base runs it once on the first show.
    void Load();

    QLineEdit *txtAdmDiagnosis;
    QPlainTextEdit *txtFinalDiagnosis;
    ui::BoundGrid *grdICD;
    QPushButton *cmdClose;

private:
    std::array<QString, 5> m_icd;
    QString m_diag1;
};
