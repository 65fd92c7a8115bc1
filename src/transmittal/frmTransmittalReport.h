#pragma once

#include "app/LazyData.h"

#include "transmittal/TransmittalDb.h"

#include "platform/db/Money.h"
#include "platform/ui/TaskWindow.h"

#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ui {
class BoundGrid;
class ListPager;
} // namespace ui

namespace transmittal {

// The transmittal window: the claims of the next transmittal gathered by admission number
// or from the ready list, the transmitted claims of a day, generation with its letter, the
// tentative letter, deletion, the batch window and the export.
class frmTransmittalReport : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmTransmittalReport(QWidget *parent = nullptr);
    ~frmTransmittalReport() override;

    // ---- what the picker reaches while it is open --------------------------------------
    QLineEdit *txtAdmNum;
    ui::BoundGrid *flexMSHEntry;
    bool blnAddForTransmittal = false;
    // Checks the number in txtAdmNum and writes the claim into the list (not staged yet).
    void AddForTransmittal();
    // Stages one claim and lists the staged claims of its kind.
    void AddPatientToGrid(const QString &IDNum);
    int GetRow(const QString &IDNum);
    void RowNumber();

    // ---- read by tests and the picker ----------------------------------------------------
    QString BatchState;
    bool StoredListShown = false;
    QString strIndexNumber;
    QString strTransmittalNum;
    QString typeCode() const;       // list index + 1 as text ("0" with none chosen)
    QString categoryLetter() const; // of the options, "D" for direct filing
    QString subTypeLetter() const;  // one client's SSS/GSIS sub-type, else ""
    int viewCode() const;           // 1 all, 2 I.P., 3 O.P., 4 case rate
    int viewIndex() const;          // the chosen "View List" option, -1 none

protected:
    bool queryClose() override;

private:
    void build();
    void buildClaims();
    void bindHandlers();
    void layoutForClient();
    void Form_Load();
    void LoadCaseTypes();

    // lists (frmTransmittalReport_lists.cpp)
    void optTransType_Click(int index);
    void LoadList(const QDate &date, const QString &memberType, bool refiled);
    void ClearGrid();
    void ClearGridNew();
    void clearForClient();
    void numberRows();
    void flexMSHEntry_Click();
    void flexMSHEntry_EnterCell();
    void refresh();
    void cmbType_Click();
    void cmbType_Change();
    void chkRefiled_Click();
    void chkTransmitted_Click();
    void optAll_Click(int index);
    void txtAdmNum_Change();
    void cmdClear_Click();
    void setCaseRateView(bool selected);

    // adding (frmTransmittalReport_add.cpp)
    void cmdAdd_Click();
    int SearchFromList(const QString &IDNum);
    bool IsNumbered(const QString &IDNum);
    bool CheckCaseType(const QString &code, const QString &IDNum);
    void emptyAndFocus();
    bool patientTypeRefused(const QString &n);
    void writeListRow();
    db::Money ClaimAmount() const;
    void cmdForTransmittal_Click();

    // generation (frmTransmittalReport_generate.cpp)
    void cmdGenerate_Click();
    void cmdGenerateNew_Click();
    void cmdDelete_Click();
    void cmdReprint_Click();
    void cmdGenerateXML_Click();
    bool batchMatchesView();
    QStringList listedIds() const;
    bool CheckRow() const;
    int batchKind() const;
    QString storedLetter() const;
    GenerationPlan plan() const;
    void showLetter(const QString &number, bool full);
    void loadMemberType();

    app::LazyData<TransmittalDb> data;

    QGroupBox *fraAdmission, *fraDate, *fraType, *fraClaims, *fraCaseType, *fraZVEO, *fraHemo,
        *fraCancer, *fraSubType, *fraView;
    QPushButton *cmdAdd, *cmdForTransmittal, *cmdDelete, *cmdClear, *cmdReprint, *cmdGenerate,
        *cmdGenerateNew, *cmdGenerateXML, *cmdClose;
    QDateEdit *dpTransDate;
    QComboBox *cmbType;
    QRadioButton *optTransType[6] = {};
    QRadioButton *OptCancer[5] = {};
    QRadioButton *optOptions[3] = {};
    QRadioButton *optAll[5] = {};
    QButtonGroup *grpTransType, *grpCancer, *grpOptions, *grpAll;
    QCheckBox *chkRefiled, *chkHemo, *chkEClaims, *chkDirect, *chkOutRight, *chkAlphabetically,
        *chkTransmitted, *chkVoluntary;
    bool m_loading = false;
    // The transmitted claims of a day, read a page at a time; what goes over the whole list
    // (a search by number, the batch's claims, a deletion) reads the rest first.
    ui::ListPager *m_transmitted = nullptr;
    void readWholeList() const;
};

} // namespace transmittal
