#pragma once

#include "platform/report/Document.h"

#include <functional>

class QPrinter;
class QWidget;

namespace report {

// Paper output. The program asks for the printer with the print dialog (through the modal
// host); a test installs a script in its place and sees what would have been printed.
class Printing
{
public:
    // Shows the print dialog and prints; false when the clerk cancelled. Throws ReportError
    // when the document is not laid out completely or the printer refuses.
    static bool print(const Document &doc, QWidget *parent = nullptr);
    // Prints on a printer already chosen; no dialog.
    static void printTo(const Document &doc, QPrinter &printer);

    using Script = std::function<bool(const Document &doc)>;
    // Replaces the dialog and the printer (an empty script restores them); returns the
    // script before.
    static Script setScriptForTests(Script script);
};

// The folder of the report templates: set by the program (or a test), else the environment
// variable BENEVANT_REPORTS_DIR, else "Reports" beside the program.
QString reportsFolder();
void setReportsFolder(const QString &folder);

} // namespace report
