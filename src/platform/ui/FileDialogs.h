#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

struct FileRequest
{
    QString caption;
    QString directory; // starting folder or suggested file
    QString filter;    // "Excel files (*.xlsx)"
    QWidget *parent = nullptr;
};

// The common file dialogs; a test scripts the chosen file instead.
class FileDialogs
{
public:
    // The chosen file name, or "" when the clerk cancelled.
    static QString saveFileName(const FileRequest &request);
    static QString saveFileName(QWidget *parent, const QString &caption,
                                const QString &directory = QString(),
                                const QString &filter = QString());

    using Script = std::function<QString(const FileRequest &)>;
    // Replaces the dialog (an empty script restores it); returns the script before.
    static Script setScriptForTests(Script script);
};

} // namespace ui
