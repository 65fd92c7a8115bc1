#pragma once

#include "app/LazyData.h"
// "VLDA Form 1": the member's claim form 1 of one admission, the member's confinements in
// other hospitals, the patient's confinements here and the member's account. Modeless, one
// instance (open() brings it to the front); loads from State().Form1IDNum / Form1LookupNum.

#include "platform/ui/TaskWindow.h"

#include <QPointer>

#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace ui {
class BoundGrid;
class CellEditor;
} // namespace ui

namespace followup {
class Form1Db;
}

class frmForm1Entry : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmForm1Entry(QWidget *parent = nullptr);
    ~frmForm1Entry() override;

    // The one instance: created and loaded when none is open, else brought to the front.
    static frmForm1Entry *open(QWidget *parent = nullptr);
    static frmForm1Entry *current();

    // Grid columns of the confinements in other hospitals.
    enum OtherCol {
        ColNo = 0,
        ColPeriod = 1,
        ColHospital = 2,
        ColFirstAmount = 3,
        ColLastAmount = 9,
        ColMember = 10,
        ColOrder = 11,
        OtherCols = 12
    };
    static bool CheckFormatDate(const QString &period);
    static QString emptyPeriod() { return QStringLiteral("  /  /    -  /  /    "); }
    // "1a2,5" -> "125": what an amount cell lets through.
    static QString amountKeys(const QString &typed);

    std::array<QLineEdit *, 3> txtPatInfo{};
    std::array<QLineEdit *, 16> txtMember{}; // the indexes the window uses are created
    QLineEdit *txtBirthdate, *txtAge, *txtMemNumber, *txtEmplrNumber, *txtMedCode,
        *txtMedDescription;
    QLineEdit *txtMemberNumber, *TextSearch;
    QComboBox *cmbType;
    std::array<QRadioButton *, 4> optRelative{};
    QDateEdit *dtpBday, *dtpReceived;
    QGroupBox *fraMemberInfo, *fraEmployer, *fraWait;
    QPushButton *cmdCheckMDR, *btnRefresh, *cmdSearch, *cmdMemberList, *cmdMemFindZip,
        *cmdEmployerList, *cmdHelp, *cmdMemberNumber, *cmdUpdateBenevant, *cmdCal, *cmdClose,
        *cmdCancel, *cmdDelete, *cmdChange;
    std::array<QPushButton *, 4> vkCommand{}; // "vkCommand1" .. "vkCommand4"
    QTabWidget *SSTab1;
    ui::BoundGrid *geList, *grdListConsultation, *grdMemberAccountList;
    ui::CellEditor *txtEntry, *txtMBCondate;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool queryClose() override;

private:
    QWidget *buildMemberPage();
    QWidget *buildOtherHospitalPage();
    QWidget *buildConsultationPage();
    QWidget *buildAccountPage();

    // Loading and the member part.
    void Form_Load();
    void LoadMemberInfo();
    void LoadPatientInfo();
    void loadMemberInformation(const QString &idNum, const QString &hospNum);
    void LoadRelationship();
    void LoadBenevantType(const QString &code);
    void LoadAdmBenevantType();
    void UpdateBenevantType(const QString &idNum, const QString &code);
    void optRelative_Click(int index);
    void cmdMemberList_Click();
    bool loadMember(const QString &number);
    void txtMemNumber_Enter();
    void txtMemNumber_Change();
    void txtMember9_Change();
    void cmdMemFindZip_Click();
    void cmdEmployerList_Click();
    bool loadEmployer(const QString &number);
    void txtEmplrNumber_Enter();
    void txtMedCode_Change();
    void txtMedCode_Enter();
    void cmdHelp_Click();
    void cmdUpdateBenevant_Click();
    void cmdCheckMDR_Click();
    bool SaveForm1();
    void checkMember();
    void btnRefresh_Click();
    void cmdSearch_Click();
    void pageButton(int page);
    void txtMemberNumber_Enter();
    QString relationshipCode() const;
    QString memberTypeId() const;

    // Confinements in other hospitals.
    void initOtherGrid();
    void LoadOtherHospitals();
    void openEditor();
    void editorEnter(int row, int col, const QString &text);
    void editorMove(int key);
    void MoveToNextCell();
    bool CompleteRow(int row) const;
    bool CheckConfinementOtherHospital();
    void cmdDelete_Click();
    void appendOtherRow();
    // Opens the editor when the grid takes the focus; filters the editors' keys by column
    // and hides an editor that loses the focus. True: the event is eaten.
    bool filterOtherGrid(QObject *watched, QEvent *event);

    // Patient search, confinements here, member account.
    void ClearForNewPatient();
    void LoadConsultationList();
    void CopyPatientAsMember();
    void SearchMemberAccount(const QString &memberNumber);
    void initGridMember();

    app::LazyData<followup::Form1Db> data;
    std::array<bool, OtherCols> m_locked{};
    std::array<int, OtherCols> m_keyClass{};
};
