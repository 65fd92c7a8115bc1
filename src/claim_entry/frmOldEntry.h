#pragma once

// "Benevant Data Entry" of the oldest generation: claim form 2 of an admission dated before
// the claim-form date. It is the standard body (EntryWindow) without benefit package,
// refiled mark, online check or cardiologists; its doctors grid holds three roles a block,
// physicians 3 and 4 kept beside the claim under rows 7 and 10.

#include "claim_entry/EntryWindow.h"

class frmOldEntry : public EntryWindow
{
    Q_OBJECT
public:
    explicit frmOldEntry(QWidget *parent = nullptr);

    // The member number's caption, which names the chosen member type.
    QLabel *lblMember0 = nullptr;
    // Set at the very start of Print: closing then asks nothing, also after a Print that
    // was refused or failed (a stored Save closes unasked too).
    bool SkipExitPrompt = false;

protected:
    void buildOwnCommands(QBoxLayout *buttons) override { buildStandardCommands(buttons); }
    void connectOwnHandlers() override;
    void setUpOwnControls() override;
    void enableDatePickers(bool outPatient) override;
    void loadOwnPart() override;
    bool visitMemberGivesNameAndAddressOnly() const override { return true; }
    void showFiledBox() override;
    void memberTypeChosen() override;
    bool admittingTypeSignIn() override { return true; }
    claim_record::DoctorRole listedDoctorRole(const QString &docType,
                                              bool outPatient) const override;
    std::optional<int> listedDoctorRow(const QString &docType, bool outPatient,
                                       int counter) const override;
    bool isPhysicianRow(int row) const override;
    void diagnosisKeyPress(int key) override { diagnosis.geDx_KeyPress(key); }
    void chargesTotalsChanged() override;
    void doctorsListRequest(int row, int col) override { doctors.geDoctors_ListRequest(row, col); }
    void doctorsKeyPress(int key) override;
    void doctorsEdited(int row, int col) override { doctors.geDoctors_AfterEdit(row, col); }
    void fillOwnInput(claim_record::ClaimInput &in) const override;
    bool prepareStore(claim_record::ClaimInput &in, claim_record::SaveMode mode) override;
    // Save and Print store without the supervisor's sign-in.
    bool signIn(const QString & /*remark*/) override { return true; }
    void printClaim() override;
    void tellStoreFailure(const QString &text, claim_record::SaveMode mode) override;
    bool queryClose() override { return SkipExitPrompt || EntryWindow::queryClose(); }
    // The claim in work stays as the opener set it; the form prints the number shown.
    void takePrintNumber() override {}
    // The claim form of this window has no tracking number: nothing kept for the next print.
    void keepPrintChoices() override {}

private:
    // Set once the opening has filled the window: a doctor list read after it is the
    // doctor order's refill, which places the doctors by its own table.
    bool m_opened = false;
};
