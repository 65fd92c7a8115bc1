/*
 * Installs and removes database triggers that make chosen writes fail, and records the Qt warnings
 * logged meanwhile. Each trigger stays in the database until the matching allow call drops it,
 * finding it by the same fixed or derived name. SQLite carries the refusal in the trigger itself,
 * while PostgreSQL needs a trigger function as well. The warning log is one list shared by the
 * whole process, filled by a message handler and guarded by a mutex.
 */
#include "support/WriteFaults.h"

#include <QMutex>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace testdb {

void refusePasswordUpdates(db::Connection &c)
{
    if (c.backend() == db::Backend::Sqlite) {
        c.execute(QStringLiteral(
            "CREATE TRIGGER Password.test_refuse_password_update "
            "BEFORE UPDATE ON tbPasswordMain "
            "BEGIN SELECT RAISE(ABORT, 'updates of the accounts are refused'); END"));
        return;
    }
    c.execute(QStringLiteral(
        "CREATE FUNCTION Password.test_refuse_password_update() RETURNS trigger "
        "LANGUAGE plpgsql AS $fn$ BEGIN "
        "RAISE EXCEPTION 'updates of the accounts are refused (new value %)', NEW.Password; "
        "END $fn$"));
    c.execute(QStringLiteral(
        "CREATE TRIGGER test_refuse_password_update BEFORE UPDATE ON Password.tbPasswordMain "
        "FOR EACH ROW EXECUTE FUNCTION Password.test_refuse_password_update()"));
}

void allowPasswordUpdates(db::Connection &c)
{
    if (c.backend() == db::Backend::Sqlite)
        c.execute(QStringLiteral("DROP TRIGGER Password.test_refuse_password_update"));
    else
        c.execute(
            QStringLiteral("DROP TRIGGER test_refuse_password_update ON Password.tbPasswordMain"));
}

namespace {

// Builds the name from the kind of write and the table, so allowWrites finds the trigger with
// nothing stored: Write::Update on tbX gives test_refuse_update_tbX. A second refusal of the same
// kind on that table collides with the first until it is dropped.
QString triggerName(Write write, const QString &table)
{
    return (write == Write::Insert ? QStringLiteral("test_refuse_insert_")
                                   : QStringLiteral("test_refuse_update_")) +
           table;
}

} // namespace

void refuseWrites(db::Connection &c, Write write, const QString &schema, const QString &table,
                  const QString &message, const QString &when)
{
    const QString name = triggerName(write, table);
    const QString event =
        write == Write::Insert ? QStringLiteral("INSERT") : QStringLiteral("UPDATE");
    // The message ends up inside a quoted SQL literal, so "can't" must become "can''t".
    QString quoted = message;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (c.backend() == db::Backend::Sqlite) {
        c.execute(QStringLiteral("CREATE TRIGGER %1.%2 BEFORE %3 ON %4 %5BEGIN SELECT "
                                 "RAISE(ABORT, '%6'); END")
                      .arg(schema, name, event, table,
                           when.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(when),
                           quoted));
        return;
    }
    // RETURN NEW lets the rows outside the condition be written; a BEFORE row trigger that
    // returned null would silently skip them.
    const QString body =
        when.isEmpty()
            ? QStringLiteral("BEGIN RAISE EXCEPTION '%1'; END").arg(quoted)
            : QStringLiteral("BEGIN IF %1 THEN RAISE EXCEPTION '%2'; END IF; RETURN NEW; END")
                  .arg(when, quoted);
    c.execute(
        QStringLiteral("CREATE FUNCTION %1.%2() RETURNS trigger LANGUAGE plpgsql AS $fn$ %3 $fn$")
            .arg(schema, name, body));
    c.execute(
        QStringLiteral("CREATE TRIGGER %2 BEFORE %4 ON %1.%3 FOR EACH ROW EXECUTE FUNCTION %1.%2()")
            .arg(schema, name, table, event));
}

void allowWrites(db::Connection &c, Write write, const QString &schema, const QString &table)
{
    const QString name = triggerName(write, table);
    if (c.backend() == db::Backend::Sqlite) {
        c.execute(QStringLiteral("DROP TRIGGER %1.%2").arg(schema, name));
        return;
    }
    // The trigger goes first, as PostgreSQL refuses to drop a function that a trigger still uses.
    c.execute(QStringLiteral("DROP TRIGGER %2 ON %1.%3").arg(schema, name, table));
    c.execute(QStringLiteral("DROP FUNCTION %1.%2()").arg(schema, name));
}

void refuseInserts(db::Connection &c, const QString &schema, const QString &table,
                   const QString &message)
{
    refuseWrites(c, Write::Insert, schema, table, message);
}

} // namespace testdb

namespace uitest {

namespace {

QMutex g_mutex;
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

// Keeps warnings only, but passes messages of every type on. The previous handler is called after
// the lock is released, since one that logs again would re-enter here and deadlock on the mutex.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&g_mutex);
        if (type == QtWarningMsg)
            g_warnings << QStringLiteral("%1: %2").arg(QString::fromLatin1(context.category), text);
        previous = g_previous;
    }
    if (previous)
        previous(type, context, text);
}

} // namespace

MessageLog::MessageLog()
{
    // Held across the install, so a message from another thread waits until g_previous is set.
    QMutexLocker lock(&g_mutex);
    g_warnings.clear();
    m_previous = qInstallMessageHandler(collect);
    g_previous = m_previous;
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&g_mutex);
    g_previous = nullptr;
    g_warnings.clear();
}

QStringList MessageLog::warnings(const QString &category) const
{
    QMutexLocker lock(&g_mutex);
    if (category.isEmpty())
        return g_warnings;
    // The anchor and the colon make the category match whole: "app" does not pick up "app.db:
    // text".
    return g_warnings.filter(
        QRegularExpression(QStringLiteral("^%1: ").arg(QRegularExpression::escape(category))));
}

void expectNoSecret(const QStringList &lines, const QStringList &secrets)
{
    for (const QString &line : lines) {
        EXPECT_FALSE(line.contains(QStringLiteral("$argon2"))) << line.toStdString();
        for (const QString &secret : secrets)
            EXPECT_FALSE(line.contains(secret.trimmed())) << line.toStdString();
    }
}

} // namespace uitest
