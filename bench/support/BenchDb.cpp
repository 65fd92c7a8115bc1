/*
 * Builds a demo hospital of a given size once, keeps it between runs and hands out an open
 * connection to it. The copy is a folder of SQLite files or a PostgreSQL database, as an
 * environment variable says. A marker file, written after the generator has run, tells a finished
 * copy from one cut off, so the order of the build steps matters. A further visit can then be
 * added to a copy through the caller's connection, and is left alone when it is already there.
 */
#include "support/BenchDb.h"

#include "demo/Demo.h"
#include "platform/db/Money.h"
#include "schema/SchemaManager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace benchdb {

std::unique_ptr<db::Connection> demoHospital(int admissions)
{
    // A value in the environment that is not a number reads as 0, and so gives the million too.
    if (admissions <= 0)
        admissions = qEnvironmentVariableIntValue("BENEVANT_BENCH_SIZE") > 0
                         ? qEnvironmentVariableIntValue("BENEVANT_BENCH_SIZE")
                         : 1000000;
    db::ConnectionInfo info;
    const QString pg = qEnvironmentVariable("BENEVANT_BENCH_PG");
    // The copies may live outside the build folder (a million admissions is several GB).
    const QString dataDir = qEnvironmentVariableIsSet("BENEVANT_BENCH_DIR")
                                ? qEnvironmentVariable("BENEVANT_BENCH_DIR")
                                : QStringLiteral(BENEVANT_BENCH_DATA_DIR);
    QString marker;
    if (pg.isEmpty()) {
        info.backend = db::Backend::Sqlite;
        info.sqliteDir = QStringLiteral("%1/%2").arg(dataDir).arg(admissions);
        marker = QDir(info.sqliteDir).filePath(QStringLiteral("ready"));
    } else {
        info = db::ConnectionInfo::fromPgConninfo(pg);
        // The size is part of the name, so copies of 1000 and 1000000 admissions stand side by
        // side as bnvbench_1000 and bnvbench_1000000.
        info.database = QStringLiteral("bnvbench_%1").arg(admissions);
        // QFile creates no folders, so this one must exist before the marker is opened for
        // writing.
        QDir().mkpath(dataDir);
        marker = QStringLiteral("%1/pg-%2.ready").arg(dataDir).arg(admissions);
    }
    if (!QFile::exists(marker)) {
        std::fprintf(stderr, "building a demo hospital of %d admissions...\n", admissions);
        // A build cut off midway leaves no marker: start again from nothing.
        if (pg.isEmpty())
            QDir(info.sqliteDir).removeRecursively();
        else
            db::Connection::openMaintenance(info)->execute(
                QStringLiteral("DROP DATABASE IF EXISTS \"%1\"").arg(info.database));
        schema::createDatabases(info);
        auto c = db::Connection::open(info);
        schema::upgrade(*c);
        demo::generate(*c, admissions, 20261221);
        // Must stay the last step: when one above throws, no marker is left and the next call
        // builds the copy again.
        QFile f(marker);
        f.open(QIODevice::WriteOnly);
    }
    auto c = db::Connection::open(info);
    // Runs on a reused copy as well, whose schema may date from an earlier run.
    schema::upgrade(*c);
    return c;
}

bool addEarlierVisit(db::Connection &c, const QString &idNum, const QString &earlierId, int days)
{
    const db::ResultSet visit =
        c.query(QStringLiteral("SELECT HospNum, AdmDate, DcrDate, MemberType FROM "
                               "Patient_Data.tbOutPatient WHERE IDNum = ?"),
                {idNum});
    if (visit.isEmpty())
        return false;
    if (!c.query(QStringLiteral("SELECT 1 AS v FROM Patient_Data.tbOutPatient WHERE IDNum = ?"),
                 {earlierId})
             .isEmpty())
        return true;
    // With 30 days, a visit admitted on 31 March gives one admitted on 1 March; its discharge is
    // put two hours (7200 s) after that, however long the visit found had lasted.
    const QDateTime admitted = visit.dateTime(QStringLiteral("AdmDate")).addDays(-days);
    const QVariant drugs = QVariant::fromValue(db::Money::fromUnits(500 * db::Money::Scale));
    c.execute(QStringLiteral("INSERT INTO Patient_Data.tbOutPatient (IDNum, HospNum, AdmDate, "
                             "DcrDate, MemberType) VALUES (?, ?, ?, ?, ?)"),
              {earlierId, visit.text(QStringLiteral("HospNum")), admitted, admitted.addSecs(7200),
               visit.value(QStringLiteral("MemberType"))});
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedActual (IDNum, ActualDrugs, MedDrug, "
                             "HospNum, UserID, DateComputed) VALUES (?, ?, ?, ?, ?, ?)"),
              {earlierId, drugs, drugs, visit.text(QStringLiteral("HospNum")),
               QStringLiteral("CLERK"), admitted.addSecs(7200)});
    return true;
}

} // namespace benchdb
