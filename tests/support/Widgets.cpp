/*
 * Drives Qt widgets by object name much as a user would, mostly with key and mouse events, and
 * reads their state back for assertions. Named controls are looked up under a root widget, and a
 * failed lookup or a refused action throws through fail, so a test stops there with a message
 * naming the control. Keyboard focus is shared by the whole application: the typing helpers set it
 * before they send keys, and typeInCell then uses it to find the cell's editor. Work inside a
 * modal window is queued beforehand with onNextWindow.
 */
#include "support/Widgets.h"

#include "platform/ui/BoundGrid.h"
#include "platform/ui/GridEntry.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace uitest {

// Never returns, and callers count on that: findWidget reads found.first() right after its check
// for an empty list, with no return in between.
void fail(const QString &message)
{
    // Reported once: by the test runner in a test body, by the modal host in a window action.
    throw MissingControl(message.toStdString());
}

// Feeds the failure message of findWidget. Names starting with qt_ are left out because Qt gives
// them to inner parts of its own widgets, and sorting makes the list independent of the order of
// creation.
QStringList controlNames(QWidget *root)
{
    QStringList names;
    if (!root)
        return names;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
    names.sort();
    return names;
}

static QString nameOfWindow(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Gives the one widget of that name, root itself included, at any depth below it. No match,
// several matches or a wrong type fails; taking the first of several would tie a test to the order
// of the children.
QWidget *findWidget(QWidget *root, const QString &objectName, const char *typeName,
                    const std::function<bool(QWidget *)> &isType)
{
    if (!root)
        fail(QStringLiteral("no window to look for \"%1\" in").arg(objectName));
    QList<QWidget *> found;
    if (root->objectName() == objectName)
        found << root;
    found += root->findChildren<QWidget *>(objectName);
    if (found.isEmpty()) {
        fail(QStringLiteral("%1 has no control named \"%2\"; its controls: %3")
                 .arg(nameOfWindow(root), objectName,
                      controlNames(root).join(QStringLiteral(", "))));
    }
    if (found.size() > 1)
        fail(QStringLiteral("%1 has %2 controls named \"%3\"")
                 .arg(nameOfWindow(root))
                 .arg(found.size())
                 .arg(objectName));
    if (!isType(found.first()))
        fail(QStringLiteral("\"%1\" is a %2, not a %3")
                 .arg(objectName, QString::fromLatin1(found.first()->metaObject()->className()),
                      QString::fromLatin1(typeName)));
    return found.first();
}

namespace {

QWidget *typingTarget(QWidget *control)
{
    // An editable combo box takes its text through an inner line edit. One that is not editable
    // has none and gets the keys itself.
    if (auto *c = qobject_cast<QComboBox *>(control); c && c->lineEdit())
        return c->lineEdit();
    return control;
}

void focus(QWidget *w)
{
    // A widget gets the keyboard focus only in the active window, so a visible window is activated
    // first.
    if (QWidget *win = w->window(); win && win->isVisible())
        QApplication::setActiveWindow(win);
    w->setFocus(Qt::OtherFocusReason);
}

} // namespace

void type(QWidget *control, const QString &text)
{
    if (!control->isEnabled())
        fail(QStringLiteral("cannot type into \"%1\": it is disabled").arg(control->objectName()));
    QWidget *target = typingTarget(control);
    focus(target);
    // The keys go in at the cursor and do not clear what is there; retype does that first.
    QTest::keyClicks(target, text);
}

void type(QWidget *root, const QString &objectName, const QString &text)
{
    type(find(root, objectName), text);
}

void retype(QWidget *root, const QString &objectName, const QString &text)
{
    QWidget *control = find(root, objectName);
    QWidget *target = typingTarget(control);
    focus(target);
    // Clearing by keystrokes makes a line edit emit textEdited, which setText would not. With an
    // empty text, only the clearing happens.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    type(control, text);
}

void click(QAbstractButton *button)
{
    // A click on a disabled button does nothing, and the test would then fail later at a less
    // telling place.
    if (!button->isEnabled())
        fail(QStringLiteral("cannot click \"%1\": it is disabled").arg(button->objectName()));
    if (!button->isVisible())
        fail(QStringLiteral("cannot click \"%1\": it is not shown").arg(button->objectName()));
    // A check box or option reacts only on its mark and caption, not on the whole width.
    QPoint at = button->rect().center();
    QStyleOptionButton opt;
    // Fills in the button's rectangle and state, from which the style works out where the mark is.
    // In a check box 300 pixels wide with a 60-pixel caption, the middle lies past the caption,
    // and a click there changes nothing.
    opt.initFrom(button);
    if (qobject_cast<QCheckBox *>(button))
        at = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, button).center();
    else if (qobject_cast<QRadioButton *>(button))
        at =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, button).center();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
}

void click(QWidget *root, const QString &objectName)
{
    click(find<QAbstractButton>(root, objectName));
}

void key(QWidget *widget, int k, Qt::KeyboardModifiers modifiers)
{
    focus(widget);
    QTest::keyClick(widget, Qt::Key(k), modifiers);
}

void key(QWidget *root, const QString &objectName, int k, Qt::KeyboardModifiers modifiers)
{
    // An empty name sends the key to root itself, which suits keys meant for the window, such as
    // Escape.
    key(objectName.isEmpty() ? root : find(root, objectName), k, modifiers);
}

void choose(QWidget *root, const QString &objectName, const QString &itemText)
{
    auto *combo = find<QComboBox>(root, objectName);
    if (!combo->isEnabled())
        fail(QStringLiteral("cannot choose in \"%1\": it is disabled").arg(objectName));
    const int i = combo->findText(itemText, Qt::MatchExactly);
    if (i < 0)
        fail(QStringLiteral("\"%1\" has no item \"%2\"").arg(objectName, itemText));
    focus(combo);
    combo->setCurrentIndex(i);
    // Qt keeps the activated signals for a user's choice and setCurrentIndex does not emit them,
    // so they are sent by hand. They come even when the item was already current, as when a user
    // picks it again.
    Q_EMIT combo->activated(i);
    Q_EMIT combo->textActivated(itemText);
}

// Returns what the control shows according to its type. Captions keep their & marks, a spin box
// includes its prefix and suffix, and a widget of no listed type gives its window title.
QString text(QWidget *root, const QString &objectName)
{
    QWidget *w = find(root, objectName);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    return w->windowTitle();
}

bool isEnabled(QWidget *root, const QString &objectName)
{
    return find(root, objectName)->isEnabled();
}

bool isShown(QWidget *root, const QString &objectName)
{
    QWidget *w = find(root, objectName);
    // In a window that is not shown, isVisible is false for the controls too, so there the
    // question becomes whether the control would appear once root is shown.
    return root->isVisible() ? w->isVisible() : w->isVisibleTo(root);
}

void typeInCell(ui::GridEntry *grid, int row, int col, const QString &text)
{
    if (!grid->isCellEditable(row, col))
        fail(QStringLiteral("cell (%1, %2) of \"%3\" cannot be edited")
                 .arg(row)
                 .arg(col)
                 .arg(grid->objectName()));
    focus(grid);
    grid->setRow(row);
    grid->setCol(col);
    // An empty text has no first character to start editing with, so F2 opens the editor, and what
    // it holds is selected and deleted before Return.
    if (text.isEmpty()) {
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClick(editor, Qt::Key_Return);
        return;
    }
    // The first character goes to the grid to open the editor, and the rest to the widget that
    // then has the focus. For "125" the grid gets "1" and the editor gets "25" and Return.
    QTest::keyClicks(grid, text.left(1));
    QWidget *editor = QApplication::focusWidget();
    if (editor && editor != grid && text.size() > 1)
        QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor ? editor : grid, Qt::Key_Return);
}

// Call it before the step that opens the window: a modal window holds its caller until it closes,
// so a later line could not drive it.
void onNextWindow(std::function<void(QWidget *)> action)
{
    installFailureHandler();
    ui::ModalHost::onNextShown(std::move(action));
}

void processEvents(int milliseconds)
{
    // A positive time keeps the event loop running that long, so timers can fire; otherwise only
    // events already waiting are handled.
    if (milliseconds > 0)
        QTest::qWait(milliseconds);
    else
        QApplication::processEvents();
}

void scrollToEnd(ui::BoundGrid *grid, int pages)
{
    QScrollBar *bar = grid->verticalScrollBar();
    // Reaching the end may bring in more rows and move the maximum, so both are read anew in each
    // pass. If 40 of 120 rows are there and each pass adds 40, the third pass adds none and ends
    // the loop; pages is the upper limit.
    for (int i = 0; i < pages; ++i) {
        const int rows = grid->Rows();
        bar->setValue(bar->maximum());
        processEvents();
        if (grid->Rows() == rows)
            return;
    }
}

// Lists the Alt letters claimed by more than one button, group box or label below w, in the form
// "s: cmdSave, cmdSend". The lines come out in hash order, which is not fixed, so tests should not
// depend on it.
QStringList sharedAltLetters(QWidget *w, Controls which)
{
    QHash<QChar, QStringList> users;
    auto letter = [](const QString &t) {
        // The bound skips an & at the very end, which has no letter after it. Lower case makes
        // "&Save" and "&send" count as the same letter.
        for (qsizetype i = 0; i + 1 < t.size(); ++i)
            if (t[i] == QLatin1Char('&'))
                return t[i + 1] == QLatin1Char('&') ? QChar() : t[i + 1].toLower();
        return QChar();
    };
    for (QWidget *c : w->findChildren<QWidget *>()) {
        // Asked relative to w, so it works before w is shown and still leaves out controls on a
        // hidden page.
        if (which == Controls::Shown && !c->isVisibleTo(w))
            continue;
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(c))
            text = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(c))
            text = g->title();
        else if (auto *l = qobject_cast<QLabel *>(c))
            text = l->text();
        const QChar k = letter(text);
        if (!k.isNull())
            users[k] << c->objectName();
    }
    QStringList out;
    for (auto it = users.cbegin(); it != users.cend(); ++it)
        if (it->size() > 1)
            out << QStringLiteral("%1: %2").arg(it.key()).arg(it->join(QStringLiteral(", ")));
    return out;
}

} // namespace uitest
