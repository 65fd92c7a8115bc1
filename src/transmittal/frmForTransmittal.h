#pragma once

#include "platform/ui/TaskWindow.h"

#include <QString>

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

namespace transmittal {

class frmTransmittalReport;

// The claims ready for transmittal of the transmittal window's member type (or case type):
// a click puts a claim into the window's list, a second click takes it out, and Close stages
// every pick (unless the batch is refiled).
class frmForTransmittal : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmForTransmittal(QWidget *parent = nullptr);

    QString MemberType, MemberSubType, CaseType, CaseTypeName;
    bool Refiled = false;
    int PatientType = 0;
    frmTransmittalReport *Transmittal = nullptr;

    // Form_Load: the first list for the properties set.
    void load();

    ui::BoundGrid *grdForTransmittal;

private:
    void build();
    void LoadGrid();
    void LoadGridByPeriod();
    void Grid_Init();
    void CompareGrid();
    // Marks rows first .. last as not ticked, or listed already in the letter.
    void compareRows(int first, int last);
    void grdForTransmittal_Click(int row);
    void cmbSearch_Change();
    void txtSearch_Change();
    void dtpEndDate_Validate();
    void dtpStartDate_Validate();
    void cmdExit_Click();
    QString memberDescription() const;
    void bindList(const QString &procedure, const QVariantList &args);

    QLabel *lblMemberType;
    QComboBox *cmbSearch;
    QLineEdit *txtSearch;
    QDateEdit *dtpStartDate, *dtpEndDate;
    QGroupBox *Frame5;
    QRadioButton *optOptions[3] = {};
    QPushButton *cmdExit;
    ui::ListPager *m_pager = nullptr;
};

} // namespace transmittal
