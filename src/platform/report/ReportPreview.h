#pragma once

#include "platform/report/Document.h"

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTimer;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace report {

class LayoutJob;
class Report;
class PageView;

// The viewer control: shows a report's first page as soon as it is laid out and lays out
// the rest in slices on the event loop (progress and Cancel for long reports; the page
// count reads "1 of 10+" until the last page is known), with first/previous/next/last, go
// to page, zoom, print, export, a search for text and the group tree beside the pages.
// Child controls carry object names for tests.
class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPreview(QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Shows the report: lays out its first page at once, the rest in slices on the event
    // loop. The report stays the caller's (shared so that it outlives a closing window's own
    // release).
    void setReport(std::shared_ptr<Report> report);
    std::shared_ptr<Report> report() const { return m_report; }
    // Drops the report and its pages.
    void clear();

    // Runs the rest of the layout at once; throws ReportError. Printing and export call it.
    std::shared_ptr<const Document> finishLayout();
    bool isLaidOut() const;
    // The layout's failure text, empty when none.
    QString failure() const { return m_failure; }

    int currentPage() const { return m_page; } // 1-based; 0 with no pages
    // Pages laid out whole so far (all of them once the layout is complete).
    int pageCount() const;
    void showPage(int page);
    void nextPage() { showPage(m_page + 1); }
    void previousPage() { showPage(m_page - 1); }
    void setZoom(int percent);
    int zoom() const { return m_zoom; }
    // Finds the next page (from the current one on, wrapping) with an item holding the text;
    // shows it and returns true.
    bool findText(const QString &text);

    // The control's own print: the print dialog, then the printer. Returns false when
    // cancelled. Throws ReportError.
    bool printReport();
    // The control's own export: a file name from the save dialog, format by its ending.
    bool exportReport();

    // The group tree beside the pages (one entry per group value; a click shows its page),
    // switched per report by the viewer windows; drawn when the report has groups.
    void setDisplayGroupTree(bool on);
    bool displayGroupTree() const { return m_groupTree; }

Q_SIGNALS:
    // Before the print button prints; a handler may set *useDefault to false to stop it.
    void printButtonClicked(bool *useDefault);
    void layoutFinished();
    void layoutFailed(const QString &message);

private:
    // Lays out up to `rows` more rows; false when the layout failed (m_failure says why).
    bool advance(int rows);
    void runSlice();
    void fillTree();
    void onTreeItem(QTreeWidgetItem *item);
    void onPrintButton();
    void onExportButton();
    void onCancel();
    void refresh();

    std::shared_ptr<Report> m_report;
    std::unique_ptr<LayoutJob> m_job;
    std::shared_ptr<const Document> m_doc;
    QString m_failure;
    int m_page = 0;
    int m_zoom = 100;
    bool m_groupTree = false;
    QString m_highlight;

    QToolButton *m_first, *m_prev, *m_next, *m_last;
    QSpinBox *m_goTo;
    QLabel *m_pageLabel;
    QComboBox *m_zoomBox;
    QToolButton *m_print, *m_export;
    QLineEdit *m_search;
    QToolButton *m_find;
    QProgressBar *m_progress;
    QPushButton *m_cancel;
    QSplitter *m_split;
    QTreeWidget *m_tree;
    QVector<QTreeWidgetItem *> m_treeLevels; // the last entry of each level, for nesting
    int m_treeFilled = 0;                    // group tree entries shown
    QScrollArea *m_scroll;
    PageView *m_view;
    QTimer *m_timer;
};

} // namespace report
