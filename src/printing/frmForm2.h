#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>
#include <QVector>

class QCheckBox;
class QPushButton;
class QScrollArea;

// "Form II Printing": a claim before the case-rate era with several doctors in one role is
// printed once per doctor line; part n carries the n-th doctor of every role. One button
// per line, also past four.
class frmForm2 : public ui::IDNumWindow
{
    Q_OBJECT
    Q_PROPERTY(int FormCount READ FormCount WRITE setFormCount)
    Q_PROPERTY(bool Preprinted READ preprinted WRITE setPreprinted)
    Q_PROPERTY(bool HideDoctor READ hideDoctor WRITE setHideDoctor)

public:
    explicit frmForm2(QWidget *parent = nullptr);

    int FormCount() const { return m_formCount; }
    void setFormCount(int v);
    bool preprinted() const;
    void setPreprinted(bool v);
    bool hideDoctor() const;
    void setHideDoctor(bool v);

private:
    void cmdPart_Click(int index);
    void cmdClose_Click();
    void layoutParts();

    int m_formCount = 0;
    QVector<QPushButton *> cmdPart;
    QWidget *m_parts;
    QCheckBox *chkPrePrinted;
    QCheckBox *chkHideDoctor;
    QPushButton *cmdClose;
};
