#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>

class QLabel;
class QPushButton;

// Claim form 3, the patient's clinical record, of one claim: the front and the back printed
// apart through the report viewer. The inputs keep their values while the program runs.
class frmClaimForm3 : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNum READ IDNum WRITE setIDNum)
    Q_PROPERTY(QString PatientName READ PatientName WRITE setPatientName)
    Q_PROPERTY(QString DCRDate READ DCRDate WRITE setDCRDate)

public:
    explicit frmClaimForm3(QWidget *parent = nullptr);

    static QString IDNum();
    static void setIDNum(const QString &v);
    static QString PatientName();
    static void setPatientName(const QString &v);
    static QString DCRDate();
    static void setDCRDate(const QString &v);

private:
    void Form_Load();
    void cmdPrint_Click(int index);

    QLabel *lblHeading[7];
    QPushButton *cmdPrint[2];
    QPushButton *cmdClose;
};
