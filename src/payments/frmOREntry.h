#pragma once

#include "platform/ui/TaskWindow.h"

class QLineEdit;
class QPushButton;

namespace payments {

// Asks for one receipt number and shows that receipt's payment summary.
class frmOREntry : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER m_reportType)
public:
    explicit frmOREntry(QWidget *parent = nullptr);

private:
    void cmdOK_Click();
    int m_reportType = 0;
    QLineEdit *txtORNumber;
    QPushButton *cmdOK, *cmdCancel;
};

} // namespace payments
