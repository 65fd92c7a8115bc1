#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace eclaims {

// A file number may name a file only when it holds letters, digits and "-" alone (a
// transmittal number is database text: a "/" or ".." in it must never make a path).
bool isSafeFileNumber(const QString &number);
// <folder>/XML<number>.xml
QString exportFileName(const QString &folder, const QString &number);

// Writes `path` through `write` into a temporary file beside it, readable by its owner
// only, that takes the file's name only once `write` has returned. When `write` throws or a
// write fails, the temporary file goes, an older file of that name stays as it was, and the
// failure is thrown on (std::runtime_error for the file's own failures).
void writeFileWhole(const QString &path, const std::function<void(QIODevice &)> &write);

} // namespace eclaims
