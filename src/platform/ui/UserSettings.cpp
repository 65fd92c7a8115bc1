#include "platform/ui/UserSettings.h"

#include "platform/db/LeadingNumber.h"

#include <QSettings>

namespace ui {

namespace {

const QString Key = QStringLiteral("printTrackingNumberForm2");

QString &testPath()
{
    static QString path;
    return path;
}

} // namespace

std::unique_ptr<QSettings> UserSettings::open()
{
    if (!testPath().isEmpty())
        return std::make_unique<QSettings>(testPath(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("ZORVAN"), QStringLiteral("BENEVANT"));
}

QString UserSettings::printTrackingNumberForm2Text() { return open()->value(Key).toString(); }

bool UserSettings::printTrackingNumberForm2()
{
    return db::leadingNumber(printTrackingNumberForm2Text()).toDouble() != 0.0;
}

void UserSettings::setPrintTrackingNumberForm2(bool show)
{
    auto s = open();
    s->setValue(Key, show ? QStringLiteral("1") : QStringLiteral("0"));
    s->sync();
}

void UserSettings::setStorageForTests(const QString &iniPath) { testPath() = iniPath; }

} // namespace ui
