/*
 * Runs one online member check from the window's input and stores the tracking number it yields.
 * The input is copied into the clsMemberCheck instance, the number is asked for, and the result
 * passes three gates in turn: service available, number not empty, claim header updated. The first
 * gate that fails returns its message with stored left false.
 */
#include "claim_entry/record/OnlineCheck.h"

#include "claim_entry/EntryDialogsDb.h"

namespace claim_record {

db::Money checkTotal(const QString &shown) { return db::Money::parse(shown).value_or(db::Money()); }

OnlineCheckOutcome runOnlineCheck(db::Connection &c, const OnlineCheckInput &input)
{
    clsMemberCheck &check = clsMemberCheck::instance();
    check.Initialize();
    check.CurrentUser = input.user;
    // Typed as "12-345/6", the number goes out as the text "12-3456" and as the bare "123456", so
    // the slash must go before the first copy.
    QString number = input.memberNumber.trimmed();
    number.remove(QLatin1Char('/'));
    check.MemberNumberText = number;
    number.remove(QLatin1Char('-'));
    check.MemberNumber = number;
    check.TotalActualCharges = checkTotal(input.totalActualCharges);
    check.TotalClaim = checkTotal(input.totalClaim);
    check.CheckMode = 1;
    check.HospitalCode = input.hospitalCode;
    check.HospitalName = input.hospitalName;

    OnlineCheckOutcome out;
    QString tracking = check.TrackingNumber();
    tracking.remove(QLatin1Char('-'));
    if (!check.Available()) {
        out.message = check.Message().isEmpty()
                          ? QStringLiteral("The insurer's online service could not be reached.")
                          : check.Message();
        return out;
    }
    // With storesEmptyAnswer set, an empty number goes on to the store and can still end as
    // stored.
    if (!input.storesEmptyAnswer && tracking.trimmed().isEmpty()) {
        out.message = check.Message().isEmpty()
                          ? QStringLiteral("The insurer gave no tracking number for this member.")
                          : check.Message();
        return out;
    }
    const QString id = input.admissionNumber.trimmed();
    if (!entry_dialogs::storeTrackingNumber(c, id, tracking)) {
        out.message = QStringLiteral("The tracking number %1 could not be stored: the claim of "
                                     "admission %2 has not been saved yet. Please save the "
                                     "claim and check again.")
                          .arg(tracking, id);
        return out;
    }
    out.stored = true;
    out.trackingNumber = tracking;
    return out;
}

} // namespace claim_record
