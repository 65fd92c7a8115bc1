#include "support/TestDb.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testdb::takeBackendArgument(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("ZORVAN-TEST"));
    QApplication::setApplicationName(QStringLiteral("BENEVANT-TEST"));
    return RUN_ALL_TESTS();
}
