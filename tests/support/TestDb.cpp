/*
 * Builds template databases and hands database tests private copies of them, on SQLite as a folder
 * of files and on PostgreSQL through CREATE DATABASE with a TEMPLATE. DbTest::SetUp makes a
 * FreshDatabase, which has ensureTemplate build or reuse the template under a lock file, copies
 * it, and then gives a connection whose backend is checked before the fixture prepares anything. A
 * marker file holding a hash of the schema and the demo parameters decides whether a template can
 * be reused. OlderInstallation takes no template: it upgrades an empty set to just short of one
 * step.
 */
#include "support/TestDb.h"

#include "demo/Demo.h"
#include "schema/SchemaManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace testdb {

namespace {

QString dataDir() { return QStringLiteral(BENEVANT_TEST_DATA_DIR); }

// Changes when a schema file changes, so templates built from an older schema are rebuilt.
QString schemaKey()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const schema::Step &s : schema::allSteps()) {
        QFile f(s.resource);
        if (f.open(QIODevice::ReadOnly)) {
            h.addData(s.name.toUtf8());
            h.addData(f.readAll());
        }
    }
    // The demo's size and seed belong to the key too, so changing either constant rebuilds the
    // templates just as a schema change does.
    h.addData(QByteArray::number(DemoSize) + QByteArray::number(DemoSeed));
    return QString::fromLatin1(h.result().toHex().left(12));
}

// False when the marker cannot be opened as well as when its key differs, so a folder not used
// before takes the same path as an outdated one.
bool markerMatches(const QString &marker)
{
    QFile f(marker);
    return f.open(QIODevice::ReadOnly) && QString::fromLatin1(f.readAll()) == schemaKey();
}

void writeMarker(const QString &marker)
{
    QFile f(marker);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(schemaKey().toLatin1());
}

db::ConnectionInfo pgBase()
{
    return db::ConnectionInfo::fromPgConninfo(qEnvironmentVariable("BENEVANT_TEST_PG"));
}

// Runs maintenance statements (CREATE/DROP DATABASE) on the server's postgres database.
void pgAdmin(const QString &sql)
{
    auto admin = db::Connection::openMaintenance(pgBase());
    // Copies of one template may collide for a moment; try again.
    for (int attempt = 0;; ++attempt) {
        try {
            admin->execute(sql, {}, sql);
            return;
        } catch (const db::DbError &) {
            // At most 20 tries, with pauses growing from 100 ms after the first to 1000 ms after
            // the nineteenth, about 10.5 seconds in all. The twentieth failure goes to the caller.
            if (attempt == 19)
                throw;
            QThread::msleep(100 + 50 * attempt);
        }
    }
}

QString contentTag(Content content)
{
    switch (content) {
    case Content::SchemaOnly:
        return QStringLiteral("schema");
    case Content::Demo:
        return QStringLiteral("demo");
    case Content::DemoOnItsDay:
        return QStringLiteral("demoday");
    }
    return QStringLiteral("schema");
}

void loadContent(db::Connection &c, Content content)
{
    // SchemaOnly matches neither branch and leaves the databases as the schema upgrade made them.
    if (content == Content::Demo)
        demo::generate(c, DemoSize, DemoSeed);
    else if (content == Content::DemoOnItsDay)
        demo::generate(c, DemoSize, DemoSeed, demo::Context(c, DemoSize, DemoSeed).today);
}

// Per build folder, so that several build folders can share one server.
QString templateName(Content content)
{
    // The server may be shared while the lock and marker are kept in the data folder, so a hash of
    // that folder's path goes into the name. Without it one build would drop another's template.
    const QString folder = QString::fromLatin1(
        QCryptographicHash::hash(dataDir().toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return QStringLiteral("bnvtpl_%1_").arg(contentTag(content)) + folder;
}

void buildSqliteTemplate(Content content, const QString &dir)
{
    QDir(dir).removeRecursively();
    db::ConnectionInfo info;
    info.backend = db::Backend::Sqlite;
    info.sqliteDir = dir;
    schema::createDatabases(info);
    auto c = db::Connection::open(info);
    schema::upgrade(*c);
    loadContent(*c, content);
}

void buildPgTemplate(Content content)
{
    const QString name = templateName(content);
    pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
    db::ConnectionInfo info = pgBase();
    info.database = name;
    schema::createDatabases(info);
    // This connection closes when the function returns, and it has to: PostgreSQL refuses to copy
    // a template database while another session is connected to it.
    auto c = db::Connection::open(info);
    schema::upgrade(*c);
    loadContent(*c, content);
}

// Builds the template of `content` once per schema version, whichever process gets there
// first; the others wait on the lock.
void ensureTemplate(Content content)
{
    QDir().mkpath(dataDir());
    const QString tag =
        (backend() == db::Backend::Sqlite ? QStringLiteral("sqlite-") : QStringLiteral("pg-")) +
        contentTag(content);
    QLockFile lock(QDir(dataDir()).filePath(tag + QStringLiteral(".lock")));
    // Zero keeps a lock from going stale by age. With QLockFile's default of 30 seconds, a waiting
    // process could take over the lock of a slow build.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        throw db::DbError(QStringLiteral("test database"), QStringLiteral("cannot lock ") + tag);
    const QString marker = QDir(dataDir()).filePath(tag + QStringLiteral(".ready"));
    // Checked only with the lock held: a process that waited finds the marker the builder wrote
    // and returns without building.
    if (markerMatches(marker))
        return;
    // The marker goes before the build and is written again after it, so a build that throws or is
    // killed leaves none and the next process starts over.
    QFile::remove(marker);
    if (backend() == db::Backend::Sqlite)
        buildSqliteTemplate(content, QDir(dataDir()).filePath(tag));
    else
        buildPgTemplate(content);
    writeMarker(marker);
}

// Numbers the copies within this process. With the process id it gives names such as run/4711-2 or
// bnvt_4711_2, which keeps test programs running side by side apart.
std::atomic<int> g_fresh{0};

} // namespace

void takeBackendArgument(int &argc, char **argv)
{
    int out = 1;
    // Kept arguments move down over the ones taken out: "prog --backend=postgres --x" becomes
    // "prog --x" with argc 2. The value, after the ten characters of "--backend=", goes into the
    // environment, where backend() reads it.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--backend="))
            qputenv("BENEVANT_TEST_BACKEND", arg.mid(10));
        else
            argv[out++] = argv[i];
    }
    argc = out;
    argv[argc] = nullptr;
}

db::Backend backend()
{
    const QString name = qEnvironmentVariable("BENEVANT_TEST_BACKEND").toLower();
    if (name == QLatin1String("postgres"))
        return db::Backend::Postgres;
    if (name.isEmpty() || name == QLatin1String("sqlite"))
        return db::Backend::Sqlite;
    throw db::DbError(QStringLiteral("test backend"), QStringLiteral("unknown backend ") + name);
}

void requireBackend(db::Connection &c, db::Backend expected)
{
    // Asked of the server itself, so a run that silently fell back to another backend fails.
    const bool pg = expected == db::Backend::Postgres;
    QString server;
    try {
        server = c.query(pg ? QStringLiteral("SELECT version() AS v")
                            : QStringLiteral("SELECT 'SQLite ' || sqlite_version() AS v"),
                         {}, QStringLiteral("server version"))
                     .text(QStringLiteral("v"));
    } catch (const db::DbError &e) {
        // An error counts as an answer: SQLite has no version() function, so the text of its
        // refusal ends up in the message below.
        server = e.text();
    }
    if (c.backend() != expected ||
        !server.startsWith(pg ? QLatin1String("PostgreSQL") : QLatin1String("SQLite ")))
        throw db::DbError(
            QStringLiteral("test backend"),
            QStringLiteral("the test's label names %1 but its connection answers: %2")
                .arg(pg ? QStringLiteral("postgres") : QStringLiteral("sqlite"), server));
}

bool postgresAvailable() { return !qEnvironmentVariable("BENEVANT_TEST_PG").isEmpty(); }

FreshDatabase::FreshDatabase(Content content)
{
    ensureTemplate(content);
    const int n = ++g_fresh;
    if (backend() == db::Backend::Sqlite) {
        const QString tag = QStringLiteral("sqlite-") + contentTag(content);
        const QString source = QDir(dataDir()).filePath(tag);
        const QString target =
            QDir(dataDir()).filePath(QStringLiteral("run/%1-%2").arg(getpid()).arg(n));
        // Process ids come round again, so the target may hold files of an earlier run, and
        // QFile::copy does not overwrite an existing file.
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        for (const QString &name : db::databaseNames()) {
            const QString file = name + QStringLiteral(".db");
            if (!QFile::copy(QDir(source).filePath(file), QDir(target).filePath(file)))
                throw db::DbError(QStringLiteral("test database"),
                                  QStringLiteral("cannot copy ") + file);
        }
        m_info.backend = db::Backend::Sqlite;
        m_info.sqliteDir = target;
        m_dropName = target;
    } else {
        const QString name = QStringLiteral("bnvt_%1_%2").arg(getpid()).arg(n);
        pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        pgAdmin(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(name, templateName(content)));
        m_info = pgBase();
        m_info.database = name;
        m_dropName = name;
    }
}

FreshDatabase::~FreshDatabase()
{
    // An exception leaving a destructor would end the whole test program.
    try {
        if (m_info.backend == db::Backend::Sqlite)
            QDir(m_dropName).removeRecursively();
        else
            pgAdmin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_dropName));
    } catch (const db::DbError &) {
        // A database left behind is dropped with the throw-away cluster.
    }
}

std::unique_ptr<db::Connection> FreshDatabase::connect() const
{
    return db::Connection::open(m_info);
}

OlderInstallation::OlderInstallation(db::ConnectionInfo testInfo, const QString &stepSuffix)
    : m_info(std::move(testInfo))
{
    qint64 version = 0;
    // When several steps share the ending, the last one in the list is taken.
    for (const schema::Step &s : schema::allSteps())
        if (s.name.endsWith(stepSuffix)) {
            m_stepName = s.name;
            version = s.version;
        }
    if (m_stepName.isEmpty())
        throw std::runtime_error("no upgrade step ends with " + stepSuffix.toStdString());
    // SQLite uses the object's own temporary folder, which removes itself, so m_dropName stays
    // empty and the destructor drops nothing. On PostgreSQL the suffix sets the copy beside the
    // test's database, as in bnvt_4711_2_older.
    if (m_info.backend == db::Backend::Sqlite) {
        m_info.sqliteDir = m_dir.path();
    } else {
        m_info.database += QStringLiteral("_older");
        m_dropName = m_info.database;
    }
    schema::createDatabases(m_info);
    m_conn = db::Connection::open(m_info);
    requireBackend(*m_conn, backend());
    // Stops one version short of the awaited step: for a step of version 12, the schema is brought
    // to 11.
    schema::upgrade(*m_conn, version - 1);
}

OlderInstallation::~OlderInstallation()
{
    // Closed first, so that its own session is gone before the drop and no database file is open
    // when the temporary folder is removed.
    m_conn.reset();
    if (!m_dropName.isEmpty())
        db::Connection::openMaintenance(m_info)->execute(
            QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_dropName));
}

bool OlderInstallation::upgrade() { return schema::upgrade(*m_conn).contains(m_stepName); }

} // namespace testdb

void DbTest::SetUp()
{
    try {
        if (testdb::backend() == db::Backend::Postgres && !testdb::postgresAvailable()) {
            // A run that promised a server must not pass by skipping.
            if (qEnvironmentVariable("BENEVANT_WITH_POSTGRES") == QLatin1String("1"))
                FAIL() << "BENEVANT_WITH_POSTGRES=1 but no PostgreSQL server configured "
                          "(BENEVANT_TEST_PG)";
            GTEST_SKIP() << "no PostgreSQL server configured (BENEVANT_TEST_PG)";
        }
        m_db = std::make_unique<testdb::FreshDatabase>(content());
        m_conn = m_db->connect();
        testdb::requireBackend(*m_conn, testdb::backend());
    } catch (const db::DbError &e) {
        FAIL() << "test database: " << e.text().toStdString();
    }
    // Set before SetUpDb, so TearDownDb still runs when the fixture's preparation fails halfway.
    // FAIL and GTEST_SKIP above return from SetUp and leave it false.
    m_ready = true;
    SetUpDb();
}

void DbTest::TearDown()
{
    // GoogleTest calls TearDown even after a failed or skipped SetUp, when the fixture has
    // prepared nothing to clean up.
    if (m_ready)
        TearDownDb();
    m_ready = false;
    // The connection goes before the database set it is open on.
    m_conn.reset();
    m_db.reset();
}
