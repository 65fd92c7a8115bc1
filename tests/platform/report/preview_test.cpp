/*
 * Drives the preview through its own buttons and boxes, found by object name, and checks the page
 * shown, the page count and what gets printed or exported. The reports come from numbered(), whose
 * even rows make page numbers predictable. Scripts stand in for the print and file dialogs, and
 * the earlier ones are put back after use.
 */
#include "Fixtures.h"

#include "platform/report/Printing.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportError.h"
#include "platform/ui/FileDialogs.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Row i prints i and "row i". Bands of 0.5 in fit 20 to a page, so row n is on page (n - 1) / 20 +
// 1, in whole numbers.
std::shared_ptr<Report> numbered(int rows)
{
    std::shared_ptr<Report> r = Report::fromText(
        QStringLiteral("detail height=0.5\n  field 0 0 2 0.2 N\n  text 3 0 2 0.2 \"row {N}\"\n"), QStringLiteral("Rows.brt"));
    QVector<QVector<QVariant>> data;
    for (int i = 1; i <= rows; ++i)
        data.push_back({i});
    r->setData(db::ResultSet({QStringLiteral("N")}, data));
    return r;
}

} // namespace

TEST(ReportPreview, shows_the_first_page_at_once_and_pages_through_the_rest)
{
    ReportPreview preview;
    preview.setReport(numbered(5000)); // 20 rows a page
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_FALSE(preview.isLaidOut());
    // Only an upper bound: how many pages are ready at this point is not fixed.
    EXPECT_LT(preview.pageCount(), 250);
    preview.finishLayout();
    // The page numbers checked below rest on this count, so the test stops here if it is wrong.
    ASSERT_EQ(preview.pageCount(), 250);

    preview.findChild<QToolButton *>(QStringLiteral("btnNextPage"))->click();
    EXPECT_EQ(preview.currentPage(), 2);
    preview.findChild<QToolButton *>(QStringLiteral("btnLastPage"))->click();
    EXPECT_EQ(preview.currentPage(), 250);
    preview.findChild<QToolButton *>(QStringLiteral("btnNextPage"))->click();
    EXPECT_EQ(preview.currentPage(), 250);
    auto *goTo = preview.findChild<QSpinBox *>(QStringLiteral("spnGoToPage"));
    goTo->setValue(17);
    // setValue() does not emit editingFinished, which a user causes with Enter or by leaving the
    // box.
    Q_EMIT goTo->editingFinished();
    EXPECT_EQ(preview.currentPage(), 17);

    auto *search = preview.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    search->setText(QStringLiteral("row 4001"));
    preview.findChild<QToolButton *>(QStringLiteral("btnFind"))->click();
    // The first 4000 rows fill 200 pages, so row 4001 opens page 201.
    EXPECT_EQ(preview.currentPage(), 201);
    EXPECT_FALSE(preview.findText(QStringLiteral("no such text")));
    preview.setZoom(150);
    EXPECT_EQ(preview.zoom(), 150);
}

TEST(ReportPreview, print_button_asks_its_handler_then_prints_and_export_writes_the_chosen_file)
{
    ReportPreview preview;
    preview.setReport(numbered(30));
    int printed = 0;
    // Adds up pages rather than calls, and captures a local by reference, so it must be replaced
    // before the test returns.
    auto before = Printing::setScriptForTests([&](const Document &doc) {
        printed += doc.pageCount();
        return true;
    });
    bool allow = false;
    // The handler reads allow at each click, so the same connection first refuses and then permits
    // printing.
    QObject::connect(&preview, &ReportPreview::printButtonClicked, [&](bool *useDefault) { *useDefault = allow; });
    auto *print = preview.findChild<QToolButton *>(QStringLiteral("btnPrint"));
    print->click();
    EXPECT_EQ(printed, 0);
    allow = true;
    print->click();
    // Thirty rows take two pages, and the refused click added none.
    EXPECT_EQ(printed, 2);
    Printing::setScriptForTests(before);

    QTemporaryDir dir;
    auto scriptBefore = ui::FileDialogs::setScriptForTests([&](const ui::FileRequest &) { return dir.filePath(QStringLiteral("rows.rtf")); });
    preview.findChild<QToolButton *>(QStringLiteral("btnExport"))->click();
    ui::FileDialogs::setScriptForTests(scriptBefore);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("rows.rtf"))));
}

TEST(ReportPreview, a_cancelled_layout_keeps_its_pages_but_cannot_print)
{
    ReportPreview preview;
    // A layout of 1000 pages, long enough to be still unfinished when the cancel button is
    // clicked.
    preview.setReport(numbered(20000));
    preview.findChild<QPushButton *>(QStringLiteral("cmdCancelLayout"))->click();
    EXPECT_GE(preview.pageCount(), 1);
    EXPECT_FALSE(preview.isLaidOut());
    // After a cancel, finishing throws instead of taking the layout up again.
    EXPECT_THROW(preview.finishLayout(), ReportError);
}
