// benevant-db: creates or upgrades the seven databases, loads the demo hospital and sets the
// electronic-claims settings.
#include "demo/Demo.h"
#include "schema/SchemaManager.h"

#include "platform/db/Connection.h"
#include "platform/security/SecretBox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string>

namespace {

// One buffered stream for stdout, shared by setEClaims and main so that their lines keep their
// order. Error texts go through temporary streams on stderr, which write as soon as they are
// destroyed, so an error can appear ahead of output still buffered here.
QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

// One row in tbHospitalInfo is enough to count as data, whatever the other tables hold. The table
// must exist already: main calls this after the upgrade step for init, while the demo command
// relies on an earlier init.
bool hasDemoData(db::Connection &c)
{
    return c.query(QStringLiteral("SELECT COUNT(*) AS N FROM Patient_Data.tbHospitalInfo"))
               .integer(QStringLiteral("N")) > 0;
}

// Reads the insurer password from the terminal without echo (or one line of a pipe): never
// from the command line, where the process list and the shell's history would keep it.
security::SecretBytes promptPassword()
{
    // The prompt goes to stderr so that stdout, when redirected, carries results only.
    std::cerr << "Insurer password: " << std::flush;
    termios before{};
    // Echo is touched only when stdin is a terminal and its settings were read into `before`; for
    // a pipe, both the switch and the restore are skipped.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &before) == 0;
    if (tty) {
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    // getline drops the line end, so the newline does not become part of the password.
    std::getline(std::cin, line);
    if (tty) {
        tcsetattr(STDIN_FILENO, TCSANOW, &before);
        // The Enter key was not echoed either, so the cursor still stands on the prompt's line.
        std::cerr << '\n';
    }
    // This QByteArray constructor makes its own copy of the bytes, so overwriting `line`
    // afterwards leaves the password intact. The overwrite has to stay below this line.
    security::SecretBytes password(QByteArray(line.data(), qsizetype(line.size())));
    std::fill(line.begin(), line.end(), '\0');
    return password;
}

bool isSixDigits(const QString &s)
{
    if (s.size() != 6)
        return false;
    // QChar::isDigit also accepts the decimal digits of other scripts; the comparison with '9'
    // leaves 0 to 9 only. "012345" passes, "12345" has already failed on its length, and "12345a"
    // fails here.
    for (const QChar ch : s)
        if (!ch.isDigit() || ch.unicode() > '9')
            return false;
    return true;
}

// eclaims-settings: writes the options given into the one settings row; with
// --set-password the password read from the prompt, sealed with the key file (created when
// it does not exist yet).
int setEClaims(db::Connection &c, const QCommandLineParser &parser,
               const QList<std::pair<QCommandLineOption, QString>> &columns,
               const QCommandLineOption &passwordOpt, const QCommandLineOption &keyOpt)
{
    // The commit is reached only when every option has been accepted. A refused prefix or a
    // missing key file returns 2 before it, even when other columns have been updated in this
    // transaction.
    db::Transaction t(c);
    // The updates below all address SettingID 1 and would change nothing on a new database without
    // this row. ON CONFLICT DO NOTHING keeps the row and its values on later runs.
    c.execute(QStringLiteral("INSERT INTO Benevant.tbMedEClaimsSetting (SettingID) VALUES (1) "
                             "ON CONFLICT DO NOTHING"));
    for (const auto &[option, column] : columns) {
        // A column whose option is not given keeps its stored value. An option given with empty
        // text counts as set, so an empty --export-folder goes back to the program's folder.
        if (!parser.isSet(option))
            continue;
        const QString value = parser.value(option);
        if (column == QLatin1String("XMLNumPrefix") && !isSixDigits(value)) {
            QTextStream(stderr) << "benevant-db: the XML number prefix must be six digits\n";
            return 2;
        }
        // The column comes from the fixed list above, never from input.
        c.execute(
            QStringLiteral("UPDATE Benevant.tbMedEClaimsSetting SET %1 = ? WHERE SettingID = 1")
                .arg(column),
            {value});
    }
    if (parser.isSet(passwordOpt)) {
        const db::ResultSet rs = c.query(QStringLiteral(
            "SELECT PasswordKeyFile FROM Benevant.tbMedEClaimsSetting WHERE SettingID = 1"));
        // A path given on this run wins; otherwise the one stored by an earlier run is used, so a
        // later --set-password needs no --key-file.
        const QString keyFile = parser.isSet(keyOpt) ? parser.value(keyOpt)
                                                     : rs.text(QStringLiteral("PasswordKeyFile"));
        if (keyFile.isEmpty()) {
            QTextStream(stderr) << "benevant-db: --key-file names where the key is kept\n";
            return 2;
        }
        // An existing key file is kept as it is: a new key in its place could not open what was
        // sealed with the old one.
        if (!QFile::exists(keyFile))
            security::secretbox::createKeyFile(keyFile);
        const security::SecretBytes password = promptPassword();
        const QString sealed =
            security::secretbox::seal(password.bytes(), security::secretbox::readKeyFile(keyFile));
        // The sealed text and the path of its key are written in one statement, so the row names
        // the key this password was sealed with.
        c.execute(QStringLiteral("UPDATE Benevant.tbMedEClaimsSetting SET InsurerPassword = ?, "
                                 "PasswordKeyFile = ? WHERE SettingID = 1"),
                  {sealed, keyFile});
    }
    t.commit();
    out() << "electronic-claims settings saved\n";
    return 0;
}

} // namespace

// Parses the options, prepares the databases where the command asks for it, then runs the command
// on one connection. Exit codes set here: 0 for success, 1 for a database or key error or a demo
// refused because data exists, 2 for wrong usage or a refused setting.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("benevant-db"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates or upgrades the claims desk's seven databases.\n"
        "Commands: init (create and apply the schema), upgrade (apply new schema versions),\n"
        "demo (load the demo hospital), status (list applied schema versions),\n"
        "eclaims-settings (the electronic-claims export's settings; --set-password asks for\n"
        "the insurer password and stores it sealed with the key file)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("init, upgrade, demo or status"));
    const QCommandLineOption sqliteOpt(
        QStringLiteral("sqlite"), QStringLiteral("SQLite data folder."), QStringLiteral("DIR"));
    const QCommandLineOption pgOpt(
        QStringLiteral("pg"),
        QStringLiteral("PostgreSQL conninfo (host=... port=... dbname=... user=...)."),
        QStringLiteral("CONNINFO"));
    const QCommandLineOption demoOpt(
        QStringLiteral("demo"),
        QStringLiteral("With init: also load the demo hospital when the databases are empty."));
    const QCommandLineOption sizeOpt(QStringLiteral("size"),
                                     QStringLiteral("Demo size in admissions (default 2000)."),
                                     QStringLiteral("N"), QStringLiteral("2000"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Demo random seed."),
                                     QStringLiteral("S"), QStringLiteral("20261221"));
    parser.addOptions({sqliteOpt, pgOpt, demoOpt, sizeOpt, seedOpt});
    const QCommandLineOption prefixOpt(
        QStringLiteral("xml-prefix"),
        QStringLiteral("eclaims-settings: the hospital's six-digit number with the insurer."),
        QStringLiteral("DIGITS"));
    const QCommandLineOption mailingOpt(
        QStringLiteral("mailing-address"),
        QStringLiteral("eclaims-settings: the hospital's mailing address."),
        QStringLiteral("TEXT"));
    const QCommandLineOption emailOpt(
        QStringLiteral("hospital-email"),
        QStringLiteral("eclaims-settings: the hospital's e-mail address."), QStringLiteral("TEXT"));
    const QCommandLineOption webOpt(
        QStringLiteral("web-address"),
        QStringLiteral("eclaims-settings: the insurer's document address."), QStringLiteral("URL"));
    const QCommandLineOption userOpt(
        QStringLiteral("insurer-user"),
        QStringLiteral("eclaims-settings: the hospital's user name with the insurer."),
        QStringLiteral("NAME"));
    const QCommandLineOption keyOpt(
        QStringLiteral("key-file"),
        QStringLiteral("eclaims-settings: the file of the key that seals the password."),
        QStringLiteral("PATH"));
    const QCommandLineOption folderOpt(
        QStringLiteral("export-folder"),
        QStringLiteral(
            "eclaims-settings: where the files are written (empty: the program's folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption passwordOpt(
        QStringLiteral("set-password"),
        QStringLiteral("eclaims-settings: ask for the insurer password and store it sealed."));
    parser.addOptions(
        {prefixOpt, mailingOpt, emailOpt, webOpt, userOpt, keyOpt, folderOpt, passwordOpt});
    // process() ends the program itself for --help and for an unknown option or a missing option
    // value, so the code below sees a well-formed command line only.
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // The two isSet results are equal when both backends are given or neither is; exactly one of
    // --sqlite and --pg has to be named, along with exactly one command.
    if (args.size() != 1 || (parser.isSet(sqliteOpt) == parser.isSet(pgOpt))) {
        QTextStream(stderr) << "usage: benevant-db init|upgrade|demo|status|eclaims-settings "
                               "(--sqlite DIR | --pg CONNINFO) [--demo] [--size N]\n";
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
        // An upgrade also makes a database a newer version added (a missing file or schema).
        if (command == QLatin1String("init") || command == QLatin1String("upgrade"))
            schema::createDatabases(info);
        // Opened only after createDatabases, since on a first init there is nothing to connect to
        // before it.
        auto conn = db::Connection::open(info);
        if (command == QLatin1String("init") || command == QLatin1String("upgrade")) {
            const QStringList applied = schema::upgrade(*conn);
            out()
                << (applied.isEmpty()
                        ? QStringLiteral("schema is up to date\n")
                        : QStringLiteral("applied: %1\n").arg(applied.join(QStringLiteral(", "))));
        }
        // --demo counts only with init; upgrade ignores it. This stands after the upgrade step
        // because the demo rows need the tables.
        const bool wantDemo = command == QLatin1String("demo") ||
                              (command == QLatin1String("init") && parser.isSet(demoOpt));
        if (wantDemo) {
            // Existing data is never mixed with demo data. For init this is no failure: a second
            // "init --demo" prints the message and still ends with 0, while the demo command,
            // having done nothing, ends with 1.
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
        // These names are the only text that setEClaims puts into its SQL as column names, so a
        // new setting needs its option and its column here. keyOpt appears twice: its path is
        // stored like the other settings, and it also selects the key when a password is set.
        if (command == QLatin1String("eclaims-settings"))
            return setEClaims(*conn, parser,
                              {{prefixOpt, QStringLiteral("XMLNumPrefix")},
                               {mailingOpt, QStringLiteral("HospitalMailingAddress")},
                               {emailOpt, QStringLiteral("HospitalEmail")},
                               {webOpt, QStringLiteral("InsurerWebAddress")},
                               {userOpt, QStringLiteral("InsurerUserName")},
                               {keyOpt, QStringLiteral("PasswordKeyFile")},
                               {folderOpt, QStringLiteral("ExportFolder")}},
                              passwordOpt, keyOpt);
        // init, upgrade and demo have done their work by now; the condition below names them only
        // to keep them from being reported as unknown. A new command has to be added there too.
        if (command == QLatin1String("status")) {
            for (const QString &n : schema::applied(*conn))
                out() << n << '\n';
        } else if (command != QLatin1String("init") && command != QLatin1String("upgrade") &&
                   command != QLatin1String("demo")) {
            QTextStream(stderr) << "unknown command " << command << '\n';
            return 2;
        }
    } catch (const db::DbError &e) {
        QTextStream(stderr) << "benevant-db: " << e.text() << '\n';
        return 1;
    } catch (const security::SecretError &e) {
        QTextStream(stderr) << "benevant-db: " << e.what() << '\n';
        return 1;
    }
    out().flush();
    return 0;
}
