#pragma once

#include "app/ComputationHost.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

// The one slashing choice of the computation windows: their cmdSlashing and cmdDistribute
// call this, never a slashing window by name. It enables the host's commands, picks the
// window by the hospital's SlashingForm, clears the work rows the chosen window expects
// cleared, hands the window its inputs and the host, shows it, and afterwards refills the
// host's actual column and has it recompute. Every slashing window declares the input
// properties its openers set and `Host` (app::ComputationHost *), the window it writes into.
namespace deductions {

enum class SlashingWindow {
    SlashingNew, // "frmSlashingNew", SlashingForm "2"
    NewSlashing, // "frmNewSlashing", SlashingForm "3"
    Slashing,    // "frmSlashing", any other SlashingForm
};

SlashingWindow slashingWindowFor(const QString &slashingForm);
QString windowName(SlashingWindow window);

// Which computation window opened a slashing window: "INPATIENT" or "OUTPATIENT", the first
// generation when newCircularPatient is false, else the case-rate window for an admission
// on or after the case-rate forms date and the second generation before it.
app::ComputationKind callingWindow(const QString &patientType, bool newCircularPatient,
                                   const QDate &admissionDate,
                                   const QDate &acrFormsImplementationDate);
// The same, reading the admission date and the hospital's date (admission number trimmed).
app::ComputationKind callingWindow(const QString &patientType, bool newCircularPatient,
                                   const QString &idNum);
bool isInPatientKind(app::ComputationKind kind);
// Rows of the host's geCompute: the first category row, the last, and TOTAL.
int categoryRowCount(app::ComputationKind kind); // 4 in-patient, 3 out-patient
int totalRow(app::ComputationKind kind);         // 5 in-patient, 4 out-patient
// The host row of a charge position ("1" to "4"); 0 when the host has no row for it.
int rowOfPosition(app::ComputationKind kind, const QString &position);

struct SlashingRequest
{
    app::ComputationHost *host = nullptr; // the window writes into this one only
    QWidget *parent = nullptr;            // the host's window
    QString idNum;                        // the trimmed patient-information admission number
    QString caseType;                     // "O", "I", "C", "D" or empty
    int memberTypeIndex = -1;             // the host's member-type list index; -1 none chosen
    // Out-patient hosts: whether the claim has a saved computation (frmSlashing starts afresh
    // when it has not). In-patient hosts leave it true.
    bool hasActualRecord = true;
    // Selects the host's first member type (with that choice's own effects); called when the
    // chosen window needs one and none is chosen.
    std::function<void()> selectFirstMemberType;
};

struct SlashingOutcome
{
    bool opened = false;      // false: the window is not available (the clerk was told)
    bool viewingOnly = false; // the clerk only viewed another user's posting
    bool refilled = false;    // the host's actual column was refilled and it recomputed
};

// cmdSlashing of every computation window.
SlashingOutcome runSlashing(const SlashingRequest &request);

// cmdDistribute of every computation window, after the host's own save succeeded: opens the
// distribution of the insurer's amount for the admission.
void runDistribution(QWidget *parent, const QString &idNum);

} // namespace deductions
