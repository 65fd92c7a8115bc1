#include "app/ClientRules.h"

#include "app/HospitalSettings.h"

#include "platform/config/AppConfig.h"

#include <QDir>

namespace app::clients {

bool isClient(const QString &code)
{
    return Settings().ClientName == code;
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
