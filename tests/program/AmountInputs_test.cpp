// Every amount input of every window the program opens, found by its type: each amount box
// (ui::AmountEdit), each amount column of each editable grid (ui::GridEntry) and each amount
// column of a list's cell editor (ui::CellEditor). Each is given the range's edge, one past it,
// a minus, an exponent and separators, typed as the clerk types them; each is either taken
// exactly as typed or refused with a message that names the field. One test over all windows;
// it lists what fails.
#include "EveryWindow.h"

#include "app/AppState.h"

#include "platform/db/Money.h"
#include "platform/report/Printing.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/CellEditor.h"
#include "platform/ui/GridEntry.h"
#include "platform/ui/ModalHost.h"
#include "platform/ui/Prompt.h"

#include "support/StartedProgram.h"
#include "support/TestDb.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>

#include <iostream>
#include <optional>

namespace {

// Answers every box and keeps what each said.
class RecordAll : public ui::PromptService
{
public:
    RecordAll() { m_before = ui::Prompt::install(this); }
    ~RecordAll() override { ui::Prompt::install(m_before); }
    ui::Answer message(const ui::PromptRequest &r) override
    {
        said << r.text;
        return ui::safeAnswer(r.buttons);
    }
    std::optional<QString> input(const ui::InputRequest &) override { return std::nullopt; }
    QStringList said;

private:
    ui::PromptService *m_before = nullptr;
};

struct Case
{
    const char *typed;
    const char *amount; // what it is taken as; nullptr when refused
    bool negative = false;
};

// The edge either way, one past it, a minus, an exponent, separators right and wrong.
// clang-format off
const Case kCases[] = {
    {"999,999,999,999.99", "999999999999.99"},
    {"999999999999.99", "999999999999.99"},
    {"1,234.50", "1234.50"},
    {"1234.5", "1234.5"},
    {"0.01", "0.01"},
    {"1,000,000,000,000", nullptr},
    {"1000000000000", nullptr},
    {"999999999999.991", nullptr},
    {"1.005", nullptr},
    {"1e5", nullptr},
    {"12,34", nullptr},
    {"-100", "-100", true},
    {"-999,999,999,999.99", "-999999999999.99", true},
    {"-1,000,000,000,000", nullptr},
};
// clang-format on

// What the case comes to where negatives are allowed or not.
std::optional<db::Money> expected(const Case &c, bool negativeAllowed)
{
    if (!c.amount || (c.negative && !negativeAllowed))
        return std::nullopt;
    return db::Money::fromDecimalText(QString::fromLatin1(c.amount));
}

// Brings the page that holds `w` to the front, in every stack or tab control above it.
void reveal(QWidget *w)
{
    for (QWidget *p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget()))
            stack->setCurrentWidget(p);
    uitest::processEvents();
}

class AmountCheck
{
public:
    AmountCheck(QStringList &failures, RecordAll &prompts)
        : m_failures(failures)
        , m_prompts(prompts)
    {}

    void check(QWidget *w, const QString &window)
    {
        m_window = window;
        uitest::processEvents();
        for (ui::AmountEdit *box : w->findChildren<ui::AmountEdit *>())
            checkBox(box);
        for (ui::GridEntry *grid : w->findChildren<ui::GridEntry *>())
            for (int c = 0; c < grid->Cols(); ++c)
                if (grid->ColType(c) == ui::GridEntry::Amount)
                    checkColumn(grid, c);
        for (ui::CellEditor *editor : w->findChildren<ui::CellEditor *>())
            for (int c : editor->amountColumns())
                checkEditorColumn(editor, c);
    }

    int boxes = 0, columns = 0, editorColumns = 0, unshown = 0;
    QStringList boxNames; // "window box"

private:
    void fail(const QString &input, const Case &c, const QString &what)
    {
        m_failures << QStringLiteral("%1 %2, typed \"%3\": %4")
                          .arg(m_window, input, QLatin1String(c.typed), what);
    }

    // The refusal told since `from`, naming `field`.
    bool told(qsizetype from, const QString &field) const
    {
        for (qsizetype i = from; i < m_prompts.said.size(); ++i)
            if (m_prompts.said[i].startsWith(field + QStringLiteral(": ")))
                return true;
        return false;
    }

    void checkBox(ui::AmountEdit *box)
    {
        ++boxes;
        const QString input = box->objectName();
        boxNames << m_window + QLatin1Char(' ') + input;
        const QString field = box->caption();
        if (field.isEmpty())
            m_failures << QStringLiteral("%1 %2: no caption names it").arg(m_window, input);
        // Typed where the clerk can type; a box the window holds shut is given its text.
        reveal(box);
        const bool typable = box->isVisible() && box->isEnabled() && !box->isReadOnly();
        for (const Case &c : kCases) {
            const QString typed = QString::fromLatin1(c.typed);
            const qsizetype from = m_prompts.said.size();
            if (typable) {
                box->setFocus(Qt::OtherFocusReason);
                box->selectAll();
                QTest::keyClick(box, Qt::Key_Delete);
                QTest::keyClicks(box, typed);
                if (box->text() != typed)
                    fail(input, c, QStringLiteral("the box shows \"%1\"").arg(box->text()));
                QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(box, &leave);
            } else {
                box->setText(typed);
                box->tell();
            }
            const auto want = expected(c, box->negativeAllowed());
            if (want) {
                if (box->amount() != want)
                    fail(input, c,
                         QStringLiteral("taken as %1")
                             .arg(box->amount() ? box->amount()->toPlainText()
                                                : QStringLiteral("nothing")));
                if (told(from, field))
                    fail(input, c, QStringLiteral("refused: %1").arg(m_prompts.said.last()));
            } else {
                if (box->amount())
                    fail(input, c, QStringLiteral("taken as %1").arg(box->amount()->toPlainText()));
                if (!told(from, field))
                    fail(input, c, QStringLiteral("no message names \"%1\"").arg(field));
            }
        }
        box->clear();
    }

    // A cell the clerk can type in: the first editable one, or the first row made so.
    static int editableRow(ui::GridEntry *grid, int col)
    {
        for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
            if (grid->isCellEditable(r, col))
                return r;
        if (grid->Rows() <= grid->FixedRows())
            grid->setRows(grid->FixedRows() + 1);
        const int r = grid->FixedRows();
        grid->setEditable(true);
        grid->SetColLocked(col, false);
        grid->SetRowLocked(r, false);
        return r;
    }

    void checkColumn(ui::GridEntry *grid, int col)
    {
        ++columns;
        const QString field = grid->amountField(col);
        const QString input =
            QStringLiteral("%1 column %2 \"%3\"").arg(grid->objectName()).arg(col).arg(field);
        if (field.isEmpty())
            m_failures << QStringLiteral("%1 %2: no heading names it").arg(m_window, input);
        reveal(grid);
        if (!grid->isVisible()) {
            ++unshown;
            m_failures << QStringLiteral("%1 %2: not shown").arg(m_window, input);
            return;
        }
        if (!grid->isEnabled()) {
            // Held shut by the window (no claim loaded here): its rule, as the cell would tell it.
            for (const Case &c : kCases) {
                const QString refusal =
                    grid->amountRule(col).refusal(QString::fromLatin1(c.typed), field);
                if (expected(c, grid->amountRule(col).negativeAllowed).has_value() !=
                    refusal.isEmpty())
                    fail(input, c, refusal.isEmpty() ? QStringLiteral("taken") : refusal);
            }
            return;
        }
        const int row = editableRow(grid, col);
        // The grid's own rule is looked at: the window's handlers (a claim not loaded here)
        // are not asked.
        const QSignalBlocker quiet(grid);
        const bool negative = grid->amountRule(col).negativeAllowed;
        for (const Case &c : kCases) {
            const QString before = QStringLiteral("7.00");
            grid->setTextMatrix(row, col, before);
            const qsizetype from = m_prompts.said.size();
            uitest::typeInCell(grid, row, col, QString::fromLatin1(c.typed));
            const QString shown = grid->TextMatrix(row, col);
            const auto want = expected(c, negative);
            if (want) {
                if (shown != QLatin1String(c.typed) && GridEntry_amount(shown) != *want)
                    fail(input, c, QStringLiteral("the cell holds \"%1\"").arg(shown));
                if (told(from, field))
                    fail(input, c, QStringLiteral("refused: %1").arg(m_prompts.said.last()));
            } else {
                if (shown != before)
                    fail(input, c, QStringLiteral("the cell holds \"%1\"").arg(shown));
                if (!told(from, field))
                    fail(input, c, QStringLiteral("no message names \"%1\"").arg(field));
            }
        }
        grid->setTextMatrix(row, col, QString());
    }

    static db::Money GridEntry_amount(const QString &text)
    {
        return ui::GridEntry::cellAmount(text);
    }

    void checkEditorColumn(ui::CellEditor *editor, int col)
    {
        ++editorColumns;
        auto *grid = qobject_cast<ui::BoundGrid *>(editor->parentWidget()->parentWidget());
        const QString field = grid ? ui::fieldName(grid->TextMatrix(0, col)) : QString();
        const QString input =
            QStringLiteral("%1 column %2 \"%3\"").arg(editor->objectName()).arg(col).arg(field);
        if (field.isEmpty())
            m_failures << QStringLiteral("%1 %2: no heading names it").arg(m_window, input);
        for (const Case &c : kCases) {
            const QString refusal = editor->amountRefusal(col, QString::fromLatin1(c.typed));
            const bool taken =
                expected(c, false).has_value(); // the lists' amounts are never negative
            if (taken != refusal.isEmpty())
                fail(input, c, refusal.isEmpty() ? QStringLiteral("taken") : refusal);
            if (!refusal.isEmpty() && !refusal.startsWith(field + QStringLiteral(": ")))
                fail(input, c, QStringLiteral("the message does not name the column: ") + refusal);
        }
    }

    QStringList &m_failures;
    RecordAll &m_prompts;
    QString m_window;
};

using AmountInputs = programtest::EveryWindowTest;

} // namespace

TEST_F(AmountInputs, every_amount_input_of_every_window_takes_what_is_typed_or_refuses_it_by_name)
{
    RecordAll prompts;
    QStringList failures;
    AmountCheck amounts(failures, prompts);
    const QStringList visited = programtest::openEveryWindow(
        [&](QWidget *w, const QString &name) { amounts.check(w, name); });
    for (const char *name : {"frmEntryACR", "frmMedComputationACR", "frmMedComputationOPACR",
                             "frmMedComputationNew", "frmPayment"})
        EXPECT_TRUE(visited.contains(QLatin1String(name))) << name;
    // The inputs are found by type: a walk that finds none of a kind has lost them.
    EXPECT_GE(amounts.boxes, 10);
    EXPECT_TRUE(amounts.boxNames.contains(QStringLiteral("frmHospInfo txtHospInfo(5)")))
        << amounts.boxNames.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(amounts.columns, 10);
    EXPECT_GE(amounts.editorColumns, 4);
    EXPECT_TRUE(failures.isEmpty()) << failures.size() << " failures:\n"
                                    << failures.join(QLatin1Char('\n')).toStdString();
    std::cout << "amount boxes " << amounts.boxes << ", grid amount columns " << amounts.columns
              << ", list amount columns " << amounts.editorColumns << "\n";
}
