#pragma once

// "Benevant Data Entry" of the case-rate era: claim form 2 with its case rates, two pairs of
// packages, the confinement block (referral, disposition, accommodation, procedures and the
// special packages, who paid) and Print beside Save (EntryWindow holds the shared body).

#include "claim_entry/EntryWindow.h"

#include <memory>
#include <optional>
#include <utility>

class frmEntryACR : public EntryWindow
{
    Q_OBJECT
public:
    explicit frmEntryACR(QWidget *parent = nullptr);

    // The confinement block as the controls hold it; the refusal of an amount box that
    // cannot be read, empty when all are read.
    QString readConfinement(claim_record::ConfinementInput &v);
    void LoadConfinementInfo();
    void GetICDRVSInfo();
    void LoadFirstCaseRates();
    void LoadSecondCaseRates();
    void LoadFirstCaseRate(const QString &code);
    void LoadSecondCaseRate(const QString &code);
    void ShowSavedCaseRates();
    // The packages saved with the computed claim (first, second), as read with its codes.
    void ShowSavedCaseRates(const std::optional<std::pair<QString, QString>> &saved);

protected:
    void buildConfinementFrames(QWidget *page, QBoxLayout *column) override;
    void buildDiagnosisCodes(QWidget *page, QVBoxLayout *lay) override;
    void buildChargesExtras(QWidget *page, QVBoxLayout *lay) override;
    void buildDoctorsCommands(QWidget *page, QVBoxLayout *lay) override;
    QWidget *buildSpecialPage() override;
    void setUpDiagnosisGrid() override;
    void setUpOwnControls() override;
    void connectOwnHandlers() override;
    void connectOwnPage(int page) override;
    void loadPackages() override;
    void loadOwnMember() override;
    void loadOwnPart() override;
    void memberTypeChosen() override;
    void chargesEdited(int row, int col) override;
    void fillOwnInput(claim_record::ClaimInput &in) const override;
    bool prepareStore(claim_record::ClaimInput &in, claim_record::SaveMode mode) override;
    void printClaim() override;
    // Print stores and prints under the number in the admission-number box.
    void takePrintNumber() override { setIDNum(patientFrame.txtPatInfo[0]->text()); }

private:
    // The member of the admission's form 1, with its employer.
    void loadMemberFromForm1();
    void optDisposition_Click();
    void chkProcedure_Click(int index);
    void geCharges_AfterEdit(int row, int col);
    // The active case-rate packages, read once for both pairs of combos and their codes.
    const QVector<claim_record::Package> &activePackages();
    std::shared_ptr<const QVector<claim_record::Package>> m_packages;
};
