// Every window of the program on a 1366x768 screen, at the size it opens at as the program
// shows it: it is no larger than the screen, every control lies inside it, a page scrolls only
// where the window already takes the whole screen that way, no button is squeezed, every grid
// heading fits its column, a list shows whole the entries it has room for, and no two controls
// shown together share an Alt letter. Its minimum size fits the screen too. One test over all
// windows: the windows the dispatch point opens, opened through it, and the others made here;
// it lists what fails.
#include "app/AppState.h"
#include "app/HospitalSettings.h"
#include "app/SettingsLoaders.h"
#include "components/claims/clsBenevant.h"

#include "EveryWindow.h"

#include "platform/report/Printing.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/ScreenFit.h"

#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// The screen the clerk has: 1366x768, less a title bar.
const QSize kScreen(1366, 768 - 30);
// A window this close to the screen's room takes the whole screen that way: what is left
// is the window system's title bar, frame and panel.
const int kFrameSlack = 64;
// The rows of a list looked at.
const int kRowsLooked = 60;

// Answers every box the windows show while they open (no data for them is set up here).
class AnswerAll : public ui::PromptService
{
public:
    AnswerAll() { m_before = ui::Prompt::install(this); }
    ~AnswerAll() override { ui::Prompt::install(m_before); }
    ui::Answer message(const ui::PromptRequest &r) override { return ui::safeAnswer(r.buttons); }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }

private:
    ui::PromptService *m_before = nullptr;
};

// The frames a command shows over an entry window: each is opened by its command, then
// must show whole on the screen, none of it under a scrolled column's fold. A frame without
// a command is shown from the opening, as the case-rate window's print options are.
struct CommandFrame
{
    const char *window, *command, *frame, *closer;
};
const CommandFrame kCommandFrames[] = {
    {"frmEntryACR", nullptr, "fraPrint", nullptr},
    {"frmEntry", "cmdPrintClaim", "fraPrint", "Command3"},
    {"frmOldEntry", "cmdPrintClaim", "fraPrint", "Command3"},
    {"frmDirect", "cmdPrintClaim", "fraPrint", "Command3"},
    {"frmDirect", "cmdWaiver", "fraWaiver", "cmdClose"},
};
// The windows whose patient column shows whole without scrolling: what the clerk checks on
// every claim (condition, case, PTB, the filed mark) is never under the fold.
const char *const kWholeColumns[] = {"frmEntry", "frmOldEntry", "frmDirect"};

// The letter after a single "&" of a caption, or none.
QChar mnemonic(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return QChar();
}

class WindowCheck
{
public:
    explicit WindowCheck(QStringList &failures)
        : m_failures(failures)
    {}

    // The window as it was shown, at its opening size.
    void check(QWidget *w, const QString &name)
    {
        m_name = name;
        uitest::processEvents();
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize());
        if (minimum.width() > kScreen.width() || minimum.height() > kScreen.height())
            fail(QStringLiteral("its minimum size %1x%2 exceeds the screen")
                     .arg(minimum.width())
                     .arg(minimum.height()));
        const QSize room = w->screen()->availableGeometry().size();
        if (w->width() > room.width() || w->height() > room.height())
            fail(QStringLiteral("it opens at %1x%2, larger than the screen")
                     .arg(w->width())
                     .arg(w->height()));
        m_wholeWidth = w->width() >= room.width() - kFrameSlack;
        m_wholeHeight = w->height() >= room.height() - kFrameSlack;
        for (const char *column : kWholeColumns)
            if (name == QLatin1String(column))
                checkColumnWhole(w);
        for (const CommandFrame &f : kCommandFrames)
            if (name == QLatin1String(f.window))
                checkCommandFrame(w, f);
        // Each page of each tab control in turn, the others as they stand.
        checkShown(w);
        for (QTabWidget *tabs : w->findChildren<QTabWidget *>()) {
            if (!tabs->isVisibleTo(w))
                continue;
            const int before = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == before || !tabs->isTabEnabled(i))
                    continue;
                tabs->setCurrentIndex(i);
                uitest::processEvents();
                checkShown(w);
            }
            tabs->setCurrentIndex(before);
        }
    }

private:
    void fail(const QString &what)
    {
        const QString line = m_name + QStringLiteral(": ") + what;
        if (!m_failures.contains(line))
            m_failures << line;
    }

    static QString describe(const QWidget *c)
    {
        return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className())
                                         : c->objectName();
    }

    QString at(const QWidget *w) const
    {
        return QStringLiteral(" at its opening size %1x%2").arg(w->width()).arg(w->height());
    }

    // The part of `c` the window shows: its rectangle cut by each of its parents'.
    static QRect shownPart(const QWidget *c, const QWidget *w)
    {
        QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        for (const QWidget *p = c->parentWidget(); p && p != w; p = p->parentWidget())
            r &= QRect(p->mapTo(w, QPoint(0, 0)), p->size());
        return r & w->rect();
    }

    static bool isControl(const QWidget *c)
    {
        if (qobject_cast<const QAbstractButton *>(c) || qobject_cast<const QLineEdit *>(c) ||
            qobject_cast<const QComboBox *>(c) || qobject_cast<const QAbstractSpinBox *>(c) ||
            qobject_cast<const QAbstractItemView *>(c) || qobject_cast<const QTextEdit *>(c) ||
            qobject_cast<const QGroupBox *>(c))
            return true;
        auto *label = qobject_cast<const QLabel *>(c);
        return label && !label->text().trimmed().isEmpty();
    }

    // Inside a grid (an editor, a holder) or a control's own parts.
    static bool isPartOfAnother(const QWidget *c, const QWidget *w)
    {
        for (const QWidget *p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QComboBox *>(p) ||
                qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QTabBar *>(p))
                return true;
        return false;
    }

    void checkScrolling(QWidget *w)
    {
        for (QScrollArea *area : w->findChildren<QScrollArea *>()) {
            if (!area->isVisibleTo(w) || area->window() != w || !area->widget())
                continue;
            if (area->horizontalScrollBar()->maximum() > 0 && !m_wholeWidth)
                fail(QStringLiteral("%1 scrolls sideways%2").arg(describe(area), at(w)));
            if (area->verticalScrollBar()->maximum() > 0 && !m_wholeHeight)
                fail(QStringLiteral("%1 scrolls up and down%2").arg(describe(area), at(w)));
        }
    }

    // `c` shown whole: inside the screen and the window, and inside the shown part of every
    // scrolled area it lies in.
    bool onScreen(const QWidget *c, const QWidget *w) const
    {
        const QRect whole(c->mapTo(w, QPoint(0, 0)), c->size());
        if (shownPart(c, w) != whole)
            return false;
        const QRect onScreen(c->mapToGlobal(QPoint(0, 0)), c->size());
        if (!QRect(QPoint(0, 0), QSize(1366, 768)).contains(onScreen))
            return false;
        for (const QWidget *p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (auto *area = qobject_cast<const QScrollArea *>(p)) {
                const QRect inView(c->mapTo(area->viewport(), QPoint(0, 0)), c->size());
                if (!area->viewport()->rect().contains(inView))
                    return false;
            }
        return true;
    }

    void checkShownWhole(QWidget *root, QWidget *w, const QString &where)
    {
        QList<QWidget *> controls = root->findChildren<QWidget *>();
        controls.prepend(root);
        for (QWidget *c : controls)
            if (c->isVisibleTo(w) && isControl(c) && !isPartOfAnother(c, w) && !onScreen(c, w))
                fail(QStringLiteral("%1 is not on the screen %2%3").arg(describe(c), where, at(w)));
    }

    void checkColumnWhole(QWidget *w)
    {
        auto *patient = w->findChild<QWidget *>(QStringLiteral("fraPatInfo"));
        if (!patient) {
            fail(QStringLiteral("has no patient column"));
            return;
        }
        checkShownWhole(patient, w, QStringLiteral("without scrolling"));
    }

    void checkCommandFrame(QWidget *w, const CommandFrame &f)
    {
        auto *frame = w->findChild<QWidget *>(QLatin1String(f.frame));
        if (!f.command) {
            if (!frame || !frame->isVisibleTo(w))
                fail(QStringLiteral("%1 is not shown").arg(f.frame));
            else
                checkShownWhole(frame, w, QStringLiteral("at the opening"));
            return;
        }
        auto *command = w->findChild<QAbstractButton *>(QLatin1String(f.command));
        if (!command || !frame || !command->isVisibleTo(w) || !command->isEnabled()) {
            fail(QStringLiteral("%1 cannot be opened by %2").arg(f.frame, f.command));
            return;
        }
        uitest::click(command);
        uitest::processEvents();
        if (!frame->isVisibleTo(w))
            fail(QStringLiteral("%1 does not show %2").arg(f.command, f.frame));
        else
            checkShownWhole(frame, w, QStringLiteral("when %1 shows it").arg(f.command));
        if (auto *closer = w->findChild<QAbstractButton *>(QLatin1String(f.closer));
            closer && closer->isVisibleTo(w))
            uitest::click(closer);
        uitest::processEvents();
    }

    static bool inScrolledPart(const QWidget *c, const QWidget *w)
    {
        for (const QWidget *p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (auto *area = qobject_cast<const QScrollArea *>(p))
                if (area->horizontalScrollBar()->maximum() > 0 ||
                    area->verticalScrollBar()->maximum() > 0)
                    return true;
        return false;
    }

    void checkControls(QWidget *w)
    {
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (!c->isVisibleTo(w) || c->window() != w || !isControl(c) || isPartOfAnother(c, w))
                continue;
            // A part the clerk scrolls to shows its controls when scrolled there.
            if (inScrolledPart(c, w))
                continue;
            const QRect whole(c->mapTo(w, QPoint(0, 0)), c->size());
            if (shownPart(c, w) != whole)
                fail(QStringLiteral("%1 is not shown whole (%2,%3 %4x%5)%6")
                         .arg(describe(c))
                         .arg(whole.x())
                         .arg(whole.y())
                         .arg(whole.width())
                         .arg(whole.height())
                         .arg(at(w)));
            if (auto *b = qobject_cast<QAbstractButton *>(c); b && !b->text().isEmpty()) {
                // A push button's text within its frame; a check box's or option's whole hint.
                const bool push = qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b);
                const int needed = push ? b->fontMetrics().horizontalAdvance(
                                              QString(b->text()).remove(QLatin1Char('&'))) +
                                              2 * (b->style()->pixelMetric(
                                                       QStyle::PM_DefaultFrameWidth, nullptr, b) +
                                                   1)
                                        : b->minimumSizeHint().width();
                if (b->width() < needed)
                    fail(QStringLiteral("%1 \"%2\" is cut (%3 of %4 pixels wide)")
                             .arg(describe(b), b->text())
                             .arg(b->width())
                             .arg(needed));
            }
        }
    }

    // A heading's text as the header draws it: the blanks on its aligned side kept, the
    // others (which only pad it) left out.
    static QString asDrawn(const QString &text, Qt::Alignment alignment, Qt::Alignment byDefault)
    {
        const Qt::Alignment a = (alignment ? alignment : byDefault) & Qt::AlignHorizontal_Mask;
        qsizetype first = 0, last = text.size();
        while (first < last && text.at(first).isSpace())
            ++first;
        while (last > first && text.at(last - 1).isSpace())
            --last;
        if (a & (Qt::AlignRight | Qt::AlignTrailing))
            return text.mid(first);
        if (a & (Qt::AlignLeft | Qt::AlignLeading))
            return text.left(last);
        return text.mid(first, last - first);
    }

    // Headings that fit their columns, and list entries shown whole where the list has room.
    void checkGrids(QWidget *w)
    {
        for (QTableView *grid : w->findChildren<QTableView *>()) {
            if (!grid->isVisibleTo(w) || grid->window() != w || !grid->model())
                continue;
            const QAbstractItemModel *model = grid->model();
            QHeaderView *top = grid->horizontalHeader();
            const int margin = grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top);
            if (top->isVisibleTo(w)) {
                // Without a sideways scroll bar a column past the grid's edge is never seen:
                // what counts is the part of it inside the grid.
                const bool scrolls = grid->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                                     grid->horizontalScrollBar()->maximum() > 0;
                for (int col = 0; col < model->columnCount(); ++col) {
                    if (top->isSectionHidden(col) || top->sectionSize(col) == 0)
                        continue;
                    // Measured as drawn: the blanks on the side it is aligned to push its
                    // letters away from that edge.
                    const QString heading =
                        asDrawn(model->headerData(col, Qt::Horizontal).toString(),
                                model->headerData(col, Qt::Horizontal, Qt::TextAlignmentRole)
                                    .value<Qt::Alignment>(),
                                top->defaultAlignment());
                    const int needed = top->fontMetrics().horizontalAdvance(heading) + 2 * margin;
                    int shown = top->sectionSize(col);
                    if (!scrolls) {
                        const int left = top->sectionViewportPosition(col);
                        shown =
                            std::min(left + shown, top->viewport()->width()) - std::max(left, 0);
                    }
                    if (!heading.trimmed().isEmpty() && needed > shown)
                        fail(QStringLiteral("%1's heading \"%2\" is cut (%3 of %4 pixels)%5")
                                 .arg(describe(grid), heading.trimmed())
                                 .arg(std::max(shown, 0))
                                 .arg(needed)
                                 .arg(at(w)));
                }
            }
            QHeaderView *side = grid->verticalHeader();
            // The heading of an entry grid's row captions stands in the corner above them.
            if (auto *entry = qobject_cast<ui::GridEntry *>(grid);
                entry && side->isVisibleTo(w) && entry->FixedRows() > 0 && entry->FixedCols() > 0) {
                const QString heading = entry->TextMatrix(0, 0).trimmed();
                auto *corner = grid->findChild<QAbstractButton *>();
                const int needed = top->fontMetrics().horizontalAdvance(heading) + 2 * margin;
                if (!heading.isEmpty() && (!corner || corner->text() != heading))
                    fail(QStringLiteral("%1's heading \"%2\" is not shown")
                             .arg(describe(grid), heading));
                else if (!heading.isEmpty() && needed > side->width())
                    fail(QStringLiteral("%1's heading \"%2\" is cut (%3 of %4 pixels)%5")
                             .arg(describe(grid), heading)
                             .arg(side->width())
                             .arg(needed)
                             .arg(at(w)));
            }
            if (side->isVisibleTo(w)) {
                for (int row = 0; row < std::min(model->rowCount(), kRowsLooked); ++row) {
                    const QString heading =
                        model->headerData(row, Qt::Vertical).toString().trimmed();
                    const int needed = side->fontMetrics().horizontalAdvance(heading) + 2 * margin;
                    if (!heading.isEmpty() && needed > side->width())
                        fail(QStringLiteral("%1's row heading \"%2\" is cut (%3 of %4 pixels)%5")
                                 .arg(describe(grid), heading)
                                 .arg(side->width())
                                 .arg(needed)
                                 .arg(at(w)));
                }
            }
            // The lists; an entry grid's cells are the clerk's typing.
            if (grid->editTriggers() == QAbstractItemView::NoEditTriggers)
                checkEntries(grid, w);
        }
    }

    // An entry wider than its column is wrapped or cut; where every column could show its
    // widest entry within the list's width, none may be.
    void checkEntries(QTableView *grid, QWidget *w)
    {
        const QAbstractItemModel *model = grid->model();
        const int cellMargin =
            2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        const QFontMetrics fm = grid->fontMetrics();
        const int rows = std::min(model->rowCount(), kRowsLooked);
        const QHeaderView *top = grid->horizontalHeader();
        const int headingMargin =
            2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top);
        int room = 0;
        QStringList cut;
        for (int col = 0; col < model->columnCount(); ++col) {
            if (grid->isColumnHidden(col) || grid->columnWidth(col) == 0)
                continue;
            // Its heading shows whole too.
            const QString heading = model->headerData(col, Qt::Horizontal).toString().trimmed();
            int widest = top->isVisible() && !heading.isEmpty()
                             ? top->fontMetrics().horizontalAdvance(heading) + headingMargin
                             : 0;
            for (int row = 0; row < rows; ++row) {
                const QString text = model->data(model->index(row, col)).toString().trimmed();
                const int needed = fm.horizontalAdvance(text) + cellMargin;
                widest = std::max(widest, needed);
                if (!text.isEmpty() && needed > grid->columnWidth(col) && cut.size() < 3)
                    cut << QStringLiteral("\"%1\"").arg(text);
            }
            room += widest;
        }
        // A list that wraps is measured against the screen: it could be made that wide.
        const int roomShown = grid->wordWrap()
                                  ? grid->viewport()->width() + kScreen.width() - w->width()
                                  : grid->viewport()->width();
        if (!cut.isEmpty() && room <= roomShown)
            fail(QStringLiteral("%1 %2 %3 that would fit%4")
                     .arg(describe(grid),
                          grid->wordWrap() ? QStringLiteral("wraps") : QStringLiteral("cuts"),
                          cut.join(QStringLiteral(", ")), at(w)));
    }

    void checkShown(QWidget *w)
    {
        checkScrolling(w);
        checkControls(w);
        checkGrids(w);
        // The Alt letters active together.
        QMap<QChar, QStringList> letters;
        auto add = [&](const QString &text, const QString &owner) {
            const QChar m = mnemonic(text);
            if (!m.isNull())
                letters[m] << owner + QStringLiteral(" \"") + text + QLatin1Char('"');
        };
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(w) && b->window() == w &&
                !qobject_cast<QTabBar *>(b->parentWidget()))
                add(b->text(), describe(b));
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisibleTo(w) && l->window() == w && l->buddy())
                add(l->text(), describe(l));
        for (QGroupBox *g : w->findChildren<QGroupBox *>())
            if (g->isVisibleTo(w) && g->window() == w)
                add(g->title(), describe(g));
        for (QTabBar *t : w->findChildren<QTabBar *>())
            if (t->isVisibleTo(w) && t->window() == w)
                for (int i = 0; i < t->count(); ++i)
                    add(t->tabText(i), describe(t));
        for (QMenuBar *bar : w->findChildren<QMenuBar *>())
            if (bar->isVisibleTo(w) && bar->window() == w)
                for (QAction *a : bar->actions())
                    if (a->isVisible())
                        add(a->text(), QStringLiteral("menu"));
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            if (it->size() > 1)
                fail(QStringLiteral("Alt+%1 is %2")
                         .arg(it.key().toUpper(), it->join(QStringLiteral(", "))));
    }

    QStringList &m_failures;
    QString m_name;
    bool m_wholeWidth = false;
    bool m_wholeHeight = false;
};

using WindowFit = programtest::EveryWindowTest;

} // namespace

TEST_F(WindowFit, every_window_opens_whole_on_a_1366x768_screen_with_one_alt_letter_per_control)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768))
        << "the test runs on the clerks' screen";
    AnswerAll answers;
    QStringList failures;
    WindowCheck fit(failures);

    const QStringList checked =
        programtest::openEveryWindow([&](QWidget *w, const QString &name) { fit.check(w, name); });
    EXPECT_TRUE(checked.contains(QStringLiteral("frmEntryACR")));
    EXPECT_TRUE(checked.contains(QStringLiteral("frmEntry")));
    EXPECT_TRUE(checked.contains(QStringLiteral("frmOldEntry")));
    EXPECT_TRUE(checked.contains(QStringLiteral("frmReportList")));
    for (const char *name : {"frmMaternity", "frmManualComputation", "frmRecompute", "frmDiagnosis",
                             "frmProcedures", "frmListOtherHospital", "frmDoctorList"})
        EXPECT_TRUE(checked.contains(QLatin1String(name))) << name;

    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}
