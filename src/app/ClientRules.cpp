#include "app/ClientRules.h"

#include "app/HospitalSettings.h"

#include "platform/config/AppConfig.h"

#include <QDir>

namespace app::clients {

bool isClient(const QString &code)
{
    return Settings().ClientName == code;
}

bool isAnyClient(std::initializer_list<QString> codes)
{
    for (const QString &code : codes)
        if (isClient(code))
            return true;
    return false;
}

bool rightsEditorAsksBillingHead()
{
    return isAnyClient({WYQ, VTLORB, TQWN, ZVEO});
}

bool skipsOldEraPartV()
{
    return isClient(GOTRA);
}

bool showsStartLogo()
{
    return isClient(VTLORB);
}

QString startLogoPath()
{
    return QDir(config::programFolder()).filePath(QStringLiteral("STARTLOGO.JPG"));
}

} // namespace app::clients
