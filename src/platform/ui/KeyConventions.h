#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QPointer>

#include <map>

class QDateTimeEdit;
class QLineEdit;
class QShortcut;
class QWidget;

namespace ui {

// Enter in a text box (line edit, spin or date box, combo box) of the window moves to the
// next field as Tab does, instead of pressing the default button. Installed on the window:
// it sees the Enter that those boxes pass on to their window. Multi-line editors, buttons
// and grids keep their own Enter.
class EnterAsTab : public QObject
{
    Q_OBJECT
public:
    static EnterAsTab *install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EnterAsTab(QWidget *window);
    QWidget *m_window;
};

// Esc closes the window (through close(), so the window's own close check runs). A dialog
// already does this; this is for main windows and plain widgets.
class EscCloses : public QObject
{
    Q_OBJECT
public:
    static EscCloses *install(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EscCloses(QWidget *window);
    QWidget *m_window;
};

// F-keys pressing buttons of a window, whichever control has the focus; a key does nothing
// while its button is disabled or hidden.
class FunctionKeys : public QObject
{
    Q_OBJECT
public:
    explicit FunctionKeys(QWidget *window);
    // key is Qt::Key_F1 .. Qt::Key_F12; a later call for the same key replaces the button.
    void map(int key, QAbstractButton *button);
    void unmap(int key);

private:
    void press(int key);

    QWidget *m_window;
    std::map<int, std::pair<QShortcut *, QPointer<QAbstractButton>>> m_keys;
};

// The box takes what the clerk types in capitals, as it is typed (codes, admission numbers,
// the names the lists store in capitals): each letter is made a capital within the same
// edit, the cursor staying where it was. What code sets is left as it is.
void typeInCapitals(QLineEdit *box);

// A digit typed into a date or time picker where the cursor stands in a section (after a
// click or an arrow key) starts that section over, as one typed into a section chosen by
// Tab does; the digits after it go on into the section. Left alone, the picker refuses a
// digit typed into a full section, so the hour the clerk clicked kept its old value.
void typeBySections(QDateTimeEdit *picker);

} // namespace ui
