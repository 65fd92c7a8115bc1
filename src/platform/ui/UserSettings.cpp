/*
 * Reads and writes one per-user mark, opening the store anew for each call. Whether that is the
 * real store or an ini file depends on testPath(), which open() consults each time, so a switch
 * takes effect from the next read or write.
 */
#include "platform/ui/UserSettings.h"

#include "platform/db/LeadingNumber.h"

#include <QRegularExpression>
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
    // A mark: on when the number the text begins with is not zero (any digit but 0).
    return db::leadingNumber(printTrackingNumberForm2Text())
        .contains(QRegularExpression(QStringLiteral("[1-9]")));
}

void UserSettings::setPrintTrackingNumberForm2(bool show)
{
    auto s = open();
    s->setValue(Key, show ? QStringLiteral("1") : QStringLiteral("0"));
    // Writes the value out now rather than leaving it to the destructor of this short-lived
    // object.
    s->sync();
}

void UserSettings::setStorageForTests(const QString &iniPath) { testPath() = iniPath; }

} // namespace ui
