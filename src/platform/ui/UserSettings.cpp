#include "platform/ui/UserSettings.h"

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

// The numeric value of a text: its leading number.
double leadingNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?[0-9]*\\.?[0-9]+"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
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
    return leadingNumber(printTrackingNumberForm2Text()) != 0.0;
}

void UserSettings::setPrintTrackingNumberForm2(bool show)
{
    auto s = open();
    s->setValue(Key, show ? QStringLiteral("1") : QStringLiteral("0"));
    s->sync();
}

void UserSettings::setStorageForTests(const QString &iniPath) { testPath() = iniPath; }

} // namespace ui
