#pragma once

#include "platform/db/ResultSet.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
}

// The claim follow-up windows' data: the member types, the transmitted-claims lists and the
// insurer's received dates. The windows hold no SQL; each save is one transaction.
namespace followup {

// The received dates of one claim's header.
struct ReceivedDates
{
    bool hasRow = false;
    bool refiled = false; // TagRefiled = 1
    std::optional<QDate> received, refiledReceived;
    // A transmittal holds the filing the date is for: the first one (a transmittal date or
    // number), or for a refiled claim its refiling.
    bool transmitted = false;
};

// What the denied-claim window saves: the denial record as typed ("" for an empty date),
// the letter type, and the return to the hospital.
struct DenialRecord
{
    QString idNum;
    QString dateDenied, reasonDenied, dateAppeal, dateApproved, dateDeniedMain, reasonDeniedMain;
    bool rth = false, denied = false;
    QString rthDate, rthRemarks; // written only with rth
};

class FollowupDb
{
public:
    explicit FollowupDb(db::Connection &c)
        : m_c(c)
    {}

    // tbMedType's names in the table's order; position + 1 is the member-type code.
    QStringList memberTypes();

    // Benevant..Medic_GetClaimsTransmitted with its four text arguments.
    db::ResultSet claimsTransmitted(const QDate &from, const QDate &to, const QString &listCode,
                                    const QString &memberType);
    // The same list's rows after the first `offset`, at most `count`.
    db::ResultSet claimsTransmitted(const QDate &from, const QDate &to, const QString &listCode,
                                    const QString &memberType, int offset, int count);

    ReceivedDates receivedDates(const QString &idNum);

    // Stores one date as the insurer's received date of each claim: the refiled received date
    // (date only) of a refiled claim, else the received date. All claims or none.
    void setReceived(const QStringList &idNums, const QDateTime &received);

    // Benevant..Medic_DeniedInfo: at most one row.
    db::ResultSet deniedInfo(const QString &idNum);
    // The record, the denied and returned marks, and the return's date and reason: all or
    // nothing.
    void saveDenial(const DenialRecord &r);
    // Marks the denial letter (rth false) or the returned-to-hospital letter as printed.
    void markLetterPrinted(const QString &idNum, bool rth);

    // The return-to-hospital mark of a claim: nothing when it is not marked.
    struct ReturnMark
    {
        QString date, remarks; // as stored, null read as ""
    };
    std::optional<ReturnMark> returnMark(const QString &idNum);
    // Marks the claim returned with the date ("mm/dd/yyyy") and remarks (trimmed), or
    // removes the mark with its date and remarks.
    void setReturned(const QString &idNum, const QDate &date, const QString &remarks);
    void clearReturned(const QString &idNum);

    // The old unpaid ("1") or underpaid claims (with breakdown "2", without "0") and their
    // totals (one row: ctr, Claim, Payments, Balance).
    db::ResultSet deniedCandidates(const QString &kind, int offset, int count);
    db::ResultSet deniedTotals(const QString &kind);
    // Denies the claims of a kind in one transaction: all or none.
    void denyClaims(const QString &kind, const QStringList &idNums, const QString &remark,
                    const QString &employee);

    // Benevant..Medic_CheckNearlyElapsedClaims with a member-type code ("" for all).
    db::ResultSet nearlyElapsed(const QString &memberType);
    // The same list's rows after the first `offset`, at most `count`.
    db::ResultSet nearlyElapsed(const QString &memberType, int offset, int count);
    // The work tables parts 3 and 4 print from, filled for the user who saved the computation
    // (an all-digit admission number is an in-patient's), and the claim's print marker.
    void prepareParts34(const QString &idNum, const QString &userId);

    // Benevant..Medic_ClaimStatus for the period, the dates as the date dialog wrote them.
    db::ResultSet claimStatus(const QString &startDate, const QString &endDate);

    // Benevant..Medic_SearchListWithVLDA: the claims with a claim form 1, the `count` after
    // the first `offset` (a page of the list, ui::ListPager).
    db::ResultSet form1List(const QString &search, int offset, int count);
    // Cancels a claim form 1 with the reason, or takes the cancellation back, stamped with
    // the employee and the server's time; `qualityObjective` notes it in the claim's
    // quality-objective record too. Each is one transaction.
    void cancelForm1(const QString &idNum, const QString &remarks, const QString &employee,
                     bool qualityObjective);
    void restoreForm1(const QString &idNum, const QString &employee, bool qualityObjective);

    // The people a search finds (members or patients by mode "1" last name, "2" admission
    // number, "3" member or hospital number), the `count` after the first `offset` (a page of
    // the list, ui::ListPager), and the confinements of one since a date.
    db::ResultSet accountSearch(bool members, const QString &text, const QString &mode, int offset,
                                int count);
    db::ResultSet account(bool member, const QString &person, const QDate &start);

private:
    void noteQualityObjective(const QString &idNum, const QString &remarks, const QString &flag);
    db::Connection &m_c;
};

} // namespace followup
