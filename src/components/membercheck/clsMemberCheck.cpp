/*
 * Takes one member check from the caller's properties to a tracking number. clsMemberCheck::run
 * copies the properties into a Request, hands it to the Service that service() picks and keeps the
 * Reply for Available() and Message(). Unless installService has put another in place, that is
 * InstallationService, which reads the settings anew for each check and passes the request to a
 * short-lived HttpsService. Failures the services detect come back as a Reply with available false
 * and a message. The HTTPS call blocks its caller in a local event loop until the reply finishes.
 */
#include "components/membercheck/clsMemberCheck.h"

#include "components/login/clsCurrentUser.h"

#include "platform/config/AppConfig.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QUrl>

namespace membercheck {

namespace {

// An invalid QVariant stands for no settings file or no such key. It converts to an empty address
// and to a failed toInt, so both callers fall back in the same way.
QVariant iniValue(const QString &key)
{
    const QString ini = config::iniPath();
    if (ini.isEmpty() || !QFileInfo::exists(ini))
        return {};
    QSettings settings(ini, QSettings::IniFormat);
    return settings.value(key);
}

// While the check waits for the insurer its loop serves the window system: a window asked to
// close then stays open, so the check's answer has the window it belongs to.
class ClosesHeld final : public QObject
{
public:
    // A filter on the application object sees events before the objects they are sent to, so one
    // filter covers every window of the program's main thread. It lasts as long as this object.
    ClosesHeld()
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->installEventFilter(this);
    }
    ~ClosesHeld() override
    {
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        // A close event starts out accepted, so filtering it out alone would still let the window
        // close. ignore() refuses the close, and returning true keeps the window's own handler
        // from running.
        event->ignore();
        return true;
    }
};

} // namespace

QString InstallationService::configuredAddress()
{
    return iniValue(QStringLiteral("MemberCheck/ServiceAddress")).toString().trimmed();
}

int InstallationService::configuredTimeout()
{
    bool ok = false;
    const int seconds = iniValue(QStringLiteral("MemberCheck/TimeoutSeconds")).toInt(&ok);
    // A missing, non-numeric, zero or negative setting gives 30: "45" yields 45, "0" and "abc"
    // yield 30.
    return ok && seconds > 0 ? seconds : 30;
}

HttpsService::HttpsService(QString address, int timeoutSeconds)
    : m_address(std::move(address))
    , m_timeoutSeconds(timeoutSeconds)
{}

QString HttpsService::notReachedMessage(const QString &why)
{
    return QStringLiteral("The insurer's online service could not be reached: %1").arg(why);
}

Reply HttpsService::check(const Request &request)
{
    Reply r;
    const QUrl url(m_address);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        r.message = QStringLiteral("The online member check is not available on this "
                                   "installation: the address of the insurer's online service "
                                   "must be an https:// address.");
        return r;
    }
    QJsonObject body;
    body.insert(QStringLiteral("admissionNumber"), request.admissionNumber);
    body.insert(QStringLiteral("memberNumberText"), request.memberNumberText);
    body.insert(QStringLiteral("memberNumber"), request.memberNumber);
    body.insert(QStringLiteral("hospitalCode"), request.hospitalCode);
    body.insert(QStringLiteral("hospitalName"), request.hospitalName);
    // Amounts travel as text because a JSON fraction would pass through a double and could lose
    // its exact decimal digits.
    body.insert(QStringLiteral("totalActualCharges"), request.totalActualCharges.toPlainText());
    body.insert(QStringLiteral("totalClaim"), request.totalClaim.toPlainText());
    body.insert(QStringLiteral("checkMode"), request.checkMode);
    body.insert(QStringLiteral("employeeCode"), request.employeeCode);
    body.insert(QStringLiteral("userId"), request.userId);
    body.insert(QStringLiteral("userName"), request.userName);

    QNetworkRequest post(url);
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Qt counts in milliseconds, so 30 seconds becomes 30000. When the time runs out Qt aborts the
    // reply, which then finishes with an error handled below.
    post.setTransferTimeout(m_timeoutSeconds * 1000);
    // The system's authorities, the peer verified, no redirect to another address.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    post.setSslConfiguration(tls);
    // A redirect is therefore not followed: a 302 ends as an ordinary reply and is reported by the
    // status test below.
    post.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      QNetworkRequest::ManualRedirectPolicy);

    // The manager must outlive the wait, since the reply is its child and would be destroyed with
    // it.
    QNetworkAccessManager network;
    QNetworkReply *reply = network.post(post, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // A reply that had already finished would not signal again, and the loop would have nothing to
    // end it.
    if (!reply->isFinished()) {
        const ClosesHeld held;
        // Keys and clicks are held back, so the clerk cannot start a second check inside this one.
        // Close requests from the window system are not user input to Qt, hence the separate
        // filter.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QNetworkReply::NetworkError error = reply->error();
    // Becomes 0 when no HTTP answer arrived, which the message below relies on.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    const QString why = reply->errorString();
    reply->deleteLater();
    // The handshake comes before the request is written, so the message can say that nothing was
    // sent.
    if (error == QNetworkReply::SslHandshakeFailedError) {
        r.message = notReachedMessage(
            QStringLiteral("its certificate was not accepted, so nothing was sent."));
        return r;
    }
    if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        r.message = timeOutMessage();
        return r;
    }
    // Any status but 200 counts as a failure, even 204. With a status the clerk reads, say, "it
    // answered HTTP 503."; without one, Qt's own error text.
    if (error != QNetworkReply::NoError || status != 200) {
        r.message = notReachedMessage(
            status > 0 ? QStringLiteral("it answered HTTP %1.").arg(status) : why);
        return r;
    }
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        r.message = notReachedMessage(QStringLiteral("its answer could not be read."));
        return r;
    }
    // A readable object means the service was reached, even when it refuses. A field that is
    // missing or not a JSON string becomes empty, so a tracking number sent as a bare number would
    // read as none.
    r.available = true;
    r.trackingNumber = doc.object().value(QStringLiteral("trackingNumber")).toString().trimmed();
    r.message = doc.object().value(QStringLiteral("message")).toString().trimmed();
    return r;
}

Reply DemoService::check(const Request &request)
{
    Reply r;
    const QString number = request.memberNumber.trimmed();
    if (number.endsWith(QLatin1Char('9'))) {
        r.message = timeOutMessage();
        return r;
    }
    r.available = true;
    // A refusal still counts as available, unlike the time-out above. A blank member number is
    // refused too.
    if (number.isEmpty() || number.endsWith(QLatin1Char('0'))) {
        r.message = refusedMessage();
        return r;
    }
    // Admission "77" and member "12345" give "D77-2345". A shorter number is used whole: "12"
    // gives "D77-12".
    r.trackingNumber =
        QStringLiteral("D") + request.admissionNumber + QLatin1Char('-') + number.right(4);
    return r;
}

Reply InstallationService::check(const Request &request)
{
    const QString address = configuredAddress();
    if (address.isEmpty()) {
        Reply r;
        r.message = QStringLiteral("The online member check is not available on this installation: "
                                   "no address of the insurer's online service is set.");
        return r;
    }
    // The temporary service lives until the full expression ends, which covers the whole wait.
    return HttpsService(address, configuredTimeout()).check(request);
}

} // namespace membercheck

namespace {

// Not owned: whoever installs a service keeps it alive until another or nullptr replaces it.
membercheck::Service *g_service = nullptr;

membercheck::Service &service()
{
    static membercheck::InstallationService installation;
    return g_service ? *g_service : installation;
}

} // namespace

clsMemberCheck &clsMemberCheck::instance()
{
    static clsMemberCheck check;
    return check;
}

// Handing back the previous pointer lets a caller restore it afterwards by passing it in again.
membercheck::Service *clsMemberCheck::installService(membercheck::Service *s)
{
    membercheck::Service *before = g_service;
    g_service = s;
    return before;
}

membercheck::UserIdentity clsMemberCheck::identityOf(const clsCurrentUser *login)
{
    if (!login)
        return {};
    // Filled by position from three values, so the order must match the fields of UserIdentity.
    return {login->EmployeeCode(), login->UserID(), login->EmployeeName()};
}

// The caller's properties and LastRequest() stay as they were.
void clsMemberCheck::Initialize() { m_last = {}; }

QString clsMemberCheck::TrackingNumber() { return run(QString()); }

// A blank admission number trims to empty and runs the same check as TrackingNumber().
QString clsMemberCheck::CheckMember(const QString &idNum) { return run(idNum.trimmed()); }

// The properties are not reset afterwards, so a value left from one claim goes into the next check
// unless the caller overwrites it.
QString clsMemberCheck::run(const QString &idNum)
{
    m_request = {};
    m_request.admissionNumber = idNum;
    m_request.memberNumberText = MemberNumberText;
    m_request.memberNumber = MemberNumber;
    m_request.hospitalCode = HospitalCode;
    m_request.hospitalName = HospitalName;
    m_request.totalActualCharges = TotalActualCharges;
    m_request.totalClaim = TotalClaim;
    m_request.checkMode = CheckMode;
    m_request.employeeCode = CurrentUser.employeeCode;
    m_request.userId = CurrentUser.userId;
    m_request.userName = CurrentUser.name;
    m_last = service().check(m_request);
    // Keeps the rule that a number comes only from a check that ran, whatever an installed service
    // put in its reply.
    if (!m_last.available)
        m_last.trackingNumber.clear();
    return m_last.trackingNumber;
}
