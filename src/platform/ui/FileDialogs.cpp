/*
 * Answers a save request from the installed script when there is one, otherwise from Qt's dialog.
 * A headless run without a script reports a failure and gets an empty name, the same answer as a
 * cancelled dialog.
 */
#include "platform/ui/FileDialogs.h"

#include "platform/ui/TestSeams.h"

#include <QFileDialog>

namespace ui {

namespace {
FileDialogs::Script &script()
{
    static FileDialogs::Script s;
    return s;
}
} // namespace

QString FileDialogs::saveFileName(const FileRequest &r)
{
    if (script())
        return script()(r);
    if (seams::headless()) {
        seams::reportFailure(QStringLiteral("unscripted save dialog \"%1\"").arg(r.caption));
        return QString();
    }
    return QFileDialog::getSaveFileName(r.parent, r.caption, r.directory, r.filter);
}

QString FileDialogs::saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                  const QString &filter)
{
    return saveFileName(FileRequest{caption, directory, filter, parent});
}

// Moves the old script out before the new one takes its place, so the caller can put it back.
FileDialogs::Script FileDialogs::setScriptForTests(Script s)
{
    Script before = std::move(script());
    script() = std::move(s);
    return before;
}

} // namespace ui
