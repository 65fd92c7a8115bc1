/*
 * Shows a report's pages while a layout job is still producing them. setReport() starts the job
 * and steps it through advance() until a whole page exists; after that a timer runs the rest
 * through runSlice(), or finishLayout() runs it in one go before printing and export. A set m_job
 * means the layout is under way, and finishing, failing or cancelling drops it, while m_doc and
 * its pages stay until clear(). Methods change the state first and then call refresh(), which sets
 * the controls, the tree and the page view from it.
 */
#include "platform/report/ReportPreview.h"

#include "platform/config/AppConfig.h"
#include "platform/report/Printing.h"
#include "platform/report/Renderer.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Bind.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/OnFailure.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace report {

// Paints one page at the preview's zoom.
class PageView : public QWidget
{
public:
    explicit PageView(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("pageView"));
    }

    // Takes a share of the document, so the page can still be painted after the preview has
    // dropped it. This overload hides QWidget::show().
    void show(std::shared_ptr<const Document> doc, int page, int zoom, const QString &highlight)
    {
        m_doc = std::move(doc);
        m_page = page;
        m_zoom = zoom;
        m_highlight = highlight;
        const double dpi = this->dpi();
        // Page sizes are in thousandths of an inch: 8500 at 96 dpi gives 816 pixels, at 150% zoom
        // 1224. Without a document the widget keeps its last size.
        if (m_doc)
            setFixedSize(int(m_doc->page.pageWidth() * dpi / 1000.0),
                         int(m_doc->page.pageHeight() * dpi / 1000.0));
        // Needed even after the resize: turning to a page of the same size changes no geometry and
        // would leave the old page on screen.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // Page numbers are 1-based here and renderPage() takes an index from 0. Page 0, no page
        // yet, leaves the sheet white.
        if (m_doc && m_page >= 1)
            renderPage(p, *m_doc, m_page - 1, dpi(), m_highlight);
    }

private:
    // The zoom works through the resolution alone, so size and drawing cannot drift apart: 96 dpi
    // at 150% is 144.
    double dpi() const { return logicalDpiX() * m_zoom / 100.0; }

    std::shared_ptr<const Document> m_doc;
    int m_page = 0;
    int m_zoom = 100;
    QString m_highlight;
};

namespace {

// Rows a slice lays out between looks at the clock, and how long the slices of the
// background layout hold the event loop.
constexpr int SliceRows = 50;
// The clock is read between batches of rows, so a slow batch can overrun this.
constexpr int SliceMilliseconds = 30;

QToolButton *tool(QWidget *parent, const char *name, const QString &text, const QString &tip)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    return b;
}
} // namespace

ReportPreview::ReportPreview(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ReportPreview"));
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    m_print = tool(this, "btnPrint", tr("Print"), tr("Print the report"));
    m_export = tool(this, "btnExport", tr("Export"), tr("Export the report"));
    m_first = tool(this, "btnFirstPage", QStringLiteral("|<"), tr("First page"));
    m_prev = tool(this, "btnPreviousPage", QStringLiteral("<"), tr("Previous page"));
    m_goTo = new QSpinBox(this);
    m_goTo->setObjectName(QStringLiteral("spnGoToPage"));
    m_goTo->setRange(0, 0);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_next = tool(this, "btnNextPage", QStringLiteral(">"), tr("Next page"));
    m_last = tool(this, "btnLastPage", QStringLiteral(">|"), tr("Last page"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cmbZoom"));
    // The percentage is stored as item data, so the handler reads a number and not the label.
    for (int z : {50, 75, 100, 125, 150, 200, 300})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z);
    // Index 2 is 100%, the value m_zoom starts with.
    m_zoomBox->setCurrentIndex(2);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(tr("Search"));
    m_find = tool(this, "btnFind", tr("Find"), tr("Find the text"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("prgLayout"));
    m_progress->setMaximumWidth(160);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancelLayout"));
    for (QWidget *w : std::initializer_list<QWidget *>{m_print, m_export, m_first, m_prev, m_goTo,
                                                       m_pageLabel, m_next, m_last, m_zoomBox,
                                                       m_search, m_find, m_progress, m_cancel})
        bar->addWidget(w);
    bar->addStretch();
    m_progress->hide();
    m_cancel->hide();

    m_split = new QSplitter(Qt::Horizontal, this);
    m_split->setObjectName(QStringLiteral("splPages"));
    m_tree = new QTreeWidget(m_split);
    m_tree->setObjectName(QStringLiteral("treGroups"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->header()->setStretchLastSection(true);
    m_tree->hide();
    m_scroll = new QScrollArea(m_split);
    m_scroll->setObjectName(QStringLiteral("scrPages"));
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view = new PageView(m_scroll);
    m_scroll->setWidget(m_view);
    // The tree is placed first: the stretch factors and sizes below go by position in the
    // splitter.
    m_split->addWidget(m_tree);
    m_split->addWidget(m_scroll);
    m_split->setStretchFactor(0, 0);
    m_split->setStretchFactor(1, 1);
    m_split->setSizes({180, 600});

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_split, 1);

    m_timer = new QTimer(this);
    // An interval of zero fires as soon as the pending events are handled, so clicks and repaints
    // get their turn between slices.
    m_timer->setInterval(0);
    // Bound after the controls exist and the zoom is chosen, so that building the bar starts no
    // handler.
    ui::bind(m_timer, &QTimer::timeout, this, &ReportPreview::runSlice);
    ui::bind(m_first, &QToolButton::clicked, this, [this] { showPage(1); });
    ui::bind(m_prev, &QToolButton::clicked, this, &ReportPreview::previousPage);
    ui::bind(m_next, &QToolButton::clicked, this, &ReportPreview::nextPage);
    ui::bind(m_last, &QToolButton::clicked, this, [this] { showPage(pageCount()); });
    // Bound to editingFinished because refresh() sets this box itself; valueChanged would lead
    // back into showPage().
    ui::bind(m_goTo, &QSpinBox::editingFinished, this, [this] { showPage(m_goTo->value()); });
    ui::bind(m_zoomBox, &QComboBox::currentIndexChanged, this,
             [this](int i) { setZoom(m_zoomBox->itemData(i).toInt()); });
    ui::bind(m_find, &QToolButton::clicked, this, [this] { findText(m_search->text()); });
    ui::bind(m_search, &QLineEdit::returnPressed, this, [this] { findText(m_search->text()); });
    ui::bind(m_print, &QToolButton::clicked, this, &ReportPreview::onPrintButton);
    ui::bind(m_export, &QToolButton::clicked, this, &ReportPreview::onExportButton);
    ui::bind(m_cancel, &QPushButton::clicked, this, &ReportPreview::onCancel);
    ui::bind(m_tree, &QTreeWidget::itemClicked, this, &ReportPreview::onTreeItem);
    ui::bind(m_tree, &QTreeWidget::itemActivated, this, &ReportPreview::onTreeItem);
    refresh();
}

// Defined here because destroying m_job needs the whole LayoutJob type, which the header only
// declares.
ReportPreview::~ReportPreview() = default;

void ReportPreview::setReport(std::shared_ptr<Report> report)
{
    clear();
    m_report = std::move(report);
    if (!m_report)
        return;
    // The tree costs a line per group value: the viewer always has it ready, and shows it
    // while the switch is on.
    m_report->setGroupTree(true);
    // A report that cannot start stays in m_report, but the failure text makes refresh() disable
    // print and export. Exceptions other than ReportError go on to the caller.
    try {
        m_job = m_report->startLayout();
    } catch (const ReportError &e) {
        m_failure = e.text();
        Q_EMIT layoutFailed(m_failure);
        refresh();
        return;
    }
    m_doc = m_job->document();
    const int rows = m_job->rowCount();
    m_progress->setRange(0, rows > 0 ? rows : 0); // unknown: a busy bar
    m_progress->setValue(0);
    m_progress->show();
    m_cancel->show();
    // The first page is there when the window shows: laid out now, however long it takes;
    // the rest follows on the event loop.
    while (m_job && pageCount() == 0)
        advance(SliceRows);
    // A short report may already be finished, or have failed, in the loop above. advance() has
    // then refreshed the controls and sent its signal, before setReport() returns.
    if (m_job) {
        m_timer->start();
        refresh();
    }
}

// Also the first step of setReport(), so the old job is gone before a new one starts. The zoom and
// the group tree switch carry over to the next report.
void ReportPreview::clear()
{
    m_timer->stop();
    m_job.reset();
    m_doc.reset();
    m_report.reset();
    m_failure.clear();
    m_page = 0;
    m_highlight.clear();
    m_progress->hide();
    m_cancel->hide();
    // Clearing the tree deletes its items, so the pointers in m_treeLevels must go with them, and
    // the count must return to 0 for the next report's first entry.
    m_tree->clear();
    m_treeLevels.clear();
    m_treeFilled = 0;
    refresh();
}

// Steps the job once and handles its end. With no job it returns true, so a loop around it must
// test m_job as well.
bool ReportPreview::advance(int rows)
{
    if (!m_job)
        return true;
    bool done = false;
    try {
        done = m_job->step(rows);
    } catch (const ReportError &e) {
        // m_doc is kept, so the pages made before the failure can still be viewed.
        m_timer->stop();
        m_job.reset();
        m_failure = e.text();
        m_progress->hide();
        m_cancel->hide();
        refresh();
        Q_EMIT layoutFailed(m_failure);
        return false;
    }
    // Moves from "no page" to page 1 once; later steps leave the reader on the chosen page.
    if (m_page == 0 && pageCount() > 0)
        m_page = 1;
    // The signal goes out last, when the job is gone and the controls show the final page count.
    if (done) {
        m_timer->stop();
        m_job.reset();
        m_progress->hide();
        m_cancel->hide();
        refresh();
        Q_EMIT layoutFinished();
    }
    return true;
}

void ReportPreview::runSlice()
{
    if (!m_job) {
        m_timer->stop();
        return;
    }
    // A failure other than the report's own is shown by the bind: the layout stops with it,
    // so the next slice does not show it again.
    ui::OnFailure stop([this] { onCancel(); });
    QElapsedTimer clock;
    clock.start();
    // m_job is tested on each round because advance() drops it when the layout ends.
    while (m_job && clock.elapsed() < SliceMilliseconds)
        if (!advance(SliceRows))
            return;
    if (m_job) {
        m_progress->setValue(m_job->rowsDone());
        refresh();
    }
}

// Adds only the entries that came since the last call, counted by m_treeFilled, so refresh() can
// call it after each slice.
void ReportPreview::fillTree()
{
    if (!m_doc)
        return;
    const auto &entries = m_doc->groupTree;
    for (; m_treeFilled < entries.size(); ++m_treeFilled) {
        const Document::GroupEntry &e = entries[m_treeFilled];
        // With A and B open as levels 0 and 1, an entry of level 1 goes under A and replaces B in
        // the list. An entry of level 5 is held to 2 and goes under B.
        const int level = std::clamp(e.level, 0, int(m_treeLevels.size()));
        QTreeWidgetItem *parent = level > 0 ? m_treeLevels[level - 1] : nullptr;
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        item->setText(0, e.text);
        item->setData(0, Qt::UserRole, m_treeFilled); // its page is read when clicked: the
                                                      // layout may still move it
        m_treeLevels.resize(level);
        m_treeLevels.push_back(item);
    }
}

// The entry's page counts from 0. If that page is not whole yet, showPage() stops at the last one
// that is.
void ReportPreview::onTreeItem(QTreeWidgetItem *item)
{
    if (!item || !m_doc)
        return;
    const int entry = item->data(0, Qt::UserRole).toInt();
    if (entry >= 0 && entry < m_doc->groupTree.size())
        showPage(m_doc->groupTree[entry].page + 1);
}

void ReportPreview::setDisplayGroupTree(bool on)
{
    m_groupTree = on;
    refresh();
}

// Blocks until the layout ends. advance() turns a ReportError into m_failure and drops the job, so
// the loop ends and the text is thrown again below.
std::shared_ptr<const Document> ReportPreview::finishLayout()
{
    if (!m_failure.isEmpty())
        throw ReportError(m_failure);
    if (!m_report)
        throw ReportError(QStringLiteral("No report is shown."));
    while (m_job)
        advance(500);
    if (!m_failure.isEmpty())
        throw ReportError(m_failure);
    // No job, no failure and still incomplete: onCancel() ended the layout.
    if (!m_doc || !m_doc->complete)
        throw ReportError(QStringLiteral("The report was cancelled before its last page."));
    return m_doc;
}

bool ReportPreview::isLaidOut() const { return m_doc && m_doc->complete; }

// With three pages begun and the job running this gives 2; once the job is gone it gives 3, even
// if the last page was cut short.
int ReportPreview::pageCount() const
{
    if (!m_doc)
        return 0;
    // The page being laid out shows once it is whole.
    const int n = m_doc->pageCount();
    return m_doc->complete || m_doc->cancelled || !m_job ? n : std::max(0, n - 1);
}

// Stepping past either end stays on the first or last page. The test for no pages comes first
// because a clamp between 1 and 0 is undefined.
void ReportPreview::showPage(int page)
{
    if (pageCount() == 0)
        return;
    m_page = std::clamp(page, 1, pageCount());
    refresh();
}

// Accepts 10 to 400. A value that is not in the box, such as 110, applies while the box keeps its
// old entry.
void ReportPreview::setZoom(int percent)
{
    m_zoom = std::clamp(percent, 10, 400);
    const int i = m_zoomBox->findData(m_zoom);
    // Changing the index calls setZoom() again through the binding; that second call finds the
    // index equal and goes no further.
    if (i >= 0 && i != m_zoomBox->currentIndex())
        m_zoomBox->setCurrentIndex(i);
    refresh();
}

// Searches the pages laid out so far, and the text must lie within one item. With 5 pages and page
// 3 showing, a new text starts at page 3, a repeated one at page 4 and comes back to 3 last. A
// miss leaves page and highlight alone.
bool ReportPreview::findText(const QString &text)
{
    const QString needle = text.trimmed();
    if (!m_doc || needle.isEmpty() || pageCount() == 0)
        return false;
    const int n = pageCount();
    for (int k = 0; k < n; ++k) {
        // Search from the page after the last hit so repeated finds move on.
        const int start = m_highlight == needle ? m_page : m_page - 1;
        const int idx = (start + k) % n;
        for (const LaidItem &it : m_doc->pages[idx].items) {
            if (m_doc->itemText(it).contains(needle, Qt::CaseInsensitive)) {
                m_highlight = needle;
                m_page = idx + 1;
                refresh();
                return true;
            }
        }
    }
    return false;
}

// Holding the document here keeps its pages alive while the print dialog is open.
bool ReportPreview::printReport()
{
    const auto doc = finishLayout();
    return Printing::print(*doc, this);
}

bool ReportPreview::exportReport()
{
    if (!m_report)
        return false;
    // The dialog opens on the installation's export folder (the program's own is read-only,
    // the working folder anywhere), the report's name offered.
    const QString offered =
        QDir(config::exportFolder())
            .filePath((m_report->name().isEmpty() ? QStringLiteral("report") : m_report->name()) +
                      QStringLiteral(".pdf"));
    const QString file = ui::FileDialogs::saveFileName(
        this, tr("Export Report"), offered,
        QStringLiteral("PDF (*.pdf);;Excel (*.xlsx);;Rich Text Format (*.rtf)"));
    if (file.isEmpty())
        return false;
    // The ending picks the format: .xls and .xlsx give Xlsx, .rtf gives Rtf, anything else or no
    // ending gives Pdf.
    ExportOptions options;
    options.fileName = file;
    if (file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ||
        file.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        options.format = ExportFormat::Xlsx;
    else if (file.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        options.format = ExportFormat::Rtf;
    else
        options.format = ExportFormat::Pdf;
    // Done after the dialog, so backing out costs no layout; a failure throws before the export
    // begins.
    finishLayout();
    const QString written = m_report->exportTo(options);
    ui::Prompt::show(
        QStringLiteral("Report was successfully exported to ") + QDir::toNativeSeparators(written),
        QStringLiteral("Information"), ui::Icon::Information, ui::Buttons::Ok, std::nullopt, this);
    return true;
}

// The handler writes through a pointer to a local variable, so it must be connected directly: a
// queued call would come after the variable is gone.
void ReportPreview::onPrintButton()
{
    bool useDefault = true;
    Q_EMIT printButtonClicked(&useDefault);
    if (useDefault)
        printReport();
}

void ReportPreview::onExportButton() { exportReport(); }

// Keeps the pages made so far. It is also the cleanup when a slice throws something other than a
// ReportError, and it does nothing harmful without a job.
void ReportPreview::onCancel()
{
    if (m_job) {
        m_job->cancel();
        m_timer->stop();
        m_job.reset();
    }
    m_progress->hide();
    m_cancel->hide();
    refresh();
}

void ReportPreview::refresh()
{
    const int n = pageCount();
    const bool complete = m_doc && m_doc->complete;
    // The range is set before the value, which would otherwise be cut to the old range.
    m_goTo->setRange(n > 0 ? 1 : 0, n);
    m_goTo->setValue(m_page);
    m_pageLabel->setText(
        n == 0
            ? QString()
            : tr("%1 of %2%3").arg(m_page).arg(n).arg(complete ? QString() : QStringLiteral("+")));
    m_first->setEnabled(m_page > 1);
    m_prev->setEnabled(m_page > 1);
    m_next->setEnabled(m_page < n);
    m_last->setEnabled(m_page < n);
    // Enabled while the layout still runs, since printing and export finish it themselves.
    m_print->setEnabled(m_report != nullptr && m_failure.isEmpty());
    m_export->setEnabled(m_report != nullptr && m_failure.isEmpty());
    m_view->show(m_doc, m_page, m_zoom, m_highlight);
    fillTree();
    m_tree->setVisible(m_groupTree && m_treeFilled > 0);
}

} // namespace report
