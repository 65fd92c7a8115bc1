#pragma once

#include "platform/report/Document.h"
#include "platform/report/Progress.h"

#include <functional>

class QPrinter;
class QWidget;

namespace report {

// Paper output. The program asks for the printer with the print dialog (through the modal
// host); a test installs a script in its place and sees what would have been printed.
class Printing
{
public:
    // Shows the print dialog and prints, with a progress window and Cancel while the pages
    // go out; false when the clerk cancelled either. Throws ReportError when the document
    // is not laid out completely, holds a barcode that cannot be encoded, or the printer
    // refuses.
    static bool print(const Document &doc, QWidget *parent = nullptr);
    // Prints on a printer already chosen; no dialog. `progress` hears of each page (done of
    // total); when it returns false the print job is aborted and false returned.
    static bool printTo(const Document &doc, QPrinter &printer, const ProgressFn &progress = {});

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
