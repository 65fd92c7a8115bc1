/*
 * Declares a window that works on one claim and one receipt, named to it from outside through the
 * Qt properties IDNumber, DatePaid and ORNumber. The inline setters store the value and do nothing
 * else, so no grid or field follows a later change. Set the properties before the code that reads
 * them runs.
 */
#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

#include <QDate>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoundGrid;
class CellEditor;
} // namespace ui

namespace payments {

// The doctors of one claim and each one's share of the insurer's payment under one receipt,
// with the withholding tax and the net.
class frmDoctorListPatient : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(QString IDNumber READ IDNumber WRITE setIDNumber)
    Q_PROPERTY(QDate DatePaid READ DatePaid WRITE setDatePaid)
    Q_PROPERTY(QString ORNumber READ ORNumber WRITE setORNumber)
public:
    explicit frmDoctorListPatient(QWidget *parent = nullptr);
    ~frmDoctorListPatient() override;

    QString IDNumber() const { return m_idNumber; }
    void setIDNumber(const QString &v) { m_idNumber = v; }
    QDate DatePaid() const { return m_datePaid; }
    void setDatePaid(const QDate &v) { m_datePaid = v; }
    QString ORNumber() const { return m_orNumber; }
    void setORNumber(const QString &v) { m_orNumber = v; }

protected:
    bool queryClose() override;

private:
    void build();
    void Form_Load();
    void FormatGrid();
    void ShowAmountEditor();
    void editorEnter(int row, int col, const QString &text);
    void editorMove(int key);
    void writeCell(int row, int col, const QString &text);
    void fillTaxAndNet(int row);
    void cmdAddPayment_Click();
    void cmdSave_Click();

    app::LazyData<PaymentsDb> data;
    QString m_idNumber, m_orNumber;
    // Stays at the day the window was constructed unless DatePaid is set.
    QDate m_datePaid = QDate::currentDate();

    // None of these pointers has an initial value here, so each must be assigned before anything
    // reads it.
    QLineEdit *txtORNumber;
    QGroupBox *fraDoctors;
    QDateEdit *dtdate;
    ui::BoundGrid *gridDoctors;
    ui::CellEditor *txtDocAmount;
    QLabel *lblHospPayment;
    QPushButton *cmdAddPayment, *cmdSave, *cmdCancel;
};

} // namespace payments
