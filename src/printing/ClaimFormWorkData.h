#pragma once

#include "platform/db/Money.h"

#include <QString>

#include <array>

// The claim-form work area: what one fill of claim form 2 leaves for the print driver and
// the part V printout, and what the printing shares between the driver, the fillers, the
// preview and the dialog for one run of the program. The doctors' insurer fees live with
// the lookup that reads them (app::lookups::Results().ClaimFormFees), the PTB answer and
// the last birth date likewise (Results().PTBAnswer, Results().LastBirthDate).
namespace printing {

constexpr int DiagnosisLines = 20;

struct ClaimFormWorkData
{
    // Lines 1..20 at index 0..19.
    std::array<QString, DiagnosisLines> DiagnosisText;
    std::array<QString, DiagnosisLines> DiagnosisICDCode;
    std::array<QString, DiagnosisLines> DiagnosisLaterality;
    std::array<QString, DiagnosisLines> DiagnosisRelatedOperation;
    std::array<QString, DiagnosisLines> DiagnosisRVSCode;
    std::array<QString, DiagnosisLines> DiagnosisOperationDate;
    QString FirstCaseRateText;
    QString SecondCaseRateText;
    qint16 DiagnosisCount = 0;
    QString PatientRVS;
    QString PatientIllnessCode;
    db::Money PackageAmount;
    db::Money PackagePF;
    db::Money PatientShareTotal;
    std::array<db::Money, 4> HMOAmounts{};
    db::Money HMOTotal;
    std::array<db::Money, 4> DiscountAmounts{};
    db::Money DiscountTotal;
    bool SeeAttachedFlag = false;

    // The print's choices the callers set before the driver runs.
    bool PrintFromEntry = false;
    bool PrePrintedChosen = false;
    QString PayToText;
    QString PFLabelText;
    QString TransactionDatesText;

    // Empties the case-rate line groups and texts (a fill of a claim without them prints
    // nothing of another claim's).
    void clearCaseRateLines();
};

// The program-wide instance.
ClaimFormWorkData &WorkData();

// "mm/dd/yyyy" for one date; several as "mm/dd, mm/dd & mm/dd/yyyy".
QString TransactionDatesFromList(const QStringList &mdyDates);

} // namespace printing
