#pragma once

// The online member check of the entry windows: asks the insurer (through clsMemberCheck)
// for the claim's tracking number and stores it on the claim header. No widget: the window
// reads its controls into OnlineCheckInput, keeps itself painted while the check runs, and
// tells the clerk what the outcome says.

#include "components/membercheck/clsMemberCheck.h"

#include "platform/db/Money.h"

#include <QString>

namespace db {
class Connection;
}

namespace claim_record {

struct OnlineCheckInput
{
    QString memberNumber;       // as typed
    QString totalActualCharges; // the charges grid's total row, column 1, as shown
    QString totalClaim;         // the same, column 2
    QString hospitalCode;
    QString hospitalName;
    QString admissionNumber; // the patient frame's box, as typed
    membercheck::UserIdentity user;
    bool storesEmptyAnswer = false; // an answer without a number is stored as it came
};

struct OnlineCheckOutcome
{
    bool stored = false;
    QString trackingNumber; // as stored: without dashes
    QString message;        // what to tell the clerk when nothing was stored
};

// A total the grid shows, as the check sends it: a text that is no amount (the point alone
// a recomputation shows for zero, a blank) reads 0.
db::Money checkTotal(const QString &shown);

// Runs the check and stores the number it gives. An empty answer, a refusal or a check
// that did not reach the insurer stores nothing and says why.
OnlineCheckOutcome runOnlineCheck(db::Connection &c, const OnlineCheckInput &input);

} // namespace claim_record
