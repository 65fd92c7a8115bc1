/*
 * Sends a finished report to a printer and works out which folder reports live in. Printing runs
 * from the completeness check through the print dialog to a page loop that draws straight onto the
 * printer. An installed script takes the place of everything after the check, dialog included. An
 * unfinished document or a printer that won't start throws ReportError, while a cancelled dialog
 * or job returns false.
 */
#include "platform/report/Printing.h"

#include "platform/report/Barcode.h"
#include "platform/report/Renderer.h"
#include "platform/report/ReportError.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/TestSeams.h"

#include <QCoreApplication>
#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

namespace {
Printing::Script g_script;
QString g_reportsFolder;
} // namespace

Printing::Script Printing::setScriptForTests(Script script)
{
    // The previous script goes back to the caller, who can reinstall it afterwards.
    Script before = std::move(g_script);
    g_script = std::move(script);
    return before;
}

static void requireComplete(const Document &doc)
{
    if (!doc.complete || doc.cancelled)
        throw ReportError(
            QStringLiteral("The report %1 is not laid out completely; nothing was printed.")
                .arg(doc.name));
    requireBarcodes(doc);
}

bool Printing::print(const Document &doc, QWidget *parent)
{
    requireComplete(doc);
    // Placed after the check, so a scripted run still throws on an incomplete document.
    if (g_script)
        return g_script(doc);
    if (ui::seams::headless()) {
        ui::seams::reportFailure(QStringLiteral(
            "A report was sent to the printer with no test script to answer the print dialog."));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc.title);
    // Page sizes are in thousandths of an inch: a width of 8500 becomes 8.5. FuzzyMatch lets a
    // nearly standard size count as the standard one.
    const QPageSize size(QSizeF(doc.page.width / 1000.0, doc.page.height / 1000.0), QPageSize::Inch,
                         QString(), QPageSize::FuzzyMatch);
    printer.setPageLayout(
        QPageLayout(size, doc.page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0)));
    printer.setFromTo(1, doc.pageCount());
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, doc.pageCount());
    if (ui::ModalHost::exec(dialog) != QDialog::Accepted)
        return false;
    const QString what = doc.title.isEmpty() ? doc.name : doc.title;
    return printTo(
        doc, printer,
        progressWindow(QCoreApplication::translate("report", "Printing %1 ...").arg(what), parent));
}

bool Printing::printTo(const Document &doc, QPrinter &printer, const ProgressFn &progress)
{
    requireComplete(doc);
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(
            QStringLiteral("The printer %1 cannot print.").arg(printer.printerName()));
    int from = 1, to = doc.pageCount();
    // Without an explicit page range the whole document is printed.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = std::max(1, printer.fromPage());
        to = std::min(doc.pageCount(), printer.toPage());
    }
    // For pages 3 to 5 of 10, total is 3, progress gets 0, 1, 2 and finally 3, and renderPage gets
    // indexes 2 to 4.
    const int total = std::max(0, to - from + 1);
    for (int i = from; i <= to; ++i) {
        if (progress && !progress(i - from, total)) {
            // A printer that can take the job back drops the pages already sent with it.
            printer.abort();
            painter.end();
            return false;
        }
        // Painting begins on a fresh page, so a break before the first would leave a blank sheet.
        if (i > from)
            printer.newPage();
        renderPage(painter, doc, i - 1, printer.resolution());
    }
    painter.end();
    if (progress)
        progress(total, total);
    return true;
}

QString reportsFolder()
{
    // A folder set in code wins over the environment variable; setting an empty one restores the
    // fallbacks.
    if (!g_reportsFolder.isEmpty())
        return g_reportsFolder;
    const QString env = qEnvironmentVariable("BENEVANT_REPORTS_DIR");
    if (!env.isEmpty())
        return env;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports"));
}

void setReportsFolder(const QString &folder) { g_reportsFolder = folder; }

} // namespace report
