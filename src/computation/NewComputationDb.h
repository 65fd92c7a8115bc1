#pragma once

#include "computation/ComputationDb.h"

#include <QString>

#include <array>

namespace db {
class Connection;
}

// The fee-for-service computation windows' save: what the screen gives, and its store in one
// transaction after the log row. The windows ask this and ComputationDb, never the tables.
namespace computation {

struct NewComputationSave : InPatientSave
{
    QString shownId;            // the header's admission number, which the checks and flags key on
    QString recordId;           // the number of the record the window opened (ER: the visit's)
    int patientKind = 1;        // 1 in-patient, 2 emergency-room visit
    QString rvsCaption;         // the RVS label as shown
    QString operationType;      // "1" minor, "2" medium, "3" major, "" none
    bool lateFiling = false;    // late submission ticked where the hospital allows it
    bool packageTicked = false; // the Package box: an unpaid bill does not stop the save
    bool hasPackage = false;    // billing records a package for the admission
    bool slashingOn = false;    // isAllowSlashing
    bool totalBenevantNonZero = false;
    // The out-patient twin: its amounts through the claims component (room and board 0, the
    // claim flag in hospitalClaim), no unpaid-bill check, operation size or package step,
    // the statement of account whatever the total, its own bill's doctors' lines.
    bool outPatient = false;
};

// An active package of the fee-for-service master, in the list's fixed order (by ID).
struct FeePackage
{
    QString packageId, name, zBenefit;
    bool allowSlashing = false;
    Money amount, pf;
};
QVector<FeePackage> activePackages(db::Connection &c);

// The package a reopened claim shows: the one its saved computation stored, else (never
// computed, or computed without one) the claim's first case-rate code, "1" when none.
QString packageToShow(db::Connection &c, const QString &idNum);

// The claim's deduction work rows, whoever wrote them: the dump, and the tagged items too
// where asked.
void clearSlashingWork(db::Connection &c, const QString &idNum, bool taggedToo);

// The save's steps after the sign-in (the out-patient twin's as its flag says): a record that is
// not found refuses before anything is written; the log row is committed on its own; an endorsed
// account, then an unpaid bill of a claim that is not the hospital's, refuse; every other write of
// the save (the computation, its flags, case and member type, credit memo, operation size, late
// submission, statement of account, the doctors and the package's billing) is one transaction, so a
// failure leaves the earlier computation as it was.
SaveOutcome saveNewComputation(db::Connection &c, const NewComputationSave &s);

} // namespace computation
