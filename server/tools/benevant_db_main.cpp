// benevant-db: creates or upgrades the seven databases and loads the demo hospital.
#include "demo/Demo.h"
#include "schema/SchemaManager.h"

#include "platform/db/Connection.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

bool hasDemoData(db::Connection &c)
{
    return c.query(QStringLiteral("SELECT COUNT(*) AS N FROM Patient_Data.tbHospitalInfo")).integer(QStringLiteral("N")) > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("benevant-db"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates or upgrades the claims desk's seven databases.\n"
        "Commands: init (create and apply the schema), upgrade (apply new schema versions),\n"
        "demo (load the demo hospital), status (list applied schema versions)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("init, upgrade, demo or status"));
    const QCommandLineOption sqliteOpt(QStringLiteral("sqlite"), QStringLiteral("SQLite data folder."), QStringLiteral("DIR"));
    const QCommandLineOption pgOpt(QStringLiteral("pg"), QStringLiteral("PostgreSQL conninfo (host=... port=... dbname=... user=...)."),
                                   QStringLiteral("CONNINFO"));
    const QCommandLineOption demoOpt(QStringLiteral("demo"), QStringLiteral("With init: also load the demo hospital when the databases are empty."));
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QStringLiteral("Demo size in admissions (default 2000)."), QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Demo random seed."), QStringLiteral("S"), QStringLiteral("20261221"));
    parser.addOptions({sqliteOpt, pgOpt, demoOpt, sizeOpt, seedOpt});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() != 1 || (parser.isSet(sqliteOpt) == parser.isSet(pgOpt))) {
        QTextStream(stderr) << "usage: benevant-db init|upgrade|demo|status (--sqlite DIR | --pg CONNINFO) [--demo] [--size N]\n";
        return 2;
    }
    const QString command = args.first();
    db::ConnectionInfo info;
    if (parser.isSet(sqliteOpt)) {
        info.backend = db::Backend::Sqlite;
        info.sqliteDir = parser.value(sqliteOpt);
    } else {
        info = db::ConnectionInfo::fromPgConninfo(parser.value(pgOpt));
    }
    try {
        // A misnamed schema file is refused before anything is created.
        if (command == QLatin1String("init") || command == QLatin1String("upgrade"))
            schema::allSteps();
        if (command == QLatin1String("init"))
            schema::createDatabases(info);
        auto conn = db::Connection::open(info);
        if (command == QLatin1String("init") || command == QLatin1String("upgrade")) {
            const QStringList applied = schema::upgrade(*conn);
            out() << (applied.isEmpty() ? QStringLiteral("schema is up to date\n")
                                        : QStringLiteral("applied: %1\n").arg(applied.join(QStringLiteral(", "))));
        }
        const bool wantDemo = command == QLatin1String("demo")
            || (command == QLatin1String("init") && parser.isSet(demoOpt));
        if (wantDemo) {
            if (hasDemoData(*conn)) {
                out() << "the databases already hold data: demo not loaded\n";
                if (command == QLatin1String("demo"))
                    return 1;
            } else {
                const int size = parser.value(sizeOpt).toInt();
                demo::generate(*conn, size, parser.value(seedOpt).toUInt());
                out() << QStringLiteral("demo hospital loaded (%1 admissions)\n").arg(size);
            }
        }
        if (command == QLatin1String("status")) {
            for (const QString &n : schema::applied(*conn))
                out() << n << '\n';
        } else if (command != QLatin1String("init") && command != QLatin1String("upgrade")
                   && command != QLatin1String("demo")) {
            QTextStream(stderr) << "unknown command " << command << '\n';
            return 2;
        }
    } catch (const db::DbError &e) {
        QTextStream(stderr) << "benevant-db: " << e.text() << '\n';
        return 1;
    }
    out().flush();
    return 0;
}
