#pragma once

// "Benevant Data Entry" of the standard generation: claim form 2 of an admission dated on or
// after the claim-form date and before the case-rate date, with its benefit package, filed
// and refiled marks, the print frame of claim form 2 and the charges report (EntryWindow
// holds the shared body; frmEntry*.cpp this window's own).

#include "claim_entry/EntryWindow.h"

class frmEntry : public EntryWindow
{
    Q_OBJECT
public:
    explicit frmEntry(QWidget *parent = nullptr);
    // The standard window's layout under a window's name: the base of the oldest and the
    // direct-filing windows, which change theirs.
    static Layout standardBody(const char *windowName);

protected:
    void buildOwnCommands(QBoxLayout *buttons) override { buildStandardCommands(buttons); }
    void setUpOwnControls() override;
    bool visitMemberGivesEmployerNumber() const override { return true; }
    void loadPackages() override;
    void enableDatePickers(bool outPatient) override;
    void loadOwnPart() override { loadFiledMarks(); }
    void memberTypeChosen() override { member.captionTransmittalFrame(*this); }
    // The admitting member type is written at once, behind no sign-in: only Save and Print
    // ask for one.
    bool admittingTypeSignIn() override { return true; }
    void diagnosisKeyPress(int key) override { diagnosis.geDx_KeyPress(key); }
    void diagnosisEdited(int row, int col) override;
    void chargesTotalsChanged() override { charges.geCharges_TotalsChanged(*this); }
    void doctorsListRequest(int row, int col) override { doctors.geDoctors_ListRequest(row, col); }
    void doctorsKeyPress(int key) override { doctors.geDoctors_KeyPress(*this, key); }
    void doctorsEdited(int row, int col) override { doctors.geDoctors_AfterEdit(row, col); }
    void fillOwnInput(claim_record::ClaimInput &in) const override;
    bool prepareStore(claim_record::ClaimInput &in, claim_record::SaveMode mode) override;
    void printClaim() override { printFromFrame(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The benefit packages, and the one of a package ID chosen.
    void LoadPackages();
    void SelectPackage(const QString &packageId);
};
