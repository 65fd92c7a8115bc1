#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Which window of which era a command opens for an admission. No widgets: the main window
// reads the list cells and hands them over, these functions decide.
namespace main_window {

// The first generation of benefit rules ends the day before this date.
QDate firstGenerationEnd(); // 04/05/2009

enum class Era { First, Second, CaseRate };

// Computation era: strictly before 04/05/2009 is the first generation, strictly before the
// case-rate date the second, anything else the case-rate generation. An admission without a
// date sorts before every boundary.
Era computationEra(const std::optional<QDate> &admission, const QDate &caseRateDate);

// "mm/dd/yyyy" as the admission lookups give it; "" or an unreadable text gives nothing.
std::optional<QDate> admissionDateFromText(const QString &text);

// On or after the boundary (a date equal to it belongs to the newer side).
bool onOrAfter(const std::optional<QDate> &date, const QDate &boundary);

// ---- Automatic computation ----------------------------------------------------------------

// What the computation command read from the list on show.
struct ComputationRequest
{
    int tab = 0;                   // 0 confined .. 4 filed
    QString idNum;                 // key cell of the current row, untrimmed
    QString hospitalNumberCell;    // tab 2: column 2 of the discharged list; tab 3: column 5
    std::optional<bool> inPatient; // tab 3: I.P. (true) or O.P (false) chosen; nothing: neither
};

// The lookups the command needs; the main window fills them with the shared lookups.
struct ComputationLookups
{
    std::function<QString(const QString &idNum)> admissionDate;            // GetAdmissionDate
    std::function<QString(const QString &idNum)> hospitalNumber;           // GetHospitalNumber
    std::function<int(const QString &hospNum, bool owwa)> confinementDays; // GetConfinementCount
    std::function<QString(const QString &idNum)> erFlag;                   // GetERFlag
};

struct ComputationDecision
{
    enum class Action { Nothing, Refuse, Open };
    Action action = Action::Nothing;
    QString window;                 // frmMedComputation, frmMedComputationNew, ... when opening
    QString idNum;                  // the number the window is given
    QString message;                // the refusal's text (title "Warning")
    bool setsSelectedIDNum = false; // the command keeps the number as the selected admission
    bool removeRowOnSave = false;   // a saved computation takes the row out of its list
    Era era = Era::First;
};

inline const QString kMaxDaysVlda = QStringLiteral(
    "Warning:Patient already consumed the maximum of 45 days in a year for Valdunia.");
inline const QString kMaxDaysOwwa =
    QStringLiteral("Warning:Patient already consumed the maximum of 45 days in a year for OWWA.");

ComputationDecision decideComputation(const ComputationRequest &request,
                                      const ComputationLookups &lookups, const QString &clientName,
                                      const QDate &caseRateDate);

// ---- Claim entry --------------------------------------------------------------------------

// Entry window of an admission's era: on or after the case-rate forms date frmEntryACR, on
// or after the claim-form date frmEntry, else frmOldEntry. Nothing without a date.
QString entryWindowForEra(const std::optional<QDate> &admission, const QDate &caseRateFormsDate,
                          const QDate &formsDate);

struct EntryDecision
{
    QString window; // empty: nothing to open
    QString idNum;
    bool setsCurrentIDNum = false; // the three era windows keep their number in CurrentIDNum
    bool noAdmissionDate = false;  // the number has no admission record to date it by
};

// "&Benevant Data Entry". `keyCell` is the cell the command reads on that tab (column 1 of
// the computed list, column 4 of the filed, confined lists, column 1 of out-patients).
EntryDecision decideDataEntry(int tab, const QString &clientName, bool directFilerChosen,
                              const QString &keyCell,
                              const std::function<QString(const QString &)> &admissionDate,
                              const QDate &caseRateFormsDate, const QDate &formsDate);
// Which tabs the data-entry command reads at all, for this client.
bool dataEntryReadsTab(int tab, const QString &clientName);
// "&Direct Filing": the tab's key cell, or "NEW" on the filed list or for an empty cell.
EntryDecision decideDirectFiling(int tab, const QString &keyCell);
// "Maternity Data Entry": the computed or filed list only.
EntryDecision decideMaternity(int tab, const QString &keyCell);

} // namespace main_window
