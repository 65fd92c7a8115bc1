/*
 * Starts copies of this test program and collects what they print. The parent passes arguments,
 * database and a common start time in environment variables and selects the child test with a
 * gtest filter. The child reads them back, waits for the start time and prints tagged lines, which
 * the parent picks out of gtest's own output.
 */
#include "support/ChildRuns.h"

#include "support/TestDb.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace testproc {

namespace {

const char *const kArguments = "BENEVANT_CHILD_ARGUMENTS";
const char *const kDatabase = "BENEVANT_CHILD_DATABASE";
const char *const kStart = "BENEVANT_CHILD_START_MS";
const QString kReported = QStringLiteral("CHILD: ");

} // namespace

// The variable being set marks a child run, whatever it holds. An empty value splits into one
// empty string, not into an empty list.
std::optional<QStringList> childArguments()
{
    if (!qEnvironmentVariableIsSet(kArguments))
        return std::nullopt;
    // The separator is the one runChildren joins with, so an argument may hold spaces or commas
    // but not this character.
    return qEnvironmentVariable(kArguments).split(u'\x1f');
}

std::unique_ptr<db::Connection> childConnection()
{
    return db::Connection::open(
        db::ConnectionInfo::fromConnectionString(qEnvironmentVariable(kDatabase)));
}

void waitForTheStart()
{
    // A start time already past, or a missing one (read as 0), ends the wait at once.
    const qint64 at = qEnvironmentVariable(kStart).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < at)
        QThread::msleep(1);
}

void report(const QString &line)
{
    std::fputs((kReported + line + u'\n').toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

QList<QStringList> runChildren(const QString &childTest, const db::ConnectionInfo &database,
                               const QList<QStringList> &arguments)
{
    // Long enough for every copy to start and open its connection first.
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 3000;
    std::vector<std::unique_ptr<QProcess>> children;
    // All children are started before the first is waited for; in a single loop they would run one
    // after another.
    for (const QStringList &args : arguments) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kArguments), args.join(u'\x1f'));
        env.insert(QString::fromLatin1(kDatabase), database.toConnectionString());
        env.insert(QString::fromLatin1(kStart), QString::number(start));
        // The parent's screen file is its own; a child builds its own from this.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=") + childTest,
                  QStringLiteral("--backend=") + (testdb::backend() == db::Backend::Sqlite
                                                      ? QStringLiteral("sqlite")
                                                      : QStringLiteral("postgres"))});
        children.push_back(std::move(p));
    }
    QList<QStringList> reported;
    for (auto &p : children) {
        const bool ended = p->waitForFinished(60000);
        const QString out = QString::fromLocal8Bit(p->readAllStandardOutput());
        EXPECT_TRUE(ended && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0)
            << out.toStdString() << QString::fromLocal8Bit(p->readAllStandardError()).toStdString();
        if (!ended)
            p->kill();
        // Keeps tagged lines only: "CHILD: 42" becomes "42", and trimming also drops a carriage
        // return. A child that reported nothing still adds an empty list, so positions match the
        // arguments.
        QStringList lines;
        for (const QString &l : out.split(u'\n'))
            if (l.startsWith(kReported))
                lines << l.mid(kReported.size()).trimmed();
        reported << lines;
    }
    return reported;
}

} // namespace testproc
