/*
 * Keyboard handling added to windows and input boxes from outside, through event filters,
 * shortcuts and signal bindings, so the widgets need no subclass. EnterAsTab and EscCloses act on
 * key presses that arrive at the window itself, and whatever they don't consume goes on as usual.
 * FunctionKeys looks its button up at the moment of the key press. The helper objects are children
 * of the window or picker they serve and are destroyed with it.
 */
#include "platform/ui/KeyConventions.h"

#include "platform/ui/Bind.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

namespace ui {

namespace {

// Date and time edits count too, since they derive from QAbstractSpinBox.
bool isTextBox(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QComboBox *>(w);
}

// The section a clerk is typing into, as long as the typing goes on there.
class SectionTyping : public QObject
{
public:
    explicit SectionTyping(QDateTimeEdit *picker)
        : QObject(picker)
        , m_picker(picker)
    {
        picker->installEventFilter(this);
        // Clicks land on the inner line edit, not on the picker, so both are watched.
        if (QLineEdit *box = picker->findChild<QLineEdit *>())
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            // Keys are judged only as they reach the picker; one seen at the inner box is passed
            // by.
            if (watched != m_picker)
                break;
            const auto *k = static_cast<QKeyEvent *>(event);
            const bool digit = k->text().size() == 1 && k->text().at(0).isDigit() &&
                               !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            // Any other key, an arrow for instance, ends the run, so the next digit starts its
            // section over even if the cursor is still in the same one.
            if (!digit) {
                m_typingIn = QDateTimeEdit::NoSection;
                break;
            }
            const QDateTimeEdit::Section section = m_picker->currentSection();
            const QLineEdit *box = m_picker->findChild<QLineEdit *>();
            // Runs before the picker handles the digit, which then replaces the selection. With
            // the hour at 14 and the cursor clicked into it, typing 0 selects "14" and overwrites
            // it; a following 9 finds m_typingIn already on the hour and is added, giving 09. A
            // section that is already selected needs no help.
            if (section != m_typingIn && box && !box->hasSelectedText())
                m_picker->setSelectedSection(section);
            // The picker itself moves on to the next section once this one is complete.
            m_typingIn = section;
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            m_typingIn = QDateTimeEdit::NoSection;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateTimeEdit *m_picker;
    QDateTimeEdit::Section m_typingIn = QDateTimeEdit::NoSection;
};

bool isEnter(const QKeyEvent *k)
{
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

} // namespace

EnterAsTab::EnterAsTab(QWidget *window)
    : QObject(window)
    , m_window(window)
{}

// Repeated calls return the filter already there, so a window never gets two from here.
EnterAsTab *EnterAsTab::install(QWidget *window)
{
    if (auto *existing = window->findChild<EnterAsTab *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto *f = new EnterAsTab(window);
    window->installEventFilter(f);
    return f;
}

bool EnterAsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        QWidget *focus = QApplication::focusWidget();
        if (isEnter(k) && focus && isTextBox(focus) && m_window->isAncestorOf(focus)) {
            // Exactly what Tab does in that box.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            // Sent synchronously, so the event can live on the stack. If the box passes the Tab up
            // to the window, this filter lets it through, as it isn't Enter.
            QApplication::sendEvent(focus, &tab);
            // Consumes the Enter; otherwise a dialog would go on to press its default button.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

EscCloses::EscCloses(QWidget *window)
    : QObject(window)
    , m_window(window)
{}

EscCloses *EscCloses::install(QWidget *window)
{
    if (auto *existing = window->findChild<EscCloses *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto *f = new EscCloses(window);
    window->installEventFilter(f);
    return f;
}

bool EscCloses::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
            m_window->close();
            // The key is used up even when the window refuses to close.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

FunctionKeys::FunctionKeys(QWidget *window)
    : QObject(window)
    , m_window(window)
{}

void FunctionKeys::map(int key, QAbstractButton *button)
{
    // The old shortcut has to go first: two enabled shortcuts on one key in a window are ambiguous
    // to Qt, and neither would emit activated.
    unmap(key);
    auto *sc = new QShortcut(QKeySequence(key), m_window);
    sc->setContext(Qt::WindowShortcut);
    ui::bind(sc, &QShortcut::activated, this, [this, key] { press(key); });
    m_keys[key] = {sc, button};
}

void FunctionKeys::unmap(int key)
{
    auto it = m_keys.find(key);
    if (it == m_keys.end())
        return;
    delete it->second.first;
    m_keys.erase(it);
}

void FunctionKeys::press(int key)
{
    auto it = m_keys.find(key);
    if (it == m_keys.end())
        return;
    QAbstractButton *b = it->second.second;
    // The pointer is null once the button has been destroyed. isVisibleTo also refuses a button
    // whose enclosing panel is hidden.
    if (b && b->isEnabled() && b->isVisibleTo(m_window))
        b->click();
}

void typeInCapitals(QLineEdit *box)
{
    // textEdited is emitted for the user's edits but not for setText, so the setText below doesn't
    // call this handler again.
    bind(box, &QLineEdit::textEdited, box, [box](const QString &typed) {
        const QString capitals = typed.toUpper();
        if (capitals == typed)
            return;
        // setText puts the cursor at the end, so its place is kept: x typed into "AB" after the A
        // gives "AxB" with the cursor at 2, and "AXB" gets it back at 2.
        const int at = box->cursorPosition();
        box->setText(capitals);
        box->setCursorPosition(at);
    });
}

void typeBySections(QDateTimeEdit *picker) { new SectionTyping(picker); }

} // namespace ui
