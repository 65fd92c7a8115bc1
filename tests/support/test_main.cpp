#include "support/TestDb.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testdb::takeBackendArgument(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The PostgreSQL run without a server runs nothing: every test it holds is reported
    // skipped, none passes for a backend that was never reached. Listing still works.
    if (testdb::backend() == db::Backend::Postgres && !testdb::postgresAvailable()
        && !::testing::GTEST_FLAG(list_tests)) {
        if (qEnvironmentVariable("BENEVANT_WITH_POSTGRES") == QLatin1String("1")) {
            std::fprintf(stderr, "BENEVANT_WITH_POSTGRES=1 but no PostgreSQL server configured (BENEVANT_TEST_PG)\n");
            return 1;
        }
        std::printf("[  SKIPPED ] no PostgreSQL server configured (BENEVANT_TEST_PG)\n");
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVAN-TEST"));
    QApplication::setApplicationName(QStringLiteral("BENEVANT-TEST"));
    return RUN_ALL_TESTS();
}
