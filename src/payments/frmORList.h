#pragma once

#include "app/LazyData.h"

#include "payments/PaymentsDb.h"

#include "platform/ui/TaskWindow.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace payments {

// The receipts under which the insurer's payments were applied, the claims of the chosen
// one, and the payment register or schedule of one receipt or of a period.
class frmORList : public ui::TaskWindow
{
    Q_OBJECT
    Q_PROPERTY(int ReportType MEMBER m_reportType)
    Q_PROPERTY(int DescriptionType MEMBER m_descriptionType)
public:
    explicit frmORList(QWidget *parent = nullptr);
    ~frmORList() override;

    void LoadORList(const QString &memberType, const QString &searchKey);
    void LoadORDetails(const QString &orNumber, const QString &memberType);

protected:
private:
    void build();
    void Form_Load();
    void emptyORList();
    void emptyDetails();
    QString memberType() const;
    void reload();
    void cmdGenerate_Click();

    app::LazyData<PaymentsDb> data;
    int m_reportType = 0;
    int m_descriptionType = 0;

    QGroupBox *frmDescription, *fraOrDetails;
    QLineEdit *txtDescription, *txtSearch;
    QCheckBox *chkAll;
    QComboBox *cmbType;
    QRadioButton *OptByOR, *OptByDate;
    QDateEdit *dpStart, *dpEnd;
    QLabel *lblFrom, *lblTo;
    ui::BoundGrid *flexMSHORList, *flexMSHORDetails;
    ui::ListPager *m_pager;
    QPushButton *cmdGenerate, *cmdClose;
};

} // namespace payments
