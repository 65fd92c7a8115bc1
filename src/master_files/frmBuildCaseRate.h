#pragma once

#include "platform/db/ResultSet.h"
#include "platform/ui/TaskWindow.h"

#include <QString>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace ui {
class BoundGrid;
}

// "Build File Case Rates": the hospital's case-rate packages. The clerk lists and searches
// them, adds one whose code comes from the ICD master, the relative value scale or the
// keyboard, and changes a package's name, amounts, percentages, flags and status. Nothing is
// deleted: a package leaves the claim windows' look-ups when it is made inactive.
class frmBuildCaseRate : public ui::TaskWindow
{
    Q_OBJECT
public:
    explicit frmBuildCaseRate(QWidget *parent = nullptr);

    // The highest package number the window gives.
    static constexpr int kLastPackageId = 32767;

    QLineEdit *txtSearch;
    QPushButton *cmdSearch;
    QCheckBox *chkSeachOption;

    QLineEdit *txtNewCode, *txtCaseRate, *txtHospital, *txtPF, *txtHCI, *txtPfPercentage,
        *txtCRatePercentage, *txtCRcode;
    QFrame *fraStatus, *fraType, *fraSlashing;
    QRadioButton *optActive[2];
    QRadioButton *optSurgical[2];
    QRadioButton *optAllowSlashing[2];
    QCheckBox *chkisACR, *chkisallowSecondCR, *chkisAllowFistCR, *chkisAllowBothCR, *chkcanMultiple;

    ui::BoundGrid *flxPackage;
    QPushButton *vkcmdNew, *cmdCancel, *cmdEdit, *cmdAdd, *cmdClose;
    QLabel *lblMessage;

    QGroupBox *frmSearch;
    QRadioButton *optICD, *optRVS;
    QLineEdit *txtSearchICD, *txtSearchRVS, *txtCode, *txtDesciption;
    QPushButton *cmdNewCaseRate, *cmdSearchOK, *cmdSearchCancel;

    void initGrid();
    void SearchPackage(const QString &text);
    void Get_ICDCOdeName(const QString &code);
    void Get_RVSCOdeName(const QString &code);
    void ValidateSameCaseCode(const QString &code);

    bool addingNewCase() const { return m_addNewCase; }
    const QString &selectedPackageCode() const { return m_selectedCode; }

protected:
    bool queryClose() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Viewing, ViewingAfterInsert, Adding, Editing };

    void build();
    void buildDetails(QVBoxLayout *layout);
    void buildCodeSearch(QVBoxLayout *layout);
    void bindControls();
    void enterState(State state);
    void ClearPackageFields();
    bool IsPackageComplete() const;
    void LoadCaseRateList();
    void LoadCaseRatePackage(const QString &code);
    void showList(db::ResultSet rows);

    void listClick(int row);
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdAdd_Click();
    void optICD_Click();
    void optRVS_Click();
    void txtSearchICD_Enter();
    void txtSearchRVS_Enter();
    void cmdSearchOK_Click();
    void cmdNewCaseRate_Click();
    void cmdSearchCancel_Click();
    void codeCheck();

    State m_state = State::Viewing;
    bool m_addNewCase = false;
    bool m_sameCaseCode = false;
    QString m_selectedCode;
    bool m_codeTyped = false; // "Code" typed into since its last duplicate check
};
