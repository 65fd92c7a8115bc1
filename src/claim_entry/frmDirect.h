#pragma once

// "Benevant Data Entry" of a claim the member files directly: a number ending "D", any
// admission the main window opens it on, or "NEW" for a claim that gets its number at its
// first store (ClaimRecordDb's direct number). The standard form's patient, member,
// diagnosis, charges and doctors sections (the EntryWindow body, with five diagnoses and ten
// doctor rows), the TB-DOTS answer, claim form 2 in its four types and the waiver printout.
// It keeps its own number: CurrentIDNum is not touched.

#include "claim_entry/EntryWindow.h"

#include <QDate>
#include <QStringList>

#include <array>

class QListWidget;

class frmDirect : public EntryWindow
{
    Q_OBJECT
public:
    explicit frmDirect(QWidget *parent = nullptr);

    // Claim form 2's type by paper and TB-DOTS answer: 3, 4, 7 or 8.
    static int formType(bool prePrinted, bool tbDots);
    // The transaction dates as the form and the waiver print them: the last with its year,
    // the others as month/day, "&" before the last: "12/28 & 01/04/2021".
    static QString joinTransactionDates(const QVector<QDate> &dates);

    // The waiver kinds, in the order of their options.
    static QString waiverCode(int kind);

    // Controls of this window's own (the shared ones are EntryWindow's).
    QLabel *lblMember0 = nullptr;
    QGroupBox *fraTBDots = nullptr;
    QRadioButton *optTBDotsYes = nullptr;
    QRadioButton *optTBDotsNo = nullptr;
    QPushButton *cmdWaiver = nullptr;
    QGroupBox *fraWaiver = nullptr;
    std::array<QRadioButton *, 4> optWaiver{};
    QPushButton *cmdPrintWaiver = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblTransaction = nullptr;
    QDateEdit *dtTransaction = nullptr;
    QListWidget *lstTransDates = nullptr;
    QPushButton *cmdDelete = nullptr;
    QLineEdit *txtORNumber = nullptr;
    QLineEdit *txtAmount = nullptr;
    QLabel *lblExams = nullptr;
    QLineEdit *txtExaminations = nullptr;
    std::array<QRadioButton *, 2> optSingle{};
    // The waiver's joined transaction dates, as last printed.
    QString WaiverDatesText;

protected:
    void memberTypeChosen() override { member.captionTransmittalFrame(*this); }
    // The stored claim and the admission's records, as this window shows them.
    void loadStoredClaim(bool outPatient) override;
    void loadFromRecords(bool outPatient) override;
    // A direct claim's dates stay the clerk's to correct; the records lock the discharge.
    void enableDatePickers(bool /*outPatient*/) override;
    std::optional<int> listedDoctorRow(const QString &docType, bool outPatient,
                                       int counter) const override;
    bool isPhysicianRow(int row) const override { return row == 1 || row == 4; }
    // The grids: codes typed as they stand, totals only, Enter in the code column only.
    void diagnosisKeyPress(int /*key*/) override {}
    void diagnosisEdited(int /*row*/, int /*col*/) override {}
    void chargesTotalsChanged() override;
    void doctorsListRequest(int row, int col) override { doctors.geDoctors_ListRequest(row, col); }
    void doctorsKeyPress(int key) override;
    void doctorsEdited(int row, int col) override { doctors.geDoctors_AfterEdit(row, col); }
    // The medical records' diagnoses are shown, the grid is left as it is.
    void takeRecordsDiagnoses() override;
    // The admitting member type is read, never written, here.
    void admittingTypeEnter() override {}
    void idNumSet() override;
    void pageReady(int page) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool queryClose() override;

private:
    void buildOwnControls();
    // The date and time pickers and the birth date take the focus after every other field.
    void pickersLast();
    // The member and employer boxes of a load: filled from the member found, else emptied
    // (`all`: the number and the employer number too, and the patient's names and address
    // where the patient is the member).
    void showDirectMember(bool found, bool all);
    QWidget *buildTbDotsPage();
    QWidget *buildWaiverPage();
    void DirectForm_Load();
    void showNewClaim();
    void LoadSaveTBDots(const QString &mode);
    void optTBDots_Click();
    void cmbType_Recaption();
    int selectedWaiver() const;
    void optWaiver_Click(int kind);
    void LoadWaiverInfo(const QString &idNum);
    void addTransactionDate();
    void cmdDelete_Click();
    QVector<QDate> transactionDates() const;
    // Stores the claim (with the transmittal category where the client keeps one, unless
    // `category` is false); false (and the clerk told) when it was refused or failed.
    bool storeDirect(claim_record::SaveMode mode, bool category = true);
    void cmdDirectSave_Click();
    void cmdDirectPrint_Click();
    void cmdPrintWaiver_Click();
    void showFrame(QGroupBox *shown);
};
