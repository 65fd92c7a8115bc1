/*
 * Builds the name of the export file and writes the file so that a reader sees either the old
 * content or the complete new one. The caller checks the number with isSafeFileNumber first,
 * because exportFileName puts it into the path unchecked.
 */
#include "eclaims/ExportFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace eclaims {

bool isSafeFileNumber(const QString &number)
{
    if (number.isEmpty())
        return false;
    for (const QChar ch : number) {
        // Plain ASCII ranges are compared because QChar::isLetterOrNumber would also accept
        // letters and digits of other scripts.
        const bool ok = (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ||
                        (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) ||
                        (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ||
                        ch == QLatin1Char('-');
        if (!ok)
            return false;
    }
    return true;
}

QString exportFileName(const QString &folder, const QString &number)
{
    return QDir(folder).filePath(QStringLiteral("XML") + number + QStringLiteral(".xml"));
}

void writeFileWhole(const QString &path, const std::function<void(QIODevice &)> &write)
{
    const QFileInfo target(path);
    auto fail = [&path](const QString &why) {
        throw std::runtime_error(
            QStringLiteral("The file %1 could not be written: %2").arg(path, why).toStdString());
    };
    // QTemporaryFile creates its file readable and writable by the owner only.
    QTemporaryFile tmp(
        target.absoluteDir().filePath(target.fileName() + QStringLiteral(".XXXXXX")));
    if (!tmp.open())
        fail(tmp.errorString());
    write(tmp);
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (!tmp.flush() || ::fsync(tmp.handle()) != 0)
        fail(tmp.errorString());
    const QString written = tmp.fileName();
    tmp.close();
    // The temporary file lies in the target's folder, so the rename stays within one file system
    // and replaces an older file in one step.
    if (std::rename(QFile::encodeName(written).constData(),
                    QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
        fail(QStringLiteral("the finished file could not take its name"));
    // Until here every exception lets the destructor delete the temporary file.
    tmp.setAutoRemove(false);
}

} // namespace eclaims
