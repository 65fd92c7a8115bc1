#pragma once

// The online member check of the hospital system: asks the insurer's online service for the
// tracking number of a claim. One program-wide instance (instance()), created at its first
// use. The caller sets the properties, then reads TrackingNumber, which runs the check with
// the values set before it.
//
// The insurer's service is reached through an installation-specific service. Where the
// installation has none, the check answers that it is not available (Available() false and
// Message() saying so) and gives no tracking number; it never makes one up.

#include "platform/db/Money.h"

#include <QString>

class clsCurrentUser;

namespace membercheck {

// Who asks: the user's identity and nothing more (no connection, no credential).
struct UserIdentity
{
    QString employeeCode;
    QString userId;
    QString name;
};

// What one check sends.
struct Request
{
    QString admissionNumber; // empty for a check by member only
    QString memberNumberText;
    QString memberNumber;
    QString hospitalCode;
    QString hospitalName;
    db::Money totalActualCharges;
    db::Money totalClaim;
    int checkMode = 0;
    QString employeeCode; // of CurrentUser, "" when none is set
    QString userId;
    QString userName;
};

struct Reply
{
    bool available = false; // false: the check did not run; trackingNumber is empty
    QString trackingNumber; // empty when the insurer refused the member
    QString message;        // why the check is not available, or why it was refused
};

// What a clerk is told of a check the insurer did not answer in time.
inline QString timeOutMessage()
{
    return QStringLiteral("The insurer's online service did not answer in time.");
}

// The insurer's online service as the component reaches it.
class Service
{
public:
    virtual ~Service() = default;
    virtual Reply check(const Request &request) = 0;
};

// A stand-in of the insurer's service for demonstrations and training: a member number
// ending in 0 is refused (no such member), one ending in 9 is not answered in time (the check
// did not run), any other gets the tracking number "D" + admission number + "-" + the
// member number's last four digits.
class DemoService : public Service
{
public:
    Reply check(const Request &request) override;
    static QString refusedMessage()
    {
        return QStringLiteral("The insurer found no member of that number.");
    }
    static QString timeOutMessage() { return membercheck::timeOutMessage(); }
};

// The insurer's service over HTTPS: the request is POSTed as a JSON object (the fields of
// Request by their names, amounts as decimal texts) and the answer is a JSON object with
// "trackingNumber" and, for a refusal, "message". The server's certificate is checked
// against the system's trusted authorities and the address's host name, and nothing is sent
// to a server that fails the check. A check waits at most `timeoutSeconds`; meanwhile only
// painting and the network are served, never the clerk's input.
class HttpsService : public Service
{
public:
    HttpsService(QString address, int timeoutSeconds);
    Reply check(const Request &request) override;
    static QString notReachedMessage(const QString &why);

private:
    QString m_address;
    int m_timeoutSeconds;
};

// The installation's service: the address is the setting ServiceAddress of the section
// [MemberCheck] in the installation's settings file (an https:// address), the wait
// TimeoutSeconds there (30 when not set). Without an address, or with one that is not
// https, the check is not available; it never answers a number of its own.
class InstallationService : public Service
{
public:
    Reply check(const Request &request) override;
    static QString configuredAddress();
    static int configuredTimeout();
};

} // namespace membercheck

class clsMemberCheck
{
public:
    static clsMemberCheck &instance();

    // The identity of the user the check is made for; see identityOf().
    membercheck::UserIdentity CurrentUser;
    // The identity of a login (empty for nullptr).
    static membercheck::UserIdentity identityOf(const clsCurrentUser *login);
    QString MemberNumberText;
    QString MemberNumber;
    db::Money TotalActualCharges;
    db::Money TotalClaim;
    int CheckMode = 0;
    QString HospitalCode;
    QString HospitalName;

    // Clears the answer of the last check.
    void Initialize();
    // Runs the check for the claim of no particular admission; the tracking number as the
    // service gives it, empty when none came (see Available()).
    QString TrackingNumber();
    // The same for the claim of an admission.
    QString CheckMember(const QString &idNum);

    // Whether the last check reached the service, and what the service said when not.
    bool Available() const { return m_last.available; }
    QString Message() const { return m_last.message; }
    // The request the last check sent (what the caller set).
    const membercheck::Request &LastRequest() const { return m_request; }

    // Replaces the service (a test's fake); nullptr restores the installation's. Returns the
    // one installed before (nullptr for the installation's).
    static membercheck::Service *installService(membercheck::Service *service);

private:
    QString run(const QString &idNum);

    membercheck::Request m_request;
    membercheck::Reply m_last;
};
