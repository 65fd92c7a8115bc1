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
class QTimer;
class QToolButton;

namespace report {

class LayoutJob;
class Report;
class PageView;

// The viewer control: shows a report's pages while they are laid out (progress and
// Cancel for long reports), with first/previous/next/last, go to page, zoom, print,
// export and a search for text. Child controls carry object names for tests.
class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPreview(QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Shows the report; its layout runs in slices on the event loop. The report stays the
    // caller's (shared so that it outlives a closing window's own release).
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

    // Display switches the viewer windows set (group tree and toolbar); kept, not drawn.
    void setDisplayGroupTree(bool on) { m_groupTree = on; }
    bool displayGroupTree() const { return m_groupTree; }

Q_SIGNALS:
    // Before the print button prints; a handler may set *useDefault to false to stop it.
    void printButtonClicked(bool *useDefault);
    void layoutFinished();
    void layoutFailed(const QString &message);

private:
    void runSlice();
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
    QScrollArea *m_scroll;
    PageView *m_view;
    QTimer *m_timer;
};

} // namespace report
