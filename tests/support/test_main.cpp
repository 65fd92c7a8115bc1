#include "support/TestDb.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The windows open on the clerks' screen, 1366x768, not the offscreen platform's 800x600.
// Returns the file the platform reads, removed once the application has started.
QString useTheClerksScreen()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != QLatin1String("offscreen"))
        return QString();
    const QString config = QDir::temp().filePath(
        QStringLiteral("benevant-test-screen-%1.json").arg(QCoreApplication::applicationPid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(
        R"({"screens": [{"name": "clerk", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    return config;
}

} // namespace

int main(int argc, char **argv)
{
    testdb::takeBackendArgument(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The PostgreSQL run without a server runs nothing: every test it holds is reported
    // skipped, none passes for a backend that was never reached. Listing still works.
    if (testdb::backend() == db::Backend::Postgres && !testdb::postgresAvailable() &&
        !::testing::GTEST_FLAG(list_tests)) {
        if (qEnvironmentVariable("BENEVANT_WITH_POSTGRES") == QLatin1String("1")) {
            std::fprintf(stderr, "BENEVANT_WITH_POSTGRES=1 but no PostgreSQL server configured "
                                 "(BENEVANT_TEST_PG)\n");
            return 1;
        }
        std::printf("[  SKIPPED ] no PostgreSQL server configured (BENEVANT_TEST_PG)\n");
        return 0;
    }
    const QString screenConfig = useTheClerksScreen();
    QApplication app(argc, argv);
    if (!screenConfig.isEmpty())
        QFile::remove(screenConfig);
    QApplication::setOrganizationName(QStringLiteral("ZORVAN-TEST"));
    QApplication::setApplicationName(QStringLiteral("BENEVANT-TEST"));
    return RUN_ALL_TESTS();
}
