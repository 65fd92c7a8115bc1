#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace ui {
class BoundGrid;
}

namespace payments {

// The claims of a period that stand under, over or fully paid, one per row, and the payment
// report of each ticked claim.
class frmMedPaymentByPatient : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString ReportType MEMBER m_reportType)
    Q_PROPERTY(bool FromReport MEMBER m_fromReport)
    Q_PROPERTY(QDate StartDate MEMBER m_startDate)
    Q_PROPERTY(QDate EndDate MEMBER m_endDate)
    Q_PROPERTY(QString MedType MEMBER m_medType)
    Q_PROPERTY(QString PatientType MEMBER m_patientType)
    Q_PROPERTY(bool ViewAll MEMBER m_viewAll)
public:
    explicit frmMedPaymentByPatient(QWidget *parent = nullptr);
    ~frmMedPaymentByPatient() override;

    // The selection procedure of the report type and the "View All Member Type" tick; empty
    // for a report type outside "1" to "9".
    static QString procedureFor(const QString &reportType, bool allTypes);

    void LoadPatientList();
    void Grid_Init();

protected:
private:
    void build();
    void Form_Load();
    void cmdSearch_Click();
    void grid_Click(int row);
    void cmdPrint_Click();

    app::LazyData<PaymentsDb> data;
    QString m_reportType, m_medType, m_patientType;
    bool m_fromReport = false, m_viewAll = false;
    QDate m_startDate, m_endDate;

    QDateEdit *dpStart, *dpEnd;
    QCheckBox *chkViewAll;
    QComboBox *cmbType, *cmbPatientType;
    ui::BoundGrid *grdMedPayment;
    QPushButton *cmdSearch, *cmdPrint, *cmdClose;
};

} // namespace payments
