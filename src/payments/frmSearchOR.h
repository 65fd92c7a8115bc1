#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QFrame;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace payments {

// The cashier's insurer receipts of a period; the chosen one's number and amount go back to
// the payment entry.
class frmSearchOR : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmSearchOR(QWidget *parent = nullptr);
    ~frmSearchOR() override;

    bool OK() const { return m_ok; }
    QString ORNumber() const { return m_orNumber; }
    db::Money ORAmount() const { return m_orAmount; }

    void LoadReceipts();
    void FormatReceiptGrid();

private:
    void build();
    void choose();
    void periodChanged(bool startChanged);
    void moveHighlight(QLabel *label);

    app::LazyData<PaymentsDb> data;
    bool m_ok = false;
    QString m_orNumber;
    db::Money m_orAmount;

    QPushButton *cmdExit;
    QDateEdit *dpStart, *dpEnd;
    ui::BoundGrid *grdOR;
    ui::ListPager *m_pager = nullptr;
    QLabel *lblSelect, *lblSearch, *lblCancel;
    QLabel *lblNoResult, *lblSearchHelp;
    QFrame *shapeSwitch;
};

} // namespace payments
