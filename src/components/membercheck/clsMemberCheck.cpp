#include "components/membercheck/clsMemberCheck.h"

#include "components/login/clsCurrentUser.h"

#include "platform/config/AppConfig.h"

#include <QFileInfo>
#include <QSettings>

namespace membercheck {

QString InstallationService::configuredAddress()
{
    const QString ini = config::iniPath();
    if (ini.isEmpty() || !QFileInfo::exists(ini))
        return QString();
    QSettings settings(ini, QSettings::IniFormat);
    return settings.value(QStringLiteral("MemberCheck/ServiceAddress")).toString().trimmed();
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
    if (number.isEmpty() || number.endsWith(QLatin1Char('0'))) {
        r.message = refusedMessage();
        return r;
    }
    r.trackingNumber =
        QStringLiteral("D") + request.admissionNumber + QLatin1Char('-') + number.right(4);
    return r;
}

Reply InstallationService::check(const Request &request)
{
    Reply r;
    const QString address = configuredAddress();
    if (address == QLatin1String("demo"))
        return DemoService().check(request);
    if (address.isEmpty())
        r.message = QStringLiteral("The online member check is not available on this installation: "
                                   "no address of the insurer's online service is set.");
    else
        r.message = QStringLiteral("The online member check is not available on this installation: "
                                   "this build cannot connect to the insurer's online service.");
    return r;
}

} // namespace membercheck

namespace {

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
    return {login->EmployeeCode(), login->UserID(), login->EmployeeName()};
}

void clsMemberCheck::Initialize() { m_last = {}; }

QString clsMemberCheck::TrackingNumber() { return run(QString()); }

QString clsMemberCheck::CheckMember(const QString &idNum) { return run(idNum.trimmed()); }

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
    if (!m_last.available)
        m_last.trackingNumber.clear();
    return m_last.trackingNumber;
}
