/*
 * Works the report preview widget as a user would: it finds buttons, labels and the tree by object
 * name, clicks them, and checks page numbers, page counts and output. The generated reports hold a
 * known number of rows at 20 to a page, so each expected page can be worked out. setReport()
 * returns with at least page one ready; the rest arrives through the event loop or at once through
 * finishLayout(). The hooks for row streams, printing and file dialogs live outside the widget, so
 * a test that installs one puts the earlier one back.
 */
#include "Fixtures.h"

#include "platform/config/AppConfig.h"
#include "platform/report/Printing.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/FileDialogs.h"

#include "support/Prompts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace report;

namespace {

// Row i prints its number and the text "row i", so a search can aim at one row. Rows are half an
// inch high and 20 fit a page, which puts row i on page (i - 1) / 20 + 1 in whole numbers: row
// 4001 lands on page 201.
std::shared_ptr<Report> numbered(int rows)
{
    std::shared_ptr<Report> r = Report::fromText(
        QStringLiteral("detail height=0.5\n  field 0 0 2 0.2 N\n  text 3 0 2 0.2 \"row {N}\"\n"),
        QStringLiteral("Rows.brt"));
    QVector<QVector<QVariant>> data;
    for (int i = 1; i <= rows; ++i)
        data.push_back({i});
    r->setData(db::ResultSet({QStringLiteral("N")}, data));
    return r;
}

// A data source that is slow to give each row, counting the rows it has given.
class SlowStream final : public RowStream
{
public:
    // Takes over the inner stream but only refers to the counter, which must therefore outlive
    // this object.
    SlowStream(std::unique_ptr<RowStream> inner, int &read)
        : m_inner(std::move(inner))
        , m_read(read)
    {}
    const QStringList &columns() const override { return m_inner->columns(); }
    bool next() override
    {
        // The delay comes before every row, so 3000 rows take at least 0.3 seconds to read.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        const bool more = m_inner->next();
        // The call that finds the end adds nothing, so after a full read the counter equals the
        // number of rows.
        m_read += more ? 1 : 0;
        return more;
    }
    const QVector<QVariant> &row() const override { return m_inner->row(); }

private:
    std::unique_ptr<RowStream> m_inner;
    int &m_read;
};

// Pixels of the shown page that are not white: something is drawn on it.
int inkOf(ReportPreview &preview)
{
    // grab() renders the widget itself, so the check sees what is painted and not merely what the
    // document holds.
    const QImage shot = preview.findChild<QWidget *>(QStringLiteral("pageView"))->grab().toImage();
    int ink = 0;
    // Every second pixel in both directions is looked at. The result is a sample, good for a test
    // against zero but not a measure of the drawn area.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            ink += shot.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    return ink;
}

} // namespace

// Page 1 is on the screen while most rows are still to be read; the rest is laid out in
// slices that leave the event loop free, the page count reading "1 of N+" until the end.
TEST(ReportPreview, shows_page_one_while_a_slow_source_is_still_being_read)
{
    // Declared ahead of the preview so that it outlives any stream the preview still holds.
    int read = 0;
    const StreamWrapper before =
        setStreamWrapperForTests([&](std::unique_ptr<RowStream> s) -> std::unique_ptr<RowStream> {
            return std::make_unique<SlowStream>(std::move(s), read);
        });
    ReportPreview preview;
    bool finished = false;
    // Connected before setReport(), or a layout that ended inside that call would go unnoticed.
    QObject::connect(&preview, &ReportPreview::layoutFinished, [&] { finished = true; });
    auto *label = preview.findChild<QLabel *>(QStringLiteral("lblPage"));

    preview.setReport(numbered(3000)); // 20 rows a page: 150 pages
    EXPECT_FALSE(finished);
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_GE(preview.pageCount(), 1);
    // Page one needs 20 rows. The limit of 200 allows some reading ahead and is still far below
    // 3000.
    EXPECT_LT(read, 200) << "page 1 waited for the rows of later pages";
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^1 of \\d+\\+$")).match(label->text()).hasMatch())
        << label->text().toStdString();
    EXPECT_GT(inkOf(preview), 0);

    int ticks = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
    // With an interval of 0 the timer is due again on every pass of the event loop, so it ticks
    // whenever the layout hands control back.
    other.start(0);
    // A layout that never ends fails the check after the loop within about a minute instead of
    // hanging the run.
    const QDeadlineTimer deadline(60000);
    int lastCount = preview.pageCount();
    bool grew = false;
    while (!finished && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        grew = grew || preview.pageCount() > lastCount;
        EXPECT_EQ(preview.currentPage(), 1); // the clerk's page stays put
    }
    ASSERT_TRUE(finished);
    EXPECT_TRUE(grew);
    EXPECT_GT(ticks, 3) << "the layout held the event loop";
    // An exact count: each row was read once, with no second pass to learn the number of pages.
    EXPECT_EQ(read, 3000);
    EXPECT_EQ(label->text(), QStringLiteral("1 of 150"));
    setStreamWrapperForTests(before);
}

// One entry per group value, nested as the groups are; a click on one shows the page its
// group starts on. Without groups, or with the switch off, there is no tree.
TEST(ReportPreview, group_tree_beside_the_pages_goes_to_a_groups_page)
{
    std::shared_ptr<Report> r = Report::fromText(QStringLiteral(R"(
groupheader Ward height=0.4
  field 0 0 3 0.3 Ward
groupheader Doctor height=0.3
  field 0.3 0 3 0.3 Doctor
detail height=0.5
  field 1 0 1 0.2 N
)"),
                                                 QStringLiteral("Wards.brt"));
    QVector<QVector<QVariant>> data;
    int n = 0;
    // Two wards of three doctors with 15 rows each make 90 rows, already in group order. The ward
    // is part of the doctor's name, so "Dr. Lim (Ward B)" occurs under one ward only.
    for (const char *ward : {"Ward A", "Ward B"})
        for (const char *doctor : {"Dr. Cruz", "Dr. Lim", "Dr. Reyes"})
            for (int i = 0; i < 15; ++i)
                data.push_back(
                    {QString::fromLatin1(ward),
                     QStringLiteral("%1 (%2)").arg(QLatin1String(doctor), QLatin1String(ward)),
                     ++n});
    r->setData(db::ResultSet(
        {QStringLiteral("Ward"), QStringLiteral("Doctor"), QStringLiteral("N")}, data));

    ReportPreview preview;
    preview.resize(900, 700);
    preview.setDisplayGroupTree(true);
    // isVisible() is true only when the parents are shown too, and the clicks further down need
    // real geometry.
    preview.show();
    preview.setReport(r);
    const auto doc = preview.finishLayout();
    auto *tree = preview.findChild<QTreeWidget *>(QStringLiteral("treGroups"));
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->isVisible());
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Ward B"));
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 3);
    QTreeWidgetItem *lim = tree->topLevelItem(1)->child(1);
    EXPECT_EQ(lim->text(0), QStringLiteral("Dr. Lim (Ward B)"));

    int expected = 0;
    ASSERT_TRUE(fixtures::findItem(*doc, QStringLiteral("Dr. Lim (Ward B)"), &expected));
    // Sixty rows come before this group, enough to fill three pages. Were it on page one, the
    // click could do nothing and the next check would still pass.
    ASSERT_GT(expected, 1);
    // An item inside a collapsed branch has an empty rectangle, so there would be no place to
    // click.
    tree->expandAll();
    QCoreApplication::processEvents(); // lays the tree's rows out
    ASSERT_FALSE(tree->visualItemRect(lim).isEmpty());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(lim).center());
    EXPECT_EQ(preview.currentPage(), expected);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                      tree->visualItemRect(tree->topLevelItem(0)).center());
    EXPECT_EQ(preview.currentPage(), 1);

    preview.setDisplayGroupTree(false);
    EXPECT_FALSE(tree->isVisible());
    preview.setDisplayGroupTree(true);
    // The switch is on again at this point, so the tree can be hidden only because this report has
    // no groups.
    preview.setReport(numbered(30));
    EXPECT_FALSE(tree->isVisible()); // no groups, nothing to list
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

TEST(ReportPreview, shows_the_first_page_at_once_and_pages_through_the_rest)
{
    ReportPreview preview;
    preview.setReport(numbered(5000)); // 20 rows a page
    EXPECT_EQ(preview.currentPage(), 1);
    EXPECT_FALSE(preview.isLaidOut());
    EXPECT_LT(preview.pageCount(), 250);
    preview.finishLayout();
    ASSERT_EQ(preview.pageCount(), 250);

    preview.findChild<QToolButton *>(QStringLiteral("btnNextPage"))->click();
    EXPECT_EQ(preview.currentPage(), 2);
    preview.findChild<QToolButton *>(QStringLiteral("btnLastPage"))->click();
    EXPECT_EQ(preview.currentPage(), 250);
    // On the last page Next changes nothing: it neither runs past the count nor wraps to page 1.
    preview.findChild<QToolButton *>(QStringLiteral("btnNextPage"))->click();
    EXPECT_EQ(preview.currentPage(), 250);
    auto *goTo = preview.findChild<QSpinBox *>(QStringLiteral("spnGoToPage"));
    goTo->setValue(17);
    // setValue() does not emit editingFinished(), the signal of a user leaving the field, so it is
    // sent by hand.
    Q_EMIT goTo->editingFinished();
    EXPECT_EQ(preview.currentPage(), 17);

    auto *search = preview.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
    search->setText(QStringLiteral("row 4001"));
    preview.findChild<QToolButton *>(QStringLiteral("btnFind"))->click();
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
    // Stands in for the printer and adds up the pages handed over. 30 rows make 2 pages, so a
    // total of 2 means one print of the complete report.
    auto before = Printing::setScriptForTests([&](const Document &doc) {
        printed += doc.pageCount();
        return true;
    });
    bool allow = false;
    // The handler answers through the pointer: false holds back the built-in print, which leaves
    // the total at 0 after the first click.
    QObject::connect(&preview, &ReportPreview::printButtonClicked,
                     [&](bool *useDefault) { *useDefault = allow; });
    auto *print = preview.findChild<QToolButton *>(QStringLiteral("btnPrint"));
    print->click();
    EXPECT_EQ(printed, 0);
    allow = true;
    print->click();
    EXPECT_EQ(printed, 2);
    Printing::setScriptForTests(before);

    // The export offers the report's name in the installation's export folder (under the
    // folder of its settings file) and says where the file went.
    QTemporaryDir dir;
    config::setIniPathForTests(dir.filePath(QStringLiteral("benevant.ini")));
    QString offered;
    auto scriptBefore = ui::FileDialogs::setScriptForTests([&](const ui::FileRequest &r) {
        // The request's directory carries the suggested file name as well, which is why the check
        // below takes absolutePath() to get the folder.
        offered = r.directory;
        // The answer differs from the suggestion in its type, .rtf against .pdf, so a file at this
        // path shows that the user's choice was followed.
        return dir.filePath(QStringLiteral("rows.rtf"));
    });
    {
        // Has to exist while the click runs, because the message about the export is raised during
        // it.
        uitest::PromptScript script;
        script.expect(QStringLiteral("Report was successfully exported to ") +
                          QDir::toNativeSeparators(dir.filePath(QStringLiteral("rows.rtf"))),
                      ui::Answer::Ok);
        preview.findChild<QToolButton *>(QStringLiteral("btnExport"))->click();
    }
    ui::FileDialogs::setScriptForTests(scriptBefore);
    config::setIniPathForTests(QString());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("rows.rtf"))));
    EXPECT_EQ(QFileInfo(offered).absolutePath(),
              QDir(dir.filePath(QStringLiteral("exports"))).absolutePath());
    EXPECT_TRUE(offered.endsWith(QStringLiteral(".pdf")));
}

TEST(ReportPreview, a_cancelled_layout_keeps_its_pages_but_cannot_print)
{
    ReportPreview preview;
    // 20000 rows are 1000 pages, far more than setReport() lays out before it returns, so there is
    // still a layout to cancel.
    preview.setReport(numbered(20000));
    preview.findChild<QPushButton *>(QStringLiteral("cmdCancelLayout"))->click();
    EXPECT_GE(preview.pageCount(), 1);
    EXPECT_FALSE(preview.isLaidOut());
    // After a cancel, asking for the complete document is an error and not a way to resume.
    EXPECT_THROW(preview.finishLayout(), ReportError);
}
