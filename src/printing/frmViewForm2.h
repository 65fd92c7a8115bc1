#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>

#include <memory>

namespace report {
class Report;
class ReportPreview;
} // namespace report

// The preview of a claim form, blank form or part: the clerk prints from it. For a filled
// claim form 2 (WhatReport 1) with locked forms printing on, a sheet printed before needs
// the billing head's security pass, and a sheet's first print is recorded on the claim once
// the printer dialog was accepted.
class frmViewForm2 : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(int WhatReport READ WhatReport WRITE setWhatReport)
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
    Q_PROPERTY(QString Index READ Index WRITE setIndex)
    Q_PROPERTY(int Form2Type READ Form2Type WRITE setForm2Type)

public:
    explicit frmViewForm2(QWidget *parent = nullptr);
    ~frmViewForm2() override;

    // The properties keep their values from one showing to the next.
    static int WhatReport();
    static void setWhatReport(int v);
    static QString IDNum();
    static void setIDNum(const QString &v);
    static QString Index();
    static void setIndex(const QString &v);
    static int Form2Type();
    static void setForm2Type(int v);

    // Reads the sheets printed so far and tells whether this one is among them.
    bool WithForm2Printed();

    report::ReportPreview *viewer() const { return CRViewer1; }

private:
    void Form_Load();
    void CRViewer1_PrintButtonClicked(bool *useDefault);

    report::ReportPreview *CRViewer1;
    QString m_form2Printed;
};
